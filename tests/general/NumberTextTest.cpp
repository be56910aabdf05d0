/*
 * Checks the conversion of numbers to text and back, with tables of fixed results and with
 * snprintf, strtod and std::to_chars as the reference. A double must come out as the shortest %g
 * text, from six digits upwards, that reads back to the same value. Reading is checked for number
 * forms, the range of each integer type and text after the number, and a failed read must leave
 * the target as it was.
 */
#include "TestSupport.h"

#include <derav2a/general/d2aNumberText.h>

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string_view>
#include <vector>

namespace
{

// Whole accepts nothing but blanks around the number, while Prefix stops at the first character
// that does not belong to it: "12px" fails with the one and gives 12 with the other.
constexpr auto Whole = d2aNumberEnd::Whole;
constexpr auto Prefix = d2aNumberEnd::Prefix;

TEST(NumberText, DoubleKeepsPercentGTextWhereItWasExact)
{
    // "%g" keeps six significant digits. 1234570 survives that as 1.23457e+06, but 1234567 would
    // turn into the same text and so needs a seventh digit. From a million on the six-digit form
    // uses the exponent.
    struct Case {
        double value;
        const char* text;
    } const cases[] = {
        {1.5, "1.5"},
        {0.25, "0.25"},
        {-0.5, "-0.5"},
        {0.0, "0"},
        {-0.0, "-0"},
        {100000, "100000"},
        {1e6, "1e+06"},
        {1e-5, "1e-05"},
        {0.1, "0.1"},
        {1234570, "1.23457e+06"},
        {123456, "123456"},
        {1e300, "1e+300"},
        // Where "%g" would drop digits, precision grows until the value comes back.
        {1234567, "1234567"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {DBL_MAX, "1.7976931348623157e+308"},
        {4.9406564584124654e-324, "4.94066e-324"},
    };
    // The last two rows are the ends of the range: DBL_MAX needs all 17 digits, while the smallest
    // positive double is already met by the six of 4.94066e-324.
    for (const auto& c : cases)
        EXPECT_EQ(d2aDoubleToString(c.value), c.text) << c.value;
}

// Whole numbers, most lengths and positions of a drawing, on either side of
// the million where "%g" turns to the exponent.
TEST(NumberText, WholeNumbersAreTheirPercentGText)
{
    // Both zeros are listed, since -0.0 equals 0.0 as a value and only the text shows the sign.
    std::vector<double> values = {-0.0, 0.0, 1.0, -1.0, 3000.0, 999999.0, -999999.0, 1e6, -1e6, 1e6 + 1};
    // The step of 997 varies the last digits, and the range passes a million on both sides of
    // zero.
    for (double v = -1100000; v <= 1100000; v += 997)
        values.push_back(v);
    for (const double value : values) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.6g", value);
        // No value here has more than seven digits, so one more step is enough: 1000001 gives
        // 1e+06 with six digits, does not read back, and becomes 1000001 with seven.
        if (std::strtod(expected, nullptr) != value)
            std::snprintf(expected, sizeof expected, "%.7g", value);
        EXPECT_EQ(d2aDoubleToString(value), expected) << value;
    }
}

// The digits as std::to_chars gives them at every length, with the zeros
// inside the low eight digits that a long number is put in.
TEST(NumberText, DecimalDigitsAtEveryLength)
{
    std::vector<std::uint64_t> values = {0, UINT64_MAX, 1798493131578468, 100000001, 1000000000000000001u};
    // Ids one after another share their leading digits, until they do not.
    for (const std::uint64_t id : std::initializer_list<std::uint64_t>{
             1798493131578468, 1798493100000000, 1798493199999999, 1798493200000000, 179849320000000,
             1798493131578468, 1000000000, 1798493131578469})
        values.push_back(id);
    // The bound keeps the multiplication from wrapping: the last power used is 10^18, and the
    // 10^19 that ends the loop still fits in 64 bits. For 1000 the values added are 999, 1000,
    // 1001 and 9009.
    for (std::uint64_t power = 1; power <= UINT64_MAX / 10; power *= 10)
        for (const std::uint64_t v : {power - 1, power, power + 1, power * 9 + 9})
            values.push_back(v);
    for (const std::uint64_t value : values) {
        // The longest text has 20 characters, either 20 digits or a sign and 19 digits, so 24 are
        // enough.
        char expected[24], ours[24];
        // Neither to_chars nor d2aPutDecimal ends its text with a zero; the length comes from the
        // end pointer each of them returns.
        const std::string_view wanted(expected,
                                      size_t(std::to_chars(expected, expected + 24, value).ptr - expected));
        EXPECT_EQ(std::string_view(ours, size_t(d2aPutDecimal(ours, value) - ours)), wanted);
        // Values above INT64_MAX turn negative in the cast, so UINT64_MAX is tried as -1 and 1.
        for (const std::int64_t signedValue : {std::int64_t(value), -std::int64_t(value)}) {
            // Writes into the same buffer that wanted looks at, so wanted must not be used from
            // here on.
            const std::string_view text(
                expected, size_t(std::to_chars(expected, expected + 24, signedValue).ptr - expected));
            EXPECT_EQ(std::string_view(ours, size_t(d2aPutDecimal(ours, signedValue) - ours)), text);
        }
    }
    // The loop could not reach this value by negation, as its positive counterpart does not fit in
    // 64 bits; the expected text is therefore written out.
    char ours[24];
    EXPECT_EQ(std::string_view(ours, size_t(d2aPutDecimal(ours, INT64_MIN) - ours)), "-9223372036854775808");
}

TEST(NumberText, DoubleTextIsShortestPrecisionThatReadsBack)
{
    // The fixed seed gives the same values in each run, so a failure can be repeated.
    std::mt19937_64 random(42);
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = random();
        double value;
        // Taking random bits as a double reaches all exponents, very small and very large ones
        // alike, which a random number from a plain range would hardly do.
        std::memcpy(&value, &bits, sizeof value);
        // Bit patterns of infinity and NaN are passed over, as they have no digits to compare.
        if (!std::isfinite(value))
            continue;
        const std::string text = d2aDoubleToString(value);
        double back = 0;
        ASSERT_TRUE(d2aTextToNumber(text, back)) << text;
        ASSERT_EQ(back, value) << text;
        // One digit less must not have read back (unless at the %g minimum of 6).
        char shorter[64];
        // Finds the expected precision by trial: starting at 6, it grows until strtod returns the
        // value. 17 needs no trial, since that many digits identify every double.
        int precision = 6;
        while (precision < 17) {
            std::snprintf(shorter, sizeof shorter, "%.*g", precision, value);
            if (std::strtod(shorter, nullptr) == value)
                break;
            ++precision;
        }
        // Needed when the loop ran up to 17: the buffer then still holds the text with 16 digits.
        std::snprintf(shorter, sizeof shorter, "%.*g", precision, value);
        ASSERT_EQ(text, shorter);
    }
}

TEST(NumberText, DoublesIgnoreTheUsersLocale)
{
    const bool ran = pelkotest::WithLocale("de_DE.UTF-8", [] {
        EXPECT_EQ(d2aDoubleToText(-0.5), "-0.5");
        EXPECT_EQ(d2aDoubleToText(1234.25), "1234.25");
        double value = 0;
        EXPECT_TRUE(d2aTextToNumber(wxString("2.75"), value));
        EXPECT_EQ(value, 2.75);
        // The comma is no decimal sign even under a locale that uses one. The whole text therefore
        // fails, and as a prefix only the 2 before the comma is read.
        EXPECT_FALSE(d2aTextToNumber(wxString("2,75"), value));
        EXPECT_TRUE(d2aTextToNumber(wxString("2,75"), value, Prefix));
        EXPECT_EQ(value, 2.0);
    });
    if (!ran)
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
}

TEST(NumberText, DoubleParsing)
{
    // An exponent without digits is left unread, so "1e" gives 1, and "0x10" stops at the x and
    // gives 0. Infinity and NaN are refused in words, and "1e999" fails even as a prefix because
    // its value does not fit.
    struct Case {
        const char* text;
        d2aNumberEnd end;
        bool ok;
        double value;
    } const cases[] = {
        {"1.5", Whole, true, 1.5},   {" -2e3 ", Whole, true, -2000}, {"+.5", Whole, true, 0.5},
        {"7.", Whole, true, 7},      {"12px", Whole, false, 0},      {"12px", Prefix, true, 12},
        {"1,5", Prefix, true, 1},    {"1e", Prefix, true, 1},        {"abc", Prefix, false, 0},
        {"", Prefix, false, 0},      {".", Prefix, false, 0},        {"-", Prefix, false, 0},
        {"inf", Prefix, false, 0},   {"nan", Whole, false, 0},       {"-infinity", Whole, false, 0},
        {"0x10", Whole, false, 0},   {"0x10", Prefix, true, 0},      {"--1", Prefix, false, 0},
        {"1e999", Prefix, false, 0}, {"-1e999", Whole, false, 0},
    };
    for (const auto& c : cases) {
        // No row expects -99, so finding it after a failure proves that nothing was written.
        double value = -99;
        EXPECT_EQ(d2aTextToNumber(c.text, value, c.end), c.ok) << c.text;
        EXPECT_EQ(value, c.ok ? c.value : -99) << c.text;
    }
}

// Each row gives the result for int16, uint16, int32, uint32, int64, uint64;
// "-" is a failure.
TEST(NumberText, IntegerRangesAndForms)
{
    // A value out of range fails and is never cut to fit, also with Prefix: "99999px" gives no 16
    // bit result. Unsigned types refuse "-1" but take "-0". Leading zeros do not count as digits,
    // so 21 characters can still mean 1, while 18446744073709551616, one above the largest uint64,
    // fails for all six types.
    struct Case {
        const char* text;
        d2aNumberEnd end;
        std::array<const char*, 6> expected;
    } const cases[] = {
        {"0", Whole, {"0", "0", "0", "0", "0", "0"}},
        {" 5", Whole, {"5", "5", "5", "5", "5", "5"}},
        {"+7 ", Whole, {"7", "7", "7", "7", "7", "7"}},
        {"-0", Whole, {"0", "0", "0", "0", "0", "0"}},
        {"-1", Whole, {"-1", "-", "-1", "-", "-1", "-"}},
        {"32767", Whole, {"32767", "32767", "32767", "32767", "32767", "32767"}},
        {"32768", Whole, {"-", "32768", "32768", "32768", "32768", "32768"}},
        {"-32768", Whole, {"-32768", "-", "-32768", "-", "-32768", "-"}},
        {"-32769", Whole, {"-", "-", "-32769", "-", "-32769", "-"}},
        {"65535", Whole, {"-", "65535", "65535", "65535", "65535", "65535"}},
        {"65536", Whole, {"-", "-", "65536", "65536", "65536", "65536"}},
        {"2147483647", Whole, {"-", "-", "2147483647", "2147483647", "2147483647", "2147483647"}},
        {"-2147483648", Whole, {"-", "-", "-2147483648", "-", "-2147483648", "-"}},
        {"2147483648", Whole, {"-", "-", "-", "2147483648", "2147483648", "2147483648"}},
        {"4294967296", Whole, {"-", "-", "-", "-", "4294967296", "4294967296"}},
        {"-9223372036854775808", Whole, {"-", "-", "-", "-", "-9223372036854775808", "-"}},
        {"9223372036854775808", Whole, {"-", "-", "-", "-", "-", "9223372036854775808"}},
        {"18446744073709551615", Whole, {"-", "-", "-", "-", "-", "18446744073709551615"}},
        {"18446744073709551616", Whole, {"-", "-", "-", "-", "-", "-"}},
        // Around nineteen digits, the most that always fit.
        {"1844674407370955161", Whole, {"-", "-", "-", "-", "1844674407370955161", "1844674407370955161"}},
        {"99999999999999999999", Whole, {"-", "-", "-", "-", "-", "-"}},
        {"184467440737095516150", Whole, {"-", "-", "-", "-", "-", "-"}},
        {"000000000000000000001", Whole, {"1", "1", "1", "1", "1", "1"}},
        {"-0000000000000000000018446744073709551615", Whole, {"-", "-", "-", "-", "-", "-"}},
        {"1798493131578227 ", Whole, {"-", "-", "-", "-", "1798493131578227", "1798493131578227"}},
        {"12px", Whole, {"-", "-", "-", "-", "-", "-"}},
        {"12px", Prefix, {"12", "12", "12", "12", "12", "12"}},
        {"0x10", Prefix, {"0", "0", "0", "0", "0", "0"}},
        {"1.9", Prefix, {"1", "1", "1", "1", "1", "1"}},
        {"abc", Prefix, {"-", "-", "-", "-", "-", "-"}},
        {"", Prefix, {"-", "-", "-", "-", "-", "-"}},
        {"- 1", Prefix, {"-", "-", "-", "-", "-", "-"}},
        {"99999px", Prefix, {"-", "-", "99999", "99999", "99999", "99999"}},
    };
    // The value passed in only selects the integer type. As it is a copy, each call starts from 0,
    // and a failure turns into the "-" of the table.
    auto run = [](const char* text, d2aNumberEnd end, auto value) -> std::string {
        return d2aTextToNumber(text, value, end) ? std::to_string(value) : "-";
    };
    for (const auto& c : cases) {
        // The order of these calls must match the columns of the table, as results are compared by
        // index.
        const std::array<std::string, 6> got = {
            run(c.text, c.end, int16_t(0)),  run(c.text, c.end, uint16_t(0)), run(c.text, c.end, int32_t(0)),
            run(c.text, c.end, uint32_t(0)), run(c.text, c.end, int64_t(0)),  run(c.text, c.end, uint64_t(0)),
        };
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], c.expected[i]) << '"' << c.text << "\" type " << i;
    }
}

TEST(NumberText, FailedParseLeavesValueUntouched)
{
    int32_t value = 17;
    // Uses the wxString form without naming an end mode, where the tables above pass plain
    // characters and a mode.
    EXPECT_FALSE(d2aTextToNumber(wxString("x"), value));
    EXPECT_EQ(value, 17);
}

} // namespace
