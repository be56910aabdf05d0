// Texts of values in their unit's form, the parsing of typed texts, unit
// texts and input validators.
#include "Rgl700/values/DataWert.h"
#include "BuiltCatalogLoader.h"
#include "TestCatalog.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/propgrid/props.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/valtext.h>

#include <cstring>

using pelkotest::ExpectAsserts;
using pelkotest::WithLocale;

namespace
{

constexpr int32_t Datum(int jahr, int monat, int tag)
{
    return jahr * 65536 + monat * 256 + tag;
}

Wert WertIn(int32_t eh, int32_t max, int32_t min = -100000000)
{
    return Wert("w", 0, Einheit(eh), {min, max}, S32);
}

TEST(WertText, NumberAndUnitTexts)
{
    struct Case {
        int32_t eh;
        int32_t max;
        int32_t v;
        const char* zahl;
        const char* zahlEh;
    } cases[] = {
        {1, 2000, 215, "21.5", "21.5 [°C]"},
        {1, 2000, -5, "-0.5", "-0.5 [°C]"},
        {10, 100000, 12345, "123.45", "123.45 [kW]"},
        {77, 100000, 5, "0.005", "0.005 [ct/kWh]"},
        {0, 100, -7, "-7", "-7"},
        {18, 10000, 150, "1.50", "1.50 [kΩ]"},
        {60, 1440, 510, "08:30", "08:30 [Uhr]"},
        {61, 400, 0, "01.01.", "01.01."},
        {61, 400, 371, "31.12.", "31.12."},
        {62, INT32_MAX, Datum(2024, 2, 29), "29.02.2024", "29.02.2024"},
        {68, INT32_MAX, 255, "000000FF", "000000FF"},
        {68, INT32_MAX, -1, "FFFFFFFF", "FFFFFFFF"},
        // Durations: the form follows the maximum.
        {4, 7200, 3725, "01:02:05", "01:02:05 [hh:mm:ss]"},
        {4, 3599, 125, "02:05", "02:05 [mm:ss]"},
        {4, 3599, -65, "-01:05", "-01:05 [mm:ss]"},
        {4, 59, 42, "42", "42 [Sek]"},
        {4, 360000, 360000, "100:00:00", "100:00:00 [hh:mm:ss]"},
        {57, 72000, 655, "00:01:05.5", "00:01:05.5 [hh:mm:ss]"},
        {57, 72000, -655, "-00:01:05.5", "-00:01:05.5 [hh:mm:ss]"},
        {57, 71999, 125, "12.5", "12.5 [Sek]"},
        {5, 1440, 90, "01:30", "01:30 [hh:mm]"},
        {5, 59, 30, "30", "30 [Min]"},
        {2, 2000, INT32_MIN, "-2147483648", "-2147483648 [W/m²]"},
    };
    for (const Case& c : cases) {
        const Wert wert = WertIn(c.eh, c.max);
        EXPECT_EQ(wert.GetTextZahl(c.v).utf8_string(), c.zahl) << c.eh << " " << c.v;
        EXPECT_EQ(wert.GetTextZahlEh(c.v).utf8_string(), c.zahlEh) << c.eh << " " << c.v;
    }
}

TEST(WertText, DurationTextsOfTheUnitTable)
{
    EXPECT_EQ(Einheit::GetTextDauerZahl(57, 655, 36000), "00:01:05.5");
    EXPECT_EQ(Einheit::GetTextDauerZahl(57, 655, 35999), "01:05.5");
    EXPECT_EQ(Einheit::GetTextDauerZahl(57, 125, 599), "12.5");
    EXPECT_EQ(Einheit::GetTextDauerEh(57, 35999), "[mm:ss]");
    EXPECT_EQ(Einheit::GetTextDauerEh(57, 599), "[Sek]");
    ExpectAsserts expect;
    EXPECT_EQ(Einheit::GetTextDauerZahl(1, 5, 100), "");
    EXPECT_EQ(Einheit::GetTextDauerEh(1, 100), "");
    EXPECT_EQ(expect.Count(), 2u);
}

TEST(WertText, RoomSensorTexts)
{
    const Wert wert("r", 0x100D7, Einheit(46), {65086, 197058}, U16);
    EXPECT_EQ(wert.GetTextZahl(0x100D7), "21.5 / 1");
    EXPECT_EQ(wert.GetTextZahlEh(0x100D7).utf8_string(), "21.5 [°C] / Normal");
    EXPECT_EQ(wert.GetTextZahl(0xFFFF), "-0.1 / 0");
    ExpectAsserts expect;
    EXPECT_EQ(wert.GetTextEh(), "");
    EXPECT_EQ(expect.Count(), 1u);
}

TEST(WertText, Parsing)
{
    struct Case {
        int32_t eh;
        int32_t max;
        const char* text;
        bool ok;
        int32_t v;
    } cases[] = {
        // Time of day.
        {60, 1440, "0830", true, 510},
        {60, 1440, "8:30", true, 510},
        {60, 1440, "08:30", true, 510},
        {60, 1440, "8:", true, 480},
        {60, 1440, ":05", true, 5},
        {60, 1440, "24:00", true, 1440},
        {60, 1440, "8:5", false, 0},
        {60, 1440, "830", false, 0},
        {60, 1440, "25:00", false, 0},
        {60, 1440, "8:60", false, 0},
        // Day and month; the day is not tested against the month.
        {61, 400, "31.12.", true, 371},
        {61, 400, "3112", true, 371},
        {61, 400, "31.02.", true, 61},
        {61, 400, "1.1.2024", true, 0},
        {61, 400, "32.01.", false, 0},
        {61, 400, "01.13.", false, 0},
        {61, 400, ".12.", false, 0},
        // Dates.
        {62, INT32_MAX, "29.02.2024", true, Datum(2024, 2, 29)},
        {62, INT32_MAX, "29.02.2023", false, 0},
        {62, INT32_MAX, "01.02.24", true, Datum(2024, 2, 1)},
        {62, INT32_MAX, "01022024", true, Datum(2024, 2, 1)},
        {62, INT32_MAX, "01.02", false, 0},
        {62, INT32_MAX, "01.02.70000", false, 0},
        // Hexadecimal.
        {68, INT32_MAX, "ff", true, 255},
        {68, INT32_MAX, "FFFFFFFF", true, -1},
        {68, INT32_MAX, "fg", false, 0},
        {68, INT32_MAX, "123456789", false, 0},
        // Durations.
        {4, 7200, "1:02:05", true, 3725},
        {4, 7200, "1:75", true, 135},
        {4, 7200, "-1:05", true, -65},
        {4, 7200, ":5", true, 5},
        {4, 7200, "1-5", false, 0},
        {4, 7200, "1:2:3:4", false, 0},
        {57, 72000, "1:05.5", true, 655},
        {57, 72000, "-1:05.5", true, -655},
        {57, 72000, "12.5", true, 125},
        {57, 72000, "12.55", true, 125},
        {57, 72000, "1:00:00", true, 36000},
        {5, 1440, "1:30", true, 90},
        {5, 1440, "1:2:3", false, 0},
        {4, 7200, "99999999:00:00", false, 0},
        // Decimals: half away from zero, from the typed digits exactly.
        {1, 2000, "2.25", true, 23},
        {1, 2000, "-2.25", true, -23},
        {1, 2000, "2.24", true, 22},
        {1, 2000, "21.5", true, 215},
        {1, 2000, "21", true, 210},
        {1, 2000, ".5", true, 5},
        {10, 100000, "0.145", true, 15},
        {10, 100000, "1.005", true, 101},
        {10, 100000, "1.0049", true, 100},
        {10, 100000, "-0.005", true, -1},
        {10, 100000, "21474836.47", true, INT32_MAX},
        {10, 100000, "21474836.48", false, 0},
        {1, 2000, "abc", false, 0},
        {1, 2000, "2.5x", false, 0},
        // Either decimal mark, whatever the locale; never dropped.
        {1, 2000, "2,5", true, 25},
        {57, 72000, "1:05,5", true, 655},
        {1, 2000, "2.5,5", false, 0},
        {1, 2000, "2,,5", false, 0},
        {1, 2000, "", false, 0},
        {1, 2000, "-", false, 0},
        // Whole numbers.
        {0, 100, "12", true, 12},
        {0, 100, "-12", true, -12},
        {0, 100, "1.5", false, 0},
        {0, 100, "1,5", false, 0},
        {0, 100, "99999999999", false, 0},
    };
    for (const Case& c : cases) {
        const Wert wert = WertIn(c.eh, c.max);
        int32_t v = -4711;
        EXPECT_EQ(wert.GetWertFromString(wxString::FromUTF8(c.text), v), c.ok)
            << c.eh << " '" << c.text << "'";
        EXPECT_EQ(v, c.ok ? c.v : -4711) << c.eh << " '" << c.text << "'";
    }
}

TEST(WertText, SetFromStringTestsTheRange)
{
    Wert wert("w", 100, Einheit(1), {0, 500}, S16);
    EXPECT_TRUE(wert.SetWertFromString("21.5"));
    EXPECT_EQ(wert.GetWert(), 215);
    EXPECT_FALSE(wert.SetWertFromString("50.1"));
    EXPECT_FALSE(wert.SetWertFromString("x"));
    EXPECT_EQ(wert.GetWert(), 215);
}

TEST(WertText, LocaleDecimalSeparator)
{
    const bool ran = WithLocale("de_DE.UTF-8", [] {
        EXPECT_EQ(WertIn(1, 2000).GetTextZahlEh(215).utf8_string(), "21,5 [°C]");
        EXPECT_EQ(WertIn(57, 72000).GetTextZahl(655), "00:01:05,5");
        int32_t v = 0;
        EXPECT_TRUE(WertIn(1, 2000).GetWertFromString("-2,25", v));
        EXPECT_EQ(v, -23);
        EXPECT_TRUE(WertIn(1, 2000).GetWertFromString("2.25", v));
        EXPECT_EQ(v, 23) << "the full stop is the decimal mark too, not a digit group";
        EXPECT_TRUE(WertIn(57, 72000).GetWertFromString("1:05,5", v));
        EXPECT_EQ(v, 655);
        EXPECT_TRUE(WertIn(57, 72000).GetWertFromString("1:05.5", v));
        EXPECT_EQ(v, 655);
    });
    if (!ran)
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
}

TEST(WertText, UnitTexts)
{
    // The whole unit table: text and decimals of every unit 0 to 79.
    const char* const texte[Einheit::ANZ_Eh] = {
        "",      "[°C]",     "[W/m²]",    "[l/h]",    "[Sek]",     "[Min]",    "[l/Imp]",  "[K]",     "[%]",
        "[:]",   "[kW]",     "[kWh]",     "[MWh]",    "[V]",       "[mA]",     "[Std]",    "[Tage]",  "[Imp]",
        "[kΩ]",  "[l]",      "[km/h]",    "[Hz]",     "[l/min]",   "[bar]",    "",         "[km]",    "[m]",
        "[mm]",  "[m³]",     "[Hz/km/h]", "[Hz/m/s]", "[kWh/Imp]", "[m³/Imp]", "[mm/Imp]", "[l/Imp]", "[l/d]",
        "[m/s]", "[m³/min]", "[m³/h]",    "[m³/d]",   "[mm/min]",  "[mm/h]",   "[mm/d]",   "",        "",
        "",      "[°C]",     "",          "",         "",          "[€]",      "[$]",      "[g/m³]",  "",
        "[°]",   "",         "[°]",       "[Sek]",    "",          "[%]",      "[Uhr]",    "",        "",
        "[A]",   "",         "[mbar]",    "[Pa]",     "[ppm]",     "",         "[W]",      "[t]",     "[kg]",
        "[g]",   "[cm]",     "[K]",       "[lx]",     "[Bq/m³]",   "[ct/kWh]", "",         "[ppb]",
    };
    const int stellen[Einheit::ANZ_Eh] = {
        0, 1, 0, 0, 0, 0, 1, 1, 1, 0, 2, 1, 0, 2, 1, 0, 0, 0, 2, 0, 0, 2, 0, 2, 2, 0, 1,
        1, 0, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 2, 2, 1, 5,
        1, 0, 6, 1, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 2, 1, 1, 1, 0, 1, 0, 3, 0, 0,
    };
    for (int eh = 0; eh < Einheit::ANZ_Eh; ++eh) {
        EXPECT_EQ(Einheit::GetText(eh).utf8_string(), texte[eh]) << eh;
        EXPECT_EQ(Einheit::GetKommastellen(eh), stellen[eh]) << eh;
        EXPECT_EQ(Einheit::IsDigital(eh), eh == 43 || eh == 44 || eh == 78) << eh;
    }
    EXPECT_EQ(Einheit::GetText(0), "");
    EXPECT_EQ(Einheit::GetText(18).utf8_string(), "[kΩ]");
    EXPECT_EQ(Einheit::GetText(50).utf8_string(), "[€]");
    EXPECT_EQ(Einheit::GetText(76).utf8_string(), "[Bq/m³]");
    EXPECT_EQ(Einheit::GetText(79), "[ppb]");
    EXPECT_EQ(Einheit::GetKommastellen(56), 6);
    EXPECT_EQ(Einheit::GetKommastellen(77), 3);
    EXPECT_TRUE(Einheit::IsDigital(78));
    EXPECT_FALSE(Einheit::IsDigital(45));
    EXPECT_EQ(Einheit::FromInt(79), 79);
    EXPECT_EQ(Einheit::FromInt(80), 0);
    EXPECT_EQ(Einheit::FromInt(-1), 0);
    ExpectAsserts expect;
    EXPECT_EQ(Einheit::GetText(80), "");
    EXPECT_EQ(expect.Count(), 1u);
}

TEST(WertText, UnitTextsTranslatedAtLanguageSetUp)
{
    {
        pelkotest::TestCatalog catalog({{"[°C]", "[°F]"}, {"[hh:mm]", "[HH:MM]"}});
        Einheit::InitTexts();
        EXPECT_EQ(Einheit::GetText(1).utf8_string(), "[°F]");
        EXPECT_EQ(Einheit::GetText(46).utf8_string(), "[°F]");
        // Duration unit texts are looked up each time.
        EXPECT_EQ(WertIn(5, 1440).GetTextEh(), "[HH:MM]");
    }
    EXPECT_EQ(Einheit::GetText(1).utf8_string(), "[°F]");
    {
        // Translations without their brackets: the assertion, and the text
        // without its first and last character (none at all when too short).
        pelkotest::TestCatalog catalog({{"[Min]", "Minuten"}, {"[Sek]", "s"}});
        ExpectAsserts expect;
        Einheit::InitTexts();
        EXPECT_EQ(Einheit::GetText(5), "[inute]");
        EXPECT_EQ(Einheit::GetText(4), "");
        EXPECT_EQ(Einheit::GetText(57), "");
        EXPECT_TRUE(expect.Saw("The text '[Min]' or its translation 'Minuten' has no valid brackets"));
        EXPECT_EQ(expect.Count(), 3u);
    }
    Einheit::InitTexts();
    EXPECT_EQ(Einheit::GetText(1).utf8_string(), "[°C]");
    EXPECT_EQ(WertIn(5, 1440).GetTextEh(), "[hh:mm]");
}

// English writes a time of day with no word after it; the other units
// keep theirs.
TEST(WertText, EnglishTimeOfDayHasNoUnitWord)
{
    auto* english = new wxTranslations;
    english->SetLoader(new pelkotest::BuiltCatalogLoader(PELKO_CATALOGS));
    english->SetLanguage("en");
    wxTranslations::Set(english);
    ASSERT_TRUE(english->AddCatalog("pelko2"));
    Einheit::InitTexts();
    EXPECT_EQ(WertIn(60, 1440).GetTextZahlEh(450).utf8_string(), "07:30");
    EXPECT_EQ(Einheit::GetText(60), "");
    EXPECT_EQ(WertIn(1, 2000).GetTextZahlEh(215).utf8_string(), "21.5 [°C]");
    wxTranslations::Set(nullptr);
    Einheit::InitTexts();
    EXPECT_EQ(WertIn(60, 1440).GetTextZahlEh(450).utf8_string(), "07:30 [Uhr]");
}

TEST(WertText, ValidatorsByForm)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "v");
    wxTextCtrl* feld = new wxTextCtrl(frame, wxID_ANY);
    auto zeichen = [&](const Wert& wert) {
        wert.SetValidator(feld);
        auto* text = dynamic_cast<wxTextValidator*>(feld->GetValidator());
        return text ? text->GetCharIncludes() : wxString("none");
    };
    EXPECT_EQ(zeichen(WertIn(4, 7200)), "-0123456789:");
    EXPECT_EQ(zeichen(WertIn(57, 72000)), "-0123456789:.");
    EXPECT_EQ(zeichen(WertIn(60, 1440)), "0123456789:");
    EXPECT_EQ(zeichen(WertIn(62, 1440)), "0123456789.");
    EXPECT_EQ(zeichen(WertIn(68, 1440)), "0123456789abcdefABCDEF");

    // Numbers are filtered by their characters, not by their range: every
    // digit of 10 for 5 to 100 and of 46 for 0 to 45 gets through, and the
    // whole text is range-checked when it is taken.
    EXPECT_EQ(zeichen(WertIn(0, 100, 5)), "0123456789");
    EXPECT_EQ(zeichen(WertIn(0, 100, -5)), "0123456789-");
    EXPECT_EQ(zeichen(WertIn(10, 12345, 0)), "0123456789.");
    EXPECT_EQ(zeichen(WertIn(10, 12345, -100)), "0123456789-.");
    WithLocale("de_DE.UTF-8", [&] { EXPECT_EQ(zeichen(WertIn(1, 450, 0)), "0123456789,"); });
    wxStringProperty zeile("Zeile");
    WertIn(60, 1440).SetValidator(&zeile);
    EXPECT_TRUE(dynamic_cast<wxTextValidator*>(zeile.GetValidator()));
    {
        ExpectAsserts expect;
        wxStringProperty* keinZiel = nullptr;
        WertIn(60, 1440).SetValidator(keinZiel);
        EXPECT_EQ(expect.Count(), 1u);
    }
    frame->Destroy();
}

// Keys typed into a field of a value: a decimal mark of either convention
// enters a decimal value as the locale's separator, and stays as typed in a
// whole number, whose check then refuses it; neither is dropped.
TEST(WertText, TypedDecimalMarksAreNeverDropped)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "v");
    wxTextCtrl* feld = new wxTextCtrl(frame, wxID_ANY);
    frame->Show();
    struct Case {
        const char* locale;
        int eh;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"C.UTF-8", 7, "2,5", "2.5"},     {"C.UTF-8", 7, "2.5", "2.5"},
        {"C.UTF-8", 0, "1,5", "1,5"},     {"C.UTF-8", 57, "1:05,5", "1:05.5"},
        {"C.UTF-8", 5, "1.5", "1.5"},     {"C.UTF-8", 62, "1.2.24", "1.2.24"},
        {"de_DE.UTF-8", 7, "5.5", "5,5"}, {"de_DE.UTF-8", 7, "5,5", "5,5"},
        {"de_DE.UTF-8", 0, "1.5", "1.5"},
    };
    wxUIActionSimulator user;
    for (const Case& c : cases) {
        WithLocale(c.locale, [&] {
            WertIn(c.eh, 72000).SetValidator(feld);
            feld->ChangeValue(wxString());
            feld->SetFocus();
            for (int i = 0; i < 10; ++i) {
                wxYield();
                wxMilliSleep(5);
            }
            user.Text(c.typed);
            for (int i = 0; i < 200 && feld->GetValue().length() < strlen(c.shown); ++i) {
                wxYield();
                wxMilliSleep(5);
            }
            EXPECT_EQ(feld->GetValue(), c.shown) << c.locale << " unit " << c.eh << " typed " << c.typed;
        });
    }
    frame->Destroy();
}

} // namespace
