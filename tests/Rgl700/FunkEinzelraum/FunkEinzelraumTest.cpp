// The single-room control block: its 186-byte record in its own order and
// the layout of version 17, the checks of the difference pairs as one
// table, the floor set temperature's use, pins with the frost output's own
// name, older project files and the documentation by switches and sources.
#include "Rgl700/FunkEinzelraum/FunkEinzelraum.h"
#include "FunkBlockTestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

namespace
{

using ErBlock = r700FunkEinzelraum;

// The model in regler must exist before a block is created, since each block is made for it;
// registering the functions in SetUp comes before both uses in a test body.
struct FunkEinzelraumTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_F(FunkEinzelraumTest, NewBlockRecord)
{
    d2aSmrtPtr<ErBlock> funk = funktest::Neu<ErBlock>(*regler);
    // The record has 186 bytes. The extra one must still read 0xA5, which shows that nothing is
    // written behind the end.
    std::vector<uint8_t> erwartet(187, 0);
    for (size_t ev : {0, 1, 2, 6})
        erwartet[11 * ev + 7] = 0x01; // the enables and the time condition on
    // Inputs take 11 bytes each with the value at offset 7, so the two set temperatures lie at 84
    // and 95. 200 stands for 20.0 degrees.
    for (size_t ev : {7, 8})
        funktest::Setze(erwartet, 11 * ev + 7, 200, 4);
    // The parameters start at 121, right behind the 11 inputs, low byte first. The record puts
    // cooling before heating: 5 and 0 are cooling on and off, then 0xFB 0xFF is -5, heating on at
    // -0.5. The last byte, at 169, is the operating mode.
    const std::vector<uint8_t> parameter = {
        0x05, 0x00, 0x00, 0x00, 0xFB, 0xFF, 0x00, 0x00, 0xC8, 0x00, 0x00, 0x00, 0xEC, 0xFF, 0x00, 0x00, 0xC8,
        0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x08, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0x05, 0x00, 0xFB, 0xFF, 0x00, 0x00, 0x00};
    std::copy(parameter.begin(), parameter.end(), erwartet.begin() + 121);
    erwartet[186] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 187), erwartet);

    funktest::RecordImage image(funktest::Record(*funk, 186));
    d2aSmrtPtr<ErBlock> gelesen = funktest::Neu<ErBlock>(*regler);
    // Preset to a value the new record does not contain, so the two records match only if reading
    // overwrites it.
    gelesen->GetPar().RaumFrost = 80;
    image.Lies(*gelesen);
    EXPECT_TRUE(image.Errors().empty());
    EXPECT_EQ(funktest::Record(*gelesen, 186), funktest::Record(*funk, 186));
}

TEST_F(FunkEinzelraumTest, VersionSeventeenHasNoOperatingMode)
{
    d2aSmrtPtr<ErBlock> quelle = funktest::Neu<ErBlock>(*regler);
    quelle->GetPar().Betrieb = 2;
    // This output lands in byte 170, directly behind the operating mode at 169, and so shows
    // whether the bytes after the mode are read from the right place.
    quelle->GetAusgang(1).SetAusgang(1, true);
    const std::vector<uint8_t> aktuell = funktest::Record(*quelle, 186);
    ASSERT_EQ(aktuell[169], 2);
    ASSERT_EQ(aktuell[170], 1);
    struct Case {
        int32_t version;
        int32_t betrieb;
    } cases[] = {{18, 2}, {17, 0}, {6, 0}};
    for (const Case& c : cases) {
        std::vector<uint8_t> satz = aktuell;
        // Layouts before VersionBetrieb lack the mode byte. Taking it out moves all that follows
        // forward by one, so the output flag stands at 169.
        if (c.version < ErBlock::VersionBetrieb)
            satz.erase(satz.begin() + 169);
        funktest::RecordImage image(satz, c.version);
        d2aSmrtPtr<ErBlock> funk = funktest::Neu<ErBlock>(*regler);
        // A value no case expects: version 18 must replace it with 2 from the record, and the
        // older ones must reset it to 0 and not keep it.
        funk->GetPar().Betrieb = 3;
        image.Lies(*funk);
        EXPECT_TRUE(image.Errors().empty()) << c.version;
        EXPECT_EQ(funk->GetPar().Betrieb.GetWert(), c.betrieb) << c.version;
        EXPECT_TRUE(funk->GetAusgang(1).HatAusgang(1)) << c.version;
    }
}

TEST_F(FunkEinzelraumTest, PairsOutOfOrderAreReportedWithTheirContext)
{
    // A 16-bit number to put into the record, at an offset counted from the record's start.
    struct Wert2 {
        size_t offset;
        int16_t wert;
    };
    struct Case {
        std::vector<Wert2> werte;
        // Offset of the message, its context and text; none: no message.
        size_t an;
        const char* meldung;
    };
    // Each case breaks one rule, and the message carries the offset of the later value in the
    // record. In the third, cooling 20 and 5 and heating -5 and 10 are each in order, but cooling
    // off at 5 is below heating off at 10. The last case sets all four to 7: equal values are
    // allowed.
    const Case cases[] = {
        {{{121, 0}, {123, 5}}, 123, "Raumtemp. Kühlen: Diff. Ein nicht größer oder gleich Diff. Aus"},
        {{{125, 5}, {127, 0}}, 127, "Raumtemp. Heizen: Diff. Ein nicht kleiner oder gleich Diff. Aus"},
        {{{121, 20}, {123, 5}, {127, 10}},
         127,
         "Raumtemperatur: Kühlen Diff. Aus nicht größer oder gleich Heizen Diff. Aus"},
        {{{133, 5}, {135, 0}}, 135, "Abschaltbed. Heizen: Diff. Ein nicht kleiner oder gleich Diff. Aus"},
        {{{141, 0}, {143, 5}}, 143, "Abschaltbed. Kühlen: Diff. Ein nicht größer oder gleich Diff. Aus"},
        {{{161, 5}, {163, 0}}, 163, "Bodentemp. Max.: Diff. Ein nicht kleiner oder gleich Diff. Aus"},
        {{{165, 5}, {167, 0}}, 167, "Bodentemp. Min.: Diff. Ein nicht kleiner oder gleich Diff. Aus"},
        {{{165, -10}, {167, 5}},
         167,
         "Bodentemperatur: Max. Diff. Ein nicht größer oder gleich Min. Diff. Aus"},
        {{{121, 7}, {123, 7}, {125, 7}, {127, 7}}, 0, nullptr},
    };
    for (const Case& c : cases) {
        // Starts from the valid record of a new block, so the values not listed keep their
        // defaults and take part in the checks.
        std::vector<uint8_t> satz = funktest::Record(*funktest::Neu<ErBlock>(*regler), 186);
        for (const Wert2& w : c.werte)
            funktest::Setze(satz, w.offset, w.wert, 2);
        funktest::RecordImage image(satz);
        d2aSmrtPtr<ErBlock> funk = funktest::Neu<ErBlock>(*regler);
        image.Lies(*funk);
        if (!c.meldung) {
            // The streamed text is evaluated only if the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(image.Errors().empty()) << image.Errors().front();
            continue;
        }
        // Exactly one message is expected, and the assertion also stops the test before
        // Errors()[0] is read from an empty list.
        ASSERT_EQ(image.Errors().size(), 1u) << c.meldung;
        const std::string erwartet =
            wxString::Format("Adresse 0x%04X: ", unsigned(funktest::Bereich + funktest::Def + c.an))
                .utf8_string() +
            funk->GetBez().utf8_string() + ", " + c.meldung;
        EXPECT_EQ(image.Errors()[0], erwartet);
        // The values stay as read.
        EXPECT_EQ(funktest::Record(*funk, 186), satz) << c.meldung;
    }
}

TEST_F(FunkEinzelraumTest, FloorSetTemperatureIsASetValueWithAFloorSensor)
{
    d2aSmrtPtr<ErBlock> funk = funktest::Neu<ErBlock>(*regler);
    r700EinVar& bsTemp = funk->GetEingang(ErBlock::BSTemp);
    // The type of the set temperature is worked out here from the floor sensor's source, so the
    // call is repeated after SetQuelle.
    funk->UpdateEinVarStates();
    EXPECT_EQ(bsTemp.GetBenTyp().GetWert(), 1);
    funk->GetEingang(ErBlock::BTemp).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->UpdateEinVarStates();
    // Only the source of BTemp has changed; BSTemp itself is untouched and still turns from type 1
    // to type 3.
    EXPECT_EQ(bsTemp.GetBenTyp().GetWert(), 3);
    EXPECT_EQ(funk->GetEV(11), nullptr);
    EXPECT_EQ(funk->GetEV(-1), nullptr);
    EXPECT_EQ(funk->GetAV(18), nullptr);
}

TEST_F(FunkEinzelraumTest, PinsWithTheFrostOutputNamedFrost)
{
    d2aSmrtPtr<ErBlock> funk = funktest::Neu<ErBlock>(*regler);
    const auto& fip = funk->GetFipDatas();
    ASSERT_EQ(fip.size(), 11u);
    // Inputs 5, 8 and 9 have no row. The others are numbered on without gaps, so input 6 follows
    // input 4 in row 5.
    const int zeilen[] = {0, 1, 2, 3, 4, -1, 5, 6, -1, -1, 7};
    for (size_t i = 0; i < fip.size(); ++i)
        EXPECT_EQ(fip[i].m_Row, zeilen[i]) << i;
    EXPECT_EQ(fip[9].m_Label, "Offset Raumsollt.");
    const auto& fop = funk->GetFopDatas();
    ASSERT_EQ(fop.size(), 18u);
    for (size_t i = 0; i < fop.size(); ++i)
        EXPECT_EQ(fop[i].m_Row, i < 6 ? int(i) : -1) << i;
    EXPECT_EQ(fop[5].m_Label, "Frostschutzbetr.");
    ASSERT_TRUE(fop[5].m_Pin);
    // The pin's name differs both from the label checked above and from Frostsch, the name of this
    // output in the project file.
    EXPECT_EQ(fop[5].m_Pin->GetName(), "Frost");
    const size_t pins = funk->GetChildObjectsCount();
    // Setting the pins again must not add a second set of child objects.
    funk->SetPins();
    EXPECT_EQ(funk->GetChildObjectsCount(), pins);
}

TEST_F(FunkEinzelraumTest, OlderFilesResetTheModeAndHideItsOutput)
{
    d2aSmrtPtr<ErBlock> funk = funktest::Neu<ErBlock>(*regler);
    funk->GetPar().Betrieb = 2;
    funk->GetPar().AusFZ = 600;
    // The saved text shows this pin, so where it is hidden after loading, the conversion did it.
    funk->GetAusgang(ErBlock::Betr).SetShowPin(true);
    std::string text = funktest::Gespeichert(*funk);
    const std::vector<std::string> kinder = funktest::Kinder(text);
    // 11 inputs, 21 values and 18 outputs follow one another, so the values take places 11 to 31
    // and output 5, the frost one, is at 32 + 5 = 37.
    ASSERT_EQ(kinder.size(), 11u + 21 + 18);
    EXPECT_EQ(kinder[11], "wert Betrieb");
    EXPECT_EQ(kinder[16], "wert BMinDE");
    EXPECT_EQ(kinder[31], "wert RaumFrost");
    EXPECT_EQ(kinder[37], "av Frostsch");
    // The values in another order read the same.
    text = funktest::WertVor(text, "Betrieb", "RaumFrost");
    // The two conversions have different limits: the mode is reset before 1.0.17, its output pin
    // is hidden before 1.0.18. At 1.0.17 the mode therefore stays 2 while the pin is gone.
    struct Case {
        const char* version;
        int32_t betrieb;
        bool betr;
    } cases[] = {{"1.0.16", 0, false}, {"1.0.17", 2, false}, {"1.0.18", 2, true}};
    for (const Case& c : cases) {
        d2aSmrtPtr<ErBlock> gelesen = funktest::Geladen<ErBlock>(text, c.version);
        ASSERT_TRUE(gelesen) << c.version;
        EXPECT_EQ(gelesen->GetPar().Betrieb.GetWert(), c.betrieb) << c.version;
        EXPECT_EQ(gelesen->GetAusgang(ErBlock::Betr).IsShowPin(), c.betr) << c.version;
        EXPECT_EQ(gelesen->GetPar().AusFZ.GetWert(), 600) << c.version;
    }
}

size_t ErZeilen(const std::string& doku, const char* von, const char* bis)
{
    // Counts the line breaks from the start of von up to the start of bis, or to the end of the
    // text if bis is null. Both marks must occur in the text, bis after von. A line break at the
    // head of von is counted, one at the head of bis is not.
    const size_t a = doku.find(von);
    const size_t b = bis ? doku.find(bis, a) : doku.size();
    return size_t(std::count(doku.begin() + long(a), doku.begin() + long(b), '\n'));
}

TEST_F(FunkEinzelraumTest, DocumentationBySwitchesAndSources)
{
    d2aSmrtPtr<ErBlock> funk = funktest::Neu<ErBlock>(*regler);
    std::string doku = funktest::Doku(*funk);
    EXPECT_EQ(ErZeilen(doku, "\nRaumtemperatur:", "\nBodentemperatur:"), 6u) << doku;
    EXPECT_NE(doku.find("Solltemperatur"), std::string::npos);
    // With the switch off there are two line breaks: one after the heading and one after the
    // switch's own line.
    EXPECT_EQ(ErZeilen(doku, "Heizen - wenn T.Au", "Kühlen - wenn"), 2u) << doku;
    EXPECT_LT(doku.find("Ventil schließen"), doku.find("Betrieb"));
    EXPECT_EQ(doku.find("Eff. Raumsoll"), std::string::npos);
    EXPECT_EQ(doku.find("Frostschutzbetr"), std::string::npos);

    // Both set temperatures get a source, since a set temperature is printed only while its input
    // has none.
    funk->GetEingang(ErBlock::RSTemp).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->GetEingang(ErBlock::BSTemp).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    funk->GetPar().MWaGrMaxHeiz = 1;
    doku = funktest::Doku(*funk);
    EXPECT_EQ(doku.find("Solltemperatur"), std::string::npos);
    // Switching heating on adds three lines to the two from before. Cooling stays off, and its
    // count is 1 because the break before Frostschutz belongs to the end mark.
    EXPECT_EQ(ErZeilen(doku, "Heizen - wenn T.Au", "Kühlen - wenn"), 5u) << doku;
    EXPECT_EQ(ErZeilen(doku, "Kühlen - wenn T.Au", "\nFrostschutz:"), 1u) << doku;
}

} // namespace
