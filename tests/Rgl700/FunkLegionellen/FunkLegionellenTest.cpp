// The legionella protection's own rules: its record from offset 44 with the
// reserved bytes, the older layout without them, a hold time the image may
// not hold, its pins, the older files without the effective set
// temperature's pin, its button and its documentation.
#include "Rgl700/FunkLegionellen/FunkLegionellen.h"
#include "FunkBlockTestSupport.h"
#include "FunkSlotSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

namespace
{

struct FunkLegionellenTest : ::testing::Test {
    // Runs before each test, so the registration has to bear being repeated within one process.
    void SetUp() override { r700RegistriereFunktionen(); }

    // Each call gives a fresh block with its defaults, held by the caller's smart pointer. The
    // tests use one block as the source of a record and another as the target of reading.
    d2aSmrtPtr<r700FunkLegionellen> Neu() { return funktest::Neu<r700FunkLegionellen>(*regler); }

    // As a member of the fixture, the controller outlives the blocks a test body holds in local
    // variables.
    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_F(FunkLegionellenTest, NewBlockWritesItsDefaults)
{
    d2aSmrtPtr<r700FunkLegionellen> funk = Neu();
    EXPECT_EQ(funk->GetTypName().utf8_string(), " Legionellenschutzfunktion ");
    // The record is 72 bytes long, and one more is asked for. The closing 0xA5 is the filler
    // behind it, which a block writing too far would overwrite.
    const std::vector<uint8_t> record = funktest::Record(*funk, 73);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 44, record.end()),
              (std::vector<uint8_t>{0x80, 0x51, 0x01, 0x00, 0x84, 0x03, 0x00, 0x00, 0xE8, 0x03,
                                    0x00, 0x00, 0x00, 0x00, 0x14, 0x00, 0x00, 0x00, 0x00, 0x00,
                                    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xA5}));
    d2aSmrtPtr<r700FunkLegionellen> gelesen = Neu();
    funktest::RecordImage image(funktest::Record(*funk, 1008));
    image.Lies(*gelesen);
    EXPECT_TRUE(image.Errors().empty());
    // Comparing what both blocks write covers every byte of the record, including fields that have
    // no check of their own here.
    EXPECT_EQ(funktest::Record(*gelesen, 1008), funktest::Record(*funk, 1008));
}

TEST_F(FunkLegionellenTest, VersionOneHasNoReservedBytes)
{
    d2aSmrtPtr<r700FunkLegionellen> funk = Neu();
    // Two different outputs on two variables, so that reading one in place of the other is
    // noticed.
    funk->GetADekot().SetAusgang(3, true);
    funk->GetAErzLei().SetAusgang(12, true);
    const std::vector<uint8_t> record = funktest::Record(*funk, 1008);
    // Builds the older layout by leaving out bytes 60 to 63. Whatever followed moves forward by
    // four, and the image is filled up to its old length with 0xA5.
    std::vector<uint8_t> alt(record.begin(), record.begin() + 60);
    alt.insert(alt.end(), record.begin() + 64, record.end());
    alt.resize(1008, 0xA5);
    // The same expectations hold for both layouts; the version given to the image tells the reader
    // whether to skip the reserved bytes.
    for (const auto& [version, bytes] : {std::pair{1, alt}, std::pair{2, record}}) {
        d2aSmrtPtr<r700FunkLegionellen> gelesen = Neu();
        funktest::RecordImage image(bytes, version);
        image.Lies(*gelesen);
        EXPECT_TRUE(image.Errors().empty()) << version;
        EXPECT_TRUE(gelesen->GetADekot().HatAusgang(3)) << version;
        EXPECT_TRUE(gelesen->GetAErzLei().HatAusgang(12)) << version;
    }
}

TEST_F(FunkLegionellenTest, HoldTimeBelowItsMinimumIsReportedAndKept)
{
    d2aSmrtPtr<r700FunkLegionellen> funk = Neu();
    std::vector<uint8_t> record = funktest::Record(*funk, 1008);
    // The hold time stands at offset 48 and gets 30, which is below its minimum. The interval at
    // 44 is changed as well, to a valid 172800, to show that one refused value does not discard
    // the other.
    funktest::Setze(record, 48, 30, 4);
    funktest::Setze(record, 44, 172800, 4);
    d2aSmrtPtr<r700FunkLegionellen> gelesen = Neu();
    funktest::RecordImage image(record);
    image.Lies(*gelesen);
    ASSERT_EQ(image.Errors().size(), 1u);
    // The message names the address in the image, not the offset in the record: 0x0140 is 320,
    // that is 272 for the start of the record plus 48.
    EXPECT_NE(image.Errors()[0].find("Adresse 0x0140"), std::string::npos) << image.Errors()[0];
    // The refused 30 leaves the target's own default of 900 seconds in place; it is not raised to
    // the minimum.
    EXPECT_EQ(gelesen->GetHaltz().GetWert(), 900);
    EXPECT_EQ(gelesen->GetInt().GetWert(), 172800);
}

TEST_F(FunkLegionellenTest, PinsButtonAndOlderFiles)
{
    d2aSmrtPtr<r700FunkLegionellen> funk = Neu();
    const char* const ein[][2] = {{"Fg", "Freigabe Funktion"},
                                  {"WWTemp", "Warmwassertemp."},
                                  {"Sollt", "Solltemperatur"},
                                  {"Dekont", "Dekontamination"}};
    const char* const aus[][2] = {{"ADekot", "Dekontaminieren"},
                                  {"ErzLei", "Erzeugerleistung"},
                                  {"HzZ", "Haltezeitzähler"},
                                  {"eSoll", "Eff. Solltemp."}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(funk->GetFipPinByRank(i)->GetName(), ein[i][0]);
        EXPECT_EQ(funk->GetFipDatas()[i].m_Label.utf8_string(), ein[i][1]);
        // A negative row marks a pin that starts hidden. Here that is "Dekont" among the inputs,
        // and "HzZ" and "eSoll" among the outputs.
        EXPECT_EQ(funk->GetFipDatas()[i].m_Row >= 0, i < 3) << i;
        EXPECT_EQ(funk->GetFopPinByRank(i)->GetName(), aus[i][0]);
        EXPECT_EQ(funk->GetFopDatas()[i].m_Label.utf8_string(), aus[i][1]);
        EXPECT_EQ(funk->GetFopDatas()[i].m_Row >= 0, i < 2) << i;
    }
    EXPECT_TRUE(funk->GetWWTemp().IsPflicht());

    const r700SimButtonListe buttons = funk->GetSimButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->GetLabel(), "Dekontamination starten");
    EXPECT_TRUE(dynamic_cast<r700SimWertButtonToggle*>(buttons[0].get()));

    // The effective set temperature's pin starts hidden, so it is shown before saving. Otherwise
    // both versions below would load it hidden and the difference would not appear.
    funk->GetAV(3)->SetShowPin(true);
    const std::string text = funktest::Gespeichert(*funk);
    // "ErzLei" occurs twice in the element, as a value and as an output variable, so the position
    // and the kind of child matter, not the name alone.
    EXPECT_EQ(funktest::Kinder(text)[6], "wert ErzLei");
    EXPECT_EQ(funktest::Kinder(text)[10], "av ErzLei");
    // The same text is loaded under two versions. Up to 1.0.7 the stored visibility of this pin is
    // not taken over; from 1.0.8 it is.
    EXPECT_FALSE(funktest::Geladen<r700FunkLegionellen>(text, "1.0.7")->GetAV(3)->IsShowPin());
    EXPECT_TRUE(funktest::Geladen<r700FunkLegionellen>(text, "1.0.8")->GetAV(3)->IsShowPin());
}

TEST_F(FunkLegionellenTest, DocumentationListsTheSetTemperatureOnlyWhileUnfed)
{
    d2aSmrtPtr<r700FunkLegionellen> funk = Neu();
    // The hold time counter's pin is made visible on purpose: a visible pin must not bring the
    // counter into the documentation of the outputs.
    funk->GetAV(2)->SetShowPin(true);
    const std::string frei = funktest::Doku(*funk);
    EXPECT_NE(frei.find("Solltemperatur: 60.0"), std::string::npos) << frei;
    EXPECT_LT(frei.find("Intervallzeit"), frei.find("Diff. Aus"));
    // If the heading were missing, substr would throw on npos and the test would fail here.
    const std::string ausgaenge = frei.substr(rgltest::DokuKopf(frei, "Ausgangsvariable"));
    EXPECT_NE(ausgaenge.find("Dekontaminieren"), std::string::npos);
    size_t eintraege = 0;
    // Counts the entries by their "Ausgang: " text, starting each search one character past the
    // last hit. The two expected are the decontamination and the heat source's power.
    for (size_t at = ausgaenge.find("Ausgang: "); at != std::string::npos;
         at = ausgaenge.find("Ausgang: ", at + 1))
        ++eintraege;
    EXPECT_EQ(eintraege, 2u);
    EXPECT_EQ(ausgaenge.find("Haltezeitzähler"), std::string::npos);
    EXPECT_EQ(ausgaenge.find("Effektive"), std::string::npos);

    funk->GetSollt().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    const std::string gespeist = funktest::Doku(*funk);
    // The colon and blank belong to the line that states the value; the bare word may still appear
    // elsewhere in the text.
    EXPECT_EQ(gespeist.find("Solltemperatur: "), std::string::npos) << gespeist;
}

} // namespace
