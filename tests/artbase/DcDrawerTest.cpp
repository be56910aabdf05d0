#include "RecordingDrawer.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aDcDrawer.h>
#include <derav2a/artbase/d2aVpath.h>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/rawbmp.h>

#include <functional>
#include <string>
#include <vector>

using pelkotest::EnsureStockStyles;
using pelkotest::ExpectAsserts;

namespace
{

// A DC drawer on a white memory bitmap of its own, identity mapping.
struct DcScene {
    explicit DcScene(int w = 40, int h = 40) : bitmap(w, h, 24), dc(bitmap), drawer(w, h)
    {
        EnsureStockStyles();
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        drawer.SetMapping(0, 0, w, h, 0, 0, 1, 1);
    }
    void Begin()
    {
        drawer.SetRenderDC(&dc);
        drawer.BeginDraw();
    }
    wxColour Pixel(int x, int y)
    {
        dc.SelectObject(wxNullBitmap);
        const wxImage image = bitmap.ConvertToImage();
        dc.SelectObject(bitmap);
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
    wxBitmap bitmap;
    wxMemoryDC dc;
    d2aDcDrawer drawer;
};

d2aVertexList Square(double x0, double y0, double x1, double y1)
{
    d2aVertexList list;
    list.AddPoint(x0, y0);
    list.AddPoint(x1, y0);
    list.AddPoint(x1, y1);
    list.AddPoint(x0, y1);
    return list;
}

} // namespace

TEST(DcDrawer, NestedPassesOnAWindowMakeOneClientDc)
{
    EnsureStockStyles();
    wxFrame frame(nullptr, wxID_ANY, "dc", wxDefaultPosition, wxSize(200, 200));
    frame.Show();
    d2aDcDrawer drawer(100, 100);
    drawer.SetDisplayWindow(&frame);
    drawer.BeginDraw();
    wxDC* first = drawer.GetRenderDC();
    ASSERT_NE(first, nullptr);
    drawer.BeginDraw();
    EXPECT_EQ(drawer.GetRenderDC(), first);
    drawer.EndDraw();
    EXPECT_EQ(drawer.GetRenderDC(), first);
    drawer.EndDraw();
    EXPECT_EQ(drawer.GetRenderDC(), nullptr);
    EXPECT_EQ(drawer.GetBeginDrawCount(), 0);
    ExpectAsserts expect;
    drawer.EndDraw();
    EXPECT_TRUE(expect.Saw("d2aDcDrawer, unbalanced BeginDraw EndDraw"));
}

TEST(DcDrawer, ExternalDcIsForgottenAfterEachPass)
{
    DcScene s;
    s.Begin();
    EXPECT_EQ(s.drawer.GetRenderDC(), &s.dc);
    s.drawer.EndDraw();
    EXPECT_EQ(s.drawer.GetRenderDC(), nullptr);
    EXPECT_TRUE(s.drawer.IsExternalDc());
    ExpectAsserts expect;
    s.drawer.BeginDraw();
    EXPECT_TRUE(expect.Saw("d2aDcDrawer,  wxClientDc not set yet"));
    // Drawing in that pass touches no DC.
    s.drawer.DrawLine(0, 0, 10, 10);
    EXPECT_TRUE(expect.Saw("no renderDc set"));
    s.drawer.EndDraw();
}

TEST(DcDrawer, WorldClipRectangleWithTheYAxisUp)
{
    DcScene s(100, 100);
    s.drawer.SetYaxis(true);
    s.drawer.SetMapping(0, 0, 100, 100, 0, 0, 1, 1);
    s.Begin();
    s.drawer.SetClippingRegion(10, 20, 30, 50);
    // y up: world 50 is device row 50, world 20 device row 80.
    EXPECT_EQ(s.drawer.GetClipRect(), wxRect(10, 50, 20, 30));
    EXPECT_EQ(s.drawer.GetClipRegion().GetBox(), wxRect(10, 50, 20, 30));
    EXPECT_DOUBLE_EQ(s.drawer.GetClipBoxWorld().GetMinY(), 20);
    EXPECT_DOUBLE_EQ(s.drawer.GetClipBoxWorld().GetMaxY(), 50);
    // Clipped drawing stays inside.
    s.drawer.SetDrawerFill(d2aFill(*wxRED, d2aFILL_SOLID));
    s.drawer.SetDrawerStroke(*d2aStockStrokeTransparent);
    s.drawer.DrawRoundedRectangle(0, 0, 100, 100, 0);
    s.drawer.EndDraw();
    EXPECT_EQ(s.Pixel(15, 60), *wxRED);
    EXPECT_EQ(s.Pixel(5, 60), *wxWHITE);
    EXPECT_EQ(s.Pixel(15, 85), *wxWHITE);
}

TEST(DcDrawer, ClipStackRestoresRegionRectangleAndWorldBox)
{
    DcScene s(100, 100);
    s.Begin();
    const d2aVertexList big = Square(10, 10, 60, 60);
    const d2aVertexList small = Square(30, 30, 90, 90);
    // An empty region takes the polygon whatever the operation.
    s.drawer.ExtendClippingRegion(&big, false, wxODDEVEN_RULE, wxRGN_DIFF);
    EXPECT_EQ(s.drawer.GetClipRect(), wxRect(10, 10, 50, 50));
    const d2aBoundingBox before = s.drawer.GetClipBoxWorld();

    s.drawer.ExtendAndPushClippingRegion(&small, false, wxODDEVEN_RULE, wxRGN_AND);
    EXPECT_EQ(s.drawer.GetClipRect(), wxRect(30, 30, 30, 30));
    s.drawer.PopClippingRegion();
    EXPECT_EQ(s.drawer.GetClipRect(), wxRect(10, 10, 50, 50));
    EXPECT_EQ(s.drawer.GetClipRegion().GetBox(), wxRect(10, 10, 50, 50));
    EXPECT_DOUBLE_EQ(s.drawer.GetClipBoxWorld().GetMinX(), before.GetMinX());
    EXPECT_DOUBLE_EQ(s.drawer.GetClipBoxWorld().GetMaxY(), before.GetMaxY());
    // An empty stack changes nothing.
    s.drawer.PopClippingRegion();
    EXPECT_EQ(s.drawer.GetClipRect(), wxRect(10, 10, 50, 50));

    s.drawer.ExtendClippingRegion(&small, false, wxODDEVEN_RULE, wxRGN_OR);
    EXPECT_EQ(s.drawer.GetClipRect(), wxRect(10, 10, 80, 80));
    s.drawer.DestroyClippingRegion();
    EXPECT_EQ(s.drawer.GetClipRect(), wxRect(0, 0, 100, 100));
    EXPECT_TRUE(s.drawer.GetClipRegion().IsEmpty());
    s.drawer.EndDraw();
}

TEST(DcDrawer, DeviceClipRectangleLeavesOutTheDeviceOrigin)
{
    DcScene s(100, 100);
    s.dc.SetDeviceOrigin(5, 7);
    s.Begin();
    s.drawer.SetClippingRegionDev(10, 10, 20, 20);
    EXPECT_EQ(s.drawer.GetClipRect(), wxRect(10, 10, 20, 20));
    EXPECT_EQ(s.drawer.GetClipRegion().GetBox(), wxRect(15, 17, 20, 20));
    s.drawer.EndDraw();
}

TEST(DcDrawer, StrokesBecomePens)
{
    struct Case {
        d2aStroke stroke;
        d2aDrawStyle style;
        int width;
        wxPenStyle penStyle;
    };
    EnsureStockStyles();
    const Case cases[] = {
        {d2aStroke(*wxRED, 2.0, d2aSTROKE_SOLID), d2aFILLED, 6, wxPENSTYLE_SOLID},
        {d2aStroke(*wxRED, 2, d2aSTROKE_SOLID), d2aFILLED, 2, wxPENSTYLE_SOLID},
        {d2aStroke(*wxRED, 1.0, d2aSTROKE_DOT), d2aFILLED, 3, wxPENSTYLE_DOT},
        {d2aStroke(*wxRED, 1.0, d2aSTROKE_CROSS_HATCH), d2aFILLED, 3, wxPENSTYLE_CROSS_HATCH},
        {d2aStroke(*wxRED, 1.0, d2aSTROKE_USER_DASH), d2aFILLED, 3, wxPENSTYLE_SOLID},
        {d2aStroke(*wxRED, 2.0, d2aSTROKE_SOLID), d2aFIX_STYLE, 6, wxPENSTYLE_SOLID},
    };
    for (const Case& c : cases) {
        DcScene s;
        s.drawer.SetMapping(0, 0, 40, 40, 0, 0, 1.0 / 3, 1.0 / 3);
        s.drawer.SetDrawerStroke(c.stroke);
        s.Begin();
        s.drawer.SetDrawStyle(c.style);
        const wxPen pen = s.dc.GetPen();
        EXPECT_EQ(pen.GetWidth(), c.width) << c.stroke.GetStyle();
        EXPECT_EQ(pen.GetStyle(), c.penStyle) << c.stroke.GetStyle();
        EXPECT_EQ(pen.GetColour(), *wxRED);
        // The text colour follows when the DC is handed out.
        EXPECT_EQ(s.drawer.GetRenderDC()->GetTextForeground(), *wxRED);
        s.drawer.ResetFixedStyle();
        s.drawer.EndDraw();
    }
    // The last stroke of a pass leaves its colour as the DC's text colour,
    // as it stood before the pass was over.
    {
        DcScene s;
        s.Begin();
        s.drawer.SetDrawerStroke(d2aStroke(*wxRED, 1.0, d2aSTROKE_SOLID));
        s.drawer.SetDrawerStroke(d2aStroke(*wxBLUE, 1.0, d2aSTROKE_SOLID));
        s.drawer.EndDraw();
        EXPECT_EQ(s.dc.GetTextForeground(), *wxBLUE);
    }
    // A bitmap of one bit is drawn in the text colour of the last stroke.
    {
        DcScene s;
        s.Begin();
        s.drawer.SetDrawerStroke(d2aStroke(*wxRED, 1.0, d2aSTROKE_SOLID));
        s.drawer.SetDrawerStroke(d2aStroke(*wxBLUE, 1.0, d2aSTROKE_SOLID));
        const char bits[] = {'\xff', '\xff', '\xff', '\xff', '\xff', '\xff', '\xff', '\xff'};
        s.drawer.DeviceDrawBitmap(wxBitmap(bits, 8, 8, 1), 4, 4, false);
        s.drawer.EndDraw();
        EXPECT_EQ(s.Pixel(6, 6).GetAsString(wxC2S_HTML_SYNTAX), wxBLUE->GetAsString(wxC2S_HTML_SYNTAX));
    }
    // Wireframe styles: the stock black stroke, thin in the zero-width one.
    DcScene s;
    s.drawer.SetDrawerStroke(d2aStroke(*wxRED, 5, d2aSTROKE_SOLID));
    s.Begin();
    s.drawer.SetDrawStyle(d2aWIREFRAME_ZERO_WIDTH);
    EXPECT_EQ(s.dc.GetPen().GetColour(), *wxBLACK);
    EXPECT_LE(s.dc.GetPen().GetWidth(), 1);
    EXPECT_EQ(s.dc.GetBrush().GetStyle(), wxBRUSHSTYLE_TRANSPARENT);
    s.drawer.SetDrawerStroke(*d2aStockStrokeTransparent);
    s.drawer.SetDrawStyle(d2aFILLED);
    EXPECT_EQ(s.dc.GetPen().GetStyle(), wxPENSTYLE_TRANSPARENT);
    s.drawer.EndDraw();
}

TEST(DcDrawer, FillsBecomeBrushes)
{
    struct Case {
        d2aFill fill;
        wxBrushStyle style;
        wxColour textBackground;
    };
    EnsureStockStyles();
    const Case cases[] = {
        {d2aFill(*wxBLUE, d2aFILL_SOLID), wxBRUSHSTYLE_SOLID, *wxBLUE},
        {d2aFill(*wxBLUE, d2aFILL_VERTICAL_HATCH), wxBRUSHSTYLE_VERTICAL_HATCH, *wxBLUE},
        {d2aFill(*wxBLUE, d2aFILL_BDIAGONAL_HATCH), wxBRUSHSTYLE_BDIAGONAL_HATCH, *wxBLUE},
        {d2aFill(*wxBLUE, *wxGREEN, d2aFILL_TWOCOL_CROSS_HATCH), wxBRUSHSTYLE_CROSS_HATCH, *wxBLUE},
        {d2aFill(*wxBLUE, *wxGREEN, d2aFILL_TWOCOL_HORIZONTAL_HATCH), wxBRUSHSTYLE_HORIZONTAL_HATCH, *wxBLUE},
        {d2aFill(*wxBLUE, d2aFILL_TRANSPARENT), wxBRUSHSTYLE_TRANSPARENT, *wxBLACK},
    };
    for (const Case& c : cases) {
        DcScene s;
        s.drawer.SetDrawerFill(c.fill);
        s.Begin();
        EXPECT_EQ(s.dc.GetBrush().GetStyle(), c.style) << c.fill.GetStyle();
        if (c.style != wxBRUSHSTYLE_TRANSPARENT) {
            // The brush has the first colour; a second colour is the shapes' to paint.
            EXPECT_EQ(s.dc.GetBrush().GetColour(), *wxBLUE) << c.fill.GetStyle();
        }
        EXPECT_EQ(s.dc.GetTextBackground(), c.textBackground) << c.fill.GetStyle();
        s.drawer.EndDraw();
    }
    // A gradient leaves the brush that was there.
    DcScene s;
    s.drawer.SetDrawerFill(d2aFill(*wxBLUE, d2aFILL_SOLID));
    s.Begin();
    s.drawer.SetDrawerFill(d2aFill(*wxRED, *wxGREEN, wxPoint2DDouble(0, 0), wxPoint2DDouble(10, 0)));
    EXPECT_EQ(s.dc.GetBrush().GetColour(), *wxBLUE);
    s.drawer.EndDraw();
}

// A hatch paints its lines in the first colour. Between them a one-colour
// hatch leaves what was there, a two-colour hatch shows its second colour:
// the same for every shape, drawn through the fast paths or as polygons.
TEST(DcDrawer, HatchesShowTheBackgroundOrTheirSecondColourBetweenTheLines)
{
    const wxColour yellow(255, 255, 0);
    struct Shape {
        const char* name;
        std::function<void(d2aDcDrawer&)> draw;
    };
    // Each covers the device square from 14 to 26 at least.
    const Shape shapes[] = {
        {"polygon",
         [](d2aDcDrawer& d) {
             const d2aVertexList square = Square(8, 8, 32, 32);
             d.DrawPolygon(&square);
         }},
        {"circle, unmoved",
         [](d2aDcDrawer& d) {
             d.PushIdentityTransform();
             d.DrawCircle(20, 20, 12);
             d.PopTransform();
         }},
        {"circle, scaled",
         [](d2aDcDrawer& d) {
             d.PushTransform(d2aAffineMatrix(0, 0, 2, 2));
             d.DrawCircle(10, 10, 6);
             d.PopTransform();
         }},
        {"rounded rectangle, unmoved",
         [](d2aDcDrawer& d) {
             d.PushIdentityTransform();
             d.DrawRoundedRectangle(8, 8, 24, 24, 3);
             d.PopTransform();
         }},
        {"polygons",
         [](d2aDcDrawer& d) {
             std::vector<d2aSmrtPtr<d2aVertexList>> lists{new d2aVertexList(Square(8, 8, 32, 32)),
                                                          new d2aVertexList(Square(0, 0, 2, 2))};
             d.DrawPolyPolygon(lists, wxODDEVEN_RULE);
         }},
    };
    struct Fill {
        d2aFill fill;
        wxColour between;
    };
    const Fill fills[] = {
        {d2aFill(*wxBLUE, d2aFILL_HORIZONTAL_HATCH), yellow},
        {d2aFill(*wxBLUE, d2aFILL_CROSSDIAG_HATCH), yellow},
        {d2aFill(*wxBLUE, *wxGREEN, d2aFILL_TWOCOL_HORIZONTAL_HATCH), *wxGREEN},
        {d2aFill(*wxBLUE, *wxGREEN, d2aFILL_TWOCOL_CROSSDIAG_HATCH), *wxGREEN},
    };
    for (const Fill& f : fills)
        for (const Shape& shape : shapes) {
            DcScene s;
            s.dc.SetBackground(wxBrush(yellow));
            s.dc.Clear();
            s.drawer.SetDrawerFill(f.fill);
            s.drawer.SetDrawerStroke(*d2aStockStrokeTransparent);
            s.Begin();
            shape.draw(s.drawer);
            s.drawer.EndDraw();
            int between = 0, inked = 0, other = 0;
            for (int y = 14; y < 26; ++y)
                for (int x = 14; x < 26; ++x) {
                    const wxColour c = s.Pixel(x, y);
                    if (c == f.between)
                        ++between;
                    else if (c.Blue() > 0 && c.Red() < 255)
                        ++inked; // a line, smoothed or not
                    else
                        ++other;
                }
            const std::string what = std::string(shape.name) + ", style " + std::to_string(f.fill.GetStyle());
            EXPECT_GT(between, 12 * 12 / 4) << what;
            EXPECT_GT(inked, 12) << what;
            EXPECT_EQ(other, 0) << what << ": neither the lines nor what lies between them";
        }
}

TEST(DcDrawer, InvertingStylesSetTheRasterOperation)
{
    DcScene s;
    s.Begin();
    s.drawer.SetDrawStyle(d2aWIREFRAME_INVERT);
    EXPECT_EQ(s.dc.GetLogicalFunction(), wxINVERT);
    s.drawer.SetDrawStyle(d2aFILLED);
    EXPECT_EQ(s.dc.GetLogicalFunction(), wxCOPY);
    ExpectAsserts expect;
    s.drawer.SetDrawStyle(static_cast<d2aDrawStyle>(9));
    EXPECT_TRUE(expect.Saw("0"));
    s.drawer.EndDraw();
}

TEST(DcDrawer, PolylineEndsWithItsLastPixelAndCrossesReachTheirCorners)
{
    DcScene s;
    s.drawer.SetDrawerStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_SOLID));
    s.Begin();
    s.drawer.PushIdentityTransform();
    d2aVertexList line;
    line.AddPoint(2, 5);
    line.AddPoint(20, 5);
    s.drawer.DrawLines(&line);
    s.drawer.DrawXCross(30, 30, 6, 6);
    s.drawer.PopTransform();
    s.drawer.EndDraw();
    EXPECT_EQ(s.Pixel(2, 5), *wxBLACK);
    EXPECT_EQ(s.Pixel(20, 5), *wxBLACK);
    EXPECT_EQ(s.Pixel(21, 5), *wxWHITE);
    for (const wxPoint& p : {wxPoint(27, 27), wxPoint(33, 33), wxPoint(27, 33), wxPoint(33, 27)})
        EXPECT_EQ(s.Pixel(p.x, p.y), *wxBLACK) << p.x << "," << p.y;
}

TEST(DcDrawer, CircleUnderUnequalScalesIsAnEllipse)
{
    DcScene s(100, 100);
    s.drawer.SetDrawerFill(d2aFill(*wxRED, d2aFILL_SOLID));
    s.drawer.SetDrawerStroke(*d2aStockStrokeTransparent);
    s.Begin();
    s.drawer.PushTransform(d2aAffineMatrix(0, 0, 2, 1));
    s.drawer.DrawCircle(25, 50, 10);
    s.drawer.PopTransform();
    s.drawer.EndDraw();
    // Centre (50, 50), half axes 20 and 10.
    EXPECT_EQ(s.Pixel(50, 50), *wxRED);
    EXPECT_EQ(s.Pixel(68, 50), *wxRED);
    EXPECT_EQ(s.Pixel(50, 58), *wxRED);
    EXPECT_EQ(s.Pixel(72, 50), *wxWHITE);
    EXPECT_EQ(s.Pixel(50, 62), *wxWHITE);
}

TEST(DcDrawer, GradientPolygonGetsAClosedOutline)
{
    DcScene s;
    s.drawer.SetDrawerFill(d2aFill(*wxRED, *wxRED, wxPoint2DDouble(0, 0), wxPoint2DDouble(40, 0)));
    s.drawer.SetDrawerStroke(d2aStroke(*wxBLUE, 1, d2aSTROKE_SOLID));
    s.Begin();
    d2aVertexList triangle;
    triangle.AddPoint(5, 5);
    triangle.AddPoint(35, 5);
    triangle.AddPoint(5, 35);
    s.drawer.DrawPolygon(&triangle);
    s.drawer.EndDraw();
    EXPECT_EQ(s.Pixel(10, 10), *wxRED);
    // The closing edge from the last point back to the first.
    EXPECT_EQ(s.Pixel(5, 20), *wxBLUE);
}

TEST(DcDrawer, ImagesAreCutToTheClipAndFramedInWireframe)
{
    wxImage image(10, 10);
    image.SetRGB(wxRect(0, 0, 10, 5), 255, 0, 0);
    image.SetRGB(wxRect(0, 5, 10, 5), 0, 0, 255);
    {
        DcScene s;
        s.Begin();
        s.drawer.SetClippingRegionDev(0, 0, 20, 40);
        s.drawer.DrawImage(image, 20, 20, 20, 20);
        s.drawer.EndDraw();
        EXPECT_EQ(s.Pixel(15, 12), *wxRED);
        EXPECT_EQ(s.Pixel(15, 28), *wxBLUE);
        EXPECT_EQ(s.Pixel(25, 12), *wxWHITE);
    }
    {
        // y up: rows are mirrored so that the picture shows upright.
        DcScene s;
        s.drawer.SetYaxis(true);
        s.drawer.SetMapping(0, 0, 40, 40, 0, 0, 1, 1);
        s.Begin();
        s.drawer.DrawImage(image, 20, 20, 20, 20);
        s.drawer.EndDraw();
        EXPECT_EQ(s.Pixel(20, 12), *wxBLUE);
        EXPECT_EQ(s.Pixel(20, 28), *wxRED);
    }
    {
        DcScene s;
        s.drawer.SetDrawerStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_SOLID));
        s.Begin();
        s.drawer.SetDrawStyle(d2aWIREFRAME);
        s.drawer.DrawImage(image, 20, 20, 20, 20);
        s.drawer.EndDraw();
        EXPECT_EQ(s.Pixel(10, 20), *wxBLACK);
        EXPECT_EQ(s.Pixel(20, 20), *wxWHITE);
    }
}

TEST(DcDrawer, FreetypeGlyphKeepsItsCounterOpen)
{
    DcScene s(100, 100);
    s.drawer.SetDrawerStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_SOLID));
    s.drawer.SetDrawerFill(*d2aStockFillTransparent);
    s.drawer.SetFont(pelkotest::TestFont(60));
    s.Begin();
    s.drawer.DrawText("O", 10, 10, wxMINX | wxMINY, false);
    s.drawer.EndDraw();
    // Ink on the ring, none in the middle.
    int ink = 0;
    for (int x = 0; x < 100; ++x)
        ink += s.Pixel(x, 50) == *wxBLACK;
    EXPECT_GT(ink, 4);
    int middle = -1;
    for (int x = 0, state = 0; x < 100 && middle < 0; ++x) {
        const bool black = s.Pixel(x, 50) == *wxBLACK;
        if (state == 0 && black)
            state = 1;
        else if (state == 1 && !black)
            middle = x;
    }
    ASSERT_GT(middle, 0);
    EXPECT_EQ(s.Pixel(middle + 3, 50), *wxWHITE);
}

TEST(DcDrawer, InvertingStylesInvertThePixelsTwiceBack)
{
    for (int times = 1; times <= 2; ++times) {
        DcScene s;
        s.drawer.SetDrawerFill(d2aFill(*wxRED, d2aFILL_SOLID));
        s.drawer.SetDrawerStroke(*d2aStockStrokeTransparent);
        s.Begin();
        const d2aVertexList left = Square(0, 0, 20, 40);
        s.drawer.DrawPolygon(&left);
        s.drawer.SetDrawStyle(d2aWIREFRAME_INVERT);
        const d2aVertexList box = Square(10, 20, 30, 30);
        for (int i = 0; i < times; ++i) {
            s.drawer.DrawLine(5, 10, 35, 10);
            s.drawer.DrawPolygon(&box);
        }
        s.drawer.EndDraw();
        const bool once = times == 1;
        EXPECT_EQ(s.Pixel(8, 10), once ? *wxCYAN : *wxRED);
        EXPECT_EQ(s.Pixel(30, 10), once ? *wxBLACK : *wxWHITE);
        EXPECT_EQ(s.Pixel(25, 20), once ? *wxBLACK : *wxWHITE);
        EXPECT_EQ(s.Pixel(25, 25), *wxWHITE) << "a wireframe is not filled";
        EXPECT_EQ(s.Pixel(30, 12), *wxWHITE);
    }
}
