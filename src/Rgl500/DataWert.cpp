#include "Rgl500/DataWert.h"
#include "model/ZoLoadNotes.h"

#include "codec/DatEeprom.h"
#include "common/ZOTranslation.h"
#include "common/ZoSprachSetup.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <wx/debug.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <array>
#include <cmath>

// ---------------------------------------------------------------- scales

wxString r500Skala::GetText(uint8_t raw) const
{
    return wxString::Format("%d", int(raw));
}

double r500Skala::GetZahl(uint8_t raw) const
{
    return raw;
}

wxString r500SkalaLinear::GetText(uint8_t raw) const
{
    return wxString::Format(m_Format, GetZahl(raw));
}

double r500SkalaLinear::GetZahl(uint8_t raw) const
{
    return raw * m_Faktor;
}

double r500SkalaLinearDiff::GetZahl(uint8_t raw) const
{
    return int8_t(raw);
}

wxString r500SkalaLinearDiff::GetText(uint8_t raw) const
{
    return wxString::Format(m_Format, int8_t(raw) * m_Faktor);
}

wxString r500SkalaHexadecimal::GetText(uint8_t raw) const
{
    return wxString::Format("%1X", unsigned(raw));
}

double r500SkalaNonLinTemp::GetZahl(uint8_t raw) const
{
    return raw <= 100 ? raw * 0.1 : raw - 90.0;
}

wxString r500SkalaNonLinTemp::GetText(uint8_t raw) const
{
    return wxString::Format(raw >= 100 ? "%1.0f" : "%1.1f", GetZahl(raw));
}

double r500SkalaNonLinDiff::GetZahl(uint8_t raw) const
{
    const int s = int8_t(raw);
    if (s <= -115)
        return (s + 110) * 5.0;
    if (s <= -100)
        return s + 90.0;
    if (s <= 100)
        return s * 0.1;
    if (s <= 115)
        return s - 90.0;
    return (s - 110) * 5.0;
}

wxString r500SkalaNonLinDiff::GetText(uint8_t raw) const
{
    const double x = GetZahl(raw);
    return wxString::Format(x > -9.95 && x < 9.95 ? "%1.1f" : "%1.0f", x);
}

double r500SkalaBereichM50P200::GetZahl(uint8_t raw) const
{
    return raw <= 200 ? raw : raw - 256.0;
}

wxString r500SkalaBereichM50P200::GetText(uint8_t raw) const
{
    return wxString::Format("%1.0f", GetZahl(raw));
}

double r500SkalaNonLinDauer::GetZahl(uint8_t raw) const
{
    if (raw <= 90)
        return raw;
    if (raw <= 106)
        return (raw - 87) * 0.5 * 60;
    if (raw <= 156)
        return (raw - 97) * 60.0;
    return (raw - 155) * 0.5 * 3600;
}

wxString r500SkalaNonLinDauer::GetText(uint8_t raw) const
{
    if (raw <= 90)
        return wxString::Format(wxGetTranslation("%1.0f Sek"), double(raw));
    if (raw <= 106)
        return wxString::Format(wxGetTranslation("%1.1f Min"), (raw - 87) * 0.5);
    if (raw <= 156)
        return wxString::Format(wxGetTranslation("%1.0f Min"), raw - 97.0);
    return wxString::Format(wxGetTranslation("%1.1f Std"), (raw - 155) * 0.5);
}

double r500SkalaLinZeit::GetZahl(uint8_t raw) const
{
    return raw * 600.0;
}

wxString r500SkalaLinZeit::GetText(uint8_t raw) const
{
    return wxString::Format("%02d:%02d", raw / 6, (raw % 6) * 10);
}

const r500Skala& r500Skalen::Get(int index)
{
    static const r500SkalaLinear enumSkala(1.0, "%.0f Enum");
    static const r500SkalaLinear l001(0.01, "%1.2f"), l005(0.05, "%1.2f"), l01(0.1, "%1.1f"),
        l05(0.5, "%1.1f"), l1(1.0, "%1.0f"), l5(5.0, "%1.0f"), l10(10.0, "%1.0f"), l50(50.0, "%1.0f"),
        l100(100.0, "%1.0f");
    static const r500SkalaHexadecimal hex;
    static const r500SkalaLinearDiff diff(1.0, "%1.0f");
    static const r500SkalaNonLinTemp temp;
    static const r500SkalaNonLinDiff nlDiff;
    static const r500SkalaNonLinDauer dauer;
    static const r500SkalaLinZeit zeit;
    static const r500SkalaBereichM50P200 m50;
    static const std::array<const r500Skala*, Anzahl> skalen = {
        &enumSkala, &l001, &l005, &l01,  &l05,    &l1,    &l5,   &l10, &l50,
        &l100,      &hex,  &diff, &temp, &nlDiff, &dauer, &zeit, &m50};
    if (index < 0 || index >= Anzahl) {
        wxFAIL_MSG(wxString::Format("r500Skalen::Get: scale %d", index));
        return l1;
    }
    return *skalen[size_t(index)];
}

// ---------------------------------------------------------------- units

namespace
{

const char* const r500EinheitenLabels[r500Einheiten::Anzahl] = {"",
                                                                PTR_("[%]"),
                                                                PTR_("[°C]"),
                                                                PTR_("[K]"),
                                                                PTR_("[Uhr]"),
                                                                PTR_("[Tage]"),
                                                                PTR_("[Std]"),
                                                                PTR_("[Min]"),
                                                                PTR_("[Sek]"),
                                                                PTR_("[NLDauer]"),
                                                                PTR_("[kWh]"),
                                                                PTR_("[MWh]"),
                                                                PTR_("[kW]"),
                                                                PTR_("[W/m²]"),
                                                                PTR_("[l/h]"),
                                                                PTR_("[km/h]"),
                                                                PTR_("[bar]"),
                                                                PTR_("[Imp]"),
                                                                PTR_("[l/Imp]"),
                                                                PTR_("[Hz]"),
                                                                PTR_("[V]"),
                                                                PTR_("[mA]"),
                                                                PTR_("[kΩ]")};

std::array<wxString, r500Einheiten::Anzahl>& r500EinheitenTexte()
{
    static std::array<wxString, r500Einheiten::Anzahl> texte;
    return texte;
}

ZO_SPRACH_SCHRITT_MODULE(r500EinheitenModule, ZoSprachSetup::RangEinheiten, "r500Einheiten",
                         r500Einheiten::Init)

} // namespace

void r500Einheiten::Init()
{
    auto& texte = r500EinheitenTexte();
    texte[0].clear();
    for (size_t i = 1; i < texte.size(); ++i)
        texte[i] = ZOGetUnitTranslation(wxString::FromUTF8(r500EinheitenLabels[i]));
}

wxString r500Einheiten::Get(int index)
{
    if (index < 0 || index >= Anzahl) {
        wxFAIL_MSG(wxString::Format("r500Einheiten::Get: unit %d", index));
        return wxString();
    }
    return r500EinheitenTexte()[size_t(index)];
}

// ---------------------------------------------------------------- r500Wert

r500Wert::r500Wert() = default;

r500Wert::r500Wert(const wxString& name, uint8_t wert, int skala, int einheit, uint8_t min1, uint8_t max1,
                   uint8_t min2, uint8_t max2)
    : m_XmlName(name), m_Wert(wert), m_Skala(skala), m_Einheit(einheit), m_Min1(min1), m_Max1(max1),
      m_Min2(min2), m_Max2(max2), m_TypGesetzt(true)
{
}

r500Wert::r500Wert(const wxString& name, const r500Wert& vorlage) : r500Wert(vorlage)
{
    m_XmlName = name;
    m_Auswahl.clear();
}

r500Wert::r500Wert(const r500Wert& other) = default;

r500Wert& r500Wert::operator=(const r500Wert& other)
{
    if (this == &other)
        return *this;
    if (m_XmlName.empty())
        m_XmlName = other.m_XmlName;
    m_Wert = other.m_Wert;
    m_Skala = other.m_Skala;
    m_Einheit = other.m_Einheit;
    m_Min1 = other.m_Min1;
    m_Max1 = other.m_Max1;
    m_Min2 = other.m_Min2;
    m_Max2 = other.m_Max2;
    m_Veraenderlich = other.m_Veraenderlich;
    m_NullIstAus = other.m_NullIstAus;
    m_Auswahl.clear();
    return *this;
}

std::unique_ptr<r500Wert> r500Wert::Clone() const
{
    return std::make_unique<r500Wert>(*this);
}

const wxArrayString& r500Wert::GetAuswahl()
{
    if (!m_Auswahl.empty())
        return m_Auswahl;
    auto addRange = [this](int from, int to) {
        for (int raw = from; raw <= to; ++raw)
            m_Auswahl.Add(GetText(uint8_t(raw)));
    };
    if (m_Skala == r500Skalen::Enum)
        addRange(m_Min1, m_Max1);
    else {
        const bool nullIstAus = m_NullIstAus;
        m_NullIstAus = false;
        if (m_Max2 != 0)
            addRange(m_Min2, m_Max2);
        addRange(m_Min1, m_Max1);
        m_NullIstAus = nullIstAus;
    }
    if (m_NullIstAus && !m_Auswahl.empty())
        m_Auswahl[0] = wxGetTranslation("Aus");
    return m_Auswahl;
}

wxString r500Wert::GetAuswahlText(int n)
{
    return GetText(IndexToWert(n));
}

wxString r500Wert::GetText(uint8_t raw) const
{
    if (raw == 0 && m_NullIstAus)
        return wxGetTranslation("Aus");
    wxString text = r500Skalen::Get(m_Skala).GetText(raw);
    if (m_Skala != r500Skalen::Dauer && !r500Einheiten::Get(m_Einheit).empty())
        text << ' ' << r500Einheiten::Get(m_Einheit);
    return text;
}

double r500Wert::GetZahl() const
{
    return r500Skalen::Get(m_Skala).GetZahl(m_Wert);
}

uint8_t r500Wert::IndexToWert(int n) const
{
    if (m_Max2 == 0)
        return uint8_t(m_Min1 + n);
    const int s2 = m_Max2 - m_Min2 + 1;
    return n < s2 ? uint8_t(m_Min2 + n) : uint8_t(m_Min1 + (n - s2));
}

int r500Wert::WertToIndex() const
{
    if (m_Max2 == 0)
        return uint8_t(m_Wert - m_Min1);
    if (m_Wert >= m_Min1 && m_Wert <= m_Max1)
        return uint8_t(m_Max2 - m_Min2 + 1 + (m_Wert - m_Min1));
    return uint8_t(m_Wert - m_Min2);
}

void r500Wert::TypFest()
{
    wxFAIL_COND_MSG("GetVeraenderlich()", "r500Wert::SetTyp: the type of a fixed value changes");
}

void r500Wert::NeuerTyp(int skala, int einheit, uint8_t min1, uint8_t max1, uint8_t min2, uint8_t max2)
{
    m_Skala = skala;
    m_Einheit = einheit;
    m_Min1 = min1;
    m_Max1 = max1;
    m_Min2 = min2;
    m_Max2 = max2;
    m_Auswahl.clear();
}

wxString r500Wert::BereichsMeldung(const char* eins, const char* zwei, int first, int last, uint8_t v) const
{
    const bool bits = first >= 0;
    if (m_Min2 != m_Max2) {
        const wxString format = wxGetTranslation(zwei);
        return bits ? wxString::Format(format, first, last, int(v), int(m_Min1), int(m_Max1), int(m_Min2),
                                       int(m_Max2))
                    : wxString::Format(format, int(v), int(m_Min1), int(m_Max1), int(m_Min2), int(m_Max2));
    }
    const wxString format = wxGetTranslation(eins);
    return bits ? wxString::Format(format, first, last, int(v), int(m_Min1), int(m_Max1))
                : wxString::Format(format, int(v), int(m_Min1), int(m_Max1));
}

void r500Wert::MeldeByte(DatEeprom& ctx, const char* pos, uint8_t b) const
{
    ctx.AddErrorAt(pos,
                   BereichsMeldung("Byte hat Wert %d, erlaubt %d bis %d",
                                   PTR_("Byte hat Wert %d, erlaubt %d bis %d oder %d bis %d"), -1, -1, b));
}

void r500Wert::MeldeBits(DatEeprom& ctx, const char* pos, int first, int last, uint8_t v) const
{
    if (!pos) {
        wxFAIL_MSG(wxString::Format("r500Wert::LiesEepromBits: bits %d-%d", first, last));
        return;
    }
    ctx.AddErrorAt(pos, BereichsMeldung("Bits %d-%d haben Wert %d, erlaubt %d bis %d",
                                        PTR_("Bits %d-%d haben Wert %d, erlaubt %d bis %d oder %d bis %d"),
                                        first, last, v));
}

uint8_t r500LiesBitsGemeldet(DatEeprom& ctx, const char* pos, int first, int last, uint8_t min, uint8_t max)
{
    return ctx.ReadBits(pos, first, last, min, max);
}

void r500Wert::SchreibEeprom(char*& pos) const
{
    *pos++ = char(m_Wert);
}

void r500Wert::Save(d2aIOHandlerXMLWrite& writer) const
{
    wxASSERT_MSG(!m_XmlName.empty(), "r500Wert::Save: !m_XmlName.empty()");
    writer.WriteStartElementAttributes("wert");
    writer.WriteAttribute("name", m_XmlName);
    writer.WriteAttribute("val", int32_t(m_Wert));
    writer.WriteEndAttributes(true);
}

void r500Wert::Load(d2aIOHandlerXMLPull& reader)
{
    (void)LoadWert(reader, false);
}

bool r500Wert::LoadImBereich(d2aIOHandlerXMLPull& reader)
{
    return LoadWert(reader, true);
}

bool r500Wert::LoadWert(d2aIOHandlerXMLPull& reader, bool geprueft)
{
    reader.Require(START_TAG, "wert");
    const wxString xml = reader.RequireAttributeValue("name");
    if (xml != m_XmlName)
        wxFAIL_COND_MSG(
            "xml == m_XmlName",
            wxString::Format("r500Wert::Load: element '%s' loaded into value '%s'", xml, m_XmlName));
    const int32_t val = reader.GetAttributeValueNumber<int32_t>("val", 0);
    const bool genommen = !geprueft || (val >= 0 && val <= 255 && IstImBereich(uint8_t(val)));
    if (genommen) {
        SetGeladen(val);
    } else {
        wxLogWarning(ZOTr("Wert %d von \"%s\" ist ungültig, es gilt %d."), int(val), m_XmlName, int(m_Wert));
        ZoLoadNotes::ValueChanged();
    }
    reader.Next();
    reader.Require(END_TAG, "wert");
    reader.Next();
    return genommen;
}

void r500Wert::SaveAttr(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteAttribute(m_XmlName, int32_t(m_Wert));
}

void r500Wert::LoadAttr(d2aIOHandlerXMLPull& reader)
{
    SetGeladen(reader.RequireAttributeValueNumber<int32_t>(m_XmlName));
}

void r500Wert::SetGeladen(int32_t val)
{
    // Project values are taken as stored; only the byte counts.
    m_Wert = uint8_t(val & 0xFF);
    if (m_Wert != val)
        ZoLoadNotes::ValueChanged();
}

// ---------------------------------------------------------------- enumerated values

wxString r500Labels::Get(int n) const
{
    if (n < 0 || n >= anzahl)
        return wxString();
    // The context as UTF-8 like the text: a plain char text would go
    // through the locale's conversion on every label.
    if (kontext)
        return wxGetTranslation(wxString::FromUTF8(texte[n]), wxString(), wxString::FromUTF8(kontext));
    return ZOTr(texte[n]);
}

r500WertEnum::r500WertEnum(const wxString& name, uint8_t wert, const r500Labels& labels)
    : r500WertEnum(name, wert, labels, 0, uint8_t(labels.anzahl - 1))
{
}

r500WertEnum::r500WertEnum(const wxString& name, uint8_t wert, const r500Labels& labels, uint8_t min1,
                           uint8_t max1)
    : r500Wert(name, wert, r500Skalen::Enum, 0, min1, max1), m_Labels(labels)
{
}

std::unique_ptr<r500Wert> r500WertEnum::Clone() const
{
    return std::make_unique<r500WertEnum>(*this);
}

const wxArrayString& r500WertEnum::GetAuswahl()
{
    if (m_Auswahl.empty())
        for (int i = 0; i < m_Labels.anzahl; ++i)
            m_Auswahl.Add(m_Labels.Get(i));
    return m_Auswahl;
}

wxString r500WertEnum::GetAuswahlText(int n)
{
    return m_Labels.Get(n);
}

wxString r500WertEnum::GetText(uint8_t raw) const
{
    return m_Labels.Get(raw);
}

void r500WertEnum::SetGeladen(int32_t val)
{
    const uint8_t raw = uint8_t(val & 0xFF);
    if (val == raw && IstImBereich(raw) && raw < m_Labels.anzahl) {
        m_Wert = raw;
        return;
    }
    wxLogWarning(ZOTr("Wert %d von \"%s\" ist ungültig, es gilt %d."), int(val), m_XmlName, int(m_Wert));
    ZoLoadNotes::ValueChanged();
}

namespace
{
const char* const r500AusEinTexte[] = {PTRNC_("Pin", "Aus"), PTRNC_("Pin", "Ein")};
const char* const r500NeinJaTexte[] = {PTR_("Nein"), PTR_("Ja")};
const char* const r500NormInvTexte[] = {"Normal", "Invers"};
} // namespace

const r500Labels& r500LabelTabellen::AusEin()
{
    static const r500Labels labels{r500AusEinTexte, 2};
    return labels;
}

const r500Labels& r500LabelTabellen::NeinJa()
{
    static const r500Labels labels{r500NeinJaTexte, 2};
    return labels;
}

const r500Labels& r500LabelTabellen::NormInv()
{
    static const r500Labels labels{r500NormInvTexte, 2};
    return labels;
}

r500WertAusEin::r500WertAusEin(const wxString& name, uint8_t wert)
    : r500WertEnum(name, wert, r500LabelTabellen::AusEin())
{
}

r500WertNeinJa::r500WertNeinJa(const wxString& name, uint8_t wert)
    : r500WertEnum(name, wert, r500LabelTabellen::NeinJa())
{
}

r500WertNormInv::r500WertNormInv(const wxString& name, uint8_t wert)
    : r500WertEnum(name, wert, r500LabelTabellen::NormInv())
{
}
