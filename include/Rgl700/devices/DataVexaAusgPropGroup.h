// The rows of one device output in the device dialog: designation, type
// with delay and run-on, the digital values and scaling of analog outputs
// and the operating mode with its manual value. Rows that the type does not
// use stay in place, disabled.
#pragma once

#include "Rgl700/devices/DataVexaAusgang.h"
#include "Rgl700/values/DataWertProperty.h"

#include <wx/propgrid/propgrid.h>

#include <memory>
#include <vector>

class r700BezPropGroup;
class r700DataDlg;

class r700VexaAusgPropGroup
{
public:
    r700VexaAusgPropGroup(int nr, r700DataDlg* dlg);
    r700VexaAusgPropGroup(const r700VexaAusgPropGroup&) = delete;
    r700VexaAusgPropGroup& operator=(const r700VexaAusgPropGroup&) = delete;
    // Rows not yet in a grid belong to the group.
    ~r700VexaAusgPropGroup();

    void AppendTo(wxPropertyGridInterface& grid);
    // Binds the group to output idx (number idx + 1) of the dialog's working
    // device, then fills the rows.
    bool Set(ReglerQ9Access* regler, std::vector<r700VexaAusgang>& ausgaenge, size_t idx);
    // Refills the rows from the output.
    bool Set(r700VexaAusgang& aus);
    // Reads the rows into aus; the type last, so that its setter fits the
    // values just read to the type's units and ranges.
    bool GetAusgang(r700VexaAusgang& aus) const;
    // Reads the rows into the bound output, which entry idx then takes over.
    bool Get(std::vector<r700VexaAusgang>& ausgaenge, size_t idx);
    void UpdateStates();
    void UpdateTitle();
    bool IsOwnProperty(const wxPGProperty* row) const;
    void OnChanged(wxPGProperty* row);
    // Marks the designation rows when another used output of the device has
    // the designation they show.
    void CheckForMultiBez(const std::vector<r700VexaAusgang>* ausgaenge);

    int GetNr() const { return m_Nr; }
    r700BezPropGroup& GetBezGrp() const { return *m_Bez; }
    wxPropertyCategory* GetHead() const { return m_Head; }
    WertEnumProperty* GetTypRow() const { return m_WTyp; }
    WertEnumProperty* GetBetrRow() const { return m_WBetr; }
    WertProperty* GetVerzRow() const { return m_WVerz; }
    WertProperty* GetNlRow() const { return m_WNl; }
    WertProperty* GetAwaRow() const { return m_WAwa; }
    WertProperty* GetAweRow() const { return m_WAwe; }
    WertProperty* GetEw1Row() const { return m_WEw1; }
    WertProperty* GetZw1Row() const { return m_WZw1; }
    WertProperty* GetEw2Row() const { return m_WEw2; }
    WertProperty* GetZw2Row() const { return m_WZw2; }
    WertProperty* GetHwRow() const { return m_WHw; }

private:
    // The value rows with their values in row order after the type.
    std::vector<std::pair<WertProperty*, Wert*>> WertRows(r700VexaAusgang& aus) const;
    void OnSkalierungChanged(bool ersterWert);

    int m_Nr;
    ReglerQ9Access* m_Regler = nullptr;
    // The output the rows edit and their states follow.
    r700VexaAusgang* m_Ausgang = nullptr;
    std::unique_ptr<r700BezPropGroup> m_Bez;
    wxPropertyCategory* m_Head;
    wxPropertyCategory* m_CatBez;
    wxPropertyCategory* m_CatAllg;
    wxPropertyCategory* m_CatDig;
    wxPropertyCategory* m_CatSkal;
    wxPropertyCategory* m_CatHand;
    WertEnumProperty* m_WTyp;
    WertProperty* m_WVerz;
    WertProperty* m_WNl;
    WertProperty* m_WAwa;
    WertProperty* m_WAwe;
    WertProperty* m_WEw1;
    WertProperty* m_WZw1;
    WertProperty* m_WEw2;
    WertProperty* m_WZw2;
    WertEnumProperty* m_WBetr;
    WertProperty* m_WHw;
    bool m_Appended = false;
};
