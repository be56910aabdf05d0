// The M-Bus: its settings and devices, its block of the image, its project
// element and its documentation.
#include "Rgl700/bus/DataMBus.h"

#include "Rgl700/controller/ReglerQ9Access.h"
#include "codec/DatEeprom.h"
#include "codec/DokuTextFile.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/intl.h>

#include <algorithm>

const char* const r700MBusBaudrate::Labels[8] = {PTR_("300"),  PTR_("600"),  PTR_("1200"),  PTR_("2400"),
                                                 PTR_("4800"), PTR_("9600"), PTR_("19200"), PTR_("38400")};
const char* const r700MBusAdrTyp::Labels[2] = {PTR_("Primäre Adresse"), PTR_("Sekundäre Adresse")};
const char* const r700MBusDatentyp::Labels[2] = {PTRNCC_("16", "20", "Wert"),
                                                 PTRNCC_("16", "20", "Geräteinformation")};
const char* const r700MBusGeraeteinfo::Labels[8] = {
    PTR_("Identifikationsnummer"), PTR_("Hersteller"),
    PTR_("Versionsfeld"),          PTR_("Gerätetyp"),
    PTR_("Zugriffsnummer"),        PTR_("Statusfeld"),
    PTR_("Konfigurationsfeld"),    PTR_("Steuerinformationsfeld")};

namespace
{

wxString& MBusText()
{
    static wxString text;
    return text;
}

constexpr WertRange AdrPrimaer{0, 250};
constexpr WertRange AdrSekundaer{0, 99999999};
constexpr int32_t MBusSekunden = 4;

} // namespace

// ---------------------------------------------------------------- device

r700MBusGeraet::r700MBusGeraet(int32_t nr)
    : m_Nr(nr), m_Freigabe("fg", 0, U8), m_AdrTyp("aty", Primaer, U8),
      m_Adr("adr", 0, Einheit::dimlos, AdrPrimaer, U32)
{
}

void r700MBusGeraet::SetAdrTyp(int32_t typ)
{
    m_AdrTyp = typ;
    switch (m_AdrTyp.GetWert()) {
    case Primaer:
        m_Adr.SetEhRange(Einheit::dimlos, AdrPrimaer);
        break;
    case Sekundaer:
        m_Adr.SetEhRange(Einheit::dimlos, AdrSekundaer);
        break;
    default:
        wxFAIL_COND_MSG("\"Assert failure\"", "r700MBusGeraet::SetAdrTyp");
        m_Adr.SetEhRange(Einheit::dimlos, {0, 0});
    }
}

void r700MBusGeraet::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    m_Freigabe.SchreibEeprom(pos);
    m_AdrTyp.SchreibEeprom(pos);
    m_Adr.SchreibEeprom(pos);
    wxASSERT_MSG(pos - start == Record, "r700MBusGeraet::SchreibEeprom: pos - start == 0x06");
}

void r700MBusGeraet::LiesEeprom(DatEeprom& image, const char*& pos)
{
    m_Freigabe.LiesEeprom(image, pos);
    if (image.GetDataFormatVersion() >= 18) {
        m_AdrTyp.LiesEeprom(image, pos);
        SetAdrTyp(m_AdrTyp);
        m_Adr.LiesEeprom(image, pos);
        return;
    }
    SetAdrTyp(Primaer);
    Wert alt(wxString(), m_Adr.GetWert(), Einheit::dimlos, AdrPrimaer, U16);
    alt.LiesEeprom(image, pos);
    m_Adr = alt.GetWert();
}

void r700MBusGeraet::Save(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteStartElementAttributes("ger");
    writer.WriteAttribute("nr", m_Nr);
    m_Freigabe.SaveAttr(writer);
    m_AdrTyp.SaveAttr(writer);
    m_Adr.SaveAttr(writer);
    writer.WriteEndAttributes(true);
}

void r700MBusGeraet::Load(d2aIOHandlerXMLPull& reader)
{
    reader.Require(START_TAG, "ger");
    if (reader.RequireAttributeValueNumber<int32_t>("nr") != m_Nr)
        wxFAIL_COND_MSG("nr == m_Nr", "r700MBusGeraet::Load");
    LoadWertAttr(reader, m_Freigabe);
    if (ZoProjektDatei::GetDateiVersion(reader) >= d2aVersion(1, 0, 17))
        LoadWertAttr(reader, m_AdrTyp);
    else
        m_AdrTyp = Primaer;
    SetAdrTyp(m_AdrTyp);
    LoadWertAttr(reader, m_Adr);
    reader.Next();
    reader.Require(END_TAG, "ger");
    reader.Next();
}

void r700MBusGeraet::ZuText(DokuTextFile& doku, bool) const
{
    doku.AddHeading(0, wxString::Format(_("M-Bus Gerät %d"), m_Nr), false);
    doku.AddValue(1, _("Freigabe"), m_Freigabe.GetText());
    doku.AddValue(1, _("Adressierung"), m_AdrTyp.GetText());
    doku.AddValue(1, _("Adresse"), m_Adr.GetTextZahlEh());
}

// ---------------------------------------------------------------- settings

r700MBusSettings::r700MBusSettings(ReglerQ9Access* regler)
    : m_Baud("Baud", 3, U8), m_Intzt("Intzt", 300, Einheit(MBusSekunden), {10, 172800}, U32)
{
    if (!regler)
        return;
    const int32_t anz = regler->GetAnzMBusGeraete();
    m_MBGer.reserve(size_t(std::max(anz, 0)));
    for (int32_t nr = 1; nr <= anz; ++nr)
        m_MBGer.emplace_back(nr);
}

void r700MBusSettings::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    m_Intzt.SchreibEeprom(pos);
    m_Baud.SchreibEeprom(pos);
    for (const r700MBusGeraet& g : m_MBGer)
        g.SchreibEeprom(pos);
    wxASSERT_MSG(pos - start <= Groesse, "r700MBusSettings::SchreibEeprom: pos - start <= 0x40");
    pos = start + Groesse;
}

void r700MBusSettings::LiesEeprom(DatEeprom& image, const char*& pos, size_t anzGeraete)
{
    const char* const start = pos;
    m_Intzt.LiesEeprom(image, pos);
    m_Baud.LiesEeprom(image, pos);
    wxASSERT_MSG(anzGeraete <= m_MBGer.size(),
                 "r700MBusSettings::LiesEeprom: AnzMBusGeraete <= m_MBGer.size()");
    // Devices the list does not have are left unread: the area ends at 0x40
    // whatever the count.
    const size_t anz = std::min(anzGeraete, m_MBGer.size());
    for (size_t i = 0; i < anz; ++i)
        m_MBGer[i].LiesEeprom(image, pos);
    wxASSERT_MSG(pos - start <= Groesse, "r700MBusSettings::LiesEeprom: pos - start <= 0x40");
    pos = start + Groesse;
}

void r700MBusSettings::Save(d2aIOHandlerXMLWrite& writer) const
{
    m_Baud.Save(writer);
    m_Intzt.Save(writer);
    for (const r700MBusGeraet& g : m_MBGer)
        g.Save(writer);
}

void r700MBusSettings::Load(d2aIOHandlerXMLPull& reader)
{
    m_Baud.Load(reader);
    m_Intzt.Load(reader);
    WertNachLaden(m_Intzt);
    for (r700MBusGeraet& g : m_MBGer)
        g.Load(reader);
}

void r700MBusSettings::ZuText(DokuTextFile& doku, bool nurBenutzte) const
{
    doku.AddValue(0, _("Baudrate"), m_Baud.GetText());
    doku.AddValue(0, _("Intervallzeit"), m_Intzt.GetTextZahlEh());
    for (const r700MBusGeraet& g : m_MBGer)
        g.ZuText(doku, nurBenutzte);
    doku.AddText(0, wxString());
}

// ---------------------------------------------------------------- bus

r700MBus::r700MBus(ReglerQ9Access* regler) : m_Settings(regler)
{
    MBusText() = _("M-Bus");
    if (!regler)
        return;
    const int32_t anz = std::max(regler->GetAnzMBusEin(), 0);
    m_MBEs.reserve(size_t(anz) + 1);
    for (int32_t nr = 0; nr <= anz; ++nr)
        m_MBEs.emplace_back(regler, nr);
}

r700MBus::~r700MBus() = default;

const wxString& r700MBus::GetBusText()
{
    return MBusText();
}

size_t r700MBus::SetRegler(ReglerQ9Access* regler)
{
    for (r700MBusEingang& e : m_MBEs)
        e.SetRegler(regler);
    return m_MBEs.size();
}

int32_t r700MBus::GetBlockGroesse() const
{
    return int32_t(r700MBusSettings::Groesse + GetAnzEingaenge() * r700MBusEingang::Record);
}

void r700MBus::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    m_Settings.SchreibEeprom(pos);
    for (size_t nr = 1; nr < m_MBEs.size(); ++nr)
        m_MBEs[nr].SchreibEeprom(pos);
    wxASSERT_MSG(pos - start == GetBlockGroesse(),
                 "r700MBus::SchreibEeprom: pos - start == 0x40 + AnzMBusEing * 0x40");
}

void r700MBus::LiesEeprom(DatEeprom& image, const char*& pos)
{
    LiesEeprom(image, pos, m_Settings.m_MBGer.size(), GetAnzEingaenge());
}

void r700MBus::LiesEeprom(DatEeprom& image, const char*& pos, size_t anzGeraete, size_t anzEingaenge)
{
    const char* const start = pos;
    m_Settings.LiesEeprom(image, pos, anzGeraete);
    wxASSERT_MSG(anzEingaenge <= GetAnzEingaenge(), "r700MBus::LiesEeprom: AnzMBusEing <= m_MBEs.size() - 1");
    const size_t anz = std::min(anzEingaenge, GetAnzEingaenge());
    for (size_t nr = 1; nr <= anz; ++nr)
        m_MBEs[nr].LiesEeprom(image, pos);
    // Records of inputs this bus does not have are passed over, so that the
    // caller's next block starts where the counts put it.
    pos = start + r700MBusSettings::Groesse + anzEingaenge * r700MBusEingang::Record;
}

void r700MBus::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (r700NWBlockSaveStart(writer, "MBus"))
        m_Settings.Save(writer);
    for (size_t nr = 1; nr < m_MBEs.size(); ++nr)
        m_MBEs[nr].Save(writer);
    r700NWBlockSaveEnde(writer);
}

void r700MBus::Load(d2aIOHandlerXMLPull& reader)
{
    if (r700NWBlockLoadStart(reader, "MBus", "r700MBus::Load"))
        m_Settings.Load(reader);
    for (size_t nr = 1; nr < m_MBEs.size(); ++nr)
        m_MBEs[nr].Load(reader);
    r700NWBlockLoadEnde(reader);
}

void r700MBus::ZuText(DokuTextFile& doku, bool nurBenutzte) const
{
    m_Settings.ZuText(doku, nurBenutzte);
    doku.AddHeading(0, wxString(_("Eingangsvariable")).Upper(), true);
    for (size_t nr = 1; nr < m_MBEs.size(); ++nr)
        m_MBEs[nr].ZuText(doku, nurBenutzte);
}
