/*
 * Tests fonts loaded through FreeType: finding the file, metrics, the fallback for missing
 * characters, kerning, outlines, text extents and lines of glyphs. Glyphs load at a device height
 * in pixels and results are given at the font size, so expected values are worked out as pixels *
 * size / height. The fixture keeps the data under test in one d2aFont, and FreshAt supplies
 * untouched data to compare stored results with. Load flags and the error list are global, so
 * TearDown resets both.
 */
#include "TestSupport.h"

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;
using pelkotest::LogCapture;

namespace
{

// A full path keeps most tests independent of the font path, which has a test of its own.
const char* const liberationSans = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

// Data held by a font, so that it is released like any other.
class FreetypeData : public ::testing::Test
{
protected:
    d2aFontFreetypeData* Make(const wxString& file, double size)
    {
        auto* data = new d2aFontFreetypeData(file, size);
        // The holder drops the data of an earlier Make here, so pointers from that call, glyphs
        // included, must not be used any more.
        m_holder.SetData(data);
        return data;
    }
    // Data of the same font at the height that has measured and laid out
    // nothing yet, held by holder.
    static d2aFontFreetypeData* FreshAt(d2aFont& holder, double height)
    {
        auto* data = new d2aFontFreetypeData(liberationSans, 10);
        holder.SetData(data);
        // The height is set before anything is asked, so no result from the initial height can be
        // left in the data.
        data->SetDeviceHeight(height);
        return data;
    }
    // This runs even when a fatal assertion ends a test early. Flags left set would change the
    // hinting, and with it widths and kerning, in the tests that follow.
    void TearDown() override
    {
        d2aSetFreetypeLoadFlags(0);
        TheGeneralGlobal->ClearErrors();
    }

    d2aFont m_holder;
};

} // namespace

TEST_F(FreetypeData, LoadsFaceAndMetrics)
{
    d2aFontFreetypeData* data = Make(liberationSans, 10);
    ASSERT_TRUE(data->m_ok);
    EXPECT_EQ(data->m_info.GetName(), "Liberation Sans");
    EXPECT_EQ(data->m_info.GetStyle(), "Regular");
    EXPECT_EQ(data->m_info.GetExtra(), "LiberationSans-Regular.ttf");
    // Ascender 57984, descender -13568 and height 73600 in 26.6 pixels at 1000.
    EXPECT_DOUBLE_EQ(data->m_heightFactor, (57984 + 13568) / 64000.0);
    EXPECT_DOUBLE_EQ(data->m_descentFactor, 13568 / 64000.0);
    EXPECT_DOUBLE_EQ(data->m_externalLeadingFactor, (73600 - 13568 - 57984) / 64000.0);

    // The same name again keeps the face.
    const d2aGlyph* before = data->GetGlyph('A');
    data->SetFilename(liberationSans);
    EXPECT_TRUE(data->m_ok);
    // The same pointer means the stored glyphs were not thrown away and loaded again.
    EXPECT_EQ(data->GetGlyph('A'), before);
}

TEST_F(FreetypeData, FoundByNameInTheFontPath)
{
    EXPECT_TRUE(Make("LiberationSans-Regular.ttf", 10)->m_ok);
}

TEST_F(FreetypeData, FailuresAreReportedAndLeaveNoFace)
{
    LogCapture log;
    struct Case {
        wxString file;
        const char* message;
    };
    // The first file cannot be found, the second can be read but is no font. The messages differ
    // while both errors compare equal to the same code.
    const Case cases[] = {
        {"no-such-font.ttf", "Sorry, could not open file no-such-font.ttf for loading font"},
        {"/etc/hostname", "file /etc/hostname contains wrong font"},
    };
    for (const Case& c : cases) {
        TheGeneralGlobal->ClearErrors();
        d2aFontFreetypeData* data = Make(c.file, 10);
        EXPECT_FALSE(data->m_ok) << c.file;
        EXPECT_FALSE(data->HasFace());
        EXPECT_EQ(data->GetGlyph('A'), nullptr);
        EXPECT_EQ(data->GetWidth('A'), 0);
        EXPECT_EQ(d2aGeneralGlobal::GetErrors().back().GetRawMessage(), c.message);
        EXPECT_EQ(d2aGeneralGlobal::GetErrors().back(), d2aError_FileCouldNotOpen);
    }
}

// A font made without a file is a valid font without glyphs; naming no file
// after a real one is reported.
TEST_F(FreetypeData, NoFileNameIsAnEmptyFontButClearingTheNameIsReported)
{
    LogCapture log;
    TheGeneralGlobal->ClearErrors();
    d2aFontFreetypeData* data = Make("", 10);
    // Being ok and having a face are separate: nothing failed here, yet there is nothing to load
    // glyphs from, so callers cannot take m_ok as proof of a face.
    EXPECT_TRUE(data->m_ok);
    EXPECT_FALSE(data->HasFace());
    EXPECT_EQ(data->GetGlyph('A'), nullptr);
    EXPECT_EQ(data->GetWidth('A'), 0);
    EXPECT_TRUE(d2aGeneralGlobal::GetErrors().empty());

    data = Make(liberationSans, 10);
    ASSERT_TRUE(data->m_ok);
    data->SetFilename("");
    EXPECT_FALSE(data->m_ok);
    EXPECT_FALSE(data->HasFace());
    ASSERT_FALSE(d2aGeneralGlobal::GetErrors().empty());
    EXPECT_EQ(d2aGeneralGlobal::GetErrors().back().GetRawMessage(), "Font file path is empty");
}

TEST_F(FreetypeData, MissingCharactersUseTheQuestionMark)
{
    d2aFontFreetypeData* data = Make(liberationSans, 10);
    const d2aGlyph* question = data->GetGlyph('?');
    ASSERT_NE(question, nullptr);
    // FT_Glyph is a pointer, so the comparisons below ask for the very same image and not for one
    // that looks alike.
    const FT_Glyph image = question->m_image;
    // Two ideographs and a control character, none of which the face has a glyph for.
    for (wxChar missing : {wxChar(0x4E00), wxChar(0x4E01), wxChar(0x7f)}) {
        const d2aGlyph* glyph = data->GetGlyph(missing);
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->m_image, image);
    }
    // Every fallback shares the one image; a new height releases it once
    // and loads afresh.
    data->SetDeviceHeight(500);
    EXPECT_NE(data->GetGlyph(0x4E00), nullptr);
}

TEST_F(FreetypeData, DeviceHeight)
{
    d2aFontFreetypeData* data = Make(liberationSans, 10);
    const d2aGlyph* glyph = data->GetGlyph('A');
    const FT_Glyph image = glyph->m_image;
    // A difference of 0.00005 from the current height of 1000 counts as no change, so 'A' has to
    // keep the image it had before the call.
    data->SetDeviceHeight(1000.00005);
    EXPECT_EQ(data->GetGlyph('B')->m_image, data->GetGlyph('B')->m_image);
    EXPECT_EQ(data->GetGlyph('A')->m_image, image);
    // Results are divided by the height, so it must not come near 0; anything below 1 pixel
    // becomes 1.
    data->SetDeviceHeight(0.5);
    EXPECT_EQ(data->GetDeviceHeight(), 1);
    // Widths are world units whatever the height glyphs load at.
    data->SetDeviceHeight(2000);
    const double at2000 = data->GetWidth('A');
    data->SetDeviceHeight(1000);
    // Advances may be rounded to whole pixels. Half a pixel at height 1000 is 0.5 * 10 / 1000 =
    // 0.005 units, which the tolerance covers.
    EXPECT_NEAR(data->GetWidth('A'), at2000, 0.01);
}

TEST_F(FreetypeData, WidthAndExtentOfOneCharacter)
{
    d2aFontFreetypeData* data = Make(liberationSans, 10);
    const d2aGlyph* glyph = data->GetGlyph('W');
    FT_BBox box;
    FT_Glyph_Get_CBox(glyph->m_image, FT_GLYPH_BBOX_PIXELS, &box);
    const double advance = glyph->m_image->advance.x / 64.0;
    EXPECT_DOUBLE_EQ(data->GetWidth('W'), advance * 10 / 1000);
    double w = 0, h = 0, d = 0, l = 0;
    data->GetTextExtent("W", w, h, d, l);
    // The extent of a text is not its advance: it leaves out the gap before the ink and counts one
    // pixel more. With an advance of 900 and xMin at 5 it is (900 + 1 - 5) * 10 / 1000 = 8.96,
    // against a width of 9.
    EXPECT_DOUBLE_EQ(w, (advance + 1 - box.xMin) * 10 / 1000);
    EXPECT_DOUBLE_EQ(h, data->m_heightFactor * 10);
    EXPECT_DOUBLE_EQ(d, data->m_descentFactor * 10);
}

TEST_F(FreetypeData, KerningWithHintingCorrection)
{
    d2aFontFreetypeData* data = Make(liberationSans, 10);
    // Unhinted at 1000 pixels: the font's own pair value.
    EXPECT_DOUBLE_EQ(data->GetKerning('A', 'V'), -4736 * 10 / 64000.0);
    EXPECT_EQ(data->GetKerning('A', 'B'), 0);

    // Hinted at a small height, the edge deltas add or take a pixel.
    d2aSetFreetypeLoadFlags(FT_LOAD_FORCE_AUTOHINT);
    data->SetDeviceHeight(13);
    int corrected = 0;
    // The range runs through 58 codes, the signs between 'Z' and 'a' included, which makes 3364
    // pairs.
    for (wxChar a = 'A'; a <= 'z'; ++a) {
        for (wxChar b = 'A'; b <= 'z'; ++b) {
            // Copies keep the fields of the first glyph usable whatever the second lookup does to
            // the stored glyphs.
            const d2aGlyph first = *data->GetGlyph(a);
            const d2aGlyph second = *data->GetGlyph(b);
            FT_Vector k{0, 0};
            FT_Get_Kerning(first.m_face, first.m_index, second.m_index, FT_KERNING_DEFAULT, &k);
            const FT_Pos r = first.m_rsbDelta - second.m_lsbDelta;
            // Hinting moves glyph edges, and the deltas tell by how much in 1/64 pixel. A
            // difference of 32 or more takes a pixel away and one below -32 adds a pixel, while
            // exactly -32 changes nothing. With r = 40 and no kerning the result is -64 * 10 / (13
            // * 64), about -0.77 units.
            const FT_Pos c = r >= 32 ? -64 : r < -32 ? 64 : 0;
            corrected += c != 0;
            ASSERT_DOUBLE_EQ(data->GetKerning(a, b), (k.x + c) * 10 / (13 * 64.0)) << char(a) << char(b);
        }
    }
    // If no pair had been corrected, the loop would also pass with a GetKerning that ignores the
    // deltas.
    EXPECT_GT(corrected, 0);
}

TEST_F(FreetypeData, OutlineOfOIsTwoClosedContours)
{
    d2aFontFreetypeData* data = Make(liberationSans, 10);
    d2aVpath path;
    ASSERT_TRUE(data->GetVpath('O', path, d2aAffineMatrix(100, 200)));
    int moves = 0, closed = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        // The comparison counts as 0 or 1. The outer and the inner contour each bring one move and
        // one closing segment.
        moves += path[i]->GetType() == d2aPATHSEG_MOVETO;
        closed += path[i]->GetClose() == d2aPATHSEG_END_CLOSED;
        EXPECT_NE(path[i]->GetType(), d2aPATHSEG_CBCURVETO);
    }
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(path[path.size() - 1]->GetClose(), d2aPATHSEG_END_CLOSED);
    // Placed by the matrix's translation and raised by the descent.
    d2aBoundingBox box;
    for (size_t i = 0; i < path.size(); ++i)
        box.Expand(path[i]->GetPoint());
    EXPECT_GT(box.GetMinX(), 100);
    EXPECT_LT(box.GetMinX(), 101);
    // The descent is 0.212 * 10 = 2.12, which puts the baseline at 202.12. A round letter dips a
    // little below it, and the tolerance leaves room for that.
    EXPECT_NEAR(box.GetMinY(), 200 + data->m_descentFactor * 10, 0.3);

    d2aVpath blank;
    // True means that the glyph was found, not that anything was drawn: a space succeeds with an
    // empty path.
    EXPECT_TRUE(data->GetVpath(' ', blank, d2aAffineMatrix()));
    EXPECT_EQ(blank.size(), 0u);
}

TEST_F(FreetypeData, TextExtentsFollowTheDeviceHeightAndTheSize)
{
    // Asked again and again, at one height and the next, and after a change
    // of size: each extent as a font that never measured anything gives it.
    d2aSetFreetypeLoadFlags(FT_LOAD_FORCE_AUTOHINT);
    d2aFontFreetypeData* data = Make(liberationSans, 10);
    auto width = [](d2aFontFreetypeData* font, const wxString& text) {
        double w = 0, h = 0, d = 0, l = 0;
        font->GetTextExtent(text, w, h, d, l);
        return w;
    };
    // Height 13 returns after other heights, so a width stored at one height and handed out at
    // another would show up. Both sides do the same arithmetic, which is why they are compared
    // exactly.
    for (const double height : {13.0, 20.0, 13.0, 1000.0, 13.0}) {
        data->SetDeviceHeight(height);
        d2aFont fresh;
        d2aFontFreetypeData* other = FreshAt(fresh, height);
        for (const wxString text : {"Vorlauf 42", "AV", "Vorlauf 42"}) {
            EXPECT_EQ(width(data, text), width(other, text)) << text << " at " << height;
            EXPECT_GT(width(data, text), 0);
        }
        EXPECT_EQ(width(data, ""), 0);
    }
    const double at10 = width(data, "Vorlauf 42");
    // The size is changed in the record directly, with no call that could drop stored widths. The
    // extent therefore has to apply the size when it is asked for, not when the text is measured.
    data->m_info.SetSize(20);
    EXPECT_DOUBLE_EQ(width(data, "Vorlauf 42"), 2 * at10);
}

TEST_F(FreetypeData, LinesOfGlyphsFollowTheDeviceHeight)
{
    // Laid out again and again at one height and the next: each line as a
    // font that never laid out anything gives it, made of the data's glyphs.
    d2aSetFreetypeLoadFlags(FT_LOAD_FORCE_AUTOHINT);
    d2aFontFreetypeData* data = Make(liberationSans, 10);
    for (const double height : {13.0, 20.0, 13.0}) {
        data->SetDeviceHeight(height);
        d2aFont fresh;
        d2aFontFreetypeData* other = FreshAt(fresh, height);
        for (const wxString text : {"AVATAR 42", "To", "AVATAR 42"}) {
            // Taken by value, so the line stays intact during the GetGlyph calls below.
            const d2aGlyphLine line = data->GetLine(text);
            const d2aGlyphLine& expected = other->GetLine(text);
            ASSERT_EQ(line.glyphs.size(), expected.glyphs.size()) << text;
            EXPECT_EQ(line.width, expected.width) << text << " at " << height;
            for (size_t i = 0; i < line.glyphs.size(); ++i) {
                // A line points to the data's own glyphs, so a line from before a change of height
                // must not be used after it.
                EXPECT_EQ(line.glyphs[i].glyph, data->GetGlyph(text[i])) << text << " " << i;
                EXPECT_EQ(line.glyphs[i].pen, expected.glyphs[i].pen) << text << " " << i;
                EXPECT_EQ(line.glyphs[i].advance, expected.glyphs[i].advance) << text << " " << i;
                EXPECT_EQ(line.glyphs[i].box.xMax, expected.glyphs[i].box.xMax) << text << " " << i;
            }
        }
    }
    EXPECT_TRUE(data->GetLine("").glyphs.empty());
}
