// The cooling circuit's own rules: its record with the parameters in their
// own order, the mixer positions' labels, a project file without
// "AssenMin", its pins and its documentation by sources and conditions;
// its pair checks stand in the table of FunkDiffPaarTest.
#include "Rgl700/FunkKuehlkreis/FunkKuehlkreis.h"
#include "FunkBlockTestSupport.h"
#include "FunkSlotSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{

using K = r700FunkKuehlkreis;

using FunkKuehlkreisTest = funktest::BlockTest<K>;

// Only the listed stretches of the 208 bytes are compared, each from its own offset. The
// parameters start at 165 and run to the end of the record. The two short entries are own values
// of inputs: FgP has index 1 and Tau index 9, and eight steps of 11 bytes lead from 18 to 106.
TEST_F(FunkKuehlkreisTest, NewBlockWritesItsDefaults)
{
    rgltest::SlotNeuerSatz(
        *Neu(), " Kühlkreisregelung ", 208,
        {{165, {0x00, 0x05, 0x00, 0x00, 0x00, 0x00, 0xC8, 0x00, 0x08, 0x07, 0x00, 0x00, 0x14, 0x00, 0x00,
                0x00, 0x00, 0x32, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x02, 0xE8, 0x03, 0x00, 0x00, 0x00,
                0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
         // The own values of "FgP" (Ein) and "Tau" (18.0 °C).
         {18, {0x01, 0x00, 0x00, 0x00}},
         {106, {0xB4, 0x00, 0x00, 0x00}}});
}

TEST_F(FunkKuehlkreisTest, MixerPositionsAndAMissingOutdoorMinimum)
{
    // The value is the index into the labels, so 3 is the last of the four, "Regeln". The position
    // type below has only three, and its value 2 carries the same label as here.
    r700KuehlkreisMisch misch("MischerAus", 3, U8);
    EXPECT_EQ(pelkotest::Utf8(misch.GetTexte()),
              (std::vector<std::string>{"Öffnen", "Schließen", "Unverändert", "Regeln"}));
    EXPECT_EQ(misch.GetText(), "Regeln");
    r700KuehlkreisMischPos pos("FgMischerAus", 2, U8);
    EXPECT_EQ(pos.GetAnz(), 3);
    EXPECT_EQ(pos.GetText().utf8_string(), "Unverändert");

    d2aSmrtPtr<K> funk = Neu();
    // -50 differs from the default of 200, so the check after loading can tell a default from a
    // value that was still read.
    funk->GetAssenMin() = -50;
    funk->GetMischerAus() = 3;
    const std::string text = funktest::Gespeichert(*funk);
    // Makes sure the element is really in the text under this spelling. Otherwise the replacement
    // below would remove nothing, and the file would not be one without the element.
    EXPECT_NE(text.find("<wert name=\"AssenMin\" val=\"-50\"/>"), std::string::npos);
    const std::string ohne = std::regex_replace(text, std::regex("<wert name=\"AssenMin\"[^>]*/>"), "");
    d2aSmrtPtr<K> gelesen = funktest::Geladen<K>(ohne);
    ASSERT_TRUE(gelesen);
    // A missing element is no error: the block loads and keeps the default of a new one, while the
    // values that are present, such as the mixer's 3, are taken over.
    EXPECT_EQ(gelesen->GetAssenMin().GetWert(), 200);
    EXPECT_EQ(gelesen->GetMischerAus().GetWert(), 3);
}

TEST_F(FunkKuehlkreisTest, PinsAndVariables)
{
    d2aSmrtPtr<K> funk = Neu();
    // The labels and the names below are matched by index, and the same index serves as the pin's
    // rank and as the input's number. A new input therefore needs an entry at the same place in
    // both lists.
    const char* const ein[] = {"Freigabe Funktion", "Freigabe Pumpe",       "Freigabe Mischer",
                               "Raumtemp.",         "Vorlauftemp.",         "Außentemp.",
                               "Status Zeitbed.",   "Raumsolltemp.",        "VL Solltemp.",
                               "Taupunkt / VL min", "Kalenderbetriebsart",  "Kalenderraumsollt.",
                               "Fensterkontakt",    "Offset Raumsolltemp.", "Offset VL Solltemp."};
    const char* const einNamen[] = {"Fg",     "FgP", "FgM",  "RT",   "VLT",   "AT",   "StatZb", "RTSoll",
                                    "VLSoll", "Tau", "Betr", "KalR", "Fenst", "OffR", "OffV"};
    const char* const aus[][2] = {
        {"VLST", "Vorlaufsolltemp."},  {"EffRST", "Eff. Raumsolltemp."}, {"Pumpe", "Kühlkreispumpe"},
        {"Digital", "Mischer Auf/Zu"}, {"Analog", "Mischer 0 - 100%"},   {"Vor", "Vorhaltezeit"},
        {"RaumGrSoll", "Raum > Soll"}, {"AussenGrMin", "Außen > Min"},   {"VLTGrMin", "Vorlauf > Min"},
        {"Rest", "Restlaufzeit"},      {"Mischo", "Mischer offen"},      {"Mischz", "Mischer geschl."},
        {"MWATAbsch", "MW AT Absch."}};
    for (size_t i = 0; i < std::size(ein); ++i) {
        EXPECT_EQ(funk->GetFipPinByRank(i)->GetName(), einNamen[i]);
        EXPECT_EQ(funk->GetFipDatas()[i].m_Label.utf8_string(), ein[i]);
        // The first twelve inputs are shown on a new block; the window contact and the two offsets
        // stay hidden until asked for. None of the inputs has to be connected.
        EXPECT_EQ(funk->GetEV(int32_t(i))->IsShowPin(), i < 12) << i;
        EXPECT_FALSE(funk->GetEV(int32_t(i))->IsPflicht()) << i;
    }
    for (size_t i = 0; i < std::size(aus); ++i) {
        EXPECT_EQ(funk->GetFopPinByRank(i)->GetName(), aus[i][0]);
        EXPECT_EQ(funk->GetFopDatas()[i].m_Label.utf8_string(), aus[i][1]);
        // The outputs up to "Vorhaltezeit" are shown, the seven after it are not.
        EXPECT_EQ(funk->GetAV(int32_t(i))->IsShowPin(), i < 6) << i;
    }
    // The mixer has two outputs of different kinds: a pair for open and close, and a modulating
    // one for 0 to 100 %.
    EXPECT_EQ(funk->GetAV(3)->GetTyp(), r700AusVarTyp::Paar);
    EXPECT_EQ(funk->GetAV(4)->GetTyp(), r700AusVarTyp::Modulierend);
}

TEST_F(FunkKuehlkreisTest, DocumentationBySourcesAndConditions)
{
    d2aSmrtPtr<K> funk = Neu();
    const std::string frei = funktest::Doku(*funk);
    const size_t abschalt = rgltest::DokuKopf(frei, "Abschaltbedingungen");
    // Has to stop the test here: a search starting at npos finds nothing, and the next check would
    // then pass without having looked at any text.
    ASSERT_NE(abschalt, std::string::npos);
    EXPECT_EQ(frei.find("wenn T.", abschalt), std::string::npos) << "the mixer groups come next";
    EXPECT_LT(abschalt, frei.find("wenn Kühlkreispumpe = Aus"));
    EXPECT_LT(frei.find("wenn Kühlkreispumpe = Aus"), frei.find("Schließen"));
    EXPECT_LT(frei.find("wenn Freigabe Mischer = Aus"), frei.find("Unverändert"));
    EXPECT_LT(frei.find("Taupunkt / Vorlauf min."), frei.find("Regelgeschwindigkeit"));
    EXPECT_LT(frei.find("Offset VL-Taupunkt"), abschalt);

    // Three states in one text: the room temperature is fed but its condition is "Nein", the
    // outdoor temperature is fed and set to "Ja", and the flow temperature has no source.
    funk->GetEingang(K::RTSoll).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->GetEingang(K::RT).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    funk->GetEingang(K::AT).SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    funk->GetAussenMWaKlMin() = 1;
    const std::string gespeist = funktest::Doku(*funk);
    // The names of the variables may appear further up, so the search for the set value starts
    // only at the output variables.
    const size_t kopfEnde = gespeist.find("Ausgangsvariable");
    EXPECT_EQ(gespeist.find("Raumsolltemperatur", kopfEnde), std::string::npos);
    EXPECT_LT(gespeist.find("wenn T.Raum"), gespeist.find("Ist < Soll"));
    // 0.5 K is the room's difference. Its group is documented because the source is there, but the
    // differences are left out without the "Ja"; the outdoor group, with both, prints its 2.0 K.
    EXPECT_EQ(gespeist.find("0.5 [K]"), std::string::npos) << "the room's differences need its Ja";
    EXPECT_LT(gespeist.find("wenn T.Außen"), gespeist.find("T.Außen Min"));
    EXPECT_NE(gespeist.find("2.0 [K]"), std::string::npos);
    // Without a source the whole group is left out, heading included.
    EXPECT_EQ(gespeist.find("wenn T.Vorlauf"), std::string::npos);
}

} // namespace
