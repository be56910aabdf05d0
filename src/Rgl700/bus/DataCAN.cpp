// The CAN settings record of both buses.
#include "Rgl700/bus/DataCAN2.h"
#include "Rgl700/designations/BDBText.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/intl.h>

// The position of an entry matters: BusrateStandard picks the default rate by its index here, so a
// new entry placed before "50 kbit/s (Standard)" would shift the default.
const char* const r700CANBusrate::Labels[7] = {
    PTR_("5 kbit/s"),   PTR_("10 kbit/s"),  PTR_("20 kbit/s"), PTR_("50 kbit/s (Standard)"),
    PTR_("125 kbit/s"), PTR_("250 kbit/s"), PTR_("500 kbit/s")};

namespace
{

// Index into the labels above, counted from 0: entry 3 is 50 kbit/s. Both buses start with it.
const int32_t BusrateStandard = 3;
const char* const ZeileBez = "Bez";

} // namespace

r700CANBusSettings::r700CANBusSettings(int32_t knoten, const wxString& name)
    : m_Knoten("Knot", knoten, Einheit::dimlos, {1, 62}, U8), m_Busrate("Busr", BusrateStandard, S8),
      m_CANBez(name)
{
}

// Writes node, rate and name in this order, which LiesEeprom repeats. The fields carry no marks of
// their own, so a change of order or width here needs the same change there.
void r700CANBusSettings::SchreibEeprom(char*& pos) const
{
    m_Knoten.SchreibEeprom(pos);
    m_Busrate.SchreibEeprom(pos);
    // A longer name (only an edited file has one) is cut so that a zero unit
    // still ends it.
    [[maybe_unused]] const bool ganz = BDBTextSchreib(pos, m_CANBez, 2 * BezLaengeMax);
    wxASSERT_MSG(ganz, "r700CANBusSettings::SchreibEeprom: m_CANBez.length() < 25");
    // Zeroes the field from the end of the longest name up to BezBytes. For a field of 25 units of
    // two bytes and a name of 24, these are bytes 48 and 49.
    for (int32_t i = 2 * BezLaengeMax; i < BezBytes; ++i)
        *pos++ = 0;
}

void r700CANBusSettings::LiesEeprom(DatEeprom& image, const char*& pos)
{
    m_Knoten.LiesEeprom(image, pos);
    m_Busrate.LiesEeprom(image, pos);
    // A field without a zero unit holds 25 units: one more than a name may have.
    m_CANBez = BDBTextCut(BDBTextLies(pos, BezBytes), BezLaengeMax);
}

void r700CANBusSettings::Save(d2aIOHandlerXMLWrite& writer) const
{
    m_Knoten.Save(writer);
    m_Busrate.Save(writer);
    writer.WriteStartElementAttributes("wert");
    writer.WriteAttribute("name", ZeileBez);
    writer.WriteAttribute("text", m_CANBez);
    writer.WriteEndAttributes(true);
}

// Expects the elements in the order Save writes them, because the pull reader only moves forward.
void r700CANBusSettings::Load(d2aIOHandlerXMLPull& reader)
{
    m_Knoten.Load(reader);
    WertNachLaden(m_Knoten);
    m_Busrate.Load(reader);
    reader.Require(START_TAG, "wert");
    // A different name only raises the assertion; the method does not return and still takes the
    // text.
    if (reader.GetAttributeValue("name") != ZeileBez)
        wxFAIL_COND_MSG("xml == \"Bez\"", "r700CANBusSettings::Load");
    m_CANBez = BDBTextCut(reader.GetAttributeValue("text"), BezLaengeMax);
    // The attributes belong to the start tag, so name and text have to be read before this step.
    // The element must be empty, as its end tag is required next.
    reader.Next();
    reader.Require(END_TAG, "wert");
    reader.Next();
}

void r700CANBusSettings::ZuText(DokuTextFile& doku) const
{
    doku.AddValue(0, _("Knoten"), m_Knoten.GetTextZahl());
    doku.AddValue(0, _("Busrate"), m_Busrate.GetText());
    doku.AddValue(0, _("Bezeichnung"), m_CANBez);
    doku.AddText(0, wxString('-', 35));
}

// ---------------------------------------------------------------- second bus

r700CANBus2Settings::r700CANBus2Settings() : m_Busrate("Busr", BusrateStandard, S8) {}

// The second bus has neither node nor name: its record is the rate alone, and the file and
// documentation methods below follow suit.
void r700CANBus2Settings::SchreibEeprom(char*& pos) const
{
    m_Busrate.SchreibEeprom(pos);
}

void r700CANBus2Settings::LiesEeprom(DatEeprom& image, const char*& pos)
{
    m_Busrate.LiesEeprom(image, pos);
}

void r700CANBus2Settings::Save(d2aIOHandlerXMLWrite& writer) const
{
    m_Busrate.Save(writer);
}

void r700CANBus2Settings::Load(d2aIOHandlerXMLPull& reader)
{
    m_Busrate.Load(reader);
}

void r700CANBus2Settings::ZuText(DokuTextFile& doku) const
{
    doku.AddValue(0, _("Busrate"), m_Busrate.GetText());
}
