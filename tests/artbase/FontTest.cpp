/*
 * Tests the font description record and the d2aFont handle built on it. A record is written as
 * type, name, style, size and file name joined by hyphens, and that text is also the key under
 * which d2aFontCache keeps font data. Fonts with equal descriptions therefore share one data
 * object; a new size clones it, while a new device height reaches all who share it. The cache
 * outlives a test, so changes to cached data have to be undone.
 */
#include "TestSupport.h"

#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;
using pelkotest::LogCapture;

namespace
{

const char* const fontLiberationSans = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

} // namespace

TEST(FontInfo, RecordStringsAndParsing)
{
    struct Case {
        d2aFontInfo info;
        const char* text;
        const char* extraParsed;
    };
    // The folder is dropped from the text, with backslashes as well as slashes, so parsing gives
    // back the bare file name. Two hyphens precede that name, and a hyphen inside it ("x-y.ttf")
    // survives. Without a file name a device font still ends in a hyphen, while a FreeType font
    // ends with the size.
    const Case cases[] = {
        {{"Freetype font", "Arial", "Bold", 12, "C:\\fonts\\arial.ttf"},
         "Freetype font-Arial-Bold-12--arial.ttf",
         "arial.ttf"},
        {{"Device font", "Arial", "Bold", 12, ""}, "Device font-Arial-Bold-12-", ""},
        {{"Stroke font", "Gothic", "Pixel Pen", 10, "goth.chr"},
         "Stroke font-Gothic-Pixel Pen-10--goth.chr",
         "goth.chr"},
        {{"Freetype font", "X", "Regular", 12.5, "/fonts/x-y.ttf"},
         "Freetype font-X-Regular-12.5--x-y.ttf",
         "x-y.ttf"},
        {{"Freetype font", "X", "Regular", 220, ""}, "Freetype font-X-Regular-220", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.info.CreateString(), c.text);
        d2aFontInfo parsed;
        parsed.ParseString(c.text);
        EXPECT_EQ(parsed.GetType(), c.info.GetType());
        EXPECT_EQ(parsed.GetName(), c.info.GetName());
        EXPECT_EQ(parsed.GetStyle(), c.info.GetStyle());
        EXPECT_EQ(parsed.GetSize(), c.info.GetSize());
        EXPECT_EQ(parsed.GetExtra(), c.extraParsed) << c.text;
    }
    d2aFontInfo device;
    // The final hyphen has to survive parsing and writing, because a different text would be a
    // different cache key.
    device.ParseString("Device font-Arial-Bold-12-");
    EXPECT_EQ(device.CreateString(), "Device font-Arial-Bold-12-");
}

TEST(FontInfo, WindowDescriptionStyleWords)
{
    struct Case {
        int weight;
        wxFontStyle style;
        const char* words;
    };
    // A slanted font is worded like an italic one, and "Regular" is left out beside "Italic". A
    // weight of 600 has no word and gives an empty style.
    const Case cases[] = {
        {400, wxFONTSTYLE_NORMAL, "Regular"},    {300, wxFONTSTYLE_NORMAL, "Light"},
        {700, wxFONTSTYLE_NORMAL, "Bold"},       {400, wxFONTSTYLE_ITALIC, "Italic"},
        {700, wxFONTSTYLE_SLANT, "Bold Italic"}, {300, wxFONTSTYLE_ITALIC, "Light Italic"},
        {600, wxFONTSTYLE_NORMAL, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(d2aFontStyleWords(c.weight, c.style), c.words);
    const wxFont font(wxFontInfo(10).FaceName("Liberation Sans").Bold());
    EXPECT_EQ(d2aFont::CreateString(1, font, 12.5), "Device font-Liberation Sans-Bold-12.5");
    // Has to exist before the call, so that it catches the assert raised for kind 3, which a
    // wxFont cannot describe. The type is then left empty and the rest is still written.
    ExpectAsserts expect;
    EXPECT_EQ(d2aFont::CreateString(3, font, 12), "-Liberation Sans-Bold-12");
    EXPECT_TRUE(expect.Saw("wrong font to set a wxFont to"));
}

TEST(Font, EqualDescriptionsShareOneData)
{
    const d2aFont a(fontLiberationSans, 12);
    const d2aFont b(fontLiberationSans, 12);
    ASSERT_TRUE(a.Ok());
    EXPECT_EQ(a.GetData(), b.GetData());
    // The references are those of a, b and the cache.
    EXPECT_EQ(a.GetData()->GetRefCount(), 3);
    const d2aFont c(fontLiberationSans, 12, wxFONTENCODING_ISO8859_1, 0);
    EXPECT_EQ(c.GetData(), a.GetData());
    // The name within this key is the file name without its extension, not the face name
    // "Liberation Sans" that the loaded font reports.
    EXPECT_EQ(
        d2aFontCache().count("Freetype font-LiberationSans-Regular-Regular-12--LiberationSans-Regular.ttf"),
        1u);
    EXPECT_NE(d2aFont(fontLiberationSans, 13).GetData(), a.GetData());
}

TEST(Font, FailedFontsAreCachedToo)
{
    LogCapture log;
    const d2aFont a("missing-font.ttf", 12);
    EXPECT_FALSE(a.Ok());
    // The first attempt has reported its error. The second takes the failed data from the cache
    // without trying the file again, so the count must not grow.
    const size_t errors = d2aGeneralGlobal::GetErrors().size();
    const d2aFont b("missing-font.ttf", 12);
    EXPECT_EQ(a.GetData(), b.GetData());
    EXPECT_EQ(d2aGeneralGlobal::GetErrors().size(), errors);
    EXPECT_EQ(a.GetLineHeight(), 0);
    EXPECT_EQ(a.GetTextExtent("abc").GetWidth(), 0);
    TheGeneralGlobal->ClearErrors();
}

TEST(Font, MakingFromRecords)
{
    LogCapture log;
    const d2aFontInfo missing("Freetype font", "Liberation Sans", "Regular", 11, "/nowhere/gone.ttf");
    // Without force the missing file is not replaced, and this failure is not cached, unlike that
    // of a font made from a file name. A cached failure would be found again by the forced attempt
    // below.
    const d2aFont quiet(missing, false);
    EXPECT_FALSE(quiet.Ok());
    EXPECT_EQ(d2aFontCache().count(missing.CreateString()), 0u);

    const d2aFont forced(missing, true);
    ASSERT_TRUE(forced.Ok());
    EXPECT_EQ(forced.GetType(), 2);
    EXPECT_EQ(forced.GetFontInfo().GetName(), "Liberation Sans");
    // The substitute is stored under the description that was asked for, "gone.ttf" included. From
    // then on the same request succeeds without force.
    EXPECT_EQ(d2aFontCache().count(missing.CreateString()), 1u);
    EXPECT_EQ(d2aFont(missing, false).GetData(), forced.GetData());
    TheGeneralGlobal->ClearErrors();
}

TEST(Font, SizeIsCopiedOnWriteDeviceHeightIsShared)
{
    d2aFont a(fontLiberationSans, 20);
    const d2aFont b = a;
    // The data is shared with b, and with the cache, so it is cloned before the size changes.
    a.SetSize(30);
    EXPECT_EQ(b.GetSize(), 20);
    EXPECT_EQ(a.GetSize(), 30);
    EXPECT_TRUE(a.Ok());

    d2aFont c = b;
    c.SetDeviceHeight(321);
    EXPECT_EQ(b.GetDeviceHeight(), 321);
    // The height was set in data that the cache still holds; without this, later fonts of the same
    // description would start at 321.
    c.SetDeviceHeight(1000);
}

TEST(Font, WrongKindQueriesAssert)
{
    const d2aFont font(fontLiberationSans, 12);
    ExpectAsserts expect;
    // Asking a FreeType font for what another kind holds asserts and then gives an empty answer, a
    // null glyph or an invalid wxFont, so a caller can go on.
    EXPECT_EQ(font.GetGlyphStroke('A'), nullptr);
    EXPECT_TRUE(expect.Saw("need stroked font d2aFontStrokeData"));
    EXPECT_FALSE(font.GetFont().IsOk());
    EXPECT_TRUE(expect.Saw("need wxDc font d2aFontDcData"));
    EXPECT_NE(font.GetGlyphFreetype('A'), nullptr);
}

TEST(Font, EmptyFontAnswersZero)
{
    // A font without data has to answer these calls itself.
    const d2aFont font;
    EXPECT_FALSE(font.Ok());
    EXPECT_EQ(font.GetType(), 0);
    EXPECT_EQ(font.GetSize(), 0);
    EXPECT_EQ(font.GetKerning('A', 'V'), 0);
    EXPECT_EQ(font.GetDeviceHeight(), 0);
    EXPECT_EQ(font.GetDescription(), "");
    EXPECT_EQ(font.GetFontInfo(), d2aFontInfo());
}

TEST(Font, PlacedExtent)
{
    const d2aFont font(fontLiberationSans, 10);
    double w = 0, h = 0, d = 0;
    font.GetTextExtent("Hello", wxMIDX, &w, &h, &d);
    ASSERT_GT(w, 0);
    struct Case {
        int alignment;
        double minX;
        double minY;
    };
    // The box is placed around the origin. With w = 20, h = 10 and d = 2, alignment 0 centres it
    // at (-10, -5), wxBASELINE starts it at -2, so that the baseline lies on 0, and
    // wxBASELINE_CONTRA starts it at 2 - 10 = -8, the same placing with the y axis turned over.
    const Case cases[] = {
        {wxMINX | wxMINY, 0, 0},
        {0, -w / 2, -h / 2},
        {wxMAXX | wxMAXY, -w, -h},
        {wxBASELINE, -w / 2, -d},
        {wxBASELINE_CONTRA, -w / 2, d - h},
    };
    for (const Case& c : cases) {
        const d2aBoundingBox box = font.GetTextExtent("Hello", c.alignment);
        EXPECT_DOUBLE_EQ(box.GetMinX(), c.minX) << c.alignment;
        EXPECT_DOUBLE_EQ(box.GetMinY(), c.minY) << c.alignment;
        EXPECT_DOUBLE_EQ(box.GetWidth(), w);
        EXPECT_DOUBLE_EQ(box.GetHeight(), h);
    }
}

TEST(Font, TextOutlineAdvancesByWidthAndKerning)
{
    const d2aFont font(fontLiberationSans, 10);
    d2aVpath av, a;
    font.GetVpath("AV", av, 0, 0, wxMINX | wxMINY, true, d2aAffineMatrix());
    font.GetVpath("A", a, 0, 0, wxMINX | wxMINY, true, d2aAffineMatrix());
    d2aVpath v;
    font.GetVpath('V', v, d2aAffineMatrix());
    // The outline of the A comes first, so index a.size() is the first point of the V.
    ASSERT_EQ(av.size(), a.size() + v.size());
    // The kerning is negative and pulls the V back over the A; without it the V would start a full
    // advance to the right.
    const double shift = font.GetWidth('A') + font.GetKerning('A', 'V');
    EXPECT_NEAR(av[a.size()]->m_x, v[0]->m_x + shift, 1e-9);
}
