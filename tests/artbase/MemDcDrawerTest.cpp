#include "RecordingDrawer.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aImageRGBA.h>
#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aVertexList.h>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using pelkotest::EnsureStockStyles;
using pelkotest::ExpectAsserts;

namespace
{

// A memory drawer whose buffer shows a colour per column band, identity
// mapping.
struct MemScene {
    explicit MemScene(int w = 100, int h = 100) : drawer(w, h)
    {
        EnsureStockStyles();
        drawer.SetMapping(0, 0, w, h, 0, 0, 1, 1);
        // Glyphs at their pixel size: text takes the strip path when upright.
        drawer.SetFontHeightThreshold(100);
        Fill(*wxWHITE);
    }
    void Fill(const wxColour& colour, wxRect rect = wxRect())
    {
        drawer.SetDrawerFill(d2aFill(colour, d2aFILL_SOLID));
        drawer.SetDrawerStroke(*d2aStockStrokeTransparent);
        drawer.BeginDraw();
        drawer.PushIdentityTransform();
        if (rect.IsEmpty())
            rect = wxRect(0, 0, drawer.GetBufferWidth(), drawer.GetBufferHeight());
        drawer.DrawRoundedRectangle(rect.x, rect.y, rect.width, rect.height, 0);
        drawer.PopTransform();
        drawer.EndDraw();
    }
    wxImage Image() const { return drawer.GetBuffer().ConvertToImage(); }
    d2aMemDcDrawer drawer;
};

wxColour At(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// The box of the pixels that are not white.
wxRect Ink(const wxImage& image)
{
    wxRect box;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (At(image, x, y) != *wxWHITE)
                box = box.IsEmpty() ? wxRect(x, y, 1, 1) : box.Union(wxRect(x, y, 1, 1));
    return box;
}

TEST(MemDcDrawer, DevicePointsTakeTheStrokeColourAndLeavePenAndBrush)
{
    MemScene scene(20, 10);
    d2aMemDcDrawer& drawer = scene.drawer;
    drawer.BeginDraw();
    drawer.SetDrawerStroke(d2aStroke(*wxRED, 1, d2aSTROKE_SOLID));
    drawer.SetDrawerFill(d2aFill(*wxGREEN, d2aFILL_SOLID));
    drawer.DrawDevicePoints({wxPoint(2, 3), wxPoint(7, 3), wxPoint(19, 9)});
    // What is drawn after the points still has the stroke's and the fill's
    // own pen and brush.
    drawer.PushIdentityTransform();
    drawer.DrawLine(0, 6, 11, 6);
    drawer.DrawRoundedRectangle(12, 0, 6, 5, 0);
    drawer.PopTransform();
    drawer.SetDisableDrawing(true);
    drawer.DrawDevicePoints({wxPoint(5, 0)});
    drawer.SetDisableDrawing(false);
    drawer.EndDraw();
    const wxImage image = scene.Image();
    for (const wxPoint& p : {wxPoint(2, 3), wxPoint(7, 3), wxPoint(19, 9)})
        EXPECT_EQ(At(image, p.x, p.y), *wxRED) << p.x << "," << p.y;
    EXPECT_EQ(At(image, 3, 3), *wxWHITE);
    EXPECT_EQ(At(image, 5, 0), *wxWHITE) << "drawn while drawing was off";
    EXPECT_EQ(At(image, 10, 6), *wxRED) << "the line after the points";
    EXPECT_EQ(At(image, 15, 2), *wxGREEN) << "the fill after the points";
}

TEST(MemDcDrawer, DevicePointsKeepToTheClip)
{
    // A rectangle, and an L of two rectangles whose box holds (8, 8) too.
    d2aSmrtPtr<d2aVertexList> ell = new d2aVertexList;
    for (const wxPoint& p :
         {wxPoint(0, 0), wxPoint(10, 0), wxPoint(10, 4), wxPoint(4, 4), wxPoint(4, 10), wxPoint(0, 10)})
        ell->AddPoint(p.x, p.y);
    for (const bool rectangle : {true, false}) {
        MemScene scene(20, 12);
        d2aMemDcDrawer& drawer = scene.drawer;
        drawer.BeginDraw();
        drawer.SetDrawerStroke(d2aStroke(*wxRED, 1, d2aSTROKE_SOLID));
        if (rectangle)
            drawer.SetClippingRegionDev(0, 0, 10, 4);
        else
            drawer.SetClippingRegion(ell.Get());
        drawer.DrawDevicePoints({wxPoint(2, 2), wxPoint(8, 2), wxPoint(2, 8), wxPoint(8, 8), wxPoint(15, 2)});
        drawer.DestroyClippingRegion();
        drawer.EndDraw();
        const wxImage image = scene.Image();
        const char* clip = rectangle ? "rectangle" : "two rectangles";
        EXPECT_EQ(At(image, 2, 2), *wxRED) << clip;
        EXPECT_EQ(At(image, 8, 2), *wxRED) << clip;
        EXPECT_EQ(At(image, 2, 8), rectangle ? *wxWHITE : *wxRED) << clip;
        EXPECT_EQ(At(image, 8, 8), *wxWHITE) << clip;
        EXPECT_EQ(At(image, 15, 2), *wxWHITE) << clip;
    }
}

} // namespace

TEST(MemDcDrawer, CreatedByNameHasADefaultBuffer)
{
    std::unique_ptr<wxObject> object(wxCreateDynamicObject("d2aMemDcDrawer"));
    auto* drawer = wxDynamicCast(object.get(), d2aMemDcDrawer);
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(drawer->GetBuffer().GetSize(), wxSize(100, 100));
    EXPECT_EQ(drawer->GetBufferWidth(), 0);
    EXPECT_EQ(drawer->GetBufferHeight(), 0);
}

TEST(MemDcDrawer, PassDrawsIntoTheBufferAndFreesIt)
{
    MemScene s(40, 30);
    s.Fill(*wxRED, wxRect(10, 10, 5, 5));
    EXPECT_EQ(s.drawer.GetRenderDC(), nullptr);
    const wxImage image = s.Image();
    EXPECT_EQ(At(image, 12, 12), *wxRED);
    EXPECT_EQ(At(image, 9, 12), *wxWHITE);
    EXPECT_EQ(At(image, 15, 12), *wxWHITE);
}

TEST(MemDcDrawer, BlitBufferClampsToTheBuffer)
{
    MemScene s(50, 20);
    s.Fill(*wxRED, wxRect(0, 0, 5, 20));
    wxBitmap target(60, 20, 24);
    wxMemoryDC dc(target);
    dc.SetBackground(*wxBLUE_BRUSH);
    dc.Clear();
    // x = -10, width 30: columns 0 to 19 land at 0 to 19.
    s.drawer.BlitBuffer(&dc, wxRect(-10, 0, 30, 20));
    // Wholly right of the buffer: nothing.
    s.drawer.BlitBuffer(&dc, wxRect(55, 0, 10, 20), wxPoint(30, 0));
    dc.SelectObject(wxNullBitmap);
    const wxImage image = target.ConvertToImage();
    EXPECT_EQ(At(image, 0, 5), *wxRED);
    EXPECT_EQ(At(image, 19, 5), *wxWHITE);
    EXPECT_EQ(At(image, 20, 5), *wxBLUE);
    EXPECT_EQ(At(image, 30, 5), *wxBLUE);
}

TEST(MemDcDrawer, ShiftMovesThePictureAndKeepsTheUncoveredStrip)
{
    MemScene s(100, 100);
    s.Fill(*wxRED, wxRect(0, 0, 100, 10));
    s.drawer.ShiftBuffer(5, true);
    wxImage image = s.Image();
    EXPECT_EQ(At(image, 50, 0), *wxRED); // uncovered, left as it was
    EXPECT_EQ(At(image, 50, 14), *wxRED);
    EXPECT_EQ(At(image, 50, 15), *wxWHITE);

    s.drawer.ShiftBuffer(-20, false);
    s.Fill(*wxBLUE, wxRect(0, 50, 10, 10));
    s.drawer.ShiftBuffer(-4, false);
    image = s.Image();
    EXPECT_EQ(At(image, 5, 55), *wxBLUE);
    EXPECT_EQ(At(image, 6, 55), *wxWHITE);

    ExpectAsserts expect;
    s.drawer.ShiftBuffer(0, false);
    EXPECT_TRUE(expect.Saw("you can only shift within width of buffer"));
    s.drawer.ShiftBuffer(100, true);
    EXPECT_TRUE(expect.Saw("you can only shift within height of buffer"));
}

TEST(MemDcDrawer, ResizingKeepsTheTopLeftPicture)
{
    MemScene s(20, 20);
    s.Fill(*wxRED, wxRect(15, 15, 5, 5));
    s.drawer.SetBufferSize(40, 30);
    EXPECT_EQ(s.drawer.GetBuffer().GetSize(), wxSize(40, 30));
    EXPECT_EQ(s.drawer.GetBufferWidth(), 40);
    const wxImage image = s.Image();
    EXPECT_EQ(At(image, 17, 17), *wxRED);
    EXPECT_EQ(At(image, 5, 5), *wxWHITE);

    // A buffer handed in brings its size along.
    s.drawer.SetBuffer(wxBitmap(8, 6, 24));
    EXPECT_EQ(s.drawer.GetBufferWidth(), 8);
    EXPECT_EQ(s.drawer.GetBufferHeight(), 6);
}

TEST(MemDcDrawer, SubBitmapOfNothingIsReportedNotBlitted)
{
    MemScene s(20, 20);
    s.Fill(*wxRED, wxRect(2, 3, 4, 4));
    const wxImage part = s.drawer.GetSubBitmap(wxRect(2, 3, 2, 2)).ConvertToImage();
    EXPECT_EQ(At(part, 0, 0), *wxRED);
    ExpectAsserts expect;
    EXPECT_FALSE(s.drawer.GetSubBitmap(wxRect(0, 0, 0, 5)).IsOk());
    EXPECT_TRUE(expect.Saw("GetSubImage error"));
}

TEST(MemDcDrawer, SpansBlendTheirCoverage)
{
    unsigned char pixels[2 * 3 * 2];
    std::fill(std::begin(pixels), std::end(pixels), 255);
    d2aSpanTarget t;
    t.stride = 6, t.height = 2, t.size = sizeof pixels, t.pixels = pixels;
    t.red = 10, t.green = 20, t.blue = 30;
    t.top = 1; // general layout: y 1 is row 0
    const FT_Span spans[] = {{0, 1, 128}, {1, 1, 255}};
    d2aBlendSpans(1, 2, spans, &t);
    EXPECT_EQ(pixels[0], (128 * 10 + 127 * 255) / 255);
    EXPECT_EQ(pixels[1], (128 * 20 + 127 * 255) / 255);
    EXPECT_EQ(pixels[3], 10);
    EXPECT_EQ(pixels[5], 30);
    // Black at half coverage on white: 127.
    t.red = t.green = t.blue = 0;
    const FT_Span half[] = {{0, 1, 128}};
    d2aBlendSpans(0, 1, half, &t);
    EXPECT_EQ(pixels[6], 127);
    // A span that would leave the copy ends the call.
    const FT_Span outside[] = {{1, 5, 255}, {0, 1, 255}};
    d2aBlendSpans(0, 2, outside, &t);
    EXPECT_EQ(pixels[9], 255);
    EXPECT_EQ(pixels[6], 127);
}

TEST(MemDcDrawer, FreetypeTextIsBlendedIntoTheBuffer)
{
    struct Case {
        double rotation;
        wxRect clip;
    };
    const Case cases[] = {{0, wxRect(0, 0, 200, 60)}, {30, wxRect(0, 0, 200, 60)}, {0, wxRect(0, 0, 40, 60)}};
    for (const Case& c : cases) {
        MemScene s(200, 60);
        s.drawer.SetFont(pelkotest::TestFont(20));
        s.drawer.SetDrawerStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_SOLID));
        s.drawer.SetDrawerFill(*d2aStockFillTransparent);
        s.drawer.BeginDraw();
        s.drawer.SetClippingRegionDev(c.clip.x, c.clip.y, c.clip.width, c.clip.height);
        s.drawer.PushTransform(d2aAffineMatrix(10, 10, 1, 1, c.rotation));
        s.drawer.DrawText("Hello", 0, 0, wxMINX | wxMINY, false);
        s.drawer.PopTransform();
        s.drawer.EndDraw();
        const wxImage image = s.Image();
        const wxRect ink = Ink(image);
        ASSERT_FALSE(ink.IsEmpty()) << c.rotation;
        EXPECT_TRUE(c.clip.Contains(ink)) << c.rotation;
        EXPECT_GE(ink.x, 9) << c.rotation;
        // Full coverage writes the colour itself.
        bool black = false;
        for (int y = ink.y; y < ink.GetBottom() && !black; ++y)
            for (int x = ink.x; x < ink.GetRight() && !black; ++x)
                black = At(image, x, y) == *wxBLACK;
        EXPECT_TRUE(black) << c.rotation;
        if (c.rotation == 0 && c.clip.width == 200) {
            EXPECT_GT(ink.width, 40);
            EXPECT_LE(ink.GetBottom(), 10 + 25);
        }
        if (c.clip.width == 40) {
            EXPECT_EQ(ink.GetRight(), 39);
        }
    }
}

// Whether a pixel of the colour itself lies in the part of the image.
bool Shows(const wxImage& image, const wxColour& colour, const wxRect& part)
{
    for (int y = part.y; y < part.GetBottom() + 1; ++y)
        for (int x = part.x; x < part.GetRight() + 1; ++x)
            if (At(image, x, y) == colour)
                return true;
    return false;
}

TEST(MemDcDrawer, FreetypeTextTakesTheStrokeColourInEveryStyle)
{
    // The wireframe styles draw outlines with a black stroke of their own;
    // text keeps the colour it was given, upright (one strip) and turned
    // (glyph by glyph).
    const wxColour red(255, 0, 0), blue(0, 0, 255);
    for (const d2aDrawStyle style : {d2aFILLED, d2aWIREFRAME, d2aWIREFRAME_ZERO_WIDTH}) {
        for (const double rotation : {0.0, 30.0}) {
            MemScene s(200, 60);
            s.drawer.SetFont(pelkotest::TestFont(20));
            s.drawer.SetDrawerStroke(d2aStroke(red, 1, d2aSTROKE_SOLID));
            s.drawer.SetDrawerFill(*d2aStockFillTransparent);
            s.drawer.SetDrawStyle(style);
            s.drawer.BeginDraw();
            s.drawer.PushTransform(d2aAffineMatrix(10, 10, 1, 1, rotation));
            s.drawer.DrawText("Hello", 0, 0, wxMINX | wxMINY, false);
            s.drawer.PopTransform();
            s.drawer.EndDraw();
            const wxImage image = s.Image();
            EXPECT_TRUE(Shows(image, red, wxRect(0, 0, 200, 60))) << style << " " << rotation;
            EXPECT_FALSE(Shows(image, *wxBLACK, wxRect(0, 0, 200, 60))) << style << " " << rotation;
        }
    }
    // A label kept as a stamp is told apart by the colour it is drawn in.
    MemScene s(160, 80);
    s.drawer.SetFont(pelkotest::TestFont(17));
    s.drawer.SetDrawerFill(*d2aStockFillTransparent);
    s.drawer.SetDrawStyle(d2aWIREFRAME);
    s.drawer.BeginDraw();
    s.drawer.SetDrawerStroke(d2aStroke(red, 1, d2aSTROKE_SOLID));
    s.drawer.DrawText("Vorlauf 42", 5, 5, wxMINX | wxMINY, false);
    s.drawer.SetDrawerStroke(d2aStroke(blue, 1, d2aSTROKE_SOLID));
    s.drawer.DrawText("Vorlauf 42", 5, 45, wxMINX | wxMINY, false);
    s.drawer.EndDraw();
    const wxImage image = s.Image();
    EXPECT_TRUE(Shows(image, red, wxRect(0, 0, 160, 40)));
    EXPECT_TRUE(Shows(image, blue, wxRect(0, 40, 160, 40)));
    EXPECT_FALSE(Shows(image, red, wxRect(0, 40, 160, 40)));
}

TEST(MemDcDrawer, StripAndGlyphPathsPlaceTheSameGlyph)
{
    // One character: the strip path (upright) and the glyph path (a turn
    // too small to see) put it on the same rows.
    wxRect boxes[2];
    for (int i = 0; i < 2; ++i) {
        MemScene s(80, 60);
        s.drawer.SetFont(pelkotest::TestFont(30));
        s.drawer.SetDrawerStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_SOLID));
        s.drawer.SetDrawerFill(*d2aStockFillTransparent);
        s.drawer.BeginDraw();
        s.drawer.PushTransform(d2aAffineMatrix(10, 10, 1, 1, i == 0 ? 0 : 1e-7));
        s.drawer.DrawText("H", 0, 0, wxMINX | wxMINY, false);
        s.drawer.PopTransform();
        s.drawer.EndDraw();
        boxes[i] = Ink(s.Image());
    }
    EXPECT_EQ(boxes[0].y, boxes[1].y);
    EXPECT_EQ(boxes[0].height, boxes[1].height);
}

TEST(MemDcDrawer, ImagesInTheBufferAndTheirFrames)
{
    wxImage picture(10, 10);
    picture.SetRGB(wxRect(0, 0, 10, 10), 0, 0, 255);
    MemScene s(60, 60);
    s.drawer.BeginDraw();
    s.drawer.DrawImage(picture, 20, 20, 20, 20);
    s.drawer.DrawImage(d2aImageRGBA(picture, 255), 45, 45, 10, 10, 128);
    s.drawer.SetDrawerStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_SOLID));
    s.drawer.SetDrawStyle(d2aWIREFRAME);
    s.drawer.PushTransform(d2aAffineMatrix(15, 45, 1, 1, 30));
    s.drawer.DrawImage(picture, 0, 0, 10, 10);
    s.drawer.PopTransform();
    s.drawer.EndDraw();
    const wxImage image = s.Image();
    EXPECT_EQ(At(image, 20, 20), *wxBLUE);
    EXPECT_EQ(At(image, 9, 20), *wxWHITE);
    // Half opacity over white.
    const wxColour faded = At(image, 45, 45);
    EXPECT_NEAR(faded.Red(), 127, 2);
    EXPECT_EQ(faded.Blue(), 255);
    // In wireframe the turned image is its frame, turned with it: drawn
    // edges, no pixel of the image, white inside and where the corners of
    // an upright frame would be.
    int ink = 0, blue = 0;
    for (int y = 35; y < 56; ++y)
        for (int x = 5; x < 26; ++x) {
            ink += At(image, x, y) != *wxWHITE;
            blue += At(image, x, y) == *wxBLUE;
        }
    EXPECT_GT(ink, 20);
    EXPECT_EQ(blue, 0);
    for (const wxPoint& white :
         {wxPoint(15, 45), wxPoint(10, 40), wxPoint(20, 40), wxPoint(10, 50), wxPoint(20, 50)})
        EXPECT_EQ(At(image, white.x, white.y), *wxWHITE) << white.x << "," << white.y;
}

TEST(MemDcDrawer, AnRgbaImageStandsAtItsCornerAWxImageAtItsCentre)
{
    wxImage picture(10, 10);
    picture.SetRGB(wxRect(0, 0, 10, 10), 0, 0, 255);
    MemScene s(60, 60);
    s.drawer.BeginDraw();
    s.drawer.DrawImage(d2aImageRGBA(picture, 255), 10, 10, 10, 10, 255);
    s.drawer.DrawImage(picture, 40, 40, 10, 10);
    s.drawer.EndDraw();
    const wxImage image = s.Image();
    // The corner form covers (10, 10)-(20, 20), the centred one (35, 35)-(45, 45).
    EXPECT_EQ(Ink(image), wxRect(10, 10, 35, 35));
    EXPECT_EQ(At(image, 10, 10), *wxBLUE);
    EXPECT_EQ(At(image, 19, 19), *wxBLUE);
    EXPECT_EQ(At(image, 9, 9), *wxWHITE);
    EXPECT_EQ(At(image, 20, 20), *wxWHITE);
    EXPECT_EQ(At(image, 35, 35), *wxBLUE);
    EXPECT_EQ(At(image, 44, 44), *wxBLUE);
    EXPECT_EQ(At(image, 34, 34), *wxWHITE);
}

TEST(MemDcDrawer, RepeatedLabelGivesTheSamePixels)
{
    // The first label rasterises its glyphs, the second reuses what they
    // gave: both must come out alike, pixel for pixel.
    MemScene s(160, 80);
    s.drawer.SetFont(pelkotest::TestFont(17));
    s.drawer.SetDrawerStroke(d2aStroke(wxColour(20, 60, 200), 1, d2aSTROKE_SOLID));
    s.drawer.SetDrawerFill(*d2aStockFillTransparent);
    s.drawer.BeginDraw();
    s.drawer.DrawText("Vorlauf 42", 5, 5, wxMINX | wxMINY, false);
    s.drawer.DrawText("Vorlauf 42", 5, 45, wxMINX | wxMINY, false);
    s.drawer.EndDraw();
    const wxImage image = s.Image();
    const wxImage first = image.GetSubImage(wxRect(0, 0, 160, 40));
    const wxImage second = image.GetSubImage(wxRect(0, 40, 160, 40));
    ASSERT_FALSE(Ink(first).IsEmpty());
    EXPECT_EQ(Ink(first), Ink(second));
    EXPECT_EQ(0, std::memcmp(first.GetData(), second.GetData(), size_t(160) * 40 * 3));
}

// A checkerboard of four colours with a period of 16 pixels: shapes drawn
// 16 pixels apart lie on equal pixels, shapes 8 apart on other ones.
void Checker(MemScene& s)
{
    const wxColour colours[] = {wxColour(250, 250, 240), wxColour(30, 90, 160), wxColour(200, 40, 40),
                                wxColour(90, 200, 90)};
    for (int y = 0; y < s.drawer.GetBufferHeight(); y += 8)
        for (int x = 0; x < s.drawer.GetBufferWidth(); x += 8)
            s.Fill(colours[(x / 8) % 2 + 2 * ((y / 8) % 2)], wxRect(x, y, 8, 8));
}

// A drawer that keeps stamps and one that keeps none, over the same
// checkerboard, painted alike.
struct StampScenes {
    StampScenes(int w, int h) : kept(w, h), drawn(w, h)
    {
        drawn.drawer.SetKeepStamps(false);
        Checker(kept);
        Checker(drawn);
    }
    void Paint(const std::function<void(MemScene&)>& paint)
    {
        paint(kept);
        paint(drawn);
    }
    MemScene kept, drawn;
};

TEST(MemDcDrawer, ShapesOfMorePixelsThanAnIntHoldsAreDrawnWhole)
{
    // A box at a large zoom: far more pixels than a stamp keeps, and more
    // than an int counts.
    MemScene scene(60, 40);
    for (const wxRect& huge : {wxRect(-30000, -30000, 100000, 100000), wxRect(-600000, -500000, 1200000, 1000000)}) {
        scene.Fill(*wxWHITE);
        scene.Fill(*wxRED, huge);
        const wxImage image = scene.Image();
        EXPECT_EQ(At(image, 0, 0), *wxRED);
        EXPECT_EQ(At(image, 59, 39), *wxRED);
        EXPECT_EQ(Ink(image), wxRect(0, 0, 60, 40));
    }
    EXPECT_EQ(scene.drawer.StampsTaken(), 0u);
}

TEST(MemDcDrawer, LinesAtTheEndOfTheDeviceRangeAreLeftOut)
{
    // The origin's cross of a view zoomed far in: its lines lie at and past
    // the end of what an int holds, far to the right of the buffer.
    MemScene scene(60, 40);
    scene.drawer.BeginDraw();
    scene.drawer.PushIdentityTransform();
    scene.drawer.SetDrawerStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_SOLID));
    for (const double x : {2147483640.0, 3e12}) {
        scene.drawer.DrawLine(x - 10, 20, x + 10, 20);
        scene.drawer.DrawLine(x, 10, x, 30);
    }
    scene.drawer.PopTransform();
    scene.drawer.EndDraw();
    EXPECT_TRUE(Ink(scene.Image()).IsEmpty());
}

TEST(MemDcDrawer, KeptStampsGiveThePixelsTheShapesWouldDraw)
{
    // Each shape over equal pixels at several places (taken from the kept
    // stamp after the first), over other pixels (drawn), in other colours
    // over the same pixels, and across the clip's edge: the buffer must
    // come out as the drawer that keeps none draws it.
    struct Shape {
        const char* name;
        wxColour stroke;
        double width;
        wxColour fill;
        std::function<void(d2aDrawer2D&, double, double)> draw;
    };
    const wxColour none;
    auto polyline = [](d2aDrawer2D& d, double x, double y) {
        d2aSmrtPtr<d2aVertexList> points = new d2aVertexList;
        points->AddPoint(x, y), points->AddPoint(x + 9, y + 3), points->AddPoint(x + 4, y + 11);
        d.DrawLines(points.Get());
    };
    auto triangle = [](d2aDrawer2D& d, double x, double y) {
        d2aSmrtPtr<d2aVertexList> points = new d2aVertexList;
        points->AddPoint(x, y), points->AddPoint(x + 10, y + 2), points->AddPoint(x + 3, y + 9);
        d.DrawPolygon(points.Get());
    };
    const Shape shapes[] = {
        {"dot", wxColour(0, 0, 0), 1, wxColour(0, 0, 0),
         [](auto& d, double x, double y) { d.DrawCircle(x, y, 3); }},
        {"red dot", wxColour(220, 0, 0), 1, wxColour(220, 0, 0),
         [](auto& d, double x, double y) { d.DrawCircle(x, y, 3); }},
        {"ring", wxColour(0, 0, 160), 2, none, [](auto& d, double x, double y) { d.DrawCircle(x, y, 4); }},
        {"ring, filled", wxColour(0, 0, 160), 2, wxColour(255, 255, 0),
         [](auto& d, double x, double y) { d.DrawCircle(x, y, 4); }},
        {"cross", wxColour(0, 0, 0), 1, none, [](auto& d, double x, double y) { d.DrawXCross(x, y, 6, 6); }},
        {"wide cross", wxColour(0, 120, 0), 2, none,
         [](auto& d, double x, double y) { d.DrawXCross(x, y, 7, 7); }},
        {"slant", wxColour(80, 0, 80), 2, none,
         [](auto& d, double x, double y) { d.DrawLine(x, y, x + 9, y + 4); }},
        {"thin slant", wxColour(0, 0, 0), 1, none,
         [](auto& d, double x, double y) { d.DrawLine(x, y + 9, x + 5, y); }},
        {"pale stroke", wxColour(0, 0, 255, 120), 3, none,
         [](auto& d, double x, double y) { d.DrawLine(x, y, x + 10, y + 10); }},
        {"polyline", wxColour(0, 0, 0), 2, none, polyline},
        {"triangle", wxColour(0, 0, 0), 1, wxColour(0, 160, 160), triangle},
        {"rounded box", wxColour(60, 60, 60), 1, wxColour(255, 200, 0),
         [](auto& d, double x, double y) { d.DrawRoundedRectangle(x, y, 10, 7, 3); }},
    };
    auto paint = [&](MemScene& s) {
        s.drawer.BeginDraw();
        s.drawer.SetClippingRegionDev(0, 0, 300, 420);
        s.drawer.PushIdentityTransform();
        int row = 0;
        for (const Shape& shape : shapes) {
            d2aStroke stroke(shape.stroke, shape.width, d2aSTROKE_SOLID);
            s.drawer.SetDrawerStroke(stroke);
            s.drawer.SetDrawerFill(shape.fill.IsOk() ? d2aFill(shape.fill, d2aFILL_SOLID)
                                                     : *d2aStockFillTransparent);
            const double y = 20 + 32 * row++ + 0.3;
            for (const double x : {21.0, 37.0, 69.0, 133.0, 45.0, 77.2, 101.0})
                shape.draw(s.drawer, x, y);
            // Across the clip's right edge, over the pixels of the first.
            shape.draw(s.drawer, 293, y);
            // The same over the same pixels with another brush, then with
            // another pen.
            if (shape.fill.IsOk()) {
                s.drawer.SetDrawerFill(d2aFill(wxColour(120, 0, 200), d2aFILL_SOLID));
                shape.draw(s.drawer, 197, y);
            }
            s.drawer.SetDrawerStroke(d2aStroke(wxColour(255, 128, 0), shape.width, d2aSTROKE_SOLID));
            shape.draw(s.drawer, 229, y);
        }
        s.drawer.PopTransform();
        s.drawer.DestroyClippingRegion();
        s.drawer.EndDraw();
    };
    StampScenes scenes(320, 420);
    scenes.Paint(paint);
    const wxImage a = scenes.kept.Image(), b = scenes.drawn.Image();
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (At(a, x, y) != At(b, x, y)) {
                ADD_FAILURE() << "pixel " << x << "," << y << " of "
                              << shapes[std::min(std::max(y - 8, 0) / 32, int(std::size(shapes)) - 1)].name
                              << " differs";
                return;
            }
    // The repeats over equal pixels were taken, not drawn: three per shape
    // at least.
    EXPECT_GE(scenes.kept.drawer.StampsTaken(), 3 * std::size(shapes));
    EXPECT_EQ(scenes.drawn.drawer.StampsTaken(), 0u);
}

TEST(MemDcDrawer, KeptTextStampsGiveThePixelsTheTextWouldDraw)
{
    // Labels over equal pixels at several places, other labels of the same
    // length, another colour, another height and across the clip's edge:
    // pixel for pixel as the drawer that keeps none draws them.
    auto paint = [](MemScene& s) {
        s.drawer.BeginDraw();
        s.drawer.SetClippingRegionDev(0, 0, 400, 200);
        s.drawer.SetDrawerFill(*d2aStockFillTransparent);
        int row = 0;
        for (const int height : {13, 17, 13}) {
            s.drawer.SetFont(pelkotest::TestFont(height));
            for (const char* text : {"Vorlauf 68 C", "Vorlauf 86 C", "Ruecklauf"}) {
                for (const wxColour& colour : {wxColour(20, 60, 200), wxColour(200, 0, 0)}) {
                    s.drawer.SetDrawerStroke(d2aStroke(colour, 1, d2aSTROKE_SOLID));
                    const double y = 8 + 32 * (row++ % 6);
                    for (const double x : {5.0, 101.0, 197.0, 293.0, 349.0, 365.0})
                        s.drawer.DrawText(text, x, y, wxMINX | wxMINY, false);
                }
            }
        }
        s.drawer.DestroyClippingRegion();
        s.drawer.EndDraw();
    };
    StampScenes scenes(420, 200);
    const std::size_t taken = scenes.kept.drawer.StampsTaken();
    scenes.Paint(paint);
    const wxImage a = scenes.kept.Image(), b = scenes.drawn.Image();
    ASSERT_EQ(0, std::memcmp(a.GetData(), b.GetData(), size_t(420) * 200 * 3));
    // Beyond the checker's squares, the first six labels alone were taken
    // three times each.
    EXPECT_GE(scenes.kept.drawer.StampsTaken() - taken, 18u);
}

// Paints a scene twice, keeping stamps and keeping none: the buffers must be
// equal pixel for pixel. Gives the count of shapes taken from stamps.
std::size_t ExpectStampsPaintAsDrawn(const char* name, int w, int h,
                                     const std::function<void(MemScene&)>& paint)
{
    MemScene kept(w, h), drawn(w, h);
    drawn.drawer.SetKeepStamps(false);
    paint(kept);
    paint(drawn);
    const wxImage a = kept.Image(), b = drawn.Image();
    int wrong = 0;
    wxPoint first;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x)
            if (At(a, x, y) != At(b, x, y) && wrong++ == 0)
                first = wxPoint(x, y);
    EXPECT_EQ(wrong, 0) << name << ": first wrong pixel " << first.x << "," << first.y << ", "
                        << kept.drawer.StampsTaken() << " stamps taken";
    return kept.drawer.StampsTaken();
}

// One shape drawn at places whose pixels are all equal (a plain ground) but
// for the tail of the shape before, 61 pixels apart, so that a pattern tied
// to the buffer and not to the shape lies differently under each.
void DrawAlong(MemScene& s, const std::function<void(d2aDrawer2D&, double, double)>& draw)
{
    s.drawer.BeginDraw();
    s.drawer.PushIdentityTransform();
    for (int i = 0; i < 8; ++i)
        draw(s.drawer, 24 + 61 * i, 24);
    s.drawer.PopTransform();
    s.drawer.EndDraw();
}

wxBitmap StipplePattern()
{
    wxImage image(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            const unsigned char v = (x + 2 * y) % 3 == 0 ? 0 : 255;
            image.SetRGB(x, y, v, v, v);
        }
    return wxBitmap(image);
}

// A masked stipple paints by its mask: where the mask is opaque (the light
// columns of a pattern masked on black) the first colour; elsewhere the
// second colour with the opaque style, and what lay beneath with the
// transparent one. The pattern repeats from the buffer's corner.
TEST(MemDcDrawer, MaskedStipplesPaintByTheirMask)
{
    wxImage pattern(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const unsigned char v = x < 2 ? 0 : 255;
            pattern.SetRGB(x, y, v, v, v);
        }
    wxBitmap stipple(pattern);
    stipple.SetMask(new wxMask(stipple, *wxBLACK));
    const wxColour green(0, 160, 0), red(220, 0, 0), blue(0, 0, 220);
    struct Case {
        int32_t style;
        wxColour dark;
    };
    for (const Case& c :
         {Case{d2aFILL_STIPPLE_MASK_OPAQUE, blue}, Case{d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT, green}})
        for (const bool polygon : {true, false}) {
            SCOPED_TRACE(c.style);
            SCOPED_TRACE(polygon ? "polygon" : "rectangle");
            MemScene s(48, 48);
            s.Fill(green);
            d2aFill fill(stipple, c.style);
            fill.SetColour(red);
            fill.SetColour2(blue);
            s.drawer.SetDrawerFill(fill);
            s.drawer.SetDrawerStroke(*d2aStockStrokeTransparent);
            s.drawer.BeginDraw();
            s.drawer.PushIdentityTransform();
            d2aSmrtPtr<d2aVertexList> points = new d2aVertexList;
            points->AddPoint(8, 8), points->AddPoint(40, 8), points->AddPoint(40, 40),
                points->AddPoint(8, 40);
            if (polygon)
                s.drawer.DrawPolygon(points.Get());
            else
                s.drawer.DrawRoundedRectangle(8, 8, 32, 32, 0);
            s.drawer.PopTransform();
            s.drawer.EndDraw();
            const wxImage image = s.Image();
            for (int y = 12; y < 36; y += 5)
                for (int x = 12; x < 36; ++x) {
                    SCOPED_TRACE(x);
                    EXPECT_EQ(At(image, x, y).GetAsString(wxC2S_HTML_SYNTAX),
                              (x % 4 < 2 ? c.dark : red).GetAsString(wxC2S_HTML_SYNTAX));
                }
            EXPECT_EQ(At(image, 2, 2), green);
        }
}

TEST(MemDcDrawer, KeptStampsMatchPaintingWherePatternsAndJoinsReachFar)
{
    struct Case {
        const char* name;
        d2aStroke stroke;
        d2aFill fill;
        std::function<void(d2aDrawer2D&, double, double)> draw;
    };
    // Sharp corners whose mitre tips thin out past the pen's width and,
    // without smoothing, leave out the pixels just around the shape's box
    // while they still reach pixels further out.
    auto sharp = [](d2aDrawer2D& d, double x, double y) {
        d2aSmrtPtr<d2aVertexList> points = new d2aVertexList;
        points->AddPoint(x + 16, y + 1), points->AddPoint(x, y), points->AddPoint(x + 15, y + 6);
        d.DrawLines(points.Get());
    };
    auto sharper = [](d2aDrawer2D& d, double x, double y) {
        d2aSmrtPtr<d2aVertexList> points = new d2aVertexList;
        points->AddPoint(x + 1, y + 4), points->AddPoint(x + 11, y), points->AddPoint(x, y + 2);
        d.DrawLines(points.Get());
    };
    auto wedge = [](d2aDrawer2D& d, double x, double y) {
        d2aSmrtPtr<d2aVertexList> points = new d2aVertexList;
        points->AddPoint(x, y), points->AddPoint(x + 17, y + 9), points->AddPoint(x + 3, y + 4);
        d.DrawPolygon(points.Get());
    };
    auto slant = [](d2aDrawer2D& d, double x, double y) { d.DrawLine(x, y, x + 12, y + 7); };
    auto box = [](d2aDrawer2D& d, double x, double y) { d.DrawRoundedRectangle(x, y, 14, 9, 2); };
    auto dot = [](d2aDrawer2D& d, double x, double y) { d.DrawCircle(x + 6, y + 6, 5); };
    d2aStroke mitred(wxColour(0, 0, 0), 3, d2aSTROKE_SOLID),
        thinMitred(wxColour(0, 0, 0), 2, d2aSTROKE_SOLID);
    mitred.SetJoin(wxJOIN_MITER);
    thinMitred.SetJoin(wxJOIN_MITER);
    const d2aStroke black(wxColour(0, 0, 0), 1, d2aSTROKE_SOLID);
    const d2aFill none = *d2aStockFillTransparent, teal(wxColour(0, 160, 160), d2aFILL_SOLID);
    const Case cases[] = {
        {"mitred polyline", mitred, none, sharp},
        {"thin mitred polyline", thinMitred, none, sharper},
        {"mitred polygon", mitred, teal, wedge},
        {"hatched pen", d2aStroke(wxColour(200, 0, 0), 5, d2aSTROKE_BDIAGONAL_HATCH), none, slant},
        {"stippled box", black, d2aFill(StipplePattern(), d2aFILL_STIPPLE), box},
        {"stippled dot", black, d2aFill(StipplePattern(), d2aFILL_STIPPLE), dot},
        {"hatched dot", black, d2aFill(wxColour(0, 0, 220), d2aFILL_BDIAGONAL_HATCH), dot},
    };
    for (const Case& c : cases) {
        const std::size_t taken = ExpectStampsPaintAsDrawn(c.name, 520, 64, [&](MemScene& s) {
            s.drawer.SetDrawerStroke(c.stroke);
            s.drawer.SetDrawerFill(c.fill);
            DrawAlong(s, c.draw);
        });
        // Mitred shapes are still kept, in a box that holds the mitres.
        if (c.stroke.GetJoin() == wxJOIN_MITER) {
            EXPECT_GE(taken, 6u) << c.name;
        }
    }
}

TEST(MemDcDrawer, KeptStampsTellApartPensAndBrushesThatDifferInOneThing)
{
    // The same shapes over equal pixels, each time in a stroke and fill that
    // differ from the one before in one setting only.
    auto translucent = [](unsigned char alpha) { return wxColour(0, 0, 200, alpha); };
    auto stroke = [](const wxColour& colour, int width, int32_t style, int cap, int join) {
        d2aStroke s(colour, width, style);
        s.SetCap(cap);
        s.SetJoin(join);
        return s;
    };
    wxImage other = StipplePattern().ConvertToImage();
    other.SetRGB(1, 1, 0, 0, 0);
    const wxBitmap stipples[] = {StipplePattern(), wxBitmap(other)};
    const d2aFill solid(wxColour(250, 200, 0), d2aFILL_SOLID);
    const std::pair<d2aStroke, d2aFill> styles[] = {
        {stroke(translucent(120), 5, d2aSTROKE_SOLID, wxCAP_ROUND, wxJOIN_ROUND), solid},
        {stroke(translucent(200), 5, d2aSTROKE_SOLID, wxCAP_ROUND, wxJOIN_ROUND), solid},
        {stroke(translucent(200), 5, d2aSTROKE_SOLID, wxCAP_BUTT, wxJOIN_ROUND), solid},
        {stroke(translucent(200), 5, d2aSTROKE_SOLID, wxCAP_BUTT, wxJOIN_BEVEL), solid},
        {stroke(translucent(200), 5, d2aSTROKE_SHORT_DASH, wxCAP_BUTT, wxJOIN_BEVEL), solid},
        {stroke(translucent(200), 5, d2aSTROKE_DOT, wxCAP_BUTT, wxJOIN_BEVEL), solid},
        {stroke(translucent(200), 5, d2aSTROKE_DOT, wxCAP_BUTT, wxJOIN_BEVEL),
         d2aFill(wxColour(250, 200, 0, 90), d2aFILL_SOLID)},
        {stroke(translucent(200), 5, d2aSTROKE_DOT, wxCAP_BUTT, wxJOIN_BEVEL),
         d2aFill(wxColour(250, 200, 0, 160), d2aFILL_SOLID)},
        {stroke(translucent(200), 5, d2aSTROKE_DOT, wxCAP_BUTT, wxJOIN_BEVEL),
         d2aFill(stipples[0], d2aFILL_STIPPLE)},
        {stroke(translucent(200), 5, d2aSTROKE_DOT, wxCAP_BUTT, wxJOIN_BEVEL),
         d2aFill(stipples[1], d2aFILL_STIPPLE)},
    };
    ExpectStampsPaintAsDrawn("one setting apart", 15 * 30, 40, [&](MemScene& s) {
        s.drawer.BeginDraw();
        s.drawer.PushIdentityTransform();
        double x = 10;
        for (const auto& [pen, brush] : styles) {
            s.drawer.SetDrawerStroke(pen);
            s.drawer.SetDrawerFill(brush);
            d2aSmrtPtr<d2aVertexList> points = new d2aVertexList;
            points->AddPoint(x, 10), points->AddPoint(x + 8, 16), points->AddPoint(x, 22);
            s.drawer.DrawLines(points.Get());
            s.drawer.DrawRoundedRectangle(x + 12, 10, 9, 9, 0);
            // Fifteen pixels apart: a pattern of five by three lies alike.
            x += 30;
        }
        s.drawer.PopTransform();
        s.drawer.EndDraw();
    });
}

TEST(MemDcDrawer, KeptStampsMatchPaintingUnderAClipWithAHoleAndWhenInverting)
{
    // A clip of the whole buffer but a hole through the third place, and the
    // inverting style, which gives each pixel back from the one under it.
    const d2aFill teal(wxColour(0, 160, 160), d2aFILL_SOLID);
    auto shapes = [](d2aDrawer2D& d, double x, double y) {
        d.DrawCircle(x + 6, y + 6, 5);
        d.DrawXCross(x + 20, y + 6, 6, 6);
        d.DrawLine(x + 28, y, x + 34, y + 11);
    };
    ExpectStampsPaintAsDrawn("clip with a hole", 520, 64, [&](MemScene& s) {
        s.drawer.SetDrawerStroke(d2aStroke(wxColour(0, 0, 0), 2, d2aSTROKE_SOLID));
        s.drawer.SetDrawerFill(teal);
        s.drawer.BeginDraw();
        d2aSmrtPtr<d2aVertexList> all = new d2aVertexList, hole = new d2aVertexList;
        all->AddPoint(0, 0), all->AddPoint(520, 0), all->AddPoint(520, 64), all->AddPoint(0, 64);
        hole->AddPoint(148, 27), hole->AddPoint(168, 27), hole->AddPoint(168, 34), hole->AddPoint(148, 34);
        s.drawer.PushIdentityTransform();
        s.drawer.SetClippingRegion(all.Get());
        s.drawer.ExtendClippingRegion(hole.Get(), false, wxODDEVEN_RULE, wxRGN_DIFF);
        s.drawer.PopTransform();
        // Inside the pass that holds the clip.
        DrawAlong(s, shapes);
        s.drawer.EndDraw();
    });
    ExpectStampsPaintAsDrawn("inverting", 520, 64, [&](MemScene& s) {
        s.drawer.SetDrawerStroke(d2aStroke(wxColour(0, 0, 0), 2, d2aSTROKE_SOLID));
        s.drawer.SetDrawerFill(teal);
        DrawAlong(s, shapes);
        s.drawer.SetDrawStyle(d2aWIREFRAME_INVERT);
        DrawAlong(s, shapes);
    });
}

TEST(MemDcDrawer, KeptStampsMatchPaintingUnderAnotherClip)
{
    // Translucent shapes kept where nothing clips and taken where a clip
    // holds them whole, and the other way round: the context composites
    // through the clip in the one place and not in the other.
    auto shapes = [](d2aDrawer2D& d, double x, double y) {
        d.DrawCircle(x + 6, y + 6, 5);
        d.DrawLine(x + 14, y, x + 24, y + 11);
        d.DrawRoundedRectangle(x + 26, y + 1, 9, 9, 2);
    };
    std::size_t taken = 0;
    ExpectStampsPaintAsDrawn("another clip", 340, 80, [&](MemScene& s) {
        Checker(s);
        const std::size_t before = s.drawer.StampsTaken();
        s.drawer.SetDrawerStroke(d2aStroke(wxColour(0, 0, 200, 140), 3, d2aSTROKE_SOLID));
        s.drawer.SetDrawerFill(d2aFill(wxColour(250, 120, 0, 90), d2aFILL_SOLID));
        s.drawer.BeginDraw();
        s.drawer.PushIdentityTransform();
        for (int i = 0; i < 8; ++i) {
            const int x = 16 + 64 * (i / 2), y = i % 2 ? 13 : 45;
            if (i % 4 < 2)
                s.drawer.SetClippingRegionDev(x - 12, y - 12, 64, 36);
            else
                s.drawer.DestroyClippingRegion();
            shapes(s.drawer, x, y);
        }
        s.drawer.PopTransform();
        s.drawer.EndDraw();
        taken = std::max(taken, s.drawer.StampsTaken() - before);
    });
    // All but the first three were taken.
    EXPECT_EQ(taken, 3u * 7);
}

TEST(MemDcDrawer, KeptStampsMatchPaintingAtAScaleWithTheAxisUp)
{
    // World units of half a pixel, the y axis up, and places whose device
    // coordinates lie on equal pixels up to a fraction that differs from
    // place to place: what rounds alike is taken, the rest is drawn.
    d2aStroke mitred(wxColour(0, 0, 0), 1.5, d2aSTROKE_SOLID);
    mitred.SetJoin(wxJOIN_MITER);
    const double fractions[] = {0, 0.25, 0.5, 0.75, 0.49, 0.51, 0, 0.25};
    auto paint = [&](MemScene& s) {
        s.drawer.SetYaxis(true);
        s.drawer.SetMapping(0, 0, 400, 96, 0, 0, 0.5, 0.5);
        s.drawer.BeginDraw();
        s.drawer.SetFont(pelkotest::TestFont(8));
        s.drawer.SetDrawerFill(d2aFill(wxColour(0, 160, 160), d2aFILL_SOLID));
        for (int i = 0; i < 8; ++i) {
            const double x = (16 + 48 * i + fractions[i]) / 2, y = (16 + fractions[7 - i]) / 2;
            s.drawer.SetDrawerStroke(mitred);
            d2aSmrtPtr<d2aVertexList> points = new d2aVertexList;
            points->AddPoint(x, y), points->AddPoint(x + 8, y + 1.5), points->AddPoint(x, y + 3);
            s.drawer.DrawLines(points.Get());
            s.drawer.DrawCircle(x + 12, y + 3, 2.5);
            s.drawer.DrawXCross(x + 18, y + 3, 3, 3);
            s.drawer.DrawRoundedRectangle(x, y + 8, 7, 4, 1);
            s.drawer.SetDrawerStroke(d2aStroke(wxColour(150, 0, 0), 1, d2aSTROKE_SOLID));
            s.drawer.DrawText("T1 68", x, y + 16, wxMINX | wxMINY, false);
        }
        s.drawer.EndDraw();
    };
    ExpectStampsPaintAsDrawn("scaled, axis up", 400, 96, [&](MemScene& s) {
        Checker(s);
        paint(s);
    });
}

TEST(MemDcDrawer, KeptStampsMatchPaintingOnAnotherDcWithAnOriginOrAScale)
{
    // A page drawn through a DC of the caller's, moved by a device origin or
    // scaled: the drawer's device points are not the surface's pixels.
    for (const bool scaled : {false, true}) {
        wxImage images[2];
        std::size_t taken = 0;
        for (const bool keep : {true, false}) {
            wxBitmap page(400, 80, 24);
            wxMemoryDC dc(page);
            for (int y = 0; y < 80; y += 8)
                for (int x = 0; x < 400; x += 8) {
                    const wxColour c = (x / 8 + y / 8) % 2 ? wxColour(30, 90, 160) : wxColour(250, 250, 240);
                    dc.SetPen(*wxTRANSPARENT_PEN);
                    dc.SetBrush(wxBrush(c));
                    dc.DrawRectangle(x, y, 8, 8);
                }
            if (scaled)
                dc.SetUserScale(2, 2);
            else
                dc.SetDeviceOrigin(5, 3);
            d2aMemDcDrawer drawer(400, 80);
            drawer.SetKeepStamps(keep);
            drawer.SetMapping(0, 0, 400, 80, 0, 0, 1, 1);
            drawer.SetRenderDC(&dc);
            drawer.BeginDraw();
            drawer.PushIdentityTransform();
            drawer.SetDrawerStroke(d2aStroke(wxColour(0, 0, 200, 140), 2, d2aSTROKE_SOLID));
            drawer.SetDrawerFill(d2aFill(wxColour(250, 120, 0), d2aFILL_SOLID));
            for (int i = 0; i < 6; ++i) {
                const double x = 16 + 32 * i + (scaled ? 0 : 0.5 * (i % 2)), y = 12;
                drawer.DrawCircle(x + 6, y + 6, 5);
                drawer.DrawLine(x + 2, y + 14, x + 12, y + 20);
            }
            drawer.PopTransform();
            drawer.EndDraw();
            drawer.SetRenderDC(nullptr);
            dc.SelectObject(wxNullBitmap);
            images[keep ? 0 : 1] = page.ConvertToImage();
            if (keep)
                taken = drawer.StampsTaken();
        }
        EXPECT_EQ(0, std::memcmp(images[0].GetData(), images[1].GetData(), size_t(400) * 80 * 3))
            << (scaled ? "scaled" : "moved") << ", " << taken << " stamps taken";
    }
}
