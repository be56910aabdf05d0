// The page "M-Bus" of the device settings dialog: baud rate, polling
// interval and, per polled device, its enable flag, addressing mode and
// address. The M-Bus input dialog embeds the same page as its page "Gerät".
#pragma once

#include "Rgl700/bus/DataMBus.h"

#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>

#include <array>

class WertEnumProperty;
class WertProperty;
class ZOPropertyGrid;

class r700MBusSettingsPanel : public wxPanel
{
public:
    r700MBusSettingsPanel(wxWindow* parent, const wxSize& gridSize = wxDefaultSize, wxWindowID id = wxID_ANY,
                          const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                          long style = wxTAB_TRAVERSAL, const wxString& name = wxASCII_STR(wxPanelNameStr));

    // Called once, right after construction: the device rows follow the
    // record's device list.
    virtual bool SetSettings(const r700MBusSettings& settings);
    virtual bool GetSettings(r700MBusSettings& settings) const;

    // The rows of devices 1..anz (at most 8).
    void AppendToGrid(int anz);
    ZOPropertyGrid* GetGrid() const { return m_Grid; }

private:
    // A changed addressing mode gives the device's address its range.
    void OnGridChanged(wxPropertyGridEvent& event);

    int m_AnzGeraete = 0;
    ZOPropertyGrid* m_Grid = nullptr;
    WertEnumProperty* m_Baud = nullptr;
    WertProperty* m_Intzt = nullptr;
    std::array<WertEnumProperty*, AnzMaxMBusDev> m_Freigabe{};
    std::array<WertEnumProperty*, AnzMaxMBusDev> m_AdrTyp{};
    std::array<WertProperty*, AnzMaxMBusDev> m_Adr{};
};
