// The output record: image record, project element, type rules, pairs,
// designation groups and texts, copying and comparing.
#include "BusTestSupport.h"
#include "codec/DatEeprom.h"
#include "Rgl700/values/DataAusVar.h"
#include "Rgl700/io/DataAusgang.h"
#include "RglTestSupport.h"
#include "TestRegler.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using pelkotest::Gespeichert;
using pelkotest::Leser;
using rgltest::TestRegler;

namespace
{

// The bytes an output writes into an image pre-filled with 0xA5.
std::vector<uint8_t> AusgangRecord(const r700Ausgang& aus)
{
    // The extra byte behind the record stands as a guard, and the 0xA5 fill makes bytes the writer
    // leaves alone distinguishable from bytes it sets to zero.
    DatEeprom image;
    image.Alloc(AusgEepromSize + 1, 0xA5);
    char* pos = image.GetData();
    aus.SchreibEeprom(pos);
    // SchreibEeprom advances the pointer it is given. It has to move by the full record size even
    // though it leaves the tail of the record unwritten, because the next record would start at
    // that position.
    EXPECT_EQ(pos - image.GetData(), AusgEepromSize);
    return std::vector<uint8_t>(image.GetData(), image.GetData() + AusgEepromSize + 1);
}

// Reads a record into output nr of the controller; gives the read messages.
size_t AusgangLies(TestRegler& regler, int nr, const std::vector<uint8_t>& bytes, int32_t version = 21)
{
    DatEeprom image;
    image.Alloc(AusgEepromSize, 0);
    // The format version has to be set before LiesEeprom runs, since the reader decides by it
    // which bytes to use and how to interpret the group number.
    image.SetDataFormatVersion(version);
    // Copies exactly one record, so the guard byte that AusgangRecord appends is dropped. The
    // vector must hold at least AusgEepromSize bytes.
    std::copy(bytes.begin(), bytes.begin() + AusgEepromSize, image.GetData());
    const char* pos = image.GetData();
    regler.ausgaenge[size_t(nr)].LiesEeprom(image, pos);
    EXPECT_EQ(pos - image.GetData(), AusgEepromSize);
    return image.GetErrors().size();
}

} // namespace

TEST(Ausgang, FreshRecordBytes)
{
    TestRegler regler;
    const std::vector<uint8_t> bytes = AusgangRecord(regler.ausgaenge[1]);
    // Multi-byte values are stored low byte first: bytes 28 and 29 give 0x03E8 = 1000, and bytes
    // 70 and 71 give 0x076C = 1900. The 100 at byte 20, the 1000 at 28 and 32, the 150 at 36 and
    // the 1 at 75 are the same defaults that the project element shows as mgrs2, pgrs2, awe, lz
    // and lzbgr.
    std::map<size_t, uint8_t> gesetzt{{4, 0x02},  {20, 0x64}, {28, 0xE8}, {29, 0x03}, {32, 0xE8}, {33, 0x03},
                                      {36, 0x96}, {68, 0x01}, {69, 0x01}, {70, 0x6C}, {71, 0x07}, {75, 0x01}};
    for (size_t i = 0; i <= 75; ++i)
        EXPECT_EQ(bytes[i], gesetzt.count(i) ? gesetzt[i] : 0) << "byte " << i;
    for (size_t i = 76; i <= 128; ++i)
        EXPECT_EQ(bytes[i], 0xA5) << "byte " << i << " is not written";
}

// Every field of a used output at its offset of the image table.
TEST(Ausgang, RecordBytesOfEveryField)
{
    TestRegler regler;
    r700Ausgang& aus = regler.ausgaenge[13];
    aus.SetTyp(r700Ausgang::PWM);
    aus.SetBez(1, 2, 3);
    // Each value differs from the default of a fresh output, so a key that matches no cell shows
    // up in the byte comparison. Two-byte values use different high and low bytes to expose a
    // swapped order: hw = 0x0203 must appear as 0x03 at byte 6 and 0x02 at byte 7.
    const std::pair<const char*, int32_t> werte[] = {{"betr", r700Ausgang::Hand},
                                                     {"wp", 1},
                                                     {"hw", 0x0203},
                                                     {"verz", 0x0405},
                                                     {"nl", 0x0607},
                                                     {"mgrs1", 0x08},
                                                     {"mgrs2", 0x0309},
                                                     {"pgrs1", 0x0A},
                                                     {"pgrs2", 0x030B},
                                                     {"awe", 0x030C},
                                                     {"awa", 0x0D},
                                                     {"lz", 0x0E},
                                                     {"bed", 2},
                                                     {"asb", 1},
                                                     {"ass", 0x0F},
                                                     {"lzbgr", 0}};
    for (auto [key, wert] : werte)
        for (WertBase* w : aus.GetWerte())
            if (w->GetXmlName() == key) {
                *dynamic_cast<Wert*>(w) = wert;
                // Reads the value back at once, so that a cell rule which clamps or refuses a test
                // value is reported under its key and not as a puzzling byte difference further
                // down.
                ASSERT_EQ(w->GetWert(), wert) << key;
            }
    const std::vector<uint8_t> bytes = AusgangRecord(aus);
    // Offsets not listed must be zero. That includes byte 75, which is 1 in a fresh record and
    // becomes 0 here because lzbgr was set to 0.
    const std::map<size_t, uint8_t> gesetzt{
        {0, 0x01},  {1, 0x02},  {2, 0x03},  {3, 0x05},  {4, 0x04},  {5, 0x01},  {6, 0x03},  {7, 0x02},
        {8, 0x05},  {9, 0x04},  {12, 0x07}, {13, 0x06}, {16, 0x08}, {20, 0x09}, {21, 0x03}, {24, 0x0A},
        {28, 0x0B}, {29, 0x03}, {32, 0x0C}, {33, 0x03}, {34, 0x0D}, {36, 0x0E}, {40, 0x02}, {41, 0x01},
        {42, 0x0F}, {68, 0x01}, {69, 0x01}, {70, 0x6C}, {71, 0x07}};
    for (size_t i = 0; i <= 75; ++i)
        EXPECT_EQ(bytes[i], gesetzt.count(i) ? gesetzt.at(i) : 0) << "byte " << i;
}

TEST(Ausgang, RecordRoundTrip)
{
    TestRegler regler;
    r700Ausgang& aus = regler.ausgaenge[12];
    aus.SetTyp(r700Ausgang::PWM);
    aus.SetAnalogBereiche(r700Ausgang::PWM);
    aus.SetBez(2, 4, 1);
    aus.GetBetr() = r700Ausgang::Hand;
    aus.GetHw() = 555;
    TestRegler ziel;
    // Reading goes into a second controller, so nothing can match merely because it was left over
    // from the output that was written.
    EXPECT_EQ(AusgangLies(ziel, 12, AusgangRecord(aus)), 0u);
    const r700Ausgang& gelesen = ziel.ausgaenge[12];
    EXPECT_EQ(gelesen.GetTyp().GetWert(), r700Ausgang::PWM);
    EXPECT_EQ(gelesen.GetHw().GetWert(), 555);
    // The target never had SetAnalogBereiche called by the test, so unit 8 of the hand value has
    // to follow from the PWM type in the record.
    EXPECT_EQ(gelesen.GetHw().GetEinheit(), 8);
    EXPECT_TRUE(gelesen.IstGleich(aus));
    // For a PWM output group 2 is the PWM table. Entry 4 gives the short text and the index 1 is
    // appended after a blank.
    EXPECT_EQ(gelesen.GetBez(), "PWM Ladep.-Speicher 1");
}

TEST(Ausgang, OldImageVersions)
{
    TestRegler regler;
    r700Ausgang& aus = regler.ausgaenge[12];
    aus.SetTyp(r700Ausgang::Analog010);
    aus.SetBez(2, 5, 0);
    std::vector<uint8_t> bytes = AusgangRecord(aus);
    // Bytes 41, 42 and 75 hold asb, ass and lzbgr. Bytes 41 and 75 get the opposite of their
    // defaults, so the checks below can tell a value that was read from one that was skipped.
    bytes[41] = 1;
    bytes[42] = 0x10;
    bytes[75] = 0;
    regler.bdb.SetText(5, "Benutzer");

    TestRegler v3;
    // The user-defined text is looked up in the controller that owns the output, so the reading
    // controller needs its own entry 5.
    v3.bdb.SetText(5, "Benutzer");
    AusgangLies(v3, 12, bytes, 3);
    // An analogue output has the groups general, ventilation, 0-10V and user-defined, numbered 0
    // to 3. Version 3 data with group 2 therefore has to be moved to 3, or entry 5 would show a
    // 0-10V text instead of the user's own.
    EXPECT_EQ(v3.ausgaenge[12].GetBezGrp(), 3) << "group 2 meant the user-defined group";
    EXPECT_EQ(v3.ausgaenge[12].GetBez(), "Benutzer");
    EXPECT_EQ(AusgangRecord(v3.ausgaenge[12])[41], 0) << "EIN wenn stays at its default";
    EXPECT_EQ(AusgangRecord(v3.ausgaenge[12])[75], 1) << "Laufzeitbegrenzung stays at its default";

    TestRegler v6;
    // The same bytes read as version 6 are taken literally: group 2 stays 2, and bytes 41 and 75
    // reach their cells.
    AusgangLies(v6, 12, bytes, 6);
    EXPECT_EQ(v6.ausgaenge[12].GetBezGrp(), 2);
    EXPECT_EQ(AusgangRecord(v6.ausgaenge[12])[41], 1);
    EXPECT_EQ(AusgangRecord(v6.ausgaenge[12])[75], 0);
}

TEST(Ausgang, ReadModesAndHandValues)
{
    TestRegler regler;
    r700Ausgang& aus = regler.ausgaenge[1];
    aus.SetTyp(r700Ausgang::Drehzahlregelung);
    aus.GetBetr() = r700Ausgang::Hand;
    std::vector<uint8_t> bytes = AusgangRecord(regler.ausgaenge[1]);

    // Type 1 over "Hand": the mode becomes "Automatik"; byte 4 = 4 is refused.
    bytes[3] = 1;
    bytes[4] = 4;
    // Would make the hand value 255 if it were read. The expected count of one message covers the
    // refused mode alone, so these bytes must not cause a second one.
    bytes[6] = 0xFF;
    EXPECT_EQ(AusgangLies(regler, 1, bytes), 1u);
    EXPECT_EQ(aus.GetBetr().GetWert(), r700Ausgang::Automatik);
    EXPECT_EQ(aus.GetHw().GetWert(), 0) << "bytes 6-7 of a switching output are ignored";

    // With type 2 the same mode byte 4 is accepted as Hand, so the single message now comes from
    // the hand value 31, one above the limit.
    bytes[3] = 2;
    bytes[4] = 4;
    bytes[6] = 31;
    bytes[7] = 0;
    EXPECT_EQ(AusgangLies(regler, 1, bytes), 1u) << "hand value above 30";
    EXPECT_EQ(aus.GetBetr().GetWert(), r700Ausgang::Hand);
}

TEST(Ausgang, PairPartIsResetOnce)
{
    TestRegler regler;
    // Output 4 gets a type and a designation of its own first, so that there is something for
    // PruefePaarTeil to reset once output 3 is a pair.
    regler.ausgaenge[4].SetTyp(r700Ausgang::Schaltausgang);
    regler.ausgaenge[4].SetBez(0, 3, 0);
    regler.ausgaenge[3].SetTyp(r700Ausgang::Ausgangspaar);
    regler.ausgaenge[3].SetBez(0, 5, 2);
    EXPECT_TRUE(regler.ausgaenge[4].PruefePaarTeil());
    EXPECT_TRUE(regler.ausgaenge[4].IsPaarTeil());
    EXPECT_EQ(regler.ausgaenge[4].GetTyp().GetWert(), 0);
    // The pair part shows the designation of the output before it: entry 5 of the pair table with
    // index 2. Its group list is also that of a pair, the pair table and the user-defined texts.
    EXPECT_EQ(regler.ausgaenge[4].GetBez(), "Jalousie 2");
    EXPECT_EQ(regler.ausgaenge[4].GetBezGruppen().size(), 2u);

    // The reset belongs to the moment an output becomes a pair part. Repeating the check must
    // leave later changes alone, otherwise a designation chosen for the second half would be lost
    // on the next call.
    regler.ausgaenge[4].SetBez(0, 7, 0);
    EXPECT_TRUE(regler.ausgaenge[4].PruefePaarTeil());
    EXPECT_EQ(regler.ausgaenge[4].GetBezNr(), 7) << "no second reset";
    // The type is 0 here, yet the output counts as used because it is the second half of a pair.
    // Testing the type alone is therefore not enough to find free outputs.
    EXPECT_FALSE(regler.ausgaenge[4].Unbenutzt());

    // When output 3 stops being a pair, the next check takes the pair-part state from output 4,
    // and its type 0 then means unused again.
    regler.ausgaenge[3].SetTyp(r700Ausgang::Schaltausgang);
    EXPECT_FALSE(regler.ausgaenge[4].PruefePaarTeil());
    EXPECT_TRUE(regler.ausgaenge[4].Unbenutzt());
}

TEST(Ausgang, ProjectElement)
{
    TestRegler regler;
    // An unused output writes no element at all, so only the surrounding root remains.
    EXPECT_EQ(Gespeichert([&](d2aIOHandlerXMLWrite& w) { regler.ausgaenge[5].Save(w); }), "\r\n<r>\r\n</r>");
    regler.ausgaenge[3].SetTyp(r700Ausgang::Ausgangspaar);
    regler.ausgaenge[4].PruefePaarTeil();
    // A pair part is saved although its type is 0. The element holds default values and has no
    // attribute for the pair membership, which follows from the type of output 3.
    EXPECT_EQ(
        Gespeichert([&](d2aIOHandlerXMLWrite& w) { regler.ausgaenge[4].Save(w); }),
        "\r\n<r>\r\n    <aus nr=\"4\" bgrp=\"0\" bnr=\"0\" bidx=\"0\" typ=\"0\" mgrs1=\"0\" mgrs2=\"100\" "
        "pgrs1=\"0\" pgrs2=\"1000\" awa=\"0\" awe=\"1000\" asb=\"0\" ass=\"0\" wp=\"0\" verz=\"0\" nl=\"0\" "
        "lz=\"150\" lzbgr=\"1\" bed=\"0\" betr=\"2\" hw=\"0\"/>\r\n</r>");

    r700Ausgang& aus = regler.ausgaenge[13];
    aus.SetTyp(r700Ausgang::Analog010);
    aus.SetBez(3, 4, 0);
    aus.GetBetr() = r700Ausgang::Hand;
    aus.GetHw() = 777;
    const std::string xml = Gespeichert([&](d2aIOHandlerXMLWrite& w) { aus.Save(w); });
    // Cuts the single element out of the surrounding root; the 2 covers the closing characters
    // themselves.
    const std::string element = xml.substr(xml.find("<aus"), xml.find("/>") + 2 - xml.find("<aus"));

    TestRegler ziel;
    // The element appended behind it shows where the reader stands after Load: exactly one element
    // must have been consumed.
    Leser leser(element + "<next/>");
    ziel.ausgaenge[13].Load(leser.reader);
    EXPECT_TRUE(ziel.ausgaenge[13].IstGleich(aus));
    EXPECT_EQ(leser.reader.GetTagName(), "next");

    // Another output's element is not consumed and leaves this one reset.
    ziel.ausgaenge[5].SetTyp(r700Ausgang::Schaltausgang);
    Leser anderer(element);
    // The element carries nr 13, so output 5 must leave it for its real owner. The type set just
    // before shows that the reset happens even when no element matches.
    ziel.ausgaenge[5].Load(anderer.reader);
    EXPECT_TRUE(ziel.ausgaenge[5].Unbenutzt());
    EXPECT_EQ(anderer.reader.GetTagName(), "aus");
}

TEST(Ausgang, ProjectValuesPassTheirRules)
{
    TestRegler regler;
    // Each bad attribute meets a different rule: 40 lies outside the 32 general entries and
    // becomes 0, 99999 is limited to the maximum, -5 is raised to 0, and the unknown mode 7 leaves
    // the default in place.
    Leser leser(
        "<aus nr=\"1\" bgrp=\"0\" bnr=\"40\" bidx=\"0\" typ=\"2\" verz=\"99999\" hw=\"-5\" wp=\"7\"/>");
    r700Ausgang& aus = regler.ausgaenge[1];
    aus.Load(leser.reader);
    EXPECT_EQ(aus.GetTyp().GetWert(), 2);
    EXPECT_EQ(aus.GetHw().GetWert(), 0);
    EXPECT_EQ(aus.GetBezNr(), 0) << "number outside the general list";
    const std::vector<uint8_t> bytes = AusgangRecord(aus);
    // Puts the delay together from its low byte at 8 and its high byte at 9; the shift binds more
    // tightly than the OR. The maximum 1859 is 0x0743, stored as 0x43 and 0x07.
    EXPECT_EQ(bytes[8] | bytes[9] << 8, 1859) << "delay clamped into its range";
    EXPECT_EQ(bytes[5], 0) << "a mode the enumeration does not know is refused";
}

TEST(Ausgang, OldProjectFileGroup)
{
    // The project file has the same group change as the image, with the border between 1.0.5 and
    // 1.0.6. Type 5 has four groups, so an old group 2 has to become 3 to stay user-defined.
    for (auto [version, grp] : {std::pair{"1.0.5", 3}, std::pair{"1.0.6", 2}}) {
        bustest::Reader reader;
        reader.Start("<aus nr=\"12\" bgrp=\"2\" bnr=\"1\" bidx=\"0\" typ=\"5\"/>", version);
        TestRegler regler;
        regler.ausgaenge[12].Load(reader);
        EXPECT_EQ(regler.ausgaenge[12].GetBezGrp(), grp) << version;
    }
}

TEST(Ausgang, DesignationTexts)
{
    // The type decides which table a group number selects. Group 2 is the PWM table for PWM, the
    // 0-10V table for Analog010 and the user-defined texts for a switching output. Number 32 is
    // one past the last general entry and gives the error text.
    struct Case {
        int typ, grp, nr, idx;
        const char* text;
    } cases[] = {
        {r700Ausgang::PWM, 2, 4, 0, "PWM Ladep.-Speicher"},
        {r700Ausgang::Analog010, 2, 4, 0, "0-10V Ladep.-Speicher"},
        {r700Ausgang::Schaltausgang, 1, 3, 2, "Zuluftventilator 2"},
        {r700Ausgang::Schaltausgang, 0, 0, 0, "------------"},
        {r700Ausgang::Ausgangspaar, 0, 11, 0, "Ventil-Fernwärme"},
        {r700Ausgang::TypUnbenutzt, 0, 0, 0, "unbenutzt"},
        {r700Ausgang::Schaltausgang, 2, 7, 1, "Sieben 1"},
        {r700Ausgang::Schaltausgang, 0, 32, 0, "Fehler"},
    };
    TestRegler regler;
    regler.bdb.SetText(7, "Sieben");
    r700Ausgang& aus = regler.ausgaenge[12];
    for (const Case& c : cases) {
        aus.SetTyp(c.typ);
        aus.SetBez(c.grp, c.nr, c.idx);
        EXPECT_EQ(aus.GetBez().utf8_string(), c.text);
    }
    aus.SetTyp(r700Ausgang::Schaltausgang);
    aus.SetBez(2, 7, 0);
    EXPECT_EQ(aus.GetBezListIdx(), 7);
    // The ventilation group has only five entries. SetBez keeps the 7 all the same, so the list
    // index becomes -1 and the text shows the error, whereas loading a project replaces such a
    // number with 0.
    aus.SetBez(1, 7, 0);
    EXPECT_EQ(aus.GetBezListIdx(), -1);
    EXPECT_EQ(aus.GetText(), "A12 - Fehler");
    aus.SetBez(0, 0, 0);
    EXPECT_EQ(aus.GetText(), "A12 - ------------");
}

// Every standard table of outputs, short and long text, as the installer
// reads them in the designation choice (source texts, no catalogue).
TEST(Ausgang, StandardDesignationTables)
{
    // An entry's position is the number that records and project files store. Inserting or moving
    // an entry would give existing installations different designations, so the order matters as
    // much as the texts.
    struct Tabelle {
        r700AusBezTabelle tabelle;
        std::vector<std::pair<const char*, const char*>> eintraege;
    };
    const Tabelle tabellen[] = {
        {AusBezAll,
         {{"------------", "------------"},
          {"Heizkreispumpe", "Heizkreispumpe"},
          {"Solarpumpe", "Solarpumpe"},
          {"Ladepumpe", "Ladepumpe"},
          {"Ladepumpe-Speicher", "Speicherladepumpe"},
          {"Ladepumpe-Warmwasser", "Warmwasserladepumpe"},
          {"Ventil", "Ventil"},
          {"Ventil-Solar", "Solarventil"},
          {"Ventil-HzRL", "Heizkreisrücklaufventil"},
          {"Ventil-Warmwasser", "Warmwasserventil"},
          {"Anforderung Kessel", "Kesselanforderung"},
          {"Anforderung Brenner", "Brenneranforderung"},
          {"Anforderung Wärmepumpe", "Wärmepumpenanforderung"},
          {"Zirkulationspumpe", "Zirkulationspumpe"},
          {"Schichtventil", "Schichtventil"},
          {"Rücklaufanhebung", "Rücklaufanhebung"},
          {"Filterpumpe", "Filterpumpe"},
          {"Pumpe", "Pumpe"},
          {"Warmwasserpumpe", "Warmwasserpumpe"},
          {"Mischer-Heizkreis", "Heizkreismischer"},
          {"Mischer-RL-Anhebung", "Rücklaufanhebungsmischer"},
          {"Mischer-Kühlkreis", "Kühlkreismischer"},
          {"Wintergartenfenster", "Wintergartenfenster"},
          {"Jalousie", "Jalousie"},
          {"Raffstore", "Raffstore"},
          {"Rollladen", "Rollladen"},
          {"Rollo", "Rollo"},
          {"Markise", "Markise"},
          {"Dachrollo", "Dachrollo"},
          {"Fernwärmepumpe primär", "Fernwärmepumpe primär"},
          {"Fernwärmepumpe sekundär", "Fernwärmepumpe sekundär"},
          {"Ventil-Fernwärme", "Fernwärmeventil"}}},
        {AusBezKlima,
         {{"------------", "------------"},
          {"Ventilator", "Ventilator"},
          {"Klappe", "Klappe"},
          {"Zuluftventilator", "Zuluftventilator"},
          {"Abluftventilator", "Abluftventilator"}}},
        {AusBezPaar,
         {{"------------", "------------"},
          {"Mischer-Heizkreis", "Heizkreismischer"},
          {"Mischer-RL-Anhebung", "Rücklaufanhebungsmischer"},
          {"Mischer-Kühlkreis", "Kühlkreismischer"},
          {"Wintergartenfenster", "Wintergartenfenster"},
          {"Jalousie", "Jalousie"},
          {"Raffstore", "Raffstore"},
          {"Rollladen", "Rollladen"},
          {"Rollo", "Rollo"},
          {"Markise", "Markise"},
          {"Dachrollo", "Dachrollo"},
          {"Ventil-Fernwärme", "Fernwärmeventil"}}},
        {AusBez010V,
         {{"------------", "------------"},
          {"0-10V Heizkreispumpe", "0-10V Heizkreispumpe"},
          {"0-10V Solarpumpe", "0-10V Solarpumpe"},
          {"0-10V Ladepumpe", "0-10V Ladepumpe"},
          {"0-10V Ladep.-Speicher", "0-10V Speicherladepumpe"},
          {"0-10V Ladep.-Warmw.", "0-10V Warmwasserladepumpe"},
          {"0-10V Kessel", "0-10V Kessel"},
          {"0-10V Brenner", "0-10V Brenner"},
          {"0-10V Wärmepumpe", "0-10V Wärmepumpe"},
          {"0-10V Rücklaufanhebung", "0-10V Rücklaufanhebung"},
          {"0-10V Pumpe", "0-10V Pumpe"},
          {"0-10V Warmwasserpumpe", "0-10V Warmwasserpumpe"},
          {"0-10V Mischer-Heizkreis", "0-10V Heizkreismischer"},
          {"0-10V Mischer-RL-Anh.", "0-10V Rücklaufanhebungsmischer"},
          {"0-10V Mischer-Kühlkreis", "0-10V Kühlkreismischer"},
          {"0-10V Klappe", "0-10V Klappe"},
          {"0-10V Ventilator", "0-10V Ventilator"},
          {"0-10V Zuluftventilator", "0-10V Zuluftventilator"},
          {"0-10V Abluftventilator", "0-10V Abluftventilator"}}},
        {AusBezPWM,
         {{"------------", "------------"},
          {"PWM Heizkreispumpe", "PWM Heizkreispumpe"},
          {"PWM Solarpumpe", "PWM Solarpumpe"},
          {"PWM Ladepumpe", "PWM Ladepumpe"},
          {"PWM Ladep.-Speicher", "PWM Speicherladepumpe"},
          {"PWM Ladep.-Warmw.", "PWM Warmwasserladepumpe"},
          {"PWM Kessel", "PWM Kessel"},
          {"PWM Brenner", "PWM Brenner"},
          {"PWM Wärmepumpe", "PWM Wärmepumpe"},
          {"PWM Rücklaufanhebung", "PWM Rücklaufanhebung"},
          {"PWM Pumpe", "PWM Pumpe"},
          {"PWM Warmwasserpumpe", "PWM Warmwasserpumpe"}}},
    };
    for (const Tabelle& t : tabellen) {
        const r700BezList& liste = r700Ausgang::GetStandardListe(t.tabelle);
        // The sizes are asserted before the loop, because a shorter list would otherwise be
        // indexed past its end.
        ASSERT_EQ(liste.GetBezShortList().size(), t.eintraege.size()) << t.tabelle;
        ASSERT_EQ(liste.GetBezLongList().size(), t.eintraege.size()) << t.tabelle;
        for (size_t i = 0; i < t.eintraege.size(); ++i) {
            EXPECT_EQ(liste.GetBezShortList()[i].utf8_string(), t.eintraege[i].first)
                << t.tabelle << "/" << i;
            EXPECT_EQ(liste.GetBezLongList()[i].utf8_string(), t.eintraege[i].second)
                << t.tabelle << "/" << i;
        }
    }
}

TEST(Ausgang, GroupsAndListsPerKind)
{
    // The lengths stand in group order: 32 general, 5 ventilation, 19 for 0-10V, 12 for PWM or for
    // pairs, and 250 user-defined texts. An unused output has one group with a single entry.
    struct Case {
        int typ;
        std::vector<size_t> laengen;
    } cases[] = {
        {r700Ausgang::TypUnbenutzt, {1}},       {r700Ausgang::Schaltausgang, {32, 5, 250}},
        {r700Ausgang::Ausgangspaar, {12, 250}}, {r700Ausgang::Analog010, {32, 5, 19, 250}},
        {r700Ausgang::PWM, {32, 5, 12, 250}},
    };
    TestRegler regler;
    r700Ausgang& aus = regler.ausgaenge[12];
    for (const Case& c : cases) {
        aus.SetTyp(c.typ);
        const auto& listen = aus.GetBezListe();
        ASSERT_EQ(listen.size(), aus.GetBezGruppen().size()) << c.typ;
        for (size_t i = 0; i < listen.size(); ++i) {
            EXPECT_EQ(listen[i].GetBezShortList().size(), c.laengen[i]) << c.typ << "/" << i;
            EXPECT_EQ(aus.GetBezListLaenge(int(i)), int(c.laengen[i]));
        }
    }
    // The output still has the PWM type from the last case, so this reads the final group of the
    // longest kind of list.
    EXPECT_EQ(aus.GetBezGruppen().Last(), "Benutzerdef.");
}

TEST(Ausgang, TypeRules)
{
    TestRegler regler;
    r700Ausgang& aus = regler.ausgaenge[16];
    aus.SetTyp(r700Ausgang::PWM);
    aus.SetAnalogBereiche(r700Ausgang::PWM);
    aus.GetHw() = 800;
    EXPECT_EQ(aus.GetHw().GetEinheit(), 8);
    aus.SetTyp(r700Ausgang::Analog010);
    aus.SetAnalogBereiche(r700Ausgang::Analog010);
    // Changing between the analogue types keeps the raw number 800 and exchanges only its unit;
    // nothing is converted.
    EXPECT_EQ(aus.GetHw().GetWert(), 800);
    EXPECT_EQ(aus.GetHw().GetEinheit(), 13);

    // Output 16 has no pair: the mask's first entry instead.
    {
        // The scope covers only the call that is meant to assert, so an assert in the lines after
        // it is not expected.
        pelkotest::ExpectAsserts expect;
        aus.SetTyp(r700Ausgang::Ausgangspaar);
    }
    EXPECT_EQ(aus.GetTyp().GetWert(), 0);
    // A free-standing output with its own type mask, wide enough for a pair. It serves as the
    // source, while the answer depends on what the asked output allows: 16 refuses the pair type
    // and 1 accepts it.
    r700Ausgang paar(&regler, 3, 0xF);
    paar.SetTyp(r700Ausgang::Ausgangspaar);
    EXPECT_FALSE(regler.ausgaenge[16].KannTypUebernehmen(paar));
    EXPECT_TRUE(regler.ausgaenge[1].KannTypUebernehmen(paar));
}

TEST(Ausgang, TakingOverParameters)
{
    TestRegler quelle(250);
    r700Ausgang& src = quelle.ausgaenge[12];
    src.SetTyp(r700Ausgang::Analog010);
    // Entry 18 is the last of the 19 entries in the 0-10V table, so it is valid only where that
    // table is available.
    src.SetBez(2, 18, 0);
    TestRegler ziel(100);
    r700Ausgang& aus = ziel.ausgaenge[2];
    aus.UebernimmParameter(src);
    EXPECT_EQ(aus.GetTyp().GetWert(), 0) << "type 4 not allowed on output 2";
    // With type 0 only one group is left, so the copied group 2 would point behind the lists if it
    // were kept.
    EXPECT_EQ(aus.GetBezGrp(), 0) << "copied designation outside this output's lists is cleared";

    r700Ausgang& aus12 = ziel.ausgaenge[12];
    aus12.UebernimmParameter(src);
    EXPECT_EQ(aus12.GetTyp().GetWert(), r700Ausgang::Analog010);
    EXPECT_EQ(aus12.GetBezNr(), 18);

    // This output is not part of the controller's array, but its number 4 and its controller let
    // PruefePaarTeil find output 3. The check has to run after output 3 has become a pair.
    r700Ausgang teil(&quelle, 4, 3);
    quelle.ausgaenge[3].SetTyp(r700Ausgang::Ausgangspaar);
    teil.PruefePaarTeil();
    r700Ausgang& erster = ziel.ausgaenge[1];
    erster.UebernimmParameter(teil);
    EXPECT_FALSE(erster.IsPaarTeil()) << "output 1 has no output before it";
}

TEST(Ausgang, AssignRefusesOtherClasses)
{
    // A minimal sibling class. Assign takes a reference to the common base, so a wrong class can
    // be noticed only at run time.
    struct Anderer : RglEinAus {
        void Assign(const RglEinAus&) override {}
        RglEinAus* Clone() const override { return new Anderer; }
    } anderer;
    TestRegler regler;
    r700Ausgang& aus = regler.ausgaenge[1];
    aus.SetTyp(r700Ausgang::Schaltausgang);
    {
        pelkotest::ExpectAsserts expect;
        aus.Assign(anderer);
        EXPECT_TRUE(expect.Saw("psrc"));
    }
    // The refused assignment must leave the target exactly as it was, here still a switching
    // output.
    EXPECT_EQ(aus.GetTyp().GetWert(), 1);
    // Clone hands over ownership of a new object. Changing the type of the copy must not touch the
    // original until it is assigned back.
    std::unique_ptr<r700Ausgang> kopie(aus.Clone());
    kopie->SetTyp(0);
    aus.Assign(*kopie);
    EXPECT_TRUE(aus.Unbenutzt());
    EXPECT_TRUE(aus.IsAktiv());
}

TEST(Ausgang, DocumentationLines)
{
    TestRegler regler;
    r700Ausgang& aus = regler.ausgaenge[13];
    aus.SetTyp(r700Ausgang::PWM);
    aus.SetAnalogBereiche(r700Ausgang::PWM);
    aus.SetBez(2, 1, 0);
    aus.GetBetr() = r700Ausgang::Hand;
    aus.GetHw() = 500;
    const std::string doku = pelkotest::Doku([&](DokuTextFile& doc) { aus.ZuText(doc); });
    // The hand value 500 in unit 8 is printed with one decimal place as 50.0, joined to the mode
    // by a slash.
    for (const char* teil : {"Ausgang 13", "PWM", "Steuersignal", "PWM Heizkreispumpe", "Dominant Aus",
                             "Skalierung", "EIN wenn", "Handbetrieb", "Hand/50.0"}) {
        EXPECT_NE(doku.find(teil), std::string::npos) << teil << " in\n" << doku;
    }
    // The delay must not be listed for a PWM output, although the cell exists and is stored in its
    // record.
    EXPECT_EQ(doku.find("Verzögerung"), std::string::npos);

    r700Ausgang& leer = regler.ausgaenge[2];
    const std::string unbenutzt = pelkotest::Doku([&](DokuTextFile& doc) { leer.ZuText(doc); });
    EXPECT_NE(unbenutzt.find("unbenutzt"), std::string::npos);
    EXPECT_EQ(unbenutzt.find("Bezeichnung"), std::string::npos);
}

TEST(Ausgang, IstVerwendetThroughTheSwitchedOutputsOfBlockVariables)
{
    TestRegler regler;
    regler.ausgaenge[3].SetTyp(r700Ausgang::Ausgangspaar);
    ASSERT_TRUE(regler.ausgaenge[4].PruefePaarTeil());
    r700AusVar paar(&regler, r700AusVarTyp::Paar, "Av", "Mischer");
    paar.SetAusgang(3, true);
    r700AusVar leer(&regler, r700AusVarTyp::Schaltend, "Av", "Pumpe");
    // The list mixes a variable without an output, a null entry and the pair. Null entries have to
    // be skipped, and the search must go on behind them.
    const std::vector<const r700AusVar*> vars = {&leer, nullptr, &paar};
    EXPECT_TRUE(regler.ausgaenge[3].IstVerwendet(vars));
    EXPECT_TRUE(regler.ausgaenge[4].IstVerwendet(vars)) << "a pair part is switched through output 3";
    EXPECT_FALSE(regler.ausgaenge[5].IstVerwendet(vars));
    EXPECT_FALSE(regler.ausgaenge[3].IstVerwendet({}));
}

TEST(Ausgang, SimulationPollsByType)
{
    // A poll entry is the object and a subindex one below the output number, so output 13 is asked
    // under 12. A pair needs both objects, an analogue type only the analogue one, and an unused
    // output none.
    constexpr uint16_t Z = r700Ausgang::SimObjZustand, A = r700Ausgang::SimObjAnalog;
    struct Case {
        int nr;
        int32_t typ;
        r700SimPollListe erwartet;
    };
    const Case cases[] = {
        {2, r700Ausgang::TypUnbenutzt, {}},           {2, r700Ausgang::Schaltausgang, {{Z, 1}}},
        {2, r700Ausgang::Drehzahlregelung, {{A, 1}}}, {8, r700Ausgang::Ausgangspaar, {{Z, 7}, {A, 7}}},
        {13, r700Ausgang::Analog010, {{A, 12}}},      {13, r700Ausgang::PWM, {{A, 12}}},
    };
    for (const Case& c : cases) {
        TestRegler regler;
        regler.ausgaenge[size_t(c.nr)].SetTyp(c.typ);
        // The entry placed in the list beforehand shows that AddSimAnfragen appends. If it
        // replaced the content, the erase below would remove a real request and the comparison
        // would fail.
        r700SimPollListe liste = {{1, 1}};
        regler.ausgaenge[size_t(c.nr)].AddSimAnfragen(liste);
        liste.erase(liste.begin());
        EXPECT_EQ(liste, c.erwartet) << "type " << c.typ;
    }
    // The pair part of a pair on 8 and 9 polls its own state.
    TestRegler regler;
    regler.ausgaenge[8].SetTyp(r700Ausgang::Ausgangspaar);
    // Without this call output 9 would be a plain unused output and would ask for nothing. As a
    // pair part it asks only for its state; the analogue value is requested by output 8.
    regler.ausgaenge[9].PruefePaarTeil();
    r700SimPollListe liste;
    regler.ausgaenge[9].AddSimAnfragen(liste);
    EXPECT_EQ(liste, (r700SimPollListe{{Z, 8}}));
}

TEST(Ausgang, SimulationRepliesReachTheirCell)
{
    TestRegler regler;
    r700Ausgang& paar = regler.ausgaenge[3];
    paar.SetTyp(r700Ausgang::Ausgangspaar);
    // A reply consists of object, subindex, value and unit, and subindex 2 is output 3. For a pair
    // the state goes to the first cell and the analogue value to the second.
    paar.SetSimWert({r700Ausgang::SimObjZustand, 2, 1, 43});
    paar.SetSimWert({r700Ausgang::SimObjAnalog, 2, 470, 8});
    paar.SetSimWert({r700Ausgang::SimObjAnalog, 3, 999, 8}); // output 4's
    paar.SetSimWert({0x2050, 2, 999, 8});                    // not an output object
    EXPECT_EQ(paar.GetSimWert1().GetCanValue().GetValue(), 1);
    // A counter of 1 means that just one of the four replies reached this cell.
    EXPECT_EQ(paar.GetSimWert1().GetCanValue().GetChangeCounter(), 1);
    EXPECT_EQ(paar.GetSimWert2().GetCanValue().GetValue(), 470);
    EXPECT_EQ(paar.GetSimWert2().GetCanValue().GetUnit(), 8);
    EXPECT_TRUE(paar.GetSimWert1().IsReadOnly());
    EXPECT_TRUE(paar.GetSimWert2().IsReadOnly());

    r700Ausgang& pwm = regler.ausgaenge[13];
    pwm.SetTyp(r700Ausgang::PWM);
    // A PWM output has no state to show, so its analogue reply goes to the first cell, unlike that
    // of a pair. The second cell keeps unit -1, the mark of a cell that has received nothing.
    pwm.SetSimWert({r700Ausgang::SimObjAnalog, 12, 250, 8});
    EXPECT_EQ(pwm.GetSimWert1().GetCanValue().GetValue(), 250);
    EXPECT_EQ(pwm.GetSimWert2().GetCanValue().GetUnit(), -1);

    // Taking over another output's parameters keeps the own cells; a copy
    // carries them.
    r700Ausgang ziel = regler.ausgaenge[14];
    // Simulation values belong to the output they were received for and are not parameters, so
    // this transfer must leave them out.
    ziel.UebernimmParameter(pwm);
    EXPECT_EQ(ziel.GetSimWert1().GetCanValue().GetUnit(), -1);
    EXPECT_EQ(std::unique_ptr<r700Ausgang>(pwm.Clone())->GetSimWert1().GetCanValue().GetValue(), 250);
}
