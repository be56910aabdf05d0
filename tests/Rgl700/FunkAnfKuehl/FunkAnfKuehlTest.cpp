// The cooling request's own rules: its record bytes, the switch-off
// difference the record holds by the switch-off temperature's source, the
// layout before the one-time charge, the conversions of older project
// files, its pins, its dependent setpoints, its simulation button and its
// documentation; its pair checks stand in the table of FunkDiffPaarTest.
#include "Rgl700/FunkAnfKuehl/FunkAnfKuehl.h"
#include "FunkBlockTestSupport.h"
#include "FunkSlotSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::DokuKopf;
using rgltest::SlotBytes;
using rgltest::SlotLies;
using rgltest::SlotRecord;

using FunkAnfKuehlTest = funktest::BlockTest<r700FunkAnfKuehl>;

TEST_F(FunkAnfKuehlTest, NewBlockWritesItsDefaults)
{
    d2aSmrtPtr<r700FunkAnfKuehl> funk = Neu();
    EXPECT_EQ(funk->GetTypName().utf8_string(), " Anforderung Kühlung ");
    const std::vector<uint8_t> record = SlotRecord(*funk, 120);
    EXPECT_EQ(SlotBytes(record, 99, 20),
              (std::vector<uint8_t>{0x5A, 0x00, 0x0A, 0x00, 0xF4, 0x01, 0x00, 0x00, 0x00, 0x00,
                                    0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(SlotBytes(record, 40, 4), (std::vector<uint8_t>{0xC8, 0x00, 0x00, 0x00}));
    EXPECT_EQ(SlotBytes(record, 73, 4), (std::vector<uint8_t>{0x1E, 0x00, 0x00, 0x00}));
    EXPECT_EQ(SlotBytes(record, 95, 4), (std::vector<uint8_t>{0x64, 0x00, 0x00, 0x00}));
    EXPECT_EQ(record[119], 0xA5) << "byte 119 is not the block's";
}

TEST_F(FunkAnfKuehlTest, FedSwitchOffTemperatureStoresItsOwnDifference)
{
    d2aSmrtPtr<r700FunkAnfKuehl> funk = Neu();
    funk->GetDAb() = 70;
    funk->GetAbT().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->GetDEin() = 5;
    const std::vector<uint8_t> record = SlotRecord(*funk, 119);
    EXPECT_EQ(SlotBytes(record, 101, 2), (std::vector<uint8_t>{0x46, 0x00}));

    // Read back: the field goes to the switch-off temperature's "Diff. Aus",
    // and the request's own difference follows "Diff. Ein" without a word.
    d2aSmrtPtr<r700FunkAnfKuehl> gelesen = Neu();
    EXPECT_TRUE(SlotLies(*gelesen, record, 21).empty());
    EXPECT_EQ(gelesen->GetDAb().GetWert(), 70);
    EXPECT_EQ(gelesen->GetDAnf().GetWert(), 5);
    EXPECT_EQ(gelesen->GetSAb().GetBenTyp().GetWert(), 3);
}

TEST_F(FunkAnfKuehlTest, VersionSeventeenImageHasNoOneTimeCharge)
{
    d2aSmrtPtr<r700FunkAnfKuehl> funk = Neu();
    funk->GetDEin() = 33;
    funk->GetAnf().SetAusgang(2, true);
    std::vector<uint8_t> record = SlotRecord(*funk, 119);
    record.erase(record.begin() + 77, record.begin() + 99);
    EXPECT_EQ(SlotBytes(record, 77, 2), (std::vector<uint8_t>{33, 0}));
    EXPECT_EQ(SlotBytes(record, 93, 4), (std::vector<uint8_t>{0x02, 0, 0, 0}));
    d2aSmrtPtr<r700FunkAnfKuehl> gelesen = Neu();
    gelesen->GetSollEL().GetWert() = 444;
    EXPECT_TRUE(SlotLies(*gelesen, record, 17).empty());
    EXPECT_EQ(gelesen->GetDEin().GetWert(), 33);
    EXPECT_TRUE(gelesen->GetAnf().HatAusgang(2));
    EXPECT_EQ(gelesen->GetSollEL().GetWert().GetWert(), 444);
}

TEST_F(FunkAnfKuehlTest, ReadRefusesARunTimeOfFortyEightHours)
{
    std::vector<uint8_t> record = SlotRecord(*Neu(), 119);
    funktest::Setze(record, 107, 172800, 4);
    d2aSmrtPtr<r700FunkAnfKuehl> gelesen = Neu();
    const std::vector<std::string> fehler = SlotLies(*gelesen, record, 21);
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].substr(0, 16), "Adresse 0x017B: ");
    EXPECT_EQ(gelesen->GetBr().GetWert(), 0);
}

TEST_F(FunkAnfKuehlTest, OlderProjectFilesHideThePinsTheyDidNotHave)
{
    struct Case {
        const char* version;
        bool eingaenge, eSoll, statEL;
    };
    const Case cases[] = {
        {"1.0.16", false, false, false}, {"1.0.17", true, true, false}, {"1.0.18", true, true, true}};
    d2aSmrtPtr<r700FunkAnfKuehl> funk = Neu();
    for (r700EinVar* ev : {&funk->GetELad(), &funk->GetSollEL()})
        ev->SetShowPin(true);
    for (int32_t i : {6, 7})
        funk->GetAV(i)->SetShowPin(true);
    const std::string text = funktest::Gespeichert(*funk);
    for (const Case& c : cases) {
        d2aSmrtPtr<r700FunkAnfKuehl> gelesen = funktest::Geladen<r700FunkAnfKuehl>(text, c.version);
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->GetELad().IsShowPin(), c.eingaenge) << c.version;
        EXPECT_EQ(gelesen->GetSollEL().IsShowPin(), c.eingaenge) << c.version;
        EXPECT_EQ(gelesen->GetAV(6)->IsShowPin(), c.eSoll) << c.version;
        EXPECT_EQ(gelesen->GetAV(7)->IsShowPin(), c.statEL) << c.version;
    }
}

TEST_F(FunkAnfKuehlTest, SetpointsOfOptionalPartsFollowTheirInputs)
{
    d2aSmrtPtr<r700FunkAnfKuehl> funk = Neu();
    funk->UpdateEinVarStates();
    EXPECT_EQ(funk->GetSAb().GetBenTyp().GetWert(), 1);
    EXPECT_EQ(funk->GetErzM().GetBenTyp().GetWert(), 1);
    funk->GetAbT().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->GetErzT().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    funk->UpdateEinVarStates();
    EXPECT_EQ(funk->GetSAb().GetBenTyp().GetWert(), 3);
    EXPECT_EQ(funk->GetErzM().GetBenTyp().GetWert(), 3);
}

TEST_F(FunkAnfKuehlTest, PinsVariablesAndSimulationButton)
{
    d2aSmrtPtr<r700FunkAnfKuehl> funk = Neu();
    const char* const ein[][2] = {{"Fg", "Freigabe Funktion"},       {"AnfT", "Anforderungstemp."},
                                  {"AbT", "Abschalttemp."},          {"SAnf", "Solltemp. Anforderung"},
                                  {"SAb", "Solltemp. Abschaltung"},  {"ErzT", "Erzeugertemp."},
                                  {"ErzM", "Mindesttemp. Erz."},     {"eLad", "Einmal Laden"},
                                  {"SollEL", "Solltemp. Einm.Laden"}};
    const char* const aus[][2] = {{"Anf", "Anforderung"},      {"TAnfGrS", "T.Anf > Soll"},
                                  {"TAbsGrS", "T.Aus > Soll"}, {"TSoW", "Sockelt. wirks."},
                                  {"MLzZ", "Mindestlaufzz."},  {"TErzGrM", "T.Erz > Min"},
                                  {"eSoll", "Eff. Solltemp."}, {"StatEL", "Einm. Laden"}};
    for (size_t i = 0; i < std::size(ein); ++i) {
        EXPECT_EQ(funk->GetFipPinByRank(i)->GetName(), ein[i][0]);
        EXPECT_EQ(funk->GetFipDatas()[i].m_Label.utf8_string(), ein[i][1]);
        EXPECT_EQ(funk->GetEV(int32_t(i))->IsShowPin(), i < 7) << i;
    }
    for (size_t i = 0; i < std::size(aus); ++i) {
        EXPECT_EQ(funk->GetFopPinByRank(i)->GetName(), aus[i][0]);
        EXPECT_EQ(funk->GetFopDatas()[i].m_Label.utf8_string(), aus[i][1]);
        EXPECT_EQ(funk->GetAV(int32_t(i))->IsShowPin(), i == 0) << i;
    }
    EXPECT_TRUE(funk->GetAnfT().IsPflicht());
    EXPECT_EQ(funk->GetErzM().GetWert().GetTextZahlEh().utf8_string(), "3.0 [°C]");
    const r700SimButtonListe buttons = funk->GetSimButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(pelkotest::Utf8(buttons[0]->GetLabels()),
              (std::vector<std::string>{"Einmaliges Laden starten", "Einmaliges Laden stoppen"}));
}

TEST_F(FunkAnfKuehlTest, DocumentationGroupsFollowSources)
{
    d2aSmrtPtr<r700FunkAnfKuehl> funk = Neu();
    const std::string frei = funktest::Doku(*funk);
    EXPECT_NE(frei.find("T.Anf. Soll"), std::string::npos);
    EXPECT_NE(DokuKopf(frei, "Einmal Laden"), std::string::npos);
    EXPECT_EQ(DokuKopf(frei, "Erzeugertemperatur"), std::string::npos);
    EXPECT_EQ(DokuKopf(frei, "Abschalttemperatur"), std::string::npos);
    EXPECT_LT(DokuKopf(frei, "Einmal Laden"), DokuKopf(frei, "Sockeltemperatur"));
    EXPECT_LT(DokuKopf(frei, "Sockeltemperatur"), frei.find("T.Anf. Max"));
    EXPECT_LT(frei.find("T.Anf. Max"), DokuKopf(frei, "Mindestlaufzeit"));
    EXPECT_NE(frei.find("1.0 [K]"), std::string::npos) << "the request's Diff. Aus";

    for (r700EinVar* ev : {&funk->GetAbT(), &funk->GetErzT(), &funk->GetSAnf(), &funk->GetSollEL()})
        ev->SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    funk->GetDAnf() = 15;
    const std::string gespeist = funktest::Doku(*funk);
    EXPECT_EQ(gespeist.find("T.Anf. Soll"), std::string::npos);
    EXPECT_EQ(DokuKopf(gespeist, "Einmal Laden"), std::string::npos);
    EXPECT_EQ(gespeist.find("1.5 [K]"), std::string::npos) << "the request's Diff. Aus is not in force";
    EXPECT_LT(DokuKopf(gespeist, "Abschalttemperatur"), gespeist.find("T.Aus. Soll"));
    EXPECT_LT(DokuKopf(gespeist, "Erzeugertemperatur"), gespeist.find("T.Erz. Min"));
}

} // namespace
