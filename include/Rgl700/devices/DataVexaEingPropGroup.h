// The rows of one device input in the device dialog: designation, type,
// measured and process quantity, sensor correction and scaling. A change of
// type or quantity runs the input's setters at once, so that the rows and
// the input's output variable always show what the input would store; the
// two input values of the scaling are kept apart.
#pragma once

#include "Rgl700/devices/DataVexaEingang.h"
#include "Rgl700/values/DataWertProperty.h"

#include <wx/propgrid/propgrid.h>

#include <memory>
#include <vector>

class r700AusVarVexaGePropGroup;
class r700BezPropGroup;
class r700DataDlg;

class r700VexaEingPropGroup
{
public:
    r700VexaEingPropGroup(int nr, r700DataDlg* dlg);
    r700VexaEingPropGroup(const r700VexaEingPropGroup&) = delete;
    r700VexaEingPropGroup& operator=(const r700VexaEingPropGroup&) = delete;
    // Rows not yet in a grid belong to the group.
    ~r700VexaEingPropGroup();

    void AppendTo(wxPropertyGridInterface& grid);
    // Binds the group to input idx (number idx + 1) of the dialog's working
    // device and to the rows of its output variable, then fills the rows.
    bool Set(ReglerQ9Access* regler, std::vector<r700VexaEingang>& eingaenge, size_t idx,
             r700AusVarVexaGePropGroup* ausVarGrp);
    // Refills the rows from the input.
    bool Set(r700VexaEingang& ein);
    // Reads the rows into the bound input, which entry idx then takes over.
    bool Get(std::vector<r700VexaEingang>& eingaenge, size_t idx);
    void OnChanged(wxPGProperty* row);
    bool IsOwnProperty(const wxPGProperty* row) const;
    // Marks the designation rows when another used input of the device has
    // the designation they show.
    void CheckForMultiBez(const std::vector<r700VexaEingang>* eingaenge);
    void UpdateTitle();

    int GetNr() const { return m_Nr; }
    r700BezPropGroup& GetBezGrp() const { return *m_Bez; }
    wxPropertyCategory* GetHead() const { return m_Head; }
    WertEnumProperty* GetTypRow() const { return m_WTyp; }
    WertEnumProperty* GetMessgrRow() const { return m_WMessgr; }
    WertEnumProperty* GetProzgrRow() const { return m_WProzgr; }
    WertProperty* GetSkorrRow() const { return m_WSkorr; }
    WertProperty* GetEw1Row() const { return m_WEw1; }
    WertProperty* GetZw1Row() const { return m_WZw1; }
    WertProperty* GetEw2Row() const { return m_WEw2; }
    WertProperty* GetZw2Row() const { return m_WZw2; }

private:
    // Reads the rows into ein; a changed type or quantity runs its setter,
    // whose derived values replace the rows below it.
    bool GetEingang(r700VexaEingang& ein) const;
    // A changed type or quantity: the rows and the output variable follow.
    void UebernimmSetter(bool bezReset);
    void OnSkalierungChanged(bool ersterWert);
    void UpdateStates();

    int m_Nr;
    ReglerQ9Access* m_Regler = nullptr;
    r700VexaEingang* m_Eingang = nullptr;
    r700AusVarVexaGePropGroup* m_AusVarGrp = nullptr;
    std::unique_ptr<r700BezPropGroup> m_Bez;
    wxPropertyCategory* m_Head;
    wxPropertyCategory* m_CatBez;
    wxPropertyCategory* m_CatAllg;
    wxPropertyCategory* m_CatSkal;
    WertEnumProperty* m_WTyp;
    WertEnumProperty* m_WMessgr;
    WertEnumProperty* m_WProzgr;
    WertProperty* m_WSkorr;
    WertProperty* m_WEw1;
    WertProperty* m_WZw1;
    WertProperty* m_WEw2;
    WertProperty* m_WZw2;
    bool m_Appended = false;
};
