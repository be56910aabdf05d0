// The charging pump's own rules: its record bytes, its pins and its
// documentation; its pair checks stand in the table of FunkDiffPaarTest.
#include "Rgl700/FunkLadepumpe/FunkLadepumpe.h"
#include "FunkBlockTestSupport.h"
#include "FunkSlotSupport.h"
#include "FunkTestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

namespace
{

using FunkLadepumpeTest = funktest::BlockTest<r700FunkLadepumpe>;

TEST_F(FunkLadepumpeTest, NewBlockWritesItsDefaults)
{
    // The listed pieces join up at the end: four bytes from 51 reach 55, and sixteen from 55 reach
    // 71, the length passed in. A changed default, a moved field or a new one has to be entered
    // here too.
    rgltest::SlotNeuerSatz(
        *Neu(), " Ladepumpe ", 71,
        {{55,
          {0x32, 0x00, 0x00, 0x00, 0xE2, 0xFF, 0x0A, 0x00, 0x3C, 0x00, 0x1E, 0x00, 0x00, 0x00, 0x00, 0x00}},
         {40, {0x58, 0x02, 0x00, 0x00}},
         {51, {0x84, 0x03, 0x00, 0x00}}});
}

TEST_F(FunkLadepumpeTest, PinsAndVariables)
{
    d2aSmrtPtr<r700FunkLadepumpe> funk = Neu();
    const funktest::Pin ein[] = {{"Fg", "Freigabe Funktion", true},
                                 {"Zub", "Zubringertemp.", true},
                                 {"Ref", "Referenztemp.", true},
                                 {"Min", "Mindesttemp. Zub.", true},
                                 {"Max", "Maximaltemp. Ref.", true}};
    const funktest::Pin aus[] = {{"Pump", "Ladepumpe", true},
                                 {"TZubGrMin", "T.Zub > Min", false},
                                 {"TRefKlMax", "T.Ref < Max", false},
                                 {"TZubGrRef", "T.Zub > Ref", false}};
    funktest::ErwartePins(*funk, ein, aus);
    // Counted as in the table above, 1 and 2 are the two measured temperatures, which need a
    // source. "Min" can do without one because it has a value of its own, 60.0 °C in a new block.
    EXPECT_TRUE(funk->GetEV(1)->IsPflicht());
    EXPECT_TRUE(funk->GetEV(2)->IsPflicht());
    EXPECT_FALSE(funk->GetMin().IsPflicht());
    EXPECT_TRUE(funk->GetSimButtons().empty());
}

TEST_F(FunkLadepumpeTest, DocumentationLeavesOutFedSetpoints)
{
    d2aSmrtPtr<r700FunkLadepumpe> funk = Neu();
    // The text is built anew on each call, so the same lambda serves before and after the setpoint
    // is fed.
    const auto doku = [&funk] { return pelkotest::Doku([&](DokuTextFile& d) { funk->ZuText(d); }); };
    const std::string frei = doku();
    // A text that is not found yields npos, the largest position, and so fails wherever it stands
    // on the left of a comparison. That is why "T.Zub. Min" is compared on both sides: the next
    // check would catch its absence.
    EXPECT_LT(rgltest::DokuKopf(frei, "Zubringertemperatur"), frei.find("T.Zub. Min"));
    EXPECT_LT(frei.find("T.Zub. Min"), rgltest::DokuKopf(frei, "Referenztemperatur"));
    EXPECT_LT(rgltest::DokuKopf(frei, "Referenztemperatur"),
              rgltest::DokuKopf(frei, "Differenz Zub. - Ref."));
    EXPECT_NE(frei.find("60.0 [°C]"), std::string::npos);
    EXPECT_NE(frei.find("5.0 [K]"), std::string::npos);
    EXPECT_NE(frei.find("-3.0 [K]"), std::string::npos);
    // Only the pump switches controller outputs, so only it is documented
    // under the outputs: the three comparisons appear neither by their
    // labels nor by their pin texts.
    const size_t ausgaenge = rgltest::DokuKopf(frei, "Ausgangsvariable");
    ASSERT_NE(ausgaenge, std::string::npos);
    // The search starts at the outputs' heading, so an earlier "Ladepumpe:" in the text cannot
    // satisfy it.
    EXPECT_LT(ausgaenge, frei.find("Ladepumpe:", ausgaenge));
    EXPECT_LT(frei.find("Ladepumpe:", ausgaenge), rgltest::DokuKopf(frei, "Zubringertemperatur"));
    for (const char* vergleich : {"T.Zub. > T.Zub. Min", "T.Ref. < T.Ref. Max", "T.Zub. > T.Ref.",
                                  "T.Zub > Min", "T.Ref < Max", "T.Zub > Ref"})
        EXPECT_EQ(frei.find(vergleich), std::string::npos) << vergleich;

    funk->GetMin().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    const std::string gespeist = doku();
    // This search relies on the comparisons staying out of the text, since the label "T.Zub. >
    // T.Zub. Min" contains the same words. The reference maximum has no source and keeps its line.
    EXPECT_EQ(gespeist.find("T.Zub. Min"), std::string::npos);
    EXPECT_NE(gespeist.find("T.Ref. Max"), std::string::npos);
}

} // namespace
