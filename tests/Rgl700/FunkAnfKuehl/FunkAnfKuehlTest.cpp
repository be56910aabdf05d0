// The cooling request's own rules: its record bytes, its pins, its
// simulation button and its documentation; what it shares with the heat
// request stands in FunkAnforderungTest, its pair checks in the table of
// FunkDiffPaarTest.
#include "Rgl700/FunkAnfKuehl/FunkAnfKuehl.h"
#include "FunkBlockTestSupport.h"
#include "FunkSlotSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::DokuKopf;

using FunkAnfKuehlTest = funktest::BlockTest<r700FunkAnfKuehl>;

TEST_F(FunkAnfKuehlTest, NewBlockWritesItsDefaults)
{
    rgltest::SlotNeuerSatz(*Neu(), " Anforderung Kühlung ", 119,
                           {{99, {0x5A, 0x00, 0x0A, 0x00, 0xF4, 0x01, 0x00, 0x00, 0x00, 0x00,
                                  0x00, 0x00, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
                            {40, {0xC8, 0x00, 0x00, 0x00}},
                            {73, {0x1E, 0x00, 0x00, 0x00}},
                            {95, {0x64, 0x00, 0x00, 0x00}}});
}

TEST_F(FunkAnfKuehlTest, PinsVariablesAndSimulationButton)
{
    d2aSmrtPtr<r700FunkAnfKuehl> funk = Neu();
    const funktest::Pin ein[] = {
        {"Fg", "Freigabe Funktion", true},        {"AnfT", "Anforderungstemp.", true},
        {"AbT", "Abschalttemp.", true},           {"SAnf", "Solltemp. Anforderung", true},
        {"SAb", "Solltemp. Abschaltung", true},   {"ErzT", "Erzeugertemp.", true},
        {"ErzM", "Mindesttemp. Erz.", true},      {"eLad", "Einmal Laden", false},
        {"SollEL", "Solltemp. Einm.Laden", false}};
    const funktest::Pin aus[] = {{"Anf", "Anforderung", true},       {"TAnfGrS", "T.Anf > Soll", false},
                                 {"TAbsGrS", "T.Aus > Soll", false}, {"TSoW", "Sockelt. wirks.", false},
                                 {"MLzZ", "Mindestlaufzz.", false},  {"TErzGrM", "T.Erz > Min", false},
                                 {"eSoll", "Eff. Solltemp.", false}, {"StatEL", "Einm. Laden", false}};
    funktest::ErwartePins(*funk, ein, aus);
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
