#include "GeometryFixtures.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aContour.h>
#include <derav2a/artbase/d2aVertexList.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{

void ExpectPoints(const d2aVertexList& list, std::initializer_list<wxPoint2DDouble> want)
{
    ASSERT_EQ(list.size(), want.size());
    auto w = want.begin();
    for (const auto& seg : list) {
        EXPECT_NEAR(seg->m_x, w->m_x, 1e-9);
        EXPECT_NEAR(seg->m_y, w->m_y, 1e-9);
        ++w;
    }
}

d2aVertexList Circle(int n, double r, double cx, double cy, double turn = 2 * M_PI)
{
    d2aVertexList list;
    for (int i = 0; i < n; ++i)
        list.AddPoint(cx + r * std::cos(turn * i / n), cy + r * std::sin(turn * i / n));
    return list;
}

} // namespace

TEST(Contour, CapsOfAStraightLine)
{
    d2aVertexList flat = Points({{0, 0}, {10, 0}});
    flat.Contour(1, d2aPATHTYPE_FLAT, false);
    ExpectPoints(flat, {{10, -1}, {0, -1}, {0, 1}, {10, 1}});

    d2aVertexList extended = Points({{0, 0}, {10, 0}});
    extended.Contour(1, d2aPATHTYPE_EXTENDED, false);
    ExpectPoints(extended, {{11, -1}, {-1, -1}, {-1, 1}, {11, 1}});

    d2aVertexList round = Points({{0, 0}, {10, 0}});
    round.Contour(1, d2aPATHTYPE_ROUND, false);
    ExpectPoints(round, {{10, -1}, {0, -1}, {0, 1}, {10, 1}, {10, -1}});
    ASSERT_TRUE(round.Item(2)->GetArc());
    ASSERT_TRUE(round.Item(4)->GetArc());
    EXPECT_EQ(static_cast<d2aArcSegment*>(round.Item(2))->GetMidPoint(), wxPoint2DDouble(-1, 0));
    EXPECT_EQ(static_cast<d2aArcSegment*>(round.Item(4))->GetMidPoint(), wxPoint2DDouble(11, 0));
}

TEST(Contour, Corners)
{
    // Inner corner by intersection, outer corner mitred (1.41 < 1.5).
    d2aVertexList ell = Points({{0, 0}, {10, 0}, {10, 10}});
    ell.Contour(1, d2aPATHTYPE_FLAT, false);
    ExpectPoints(ell, {{11, 10}, {11, -1}, {0, -1}, {0, 1}, {9, 1}, {9, 10}});

    // Straight on: plain offsets at the middle vertex.
    d2aVertexList straight = Points({{0, 0}, {5, 0}, {10, 0}});
    straight.Contour(1, d2aPATHTYPE_FLAT, false);
    ExpectPoints(straight, {{10, -1}, {5, -1}, {0, -1}, {0, 1}, {5, 1}, {10, 1}});

    // A sharp turn: the outer corner is rounded with 2 to 7 points around
    // the vertex at the distance.
    d2aVertexList hairpin = Points({{0, 0}, {10, 0}, {0, 1}});
    hairpin.Contour(1, d2aPATHTYPE_FLAT, false);
    const size_t n = hairpin.size();
    EXPECT_GE(n, 5u + 2);
    EXPECT_LE(n, 5u + 7);
    int around = 0;
    for (const auto& seg : hairpin)
        if (std::fabs(seg->GetPoint().GetDistance({10, 0}) - 1) < 1e-9)
            ++around;
    EXPECT_GE(around, 2);
    EXPECT_EQ(around, static_cast<int>(n) - 5);
}

TEST(Contour, ArcPointsHandleDegenerateRadius)
{
    std::vector<wxPoint2DDouble> pts;
    auto add = [&](const wxPoint2DDouble& p) { pts.push_back(p); };
    d2aAddArcPoints({0, 0}, {1, 0}, {0, 1}, 1, false, 0.01, add);
    EXPECT_EQ(pts.size(), 7u) << "at most six pieces";
    EXPECT_NEAR(pts.back().m_x, 0, 1e-12);
    EXPECT_NEAR(pts.back().m_y, 1, 1e-12);
    pts.clear();
    d2aAddArcPoints({0, 0}, {0, 0}, {0, 0}, 0, true, 1, add);
    EXPECT_EQ(pts.size(), 2u) << "radius 0 makes one chord instead of dividing by zero";
    pts.clear();
    d2aAddArcPoints({0, 0}, {1, 0}, {-1, 0}, 1, true, 5, add);
    EXPECT_EQ(pts.size(), 2u);
    EXPECT_NEAR(pts[1].m_x, -1, 1e-12);
}

TEST(Contour, SinglePointAndCopy)
{
    d2aVertexList dot = Points({{5, 5}});
    dot.Contour(2, d2aPATHTYPE_ROUND, false);
    EXPECT_NEAR(dot.CalcArea(), M_PI * 4, 0.2);

    d2aVertexList square = Points({{5, 5}});
    square.Contour(2, d2aPATHTYPE_FLAT, false);
    EXPECT_NEAR(square.CalcArea(), 16, 1e-9);

    const d2aVertexList line = Points({{0, 0}, {10, 0}, {10, 0}});
    std::unique_ptr<d2aVertexList> outline(line.ConvertToContour(1, d2aPATHTYPE_FLAT, false));
    EXPECT_EQ(outline->size(), 4u);
    EXPECT_EQ(line.size(), 3u);
}

TEST(ArcFitting, SampledCircles)
{
    // Chord sagitta about 0.004, below the aberration.
    d2aVertexList open = Circle(128, 50, 10, 20, M_PI);
    open.ConvertPolylineToArcs(0.01, 1, 1000);
    ASSERT_EQ(open.size(), 2u);
    EXPECT_FALSE(open.front()->GetArc());
    ASSERT_TRUE(open.back()->GetArc());
    d2aArcCircle c;
    ASSERT_TRUE(static_cast<d2aArcSegment*>(open.back())->CalcCircle(*open.front(), 1e-6, c));
    EXPECT_NEAR(c.centreX, 10, 1e-6);
    EXPECT_NEAR(c.centreY, 20, 1e-6);
    EXPECT_NEAR(c.radius, 50, 1e-6);

    d2aVertexList ring = Circle(256, 50, 10, 20);
    ring.ConvertPolygonToArcs(0.01, 1, 1000);
    ASSERT_EQ(ring.size(), 1u);
    wxPoint2DDouble centre;
    double radius;
    ASSERT_TRUE(ring.IsCircle(centre, radius));
    EXPECT_NEAR(centre.m_x, 10, 1e-6);
    EXPECT_NEAR(radius, 50, 1e-6);
}

TEST(ArcFitting, RunsThatAreRefused)
{
    // Sagitta of the chords (about 0.6) above the aberration.
    d2aVertexList coarse = Circle(16, 50, 0, 0, M_PI);
    coarse.ConvertPolylineToArcs(0.01, 1, 1000);
    EXPECT_EQ(coarse.size(), 16u);
    EXPECT_FALSE(coarse.HasArcs());

    d2aVertexList big = Circle(64, 2000, 0, 0, M_PI / 4);
    big.ConvertPolylineToArcs(0.01, 1, 1000);
    EXPECT_FALSE(big.HasArcs()) << "radius beyond rMax";

    d2aVertexList three = Points({{0, 0}, {1, 1}, {2, 0}});
    three.ConvertPolylineToArcs(0.01, 0, 1e9);
    EXPECT_EQ(three.size(), 3u);

    // A straight stretch, an arc, and a straight stretch again.
    d2aVertexList mixed = Points({{-100, 0}, {-50, 0}});
    for (int i = 0; i <= 32; ++i)
        mixed.AddPoint(20 * std::sin(M_PI * i / 32), 20 - 20 * std::cos(M_PI * i / 32));
    mixed.AddPoint(-50, 40);
    mixed.ConvertPolylineToArcs(0.05, 1, 1000);
    int arcs = 0;
    for (const auto& seg : mixed)
        arcs += seg->GetArc();
    EXPECT_EQ(arcs, 1);
    EXPECT_LE(mixed.size(), 6u);
}

TEST(ArcFitting, RatioModeWithoutDeviationLimit)
{
    d2aVertexList arc = Circle(40, 10, 0, 0, M_PI);
    arc.ConvertPolylineToArcs(0, 1, 1000);
    EXPECT_EQ(arc.size(), 2u);
    // Uneven chords break the run in ratio mode.
    d2aVertexList uneven = Points({{0, 0}, {1, 0}, {1.1, 0.1}, {5, 3}, {5.1, 3.5}, {9, 9}});
    uneven.ConvertPolylineToArcs(-0.5, 0, 1e9);
    EXPECT_FALSE(uneven.HasArcs());
}

TEST(Splines, PolylineAndPolygon)
{
    d2aVertexList two = Points({{0, 0}, {10, 0}});
    two.ConvertSplinedPolyline(0.1);
    ExpectPoints(two, {{0, 0}, {5, 0}, {10, 0}});

    d2aVertexList square = Points({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    square.ConvertSplinedPolygon(0.05);
    for (const wxPoint2DDouble mid : {wxPoint2DDouble(5, 0), {10, 5}, {5, 10}, {0, 5}}) {
        bool found = false;
        for (const auto& seg : square)
            found |= seg->GetPoint().GetDistance(mid) < 1e-9;
        EXPECT_TRUE(found) << mid.m_x << "," << mid.m_y;
    }
    EXPECT_GT(square.size(), 8u);

    d2aVertexList polyline = Points({{0, 0}, {10, 0}, {10, 10}});
    polyline.ConvertSplinedPolyline(0.01);
    EXPECT_EQ(polyline.front()->GetPoint(), wxPoint2DDouble(0, 0));
    EXPECT_EQ(polyline.back()->GetPoint(), wxPoint2DDouble(10, 10));
    EXPECT_GT(polyline.size(), 10u);
}

TEST(Splines, ThresholdOfZeroEnds)
{
    for (double threshold : {0.0, -1.0, 1e-300, double(NAN)}) {
        d2aVertexList list = Points({{0, 0}, {1000, 0}, {1000, 1000}});
        list.ConvertSplinedPolyline(threshold);
        EXPECT_LE(list.size(), 2u + 2 * 4096 + 1);
        EXPECT_EQ(list.back()->GetPoint(), wxPoint2DDouble(1000, 1000));
    }
    d2aVertexArray array;
    array.AddPoint(0, 0);
    array.AddPoint(10, 0);
    array.AddPoint(0, 0, false);
    std::unique_ptr<d2aVertexArray> splined(array.ConvertToSplinedPolyline(0.1));
    EXPECT_GT(splined->size(), 3u);
    EXPECT_EQ(splined->Item(splined->size() - 1)->GetPoint(), wxPoint2DDouble(10, 0));
    EXPECT_EQ(array.size(), 3u);
}

// Every point of an accepted run lies within the aberration of the circle
// found, also on noisy samples where the candidate circle keeps moving.
TEST(ArcFitting, AcceptedRunsHoldEveryPoint)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::srand(seed);
        d2aVertexList noisy;
        const int n = 400;
        for (int i = 0; i < n; ++i) {
            const double a = 1.5 * M_PI * i / n;
            const double r = 100 + 0.008 * (std::rand() / double(RAND_MAX) - 0.5);
            noisy.AddPoint(r * std::cos(a), r * std::sin(a));
        }
        wxPoint2DDouble centre;
        const int count = noisy.FindArcRun(noisy.begin(), 0.01, 1, 1000, centre);
        ASSERT_GE(count, 4) << seed;
        const wxPoint2DDouble p0 = noisy.front()->GetPoint();
        const double radius = p0.GetDistance(centre);
        auto it = noisy.begin();
        wxPoint2DDouble previous = p0;
        for (int i = 0; i <= count; ++i, ++it) {
            const wxPoint2DDouble p = (*it)->GetPoint();
            EXPECT_LE(std::fabs(p.GetDistance(centre) - radius), 0.01 + 1e-9) << seed << " point " << i;
            EXPECT_LE(std::fabs(((p + previous) / 2).GetDistance(centre) - radius), 0.01 + 1e-9) << seed;
            previous = p;
        }
    }
}
