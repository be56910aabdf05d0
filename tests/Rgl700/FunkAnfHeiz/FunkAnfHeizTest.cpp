// The heat request's own rules: its record bytes, its pins, its simulation
// button and its documentation; what it shares with the cooling request
// stands in FunkAnforderungTest.
#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"
#include "FunkBlockTestSupport.h"
#include "FunkSlotSupport.h"
#include "FunkTestSupport.h"
#include "TestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::DokuKopf;

using FunkAnfHeizTest = funktest::BlockTest<r700FunkAnfHeiz>;

TEST_F(FunkAnfHeizTest, NewBlockWritesItsDefaults)
{
    rgltest::SlotNeuerSatz(*Neu(), " Anforderung Heizung ", 130,
                           {{110, {0x0A, 0x00, 0x5A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x00, 0x00, 0x9C, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
                            {0, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}},
                            {40, {0x58, 0x02, 0x00, 0x00}},
                            {84, {0x84, 0x03, 0x00, 0x00}}});
}

TEST_F(FunkAnfHeizTest, PinsAndVariables)
{
    d2aSmrtPtr<r700FunkAnfHeiz> funk = Neu();
    const funktest::Pin ein[] = {
        {"Fg", "Freigabe Funktion", true},      {"AnfT", "Anforderungstemp.", true},
        {"AbT", "Abschalttemp.", true},         {"SAnf", "Solltemp. Anforderung", true},
        {"SAb", "Solltemp. Abschaltung", true}, {"Udk", "Unterdeckung", false},
        {"ErzT", "Erzeugertemp.", true},        {"ErzM", "Maximaltemp. Erz.", true},
        {"eLad", "Einmal Laden", false},        {"SollEL", "Solltemp. Einm.Laden", false}};
    const funktest::Pin aus[] = {{"Anf", "Anforderung", true},       {"TAnfKlS", "T.Anf < Soll", false},
                                 {"TAbsKlS", "T.Aus < Soll", false}, {"TSoW", "Sockelt. wirks.", false},
                                 {"MLzZ", "Mindestlaufzz.", false},  {"TErzKlM", "T.Erz < Max", false},
                                 {"eSoll", "Eff. Solltemp.", false}, {"StatEL", "Einm. Laden", false}};
    funktest::ErwartePins(*funk, ein, aus);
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
    const std::string frei = funktest::Doku(*funk);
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
    const std::string gespeist = funktest::Doku(*funk);
    EXPECT_EQ(gespeist.find("T.Anf. Soll"), std::string::npos);
    EXPECT_EQ(DokuKopf(gespeist, "Ökobetrieb"), std::string::npos);
    EXPECT_EQ(DokuKopf(gespeist, "Einmal Laden"), std::string::npos);
    EXPECT_EQ(gespeist.find("9.5 [K]"), std::string::npos) << "the request's Diff. Aus is not in force";
    EXPECT_LT(DokuKopf(gespeist, "Abschalttemperatur"), gespeist.find("T.Aus. Soll"));
    EXPECT_LT(DokuKopf(gespeist, "Erzeugertemperatur"), gespeist.find("T.Erz. Max"));
    EXPECT_NE(gespeist.find("-10.0 [K]"), std::string::npos);
}

} // namespace
