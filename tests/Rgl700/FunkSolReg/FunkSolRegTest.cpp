// The solar control's own rules: its record bytes with the collector
// minimum's pair last, the five pair checks in reading order, the limit
// setpoint following the limit temperature, its pins and its documentation
// by sources; single pair cases stand in the table of FunkDiffPaarTest.
#include "Rgl700/FunkSolReg/FunkSolReg.h"
#include "FunkBlockTestSupport.h"
#include "FunkSlotSupport.h"
#include "FunkTestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::DokuKopf;

using FunkSolRegTest = funktest::BlockTest<r700FunkSolReg>;

// Seven inputs of 11 bytes put the block's own values at 77. The little-endian 0x0514 there is
// 1300, or 130.0 °C, and 0xFF9C at 81 is -100, or -10.0 K. The setpoint inputs 4, 5 and 6 start at
// 44, 55 and 66 and hold their own values 7 bytes in, at 51, 62 and 73; 0x02BC is 700, or 70.0 °C.
TEST_F(FunkSolRegTest, NewBlockWritesItsDefaults)
{
    rgltest::SlotNeuerSatz(*Neu(), " Solarregelung ", 113,
                           {{77, {0x14, 0x05, 0x00, 0x00, 0x9C, 0xFF, 0x00, 0x00, 0xE2, 0xFF, 0x00, 0x00,
                                  0x46, 0x00, 0x28, 0x00, 0xE2, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                  0x00, 0x00, 0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
                            // The own values of the setpoint inputs: 0.0, 70.0 and 70.0 °C.
                            {51, {0x00, 0x00, 0x00, 0x00}},
                            {62, {0xBC, 0x02, 0x00, 0x00}},
                            {73, {0xBC, 0x02, 0x00, 0x00}}});
}

// All five pairs are put out of order in one record, so the read has to go on after the first
// message and report the others too.
TEST_F(FunkSolRegTest, AllPairsReversedAreReportedInReadingOrder)
{
    d2aSmrtPtr<r700FunkSolReg> funk = Neu();
    std::vector<uint8_t> record = rgltest::SlotRecord(*funk, 113);
    const struct {
        size_t ein, aus;
        int16_t wertEin, wertAus;
        const char* gruppe;
        bool kleiner;
    } paare[] = {{105, 107, 0, 10, "Mindesttemp. Koll.", false},
                 {81, 83, 10, 0, "Maximaltemp. Koll.", true},
                 {85, 87, 10, 0, "Maximaltemp. Ref.", true},
                 {89, 91, 30, 40, "Differenz Koll. - Ref.", false},
                 {93, 95, 10, 0, "Maximaltemp. Begr.", true}};
    // "kleiner" marks the pairs whose "Ein" must not exceed "Aus", so 10 against 0 breaks them;
    // the others need "Ein" at or above "Aus" and are broken by 0 against 10 or 30 against 40.
    for (const auto& p : paare) {
        rgltest::SlotWort(record, p.ein, p.wertEin);
        rgltest::SlotWort(record, p.aus, p.wertAus);
    }
    d2aSmrtPtr<r700FunkSolReg> gelesen = Neu();
    const std::vector<std::string> fehler = rgltest::SlotLies(*gelesen, record, 21);
    std::vector<std::string> erwartet;
    // The collector minimum stands first in the table but its words lie at 105 and 107, behind the
    // other pairs, so its message comes last.
    for (size_t i : {1, 2, 3, 4, 0})
        erwartet.push_back(
            rgltest::SlotPaarMeldung(*gelesen, paare[i].aus, paare[i].gruppe, paare[i].kleiner));
    EXPECT_EQ(fehler, erwartet);
    // Worked out by hand against the helper's own arithmetic: the area starts at 0x110, the first
    // "Aus" lies at 83 (0x53), together 0x163.
    EXPECT_EQ(erwartet[0].substr(0, 16), "Adresse 0x0163: ");
    // Unlike a value beyond its range, a reversed pair is reported but still taken over: 30
    // replaces the default 70, and the collector minimum's "Aus" becomes 10 instead of 0.
    EXPECT_EQ(gelesen->GetDKRE().GetWert(), 30);
    EXPECT_EQ(gelesen->GetDKRA().GetWert(), 40);
    EXPECT_EQ(gelesen->GetKMinDA().GetWert(), 10);
}

// The type of "BegMax" is derived from whether "Beg" has a source: 1 without, 3 with one. Setting
// a source does not update it at once in this sequence; UpdateEinVarStates has to run after the
// change.
TEST_F(FunkSolRegTest, LimitSetpointFollowsTheLimitTemperature)
{
    d2aSmrtPtr<r700FunkSolReg> funk = Neu();
    EXPECT_EQ(funk->GetBegMax().GetBenTyp().GetWert(), 3) << "until derived first";
    funk->UpdateEinVarStates();
    EXPECT_EQ(funk->GetBegMax().GetBenTyp().GetWert(), 1);
    funk->GetBeg().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    funk->UpdateEinVarStates();
    EXPECT_EQ(funk->GetBegMax().GetBenTyp().GetWert(), 3);

    // Read from the image, the source decides as well.
    d2aSmrtPtr<r700FunkSolReg> gelesen = Neu();
    // The test makes no UpdateEinVarStates call here. A new block starts with 3, so finding 1
    // shows that reading the record derives the type itself.
    EXPECT_TRUE(rgltest::SlotLies(*gelesen, rgltest::SlotRecord(*Neu(), 113), 21).empty());
    EXPECT_EQ(gelesen->GetBegMax().GetBenTyp().GetWert(), 1);
}

TEST_F(FunkSolRegTest, PinsAndVariables)
{
    d2aSmrtPtr<r700FunkSolReg> funk = Neu();
    const funktest::Pin ein[] = {
        {"Fg", "Freigabe Funktion", true},       {"Koll", "Kollektortemp.", true},
        {"Ref", "Referenztemp.", true},          {"Beg", "Begrenzungstemp.", true},
        {"KollMin", "Mindesttemp. Koll.", true}, {"RefMax", "Maximaltemp. Ref.", true},
        {"BegMax", "Maximaltemp. Beg.", true}};
    const funktest::Pin aus[] = {{"Sol", "Solarkreis Ein", true},      {"Max", "Max. Begr.", true},
                                 {"TKKlMax", "T.Koll < Max", false},   {"TKGrMin", "T.Koll > Min", false},
                                 {"TRKlMax", "T.Ref < Max", false},    {"TBKlMax", "T.Beg < Max", false},
                                 {"TKGrRef", "T.Koll > T.Ref", false}, {"Vorr", "Vorrang", false},
                                 {"SZF", "Zeitfenster", false},        {"SzZ", "Stabil.zeitz.", false},
                                 {"BDb", "Block. Drainb.", false}};
    funktest::ErwartePins(*funk, ein, aus);
    // The collector and the reference temperature have to be connected; the other inputs may stay
    // open.
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(funk->GetEV(i)->IsPflicht(), i == 1 || i == 2) << i;
    // The solar circuit at index 0 is the one output that switches a controller output. The ten
    // behind it are plain signals.
    for (int32_t i = 0; i < 11; ++i)
        EXPECT_EQ(funk->GetAV(i)->GetTyp(), i == 0 ? r700AusVarTyp::Schaltend : r700AusVarTyp::KeinAusgang);
}

TEST_F(FunkSolRegTest, DocumentationFollowsSources)
{
    d2aSmrtPtr<r700FunkSolReg> funk = Neu();
    const std::string frei = pelkotest::Doku([&](DokuTextFile& d) { funk->ZuText(d); });
    const char* const gruppen[] = {"Kollektortemperatur Maximum", "Kollektortemperatur Minimum",
                                   "Referenztemperatur", "Differenz Koll. - Ref.", "Stabilisierungszeit"};
    // Neighbouring headings are compared in turn, which fixes the whole sequence.
    for (size_t i = 1; i < std::size(gruppen); ++i)
        EXPECT_LT(DokuKopf(frei, gruppen[i - 1]), DokuKopf(frei, gruppen[i])) << gruppen[i];
    EXPECT_EQ(DokuKopf(frei, "Begrenzungstemperatur"), std::string::npos);
    EXPECT_NE(frei.find("130.0 [°C]"), std::string::npos);
    EXPECT_NE(frei.find("-10.0 [K]"), std::string::npos);
    EXPECT_NE(frei.find("T.Koll. Min"), std::string::npos);
    EXPECT_NE(frei.find("T.Ref. Max"), std::string::npos);
    EXPECT_EQ(frei.find("Blockade"), std::string::npos) << "signal outputs are not documented";

    // The two sources work in opposite directions: feeding the limit temperature brings up its
    // section, feeding the collector minimum removes that minimum's value line.
    funk->GetBeg().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->GetKollMin().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    const std::string begrenzt = pelkotest::Doku([&](DokuTextFile& d) { funk->ZuText(d); });
    EXPECT_LT(DokuKopf(begrenzt, "Begrenzungstemperatur"), begrenzt.find("T.Beg. Max"));
    EXPECT_LT(DokuKopf(begrenzt, "Differenz Koll. - Ref."), DokuKopf(begrenzt, "Begrenzungstemperatur"));
    EXPECT_EQ(begrenzt.find("T.Koll. Min"), std::string::npos);
    funk->GetBegMax().SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    const std::string gespeist = pelkotest::Doku([&](DokuTextFile& d) { funk->ZuText(d); });
    EXPECT_EQ(gespeist.find("T.Beg. Max"), std::string::npos);
    // Feeding the limit setpoint drops its value line alone. The section stays, as it hangs on the
    // limit temperature's source.
    EXPECT_NE(DokuKopf(gespeist, "Begrenzungstemperatur"), std::string::npos);
}

} // namespace
