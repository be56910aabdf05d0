// The two-dimensional characteristic's own rules: its record with all 120
// pairs, the quantities read first and each ranging its own points, the
// element with the pairs in use and the documentation's right-aligned
// table.
#include "Rgl700/FunkKennlin2d/FunkKennlin2d.h"
#include "FunkBlockTestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{

// GoogleTest builds a new fixture for each test, so each one gets its own model. The functions are
// registered in SetUp, before a test body creates its first block through Neu.
struct FunkKennlin2dTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<r700FunkKennlin2d> Neu() { return funktest::Neu<r700FunkKennlin2d>(*regler); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

// Works on a copy, so the block's own quantity stays as it is until the result is handed to
// SetFktGrX or SetFktGrY.
r700WertFktGr Prozent(const r700WertFktGr& vorlage)
{
    r700WertFktGr prozent = vorlage;
    prozent = 6;
    return prozent;
}

TEST_F(FunkKennlin2dTest, NewBlockWritesAllPairs)
{
    d2aSmrtPtr<r700FunkKennlin2d> funk = Neu();
    EXPECT_EQ(funk->GetTypName().utf8_string(), " Kennlinie 2D ");
    const std::vector<uint8_t> record = funktest::Record(*funk, 1008);
    // The two quantities come first, then the count of 10. The points follow in four bytes each: X
    // from 37, and Y from 37 + 120 * 4 = 517.
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 33, record.begin() + 37),
              (std::vector<uint8_t>{4, 4, 10, 0}));
    for (int32_t i = 0; i < 120; ++i) {
        // Looking at the lowest byte is enough to tell the points apart, since the largest index,
        // 119, fits into it.
        EXPECT_EQ(record[size_t(37 + 4 * i)], i) << i;
        EXPECT_EQ(record[size_t(517 + 4 * i)], 0) << i;
    }
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 1001, record.end()), std::vector<uint8_t>(7, 0xA5));
    // The value list reports the pairs in use, although the record above carries all 120.
    EXPECT_EQ(funk->GetWerteX().GetAnz(), 10);
    EXPECT_TRUE(funk->GetEVx().IsPflicht());
    EXPECT_EQ(funk->GetFipDatas()[2].m_Label.utf8_string(), "Eingangsvariable");

    funk->GetAnz() = 3;
    funk->SetzeAnzahl();
    EXPECT_EQ(funktest::Record(*funk, 1008).size(), 1008u);
    // With three pairs in use the record must still end at 1001, because the count does not
    // shorten it.
    const std::vector<uint8_t> drei = funktest::Record(*funk, 1008);
    EXPECT_EQ(std::vector<uint8_t>(drei.begin() + 1001, drei.end()), std::vector<uint8_t>(7, 0xA5));
}

TEST_F(FunkKennlin2dTest, EachQuantityRangesItsOwnPoints)
{
    d2aSmrtPtr<r700FunkKennlin2d> funk = Neu();
    // Both values are set while the output is still a temperature, so the later change to percent
    // has something to limit.
    funk->GetWerteY()[0] = 15000;
    funk->GetEFgA().GetWert() = 15000;
    funk->SetFktGrX(Prozent(funk->GetFktGrX()));
    EXPECT_EQ(funk->GetWerteX()[0].GetEinheit(), r700GetFktGrEinh(funk->GetFktGrX()));
    EXPECT_EQ(funk->GetWerteY()[0].GetEinheit(), Einheit(1));
    EXPECT_EQ(funk->GetEFgA().GetWert().GetEinheit(), Einheit(1));
    funk->SetFktGrY(Prozent(funk->GetFktGrY()));
    const WertRange prozent = r700GetFktGrRange(funk->GetFktGrY());
    // The expected value follows the range's own maximum: 15000 is cut to it if it is larger and
    // stays unchanged otherwise.
    EXPECT_EQ(funk->GetWerteY()[0].GetWert(), std::min(15000, prozent.Max));
    EXPECT_EQ(funk->GetEFgA().GetWert().GetWert(), std::min(15000, prozent.Max));
    EXPECT_EQ(funk->GetEVx().GetWert().GetXmlName(), "Null");

    // Read from an image, the sizes come first: a percent output of 95.0 %.
    funk->GetWerteY()[1] = 950;
    const std::vector<uint8_t> record = funktest::Record(*funk, 1008);
    // The reading block still has its default quantities. The output would be ranged as a
    // temperature if its quantity were not taken from the image before the points.
    d2aSmrtPtr<r700FunkKennlin2d> gelesen = Neu();
    funktest::RecordImage image(record);
    image.Lies(*gelesen);
    // GoogleTest evaluates the streamed message only on failure, so front() is not called on an
    // empty list.
    EXPECT_TRUE(image.Errors().empty()) << image.Errors().front();
    EXPECT_EQ(funktest::Record(*gelesen, 1008), record);
}

TEST_F(FunkKennlin2dTest, ElementHoldsThePairsInUse)
{
    d2aSmrtPtr<r700FunkKennlin2d> funk = Neu();
    funk->GetAnz() = 4;
    funk->SetzeAnzahl();
    funk->GetWerteY()[3] = 44;
    const std::string text = funktest::Gespeichert(*funk);
    // With four pairs, x1 to x4 take places 6 to 9 and y1 to y4 places 10 to 13, which puts the
    // result at 6 + 2 * 4 = 14.
    const std::vector<std::string> kinder = funktest::Kinder(text);
    EXPECT_EQ(kinder[0], "wert FktGrX");
    EXPECT_EQ(kinder[2], "ev Fg");
    EXPECT_EQ(kinder[5], "wert Anz");
    EXPECT_EQ(kinder[6], "wert x1");
    EXPECT_EQ(kinder[13], "wert y4");
    EXPECT_EQ(kinder[14], "av Erg");
    d2aSmrtPtr<r700FunkKennlin2d> gelesen = funktest::Geladen<r700FunkKennlin2d>(text);
    ASSERT_TRUE(gelesen);
    // The records cover all 120 pairs, so the pairs missing from the element must come back with
    // the values of a new block.
    EXPECT_EQ(funktest::Record(*gelesen, 1008), funktest::Record(*funk, 1008));
}

TEST_F(FunkKennlin2dTest, DocumentationTableIsRightAligned)
{
    d2aSmrtPtr<r700FunkKennlin2d> funk = Neu();
    funk->GetAnz() = 3;
    funk->SetzeAnzahl();
    funk->GetWerteX()[2] = 1000;
    funk->GetWerteY()[1] = 12345;
    const std::string text = funktest::Doku(*funk);
    EXPECT_NE(text.find("    Eingang: Temperatur °C"), std::string::npos) << text;
    // Reads from the heading onwards: the first getline drops the heading itself, and the loop
    // collects rows up to the next empty line.
    std::istringstream zeilen(text.substr(text.find("Werte:")));
    std::string zeile;
    std::getline(zeilen, zeile);
    std::vector<std::string> tabelle;
    while (std::getline(zeilen, zeile) && !zeile.empty())
        tabelle.push_back(zeile);
    // An assertion rather than an expectation, because the checks below index all three rows.
    ASSERT_EQ(tabelle.size(), 3u) << text;
    // "100.0 [°C]" and "1234.5 [°C]" are the widest of their columns.
    EXPECT_NE(tabelle[0].find("  0.0 [°C] :    0.0 [°C]"), std::string::npos) << tabelle[0];
    EXPECT_NE(tabelle[1].find("  0.1 [°C] : 1234.5 [°C]"), std::string::npos) << tabelle[1];
    EXPECT_NE(tabelle[2].find("100.0 [°C] :    0.0 [°C]"), std::string::npos) << tabelle[2];
    EXPECT_EQ(tabelle[0].find(" : "), tabelle[2].find(" : "));
}

} // namespace
