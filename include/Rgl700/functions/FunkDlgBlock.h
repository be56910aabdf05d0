// The dialogs of blocks whose parameter rows are bound by name to the
// block's values (r700FunkZeilen).
#pragma once

#include "Rgl700/functions/FunkDlgRahmen.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/intl.h>

class WertProperty;

// The dialog of block F: filled from the block and written back in the
// frame's order, each row bound to the block's value it shows.
template <class F> class r700DlgFunkGlieder : public r700DlgFunktion
{
public:
    // Only for creation by class name: no controls.
    r700DlgFunkGlieder() = default;
    explicit r700DlgFunkGlieder(wxWindow* parent) : r700DlgFunktion(parent) {}

    // After SetFunktion: groups and rows from the block, then the states.
    bool FunkToDlg(const F& funk)
    {
        const bool ok = r700FunkDlgRahmen::Fuellen(*this, m_Zeilen, funk, funk.Glieder());
        UpdatePropStates();
        return ok;
    }
    bool DlgToFunk(F& funk) { return r700FunkDlgRahmen::Lesen(*this, m_Zeilen, funk, funk.Glieder()); }
    const r700FunkZeilen& GetZeilen() const { return m_Zeilen; }

protected:
    // A fresh block and its members, from which the variable groups are made.
    struct Vorlage {
        d2aSmrtPtr<F> block{new F};
        r700FunkGlieder glieder = block->Glieder();
    };
    // The input groups of a fresh block, in pin order; after the parameter
    // rows its output groups follow through NeueAusVarGruppen.
    Vorlage NeueEinVarGruppen()
    {
        Vorlage vorlage;
        r700FunkDlgRahmen::NeueEinVarGruppen(*this, vorlage.glieder);
        return vorlage;
    }
    void NeueAusVarGruppen(const Vorlage& vorlage)
    {
        r700FunkDlgRahmen::NeueAusVarGruppen(*this, vorlage.glieder);
    }

    // The block a row's access is given.
    static F& Block(r700Funktion& funk) { return static_cast<F&>(funk); }

    r700FunkZeilen m_Zeilen;
};

// The dialog D of block F whose rows are found by their names. A dialog
// derives from it, builds its rows into m_Zeilen and adds its own row
// states and checks; one that fills or writes back more hides Fuellen or
// GetFunktion with its own.
template <class D, class F> class r700DlgFunkBlock : public r700DlgFunkGlieder<F>
{
public:
    using r700DlgFunkGlieder<F>::r700DlgFunkGlieder;

    bool Fuellen(const F& funk) { return this->FunkToDlg(funk); }
    // The block to edit, filled in through D's Fuellen; without one only the
    // row states are set.
    bool SetFunktion(F* funk)
    {
        if (!r700DlgFunktion::SetFunktion(funk)) {
            this->UpdatePropStates();
            return false;
        }
        return static_cast<D&>(*this).Fuellen(*funk);
    }
    bool GetFunktion(F& funk) { return this->DlgToFunk(funk); }

    // A row by its name; none for another name.
    WertProperty* GetZeile(const wxString& name) const { return r700FunkDlgRahmen::WertZeile(*this, name); }

protected:
    // The parameter page opened with the rows of the block's mode ("Modus")
    // and function size ("Funktionsgröße"); its grid for the rows that
    // follow.
    wxPropertyGrid& ParameterSeiteMitModus(WertEnumProperty*& modus, WertEnumProperty*& fktGr)
    {
        r700FunkDlgRahmen::NeueParameterSeite(*this);
        wxPropertyGrid& grid = *this->GetPGParam();
        modus = this->m_Zeilen.AddEnum(grid, _("Modus"), "WMode", [](r700Funktion& f) -> WertEnum& {
            return static_cast<F&>(f).GetModus();
        });
        fktGr =
            this->m_Zeilen.AddEnum(grid, ZOTr("Funktionsgröße"), "WFktGr", [](r700Funktion& f) -> WertEnum& {
                return static_cast<F&>(f).GetFktGr();
            });
        return grid;
    }
};
