// The heating-circuit block: its 290-byte record in its own order and the
// layouts of versions 6 and 1, the checks of the switch-off pairs, the
// external flow temperature's use, pins with the demand set temperature on
// top, older project files and the documentation by settings and sources.
#include "Rgl700/FunkHeizkreis/FunkHeizkreis.h"
#include "FunkBlockTestSupport.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{

// The test framework builds this fixture anew for each test, so a test does not see the blocks of
// another. SetUp registers the block functions before the test body creates any block.
struct FunkHeizkreisTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

// 291 bytes are compared for a record of 290, and the last must still be the fill byte 0xA5. The
// buffer starts out as zeros, so a field missing from the table below is expected to be 0.
TEST_F(FunkHeizkreisTest, NewBlockRecord)
{
    d2aSmrtPtr<r700FunkHeizkreis> funk = funktest::Neu<r700FunkHeizkreis>(*regler);
    std::vector<uint8_t> erwartet(291, 0);
    // An input takes 11 bytes with its value from the eighth on, so input 8 has its value at 11 *
    // 8 + 7 = 95.
    for (size_t ev : {0, 1, 2, 8})
        erwartet[11 * ev + 7] = 0x01; // the enable inputs and the time condition on
    // Input 14 has its value at byte 161: 650 tenths, the 65.0 that the dialog shows for the
    // external flow temperature.
    funktest::Setze(erwartet, 11 * 14 + 7, 650, 4);
    // One parameter per entry: where it starts, its number and how many bytes it takes. The 17
    // inputs end at 17 * 11 = 187, which is where the first entry begins.
    struct Feld {
        size_t offset;
        int32_t wert;
        size_t breite;
    } felder[] = {
        {187, 160, 4}, {191, 200, 4}, {199, 1, 1},    {205, 350, 2},   {207, 600, 2},  {209, 650, 2},
        {211, 200, 2}, {213, 400, 2}, {215, 60, 2},   {219, 600, 4},   {223, 1800, 4}, {229, 1, 1},
        {231, -5, 2},  {235, -5, 2},  {239, 10, 2},   {241, -10, 2},   {243, 200, 2},  {245, -20, 2},
        {249, 100, 2}, {253, 1, 1},   {254, 2, 1},    {255, -20, 2},   {259, -10, 2},  {261, 30, 2},
        {263, 50, 2},  {265, 50, 2},  {267, 1000, 2}, {272, 43200, 4}, {276, 50, 2},
    };
    for (const Feld& f : felder)
        funktest::Setze(erwartet, f.offset, f.wert, f.breite);
    erwartet[290] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 291), erwartet);
}

// Older layouts are cut out of a current record by leaving fields away. What follows a missing
// field moves forward, so the outputs start at 278, 276 or 272 depending on the version.
TEST_F(FunkHeizkreisTest, OlderImagesLackTheFrostDelayAndTheFlowMinimum)
{
    d2aSmrtPtr<r700FunkHeizkreis> quelle = funktest::Neu<r700FunkHeizkreis>(*regler);
    // Both values differ from the defaults 43200 and 50, so a field that was read can be told from
    // one the layout lacks.
    quelle->GetPar().VerzFrost = 600;
    quelle->GetPar().VorlIst = 20;
    // Marks the first output byte in the record, which lets the test check below that the outputs
    // landed at the expected offset.
    quelle->GetAusgang(2).SetAusgang(1, true);
    const std::vector<uint8_t> aktuell = funktest::Record(*quelle, 290);
    struct Case {
        int32_t version;
        size_t ausgaenge;
        int32_t verzFrost, vorlIst;
    } cases[] = {{21, 278, 600, 20}, {7, 278, 600, 20}, {6, 276, 600, 50}, {1, 272, 43200, 50}};
    for (const Case& c : cases) {
        // The first 272 bytes are common to the versions tested. The frost delay follows with 4
        // bytes and the flow minimum with 2, each only from its own version on. Version 6 thus has
        // the first but not the second, and version 1 has neither.
        std::vector<uint8_t> satz(aktuell.begin(), aktuell.begin() + 272);
        if (c.version >= r700FunkHeizkreis::VersionVerzFrost)
            satz.insert(satz.end(), aktuell.begin() + 272, aktuell.begin() + 276);
        if (c.version >= r700FunkHeizkreis::VersionVorlIst)
            satz.insert(satz.end(), aktuell.begin() + 276, aktuell.begin() + 278);
        satz.insert(satz.end(), aktuell.begin() + 278, aktuell.end());
        // Checks the image built here before the block reads it. A wrong cut would otherwise look
        // like a reading error.
        ASSERT_EQ(satz[c.ausgaenge], 0x01) << c.version;
        funktest::RecordImage image(satz, c.version);
        // A fresh block, so that the missing fields must end at the defaults 43200 and 50 and not
        // at the 600 and 20 of the source.
        d2aSmrtPtr<r700FunkHeizkreis> funk = funktest::Neu<r700FunkHeizkreis>(*regler);
        image.Lies(*funk);
        EXPECT_TRUE(image.Errors().empty()) << c.version;
        EXPECT_EQ(funk->GetPar().VerzFrost.GetWert(), c.verzFrost) << c.version;
        EXPECT_EQ(funk->GetPar().VorlIst.GetWert(), c.vorlIst) << c.version;
        EXPECT_TRUE(funk->GetAusgang(2).HatAusgang(1)) << c.version;
    }
}

// Each case writes one pair into an otherwise valid record and reads it back. Pairs must have the
// first value at or below the second, except the one at 239 and 241, where it is the other way
// round: -20 with -10 is reported. Equal values, such as 7 and 7, pass.
TEST_F(FunkHeizkreisTest, SwitchOffPairsOutOfOrderAreReportedAtTheSecondValue)
{
    struct Case {
        size_t ein, aus;
        int32_t wertEin, wertAus;
        // Null means that the pair is accepted. The literals are broken after \x9F because a hex
        // escape swallows any hex digits that follow, and both "er" and "en" begin with one.
        const char* meldung;
    } cases[] = {
        {231, 233, 10, 0, "wenn Normalbetrieb und T.Raum: Diff. Ein nicht kleiner oder gleich Diff. Aus"},
        {235, 237, 1, 0, "wenn Absenkbetrieb und T.Raum: Diff. Ein nicht kleiner"},
        {239, 241, -20, -10,
         "wenn T.Vorlauf: Diff. Ein nicht gr\xC3\xB6\xC3\x9F"
         "er oder gleich Diff. Aus"},
        {245, 247, 5, 0,
         "wenn T.Au\xC3\x9F"
         "en: Diff. Ein nicht kleiner"},
        {255, 257, 5, 0,
         "wenn Absenkbetrieb und T.Au\xC3\x9F"
         "en: Diff. Ein nicht kleiner"},
        {259, 261, 40, 30, "wenn T.Vorlauf: Diff. Ein nicht kleiner"},
        {231, 233, 7, 7, nullptr},
        {239, 241, -10, -10, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> satz = funktest::Record(*funktest::Neu<r700FunkHeizkreis>(*regler), 290);
        funktest::Setze(satz, c.ein, c.wertEin, 2);
        funktest::Setze(satz, c.aus, c.wertAus, 2);
        funktest::RecordImage image(satz);
        d2aSmrtPtr<r700FunkHeizkreis> funk = funktest::Neu<r700FunkHeizkreis>(*regler);
        image.Lies(*funk);
        if (!c.meldung) {
            EXPECT_TRUE(image.Errors().empty()) << c.ein;
            continue;
        }
        // Fatal because the message is indexed next. Exactly one error also means that the other
        // pairs of the record were found in order.
        ASSERT_EQ(image.Errors().size(), 1u) << c.ein;
        const std::string text = image.Errors()[0];
        // "Adresse 0x" and four hex digits make 14 characters. The address is that of the second
        // value of the pair, c.aus. The cast to unsigned makes the argument fit %X, since a size_t
        // may be wider.
        EXPECT_EQ(text.substr(0, 14),
                  wxString::Format("Adresse 0x%04X", unsigned(funktest::Bereich + funktest::Def + c.aus))
                      .utf8_string())
            << c.ein;
        EXPECT_NE(text.find(c.meldung), std::string::npos) << text;
        // The block's name must stand before the condition, so that the message can be assigned to
        // its block.
        EXPECT_NE(text.find(": " + funk->GetBez().utf8_string() + ", wenn "), std::string::npos) << text;
    }
}

// The use of TVLExt depends on another input: 3 while HeizVLExt is fed, otherwise 1. It is worked
// out in UpdateEinVarStates, so a newly built block still has 3 until the first call.
TEST_F(FunkHeizkreisTest, ExternalFlowTemperatureIsASetValueWhileItsSwitchIsFed)
{
    d2aSmrtPtr<r700FunkHeizkreis> funk = funktest::Neu<r700FunkHeizkreis>(*regler);
    r700EinVar& tvlExt = funk->GetEingang(r700FunkHeizkreis::TVLExt);
    EXPECT_EQ(tvlExt.GetBenTyp().GetWert(), 3) << "as built";
    funk->UpdateEinVarStates();
    EXPECT_EQ(tvlExt.GetBenTyp().GetWert(), 1);
    funk->GetEingang(r700FunkHeizkreis::HeizVLExt).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    // Setting the source is followed by the update, as the type is derived from the source and not
    // set along with it.
    funk->UpdateEinVarStates();
    EXPECT_EQ(tvlExt.GetBenTyp().GetWert(), 3);

    std::vector<uint8_t> satz = funktest::Record(*funk, 290);
    funktest::RecordImage image(satz);
    d2aSmrtPtr<r700FunkHeizkreis> gelesen = funktest::Neu<r700FunkHeizkreis>(*regler);
    // No update call follows here: the type must be right after Lies alone.
    image.Lies(*gelesen);
    EXPECT_EQ(gelesen->GetEingang(r700FunkHeizkreis::TVLExt).GetBenTyp().GetWert(), 3);
}

TEST_F(FunkHeizkreisTest, PinsWithTheDemandSetTemperatureOnTop)
{
    d2aSmrtPtr<r700FunkHeizkreis> funk = funktest::Neu<r700FunkHeizkreis>(*regler);
    // Held by reference, so the checks after Relayout at the end see the new rows and not a copy
    // of the old ones.
    const auto& fip = funk->GetFipDatas();
    ASSERT_EQ(fip.size(), 17u);
    for (size_t i = 0; i < fip.size(); ++i)
        EXPECT_EQ(fip[i].m_Row, i < 12 ? int(i) : -1) << i;
    EXPECT_EQ(fip[4].m_Label, "Raumtemp.");
    const auto& fop = funk->GetFopDatas();
    ASSERT_EQ(fop.size(), 25u);
    // The list order differs from the output numbers: output 21 comes first and pushes outputs 0,
    // 6, 7 and 9 back by one place, while output 22 keeps its own. Hidden pins take no row, so
    // record 10 sits in row 8.
    struct Rang {
        size_t record;
        int32_t ausgang;
        const char* text;
        int zeile;
    } raenge[] = {{0, 21, "Anf. Solltemp.", 0},  {1, 0, "Vorlaufsolltemp.", 1},
                  {7, 6, "Frostschutzbetr.", 7}, {8, 7, "Betriebsart", -1},
                  {10, 9, "Vorhaltezeit", 8},    {22, 22, "Vzgzeitz. Frost", -1}};
    for (const Rang& r : raenge) {
        EXPECT_EQ(fop[r.record].m_AusVar, funk->GetAV(r.ausgang)) << r.record;
        EXPECT_EQ(fop[r.record].m_Label, r.text) << r.record;
        EXPECT_EQ(fop[r.record].m_Row, r.zeile) << r.record;
    }
    // Showing output 7 puts it into row 8 and moves record 10 from 8 to 9. Input 12 gets the next
    // free row after 0 to 11.
    funk->GetAusgang(7).SetShowPin(true);
    funk->GetEingang(12).SetShowPin(true);
    funk->Relayout();
    EXPECT_EQ(fop[8].m_Row, 8) << "between Frost and VorhalteZ";
    EXPECT_EQ(fop[10].m_Row, 9);
    EXPECT_EQ(fip[12].m_Row, 12);
}

// The file is written with the later outputs shown. Loaded as an older version, the outputs that
// version did not have must be hidden, whatever the file says.
TEST_F(FunkHeizkreisTest, OlderFilesHideTheOutputsTheyDidNotHave)
{
    d2aSmrtPtr<r700FunkHeizkreis> funk = funktest::Neu<r700FunkHeizkreis>(*regler);
    for (int32_t av : {22, 23, 24})
        funk->GetAusgang(av).SetShowPin(true);
    funk->GetPar().Steilheit = 120;
    std::string text = funktest::Gespeichert(*funk);
    const std::vector<std::string> kinder = funktest::Kinder(text);
    // 17 inputs, then 44 values, then 25 outputs. The values therefore run from index 17 to 60,
    // and the first output is at 61.
    ASSERT_EQ(kinder.size(), 17u + 44 + 25);
    EXPECT_EQ(kinder[17], "wert Betrieb");
    EXPECT_EQ(kinder[60], "wert Regelgeschw");
    EXPECT_EQ(kinder[61], "av VLST");
    // The values in another order read the same.
    text = funktest::WertVor(text, "Betrieb", "Regelgeschw");
    // Output 21 is shown from 1.0.2 on, output 22 from 1.0.10 and outputs 23 and 24 from 1.0.20.
    // The version just before each later limit is included as well.
    struct Case {
        const char* version;
        bool anfST, vzzFrost, raumNorm;
    } cases[] = {{"1.0.1", false, false, false}, {"1.0.2", true, false, false}, {"1.0.9", true, false, false},
                 {"1.0.10", true, true, false},  {"1.0.19", true, true, false}, {"1.0.20", true, true, true}};
    for (const Case& c : cases) {
        d2aSmrtPtr<r700FunkHeizkreis> gelesen = funktest::Geladen<r700FunkHeizkreis>(text, c.version);
        ASSERT_TRUE(gelesen) << c.version;
        EXPECT_EQ(gelesen->GetAusgang(21).IsShowPin(), c.anfST) << c.version;
        EXPECT_EQ(gelesen->GetAusgang(22).IsShowPin(), c.vzzFrost) << c.version;
        EXPECT_EQ(gelesen->GetAusgang(23).IsShowPin(), c.raumNorm) << c.version;
        EXPECT_EQ(gelesen->GetAusgang(24).IsShowPin(), c.raumNorm) << c.version;
        // A parameter untouched by the versions must survive in all of them, here also with the
        // values in a changed order.
        EXPECT_EQ(gelesen->GetPar().Steilheit.GetWert(), 120) << c.version;
    }
}

bool HkDokuHat(const std::string& doku, const char* text)
{
    return doku.find(text) != std::string::npos;
}

// One block is changed step by step, so later parts rely on settings made earlier: the curve
// choice 1 from the second part is what brings up the slope in the third.
TEST_F(FunkHeizkreisTest, DocumentationLeavesOutWhatTheSettingsAndSourcesDisable)
{
    d2aSmrtPtr<r700FunkHeizkreis> funk = funktest::Neu<r700FunkHeizkreis>(*regler);
    std::string doku = funktest::Doku(*funk);
    for (const char* text : {"Heizkurve", "T.Vorlauf +10", "T.Vorlauf Min Normal", "Soll < Min", "Verz"})
        EXPECT_TRUE(HkDokuHat(doku, text)) << text;
    for (const char* text : {"Vorlauftemp. - Extern", "Steilheit", "Ist > Soll", "MWa > Max", "Ist > Max",
                             "Vorlaufsolltemperatur"})
        EXPECT_FALSE(HkDokuHat(doku, text)) << text;
    EXPECT_LT(doku.find("Heizkreispumpe"), doku.find("Mischer 0 - 100%"));

    funk->GetPar().Regelung = 0;
    // The slope is chosen, but the control kind does not use a curve, so neither the curve line
    // nor the slope may be printed.
    funk->GetPar().Heizk = 1;
    doku = funktest::Doku(*funk);
    EXPECT_TRUE(HkDokuHat(doku, "T.Vorlauf Absenk"));
    // Only a line that begins with the word after its indent counts, so the word inside another
    // line does not fail the check.
    EXPECT_FALSE(std::regex_search(doku, std::regex("\n +Heizkurve:")));
    EXPECT_FALSE(HkDokuHat(doku, "Steilheit"));

    funk->GetPar().Regelung = 1;
    funk->GetEingang(r700FunkHeizkreis::VLT).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->GetEingang(r700FunkHeizkreis::RT).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    funk->GetEingang(r700FunkHeizkreis::HeizVLExt).SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    // Only the setback condition is switched on. The one for normal operation stays off, although
    // both use the same source RT.
    funk->GetPar().AbsRaumIstGrSoll = 1;
    doku = funktest::Doku(*funk);
    EXPECT_TRUE(HkDokuHat(doku, "Steilheit"));
    EXPECT_FALSE(HkDokuHat(doku, "T.Vorlauf +10"));
    EXPECT_TRUE(HkDokuHat(doku, "Vorlauftemp. - Extern"));
    // The first and the last match lie at different places, so the text occurs at least twice. If
    // it were missing, both searches would give npos and the check would fail.
    EXPECT_NE(doku.find("wenn T.Vorlauf"), doku.rfind("wenn T.Vorlauf")) << "two conditions on the flow";
    const size_t abs = doku.find("wenn Absenkbetrieb und T.Raum");
    const size_t norm = doku.find("wenn Normalbetrieb und T.Raum");
    ASSERT_NE(abs, std::string::npos);
    // The text between the two headings belongs to normal operation, whose switch is off, so no
    // difference may be printed there. After the second heading one must follow.
    EXPECT_EQ(doku.substr(norm, abs - norm).find("Diff. Ein"), std::string::npos);
    EXPECT_NE(doku.find("Diff. Ein", abs), std::string::npos);
}

} // namespace
