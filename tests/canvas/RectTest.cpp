/*
 * Checks a rectangle that starts at its own origin and has a width and height: its boxes, outline
 * path, hit tests, stored text, drawing, pins and edit handles. The sign of the radius picks the
 * side, positive rounding outward past the box and negative inward, while a contour width lays a
 * band half outside and half inside the outline. The geometry tests build a rectangle and query it
 * directly. The edit tests go through EditCopy, which pairs an original with an edited copy: Drag
 * changes the copy, and Release then brings the result to the original as an undoable command.
 */
#include "../artbase/RecordingDrawer.h"
#include "CanvasTestObjects.h"
#include "ShapeEditSupport.h"
#include "TestSupport.h"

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

// Compares with a tolerance because boxes taken over arcs are calculated and need not hit round
// numbers exactly. Each side has its own expectation, so a failure tells which one is off.
void ExpectBox(const d2aBoundingBox& box, double minx, double miny, double maxx, double maxy)
{
    EXPECT_NEAR(box.GetMinX(), minx, 1e-9);
    EXPECT_NEAR(box.GetMinY(), miny, 1e-9);
    EXPECT_NEAR(box.GetMaxX(), maxx, 1e-9);
    EXPECT_NEAR(box.GetMaxY(), maxy, 1e-9);
}

// The first outline path of a shape, in its own coordinates.
d2aSmrtPtr<d2aVectorPath> Outline(const d2aCanvasObject& shape, bool transform = false)
{
    // The caller owns the returned list, so it is freed on return; the smart pointer is built
    // before that and keeps the path alive. The shape must yield at least one path, since front()
    // on an empty list is undefined, and the cast gives null for another kind of object.
    std::unique_ptr<d2aCanvasObjectList> list(shape.GetAsCanvasVpaths(transform));
    return wxDynamicCast(list->front().Get(), d2aVectorPath);
}

} // namespace

// The box grows on every side by a positive radius plus half the band. For radius 5 and band 2
// that is 5 + 1 = 6, so 20 by 10 becomes (-6, -6) to (26, 16). A negative radius adds nothing.
TEST(Rect, BoxesOfRadiusAndBand)
{
    struct Case {
        double width, height, radius, contour;
        double minx, miny, maxx, maxy;
    } cases[] = {
        {20, 10, 0, 0, 0, 0, 20, 10},
        {20, 10, 5, 0, -5, -5, 25, 15},
        {20, 10, -5, 0, 0, 0, 20, 10},
        {20, 10, 5, 2, -6, -6, 26, 16},
        {-20, 10, 0, 3, -21.5, -1.5, 1.5, 11.5},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aRect> rect = new d2aRect(0, 0, c.width, c.height, c.radius, c.contour);
        EXPECT_TRUE(SameBox(rect->DoGetUnTransformedBbox(0), c.minx, c.miny, c.maxx, c.maxy))
            << c.width << " " << c.radius << " " << c.contour;
        // With 1 as its argument the call leaves out radius and band. A negative width still gives
        // an ordered box, -20 becoming -20 to 0, hence the min and max.
        const d2aBoundingBox bare = rect->DoGetUnTransformedBbox(1);
        EXPECT_TRUE(SameBox(bare, std::min(0.0, c.width), 0, std::max(0.0, c.width), c.height));
    }
}

TEST(Rect, OutlineOfEitherRadiusKeepsQuarterCircles)
{
    // Outward: the corners are centred on the box corners.
    d2aSmrtPtr<d2aRect> outward = new d2aRect(0, 0, 20, 10, 5);
    d2aSmrtPtr<d2aVectorPath> path = Outline(*outward);
    const d2aVpath& out = *path->GetSegments();
    // Stops the test here on a wrong count, because the lines below index up to segment 7.
    ASSERT_EQ(out.size(), 8u);
    EXPECT_EQ(out[0]->GetPoint(), wxPoint2DDouble(0, -5));
    EXPECT_TRUE(out[1]->IsArc());
    // The first arc runs from (0, -5) to (-5, 0), both one radius from the corner (0, 0), which
    // makes it a quarter circle around that corner.
    EXPECT_NEAR(out[1]->m_x, -5, 1e-9);
    EXPECT_NEAR(out[1]->m_y, 0, 1e-9);
    EXPECT_EQ(out[7]->GetClose(), d2aPATHSEG_END_CLOSED);
    EXPECT_EQ(path->GetPathType(), 2);
    ExpectBox(path->DoGetUnTransformedBbox(0), -5, -5, 25, 15);

    // Inward: the path stays within the box.
    d2aSmrtPtr<d2aRect> inward = new d2aRect(0, 0, 20, 10, -5);
    path = Outline(*inward);
    // Rounded inward, the path starts on the top edge one radius in from the corner, at (5, 0).
    EXPECT_EQ((*path->GetSegments())[0]->GetPoint(), wxPoint2DDouble(5, 0));
    bool isPolygon = false;
    // The caller owns the vertex list, and the call reports through its argument whether the
    // points form a closed shape.
    std::unique_ptr<d2aVertexList> vertices(inward->GetAsVertexList(isPolygon));
    EXPECT_TRUE(isPolygon);
    EXPECT_GT(vertices->size(), 8u) << "arcs are flattened";
    ExpectBox(vertices->GetBbox(), 0, 0, 20, 10);
}

TEST(Rect, BandWithoutRadiusIsTwoRectanglesJoinedUnstroked)
{
    d2aSmrtPtr<d2aRect> rect = new d2aRect(0, 0, 20, 10, 0, 2);
    d2aSmrtPtr<d2aVectorPath> path = Outline(*rect);
    const d2aVpath& band = *path->GetSegments();
    // Point 0 starts the outer rectangle and points 1 to 4 leave room for its sides; point 5 jumps
    // to the inner one and point 10 jumps back. A band of 2 puts the outer corner at -1 and the
    // inner at 1.
    ASSERT_EQ(band.size(), 11u);
    EXPECT_EQ(band[0]->GetPoint(), wxPoint2DDouble(-1, -1));
    EXPECT_EQ(band[5]->GetType(), d2aPATHSEG_LINETO_NOSTROKE);
    EXPECT_EQ(band[5]->GetPoint(), wxPoint2DDouble(1, 1));
    EXPECT_EQ(band[10]->GetType(), d2aPATHSEG_LINETO_NOSTROKE);
    EXPECT_EQ(band[10]->GetPoint(), wxPoint2DDouble(-1, -1));
    EXPECT_EQ(band[10]->GetClose(), d2aPATHSEG_END_CLOSED);
    // The band is already part of the geometry, so a width on the path as well would widen it a
    // second time.
    EXPECT_EQ(path->GetContourWidth(), 0);
}

// A point at x = 24 hits the fill of a rectangle 20 wide with radius 5, as its box reaches 25.
// With a band of 3, x = 22 hits the stroke: the margin is the full band, reaching 23, where half
// of it would end at 21.5.
TEST(Rect, HitBoxGrowsByAnOutwardRadiusAndMarginByTheBand)
{
    struct Case {
        double width, radius, contour, px, py;
        int hit;
    } cases[] = {
        {20, 0, 0, 10, 5, d2aHitResult::HIT_FILL},
        {20, 0, 0, 21, 5, d2aHitResult::HIT_NONE},
        {20, 5, 0, 24, 5, d2aHitResult::HIT_FILL},
        {20, -5, 0, 21, 5, d2aHitResult::HIT_NONE},
        {20, 0, 3, 22, 5, d2aHitResult::HIT_STROKE},
        // A negative width lies left of the origin.
        {-20, 0, 0, -10, 5, d2aHitResult::HIT_FILL},
        {-20, 0, 0, 10, 5, d2aHitResult::HIT_NONE},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aRect> rect = new d2aRect(0, 0, c.width, 10, c.radius, c.contour);
        d2aIterC ic;
        // Without this, a margin from the context could turn the near misses at x = 21 into hits.
        ic.SetHitMarginWorld(0);
        d2aHitEvent event(c.px, c.py);
        EXPECT_EQ(rect->DoIsHitWorld(ic, event), c.hit != d2aHitResult::HIT_NONE) << c.px;
        EXPECT_EQ(event.GetHitResult().m_hit, c.hit) << c.px;
    }
}

TEST(Rect, FileWritesRadiusAndBandOnlyWhenSet)
{
    d2aSmrtPtr<d2aRect> plain = new d2aRect(0, 0, 20, 10);
    const std::string text = SaveText(*plain);
    EXPECT_NE(text.find("width=\"20\" height=\"10\""), std::string::npos) << text;
    EXPECT_EQ(text.find("radius"), std::string::npos);
    EXPECT_EQ(text.find("contourwidth"), std::string::npos);
    // The negative radius must come back with its sign, as the sign decides the side of the
    // rounding.
    d2aSmrtPtr<d2aRect> banded = new d2aRect(0, 0, 20, 10, -2, 3);
    d2aSmrtPtr<d2aRect> read = LoadText<d2aRect>(SaveText(*banded));
    EXPECT_EQ(read->GetWidth(), 20);
    EXPECT_EQ(read->GetRadius(), -2);
    EXPECT_EQ(read->GetContourWidth(), 3);
}

// The element has a width but no height, and one without the other is not enough to load.
TEST(Rect, MissingSizeFailsTheLoad)
{
    pelkotest::LogCapture log;
    EXPECT_TRUE(canvastest::LoadFails<d2aRect>("<o classname=\"d2aRect\" width=\"3\"/>"));
}

TEST(Rect, DrawsThroughTheRoundedRectanglePrimitive)
{
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(100, 100, new pelkotest::RecordingDrawer(100, 100));
    // The cast holds only because the part was built on a RecordingDrawer just above.
    auto* drawer = static_cast<pelkotest::RecordingDrawer*>(part->GetDrawer2D());
    drawer->SetMappingUpp(-50, -50, 1, 1);
    d2aIterC ic(part.Get());
    d2aSmrtPtr<d2aRect> rect = new d2aRect(0, 0, 20, 10, 0, 0);
    rect->DoRender(ic, 0);
    EXPECT_EQ(drawer->Of("polygon").size(), 1u);
    // With a band the outline paths are drawn instead.
    drawer->calls.clear();
    rect->SetContourWidth(2);
    rect->DoRender(ic, 0);
    // One area: the outer and the inner rectangle joined, 11 points, not
    // the primitive's four.
    const auto band = drawer->Of("polygon");
    ASSERT_EQ(band.size(), 1u);
    EXPECT_EQ(band[0].points.size(), 11u);
}

TEST(Rect, GeneratedPinsOnTheBoxAndNoDuplicates)
{
    d2aPinClass* pinClass = d2aPinClass::Standard;
    const int task = d2aConnectionGenerator::TaskWireStart;
    // The position (2, 2) does not show in the pins: they are in the rectangle's own coordinates,
    // so the centre is (2, 1), half of 4 by 2, and not (4, 3).
    d2aSmrtPtr<d2aRect> rect = new d2aRect(2, 2, 4, 2);
    rect->SetGeneratePins(false);
    EXPECT_FALSE(rect->GeneratePins(pinClass, task, 0, 0, 0)) << "the flag is clear";
    EXPECT_EQ(rect->GetPinCount(), 0);
    rect->SetGeneratePins(true);
    ASSERT_TRUE(rect->GeneratePins(pinClass, task, 0, 0, 0));
    // The second call also returns true but adds nothing, since a free pin of each name exists.
    // The count stays at the centre plus eight on the border.
    ASSERT_TRUE(rect->GeneratePins(pinClass, task, 0, 0, 0));
    EXPECT_EQ(rect->GetPinCount(), 9);
    d2aPin* centre = rect->HasPinNamed("pinc");
    ASSERT_NE(centre, nullptr);
    EXPECT_TRUE(centre->IsInternal());
    EXPECT_EQ(centre->GetPosition(), wxPoint2DDouble(2, 1));
    EXPECT_EQ(rect->HasPinNamed("pin8")->GetPosition(), wxPoint2DDouble(2, 0));
    EXPECT_EQ(rect->HasPinNamed("pin5")->GetPosition(), wxPoint2DDouble(4, 2));

    // Only a free pin of the name counts: once "pin1" and "pinc" are
    // connected, the next call adds a free one of each at the same place.
    d2aSmrtPtr<d2aRect> other = new d2aRect(0, 0, 4, 2);
    other->SetGeneratePins(true);
    ASSERT_TRUE(other->GeneratePins(pinClass, task, 0, 0, 0));
    d2aPin* first = rect->HasPinNamed("pin1");
    first->ConnectTo(other->HasPinNamed("pin1"));
    centre->ConnectTo(other->HasPinNamed("pinc"));
    ASSERT_TRUE(rect->GeneratePins(pinClass, task, 0, 0, 0));
    EXPECT_EQ(rect->GetPinCount(), 11);
    // The second argument asks for a free pin only, which skips the connected one of the same
    // name.
    d2aPin* free = rect->HasPinNamed("pin1", true);
    ASSERT_NE(free, nullptr);
    EXPECT_NE(free, first);
    EXPECT_EQ(free->GetPosition(), wxPoint2DDouble(0, 0));
    EXPECT_NE(rect->HasPinNamed("pinc", true), centre);
}

// ------------------------------------------------------------------ editing

TEST(Rect, SizeHandleKeepsTheRadiusInProportionOnlyInModeOne)
{
    for (const std::uint16_t mode : {1, 2}) {
        canvastest::EditCopy<d2aRect> edit(new d2aRect(0, 0, 100, 50, 10), mode);
        // The ratio is the smaller side over the radius, 50 / 10 = 5. Mode 1 keeps it, so at 200
        // by 80 the radius becomes 80 / 5 = 16; mode 2 leaves it at 10.
        EXPECT_DOUBLE_EQ(edit.copy->GetRoundingRatio(), 5);
        edit.Drag("handle3", 200, 80);
        EXPECT_EQ(edit.copy->GetWidth(), 200);
        EXPECT_EQ(edit.copy->GetHeight(), 80);
        EXPECT_DOUBLE_EQ(edit.copy->GetRadius(), mode == 1 ? 16 : 10) << mode;
    }
}

TEST(Rect, SizeHandlesMoveTheOriginAndStopAtTheHandleSize)
{
    // A side shorter than this is held to it with its sign kept: dragging handle3 to (3, -2) gives
    // 7 by -7.
    const double F = 7; // the habitat's handle size at scale 1
    struct Case {
        const char* handle;
        double x, y;
        double width, height, originX, originY;
    } cases[] = {
        {"handle3", 200, 300, 200, 300, 0, 0}, {"handle3", -200, -300, -200, -300, 0, 0},
        {"handle3", 3, -2, F, -F, 0, 0},       {"handle1", 40, 20, 60, 80, 40, 20},
        {"handle12", 40, 20, 60, 100, 40, 0},  {"handle41", 40, 20, 100, 80, 0, 20},
        {"handle23", 40, 20, 100, 20, 0, 0},   {"handle1", 98, 95, F, F, 0, 0},
    };
    // Handle1 moves the origin and takes the same amount off the size: at (40, 20) it leaves 60 by
    // 80. Handles 12, 41 and 23 each move one edge, so they ignore one coordinate of the drag.
    for (const Case& c : cases) {
        canvastest::EditCopy<d2aRect> edit(new d2aRect(0, 0, 100, 100), 1);
        edit.Drag(c.handle, c.x, c.y);
        EXPECT_DOUBLE_EQ(edit.copy->GetWidth(), c.width) << c.handle << " " << c.x;
        EXPECT_DOUBLE_EQ(edit.copy->GetHeight(), c.height) << c.handle << " " << c.x;
        EXPECT_EQ(edit.copy->GetPosition(), wxPoint2DDouble(c.originX, c.originY)) << c.handle << " " << c.x;
    }
}

TEST(Rect, HandlesFollowTheNewBox)
{
    canvastest::EditCopy<d2aRect> edit(new d2aRect(0, 0, 10, 10), 1);
    edit.Drag("handle3", 20, 30);
    // The edge handles sit at the middle of their sides, so a new size of 20 by 30 puts them at 15
    // down the left edge and 10 along the top.
    EXPECT_EQ(edit.Handle("handle12")->GetPosition(), wxPoint2DDouble(0, 15));
    EXPECT_EQ(edit.Handle("handle41")->GetPosition(), wxPoint2DDouble(10, 0));
    auto* around = wxDynamicCast(edit.copy->Find("around"), d2aRect);
    ASSERT_NE(around, nullptr);
    EXPECT_EQ(around->GetWidth(), 20);
}

// The radius is the handle's distance from the corner, negative when the handle lies inside the
// box. With width -20 the inside is to the left, so x = -4 gives -4 there but 4 for width 20.
TEST(Rect, RoundingHandle)
{
    struct Case {
        double width, lx, radius;
    } cases[] = {
        {20, 4, -4},
        {20, -4, 4},
        {20, 40, -5}, // held to half the smaller side
        {-20, -4, -4},
    };
    for (const Case& c : cases) {
        canvastest::EditCopy<d2aRect> edit(new d2aRect(0, 0, c.width, 10), 1);
        ASSERT_NE(edit.Handle("__rounding__"), nullptr);
        edit.Drag("__rounding__", c.lx, 0);
        EXPECT_DOUBLE_EQ(edit.copy->GetRadius(), c.radius) << c.width << " " << c.lx;
    }
}

TEST(Rect, ReleaseCommitsOneRectangleEditThatUndoesAsOne)
{
    canvastest::EditCopy<d2aRect> edit(new d2aRect(0, 0, 100, 100, 2), 1);
    edit.Drag("handle1", 40, 20);
    edit.Release("handle1");
    EXPECT_EQ(edit.original->GetWidth(), 60);
    EXPECT_EQ(edit.original->GetHeight(), 80);
    EXPECT_EQ(edit.original->GetPosition(), wxPoint2DDouble(40, 20));
    // The radius follows the size in mode 1: the ratio is 100 / 2 = 50 and the smaller side is now
    // 60, which gives 1.2.
    EXPECT_DOUBLE_EQ(edit.original->GetRadius(), edit.copy->GetRadius());
    ASSERT_TRUE(edit.Processor().Undo());
    EXPECT_EQ(edit.original->GetWidth(), 100);
    EXPECT_EQ(edit.original->GetHeight(), 100);
    EXPECT_EQ(edit.original->GetRadius(), 2);
    EXPECT_EQ(edit.original->GetPosition(), wxPoint2DDouble(0, 0));
    // One undo has restored size, radius and position together; a command left over here would
    // mean the release was split into several.
    EXPECT_FALSE(edit.Processor().CanUndo());
}

TEST(Rect, RotateAndSkewHandles)
{
    canvastest::EditCopy<d2aRect> edit(new d2aRect(0, 0, 10, 10), 2);
    // Straight above the centre (5, 5).
    edit.Drag("rotate", 5, 20);
    EXPECT_NEAR(edit.copy->GetTransformMatrix().GetRotation(), 90, 1e-9);
    double cx, cy;
    // The centre must map onto itself, which shows that the turn is about (5, 5) and not about the
    // origin.
    edit.copy->GetTransformMatrix().TransformPoint(5, 5, cx, cy);
    EXPECT_NEAR(cx, 5, 1e-9);
    EXPECT_NEAR(cy, 5, 1e-9);

    // A skew handle dragged onto the skew's pole stays finite.
    canvastest::EditCopy<d2aRect> skew(new d2aRect(0, 0, 10, 10), 2);
    skew.Drag("skewx", 1000, 5);
    const d2aAffineMatrix& m = skew.copy->GetTransformMatrix();
    EXPECT_TRUE(std::isfinite(m.GetValue(1, 0)));
    // A zero determinant would leave a matrix that cannot be inverted, even with finite values.
    EXPECT_NE(m.GetDeterminant(), 0);
    skew.Release("skewx");
    EXPECT_TRUE(skew.Processor().CanUndo());
}

TEST(Rect, OtherModesAndUnknownHandlesAreLeftToTheBase)
{
    canvastest::EditCopy<d2aRect> edit(new d2aRect(0, 0, 10, 10), 1);
    // The edit starts in mode 1, so its handles exist, and only then is the copy switched to mode
    // 0. The cast matches the 16-bit type of the mode.
    d2aCanvasObject::PropIdEditmode->SetValue(edit.copy.Get(), std::uint16_t(0));
    // The box handles of the base edit the matrix, never the size.
    edit.Send("handle3", wxEVT_MOTION, 20, 20);
    EXPECT_EQ(edit.copy->GetWidth(), 10);
    d2aSmrtPtr<d2aRect> plain = new d2aRect(0, 0, 10, 10);
    plain->SetEditable(false);
    EXPECT_FALSE(plain->DoStartEdit(1, 0)) << "not editable";
}
