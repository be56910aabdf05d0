// The heat request's own rules: its record bytes, the switch-off difference
// the record holds by the switch-off temperature's source, the older
// layout without the one-time charge, the checks of its differences, the
// conversions of older project files, its pins, its dependent setpoints,
// its simulation button and its documentation.
#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"
#include "FunkBlockTestSupport.h"
#include "FunkSlotSupport.h"
#include "FunkTestSupport.h"
#include "ModulTestSupport.h"
#include "TestSupport.h"
#include "model/ZoPin.h"
#include "model/d2aIOHandlerPelko.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

using rgltest::DokuKopf;
using rgltest::SlotBytes;
using rgltest::SlotLies;
using rgltest::SlotRecord;

using FunkAnfHeizTest = funktest::BlockTest<r700FunkAnfHeiz>;

TEST_F(FunkAnfHeizTest, NewBlockWritesItsDefaults)
{
    d2aSmrtPtr<r700FunkAnfHeiz> funk = Neu();
    EXPECT_EQ(funk->GetTypName(), " Anforderung Heizung ");
    const std::vector<uint8_t> record = SlotRecord(*funk, 131);
    EXPECT_EQ(SlotBytes(record, 110, 20),
              (std::vector<uint8_t>{0x0A, 0x00, 0x5A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                    0x00, 0x00, 0x9C, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(SlotBytes(record, 0, 11),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));
    EXPECT_EQ(SlotBytes(record, 40, 4), (std::vector<uint8_t>{0x58, 0x02, 0x00, 0x00}));
    EXPECT_EQ(SlotBytes(record, 84, 4), (std::vector<uint8_t>{0x84, 0x03, 0x00, 0x00}));
    EXPECT_EQ(record[130], 0xA5) << "byte 130 is not the block's";
}

TEST_F(FunkAnfHeizTest, FedSwitchOffTemperatureStoresItsOwnDifference)
{
    d2aSmrtPtr<r700FunkAnfHeiz> funk = Neu();
    funk->GetDAb() = 70;
    EXPECT_EQ(SlotBytes(SlotRecord(*funk, 114), 112, 2), (std::vector<uint8_t>{0x5A, 0x00}));
    funk->GetAbT().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    EXPECT_EQ(SlotBytes(SlotRecord(*funk, 114), 112, 2), (std::vector<uint8_t>{0x46, 0x00}));

    // Read back: the field goes to "Diff. Aus" of the switch-off
    // temperature, and the request's own difference follows "Diff. Ein"
    // without a message.
    funk->GetDEin() = 100;
    std::vector<uint8_t> record = SlotRecord(*funk, 130);
    d2aSmrtPtr<r700FunkAnfHeiz> gelesen = Neu();
    EXPECT_TRUE(SlotLies(*gelesen, record, 7).empty());
    EXPECT_EQ(gelesen->GetDAb().GetWert(), 70);
    EXPECT_EQ(gelesen->GetDAnf().GetWert(), 100);
    EXPECT_EQ(gelesen->GetSAb().GetBenTyp().GetWert(), 3);
}

TEST_F(FunkAnfHeizTest, VersionSixImageHasNoOneTimeCharge)
{
    d2aSmrtPtr<r700FunkAnfHeiz> funk = Neu();
    funk->GetDEin() = 33;
    funk->GetAnf().SetAusgang(2, true);
    std::vector<uint8_t> record = SlotRecord(*funk, 130);
    // The same record without the two inputs' 22 bytes at 88.
    record.erase(record.begin() + 88, record.begin() + 110);
    EXPECT_EQ(SlotBytes(record, 88, 2), (std::vector<uint8_t>{33, 0}));
    EXPECT_EQ(SlotBytes(record, 104, 4), (std::vector<uint8_t>{0x02, 0, 0, 0}));
    d2aSmrtPtr<r700FunkAnfHeiz> gelesen = Neu();
    gelesen->GetSollEL().GetWert() = 444;
    EXPECT_TRUE(SlotLies(*gelesen, record, 6).empty());
    EXPECT_EQ(gelesen->GetDEin().GetWert(), 33);
    EXPECT_TRUE(gelesen->GetAnf().HatAusgang(2));
    EXPECT_EQ(gelesen->GetSollEL().GetWert().GetWert(), 444);
}

TEST_F(FunkAnfHeizTest, ReadRefusesARunTimeOfFortyEightHours)
{
    d2aSmrtPtr<r700FunkAnfHeiz> funk = Neu();
    std::vector<uint8_t> record = SlotRecord(*funk, 130);
    record[118] = 0x00; // 172800
    record[119] = 0xA3;
    record[120] = 0x02;
    d2aSmrtPtr<r700FunkAnfHeiz> gelesen = Neu();
    const std::vector<std::string> fehler = SlotLies(*gelesen, record, 7);
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_NE(fehler[0].find("Adresse 0x0186"), std::string::npos) << fehler[0];
    EXPECT_EQ(gelesen->GetBr().GetWert(), 0);
    EXPECT_EQ(funk->GetBr().GetTextZahlEh(), gelesen->GetBr().GetTextZahlEh());
}

TEST_F(FunkAnfHeizTest, OlderProjectFilesHideThePinsTheyDidNotHave)
{
    struct Case {
        d2aVersion version;
        bool eingaenge, eSoll, statEL;
    };
    const Case cases[] = {{d2aVersion(1, 0, 7), false, false, false},
                          {d2aVersion(1, 0, 8), true, true, false},
                          {d2aVersion(1, 0, 17), true, true, false},
                          {d2aVersion(1, 0, 18), true, true, true}};
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    d2aSmrtPtr<r700FunkAnfHeiz> funk = Neu();
    for (r700EinVar* ev : {&funk->GetELad(), &funk->GetSollEL()})
        ev->SetShowPin(true);
    for (int32_t i : {6, 7})
        funk->GetAV(i)->SetShowPin(true);
    sheet->Append(funk.Get());
    const std::string text = pelkotest::SaveText(*sheet);
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aCanvasObject> read = new d2aCanvasObject;
        std::istringstream stream(text);
        d2aIOHandlerPelkoIn in;
        in.SetDateiVersion(c.version);
        ASSERT_TRUE(in.Load(stream, read.Get()));
        auto* gelesen = dynamic_cast<r700FunkAnfHeiz*>(read->GetChildObjectList()->front().Get());
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->GetELad().IsShowPin(), c.eingaenge) << c.version.ToString().utf8_string();
        EXPECT_EQ(gelesen->GetSollEL().IsShowPin(), c.eingaenge) << c.version.ToString().utf8_string();
        EXPECT_EQ(gelesen->GetAV(6)->IsShowPin(), c.eSoll) << c.version.ToString().utf8_string();
        EXPECT_EQ(gelesen->GetAV(7)->IsShowPin(), c.statEL) << c.version.ToString().utf8_string();
    }
}

TEST_F(FunkAnfHeizTest, SetpointsOfOptionalPartsFollowTheirInputs)
{
    d2aSmrtPtr<r700FunkAnfHeiz> funk = Neu();
    funk->UpdateEinVarStates();
    EXPECT_EQ(funk->GetSAb().GetBenTyp().GetWert(), 1);
    EXPECT_EQ(funk->GetErzM().GetBenTyp().GetWert(), 1);
    funk->GetAbT().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->GetErzT().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    funk->UpdateEinVarStates();
    EXPECT_EQ(funk->GetSAb().GetBenTyp().GetWert(), 3);
    EXPECT_EQ(funk->GetErzM().GetBenTyp().GetWert(), 3);
}

TEST_F(FunkAnfHeizTest, PinsAndVariables)
{
    d2aSmrtPtr<r700FunkAnfHeiz> funk = Neu();
    struct Pin {
        const char* name;
        const char* label;
        bool shown;
    };
    const Pin ein[] = {{"Fg", "Freigabe Funktion", true},      {"AnfT", "Anforderungstemp.", true},
                       {"AbT", "Abschalttemp.", true},         {"SAnf", "Solltemp. Anforderung", true},
                       {"SAb", "Solltemp. Abschaltung", true}, {"Udk", "Unterdeckung", false},
                       {"ErzT", "Erzeugertemp.", true},        {"ErzM", "Maximaltemp. Erz.", true},
                       {"eLad", "Einmal Laden", false},        {"SollEL", "Solltemp. Einm.Laden", false}};
    const Pin aus[] = {{"Anf", "Anforderung", true},       {"TAnfKlS", "T.Anf < Soll", false},
                       {"TAbsKlS", "T.Aus < Soll", false}, {"TSoW", "Sockelt. wirks.", false},
                       {"MLzZ", "Mindestlaufzz.", false},  {"TErzKlM", "T.Erz < Max", false},
                       {"eSoll", "Eff. Solltemp.", false}, {"StatEL", "Einm. Laden", false}};
    for (size_t i = 0; i < std::size(ein); ++i) {
        EXPECT_EQ(funk->GetFipPinByRank(i)->GetName(), ein[i].name);
        EXPECT_EQ(funk->GetFipDatas()[i].m_Label, ein[i].label);
        EXPECT_EQ(funk->GetEV(int32_t(i))->IsShowPin(), ein[i].shown) << i;
    }
    for (size_t i = 0; i < std::size(aus); ++i) {
        EXPECT_EQ(funk->GetFopPinByRank(i)->GetName(), aus[i].name);
        EXPECT_EQ(funk->GetFopDatas()[i].m_Label, aus[i].label);
        EXPECT_EQ(funk->GetAV(int32_t(i))->IsShowPin(), aus[i].shown) << i;
    }
    EXPECT_TRUE(funk->GetAnfT().IsPflicht());
    EXPECT_EQ(funk->GetSollEL().GetWert().GetTextZahlEh().utf8_string(), "60.0 [°C]");
    EXPECT_EQ(funk->GetUdk().GetWert().GetTextZahlEh().utf8_string(), "0.0 [%]");
    EXPECT_EQ(funk->GetAV(0)->GetTyp(), r700AusVarTyp::Schaltend);
    EXPECT_EQ(funk->GetAV(7)->GetTyp(), r700AusVarTyp::KeinAusgang);
}

TEST_F(FunkAnfHeizTest, SimulationTogglesTheOneTimeCharge)
{
    const r700SimButtonListe buttons = Neu()->GetSimButtons();
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_TRUE(dynamic_cast<r700SimWertButtonToggle*>(buttons[0].get()));
    EXPECT_EQ(pelkotest::Utf8(buttons[0]->GetLabels()),
              (std::vector<std::string>{"Einmaliges Laden starten", "Einmaliges Laden stoppen"}));
}

TEST_F(FunkAnfHeizTest, DocumentationGroupsFollowSources)
{
    d2aSmrtPtr<r700FunkAnfHeiz> funk = Neu();
    const auto doku = [&funk] { return pelkotest::Doku([&](DokuTextFile& d) { funk->ZuText(d); }); };
    const std::string frei = doku();
    EXPECT_NE(DokuKopf(frei, "Ausgangsvariable"), std::string::npos);
    EXPECT_NE(frei.find("T.Anf. Soll"), std::string::npos);
    EXPECT_NE(DokuKopf(frei, "Ökobetrieb"), std::string::npos);
    EXPECT_NE(DokuKopf(frei, "Einmal Laden"), std::string::npos);
    EXPECT_EQ(DokuKopf(frei, "Erzeugertemperatur"), std::string::npos);
    EXPECT_EQ(DokuKopf(frei, "Abschalttemperatur"), std::string::npos);
    EXPECT_LT(DokuKopf(frei, "Anforderungstemperatur"), DokuKopf(frei, "Sockeltemperatur"));
    EXPECT_LT(DokuKopf(frei, "Sockeltemperatur"), DokuKopf(frei, "Mindestlaufzeit"));
    EXPECT_NE(frei.find("9.0 [K]"), std::string::npos) << "the request's Diff. Aus";

    for (r700EinVar* ev :
         {&funk->GetAbT(), &funk->GetErzT(), &funk->GetSAnf(), &funk->GetUdk(), &funk->GetSollEL()})
        ev->SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    funk->GetDAnf() = 95;
    const std::string gespeist = doku();
    EXPECT_EQ(gespeist.find("T.Anf. Soll"), std::string::npos);
    EXPECT_EQ(DokuKopf(gespeist, "Ökobetrieb"), std::string::npos);
    EXPECT_EQ(DokuKopf(gespeist, "Einmal Laden"), std::string::npos);
    EXPECT_EQ(gespeist.find("9.5 [K]"), std::string::npos) << "the request's Diff. Aus is not in force";
    EXPECT_LT(DokuKopf(gespeist, "Abschalttemperatur"), gespeist.find("T.Aus. Soll"));
    EXPECT_LT(DokuKopf(gespeist, "Erzeugertemperatur"), gespeist.find("T.Erz. Max"));
    EXPECT_NE(gespeist.find("-10.0 [K]"), std::string::npos);
}

} // namespace
