/*
 * Tests how a font description finds its font: the scoring of names, the FreeType, stroke and
 * window matchers, the lists of available fonts and the lookup of a file by face name. A matcher
 * gives raw data, or null when the description is of another type or nothing fits, and Hold puts
 * that data into a font which releases it. The stroke tests work in a temporary folder at the
 * front of the font path, so its fonts are found before installed ones. Other expectations need
 * the Liberation and DejaVu families installed.
 */
#include "StrokeFontFixture.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aFontDc.h>
#include <derav2a/artbase/d2aFontMatch.h>
#include <derav2a/artbase/d2aFontStroke.h>
#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <algorithm>

using pelkotest::LogCapture;

namespace
{

// Takes over the data a matcher gave.
d2aFont Hold(d2aFontRefData* data)
{
    d2aFont font;
    font.SetData(data);
    return font;
}

// A font folder of its own with one stroke font, on the font path while
// the test runs.
class StrokeFontFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = wxFileName::CreateTempFileName("fontdir");
        // CreateTempFileName leaves an empty file behind, which has to go before a folder can take
        // its name.
        wxRemoveFile(m_folder);
        wxMkdir(m_folder);
        strokefont::Write(wxFileName(m_folder, "goth.chr").GetFullPath(),
                          strokefont::Bytes(strokefont::Sample()));
        // The extension fits but the content is no stroke font; the counts in the tests below
        // leave no room for an entry from this file.
        strokefont::Write(wxFileName(m_folder, "junk.chr").GetFullPath(), {'P', 'K', 0});
        // Index 0 gives the folder precedence over installed fonts.
        d2aFontPath().Insert(m_folder, 0);
    }
    void TearDown() override
    {
        // Removes whatever is first on the path, so a test must not insert anything in front of
        // the folder and leave it there.
        d2aFontPath().RemoveAt(0);
        wxFileName::Rmdir(m_folder, wxPATH_RMDIR_RECURSIVE);
    }

    wxString m_folder;
};

} // namespace

TEST(FontMatch, NameScores)
{
    struct Case {
        const char* candidate;
        const char* wanted;
        int score;
    };
    // 4 stands for the same spelling and 3 for the same letters in another case. 1 means that one
    // name contains the other, in either direction ("Ari" lies within "ARIAL"), and 0 that neither
    // does.
    const Case cases[] = {{"Arial", "Arial", 4},
                          {"Arial", "arial", 3},
                          {"Arial Black", "arial", 1},
                          {"Ari", "ARIAL", 1},
                          {"Liberation Sans", "Arial", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(d2aFontNameScore(c.candidate, c.wanted), c.score) << c.candidate << " / " << c.wanted;
}

TEST(FontMatch, FreetypeMatcher)
{
    LogCapture log;
    // The family and style are installed but the named file is not. With false as second argument
    // the matcher must not put another file in its place.
    const d2aFontInfo missing("Freetype font", "Liberation Sans", "Regular", 12, "gone.ttf");
    EXPECT_EQ(d2aMatchFreetype(missing, false), nullptr);
    EXPECT_EQ(d2aMatchFreetype(d2aFontInfo("Device font", "Liberation Sans", "Regular", 12, ""), false),
              nullptr);

    // A lower-case name ranks the faces named so above those that only
    // contain it ("Liberation Sans Narrow").
    const d2aFont byName =
        Hold(d2aMatchFreetype(d2aFontInfo("Freetype font", "liberation sans", "", 12, ""), false));
    ASSERT_TRUE(byName.Ok());
    EXPECT_EQ(byName.GetFontInfo().GetName(), "Liberation Sans");
    EXPECT_EQ(byName.GetSize(), 12);

    // Name and style exactly: that very face.
    const d2aFont exact =
        Hold(d2aMatchFreetype(d2aFontInfo("Freetype font", "DejaVu Sans", "Bold", 9, ""), false));
    ASSERT_TRUE(exact.Ok());
    EXPECT_EQ(exact.GetFontInfo().GetStyle(), "Bold");
    EXPECT_EQ(d2aMatchFreetype(d2aFontInfo("Freetype font", "No Such Face", "", 9, ""), false), nullptr);
    TheGeneralGlobal->ClearErrors();
}

// A style the family lacks (or none at all) gives the family's face of
// regular weight, slant and width: never the first file of the family,
// which is its bold face where the files sort so (DejaVuSerif-Bold.ttf
// before DejaVuSerif.ttf).
TEST(FontMatch, AStyleTheFamilyLacksGivesItsRegularFace)
{
    struct Case {
        const char* family;
        const char* style;
        const char* face;
    };
    // Families name their regular face differently, "Book" or "Regular", so it cannot be found by
    // the word alone. "Italic" and "Oblique" are not taken for each other: DejaVu Sans asked for
    // "Italic" gives "Book". The last two rows have styles that exist and are taken as they are.
    const Case cases[] = {
        {"DejaVu Serif", "Regular", "Book"},       {"DejaVu Serif", "", "Book"},
        {"DejaVu Sans", "Regular", "Book"},        {"DejaVu Sans", "Italic", "Book"},
        {"DejaVu Sans Mono", "Regular", "Book"},   {"dejavu serif", "Regular", "Book"},
        {"Liberation Serif", "Book", "Regular"},   {"Liberation Sans", "Oblique", "Regular"},
        {"Liberation Mono", "", "Regular"},        {"DejaVu Serif", "Bold", "Bold"},
        {"DejaVu Sans", "Condensed", "Condensed"},
    };
    for (const Case& c : cases) {
        const d2aFont font =
            Hold(d2aMatchFreetype(d2aFontInfo("Freetype font", c.family, c.style, 9, ""), false));
        ASSERT_TRUE(font.Ok()) << c.family;
        // Case is ignored, since one row asks for "dejavu serif" and the font reports its own
        // spelling.
        EXPECT_EQ(font.GetFontInfo().GetName().Upper(), wxString(c.family).Upper())
            << c.family << " " << c.style;
        EXPECT_EQ(font.GetFontInfo().GetStyle(), c.face) << c.family << " " << c.style;
    }
}

TEST_F(StrokeFontFolder, ListsAndStrokeMatcher)
{
    d2aFontInfoList strokes;
    d2aGetStrokeInfoList(strokes);
    // A single stroke file is listed once for each pen style, which makes eight entries.
    ASSERT_EQ(strokes.size(), 8u);
    EXPECT_EQ(strokes[0]->GetName(), "Gothic");
    EXPECT_EQ(strokes[0]->GetStyle(), "Pixel Pen");
    // The leading space belongs to the style text; reading the weight from it still gives 2.
    EXPECT_EQ(strokes[2]->GetStyle(), " 2% of height");
    EXPECT_EQ(strokes[7]->GetExtra(), "goth.chr");

    d2aFontInfoList freetype;
    d2aGetFreetypeInfoList(freetype);
    // Where an installed font stands in the list depends on the machine, so the entry is searched
    // for rather than indexed.
    EXPECT_TRUE(std::any_of(freetype.begin(), freetype.end(), [](const auto& info) {
        return info->GetName() == "Liberation Sans" && info->GetStyle() == "Bold" &&
               info->GetExtra().EndsWith("LiberationSans-Bold.ttf");
    }));

    // "goth" is just the beginning of "Gothic" and in another case, yet it is enough for a match.
    const d2aFont goth =
        Hold(d2aMatchStroke(d2aFontInfo("Stroke font", "goth", "10% of height", 5, ""), false));
    ASSERT_TRUE(goth.Ok());
    EXPECT_EQ(goth.GetFontInfo().GetName(), "Gothic");
    EXPECT_EQ(static_cast<d2aFontStrokeData*>(goth.GetData())->GetWeight(), 10);
    // The pen is a percentage of the size: 10 percent of 5 is 0.5.
    EXPECT_DOUBLE_EQ(goth.GetStrokeWidth(), 5 * 10 * 0.01);

    // Through the record constructor and the cache.
    const d2aFont viaRecord(d2aFontInfo("Stroke font", "Gothic", "Pixel Pen", 5, "goth.chr"), false);
    EXPECT_EQ(viaRecord.GetType(), 3);
    EXPECT_TRUE(viaRecord.Ok());
}

// Font files keep the spelling their maker gave them: a TrueType file named
// UPPER.TTF and an old stroke font TRIP.CHR are fonts like any other.
TEST_F(StrokeFontFolder, UpperCaseExtensionsAreListedAndMatched)
{
    d2aFontInfoList before;
    d2aGetFreetypeInfoList(before);
    // Taking the file to copy from the list spares the test a fixed path. The assertion that
    // follows stops the test before an end iterator would be dereferenced.
    const auto light = std::find_if(before.begin(), before.end(), [](const auto& info) {
        return info->GetName() == "DejaVu Sans" && info->GetStyle() == "ExtraLight";
    });
    ASSERT_NE(light, before.end());
    ASSERT_TRUE(wxCopyFile((*light)->GetExtra(), wxFileName(m_folder, "UPPER.TTF").GetFullPath()));
    strokefont::Font triplex = strokefont::Sample();
    // The name inside the file decides the listed name, not the file name: "TRIP" comes out as
    // "Triplex".
    triplex.internalName = "TRIP";
    strokefont::Write(wxFileName(m_folder, "TRIP.CHR").GetFullPath(), strokefont::Bytes(triplex));

    d2aFontInfoList freetype;
    d2aGetFreetypeInfoList(freetype);
    ASSERT_FALSE(freetype.empty());
    // The folder comes first on the path and holds one TrueType file, so that file heads the list.
    // List entries carry the full path, while a loaded font keeps just the file name.
    EXPECT_EQ(freetype[0]->GetExtra(), wxFileName(m_folder, "UPPER.TTF").GetFullPath());
    EXPECT_EQ(freetype[0]->GetStyle(), "ExtraLight");

    d2aFontInfoList strokes;
    d2aGetStrokeInfoList(strokes);
    // Two stroke files with eight pen styles each.
    ASSERT_EQ(strokes.size(), 16u);
    EXPECT_EQ(std::count_if(strokes.begin(), strokes.end(),
                            [](const auto& info) {
                                return info->GetName() == "Triplex" && info->GetExtra() == "TRIP.CHR";
                            }),
              8);

    // The matchers search the same lists: the folder comes first.
    const d2aFont face =
        Hold(d2aMatchFreetype(d2aFontInfo("Freetype font", "DejaVu Sans", "ExtraLight", 9, ""), false));
    ASSERT_TRUE(face.Ok());
    // The same face is also installed elsewhere, so the file name is what tells which of the two
    // copies was taken.
    EXPECT_EQ(face.GetFontInfo().GetExtra(), "UPPER.TTF");
    const d2aFont trip = Hold(d2aMatchStroke(d2aFontInfo("Stroke font", "trip", "Pixel Pen", 5, ""), false));
    ASSERT_TRUE(trip.Ok());
    EXPECT_EQ(trip.GetFontInfo().GetName(), "Triplex");
}

TEST(FontMatch, WindowMatcherStyles)
{
    struct Case {
        const char* style;
        wxFontStyle slant;
        int weight;
    };
    // When both words occur, light wins over bold: "light bold" gives 300. The row also shows that
    // the words are recognised in lower case.
    const Case cases[] = {{"Bold Italic", wxFONTSTYLE_ITALIC, 700},
                          {"light bold", wxFONTSTYLE_NORMAL, 300},
                          {"Regular", wxFONTSTYLE_NORMAL, 400}};
    for (const Case& c : cases) {
        const d2aFont font =
            Hold(d2aMatchWindow(d2aFontInfo("Device font", "Liberation Sans", c.style, 10, ""), false));
        // Type 1 is a window font. GetFont asserts on fonts of another kind, so the type is
        // settled first.
        ASSERT_EQ(font.GetType(), 1);
        EXPECT_EQ(font.GetFont().GetStyle(), c.slant) << c.style;
        EXPECT_EQ(font.GetFont().GetWeight(), c.weight) << c.style;
    }
    EXPECT_EQ(d2aMatchWindow(d2aFontInfo("Freetype font", "Liberation Sans", "", 10, ""), false), nullptr);
}

TEST(FontMatch, WindowListHasSixStylesPerFace)
{
    d2aFontInfoList list;
    d2aGetWindowInfoList(list);
    // The loop below reads the first six entries, so a shorter list has to end the test here.
    ASSERT_GE(list.size(), 6u);
    EXPECT_EQ(list.size() % 6, 0u);
    const char* const styles[] = {"Regular", "Italic", "Bold", "Bold Italic", "Light", "Light Italic"};
    // The entries of one face stand together and in this order.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(list[i]->GetStyle(), styles[i]);
        EXPECT_EQ(list[i]->GetName(), list[0]->GetName());
        EXPECT_EQ(list[i]->GetType(), "Device font");
    }
}

TEST(FontMatch, FaceNamesToFontFiles)
{
    struct Case {
        const char* face;
        const char* file;
    };
    // Arial and Helvetica are answered with Liberation Sans files, so the lookup accepts a
    // substitute family. Style words at the end of the face name choose the file within the
    // family.
    const Case cases[] = {
        {"Arial", "LiberationSans-Regular.ttf"},
        {"Arial Bold", "LiberationSans-Bold.ttf"},
        {"Helvetica Bold Italic", "LiberationSans-BoldItalic.ttf"},
        {"DejaVu Sans", "DejaVuSans.ttf"},
        {"Liberation Mono Italic", "LiberationMono-Italic.ttf"},
    };
    for (const Case& c : cases) {
        wxString name, file;
        ASSERT_TRUE(FindFontFileByFaceName(c.face, name, file)) << c.face;
        EXPECT_EQ(wxFileName(file).GetFullName(), c.file) << c.face;
    }
    // Both strings start out filled, so the checks prove that a failed lookup empties them and
    // does not leave old values behind.
    wxString name = "x", file = "y";
    EXPECT_FALSE(FindFontFileByFaceName("No Such Face Anywhere", name, file));
    EXPECT_TRUE(name.empty());
    EXPECT_TRUE(file.empty());
    EXPECT_FALSE(FindFontFileByFaceName("", name, file));
}
