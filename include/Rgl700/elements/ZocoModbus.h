// The Modbus channels on the programming drawing of a device with Modbus:
// an input element offers a channel's value at its pin "Out", an output
// element takes the value to send at its pin "In". Like the other bus
// channel elements they hold only the channel number; the label text names
// the channel with device, function and register address and is rebuilt
// from the controller's Modbus on every update.
#pragma once

#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/elements/ZocoBusKanal.h"

class r700ZocoModbusEingang : public r700ZocoBusKanal
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoModbusEingang);

public:
    explicit r700ZocoModbusEingang(bool mitPins = false);
    r700ZocoModbusEingang(const r700ZocoModbusEingang& other, d2aCloneOptions options, d2aRefMap* refs);

    // Input nr of the controller's Modbus; none for 0, past the inputs and
    // without Modbus.
    r700ModbusEingang* GetEinAus() const override;
    // Number, designation and label text of input k of modbus: "Eing. 3
    // (7 / 4 / 100)" with the master's device, function and address or the
    // slave's own device, the function an external master writes with and
    // the address; an input without signal kind shows its short text and
    // "unbenutzt". Returns whether anything changed.
    bool UpdateText(const r700Modbus& modbus, int k);
    // The Modbus dialog on a copy of the whole Modbus; one undo step.
    bool DoStartEdit(std::uint16_t, std::uint16_t) override;
    int32_t GetEinAusArt() const override { return r700NWEinAus::ModbusEingang; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    bool UpdateKanal(ReglerQ9& regler) override;
    const wxString& GetBusLabel() const override;
    const d2aStroke& GetTextStroke() const override;
    double GetInfoX() const override { return 1075; }
};

class r700ZocoModbusAusgang : public r700ZocoBusKanal
{
    wxDECLARE_DYNAMIC_CLASS(r700ZocoModbusAusgang);

public:
    explicit r700ZocoModbusAusgang(bool mitPins = false);
    r700ZocoModbusAusgang(const r700ZocoModbusAusgang& other, d2aCloneOptions options, d2aRefMap* refs);

    r700ModbusAusgang* GetEinAus() const override;
    // Number, designation and label text of output k: every output 1..M
    // shows its triple, a slave its own device and function 4 (analog) or
    // 2; output 0 is "unbenutzt" with no label.
    bool UpdateText(const r700Modbus& modbus, int k);
    // The Modbus dialog on a copy of the whole Modbus; one undo step.
    bool DoStartEdit(std::uint16_t, std::uint16_t) override;
    int32_t GetEinAusArt() const override { return r700NWEinAus::ModbusAusgang; }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;
    bool UpdateKanal(ReglerQ9& regler) override;
    const wxString& GetBusLabel() const override;
    const d2aStroke& GetTextStroke() const override;
    double GetInfoX() const override { return 1075; }
};
