// The undoable change of a device's settings: the device-settings record,
// the own settings on the CAN bus and, where the device has them, the
// settings of its other buses. Do and Undo put the new or the old state in
// place; codes entered in the edit also become the program settings' codes
// of new devices, and Undo puts the former ones back.
#pragma once

#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/bus/DataCAN2.h"
#include "Rgl700/bus/DataKNX.h"
#include "Rgl700/bus/DataMBus.h"
#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/controller/DataGeraet.h"
#include "Rgl700/values/DataWert.h"

#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <memory>
#include <optional>

class ReglerQ9;

// The state of a device the command swaps; a bus the device lacks stays
// empty.
struct r700GeraetZustand {
    std::unique_ptr<r700GeraeteEinst> einst;
    r700CANBusSettings can;
    std::unique_ptr<WertAusEin> sxAusgabe;
    std::unique_ptr<r700MBusSettings> mbus;
    std::unique_ptr<r700Modbus> modbus;
    std::unique_ptr<r700CANBus2Settings> can2;
    std::unique_ptr<r700KnxSettings> knx;

    // A copy of what the device has now.
    static r700GeraetZustand Von(const ReglerQ9& regler);
};

class d2aCommand_r700Geraet : public d2aCommand
{
public:
    // The new state is taken over. The command lives in the history of the
    // device's own drawing, so it does not count the device (a counted
    // reference would make a ring keeping both alive); a device gone leaves
    // it without effect.
    d2aCommand_r700Geraet(ReglerQ9* regler, r700GeraetZustand neu);
    ~d2aCommand_r700Geraet() override;

    bool Do() override;
    bool Undo() override;

    static const d2aCommandId& CommandId();

private:
    void Setze(const r700GeraetZustand& zustand);

    d2aAutoZeroPtr<ReglerQ9> m_Regler;
    r700GeraetZustand m_Alt;
    r700GeraetZustand m_Neu;
    // The program settings' code digests as they were, for Undo.
    std::optional<r700GeraeteEinst::Digest> m_AltExpCode;
    std::optional<r700GeraeteEinst::Digest> m_AltFachCode;
};
