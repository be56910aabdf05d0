// The page "M-Bus" of the device settings dialog: baud rate, polling
// interval and, per polled device, its enable flag, addressing mode and
// address. The M-Bus input dialog embeds the same page as its page "Gerät".
#pragma once

#include "Rgl700/bus/DataMBus.h"

#include "Rgl700/bus/SettingsSeite.h"

#include <wx/propgrid/propgrid.h>

#include <array>

class WertEnumProperty;
class WertProperty;

class r700MBusSettingsPanel : public r700SettingsSeiteT<r700MBusSettings>
{
public:
    explicit r700MBusSettingsPanel(wxWindow* parent, const wxSize& gridSize = wxDefaultSize);

    // Called once, right after construction: the device rows follow the
    // record's device list.
    bool SetSettings(const r700MBusSettings& settings) override;
    bool GetSettings(r700MBusSettings& settings) const override;

    // The rows of devices 1..anz (at most 8).
    void AppendToGrid(int anz);

private:
    // A changed addressing mode gives the device's address its range.
    void OnGridChanged(wxPropertyGridEvent& event);

    int m_AnzGeraete = 0;
    std::array<WertEnumProperty*, AnzMaxMBusDev> m_Freigabe{};
    std::array<WertEnumProperty*, AnzMaxMBusDev> m_AdrTyp{};
    std::array<WertProperty*, AnzMaxMBusDev> m_Adr{};
};
