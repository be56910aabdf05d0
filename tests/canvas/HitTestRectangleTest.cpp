/*
 * Checks how a point near a rectangle is sorted into fill, stroke or no hit, and which edge or
 * corner is named. One table drives a single test function, which repeats each row with the
 * corners given in other orders, as the answer must not depend on them. Separate tests cover a
 * margin of zero and a negative one.
 */
#include "TestSupport.h"

#include <derav2a/canvas/d2aHitTestRectangle.h>

#include <gtest/gtest.h>

namespace
{

// The members stand in the order the table rows list them, so the braces in each row depend on it.
struct Expected {
    int hit, side, place, index;
};

void ExpectResult(const d2aHitResult& r, const Expected& e, const std::string& what)
{
    EXPECT_EQ(r.m_hit, e.hit) << what;
    EXPECT_EQ(r.m_side, e.side) << what;
    EXPECT_EQ(r.m_place, e.place) << what;
    EXPECT_EQ(r.m_index, e.index) << what;
    // The distance must be 0 for hits and misses alike, so the table has no column for it.
    EXPECT_EQ(r.m_distance, 0.0f) << what;
}

constexpr int HitNone = d2aHitResult::HIT_NONE, HitStroke = d2aHitResult::HIT_STROKE,
              HitFill = d2aHitResult::HIT_FILL;
constexpr int Out = d2aHitResult::SIDE_OUTSIDE, In = d2aHitResult::SIDE_INSIDE;
constexpr int Vertex = d2aHitResult::PLACE_VERTEX, Horizontal = d2aHitResult::PLACE_HORIZONTAL,
              Vertical = d2aHitResult::PLACE_VERTICAL;

} // namespace

// Every row of the border table, reached on a 10 x 10 square with margin 1
// and, for the rows where opposite edges are near at once, on a rectangle
// narrower and lower than twice the margin.
TEST(HitTestRectangle, EveryBorderRowInEitherCornerOrder)
{
    // Edges are numbered 0 and 1 for the smaller and larger x, 2 and 3 for the smaller and larger
    // y. Corners count x first: 0 at the near corner, 1 across in x, 2 across in y, 3 at the far
    // one. Where both sides are within the margin, the larger x wins but the smaller y: (0.1, 5)
    // with width 0.5 gives edge 1, and (5, 0.2) with height 0.5 gives edge 2.
    struct Case {
        double x, y;
        double x2, y2; // the far corner, the near one being (0, 0)
        Expected expected;
    } cases[] = {
        {5, 5, 10, 10, {HitFill, 0, 0, 0}},
        {0.5, 5, 10, 10, {HitStroke, In, Vertical, 0}},
        {-0.5, 5, 10, 10, {HitStroke, Out, Vertical, 0}},
        {9.5, 5, 10, 10, {HitStroke, In, Vertical, 1}},
        {0.1, 5, 0.5, 10, {HitStroke, In, Vertical, 1}},
        {5, 0.5, 10, 10, {HitStroke, In, Horizontal, 2}},
        {0.5, 0.5, 10, 10, {HitStroke, In, Vertex, 0}},
        {9.5, 0.5, 10, 10, {HitStroke, In, Vertex, 1}},
        {0.2, 0.5, 0.5, 10, {HitStroke, In, Vertex, 1}},
        {5, 9.5, 10, 10, {HitStroke, In, Horizontal, 3}},
        {0.5, 9.5, 10, 10, {HitStroke, In, Vertex, 2}},
        {10.5, 10.5, 10, 10, {HitStroke, Out, Vertex, 3}},
        {0.2, 9.5, 0.5, 10, {HitStroke, In, Vertex, 3}},
        {5, 0.2, 10, 0.5, {HitStroke, In, Horizontal, 2}},
        {0.5, 0.2, 10, 0.5, {HitStroke, In, Vertex, 0}},
        {9.5, 0.2, 10, 0.5, {HitStroke, In, Vertex, 1}},
        {0.2, 0.2, 0.5, 0.5, {HitStroke, In, Vertex, 1}},
        {11, 5, 10, 10, {HitNone, 0, 0, 0}},
        // x = min x - margin is itself outside: the tests are strict.
        {-1, 5, 10, 10, {HitNone, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.x) + "," + std::to_string(c.y);
        ExpectResult(HitTestRectangle(c.x, c.y, 0, 0, c.x2, c.y2, 1), c.expected, what);
        // The same rectangle with both corners exchanged; the call after it exchanges x alone.
        ExpectResult(HitTestRectangle(c.x, c.y, c.x2, c.y2, 0, 0, 1), c.expected, what + " swapped");
        ExpectResult(HitTestRectangle(c.x, c.y, c.x2, 0, 0, c.y2, 1), c.expected, what + " mixed");
    }
}

TEST(HitTestRectangle, MarginZeroHitsOnlyTheInside)
{
    // Without a margin there is no stroke band, and the strict comparison fails at x = 10, so the
    // edge itself is a miss while 9.9 is fill.
    ExpectResult(HitTestRectangle(10, 5, 0, 0, 10, 10, 0), {HitNone, 0, 0, 0}, "on the edge");
    ExpectResult(HitTestRectangle(9.9, 5, 0, 0, 10, 10, 0), {HitFill, 0, 0, 0}, "just inside");
}

TEST(HitTestRectangle, NegativeMarginIsReported)
{
    // Has to exist before the call, so that the assertion is recorded.
    pelkotest::ExpectAsserts asserts;
    HitTestRectangle(5, 5, 0, 0, 10, 10, -1);
    EXPECT_TRUE(asserts.Saw("margin >= 0"));
}
