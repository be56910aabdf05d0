// The support points of the characteristics: rising ranges that leave room
// for every point in use, counts that hide points without losing them, the
// rising pass both ways, the quantity's re-ranging, indexes past the
// capacity, the image check of the order and the element of the points in
// use.
#include "Rgl700/FunkKennlinie/KennlinieWertArray.h"
#include "FunkBlockTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

// Supplies the quantity for the arrays below. In these tests value 4 gives raw ranges from -2732
// to 20000 with Einheit(1), and value 6 is percent. The mask without angles goes on each copy, so
// the array and the range helpers see the same kind of quantity.
r700WertFktGr KlGroesse(int32_t wert)
{
    r700WertFktGr fktGr("FktGrX", wert, U8);
    fktGr.SetMask(r700FktGrMaskeOhneWinkel());
    return fktGr;
}

// Walks the whole capacity, not GetAnz(), so hidden points show up in the comparisons too.
std::vector<int32_t> Punkte(const r700KennlinieWertArray& werte)
{
    std::vector<int32_t> punkte;
    for (int32_t i = 0; i < werte.GetAnzMax(); ++i)
        punkte.push_back(werte[i].GetWert());
    return punkte;
}

TEST(KennlinieWertArray, RisingPointsStartAtZeroAndLeaveRoomForTheOthers)
{
    // A rising array cannot start with equal points: each one starts one raw step above the one
    // before, from 0 up to 9.
    r700KennlinieWertArray x("x", KlGroesse(4), 10, 10, true);
    EXPECT_EQ(Punkte(x), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(x[0].GetXmlName(), "x1");
    EXPECT_EQ(x[9].GetXmlName(), "x10");
    EXPECT_EQ(x[0].GetEinheit(), Einheit(1));
    // Point j of 10 in use keeps j below it and 9 - j above it.
    EXPECT_EQ(x[0].GetMin(), -2732);
    EXPECT_EQ(x[0].GetMax(), 20000 - 9);
    EXPECT_EQ(x[9].GetMin(), -2732 + 9);
    EXPECT_EQ(x[9].GetMax(), 20000);

    // Ten points are in use out of 100. Without the rising rule all may start at 0, and the names
    // count through the full capacity.
    r700KennlinieWertArray z("z", KlGroesse(4), 10, 1, 10, 10, false);
    EXPECT_EQ(z.GetAnz(), 10);
    EXPECT_EQ(z[99].GetXmlName(), "z100");
    EXPECT_EQ(Punkte(z), std::vector<int32_t>(100, 0));
}

TEST(KennlinieWertArray, HiddenPointsComeBackWithTheCount)
{
    r700KennlinieWertArray x("x", KlGroesse(4), 10, 10, true);
    for (int32_t i = 0; i < 10; ++i)
        x[i] = 100 * i;
    // Index 3 is now the last point in use and keeps no room above it, so its maximum goes from
    // 20000 - 6 to 20000. The points behind it keep their values, as 900 at index 9 shows.
    x.SetAnz(4);
    EXPECT_EQ(x.GetAnz(), 4);
    EXPECT_EQ(x[3].GetMax(), 20000);
    EXPECT_EQ(x[9].GetWert(), 900);
    x.SetAnz(10);
    EXPECT_EQ(Punkte(x), (std::vector<int32_t>{0, 100, 200, 300, 400, 500, 600, 700, 800, 900}));
}

// The point at the given index stays, and its neighbours move only as far as strict rising needs.
// With 25 at index 4, the 30 before it drops to 24 and the 20 is already low enough. With 75, the
// points 50, 60 and 70 become 76, 77 and 78, and 80 stays.
TEST(KennlinieWertArray, MakeSteigendLowersBeforeAndRaisesAfter)
{
    struct Fall {
        int32_t index;
        int32_t wert;
        std::vector<int32_t> erwartet;
    } faelle[] = {
        {4, 25, {0, 10, 20, 24, 25, 50, 60, 70, 80, 90}},
        {4, 11, {0, 8, 9, 10, 11, 50, 60, 70, 80, 90}},
        {4, 75, {0, 10, 20, 30, 75, 76, 77, 78, 80, 90}},
        {4, 45, {0, 10, 20, 30, 45, 50, 60, 70, 80, 90}},
        // The range of the first point holds it above the minimum.
        {1, -2732, {-2732, -2731, 20, 30, 40, 50, 60, 70, 80, 90}},
    };
    for (const Fall& f : faelle) {
        r700KennlinieWertArray x("x", KlGroesse(4), 10, 10, true);
        for (int32_t i = 0; i < 10; ++i)
            x[i] = 10 * i;
        // The assignment may leave the order broken. MakeSteigend has to follow with the same
        // index, as it takes that point as the fixed one.
        x[f.index] = f.wert;
        x.MakeSteigend(f.index);
        EXPECT_EQ(Punkte(x), f.erwartet) << f.index << " " << f.wert;
    }
}

TEST(KennlinieWertArray, QuantityReRangesAndKeepsTheOrder)
{
    // Three of ten points are in use, yet the values up to 3600 fill the hidden ones too, so the
    // new range has to deal with both.
    r700KennlinieWertArray x("x", KlGroesse(4), 3, 10, true);
    for (int32_t i = 0; i < 10; ++i)
        x[i] = 400 * i;
    // Percent: 0.0 to 100.0 %.
    x.SetFktGr(KlGroesse(6));
    EXPECT_EQ(x[0].GetEinheit(), r700GetFktGrEinh(KlGroesse(6)));
    const WertRange prozent = r700GetFktGrRange(KlGroesse(6));
    EXPECT_EQ(x[2].GetMax(), prozent.Max);
    EXPECT_EQ(x[1].GetMax(), prozent.Max - 1);
    // The order must hold across the seven hidden points as well, since a larger count would show
    // them again. With x[9] at most Max, x[2] ends at least 7 below Max, although its own range
    // reaches up to Max.
    for (int32_t i = 0; i + 1 < 10; ++i)
        EXPECT_LT(x[i].GetWert(), x[i + 1].GetWert()) << i;
    EXPECT_LE(x[9].GetWert(), prozent.Max);
}

TEST(KennlinieWertArray, CountsAndIndexesPastTheCapacityStayInside)
{
    r700KennlinieWertArray x("x", KlGroesse(4), 10, 10, true);
    pelkotest::ExpectAsserts asserts;
    x.SetAnz(50);
    EXPECT_EQ(x.GetAnz(), 10);
    // A write past the capacity must not reach a real point: the list below still holds its
    // starting values. Reads at -1 and 10 give one and the same value.
    x[10] = 5;
    EXPECT_EQ(x[-1].GetWert(), x[10].GetWert());
    EXPECT_EQ(Punkte(x), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_GE(asserts.Count(), 3u);
}

TEST(KennlinieWertArray, ImageReportsPointsThatDoNotRise)
{
    r700KennlinieWertArray x("x", KlGroesse(4), 10, 10, true);
    std::vector<char> bytes(40);
    char* pos = bytes.data();
    x.SchreibEeprom(pos);
    EXPECT_EQ(pos - bytes.data(), 40);
    // Points 3 and 4 equal, point 10 below point 9.
    std::vector<uint8_t> record(bytes.begin(), bytes.end());
    // Each point takes four bytes, so index 3 starts at byte 12 and index 9 at byte 36. The 2
    // equals the point before it, the 7 is below the 8 before it.
    funktest::Setze(record, 12, 2, 4);
    funktest::Setze(record, 36, 7, 4);
    pelkotest::Image bild(record);
    const char* lesen = bild.Start();
    x.LiesEeprom(bild.image, lesen);
    // The read position moves on by all 40 bytes in spite of the errors, so whatever follows in an
    // image would still be read from its right place.
    EXPECT_EQ(lesen - bild.Start(), 40);
    EXPECT_EQ(bild.Errors(),
              (std::vector<std::string>{"Adresse 0x000C: Wertefolge, Wert 4 nicht größer Wert 3",
                                        "Adresse 0x0024: Wertefolge, Wert 10 nicht größer Wert 9"}));
    // Reading reports the wrong order but does not mend it; the values stay as the image holds
    // them.
    EXPECT_EQ(x[3].GetWert(), 2);
    EXPECT_EQ(x[9].GetWert(), 7);
}

} // namespace
