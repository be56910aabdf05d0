/*
 * Exercises how a polyline makes, finds and moves its pins, finds the nearest point on itself and
 * drops vertices it does not need. The lines are built from plain vertex lists, so expected
 * positions follow by hand from the points and the offset set with SetPosXY. Pin positions are
 * local to the line while most calls take outer coordinates, which is why several tests move the
 * line first.
 */
#include "PinTestObjects.h"
#include "PolylineTestSupport.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

using pintest::Block;
using pintest::PinOf;

using polylinetest::Line;
using polylinetest::Points;

namespace
{

// Pins marked for release are passed over, so one that still sits in the child list on its way out
// is not counted.
int CountNamed(const d2aCanvasObject& object, const wxString& name)
{
    int count = 0;
    for (const d2aCanvasObjectPtr& child : *object.GetChildObjectList())
        if (auto* pin = wxDynamicCast(child.Get(), d2aPin);
            pin && !pin->GetRelease() && pin->GetName() == name)
            ++count;
    return count;
}

d2aSmrtPtr<d2aPolylineL> LShape()
{
    return Line({{0, 0}, {10, 0}, {10, 10}});
}

} // namespace

TEST(PolylinePins, GeneratedPinsAtTheEndsAndOnTheLine)
{
    d2aSmrtPtr<d2aPolylineL> line = LShape();
    EXPECT_FALSE(line->GeneratePins(d2aPinClass::Standard, d2aConnectionGenerator::TaskConnect, 4, 1, 0));
    EXPECT_FALSE(line->HasChildren());

    line->SetGeneratePins(true);
    line->SetPosXY(100, 0);
    // With the line at x = 100 the point (104, 1) is (4, 1) locally, and the dynamic pin lands on
    // the first edge at (4, 0).
    ASSERT_TRUE(line->GeneratePins(d2aPinClass::Standard, d2aConnectionGenerator::TaskConnect, 104, 1, 0));
    d2aPin* begin = line->FindBeginPin();
    d2aPin* end = line->FindEndPin();
    d2aPin* dynamic = PinOf(line.Get(), "dynamic");
    ASSERT_TRUE(begin && end && dynamic);
    EXPECT_TRUE(begin->IsTemporaryPin());
    EXPECT_FALSE(begin->IsDynamicPin());
    EXPECT_EQ(end->GetPosition(), wxPoint2DDouble(10, 10));
    EXPECT_TRUE(dynamic->IsDynamicPin());
    EXPECT_EQ(dynamic->GetPosition(), wxPoint2DDouble(4, 0));
    EXPECT_EQ(dynamic->GetMode(), d2aPin::PinCanConnect);
    EXPECT_TRUE(line->GetVisiblechilds());

    // Again: the end pins stay, one more pin on the line.
    line->GeneratePins(d2aPinClass::Standard, d2aConnectionGenerator::TaskConnect, 110, 5, 0);
    // Comparing pointers shows that the begin pin was kept, not replaced by an equal one. The
    // point (110, 5) is (10, 5) locally, on the second edge.
    EXPECT_EQ(line->FindBeginPin(), begin);
    EXPECT_EQ(CountNamed(*line, "begin"), 1);
    EXPECT_EQ(CountNamed(*line, "dynamic"), 2);
}

// A pin of another object over the line: the line makes pins to meet it;
// its own pins and an edit copy make none.
TEST(PolylinePins, PinsForAPinThatTouchesTheLine)
{
    d2aSmrtPtr<d2aPolylineL> line = LShape();
    line->SetGeneratePins(true);
    line->Update(d2aCanvasObject::UpdateAll);
    d2aSmrtPtr<canvastest::Box> block = Block("block", 0, 0, {{"p", {6, 0}}});
    d2aIterC ic;
    ic.SetHitMarginWorld(0.5);
    EXPECT_TRUE(line->GeneratePinToConnect(ic, PinOf(block.Get(), "p"), 0.5, true));
    ASSERT_TRUE(PinOf(line.Get(), "dynamic"));
    EXPECT_EQ(PinOf(line.Get(), "dynamic")->GetPosition(), wxPoint2DDouble(6, 0));
    EXPECT_FALSE(line->GeneratePinToConnect(ic, PinOf(block.Get(), "p"), 0.5, false));
    // The unconnected generated pins went at once.
    EXPECT_EQ(PinOf(line.Get(), "dynamic"), nullptr);
    // This pin lies where the block's pin lies, so the refusal is due to its owner and not to its
    // position.
    d2aPin* own = line->AddPin("own", 6, 0, 0, d2aPinClass::Standard);
    EXPECT_FALSE(line->GeneratePinToConnect(ic, own, 0.5, true));

    d2aSmrtPtr<d2aPolylineL> copy =
        static_cast<d2aPolylineL*>(line->Clone(clone_deep | d2aCanvasObject::CloneSetOriginal));
    // Pin generation is switched on for the copy as well; otherwise the refusal could stem from
    // the switch and prove nothing about edit copies.
    copy->SetGeneratePins(true);
    copy->Update(d2aCanvasObject::UpdateAll);
    EXPECT_FALSE(copy->GeneratePinToConnect(ic, PinOf(block.Get(), "p"), 0.5, true));
}

TEST(PolylinePins, NearestPointsEuclideanAndByAxis)
{
    d2aSmrtPtr<d2aPolylineL> line = LShape();
    // The axis column is the closest point reached by a purely horizontal or vertical move. From
    // (-2, 1) the nearest point is the vertex (0, 0), but a vertical move misses the line and a
    // horizontal one meets the second edge at (10, 1).
    struct Case {
        wxPoint2DDouble point;
        wxPoint2DDouble nearest;
        wxPoint2DDouble axis;
    } cases[] = {
        {{4, 3}, {4, 0}, {4, 0}},
        {{9, 5}, {10, 5}, {10, 5}},
        {{-2, 1}, {0, 0}, {10, 1}},
        {{12, 13}, {10, 10}, {-1, -1}}, // no axis move reaches the line
    };
    for (const Case& c : cases) {
        double x = -1, y = -1;
        ASSERT_TRUE(line->FindNearestPoint(nullptr, c.point.m_x, c.point.m_y, x, y));
        EXPECT_EQ(wxPoint2DDouble(x, y), c.nearest);
        // A failed axis search must leave the outputs at -1; the same value in the axis column
        // marks the case expected to fail.
        x = y = -1;
        EXPECT_EQ(line->FindNearestPointAxis(nullptr, c.point.m_x, c.point.m_y, x, y), c.axis.m_x != -1);
        EXPECT_EQ(wxPoint2DDouble(x, y), c.axis);
    }

    // Moved and seen through a further matrix: points in its coordinates.
    line->SetPosXY(100, 0);
    // The line's offset and this matrix add up to (100, 50), so (104, 53) is (4, 3) locally, and
    // its nearest point (4, 0) comes back as (104, 50).
    const d2aAffineMatrix world(0, 50);
    double x = 0, y = 0;
    ASSERT_TRUE(line->FindNearestPoint(&world, 104, 53, x, y));
    EXPECT_EQ(wxPoint2DDouble(x, y), wxPoint2DDouble(104, 50));

    d2aSmrtPtr<d2aPolylineL> point = Line({{1, 1}});
    EXPECT_FALSE(point->FindNearestPoint(nullptr, 0, 0, x, y));
    EXPECT_FALSE(point->FindNearestPointAxis(nullptr, 0, 0, x, y));
}

TEST(PolylinePins, DynamicPinMovesOntoTheLine)
{
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing("pins");
    d2aSmrtPtr<d2aPolylineL> line = Line({{0, 0}, {10, 0}});
    line->SetPosXY(100, 0);
    drawing->Append(line.Get());
    d2aPin* pin = line->AddPin("dynamic", 8, 0, d2aPin::FlagDynamic, d2aPinClass::Standard);

    // The point is in the parent's coordinates, the pin's position local.
    EXPECT_TRUE(line->MoveDynamicPinCloseTo(pin, {103, 1}, false));
    EXPECT_EQ(pin->GetPosition(), wxPoint2DDouble(3, 0));
    EXPECT_FALSE(line->MoveDynamicPinCloseTo(pin, {103, 1}, false));

    // With undo, one step of the drawing's history.
    EXPECT_TRUE(line->MoveDynamicPinCloseTo(pin, {106, -2}, true));
    EXPECT_EQ(pin->GetPosition(), wxPoint2DDouble(6, 0));
    // The earlier move was made without undo and left no step, so one undo leads back to (3, 0)
    // and not to the first position (8, 0).
    EXPECT_TRUE(drawing->GetCanvasCommandProcessor()->Undo());
    EXPECT_EQ(pin->GetPosition(), wxPoint2DDouble(3, 0));

    pelkotest::ExpectAsserts asserts;
    d2aSmrtPtr<d2aPin> stranger = new d2aPin(nullptr, "stranger", d2aPinClass::Standard, 0, 0);
    // The pin is made dynamic so that its missing parent is the reason for the refusal.
    stranger->SetDynamicPin(true);
    EXPECT_FALSE(line->MoveDynamicPinCloseTo(stranger.Get(), {103, 1}, false));
    EXPECT_TRUE(asserts.Saw("pin->GetParent() == this"));
}

TEST(PolylinePins, VerticesFoundByPinAndIndex)
{
    d2aSmrtPtr<d2aPolylineL> line = LShape();
    d2aPin* onSecond = line->AddPin("a", 10, 4, 0, d2aPinClass::Standard);
    d2aPin* off = line->AddPin("b", 5, 5, 0, d2aPinClass::Standard);
    // The edge from vertex 1 to vertex 2 has index 1. The pin at (5, 5) is 5 away from both edges,
    // far outside the tolerance of 0.1.
    EXPECT_EQ(line->FindSegmentIndexAtPin(onSecond, 0.1), 1);
    EXPECT_EQ(line->FindSegmentAtPin(onSecond, 0.1), line->GetSegments()->Item(1));
    EXPECT_EQ(line->FindSegmentIndexAtPin(off, 0.1), -1);
    EXPECT_EQ(line->FindSegmentAtPin(off, 0.1), nullptr);

    line->SetPosXY(0, 100);
    // Index -1 stands for the last vertex: (10, 10) plus the offset gives (10, 110). Index 3 is
    // past the end and leaves the outputs at -7.
    struct Case {
        int index;
        bool transform;
        wxPoint2DDouble expected;
    } cases[] = {
        {0, true, {0, 100}}, {-1, true, {10, 110}}, {2, false, {10, 10}},
        {1, false, {10, 0}}, {3, false, {-7, -7}},
    };
    for (const Case& c : cases) {
        double x = -7, y = -7;
        line->GetPosXYPoint(c.index, x, y, c.transform);
        EXPECT_EQ(wxPoint2DDouble(x, y), c.expected) << c.index;
    }
}

TEST(PolylinePins, RedundantVerticesAreRemoved)
{
    // Without the axis flag a vertex goes when the line turns back there, as at (10, 0) before (5,
    // 0), or when it repeats its neighbour; one on a straight run stays. The axis mode drops those
    // too, but not on an oblique run, so (1, 1) is kept.
    struct Case {
        const char* name;
        std::initializer_list<wxPoint2DDouble> points;
        bool axis; // RemoveRedundantAxisPoints, else RemoveRedundantPoints with doubles
        const char* expected;
    } cases[] = {
        {"turning back", {{0, 0}, {10, 0}, {5, 0}, {5, 5}}, false, "0,0 5,0 5,5"},
        {"straight on", {{0, 0}, {5, 0}, {10, 0}}, false, "0,0 5,0 10,0"},
        {"doubles", {{0, 0}, {0, 0}, {4, 4}, {4, 4}}, false, "0,0 4,4"},
        {"axis", {{0, 0}, {0, 0}, {10, 0}, {20, 0}, {20, 5}}, true, "0,0 20,0 20,5"},
        {"axis oblique", {{0, 0}, {1, 1}, {2, 2}}, true, "0,0 1,1 2,2"},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aPolylineL> line = Line(c.points);
        if (c.axis)
            line->RemoveRedundantAxisPoints();
        else
            line->RemoveRedundantPoints(nullptr, true);
        EXPECT_EQ(Points(*line), c.expected) << c.name;
    }

    // An arc in the middle stays.
    d2aSmrtPtr<d2aPolylineL> arc = Line({{0, 0}});
    arc->GetSegments()->push_back(new d2aArcSegment(10, 0, 5, 3));
    arc->AddPoint(20, 0);
    arc->RemoveRedundantAxisPoints();
    EXPECT_EQ(arc->GetSegments()->size(), 3u);
}

// The removals are repeated on the object an edit copy stands for, as
// commands of its drawing, so that both lists end alike.
TEST(PolylinePins, RemovalsAreRepeatedOnTheMirror)
{
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing("mirror");
    d2aSmrtPtr<d2aPolylineL> original = Line({{0, 0}, {0, 0}, {10, 0}, {5, 0}, {5, 5}});
    drawing->Append(original.Get());
    d2aSmrtPtr<d2aPolylineL> copy = static_cast<d2aPolylineL*>(original->Clone(clone_deep));
    // Two vertices go: the repeated (0, 0) and the turning point (10, 0). Each removal is a
    // command of its own on the original, hence the two undo steps below.
    copy->RemoveRedundantPoints(original.Get(), true);
    EXPECT_EQ(Points(*copy), "0,0 5,0 5,5");
    EXPECT_EQ(Points(*original), Points(*copy));
    d2aCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    EXPECT_TRUE(processor->Undo());
    EXPECT_TRUE(processor->Undo());
    EXPECT_EQ(Points(*original), "0,0 0,0 10,0 5,0 5,5");
}
