/*
 * Pins down the conventions of d2aStraightLine: which side a sign means, what the integer results
 * stand for and what output arguments hold on failure. Most checks use the line from (0, 0) to
 * (10, 0), so left is +y and expected values can be read off directly.
 */
#include "TestSupport.h"

#include <derav2a/artbase/d2aStraightLine.h>

#include <gtest/gtest.h>

#include <cfloat>

namespace
{
void ExpectPoint(const wxPoint2DDouble& p, double x, double y)
{
    EXPECT_NEAR(p.m_x, x, 1e-9);
    EXPECT_NEAR(p.m_y, y, 1e-9);
}
} // namespace

TEST(StraightLine, OffsetsAndSides)
{
    const d2aStraightLine line(0, 0, 10, 0);
    // Positive offsets go left, which is +y for a line running along +x.
    ExpectPoint(line.OffsetOf({5, 0}, 1), 5, 1);
    ExpectPoint(line.OffsetOf({5, 0}, -1), 5, -1);
    // Distances have the opposite sign to offsets: left is negative here.
    EXPECT_LT(line.SignedDistance({5, 3}), 0);
    ExpectPoint(line.PointAlong(2), 2, 0);
    // With false the distance counts from the end point, so -1 gives x = 10 - 1 = 9.
    ExpectPoint(line.PointAlong(-1, false), 9, 0);

    double d;
    // 0 is left, 1 is right and 2 is within the tolerance of the endless line, so x = 50 still
    // gives 2 below. PointInLine raises that to 3 when the point also lies between the ends.
    EXPECT_EQ(line.PointOnLine({5, 2}, d, 0.1), 0);
    EXPECT_DOUBLE_EQ(d, -2);
    EXPECT_EQ(line.PointOnLine({5, -2}, d, 0.1), 1);
    EXPECT_EQ(line.PointOnLine({50, 0.05}, d, 0.1), 2);
    EXPECT_EQ(line.PointInLine({50, 0.05}, d, 0.1), 2);
    EXPECT_EQ(line.PointInLine({5, 0.05}, d, 0.1), 3);
    EXPECT_EQ(line.PointInLine({10, 0}, d, 0), 3);

    const d2aStraightLine dot(1, 1, 1, 1);
    // A line without length is treated as a point: 0.05 away is inside the tolerance of 0.1, 1
    // away is not.
    EXPECT_EQ(dot.PointInLine({1.05, 1}, d, 0.1), 3);
    EXPECT_EQ(dot.PointInLine({2, 1}, d, 0.1), 0);

    // Here 0 is left, 2 is right and 1 is straight on or straight back, unlike the codes of
    // PointOnLine.
    EXPECT_EQ(line.SideOfEnd(d2aStraightLine(10, 0, 10, 10), 1e-9), 0);
    EXPECT_EQ(line.SideOfEnd(d2aStraightLine(10, 0, 10, -10), 1e-9), 2);
    EXPECT_EQ(line.SideOfEnd(d2aStraightLine(10, 0, 20, 0), 1e-9), 1);
    EXPECT_EQ(line.SideOfEnd(d2aStraightLine(10, 0, 0, 0), 1e-9), 1);
}

TEST(StraightLine, IntersectionsAndProjections)
{
    const d2aStraightLine a(0, 0, 10, 0), b(10, 0, 10, 10);
    // The odd start value shows whether a failed call wrote to out.
    wxPoint2DDouble out(-7, -7);
    ASSERT_TRUE(a.Intersect(b, out));
    ExpectPoint(out, 10, 0);
    // Both lines move 1 to their left: a to y = 1 and b, running upwards, to x = 9.
    ASSERT_TRUE(a.OffsetIntersection(b, 1, out));
    ExpectPoint(out, 9, 1);
    out = {-7, -7};
    EXPECT_FALSE(a.Intersect(d2aStraightLine(0, 5, 10, 5), out));
    EXPECT_FALSE(a.OffsetIntersection(d2aStraightLine(0, 5, 10, 5), 1, out));
    ExpectPoint(out, -7, -7);

    ExpectPoint(a.Project({3, 8}), 3, 0);
    const d2aStraightLine perp = a.Perpendicular({5, 0});
    ExpectPoint(perp.GetBeginPoint(), 5, 20);
    ExpectPoint(perp.GetEndPoint(), 5, -20);

    wxPoint2DDouble nearest;
    // Past the start the nearest point is the end itself: a 3-4-5 triangle gives 5.
    EXPECT_DOUBLE_EQ(a.DistanceToSegment({-3, 4}, &nearest), 5);
    ExpectPoint(nearest, 0, 0);
    EXPECT_DOUBLE_EQ(a.DistanceToSegment({13, 4}, &nearest), 5);
    ExpectPoint(nearest, 10, 0);
    EXPECT_DOUBLE_EQ(a.DistanceToSegment({4, -2}), 2);

    // A flat line is measured vertically: at x = 4 it has y = 2, and 7 - 2 = 5. The steep one
    // below is measured horizontally: at y = 5 it has x = 1, and 4 - 1 = 3.
    EXPECT_DOUBLE_EQ(d2aStraightLine(0, 0, 10, 5).AxisDistance({4, 7}, nearest), 5);
    ExpectPoint(nearest, 4, 2);
    EXPECT_DOUBLE_EQ(d2aStraightLine(0, 0, 2, 10).AxisDistance({4, 5}, nearest), 3);
    // x = 11 is beyond the segment, so there is no distance and nearest is the asked point.
    EXPECT_EQ(a.AxisDistance({11, 1}, nearest), DBL_MAX);
    ExpectPoint(nearest, 11, 1);
    EXPECT_EQ(d2aStraightLine(2, 2, 2, 2).AxisDistance({11, 1}, nearest), DBL_MAX);
    ExpectPoint(nearest, 2, 2);
}
