// Enumerations with their allowed-value lists, bit sets and the digital
// value chosen by a digital quantity.
#include "Rgl700/values/DataWert.h"
#include "model/ZoLoadNotes.h"

#include "codec/DatEeprom.h"
#include "common/ZOAsciiText.h"
#include "common/ZOTranslation.h"

#include <wx/debug.h>
#include <wx/intl.h>

#include <string>

namespace
{

// A context as a narrow text converts to: an ASCII one ("22") without the
// locale's conversion, which cost more than the lookup; any other text as
// the toolkit converts it.
wxString KontextText(const char* kontext)
{
    wxString text;
    if (ZOWidenAscii(kontext, text))
        return text;
    return wxString(kontext);
}

wxString BereichsMeldung(const wxString& wert, const wxString& min, const wxString& max)
{
    return wxString::Format(_("Parameter hat Wert %1$s, erlaubt %2$s bis %3$s"), wert, min, max);
}

} // namespace

// ---------------------------------------------------------------- WertEnumMask

WertEnumMask::WertEnumMask(const int32_t* values, int32_t count)
{
    Set(values, count);
}

// Bit i stands for the value i, so the list comes out ascending: 0x0B gives 0, 1, 3. With no bit
// set the mask is empty, which WertEnum reads as no restriction.
WertEnumMask::WertEnumMask(uint32_t bits)
{
    int32_t werte[32];
    int32_t anz = 0;
    for (int32_t i = 0; i < 32; ++i)
        if (bits & (uint32_t(1) << i))
            werte[anz++] = i;
    Set(werte, anz);
}

// Turns a list position into the value there. Set keeps no list at all for an empty mask, so the
// range test has to come before the dereference.
int32_t WertEnumMask::GetWert(int32_t index) const
{
    if (index < 0 || index >= GetSize()) {
        wxFAIL_COND_MSG("index < m_Size", "index < m_Size");
        return 0;
    }
    return (*m_Werte)[size_t(index)];
}

// The way back from GetWert: the position of the first match. A missing value also yields 0, the
// position of a real entry, so a caller who must tell the two apart asks HasWert first.
int32_t WertEnumMask::GetIndex(int32_t value) const
{
    for (int32_t i = 0; i < GetSize(); ++i)
        if ((*m_Werte)[size_t(i)] == value)
            return i;
    wxFAIL_COND_MSG("HasWert(value)", "WertEnumMask::GetIndex: value not in the list");
    return 0;
}

bool WertEnumMask::HasWert(int32_t value) const
{
    return m_Werte && std::find(m_Werte->begin(), m_Werte->end(), value) != m_Werte->end();
}

void WertEnumMask::Set(const int32_t* values, int32_t count)
{
    if (count > 0)
        m_Werte = std::make_shared<std::vector<int32_t>>(values, values + count);
    else
        m_Werte.reset();
}

// ---------------------------------------------------------------- WertEnum

WertEnum::WertEnum(WertKey key, int32_t wert, int32_t anz, EepromTyp typ)
    : Wert(key, wert, Einheit::dimlos, {0, anz - 1}, typ)
{
}

void WertEnum::SchreibEeprom(char*& pos) const
{
    WertBase::SchreibEeprom(pos, m_Wert);
}

// Both limits must hold. With three values (0 to 2) and the mask 1, 3, the value 2 fails on the
// mask and 3 on the range. An empty mask has to be skipped, as HasWert finds nothing in it.
bool WertEnum::ImBereich(int32_t v) const
{
    if (m_Mask.GetSize() > 0 && !m_Mask.HasWert(v))
        return false;
    return v >= m_Min && v <= m_Max;
}

// A refused number is replaced, not ignored: the mask's first entry is taken, or 0 without a mask.
// With the mask 2, 3, assigning 1 stores 2.
WertEnum& WertEnum::operator=(int32_t v)
{
    if (ImBereich(v))
        m_Wert = v;
    else
        m_Wert = m_Mask.GetSize() > 0 ? m_Mask.GetWert(0) : 0;
    return *this;
}

void WertEnum::SetMask(const WertEnumMask& mask)
{
    m_Mask = mask;
    if (!ImBereich(m_Wert))
        m_Wert = m_Mask.GetSize() > 0 ? m_Mask.GetWert(0) : 0;
}

void WertEnum::SetGeladen(int32_t v)
{
    WertEnum::operator=(v);
    if (m_Wert != v)
        ZoLoadNotes::ValueChanged();
}

// A refused number leaves m_Wert as it was, unlike assignment. The start is saved first because
// the base read gets pos by reference, and the error belongs to where the value began.
void WertEnum::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* first = pos;
    const int32_t raw = WertBase::LiesEeprom(pos);
    if (ImBereich(raw)) {
        m_Wert = raw;
        return;
    }
    // A masked list can have gaps, so naming a minimum and maximum would mislead; the message then
    // gives just the refused value.
    if (m_Mask.GetSize() > 0)
        ctx.AddErrorAt(first, wxString::Format(ZOTr("Parameter hat unzulässigen Wert %s"), GetTextZahl(raw)));
    else
        ctx.AddErrorAt(first, BereichsMeldung(GetTextZahl(raw), GetTextZahl(m_Min), GetTextZahl(m_Max)));
}

wxString WertEnumLabel(const char* klasse, const char* const* labels, int32_t anz, int32_t wert, bool check,
                       const char* kontext)
{
    // With two labels, the value 2 is reported if check is set and -1 is not; both end up with an
    // empty text below.
    if (check && wert >= anz) {
        // Reported as the class's own lookup, which is what callers know.
        const int32_t Anz = anz;
        const std::string funktion = std::string(klasse) + "::GetText";
        wxASSERT_MSG_AT(wert < Anz, "wert < Anz", __FILE__, __LINE__, funktion.c_str());
    }
    // A value outside the table, negative ones included, has no label.
    if (wert < 0 || wert >= anz || !*labels[wert])
        return wxString();
    if (kontext)
        return wxGetTranslation(wxString::FromUTF8(labels[wert]), wxString(), KontextText(kontext));
    return ZOTr(labels[wert]);
}

// Positions in the result match positions in the mask: for the mask 1, 3 entry 1 is the label of
// 3. A value without a label still adds an empty text, so later positions do not shift.
wxArrayString WertEnumLabels(const char* klasse, const char* const* labels, int32_t anz,
                             const WertEnumMask& mask, const char* kontext)
{
    wxArrayString texte;
    if (mask.GetSize() <= 0) {
        for (int32_t i = 0; i < anz; ++i)
            texte.Add(WertEnumLabel(klasse, labels, anz, i, false, kontext));
        return texte;
    }
    for (int32_t i = 0; i < mask.GetSize(); ++i)
        texte.Add(WertEnumLabel(klasse, labels, anz, mask.GetWert(i), true, kontext));
    return texte;
}

// ---------------------------------------------------------------- bit sets

WertBitfeld::WertBitfeld(WertKey key, int32_t wert, int32_t anz, EepromTyp typ)
    : WertBase(key, wert, typ), m_Anz(anz)
{
}

uint32_t WertBitfeld::GetMaske() const
{
    if (m_Anz <= 0)
        return 0;
    // Computed in 64 bits: a set of 32 switches takes every bit.
    return m_Anz >= 32 ? 0xFFFFFFFFu : static_cast<uint32_t>((uint64_t(1) << m_Anz) - 1);
}

// Refuses instead of cutting: with seven switches the mask is 0x7F, so 128 or -1 becomes an error
// with the range 0 to 127 and m_Wert stays.
void WertBitfeld::LiesEeprom(DatEeprom& ctx, const char*& pos)
{
    const char* first = pos;
    const int32_t raw = WertBase::LiesEeprom(pos);
    // Compared as bits: a negative raw value has bits beyond the set.
    if ((static_cast<uint32_t>(raw) & ~GetMaske()) == 0) {
        m_Wert = raw;
        return;
    }
    ctx.AddErrorAt(first,
                   BereichsMeldung(wxString::Format("%d", raw), "0", wxString::Format("%u", GetMaske())));
}

// Bits beyond the set are dropped, not refused: with seven switches 0x81 is stored as 1.
// SetGeladen relies on this to notice a loaded value that lost bits.
WertBitfeld& WertBitfeld::operator=(int32_t v)
{
    m_Wert = static_cast<int32_t>(static_cast<uint32_t>(v) & GetMaske());
    return *this;
}

void WertBitfeld::SetGeladen(int32_t v)
{
    WertBitfeld::operator=(v);
    if (m_Wert != v)
        ZoLoadNotes::ValueChanged();
}

bool WertBitfeld::GetBit(int32_t i) const
{
    if (i < 0 || i >= m_Anz) {
        wxFAIL_COND_MSG("index < m_Anz", "index < m_Anz");
        return false;
    }
    return (static_cast<uint32_t>(m_Wert) >> i) & 1;
}

// Goes from bit 0 upward and lets the caller name each set bit; no set bit gives an empty text.
// The limit of 32 keeps the shift within the value's width.
wxString WertBitfeld::JoinSetBits(const std::function<wxString(int32_t)>& text) const
{
    wxString joined;
    for (int32_t i = 0; i < m_Anz && i < 32; ++i) {
        if (!((static_cast<uint32_t>(m_Wert) >> i) & 1))
            continue;
        if (!joined.empty())
            joined += ", ";
        joined += text(i);
    }
    return joined;
}

WertAusgaenge::WertAusgaenge(WertKey key, int32_t wert, int32_t anz, EepromTyp typ)
    : WertBitfeld(key, wert, anz, typ)
{
}

std::unique_ptr<WertBitfeld> WertAusgaenge::Clone() const
{
    return std::make_unique<WertAusgaenge>(*this);
}

wxString WertAusgaenge::GetText() const
{
    // Bits count from 0 and outputs are shown from 1: the value 5 reads "1, 3".
    return JoinSetBits([](int32_t i) { return wxString::Format("%d", i + 1); });
}

wxString WertAusgaenge::GetLabel(int32_t i) const
{
    if (i < 0 || i >= m_Anz) {
        wxFAIL_COND_MSG("index < m_Anz", "index < m_Anz");
        return wxString();
    }
    return wxString::Format(_("A%d"), i + 1);
}

wxArrayString WertAusgaenge::GetLabels() const
{
    wxArrayString labels;
    for (int32_t i = 0; i < m_Anz; ++i)
        labels.Add(GetLabel(i));
    return labels;
}

// The position is the day's bit number, Monday first: 3 reads "Mo, Di" before translation.
// Changing the order would change what stored values mean.
const char* const WertWochentage::Labels[WertWochentage::Anz] = {
    PTR_("Mo"), PTR_("Di"), PTR_("Mi"), PTR_("Do"), PTR_("Fr"), PTR_("Sa"), PTR_("So")};

WertWochentage::WertWochentage(WertKey key, int32_t wert, EepromTyp typ) : WertBitfeld(key, wert, Anz, typ) {}

std::unique_ptr<WertBitfeld> WertWochentage::Clone() const
{
    return std::make_unique<WertWochentage>(*this);
}

wxString WertWochentage::GetText() const
{
    return JoinSetBits([this](int32_t i) { return GetLabel(i); });
}

wxString WertWochentage::GetLabel(int32_t i) const
{
    if (i < 0 || i >= Anz) {
        wxFAIL_COND_MSG("index < Anz", "index < Anz");
        return wxString();
    }
    return ZOTr(Labels[i]);
}

wxArrayString WertWochentage::GetLabels() const
{
    wxArrayString labels;
    for (int32_t i = 0; i < Anz; ++i)
        labels.Add(GetLabel(i));
    return labels;
}

// ---------------------------------------------------------------- digital values

WertDigitalAny::WertDigitalAny(WertKey key, EepromTyp typ)
    : m_FktGr(wxString(), 0, U8), m_Wert(std::make_unique<WertAusEin>(key, 0, typ))
{
}

// A unique_ptr cannot be copied, so the value is built anew for the same quantity from key, number
// and storage type. m_FktGr is used for this and so must be declared before m_Wert.
WertDigitalAny::WertDigitalAny(const WertDigitalAny& other)
    : m_FktGr(other.m_FktGr), m_Wert(CreateWertDigital(m_FktGr, other.m_Wert->GetKey(),
                                                       other.m_Wert->GetWert(), other.m_Wert->GetTyp()))
{
}

WertDigitalAny& WertDigitalAny::operator=(const WertDigitalAny& other)
{
    if (this != &other) {
        m_FktGr = other.m_FktGr;
        m_Wert = CreateWertDigital(m_FktGr, other.m_Wert->GetKey(), other.m_Wert->GetWert(),
                                   other.m_Wert->GetTyp());
    }
    return *this;
}

WertDigitalAny::~WertDigitalAny() = default;

// A normal quantity and its inverted form share a class; nothing is inverted here. The result is
// not null even for an unknown quantity, which copying and AssignFktGr depend on, since they
// dereference m_Wert.
std::unique_ptr<WertEnum> WertDigitalAny::CreateWertDigital(const r700FktGrDigital& fktGr, WertKey key,
                                                            int32_t wert, EepromTyp typ)
{
    switch (fktGr.GetWert()) {
    case 0:
    case 2:
        return std::make_unique<WertAusEin>(key, wert, typ);
    case 1:
    case 3:
        return std::make_unique<WertNeinJa>(key, wert, typ);
    case 4:
    case 5:
        return std::make_unique<WertGeschlOffen>(key, wert, typ);
    default:
        wxFAIL_COND_MSG("fktGr < 6", "WertDigitalAny::CreateWertDigital: unknown digital quantity");
        return std::make_unique<WertAusEin>(key, wert, typ);
    }
}

void WertDigitalAny::AssignFktGr(const r700FktGrDigital& fktGr)
{
    // The new value is built from the old one, so it must exist before m_Wert is replaced. The
    // number survives the change: 1 turns from "Ein" to "Ja" when the quantity goes from 0 to 1.
    std::unique_ptr<WertEnum> neu =
        CreateWertDigital(fktGr, m_Wert->GetKey(), m_Wert->GetWert(), m_Wert->GetTyp());
    m_FktGr = fktGr;
    m_Wert = std::move(neu);
}
