// The pages "CAN-Bus" and "CAN-Bus2" of the device settings dialog: a
// property grid with the controller's own settings on each bus. The CAN
// channel dialogs embed the first page as well.
#pragma once

#include "Rgl700/bus/SettingsSeite.h"

class r700CANBusSettings;
class r700CANBus2Settings;
class wxStringProperty;

class r700CANBusSettingsPanel : public r700SettingsSeiteT<r700CANBusSettings>
{
public:
    // The rows "Knoten", "Busrate" and "Bezeichnung".
    explicit r700CANBusSettingsPanel(wxWindow* parent, const wxSize& gridSize = wxDefaultSize);

    bool SetSettings(const r700CANBusSettings& settings) override;
    // Node, bit rate and name as the rows hold them; the name is cut to the
    // 24 UTF-16 units the controller stores.
    bool GetSettings(r700CANBusSettings& settings) const override;

private:
    wxStringProperty* m_Bez = nullptr;
};

// The row "Busrate".
class r700CANBus2SettingsPanel : public r700SettingsSeiteT<r700CANBus2Settings>
{
public:
    explicit r700CANBus2SettingsPanel(wxWindow* parent, const wxSize& gridSize = wxDefaultSize);
};
