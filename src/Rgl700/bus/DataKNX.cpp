// The KNX bus: its settings, its block of the image, its project element
// and its documentation.
#include "Rgl700/bus/DataKNX.h"

#include "NWBusT.h"

#include "Rgl700/bus/DataModbus.h"
#include "Rgl700/controller/ReglerQ9Access.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/intl.h>

#include <utility>

// The position is the datapoint type number: entry 9 reads "DPT 9 (16-bit floating point)". Types
// that no channel offers keep their entry, since removing one would shift all that follow.
const char* const r700KNXDpt::Labels[17] = {PTR_("-"),
                                            PTR_("DPT 1 (1-bit)"),
                                            PTR_("DPT 2"),
                                            PTR_("DPT 3"),
                                            PTR_("DPT 4"),
                                            PTR_("DPT 5 (8-bit unsigned integer)"),
                                            PTR_("DPT 6 (8-bit signed integer)"),
                                            PTR_("DPT 7 (16-bit unsigned integer)"),
                                            PTR_("DPT 8 (16-bit signed integer)"),
                                            PTR_("DPT 9 (16-bit floating point)"),
                                            PTR_("DPT 10"),
                                            PTR_("DPT 11"),
                                            PTR_("DPT 12 (32-bit unsigned integer)"),
                                            PTR_("DPT 13 (32-bit signed integer)"),
                                            PTR_("DPT 14 (32-bit floating point)"),
                                            PTR_("DPT 15"),
                                            PTR_("DPT 16")};
// Here the position is not the type number: value 0 is EIS type 5 and value 1 is EIS type 6.
const char* const r700KNXEisTyp::Labels[2] = {"EIS-Typ 5", "EIS-Typ 6"};

namespace
{

// One text shared by all KNX buses, created on first use. It starts empty, which GetBusText takes
// as a sign that no bus has set it yet.
wxString& KnxBusText()
{
    static wxString text;
    return text;
}

// "Bereich" and "Linie" share their catalog entries with other texts that
// end in a blank.
wxString KnxGetrimmt(const char* text)
{
    // The lookup needs the key with its blank, so trimming comes after translation: "Bereich " is
    // looked up as it stands and shown as "Bereich".
    return wxString(wxGetTranslation(text)).Trim(true);
}

} // namespace

wxString KnxKanalText(bool eingang, int32_t nr)
{
    // The Modbus channels are labelled alike.
    return r700ModbusKanalText(eingang, nr);
}

// ---------------------------------------------------------------- channels

r700KnxGruppe::r700KnxGruppe(int32_t dpt, const WertEnumMask& dpts)
    : m_HaG("HaG", 0, Einheit::dimlos, {0, 31}, U8), m_MiG("MiG", 0, Einheit::dimlos, {0, 7}, U8),
      m_UnG("UnG", 0, Einheit::dimlos, {0, 254}, U16), m_Dpt("dpt", dpt, U8),
      m_Teil("teil", 1, Einheit::dimlos, {1, 100000}, U32),
      m_Fakt("fakt", 1, Einheit::dimlos, {1, 100000}, U32), m_DptVorgabe(dpt)
{
    // The mask limits the selection to the types the channel passes in, so the default type handed
    // over with it should be among them.
    m_Dpt.SetMask(dpts);
}

// Repeats the constructor's defaults, except that the datapoint type comes from m_DptVorgabe, as
// each kind of channel may start with a different one. Divider and factor go to 1, the lowest
// value of their range, which leaves a value unscaled.
void r700KnxGruppe::GruppeVorgabe()
{
    for (Wert* w : {&m_HaG, &m_MiG, &m_UnG})
        *w = 0;
    m_Dpt = m_DptVorgabe;
    m_Teil = 1;
    m_Fakt = 1;
}

// Copies bare values through GetWert(), so key, unit, range and selection mask of the target stay
// its own. The default type m_DptVorgabe is not copied either.
void r700KnxGruppe::GruppeUebernehmen(const r700KnxGruppe& src)
{
    for (auto [ziel, quelle] :
         {std::pair{&m_HaG, &src.m_HaG}, std::pair{&m_MiG, &src.m_MiG}, std::pair{&m_UnG, &src.m_UnG},
          std::pair{&m_Teil, &src.m_Teil}, std::pair{&m_Fakt, &src.m_Fakt}})
        *ziel = quelle->GetWert();
    // Stands outside the loop because the datapoint type is an enumeration, while the pairs there
    // all hold pointers to Wert.
    m_Dpt = src.m_Dpt.GetWert();
}

void r700KnxGruppe::ZuTextGruppe(DokuTextFile& doku) const
{
    doku.AddValue(2, _("Hauptgruppe"), m_HaG.GetTextZahlEh());
    doku.AddValue(2, _("Mittelgruppe"), m_MiG.GetTextZahlEh());
    doku.AddValue(2, _("Untergruppe"), m_UnG.GetTextZahlEh());
}

// Kept apart from the group address so that a channel can document its address alone; the KNX
// output adds this part only for analog signals.
void r700KnxGruppe::ZuTextSkalierung(DokuTextFile& doku) const
{
    doku.AddValue(2, _("Datenpunkttyp"), m_Dpt.GetText());
    doku.AddValue(2, _("Teiler"), m_Teil.GetTextZahlEh());
    doku.AddValue(2, _("Faktor"), m_Fakt.GetTextZahlEh());
}

// ---------------------------------------------------------------- settings

r700KnxSettings::r700KnxSettings()
    : m_Ber("Ber", 0, Einheit::dimlos, {0, 15}, U8), m_Lin("Lin", 0, Einheit::dimlos, {0, 15}, U8),
      m_Tei("Tei", 0, Einheit::dimlos, {0, 254}, U16), m_TeBgr("TeBgr", 0, U8),
      m_MaxTe("MaxTe", 6, Einheit::dimlos, {1, 30}, U8)
{
}

void r700KnxSettings::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    // The casts give the list a single pointer type, which the loop needs because numbers and
    // enumerations are different classes. The order is the layout that LiesEeprom expects.
    for (const WertBase* w : {static_cast<const WertBase*>(&m_Ber), static_cast<const WertBase*>(&m_Lin),
                              static_cast<const WertBase*>(&m_Tei), static_cast<const WertBase*>(&m_TeBgr),
                              static_cast<const WertBase*>(&m_MaxTe)})
        w->SchreibEeprom(pos);
    wxASSERT_MSG(pos - start <= Groesse, "r700KnxSettings::SchreibEeprom: pos - start <= 0x40");
    // The block is always 0x40 bytes long. The five fields need far less, so the rest is room that
    // this method skips without writing to it.
    pos = start + Groesse;
}

void r700KnxSettings::LiesEeprom(DatEeprom& image, const char*& pos)
{
    const char* const start = pos;
    m_Ber.LiesEeprom(image, pos);
    m_Lin.LiesEeprom(image, pos);
    m_Tei.LiesEeprom(image, pos);
    // The telegram limit came with data version 9.
    if (image.GetDataFormatVersion() > 8) {
        // With an image of version 8 or older both values keep what they held before the call; the
        // bytes at this place are not interpreted.
        m_TeBgr.LiesEeprom(image, pos);
        m_MaxTe.LiesEeprom(image, pos);
    }
    wxASSERT_MSG(pos - start <= Groesse, "r700KnxSettings::LiesEeprom: pos - start <= 0x40");
    // Levels out the version difference: whether three or five fields were read, the cursor ends
    // 64 bytes after the start.
    pos = start + Groesse;
}

// Each value is written through its own Save, in the order in which Load asks for them.
void r700KnxSettings::Save(d2aIOHandlerXMLWrite& writer) const
{
    for (const WertBase* w : {static_cast<const WertBase*>(&m_Ber), static_cast<const WertBase*>(&m_Lin),
                              static_cast<const WertBase*>(&m_Tei), static_cast<const WertBase*>(&m_TeBgr),
                              static_cast<const WertBase*>(&m_MaxTe)})
        w->Save(writer);
}

void r700KnxSettings::Load(d2aIOHandlerXMLPull& reader)
{
    // Starts with the three address parts found in files of every version. The two limit values
    // join from file version 1.0.9, matching data version 9 of the image, so they are not
    // requested from an older file.
    std::vector<Wert*> werte{&m_Ber, &m_Lin, &m_Tei};
    if (ZoProjektDatei::GetDateiVersion(reader) >= d2aVersion(1, 0, 9)) {
        werte.push_back(&m_TeBgr);
        werte.push_back(&m_MaxTe);
    }
    for (Wert* w : werte) {
        w->Load(reader);
        // A file's value passes the value's own rule.
        WertNachLaden(*w);
    }
}

void r700KnxSettings::ZuText(DokuTextFile& doku) const
{
    doku.AddValue(0, KnxGetrimmt(PTR_("Bereich ")), m_Ber.GetTextZahlEh());
    doku.AddValue(0, KnxGetrimmt(PTR_("Linie ")), m_Lin.GetTextZahlEh());
    doku.AddValue(0, _("Teilnehmer"), m_Tei.GetTextZahlEh());
    doku.AddValue(0, _("Telegrammbegrenzung"), m_TeBgr.GetText());
    // The maximum has a meaning only while the limit is on; otherwise it is left out of the
    // documentation, though it is still saved.
    if (IsBegrenzt())
        doku.AddValue(0, _("max. Telegramme pro Sekunde"), m_MaxTe.GetTextZahlEh());
    doku.AddText(0, wxString('-', 35));
}

// ---------------------------------------------------------------- bus

r700KnxBus::r700KnxBus(ReglerQ9Access* regler)
{
    // Set before the controller is checked, so a bus built without one still refreshes the name in
    // the current language. Such a bus gets no channels.
    KnxBusText() = _("KNX");
    if (!regler)
        return;
    BaueKanaele(regler, regler->GetAnzKnxEin(), regler->GetAnzKnxAus());
}

r700KnxBus::~r700KnxBus() = default;

// Returns a reference to the shared text, so a reference kept by a caller shows the new wording
// once another bus is constructed.
const wxString& r700KnxBus::GetBusText()
{
    // Elements drawn where no KNX bus was built yet still name their bus.
    if (KnxBusText().empty())
        KnxBusText() = _("KNX");
    return KnxBusText();
}

void r700KnxBus::ZuText(DokuTextFile& doku, bool nurBenutzte) const
{
    // The settings are documented in any case; nurBenutzte affects only the channels.
    m_Settings.ZuText(doku);
    ZuTextKanaele(doku, nurBenutzte);
}
