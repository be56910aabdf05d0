/*
 * Covers numbers with a unit multiplier, their text forms, and the choice of step angle when an
 * arc is cut into pieces. A value is its number times its multiplier, and normalising shifts
 * weight between the two while the product stays the same. Parsing and unit lookup report failure
 * by their return value, and the tests also pin what the outputs hold afterwards. Number precision
 * is a global setting, so the test that changes it has to restore it.
 */
#include "TestSupport.h"

#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/artbase/d2aUnitValue.h>

#include <gtest/gtest.h>

#include <cmath>

TEST(UnitValue, NormalisePicksTheUnitOfTheMultipliersRange)
{
    // A multiplier between units moves down to a metric step: 5 x 0.5 is 2.5, kept as 25 x 0.1,
    // and 4 x 5e-10 becomes 2000 x 1e-12. Exact units such as 0.0254 stay, and so do 2000 and
    // 1e-13, which lie outside the range.
    struct Case {
        double number, multiplier, wantNumber, wantMultiplier;
    } cases[] = {
        {5, 0.5, 25, 0.1},        {5, 0.002, 10, 0.001},   {3, 0.0254, 3, 0.0254},
        {3, 0.00254, 3, 0.00254}, {7, 2000, 7, 2000},      {7, 1e-13, 7, 1e-13},
        {2, 1.5, 3, 1},           {4, 5e-10, 2000, 1e-12}, {1, 1e-12, 1, 1e-12},
    };
    for (const auto& c : cases) {
        d2aUnitValue v;
        v.Set(c.number, c.multiplier, true);
        EXPECT_NEAR(v.GetNumber(), c.wantNumber, 1e-9) << c.number << " x " << c.multiplier;
        EXPECT_EQ(v.GetMultiplier(), c.wantMultiplier) << c.number << " x " << c.multiplier;
        EXPECT_DOUBLE_EQ(v.GetValue(), c.number * c.multiplier);
    }
    d2aUnitValue raw;
    raw.Set(5, 0.5);
    EXPECT_EQ(raw.GetMultiplier(), 0.5);
    d2aUnitValue nan;
    nan.Set(1, NAN, true);
    EXPECT_TRUE(std::isnan(nan.GetMultiplier()));
}

TEST(UnitValue, ReadingText)
{
    // An unknown unit fails but still stores the number, with multiplier 1. Text without a leading
    // number succeeds as 0 with multiplier 1, even when it names a unit. Unit names are case
    // sensitive, and "e" reads as mil.
    struct Case {
        const char* text;
        bool ok;
        double number, multiplier;
    } cases[] = {
        {"12.5 mm", true, 12.5, 0.001},     {"12.5", true, 12.5, 1.0},     {"mm", true, 0, 1.0},
        {"12.5 furlong", false, 12.5, 1.0}, {"3mil", true, 3, 0.00254},    {"3 e", true, 3, 0.00254},
        {" 2 inch ", true, 2, 0.0254},      {"1e-3 um", true, 1e-3, 1e-6}, {"4 MM", false, 4, 1.0},
        {"2 foot", true, 2, 0.3048},
    };
    for (const auto& c : cases) {
        // Starting from 9 cm shows that the multiplier 1.0 is really written and not left over.
        d2aUnitValue v(9, "cm");
        EXPECT_EQ(v.FromString(c.text), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(v.GetNumber(), c.number) << c.text;
        EXPECT_EQ(v.GetMultiplier(), c.multiplier) << c.text;
    }
    // Empty text is the failure that changes nothing, unlike an unknown unit.
    d2aUnitValue untouched(9, "cm");
    EXPECT_FALSE(untouched.FromString(""));
    EXPECT_EQ(untouched.GetNumber(), 9);
    EXPECT_EQ(untouched.GetMultiplier(), 0.01);
}

// Unit values are stored in files: a decimal comma locale must not change
// how they are written or read.
TEST(UnitValue, TextFormsIgnoreTheLocale)
{
    auto check = [] {
        d2aUnitValue v(12.5, "mm");
        EXPECT_EQ(v.GetValueString(), "12.500 mm");
        d2aUnitValue w;
        EXPECT_TRUE(w.FromString("2.25 cm"));
        EXPECT_EQ(w.GetNumber(), 2.25);
        // A multiplier without a unit name is written as a factor, again with a dot in any locale
        // tested.
        EXPECT_EQ(d2aUnitValue::MultiplierToUnit(0.5), "* 0.500000");
    };
    check();
    EXPECT_TRUE(pelkotest::WithLocale("de_DE.UTF-8", check));
}

TEST(UnitValue, UnitNames)
{
    EXPECT_EQ(d2aUnitValue::MultiplierToUnit(0.00254), "mil");
    EXPECT_EQ(d2aUnitValue::MultiplierToUnit(1.0), "m");
    EXPECT_EQ(d2aUnitValue::MultiplierToUnit(1e-12), "pm");
    EXPECT_EQ(d2aUnitValue::MultiplierToUnit(0.3048), "foot");
    double m = 0;
    EXPECT_TRUE(d2aUnitValue::UnitToMultiplier("", m));
    EXPECT_EQ(m, 1.0);
    EXPECT_FALSE(d2aUnitValue::UnitToMultiplier("Mm", m));
    EXPECT_EQ(m, 1.0);
    EXPECT_TRUE(d2aUnitValue::UnitToMultiplier("inch", m));
    EXPECT_EQ(m, 0.0254);

    d2aUnitValue precise(1.23456, "m");
    // This setting is shared by the whole program. The check before the reset is an EXPECT, so a
    // failure there still reaches ResetDefaults and later tests see three decimals again.
    d2aGlobal::UnitPrecision = 1;
    EXPECT_EQ(precise.GetNumberString(), "1.2");
    d2aGlobal::ResetDefaults();
    EXPECT_EQ(precise.GetNumberString(), "1.235");
}

TEST(ArcSteps, StepAngleFromAberration)
{
    // The step is 2 * acos(1 - aberration / radius), held between 1 and 45 degrees. The count is
    // the angle over that step, rounded up and raised to segmentsIn: 0.5 on radius 100 gives 0.2
    // rad, so half a circle needs 16. The step is then the angle divided by the count and takes
    // the angle's sign.
    struct Case {
        double aberration, angle, radius;
        unsigned int segmentsIn, segmentsOut;
        double step;
    } cases[] = {
        {1, M_PI / 2, 10, 1, 2, M_PI / 4},         // 51.7 degrees clamped to 45
        {20, M_PI / 2, 10, 1, 2, M_PI / 4},        // aberration above the radius
        {1, M_PI / 2, 10, 0, 0, 0},                // no count asked for
        {1, M_PI / 2, 10, 5, 5, M_PI / 10},        // never lowered
        {0.5, M_PI, 100, 20, 20, M_PI / 20},       // 16 needed, minimum 20
        {1e-9, -M_PI, 100, 1, 180, -M_PI / 180},   // one degree at the finest
        {0.01, 2 * M_PI, 1, 1, 23, 2 * M_PI / 23}, // 2*acos(0.99) = 0.2838 rad
    };
    for (const auto& c : cases) {
        // The row with a count of 0 expects a step of 0, so the function must write the step there
        // too.
        double step = -1;
        unsigned int n = c.segmentsIn;
        d2aGlobal::ArcStepsForAberration(c.aberration, c.angle, c.radius, step, n);
        EXPECT_EQ(n, c.segmentsOut) << c.aberration << " " << c.angle << " " << c.radius;
        EXPECT_NEAR(step, c.step, 1e-12) << c.aberration << " " << c.angle << " " << c.radius;
    }
    // Converting NaN to an unsigned integer is undefined in C++, so it has to be caught before the
    // count is worked out. The requested minimum then stands.
    double step;
    unsigned int n = 1;
    d2aGlobal::ArcStepsForAberration(NAN, 10, step, n);
    EXPECT_EQ(n, 1u) << "a NaN angle must not turn into a count";
}
