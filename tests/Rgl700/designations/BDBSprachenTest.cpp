/*
 * Checks the fixed list of twelve designation languages and the two functions that measure and
 * shorten a designation's text. Codes are looked up through the list and through a free function,
 * and both must agree. The names are translated while a list is constructed, so a catalog has to
 * be in place before the list is made. Lengths count UTF-16 units, so a character outside the
 * basic plane counts as two.
 */
#include "Rgl700/designations/BDBSprachen.h"
#include "Rgl700/designations/BDBText.h"
#include "TestCatalog.h"

#include <gtest/gtest.h>

using pelkotest::TestCatalog;

namespace
{

TEST(BDBSprachen, TwelveCodesInFixedOrderAndExactLookup)
{
    BDBSprachListe list;
    ASSERT_EQ(list.GetAnz(), 12);
    wxString codes;
    for (int32_t i = 0; i < list.GetAnz(); ++i)
        codes << list.GetCode(i) << ' ';
    // The order is part of the contract because a language is also known by its index: "sv" is the
    // eleventh code and is found at 10.
    EXPECT_EQ(codes, "de en fr it es nl cs hu ro da sv pl ");
    EXPECT_EQ(list.m_selected, 0);
    EXPECT_EQ(list.FindCode("sv"), 10);

    struct Case {
        const char* code;
        bool supported;
    };
    // Upper case and a trailing space are refused, so callers have to pass the code exactly as
    // listed.
    const Case cases[] = {{"de", true},  {"pl", true}, {"pt", false},
                          {"DE", false}, {"", false},  {"de ", false}};
    for (const Case& c : cases) {
        EXPECT_EQ(IsSupportedLanguage(c.code), c.supported) << c.code;
        EXPECT_EQ(list.FindCode(c.code) >= 0, c.supported) << c.code;
    }
}

// The names are message ids with umlauts: they must reach the catalog whole.
TEST(BDBSprachen, NamesTranslatedWhenTheListIsMade)
{
    EXPECT_EQ(BDBSprachListe().GetNamen()[5], wxString::FromUTF8("Niederländisch"));
    TestCatalog catalog({{"Französisch", "French"}, {"Dänisch", "Danish"}, {"Deutsch", "German"}});
    const wxArrayString names = BDBSprachListe().GetNamen();
    ASSERT_EQ(names.GetCount(), 12u);
    EXPECT_EQ(names[0], "German");
    EXPECT_EQ(names[2], "French");
    EXPECT_EQ(names[9], "Danish");
    // No translation: the German name stays.
    EXPECT_EQ(names[8], wxString::FromUTF8("Rumänisch"));
}

TEST(BDBText, LengthInUtf16UnitsAndCutKeepsPairsWhole)
{
    const wxString smiley = wxString::FromUTF8("\xF0\x9F\x98\x80"); // outside the basic plane
    struct Case {
        wxString text;
        int32_t length;
        wxString cutTo3;
    };
    // With a limit of 3, "a" and the pair make 1 + 2 = 3 and stay whole. After "ab" the limit
    // would fall inside the pair, so the pair is dropped and two units remain.
    const Case cases[] = {
        {"", 0, ""},
        {"abcd", 4, "abc"},
        {wxString::FromUTF8("äöü"), 3, wxString::FromUTF8("äöü")},
        {"a" + smiley, 3, "a" + smiley},
        {"ab" + smiley, 4, "ab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BDBTextLength(c.text), c.length) << c.text;
        EXPECT_EQ(BDBTextCut(c.text, 3), c.cutTo3) << c.text;
    }
}

} // namespace
