// Units, the texts in which values are shown and the parsing of typed texts.
// Numbers are built from the integers digit by digit, with the locale's
// decimal separator put in, so that no binary rounding can change a digit.
#include "Rgl700/values/DataWert.h"

#include "common/ZOArrayString.h"
#include "common/ZOTranslation.h"

#include <derav2a/general/d2aDecimalEntry.h>
#include <derav2a/general/d2aNumberText.h>

#include <wx/debug.h>
#include <wx/intl.h>
#include <wx/propgrid/property.h>
#include <wx/window.h>

#include <clocale>
#include <cstdlib>

// Indexed by unit number, in step with Kommastellen. An empty entry keeps the place of a unit
// without a text; removing one would shift the units after it.
const char* const Einheit::Texte[Einheit::ANZ_Eh] = {
    "",
    PTR_("[°C]"),
    PTR_("[W/m²]"),
    PTR_("[l/h]"),
    PTR_("[Sek]"),
    PTR_("[Min]"),
    PTR_("[l/Imp]"),
    PTR_("[K]"),
    PTR_("[%]"),
    PTR_("[:]"),
    PTR_("[kW]"),
    PTR_("[kWh]"),
    PTR_("[MWh]"),
    PTR_("[V]"),
    PTR_("[mA]"),
    PTR_("[Std]"),
    PTR_("[Tage]"),
    PTR_("[Imp]"),
    PTR_("[kΩ]"),
    PTR_("[l]"),
    PTR_("[km/h]"),
    PTR_("[Hz]"),
    PTR_("[l/min]"),
    PTR_("[bar]"),
    "",
    PTR_("[km]"),
    PTR_("[m]"),
    PTR_("[mm]"),
    PTR_("[m³]"),
    PTR_("[Hz/km/h]"),
    PTR_("[Hz/m/s]"),
    PTR_("[kWh/Imp]"),
    PTR_("[m³/Imp]"),
    PTR_("[mm/Imp]"),
    PTR_("[l/Imp]"),
    PTR_("[l/d]"),
    PTR_("[m/s]"),
    PTR_("[m³/min]"),
    PTR_("[m³/h]"),
    PTR_("[m³/d]"),
    PTR_("[mm/min]"),
    PTR_("[mm/h]"),
    PTR_("[mm/d]"),
    "",
    "",
    "",
    PTR_("[°C]"),
    "",
    "",
    "",
    PTR_("[€]"),
    PTR_("[$]"),
    PTR_("[g/m³]"),
    "",
    PTR_("[°]"),
    "",
    PTR_("[°]"),
    PTR_("[Sek]"),
    "",
    PTR_("[%]"),
    PTR_("[Uhr]"),
    "",
    "",
    PTR_("[A]"),
    "",
    PTR_("[mbar]"),
    PTR_("[Pa]"),
    PTR_("[ppm]"),
    "",
    PTR_("[W]"),
    PTR_("[t]"),
    PTR_("[kg]"),
    PTR_("[g]"),
    PTR_("[cm]"),
    PTR_("[K]"),
    PTR_("[lx]"),
    PTR_("[Bq/m³]"),
    PTR_("[ct/kWh]"),
    "",
    PTR_("[ppb]"),
};

namespace
{

constexpr int32_t TextRmfEinheit = 46;
constexpr int32_t TextSekunden = 4;
constexpr int32_t Minuten = 5;
constexpr int32_t Zehntelsekunden = 57;
constexpr int32_t Hex = 68;

// How many of the integer's last digits are decimals: unit 13 (volts) has two, so 1234 is shown as
// 12.34.
const int8_t Kommastellen[Einheit::ANZ_Eh] = {
    0, 1, 0, 0, 0, 0, 1, 1, 1, 0, 2, 1, 0, 2, 1, 0, 0, 0, 2, 0, 0, 2, 0, 2, 2, 0, 1,
    1, 0, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 2, 2, 1, 5,
    1, 0, 6, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 2, 1, 1, 1, 0, 1, 0, 3, 0, 0,
};

ZOArrayString& EinheitTexte()
{
    static ZOArrayString texte;
    return texte;
}

bool GueltigeEinheit(int32_t eh)
{
    return eh >= 0 && eh < Einheit::ANZ_Eh;
}

wxString DezimalTrenner()
{
    // Read on each call, so a change of locale takes effect at once; an empty entry falls back to
    // a point.
    const char* point = std::localeconv()->decimal_point;
    wxString sep(point && *point ? point : ".", wxConvLibc);
    return sep.empty() ? wxString(".") : sep;
}

int64_t Zehnerpotenz(int d)
{
    int64_t p = 1;
    while (d-- > 0)
        p *= 10;
    return p;
}

// v / 10^d with exactly d decimals.
wxString Dezimal(int64_t v, int d)
{
    if (d <= 0)
        return wxString::Format("%lld", static_cast<long long>(v));
    // The sign is written apart because the whole part alone would lose it: -5 with one decimal is
    // 0 and 5, shown as -0.5. The fraction is padded to d digits, so 1205 with two decimals gives
    // 12.05.
    const int64_t teiler = Zehnerpotenz(d);
    // Adding 1 before negating keeps the smallest int64 from overflowing.
    const uint64_t betrag = v < 0 ? uint64_t(-(v + 1)) + 1 : uint64_t(v);
    return wxString::Format("%s%llu", v < 0 ? PTR_("-") : "",
                            static_cast<unsigned long long>(betrag / teiler)) +
           DezimalTrenner() + wxString::Format("%0*llu", d, static_cast<unsigned long long>(betrag % teiler));
}

// Seconds with tenths, two digits before the separator at least.
wxString SekundenZehntel(int64_t zehntel)
{
    // Needs a number that is not negative; the callers pass a remainder of the magnitude. 75 gives
    // "07.5".
    return wxString::Format("%02lld", static_cast<long long>(zehntel / 10)) + DezimalTrenner() +
           wxString::Format("%lld", static_cast<long long>(zehntel % 10));
}

bool Ziffer(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// A decimal number with the locale's separator or either mark, as the number times 10^d:
// rounded half away from zero, or cut off toward zero. The digits are
// taken exactly; no binary fraction is involved.
bool LiesDezimal(const wxString& roh, int d, bool runden, int64_t& ergebnis)
{
    wxString text = roh;
    text.Trim(true).Trim(false);
    const wxString sep = DezimalTrenner();
    size_t i = 0;
    bool negativ = false;
    if (i < text.length() && (text[i] == '-' || text[i] == '+'))
        negativ = text[i++] == '-';
    int64_t wert = 0;
    int ziffern = 0;
    int nachkomma = -1; // digits after the separator; -1 before it
    bool aufrunden = false;
    for (; i < text.length(); ++i) {
        const wxUniChar c = text[i];
        // Either mark stands for the separator: nothing typed here groups
        // digits, and a mark of the other convention must not vanish.
        if (nachkomma < 0 && d2aIsDecimalMark(c)) {
            nachkomma = 0;
            continue;
        }
        if (nachkomma < 0 && text.compare(i, sep.length(), sep) == 0) {
            nachkomma = 0;
            // The loop adds one more step, so a separator of several characters is skipped whole.
            i += sep.length() - 1;
            continue;
        }
        if (!Ziffer(c))
            return false;
        ++ziffern;
        // Just the first digit beyond d decides the rounding: "2,46" with one decimal takes 24,
        // and the 6 makes it 25. Later characters must be digits but count for nothing.
        if (nachkomma >= 0 && nachkomma >= d) {
            if (nachkomma++ == d)
                aufrunden = runden && c >= '5';
            continue;
        }
        if (nachkomma >= 0)
            ++nachkomma;
        wert = wert * 10 + (c - '0');
        // Stops long inputs early. What remains can be multiplied by ten for each of the at most
        // six decimals in Kommastellen and still fit 64 bits.
        if (wert > (int64_t(1) << 40))
            return false;
    }
    if (ziffern == 0)
        return false;
    // Fills up missing decimals: "2,5" with two becomes 25 and then 250. A text without separator,
    // at -1, counts as having none.
    for (int k = std::max(nachkomma, 0); k < d; ++k)
        wert *= 10;
    // Done on the magnitude before the sign goes on, so -2.45 becomes -2.5 just as 2.45 becomes
    // 2.5.
    if (aufrunden)
        ++wert;
    ergebnis = negativ ? -wert : wert;
    return true;
}

bool LiesGanzzahl(const wxString& text, int32_t& v)
{
    return !text.empty() && d2aTextToNumber(text, v);
}

// The short form of typed times and dates: a text without separator whose
// length is the sum of the widths, cut into its fields. Empty otherwise.
std::vector<wxString> OhneTrenner(const wxString& text, wxUniChar trenner,
                                  std::initializer_list<size_t> breiten)
{
    // "1230" with the widths 2, 2 gives "12" and "30". "12:30" gives nothing, which sends the
    // caller to its form with separators. The fields are not checked for digits here.
    size_t summe = 0;
    for (size_t b : breiten)
        summe += b;
    std::vector<wxString> felder;
    if (text.length() != summe || text.find(trenner) != wxString::npos)
        return felder;
    size_t pos = 0;
    for (size_t b : breiten) {
        felder.push_back(text.substr(pos, b));
        pos += b;
    }
    return felder;
}

bool InInt32(int64_t v)
{
    return v >= INT32_MIN && v <= INT32_MAX;
}

bool LiesHex(const wxString& text, int32_t& v)
{
    // Eight digits fill 32 bits exactly, so nothing can be shifted out. FFFFFFFF becomes -1, which
    // Einheit::GetTextZahl prints as FFFFFFFF again.
    if (text.empty() || text.length() > 8)
        return false;
    uint32_t wert = 0;
    for (wxUniChar c : text) {
        int ziffer;
        if (Ziffer(c))
            ziffer = c - '0';
        else if (c >= 'a' && c <= 'f')
            ziffer = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            ziffer = c - 'A' + 10;
        else
            return false;
        wert = wert * 16 + uint32_t(ziffer);
    }
    v = static_cast<int32_t>(wert);
    return true;
}

} // namespace

// ---------------------------------------------------------------- Einheit

Einheit Einheit::FromInt(int32_t eh)
{
    return GueltigeEinheit(eh) ? Einheit(eh) : Einheit(dimlos);
}

void Einheit::InitTexts()
{
    // Starts from an empty list so that a repeated call replaces the texts. Each unit adds exactly
    // one entry, empty or not, because GetText takes the unit number as index and the count as the
    // sign of a filled table.
    ZOArrayString& texte = EinheitTexte();
    texte.Clear();
    texte.Alloc(ANZ_Eh);
    // The catalogs give bracketed texts; the brackets belong to the shown
    // unit text, so the source's own brackets are put back around it.
    for (const char* quelle : Texte) {
        const wxString text = wxString::FromUTF8(quelle);
        // A translation too short to hold a unit inside its brackets gives
        // no unit text at all, not a pair of empty brackets.
        const wxString einheit = text.empty() ? wxString() : ZOGetUnitTranslation(text);
        texte.Add(einheit.empty() ? wxString() : text[0] + einheit + text.Last());
    }
}

wxString Einheit::GetText(Einheit eh)
{
    wxCHECK_MSG(GueltigeEinheit(eh), wxString(), "unit number outside the unit table");
    if (EinheitTexte().size() != ANZ_Eh)
        InitTexts();
    return EinheitTexte()[eh];
}

int Einheit::GetKommastellen(Einheit eh)
{
    wxCHECK_MSG(GueltigeEinheit(eh), 0, "unit number outside the unit table");
    return Kommastellen[eh];
}

bool Einheit::IsDigital(Einheit eh)
{
    // The units that r700GetFktGrDigitalEinh returns; a new one there has to be added here.
    return eh == 43 || eh == 44 || eh == 78;
}

wxString Einheit::GetTextZahl(Einheit eh, int32_t v)
{
    switch (eh) {
    case Uhr:
        // Minutes since midnight: 750 is 12:30.
        return wxString::Format("%02d:%02d", v / 60, v % 60);
    case TagMonat:
        // Days counted in months of 31: 45 is 45 % 31 + 1 = 15 and 45 / 31 + 1 = 2, so "15.02.".
        // GetWertTagMonatFromString packs the same way.
        return wxString::Format("%02d.%02d.", v % 31 + 1, v / 31 + 1);
    case Datum:
        // Day in the low byte, month in the next, year in the upper 16 bits; the unsigned shift
        // keeps a year from 32768 on positive.
        return wxString::Format("%02d.%02d.%04u", v & 255, (v / 256) & 255, static_cast<uint32_t>(v) >> 16);
    case Hex:
        return wxString::Format("%08X", static_cast<uint32_t>(v));
    default:
        return Dezimal(v, GueltigeEinheit(eh) ? Kommastellen[eh] : 0);
    }
}

// The maximum, not the value, picks the layout, so a value keeps its number of fields while it
// changes: 75 seconds reads "01:15" with a maximum of 3599 and "00:01:15" with 3600.
wxString Einheit::GetTextDauerZahl(Einheit eh, int32_t v, int32_t max)
{
    const int64_t s = v < 0 ? -int64_t(v) : int64_t(v);
    const char* vorz = v < 0 ? PTR_("-") : "";
    switch (eh) {
    case Zehntelsekunden:
        // An hour is 36000 tenths and a minute 600: 36615 splits into 1 hour, 1 minute and 15
        // tenths, "01:01:01.5".
        if (max >= 36000)
            return wxString::Format("%s%02lld:%02lld:", vorz, static_cast<long long>(s / 36000),
                                    static_cast<long long>(s % 36000 / 600)) +
                   SekundenZehntel(s % 600);
        if (max < 600)
            return Dezimal(v, 1);
        return wxString::Format("%s%02lld:", vorz, static_cast<long long>(s % 36000 / 600)) +
               SekundenZehntel(s % 600);
    case TextSekunden:
        if (max >= 3600)
            return wxString::Format("%s%02lld:%02lld:%02lld", vorz, static_cast<long long>(s / 3600),
                                    static_cast<long long>(s % 3600 / 60), static_cast<long long>(s % 60));
        if (max >= 60)
            return wxString::Format("%s%02lld:%02lld", vorz, static_cast<long long>(s % 3600 / 60),
                                    static_cast<long long>(s % 60));
        return wxString::Format("%d", v);
    case Minuten:
        if (max > 59)
            return wxString::Format("%s%02lld:%02lld", vorz, static_cast<long long>(s / 60),
                                    static_cast<long long>(s % 60));
        return wxString::Format("%d", v);
    default:
        wxFAIL_COND_MSG("eh == 4 || eh == 5 || eh == 57", "Einheit::GetTextDauerZahl: no duration unit");
        return wxString();
    }
}

wxString Einheit::GetTextDauerEh(Einheit eh, int32_t max)
{
    // The limits match those of GetTextDauerZahl (max > 3599 is max >= 3600); if one side changes,
    // the unit text no longer fits the fields shown.
    switch (eh) {
    case Zehntelsekunden:
        if (max > 35999)
            return _("[hh:mm:ss]");
        return max < 600 ? GetText(eh) : _("[mm:ss]");
    case TextSekunden:
        if (max > 3599)
            return _("[hh:mm:ss]");
        return max < 60 ? GetText(eh) : _("[mm:ss]");
    case Minuten:
        return max < 60 ? GetText(eh) : _("[hh:mm]");
    default:
        wxFAIL_COND_MSG("eh == 4 || eh == 5 || eh == 57", "Einheit::GetTextDauerEh: no duration unit");
        return wxString();
    }
}

// ---------------------------------------------------------------- value texts

bool Wert::IsDauer() const
{
    // Display, parsing and the validator all ask this, so they agree on the form. Seconds and
    // minutes change to fields from a maximum of 60; tenths do so from 72000, two hours, and stay
    // a plain decimal below.
    return ((m_Eh == TextSekunden || m_Eh == Minuten) && m_Max > 59) ||
           (m_Eh == Zehntelsekunden && m_Max > 71999);
}

wxString Wert::GetTextZahl(int32_t v) const
{
    if (IsDauer())
        return Einheit::GetTextDauerZahl(m_Eh, v, m_Max);
    if (m_Eh == TextRmfEinheit)
        return GetTextCompositeZahl(v, false);
    return Einheit::GetTextZahl(m_Eh, v);
}

wxString Wert::GetTextEh() const
{
    if (IsDauer())
        return Einheit::GetTextDauerEh(m_Eh, m_Max);
    if (m_Eh == TextRmfEinheit) {
        wxFAIL_COND_MSG("m_Eh != 46", "Wert::GetTextEh: a composite value has no unit text");
        return wxString();
    }
    return Einheit::GetText(m_Eh);
}

wxString Wert::GetTextZahlEh(int32_t v) const
{
    if (m_Eh == TextRmfEinheit)
        return GetTextCompositeZahl(v, true);
    const wxString zahl = GetTextZahl(v);
    const wxString eh = GetTextEh();
    return eh.empty() ? zahl : zahl + " " + eh;
}

wxString Wert::GetTextCompositeZahl(int32_t v, bool withUnits) const
{
    wxString text;
    for (int teil = 0; teil < GetCompositePartsCount(); ++teil) {
        std::unique_ptr<Wert> wert = CreateCompositePartWert(teil);
        if (!wert)
            break;
        // Written straight to the member, past any range handling, so that packed bits outside the
        // part's range are shown as they are.
        wert->m_Wert = (teil == 0 ? WertRmfTemperaturBits : WertRmfModusBits).GetWert(v);
        if (teil > 0)
            text += " / ";
        const auto* aufzaehlung = dynamic_cast<const WertEnum*>(wert.get());
        // Without units an enumeration part appears as its number; with them it appears as its
        // label if the number is allowed, else as a number.
        if (!withUnits)
            text += wert->GetTextZahl(wert->m_Wert);
        else if (aufzaehlung && aufzaehlung->ImBereich())
            text += aufzaehlung->GetText();
        else
            text += wert->GetTextZahlEh(wert->m_Wert);
    }
    return text;
}

// ---------------------------------------------------------------- parsing

bool Wert::GetWertFromString(const wxString& text, int32_t& v) const
{
    // Parses by the form in which GetTextZahl writes. The range is not checked here;
    // SetWertFromString and WertProperty call ImBereich afterwards.
    if (text.empty())
        return false;
    if (IsDauer())
        return GetWertDauerFromString(text, v);
    switch (m_Eh) {
    case Einheit::Uhr:
        return GetWertUhrzeitFromString(text, v);
    case Einheit::TagMonat:
        return GetWertTagMonatFromString(text, v);
    case Einheit::Datum:
        return GetWertDatumFromString(text, v);
    case Hex:
        return LiesHex(text, v);
    default:
        break;
    }
    const int d = Einheit::GetKommastellen(m_Eh);
    if (d == 0)
        return LiesGanzzahl(text, v);
    // Read in 64 bits and checked before narrowing: with five decimals, "30000" already means
    // 3000000000 and is refused.
    int64_t wert = 0;
    if (!LiesDezimal(text, d, true, wert) || !InInt32(wert))
        return false;
    v = static_cast<int32_t>(wert);
    return true;
}

bool Wert::IstGanzzahl() const
{
    // Times, dates and hex numbers have no decimals either but are typed in forms of their own, so
    // they are sorted out before the count is asked.
    if (IsDauer())
        return false;
    switch (m_Eh) {
    case Einheit::Uhr:
    case Einheit::TagMonat:
    case Einheit::Datum:
    case Hex:
        return false;
    default:
        return Einheit::GetKommastellen(m_Eh) == 0;
    }
}

bool Wert::SetWertFromString(const wxString& text)
{
    int32_t v = 0;
    if (!GetWertFromString(text, v) || !ImBereich(v))
        return false;
    m_Wert = v;
    return true;
}

bool Wert::GetWertDauerFromString(const wxString& roh, int32_t& v) const
{
    wxString text = roh;
    // The last minus must be the first character, which refuses "1-2" and "--5" alike.
    const bool negativ = text.find_last_of('-') != wxString::npos;
    if (negativ) {
        if (text.find_last_of('-') != 0)
            return false;
        text.erase(0, 1);
    }
    std::vector<wxString> teile; // from the right: seconds first
    while (!text.empty()) {
        const size_t doppelpunkt = text.find_last_of(':');
        if (doppelpunkt == wxString::npos) {
            teile.push_back(text);
            text.clear();
        } else {
            teile.push_back(text.substr(doppelpunkt + 1));
            text.erase(doppelpunkt);
            // ":30" leaves nothing before the colon, and without this entry its component would go
            // uncounted. Empty components are worth 0, so ":30" is 30 and "5:" is five of the next
            // larger unit.
            if (text.empty())
                teile.push_back(wxString());
        }
    }
    const bool zehntel = m_Eh == Zehntelsekunden;
    const size_t maxTeile = m_Eh == Minuten ? 2 : 3;
    if (teile.empty() || teile.size() > maxTeile)
        return false;
    // Weight of each component in the value's own steps.
    const int64_t gewicht[3] = {1, zehntel ? 600 : 60, zehntel ? 36000 : 3600};
    // "1:30" gives 30 + 60 = 90 in seconds or minutes, and 300 + 600 = 900 in tenths. A component
    // may exceed 59, so "0:90" also gives 90.
    int64_t summe = 0;
    for (size_t i = 0; i < teile.size(); ++i) {
        int64_t komponente = 0;
        if (teile[i].empty())
            komponente = 0;
        else if (i == 0 && zehntel) {
            // Cut off, not rounded, so "59,96" stays at 599 tenths and does not turn into a full
            // minute.
            if (!LiesDezimal(teile[i], 1, false, komponente))
                return false;
        } else {
            int32_t ganz = 0;
            if (!LiesGanzzahl(teile[i], ganz))
                return false;
            komponente = ganz;
        }
        summe += komponente * gewicht[i];
    }
    if (negativ)
        summe = -summe;
    if (!InInt32(summe))
        return false;
    v = static_cast<int32_t>(summe);
    return true;
}

bool Wert::GetWertUhrzeitFromString(const wxString& text, int32_t& v)
{
    wxString stunden, minuten;
    // "1230" and "12:30" mean the same. "7" is 7:00 and ":15" is 0:15, since an empty field counts
    // as 0. Minutes after a colon need two digits, as "7:5" could mean 05 or 50.
    if (const auto felder = OhneTrenner(text, ':', {2, 2}); !felder.empty()) {
        stunden = felder[0];
        minuten = felder[1];
    } else {
        stunden = text.BeforeFirst(':');
        minuten = text.find(':') == wxString::npos ? wxString() : text.AfterFirst(':');
        if (!minuten.empty() && minuten.length() != 2)
            return false;
    }
    int32_t h = 0, m = 0;
    if ((!stunden.empty() && !LiesGanzzahl(stunden, h)) || (!minuten.empty() && !LiesGanzzahl(minuten, m)))
        return false;
    // Hour 24 is let through for 24:00, the value 1440. 24:30 parses to 1470 and is left to the
    // caller's range check.
    if (h < 0 || h > 24 || m < 0 || m > 59)
        return false;
    v = h * 60 + m;
    return true;
}

bool Wert::GetWertTagMonatFromString(const wxString& text, int32_t& v)
{
    wxString tag, monat;
    if (const auto felder = OhneTrenner(text, '.', {2, 2}); !felder.empty()) {
        tag = felder[0];
        monat = felder[1];
    } else {
        tag = text.BeforeFirst('.');
        // The second cut drops the final point that GetTextZahl writes, as in "15.02.".
        monat = text.AfterFirst('.').BeforeFirst('.');
    }
    int32_t t = 0, m = 0;
    if (!LiesGanzzahl(tag, t) || !LiesGanzzahl(monat, m))
        return false;
    if (t < 1 || t > 31 || m < 1 || m > 12)
        return false;
    v = (m - 1) * 31 + (t - 1);
    return true;
}

bool Wert::GetWertDatumFromString(const wxString& text, int32_t& v)
{
    wxString tag, monat, jahr;
    if (const auto felder = OhneTrenner(text, '.', {2, 2, 4}); !felder.empty()) {
        tag = felder[0];
        monat = felder[1];
        jahr = felder[2];
    } else {
        tag = text.BeforeFirst('.');
        const wxString rest = text.AfterFirst('.');
        // Two points are required, so "1.2" is refused here, and "1.2." fails below on its empty
        // year.
        if (rest.find('.') == wxString::npos)
            return false;
        monat = rest.BeforeFirst('.');
        jahr = rest.AfterFirst('.');
    }
    int32_t t = 0, m = 0, j = 0;
    if (!LiesGanzzahl(tag, t) || !LiesGanzzahl(monat, m) || !LiesGanzzahl(jahr, j))
        return false;
    // Years of up to three digits count from 2000: 24 is 2024. This comes before the day check, as
    // the length of February depends on the full year.
    if (j >= 0 && j < 1000)
        j += 2000;
    // The year fills the top 16 bits of the value.
    if (j < 0 || j > 0xFFFF || m < 1 || m > 12 || t < 1 || t > WertTageImMonat(uint32_t(j), m))
        return false;
    // The 1st of February 2024 packs to 0x07E80201: 07E8 is 2024, then come month and day.
    v = static_cast<int32_t>((uint32_t(j) << 16) | (uint32_t(m) << 8) | uint32_t(t));
    return true;
}

// ---------------------------------------------------------------- validators

void Wert::SetValidatorTo(wxObject* target, const wxValidator& validator)
{
    // Rows and windows both store a clone of the validator, so callers may pass a temporary.
    if (auto* zeile = wxDynamicCast(target, wxPGProperty)) {
        zeile->SetValidator(validator);
        return;
    }
    if (auto* fenster = wxDynamicCast(target, wxWindow)) {
        fenster->SetValidator(validator);
        return;
    }
    wxFAIL_COND_MSG("target is a wxPGProperty or a wxWindow", "Wert::SetValidatorTo: unknown target");
}

wxString Wert::GetEingabeRegel() const
{
    // A whole-number row says so: 2,5 is refused for its mark, not its size.
    const wxString regel = IstGanzzahl() ? ZOTr("Ungültige Eingabe. Nur ganze Zahlen von %1$s bis %2$s.")
                                         : ZOTr("Ungültige Eingabe. Wertebereich von %1$s bis %2$s.");
    // The limits go through GetTextZahl and so appear in the form the user types, for instance as
    // times or dates.
    return wxString::Format(regel, GetTextZahl(m_Min), GetTextZahl(m_Max));
}

void Wert::SetValidator(wxObject* target) const
{
    // Each form takes its characters; a text with any other is refused
    // whole as it goes in, typed or pasted, and told with the value's rule.
    const wxString regel = GetEingabeRegel();
    // Has to be asked before the switch, since a duration's unit would otherwise end in the
    // general case, without the colon.
    if (IsDauer()) {
        const wxString zeichen = "-0123456789:";
        SetValidatorTo(target, d2aDecimalTextValidator(
                                   m_Eh == Zehntelsekunden ? zeichen + DezimalTrenner() : zeichen, regel));
        return;
    }
    switch (m_Eh) {
    case Einheit::Uhr:
        SetValidatorTo(target, d2aCharacterListValidator("0123456789:", regel));
        return;
    case Einheit::TagMonat:
    case Einheit::Datum:
        SetValidatorTo(target, d2aCharacterListValidator("0123456789.", regel));
        return;
    case Hex:
        SetValidatorTo(target, d2aCharacterListValidator("0123456789abcdefABCDEF", regel));
        return;
    default:
        break;
    }
    // A number is filtered by its characters alone: the range is checked on
    // the whole text when it is taken, so that a value whose first digits
    // lie outside the range (10 for 5 to 100) can still be typed, and one
    // above the maximum is refused with the range instead of losing digits.
    wxString zeichen = "0123456789";
    // The minus is listed where the range reaches below zero, and the separator below where the
    // unit has decimals.
    if (m_Min < 0)
        zeichen += "-";
    if (Einheit::GetKommastellen(m_Eh) > 0)
        zeichen += DezimalTrenner();
    SetValidatorTo(target, d2aDecimalTextValidator(zeichen, regel));
}
