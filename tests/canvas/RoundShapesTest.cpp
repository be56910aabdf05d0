// Circles and ellipses: hits, tight boxes, outlines, pins and editing.
#include "CanvasTestObjects.h"
#include "ShapeCallRecorder.h"
#include "ShapeEditSupport.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aVectorPath.h>

#include <gtest/gtest.h>

#include <cmath>

using canvastest::LoadText;
using canvastest::SameBox;
using canvastest::SaveText;

namespace
{

// Runs one hit test with the given stroke extend and margin and returns the kind of hit. The side
// is written only if the caller passes a pointer for it.
int RoundHitKind(d2aCanvasObject& shape, double x, double y, double extend, double margin, int* side = nullptr)
{
    d2aIterC ic;
    ic.SetStrokeWorldExtend(extend);
    ic.SetHitMarginWorld(margin);
    d2aHitEvent event(x, y);
    const bool hit = shape.DoIsHitWorld(ic, event);
    // The return value and the stored result have to agree: true goes with a kind other than
    // HIT_NONE.
    EXPECT_EQ(hit, event.GetHitResult().m_hit != d2aHitResult::HIT_NONE);
    if (side)
        *side = event.GetHitResult().m_side;
    return event.GetHitResult().m_hit;
}

// "fill", "inside", "outside" or "none".
std::string RoundHitName(d2aCanvasObject& shape, double x, double y, double extend, double margin)
{
    // The side matters only for a stroke hit; a stroke hit whose side is not SIDE_INSIDE is named
    // "outside".
    int side = 0;
    switch (RoundHitKind(shape, x, y, extend, margin, &side)) {
    case d2aHitResult::HIT_FILL:
        return "fill";
    case d2aHitResult::HIT_STROKE:
        return side == d2aHitResult::SIDE_INSIDE ? "inside" : "outside";
    default:
        return "none";
    }
}

// Returns the box after a forced update. The object is marked pending first, so that Update
// computes the box anew for a matrix that was just set.
d2aBoundingBox RoundUpdatedBox(d2aCanvasObject& shape)
{
    shape.SetPending(true);
    shape.Update(d2aCanvasObject::UpdateAll);
    return shape.GetBbox();
}

// Compares within 1e-9, because turned shapes get their boxes from roots and sines. An invalid box
// never matches.
bool RoundNearBox(const d2aBoundingBox& box, double minx, double miny, double maxx, double maxy)
{
    const double e = 1e-9;
    return box.GetValid() && std::fabs(box.GetMinX() - minx) < e && std::fabs(box.GetMinY() - miny) < e &&
           std::fabs(box.GetMaxX() - maxx) < e && std::fabs(box.GetMaxY() - maxy) < e;
}

} // namespace

TEST(Circle, HitsOfTheRing)
{
    // Radius 10 and contour width 2 make a band from 9 to 11. Inside and outside refer to this
    // band, not to the disc, so the hole counts as outside: 9.2 is inside, 8.5 outside. The edges
    // are not symmetric: 11 is inside but 9 is outside, and with the extend of 0.5 the distance
    // 8.5 is still met while 11.5 is not.
    d2aSmrtPtr<d2aCircle> ring = new d2aCircle(0, 0, 10, 2);
    const struct {
        double d;
        const char* expected;
    } cases[] = {{10, "fill"},   {9.2, "inside"},  {11, "inside"}, {9, "outside"},
                 {11.2, "outside"}, {8, "none"}, {11.5, "none"}, {8.5, "outside"}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHitName(*ring, c.d, 0, 0.5, 0), c.expected) << c.d;
    // The ellipse ignores its contour width.
    d2aSmrtPtr<d2aEllipse> plain = new d2aEllipse(0, 0, 20, 10);
    // If the width of 4 counted, the band would reach from 8 to 12 on the x axis, and the points 8
    // and 11 would tell the two ellipses apart.
    d2aSmrtPtr<d2aEllipse> banded = new d2aEllipse(0, 0, 20, 10, 4);
    for (double x : {0.0, 8.0, 9.8, 10.3, 11.0})
        EXPECT_EQ(RoundHitName(*plain, x, 0, 0.5, 0), RoundHitName(*banded, x, 0, 0.5, 0)) << x;
    // The half-height is 5 and the extend 0.5, so 4.8 and 5.2 lie on the stroke, on either side of
    // the outline, and 2 lies in the fill.
    EXPECT_EQ(RoundHitName(*plain, 0, 4.8, 0.5, 0), "inside");
    EXPECT_EQ(RoundHitName(*plain, 0, 5.2, 0.5, 0), "outside");
    EXPECT_EQ(RoundHitName(*plain, 0, 2, 0.5, 0), "fill");

    // A circle of no size is met only near its centre, on its outside.
    d2aSmrtPtr<d2aCircle> dot = new d2aCircle();
    // The extend and the margin add up: 0.3 is beyond either 0.2 but within their sum of 0.4, and
    // 0.5 is beyond the sum.
    EXPECT_EQ(RoundHitName(*dot, 0.3, 0, 0.2, 0.2), "outside");
    EXPECT_EQ(RoundHitName(*dot, 0.5, 0, 0.2, 0.2), "none");
    EXPECT_TRUE(SameBox(dot->DoGetUnTransformedBbox(0), 0, 0, 0, 0));
}

TEST(Circle, TurnedAndScaledCircleHasTheEllipsesBox)
{
    d2aSmrtPtr<d2aCircle> circle = new d2aCircle(0, 0, 10);
    d2aAffineMatrix m;
    // The order matters. Scaling comes first and gives half-axes 20 and 10, which the rotation
    // then tilts; a circle rotated first would stay a circle and end as an upright ellipse.
    m.Scale(2, 1, 0, 0);
    m.Rotate(45, 0, 0);
    circle->SetTransformMatrix(m);
    // An ellipse of half-axes 20 and 10 turned by 45°: sqrt((400 + 100) / 2).
    const double e = std::sqrt(250.0);
    // The value is about 15.8. Turning the corners of the untransformed box would give (20 + 10) /
    // sqrt(2), about 21.2, so this also shows that the box is tight.
    EXPECT_TRUE(RoundNearBox(RoundUpdatedBox(*circle), -e, -e, e, e));
    d2aSmrtPtr<d2aEllipse> ellipse = new d2aEllipse(0, 0, 40, 20);
    d2aAffineMatrix turn;
    turn.Rotate(45, 0, 0);
    ellipse->SetTransformMatrix(turn);
    EXPECT_TRUE(RoundNearBox(RoundUpdatedBox(*ellipse), -e, -e, e, e));
    // The contour band reaches half its width further.
    d2aSmrtPtr<d2aCircle> ring = new d2aCircle(5, 0, 10, 2);
    // The outer radius is 10 + 2 / 2 = 11 about (5, 0), which gives x from -6 to 16 and y from -11
    // to 11.
    EXPECT_TRUE(RoundNearBox(RoundUpdatedBox(*ring), -6, -11, 16, 11));
    // The untransformed box leaves out both the position (5, 0) and the contour band.
    EXPECT_TRUE(SameBox(ring->DoGetUnTransformedBbox(1), -10, -10, 10, 10));
}

TEST(Circle, OutlinesAndDrawing)
{
    d2aSmrtPtr<d2aCircle> ring = new d2aCircle(0, 0, 10, 2);
    // The caller owns the returned list, and the path below is a reference into it.
    std::unique_ptr<d2aCanvasObjectList> list(ring->GetAsCanvasVpaths(false));
    const d2aVpath& path = *wxDynamicCast(list->front().Get(), d2aVectorPath)->GetSegments();
    // Stops here on another size, because the checks below index up to 6 and cast segments 1 and 4
    // to arcs without a test.
    ASSERT_EQ(path.size(), 7u);
    // Outer circle through +x, inner through -x, joined by unstroked lines.
    EXPECT_EQ(path[0]->m_y, 11);
    EXPECT_EQ(static_cast<d2aVpathArcSegment*>(path[1])->m_midX, 11);
    // The inner radius is 10 - 2 / 2 = 9, as the outer one is 10 + 2 / 2 = 11.
    EXPECT_EQ(path[3]->m_y, 9);
    EXPECT_EQ(static_cast<d2aVpathArcSegment*>(path[4])->m_midX, -9);
    EXPECT_EQ(path[3]->GetType(), d2aPATHSEG_LINETO_NOSTROKE);
    EXPECT_EQ(path[6]->GetType(), d2aPATHSEG_LINETO_NOSTROKE);
    // Only the last segment closes the ring, and it closes it plainly.
    EXPECT_EQ(path[2]->GetClose(), d2aPATHSEG_END_OPEN);
    EXPECT_EQ(path[6]->GetClose(), d2aPATHSEG_END_CLOSED);

    d2aSmrtPtr<d2aEllipse> ellipse = new d2aEllipse(0, 0, 40, 20, 3);
    // This frees the ring's list, so the reference to its path must not be used from here on.
    list.reset(ellipse->GetAsCanvasVpaths(false));
    auto* vpath = wxDynamicCast(list->front().Get(), d2aVectorPath);
    EXPECT_EQ(vpath->GetSegments()->size(), 128u);
    EXPECT_EQ(vpath->GetContourWidth(), 3);
    // Segment 32 of 128 is a quarter of the way round, where the outline is at half the height of
    // 20.
    EXPECT_NEAR((*vpath->GetSegments())[32]->m_y, -10, 1e-12);

    shapetest::ShapeCallRecorder* drawer = nullptr;
    d2aSmrtPtr<d2aDrawingPart> part = shapetest::ShapePart(drawer);
    d2aIterC ic(part.Get());
    d2aSmrtPtr<d2aCircle> plain = new d2aCircle(0, 0, 10);
    plain->DoRender(ic, 0);
    d2aSmrtPtr<d2aEllipse> flat = new d2aEllipse(0, 0, 40, 20);
    flat->DoRender(ic, 0);
    EXPECT_EQ(drawer->Noted("circle"), (std::vector<std::string>{"circle 0 0 10"}));
    EXPECT_EQ(drawer->Noted("ellipse").back(), "ellipse 0 0 40 20");
    // A ring goes through its path: no circle primitive.
    drawer->world.clear();
    ring->DoRender(ic, 0);
    EXPECT_TRUE(drawer->Noted("circle").empty());
    EXPECT_FALSE(drawer->calls.empty());
}

TEST(Circle, StoredWithRequiredRadius)
{
    d2aSmrtPtr<d2aCircle> circle = new d2aCircle(3, 4, 10);
    const std::string text = SaveText(*circle);
    // A contour width of zero is not written, and a missing one is read back as zero.
    EXPECT_EQ(canvastest::Attribute(text, "contourwidth"), "(none)");
    d2aSmrtPtr<d2aCircle> read = LoadText<d2aCircle>(text);
    EXPECT_EQ(read->GetRadius(), 10);
    EXPECT_EQ(read->GetContourWidth(), 0);
    d2aSmrtPtr<d2aEllipse> ellipse = new d2aEllipse(0, 0, 40, 20, 1.5);
    d2aSmrtPtr<d2aEllipse> back = LoadText<d2aEllipse>(SaveText(*ellipse));
    EXPECT_EQ(back->GetWidth(), 40);
    EXPECT_EQ(back->GetContourWidth(), 1.5);
    // The capture has to exist before the failing load, to catch the message about the missing
    // radius.
    pelkotest::LogCapture log;
    EXPECT_TRUE(canvastest::LoadFails<d2aCircle>("<o classname=\"d2aCircle\"/>"));
    EXPECT_TRUE(log.Contains("No such attribute: radius"));
}

TEST(Circle, PinsOnTheOutlineOnlyOnce)
{
    d2aPinClass* pinClass = d2aPinClass::Standard;
    const int task = d2aConnectionGenerator::TaskWireStart;
    d2aSmrtPtr<d2aEllipse> ellipse = new d2aEllipse(0, 0, 40, 20);
    ellipse->SetGeneratePins(true);
    ASSERT_TRUE(ellipse->GeneratePins(pinClass, task, 0, 0, 0));
    const wxPoint2DDouble pin2 = ellipse->HasPinNamed("pin2")->GetPosition();
    // The pin is at 45 degrees on the ellipse: 20 * cos 45 = 14.14 and 10 * sin 45 = 7.07.
    EXPECT_NEAR(pin2.m_x, 14.142135623730951, 1e-12);
    EXPECT_NEAR(pin2.m_y, 7.0710678118654755, 1e-12);

    d2aSmrtPtr<d2aCircle> circle = new d2aCircle(0, 0, 10);
    circle->SetGeneratePins(true);
    ASSERT_TRUE(circle->GeneratePins(pinClass, task, 0, 0, 0));
    // The second call reports success as well, though it finds its pins in place and the count
    // stays at 9.
    ASSERT_TRUE(circle->GeneratePins(pinClass, task, 0, 0, 0));
    EXPECT_EQ(circle->GetPinCount(), 9);
    EXPECT_EQ(circle->HasPinNamed("pin7")->GetPosition(), wxPoint2DDouble(-10, 0));
    // A connected outline pin still counts; a connected centre pin does not.
    d2aSmrtPtr<d2aCircle> other = new d2aCircle(0, 0, 10);
    other->SetGeneratePins(true);
    other->GeneratePins(pinClass, task, 0, 0, 0);
    circle->HasPinNamed("pin1")->ConnectTo(other->HasPinNamed("pin1"));
    circle->HasPinNamed("pinc")->ConnectTo(other->HasPinNamed("pinc"));
    ASSERT_TRUE(circle->GeneratePins(pinClass, task, 0, 0, 0));
    // The 9 pins and one new, free centre pin; nothing is added for the connected pin1.
    EXPECT_EQ(circle->GetPinCount(), 10);
}

TEST(CircleEdit, RadiusHandleAndGuideCommittedAsOneStep)
{
    canvastest::EditCopy<d2aCircle> edit(new d2aCircle(0, 0, 2), 1);
    ASSERT_NE(edit.Handle("__radius__"), nullptr);
    // The new radius is the distance from the centre to (3, 4), sqrt(9 + 16) = 5. The guide
    // rectangle follows, from -5 with a width of 10.
    edit.Drag("__radius__", 3, 4);
    EXPECT_EQ(edit.copy->GetRadius(), 5);
    auto* around = wxDynamicCast(edit.copy->Find("around"), d2aRect);
    ASSERT_NE(around, nullptr);
    EXPECT_EQ(around->GetPosition(), wxPoint2DDouble(-5, -5));
    EXPECT_EQ(around->GetWidth(), 10);
    // The drag changes the copy alone; the original keeps its radius until the release.
    EXPECT_EQ(edit.original->GetRadius(), 2);
    edit.Release("__radius__");
    EXPECT_EQ(edit.original->GetRadius(), 5);
    ASSERT_TRUE(edit.Processor().Undo());
    EXPECT_EQ(edit.original->GetRadius(), 2);
    // Nothing is left after one undo, so the whole drag went in as a single step.
    EXPECT_FALSE(edit.Processor().CanUndo());

    // Other modes: the box handles; the ellipse always has those.
    canvastest::EditCopy<d2aCircle> box(new d2aCircle(0, 0, 2), 0);
    EXPECT_EQ(box.Handle("__radius__"), nullptr);
    canvastest::EditCopy<d2aEllipse> ellipse(new d2aEllipse(0, 0, 20, 10), 1);
    EXPECT_EQ(ellipse.Handle("__radius__"), nullptr);
    EXPECT_NE(ellipse.copy->GetChildObjectList()->size(), 0u);
}
