#include "Rgl500/DataNetzwerk.h"

#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>

#include <algorithm>

namespace
{

const char* const r500NWTypTexte[] = {"unbenutzt", "Digital", "Analog", "Alle NW-Eingänge"};
const char* const r500NWBusTexte[] = {"unbenutzt", "CAN", "SX"};

// The network inputs of each kind.
constexpr int r500NWProArt = 16;

} // namespace

const r500Labels& r500NWTyp::Labels()
{
    static const r500Labels labels{r500NWTypTexte, 4};
    return labels;
}

r500NWTyp::r500NWTyp(uint8_t wert) : r500WertEnum(wxString(), wert, Labels()) {}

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
    : m_XmlName(wxString::Format("NWE%s%d", kind == r500NWTyp::Digital ? "D" : "A", nr)), m_Typ(kind), m_Nr(nr),
      m_Name(r500MakeNWName(kind, nr)), m_Knoten("knot", 1, 5, 0, 1, 62), m_Ausgang("ausg", 1, 5, 0, 1, 16)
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
    return wxString::Format("%s / %d / %d", m_Bus.GetText(), int(m_Knoten.GetWert()), int(m_Ausgang.GetWert()));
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

// ---------------------------------------------------------------- the list

r500Netzwerk::r500Netzwerk()
{
    m_Eingaenge.reserve(AnzEingaenge);
    m_Eingaenge.emplace_back(r500NWTyp::Unbenutzt, 0);
    for (int nr = 1; nr <= r500NWProArt; ++nr)
        m_Eingaenge.emplace_back(r500NWTyp::Digital, nr);
    for (int nr = 1; nr <= r500NWProArt; ++nr)
        m_Eingaenge.emplace_back(r500NWTyp::Analog, nr);
    m_Eingaenge.emplace_back(r500NWTyp::Alle, Alle);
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
