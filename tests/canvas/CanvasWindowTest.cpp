/*
 * Runs a real canvas window through keys, wheel, scroll bars, resizes and repaints, and checks the
 * result in the drawer's visible world area and in the pixels. The kit supplies frame, canvas,
 * drawing and part, and sends the input. Window sizes arrive through the event loop, so tests that
 * resize yield until the new size is there and assert it before judging the view. The pixel tests
 * draw just the areas in need, copy the buffer, redraw everything and compare the two.
 */
#include "CanvasGestureKit.h"
#include "PassTestObjects.h"
#include "TestSupport.h"

#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/src/canvas/d2aCanvasSim.h>
#include <derav2a/canvas/src/drawer/d2aDrawingPartTiled.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/panel.h>
#include <wx/stopwatch.h>

using canvastest::CanvasGestureKit;

namespace
{

d2aDrawer2D* KitDrawer(const CanvasGestureKit& kit)
{
    // The drawer belongs to the part, so the pointer is good for as long as the kit lives.
    return kit.Part()->GetDrawer2D();
}

passtest::Rect* AddBox(d2aDrawing* drawing, double x, double y, double w, double h, const wxColour& colour)
{
    auto* rect = new passtest::Rect("box", x, y, w, h);
    rect->SetFill(colour, d2aFILL_SOLID);
    rect->SetStroke(colour, 1, d2aSTROKE_SOLID);
    drawing->Append(rect);
    return rect;
}

// The AGG buffer as it stands.
wxImage KitBufferImage(const CanvasGestureKit& kit)
{
    // The cast is unchecked, so the kit must have an AGG drawer; the tests that call this set the
    // kit's third option. wxImage shares its pixels between plain copies, so without Copy the next
    // redraw could change the image kept for comparison.
    return static_cast<d2aAggDrawer*>(KitDrawer(kit))->GetImageBuffer().Copy();
}

void ExpectSamePixels(const wxImage& a, const wxImage& b, int width, int height)
{
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_GE(a.GetWidth(), width);
    ASSERT_GE(b.GetWidth(), width);
    // Differences are counted and reported once, rather than with one failure for each pixel.
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                a.GetBlue(x, y) != b.GetBlue(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
}

} // namespace

TEST(CanvasWindow, ZeroClientSizeCountsAsTenPixels)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "zero");
    // A frame stretches its only child over its client area, so a panel lies between them and lets
    // the canvas stay at size zero.
    auto* panel = new wxPanel(frame);
    auto* canvas = new d2aCanvas(panel, wxID_ANY, wxDefaultPosition, wxSize(0, 0));
    canvas->SetSize(0, 0);
    EXPECT_EQ(canvas->GetCanvasClientSize(), wxSize(10, 10));
    // With the size taken as 10 x 10 the width decides: 100 / 10 = 10 units per pixel, against 50
    // / 10 = 5 for the height.
    canvas->SetMappingWidthHeight(0, 0, 100, 50);
    EXPECT_DOUBLE_EQ(canvas->GetDrawingPart()->GetDrawer2D()->GetUppX(), 10);
    frame->Destroy();
}

TEST(CanvasWindow, PageKeysFollowTheYAxis)
{
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up ? "y up" : "y down");
        CanvasGestureKit kit({up});
        d2aDrawer2D* drawer = KitDrawer(kit);
        const double before = drawer->GetVisibleMinY();
        // A page is the visible height, 300 world units for a window 300 pixels high at one unit
        // per pixel.
        kit.Key(WXK_PAGEUP);
        // Up the screen is towards larger y only when the y axis is up.
        EXPECT_DOUBLE_EQ(drawer->GetVisibleMinY() - before, up ? 300 : -300);
        kit.Key(WXK_PAGEDOWN);
        EXPECT_DOUBLE_EQ(drawer->GetVisibleMinY(), before);
        kit.Key(WXK_RIGHT);
        EXPECT_DOUBLE_EQ(drawer->GetVisibleMinX(), kit.Canvas()->GetScrollStepX());
    }
}

TEST(CanvasWindow, ResizeKeepsTheTopEdgeWithTheYAxisUp)
{
    CanvasGestureKit kit({true});
    d2aDrawer2D* drawer = KitDrawer(kit);
    // The top is the edge to hold, so with y up the lower edge has to move when the height
    // changes, from top - 300 to top - 200.
    const double top = drawer->GetVisibleMaxY(), left = drawer->GetVisibleMinX();
    kit.Frame()->SetClientSize(600, 200);
    // A vertical bar may come and take its share of the width.
    for (int i = 0; i < 10 && kit.Canvas()->GetClientSize().y != 200; ++i)
        wxYield();
    // Without this stop a resize that has not arrived would show up as wrong view edges below.
    ASSERT_EQ(kit.Canvas()->GetClientSize().y, 200);
    EXPECT_DOUBLE_EQ(drawer->GetVisibleMaxY(), top);
    EXPECT_DOUBLE_EQ(drawer->GetVisibleMinX(), left);
    EXPECT_DOUBLE_EQ(drawer->GetVisibleMinY(), top - 200);
    // The buffer grew past the margin and keeps it.
    EXPECT_GE(kit.Part()->GetBufferWidth(), 600 + 100);
}

// With rescale at resize the world area in view stays in view, around the
// same centre; without it the scale stays and more of the world shows.
TEST(CanvasWindow, RescaleAtResizeKeepsTheAreaInViewElseTheScale)
{
    for (const bool rescale : {false, true}) {
        SCOPED_TRACE(rescale ? "rescale" : "keep scale");
        CanvasGestureKit kit;
        d2aDrawer2D* drawer = KitDrawer(kit);
        kit.Canvas()->SetKeepScaleOnResize(rescale);
        const double width = drawer->GetVisibleWidth(), height = drawer->GetVisibleHeight();
        const double centreX = drawer->GetVisibleMinX() + width / 2;
        const double centreY = drawer->GetVisibleMinY() + height / 2;
        const double upp = drawer->GetUppX();
        kit.Frame()->SetClientSize(800, 500);
        for (int i = 0; i < 20 && kit.Canvas()->GetClientSize().x < 700; ++i)
            wxYield();
        kit.Idle();
        // Measured after the idle pass, because a scroll bar that came with the resize makes the
        // client smaller.
        const wxSize client = kit.Canvas()->GetCanvasClientSize();
        ASSERT_GT(client.x, 700);
        if (!rescale) {
            EXPECT_DOUBLE_EQ(drawer->GetUppX(), upp);
            // This is the left edge from before the resize: the added width shows more world on
            // the right.
            EXPECT_DOUBLE_EQ(drawer->GetVisibleMinX(), centreX - width / 2);
            continue;
        }
        // The smaller side of the new window holds what was in view there.
        EXPECT_NEAR(client.x <= client.y ? drawer->GetVisibleWidth() : drawer->GetVisibleHeight(),
                    client.x <= client.y ? width : height, 1e-9);
        EXPECT_DOUBLE_EQ(drawer->GetUppX(), drawer->GetUppY());
        EXPECT_NEAR(drawer->GetVisibleMinX() + drawer->GetVisibleWidth() / 2, centreX, 1e-9);
        EXPECT_NEAR(drawer->GetVisibleMinY() + drawer->GetVisibleHeight() / 2, centreY, 1e-9);
    }
}

// Grown from 400 x 300 to 600 x 500 with rescale at resize, the old area is
// narrower than the new view along the smaller side and so wider than it
// across: a horizontal bar comes, and the area is fitted into the client
// that remains, not into the one before the bar. Shrunk back to 400 x 300,
// the view shows what it showed first, whole, and no bar is left over.
TEST(CanvasWindow, RescaleAtResizeFitsTheClientLeftBesideTheScrollBars)
{
    for (const bool up : {true, false}) {
        SCOPED_TRACE(up ? "y up" : "y down");
        CanvasGestureKit kit({up});
        d2aDrawer2D* drawer = KitDrawer(kit);
        kit.Canvas()->SetKeepScaleOnResize(true);
        ASSERT_EQ(kit.Canvas()->GetCanvasClientSize(), wxSize(400, 300));
        const double width = drawer->GetVisibleWidth(), height = drawer->GetVisibleHeight();
        const double centreX = drawer->GetVisibleMinX() + width / 2;
        const double centreY = drawer->GetVisibleMinY() + height / 2;
        // Resizes the frame and returns when the canvas has its new size and has laid out its
        // bars, or after about five seconds if the size never comes. The asserts after each call
        // catch that case.
        const auto resize = [&kit](int width, int high) {
            kit.Frame()->SetClientSize(width, high);
            // Until the display server has sized the window, however long
            // that takes on a loaded machine.
            const wxStopWatch watch;
            while (kit.Canvas()->GetSize() != wxSize(width, high) && watch.Time() < 5000) {
                wxYield();
                wxMilliSleep(2);
            }
            // A bar that comes or goes in the first idle pass can bring a further size event. The
            // yields deliver it and the second idle pass acts on it.
            kit.Idle();
            for (int i = 0; i < 5; ++i)
                wxYield();
            kit.Idle();
        };
        resize(600, 500);
        const wxSize client = kit.Canvas()->GetCanvasClientSize();
        // GetSize includes the scroll bars and the client size does not, so the window is 600 x
        // 500 while the client is lower by the height of the bar.
        ASSERT_EQ(kit.Canvas()->GetSize(), wxSize(600, 500));
        // The view is less wide than the old area: the bar is there.
        ASSERT_EQ(client.x, 600);
        ASSERT_LT(client.y, 500);
        // The smaller side of the client shown holds what was in view there.
        EXPECT_NEAR(drawer->GetVisibleHeight(), height, 1e-9);
        EXPECT_DOUBLE_EQ(drawer->GetUppX(), drawer->GetUppY());
        // Without a bar 300 / 500 = 0.6 units per pixel would show 360 of the 400 units across,
        // hence the bar. If it takes 15 pixels, the scale is 300 / 485, about 0.619, and the view
        // is about 371 wide.
        EXPECT_NEAR(drawer->GetUppY(), height / client.y, 1e-12);
        EXPECT_NEAR(drawer->GetVisibleWidth(), client.x * height / client.y, 1e-9);
        EXPECT_NEAR(drawer->GetVisibleMinX() + drawer->GetVisibleWidth() / 2, centreX, 1e-9);
        EXPECT_NEAR(drawer->GetVisibleMinY() + drawer->GetVisibleHeight() / 2, centreY, 1e-9);

        resize(400, 300);
        ASSERT_EQ(kit.Canvas()->GetSize(), wxSize(400, 300));
        // At the first size the old area fits exactly, so a bar kept from the larger window would
        // wrongly take pixels from the client and change the scale.
        EXPECT_EQ(kit.Canvas()->GetCanvasClientSize(), wxSize(400, 300)) << "a bar is left over";
        EXPECT_NEAR(drawer->GetUppY(), height / kit.Canvas()->GetCanvasClientSize().y, 1e-12);
        EXPECT_DOUBLE_EQ(drawer->GetUppX(), drawer->GetUppY());
        EXPECT_NEAR(drawer->GetVisibleHeight(), height, 1e-9);
        EXPECT_NEAR(drawer->GetVisibleMinX() + drawer->GetVisibleWidth() / 2, centreX, 1e-9);
        EXPECT_NEAR(drawer->GetVisibleMinY() + drawer->GetVisibleHeight() / 2, centreY, 1e-9);
    }
}

TEST(CanvasWindow, WheelZoomsAboutTheMouse)
{
    // One wheel step is 120. Forward multiplies the units per pixel by 0.75 and backward by 1.5,
    // so a step in and a step out do not cancel: 0.75 x 1.5 = 1.125.
    struct Case {
        bool up;
        int rotation;
        double upp;
    } cases[] = {{false, 120, 0.75}, {false, -120, 1.5}, {true, 120, 0.75}, {true, -120, 1.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "up " << c.up << " rotation " << c.rotation);
        CanvasGestureKit kit({c.up});
        // The pixel is taken before the zoom; afterwards the same pixel has to map to the same
        // world point.
        const wxPoint pixel = kit.ToPixel(130, 70);
        kit.Wheel(130, 70, c.rotation);
        EXPECT_DOUBLE_EQ(KitDrawer(kit)->GetUppX(), c.upp);
        EXPECT_DOUBLE_EQ(KitDrawer(kit)->GetUppY(), c.upp);
        const wxPoint2DDouble after = kit.ToWorld(pixel);
        EXPECT_NEAR(after.m_x, 130, 1e-9);
        EXPECT_NEAR(after.m_y, 70, 1e-9);
    }
}

TEST(CanvasWindow, WheelWithAltScrollsAndTheZoomLimitHolds)
{
    CanvasGestureKit kit;
    // With Alt the wheel scrolls down by one step, and with Shift added it scrolls across. Neither
    // changes the scale, so the zoom below still starts from 1.
    kit.Wheel(10, 10, -120, wxMOD_ALT);
    EXPECT_DOUBLE_EQ(KitDrawer(kit)->GetVisibleMinY(), kit.Canvas()->GetScrollStepY());
    kit.Wheel(10, 10, -120, wxMOD_ALT | wxMOD_SHIFT);
    EXPECT_DOUBLE_EQ(KitDrawer(kit)->GetVisibleMinX(), kit.Canvas()->GetScrollStepX());

    kit.Part()->SetMinimumUpp(0.5);
    const wxPoint pixel = kit.ToPixel(200, 100);
    // The scale goes 1, 0.75, 0.5625 and would then be about 0.42, but it is held at 0.5 and the
    // remaining steps change nothing. The point under the mouse is therefore checked to within one
    // unit.
    for (int i = 0; i < 5; ++i)
        kit.Wheel(200, 100, 120);
    EXPECT_DOUBLE_EQ(KitDrawer(kit)->GetUppX(), 0.5);
    EXPECT_NEAR(kit.ToWorld(pixel).m_x, 200, 1);
}

TEST(CanvasWindow, ScrollMaximumGrowsOrHoldsTheView)
{
    CanvasGestureKit kit;
    d2aCanvas* canvas = kit.Canvas();
    ASSERT_TRUE(canvas->SetScrollMaximum(0, 0, 1000, 1000));
    // Without the limit the scroll range follows the view, and its minimum moves from 0 to -500.
    canvas->ScrollWindowConstrained(-500, 0);
    EXPECT_DOUBLE_EQ(KitDrawer(kit)->GetVisibleMinX(), -500);
    EXPECT_DOUBLE_EQ(canvas->GetScrollMinX(), -500);

    canvas->SetLimitToScrollMaximum(true);
    // The scroll above stretched the range to -500, so it is set again; with the limit on, this
    // also pulls the view back to 0.
    canvas->SetScrollMaximum(0, 0, 1000, 1000);
    EXPECT_DOUBLE_EQ(KitDrawer(kit)->GetVisibleMinX(), 0);
    canvas->ScrollWindowConstrained(5000, 5000);
    // The bars take their share of the window.
    const wxSize client = canvas->GetCanvasClientSize();
    // The far edge of the view stops at 1000. At one unit per pixel its near edge is then 1000
    // less the client size, and the range does not grow.
    EXPECT_DOUBLE_EQ(KitDrawer(kit)->GetVisibleMinX(), 1000 - client.x);
    EXPECT_DOUBLE_EQ(KitDrawer(kit)->GetVisibleMinY(), 1000 - client.y);
    EXPECT_DOUBLE_EQ(canvas->GetScrollMaxX(), 1000);
}

TEST(CanvasWindow, ThumbTrackScrollsOnlyWhenAsked)
{
    CanvasGestureKit kit;
    d2aCanvas* canvas = kit.Canvas();
    canvas->SetScrollMaximum(0, 0, 4000, 3000);
    canvas->SetScrollStepX(40);
    ASSERT_TRUE(canvas->GetHorizontalBarShown());
    // 10000 scroll units per step of 40 world units.
    EXPECT_EQ(canvas->GetScrollRangeX(), 1000000);
    const wxSize client = canvas->GetCanvasClientSize();
    EXPECT_EQ(canvas->GetThumbX(), client.x * 250);
    // ProcessEvent handles the event before it returns, so the view can be checked right after
    // each call.
    const auto send = [&](wxEventType type, int position) {
        wxScrollWinEvent event(type, position, wxHORIZONTAL);
        event.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(event);
    };
    canvas->SetScrollOnThumbTrack(false);
    // Position 250000 stands for 250000 / 250 = 1000 world units. While tracking is off the drag
    // leaves the view alone, and the release moves it there.
    send(wxEVT_SCROLLWIN_THUMBTRACK, 250000);
    EXPECT_DOUBLE_EQ(KitDrawer(kit)->GetVisibleMinX(), 0);
    send(wxEVT_SCROLLWIN_THUMBRELEASE, 250000);
    EXPECT_DOUBLE_EQ(KitDrawer(kit)->GetVisibleMinX(), 1000);
    canvas->SetScrollOnThumbTrack(true);
    send(wxEVT_SCROLLWIN_THUMBTRACK, 500000);
    EXPECT_DOUBLE_EQ(KitDrawer(kit)->GetVisibleMinX(), 2000);
    // Line and page events move from the present view, not to the position they carry: 2000 + 40 =
    // 2040, then back by one client width.
    send(wxEVT_SCROLLWIN_LINEDOWN, 0);
    EXPECT_DOUBLE_EQ(KitDrawer(kit)->GetVisibleMinX(), 2040);
    send(wxEVT_SCROLLWIN_PAGEUP, 0);
    EXPECT_DOUBLE_EQ(KitDrawer(kit)->GetVisibleMinX(), 2040 - client.x);
}

TEST(CanvasWindow, HugeScrollMaximumKeepsTheBarsInRange)
{
    CanvasGestureKit kit;
    d2aCanvas* canvas = kit.Canvas();
    canvas->SetScrollStepX(1);
    // At 10000 scroll units per step of 1 this would need 1e16 units, more than an int holds, so
    // the range is capped.
    canvas->SetScrollMaximum(0, 0, 1e12, 1e12);
    ASSERT_TRUE(canvas->GetHorizontalBarShown());
    EXPECT_GT(canvas->GetScrollRangeX(), 0);
    EXPECT_LE(canvas->GetScrollRangeX(), 1000000000);
    // The visible share of so wide an area would round to a thumb of 0.
    EXPECT_GE(canvas->GetThumbX(), 1);
    wxScrollWinEvent event(wxEVT_SCROLLWIN_THUMBRELEASE, canvas->GetScrollRangeX() / 2, wxHORIZONTAL);
    canvas->GetEventHandler()->ProcessEvent(event);
    // With 1e9 scroll units for 1e12 world units one scroll unit covers 1000 world units, which
    // sets the tolerance.
    EXPECT_NEAR(KitDrawer(kit)->GetVisibleMinX(), 5e11, 1e3);
}

TEST(CanvasWindow, ScrolledPixelsEqualAFullRedraw)
{
    for (const bool up : {false, true}) {
        SCOPED_TRACE(up ? "y up" : "y down");
        CanvasGestureKit kit({up, wxSize(400, 300), true});
        d2aDrawing* drawing = kit.Drawing();
        AddBox(drawing, 30, 40, 120, 60, *wxRED);
        AddBox(drawing, 250, 180, 90, 140, *wxBLUE);
        // Starts right of the 400 wide view, at x 420, so the scroll by 40 brings a strip of it in
        // that has never been drawn.
        AddBox(drawing, 420, -30, 60, 60, *wxGREEN);
        kit.Part()->Update(d2aUPD_ALL | d2aUPD_AREAS);
        kit.Canvas()->ScrollWindowConstrained(40, 0);
        // A fraction of a pixel cannot be moved in a buffer, so this shows whether the moved
        // pixels and a full redraw agree on the rounding.
        kit.Canvas()->ScrollWindowConstrained(0, -25.4);
        kit.Canvas()->ScrollWindowConstrained(-13, 31);
        // Draws just the areas that the scrolling left in need, while the update below draws
        // everything anew.
        kit.Part()->Update(d2aUPD_AREAS);
        const wxImage scrolled = KitBufferImage(kit);
        kit.Part()->Update(d2aUPD_ALL | d2aUPD_AREAS);
        ExpectSamePixels(scrolled, KitBufferImage(kit), 400, 300);
    }
}

// A change waiting for its redraw when the view is resized is still drawn:
// the resize must not drop the marks of the tiles that stay.
TEST(CanvasWindow, ResizeKeepsThePendingRedraws)
{
    struct Case {
        const char* name;
        wxSize client;
        bool moreTiles;
    } cases[] = {{"same tile count", wxSize(400, 380), false}, {"more tiles", wxSize(700, 600), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CanvasGestureKit kit({false, wxSize(400, 300), true});
        d2aDrawing* drawing = kit.Drawing();
        passtest::Rect* recoloured = AddBox(drawing, 200, 200, 120, 80, *wxRED);
        passtest::Rect* moved = AddBox(drawing, 30, 40, 60, 50, *wxBLUE);
        kit.Part()->Update(d2aUPD_ALL | d2aUPD_AREAS);
        const auto* part = static_cast<const d2aDrawingPartTiled*>(kit.Part());
        // Taken before the resize, to prove that each case keeps or raises the number of tiles as
        // it claims.
        const int across = part->GetTiles(0).GetTilesAcross(), down = part->GetTiles(0).GetTilesDown();

        recoloured->SetFillColour(*wxGREEN);
        recoloured->SetPending(true);
        // A move needs two redraws, one at the place left and one at the new place, while the
        // recoloured box needs its own area alone.
        moved->SetPosXY(100, 120);
        moved->SetPending(true);
        // Passes the changes on to the tiles without drawing them. The check that follows makes
        // sure that marks exist for the resize to lose.
        drawing->UpdatePendingObjects();
        ASSERT_TRUE(part->AnyTileFilled());

        const int oldWidth = part->GetBufferWidth();
        kit.Frame()->SetClientSize(c.client);
        // A changed buffer width is the sign that the resize has reached the part.
        for (int i = 0; i < 20 && part->GetBufferWidth() == oldWidth; ++i)
            wxYield();
        ASSERT_NE(part->GetBufferWidth(), oldWidth);
        const int newAcross = part->GetTiles(0).GetTilesAcross(), newDown = part->GetTiles(0).GetTilesDown();
        if (c.moreTiles)
            EXPECT_GT(newAcross * newDown, across * down);
        else
            EXPECT_EQ(newAcross * newDown, across * down);

        kit.Part()->Update(d2aUPD_AREAS);
        const wxImage resized = KitBufferImage(kit);
        kit.Part()->Update(d2aUPD_ALL | d2aUPD_AREAS);
        // The whole buffer is compared, including what lies outside the window, so a lost mark
        // shows there as well.
        ExpectSamePixels(resized, KitBufferImage(kit), part->GetBufferWidth(), part->GetBufferHeight());
    }
}

TEST(CanvasWindow, PaintShowsTheBufferOnScreen)
{
    CanvasGestureKit kit;
    AddBox(kit.Drawing(), 50, 40, 100, 60, *wxRED);
    // Reading from the screen needs the window painted first: the refresh asks for it, and the
    // idle pass and the yields let it happen.
    kit.Canvas()->Refresh();
    kit.Idle();
    for (int i = 0; i < 5; ++i)
        wxYield();
    const wxSize client = kit.Canvas()->GetClientSize();
    wxBitmap shot(client);
    {
        // The block ends the memory DC, which releases the bitmap before it is converted.
        wxScreenDC screen;
        wxMemoryDC memory(shot);
        const wxPoint origin = kit.Canvas()->ClientToScreen(wxPoint(0, 0));
        memory.Blit(0, 0, client.x, client.y, &screen, origin.x, origin.y);
    }
    const wxImage image = shot.ConvertToImage();
    // Pixel (100, 70) is the centre of the box, which covers 50 to 150 by 40 to 100. Pixel (300,
    // 200) lies outside it and shows the background.
    EXPECT_EQ(wxColour(image.GetRed(100, 70), image.GetGreen(100, 70), image.GetBlue(100, 70)), *wxRED);
    EXPECT_EQ(wxColour(image.GetRed(300, 200), image.GetGreen(300, 200), image.GetBlue(300, 200)), *wxWHITE);
}

TEST(CanvasWindow, ShowAllFitsAndCentresTheDrawing)
{
    CanvasGestureKit kit;
    AddBox(kit.Drawing(), 1000, 2000, 800, 300, *wxRED);
    kit.Canvas()->SetMappingShowAll(true);
    d2aDrawer2D* drawer = KitDrawer(kit);
    const wxSize client = kit.Canvas()->GetCanvasClientSize();
    // The width decides, as 800 / 400 = 2 is more than 300 / 300 = 1, and the larger scale shows
    // both. The centre of the box is (1000 + 400, 2000 + 150).
    EXPECT_DOUBLE_EQ(drawer->GetUppX(), 800.0 / client.x);
    EXPECT_NEAR(drawer->GetVisibleMinX() + client.x * drawer->GetUppX() / 2, 1400, 1e-6);
    EXPECT_NEAR(drawer->GetVisibleMinY() + client.y * drawer->GetUppY() / 2, 2150, 1e-6);
}

TEST(CanvasWindow, ProcessorZoomsTheActivePart)
{
    CanvasGestureKit kit;
    d2aCanvasCommandProcessor* processor = kit.Drawing()->GetCanvasCommandProcessor();
    // The processor is given no part and works on the active one, so the test depends on the kit's
    // part being that.
    ASSERT_EQ(d2aCanvasGlobals->GetActiveDrawingPart(), kit.Part());
    EXPECT_TRUE(processor->Zoom(10, 20, 2, 2, true));
    EXPECT_DOUBLE_EQ(KitDrawer(kit)->GetUppX(), 2);
    EXPECT_DOUBLE_EQ(KitDrawer(kit)->GetVisibleMinX(), 10);
    AddBox(kit.Drawing(), 0, 0, 400, 100, *wxRED);
    EXPECT_TRUE(processor->ZoomAll());
    // The box fills the width, 400 / 400 = 1, and the height would need just 100 / 300.
    EXPECT_DOUBLE_EQ(KitDrawer(kit)->GetUppX(), 1);

    // Without an active part there is nothing to zoom, and the call returns false.
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr, true);
    pelkotest::LogCapture log;
    EXPECT_FALSE(processor->Zoom(0, 0, 1, 1, true));
}

TEST(CanvasSim, MapsAndConvertsWithItsScrollPosition)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "sim");
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing("sim");
    d2aSmrtPtr<d2aDrawingPartTiled> part = new d2aDrawingPartTiled(300, 200);
    part->SetShowObject(drawing->GetRootObject());
    auto* sim = new d2aCanvasSim(part.Get(), frame, wxID_ANY, wxDefaultPosition, wxSize(300, 200));
    frame->SetClientSize(300, 200);
    frame->Show();
    for (int i = 0; i < 5 && sim->GetClientSize() != wxSize(300, 200); ++i)
        wxYield();
    sim->SetMappingWidthHeight(0, 0, 600, 0);
    // A height of 0 gives the scale 1 rather than 600 / 300 = 2. With a height of 100 the larger
    // of 2 and 100 / 200 is used.
    EXPECT_DOUBLE_EQ(part->GetDrawer2D()->GetUppX(), 1);
    sim->SetMappingWidthHeight(0, 0, 600, 100);
    EXPECT_DOUBLE_EQ(part->GetDrawer2D()->GetUppX(), 2);
    // An empty drawing counts as 1000 world units wide.
    sim->SetMappingShowAll(true);
    // The empty drawing counts as 1000 high too, so the shorter side of the window decides: 1000 /
    // 200 = 5, against about 3.3 for the width.
    EXPECT_DOUBLE_EQ(part->GetDrawer2D()->GetUppX(), 1000.0 / 200);

    sim->SetMappingUpp(0, 0, 1, 1);
    // One pixel per scroll unit, so the scroll position below is in pixels and is taken off the
    // device point.
    sim->SetScrollbars(1, 1, 2000, 2000, 0, 0);
    sim->Scroll(30, 40);
    const wxPoint device = part->WorldToDevice(100, 100);
    EXPECT_EQ(device, wxPoint(100 - 30, 100 - 40));
    const wxPoint2DDouble world = part->DeviceToWorld(device.x, device.y);
    EXPECT_DOUBLE_EQ(world.m_x, 100);
    EXPECT_DOUBLE_EQ(world.m_y, 100);
    // The part outlives the frame in this test, so it has to let go of the window before that is
    // destroyed.
    part->SetDisplayWindow(nullptr);
    frame->Destroy();
    wxYield();
}

