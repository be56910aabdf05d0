#include "TestSupport.h"

#include <derav2a/artbase/d2aAffineMatrix.h>

#include <gtest/gtest.h>

#include <cmath>

using pelkotest::ExpectAsserts;

namespace
{

void ExpectValues(const d2aAffineMatrix& m, std::initializer_list<double> v, double tol = 1e-9)
{
    const double* e = v.begin();
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(m.GetValue(i / 2, i % 2), e[i], tol) << "index " << i;
}

} // namespace

TEST(AffineMatrix, ConstructorScalesThenRotatesClockwiseThenTranslates)
{
    d2aAffineMatrix plain(3, 4, 2, 5, 0);
    ExpectValues(plain, {2, 0, 0, 5, 3, 4}, 0);
    EXPECT_EQ(plain.GetValue(0, 1), 0.0);
    EXPECT_FALSE(plain.IsIdentityFlagged());
    EXPECT_TRUE(d2aAffineMatrix(0, 0, 1, 1, 0).IsIdentityFlagged());

    d2aAffineMatrix turned(0, 0, 1, 1, 90);
    EXPECT_NEAR(turned.GetRotation(), -90, 1e-12);
    double x, y;
    turned.TransformPoint(1, 0, x, y);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, -1, 1e-12);
}

// The one-argument Rotate turns the other way from the centre form; files
// written with "rotate(...)" depend on that.
TEST(AffineMatrix, RotationSignConventions)
{
    d2aAffineMatrix a;
    a.Rotate(30);
    EXPECT_NEAR(a.GetRotation(), -30, 1e-12);
    d2aAffineMatrix b;
    b.Rotate(30, 0, 0);
    EXPECT_NEAR(b.GetRotation(), 30, 1e-12);

    d2aAffineMatrix half;
    half.Rotate(180, 0, 0);
    EXPECT_EQ(half.GetRotation(), 180);
    d2aAffineMatrix minusHalf;
    minusHalf.SetValue(0, 0, -1);
    minusHalf.SetValue(0, 1, -0.0);
    EXPECT_EQ(minusHalf.GetRotation(), 180);

    d2aAffineMatrix about;
    about.Rotate(90, 1, 1);
    double x, y;
    about.TransformPoint(2, 1, x, y);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 2, 1e-12);
}

TEST(AffineMatrix, IdentityFlagFollowsValues)
{
    d2aAffineMatrix m;
    m.Rotate(0);
    m.Rotate(0, 5, 5);
    m.Translate(0, 0);
    m.SkewX(0);
    EXPECT_TRUE(m.IsIdentityFlagged());
    m.Translate(1, 0);
    EXPECT_FALSE(m.IsIdentityFlagged());
    m.Translate(-1, 0);
    EXPECT_TRUE(m.IsIdentityFlagged());

    d2aAffineMatrix negZero;
    negZero.SetValue(0, 1, -0.0);
    EXPECT_TRUE(negZero.IsIdentityFlagged());
    EXPECT_FALSE(negZero != d2aAffineMatrix());
    EXPECT_FALSE(negZero != d2aIDENTITY_MATRIX);

    d2aAffineMatrix a(1, 0), b(1, 0);
    b.SetValue(1, 0, -0.0);
    EXPECT_TRUE(a != b) << "bitwise comparison tells 0.0 from -0.0";
}

TEST(AffineMatrix, ElementAccessOutsideRange)
{
    d2aAffineMatrix m(7, 8);
    EXPECT_EQ(m.GetValue(3, 0), 0.0);
    EXPECT_EQ(m.GetValue(0, 2), 0.0);
    m.SetValue(0, 2, 5);
    ExpectValues(m, {1, 0, 0, 1, 7, 8}, 0);
    EXPECT_EQ(&m(5, 5), &m(0, 0));
    EXPECT_EQ(m(2, 1), 8);
}

TEST(AffineMatrix, ProductAppliesRightOperandFirst)
{
    d2aAffineMatrix scale(0, 0, 2, 2);
    d2aAffineMatrix move(10, 0);
    double x, y;
    (move * scale).TransformPoint(1, 1, x, y);
    EXPECT_DOUBLE_EQ(x, 12);
    EXPECT_DOUBLE_EQ(y, 2);
    (scale * move).TransformPoint(1, 1, x, y);
    EXPECT_DOUBLE_EQ(x, 22);

    d2aAffineMatrix m = move;
    m *= scale;
    EXPECT_TRUE(m == move * scale);
    m *= d2aAffineMatrix();
    EXPECT_TRUE(m == move * scale);
    EXPECT_DOUBLE_EQ((move * scale).GetDeterminant(), 4);
}

TEST(AffineMatrix, OuterTransformations)
{
    d2aAffineMatrix m(1, 2);
    m.Scale(2);
    ExpectValues(m, {2, 0, 0, 2, 2, 4});

    d2aAffineMatrix s;
    s.Scale(2, 3, 1, 1);
    ExpectValues(s, {2, 0, 0, 3, -1, -2});

    d2aAffineMatrix mirror(1, 2);
    mirror.Mirror(true, false);
    ExpectValues(mirror, {1, 0, 0, -1, 1, -2});
    mirror.Mirror(false, true);
    ExpectValues(mirror, {-1, 0, 0, -1, -1, -2});

    d2aAffineMatrix skew;
    skew.SkewX(45);
    ExpectValues(skew, {1, 0, 1, 1, 0, 0});
    d2aAffineMatrix skewY;
    skewY.SkewY(45);
    ExpectValues(skewY, {1, 1, 0, 1, 0, 0});
}

TEST(AffineMatrix, SetRotationKeepsTranslationAndScale)
{
    d2aAffineMatrix m(5, 6, 2, 2, 30);
    m.SetRotation(60);
    EXPECT_NEAR(m.GetRotation(), 60, 1e-9);
    EXPECT_NEAR(m.GetValue(2, 0), 5, 1e-12);
    EXPECT_NEAR(m.GetValue(2, 1), 6, 1e-12);
    EXPECT_NEAR(m.GetScaleX(), 2, 1e-12);
    EXPECT_NEAR(m.GetScaleY(), 2, 1e-12);

    d2aAffineMatrix fresh;
    fresh.SetRotation(45);
    EXPECT_NEAR(fresh.GetRotation(), 45, 1e-12);
}

TEST(AffineMatrix, QueriesOnIdentityAndScaledMatrix)
{
    d2aAffineMatrix id;
    EXPECT_EQ(id.GetRotation(), 0);
    EXPECT_EQ(id.GetScaleX(), 1);
    EXPECT_EQ(id.TransformDistance(3), 3);

    d2aAffineMatrix m(0, 0, 2, 3, 40);
    EXPECT_NEAR(m.GetScaleX(), 2, 1e-12);
    EXPECT_NEAR(m.GetScaleY(), 3, 1e-12);
    EXPECT_NEAR(m.TransformDistance(10), 20, 1e-12);

    wxPoint2DDouble p(1, 1), out;
    d2aAffineMatrix(1, 2).TransformPoint(p, out);
    EXPECT_EQ(out, wxPoint2DDouble(2, 3));
    d2aAffineMatrix(1, 2).TransformPoint(p);
    EXPECT_EQ(p, wxPoint2DDouble(2, 3));
}

TEST(AffineMatrix, InvertRegularAndDegenerate)
{
    d2aAffineMatrix m(3, 4, 2, 5, 30);
    d2aAffineMatrix inv = m;
    ASSERT_TRUE(inv.Invert());
    double x, y;
    (inv * m).TransformPoint(7, -2, x, y);
    EXPECT_NEAR(x, 7, 1e-12);
    EXPECT_NEAR(y, -2, 1e-12);

    d2aAffineMatrix onlyY(4, 6, 0, 2);
    EXPECT_TRUE(onlyY.Invert());
    ExpectValues(onlyY, {0, 0, 0, 0.5, -4, -3}, 0);

    d2aAffineMatrix onlyX(4, 6, 2, 0);
    EXPECT_TRUE(onlyX.Invert());
    ExpectValues(onlyX, {0.5, 0, 0, 0, -2, -6}, 0);

    d2aAffineMatrix zero(1, 2, 0, 0);
    EXPECT_FALSE(zero.Invert());
    ExpectValues(zero, {0, 0, 0, 0, 1, 2}, 0);

    d2aAffineMatrix id;
    EXPECT_TRUE(id.Invert());
    EXPECT_TRUE(id.IsIdentityFlagged());
}

TEST(AffineMatrix, RemoveScale)
{
    d2aAffineMatrix m(5, 6, 3, 3, 30);
    EXPECT_TRUE(m.RemoveScale());
    EXPECT_NEAR(m.GetScaleX(), 1, 1e-12);
    EXPECT_NEAR(m.GetRotation(), -30, 1e-12);
    EXPECT_EQ(m.GetValue(2, 0), 5);

    ExpectAsserts expect;
    d2aAffineMatrix flat(1, 1, 2, 0);
    EXPECT_FALSE(flat.RemoveScale());
    EXPECT_TRUE(expect.Saw("matrix determinant == 0 !"));
    ExpectValues(flat, {2, 0, 0, 0, 1, 1}, 0);
}
