/*
 * Runs the translation helpers against small catalogs and compares the returned texts as well as
 * the assertion failures they report. German source texts serve as message ids, so a missing entry
 * yields the German text itself. Ids come in several forms: plain, in brackets, behind a key that
 * ends with a colon, and as menu labels with an accelerator behind a tab. A TestCatalog has to
 * live as long as the lookups that need it, which is why some tests put each catalog in a block of
 * its own.
 */
#include "TestCatalog.h"
#include "TestSupport.h"
#include "common/ZOArrayString.h"
#include "common/ZOAsciiText.h"
#include "common/ZOTranslation.h"

#include <gtest/gtest.h>
#include <wx/accel.h>

#include <memory>

using pelkotest::ExpectAsserts;
using pelkotest::TestCatalog;

namespace
{

// The first and last characters are cut off even where they are no brackets: "Aus" gives "u" and
// "[Aus" gives "Au", each with a report. "[]" is valid and gives an empty text.
TEST(Translation, ExtractBracketedText)
{
    struct Case {
        const char* text;
        const char* result;
        bool reported;
    } cases[] = {
        {"[Aus]", "Aus", false}, {"[]", "", false}, {"Aus", "u", true}, {"", "", true}, {"[Aus", "Au", true},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that its count belongs to this one call.
        ExpectAsserts expect;
        EXPECT_EQ(ZOExtractBracketedText(c.text, '[', ']'), c.result) << c.text;
        EXPECT_EQ(expect.Saw(wxString::Format("The text '%s' has no valid brackets", c.text).utf8_string()),
                  c.reported)
            << c.text;
        EXPECT_EQ(expect.Count(), c.reported ? 1u : 0u) << c.text;
        if (c.reported) {
            // This is the asserted expression word for word, so rewording the condition in the
            // code fails the test.
            EXPECT_EQ(expect.Records()[0].cond, "str.Length() >= 2 && str[0] == beg && str.Last() == end");
        }
    }
}

// The two forms treat a bad translation differently. Brackets are cut off regardless, so "(On)" is
// reported and still gives "On", while a missing or wrong prefix gives an empty text. Only the
// first colon ends the prefix: "STR5:Time: hh:mm" gives "Time: hh:mm". "[]" is reported here
// although the plain extraction accepts it, because the condition asks for more than two
// characters. An empty bracketed text gives an empty result without a report.
TEST(Translation, BracketedAndPrefixedTranslations)
{
    TestCatalog catalog({
        {"[Aus]", "[Off]"},
        {"[Ein]", "(On)"},
        {"[]", "[x]"},
        {"STR1:Heizkreis", "STR1:Heating circuit"},
        {"STR2:Mischer", "Mixer"},
        {"STR3:Pumpe", "STR3 Pump"},
        {"STR4:Leer", "STR4:"},
        {"STR5:Zeit", "STR5:Time: hh:mm"},
        {"RIV500:Kessel", "RIV500:Boiler"},
        {"RIV500:Pumpe", "Pump"},
    });
    struct Case {
        bool prefixed;
        const char* text;
        const char* result;
        const char* report; // expected assertion message, or empty
    } cases[] = {
        {false, "[Aus]", "Off", ""},
        {false, "", "", ""},
        {false, "[Ein]", "On", "The text '[Ein]' or its translation '(On)' has no valid brackets"},
        {false, "[]", "x", "The text '[]' or its translation '[x]' has no valid brackets"},
        {false, "[Neu]", "Neu", ""}, // no catalog entry: the German text itself
        {true, "STR1:Heizkreis", "Heating circuit", ""},
        {true, "STR2:Mischer", "", "The translation 'Mixer' of text 'STR2:Mischer' has no valid prefix"},
        {true, "STR3:Pumpe", "", "The translation 'STR3 Pump' of text 'STR3:Pumpe' has no valid prefix"},
        {true, "STR4:Leer", "", "The translation 'STR4:' of text 'STR4:Leer' has no valid prefix"},
        {true, "STR5:Zeit", "Time: hh:mm", ""},
        {true, "STR9:Ventil", "Ventil", ""},
        {true, "RIV500:Ventil", "Ventil", ""}, // no catalog entry: the key keeps its own prefix
        {true, "RIV500:Kessel", "Boiler", ""},
        {true, "RIV500:Pumpe", "", "The translation 'Pump' of text 'RIV500:Pumpe' has no valid prefix"},
    };
    for (const Case& c : cases) {
        ExpectAsserts expect;
        wxString got = c.prefixed ? ZOGetPrefixedTranslation(c.text) : ZOGetBracketedTranslation(c.text);
        EXPECT_EQ(got, c.result) << c.text;
        if (*c.report) {
            EXPECT_TRUE(expect.Saw(c.report)) << c.text;
            // Fatal, because the next check reads the first record and there must be one.
            ASSERT_EQ(expect.Count(), 1u) << c.text;
            EXPECT_EQ(expect.Records()[0].cond,
                      c.prefixed ? "!resultStr.IsEmpty()"
                                 : "str.Length() > 2 && transStr.Length() > 2 && transStr[0] == str[0] && "
                                   "transStr.Last() == str.Last()")
                << c.text;
        } else
            EXPECT_EQ(expect.Count(), 0u) << c.text;
    }
}

TEST(Translation, LiteralsAreLookedUpAsTheToolkitLooksThemUp)
{
    // A lookup that cut ids at a shorter fixed length would miss this entry.
    const std::string longId(200, 'x');
    TestCatalog catalog({{"Wert A", "Value A"}, {"Grüße", "Greetings"}, {longId, "long"}});
    // Each literal as _() passes it, against the same lookup of the text the
    // toolkit makes of it.
    const char* const ids[] = {"Wert A", "Grüße", longId.c_str(), "Unbekannt", "A > (B + Diff.)"};
    // Only agreement of the two calls is demanded here, found or not, since the plain conversion
    // of char text can depend on the C locale. The translated values are checked below for ASCII
    // ids alone.
    for (const char* id : ids)
        EXPECT_EQ(wxGetTranslation(id), wxGetTranslation(wxString(id))) << id;
    EXPECT_EQ(_("Wert A"), "Value A");
    EXPECT_EQ(wxGetTranslation(longId.c_str()), "long");
    EXPECT_EQ(_("Unbekannt"), "Unbekannt");
}

// Ids in UTF-8 are decoded by hand for the catalogs: a well-formed id as
// the standard decodes it, anything else (an overlong form, a surrogate, a
// code point past U+10FFFF, a lead byte without its continuation) left to
// the toolkit's own conversion.
TEST(Translation, Utf8IdsAreLookedUpAsTheirDecodedText)
{
    // The only character beyond ASCII comes last, so the id matches only if all 152 bytes are
    // decoded.
    const std::string longId = std::string(150, 'x') + "\xc3\xa4";
    // The literal is split before the "e" because a hex escape takes every hex digit that follows;
    // \x9fe would be one escape.
    TestCatalog catalog({{"Gr\xc3\xbc\xc3\x9f"
                          "e",
                          "Greetings"},
                         {"VEXA-Ger\xc3\xa4t", "VEXA device"},
                         {longId, "long"}});
    EXPECT_EQ(ZOTr("Gr\xc3\xbc\xc3\x9f"
                   "e"),
              "Greetings");
    EXPECT_EQ(ZOTr("VEXA-Ger\xc3\xa4t"), "VEXA device");
    EXPECT_EQ(ZOTr(longId.c_str()), "long");
    // Without an entry the decoded id itself comes back, not its raw bytes.
    EXPECT_EQ(ZOTr("Unbekannt \xe2\x82\xac"), wxString(L"Unbekannt \u20ac"));
    // Without an entry the count alone chooses between the two given forms: 1 takes the first, 3
    // the second.
    EXPECT_EQ(ZOTrPlural("Ger\xc3\xa4t", "Ger\xc3\xa4te", 1), wxString(L"Ger\u00e4t"));
    EXPECT_EQ(ZOTrPlural("Ger\xc3\xa4t", "Ger\xc3\xa4te", 3), wxString(L"Ger\u00e4te"));

    struct Case {
        const char* utf8;
        const wchar_t* wide; // null: not well formed
    };
    // The valid rows take both ends of each length: C2 80 is U+0080 and DF BF is U+07FF, and the
    // three-byte row stops at U+D7FF and goes on at U+E000, around the surrogates. The refused
    // rows lie just outside: C0 AF would be U+002F in two bytes, E0 9F BF would be U+07FF in
    // three, ED A0 80 is U+D800 and F4 90 80 80 would be U+110000.
    const Case cases[] = {
        {"", L""},
        {"Wert A", L"Wert A"},
        {"Gr\xc3\xbc\xc3\x9f"
         "e",
         L"Gr\u00fc\u00dfe"},
        {"\xc2\x80\xdf\xbf", L"\u0080\u07ff"},
        {"\xe0\xa0\x80\xe2\x82\xac\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbf", L"\u0800\u20ac\ud7ff\ue000\uffff"},
        {"\xf0\x90\x80\x80\xf0\x9f\x98\x80\xf4\x8f\xbf\xbf", L"\U00010000\U0001f600\U0010ffff"},
        {"\xc0\xaf", nullptr},
        {"\xc1\xbf", nullptr},
        {"\xe0\x9f\xbf", nullptr},
        {"\xed\xa0\x80", nullptr},
        {"\xf0\x8f\xbf\xbf", nullptr},
        {"\xf4\x90\x80\x80", nullptr},
        {"\xf5\x80\x80\x80", nullptr},
        {"\x80", nullptr},
        {"a\xc3", nullptr},
        {"\xe2\x82", nullptr},
        {"\xf0\x9f\x98", nullptr},
        {"\xc3\x28", nullptr},
    };
    for (const Case& c : cases) {
        // Not empty at the start, so a decoder that appends instead of replacing is noticed. What
        // the text holds after a refusal is not checked.
        wxString text = "vorher";
        EXPECT_EQ(ZOWidenUtf8(c.utf8, text), c.wide != nullptr) << c.utf8;
        if (!c.wide)
            continue;
        EXPECT_EQ(text, wxString(c.wide)) << c.utf8;
        EXPECT_EQ(text, wxString::FromUTF8(c.utf8)) << c.utf8;
    }
}

TEST(Translation, ArrayFromTables)
{
    TestCatalog catalog({
        {"[Aus]", "[Off]"},
        {"STR1:Heizkreis", "STR1:Heating circuit"},
        {"Pin\x04"
         "Ein",
         "In (pin)"},
        {"Ein", "On"},
    });
    const char* const plain[] = {"Ein", "Aus"};
    // The catalog joins context and id with the byte 4. With the context "Pin", "Ein" finds "In
    // (pin)"; without it, in the next check, "On". "Aus" stays as it is both times, because only
    // "[Aus]" has an entry.
    EXPECT_EQ(ZOArrayString(2, plain, wxString("Pin")).Join(), "In (pin)\nAus\n");
    EXPECT_EQ(ZOArrayString(2, plain, 0).Join(), "On\nAus\n");
    const char* const prefixed[] = {"STR1:Heizkreis"};
    EXPECT_EQ(ZOArrayString(1, prefixed, ZOArrayString::TranslatePrefixed).Join(), "Heating circuit\n");
    const char* const bracketed[] = {"[Aus]"};
    EXPECT_EQ(ZOArrayString(1, bracketed, ZOArrayString::TranslateBracketed).Join(), "Off\n");
}

// flags and key are what the toolkit must read from the result, not from the label; flags is
// compared only where there is an accelerator.
struct MenuLabelCase {
    const char* label;
    const char* result;
    int flags;
    int key; // 0: the label has no accelerator
};

void ExpectMenuLabels(const std::vector<MenuLabelCase>& cases)
{
    for (const MenuLabelCase& c : cases) {
        const wxString result = ZOGetMenuLabel(wxString::FromUTF8(c.label));
        EXPECT_EQ(result.utf8_string(), c.result) << c.label;
        // What counts: the toolkit reads the accelerator back whole.
        const std::unique_ptr<wxAcceleratorEntry> accel(wxAcceleratorEntry::Create(result));
        // Create returns null for a label without a readable accelerator. A failure here leaves
        // this helper and skips the remaining cases, but the calling test goes on.
        ASSERT_EQ(accel != nullptr, c.key != 0) << c.label;
        if (accel) {
            EXPECT_EQ(accel->GetFlags(), c.flags) << c.label;
            EXPECT_EQ(accel->GetKeyCode(), c.key) << c.label;
        }
    }
}

TEST(Translation, MenuLabelsWithoutCatalogTakeTheToolkitsEnglishNames)
{
    // Only the part behind the tab is changed. Modifiers are recognised in any case, "strg-f"
    // becoming "Ctrl-f", and the separator is kept. In "Strg-+" the minus separates and the plus
    // is the key. The toolkit reports letter keys in upper case, hence 'F' for "f".
    ExpectMenuLabels({
        {"Rückgängig\tStrg+Z", "Rückgängig\tCtrl+Z", wxACCEL_CTRL, 'Z'},
        {"Verbindungen markieren\tStrg+Umschalt+F", "Verbindungen markieren\tCtrl+Shift+F",
         wxACCEL_CTRL | wxACCEL_SHIFT, 'F'},
        {"Einfügen als CAN-Eingänge\tStrg+Alt+V", "Einfügen als CAN-Eingänge\tCtrl+Alt+V",
         wxACCEL_CTRL | wxACCEL_ALT, 'V'},
        {"Suchen\tstrg-f", "Suchen\tCtrl-f", wxACCEL_CTRL, 'F'},
        {"Vergrößern\tStrg-+", "Vergrößern\tCtrl-+", wxACCEL_CTRL, '+'},
        {"&Exit\tAlt-X", "&Exit\tAlt-X", wxACCEL_ALT, 'X'},
        {"Funktionsdaten...\tF7", "Funktionsdaten...\tF7", wxACCEL_NORMAL, WXK_F7},
        {"Info über Pelko2...", "Info über Pelko2...", 0, 0},
    });
}

// The toolkit has two entries per modifier: "Ctrl+" for writing a label and "ctrl" for reading
// one. A translated name may be used only if both fit together, otherwise the accelerator would be
// shown but not work.
TEST(Translation, MenuLabelsTakeTheModifierNamesOfTheToolkitsCatalog)
{
    {
        // As the toolkit's German catalog writes and reads them.
        TestCatalog catalog({
            {"keyboard key\x04"
             "Ctrl+",
             "Strg+"},
            {"keyboard key\x04"
             "ctrl",
             "strg"},
            {"keyboard key\x04"
             "Shift+",
             "Umschalt+"},
            {"keyboard key\x04"
             "shift",
             "Umschalt"},
        });
        // German and English modifiers in the label lead to the same names, those of the catalog.
        ExpectMenuLabels({
            {"Rückgängig\tStrg+Z", "Rückgängig\tStrg+Z", wxACCEL_CTRL, 'Z'},
            {"Mark connections\tCtrl+Shift+F", "Mark connections\tStrg+Umschalt+F",
             wxACCEL_CTRL | wxACCEL_SHIFT, 'F'},
        });
    }
    {
        // A catalog that writes a name it does not read: the English one.
        const std::vector<std::pair<std::string, std::string>> entries = {
            {"keyboard key\x04"
             "Ctrl+",
             "Kontrolle+"},
        };
        TestCatalog catalog(entries);
        // There is no entry for "ctrl", so "Kontrolle+Z" could not be read back.
        ExpectMenuLabels({{"Rückgängig\tStrg+Z", "Rückgängig\tCtrl+Z", wxACCEL_CTRL, 'Z'}});
    }
}

TEST(Translation, ArrayAddAppendJoin)
{
    ZOArrayString a;
    EXPECT_EQ(a.Join(), "");
    // The second argument of Add is a repeat count: 0 adds nothing and 2 adds the text twice. Join
    // puts a line feed behind every entry, also the last, and so gives an empty text for an empty
    // array.
    a.Add("A");
    a.Add("x", 0);
    ZOArrayString b;
    b.Add("B", 2);
    a.Append(b);
    EXPECT_EQ(a.Join(), "A\nB\nB\n");
}

} // namespace
