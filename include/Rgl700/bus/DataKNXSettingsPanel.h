// The page "KNX-Bus" of the device settings dialog: the device's KNX source
// address and telegram limit in a property grid. The KNX channel dialogs
// embed the same page as their page "Gerät".
#pragma once

#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>

class r700KnxSettings;
class WertEnumProperty;
class WertProperty;
class ZOPropertyGrid;

class r700KnxSettingsPanel : public wxPanel
{
public:
    r700KnxSettingsPanel(wxWindow* parent, const wxSize& gridSize = wxDefaultSize, wxWindowID id = wxID_ANY,
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                         long style = wxTAB_TRAVERSAL, const wxString& name = wxASCII_STR(wxPanelNameStr));

    virtual bool SetSettings(const r700KnxSettings& settings);
    virtual bool GetSettings(r700KnxSettings& settings) const;

    ZOPropertyGrid* GetGrid() const { return m_Grid; }
    // The row "max. Telegramme pro Sekunde" shows its value only while the
    // telegram limit is on.
    void UpdateStates();

protected:
    void CreateGrid(const wxSize& gridSize);
    void OnGridChanged(wxPropertyGridEvent& event);

private:
    ZOPropertyGrid* m_Grid = nullptr;
    WertProperty* m_Ber = nullptr;
    WertProperty* m_Lin = nullptr;
    WertProperty* m_Tei = nullptr;
    WertEnumProperty* m_TeBgr = nullptr;
    WertProperty* m_MaxTe = nullptr;
};
