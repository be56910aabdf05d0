/*
 * Tests a font that is measured through a wxFont: its advances, kerning, outlines, file lookup and
 * copying, compared with the FreeType companion it finds for the same face. Make hands raw data to
 * a d2aFont and the tests go on using the pointer, so the holder has to live as long as the
 * pointer is used. Changing the device height, in pixels, shows what is measured again and how the
 * point size follows. The expectations need the Liberation and DejaVu faces installed and no face
 * called "No Such Face Anywhere".
 */
#include "TestSupport.h"

#include <derav2a/artbase/d2aFontDc.h>
#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aVpath.h>

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <cmath>

namespace
{

// The holder takes the data over and releases it, so callers must not delete the returned pointer.
d2aFontDcData* Make(d2aFont& holder, const wxFont& font, double size)
{
    auto* data = new d2aFontDcData(font, size);
    holder.SetData(data);
    return data;
}

} // namespace

TEST(WindowFont, MeasuresOncePerUnitOfSize)
{
    d2aFont holder;
    d2aFontDcData* data = Make(holder, wxFont(wxFontInfo(10).FaceName("Liberation Sans")), 10);
    ASSERT_TRUE(data->m_ok);
    EXPECT_EQ(data->m_info.GetType(), "Device font");
    EXPECT_EQ(data->m_info.GetName(), "Liberation Sans");
    EXPECT_EQ(data->m_info.GetStyle(), "Regular");
    // The advances agree with the TrueType file's (the measuring size in
    // points is a little larger than the measuring height in pixels).
    const d2aFont& companion = data->GetCompanion();
    // Type 2 is a FreeType font; the data found it from the face of the wxFont alone.
    ASSERT_EQ(companion.GetType(), 2);
    EXPECT_EQ(companion.GetFontInfo().GetExtra(), "LiberationSans-Regular.ttf");
    // The space has an advance but no ink, so it also shows that widths are advances and not the
    // extent of the outline.
    for (wxChar c : {'A', 'W', 'i', ' '})
        EXPECT_NEAR(data->GetWidth(c) / companion.GetWidth(c), 1.0, 0.04) << char(c);
    EXPECT_GT(data->m_heightFactor, 1.0);
    EXPECT_GT(data->m_descentFactor, 0.1);
    // Kerning comes from the face of the same font.
    EXPECT_LT(data->GetKerning('A', 'V'), 0);
    EXPECT_EQ(data->GetKerning('A', 'V'), companion.GetKerning('A', 'V'));

    double w = 0, h = 0, d = 0, l = 0;
    data->GetTextExtent("AV", w, h, d, l);
    // The kerning is negative, so the pair is narrower than its two advances added up.
    EXPECT_DOUBLE_EQ(w, data->GetWidth('A') + data->GetKerning('A', 'V') + data->GetWidth('V'));
    d2aVpath path;
    EXPECT_TRUE(data->GetVpath('O', path, d2aAffineMatrix()));
}

TEST(WindowFont, OtherCharactersAreMeasuredOnce)
{
    d2aFont holder;
    d2aFontDcData* data = Make(holder, wxFont(wxFontInfo(10).FaceName("DejaVu Sans")), 10);
    // The first request for the euro sign measures it and raises the count to 1; the second is
    // answered from the stored width and leaves the count alone.
    const double euro = data->GetWidth(0x20AC);
    EXPECT_GT(euro, 0);
    EXPECT_EQ(data->GetMeasureCount(), 1);
    EXPECT_EQ(data->GetWidth(0x20AC), euro);
    EXPECT_EQ(data->GetMeasureCount(), 1);
}

TEST(WindowFont, DeviceHeightMeasuresAgain)
{
    d2aFont holder;
    d2aFontDcData* data = Make(holder, wxFont(wxFontInfo(10).FaceName("Liberation Sans")), 10);
    data->SetDeviceHeight(1000);
    // Nothing has been measured on demand yet, and asking for a height of 1000 does not change
    // that.
    EXPECT_EQ(data->GetMeasureCount(), 0);
    data->SetDeviceHeight(20);
    EXPECT_EQ(data->GetDeviceHeight(), 20);
    // The point size is three quarters of the pixel height: 20 * 0.75 = 15.
    EXPECT_EQ(data->GetFont().GetPointSize(), 15);
    EXPECT_EQ(data->GetCompanion().GetDeviceHeight(), 20);
    // At 20 pixels the pair is hinted to whole pixels of that height.
    const double kerning = data->GetKerning('A', 'V');
    // Kerning comes in world units at size 10, so * 20 / 10 turns it back into pixels; -0.5 units,
    // for example, would be -1 pixel.
    EXPECT_NEAR(kerning * 20 / 10, std::round(kerning * 20 / 10), 1e-9);
    // Below 1.3 pixels the point size would be 0: measured at 1 point.
    data->SetDeviceHeight(0.5);
    // The height is raised to 1 pixel first; three quarters of that cuts down to 0 points, so the
    // point size needs a lower limit of its own.
    EXPECT_EQ(data->GetDeviceHeight(), 1);
    EXPECT_TRUE(data->m_ok);
    EXPECT_EQ(data->GetFont().GetPointSize(), 1);
    EXPECT_GT(data->GetWidth(0x20AC), 0);
    data->SetDeviceHeight(1000);
}

TEST(WindowFont, FontFileLookupAddsBoldAndItalic)
{
    // Bold is the weight 700 itself, not what the toolkit rounds to it.
    struct Case {
        wxFontInfo info;
        const char* file;
        const char* style;
    };
    // The file and the style word follow different rules. A slanted font is worded "Italic" but
    // finds the upright file, and weights such as 600 or 720 have no word and fall back to the
    // regular file.
    const Case cases[] = {
        {wxFontInfo(10).FaceName("Liberation Sans").Bold().Italic(), "LiberationSans-BoldItalic.ttf",
         "Bold Italic"},
        {wxFontInfo(10).FaceName("Liberation Sans").Slant(), "LiberationSans-Regular.ttf", "Italic"},
        {wxFontInfo(10).FaceName("Liberation Sans").Weight(600), "LiberationSans-Regular.ttf", ""},
        {wxFontInfo(10).FaceName("Liberation Sans").Weight(650), "LiberationSans-Regular.ttf", ""},
        {wxFontInfo(10).FaceName("Liberation Sans").Weight(700), "LiberationSans-Bold.ttf", "Bold"},
        {wxFontInfo(10).FaceName("Liberation Sans").Weight(720), "LiberationSans-Regular.ttf", ""},
        {wxFontInfo(10).FaceName("Liberation Sans").Weight(380), "LiberationSans-Regular.ttf", ""},
    };
    for (const Case& c : cases) {
        d2aFont holder;
        d2aFontDcData* data = Make(holder, wxFont(c.info), 10);
        // Comparing the bare name keeps the test independent of the folder the fonts are installed
        // in.
        EXPECT_EQ(wxFileName(data->FindFontFile()).GetFullName(), c.file) << c.style;
        EXPECT_EQ(data->m_info.GetStyle(), c.style) << c.file;
    }
    d2aFont holder;
    d2aFontDcData* none = Make(holder, wxFont(wxFontInfo(10).FaceName("No Such Face Anywhere")), 10);
    EXPECT_EQ(none->FindFontFile(), "");
    // Outlines come from the companion, so without a font file GetVpath has nothing to draw from
    // and returns false.
    EXPECT_EQ(none->GetCompanion().GetData(), nullptr);
    d2aVpath path;
    EXPECT_FALSE(none->GetVpath('A', path, d2aAffineMatrix()));
}

TEST(WindowFont, InvalidFontIsNotOk)
{
    d2aFont holder;
    // wxNullFont cannot be measured with; the data has to answer 0 instead of trying.
    d2aFontDcData* data = Make(holder, wxNullFont, 10);
    EXPECT_FALSE(data->m_ok);
    EXPECT_EQ(data->GetWidth('A'), 0);
    EXPECT_EQ(holder.GetLineHeight(), 0);
}

TEST(WindowFont, CopyKeepsTheMeasuringHeightAndNoCompanionGivesNoGlyph)
{
    d2aFont holder;
    d2aFontDcData* data = Make(holder, wxFont(wxFontInfo(10).FaceName("Liberation Sans")), 10);
    data->SetDeviceHeight(20);
    d2aFont copy = holder;
    copy.SetSize(12); // copy-on-write clones the data
    auto* cloned = static_cast<d2aFontDcData*>(copy.GetData());
    ASSERT_NE(cloned, data);
    EXPECT_EQ(cloned->GetDeviceHeight(), 20);
    EXPECT_EQ(cloned->GetFont().GetPointSize(), 15);
    // Dividing by the size leaves the width per unit, which agrees at sizes 12 and 10 when both
    // were measured at the same height.
    EXPECT_NEAR(cloned->GetWidth('W') / 12, data->GetWidth('W') / 10, 1e-9);
    // Its kerning is that of the same 20-pixel measuring font.
    ASSERT_LT(data->GetKerning('A', 'V'), 0);
    EXPECT_EQ(cloned->GetCompanion().GetDeviceHeight(), 20);
    EXPECT_NEAR(cloned->GetKerning('A', 'V') / 12, data->GetKerning('A', 'V') / 10, 1e-9);

    d2aFont faceless;
    Make(faceless, wxFont(wxFontInfo(10).FaceName("No Such Face Anywhere")), 10);
    EXPECT_EQ(faceless.GetGlyphFreetype('A'), nullptr);
}
