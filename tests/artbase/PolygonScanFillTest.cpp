#include <derav2a/artbase/d2aPolygonScanFill.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace
{

struct Span {
    int left, y, right;
    bool operator==(const Span& o) const { return left == o.left && y == o.y && right == o.right; }
};

struct Recorder : d2aScanlineSink {
    std::vector<Span> spans;
    // Gradient output: (x, y) -> "r,g,b" per pixel, or per span start.
    std::vector<std::tuple<int, int, int, int, int>> pixels;
    std::vector<std::tuple<int, int, int, int, int, int>> colourSpans;

    void FillSpan(int left, int y, int right) override { spans.push_back({left, y, right}); }
    void ColourSpan(int left, int y, int right, unsigned char r, unsigned char g, unsigned char b) override
    {
        colourSpans.emplace_back(left, y, right, r, g, b);
    }
    void Pixel(int x, int y, unsigned char r, unsigned char g, unsigned char b) override
    {
        pixels.emplace_back(x, y, r, g, b);
    }
    // Colour of a recorded gradient pixel, as r*65536+g*256+b; -1 when absent.
    int At(int x, int y) const
    {
        for (auto [px, py, r, g, b] : pixels)
            if (px == x && py == y)
                return r * 65536 + g * 256 + b;
        return -1;
    }
};

const wxRect kBigClip(-1000, -1000, 3000, 3000);

std::vector<Span> Fill(std::vector<wxPoint2DDouble> points, const wxRect& clip = kBigClip)
{
    d2aPolygonScanFill filler;
    Recorder rec;
    filler.Fill(points.data(), int(points.size()), clip, d2aScanGradient(), rec);
    return rec.spans;
}

// A gradient between two colours given as 0xRRGGBB.
d2aScanGradient Gradient(d2aScanGradient::Kind kind, double sx, double sy, double ex, double ey, int c1,
                         int c2)
{
    d2aScanGradient g;
    g.m_kind = kind;
    g.m_startX = sx, g.m_startY = sy, g.m_endX = ex, g.m_endY = ey;
    g.m_colour1 = wxColour(c1 >> 16, (c1 >> 8) & 0xFF, c1 & 0xFF);
    g.m_colour2 = wxColour(c2 >> 16, (c2 >> 8) & 0xFF, c2 & 0xFF);
    return g;
}

Recorder FillWith(std::vector<wxPoint2DDouble> points, const d2aScanGradient& g)
{
    d2aPolygonScanFill filler;
    Recorder rec;
    filler.Fill(points.data(), int(points.size()), kBigClip, g, rec);
    return rec;
}

std::vector<Span> Rows(int top, int bottom, int left, int right)
{
    std::vector<Span> spans;
    for (int y = top; y < bottom; ++y)
        spans.push_back({left, y, right});
    return spans;
}

} // namespace

TEST(PolygonScanFill, RectangleSpansIncludeBothEdgesAndSkipTheLastRow)
{
    // The level top edge does not leave the first row empty.
    EXPECT_EQ(Fill({{10, 10}, {20, 10}, {20, 14}, {10, 14}}), Rows(10, 14, 10, 20));
    // Clipped: rows and the left end follow the clip rectangle.
    EXPECT_EQ(Fill({{10, 10}, {20, 10}, {20, 14}, {10, 14}}, wxRect(15, 12, 100, 1)), Rows(12, 13, 15, 20));
    // Wholly above or below the clip rectangle: nothing.
    EXPECT_TRUE(Fill({{10, 10}, {20, 10}, {20, 14}, {10, 14}}, wxRect(0, 20, 100, 100)).empty());
}

TEST(PolygonScanFill, MinimumAcrossTheEndOfTheArrayFillsTheWholeTriangle)
{
    // The same triangle starting at each of its vertices; the top vertex
    // first means the outline descends across the end of the array.
    std::vector<Span> expected = {{5, 0, 5}, {4, 1, 5}, {4, 2, 6}, {3, 3, 6}, {3, 4, 7},
                                  {2, 5, 7}, {2, 6, 8}, {1, 7, 8}, {1, 8, 9}, {0, 9, 9}};
    expected.erase(
        std::remove_if(expected.begin(), expected.end(), [](const Span& s) { return s.left == s.right; }),
        expected.end());
    wxPoint2DDouble top(5, 0), right(10, 10), left(0, 10);
    EXPECT_EQ(Fill({top, right, left}), expected);
    EXPECT_EQ(Fill({right, left, top}), expected);
    EXPECT_EQ(Fill({left, top, right}), expected);
}

TEST(PolygonScanFill, SelfOverlapFillsByNonZeroWinding)
{
    // Twice round the same square: even-odd would leave it empty.
    EXPECT_EQ(Fill({{0, 0}, {10, 0}, {10, 4}, {0, 4}, {0, 0}, {10, 0}, {10, 4}, {0, 4}}), Rows(0, 4, 0, 10));
    // A five-pointed star keeps its centre filled.
    std::vector<Span> star = Fill({{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}});
    bool centre = false;
    for (const Span& s : star)
        centre |= s.y == 50 && s.left <= 50 && s.right >= 50;
    EXPECT_TRUE(centre);
}

TEST(PolygonScanFill, LinearGradientAlongTheLineHoldsItsEndColours)
{
    Recorder rec = FillWith({{-5, 0}, {15, 0}, {15, 2}, {-5, 2}},
                            Gradient(d2aScanGradient::LINEAR, 0, 0, 10, 0, 0, 0xC86432));
    EXPECT_EQ(rec.At(5, 1), 100 * 65536 + 50 * 256 + 25);
    // Before the start the first colour stays (no mirror); after the stop
    // the second.
    EXPECT_EQ(rec.At(-5, 0), 0);
    EXPECT_EQ(rec.At(-2, 0), 0);
    EXPECT_EQ(rec.At(14, 1), 200 * 65536 + 100 * 256 + 50);
    EXPECT_TRUE(rec.spans.empty());
}

TEST(PolygonScanFill, VerticalLinearGradientOneColourPerRow)
{
    std::vector<wxPoint2DDouble> rect = {{0, 10}, {10, 10}, {10, 20}, {0, 20}};
    struct Case {
        double sx, sy, ex, ey;
        int row;
        int red;
    } cases[] = {
        {3, 3, 3, 3, 10, 0},                             // no direction: top to bottom over the polygon
        {3, 3, 3, 3, 15, 50},   {0, 20, 0, 10, 10, 100}, // upward: the top row gets the second colour
        {0, 20, 0, 10, 19, 10}, {0, 0, 0, 40, 14, 35},   // the gradient's own start and stop count
    };
    for (const Case& c : cases) {
        Recorder rec = FillWith(rect, Gradient(d2aScanGradient::LINEAR, c.sx, c.sy, c.ex, c.ey, 0, 0x64C800));
        ASSERT_EQ(rec.colourSpans.size(), 10u);
        auto [left, y, right, r, gr, b] = rec.colourSpans[c.row - 10];
        EXPECT_EQ(std::make_tuple(left, y, right), std::make_tuple(0, c.row, 10));
        EXPECT_EQ(r, c.red) << c.sy << " row " << c.row;
        EXPECT_EQ(gr, 2 * c.red);
    }
}

TEST(PolygonScanFill, RadialGradient)
{
    d2aScanGradient g = Gradient(d2aScanGradient::RADIAL, 0, 0, 0, 5, 0, 200);
    g.m_radius = 10;
    std::vector<wxPoint2DDouble> rect = {{-20, 0}, {20, 0}, {20, 1}, {-20, 1}};
    Recorder rec = FillWith(rect, g);
    EXPECT_EQ(rec.At(0, 0), 0);
    EXPECT_EQ(rec.At(5, 0), 100);
    EXPECT_EQ(rec.At(-15, 0), 200);
    // Radius 0: the first colour everywhere.
    g.m_radius = 0;
    g.m_colour1 = wxColour(1, 2, 3);
    Recorder flat = FillWith(rect, g);
    std::set<int> colours;
    for (auto [x, y, r, gr, b] : flat.pixels)
        colours.insert(r * 65536 + gr * 256 + b);
    EXPECT_EQ(colours, std::set<int>{65536 + 2 * 256 + 3});
}
