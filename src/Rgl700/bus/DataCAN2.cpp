/*
 * Keeps the second CAN bus, which consists of its settings alone, as a block of the EEPROM image
 * and as the "CAN2" element of the project file. Both image methods let the settings move pos and
 * then set it to start + BlockGroesse, so that whatever follows is found at a fixed distance.
 */
#include "Rgl700/bus/DataCAN2.h"

#include "Rgl700/bus/DataNetzwerk.h"

r700CANBus2::r700CANBus2(ReglerQ9Access*, int32_t, const wxString&) {}

void r700CANBus2::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    m_Settings.SchreibEeprom(pos);
    wxASSERT_MSG(pos - start <= 0x100, "r700CANBus2Settings::SchreibEeprom: pos - start <= 0x100");
    pos = start + BlockGroesse;
}

void r700CANBus2::LiesEeprom(DatEeprom& image, const char*& pos)
{
    const char* const start = pos;
    m_Settings.LiesEeprom(image, pos);
    wxASSERT_MSG(pos - start <= 0x100, "r700CANBus2Settings::LiesEeprom: pos - start <= 0x100");
    pos = start + BlockGroesse;
}

void r700CANBus2::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (r700NWBlockSaveStart(writer, "CAN2"))
        m_Settings.Save(writer);
    r700NWBlockSaveEnde(writer);
}

void r700CANBus2::Load(d2aIOHandlerXMLPull& reader)
{
    if (r700NWBlockLoadStart(reader, "CAN2", "r700CANBus2::Load"))
        m_Settings.Load(reader);
    r700NWBlockLoadEnde(reader);
}
