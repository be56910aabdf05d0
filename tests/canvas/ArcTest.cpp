// Arcs and elliptic arcs: points and angles, boxes, hits, drawing, paths,
// arcs through three points and editing.
#include "CanvasTestObjects.h"
#include "ShapeCallRecorder.h"
#include "ShapeEditSupport.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aVectorPath.h>

#include <gtest/gtest.h>

#include <cmath>

using canvastest::LoadText;
using canvastest::SameBox;
using canvastest::SaveText;

namespace
{

bool ArcHit(d2aCanvasObject& shape, double x, double y, int* kind = nullptr)
{
    // No drawing part is given, so the test runs in world coordinates without a view.
    d2aIterC ic;
    d2aHitEvent event(x, y);
    const bool hit = shape.DoIsHitWorld(ic, event);
    // Written after a miss too, so a caller never reads the kind of an earlier hit.
    if (kind)
        *kind = event.GetHitResult().m_hit;
    return hit;
}

const d2aVpath& ArcSegments(const d2aCanvasObjectList& list)
{
    // The reference points into the first object of the list, so the list must outlive its use.
    // That object has to be a d2aVectorPath, or the cast gives null.
    return *wxDynamicCast(list.front().Get(), d2aVectorPath)->GetSegments();
}

d2aBoundingBox ArcUpdatedBox(d2aCanvasObject& shape)
{
    // Update computes the box that GetBbox returns, so the object is marked as pending and updated
    // before the box is read.
    shape.SetPending(true);
    shape.Update(d2aCanvasObject::UpdateAll);
    return shape.GetBbox();
}

void ExpectArcPoint(double x, double y, double ex, double ey)
{
    EXPECT_NEAR(x, ex, 1e-9);
    EXPECT_NEAR(y, ey, 1e-9);
}

} // namespace

TEST(Arc, QuarterPieFromDegrees)
{
    // Centre, radius, start and end in degrees, chord and contour width. Without the chord the
    // figure is a pie that includes the centre.
    d2aSmrtPtr<d2aArc> arc = new d2aArc(0, 0, 10, 0, 90, false, 0);
    EXPECT_EQ(arc->GetX1(), 10);
    EXPECT_EQ(arc->GetY1(), 0);
    // Pi / 2 has no exact double, so its cosine is about 6.1e-17 and ten times that is left where
    // 0 might be expected.
    EXPECT_NEAR(arc->GetX2(), 6.1e-16, 1e-17);
    EXPECT_EQ(arc->GetY2(), 10);
    // The untransformed box is that of the full circle, whatever the angles; only the updated
    // world box follows the quarter.
    EXPECT_TRUE(SameBox(arc->DoGetUnTransformedBbox(0), -10, -10, 10, 10));
    // The world box holds the quarter and the centre only.
    const d2aBoundingBox box = ArcUpdatedBox(*arc);
    EXPECT_NEAR(box.GetMinX(), 0, 1e-9);
    EXPECT_NEAR(box.GetMinY(), 0, 1e-9);
    EXPECT_NEAR(box.GetMaxX(), 10, 1e-9);
    EXPECT_NEAR(box.GetMaxY(), 10, 1e-9);

    std::unique_ptr<d2aCanvasObjectList> list(arc->GetAsCanvasVpaths(false));
    const d2aVpath& path = ArcSegments(*list);
    // 90° is 32 of the 128 steps of a full turn, which gives 33 points on the curve, and the pie
    // adds its centre as the 34th.
    ASSERT_EQ(path.size(), 34u);
    ExpectArcPoint(path[32]->m_x, path[32]->m_y, 0, 10);
    EXPECT_EQ(path[33]->m_x, 0);
    EXPECT_EQ(path[33]->m_y, 0);
    arc->SetChord(true);
    // This destroys the list that path refers to, so path must not be used from here on.
    list.reset(arc->GetAsCanvasVpaths(false));
    EXPECT_EQ(ArcSegments(*list).size(), 33u);

    shapetest::ShapeCallRecorder* drawer = nullptr;
    d2aSmrtPtr<d2aDrawingPart> part = shapetest::ShapePart(drawer);
    d2aIterC ic(part.Get());
    arc->SetChord(false);
    arc->DoRender(ic, 0);
    // The numbers are the start point, the end point, the centre and the chord flag.
    EXPECT_EQ(drawer->Noted("arc").front(), "arc 10 0 0 10 0 0 0");
}

TEST(Arc, EqualPointsDrawNothingAndAreNeverHit)
{
    shapetest::ShapeCallRecorder* drawer = nullptr;
    d2aSmrtPtr<d2aDrawingPart> part = shapetest::ShapePart(drawer);
    d2aIterC ic(part.Get());
    for (double contour : {0.0, 2.0}) {
        d2aSmrtPtr<d2aArc> arc = new d2aArc(0, 0, 10, 30, 30, false, contour);
        arc->DoRender(ic, 0);
        EXPECT_FALSE(ArcHit(*arc, 5, 3));
    }
    // Checked after both rounds, so neither contour width led to a drawing call.
    EXPECT_TRUE(drawer->world.empty());
    // Same direction, another distance: the full circle, still never hit.
    d2aSmrtPtr<d2aArc> turn = new d2aArc(0, 0, 10, 0, 0);
    // Moves the end point from (10, 0) to (5, 0): the angle stays 0, but the points are no longer
    // equal, which is what separates a full circle from nothing.
    d2aArc::PropIdX2->SetValue(turn.Get(), 5.0);
    turn->DoRender(ic, 0);
    EXPECT_FALSE(drawer->Noted("arc").empty());
    EXPECT_FALSE(ArcHit(*turn, 3, 3));
}

TEST(Arc, HitsOfPieAndOpenArc)
{
    d2aSmrtPtr<d2aArc> arc = new d2aArc(0, 0, 10, 0, 90, false, 0);
    int kind = 0;
    EXPECT_TRUE(ArcHit(*arc, 3, 3, &kind));
    EXPECT_EQ(kind, d2aHitResult::HIT_FILL);
    // The same distance from the centre as the hit above, but in the neighbouring quadrants, so
    // the angles decide and not the radius.
    EXPECT_FALSE(ArcHit(*arc, -3, 3));
    EXPECT_FALSE(ArcHit(*arc, 3, -3));
    // With the chord set the inside is no longer part of the figure for a hit. The elliptic arc
    // below differs: its inside is hit with either setting.
    arc->SetChord(true);
    arc->SetEditable(false);
    EXPECT_FALSE(ArcHit(*arc, 3, 3));

    // 20 and 10 are the full width and height, so the half axes are 10 and 5.
    d2aSmrtPtr<d2aEllipticArc> elliptic = new d2aEllipticArc(0, 0, 20, 10, 0, 90);
    for (bool chord : {false, true}) {
        elliptic->SetChord(chord);
        EXPECT_TRUE(ArcHit(*elliptic, 2, 2, &kind));
        EXPECT_EQ(kind, d2aHitResult::HIT_FILL);
        EXPECT_FALSE(ArcHit(*elliptic, -2, 2));
    }
    // 350° to 10° sweeps 20° through 0°.
    d2aSmrtPtr<d2aEllipticArc> across = new d2aEllipticArc(0, 0, 20, 10, 350, 10);
    EXPECT_TRUE(ArcHit(*across, 8, 0.1));
    EXPECT_TRUE(ArcHit(*across, 8, -0.1));
    // (0, 3) lies inside the ellipse but at 90°, outside the 20° swept. Taking the range from 10°
    // to 350° instead would hit it.
    EXPECT_FALSE(ArcHit(*across, 0, 3));
    std::unique_ptr<d2aCanvasObjectList> list(across->GetAsCanvasVpaths(false));
    // 20° is seven whole 128ths of a turn: eight points and the centre.
    EXPECT_EQ(ArcSegments(*list).size(), 9u);
    // Without width there is no inside, so even a point on the remaining line is a miss.
    d2aSmrtPtr<d2aEllipticArc> flat = new d2aEllipticArc(0, 0, 0, 10, 0, 90);
    EXPECT_FALSE(ArcHit(*flat, 0, 1));
}

TEST(Arc, ThroughThreePoints)
{
    // The start and end are relative to the centre. The first two cases pass the same points in
    // opposite order and expect the same arc, from 0° through 90° to 180°, so the ends are swapped
    // where needed. Points on one line get a centre 2e6 away, which leaves the arc almost
    // straight. Equal first and last points give the circle whose diameter runs from the first to
    // the second, here around (0.5, 0.5).
    struct Case {
        wxPoint2DDouble p1, p2, p3;
        double cx, cy, xs, ys, xe, ye;
    } cases[] = {
        {{0, 0}, {1, 1}, {2, 0}, 1, 0, 1, 0, -1, 0},
        {{2, 0}, {1, 1}, {0, 0}, 1, 0, 1, 0, -1, 0},
        {{0, 0}, {1, 0}, {2, 0}, 0, 2e6, 0, -2e6, 2, -2e6},
        {{0, 0}, {1, 1}, {0, 0}, 0.5, 0.5, -0.5, -0.5, -0.5, -0.5},
        {{1, 1}, {1, 1}, {1, 1}, 1, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aArc> arc = new d2aArc();
        arc->SetFromThreePoints(c.p1, c.p2, c.p3);
        const wxPoint2DDouble centre = arc->GetPosition();
        EXPECT_NEAR(centre.m_x, c.cx, 1e-6) << c.p1.m_x << "," << c.p2.m_x;
        EXPECT_NEAR(centre.m_y, c.cy, 1e-6);
        EXPECT_NEAR(arc->GetX1(), c.xs, 1e-6);
        EXPECT_NEAR(arc->GetY1(), c.ys, 1e-6);
        EXPECT_NEAR(arc->GetX2(), c.xe, 1e-6);
        EXPECT_NEAR(arc->GetY2(), c.ye, 1e-6);
    }
}

TEST(Arc, RadiusAndAngleAccessors)
{
    d2aSmrtPtr<d2aArc> arc = new d2aArc();
    d2aArc::PropIdX1->SetValue(arc.Get(), 3.0);
    d2aArc::PropIdY1->SetValue(arc.Get(), 4.0);
    d2aArc::PropIdY2->SetValue(arc.Get(), -2.0);
    // Both points keep their direction and move to distance 5: (3, 4) is there already, and (0,
    // -2) goes to (0, -5).
    arc->SetRadius(5);
    ExpectArcPoint(arc->GetX1(), arc->GetY1(), 3, 4);
    ExpectArcPoint(arc->GetX2(), arc->GetY2(), 0, -5);
    // Brings the end point to distance 1. Setting its angle afterwards puts it at distance 5
    // again, so the radius comes from the start point. The angle properties are in radians.
    d2aArc::PropIdY2->SetValue(arc.Get(), -1.0);
    d2aArc::PropIdEndAngle->SetValue(arc.Get(), M_PI);
    ExpectArcPoint(arc->GetX2(), arc->GetY2(), -5, 0);
    EXPECT_NEAR(d2aArc::PropIdStartAngle->GetPropertyValue(arc.Get()), std::atan2(4, 3), 1e-12);

    const std::string text = SaveText(*arc);
    d2aSmrtPtr<d2aArc> read = LoadText<d2aArc>(text);
    ExpectArcPoint(read->GetX2(), read->GetY2(), -5, 0);
    EXPECT_EQ(canvastest::Attribute(text, "chord"), "false");
    d2aSmrtPtr<d2aEllipticArc> elliptic = new d2aEllipticArc(0, 0, 20, 10, 30, 120, true, 2);
    d2aSmrtPtr<d2aEllipticArc> back = LoadText<d2aEllipticArc>(SaveText(*elliptic));
    EXPECT_EQ(back->GetStart(), 30);
    EXPECT_EQ(back->GetEnd(), 120);
    EXPECT_TRUE(back->GetChord());
    EXPECT_EQ(back->GetContourWidth(), 2);
}

TEST(Arc, TurnedEllipticArcBoxAndEditCopyShowsPie)
{
    // A half ellipse above the axis: its box reaches the top, not the bottom.
    d2aSmrtPtr<d2aEllipticArc> half = new d2aEllipticArc(0, 0, 20, 10, 0, 180, true);
    // Half the height of 10 is 5, so a box of the whole ellipse would begin at -5 instead of 0.
    const d2aBoundingBox box = ArcUpdatedBox(*half);
    EXPECT_NEAR(box.GetMinY(), 0, 1e-9);
    EXPECT_NEAR(box.GetMaxY(), 5, 1e-9);
    EXPECT_NEAR(box.GetMaxX(), 10, 1e-9);

    shapetest::ShapeCallRecorder* drawer = nullptr;
    d2aSmrtPtr<d2aDrawingPart> part = shapetest::ShapePart(drawer);
    d2aIterC ic(part.Get());
    d2aSmrtPtr<d2aArc> arc = new d2aArc(0, 0, 10, 0, 90, true);
    arc->SetEditingRender(true);
    arc->DoRender(ic, 0);
    // The last number is 0 although the chord is set: while editing, the arc is drawn as a pie,
    // and the stored flag must come through unchanged.
    EXPECT_EQ(drawer->Noted("arc").front(), "arc 10 0 0 10 0 0 0");
    EXPECT_TRUE(arc->GetChord());
    half->SetEditingRender(true);
    half->DoRender(ic, 0);
    EXPECT_EQ(drawer->Noted("ellipticarc").back(), "ellipticarc 0 0 20 10 0 180 0");
    EXPECT_TRUE(half->GetChord());
}

TEST(ArcEdit, RadiusAndAngleHandlesCommitOneStep)
{
    // The second argument selects the handle set: 1 starts with the radius and angle handles, 0
    // without them.
    canvastest::EditCopy<d2aArc> edit(new d2aArc(0, 0, 10, 0, 90), 1);
    ASSERT_NE(edit.Handle("_radius_"), nullptr);
    // The angle handle sits at three quarters of the radius, so it does not cover the radius
    // handle at (10, 0).
    EXPECT_EQ(edit.Handle("startangle")->GetPosition(), wxPoint2DDouble(7.5, 0));
    // Dragging changes only the copy, where the end point and the surrounding rectangle follow at
    // once. The original is written on release.
    edit.Drag("_radius_", 20, 0);
    ExpectArcPoint(edit.copy->GetX2(), edit.copy->GetY2(), 0, 20);
    auto* around = wxDynamicCast(edit.copy->Find("around"), d2aRect);
    EXPECT_EQ(around->GetWidth(), 40);
    edit.Release("_radius_");
    EXPECT_EQ(edit.original->GetX1(), 20);
    // The end point's distance plays no part: the figure is the same.
    EXPECT_NEAR(edit.original->GetEndAngle(), M_PI / 2, 1e-12);
    ASSERT_TRUE(edit.Processor().Undo());
    EXPECT_EQ(edit.original->GetX1(), 10);
    // Nothing is left to undo, so the whole drag and release made a single command.
    EXPECT_FALSE(edit.Processor().CanUndo());

    // The start angle keeps the radius; the radius handle follows.
    edit.Drag("startangle", 0, -3);
    // Only the direction of (0, -3) counts. The copy still has radius 20, as the undo acted on the
    // original.
    ExpectArcPoint(edit.copy->GetX1(), edit.copy->GetY1(), 0, -20);
    const wxPoint2DDouble radiusHandle = edit.Handle("_radius_")->GetPosition();
    ExpectArcPoint(radiusHandle.m_x, radiusHandle.m_y, 0, -20);
    // Only the start angle is handed over: the original keeps its radius of 10 although the copy
    // shows 20.
    edit.Release("startangle");
    EXPECT_NEAR(edit.original->GetStartAngle(), -M_PI / 2, 1e-12);
    EXPECT_NEAR(edit.original->GetRadius(), 10, 1e-12);
}

TEST(ArcEdit, TabSwitchesHandleSets)
{
    canvastest::EditCopy<d2aArc> edit(new d2aArc(0, 0, 10, 0, 90), 0);
    EXPECT_EQ(edit.Handle("_radius_"), nullptr);
    // The event is built by hand and given straight to the copy, so the test needs neither a
    // window nor the focus.
    wxKeyEvent tab(wxEVT_CHAR);
    tab.m_keyCode = WXK_TAB;
    edit.copy->ProcessEvent(tab);
    EXPECT_NE(edit.Handle("_radius_"), nullptr);
    edit.copy->ProcessEvent(tab);
    EXPECT_EQ(edit.Handle("_radius_"), nullptr);
}

TEST(ArcEdit, EllipticAngleHandles)
{
    canvastest::EditCopy<d2aEllipticArc> edit(new d2aEllipticArc(0, 0, 20, 10, 0, 45), 1);
    // The order matters: (0, 0) has no direction, so the angle keeps the 270 of the case before
    // it. Angles are counted upwards from 0, which makes (0, -3) 270 and not -90.
    struct Case {
        double x, y, degrees;
    } cases[] = {{0, 3, 90}, {0, -3, 270}, {0, 0, 270}, {5, 0, 0}};
    for (const Case& c : cases) {
        edit.Drag("endangle", c.x, c.y);
        EXPECT_NEAR(edit.copy->GetEnd(), c.degrees, 1e-12) << c.x << "," << c.y;
    }
    edit.Drag("startangle", -5, 0);
    edit.Release("startangle");
    EXPECT_NEAR(edit.original->GetStart(), 180, 1e-12);
    // The copy's end angle was dragged to 0 but its handle was never released, so only the start
    // angle reaches the original.
    EXPECT_EQ(edit.original->GetEnd(), 45);
    ASSERT_TRUE(edit.Processor().Undo());
    EXPECT_EQ(edit.original->GetStart(), 0);
    EXPECT_FALSE(edit.Processor().CanUndo());
}
