/*
 * Holds the values of a simulation and turns them into text. User-set values carry a unit and a
 * range and accept steps within it; received values count their changes and are formatted
 * according to their unit. Some units pack two pieces of information into one number, which the
 * helpers take apart. Buttons translate pressing and releasing into requests for 0 or 1, separate
 * from the simulated state they display.
 */
#include "Rgl700/simulation/DataSimulation.h"

#include "common/ZOTranslation.h"

#include <wx/debug.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

// An entry's position is its numeric code, so the order must not change. The brackets are part of
// the text, and SimLabel removes them on request.
const char* const r700SimRMFModus::Labels[4] = {PTR_("[Zeit/Auto]"), PTR_("[Normal]"), PTR_("[Abgesenkt]"),
                                                PTR_("[Standby]")};
const char* const r700SimMischStatus::Labels[3] = {PTR_("[Aus]"), PTR_("[Auf]"), PTR_("[Zu]")};
const char* const r700SimHzkrBetr::Labels[12] = {
    PTR_("[Nicht aktiv]"), PTR_("[Normal]"),        PTR_("[Abgesenkt]"), PTR_("[Standby]"),
    PTR_("[Frostschutz]"), PTR_("[Ext. Raumsoll]"), PTR_("[Urlaub]"),    PTR_("[Feiertag]"),
    PTR_("[Party]"),       PTR_("[Störung]"),       PTR_("[Wartung]"),   PTR_("[Ext. VL.Soll]")};
const char* const r700SimHzkrBeSt::Labels[7] = {
    PTR_("[Sonderbetrieb]"), PTR_("[Fensterkontakt]"), PTR_("[Extern]"), PTR_("[Kalender]"), PTR_("[Intern]"),
    PTR_("[RMF]"),           PTR_("[Ext. Raumsoll]")};

namespace
{

constexpr int32_t SimRmfEinheit = 46;
constexpr int32_t Temperatur = 1;
// Doubles as a marker: GetText compares a label with it to recognise an invalid value.
const wxString Unbekannt = "-?-";

// A label of an enumeration class, or the unknown text for a value outside
// its table.
template <class T> wxString SimLabel(int32_t value, bool ohneKlammern)
{
    if (value < 0 || value >= T::Anz) {
        wxFAIL_COND_MSG("value < Anz", "invalid simulation value");
        return Unbekannt;
    }
    const wxString label = T::GetText(value);
    return ohneKlammern ? ZOExtractBracketedText(label, '[', ']') : label;
}

// The temperature of a received room-sensor value: the low 9 bits with bit
// 15 as the sign; the sensor's short and open circuit values pass as they
// are.
int32_t RmfTemperatur(int32_t value)
{
    // Must be tested before the bit operations: 99999 has bit 15 set and would otherwise decode to
    // -353.
    if (value == -99999 || value == 99999)
        return value;
    // Filling bits 9 to 14 completes the two's complement and overwrites the mode bits: 0x85F6
    // becomes 0xFFF6, which is -10.
    if (value & 0x8000)
        return static_cast<int16_t>(static_cast<uint16_t>(value | 0x7E00));
    return value & 0x1FF;
}

wxString RmfText(int32_t value)
{
    const Wert temperatur(wxString(), 0, Einheit(Temperatur), {INT32_MIN, INT32_MAX}, S32);
    // The mode sits in bits 9 and 10, so the mask yields 0 to 3. 0x02D7 gives temperature value
    // 215 and mode 1, "[Normal]".
    return wxString::Format("%s %s", temperatur.GetTextZahlEh(RmfTemperatur(value)),
                            SimLabel<r700SimRMFModus>((value >> 9) & 3, false));
}

wxString ZahlText(int32_t value, int32_t unit)
{
    // Widened first, because the magnitude of INT32_MIN does not fit into 32 bits; the next line
    // clamps it. The range is then built around the value: -5 gets -5 to 5, and 7 gets 0 to 7.
    const int64_t betrag = std::llabs(int64_t(value));
    const int32_t max = static_cast<int32_t>(std::min<int64_t>(betrag, INT32_MAX));
    const Wert wert(wxString(), value, Einheit(unit), {std::min(value, 0), max}, S32);
    // Large magnitudes in these units are written without a unit: with unit 4, 59 still has one
    // and 60 does not.
    const bool alsUhrzeit = ((unit == 4 || unit == 5) && betrag > 59) || (unit == 57 && betrag > 71999);
    return alsUhrzeit ? wert.GetTextZahl() : wert.GetTextZahlEh();
}

} // namespace

// ---------------------------------------------------------------- user-set values

r700SimBenWert::r700SimBenWert()
    : m_Wert(wxString(), 0, Einheit(Temperatur),
             {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}, S32)
{
}

void r700SimBenWert::SetEinheitBereich(Einheit eh, const WertRange& range)
{
    m_Wert.SetEhRange(eh, range);
}

void r700SimBenWert::SetEinheit(Einheit eh, EepromTyp typ)
{
    // Records the storage type, from which SetEinheitStdBereich later derives a default range.
    m_Wert.SetXmlName(wxString(), typ);
    SetEinheitBereich(eh, GetDefaultWertRange(eh, typ));
}

void r700SimBenWert::SetEinheitStdBereich(Einheit eh, const std::optional<WertRange>& range)
{
    SetEinheitBereich(eh, range ? *range : GetDefaultWertRange(eh, m_Wert.GetTyp()));
}

void r700SimBenWert::SetEinheitWie(const Wert& wert)
{
    SetEinheitBereich(wert.GetEinheit(), wert.GetRange());
}

// Digital units and Uhr take precedence over the storage type, so Uhr with U8 still gets 0 to
// 1440. An unexpected type asserts and gets the full 32-bit range.
WertRange r700SimBenWert::GetDefaultWertRange(Einheit eh, EepromTyp typ)
{
    if (Einheit::IsDigital(eh))
        return {0, 1};
    if (eh == Einheit::Uhr)
        return {0, 1440};
    switch (typ) {
    case S8:
        return {-128, 127};
    case U8:
        return {0, 255};
    case S16:
        return {-32768, 32767};
    case U16:
        return {0, 65535};
    case S32:
        break;
    default:
        wxFAIL_MSG("Assert failure");
        break;
    }
    return {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
}

// In mode operation m_Wert holds the temperature unit, so the combined unit 46 has to be reported
// from the flag.
Einheit r700SimBenEing::GetEinheit() const
{
    return m_HatModus ? Einheit(SimRmfEinheit) : m_Wert.GetEinheit();
}

void r700SimBenEing::SetEinheitBereich(Einheit eh, const WertRange& range)
{
    m_HatModus = eh == SimRmfEinheit;
    r700SimBenWert::SetEinheitBereich(m_HatModus ? Einheit(Temperatur) : eh, range);
}

void r700SimBenEing::InitFuerLauf(Einheit eh, bool first, bool pulse, bool benutzt)
{
    // Read before SetEinheit replaces it. An initialised value survives a new run if its unit is
    // unchanged.
    const Einheit vorher = GetEinheit();
    SetEinheit(eh, S32);
    SetEingFlags(first, pulse);
    if (!IsInitialisiert() || vorher != eh) {
        m_Wert = 0;
        m_Modus = 0;
    }
    // An input not used in this run counts as uninitialised and starts from 0 next time.
    SetInitialisiert(benutzt);
}

// ---------------------------------------------------------------- received values

void r700SimCanValue::SetValue(int32_t value, int32_t unit)
{
    // Repeating the same value and unit does not count as a change.
    if (value == m_Value && unit == m_Unit)
        return;
    ++m_Counter;
    m_Value = value;
    m_Unit = unit;
}

void r700SimCanValue::Reset(int32_t counter)
{
    m_Counter = counter;
    // The old value stays, but unit -1 displays as "-?-" and makes the next value with a real unit
    // count, even if the number is equal.
    m_Unit = -1;
}

wxString r700SimCanValue::GetText() const
{
    return GetText(m_Value, m_Unit);
}

wxString r700SimCanValue::GetText(int32_t value, int32_t unit)
{
    switch (unit) {
    case -1: // nothing received yet
        return Unbekannt;
    case 43:
        return SimLabel<WertAusEin>(value, false);
    case 44:
        return SimLabel<WertNeinJa>(value, false);
    case 78:
        return SimLabel<WertGeschlOffen>(value, false);
    case 47:
        return SimLabel<r700SimMischStatus>(value, true);
    case 48:
    case 49: {
        const bool betrieb = unit == 48;
        const wxString label =
            betrieb ? SimLabel<r700SimHzkrBetr>(value, true) : SimLabel<r700SimHzkrBeSt>(value, true);
        // Adds the code to a known label, such as "Abgesenkt (2)" for unit 48.
        return label == Unbekannt ? label : label + wxString::Format(" (%i)", value);
    }
    // Two percentages share the value: 0x6432 reads "100%,50%".
    case 55:
        // The simulator's scaling of the high byte: 0xFF00 reads 256 %.
        return wxString::Format("%i%%,%i%%", (value & 0xFF00) / 255, value & 0xFF);
    case SimRmfEinheit:
        return RmfText(value);
    default:
        break;
    }
    if (unit < 0 || unit >= Einheit::ANZ_Eh) {
        wxFAIL_COND_MSG("unit < 80", "invalid simulation unit");
        return Unbekannt;
    }
    return ZahlText(value, unit);
}

void r700SimCanValueEing::SetStatus(bool fault)
{
    if (fault == m_Status)
        return;
    ++m_Counter;
    m_Status = fault;
}

wxString r700SimCanValueEing::GetText() const
{
    int32_t value = m_Value;
    // A fault replaces temperatures by the open or short circuit value according to the sign; zero
    // counts as positive. Other units keep their number.
    if (m_Status && (m_Unit == Temperatur || m_Unit == SimRmfEinheit))
        value = value < 0 ? -99999 : 99999;
    return r700SimCanValue::GetText(value, m_Unit);
}

// ---------------------------------------------------------------- bound values and buttons

bool r700SimBenWert::StepFrom(int32_t from, int step, bool scaled)
{
    // A scaled step counts whole units: with one decimal place, step 1 from 205 gives 215. The
    // 64-bit sum is checked before narrowing.
    int64_t delta = step;
    if (scaled)
        for (int i = Einheit::GetKommastellen(m_Wert.GetEinheit()); i > 0; --i)
            delta *= 10;
    const int64_t sum = int64_t(from) + delta;
    // A step outside the range is refused, not clamped, and leaves value and change flag alone.
    if (sum < std::numeric_limits<int32_t>::min() || sum > std::numeric_limits<int32_t>::max() ||
        !m_Wert.ImBereich(int32_t(sum)))
        return false;
    m_Wert = int32_t(sum);
    m_Geaendert = true;
    return true;
}

// Keeps bare pointers, so both targets must remain valid while this object uses them.
r700SimWertEnum::r700SimWertEnum(WertEnum* wert, bool* geaendert) : m_pWert(wert), m_pGeaendert(geaendert)
{
    wxASSERT_MSG(m_pWert != nullptr, "m_pWert != 0");
}

wxArrayString r700SimWertButton::GetLabels() const
{
    wxArrayString labels;
    labels.Add(m_Label);
    return labels;
}

void r700SimWertButton::SetSimValue(int32_t value)
{
    wxCHECK_RET(value >= -2 && value <= 1, "value >= -2 && value <= 1");
    m_SimValue = value;
}

// Releasing the button requests nothing.
void r700SimWertButtonImpuls::Press(bool down)
{
    if (down)
        Request(1);
}

// Follows the button: 1 while it is held, 0 on release.
void r700SimWertButtonTaster::Press(bool down)
{
    Request(down ? 1 : 0);
}

wxArrayString r700SimWertButtonToggle::GetLabels() const
{
    wxArrayString labels = r700SimWertButton::GetLabels();
    labels.Add(m_Label1);
    return labels;
}

wxString r700SimWertButtonToggle::GetLabel() const
{
    return m_SimValue == 1 ? m_Label1 : m_Label;
}

void r700SimWertButtonToggle::Press(bool down)
{
    // Any state other than 0, including the negative ones, requests 0.
    if (down)
        Request(m_SimValue == 0 ? 1 : 0);
}

// Uses the requested value, which can differ from the simulated state that GetLabel shows.
wxString r700SimWertButtonToggle::GetNextLabel() const
{
    return m_Requested == 1 ? m_Label1 : m_Label;
}

void AddSimButton(r700SimButtonListe& liste, std::shared_ptr<r700SimWertButton> button)
{
    liste.push_back(std::move(button));
}
