/*
 * Drives a 2D drawer through a recording subclass and checks what reaches the device level. A
 * drawing call on the drawer ends in device primitives that the subclass logs in `calls`; `Of`
 * picks one kind, such as "polygon" or "lines", and the tests check number, points and styles. The
 * log accumulates, so a test that draws several scenes clears it between them. Other tests look at
 * state instead: mapping, transform stack, active against stored styles. Wrong use is checked with
 * ExpectAsserts, which must exist before the call that asserts.
 */
#include "RecordingDrawer.h"
#include "StrokeFontFixture.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/artbase/d2aVpath.h>

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <limits>

using pelkotest::RecordingDrawer;

namespace
{

// One row of the axis table: the two axis directions, a world y and the device y expected for it.
struct MappingCase {
    bool yUp;
    bool deviceUp;
    double worldY;
    int deviceY;
};

} // namespace

TEST(Drawer, MappingFormulasForBothAxisDirections)
{
    // With a height of 100 at one unit per pixel, y up on a device that counts down gives 100 - y,
    // so 0 lands on 100 and 100 on 0. When both point up, the result is y - 100, so 30 lands on
    // -70. With y down there is no flip and 30 stays 30.
    const MappingCase cases[] = {
        {false, false, 0, 0},  {false, false, 30, 30}, {true, false, 0, 100},
        {true, false, 100, 0}, {true, true, 0, -100},  {true, true, 30, -70},
    };
    for (const MappingCase& c : cases) {
        RecordingDrawer drawer;
        drawer.SetYaxis(c.yUp);
        drawer.SetDeviceYaxis(c.deviceUp);
        drawer.SetMapping(0, 0, 100, 100, 0, 0, 1, 1);
        EXPECT_EQ(drawer.WorldToDeviceY(c.worldY), c.deviceY) << c.yUp << c.deviceUp << " y " << c.worldY;
        // The way back must undo the same flip. Whole numbers at scale 1 lose nothing to rounding,
        // so the round trip is exact.
        EXPECT_DOUBLE_EQ(drawer.DeviceToWorldY(c.deviceY), c.worldY);
    }
    // x: device x = (x - minX) / xpp, offset by the device origin.
    RecordingDrawer drawer;
    // Device origin 10, world minimum 50, two units per pixel: world 50 gives 0 / 2 + 10 = 10 and
    // world 70 gives 20 / 2 + 10 = 20.
    drawer.SetMapping(10, 0, 100, 100, 50, 0, 2, 2);
    EXPECT_EQ(drawer.WorldToDeviceX(50), 10);
    EXPECT_EQ(drawer.WorldToDeviceX(70), 20);
    // A relative length is scaled but not shifted, so neither the origin 10 nor the minimum 50
    // enters.
    EXPECT_EQ(drawer.WorldToDeviceXRel(9), 5); // 4.5 rounds half up
    EXPECT_TRUE(drawer.GetMappingValid());
    // Positions beyond the range of device coordinates end at its limits.
    EXPECT_EQ(drawer.WorldToDeviceX(1e300), std::numeric_limits<int>::max());
    // Converting a double outside the range of int is undefined in C++, so the limit has to be
    // applied before the conversion, on the negative side and for relative lengths too.
    EXPECT_EQ(drawer.WorldToDeviceX(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(drawer.WorldToDeviceXRel(-1e300), std::numeric_limits<int>::min());
}

TEST(Drawer, MappingFromAWorldRectangle)
{
    RecordingDrawer drawer;
    // The aspect ratio is kept at first, so the larger scale wins on both axes: 200 units over 100
    // pixels need 2, and y gets 2 as well although 100 / 100 would do.
    drawer.SetMappingWidthHeight(0, 0, 200, 100);
    EXPECT_EQ(drawer.GetUppX(), 2);
    EXPECT_EQ(drawer.GetUppY(), 2);
    // A width of 0 gives no usable scale, so both axes fall back to one unit per pixel.
    drawer.SetMappingWidthHeight(5, 5, 0, 100);
    EXPECT_EQ(drawer.GetUppX(), 1);
    EXPECT_EQ(drawer.GetUppY(), 1);
    // The box form centres the box when the aspect is kept.
    drawer.SetMappingWidthHeight(d2aBoundingBox(0, 0, 200, 100));
    // At 2 units per pixel the view is 200 high but the box just 100. The spare 100 is split
    // evenly, which puts the lower limit at -50; x fits exactly and stays at 0.
    EXPECT_EQ(drawer.GetVisibleMinX(), 0);
    EXPECT_EQ(drawer.GetVisibleMinY(), -50);
    drawer.SetKeepAspectRatio(false);
    drawer.SetMappingWidthHeight(d2aBoundingBox(0, 0, 200, 100));
    // Each axis now has its own scale, 2 for x and 1 for y, so the box fills the view and nothing
    // is left to centre.
    EXPECT_EQ(drawer.GetUppY(), 1);
    EXPECT_EQ(drawer.GetVisibleMinY(), 0);
    EXPECT_EQ(drawer.GetVisibleBbox().GetMaxX(), 200);
}

TEST(Drawer, MappingEventsAreHeldAndResumedAsOne)
{
    // Declaration order matters: a wxWidgets parent deletes the children it still has. The display
    // window lives on the stack, so it must be destroyed before the frame and thereby leave its
    // child list.
    wxFrame frame(nullptr, wxID_ANY, "display");
    wxWindow display(&frame, wxID_ANY);
    int events = 0;
    display.Bind(d2aEVT_MAPPING_CHANGED, [&](d2aEvent& event) {
        ++events;
        // The sender must be the drawer, not the window that receives the event, so that a handler
        // can get from the event to the changed mapping.
        EXPECT_NE(dynamic_cast<d2aDrawer2D*>(event.GetEventObject()), nullptr);
    });
    RecordingDrawer drawer;
    drawer.SetDisplayWindow(&display);
    drawer.SetMinX(3);
    EXPECT_EQ(events, 1);
    // Two changes during the hold raise no event of their own; the resume sends a single one for
    // both, taking the count from 1 to 2.
    drawer.HoldMappingEvents();
    drawer.SetMinX(4);
    drawer.SetMinY(5);
    EXPECT_EQ(events, 1);
    drawer.ResumeMappingEvents();
    EXPECT_EQ(events, 2);
    drawer.ResumeMappingEvents(); // nothing pending any more
    EXPECT_EQ(events, 2);
    // Setting the matrix directly is no mapping change.
    drawer.HoldMappingEvents();
    drawer.SetMappingMatrix(d2aAffineMatrix(1, 1));
    EXPECT_EQ(events, 2);
}

TEST(Drawer, TransformStack)
{
    RecordingDrawer drawer;
    drawer.SetMapping(0, 0, 100, 100, -10, 0, 0.5, 0.5);
    // Kept for comparison: pushing and popping must not alter the world to device matrix.
    const d2aAffineMatrix worldToDevice = drawer.GetWorldToDevice();
    drawer.PushTransform(d2aAffineMatrix(5, 0));
    double x, y;
    drawer.GetUserToDevice().TransformPoint(0, 0, x, y);
    EXPECT_DOUBLE_EQ(x, 30); // (0 + 5 + 10) / 0.5
    // The pushed identity replaces the whole chain, including the mapping, so user coordinates are
    // device coordinates until the pop.
    drawer.PushIdentityTransform();
    EXPECT_TRUE(drawer.GetUserToDevice().IsIdentityFlagged());
    // The first pop brings back the translation by 5, the second the empty stack. Checking the
    // identity flag as well as the matrix shows that the flag is restored too.
    drawer.PopTransform();
    drawer.PopTransform();
    EXPECT_TRUE(drawer.GetUserToWorld().IsIdentityFlagged());
    EXPECT_EQ(drawer.GetWorldToDevice(), worldToDevice);
    EXPECT_EQ(drawer.GetUserToDevice().IsIdentityFlagged(), worldToDevice.IsIdentityFlagged());

    // A pop on the empty stack must assert and leave the mapping as it was.
    pelkotest::ExpectAsserts expect;
    drawer.PopTransform();
    EXPECT_TRUE(expect.Saw("Unbalanced Push/PopTransform"));
    EXPECT_EQ(drawer.GetWorldToDevice(), worldToDevice);
}

TEST(Drawer, DrawStylesSubstituteAndFreezeStyles)
{
    RecordingDrawer drawer;
    const d2aFill red(*wxRED, d2aFILL_SOLID);
    const d2aFill blue(*wxBLUE, d2aFILL_SOLID);
    // The drawer keeps two fills: the one the caller set and the active one used for drawing.
    // Wireframe makes the active fill transparent, with alpha 0, while red stays stored. Going
    // back to filled therefore needs no new SetDrawerFill.
    drawer.SetDrawStyle(d2aWIREFRAME);
    drawer.SetDrawerFill(red);
    EXPECT_TRUE(drawer.GetDrawerFill().IsSameAs(red));
    EXPECT_TRUE(drawer.GetActiveFill().IsSameAs(*d2aStockFillTransparent));
    EXPECT_EQ(drawer.GetFillAlpha(), 0);
    drawer.SetDrawStyle(d2aFILLED);
    EXPECT_TRUE(drawer.GetActiveFill().IsSameAs(red));

    // From here on setters are ignored, so blue does not replace red.
    drawer.SetDrawStyle(d2aFIX_STYLE);
    drawer.SetDrawerFill(blue);
    drawer.SetDrawerStroke(*d2aStockStrokeWhite);
    EXPECT_TRUE(drawer.GetDrawerFill().IsSameAs(red));
    drawer.SetDrawStyle(d2aWIREFRAME); // ignored while fixed
    EXPECT_EQ(drawer.GetDrawStyle(), d2aFIX_STYLE);
    // Suspending lets setters work for a while. Resuming brings back the styles held at the
    // freeze, so the blue set in between is dropped and red returns.
    drawer.SuspendFixedStyle();
    drawer.SetDrawerFill(blue);
    EXPECT_TRUE(drawer.GetActiveFill().IsSameAs(blue));
    drawer.ResumeFixedStyle();
    EXPECT_EQ(drawer.GetDrawStyle(), d2aFIX_STYLE);
    EXPECT_TRUE(drawer.GetDrawerFill().IsSameAs(red));
    EXPECT_TRUE(drawer.GetActiveFill().IsSameAs(red));
    // The reset returns to the style in force before the freeze, filled; the wireframe request
    // made while fixed left no trace.
    drawer.ResetFixedStyle();
    EXPECT_EQ(drawer.GetDrawStyle(), d2aFILLED);
}

TEST(Drawer, OpacityScalesTheCachedAlphas)
{
    RecordingDrawer drawer;
    drawer.SetDrawerFill(d2aFill(*wxRED, d2aFILL_SOLID));
    EXPECT_EQ(drawer.GetFillAlpha(), 255);
    // The factor runs to 255, so an opaque 255 becomes 255 * 128 / 255 = 128. Both cached alphas
    // change at once, without setting fill or stroke again.
    drawer.SetOpacityFactor(128);
    EXPECT_EQ(drawer.GetFillAlpha(), 128);
    EXPECT_EQ(drawer.GetStrokeAlpha(), 128);
    drawer.SetDrawerStroke(*d2aStockStrokeTransparent);
    EXPECT_EQ(drawer.GetStrokeAlpha(), 0);
}

TEST(Drawer, CirclesGetNoMorePointsThanPixels)
{
    RecordingDrawer drawer;
    drawer.DrawCircle(10, 10, 1.5);
    // ASSERT rather than EXPECT, since the next line indexes the first entry and must not run on
    // an empty result.
    ASSERT_EQ(drawer.Of("polygon").size(), 1u);
    EXPECT_EQ(drawer.Of("polygon")[0].points.size(), 6u);
    drawer.calls.clear();
    drawer.DrawCircle(50, 50, 40);
    // A lower bound, not an exact count, leaves room to tune the segment number for larger
    // circles.
    EXPECT_GE(drawer.Of("polygon")[0].points.size(), 20u);
    drawer.calls.clear();
    // With no extent there is no outline to build, so the ellipse becomes a single point.
    drawer.DrawEllipse(5, 5, 0, 0);
    EXPECT_EQ(drawer.Of("point").size(), 1u);
}

TEST(Drawer, CloseVerticesMergeAndSmallPolygonsAreOutlined)
{
    RecordingDrawer drawer;
    d2aVertexList list;
    list.AddPoint(0, 0);
    // Close enough to the first vertex to be merged with it, so four vertices reach the device as
    // three.
    list.AddPoint(0.0005, 0.0005);
    list.AddPoint(10, 0);
    list.AddPoint(10, 10);
    drawer.DrawPolygon(&list);
    EXPECT_EQ(drawer.Of("polygon")[0].points.size(), 3u);

    drawer.calls.clear();
    // The 10 by 10 shape is below this threshold, so it is outlined instead of filled. The open
    // polyline lacks the edge between last and first vertex, hence one extra line, whose second
    // point is the last vertex (10, 10).
    drawer.SetPolygonFillThreshold(20);
    drawer.DrawPolygon(&list);
    EXPECT_TRUE(drawer.Of("polygon").empty());
    ASSERT_EQ(drawer.Of("lines").size(), 1u);
    ASSERT_EQ(drawer.Of("line").size(), 1u);
    EXPECT_EQ(drawer.Of("line")[0].points[1], wxPoint2DDouble(10, 10));

    drawer.calls.clear();
    drawer.SetDisableDrawing(true);
    drawer.DrawPolygon(&list);
    drawer.DrawLine(0, 0, 1, 1);
    EXPECT_TRUE(drawer.calls.empty());
}

TEST(Drawer, RoundedRectangleCornersBulgeOutward)
{
    for (double sign : {1.0, -1.0}) {
        RecordingDrawer drawer;
        // A negative size extends the rectangle from (50, 50) towards smaller coordinates, here to
        // (10, 30). The radius must follow the signs, or the corners would leave the rectangle.
        drawer.DrawRoundedRectangle(50, 50, 40 * sign, 20 * sign, 5, false);
        const auto points = drawer.Of("polygon")[0].points;
        // Nine points for each of the four corners; indices 0 to 8 are the first arc.
        ASSERT_EQ(points.size(), 36u);
        d2aBoundingBox box;
        for (const wxPoint2DDouble& p : points)
            box.Expand(p);
        // Rounded corners stay inside the rectangle and touch its edges.
        EXPECT_DOUBLE_EQ(box.GetWidth(), 40);
        EXPECT_DOUBLE_EQ(box.GetHeight(), 20);
        // The first arc starts 5 along x and ends 5 along y. For sign -1 these are (45, 50) and
        // (50, 45).
        EXPECT_EQ(points[0], wxPoint2DDouble(50 + 5 * sign, 50));
        EXPECT_EQ(points[8], wxPoint2DDouble(50, 50 + 5 * sign));
    }
    RecordingDrawer drawer;
    // Radius 0 gives the four plain corners rather than arcs shrunk to repeated points.
    drawer.DrawRoundedRectangle(0, 0, 10, 10, 0, false);
    EXPECT_EQ(drawer.Of("polygon")[0].points.size(), 4u);
}

TEST(Drawer, ClosedCurvesAreFilledByTheOddEvenRule)
{
    RecordingDrawer drawer;
    drawer.DrawCircle(50, 50, 20);
    drawer.DrawEllipticArc(50, 50, 40, 20, 0, 90, false);
    drawer.DrawRoundedRectangle(10, 10, 40, 20, 5, false);
    // Radius 0 is covered separately because it yields a plain rectangle, which needs the same
    // rule.
    drawer.DrawRoundedRectangle(10, 10, 40, 20, 0, false);
    const auto polygons = drawer.Of("polygon");
    ASSERT_EQ(polygons.size(), 4u);
    for (const RecordingDrawer::Call& c : polygons)
        EXPECT_EQ(c.fillStyle, wxODDEVEN_RULE);
}

TEST(Drawer, ArcsAndEllipticArcs)
{
    RecordingDrawer drawer;
    // Width and height 2 mean radius 1. The end angle is below the start, so the sweep has to go
    // on to 90 + 360 = 450 degrees.
    drawer.DrawEllipticArc(0, 0, 2, 2, 270, 90, false);
    auto pie = drawer.Of("polygon")[0].points;
    // From 270 degrees through 0 to 90, then the centre.
    EXPECT_NEAR(pie.front().m_y, -1, 1e-9);
    EXPECT_NEAR(pie[pie.size() - 2].m_y, 1, 1e-9);
    EXPECT_EQ(pie.back(), wxPoint2DDouble(0, 0));
    // A sweep going back from 270 to 90 would pass 180 degrees at x = -1 and fail here. The
    // tolerance absorbs rounding of the cosine at the two ends.
    for (const wxPoint2DDouble& p : pie)
        EXPECT_GE(p.m_x, -1e-9);

    drawer.calls.clear();
    // Equal start and end points mean a full circle, not an empty arc; without a fill it arrives
    // as lines.
    drawer.DrawArc(10, 0, 10, 0, 0, 0, true);
    auto circle = drawer.Of("lines")[0].points;
    EXPECT_NEAR(circle.back().m_x, 10, 1e-9);
    EXPECT_GT(circle.size(), 20u);
    drawer.calls.clear();
    // A radius this close to zero draws nothing at all.
    drawer.DrawArc(1e-7, 0, 0, 1e-7, 0, 0, true);
    EXPECT_TRUE(drawer.calls.empty());
}

TEST(Drawer, PathFillPassThenStrokePassWithoutTheHiddenEdge)
{
    RecordingDrawer drawer;
    d2aVpath path;
    path.MoveTo(0, 0);
    path.LineTo(10, 0);
    path.LineTo(10, 10);
    path.LineTo(0, 10);
    path.Close(false); // closed without a stroke on the closing edge
    drawer.DrawVpath(&path);
    ASSERT_EQ(drawer.Of("polygon").size(), 1u);
    // The fill pass hides the stroke, since a polygon outline would include the closing edge. The
    // stroke pass then draws four points, three edges, and stops at (0, 10). Afterwards the
    // caller's black stroke must be back.
    EXPECT_FALSE(drawer.Of("polygon")[0].strokeVisible);
    auto strokes = drawer.Of("lines");
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].points.size(), 4u);
    EXPECT_TRUE(strokes[0].strokeVisible);
    EXPECT_TRUE(drawer.GetDrawerStroke().IsSameAs(*d2aStockStrokeBlack));

    // A plain closed path is filled and outlined in one polygon.
    drawer.calls.clear();
    d2aVpath closed;
    closed.MoveTo(0, 0);
    closed.LineTo(10, 0);
    closed.LineTo(10, 10);
    closed.Close(true);
    drawer.DrawVpath(&closed);
    ASSERT_EQ(drawer.Of("polygon").size(), 1u);
    EXPECT_TRUE(drawer.Of("polygon")[0].strokeVisible);
    EXPECT_TRUE(drawer.Of("lines").empty());
}

TEST(Drawer, GradientScanFillMapsTheFillPointsToTheDevice)
{
    RecordingDrawer drawer;
    drawer.SetMapping(0, 0, 100, 100, 0, 0, 0.5, 0.5);
    drawer.SetDrawerFill(
        d2aFill(wxColour(0, 0, 0), wxColour(0, 0, 200), wxPoint2DDouble(0, 0), wxPoint2DDouble(0, 5)));
    const wxPoint2DDouble square[] = {{0, 0}, {20, 0}, {20, 10}, {0, 10}};
    // The vertices are taken as device coordinates, while the gradient points are world
    // coordinates: at 0.5 units per pixel the stop at y 5 lands on row 10. Blue thus grows by 200
    // / 10 = 20 a row, and row 5 has 100.
    drawer.FillPolygonScanlines(4, square);
    // Start and stop map to device rows 0 and 10: one colour per row.
    auto rows = drawer.Of("hline");
    // A height of 10 gives ten rows; counting both edges would give eleven.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[5].b, 100);
    EXPECT_EQ(rows[5].x2, 20);
    EXPECT_TRUE(drawer.GetDrawerStroke().IsSameAs(*d2aStockStrokeBlack));

    drawer.calls.clear();
    drawer.SetDrawerFill(d2aFill(*wxRED, d2aFILL_SOLID));
    drawer.FillPolygonScanlines(4, square);
    EXPECT_EQ(drawer.Of("hline").size(), 10u);
    EXPECT_TRUE(drawer.Of("pixel").empty());
}

TEST(Drawer, DevicePrimitivesOfTheBaseAssert)
{
    // The qualified call switches off virtual dispatch, so the base version runs instead of the
    // one the recording class supplies.
    struct Bare : RecordingDrawer {
        void Draw() { d2aDrawer2D::DeviceDrawLines(0, false); }
    } drawer;
    pelkotest::ExpectAsserts expect;
    drawer.Draw();
    EXPECT_TRUE(expect.Saw("if used, must be implemented in derived class"));
}

TEST(BlindDrawer, CountsPassesAndHasNoBuffer)
{
    pelkotest::EnsureStockStyles();
    d2aBlindDrawer2D drawer;
    pelkotest::ExpectAsserts expect;
    // An EndDraw without BeginDraw asserts but still counts, leaving -1. The next BeginDraw only
    // gets back to 0, which is still unbalanced, so it asserts once more.
    drawer.EndDraw();
    EXPECT_TRUE(expect.Saw("d2aBlindDrawer2D, unbalanced BeginDraw EndDraw"));
    EXPECT_EQ(drawer.GetBeginDrawCount(), -1);
    expect.Clear();
    drawer.BeginDraw();
    EXPECT_EQ(expect.Count(), 1u);
    EXPECT_EQ(drawer.GetBeginDrawCount(), 0);

    wxBitmap sub = drawer.GetSubBitmap(wxRect(0, 0, 5, 5));
    EXPECT_TRUE(expect.Saw("d2aBlindDrawer2D has no buffer"));
    // The bitmap returned is 100 wide whatever was asked for, here 5.
    EXPECT_EQ(sub.GetWidth(), 100);
    drawer.BlitBuffer(nullptr, wxRect(0, 0, 1, 1));
    EXPECT_TRUE(expect.Saw("not useful here"));
    EXPECT_FALSE(drawer.GetBuffer().IsOk());
}

TEST(DrawerText, TinyTextBecomesOneLinePerWord)
{
    RecordingDrawer drawer;
    drawer.SetFont(pelkotest::TestFont(2));
    drawer.DrawText("ab cde  f", 10, 10);
    // Words are counted, not gaps: the double space before "f" adds no empty word.
    EXPECT_EQ(drawer.Of("lines").size(), 3u);
    EXPECT_TRUE(drawer.Of("polygon").empty());
    // The text position is a pushed transform, so each way out of DrawText has to pop it.
    EXPECT_EQ(drawer.GetTransformDepth(), 0u);
}

TEST(DrawerText, ReadableTextCrossesEveryCharacterWithoutADeviceFont)
{
    RecordingDrawer drawer;
    drawer.SetFont(pelkotest::TestFont(20));
    // A transparent fill keeps the text background out of the log.
    drawer.SetDrawerFill(*d2aStockFillTransparent);
    drawer.DrawText("a b", 10, 10);
    // The base drawer has no FreeType output: two crossing lines for each
    // character but the space.
    EXPECT_EQ(drawer.Of("lines").size(), 4u);
    // The text background uses the fill, drawn without an outline.
    drawer.calls.clear();
    drawer.SetDrawerFill(d2aFill(*wxWHITE, d2aFILL_SOLID));
    drawer.DrawText("a", 10, 10);
    ASSERT_EQ(drawer.Of("polygon").size(), 1u);
    EXPECT_FALSE(drawer.Of("polygon")[0].strokeVisible);
    // The outline was switched off for the background alone and must be active again.
    EXPECT_TRUE(drawer.GetActiveStroke().IsSameAs(*d2aStockStrokeBlack));
}

TEST(DrawerText, TextOutsideTheClipBoxDrawsNothing)
{
    RecordingDrawer drawer;
    drawer.SetFont(pelkotest::TestFont(20));
    // Far outside the 100 by 100 device, so not even the background is drawn, and the early exit
    // leaves the stack balanced.
    drawer.DrawText("abc", 1000, 1000);
    EXPECT_TRUE(drawer.calls.empty());
    EXPECT_EQ(drawer.GetTransformDepth(), 0u);
    // Characters past the right edge end the loop after the visible ones.
    drawer.SetDrawerFill(*d2aStockFillTransparent);
    // Starting at x 80, few letters fit before the edge. Without the early end the 26 letters
    // would give 52 entries.
    drawer.DrawText("abcdefghijklmnopqrstuvwxyz", 80, 50);
    EXPECT_LT(drawer.Of("lines").size(), 10u);
    EXPECT_GT(drawer.Of("lines").size(), 0u);
}

TEST(BlindDrawer, TextKeepsTheTransformStackBalanced)
{
    pelkotest::EnsureStockStyles();
    d2aBlindDrawer2D drawer;
    drawer.SetFont(pelkotest::TestFont(12));
    drawer.DrawText("Hello", 5, 5);
    // This drawer keeps no log, so the state left behind is what can be checked.
    EXPECT_EQ(drawer.GetTransformDepth(), 0u);
    EXPECT_TRUE(drawer.GetUserToWorld().IsIdentityFlagged());
}

TEST(DrawerText, StrokeFontTextLendsItsPenOnly)
{
    const wxString path = wxFileName::CreateTempFileName("pelko-stroke");
    strokefont::Write(path, strokefont::Bytes(strokefont::Sample()));
    {
        // The inner block ends the drawer, and the font set on it, before the file is removed.
        RecordingDrawer drawer;
        const d2aStroke red(*wxRED, 2, d2aSTROKE_SOLID);
        drawer.SetDrawerStroke(red);
        drawer.SetDrawerFill(*d2aStockFillTransparent);
        drawer.SetFont(d2aFont(path, 20, false, 0));
        drawer.DrawText("AA", 10, 10);
        // Two strokes of the glyph for each character.
        EXPECT_EQ(drawer.Of("lines").size(), 4u);
        // The caller's stroke is active again afterwards; the pen, solid in
        // the active colour, stays current.
        EXPECT_TRUE(drawer.GetActiveStroke().IsSameAs(red));
        EXPECT_FALSE(drawer.GetDrawerStroke().IsSameAs(red));
        EXPECT_EQ(drawer.GetDrawerStroke().GetColour(), *wxRED);
        EXPECT_EQ(drawer.GetDrawerStroke().GetStyle(), d2aSTROKE_SOLID);
        EXPECT_EQ(drawer.GetTransformDepth(), 0u);
    }
    wxRemoveFile(path);
}
