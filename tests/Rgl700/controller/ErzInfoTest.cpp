// The generation info and the wording of one requirement block.
#include "Rgl700/controller/ErzInfo.h"
#include "RglTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::Utf8;

TEST(ErzInfo, AddMinAnfZeilenWording)
{
    const std::string trenn(30, '-');
    struct Case {
        int version, serial, maxVorher;
        std::vector<std::string> zeilen;
        int maxNachher;
    } cases[] = {
        {200, 0, 5, {"Betriebssystem: ab V2.00", "Seriennummer: jedes Gerät", trenn}, 5},
        {147, 71000, 0, {"Betriebssystem: ab V1.47", "Seriennummer: ab 71000", trenn}, 71000},
        {105, 65000, 71000, {"Betriebssystem: ab V1.05", "Seriennummer: ab 65000", trenn}, 71000},
    };
    for (const Case& c : cases) {
        ZOArrayString zeilen;
        int max = c.maxVorher;
        AddMinAnfZeilen(c.version, c.serial, max, zeilen);
        EXPECT_EQ(Utf8(zeilen), c.zeilen) << c.version;
        EXPECT_EQ(max, c.maxNachher) << c.version;
    }
}

TEST(ErzInfo, SeveralRequirementsKeepTheHighestSerial)
{
    ZOArrayString zeilen;
    int max = 0;
    AddMinAnfZeilen(147, 71000, max, zeilen);
    AddMinAnfZeilen(150, 65000, max, zeilen);
    EXPECT_EQ(max, 71000);
    ASSERT_EQ(zeilen.size(), 6u);
    EXPECT_EQ(zeilen[4], "Seriennummer: ab 65000");
}

TEST(ErzInfo, StartsEmptyAndStoresWhatItIsGiven)
{
    r700ErzInfo info;
    EXPECT_FALSE(info.IsOk());
    EXPECT_TRUE(info.GetReport().empty());

    info.Set(true, "Ergebnis", {}, {});
    EXPECT_TRUE(info.IsOk());
    EXPECT_EQ(info.GetReport(), "Ergebnis");
    EXPECT_TRUE(info.GetAnfKurz().empty());
    EXPECT_TRUE(info.GetAnfLang().empty());

    ZOArrayString kurz, lang;
    kurz.Add("k");
    lang.Add("l");
    info.Set(false, "x", {kurz}, {lang});
    EXPECT_FALSE(info.IsOk());
    ASSERT_EQ(info.GetAnfLang().size(), 1u);
    EXPECT_EQ(info.GetAnfKurz()[0][0], "k");
    EXPECT_EQ(info.GetAnfLang()[0][0], "l");
}

TEST(ErzInfo, ListsOfDifferentLengthsFollowTheShortList)
{
    ZOArrayString a, b;
    a.Add("a");
    b.Add("b");
    r700ErzInfo info;
    {
        pelkotest::ExpectAsserts asserts;
        info.Set(true, "", {a, b}, {a});
        EXPECT_TRUE(asserts.Saw("anz == anfLang.size()"));
    }
    ASSERT_EQ(info.GetAnfKurz().size(), 2u);
    ASSERT_EQ(info.GetAnfLang().size(), 2u);
    EXPECT_EQ(info.GetAnfLang()[0][0], "a");
    EXPECT_TRUE(info.GetAnfLang()[1].empty());

    {
        pelkotest::ExpectAsserts asserts;
        info.Set(true, "", {a}, {a, b});
        EXPECT_TRUE(asserts.Saw("anz == anfLang.size()"));
    }
    EXPECT_EQ(info.GetAnfLang().size(), 1u);
}
