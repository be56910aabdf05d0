// The Modbus channels on the programming drawing of a device with Modbus:
// an input element offers a channel's value at its pin "Out", an output
// element takes the value to send at its pin "In". Like the other bus
// channel elements they hold only the channel number; the label text names
// the channel with device, function and register address and is rebuilt
// from the controller's Modbus on every update.
#pragma once

#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/elements/ZocoBusKanal.h"

class r700ZocoModbusEingang : public r700ZocoBusKanalT<r700ZocoModbusEingang, r700Modbus, r700ModbusEingang,
                                                       true, r700NWEinAus::ModbusEingang>
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoModbusEingang);

public:
    using r700ZocoBusKanalT::r700ZocoBusKanalT;

    // Number, designation and label text of input k of modbus: "Eing. 3
    // (7 / 4 / 100)" with the master's device, function and address or the
    // slave's own device, the function an external master writes with and
    // the address; an input without signal kind shows its short text and
    // "unbenutzt". Returns whether anything changed.
    bool UpdateText(const r700Modbus& modbus, int k);
    // As the other bus channels name it.
    bool SetBusKanal(const r700Modbus& modbus, int k) { return UpdateText(modbus, k); }
};

class r700ZocoModbusAusgang : public r700ZocoBusKanalT<r700ZocoModbusAusgang, r700Modbus, r700ModbusAusgang,
                                                       false, r700NWEinAus::ModbusAusgang>
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoModbusAusgang);

public:
    using r700ZocoBusKanalT::r700ZocoBusKanalT;

    // Number, designation and label text of output k: every output 1..M
    // shows its triple, a slave its own device and function 4 (analog) or
    // 2; output 0 is "unbenutzt" with no label.
    bool UpdateText(const r700Modbus& modbus, int k);
    // As the other bus channels name it.
    bool SetBusKanal(const r700Modbus& modbus, int k) { return UpdateText(modbus, k); }
};
