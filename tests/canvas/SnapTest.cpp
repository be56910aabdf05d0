/*
 * Checks which point a canvas object offers when another point is snapped to it. Snap() asks the
 * object through RestrictToObject(), starting from a best point that is out of reach, and returns
 * whether a candidate was taken and where it lies. The mask picks the kinds of candidate: 0x1 the
 * position, 0x400 all pins, 0x800 unconnected pins, 0x2000000 box corners and edge midpoints, and
 * 0x2000, 0x4000 and 0x8000 a polygon's vertices, edge midpoints and nearest edge points. Other
 * tests read the same kinds of point as paths from GetSnapVpath().
 */
#include "PinTestObjects.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aVectorPath.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <memory>

using canvastest::Box;
using pintest::Block;
using pintest::PinOf;

namespace
{

// Farther off than any candidate used here, so the threshold alone decides about the first one. A
// result still equal to Far means that nothing was offered.
const wxPoint2DDouble Far{DBL_MAX, DBL_MAX};

// What the object offers to a point at p with the mask and threshold.
std::pair<bool, wxPoint2DDouble> Snap(d2aCanvasObject* object, wxPoint2DDouble p, std::uint32_t mask,
                                      double threshold)
{
    d2aIterC ic;
    wxPoint2DDouble best = Far;
    // best goes in as the point to beat and comes back replaced when a candidate is closer.
    const bool moved = object->RestrictToObject(ic, p, best, mask, threshold);
    return {moved, best};
}

} // namespace

TEST(Snap, SetPointIfCloserNeedsBothAxes)
{
    struct Case {
        wxPoint2DDouble candidate;
        wxPoint2DDouble best;
        double threshold;
        bool taken;
    };
    // A candidate must be under the threshold and nearer than the best in x and in y. For (2, 1)
    // against (1, 2), y improves from 2 to 1 but x worsens from 1 to 2, so it is refused.
    const Case cases[] = {
        {{1, 5}, Far, 4, false},                              // within in x only
        {{1, 2}, Far, 4, true},                               //
        {{2, 1}, {1, 2}, 3, false},                           // nearer in y, farther in x
        {{1, 1}, {1, 2}, 3, false},                           // equal in x is not nearer
        {{0.5, 1}, {1, 2}, 3, true}, {{4, 0}, Far, 4, false}, // the threshold itself is out
    };
    for (const Case& c : cases) {
        wxPoint2DDouble best = c.best;
        EXPECT_EQ(d2aCanvasObject::SetPointIfCloser({0, 0}, c.candidate, best, c.threshold), c.taken)
            << c.candidate.m_x << "," << c.candidate.m_y;
        // A refused candidate must leave best untouched.
        EXPECT_EQ(best, c.taken ? c.candidate : c.best);
    }
}

TEST(Snap, PinsComeBeforePositionAndTheEarlierEqualOneWins)
{
    d2aSmrtPtr<Box> box = Block("box", 0, 0, {{"a", {1, 2}}, {"b", {2, 1}}});
    // Both pins are within 3. Pin a is taken first, and b at (2, 1) cannot replace it because it
    // is farther in x.
    auto [moved, best] = Snap(box.Get(), {0, 0}, 0x400, 3);
    EXPECT_TRUE(moved);
    EXPECT_EQ(best, wxPoint2DDouble(1, 2));
    // The position (0, 0) lies on the point itself and beats both pins.
    std::tie(moved, best) = Snap(box.Get(), {0, 0}, 0x401, 3);
    EXPECT_EQ(best, wxPoint2DDouble(0, 0));
}

TEST(Snap, ConnectedPinsCountOnlyForAllPins)
{
    d2aSmrtPtr<Box> box = Block("box", 0, 0, {{"a", {1, 1}}});
    d2aSmrtPtr<Box> other = Block("other", 1, 1, {{"b", {0, 0}}});
    // The other block stands at (1, 1) with its pin at its origin, so the two joined pins lie on
    // the same spot.
    PinOf(box.Get(), "a")->ConnectTo(PinOf(other.Get(), "b"));
    EXPECT_FALSE(Snap(box.Get(), {0.5, 0.5}, 0x800, 3).first);
    EXPECT_TRUE(Snap(box.Get(), {0.5, 0.5}, 0x400, 3).first);
    // With DoConnect off even the mask for all pins finds none.
    box->SetDoConnect(false);
    EXPECT_FALSE(Snap(box.Get(), {0.5, 0.5}, 0x400, 3).first);
}

TEST(Snap, NoTargetWithoutSnapTo)
{
    d2aSmrtPtr<Box> box = Block("box", 0, 0, {{"a", {1, 1}}});
    box->SetSnapTo(false);
    // The last mask has every bit set: no kind of candidate gets past SnapTo being off.
    for (std::uint32_t mask : {0x1u, 0x400u, 0x2000000u, 0xFFFFFFFFu})
        EXPECT_FALSE(Snap(box.Get(), {0.5, 0.5}, mask, 3).first) << mask;
}

TEST(Snap, BoxCornersAndMidpointsInOrder)
{
    struct Case {
        wxPoint2DDouble point;
        wxPoint2DDouble expected;
    };
    // A 10 x 10 box at (20, 30).
    const Case cases[] = {{{20.5, 30.5}, {20, 30}},
                          {{29.5, 40.2}, {30, 40}},
                          {{20.4, 35.3}, {20, 35}},
                          {{25.2, 29.9}, {25, 30}}};
    d2aSmrtPtr<Box> box = new Box("box", 20, 30);
    for (const Case& c : cases) {
        // With a threshold of 1 a single candidate is in reach, as neighbouring ones are 5 apart.
        // For (20.4, 35.3) the left midpoint (20, 35) is off by 0.4 and 0.3.
        auto [moved, best] = Snap(box.Get(), c.point, 0x2000000, 1);
        EXPECT_TRUE(moved);
        EXPECT_EQ(best, c.expected);
    }
}

TEST(Snap, ZeroHeightBoxTakesTheChildren)
{
    d2aSmrtPtr<Box> line = new Box("line", 0, 0, 10, 0);
    line->Append(new Box("child", 0, 0, 10, 4));
    // The line's own corner (10, 0) is 3.9 away in y and out of reach, so the answer has to come
    // from the child's corner (10, 4), off by 0.2 and 0.1.
    auto [moved, best] = Snap(line.Get(), {10.2, 3.9}, 0x2000000, 1);
    EXPECT_TRUE(moved);
    EXPECT_EQ(best, wxPoint2DDouble(10, 4));
}

TEST(Snap, SnapVpathOfNothingIsOneEmptyPath)
{
    d2aSmrtPtr<Box> box = new Box("box");
    // The caller owns the returned list. A mask of 0 still gives one path, so front() is valid
    // here.
    const std::unique_ptr<d2aCanvasObjectList> paths(box->GetSnapVpath(0));
    ASSERT_EQ(paths->size(), 1u);
    auto* path = wxDynamicCast(paths->front().Get(), d2aVectorPath);
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->GetSegments()->empty());
}

TEST(Snap, SnapVpathListsPinsPositionAndCorners)
{
    d2aSmrtPtr<Box> box = Block("box", 20, 30, {{"free", {1, 1}}, {"joined", {2, 2}}});
    d2aSmrtPtr<Box> other = Block("other", 22, 32, {{"q", {0, 0}}});
    PinOf(box.Get(), "joined")->ConnectTo(PinOf(other.Get(), "q"));
    // Without SnapTo or DoConnect an object still offers its own points.
    box->SetSnapTo(false);
    box->SetDoConnect(false);
    const std::unique_ptr<d2aCanvasObjectList> paths(box->GetSnapVpath(0x800 | 0x1 | 0x2000000));
    const d2aVpath* points = static_cast<d2aVectorPath*>(paths->front().Get())->GetSegments();
    std::vector<wxPoint2DDouble> got;
    for (std::size_t i = 0; i < points->size(); ++i) {
        got.push_back(points->Item(i)->GetPoint());
        // Each point is a move of its own: the path is a set of loose points with no lines between
        // them.
        EXPECT_EQ(points->Item(i)->GetType(), d2aPATHSEG_MOVETO);
    }
    // First the free pin at 20 + 1, 30 + 1, then the position, then the four corners. The joined
    // pin is left out by 0x800, and (20, 30) comes twice, as position and as corner.
    const std::vector<wxPoint2DDouble> expected = {{21, 31}, {20, 30}, {20, 30},
                                                   {20, 40}, {30, 40}, {30, 30}};
    EXPECT_EQ(got, expected);
}

TEST(Snap, PolygonOffersVerticesMidpointsAndNearestEdgePoints)
{
    d2aVertexList* square = new d2aVertexList;
    for (const wxPoint2DDouble& at :
         {wxPoint2DDouble(0, 0), wxPoint2DDouble(10, 0), wxPoint2DDouble(10, 10), wxPoint2DDouble(0, 10)})
        square->push_back(new d2aLineSegment(at.m_x, at.m_y));
    d2aSmrtPtr<d2aPolygonL> polygon = new d2aPolygonL(square);
    // The vertices are relative to the position, so the square covers x from 100 to 110.
    polygon->SetPosXY(100, 0);
    polygon->SetStroke(*wxBLACK, 0.0, d2aSTROKE_SOLID);
    struct Case {
        std::uint32_t features;
        wxPoint2DDouble point;
        bool moved;
        wxPoint2DDouble best;
    };
    // For 0x8000 the point (103, 0.4) drops straight onto the lower edge at (103, 0). The centre
    // (105, 5) is 5 from every vertex in both axes, so best stays Far.
    const Case cases[] = {
        {0x2000, {109.5, 0.5}, true, {110, 0}}, {0x4000, {104.5, 0.8}, true, {105, 0}},
        {0x8000, {103, 0.4}, true, {103, 0}},   {0x2000, {105, 5}, false, Far},
        {0x1, {100.2, 0.3}, true, {100, 0}},
    };
    for (const Case& c : cases) {
        auto [moved, best] = Snap(polygon.Get(), c.point, c.features, 1);
        EXPECT_EQ(moved, c.moved) << c.features;
        EXPECT_EQ(best, c.best) << c.features;
    }
    const std::unique_ptr<d2aCanvasObjectList> paths(polygon->GetSnapVpath(0x2000 | 0x1));
    // The position comes as a path of one point and the vertices as a second path, already moved
    // by the polygon's position.
    ASSERT_EQ(paths->size(), 2u);
    EXPECT_EQ(static_cast<d2aVectorPath*>(paths->front().Get())->GetSegments()->size(), 1u);
    const d2aVpath* outline = static_cast<d2aVectorPath*>(paths->back().Get())->GetSegments();
    EXPECT_EQ(outline->Item(0)->GetPoint(), wxPoint2DDouble(100, 0));
}
