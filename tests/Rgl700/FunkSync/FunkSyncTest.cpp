// The synchronisation block's own rules: its record, the windows' units by
// time mode, an image window outside its mode's range, the mode read first
// from a project element and the documentation of the windows in use.
#include "Rgl700/FunkSync/FunkSync.h"
#include "FunkBlockTestSupport.h"
#include "model/ZoLoadNotes.h"

#include <gtest/gtest.h>

namespace
{

using SyTF = r700FunkSync;

struct FunkSyncTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<SyTF> Neu() { return funktest::Neu<SyTF>(*regler); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_F(FunkSyncTest, RecordAndTheWindowsByMode)
{
    d2aSmrtPtr<SyTF> funk = Neu();
    // The mode is set before the windows because each mode has its own range; 1440, the end of the
    // day, is the highest value of mode 1.
    funk->GetMod() = 1;
    funk->SetZeitModus(1, false);
    funk->GetEinm() = 1;
    funk->GetEin(0) = 360;
    funk->GetAus(7) = 1440;
    const std::vector<uint8_t> record = funktest::Record(*funk, 50);
    // Mode and the next parameter take one byte each at 11 and 12. The first window value follows
    // at 13 in two bytes, low byte first: 0x0168 = 360.
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 11, record.begin() + 17),
              (std::vector<uint8_t>{1, 1, 0x68, 1, 0, 0}));
    // Eight windows give 16 values of two bytes, so the last one starts at 13 + 15 * 2 = 43:
    // 0x05A0 = 1440. Index 49 is filler behind the record.
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 43, record.end()),
              (std::vector<uint8_t>{0xA0, 5, 0, 0, 0, 0, 0xA5}));

    struct Fall {
        int32_t modus;
        int32_t min;
        const char* text;
        const char* von;
    };
    // The cases run on one block, so each starts from the values of the one before. Passing true
    // sets the windows to the lowest value of the new mode: from mode 2 to 3 the 1 becomes 0,
    // shown as 01.01.
    for (const Fall& fall : {Fall{0, 0, "0", "von Minute"}, Fall{1, 0, "00:00", "von"},
                             Fall{2, 1, "1", "von Tag"}, Fall{3, 0, "01.01.", "von TT.MM."}}) {
        funk->SetZeitModus(fall.modus, true);
        EXPECT_EQ(funk->GetEin(3).GetWert(), fall.min) << fall.modus;
        EXPECT_EQ(funk->GetAus(5).GetTextZahl(), fall.text) << fall.modus;
        EXPECT_EQ(SyTF::GetZFLabel(fall.modus, true), fall.von);
    }
    EXPECT_EQ(SyTF::GetZFLabel(2, false), "bis Tag");
}

TEST_F(FunkSyncTest, AnImageWindowOutsideItsModeIsReported)
{
    d2aSmrtPtr<SyTF> funk = Neu();
    std::vector<uint8_t> record = funktest::Record(*funk, 1008);
    // Byte 11 is the mode. Changing it alone leaves all 16 window values at 0, which mode 2 does
    // not allow.
    record[11] = 2;
    d2aSmrtPtr<SyTF> gelesen = Neu();
    funktest::RecordImage image(record);
    image.Lies(*gelesen);
    EXPECT_EQ(image.Errors().size(), 16u) << "every window value 0 is outside 1..31";
    EXPECT_EQ(gelesen->GetMod().GetWert(), 2);
    // A refused value does not stay 0: the window holds the lowest value of its mode, while the
    // mode itself is kept.
    EXPECT_EQ(gelesen->GetEin(0).GetWert(), 1);
}

TEST_F(FunkSyncTest, ProjectFileReadsTheModeFirst)
{
    d2aSmrtPtr<SyTF> funk = Neu();
    funk->GetMod() = 1;
    funk->SetZeitModus(1, false);
    funk->GetEin(2) = 720;
    const std::string text = funktest::Gespeichert(*funk);
    const std::vector<std::string> kinder = funktest::Kinder(text);
    // Only the first three children are compared; what matters is that the mode stands before the
    // windows.
    EXPECT_EQ(std::vector<std::string>(kinder.begin(), kinder.begin() + 3),
              (std::vector<std::string>{"ev Fg", "wert Mod", "wert Einm"}));
    d2aSmrtPtr<SyTF> gelesen = funktest::Geladen<SyTF>(text);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetEin(2).GetWert(), 720) << "held to the range of the mode read";
    EXPECT_EQ(gelesen->GetEin(2).GetEinheit(), Einheit(Einheit::Uhr));

    // A stored window outside the mode's range is put into it as any value
    // read, and the change is noted for the load's warning.
    std::string ausserhalb = text;
    // The text must be present, since replace throws when given npos as position. The 5 counts the
    // three digits and both quotes.
    ASSERT_NE(ausserhalb.find("\"720\""), std::string::npos) << text;
    ausserhalb.replace(ausserhalb.find("\"720\""), 5, "\"1500\"");
    // Created before the load so that it can count the values changed during it.
    ZoLoadNotes::Reading lesen;
    gelesen = funktest::Geladen<SyTF>(ausserhalb);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetEin(2).GetWert(), 1440);
    EXPECT_EQ(lesen.GetChangedValues(), 1);
}

TEST_F(FunkSyncTest, DocumentationOfTheWindowsInUse)
{
    d2aSmrtPtr<SyTF> funk = Neu();
    // In a new block each window starts and ends at the same value and so counts as not in use.
    EXPECT_EQ(funktest::Doku(*funk).find("Zeitfenster"), std::string::npos);
    funk->GetMod() = 1;
    funk->SetZeitModus(1, false);
    // Window index 1 is printed as number 2, with 360 as 06:00 and 720 as 12:00. Index 4 has equal
    // start and end, so no "Zeitfenster 5" may appear although its values are not 0.
    funk->GetEin(1) = 360;
    funk->GetAus(1) = 720;
    funk->GetEin(4) = 100;
    funk->GetAus(4) = 100;
    const std::string text = funktest::Doku(*funk);
    for (const char* zeile : {"Modus: Tag - Zyklisch", "Zeitfenster 2:", "von: 06:00", "bis: 12:00"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile << "\n" << text;
    EXPECT_EQ(text.find("Zeitfenster 5"), std::string::npos) << text;
}

} // namespace
