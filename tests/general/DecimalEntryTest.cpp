#include "TestSupport.h"

#include <derav2a/general/d2aDecimalEntry.h>

#include <gtest/gtest.h>

namespace
{

// What the user enters into a number field, read as the field reads it: a
// minus, digits and one decimal mark of either kind, nothing else. A typed
// e or + never reaches a field, so a pasted one must not be read either:
// 1e1 pasted would be 10 where typed it can only be refused.
TEST(DecimalEntry, ReadsOnlyWhatCanBeTyped)
{
    struct Case {
        const char* text;
        bool read;
        double value;
    } const cases[] = {
        {"2.5", true, 2.5}, {"2,5", true, 2.5}, {" 2,5 ", true, 2.5}, {"-0,9", true, -0.9},
        {"10", true, 10},   {",5", true, 0.5},  {"1e1", false, 0},    {"1e3", false, 0},
        {"1E3", false, 0},  {"+5", false, 0},   {"1 000", false, 0},  {"2,5,1", false, 0},
        {"2.5.", false, 0}, {"--1", false, 0},  {"", false, 0},       {"-", false, 0},
        {"0x10", false, 0}, {"inf", false, 0},  {"abc", false, 0},    {"1-", false, 0},
    };
    for (const Case& c : cases) {
        double value = -123;
        EXPECT_EQ(d2aReadDecimal(c.text, value), c.read) << c.text;
        EXPECT_DOUBLE_EQ(value, c.read ? c.value : -123) << c.text;
    }
}

// A number of a field: its range and its decimals, with the figures of the
// fields that changed numbers without a word (the stroke width from 0,1 to
// 5,0 with one decimal, the font size from 1 to 300, the header distance up
// to 148,5, an image side from 10 to 10000 pixels).
TEST(DecimalEntry, ANumberOfTheFieldKeepsItsRangeAndDecimals)
{
    struct Case {
        const char* text;
        int digits;
        double min, max;
        bool taken;
    } const cases[] = {
        {"5,1", 1, 0.1, 5.0, false},    {"5,0", 1, 0.1, 5.0, true},    {"5", 1, 0.1, 5.0, true},
        {"0,05", 1, 0.1, 5.0, false},   {"0,1", 1, 0.1, 5.0, true},    {"0.0", 1, 0.1, 5.0, false},
        {"2.55", 1, 0.1, 5.0, false},   {"2.5", 1, 0.1, 5.0, true},    {"0.5", 1, 1, 300, false},
        {"301", 1, 1, 300, false},      {"300,0", 1, 1, 300, true},    {"999", 1, 0, 148.5, false},
        {"148,5", 1, 0, 148.5, true},   {"148,6", 1, 0, 148.5, false}, {"20000", 0, 10, 10000, false},
        {"10001", 0, 10, 10000, false}, {"10000", 0, 10, 10000, true}, {"9", 0, 10, 10000, false},
        {"10,5", 0, 10, 10000, false},  {"10.", 0, 10, 10000, false},  {"1e3", 0, 10, 10000, false},
        {"1e1", 1, 0, 148.5, false},    {"", 1, 0, 148.5, false},      {"-1", 0, -10, 10, true},
        {"-1", 0, 0, 10, false},        {" 12 ", 0, 10, 10000, true},
    };
    for (const Case& c : cases) {
        double value = -123;
        EXPECT_EQ(d2aReadFieldNumber(c.text, c.digits, c.min, c.max, value), c.taken)
            << c.text << " in " << c.min << " to " << c.max << " with " << c.digits << " decimals";
        if (!c.taken) {
            EXPECT_EQ(value, -123) << c.text;
        }
    }
}

// The rule the user is told names the range as the field writes it.
TEST(DecimalEntry, TheRuleNamesTheRange)
{
    EXPECT_EQ(d2aNumberRule(0.1, 5.0, 1), "Value must be a number between 0.1 and 5.0.");
    EXPECT_EQ(d2aNumberRule(1, 300, 1), "Value must be a number between 1.0 and 300.0.");
    EXPECT_EQ(d2aNumberRule(10, 10000, 0), "Only whole numbers between 10 and 10000.");
}

// A number of the range with a decimal too many is refused for its
// decimals, which the range does not tell; any other text with the rule.
TEST(DecimalEntry, ADecimalTooManyIsToldAsSuch)
{
    const wxString decimals = "Value must be a number between 0.0 and 148.5 with at most 1 decimal place(s).";
    EXPECT_EQ(d2aNumberRefusal("3,25", 0, 148.5, 1), decimals);
    EXPECT_EQ(d2aNumberRefusal("0.05", 0, 148.5, 1), decimals);
    EXPECT_EQ(d2aNumberRefusal("148.55", 0, 148.5, 1), d2aNumberRule(0, 148.5, 1)) << "beyond the range";
    // A character no number has is named before the rule: the range alone
    // names no fault in 12 with a blank behind it.
    EXPECT_EQ(d2aNumberRefusal("1e1", 0, 148.5, 1),
              d2aCharacterRefusal('e') + "\n" + d2aNumberRule(0, 148.5, 1));
    EXPECT_EQ(d2aNumberRefusal("12 ", 0, 148.5, 1),
              d2aCharacterRefusal(' ') + "\n" + d2aNumberRule(0, 148.5, 1));
    EXPECT_EQ(d2aNumberRefusal("+5", 0, 45, 1), d2aCharacterRefusal('+') + "\n" + d2aNumberRule(0, 45, 1));
    EXPECT_EQ(d2aNumberRefusal("-5", -10, 45, 1), d2aNumberRule(-10, 45, 1))
        << "a minus in front is a number's";
    EXPECT_EQ(d2aNumberRefusal("", 0, 148.5, 1), d2aNumberRule(0, 148.5, 1));
    EXPECT_EQ(d2aNumberRefusal("2.5", 1, 15, 0), d2aNumberRule(1, 15, 0)) << "a whole number says so";
}

} // namespace

// A field filtered by its characters names the one it does not take, the
// same whether a blank or a sign was typed or pasted, before its rule.
TEST(DecimalEntry, ARefusedCharacterIsNamed)
{
    d2aDecimalTextValidator row("0123456789.", "Wertebereich von 0,0 bis 45,0");
    struct Case {
        const char* whole;
        wxUniChar named;
    };
    for (const Case& c : {Case{"12 ", ' '}, Case{" 12", ' '}, Case{"+5", '+'}, Case{"1e3", 'e'}}) {
        EXPECT_TRUE(row.Refuses(c.whole)) << c.whole;
        EXPECT_EQ(row.Refusal(), d2aCharacterRefusal(c.named) + "\n" + "Wertebereich von 0,0 bis 45,0")
            << c.whole;
    }
    EXPECT_FALSE(row.Refuses("12.5"));
    EXPECT_EQ(d2aCharacterRefusal(' '), "A blank does not belong in this field.");
    EXPECT_EQ(d2aCharacterRefusal('+'), "The character \"+\" does not belong in this field.");
}
