/*
 * Holds integer parameters with a unit and limits, and moves them between memory, XML and the
 * EEPROM image. WertBase does the raw XML transfer by key, while Wert adds the range check, the
 * clamping on assignment and the repacking of unit 46. Reading XML stores the number as found, so
 * WertNachLaden must follow to clamp it and note a change, as LoadWertAttr does. An EEPROM value
 * out of range is reported instead and the old one kept. WertBitRange cuts signed or unsigned
 * fields out of a packed number, which Wert uses for the two parts of unit 46.
 */
#include "Rgl700/values/DataWert.h"
#include "model/ZoLoadNotes.h"

#include "Rgl700/values/XmlList.h"
#include "codec/DatEeprom.h"
#include "common/ZOTranslation.h"

#include <derav2a/xmlparse/d2aIOHandlerXMLPull.h>
#include <derav2a/xmlparse/d2aIOHandlerXMLWrite.h>

#include <algorithm>
#include <wx/debug.h>
#include <wx/intl.h>

namespace
{

constexpr int32_t WertRmfEinheit = 46;

// Bits first..last set, computed in 64 bits so that a full 32-bit range
// does not overflow.
uint32_t BitMaske(int32_t first, int32_t last)
{
    const int width = last - first + 1;
    return static_cast<uint32_t>(((uint64_t(1) << width) - 1) << first);
}

// The held unit-46 value in the form the image stores: 9 bits of
// temperature, the mode in bits 9 and 10, and bits 11 to 15 telling the
// sign.
int32_t RmfPacken(int32_t v)
{
    // Held form: temperature in bits 0 to 8, its sign in bit 15, the mode in bits 16 and 17. For
    // example 5 with mode 2 is held as 0x20005 and packed as 0x4405; -5 with mode 0 is held as
    // 0xFFFB and gives 0xB9FB in the low 16 bits.
    int32_t t = v & 0x1FF;
    if (v & 0x8000)
        t -= 512;
    t &= ~0x600;
    t ^= 0x4000;
    return static_cast<int32_t>(static_cast<uint32_t>(t) | ((static_cast<uint32_t>(v) >> 7) & 0x600));
}

int32_t RmfEntpacken(int32_t raw)
{
    // Bits 9 to 14 are refilled from the sign in bit 15, so 0xB9FB becomes 0xFFFB again. The shift
    // by 7 undoes the one in RmfPacken.
    const int32_t temperatur = (raw & 0x8000) ? (0xFE00 | (raw & 0x1FF)) : (raw & 0x1FF);
    return temperatur | ((raw & 0x600) << 7);
}

} // namespace

int WertTageImMonat(uint32_t jahr, int monat)
{
    static const int tage[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    wxCHECK_MSG(monat >= 1 && monat <= 12, 0, "month outside 1 to 12");
    // Full Gregorian rule: February has 29 days in 2000 but 28 in 1900.
    const bool schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
    return monat == 2 && schaltjahr ? 29 : tage[monat - 1];
}

// ---------------------------------------------------------------- bit ranges

int32_t WertBitRange::GetMin() const
{
    // Computed in 64 bits so that a signed 32-bit field reaches -2147483648 without overflow. A
    // signed 8-bit field gives -128.
    return m_Signed ? static_cast<int32_t>(-static_cast<int64_t>(uint64_t(1) << (m_Last - m_First))) : 0;
}

int32_t WertBitRange::GetMax() const
{
    const int width = m_Last - m_First + 1 - (m_Signed ? 1 : 0);
    return static_cast<int32_t>((uint64_t(1) << width) - 1);
}

int32_t WertBitRange::GetWert(int32_t packed) const
{
    const uint32_t part = (static_cast<uint32_t>(packed) & BitMaske(m_First, m_Last)) >> m_First;
    const int width = m_Last - m_First + 1;
    // Sign extension: in an 8-bit field 0xFB has its top bit set, and filling the bits above
    // yields -5. A 32-bit field already carries its sign.
    if (m_Signed && width < 32 && (part & (uint32_t(1) << (width - 1))))
        return static_cast<int32_t>(part | ~static_cast<uint32_t>((uint64_t(1) << width) - 1));
    return static_cast<int32_t>(part);
}

bool WertBitRange::SetWert(int32_t& packed, int32_t part) const
{
    const int32_t bitsMin = GetMin();
    const int32_t bitsMax = GetMax();
    // A part that does not fit leaves packed untouched; it is neither cut off nor clamped.
    if (!(part >= bitsMin && part <= bitsMax)) {
        wxFAIL_COND_MSG("partialValue >= bitsMin && partialValue <= bitsMax",
                        "Value too large for the bit range");
        return false;
    }
    const uint32_t maske = BitMaske(m_First, m_Last);
    // The mask removes the sign bits a negative part would otherwise spill into neighbouring
    // fields.
    const uint32_t bits = (static_cast<uint32_t>(part) << m_First) & maske;
    packed = static_cast<int32_t>((static_cast<uint32_t>(packed) & ~maske) | bits);
    return true;
}

// ---------------------------------------------------------------- WertBase

WertBase::WertBase(WertKey key, int32_t wert, EepromTyp typ) : m_XmlName(key), m_Wert(wert), m_Typ(typ) {}

WertBase::~WertBase() = default;

int WertBase::GetBreite(EepromTyp typ)
{
    switch (typ) {
    case S8:
    case U8:
        return 1;
    case S16:
    case U16:
        return 2;
    case S32:
    case U32:
        return 4;
    }
    return 0;
}

void WertBase::SchreibEeprom(char*& pos) const
{
    SchreibEeprom(pos, m_Wert);
}

void WertBase::SetXmlName(WertKey key, EepromTyp typ)
{
    m_XmlName = key;
    m_Typ = typ;
}

void WertBase::SaveAttr(d2aIOHandlerXMLWrite& writer) const
{
    writer.WriteAttribute(m_XmlName.Get(), m_Wert);
}

void WertBase::LoadAttr(d2aIOHandlerXMLPull& reader)
{
    // A missing attribute leaves the current value standing, unlike in LoadAttrReq.
    if (reader.HasAttribute(m_XmlName.Get()))
        SetGeladen(reader.GetAttributeValueNumber<int32_t>(m_XmlName.Get(), m_Wert));
}

void WertBase::LoadAttrReq(d2aIOHandlerXMLPull& reader)
{
    SetGeladen(reader.RequireAttributeValueNumber<int32_t>(m_XmlName.Get()));
}

void WertBase::Save(d2aIOHandlerXMLWrite& writer) const
{
    wxASSERT_MSG(!m_XmlName.empty(), "WertBase::Save: value without key");
    writer.BeginLeaf("wert");
    writer.WritePreparedAttribute(" name=\"", m_XmlName.Plain(), m_XmlName.Get());
    writer.WritePreparedAttribute(" val=\"", m_Wert);
    writer.EndLeaf();
}

void WertBase::Load(d2aIOHandlerXMLPull& reader)
{
    reader.Require(START_TAG, "wert");
    // A wrong name raises the assertion, yet the value is still read and the reader still moves
    // past the element.
    if (!XmlListNameIs(reader, m_XmlName.Utf8()))
        wxFAIL_COND_MSG(xml == m_XmlName,
                        wxString::Format("WertBase::Load: element '%s' loaded into value '%s'",
                                         reader.RequireAttributeValue("name"), m_XmlName.Get()));
    SetGeladen(reader.GetAttributeValueNumber<int32_t>("val", 0));
    reader.Next();
    reader.Require(END_TAG, "wert");
    reader.Next();
}

void LoadWertList(d2aIOHandlerXMLPull& reader, std::span<WertBase* const> list)
{
    LoadXmlList(reader, "wert", PTRNCC_("16", "20", "Wert"), list);
}

// ---------------------------------------------------------------- Wert

Wert::Wert() : Wert(wxString(), S32) {}

// With both limits 0, assignment always yields 0 until SetEhRange sets wider ones.
Wert::Wert(WertKey key, EepromTyp typ) : Wert(key, 0, Einheit::dimlos, {0, 0}, typ) {}

Wert::Wert(WertKey key, int32_t wert, Einheit eh, const WertRange& range, EepromTyp typ)
    : WertBase(key, wert, typ), m_Eh(eh), m_Min(range.Min), m_Max(range.Max)
{
}

bool Wert::ImBereich(int32_t v) const
{
    if (m_Eh == Einheit::Datum) {
        // A date is packed as year, month, day from the top bits down, so the plain comparison at
        // the end also orders dates. The month is tested before WertTageImMonat is called, which
        // asserts outside 1 to 12.
        const int monat = (v >> 8) & 0xFF;
        const int tag = v & 0xFF;
        const uint32_t jahr = static_cast<uint32_t>(v) >> 16;
        if (monat < 1 || monat > 12 || tag == 0 || tag > WertTageImMonat(jahr, monat))
            return false;
    }
    if (m_Eh == WertRmfEinheit) {
        // The packed numbers do not sort by temperature, as -5 is held as 0xFFFB and lies above 5.
        // Hence each part is compared with the same part of the limits.
        for (const WertBitRange& teil : {WertRmfTemperaturBits, WertRmfModusBits}) {
            const int32_t t = teil.GetWert(v);
            if (t < teil.GetWert(m_Min) || t > teil.GetWert(m_Max))
                return false;
        }
        return true;
    }
    return v >= m_Min && v <= m_Max;
}

bool Wert::ImBereich() const
{
    return ImBereich(m_Wert);
}

Wert& Wert::operator=(int32_t v)
{
    // Too small goes to m_Min, anything else refused to m_Max, including an impossible date
    // between the limits such as 31 April. Unit 46 falls back to m_Min as a whole, even if one
    // part was valid.
    if (ImBereich(v))
        m_Wert = v;
    else
        m_Wert = (m_Eh == WertRmfEinheit || v < m_Min) ? m_Min : m_Max;
    return *this;
}

void WertNachLaden(Wert& wert)
{
    const int32_t gelesen = wert.GetWert();
    // Assigning the value to itself runs the clamp; a difference afterwards means the file held a
    // value out of range.
    wert = gelesen;
    if (wert.GetWert() != gelesen)
        ZoLoadNotes::ValueChanged();
}

void Wert::SetEhRange(const Wert& other)
{
    SetEhRange(other.m_Eh, other.GetRange());
}

void Wert::SetEhRange(Einheit eh, const WertRange& range)
{
    m_Eh = eh;
    m_Min = range.Min;
    m_Max = range.Max;
    // The held value is clamped again, so the new limits have to be in place first. No load note
    // is raised here.
    Wert::operator=(m_Wert);
}

void Wert::SchreibEeprom(char*& pos) const
{
    WertBase::SchreibEeprom(pos, m_Eh == WertRmfEinheit ? RmfPacken(m_Wert) : m_Wert);
}

void Wert::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    // Remembered because pos is passed on by reference, while the error should point at the start
    // of the value.
    const char* first = pos;
    int32_t raw = WertBase::LiesEeprom(pos);
    if (m_Eh == WertRmfEinheit)
        raw = RmfEntpacken(raw);
    if (ImBereich(raw)) {
        m_Wert = raw;
        return;
    }
    ctx.AddErrorAt(first, wxString::Format(_("Parameter hat Wert %1$s, erlaubt %2$s bis %3$s"),
                                           GetTextZahl(raw), GetTextZahl(m_Min), GetTextZahl(m_Max)));
}

int Wert::GetCompositePartsCount() const
{
    return m_Eh == WertRmfEinheit ? 2 : 1;
}

std::unique_ptr<Wert> Wert::CreateCompositePartWert(int part) const
{
    // The parts are separate objects, so changing one does not alter this value. Other units
    // report one part but get null here, so ask only when the count is 2.
    if (m_Eh == WertRmfEinheit && part == 0) {
        const WertBitRange& b = WertRmfTemperaturBits;
        return std::make_unique<Wert>(wxString(), b.GetWert(m_Wert), Einheit(1),
                                      WertRange{b.GetWert(m_Min), b.GetWert(m_Max)}, S32);
    }
    if (m_Eh == WertRmfEinheit && part == 1)
        return std::make_unique<WertRmfModus>(wxString(), WertRmfModusBits.GetWert(m_Wert), U8);
    wxFAIL_COND_MSG("m_Eh == 46 && part < 2", "Wert::CreateCompositePartWert: no such part");
    return nullptr;
}

void LoadWertAttr(d2aIOHandlerXMLPull& reader, WertBase& wert)
{
    // WertEnum values are left out of the clamping and keep the number as loaded.
    wert.LoadAttr(reader);
    if (auto* zahl = dynamic_cast<Wert*>(&wert); zahl && !dynamic_cast<WertEnum*>(&wert))
        WertNachLaden(*zahl);
}
