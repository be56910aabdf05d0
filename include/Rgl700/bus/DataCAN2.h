// The second CAN bus of the bus converter: a bit rate only, in a block of
// the image that reserves as much room as a whole bus.
#pragma once

#include "Rgl700/bus/DataCAN.h"

class ReglerQ9Access;

class r700CANBus2Settings
{
public:
    r700CANBus2Settings();
    virtual ~r700CANBus2Settings() = default;

    virtual void Save(d2aIOHandlerXMLWrite& writer) const;
    virtual void Load(d2aIOHandlerXMLPull& reader);
    virtual void ZuText(DokuTextFile& doku) const;

    void SchreibEeprom(char*& pos) const;
    void LiesEeprom(DatEeprom& image, const char*& pos);

    r700CANBusrate m_Busrate;
};

class r700CANBus2
{
public:
    static constexpr int32_t BlockGroesse = 0x2500;

    // Takes the arguments of the first bus so both are built alike; the
    // second bus has neither node nor name.
    r700CANBus2(ReglerQ9Access* regler = nullptr, int32_t knoten = 0, const wxString& name = wxString());
    virtual ~r700CANBus2() = default;

    // The `rgl` element with block "CAN2"; a library has no settings.
    virtual void Save(d2aIOHandlerXMLWrite& writer) const;
    virtual void Load(d2aIOHandlerXMLPull& reader);

    // One byte written or read; pos moves on by the whole block.
    void SchreibEeprom(char*& pos) const;
    void LiesEeprom(DatEeprom& image, const char*& pos);

    r700CANBus2Settings m_Settings;
};
