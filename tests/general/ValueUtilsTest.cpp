/*
 * Pins the exact results of the value helpers for versions, ids, colours and date-times. Most
 * checks compare with literal values, so a changed format shows up here. New ids and ids of names
 * are checked mainly by how the results relate to each other, which holds whatever ran earlier in
 * the process.
 */
#include <derav2a/general/d2aValueUtils.h>

#include <gtest/gtest.h>

TEST(Version, ParsesAndCompares)
{
    struct Case {
        const char* text;
        int major, minor, build;
    };
    // Missing or non-numeric parts count as 0, digits before a letter still count (12b gives 12),
    // a fourth part is dropped, and a number too large for int stops at INT32_MAX.
    const Case cases[] = {
        {"2", 2, 0, 0},
        {"1.2.3.4", 1, 2, 3},
        {"", 0, 0, 0},
        {"1..7", 1, 0, 7},
        {"1.0.20", 1, 0, 20},
        {"3.x.12b", 3, 0, 12},
        {"99999999999.1", INT32_MAX, 1, 0},
    };
    for (const Case& c : cases) {
        const d2aVersion v(c.text);
        EXPECT_EQ(v, d2aVersion(c.major, c.minor, c.build)) << c.text;
    }
    EXPECT_EQ(d2aVersion("1.0.20").ToString(), "1.0.20");
    // Parts compare as numbers; as text, 1.10.0 would sort before 1.9.5.
    EXPECT_TRUE(d2aVersion("1.10.0") > d2aVersion("1.9.5"));
    EXPECT_FALSE(d2aVersion("1.9.5") > d2aVersion("1.10.0"));
    EXPECT_TRUE(d2aVersion("1.2.3") >= d2aVersion("1.2.3"));
    EXPECT_FALSE(d2aVersion("1.2.3") > d2aVersion("1.2.3"));
    EXPECT_FALSE(d2aVersion("1.2.3") >= d2aVersion("1.2.4"));
}

TEST(ValueUtils, NewIdsCountUp)
{
    // The second check needs both draws to be consecutive, so no other thread may take an id in
    // between.
    const std::int32_t first = d2aNewId();
    EXPECT_GE(first, 1);
    EXPECT_EQ(d2aNewId(), first + 1);
}

TEST(ValueUtils, ColourHexText)
{
    EXPECT_EQ(ColourToHexText(wxColour(255, 0, 0, 128)), "FF000080");
    // Without an alpha argument the colour is opaque, hence the final FF; 1 is padded to 01.
    EXPECT_EQ(ColourToHexText(wxColour(1, 0xab, 0x10)), "01AB10FF");
}

TEST(ValueUtils, IdTextIsTheDecimalForm)
{
    struct Case {
        std::int64_t id;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {1234567890123, "1234567890123"},
        {-5, "-5"},
        {INT64_MAX, "9223372036854775807"},
        {INT64_MIN, "-9223372036854775808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d2aIdText(c.id), c.text) << c.id;
}

TEST(ValueUtils, IdsOfNames)
{
    EXPECT_EQ(GetXRCIdOfName("42", -3), 42);
    const int id = GetXRCIdOfName("ValueUtilsTest_SomeName", -3);
    EXPECT_LT(id, 0);
    EXPECT_EQ(GetXRCIdOfName("ValueUtilsTest_SomeName", -3), id);
    // Rules out that both names simply get the default -3.
    EXPECT_NE(GetXRCIdOfName("ValueUtilsTest_OtherName", -3), id);
}

TEST(ValueUtils, DateTimeText)
{
    const wxDateTime when(31, wxDateTime::Jan, 2024, 12, 0, 5);
    EXPECT_EQ(DateTimeToText(when, 'T'), "2024-01-31T12:00:05");
    EXPECT_EQ(DateTimeToText(wxDateTime(), 'T'), "");

    wxDateTime read;
    ASSERT_TRUE(DateTimeFromText("2024-01-31T12:00:05", read, 'T'));
    EXPECT_EQ(read, when);
    const char* bad[] = {"2024-01-31T12:00:05Z", "2024-01-31 12:00:05", "2024-01-31", "", "gestern"};
    for (const char* text : bad) {
        // Starts from a valid date, so a failed read that still wrote to its output would be
        // noticed.
        wxDateTime untouched = when;
        EXPECT_FALSE(DateTimeFromText(text, untouched, 'T')) << text;
        EXPECT_EQ(untouched, when) << text;
    }
}
