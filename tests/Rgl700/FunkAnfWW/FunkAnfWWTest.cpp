// The hot-water request's own rules: its record bytes, the switch-off
// difference the record holds by the bottom sensor's source, the older
// layout without the one-time charge's setpoint, the conversions of older
// project files, its pins ("Tukls"), its dependent setpoints and its
// documentation.
#include "Rgl700/FunkAnfWW/FunkAnfWW.h"
#include "FunkBlockTestSupport.h"
#include "FunkSlotSupport.h"
#include "FunkTestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::DokuKopf;
using rgltest::SlotBytes;
using rgltest::SlotLies;
using rgltest::SlotRecord;

using FunkAnfWWTest = funktest::BlockTest<r700FunkAnfWW>;

TEST_F(FunkAnfWWTest, NewBlockWritesItsDefaults)
{
    rgltest::SlotNeuerSatz(
        *Neu(), " Anforderung Warmwasser ", 170,
        {{154,
          {0xD8, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
         // "Status Zeitbedingung" on, "Solltemperatur oben" 50.0 °C, "Solltemperatur
         // Einmal Laden" 5.0 °C.
         {40, {0x01, 0x00, 0x00, 0x00}},
         {51, {0xF4, 0x01, 0x00, 0x00}},
         {150, {0x32, 0x00, 0x00, 0x00}}});
}

TEST_F(FunkAnfWWTest, BottomSensorDecidesTheStoredDifference)
{
    d2aSmrtPtr<r700FunkAnfWW> funk = Neu();
    funk->GetUDA() = -70;
    funk->GetTU().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    EXPECT_EQ(SlotBytes(SlotRecord(*funk, 158), 156, 2), (std::vector<uint8_t>{0xBA, 0xFF}));

    // Read back: "Diff. Aus" of the top follows "Diff. Ein" silently, the
    // bottom's keeps what was read, even below "Diff. Ein".
    funk->GetODE() = 30;
    d2aSmrtPtr<r700FunkAnfWW> gelesen = Neu();
    EXPECT_TRUE(SlotLies(*gelesen, SlotRecord(*funk, 170), 7).empty());
    EXPECT_EQ(gelesen->GetUDA().GetWert(), -70);
    EXPECT_EQ(gelesen->GetODA().GetWert(), 30);
    EXPECT_EQ(gelesen->GetSollTU().GetBenTyp().GetWert(), 3);

    funk->GetTU().SetQuelle(r700EinVar::QKeine, 0, 0, 0);
    EXPECT_EQ(SlotBytes(SlotRecord(*funk, 158), 156, 2), (std::vector<uint8_t>{0x00, 0x00}));
}

TEST_F(FunkAnfWWTest, VersionSixImageHasNoOneTimeChargeSetpoint)
{
    d2aSmrtPtr<r700FunkAnfWW> funk = Neu();
    funk->GetP() = 500;
    funk->GetAnf().SetAusgang(3, true);
    funk->GetEP().SetAusgang(1, true);
    std::vector<uint8_t> record = SlotRecord(*funk, 170);
    record.erase(record.begin() + 143, record.begin() + 154);
    EXPECT_EQ(SlotBytes(record, 143, 2), (std::vector<uint8_t>{0xD8, 0xFF}));
    EXPECT_EQ(SlotBytes(record, 151, 8), (std::vector<uint8_t>{0x04, 0, 0, 0, 0x01, 0, 0, 0}));
    d2aSmrtPtr<r700FunkAnfWW> gelesen = Neu();
    gelesen->GetSollEL().GetWert() = 444;
    EXPECT_TRUE(SlotLies(*gelesen, record, 6).empty());
    EXPECT_EQ(gelesen->GetP().GetWert(), 500);
    EXPECT_TRUE(gelesen->GetAnf().HatAusgang(3));
    EXPECT_TRUE(gelesen->GetEP().HatAusgang(1));
    EXPECT_EQ(gelesen->GetSollEL().GetWert().GetWert(), 444);
}

TEST_F(FunkAnfWWTest, OlderProjectFilesHideThePinsTheyDidNotHave)
{
    struct Case {
        const char* version;
        bool sollEL, statEL;
    };
    const Case cases[] = {
        {"1.0.7", false, false}, {"1.0.8", true, false}, {"1.0.17", true, false}, {"1.0.18", true, true}};
    d2aSmrtPtr<r700FunkAnfWW> funk = Neu();
    funk->GetSollEL().SetShowPin(true);
    funk->GetAV(6)->SetShowPin(true);
    const std::string text = funktest::Gespeichert(*funk);
    for (const Case& c : cases) {
        d2aSmrtPtr<r700FunkAnfWW> gelesen = funktest::Geladen<r700FunkAnfWW>(text, c.version);
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->GetSollEL().IsShowPin(), c.sollEL) << c.version;
        EXPECT_EQ(gelesen->GetAV(6)->IsShowPin(), c.statEL) << c.version;
    }
}

TEST_F(FunkAnfWWTest, BottomSetpointsFollowTheBottomSensor)
{
    d2aSmrtPtr<r700FunkAnfWW> funk = Neu();
    EXPECT_EQ(funk->GetSollTU().GetBenTyp().GetWert(), 3) << "as built";
    funk->UpdateEinVarStates();
    EXPECT_EQ(funk->GetSollTU().GetBenTyp().GetWert(), 1);
    EXPECT_EQ(funk->GetMinTU().GetBenTyp().GetWert(), 1);
    funk->GetTU().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->UpdateEinVarStates();
    EXPECT_EQ(funk->GetSollTU().GetBenTyp().GetWert(), 3);
    EXPECT_EQ(funk->GetMinTU().GetBenTyp().GetWert(), 3);
}

TEST_F(FunkAnfWWTest, PinsAndVariables)
{
    d2aSmrtPtr<r700FunkAnfWW> funk = Neu();
    const funktest::Pin ein[] = {{"Fg", "Freigabe Funktion", true},   {"TO", "T.WW.oben", true},
                                 {"TU", "T.WW.unten", true},          {"StatZb", "Status Zeitbed.", true},
                                 {"SollTO", "T.Soll.oben", true},     {"SollTU", "T.Soll.unten", true},
                                 {"MinTO", "T.Min.oben", false},      {"MinTU", "T.Min.unten", false},
                                 {"OffO", "Offs.T.Soll.oben", false}, {"OffU", "Offs.T.Soll.unten", false},
                                 {"Ext", "Ext. Schalter", true},      {"eLad", "Einmal Laden", false},
                                 {"fLad", "Fertig Laden", false},     {"SollEL", "T.Soll.Einm.Laden", false}};
    const funktest::Pin aus[] = {{"eSoll", "Eff. Solltemp.", true},    {"Soll", "Solltemp.", true},
                                 {"Anf", "Anforderung", true},         {"EP", "Erzeugerleistung", true},
                                 {"ToklS", "T.WW.oben < Soll", false}, {"Tukls", "T.WW.unten < Soll", false},
                                 {"StatEL", "Einm. Laden", false}};
    funktest::ErwartePins(*funk, ein, aus);
    EXPECT_EQ(funk->GetAV(5)->GetXmlName(), "TuklS");
    EXPECT_EQ(funk->GetAV(3)->GetTyp(), r700AusVarTyp::Modulierend);
    EXPECT_EQ(funk->GetSimButtons().size(), 1u);
}

TEST_F(FunkAnfWWTest, DocumentationFollowsTheBottomSensor)
{
    d2aSmrtPtr<r700FunkAnfWW> funk = Neu();
    funk->GetODA() = 15;
    funk->GetUDA() = 25;
    const std::string oben = funktest::Doku(*funk);
    EXPECT_EQ(DokuKopf(oben, "T.Warmwasser unten"), std::string::npos);
    EXPECT_NE(oben.find("1.5 [K]"), std::string::npos);
    EXPECT_EQ(oben.find("2.5 [K]"), std::string::npos);
    EXPECT_LT(DokuKopf(oben, "T.Warmwasser oben"), DokuKopf(oben, "Einmal Laden"));
    EXPECT_LT(DokuKopf(oben, "Einmal Laden"), DokuKopf(oben, "Erzeugereinstellungen"));
    EXPECT_NE(oben.find("T.WW Min oben"), std::string::npos);
    // Outputs: the request and the generator output only.
    EXPECT_NE(oben.find("Anforderung:"), std::string::npos);
    EXPECT_EQ(oben.find("Solltemperatur:"), std::string::npos);

    funk->GetTU().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->GetMinTU().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    funk->GetSollEL().SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    const std::string unten = funktest::Doku(*funk);
    EXPECT_LT(DokuKopf(unten, "T.Warmwasser unten"), unten.find("T.WW Soll unten"));
    EXPECT_EQ(unten.find("T.WW Min unten"), std::string::npos);
    EXPECT_NE(unten.find("2.5 [K]"), std::string::npos);
    EXPECT_EQ(unten.find("1.5 [K]"), std::string::npos);
    EXPECT_EQ(DokuKopf(unten, "Einmal Laden"), std::string::npos);
}

} // namespace
