// The rows of the module dialogs that show and edit one input variable: its
// source, the output value chosen at that source, whether its pin is shown,
// and for digital inputs the inversion or the switch state of the own value.
// A dialog makes one group per variable, numbered from 0, appends the rows
// to its grid and shows the variable; on confirmation the group writes the
// edited rows back.
#pragma once

#include "Rgl700/values/DataEinVar.h"
#include "Rgl700/values/DataWertProperty.h"

#include <wx/propgrid/propgrid.h>

#include <memory>

class r700EinVarPropGroupBase
{
public:
    r700EinVarPropGroupBase(const r700EinVarPropGroupBase&) = delete;
    r700EinVarPropGroupBase& operator=(const r700EinVarPropGroupBase&) = delete;
    // The rows go with the grid once they are appended to one.
    virtual ~r700EinVarPropGroupBase() = 0;

    // Appends the eight rows: category, show pin, source type, source, fixed
    // variable, variable choice, mode and status.
    void AppendTo(wxPropertyGridInterface& grid);

    // A group that is not editable shows the variable only.
    void SetEditable(bool editable);
    // Ticks or clears the show-pin row where the variable may show its pin.
    void SetShowPin(bool on);
    void SetLabel(const wxString& label);
    // Redoes the mode and status rows after the dialog changed the
    // variable's signal kind or the use of its own value.
    void UpdateModusStatus();

    wxPropertyCategory* GetHead() const { return m_Head; }
    wxBoolProperty* GetShowPinRow() const { return m_ShowPin; }
    wxStringProperty* GetQTypRow() const { return m_QTyp; }
    wxStringProperty* GetQuelleRow() const { return m_Quelle; }
    wxStringProperty* GetVarFixRow() const { return m_VarFix; }
    wxEnumProperty* GetVarSelRow() const { return m_VarSel; }
    WertEnumProperty* GetModusRow() const { return m_Modus; }
    WertEnumProperty* GetStatusRow() const { return m_Status; }
    bool IsMitShowPin() const { return m_bMitShowPin; }

protected:
    explicit r700EinVarPropGroupBase(int n);

    // Shows v, which the subclass owns as its working copy.
    void ShowEinVar(r700EinVar& v);
    // Writes the rows in use back into the shown variable.
    void WriteBack();
    // The working copy takes v and is shown.
    template <class V> bool ShowKopie(V& kopie, const V& v)
    {
        if (&kopie != &v)
            kopie = v;
        ShowEinVar(kopie);
        return true;
    }
    // The rows into the working copy, the working copy into v.
    template <class V> bool TakeKopie(V* kopie, V& v)
    {
        wxCHECK_MSG(kopie, false, "no variable shown");
        WriteBack();
        v = *kopie;
        return true;
    }
    // The source type row: the source's type, or for an unfed variable why
    // it has none ("Mehrfach verwendet!", "Pflicht!", "unbenutzt").
    void UpdateQuelleTyp();

private:
    void UpdateShowPin();
    void UpdateQuelle();
    void UpdateVariable();
    bool MayShowPin() const;

    r700EinVar* m_EinVar = nullptr;
    wxPropertyCategory* m_Head;
    wxBoolProperty* m_ShowPin;
    wxStringProperty* m_QTyp;
    wxStringProperty* m_Quelle;
    wxStringProperty* m_VarFix;
    wxEnumProperty* m_VarSel;
    WertEnumProperty* m_Modus;
    WertEnumProperty* m_Status;
    bool m_bMitShowPin = false;
    bool m_VarSelAktiv = false;
    bool m_ModusAktiv = false;
    bool m_StatusAktiv = false;
    bool m_Editable = true;
};

// The group of block and bus-output dialogs.
class r700EinVarPropGroup : public r700EinVarPropGroupBase
{
public:
    explicit r700EinVarPropGroup(int n) : r700EinVarPropGroupBase(n) {}
    ~r700EinVarPropGroup() override;

    // The rows show a working copy of v; a second call re-uses it.
    bool SetEinVar(const r700EinVar& v);
    // The edited rows into the working copy, the working copy into v.
    bool GetEinVar(r700EinVar& v);
    const r700EinVar* GetWorkingCopy() const { return m_Kopie.get(); }
    // The working copy's own value used as benTyp says (a block dialog's
    // count decides it); the source type, mode and status rows follow.
    void SetBenTyp(int32_t benTyp);

private:
    std::unique_ptr<r700EinVar> m_Kopie;
};

// The group of peripheral-device dialogs: the working copy keeps the device.
class r700EinVarVexaGePropGroup : public r700EinVarPropGroupBase
{
public:
    explicit r700EinVarVexaGePropGroup(int n) : r700EinVarPropGroupBase(n) {}
    ~r700EinVarVexaGePropGroup() override;

    bool SetEinVar(const r700EinVarVexaGe& v);
    bool GetEinVar(r700EinVarVexaGe& v);
    const r700EinVarVexaGe* GetWorkingCopy() const { return m_Kopie.get(); }

private:
    std::unique_ptr<r700EinVarVexaGe> m_Kopie;
};
