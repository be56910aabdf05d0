// The control function's own rules: its record, the quantity read before
// the values it ranges, both difference pairs reported at their second
// value, the element with the quantity first and the documentation of the
// groups the mode uses.
#include "Rgl700/FunkKontrFunk/FunkKontrFunk.h"
#include "FunkBlockTestSupport.h"
#include "FunkSlotSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

namespace
{

// gtest builds a new fixture for each test, so each has its own regler and no block is shared
// between tests. The regler is created with the fixture, and SetUp registers the functions before
// a test body makes its first block.
struct FunkKontrFunkTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<r700FunkKontrFunk> Neu() { return funktest::Neu<r700FunkKontrFunk>(*regler); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

TEST_F(FunkKontrFunkTest, NewBlockWritesItsDefaults)
{
    d2aSmrtPtr<r700FunkKontrFunk> funk = Neu();
    EXPECT_EQ(funk->GetTypName().utf8_string(), " Kontrollfunktion ");
    const std::vector<uint8_t> record = funktest::Record(*funk, 86);
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 55, record.begin() + 73),
              (std::vector<uint8_t>{0x3C, 0, 0, 0, 0x3C, 0, 0, 0, 4, 0, 0, 0, 0x0A, 0, 0, 0, 0xF6, 0xFF}));
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 73, record.begin() + 85), std::vector<uint8_t>(12, 0));
    EXPECT_EQ(record[85], 0xA5);
    EXPECT_TRUE(funk->GetEingang(r700FunkKontrFunk::KwA).IsPflicht());
    EXPECT_EQ(funk->GetFopDatas()[4].m_Label.utf8_string(), "Zähler Min.");
    EXPECT_EQ(funk->GetFopDatas()[3].m_Row, -1);
    // An index without a pin gives null, for inputs and outputs alike, so a caller walking the
    // pins has to check for it.
    EXPECT_EQ(funk->GetEV(5), nullptr);
    EXPECT_EQ(funk->GetAV(6), nullptr);
}

// The limit and the difference are set to the upper ends of quantity 21's ranges. The fresh block
// still has its default quantity, so they come back without a message and with the right units
// only if the quantity is in force by the time they are read.
TEST_F(FunkKontrFunkTest, QuantityIsReadBeforeTheLimits)
{
    d2aSmrtPtr<r700FunkKontrFunk> funk = Neu();
    r700WertFktGr kw = funk->GetFGr();
    kw = 21;
    // The quantity goes in before the values, because it sets the ranges and units they are then
    // assigned under.
    funk->SetFktGr(kw);
    const WertRange range = r700GetFktGrRange(kw);
    funk->GetEingang(r700FunkKontrFunk::Max).GetWert() = range.Max;
    funk->GetMinDfA() = r700GetFktGrOffsetRange(kw).Max;
    const std::vector<uint8_t> record = funktest::Record(*funk, 1008);
    d2aSmrtPtr<r700FunkKontrFunk> gelesen = Neu();
    funktest::RecordImage image(record);
    image.Lies(*gelesen);
    EXPECT_TRUE(image.Errors().empty()) << image.Errors().front();
    EXPECT_EQ(gelesen->GetFGr().GetWert(), 21);
    EXPECT_EQ(gelesen->GetEingang(r700FunkKontrFunk::Max).GetWert().GetEinheit(), r700GetFktGrEinh(kw));
    EXPECT_EQ(gelesen->GetMinDfA().GetEinheit(), r700GetFktGrOffsetEinh(kw));
    // Writing the block again shows that reading has not clipped or changed a value without a
    // message.
    EXPECT_EQ(funktest::Record(*gelesen, 1008), record);
}

TEST_F(FunkKontrFunkTest, DifferencePairsOutOfOrderAreReported)
{
    // One row of the table: the four differences as they stand in the record, and the messages
    // reading them must give. An empty list means the order is accepted.
    struct Fall {
        int32_t minDfE, minDfA, maxDfE, maxDfA;
        std::vector<std::string> fehler;
    };
    d2aSmrtPtr<r700FunkKontrFunk> vorlage = Neu();
    const std::string bez = vorlage->GetBez().utf8_string();
    // The lower pair needs Ein <= Aus, so 5 and 3 are reported; the upper pair needs Ein >= Aus,
    // so -5 and 0 are. Equal values pass in both. The address is that of the pair's second value:
    // offset 67 appears as 0x0153 and offset 71 as 0x0157, both 272 further on.
    const Fall faelle[] = {
        {5,
         3,
         0,
         -10,
         {"Adresse 0x0153: " + bez + ", Minimaltemperatur: Diff. Ein nicht kleiner oder gleich Diff. Aus"}},
        {3, 3, 0, 0, {}},
        {0,
         10,
         -5,
         0,
         {"Adresse 0x0157: " + bez + ", Maximaltemperatur: Diff. Ein nicht größer oder gleich Diff. Aus"}},
    };
    for (const Fall& f : faelle) {
        std::vector<uint8_t> record = funktest::Record(*vorlage, 1008);
        // The four differences lie one after the other from offset 65, two bytes each. Patching
        // the finished record leaves everything else at the template's defaults, so each message
        // can only come from the pair.
        funktest::Setze(record, 65, f.minDfE, 2);
        funktest::Setze(record, 67, f.minDfA, 2);
        funktest::Setze(record, 69, f.maxDfE, 2);
        funktest::Setze(record, 71, f.maxDfA, 2);
        d2aSmrtPtr<r700FunkKontrFunk> gelesen = Neu();
        funktest::RecordImage image(record);
        image.Lies(*gelesen);
        EXPECT_EQ(image.Errors(), f.fehler) << f.minDfE;
        // A reported pair is still taken over as read; neither value is moved to restore the
        // order.
        EXPECT_EQ(gelesen->GetMinDfE().GetWert(), f.minDfE);
        EXPECT_EQ(gelesen->GetMaxDfE().GetWert(), f.maxDfE);
    }
}

TEST_F(FunkKontrFunkTest, ElementAndDocumentationByMode)
{
    d2aSmrtPtr<r700FunkKontrFunk> funk = Neu();
    const std::string text = funktest::Gespeichert(*funk);
    // The positions are fixed: FGr has to come first, as the values after it are ranged by it.
    EXPECT_EQ(funktest::Kinder(text)[0], "wert FGr");
    EXPECT_EQ(funktest::Kinder(text)[6], "wert ZtMin");
    EXPECT_EQ(funktest::Kinder(text)[12], "wert Mod");

    const std::string bereich = funktest::Doku(*funk);
    // A new block is in the range mode, so both limits are documented. The leading line break
    // finds a group's heading, while the four blanks find the value line inside it.
    EXPECT_NE(bereich.find("Kontrolle: Bereich"), std::string::npos) << bereich;
    EXPECT_NE(bereich.find("\nMinimalwert:"), std::string::npos);
    EXPECT_NE(bereich.find("    Minimalwert: 0.0 [°C]"), std::string::npos) << bereich;
    EXPECT_NE(bereich.find("\nMaximalwert:"), std::string::npos);
    funk->GetMod() = r700FunkKontrFunk::Minimum;
    // With a source on the limit its own value no longer counts, so the indented value line has to
    // go even though the mode uses this limit.
    funk->GetEingang(r700FunkKontrFunk::Min).SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    const std::string minimum = funktest::Doku(*funk);
    EXPECT_EQ(minimum.find("\nMaximalwert:"), std::string::npos) << minimum;
    EXPECT_EQ(minimum.find("    Minimalwert: "), std::string::npos) << minimum;
    // The delay is still documented in this mode.
    EXPECT_NE(minimum.find("Verzögerungszeit"), std::string::npos);
    funk->GetMod() = r700FunkKontrFunk::Maximum;
    EXPECT_EQ(funktest::Doku(*funk).find("\nMinimalwert:"), std::string::npos);
}

} // namespace
