// The channel dialogs whose channels stand in one vector (entry 0 the
// unused channel): SX-Bus, KNX, M-Bus and Modbus inputs and outputs.
#pragma once

#include "Rgl700/bus/DataBusDlg.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

// What the channel dialogs of bus B share: the copy of the controller's bus
// they edit, handed back whole, and the bus's settings page P (none where P
// is void).
template <class B, class P = void> class r700BusKopieDlgT : public r700BusDlg
{
public:
    const B& GetBus() const { return m_Bus; }
    P* GetSettingsPage() const requires(!std::is_void_v<P>) { return m_Settings; }

protected:
    using r700BusDlg::r700BusDlg;

    wxWindow* CreateSettingsPage(wxNotebook* notebook, const wxSize& seite) override
    {
        if constexpr (std::is_void_v<P>)
            return nullptr;
        else
            return m_Settings = new P(notebook, seite);
    }
    // The controller's bus, where it has one, becomes the copy; the title
    // names the inputs or the outputs.
    void KopiereBus(ReglerQ9SimAccess* regler, const B* bus, const wxString& eingaenge,
                    const wxString& ausgaenge)
    {
        SetRegler(regler, m_Eingang ? eingaenge : ausgaenge);
        if (bus)
            m_Bus = *bus;
    }
    // After the dialog ended: the pages' edits into the copy, then the copy
    // and the number of the channel shown; false while leer.
    bool GibBus(B& bus, int& nr, bool leer)
    {
        if (leer)
            return false;
        SeitenInKopie();
        bus = m_Bus;
        nr = m_Index;
        return true;
    }
    // The channel's rows and the settings page into the copy.
    virtual void SeitenInKopie()
    {
        StoreChannel(m_Index);
        SettingsInKopie();
    }
    // The settings page into the copy, where the page does not trade them
    // itself.
    virtual void SettingsInKopie() {}

    B m_Bus{nullptr};
    std::conditional_t<std::is_void_v<P>, std::nullptr_t, P*> m_Settings = nullptr;
};

// The overrides every channel dialog of r700BusKanalDlgT declares alike:
// its rows, their states, and what a changed row other than the signal
// kind does. They are the dialog's own; the frame calls them.
#define R700_BUS_KANAL_DLG()                                                                                 \
protected:                                                                                                   \
    void AppendRows() override;                                                                              \
    void UpdatePropStates() override;                                                                        \
    void OnZeileGeaendert(wxPGProperty* row) override

// Dialog D, a Basis of its bus, shows the channels K of D::Kanaele() (or of
// the bus's list of K where D names none): their
// count, the channel and its name by number, the channel shown, and that it
// is in use (the KNX inputs count their own way).
//
// Its rows: an output's input variable first (GetEinVarRows()), then
// rows 0 to D::ZAnz - 1 of the page, row 0 the signal kind where D has
// D::ZTyp, each other row the value D::WertVon(channel, row) names (none:
// the row is not the channel's own); where D::MitWerte, the rows every bus
// input shares follow.
template <class Basis, class D, class K, BDBErsatz::Art BezArt> class r700BusKanalDlgT : public Basis
{
public:
    // The designation dialog counting the uses among the copy's channels of
    // the dialog's kind BezArt, after the pages went into the copy.
    void ShowBezDlg(r700BezPropGroup* rows) override
    {
        this->SettingsInKopie();
        this->ShowBezDlgMit(rows, Liste(), BezArt);
    }
    // An output's rows of its input variable; none in an input's dialog.
    r700EinVarPropGroup* GetEinVarRows() const { return m_EinVarRows.get(); }

protected:
    using Basis::Basis;

    int GetAnz() const override { return int(Liste().size()) - 1; }
    // An input with a signal kind; an output as r700BusDlg counts it.
    bool IsBenutzt(int nr, bool inChoice) const override
    {
        const K& k = Liste()[size_t(nr)];
        if constexpr (Ausgang)
            return this->IsAusgangBenutzt(k, k.GetEinVar(), inChoice);
        else
            return !k.IsUnbenutzt();
    }
    r700NWEinAus& GetKanal(int nr) override { return Gezeigt(nr); }
    wxString GetKanalName(int nr) const override { return Liste()[size_t(nr)].GetName(); }

    K& Gezeigt(int nr) { return Liste()[size_t(nr)]; }
    K& Gezeigt() { return Gezeigt(this->m_Index); }

    void LoadChannel(int nr) override
    {
        K& k = Gezeigt(nr);
        if constexpr (Ausgang)
            m_EinVarRows->SetEinVar(k.GetEinVar());
        if constexpr (MitTypZeile())
            this->SetRowWert(D::ZTyp, this->TypWahl(k.GetNWTyp(), !Ausgang));
        for (size_t z = MitTypZeile(); z < D::ZAnz; ++z)
            if (const WertBase* w = D::WertVon(k, z))
                this->SetRowWert(z, *w);
        if constexpr (MitWerteZeilen())
            this->LoadWerte(k.m_Werte, k.GetNWTyp());
        this->m_BezPropGrp->LoadBez(k.GetRegler(), k);
        this->UpdatePropStates();
        this->UpdateTitle();
    }

    void StoreChannel(int nr) override
    {
        // Channel 0 stands for no channel: nothing of it is edited.
        if (nr == 0)
            return;
        K& k = Gezeigt(nr);
        if constexpr (Ausgang)
            m_EinVarRows->GetEinVar(k.GetEinVar());
        r700NWTyp typ = this->TypWahl(k.GetNWTyp(), !Ausgang);
        if constexpr (MitTypZeile())
            this->GetRowWert(D::ZTyp, typ);
        // An input's unit row belongs to the kind it was loaded with: the
        // kind is taken last.
        for (size_t z = MitTypZeile(); z < D::ZAnz; ++z)
            if (WertBase* w = D::WertVon(k, z))
                this->GetRowWert(z, *w);
        if constexpr (MitWerteZeilen())
            this->StoreWerte(k.m_Werte, k.GetNWTyp());
        k.SetNWTyp(typ.GetWert());
        this->m_BezPropGrp->SaveBez(k);
    }

    // A new signal kind chosen in row: the channel's designation cleared
    // (and the kind's own settings taken, where the channel has them), the
    // rows shown again.
    void OnTypChanged(wxPGProperty* row)
    {
        this->StoreChannel(this->m_Index);
        K& k = Gezeigt();
        k.ClearBez();
        if constexpr (requires { k.SetTyp(k.GetNWTyp()); })
            k.SetTyp(k.GetNWTyp());
        LoadChannel(this->m_Index);
        this->SelectAgain(row);
    }

    // A row the user changed: a new signal kind on row D::ZTyp where D has
    // one, any other row as D::OnZeileGeaendert takes it.
    void OnPropertyChanged(wxPropertyGridEvent& event)
    {
        wxPGProperty* row = this->GeaenderteZeile(event);
        if (!row)
            return;
        if constexpr (MitTypZeile()) {
            if (row == this->GetRow(D::ZTyp)) {
                this->OnTypChanged(row);
                return;
            }
        }
        OnZeileGeaendert(row);
    }
    virtual void OnZeileGeaendert(wxPGProperty* row) = 0;

    // An output's rows of its input variable, above the page's rows.
    std::unique_ptr<r700EinVarPropGroup> m_EinVarRows =
        Ausgang ? std::make_unique<r700EinVarPropGroup>(0) : nullptr;

private:
    // Asked only once D is complete.
    static constexpr bool Ausgang = requires(K & k) { k.GetEinVar(); };
    static constexpr bool MitTypZeile()
    {
        return requires
        {
            D::ZTyp;
        };
    }
    static constexpr bool MitWerteZeilen()
    {
        return requires
        {
            D::MitWerte;
        };
    }

    // D's own list where it names one, else the bus's list of K.
    std::vector<K>& Liste()
    {
        if constexpr (requires(D & d) { d.Kanaele(); })
            return static_cast<D&>(*this).Kanaele();
        else
            return this->m_Bus.template Kanaele<K>();
    }
    const std::vector<K>& Liste() const { return const_cast<r700BusKanalDlgT&>(*this).Liste(); }
};
