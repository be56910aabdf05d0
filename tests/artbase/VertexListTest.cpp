/*
 * Exercises arc geometry and the list of line and arc segments built on it: copying, editing,
 * flattening, measuring, transforming, hit testing and even spacing. A segment stores its end
 * point, and an arc also a point on its curve; the start comes from the segment before it, so most
 * arc calls need that neighbour. In a closed list the first segment's neighbour is the last one.
 * Many operations change the list in place, which is why tests copy it first. Expected points are
 * mostly worked out on circles of radius 1 or 100.
 */
#include "GeometryFixtures.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aHitTest.h>
#include <derav2a/artbase/d2aVertexList.h>

#include <gtest/gtest.h>

#include <cmath>

using pelkotest::ExpectAsserts;

namespace
{

} // namespace

TEST(ArcCircle, CalcCircleCases)
{
    // The middle point picks the direction, and a positive sweep runs counter-clockwise: from (1,
    // 0) to (0, 1) by way of (0, -1) is -270 degrees. When start and end coincide, the middle
    // point is taken as the opposite side, so (2, 0) and (0, 0) give centre (1, 0). An end 1e-7
    // away still counts as the same, being within the 1e-6 passed in.
    struct Case {
        const char* what;
        double px, py, mx, my, ex, ey;
        bool valid;
        double radius, cx, cy, sweep;
    } cases[] = {
        {"ccw half", 1, 0, 0, 1, -1, 0, true, 1, 0, 0, M_PI},
        {"cw half", 1, 0, 0, -1, -1, 0, true, 1, 0, 0, -M_PI},
        {"ccw quarter", 1, 0, M_SQRT1_2, M_SQRT1_2, 0, 1, true, 1, 0, 0, M_PI / 2},
        {"cw three quarters", 1, 0, 0, -1, 0, 1, true, 1, 0, 0, -3 * M_PI / 2},
        {"full circle", 2, 0, 0, 0, 2, 0, true, 1, 1, 0, -2 * M_PI},
        {"near full circle", 2, 0, 0, 0, 2 + 1e-7, 0, true, 1, 1, 0, -2 * M_PI},
    };
    for (const auto& c : cases) {
        d2aArcCircle out;
        EXPECT_EQ(d2aCalcArcCircle(c.px, c.py, c.mx, c.my, c.ex, c.ey, 1e-6, out), c.valid) << c.what;
        EXPECT_NEAR(out.radius, c.radius, 1e-9) << c.what;
        EXPECT_NEAR(out.centreX, c.cx, 1e-9) << c.what;
        EXPECT_NEAR(out.centreY, c.cy, 1e-9) << c.what;
        EXPECT_NEAR(out.sweep, c.sweep, 1e-9) << c.what;
    }
    // Collinear points: invalid, the centre far away but finite.
    d2aArcCircle line;
    EXPECT_FALSE(d2aCalcArcCircle(0, 0, 1, 0, 2, 0, 1e-6, line));
    EXPECT_TRUE(std::isfinite(line.centreX) && std::isfinite(line.centreY));

    d2aLineSegment previous(1, 0);
    // The constructor takes the end point first, then the middle point. The start is the separate
    // previous segment.
    d2aArcSegment arc(-1, 0, 0, 1);
    double r, cx, cy, a0, am, a1, sweep;
    EXPECT_TRUE(arc.CalcCircle(previous, 1e-6, r, cx, cy, a0, am, a1, sweep));
    EXPECT_NEAR(am, M_PI / 2, 1e-12);
    EXPECT_NEAR(arc.Length(previous), M_PI, 1e-12);
    // With its three points in a line there is no usable circle, so the length falls back to the
    // straight distance from start to end.
    d2aArcSegment flat(2, 0, 1, 0);
    d2aLineSegment origin(0, 0);
    EXPECT_DOUBLE_EQ(flat.Length(origin), 2);
}

TEST(ArcCircle, InArcBothWays)
{
    // Angles are compared modulo a full turn. Going clockwise from 0 to 90 degrees covers the
    // other three quarters, so 180 is inside there and outside the other way. In the last check
    // -0.1 lies on the way from 270 degrees through 0 to 0.5.
    EXPECT_TRUE(InArc(M_PI / 4, 0, M_PI / 2, false));
    EXPECT_FALSE(InArc(M_PI, 0, M_PI / 2, false));
    EXPECT_TRUE(InArc(M_PI, 0, M_PI / 2, true));
    EXPECT_TRUE(InArc(-0.1, 3 * M_PI / 2, 0.5, false));
}

TEST(ArcCircle, MidPointPlacement)
{
    d2aLineSegment previous(1, 0);
    for (bool clockwise : {false, true}) {
        // The middle point (5, 5) is a placeholder off the circle, which SetMidForDirection must
        // replace. The same end points then give a quarter turn or a three quarter turn, told
        // apart by the sign of the sweep.
        d2aArcSegment arc(0, 1, 5, 5);
        arc.SetMidForDirection(previous, 0, 0, 1, clockwise);
        d2aArcCircle c;
        ASSERT_TRUE(arc.CalcCircle(previous, 1e-6, c));
        EXPECT_NEAR(c.radius, 1, 1e-12);
        EXPECT_EQ(c.sweep < 0, clockwise);
    }
    d2aArcSegment bulge(10, 0, 5, 1);
    d2aLineSegment start(0, 0);
    // The given point is projected onto the perpendicular bisector. Between (0, 0) and (10, 0)
    // that is the line x = 5, so (3, 4) becomes (5, 4).
    bulge.SetMidOnBisector(start, 3, 4);
    EXPECT_NEAR(bulge.m_midX, 5, 1e-12);
    EXPECT_NEAR(bulge.m_midY, 4, 1e-12);
}

TEST(VertexList, CopiesAreIndependent)
{
    d2aVertexList a = Points({{0, 0}, {10, 0}});
    a.push_back(new d2aArcSegment(0, 0, 5, 5));
    a.front()->m_mark = 1;
    // The copy must own new segment objects while keeping marks and arc types. With shared
    // segments, moving a point in b would move it in a as well.
    d2aVertexList b(a);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_NE(b.front(), a.front());
    EXPECT_EQ(b.front()->m_mark, 1u);
    EXPECT_TRUE(b.back()->GetArc());
    b.SetSegmentPoint(b.Item(1), 20, 0, true);
    EXPECT_EQ(a.Item(1)->m_x, 10);
    d2aVertexList c;
    c = a;
    EXPECT_EQ(c.size(), 3u);
    // IndexOf looks for the same object, not the same coordinates: the copied front segment has an
    // equal point and still gives -1.
    EXPECT_EQ(a.IndexOf(c.front()), -1);
    EXPECT_EQ(a.IndexOf(a.Item(2)), 2);
}

TEST(VertexList, InsertAndRotate)
{
    d2aVertexList list;
    list.Insert(0, new d2aLineSegment(1, 1));
    // An index equal to the size appends; a smaller one moves the later points back.
    list.Insert(1, new d2aLineSegment(3, 3));
    list.Insert(1, new d2aLineSegment(2, 2));
    EXPECT_EQ(PointsOf(list), (std::vector<wxPoint2DDouble>{{1, 1}, {2, 2}, {3, 3}}));
    {
        // An index past the size raises an assert and leaves the list as it was.
        ExpectAsserts expect;
        list.Insert(7, new d2aLineSegment(9, 9));
        EXPECT_TRUE(expect.Saw("index higher than list size"));
    }
    EXPECT_EQ(list.size(), 3u);

    // Rotating keeps the cyclic order, so a closed outline keeps its shape and only its starting
    // point changes.
    list.MakeFirst(std::next(list.begin(), 2));
    EXPECT_EQ(PointsOf(list), (std::vector<wxPoint2DDouble>{{3, 3}, {1, 1}, {2, 2}}));
    EXPECT_EQ(list.NextWrapped(std::prev(list.end())), list.begin());
}

TEST(VertexList, CircleAndArcs)
{
    // A circle is one single arc whose end point is also its start. Here (2, 0) and the opposite
    // point (0, 0) give centre (1, 0) and radius 1.
    d2aVertexList circle;
    circle.push_back(new d2aArcSegment(2, 0, 0, 0));
    wxPoint2DDouble centre;
    double radius = 0;
    EXPECT_TRUE(circle.IsCircle(centre, radius));
    EXPECT_EQ(centre, wxPoint2DDouble(1, 0));
    EXPECT_EQ(radius, 1);
    EXPECT_TRUE(circle.HasArcs());

    d2aVertexList two = Points({{2, 0}});
    two.push_back(new d2aArcSegment(0, 0, 1, 1));
    EXPECT_FALSE(two.IsCircle(centre, radius));
    EXPECT_FALSE(Points({{0, 0}}).HasArcs());
}

TEST(VertexList, RemoveRedundant)
{
    // A point goes when it lies within the tolerance of the one before it. In a closed list the
    // first point is compared with the last, so the first (0, 0) goes and the result starts at
    // (10, 0). One point remains even if they all coincide.
    struct Case {
        const char* what;
        std::vector<wxPoint2DDouble> in;
        bool closed;
        double tolerance;
        std::vector<wxPoint2DDouble> out;
    } cases[] = {
        {"closed repeat of first", {{0, 0}, {10, 0}, {10, 10}, {0, 0}}, true, 0, {{10, 0}, {10, 10}, {0, 0}}},
        {"open keeps ends",
         {{0, 0}, {10, 0}, {10, 10}, {0, 0}},
         false,
         0,
         {{0, 0}, {10, 0}, {10, 10}, {0, 0}}},
        {"near duplicates", {{0, 0}, {0.05, 0}, {5, 0}, {5, 0.01}}, false, 0.1, {{0, 0}, {5, 0}}},
        {"single closed point", {{3, 3}}, true, 0, {{3, 3}}},
        {"all the same closed", {{3, 3}, {3, 3}, {3, 3}}, true, 0, {{3, 3}}},
    };
    for (const auto& c : cases) {
        d2aVertexList list;
        for (const auto& p : c.in)
            list.AddPoint(p.m_x, p.m_y);
        list.RemoveRedundant(c.closed, c.tolerance);
        EXPECT_EQ(PointsOf(list), c.out) << c.what;
    }
    // Comparing end points alone would drop a full circle, since it ends where it starts.
    d2aVertexList withArc = Points({{0, 0}});
    withArc.push_back(new d2aArcSegment(0, 0, 1, 1));
    EXPECT_FALSE(withArc.RemoveRedundant(false, 0)) << "an arc back to its start stays";
}

TEST(VertexList, MovingAPointKeepsArcsRound)
{
    d2aVertexList list = Points({{1, 0}});
    list.push_back(new d2aArcSegment(-1, 0, 0, 1));
    list.AddPoint(-1, -5);
    // Moving an arc's end leaves the old middle point unfit for the new shape, so it has to be
    // placed anew without reversing the direction.
    list.SetSegmentPoint(list.Item(1), 0, -1, false);
    auto* arc = static_cast<d2aArcSegment*>(list.Item(1));
    d2aArcCircle c;
    ASSERT_TRUE(arc->CalcCircle(*list.front(), 1e-6, c));
    EXPECT_NEAR(std::hypot(arc->m_midX - c.centreX, arc->m_midY - c.centreY), c.radius, 1e-9);
    EXPECT_GT(c.sweep, 0) << "keeps running counter-clockwise";

    // Moving the point before an arc (the closing neighbour wraps round).
    d2aVertexList ring = Points({{1, 0}});
    ring.push_back(new d2aArcSegment(-1, 0, 0, 1));
    // The moved point is the start of the arc after it, so that arc needs a new middle point
    // although its own end stays. Passing true treats the list as closed.
    ring.SetSegmentPoint(ring.front(), 2, 0, true);
    arc = static_cast<d2aArcSegment*>(ring.Item(1));
    ASSERT_TRUE(arc->CalcCircle(*ring.front(), 1e-6, c));
    EXPECT_NEAR(std::hypot(arc->m_midX - c.centreX, arc->m_midY - c.centreY), c.radius, 1e-9);
}

TEST(VertexList, ConvertArcsToLines)
{
    d2aVertexList half = Points({{100, 0}});
    half.push_back(new d2aArcSegment(-100, 0, 0, 100));
    // An aberration of 0 is not taken literally: the finest step of one degree would give 180
    // pieces. The 21 entries are the start plus 20 points, 9 degrees apart.
    half.ConvertToLines(0);
    ASSERT_EQ(half.size(), 21u) << "20 pieces even though 16 would do";
    for (size_t i = 1; i < 21; ++i) {
        const d2aLineSegment* s = half.Item(i);
        EXPECT_EQ(s->m_fromArc, 1u);
        EXPECT_NEAR(std::hypot(s->m_x, s->m_y), 100, 1e-9);
        EXPECT_NEAR(s->m_x, 100 * std::cos(i * M_PI / 20), 1e-9);
        EXPECT_NEAR(s->m_y, 100 * std::sin(i * M_PI / 20), 1e-9);
    }

    // An arc without a circle turns into one plain line, and it carries no arc mark because
    // nothing was approximated.
    d2aVertexList collinear = Points({{0, 0}});
    collinear.push_back(new d2aArcSegment(2, 0, 1, 0));
    collinear.ConvertToLines(0);
    ASSERT_EQ(collinear.size(), 2u);
    EXPECT_FALSE(collinear.back()->GetArc());
    EXPECT_EQ(collinear.back()->m_fromArc, 0u);

    d2aVertexList byAngle = Points({{1, 0}});
    byAngle.push_back(new d2aArcSegment(-1, 0, 0, 1));
    // Unlike ConvertToLines, this conversion adds the arc's start again, which accounts for the
    // extra point.
    byAngle.ConvertToLinesByAngle(10, 3);
    EXPECT_EQ(byAngle.size(), 1u + 19u) << "18 pieces, 19 points, the first repeating the start";
    EXPECT_EQ(byAngle.Item(1)->GetPoint(), wxPoint2DDouble(1, 0));

    // Dividing the sweep by a step of 0 gives no usable count, so the minimum of 4 pieces decides
    // and yields 5 points.
    d2aVertexList noStep = Points({{1, 0}});
    noStep.push_back(new d2aArcSegment(-1, 0, 0, 1));
    noStep.ConvertToLinesByAngle(0, 4);
    EXPECT_EQ(noStep.size(), 1u + 5u) << "a step of 0 leaves the minimum count";
}

TEST(VertexList, LengthAndArea)
{
    // The sweep is negative for the clockwise arc, but the length must come out positive.
    for (bool clockwise : {false, true}) {
        d2aVertexList arc = Points({{1, 0}});
        arc.push_back(new d2aArcSegment(-1, 0, 0, clockwise ? -1 : 1));
        EXPECT_NEAR(arc.Length(), M_PI, 1e-12);
    }
    // Length counts the edges between listed points, 5 + 4, and not the closing edge of 3. The
    // area closes the outline and is positive for either winding.
    EXPECT_DOUBLE_EQ(Points({{0, 0}, {3, 4}, {3, 0}}).Length(), 9);
    EXPECT_DOUBLE_EQ(Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).CalcArea(), 1);
    EXPECT_DOUBLE_EQ(Points({{0, 0}, {0, 1}, {1, 1}, {1, 0}}).CalcArea(), 1);
    EXPECT_EQ(Points({{0, 0}, {5, 5}}).CalcArea(), 0);

    d2aVertexList disc = Points({{1, 0}});
    disc.push_back(new d2aArcSegment(-1, 0, 0, 1));
    disc.push_back(new d2aArcSegment(1, 0, 0, -1));
    // The wide tolerance leaves room for an area measured on straight pieces: a 40-sided polygon
    // in the unit circle has an area of 3.129, 0.013 below pi.
    EXPECT_NEAR(disc.CalcArea(), M_PI, 0.05);
}

TEST(VertexList, TransformKeepsArcsOnlyForTranslations)
{
    d2aVertexList list = Points({{1, 0}});
    list.push_back(new d2aArcSegment(-1, 0, 0, 1));
    d2aVertexList moved(list);
    moved.Transform(d2aAffineMatrix(5, 5));
    ASSERT_EQ(moved.size(), 2u);
    ASSERT_TRUE(moved.back()->GetArc());
    EXPECT_EQ(static_cast<d2aArcSegment*>(moved.back())->GetMidPoint(), wxPoint2DDouble(5, 6));

    d2aVertexList scaled(list);
    // Even an equal scale in x and y, which would keep the arc round, turns it into lines. Code
    // that needs arcs afterwards can only move the list.
    scaled.Transform(d2aAffineMatrix(0, 0, 2, 2));
    EXPECT_GE(scaled.size(), 21u);
    EXPECT_FALSE(scaled.HasArcs());
    EXPECT_NEAR(scaled.Item(10)->GetPoint().GetVectorLength(), 2, 1e-9);
}

TEST(VertexList, BoundingBoxes)
{
    // Both end points lie at y = 0, so the top at y = 1 shows that the curve itself is measured.
    d2aVertexList half = Points({{1, 0}});
    half.push_back(new d2aArcSegment(-1, 0, 0, 1));
    d2aBoundingBox box = half.GetBbox();
    EXPECT_NEAR(box.GetMinX(), -1, 1e-12);
    EXPECT_NEAR(box.GetMaxY(), 1, 1e-12);
    EXPECT_NEAR(box.GetMinY(), 0, 1e-12);

    d2aAffineMatrix rotate;
    // The quarter turn is counter-clockwise and takes the top of the arc (0, 1) to (-1, 0).
    rotate.Rotate(90, 0, 0);
    box = half.GetBbox(rotate);
    EXPECT_NEAR(box.GetMinX(), -1, 1e-12);
    EXPECT_NEAR(box.GetMaxX(), 0, 1e-12);
    EXPECT_NEAR(box.GetMinY(), -1, 1e-12);
    EXPECT_NEAR(box.GetMaxY(), 1, 1e-12);

    // Unequal scaling makes the arc part of an ellipse, whose extremes differ from those of the
    // circle. The comparison uses lines every 0.1 degree, which fall short by about 1e-6 at a half
    // axis of 3, well within 1e-5.
    d2aAffineMatrix stretch(0, 0, 3, 1, 30);
    box = half.GetBbox(stretch);
    d2aVertexList lines(half);
    lines.ConvertToLinesByAngle(0.1, 3);
    lines.Transform(stretch);
    const d2aBoundingBox sampled = lines.GetBbox();
    EXPECT_NEAR(box.GetMinX(), sampled.GetMinX(), 1e-5);
    EXPECT_NEAR(box.GetMaxX(), sampled.GetMaxX(), 1e-5);
    EXPECT_NEAR(box.GetMinY(), sampled.GetMinY(), 1e-5);
    EXPECT_NEAR(box.GetMaxY(), sampled.GetMaxY(), 1e-5);

    // With no points the box starts at the origin as moved by the matrix.
    const d2aBoundingBox empty = d2aVertexList().GetBbox(d2aAffineMatrix(3, 4));
    EXPECT_EQ(empty.GetMin(), wxPoint2DDouble(3, 4));
}

TEST(VertexList, HitTests)
{
    const d2aVertexList square = Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // Hit is 0 for a miss, 1 for the outline and 2 for the interior; side is 1 outside and 2
    // inside. In these rows place is 1 at a corner, 2 on a horizontal edge and 3 on a vertical
    // one. The index is the corner or the edge's starting vertex, so (3, 9.8) reports 2 for the
    // edge from (10, 10). Interior hits leave the other fields at 0.
    struct Case {
        wxPoint2DDouble p;
        int hit, side, place, index;
        float distance;
    } cases[] = {
        {{0, 0}, 1, 1, 1, 0, 0},       {{5, 5}, 2, 0, 0, 0, 0},  {{5, 0.5}, 1, 2, 2, 0, 0.5f},
        {{10.5, 5}, 1, 1, 3, 1, 0.5f}, {{20, 5}, 0, 0, 0, 0, 0}, {{5, -0.9}, 1, 1, 2, 0, 0.9f},
        {{3, 9.8}, 1, 2, 2, 2, 0.2f},
    };
    for (const auto& c : cases) {
        const d2aHitResult r = square.HitTestPolygon(c.p, 1);
        EXPECT_EQ(r.m_hit, c.hit) << c.p.m_x << "," << c.p.m_y;
        EXPECT_EQ(r.m_side, c.side) << c.p.m_x << "," << c.p.m_y;
        EXPECT_EQ(r.m_place, c.place) << c.p.m_x << "," << c.p.m_y;
        EXPECT_EQ(r.m_index, c.index) << c.p.m_x << "," << c.p.m_y;
        EXPECT_NEAR(r.m_distance, c.distance, 1e-6) << c.p.m_x << "," << c.p.m_y;
    }
    EXPECT_EQ(square.HitTestPolygon({5, 0.5}, 0).m_hit, 2) << "margin 0: no stroke hits";
    EXPECT_EQ(square.HitTestPolyline({5, 5}, 1).m_hit, 0);
    const d2aHitResult closing = square.HitTestPolyline({0, 5}, 1);
    EXPECT_EQ(closing.m_hit, 0) << "a polyline has no closing edge";
    const d2aHitResult last = square.HitTestPolyline({0.5, 10}, 1);
    EXPECT_EQ(last.m_hit, 1);
    EXPECT_EQ(last.m_side, 1);
    EXPECT_EQ(last.m_place, 1);
    EXPECT_EQ(last.m_index, 3);

    // Two loops winding the same way: the overlap is inside by the
    // non-zero rule.
    const d2aVertexList twice =
        Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // The outline goes round this point twice. An even-odd count would call it outside.
    EXPECT_EQ(twice.HitTestPolygon({5, 5}, 0.1).m_hit, 2);

    d2aVertexArray array;
    for (const auto& seg : square)
        array.AddPoint(seg->GetPoint());
    EXPECT_EQ(array.HitTestPolygon({5, 0.5}, 1).m_place, 2);
    EXPECT_EQ(array.HitTestPolygon({5, 5}, 1).m_hit, 2);
    EXPECT_EQ(d2aVertexArray().HitTestPolygon({5, 5}, 1).m_hit, 0);

    // The walk tells whether it met an arc, the first vertex included.
    for (bool arcFirst : {false, true}) {
        d2aVertexList withArc = square;
        // Seeded with true so that the call must write false itself for a list without arcs.
        bool arcs = true;
        d2aHitTestPolygonNotingArcs(withArc, {5, 5}, 1, arcs);
        EXPECT_FALSE(arcs);
        if (arcFirst)
            withArc.push_front(new d2aArcSegment(0, 5, -2, 2));
        else
            withArc.push_back(new d2aArcSegment(0, 5, -2, 7));
        d2aHitTestPolygonNotingArcs(withArc, {5, 5}, 1, arcs);
        EXPECT_TRUE(arcs) << arcFirst;
    }

    // Exactly one record shows that the margin is checked once per call and not once per edge.
    ExpectAsserts expect;
    square.HitTestPolygon({5, 5}, -1);
    EXPECT_EQ(expect.Count(), 1u);
    EXPECT_EQ(expect.Records()[0].cond, "margin >= 0");
}

TEST(VertexList, EquidistantPoints)
{
    const d2aVertexList line = Points({{0, 0}, {10, 0}, {10, 3}});
    // The result is a new list that the caller owns. Spacing is measured straight, not along the
    // path: from (8, 0) the end (10, 3) is 3.6 away, while the path there is 5 long and would have
    // earned another point.
    std::unique_ptr<d2aVertexList> spaced(line.ConvertToEquidistant(4, false, false, false));
    const auto pts = PointsOf(*spaced);
    ASSERT_EQ(pts.size(), 3u) << "the corner and the end lie closer than 4 to (8, 0)";
    EXPECT_EQ(pts[0], wxPoint2DDouble(0, 0));
    EXPECT_NEAR(pts[1].m_x, 4, 0.05);
    EXPECT_NEAR(pts[2].m_x, 8, 0.05);
    for (size_t i = 1; i < pts.size(); ++i)
        EXPECT_GE(pts[i].GetDistance(pts[i - 1]), 4 - 1e-9);

    // The second flag keeps corners even when they lie too close, so (10, 0) follows 0, 4 and 8.
    std::unique_ptr<d2aVertexList> corners(line.ConvertToEquidistant(4, false, true, false));
    EXPECT_EQ(corners->Item(3)->GetPoint(), wxPoint2DDouble(10, 0));

    // A spacing of 0 or less takes the points as they are instead of
    // walking forever.
    std::unique_ptr<d2aVertexList> zero(line.ConvertToEquidistant(0, false, false, false));
    EXPECT_EQ(zero->size(), 3u);
    std::unique_ptr<d2aVertexList> negative(line.ConvertToEquidistant(-1, true, false, true));
    EXPECT_EQ(negative->size(), 3u) << "the closing point repeats the first and goes";

    const d2aVertexList square = Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // A perimeter of 40 at spacing 5 gives 8 points, and the gap from last to first has to respect
    // the spacing as well.
    std::unique_ptr<d2aVertexList> ring(square.ConvertToEquidistant(5, true, false, true));
    EXPECT_EQ(ring->size(), 8u);
    EXPECT_GE(ring->back()->GetPoint().GetDistance(ring->front()->GetPoint()), 5 - 0.1);
}

TEST(VertexList, ReferenceCounting)
{
    auto* seg = new d2aLineSegment(1, 2);
    {
        // The count lives in the object, so the raw pointer can be read while a holder exists. It
        // must not be used after this block, where the last holder deletes the segment.
        d2aLineSegmentPtr a(seg);
        d2aLineSegmentPtr b(a);
        EXPECT_EQ(seg->m_refcount, 2);
    }
    // Deleted with the last holder; a new one starts at 0.
    auto* list = new d2aVertexList();
    EXPECT_EQ(list->m_refcount, 0);
    d2aSmrtPtr<d2aVertexList> holder(list);
    EXPECT_EQ(list->m_refcount, 1);
}
