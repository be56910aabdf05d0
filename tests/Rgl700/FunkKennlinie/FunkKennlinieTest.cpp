// The three-dimensional characteristic's own rules: its record with every
// allocated point, the quantities read before the values they range, the
// order of the X points checked, the element with the points in use (all
// of them in older files, never more than the capacity) and the
// documentation of the Z grid by pairs.
#include "Rgl700/FunkKennlinie/FunkKennlinie.h"
#include "FunkBlockTestSupport.h"
#include "model/ZoPin.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{

// Holds a model of its own for each test and registers the functions before the body runs, so that
// Neu can create blocks in that model.
struct FunkKennlinieTest : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }

    d2aSmrtPtr<r700FunkKennlinie> Neu() { return funktest::Neu<r700FunkKennlinie>(*regler); }

    d2aSmrtPtr<rgltest::FunkTestModell> regler{new rgltest::FunkTestModell};
};

// Counts the places where teil occurs. The search resumes one character after each hit, so
// overlapping hits count too: "aa" is found twice in "aaa".
size_t KlAnzahl(const std::string& text, const std::string& teil)
{
    size_t n = 0;
    for (size_t at = text.find(teil); at != std::string::npos; at = text.find(teil, at + 1))
        ++n;
    return n;
}

TEST_F(FunkKennlinieTest, NewBlockWritesEveryPoint)
{
    d2aSmrtPtr<r700FunkKennlinie> funk = Neu();
    EXPECT_EQ(funk->GetTypName().utf8_string(), " Kennlinie 3D ");
    const std::vector<uint8_t> record = funktest::Record(*funk, 534);
    // Three quantities, then the counts: ten X points and one Y point. A new block is therefore a
    // 10 by 1 grid.
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 44, record.begin() + 49),
              (std::vector<uint8_t>{4, 4, 4, 10, 1}));
    // X and Y rise over their whole capacity, Z is zero.
    for (int32_t i = 0; i < 10; ++i) {
        EXPECT_EQ(record[size_t(49 + 4 * i)], i) << i;
        // Y starts at 49 + 10 * 4 = 89 and is filled to its end, although only one Y point is in
        // use.
        EXPECT_EQ(record[size_t(89 + 4 * i)], i) << i;
    }
    // The grid's 100 points take 400 bytes; four more zero bytes follow, up to 533.
    EXPECT_EQ(std::vector<uint8_t>(record.begin() + 129, record.begin() + 533), std::vector<uint8_t>(404, 0));
    EXPECT_EQ(record[533], 0xA5);
    EXPECT_EQ(funk->GetFipPinByRank(1)->GetName(), "EFgA");
    EXPECT_EQ(funk->GetFipDatas()[1].m_Label.utf8_string(), "Ergebnis (Frg.=Aus)");
    EXPECT_EQ(funk->GetEFgA().GetLabel().utf8_string(), "Ergebnis (Freig.=Aus)");
}

TEST_F(FunkKennlinieTest, QuantitiesAreReadFirstAndPointsChecked)
{
    d2aSmrtPtr<r700FunkKennlinie> funk = Neu();
    r700WertFktGr prozent = funk->GetFktGrZ();
    prozent = 6;
    funk->SetFktGrZ(prozent);
    // Set after the quantity, because SetFktGrZ ranges this value as well and would otherwise
    // limit it by the new range.
    funk->GetEFgA().GetWert() = 1000;
    std::vector<uint8_t> record = funktest::Record(*funk, 1008);
    {
        d2aSmrtPtr<r700FunkKennlinie> gelesen = Neu();
        funktest::RecordImage image(record);
        image.Lies(*gelesen);
        EXPECT_TRUE(image.Errors().empty()) << image.Errors().front();
        EXPECT_EQ(gelesen->GetEFgA().GetWert().GetWert(), 1000) << "read in percent";
    }
    // An angle is not offered; X points 3 and 4 equal.
    funktest::Setze(record, 44, 32, 1);
    // Offset 61 is the X point with index 3. Its new value 2 equals that of index 2, which breaks
    // the strictly rising order.
    funktest::Setze(record, 49 + 12, 2, 4);
    d2aSmrtPtr<r700FunkKennlinie> gelesen = Neu();
    funktest::RecordImage image(record);
    image.Lies(*gelesen);
    // The count must be exact before the entries are indexed, and it also shows that one bad point
    // yields one message.
    ASSERT_EQ(image.Errors().size(), 2u);
    // The addresses are the record offsets plus 0x110: 44 gives 0x013C, and 61 gives 0x014D.
    EXPECT_NE(image.Errors()[0].find("Adresse 0x013C"), std::string::npos) << image.Errors()[0];
    EXPECT_EQ(image.Errors()[1], "Adresse 0x014D: Wertefolge, Wert 4 nicht größer Wert 3");
    // The two errors end differently: the refused quantity leaves the block's 4 in place, whereas
    // the point out of order is reported but still taken over as 2.
    EXPECT_EQ(gelesen->GetFktGrX().GetWert(), 4);
    EXPECT_EQ(gelesen->GetWerteX()[3].GetWert(), 2);
}

TEST_F(FunkKennlinieTest, QuantityZRangesTheGridAndTheDisabledResult)
{
    d2aSmrtPtr<r700FunkKennlinie> funk = Neu();
    // Both values are entered under the old quantity, so the change below has to limit the grid
    // and the disabled result.
    funk->GetWerteZ()[5] = 5000;
    funk->GetEFgA().GetWert() = 20000;
    r700WertFktGr prozent = funk->GetFktGrZ();
    prozent = 6;
    funk->SetFktGrZ(prozent);
    const WertRange range = r700GetFktGrRange(prozent);
    EXPECT_EQ(funk->GetWerteZ()[5].GetWert(), std::min(5000, range.Max));
    EXPECT_EQ(funk->GetWerteZ()[5].GetEinheit(), r700GetFktGrEinh(prozent));
    EXPECT_EQ(funk->GetEFgA().GetWert().GetWert(), std::min(20000, range.Max));
    // X and Y have quantities of their own, so their units must not follow Z.
    EXPECT_EQ(funk->GetWerteX()[0].GetEinheit(), Einheit(1));
    EXPECT_EQ(funk->GetEVy().GetWert().GetEinheit(), Einheit(1));
}

TEST_F(FunkKennlinieTest, ElementHoldsThePointsInUse)
{
    d2aSmrtPtr<r700FunkKennlinie> funk = Neu();
    funk->GetAnzX() = 4;
    funk->GetAnzY() = 2;
    funk->SetzeAnzahlen();
    funk->GetWerteX()[3] = 300;
    // The grid is stored with ten places per X point whatever the counts are: index 31 is the
    // fourth X and second Y point, 3 * 10 + 1, the last one in use here.
    funk->GetWerteZ()[31] = 77;
    const std::string text = funktest::Gespeichert(*funk);
    const std::vector<std::string> kinder = funktest::Kinder(text);
    EXPECT_EQ(kinder[0], "wert FktGrX");
    EXPECT_EQ(kinder[3], "ev Fg");
    EXPECT_EQ(kinder[7], "wert AnzX");
    EXPECT_EQ(KlAnzahl(text, "<wert name=\"x"), 4u);
    EXPECT_EQ(KlAnzahl(text, "<wert name=\"y"), 2u);
    // Four X points times two Y points; the unused places between them are not saved.
    EXPECT_EQ(KlAnzahl(text, "<wert name=\"z"), 8u);
    EXPECT_LT(text.find("<wa name=\"z\""), text.find("<av name=\"Erg\""));
    d2aSmrtPtr<r700FunkKennlinie> gelesen = funktest::Geladen<r700FunkKennlinie>(text, "1.0.20");
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(funktest::Record(*gelesen, 1008), funktest::Record(*funk, 1008));

    // A file before 1.0.15 holds every point (a full grid is saved whole);
    // one whose count exceeds the capacity reads the capacity.
    d2aSmrtPtr<r700FunkKennlinie> voll = Neu();
    voll->GetAnzY() = 10;
    voll->SetzeAnzahlen();
    voll->GetWerteX()[9] = 900;
    const std::string alt = funktest::Gespeichert(*voll);
    // Only the count is changed; all ten x elements stay in the text, as in a file that holds
    // every point.
    const std::string vier =
        std::regex_replace(alt, std::regex("name=\"AnzX\" val=\"10\""), "name=\"AnzX\" val=\"4\"");
    const d2aSmrtPtr<r700FunkKennlinie> altGelesen = funktest::Geladen<r700FunkKennlinie>(vier, "1.0.14");
    ASSERT_TRUE(altGelesen);
    EXPECT_EQ(altGelesen->GetWerteX().GetAnz(), 4);
    // The tenth point lies beyond the four in use, but its value was read and can still be reached
    // by its index.
    EXPECT_EQ(altGelesen->GetWerteX()[9].GetWert(), 900);
    const std::string fuenfzig =
        std::regex_replace(alt, std::regex("name=\"AnzX\" val=\"10\""), "name=\"AnzX\" val=\"50\"");
    // If the pattern matched nothing, the count would stay 10 and the checks below would pass
    // without testing the limit.
    ASSERT_NE(fuenfzig, alt);
    const d2aSmrtPtr<r700FunkKennlinie> zuViel = funktest::Geladen<r700FunkKennlinie>(fuenfzig, "1.0.20");
    ASSERT_TRUE(zuViel);
    // The count itself is brought down from 50 to 10, not just the length of the value list.
    EXPECT_EQ(zuViel->GetAnzX().GetWert(), 10);
    EXPECT_EQ(zuViel->GetWerteX().GetAnz(), 10);
    EXPECT_EQ(zuViel->GetWerteX()[9].GetWert(), 900);
}

// The points are read by their place: an element of another name is an
// internal check, and its value is the point's all the same.
TEST_F(FunkKennlinieTest, PointsAreTakenByTheirPlace)
{
    d2aSmrtPtr<r700FunkKennlinie> funk = Neu();
    funk->GetAnzX() = 4;
    funk->SetzeAnzahlen();
    funk->GetWerteX()[3] = 300;
    const std::string text =
        std::regex_replace(funktest::Gespeichert(*funk), std::regex("name=\"x4\""), "name=\"q\"");
    // Has to exist before the load, since the mismatched name raises its assert while the points
    // are being read.
    pelkotest::ExpectAsserts asserts;
    d2aSmrtPtr<r700FunkKennlinie> gelesen = funktest::Geladen<r700FunkKennlinie>(text, "1.0.20");
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->GetWerteX()[3].GetWert(), 300);
    ASSERT_EQ(asserts.Count(), 1u);
    // Compares the text of the failed condition, so rewording that condition requires changing
    // this string too.
    EXPECT_EQ(asserts.Records()[0].cond, "xml == m_XmlName");
}

TEST_F(FunkKennlinieTest, DocumentationNumbersTheGridByPairs)
{
    d2aSmrtPtr<r700FunkKennlinie> funk = Neu();
    const std::string neu = funktest::Doku(*funk);
    // The four leading blanks keep the "X =" and "Y =" inside the Z lines out of the count; Y has
    // only two blanks before it there.
    EXPECT_EQ(KlAnzahl(neu, "    X "), 10u) << neu;
    EXPECT_EQ(KlAnzahl(neu, "    Y "), 1u) << neu;
    // The number counts the pairs in use, not the storage places: the tenth X point with the first
    // Y point is number 10 but stored at index 90.
    EXPECT_NE(neu.find("Z 10 (X = 0.9 [°C]  Y = 0.0 [°C]):"), std::string::npos) << neu;
    EXPECT_NE(neu.find("Funktionsgröße Z: Temperatur °C"), std::string::npos) << neu;

    funk->GetAnzX() = 3;
    funk->GetAnzY() = 2;
    funk->SetzeAnzahlen();
    // These are the six places in use, x * 10 + y for three X and two Y points. Each value carries
    // its index, so 1021 appears as 102.1 and a mixed-up place shows.
    for (int32_t z : {0, 1, 10, 11, 20, 21})
        funk->GetWerteZ()[z] = 1000 + z;
    // Once X has a source, its "Variable X" entry must be gone from the text, while Y, which was
    // given none, keeps its own.
    funk->GetEVx().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    const std::string text = funktest::Doku(*funk);
    size_t at = 0;
    int n = 1;
    for (const char* wert : {"100.0", "100.1", "101.0", "101.1", "102.0", "102.1"}) {
        // Accepts any coordinates inside the parentheses and any padding before the value, so only
        // the number and the value it belongs to are tested.
        const std::regex zeile("Z " + std::to_string(n) + " \\(X = [^)]*\\): *" + wert);
        std::smatch m;
        // Needs a name of its own: std::smatch keeps iterators into the searched string, which
        // must outlive it.
        const std::string rest = text.substr(at);
        ASSERT_TRUE(std::regex_search(rest, m, zeile)) << n << "\n" << text;
        // Moves on to the hit, so the next number has to appear further down and the ascending
        // order is tested too.
        at += size_t(m.position(0));
        ++n;
    }
    // Three times two pairs end at Z 6.
    EXPECT_EQ(text.find("Z 7 "), std::string::npos);
    EXPECT_EQ(text.find("Variable X"), std::string::npos);
    EXPECT_NE(text.find("Variable Y"), std::string::npos);
}

} // namespace
