/*
 * Draws small shapes, images and text into the off-screen buffers of the two AGG drawers and
 * checks single pixels. Most tests use a Canvas, which opens the drawing pass, sets a red fill
 * without outline and closes the pass when it goes out of scope. Clip regions and mappings belong
 * to the drawer and last from one drawing call to the next, so tests that go on with the same
 * canvas change the colour to tell the steps apart. Calls that should assert are wrapped in an
 * object that collects the messages.
 */
#include "../artbase/StrokeFontFixture.h"
#include "TestSupport.h"

#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aStockStyles.h>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include <vector>

namespace
{

// The stock styles are global pointers, null until created. Checking first lets each test run
// alone or in any order without creating them twice.
void EnsureStockStyles()
{
    if (!d2aStockFillBlack)
        d2aCreateStockStyles();
}

// A drawer on a black buffer with a solid fill and no outline.
struct Canvas {
    // The comma expression creates the stock styles before the drawer is constructed; the
    // constructor body would be too late if the drawer already needs them.
    explicit Canvas(int width = 40, int height = 40) : drawer((EnsureStockStyles(), width), height)
    {
        drawer.BeginDraw();
        // Without an outline the shapes end exactly at their fill, which the pixel limits below
        // depend on.
        drawer.SetDrawerStroke(*d2aStockStrokeTransparent);
        drawer.SetDrawerFill(d2aFill(*wxRED, d2aFILL_SOLID));
    }
    // The body runs before the member is destroyed, so the pass is closed on a live drawer.
    ~Canvas() { drawer.EndDraw(); }

    // 0xRRGGBB of a buffer pixel.
    int At(int x, int y) const
    {
        const wxImage& image = drawer.GetImageBuffer();
        return image.GetRed(x, y) << 16 | image.GetGreen(x, y) << 8 | image.GetBlue(x, y);
    }
    int Red(int x, int y) const { return At(x, y) >> 16; }

    d2aAggDrawer drawer;
};

} // namespace

TEST(AggDrawer, AlignedRectangleCoversExactlyItsPixels)
{
    Canvas c;
    c.drawer.DrawRoundedRectangle(5, 5, 10, 10, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // The edges lie on pixel borders, so no pixel is partly covered and exact colours can
            // be expected. The far edge is excluded: 5 + 10 gives pixels 5 to 14.
            const bool inside = x >= 5 && x < 15 && y >= 5 && y < 15;
            EXPECT_EQ(c.At(x, y), inside ? 0xFF0000 : 0) << x << "," << y;
        }
    // Zero width draws nothing.
    c.drawer.DrawRoundedRectangle(20, 20, 0, 10, 0);
    EXPECT_EQ(c.At(20, 25), 0);
}

TEST(AggDrawer, LinearGradientHoldsItsEndsAndRadialIgnoresTheFocalPoint)
{
    Canvas c(130, 4);
    // One unit per pixel with world x = -10 at pixel 0, so the gradient from 0 to 100 runs from
    // pixel 10 to pixel 110.
    c.drawer.SetMappingUpp(-10, 0, 1, 1);
    c.drawer.SetDrawerFill(
        d2aFill(wxColour(0, 0, 0), wxColour(255, 0, 0), wxPoint2DDouble(0, 0), wxPoint2DDouble(100, 0)));
    c.drawer.DrawRoundedRectangle(-10, 0, 130, 4, 0);
    EXPECT_EQ(c.Red(0, 1), 0);  // left of the start: the first colour
    EXPECT_LE(c.Red(10, 1), 2); // at the start
    // Pixel 60 is world x = 50, half of the way from 0 to 255.
    EXPECT_NEAR(c.Red(60, 1), 128, 2);
    EXPECT_EQ(c.Red(110, 1), 254); // the last table entry from the stop on
    EXPECT_EQ(c.Red(129, 1), 254);

    Canvas r(60, 60);
    // Centre (30, 30), radius 20; the point (50, 50) must have no effect. At x = 55 the distance
    // 25 is past the radius, giving the full 200; at x = 40 it is half the radius, giving about
    // 100. Red is 0 in both colours, so shifting by 8 leaves green.
    r.drawer.SetDrawerFill(d2aFill(wxColour(0, 0, 0), wxColour(0, 200, 0), 50, 50, 30, 30, 20));
    r.drawer.DrawRoundedRectangle(0, 0, 60, 60, 0);
    EXPECT_LE(r.At(30, 30) >> 8, 8); // the pixel centre is half a pixel off
    EXPECT_EQ(r.At(55, 30) >> 8, 200);
    EXPECT_NEAR(r.At(40, 30) >> 8, 100, 6);
}

TEST(AggDrawer, HatchesAreAlignedToTheBuffer)
{
    Canvas c(32, 32);
    c.drawer.SetDrawerFill(d2aFill(*wxBLUE, d2aFILL_CROSS_HATCH));
    c.drawer.DrawRoundedRectangle(0, 0, 32, 32, 0);
    // A hatch of one colour has white gaps, not the black of the buffer, so the last two pixels
    // are white.
    EXPECT_EQ(c.At(2, 5), 0x0000FF);
    EXPECT_EQ(c.At(5, 10), 0x0000FF);
    EXPECT_EQ(c.At(0, 0), 0xFFFFFF);
    EXPECT_EQ(c.At(4, 4), 0xFFFFFF);

    // A second colour of pure black ends as the first colour everywhere.
    Canvas two(16, 16);
    two.drawer.SetDrawerFill(d2aFill(*wxGREEN, *wxBLACK, d2aFILL_TWOCOL_FDIAGONAL_HATCH));
    two.drawer.DrawRoundedRectangle(0, 0, 16, 16, 0);
    // A whole row is checked, since any single pixel might happen to lie on a hatch line.
    for (int x = 0; x < 16; ++x)
        EXPECT_EQ(two.At(x, 7), 0x00FF00);
}

TEST(AggDrawer, DashesAndOnePixelStrokes)
{
    Canvas c(64, 20);
    d2aStroke dashed(*wxWHITE, 4, d2aSTROKE_LONG_DASH);
    // Caps that stick out would lengthen the dashes by half the pen width, 2 pixels at each end,
    // and narrow the gap tested at x = 12.
    dashed.SetCap(wxCAP_BUTT);
    c.drawer.SetDrawerStroke(dashed);
    c.drawer.DrawLine(0, 10, 64, 10);
    EXPECT_EQ(c.At(4, 10), 0xFFFFFF);
    EXPECT_EQ(c.At(12, 10), 0);
    EXPECT_EQ(c.At(20, 10), 0xFFFFFF);

    // User dashes are drawn solid; short and long dashes look the same.
    struct DashCase {
        int style;
        int at12;
    } cases[] = {{d2aSTROKE_USER_DASH, 0xFFFFFF}, {d2aSTROKE_SHORT_DASH, 0}, {d2aSTROKE_SOLID, 0xFFFFFF}};
    // x = 4 lies in the first dash of every style here; x = 12 is black only where the style
    // really leaves a gap.
    for (const DashCase& dc : cases) {
        Canvas d(64, 20);
        d2aStroke stroke(*wxWHITE, 4, dc.style);
        stroke.SetCap(wxCAP_BUTT);
        d.drawer.SetDrawerStroke(stroke);
        d.drawer.DrawLine(0, 10, 64, 10);
        EXPECT_EQ(d.At(4, 10), 0xFFFFFF) << dc.style;
        EXPECT_EQ(d.At(12, 10), dc.at12) << dc.style;
    }

    // World width 0 and pixel width 0 are both one pixel wide.
    for (const d2aStroke& thin :
         {d2aStroke(*wxWHITE, 0.0, d2aSTROKE_SOLID), d2aStroke(*wxWHITE, 0, d2aSTROKE_SOLID)}) {
        // The type of the literal picks the constructor: 0.0 is a world width, 0 a pixel width.
        Canvas t(20, 20);
        t.drawer.SetDrawerStroke(thin);
        EXPECT_EQ(t.drawer.GetStrokePixelWidth(), 1);
        t.drawer.DrawLine(2, 10, 18, 10);
        EXPECT_EQ(t.At(10, 10), 0xFFFFFF);
        // The rows next to the line stay black: the pen fills one row fully and does not spread
        // over two.
        EXPECT_EQ(t.At(10, 9), 0);
        EXPECT_EQ(t.At(10, 11), 0);
    }
}

TEST(AggDrawer, ClipRectangleIncludesNoPixelBeyondItsSize)
{
    Canvas c;
    // Device pixels: 10 + 20 gives 10 to 29, so 30 is the first one outside on either axis.
    c.drawer.SetClippingRegionDev(10, 10, 20, 20);
    c.drawer.DrawRoundedRectangle(0, 0, 40, 40, 0);
    EXPECT_EQ(c.At(10, 10), 0xFF0000);
    EXPECT_EQ(c.At(29, 29), 0xFF0000);
    EXPECT_EQ(c.At(30, 20), 0);
    EXPECT_EQ(c.At(20, 30), 0);
    EXPECT_EQ(c.At(9, 20), 0);

    // A polygon region clips to its shape, as in the device-context drawers.
    c.drawer.DestroyClippingRegion();
    // (6, 6) lies in the bounding box of this triangle but beyond its long side, as 6 + 6 > 8. It
    // would be blue if only the box were used for clipping.
    d2aVertexList small;
    small.AddPoint(0, 0), small.AddPoint(8, 0), small.AddPoint(0, 8);
    c.drawer.ExtendClippingRegion(&small);
    c.drawer.SetDrawerFill(d2aFill(*wxBLUE, d2aFILL_SOLID));
    c.drawer.DrawRoundedRectangle(0, 0, 40, 40, 0);
    EXPECT_EQ(c.At(1, 1), 0x0000FF);
    EXPECT_EQ(c.At(6, 6), 0);
    EXPECT_EQ(c.At(35, 35), 0);
    // So does a world rectangle.
    c.drawer.SetClippingRegion(0, 0, 5, 5);
    // A new colour, so (4, 4) cannot pass with a pixel left from the blue step. The rectangle from
    // 0 to 5 covers pixels 0 to 4.
    c.drawer.SetDrawerFill(d2aFill(*wxGREEN, d2aFILL_SOLID));
    c.drawer.DrawRoundedRectangle(0, 0, 40, 40, 0);
    EXPECT_EQ(c.At(4, 4), 0x00FF00);
    EXPECT_EQ(c.At(5, 5), 0);
}

// A clip box that misses the buffer clips everything away: no strip of
// edge pixels stays drawable.
TEST(AggDrawer, ClipBoxOutsideTheBufferDrawsNothing)
{
    // To the right of the 40 x 40 buffer, below it, and off its top left corner.
    for (const wxRect& clip : {wxRect(200, 10, 20, 20), wxRect(10, 200, 20, 20), wxRect(-50, -50, 20, 20)}) {
        Canvas c;
        c.drawer.SetClippingRegionDev(clip.x, clip.y, clip.width, clip.height);
        c.drawer.DrawRoundedRectangle(0, 0, 40, 40, 0);
        // Counts the whole buffer, because a box wrongly moved onto the edge would show up as a
        // narrow strip that a few samples could miss.
        int drawn = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                drawn += c.At(x, y) != 0;
        EXPECT_EQ(drawn, 0) << clip.x << "," << clip.y;
    }
}

// A clip rectangle of negative size reaches from x + width to x, both
// edges inside, and no further.
TEST(AggDrawer, ANegativeClipBoxEndsAtItsOrigin)
{
    Canvas c;
    // 30 - 20 = 10, so pixels 10 to 30 are drawable, 21 on each axis. A positive size would leave
    // out its far edge.
    c.drawer.SetClippingRegionDev(30, 30, -20, -20);
    c.drawer.SetDrawerFill(d2aFill(*wxGREEN, d2aFILL_SOLID));
    c.drawer.DrawRoundedRectangle(0, 0, 40, 40, 0);
    for (const int v : {10, 20, 30})
        EXPECT_EQ(c.At(v, v), 0x00FF00) << v;
    for (const int v : {9, 31})
        EXPECT_EQ(c.At(v, v), 0) << v;
    // Tests one axis at a time; the diagonal points above are outside on both and would hide an
    // error in one.
    EXPECT_EQ(c.At(31, 20), 0);
    EXPECT_EQ(c.At(20, 31), 0);
}

TEST(AggDrawer, ImagesAreSampledNearestAndPlacedByCornerOrCentre)
{
    wxImage picture(2, 2);
    picture.SetRGB(0, 0, 255, 0, 0);
    picture.SetRGB(1, 0, 0, 255, 0);
    picture.SetRGB(0, 1, 0, 0, 255);
    picture.SetRGB(1, 1, 255, 255, 255);

    // Stored bottom-up: row 0 of the RGBA image is the picture's last row.
    Canvas c;
    // Placed by its corner, with each picture pixel 10 x 10 in size. The samples are taken at the
    // middle of these blocks, where nearest sampling gives the pure colour. Blue, the picture's
    // lower left, comes out at the top.
    c.drawer.DrawImage(d2aImageRGBA(picture, 255), 0, 0, 20, 20);
    EXPECT_EQ(c.At(5, 5), 0x0000FF);
    EXPECT_EQ(c.At(15, 5), 0xFFFFFF);
    EXPECT_EQ(c.At(5, 15), 0xFF0000);
    EXPECT_EQ(c.At(15, 15), 0x00FF00);
    EXPECT_EQ(c.At(25, 25), 0);

    // An image in blue, green, red order is read in that order.
    d2aImageRGBA bgr(1, 1);
    // Byte 0 is blue in this order and byte 3 the opacity; read as red first, the pixel would come
    // out red.
    bgr.GetData()[0] = 255, bgr.GetData()[3] = 255;
    c.drawer.DrawImage(bgr, 30, 30, 5, 5);
    EXPECT_EQ(c.At(32, 32), 0x0000FF);

    Canvas centred;
    // A wxImage is placed by its centre and stands upright: 20 around (20, 20) covers 10 to 30,
    // with red at the top left.
    centred.drawer.DrawImage(picture, 20, 20, 20, 20);
    EXPECT_EQ(centred.At(15, 15), 0xFF0000);
    EXPECT_EQ(centred.At(25, 25), 0xFFFFFF);
    EXPECT_EQ(centred.At(5, 5), 0);

    // Half opacity blends half of the picture over the black buffer.
    Canvas faint;
    faint.drawer.DrawImage(picture, 20, 20, 20, 20, 128);
    EXPECT_NEAR(faint.Red(15, 15), 128, 1);
}

TEST(AggDrawer, ExtremeZoomStillFillsTheBuffer)
{
    Canvas c(50, 50);
    // AGG counts in 1/256 pixel in an int, and 1e8 * 256 does not fit into 32 bits. The shape has
    // to be cut down before it is rasterized, or the coordinates would overflow and leave the
    // buffer empty or torn.
    c.drawer.DrawCircle(25, 25, 1e8);
    EXPECT_EQ(c.At(0, 0), 0xFF0000);
    EXPECT_EQ(c.At(49, 49), 0xFF0000);

    Canvas far(50, 50);
    // At 1e-6 units per pixel the edge at 10 lies 1e7 pixels away, 2.56e9 in AGG's steps and again
    // too large for an int.
    far.drawer.SetMappingUpp(0, 0, 1e-6, 1e-6);
    far.drawer.DrawRoundedRectangle(-10, -10, 20, 20, 0);
    EXPECT_EQ(far.At(0, 0), 0xFF0000);
    EXPECT_EQ(far.At(49, 49), 0xFF0000);
}

TEST(AggDrawer, DrawStylesAndPasses)
{
    Canvas c;
    pelkotest::ExpectAsserts expect;
    c.drawer.SetDrawStyle(d2aWIREFRAME_INVERT);
    EXPECT_TRUE(expect.Saw("d2aWIREFRAME_INVERT not supported when using AGG"));
    // After the first message the drawer's own fill stays active; the zero-width style below
    // switches to no fill and a black pen in spite of its message.
    EXPECT_TRUE(c.drawer.GetActiveFill().IsSameAs(c.drawer.GetDrawerFill()));
    c.drawer.SetDrawStyle(d2aWIREFRAME_INVERT_ZERO_WIDTH);
    EXPECT_TRUE(expect.Saw("d2aWIREFRAME_INVERT_ZERO_WIDTH not supported when using AGG"));
    EXPECT_TRUE(c.drawer.GetActiveFill().IsSameAs(*d2aStockFillTransparent));
    EXPECT_TRUE(c.drawer.GetActiveStroke().IsSameAs(*d2aStockStrokeBlack));
    // Both messages are already accounted for, so a total of 2 shows that nothing else asserted.
    EXPECT_EQ(expect.Count(), 2u);

    // Wireframe: no fill, a black outline.
    c.drawer.SetDrawStyle(d2aWIREFRAME);
    // The black outline cannot be seen on the black buffer, so the check is that the inside stays
    // unfilled.
    c.drawer.DrawRoundedRectangle(5, 5, 10, 10, 0);
    EXPECT_EQ(c.At(10, 10), 0);
    EXPECT_EQ(c.drawer.GetCompositingOperation(), d2aAGG_PLAIN_BLEND);

    // A nested pass keeps the clipping.
    c.drawer.SetDrawStyle(d2aFILLED);
    c.drawer.SetClippingRegionDev(0, 0, 5, 5);
    // The canvas has already begun a pass. This inner pair must leave the clip box alone, and the
    // outer pass is still closed by the canvas itself.
    c.drawer.BeginDraw();
    EXPECT_EQ(c.drawer.GetClipRect(), wxRect(0, 0, 5, 5));
    c.drawer.EndDraw();
}

TEST(AggDrawer, ShiftAndBlit)
{
    Canvas c(10, 10);
    // One red row at the top. The second argument of ShiftBuffer selects the vertical direction,
    // so a shift by 2 copies it to row 2.
    c.drawer.DrawRoundedRectangle(0, 0, 10, 1, 0);
    c.drawer.ShiftBuffer(2, true);
    EXPECT_EQ(c.At(5, 2), 0xFF0000);
    EXPECT_EQ(c.At(5, 0), 0xFF0000); // uncovered rows keep their pixels
    // Each row has one colour, and uncovered columns keep their pixels, so this sideways shift
    // changes nothing that the copy below relies on.
    c.drawer.ShiftBuffer(-3, false);
    pelkotest::ExpectAsserts expect;
    // The limits are strict: a shift by the full height of 10 is refused, and so is a shift by 0.
    c.drawer.ShiftBuffer(10, true);
    EXPECT_TRUE(expect.Saw("you can only shift within height of buffer"));
    c.drawer.ShiftBuffer(0, false);
    EXPECT_TRUE(expect.Saw("you can only shift within width of buffer"));

    // x = -10 with width 30 copies the 10 columns that exist.
    wxBitmap target(40, 10);
    wxMemoryDC dc(target);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    // Cutting off the 10 missing columns on the left moves the target by the same amount: -5 + 10
    // = 5. The buffer's columns 0 to 9 land on 5 to 14, so 4 and 15 keep the white background.
    c.drawer.BlitBuffer(&dc, wxRect(-10, 0, 30, 10), wxPoint(-5, 0));
    // The bitmap has to be released from the device context before it is read.
    dc.SelectObject(wxNullBitmap);
    wxImage out = target.ConvertToImage();
    EXPECT_EQ(out.GetRed(4, 2), 255);
    EXPECT_EQ(out.GetGreen(4, 2), 255); // left of the copy: untouched
    EXPECT_EQ(out.GetRed(5, 2), 255);
    EXPECT_EQ(out.GetGreen(5, 2), 0);
    EXPECT_EQ(out.GetGreen(5, 5), 0); // black buffer pixel
    EXPECT_EQ(out.GetGreen(15, 5), 255);
}

TEST(AggDrawer, BufferSizeKeepsTheOverlap)
{
    Canvas c(10, 10);
    c.drawer.DrawRoundedRectangle(0, 0, 10, 10, 0);
    // Wider but lower: the common part is 10 x 5 and keeps its red, while the new columns start
    // black. The clip rectangle grows to the new size, otherwise later drawing would stay inside
    // the old one.
    c.drawer.SetBufferSize(20, 5);
    EXPECT_EQ(c.drawer.GetBuffer().GetWidth(), 20);
    EXPECT_EQ(c.At(9, 4), 0xFF0000);
    EXPECT_EQ(c.At(10, 4), 0);
    EXPECT_EQ(c.drawer.GetClipRect(), wxRect(0, 0, 20, 5));

    wxBitmap other(6, 7);
    // The drawer takes over the size of the bitmap, and drawing reaches its last pixel at (5, 6).
    c.drawer.SetBuffer(other);
    EXPECT_EQ(c.drawer.GetBufferWidth(), 6);
    c.drawer.DrawRoundedRectangle(0, 0, 100, 100, 0);
    EXPECT_EQ(c.At(5, 6), 0xFF0000);
}

TEST(AggDrawerRgba, RowsTopDownAndOpaqueWhereDrawn)
{
    // This test uses no Canvas, so it must create the stock styles itself before using one of
    // them.
    EnsureStockStyles();
    d2aAggDrawerRgba drawer(8, 8);
    drawer.BeginDraw();
    drawer.SetDrawerStroke(*d2aStockStrokeTransparent);
    drawer.SetDrawerFill(d2aFill(wxColour(255, 0, 0, 255), d2aFILL_SOLID));
    drawer.DrawRoundedRectangle(0, 0, 8, 2, 0);
    drawer.EndDraw();
    wxImage image = drawer.GetBuffer().ConvertToImage();
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_EQ(image.GetRed(3, 0), 255);
    EXPECT_EQ(image.GetBlue(3, 0), 0);
    EXPECT_EQ(image.GetAlpha(3, 0), 255);
    // Rows without drawing keep alpha 0, so the picture can be laid over something else.
    EXPECT_EQ(image.GetAlpha(3, 5), 0);
    // Blue, green, red, alpha in memory.
    const unsigned char* p = drawer.GetImageBuffer().GetData();
    EXPECT_EQ(p[2], 255);
    EXPECT_EQ(p[0], 0);
    EXPECT_FALSE(drawer.GetImageBuffer().GetRgbOrder());
}

TEST(AggDrawer, FreetypeTextInTheStrokeColour)
{
    // The accessor returns the shared library handle by reference. It is filled once, as a second
    // initialisation would replace the handle that loaded fonts depend on.
    if (!d2aFreetypeLibrary())
        FT_Init_FreeType(&d2aFreetypeLibrary());
    Canvas c(80, 40);
    // Needs this font to be installed at the given place.
    c.drawer.SetFont(d2aFont(wxString("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), 20));
    c.drawer.SetDrawerFill(*d2aStockFillTransparent);
    c.drawer.SetDrawerStroke(d2aStroke(*wxGREEN, 0, d2aSTROKE_SOLID));
    c.drawer.DrawText("HH", 5, 5);
    int green = 0, other = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            const int p = c.At(x, y);
            // Pixels at the edge of a letter are a darker green and count in neither sum; other
            // catches any trace of red or blue, such as text drawn with the wrong colour order.
            green += p == 0x00FF00;
            other += p != 0 && (p & 0xFF00FF) != 0;
        }
    EXPECT_GT(green, 40);
    EXPECT_EQ(other, 0);
    // Drawing text must take back any transform it has pushed, or later shapes would be shifted.
    EXPECT_EQ(c.drawer.GetTransformDepth(), 0u);
}

TEST(AggDrawer, RgbaImageStandsUprightInAWorldWithTheYAxisUp)
{
    wxImage picture(2, 2);
    picture.SetRGB(0, 0, 255, 0, 0); // top left red
    picture.SetRGB(1, 1, 0, 0, 255); // bottom right blue
    Canvas c(20, 20);
    // With y pointing up, the rows stored from the bottom come out the right way round: red stays
    // at the top left, whereas in a world with y pointing down the picture is reversed.
    c.drawer.SetYaxis(true);
    c.drawer.SetMapping(0, 0, 20, 20, 0, 0, 1, 1);
    c.drawer.DrawImage(d2aImageRGBA(picture, 255), 0, 0, 20, 20);
    EXPECT_EQ(c.At(5, 5), 0xFF0000);
    EXPECT_EQ(c.At(15, 15), 0x0000FF);
}

TEST(AggDrawer, PolygonRegionsAgreeWithTheToolkit)
{
    // Rectangles are made directly; every polygon must give the region the
    // toolkit makes of it.
    const std::vector<std::vector<wxPoint>> polygons = {
        {{10, 10}, {30, 10}, {30, 20}, {10, 20}},           // horizontal edge first
        {{10, 10}, {10, 20}, {30, 20}, {30, 10}},           // vertical edge first
        {{30, 20}, {10, 20}, {10, 10}, {30, 10}, {30, 20}}, // closed on the first corner
        {{-5, -5}, {3, -5}, {3, 7}, {-5, 7}},               // partly off the buffer
        {{10, 10}, {30, 10}, {30, 10}, {10, 10}},           // no area
        {{10, 10}, {30, 10}, {25, 20}, {10, 20}},           // not a rectangle
        {{10, 10}, {30, 12}, {30, 20}, {10, 20}},           // one slanted edge
    };
    for (const std::vector<wxPoint>& p : polygons) {
        // The same points and fill rule go into both, so a difference can only come from the way
        // the region is made.
        const wxRegion ours = d2aDrawer2D::RegionOfPolygon(int(p.size()), p.data(), wxODDEVEN_RULE);
        const wxRegion toolkit(p.size(), p.data(), wxODDEVEN_RULE);
        EXPECT_TRUE(ours.IsEqual(toolkit)) << p[0].x << "," << p[0].y << " " << p[2].x << "," << p[2].y;
        EXPECT_EQ(ours.GetBox(), toolkit.GetBox());
    }
}

TEST(AggDrawer, ClipRegionStackAndStyleReset)
{
    Canvas c;
    d2aVertexList triangle;
    triangle.AddPoint(0, 0), triangle.AddPoint(20, 0), triangle.AddPoint(0, 20);
    c.drawer.SetClippingRegionDev(0, 0, 40, 40);
    c.drawer.ExtendAndPushClippingRegion(&triangle);
    // An upper limit and not an exact value, since the last column depends on how the slanted side
    // is rounded.
    EXPECT_LE(c.drawer.GetClipRect().GetRight(), 20);
    // Taking the triangle away from itself leaves nothing, provided both calls turn it into the
    // same pixels.
    c.drawer.ExtendAndPushClippingRegion(&triangle, false, wxODDEVEN_RULE, wxRGN_DIFF);
    EXPECT_TRUE(c.drawer.GetClipRegion().IsEmpty());
    // Each pop brings back the region from before the matching push: first the triangle, then the
    // whole 40 x 40 box.
    c.drawer.PopClippingRegion();
    EXPECT_FALSE(c.drawer.GetClipRegion().IsEmpty());
    c.drawer.PopClippingRegion();
    EXPECT_EQ(c.drawer.GetClipRegion().GetBox(), wxRect(0, 0, 40, 40));
    c.drawer.PopClippingRegion(); // empty stack: nothing happens

    // Replaces the red fill and the transparent pen set by the canvas.
    c.drawer.ResetStyle();
    EXPECT_TRUE(c.drawer.GetDrawerFill().IsSameAs(*d2aStockFillBlack));
    EXPECT_TRUE(c.drawer.GetActiveStroke().IsSameAs(*d2aStockStrokeBlack));
}

TEST(AggDrawer, SplineClipRegionCutsTheCornersOfItsControlPolygon)
{
    Canvas c;
    d2aVertexList square;
    square.AddPoint(10.4, 10.4), square.AddPoint(29.6, 10.4), square.AddPoint(29.6, 29.6),
        square.AddPoint(10.4, 29.6);
    c.drawer.SetClippingRegion(&square, true);
    const wxRegion& region = c.drawer.GetClipRegion();
    // The curve stays within its control polygon. With corners at 10.4 and 29.6, rounding may
    // reach pixels 10 to 29 but not beyond.
    EXPECT_TRUE(wxRect(10, 10, 20, 20).Contains(region.GetBox()));
    EXPECT_EQ(region.Contains(20, 20), wxInRegion);
    // Close to a corner of the square, where the curve has already turned away; a region made from
    // the straight sides would contain it.
    EXPECT_EQ(region.Contains(11, 11), wxOutRegion);
    // The clip rectangle follows the region, as in the device-context drawers.
    EXPECT_EQ(c.drawer.GetClipRect(), region.GetBox());
}

TEST(AggDrawer, MadeOnABitmapOrByName)
{
    EnsureStockStyles();
    wxImage white(12, 8);
    white.SetRGB(wxRect(0, 0, 12, 8), 255, 255, 255);
    d2aAggDrawer onBitmap{wxBitmap(white)};
    EXPECT_EQ(onBitmap.GetBufferWidth(), 12);
    // The last pixel is white, so the drawer has taken over the bitmap's contents and not just its
    // size.
    EXPECT_EQ(onBitmap.GetImageBuffer().GetRed(11, 7), 255);

    // wxWidgets finds the class by its registered name and hands over a new object, or null for an
    // unknown name. The unique_ptr owns it; drawer below is just a typed view of the same object.
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("d2aAggDrawerRgba"));
    auto* drawer = dynamic_cast<d2aAggDrawerRgba*>(byName.get());
    ASSERT_NE(drawer, nullptr);
    // Size 0 draws nothing until the buffer gets a size.
    drawer->BeginDraw();
    drawer->DrawRoundedRectangle(0, 0, 50, 50, 0);
    // Byte 3 is the alpha of the first pixel: 0 while nothing has been drawn, 255 once the fill
    // reaches it.
    EXPECT_EQ(drawer->GetImageBuffer().GetData()[3], 0);
    // The pass begun at size 0 goes on with the new buffer; no second BeginDraw is needed.
    drawer->SetBufferSize(4, 4);
    drawer->SetDrawerFill(d2aFill(*wxRED, d2aFILL_SOLID));
    drawer->DrawRoundedRectangle(0, 0, 50, 50, 0);
    EXPECT_EQ(drawer->GetImageBuffer().GetData()[3], 255);
    drawer->EndDraw();
}

TEST(AggDrawer, StrokeFontWithAPixelPenIsVisible)
{
    const wxString path = wxFileName::CreateTempFileName("pelko-stroke");
    // The font is written to a temporary file because d2aFont is given a path. The file has to
    // stay until the last canvas using it is gone, so it is removed at the end of the test.
    strokefont::Write(path, strokefont::Bytes(strokefont::Sample()));
    {
        Canvas c(60, 40);
        c.drawer.SetDrawerFill(*d2aStockFillTransparent);
        c.drawer.SetDrawerStroke(d2aStroke(*wxGREEN, 0, d2aSTROKE_SOLID));
        c.drawer.SetFont(d2aFont(path, 20, false, 0));
        c.drawer.DrawText("A", 10, 10);
        // Counts clearly green pixels, above 100 of 255, as smoothed strokes need not reach the
        // full colour.
        int green = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                green += (c.At(x, y) >> 8 & 0xFF) > 100;
        EXPECT_GT(green, 20);
    }
    // A pen thinner than a pixel covers less than a one-pixel pen.
    auto coverage = [&path](double weight) {
        // Adds up the green of the whole canvas, so that a thin pen's faint pixels count by their
        // strength. Red is subtracted, which cancels anything grey or white.
        Canvas c(60, 40);
        c.drawer.SetDrawerFill(*d2aStockFillTransparent);
        c.drawer.SetDrawerStroke(d2aStroke(*wxGREEN, 0, d2aSTROKE_SOLID));
        c.drawer.SetFont(d2aFont(path, 20, false, weight));
        c.drawer.DrawText("A", 10, 10);
        long sum = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x)
                sum += long(c.At(x, y) >> 8 & 0xFF) - long(c.At(x, y) >> 16 & 0xFF);
        return sum;
    };
    // A fifth of the weight should give far less colour. The limit of one half leaves room for
    // smoothing, and the check against 0 makes sure that the thin pen still leaves a trace.
    const long fifth = coverage(1), whole = coverage(5);
    EXPECT_GT(fifth, 0);
    EXPECT_LT(fifth, whole / 2);
    wxRemoveFile(path);
}
