// The solar cooling's own rules: its record with the two outputs that
// drive controller outputs, a window ending at midnight, its pins and its
// documentation by the minimum's source; its pair check stands in the
// table of FunkDiffPaarTest.
#include "Rgl700/FunkSolKuehl/FunkSolKuehl.h"
#include "FunkBlockTestSupport.h"
#include "FunkSlotSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

namespace
{

using FunkSolKuehlTest = funktest::BlockTest<r700FunkSolKuehl>;

// Four inputs of 11 bytes put the block's own values at 44. Read as little-endian words, 0x0168 at
// 46 is 360 minutes (06:00) and 0xFFCE at 50 is -50, the -5.0 K of "DAus". The minimum is input 2,
// so its value stands at 2 * 11 + 7 = 29: 0x0384 is 900, or 90.0 °C.
TEST_F(FunkSolKuehlTest, NewBlockWritesItsDefaults)
{
    d2aSmrtPtr<r700FunkSolKuehl> funk = Neu();
    rgltest::SlotNeuerSatz(*funk, " Solarkühlung ", 64,
                           {{44, {0x00, 0x00, 0x68, 0x01, 0x00, 0x00, 0xCE, 0xFF, 0x0F, 0x00,
                                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
                            {29, {0x84, 0x03, 0x00, 0x00}}});

    // Each of the two outputs keeps the outputs its kind may drive.
    funk->GetKuehl().SetAusgang(3, true);
    funk->GetStGrAus().SetAusgang(12, true);
    // 1440 minutes is the end of the day. It must survive the record and read back as 24:00, not
    // wrap to 00:00.
    funk->GetZAus() = 1440;
    const std::vector<uint8_t> record = rgltest::SlotRecord(*funk, 64);
    // Outputs are counted from 1 and stored as bits from 0: output 3 sets bit 2 (0x04) in the
    // first mask, output 12 sets bit 11 (0x0800, low byte first) in the second.
    EXPECT_EQ(rgltest::SlotBytes(record, 56, 8), (std::vector<uint8_t>{0x04, 0, 0, 0, 0x00, 0x08, 0, 0}));
    d2aSmrtPtr<r700FunkSolKuehl> gelesen = Neu();
    EXPECT_TRUE(rgltest::SlotLies(*gelesen, record, 21).empty());
    EXPECT_TRUE(gelesen->GetStGrAus().HatAusgang(12));
    EXPECT_EQ(gelesen->GetZAus().GetTextZahl(), "24:00");
}

TEST_F(FunkSolKuehlTest, PinsAndVariables)
{
    d2aSmrtPtr<r700FunkSolKuehl> funk = Neu();
    const funktest::Pin ein[] = {{"Fg", "Freigabe Funktion", true},
                                 {"Ref", "Referenztemp.", true},
                                 {"Min", "Mindesttemp. Ref.", true},
                                 {"Off", "Offset Mindesttemp. Ref.", false}};
    const funktest::Pin aus[] = {{"Kuehl", "Kühlung", true},
                                 {"StGr", "Stellgröße", true},
                                 {"Soll", "Solltemp. Ref.", false},
                                 {"ZeitF", "Zeitfenster", false},
                                 {"RefGrMin", "T.Ref > Min", false}};
    funktest::ErwartePins(*funk, ein, aus);
    // Index 1 means "StGr" among the outputs, which modulates, and "Ref" among the inputs, which
    // has to be connected.
    EXPECT_EQ(funk->GetAV(1)->GetTyp(), r700AusVarTyp::Modulierend);
    EXPECT_TRUE(funk->GetEV(1)->IsPflicht());
}

// The order checks compare text positions. A text not found gives npos, the largest value, so a
// missing left-hand text fails the comparison.
TEST_F(FunkSolKuehlTest, DocumentationFollowsTheMinimumsSource)
{
    d2aSmrtPtr<r700FunkSolKuehl> funk = Neu();
    const std::string frei = funktest::Doku(*funk);
    EXPECT_LT(rgltest::DokuKopf(frei, "Zeitfenster"), frei.find("06:00"));
    EXPECT_LT(rgltest::DokuKopf(frei, "Referenztemperatur"), frei.find("T.Ref. Min"));
    EXPECT_NE(frei.find("90.0 [°C]"), std::string::npos);
    EXPECT_NE(frei.find("-5.0 [K]"), std::string::npos);
    // The last "Stellgröße" is taken, so an earlier mention of the word cannot decide the order.
    EXPECT_LT(frei.find("Diff. Aus"), frei.rfind("Stellgröße"));
    funk->GetMin().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    EXPECT_EQ(funktest::Doku(*funk).find("T.Ref. Min"), std::string::npos);
    // Feeding the minimum hides its line but does not touch its own value, which is there again
    // once the source goes.
    EXPECT_EQ(funk->GetMin().GetWert().GetWert(), 900);
}

} // namespace
