// The page "Modbus" of the device settings dialog: the controller's role on
// the bus, its own device address and common address space (a slave's
// only), baud rate, parity and stop bits. The page works on its own copy of
// the whole Modbus, since a change of role changes what every output may
// send; the Modbus channel dialogs embed the same page as their page
// "Gerät".
#pragma once

#include "Rgl700/bus/DataModbus.h"

#include "Rgl700/bus/SettingsSeite.h"

#include <wx/propgrid/propgrid.h>

class WertEnumProperty;
class WertProperty;

class r700ModbusSettingsPanel : public r700SettingsSeiteT<r700ModbSettings>
{
public:
    explicit r700ModbusSettingsPanel(wxWindow* parent, const wxSize& gridSize = wxDefaultSize);

    // The working copy becomes a copy of source, channels included, and the
    // rows show it.
    void TransferToPanel(const r700Modbus& source);
    // The rows into the working copy, which target then becomes.
    void TransferFromPanel(r700Modbus& target);

    void FillRows(const r700Modbus& copy);
    void ReadRows(r700Modbus& target) const { GetSettings(target.m_Settings); }

    const r700Modbus& GetKopie() const { return m_Kopie; }

private:
    // A new role reaches the working copy at once (it decides what the
    // outputs may send) and shows or hides the slave's rows. The grid's
    // changes stay on this page.
    void OnGridChanged(wxPropertyGridEvent& event);

    r700Modbus m_Kopie{nullptr};
    WertEnumProperty* m_MasterSlave = nullptr;
    WertProperty* m_Geraet = nullptr;
    WertEnumProperty* m_AdrRaum = nullptr;
};
