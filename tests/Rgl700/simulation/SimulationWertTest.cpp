// Simulation value cells: received values and their texts, user-set values
// with their units and ranges, buttons, and copies of the cells.
#include "BuiltCatalogLoader.h"
#include "Rgl700/simulation/DataSimulation.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/translation.h>

using pelkotest::ExpectAsserts;

namespace
{

// Uses the static GetText, so no cell and no received state is involved: the text depends on the
// value, the unit and the current language.
std::string Text(int32_t value, int32_t unit)
{
    return r700SimCanValue::GetText(value, unit).utf8_string();
}

TEST(SimCanValue, TextsByUnit)
{
    // Some values pack two parts. For unit 55, 0x3214 is 0x32 = 50 and 0x14 = 20. For unit 46, the
    // low nine bits of 0x05D7 are 471, shown as 47.1; 0x85D7 has the same low bits with the top
    // bit set, and 471 - 512 = -41 gives -4.1. For unit 4, 45 stays a plain count, while 3725 =
    // 3600 + 2 * 60 + 5 becomes 01:02:05.
    struct Case {
        int32_t value;
        int32_t unit;
        std::string text;
    } cases[] = {
        {1, 43, "Ein"},
        {0, 44, "Nein"},
        {1, 78, "Offen"},
        {1, 47, "Auf"},
        {2, 48, "Abgesenkt (2)"},
        {5, 49, "RMF (5)"},
        {0x3214, 55, "50%,20%"},
        {0xFF00, 55, "256%,0%"},
        {0x05D7, 46, "47.1 [°C] [Abgesenkt]"},
        {0x85D7, 46, "-4.1 [°C] [Abgesenkt]"},
        {99999, 46, "9999.9 [°C] [Standby]"},
        {215, 1, "21.5 [°C]"},
        {-35, 1, "-3.5 [°C]"},
        {45, 4, "45 [Sek]"},
        {3725, 4, "01:02:05"},
        {90, 5, "01:30"},
        {7, 0, "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.value, c.unit), c.text) << c.value << " unit " << c.unit;
}

TEST(SimCanValue, StatusTextsReadInTheUsersLanguage)
{
    // Every label of the heating circuit's operation and of its source is
    // a message id: an English user reads them all in English.
    auto* englisch = new wxTranslations;
    // The translations object takes ownership of the loader, and wxTranslations::Set below takes
    // ownership of the translations, so nothing here is deleted by hand.
    englisch->SetLoader(new pelkotest::BuiltCatalogLoader(PELKO_CATALOGS));
    englisch->SetLanguage("en");
    wxTranslations::Set(englisch);
    ASSERT_TRUE(englisch->AddCatalog("pelko2"));
    // Pairs of value and unit, in the same order as the expected texts below; a pair added here
    // needs its text at the same place there. The number in brackets is the value itself.
    const std::pair<int32_t, int32_t> faelle[] = {{0, 48}, {4, 48},  {5, 48},  {6, 48}, {7, 48},
                                                  {9, 48}, {10, 48}, {11, 48}, {0, 49}, {1, 49},
                                                  {2, 49}, {3, 49},  {4, 49},  {6, 49}};
    std::vector<std::string> texte;
    for (const auto& [value, unit] : faelle)
        texte.push_back(Text(value, unit));
    // Deletes the English translations and puts the message ids back in force for the tests that
    // follow. It runs before the comparison, which needs only the strings already collected.
    wxTranslations::Set(nullptr);
    EXPECT_EQ(texte, (std::vector<std::string>{"Not active (0)", "Frost protection (4)",
                                               "Ext. room setp. (5)", "Vacation (6)", "Holiday (7)",
                                               "Fault (9)", "Maintenance (10)", "Ext. flow setp. (11)",
                                               "Special operation (0)", "Window contact (1)", "External (2)",
                                               "Calendar (3)", "Internal (4)", "Ext. room setp. (6)"}));
}

TEST(SimCanValue, UnknownUnitsAndValuesGiveTheUnknownText)
{
    EXPECT_EQ(r700SimCanValue().GetText(), "-?-"); // nothing received yet, no report

    // The values lie just outside what their unit knows: 12 follows the 11 that unit 48 still
    // names, and 7 follows the 6 of unit 49.
    struct Case {
        int32_t value;
        int32_t unit;
        const char* report;
    } cases[] = {
        {0, 80, "invalid simulation unit"},  {0, -7, "invalid simulation unit"},
        {2, 43, "invalid simulation value"}, {-1, 44, "invalid simulation value"},
        {3, 47, "invalid simulation value"}, {12, 48, "invalid simulation value"},
        {7, 49, "invalid simulation value"},
    };
    for (const Case& c : cases) {
        // A fresh recorder for each case, so a report from an earlier case cannot satisfy this
        // one.
        ExpectAsserts asserts;
        EXPECT_EQ(Text(c.value, c.unit), "-?-") << c.value << " unit " << c.unit;
        EXPECT_TRUE(asserts.Saw(c.report)) << c.value << " unit " << c.unit;
    }
}

TEST(SimCanValue, ChangesAreCountedOncePerDifference)
{
    // A change is a difference in value, unit or status. The repeated 215 with unit 1 counts once,
    // and the same 215 with unit 7 counts again. SetStatus(false) counts nothing because the
    // status is false from the start.
    r700SimCanValueEing v;
    EXPECT_EQ(v.GetUnit(), -1);
    v.SetValue(215, 1);
    v.SetValue(215, 1);
    EXPECT_EQ(v.GetChangeCounter(), 1);
    v.SetValue(215, 7);
    EXPECT_EQ(v.GetChangeCounter(), 2);
    v.SetStatus(false);
    EXPECT_EQ(v.GetChangeCounter(), 2);
    v.SetStatus(true);
    v.SetStatus(true);
    EXPECT_EQ(v.GetChangeCounter(), 3);

    v.Reset(0);
    EXPECT_EQ(v.GetChangeCounter(), 0);
    EXPECT_EQ(v.GetUnit(), -1);
    v.SetValue(215, 7); // same value: the forgotten unit makes it a change
    EXPECT_EQ(v.GetChangeCounter(), 1);
}

TEST(SimCanValue, FaultyTemperatureShowsTheCircuitValue)
{
    // With the fault status set, a temperature gives way to the end of the scale on its own side:
    // -35 reads -9999.9 and 35 reads 9999.9. The sign of the value decides, so both are tried.
    r700SimCanValueEing v;
    v.SetValue(-35, 1);
    v.SetStatus(true);
    EXPECT_EQ(v.GetText(), "-9999.9 [°C]");
    v.SetValue(35, 1);
    EXPECT_EQ(v.GetText(), "9999.9 [°C]");
    v.SetValue(35, 8); // not a temperature: the fault does not replace it
    EXPECT_EQ(v.GetText(), "3.5 [%]");
}

TEST(SimBenWert, DefaultRangesByUnitAndStorage)
{
    // The unit is asked before the storage type: units 43, 44 and 78 give 0 to 1 in any storage
    // listed here, and unit 60 gives 1440 even for S8, whose own maximum is 127. Unit 1 falls
    // through to the limits of the type.
    struct Case {
        int32_t eh;
        EepromTyp typ;
        WertRange range;
    } cases[] = {
        {43, S8, {0, 1}},          {44, U32, {0, 1}},    {78, S16, {0, 1}},
        {60, S8, {0, 1440}},       {1, S8, {-128, 127}}, {1, U8, {0, 255}},
        {1, S16, {-32768, 32767}}, {1, U16, {0, 65535}}, {1, S32, {INT32_MIN, INT32_MAX}},
    };
    for (const Case& c : cases) {
        const WertRange r = r700SimBenWert::GetDefaultWertRange(c.eh, c.typ);
        EXPECT_EQ(r.Min, c.range.Min) << c.eh << " " << c.typ;
        EXPECT_EQ(r.Max, c.range.Max) << c.eh << " " << c.typ;
    }
    // The upper limit of U32, 4294967295, does not fit a signed 32-bit number. Unit 1 with U32 is
    // therefore reported by an assertion, yet a range still comes back.
    ExpectAsserts asserts;
    EXPECT_EQ(r700SimBenWert::GetDefaultWertRange(1, U32).Min, INT32_MIN);
    EXPECT_TRUE(asserts.Saw("Assert failure"));
}

TEST(SimBenWert, UnitsRangesAndTheRoomSensorMode)
{
    r700SimBenWert wert;
    EXPECT_EQ(wert.GetEinheit(), 1);
    EXPECT_EQ(wert.GetWert().GetTyp(), S32);
    // Set while the cell is still S32, so that the change to U8 finds a value beyond 255 to clamp.
    wert.GetWert() = 300;
    wert.SetEinheit(Einheit(8), U8);
    EXPECT_EQ(wert.GetWert().GetTyp(), U8);
    EXPECT_EQ(wert.GetWert().GetMax(), 255);
    EXPECT_EQ(wert.GetWert().GetWert(), 255); // clamped into the new range
    wert.SetEinheitStdBereich(Einheit(60));
    EXPECT_EQ(wert.GetWert().GetMax(), 1440);
    // A range given along with the unit takes the place of the unit's default one.
    wert.SetEinheitStdBereich(Einheit(1), WertRange{-50, 50});
    EXPECT_EQ(wert.GetWert().GetMin(), -50);
    wert.SetEinheitWie(Wert("x", 0, Einheit(7), {-2000, 2000}, S16));
    EXPECT_EQ(wert.GetEinheit(), 7);
    EXPECT_EQ(wert.GetWert().GetMax(), 2000);

    // For an input, unit 46 combines a temperature with a mode. The cell itself reports 46, while
    // the number inside carries the plain temperature unit 1 and the mode is held apart. Changing
    // to unit 8 takes the mode away again.
    r700SimBenEing eing;
    eing.SetEinheitBereich(Einheit(46), {-450, 450});
    EXPECT_EQ(eing.GetEinheit(), 46);
    EXPECT_EQ(eing.GetWert().GetEinheit(), 1);
    EXPECT_TRUE(eing.HatModus());
    eing.SetEinheitBereich(Einheit(8), {0, 1000});
    EXPECT_EQ(eing.GetEinheit(), 8);
    EXPECT_FALSE(eing.HatModus());
}

TEST(SimWertCan, CellsGiveTheirOwnMembersAndCopyWhole)
{
    r700SimWertCanValue ausgang(true);
    EXPECT_TRUE(ausgang.IsReadOnly());
    ausgang.GetCanValue().SetValue(1, 43);
    ausgang.GetBenWert().GetWert() = 55;
    ausgang.GetBenWert().SetGeaendert(true);
    // Reads through the const base class, so the const accessor must reach the same member that
    // was written above.
    EXPECT_EQ(static_cast<const r700SimWertCan&>(ausgang).GetCanValue().GetValue(), 1);

    // The copy takes over the bookkeeping as well as the values: the change count of 1, the user's
    // changed flag and the read-only mark.
    r700SimWertCanValue kopie(ausgang);
    EXPECT_TRUE(kopie.IsReadOnly());
    EXPECT_EQ(kopie.GetCanValue().GetChangeCounter(), 1);
    EXPECT_EQ(kopie.GetCanValue().GetUnit(), 43);
    EXPECT_EQ(kopie.GetBenWert().GetWert().GetWert(), 55);
    EXPECT_TRUE(kopie.GetBenWert().IsGeaendert());
    // Writing to the copy must leave the source at 1, which shows that the two share no state.
    kopie.GetCanValue().SetValue(0, 43);
    EXPECT_EQ(ausgang.GetCanValue().GetValue(), 1);

    r700SimWertCanValueEing eingang;
    EXPECT_FALSE(eingang.IsReadOnly());
    eingang.GetBenWert().SetEinheitBereich(Einheit(46), {-450, 450});
    eingang.GetBenWert().GetModus() = 2;
    eingang.GetCanValue().SetStatus(true);
    r700SimWertCan& basis = eingang;
    EXPECT_EQ(basis.GetBenWert().GetEinheit(), 46); // through the base: still the input's rule
    r700SimWertCanValueEing kopieEing(eingang);
    EXPECT_EQ(kopieEing.GetBenWert().GetModus().GetWert(), 2);
    EXPECT_TRUE(kopieEing.GetBenWert().HatModus());
    EXPECT_TRUE(kopieEing.GetCanValue().GetStatus());
}

TEST(SimWertButton, PressRules)
{
    // An impulse acts on the press alone; letting go requests nothing and marks no change.
    r700SimWertButtonImpuls impuls("Reset");
    impuls.Press(true);
    EXPECT_EQ(impuls.GetRequested(), 1);
    EXPECT_TRUE(impuls.IsChanged());
    // Clears the mark left by the press, so the next check sees only what the release does. The
    // same is done for the button below.
    impuls.SetChanged(false);
    impuls.Press(false);
    EXPECT_FALSE(impuls.IsChanged());

    // This one follows the finger: pressing requests 1, letting go requests 0, and both count as
    // changes.
    r700SimWertButtonTaster taster("Hand");
    taster.Press(true);
    EXPECT_EQ(taster.GetRequested(), 1);
    taster.SetChanged(false);
    taster.Press(false);
    EXPECT_EQ(taster.GetRequested(), 0);
    EXPECT_TRUE(taster.IsChanged());

    // A toggle requests the opposite of the simulated value, not of its own last request: at 1 a
    // press asks for 0, and the next label is the one of the requested state.
    r700SimWertButtonToggle toggle("Aus", "Ein");
    EXPECT_EQ(toggle.GetLabels().size(), 2u);
    toggle.SetSimValue(1);
    EXPECT_EQ(toggle.GetLabel(), "Ein");
    toggle.Press(true);
    EXPECT_EQ(toggle.GetRequested(), 0);
    EXPECT_EQ(toggle.GetNextLabel(), "Aus");
    toggle.SetSimValue(0);
    toggle.Press(true);
    EXPECT_EQ(toggle.GetNextLabel(), "Ein");

    // -1 is accepted as a state without a label and disables the button. With two labels the valid
    // indices are 0 and 1, so 2 is reported once and the earlier -1 stays.
    toggle.SetSimValue(-1);
    EXPECT_FALSE(toggle.IsEnabled());
    ExpectAsserts asserts;
    toggle.SetSimValue(2);
    EXPECT_EQ(toggle.GetSimValue(), -1);
    EXPECT_EQ(asserts.Count(), 1u);

    r700SimButtonListe liste;
    AddSimButton(liste, std::make_shared<r700SimWertButtonImpuls>("A"));
    EXPECT_EQ(liste.size(), 1u);
}

TEST(SimWertEnum, BindsAValueAndRefusesNone)
{
    WertRmfModus modus("m", 2, U8);
    // The binding keeps a pointer, not a copy: the 3 assigned to modus afterwards is read through
    // it. The bound value must therefore outlive the binding.
    r700SimWertEnum bindung(&modus);
    EXPECT_EQ(bindung.GetWert(), 2);
    modus = 3;
    EXPECT_EQ(bindung.GetWert(), 3);
    ExpectAsserts asserts;
    // Binding null is reported by an assertion, and the object stays usable: reading it gives -1.
    // The text checked below is the asserted condition, so renaming that member means changing it
    // here too.
    r700SimWertEnum leer(nullptr);
    EXPECT_TRUE(asserts.Saw("m_pWert != 0"));
    EXPECT_EQ(leer.GetWert(), -1);
}

} // namespace
