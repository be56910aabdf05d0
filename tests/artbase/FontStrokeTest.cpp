/*
 * Tests stroke fonts read from files that the tests write themselves out of a strokefont::Font
 * description. Load writes the file, builds the data from it and hands the data to the fixture's
 * font. File coordinates are divided by the capital height, 40 in the sample, and widths and
 * outlines are then multiplied by the font size. Damaged files and the wording of pen styles are
 * covered as well.
 */
#include "StrokeFontFixture.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/artbase/d2aFontStroke.h>
#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/artbase/d2aVpath.h>

#include <gtest/gtest.h>

namespace
{

class StrokeFontFile : public ::testing::Test
{
protected:
    // The call creates the file as well as the name, so there is something to remove even if a
    // test writes nothing.
    void SetUp() override { m_path = wxFileName::CreateTempFileName("strokefont"); }
    void TearDown() override { wxRemoveFile(m_path); }

    // Data of a font written from the description.
    d2aFontStrokeData* Load(const strokefont::Font& font, double size = 10, bool mono = false)
    {
        strokefont::Write(m_path, strokefont::Bytes(font));
        m_data = new d2aFontStrokeData(m_path, size, mono, 0);
        // A second Load in the same test replaces the data, and the earlier pointer must not be
        // used after that.
        m_holder.SetData(m_data);
        return m_data;
    }

    wxString m_path;
    // Owned by m_holder, so it is not deleted here.
    d2aFontStrokeData* m_data = nullptr;
    d2aFont m_holder;
};

} // namespace

TEST_F(StrokeFontFile, ReadsMetricsAndGlyphs)
{
    d2aFontStrokeData* data = Load(strokefont::Sample());
    ASSERT_TRUE(data->m_ok);
    EXPECT_EQ(data->m_info.GetName(), "Gothic");
    EXPECT_EQ(data->m_info.GetType(), "Stroke font");
    EXPECT_EQ(data->m_info.GetExtra(), wxFileName(m_path).GetFullName());
    EXPECT_EQ(data->GetCapitalHeight(), 40);
    // 8.5 file units over the capital height of 40 make 0.2125 of the size.
    EXPECT_DOUBLE_EQ(data->m_descentFactor, 8.5 / 40);
    EXPECT_DOUBLE_EQ(data->m_heightFactor, 1.11);

    const d2aStrokeGlyph* blank = data->GetGlyph(' ');
    ASSERT_NE(blank, nullptr);
    // A blank is one stroke without points rather than no stroke at all, so front() can be called
    // on it.
    ASSERT_EQ(blank->size(), 1u);
    EXPECT_TRUE(blank->front()->empty());

    // Two strokes, the first from the move point through two draws; a
    // point on the baseline lies at the descent.
    const d2aStrokeGlyph* a = data->GetGlyph('A');
    ASSERT_EQ(a->size(), 2u);
    const d2aVertexList& first = *a->front();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_DOUBLE_EQ(first.front()->m_y, 8.5 / 40);
    // 10 file units across are 0.25, and 40 up, the full capital height, are 1 plus the descent:
    // 1.2125.
    EXPECT_DOUBLE_EQ(first.Item(1)->m_x, 10.0 / 40);
    EXPECT_DOUBLE_EQ(first.Item(1)->m_y, 1 + 8.5 / 40);
    EXPECT_EQ(a->back()->size(), 2u);

    // Codes are taken modulo 256; codes outside the font use '?'.
    EXPECT_EQ(data->GetGlyph(0x100 + 'A'), a);
    EXPECT_EQ(data->GetGlyph(0x7f), data->GetGlyph('?'));
    EXPECT_DOUBLE_EQ(data->GetWidth('m'), 30 * 10.0 / 40);
}

TEST_F(StrokeFontFile, MonospacedWidthsAreThoseOfM)
{
    d2aFontStrokeData* data = Load(strokefont::Sample(), 10, true);
    // 'm' is 30 units wide, 7.5 at size 10, and 0.83 of that is 6.225. The narrow 'i' and the
    // space get this width too.
    for (wxChar c : {'i', 'm', 'A', ' '})
        EXPECT_DOUBLE_EQ(data->GetWidth(c), 0.83 * 30 * 10.0 / 40) << char(c);
}

TEST_F(StrokeFontFile, BrokenFilesGiveFontsThatAreNotOk)
{
    strokefont::Font badSignature = strokefont::Sample();
    badSignature.signature = '*';
    EXPECT_FALSE(Load(badSignature)->m_ok);

    // A capital height of 0 would divide by zero.
    strokefont::Font flat = strokefont::Sample();
    flat.top = 0;
    EXPECT_FALSE(Load(flat)->m_ok);

    // Offset and width tables that run past the end of the file.
    std::vector<unsigned char> bytes = strokefont::Bytes(strokefont::Sample());
    bytes.resize(0x80 + 16 + 10);
    // Written and opened by hand, because Load would write the complete font again.
    strokefont::Write(m_path, bytes);
    EXPECT_FALSE(d2aFontStrokeData(m_path, 10, false, 0).m_ok);

    // Stroke commands without an end marker stop at the end of the file.
    strokefont::Font unended = strokefont::Sample();
    // The last glyph is changed because the end of the file follows it; further up, reading could
    // run on into the next glyph's commands.
    unended.glyphs.back().commands = {{'m', 0, 0}, {'d', 5, 5}};
    d2aFontStrokeData* data = Load(unended);
    ASSERT_TRUE(data->m_ok);
    EXPECT_EQ(data->GetGlyph('z')->front()->size(), 2u);

    EXPECT_FALSE(d2aFontStrokeData("", 10, false, 0).m_ok);
    EXPECT_EQ(d2aFontStrokeData("", 10, false, 0).GetWidth('A'), 0);
}

TEST_F(StrokeFontFile, OutlineIsTheScaledPolylines)
{
    // At size 40, equal to the capital height, one file unit is one world unit: x is 100 + 10 and
    // y is 40 + 8.5.
    d2aFontStrokeData* data = Load(strokefont::Sample(), 40);
    d2aVpath path;
    EXPECT_TRUE(data->GetVpath('A', path, d2aAffineMatrix(100, 0)));
    // The strokes of three and two points end up in one path, point for point.
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path[0]->GetType(), d2aPATHSEG_MOVETO);
    EXPECT_DOUBLE_EQ(path[1]->m_x, 110);
    EXPECT_DOUBLE_EQ(path[1]->m_y, 40 + 8.5);
}

TEST(StrokeFontPen, StyleAndWeightTexts)
{
    struct Case {
        const char* style;
        double weight;
    };
    // A number before "%" is the weight, with or without a leading space. "Pixel pen" in any case
    // means 0, and a text without a number gives -1, the normalized pen.
    const Case cases[] = {
        {" 2% of height", 2},  {"pixel pen", 0},      {"PIXEL PEN", 0}, {"Normalized Pen", -1},
        {"15% of height", 15}, {"no pen at all", -1}, {"%", -1}};
    // Style and weight need no glyphs, so data without a file will do.
    d2aFontStrokeData data("", 10, false, 0);
    for (const Case& c : cases) {
        data.SetStyle(c.style);
        EXPECT_EQ(data.GetWeight(), c.weight) << c.style;
        // SetStyle keeps the text as it was given, whereas SetWeight below writes its own wording,
        // with one decimal.
        EXPECT_EQ(data.m_info.GetStyle(), c.style);
    }
    data.SetWeight(0);
    EXPECT_EQ(data.m_info.GetStyle(), "Pixel Pen");
    data.SetWeight(10);
    EXPECT_EQ(data.m_info.GetStyle(), "10.0% of height");
    data.SetWeight(-1);
    EXPECT_EQ(data.m_info.GetStyle(), "Normalized Pen");
}
