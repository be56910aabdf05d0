#include "TestSupport.h"

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/artbase/d2aBoundingBox.h>

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;

namespace
{

void ExpectBox(const d2aBoundingBox& b, double minx, double miny, double maxx, double maxy)
{
    ASSERT_TRUE(b.GetValid());
    EXPECT_NEAR(b.GetMinX(), minx, 1e-12);
    EXPECT_NEAR(b.GetMinY(), miny, 1e-12);
    EXPECT_NEAR(b.GetMaxX(), maxx, 1e-12);
    EXPECT_NEAR(b.GetMaxY(), maxy, 1e-12);
}

} // namespace

TEST(BoundingBox, GrowingAnInvalidBox)
{
    ExpectBox(d2aBoundingBox(10, 5, 0, 0), 0, 0, 10, 5);

    d2aBoundingBox a;
    EXPECT_FALSE(a.GetValid());
    a.Enlarge(2);
    ExpectBox(a, -2, -2, 2, 2);
    d2aBoundingBox b;
    b.Enlarge(3, 1);
    ExpectBox(b, -3, -1, 3, 1);

    d2aBoundingBox c;
    c.Expand(4, 7);
    ExpectBox(c, 4, 7, 4, 7);
    EXPECT_EQ(c.GetWidth(), 0);
    c.Expand(wxPoint2DDouble(-1, 9));
    ExpectBox(c, -1, 7, 4, 9);

    d2aBoundingBox d;
    d.Expand(d2aBoundingBox());
    EXPECT_FALSE(d.GetValid());

    d2aBoundingBox e;
    e.SetMax(3, 4);
    ExpectBox(e, 3, 4, 3, 4);
    e.SetMin(1, 1);
    ExpectBox(e, 1, 1, 3, 4);
    e.Translate(1, -1);
    ExpectBox(e, 2, 0, 4, 3);
    EXPECT_EQ(e.GetCentre(), wxPoint2DDouble(3, 1.5));
    e.Reset();
    EXPECT_FALSE(e.GetValid());
}

TEST(BoundingBox, IntersectCodes)
{
    struct Case {
        d2aBoundingBox other;
        double margin;
        d2aOVERLAP code;
    } cases[] = {
        {{2, 2, 5, 5}, 0, d2aBBOX_INSIDE},       {{5, 5, 20, 20}, 0, d2aBBOX_OVERLAP},
        {{10, 0, 20, 10}, 0, d2aBBOX_OVERLAP},   {{11, 0, 20, 10}, 0, d2aBBOX_OUTSIDE},
        {{11, 0, 20, 10}, 0.5, d2aBBOX_OVERLAP}, {{-5, -5, 15, 15}, 0, d2aBBOX_OVERLAP},
        {{0, -12, 10, -11}, 0, d2aBBOX_OUTSIDE},
    };
    const d2aBoundingBox box(0, 0, 10, 10);
    for (const auto& c : cases)
        EXPECT_EQ(box.Intersect(c.other, c.margin), c.code) << c.other.GetMinX() << " margin " << c.margin;
}

TEST(BoundingBox, AndWithMargins)
{
    d2aBoundingBox inner(0, 0, 10, 10);
    EXPECT_TRUE(inner.And(d2aBoundingBox(2, 2, 5, 5)));
    ExpectBox(inner, 2, 2, 5, 5);

    d2aBoundingBox part(0, 0, 10, 10);
    EXPECT_TRUE(part.And(d2aBoundingBox(5, -5, 20, 8)));
    ExpectBox(part, 5, 0, 10, 8);

    d2aBoundingBox gap(0, 0, 10, 10);
    EXPECT_TRUE(gap.And(d2aBoundingBox(12, 0, 20, 10), 1));
    EXPECT_EQ(gap.GetMinX(), 12);
    EXPECT_EQ(gap.GetMaxX(), 10);
    EXPECT_EQ(gap.GetWidth(), 2);

    d2aBoundingBox apart(0, 0, 10, 10);
    EXPECT_FALSE(apart.And(d2aBoundingBox(12, 0, 20, 10), 0));
    ExpectBox(apart, 0, 0, 10, 10);
}

TEST(BoundingBox, PointTests)
{
    const d2aBoundingBox box(0, 0, 10, 10);
    EXPECT_FALSE(box.PointOnBox(5, 5, 1));
    EXPECT_TRUE(box.PointOnBox(0.5, 5, 1));
    EXPECT_FALSE(box.PointOnBox(-1.5, 5, 1));
    EXPECT_TRUE(box.PointOnBox(10, 3, 0));
    EXPECT_TRUE(box.PointInBox(-1, 5, 1));
    EXPECT_FALSE(box.PointInBox(-1, 5, 0));
    EXPECT_TRUE(box.PointInBox(10, 10));
}

TEST(BoundingBox, MapThroughMatrix)
{
    d2aBoundingBox same(0, 0, 10, 5);
    same.MapBbox(d2aAffineMatrix());
    ExpectBox(same, 0, 0, 10, 5);

    d2aBoundingBox turned(0, 0, 10, 5);
    d2aAffineMatrix rot;
    rot.Rotate(90, 0, 0);
    turned.MapBbox(rot);
    ExpectBox(turned, -5, 0, 0, 10);
}

TEST(BoundingBox, InvalidBoxIsReportedAndGoesOn)
{
    ExpectAsserts expect;
    d2aBoundingBox box;
    EXPECT_EQ(box.GetWidth(), 0);
    ASSERT_EQ(expect.Count(), 1u);
    EXPECT_EQ(expect.Records()[0].msg, "invalid bbox");
    EXPECT_EQ(expect.Records()[0].cond, "m_validbbox");

    expect.Clear();
    d2aBoundingBox valid(0, 0, 1, 1);
    valid.Intersect(box);
    ASSERT_EQ(expect.Count(), 1u);
    EXPECT_EQ(expect.Records()[0].cond, "other.m_validbbox");
}
