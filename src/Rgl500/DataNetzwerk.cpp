#include "Rgl500/DataNetzwerk.h"
#include "Rgl500/XmlBlock.h"

#include "codec/DatEeprom.h"
#include "common/ZOTranslation.h"
#include "model/ZoProjektDatei.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>

#include <algorithm>
#include <string>

namespace
{

const char* const r500NWTypTexte[] = {PTRNC_("22", "unbenutzt"), PTR_("Digital"), PTRNC_("22", "Analog"),
                                      PTR_("Alle NW-Eingänge")};
const char* const r500NWBusTexte[] = {PTRNC_("22", "unbenutzt"), PTRNC_("22", "CAN"), PTRNC_("22", "SX")};

// The network inputs of each kind.
constexpr int r500NWProArt = 16;

} // namespace

const r500Labels& r500NWTyp::Labels()
{
    static const r500Labels labels{r500NWTypTexte, 4};
    return labels;
}

r500NWTyp::r500NWTyp(uint8_t wert) : r500WertEnum(wxString(), wert, Labels()) {}

const wxArrayString& r500NWTyp::GetAuswahl()
{
    if (m_Auswahl.empty())
        for (int i = Unbenutzt; i <= Analog; ++i)
            m_Auswahl.Add(Labels().Get(i));
    return m_Auswahl;
}

const r500Labels& r500NWBus::Labels()
{
    static const r500Labels labels{r500NWBusTexte, 3};
    return labels;
}

r500NWBus::r500NWBus(uint8_t wert) : r500WertEnum("bus", wert, Labels()) {}

wxString r500MakeNWName(uint8_t kind, int nr)
{
    wxString name = r500NWTyp::Labels().Get(kind);
    if (kind == r500NWTyp::Digital || kind == r500NWTyp::Analog)
        name << wxString::Format(" %d", nr);
    return name;
}

// ---------------------------------------------------------------- network input

r500NWEingang::r500NWEingang(uint8_t kind, int nr)
    : m_XmlName(wxString::Format("NWE%s%d", kind == r500NWTyp::Digital ? "D" : "A", nr)), m_Typ(kind),
      m_Nr(nr), m_Name(r500MakeNWName(kind, nr)), m_Knoten("knot", 1, 5, 0, 1, 62),
      m_Ausgang("ausg", 1, 5, 0, 1, 16)
{
    Reset();
}

void r500NWEingang::Assign(const RglEinAus& src)
{
    const auto* other = dynamic_cast<const r500NWEingang*>(&src);
    wxCHECK_RET(other, "psrc");
    if (other != this)
        *this = *other;
}

void r500NWEingang::Reset()
{
    m_Bus.SetWert(0);
    m_Knoten.SetWertImBereich(1);
    m_Ausgang.SetWertImBereich(1);
}

wxString r500NWEingang::GetQuelleText() const
{
    if (m_Typ.GetWert() == 0 || m_Bus.GetWert() == 0)
        return r500NWTyp::Labels().Get(0);
    // Made without the formatter: a paste asks every network input of both
    // controllers.
    wxString text = m_Bus.GetText();
    text << wxS(" / ") << std::to_wstring(int(m_Knoten.GetWert())) << wxS(" / ")
         << std::to_wstring(int(m_Ausgang.GetWert()));
    return text;
}

bool r500NWEingang::operator==(const r500NWEingang& other) const
{
    return m_Typ.GetWert() == other.m_Typ.GetWert() && m_Bus.GetWert() == other.m_Bus.GetWert() &&
           m_Knoten.GetWert() == other.m_Knoten.GetWert() && m_Ausgang.GetWert() == other.m_Ausgang.GetWert();
}

void r500NWEingang::AssignQuelle(const r500NWEingang& other)
{
    m_Bus.SetWert(other.m_Bus.GetWert());
    m_Knoten.SetWert(other.m_Knoten.GetWert());
    m_Ausgang.SetWert(other.m_Ausgang.GetWert());
}

int r500NWEingang::GetPosition() const
{
    switch (m_Typ.GetWert()) {
    case r500NWTyp::Digital:
        return m_Nr;
    case r500NWTyp::Analog:
        return r500NWProArt + m_Nr;
    case r500NWTyp::Alle:
        return r500Netzwerk::Alle;
    default:
        return 0;
    }
}

bool r500NWEingang::IsQuelle(const std::vector<const r500EinVar*>& vars) const
{
    const int position = GetPosition();
    if (position == 0)
        return false;
    return std::any_of(vars.begin(), vars.end(), [position](const r500EinVar* var) {
        return var && var->GetQuelleTyp() == r500QuelleTyp::Netzwerk && var->GetIndex() == position;
    });
}

void r500NWEingang::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (m_Typ.GetWert() == 0 || m_Bus.GetWert() == 0)
        return;
    writer.WriteStartElementAttributes("nwe");
    writer.WriteAttribute("name", m_XmlName);
    writer.WriteAttribute("bus", int32_t(m_Bus.GetWert()));
    writer.WriteAttribute("kn", int32_t(m_Knoten.GetWert()));
    writer.WriteAttribute("aus", int32_t(m_Ausgang.GetWert()));
    writer.WriteEndAttributes(true);
}

void r500NWEingang::Load(d2aIOHandlerXMLPull& reader)
{
    if (reader.GetEventType() != START_TAG || reader.GetTagName() != "nwe")
        return;
    if (reader.RequireAttributeValue("name") != m_XmlName)
        return;
    const int bus = reader.GetAttributeValueInt("bus", 0);
    m_Bus.SetWert(uint8_t(std::clamp(bus, 0, 2)));
    m_Knoten.SetWertImBereich(uint8_t(std::clamp(reader.GetAttributeValueInt("kn", 0), 0, 255)));
    m_Ausgang.SetWertImBereich(uint8_t(std::clamp(reader.GetAttributeValueInt("aus", 0), 0, 255)));
    reader.Next();
    reader.Require(END_TAG, "nwe");
    reader.Next();
}

// ---------------------------------------------------------------- network output

// A network output sends its source's value as it is: it has no mode, so
// its dialog offers none and the documentation writes none.
r500NWAusgang::r500NWAusgang(RGL500* regler, uint8_t kind, int nr)
    : r500EinVar(regler, wxString::Format("NWA%s%d", kind == r500NWTyp::Digital ? "D" : "A", nr),
                 r500MakeNWName(kind, nr), kind, true),
      m_Nummer(nr)
{
}

void r500NWAusgang::Save(d2aIOHandlerXMLWrite& writer) const
{
    if (HatQuelle())
        r500EinVar::Save(writer);
}

void r500NWAusgang::Load(d2aIOHandlerXMLPull& reader)
{
    if (reader.GetEventType() == START_TAG && reader.GetTagName() == "ev" &&
        reader.RequireAttributeValue("name") == GetXmlName())
        r500EinVar::Load(reader);
}

// ---------------------------------------------------------------- the settings

namespace
{

// Units of the table of units.
constexpr int r500NWMin = 7;
constexpr int r500NWSek = 8;
// Offsets in the record.
constexpr int r500NWSenden = 64;
constexpr int r500NWTimeouts = 96;
constexpr int r500NWAusgaenge = 128;
constexpr int r500NWEingaenge = 192;

} // namespace

r500Netzwerk::r500Netzwerk(RGL500* regler)
    : m_Knoten("Knot", 1, 5, 0, 1, 62), m_Freigabe("FgNW", 1), m_Auto("Auto", 1), m_DigSend("DASend", 1),
      m_DigInt("DAInt", 5, 5, r500NWMin, 1, 60), m_DigBl("DABl", 10, 5, r500NWSek, 1, 120)
{
    m_Eingaenge.reserve(AnzEingaenge);
    m_Eingaenge.emplace_back(r500NWTyp::Unbenutzt, 0);
    for (int nr = 1; nr <= r500NWProArt; ++nr)
        m_Eingaenge.emplace_back(r500NWTyp::Digital, nr);
    for (int nr = 1; nr <= r500NWProArt; ++nr)
        m_Eingaenge.emplace_back(r500NWTyp::Analog, nr);
    m_Eingaenge.emplace_back(r500NWTyp::Alle, Alle);
    for (int k = 0; k < 4; ++k) {
        m_TimeoutDig.emplace_back(wxString::Format("TODE%d", k), 60, 5, r500NWMin, 5, 240);
        m_TimeoutAna.emplace_back(wxString::Format("TOAE%d", k), 60, 5, r500NWMin, 5, 240);
        m_AnaGruppen.emplace_back(wxString::Format("AA%dSend", k), 30, 5, 0, 10, 250);
        m_AnaGruppen.emplace_back(wxString::Format("AA%dInt", k), 5, 5, r500NWMin, 1, 60);
        m_AnaGruppen.emplace_back(wxString::Format("AA%dBl", k), 10, 5, r500NWSek, 1, 120);
    }
    m_Ausgaenge.reserve(AnzAusgaenge);
    m_Ausgaenge.emplace_back(regler, r500NWTyp::Unbenutzt, 0);
    for (int nr = 1; nr <= r500NWProArt; ++nr)
        m_Ausgaenge.emplace_back(regler, r500NWTyp::Digital, nr);
    for (int nr = 1; nr <= r500NWProArt; ++nr)
        m_Ausgaenge.emplace_back(regler, r500NWTyp::Analog, nr);
}

void r500Netzwerk::SetRegler(RGL500* regler)
{
    for (r500NWAusgang& a : m_Ausgaenge)
        a.SetRegler(regler);
}

std::vector<r500Wert*> r500Netzwerk::Sendewerte()
{
    std::vector<r500Wert*> werte{&m_DigInt, &m_DigBl};
    for (r500Wert& w : m_AnaGruppen)
        werte.push_back(&w);
    return werte;
}

void r500Netzwerk::SchreibEeprom(char*& pos) const
{
    char* const start = pos;
    start[0] = char((m_Knoten.GetWert() & 0x7F) | (m_Freigabe.GetWert() ? 0x80 : 0));
    start[1] = char(0x7F | (m_Auto.GetWert() ? 0x80 : 0));
    char* p = start + r500NWSenden;
    *p++ = char(m_DigSend.GetWert() | 0xFE);
    for (const r500Wert* w : const_cast<r500Netzwerk*>(this)->Sendewerte())
        w->SchreibEeprom(p);
    p = start + r500NWTimeouts;
    for (const std::vector<r500Wert>* liste : {&m_TimeoutDig, &m_TimeoutAna})
        for (const r500Wert& w : *liste)
            w.SchreibEeprom(p);
    p = start + r500NWAusgaenge;
    for (size_t n = 1; n < m_Ausgaenge.size(); ++n)
        m_Ausgaenge[n].SchreibEeprom(p);
    p = start + r500NWEingaenge;
    for (int n = 1; n < Alle; ++n) {
        const r500NWEingang& e = m_Eingaenge[size_t(n)];
        if (e.m_Bus.GetWert() != 0) {
            *p++ = char((e.m_Knoten.GetWert() & 0x7F) | ((e.m_Bus.GetWert() - 1) << 7));
            *p++ = char(e.m_Ausgang.GetWert());
        } else {
            *p++ = 0x00;
            *p++ = 0x01;
        }
    }
    wxASSERT_MSG(p - start == Groesse, "pos - start == 0x100");
    pos = start + Groesse;
}

void r500Netzwerk::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* const start = pos;
    m_Knoten.LiesEepromBits(ctx, start, 0, 6);
    m_Freigabe.LiesEepromBits(ctx, start, 7, 7);
    m_Auto.LiesEepromBits(ctx, start + 1, 7, 7);
    const char* p = start + r500NWSenden;
    m_DigSend.LiesEepromBits(ctx, p, 0, 0);
    ++p;
    for (r500Wert* w : Sendewerte())
        w->LiesEeprom(ctx, p);
    p = start + r500NWTimeouts;
    for (std::vector<r500Wert>* liste : {&m_TimeoutDig, &m_TimeoutAna})
        for (r500Wert& w : *liste)
            w.LiesEeprom(ctx, p);
    p = start + r500NWAusgaenge;
    for (size_t n = 1; n < m_Ausgaenge.size(); ++n)
        m_Ausgaenge[n].LiesEeprom(ctx, p);
    p = start + r500NWEingaenge;
    for (int n = 1; n < Alle; ++n) {
        r500NWEingang& e = m_Eingaenge[size_t(n)];
        // A node out of range is reported and reads as 0: unlinked.
        const uint8_t knoten = ctx.ReadBits(p, 0, 6, 0, 62);
        const uint8_t bus = uint8_t(uint8_t(*p) >> 7);
        ++p;
        if (knoten != 0) {
            const uint8_t ausgang = ctx.ReadByte(p, 1, 16);
            e.m_Bus.SetWert(uint8_t(bus + 1));
            e.m_Knoten.SetWertImBereich(knoten);
            e.m_Ausgang.SetWertImBereich(ausgang);
        } else {
            ++p;
            e.Reset();
        }
    }
    wxASSERT_MSG(p - start == Groesse, "pos - start == 0x100");
    pos = start + Groesse;
}

void r500Netzwerk::Save(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteStartElementAttributes("rgl");
    writer.WriteAttribute("block", wxString(PTRNC_("22", "Netzwerk")));
    writer.WriteEndAttributes(false);
    if (!ZoProjektDatei::IsBibliothek(writer)) {
        m_Knoten.Save(writer);
        m_Freigabe.Save(writer);
        m_Auto.Save(writer);
        writer.WriteStartElementAttributes("rgl");
        writer.WriteAttribute("block", wxString("NSB"));
        writer.WriteEndAttributes(false);
        m_DigSend.Save(writer);
        for (const r500Wert* w : const_cast<r500Netzwerk*>(this)->Sendewerte())
            w->Save(writer);
        writer.WriteEndElement();
        for (const std::vector<r500Wert>* liste : {&m_TimeoutDig, &m_TimeoutAna})
            for (const r500Wert& w : *liste)
                w.Save(writer);
    }
    for (size_t n = 1; n < m_Ausgaenge.size(); ++n)
        m_Ausgaenge[n].Save(writer);
    for (int n = 1; n < Alle; ++n)
        m_Eingaenge[size_t(n)].Save(writer);
    writer.WriteEndElement();
}

void r500Netzwerk::Load(d2aIOHandlerXMLPull& reader)
{
    r500BeginBlock(reader, PTRNC_("22", "Netzwerk"));
    if (!ZoProjektDatei::IsBibliothek(reader)) {
        // Every value is checked: the node and the release share a byte.
        m_Knoten.LoadImBereich(reader);
        m_Freigabe.LoadImBereich(reader);
        m_Auto.LoadImBereich(reader);
        r500BeginBlock(reader, "NSB");
        m_DigSend.LoadImBereich(reader);
        for (r500Wert* w : Sendewerte())
            w->LoadImBereich(reader);
        reader.Require(END_TAG, "rgl");
        reader.Next();
        for (std::vector<r500Wert>* liste : {&m_TimeoutDig, &m_TimeoutAna})
            for (r500Wert& w : *liste)
                w.LoadImBereich(reader);
    }
    for (size_t n = 1; n < m_Ausgaenge.size(); ++n)
        m_Ausgaenge[n].Load(reader);
    for (int n = 1; n < Alle; ++n)
        m_Eingaenge[size_t(n)].Load(reader);
    reader.Require(END_TAG, "rgl");
    reader.Next();
}

r500NWEingang* r500Netzwerk::GetEingang(int pos)
{
    return pos >= 0 && size_t(pos) < m_Eingaenge.size() ? &m_Eingaenge[size_t(pos)] : nullptr;
}

const r500NWEingang* r500Netzwerk::GetEingang(int pos) const
{
    return pos >= 0 && size_t(pos) < m_Eingaenge.size() ? &m_Eingaenge[size_t(pos)] : nullptr;
}

wxString r500Netzwerk::GetEingangName(int pos) const
{
    if (pos < 1 || pos >= Alle)
        return wxString();
    return m_Eingaenge[size_t(pos)].GetName();
}
