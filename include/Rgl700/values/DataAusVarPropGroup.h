// The rows of the module dialogs that show one output variable: the current
// value while the controller is simulated, whether its pin is shown and the
// controller outputs it switches; for peripheral devices also what the
// device delivers after a timeout of its link.
#pragma once

#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/values/DataWertProperty.h"

#include <wx/propgrid/propgrid.h>

#include <memory>

class r700SimCanValue;

class r700AusVarPropGroupBase
{
public:
    r700AusVarPropGroupBase(const r700AusVarPropGroupBase&) = delete;
    r700AusVarPropGroupBase& operator=(const r700AusVarPropGroupBase&) = delete;
    virtual ~r700AusVarPropGroupBase() = 0;

    // Category, current value, show pin and output rows.
    virtual void AppendTo(wxPropertyGridInterface& grid);

    void SetShowPin(bool on);
    // Shows the simulated value's current text.
    void UpdateSimValue();
    void SetLabel(const wxString& label);

    const r700SimCanValue* GetSimVal() const { return m_SimVal; }
    wxPropertyCategory* GetHead() const { return m_Head; }
    wxStringProperty* GetSimValRow() const { return m_SimValRow; }
    wxBoolProperty* GetShowPinRow() const { return m_ShowPin; }
    wxStringProperty* GetAusgRow() const { return m_Ausg; }

protected:
    explicit r700AusVarPropGroupBase(int n);

    // The rows of the variable; modul is the block or device that owns it.
    void ShowAusVar(const r700AusVar& v, const ZocoAccess* modul);

    wxBoolProperty* m_ShowPin;

private:
    wxPropertyCategory* m_Head;
    wxStringProperty* m_SimValRow;
    wxStringProperty* m_Ausg;
    const r700SimCanValue* m_SimVal = nullptr;
};

// The group of block dialogs: it shows the block's variable itself.
class r700AusVarPropGroup : public r700AusVarPropGroupBase
{
public:
    explicit r700AusVarPropGroup(int n) : r700AusVarPropGroupBase(n) {}
    ~r700AusVarPropGroup() override;

    bool SetAusVar(const r700AusVar& v);
    bool GetAusVar(r700AusVar& v) const;
};

// The group of peripheral-device dialogs, with the value the device delivers
// after a timeout: a number or, for on/off kinds, a two-value choice, shown
// only while the timeout behaviour is user-defined.
class r700AusVarVexaGePropGroup : public r700AusVarPropGroupBase
{
public:
    explicit r700AusVarVexaGePropGroup(int n);
    ~r700AusVarVexaGePropGroup() override;

    // Then the timeout row with the two value rows as its children.
    void AppendTo(wxPropertyGridInterface& grid) override;

    bool SetAusVar(const r700AusVarVexaGe& v);
    bool GetAusVar(r700AusVarVexaGe& v);
    // The dialog hands on every change of a row whose client data is a
    // group; a change of the timeout row shows or hides the value.
    void OnTimeoutVerhChanged(wxPropertyGridEvent& event);

    WertEnumProperty* GetTimeoutRow() const { return m_Timeout; }
    WertEnumProperty* GetWertAuswahlRow() const { return m_WertAuswahl; }
    WertProperty* GetWertZahlRow() const { return m_WertZahl; }
    const r700AusVarVexaGe* GetWorkingCopy() const { return m_Kopie.get(); }

private:
    void EnableWert();

    std::unique_ptr<r700AusVarVexaGe> m_Kopie;
    bool m_ZweiWerte = false;
    WertEnumProperty* m_Timeout;
    WertEnumProperty* m_WertAuswahl;
    WertProperty* m_WertZahl;
};
