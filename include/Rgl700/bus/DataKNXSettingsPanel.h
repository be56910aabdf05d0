// The page "KNX-Bus" of the device settings dialog: the device's KNX source
// address and telegram limit in a property grid. The KNX channel dialogs
// embed the same page as their page "Gerät".
#pragma once

#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/SettingsSeite.h"

#include <wx/propgrid/propgrid.h>

class WertEnumProperty;
class WertProperty;

class r700KnxSettingsPanel : public r700SettingsSeiteT<r700KnxSettings>
{
public:
    explicit r700KnxSettingsPanel(wxWindow* parent, const wxSize& gridSize = wxDefaultSize);

    bool SetSettings(const r700KnxSettings& settings) override;

    // The row "max. Telegramme pro Sekunde" shows its value only while the
    // telegram limit is on.
    void UpdateStates();

protected:
    void OnGridChanged(wxPropertyGridEvent& event);

private:
    WertEnumProperty* m_TeBgr = nullptr;
    WertProperty* m_MaxTe = nullptr;
};
