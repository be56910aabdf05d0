// The origin marker, the centred rectangle and the arrowhead.
#include "CanvasTestObjects.h"
#include "ShapeCallRecorder.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aArrow.h>
#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aOrigin.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aRectC.h>
#include <derav2a/canvas/d2aVectorPath.h>

#include <gtest/gtest.h>

#include <sstream>

using canvastest::LoadText;
using canvastest::SameBox;
using canvastest::SaveText;
using shapetest::ShapeCallRecorder;

namespace
{

// The points of the one vector path of a shape's outline.
std::vector<wxPoint2DDouble> PrimitiveOutlinePoints(const d2aCanvasObject& shape, bool transform = false)
{
    std::vector<wxPoint2DDouble> points;
    // The caller owns the returned list, so it goes into a unique_ptr. The coordinates are copied
    // out and stay valid after the list is gone.
    std::unique_ptr<d2aCanvasObjectList> list(shape.GetAsCanvasVpaths(transform));
    EXPECT_EQ(list->size(), 1u);
    const auto* path = wxDynamicCast(list->front().Get(), d2aVectorPath);
    for (size_t i = 0; i < path->GetSegments()->size(); ++i)
        points.emplace_back((*path->GetSegments())[i]->m_x, (*path->GetSegments())[i]->m_y);
    return points;
}

// The point is taken in the shape's own coordinates, without its placement: the rectangle placed
// at 5,6 further down is hit at 0,0. The result is written on a miss as well.
bool PrimitiveHitAt(d2aCanvasObject& shape, double x, double y, double margin = 0, d2aHitResult* result = nullptr)
{
    d2aIterC ic;
    ic.SetHitMarginWorld(margin);
    d2aHitEvent event(x, y);
    const bool hit = shape.DoIsHitWorld(ic, event);
    if (result)
        *result = event.GetHitResult();
    return hit;
}

// True only if the load fails and the expected message was logged, so a failure for another reason
// does not count. The capture has to exist before the load starts.
bool PrimitiveLoadFails(const std::string& text, d2aObject* into, const std::string& message)
{
    pelkotest::LogCapture log;
    std::istringstream stream(text);
    d2aIOHandlerXmlSerIn in;
    const bool loaded = in.Load(stream, into);
    return !loaded && log.Contains(message);
}

} // namespace

TEST(Origin, ArmsCutToWholeUnitsBoxAndHitsEverywhere)
{
    d2aSmrtPtr<d2aOrigin> origin = new d2aOrigin();
    // Only the horizontal arm is set; the vertical one keeps its default of 100. The box uses the
    // exact 2.7, while the drawn line is cut to whole units and runs from -2 to 2.
    origin->SetWidth(2.7);
    EXPECT_TRUE(SameBox(origin->DoGetUnTransformedBbox(0), -2.7, -100, 2.7, 100));

    ShapeCallRecorder* drawer = nullptr;
    // The drawer pointer is null until ShapePart sets it; the part then renders into that
    // recorder.
    d2aSmrtPtr<d2aDrawingPart> part = shapetest::ShapePart(drawer);
    d2aIterC ic(part.Get());
    origin->DoRender(ic, 0);
    EXPECT_EQ(drawer->Noted("line"), (std::vector<std::string>{"line -2 0 2 0", "line 0 -100 0 100"}));

    // Hidden while origins are switched off (as an instance of a cameleon
    // does while it shows its diagram).
    drawer->world.clear();
    // The switch is static, so it is turned on again right after the one render it is meant for,
    // before anything is checked.
    d2aOrigin::SetDrawOrigins(false);
    origin->DoRender(ic, 0);
    d2aOrigin::SetDrawOrigins(true);
    EXPECT_TRUE(drawer->world.empty());

    d2aHitResult result;
    // The point lies far outside the box of 2.7 by 100 and still counts as a hit on the fill.
    EXPECT_TRUE(PrimitiveHitAt(*origin, 500, -500, 0, &result));
    EXPECT_EQ(result.m_hit, d2aHitResult::HIT_FILL);

    // The arms are not stored.
    EXPECT_TRUE(SameBox(LoadText<d2aOrigin>(SaveText(*origin))->DoGetUnTransformedBbox(0), -100, -100, 100, 100));
}

TEST(RectC, BoxDrawingAndOutline)
{
    // A negative width gives the same box as a positive one, with minimum and maximum in order.
    d2aSmrtPtr<d2aRectC> negative = new d2aRectC(0, 0, -20, 10);
    EXPECT_TRUE(SameBox(negative->DoGetUnTransformedBbox(0), -10, -5, 10, 5));
    // A positive radius is added outside the given size: 20 x 10 with radius 3 reaches 10 + 3 = 13
    // and 5 + 3 = 8 from the centre, and is drawn as 26 x 16.
    d2aSmrtPtr<d2aRectC> rounded = new d2aRectC(0, 0, 20, 10, 0, 3);
    EXPECT_TRUE(SameBox(rounded->DoGetUnTransformedBbox(0), -13, -8, 13, 8));

    ShapeCallRecorder* drawer = nullptr;
    d2aSmrtPtr<d2aDrawingPart> part = shapetest::ShapePart(drawer);
    d2aIterC ic(part.Get());
    rounded->DoRender(ic, 0);
    // A negative radius rounds inward: the size stays 20 x 10 and the drawer receives the radius
    // as a positive 3.
    d2aSmrtPtr<d2aRectC> inward = new d2aRectC(0, 0, 20, 10, 0, -3);
    inward->DoRender(ic, 0);
    EXPECT_EQ(drawer->Noted("centerrect"),
              (std::vector<std::string>{"centerrect 0 0 26 16 3", "centerrect 0 0 20 10 3"}));

    // Width 0: drawn rounded, converted to the plain four points.
    d2aSmrtPtr<d2aRectC> flat = new d2aRectC(0, 0, 0, 10, 0, 3);
    EXPECT_EQ(PrimitiveOutlinePoints(*flat).size(), 4u);
    // A rounded outline is centred on the origin, for a negative width too.
    for (double width : {20.0, -20.0}) {
        d2aSmrtPtr<d2aRectC> shape = new d2aRectC(0, 0, width, 10, 0, -3);
        d2aBoundingBox box;
        for (const wxPoint2DDouble& p : PrimitiveOutlinePoints(*shape))
            box.Expand(p.m_x, p.m_y);
        EXPECT_TRUE(SameBox(box, -10, -5, 10, 5)) << width;
    }
}

TEST(RectC, TurnedPlacedStoredAndHit)
{
    // The fifth argument is the angle in degrees. A quarter turn leaves 1 or -1 off the diagonal
    // of the matrix, and the absolute value keeps the check free of the turning direction.
    d2aSmrtPtr<d2aRectC> rect = new d2aRectC(5, 6, 8, 6, 90);
    const d2aAffineMatrix& m = rect->GetTransformMatrix();
    EXPECT_NEAR(m.GetValue(2, 0), 5, 1e-12);
    EXPECT_NEAR(m.GetValue(2, 1), 6, 1e-12);
    EXPECT_NEAR(std::fabs(m.GetValue(0, 1)), 1, 1e-12);

    const std::string text = SaveText(*rect);
    // A radius of 0 is left out of the stored text, and reading a text without one gives 0 again.
    EXPECT_EQ(canvastest::Attribute(text, "radius"), "(none)");
    d2aSmrtPtr<d2aRectC> read = LoadText<d2aRectC>(text);
    EXPECT_EQ(read->GetWidth(), 8);
    EXPECT_EQ(read->GetHeight(), 6);
    EXPECT_EQ(read->GetRadius(), 0);
    EXPECT_EQ(rect->GetPropertyIdByName("Radius"), d2aRectC::PropIdRadius);

    // Width alone is not enough: height is mandatory, and its absence makes the whole load fail.
    d2aSmrtPtr<d2aRectC> blank = new d2aRectC();
    EXPECT_TRUE(PrimitiveLoadFails("<o classname=\"d2aRectC\" width=\"3\"/>", blank.Get(), "No such attribute: height"));

    d2aHitResult result;
    EXPECT_TRUE(PrimitiveHitAt(*rect, 0, 0, 0, &result));
    EXPECT_EQ(result.m_hit, d2aHitResult::HIT_FILL);
    // Half the width of 8 is 4, so 4.5 misses by 0.5 with no margin and is reached with a margin
    // of 1.
    EXPECT_FALSE(PrimitiveHitAt(*rect, 4.5, 0));
    EXPECT_TRUE(PrimitiveHitAt(*rect, 4.5, 0, 1));
}

// A resize request places a width-and-height shape at the box's minimum
// corner with the box's width and its height negated.
TEST(WidthAndHeight, AResizeRequestFitsTheShapeToItsBox)
{
    d2aSmrtPtr<d2aWH> shapes[] = {new d2aRect(0, 0, 5, 5), new d2aEllipse(0, 0, 5, 5)};
    for (const d2aSmrtPtr<d2aWH>& shape : shapes) {
        d2aCanvasObjectEvent resize(nullptr, shape.Get(), wxEVT_CANVASOBJECT_RESIZE_EVENT);
        // The box from 10,20 to 40,60 is 30 wide and 40 high, which gives the width 30 and the
        // height -40 below.
        resize.SetBbox(d2aBoundingBox(10, 20, 40, 60));
        shape->ProcessEvent(resize);
        const d2aWH& wh = *shape;
        EXPECT_EQ(wh.GetPosition(), wxPoint2DDouble(10, 20)) << wh.GetClassInfo()->GetClassName();
        EXPECT_EQ(wh.GetWidth(), 30);
        EXPECT_EQ(wh.GetHeight(), -40);
    }
}

TEST(Arrow, OutlineBoxAndNotch)
{
    d2aSmrtPtr<d2aArrow> arrow = new d2aArrow();
    const std::vector<wxPoint2DDouble> points = PrimitiveOutlinePoints(*arrow);
    ASSERT_EQ(points.size(), 4u);
    // The tip is at the origin and the arrow opens towards positive x. The third point is the
    // notch, at 20 on the axis between the two base corners at 40.
    const wxPoint2DDouble expected[] = {{0, 0}, {40, 5}, {20, 0}, {40, -5}};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(points[i], expected[i]) << i;
    EXPECT_TRUE(SameBox(arrow->DoGetUnTransformedBbox(0), 0, -5, 40, 5));

    // Here the notch, at 50, lies beyond the base at 40, but the box still ends at 40: it is made
    // from the tip and the base corners alone.
    d2aSmrtPtr<d2aArrow> kite = new d2aArrow(0, 0, 40, 50, 10);
    EXPECT_TRUE(SameBox(kite->DoGetUnTransformedBbox(0), 0, -5, 40, 5));

    // The outer edge is at x * 5 / 40, so 3.75 at x = 30 and 1.25 at x = 10. The notch edge runs
    // from 20,0 to 40,5 and is at 2.5 for x = 30. So 30,3 lies between the two edges, 30,0 falls
    // into the notch and 10,2 is outside.
    struct Case {
        double x, y;
        bool hit;
    } cases[] = {{10, 0, true}, {30, 3, true}, {30, 0, false}, {10, 2, false}};
    for (const Case& c : cases)
        EXPECT_EQ(PrimitiveHitAt(*arrow, c.x, c.y), c.hit) << c.x << "," << c.y;

    // The spline flag reaches the drawer but not the path.
    d2aSmrtPtr<d2aArrow> curved = new d2aArrow(0, 0, 40, 20, 10, true);
    EXPECT_EQ(PrimitiveOutlinePoints(*curved).size(), 4u);
    ShapeCallRecorder* drawer = nullptr;
    d2aSmrtPtr<d2aDrawingPart> part = shapetest::ShapePart(drawer);
    d2aIterC ic(part.Get());
    curved->DoRender(ic, 0);
    EXPECT_EQ(drawer->Noted("polygonlist"),
              (std::vector<std::string>{"polygonlist 4 1 " + std::to_string(int(wxWINDING_RULE))}));
}

TEST(Arrow, StoredWithMandatoryLengths)
{
    // All lengths differ, so two attributes swapped on writing or reading would show.
    d2aSmrtPtr<d2aArrow> arrow = new d2aArrow(1, 2, 30, 15, 8, true);
    d2aSmrtPtr<d2aArrow> read = LoadText<d2aArrow>(SaveText(*arrow));
    EXPECT_EQ(read->GetL1(), 30);
    EXPECT_EQ(read->GetL2(), 15);
    EXPECT_EQ(read->GetBase(), 8);
    EXPECT_TRUE(read->GetSpline());

    d2aSmrtPtr<d2aArrow> blank = new d2aArrow();
    EXPECT_TRUE(
        PrimitiveLoadFails("<o classname=\"d2aArrow\" l1=\"3\" b=\"2\"/>", blank.Get(), "No such attribute: l2"));
    // Without a base the arrow collapses onto its axis.
    d2aSmrtPtr<d2aArrow> thin = LoadText<d2aArrow>("<o classname=\"d2aArrow\" l1=\"3\" l2=\"2\"/>");
    // Unlike l2, a missing base does not fail the load; it reads as 0.
    EXPECT_EQ(thin->GetBase(), 0);
}
