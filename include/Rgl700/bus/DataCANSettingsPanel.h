// The pages "CAN-Bus" and "CAN-Bus2" of the device settings dialog: a
// property grid with the controller's own settings on each bus. The CAN
// channel dialogs embed the first page as well.
#pragma once

#include <wx/panel.h>

class r700CANBusSettings;
class r700CANBus2Settings;
class WertEnumProperty;
class WertProperty;
class wxStringProperty;
class ZOPropertyGrid;

class r700CANBusSettingsPanel : public wxPanel
{
public:
    // The rows "Knoten", "Busrate" and "Bezeichnung".
    r700CANBusSettingsPanel(wxWindow* parent, const wxSize& gridSize = wxDefaultSize,
                            wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                            const wxString& name = wxASCII_STR(wxPanelNameStr));

    virtual bool SetSettings(const r700CANBusSettings& settings);
    // Node, bit rate and name as the rows hold them; the name is cut to the
    // 24 UTF-16 units the controller stores.
    virtual bool GetSettings(r700CANBusSettings& settings) const;

    ZOPropertyGrid* GetGrid() const { return m_Grid; }

private:
    ZOPropertyGrid* m_Grid;
    WertProperty* m_Knoten;
    WertEnumProperty* m_Busrate;
    wxStringProperty* m_Bez;
};

class r700CANBus2SettingsPanel : public wxPanel
{
public:
    // The row "Busrate".
    r700CANBus2SettingsPanel(wxWindow* parent, const wxSize& gridSize = wxDefaultSize,
                             wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                             const wxString& name = wxASCII_STR(wxPanelNameStr));

    virtual bool SetSettings(const r700CANBus2Settings& settings);
    virtual bool GetSettings(r700CANBus2Settings& settings) const;

    ZOPropertyGrid* GetGrid() const { return m_Grid; }

private:
    ZOPropertyGrid* m_Grid;
    WertEnumProperty* m_Busrate;
};
