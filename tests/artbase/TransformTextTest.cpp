/*
 * Turns CVG transform texts into matrices, and matrices and points into text and back, and
 * compares the outcome with fixed values. The texts in the two tables go through both the wxString
 * parser and the byte parser, each filling a fresh matrix, and the two must agree on result, error
 * text and matrix. Written text is compared as an exact string and then parsed again. The matrix
 * part runs a second time under a decimal comma locale, where the text must still use dots.
 */
#include "TestSupport.h"

#include <derav2a/artbase/d2aTransformText.h>

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Values are listed row by row: index i is row i / 2, column i % 2, so the last two are the
// translation. The loop reads six numbers through a bare pointer, so a shorter list would be read
// past its end.
void ExpectTextMatrix(const d2aAffineMatrix& m, std::initializer_list<double> v)
{
    const double* e = v.begin();
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(m.GetValue(i / 2, i % 2), e[i], 1e-12) << "index " << i;
}

} // namespace

TEST(TransformText, ItemsApplyLeftToRight)
{
    // Points multiply from the left, so in the first row the translation (10, 20) is turned by the
    // later rotate into (20, -10). Not every item combines that way: scale leaves an earlier
    // translation at (3, 4), and matrix replaces what came before. A lone sign or dot counts as 0.
    struct Case {
        const char* text;
        std::initializer_list<double> values;
    } cases[] = {
        {"translate(10,20) rotate(90)", {0, -1, 1, 0, 20, -10}},
        {"scale(2)", {2, 0, 0, 1, 0, 0}},
        {"translate(3 4) scale(2, 3)", {2, 0, 0, 3, 3, 4}},
        {"translate(5)", {1, 0, 0, 1, 5, 0}},
        {"rotate(30) matrix(1 2 3 4 5 6)", {1, 2, 3, 4, 5, 6}},
        {"rotate(0) skewX(0)", {1, 0, 0, 1, 0, 0}},
        {"flipX()", {1, 0, 0, -1, 0, 0}},
        {"flipY()", {-1, 0, 0, 1, 0, 0}},
        {"skewX(45)", {1, 0, 1, 1, 0, 0}},
        {"skewY(45),translate(1e1,-2.5E0)", {1, 1, 0, 1, 10, -2.5}},
        {"  translate ( 1 , 2 )", {1, 0, 0, 1, 1, 2}},
        {"translate(-,.)", {1, 0, 0, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        d2aAffineMatrix m;
        // Success must not write the error text, and the seed makes a stray write visible.
        wxString error = "untouched";
        EXPECT_TRUE(ParseCvgTransform(m, c.text, error)) << c.text << ": " << error;
        EXPECT_EQ(error, "untouched");
        ExpectTextMatrix(m, c.values);
        // A file's bytes read as they stand give the same.
        d2aAffineMatrix bytes;
        EXPECT_TRUE(ParseCvgTransformAscii(bytes, c.text, error)) << c.text << ": " << error;
        EXPECT_EQ(error, "untouched");
        ExpectTextMatrix(bytes, c.values);
    }
}

TEST(TransformText, ErrorsAndQuirks)
{
    // Items before the faulty one stay applied, so the last row ends with the translation (1, 1).
    // Seven arguments give the argument count error even for the unknown name spin, so that error
    // wins over the unknown name. Names are case sensitive, and the messages end in a space.
    struct Case {
        const char* text;
        const char* error;
        std::initializer_list<double> values;
    } cases[] = {
        // The character after ")" is swallowed unseen.
        {"translate(5)rotate(30)", "CVG : invalid transform otate ", {1, 0, 0, 1, 5, 0}},
        {"rotate 30", "CVG parsing error: missing", {1, 0, 0, 1, 0, 0}},
        {"rotate(30", "CVG parsing error: missing", {1, 0, 0, 1, 0, 0}},
        {"rotate(30 x)", "CVG parsing error: missing", {1, 0, 0, 1, 0, 0}},
        {"flipX(1)", "CVG : wrong number of arguments flipX ", {1, 0, 0, 1, 0, 0}},
        {"matrix(1 2 3 4 5)", "CVG : wrong number of arguments matrix ", {1, 0, 0, 1, 0, 0}},
        {"translate(1 2 3 4 5 6 7)", "CVG : wrong number of arguments translate ", {1, 0, 0, 1, 0, 0}},
        {"matrix(1 2 3 4 5 6 7)", "CVG : wrong number of arguments matrix ", {1, 0, 0, 1, 0, 0}},
        {"spin(1 2 3 4 5 6 7)", "CVG : wrong number of arguments spin ", {1, 0, 0, 1, 0, 0}},
        {"Rotate(30)", "CVG : invalid transform Rotate ", {1, 0, 0, 1, 0, 0}},
        {"translate(1,1) bogus(2)", "CVG : invalid transform bogus ", {1, 0, 0, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        d2aAffineMatrix m;
        wxString error;
        EXPECT_FALSE(ParseCvgTransform(m, c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        ExpectTextMatrix(m, c.values);
        d2aAffineMatrix bytes;
        wxString bytesError;
        EXPECT_FALSE(ParseCvgTransformAscii(bytes, c.text, bytesError)) << c.text;
        EXPECT_EQ(bytesError, c.error) << c.text;
        ExpectTextMatrix(bytes, c.values);
    }
    // Empty text fails without any message and leaves the matrix alone, so the return value is the
    // one sign of it.
    d2aAffineMatrix m(1, 2);
    wxString error = "untouched";
    EXPECT_FALSE(ParseCvgTransform(m, "", error));
    EXPECT_EQ(error, "untouched");
    ExpectTextMatrix(m, {1, 0, 0, 1, 1, 2});
}

TEST(TransformText, MatrixTextIsShortestAndLocaleFree)
{
    // Kept in a lambda so the same checks can run again under the German locale. A failing ASSERT
    // leaves only the lambda, not the whole test.
    auto check = [] {
        EXPECT_EQ(d2aMatrixToText(d2aAffineMatrix()), "matrix( 1 0 0 1 0 0 )");
        d2aAffineMatrix m;
        const double values[] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6};
        for (int i = 0; i < 6; ++i)
            m.SetValue(i / 2, i % 2, values[i]);
        // Replaces the 0.6 and two more values with harder ones: a third needs 16 digits to read
        // back exactly, 1.5e-7 takes an exponent, and -1234567 must stay without one.
        m.SetValue(2, 1, 1.0 / 3);
        m.SetValue(0, 0, 1.5e-7);
        m.SetValue(1, 1, -1234567);
        EXPECT_EQ(d2aMatrixToText(m), "matrix( 1.5e-07 0.2 0.3 -1234567 0.5 0.3333333333333333 )");
        d2aAffineMatrix back;
        wxString error;
        ASSERT_TRUE(ParseCvgTransform(back, d2aMatrixToText(m), error));
        EXPECT_TRUE(back == m) << "written values read back exactly";
        d2aAffineMatrix bytes;
        ASSERT_TRUE(ParseCvgTransformAscii(bytes, d2aMatrixToText(m).utf8_string(), error));
        EXPECT_TRUE(bytes == m) << "written values read back exactly from the bytes";
    };
    check();
    EXPECT_TRUE(pelkotest::WithLocale("de_DE.UTF-8", check));
}

TEST(TransformText, PointText)
{
    EXPECT_EQ(d2aPointToText({1.5, 2}, 3, true), "point2d( 1.5, 2, 3 )true");
    EXPECT_EQ(d2aPointToText({-0.25, 1e20}, -7, false), "point2d( -0.25, 1e+20, -7 )false");

    wxPoint2DDouble p;
    int32_t index = 0;
    bool flag = false;
    ASSERT_TRUE(d2aTextToPoint("point2d( 1.5, 2, 3 )true", p, index, flag));
    EXPECT_EQ(p, wxPoint2DDouble(1.5, 2));
    EXPECT_EQ(index, 3);
    EXPECT_TRUE(flag);
    ASSERT_TRUE(d2aTextToPoint(" point2d(-1,0,0) false ", p, index, flag));
    EXPECT_FALSE(flag);
    EXPECT_EQ(p, wxPoint2DDouble(-1, 0));

    // Covers a missing number, a wrong flag word, a wrong name, a fractional index, an index too
    // large for 32 bits, a letter for a number and a missing bracket.
    for (const char* bad : {"", "point2d( 1, 2 )true", "point2d( 1, 2, 3 )yes", "point( 1, 2, 3 )true",
                            "point2d( 1, 2, 3.5 )true", "point2d( 1, 2, 99999999999 )true",
                            "point2d( a, 2, 3 )true", "point2d( 1, 2, 3 true"}) {
        // Set afresh for each text, so that a reader storing the point or index before it has
        // checked the rest would be noticed.
        p = wxPoint2DDouble(9, 9);
        index = 9;
        EXPECT_FALSE(d2aTextToPoint(bad, p, index, flag)) << bad;
        EXPECT_EQ(p, wxPoint2DDouble(9, 9));
        EXPECT_EQ(index, 9);
    }
}
