/*
 * Checks how a fill value changes its kind of data, when copies share it and which requests are
 * refused. GetType tells the kind of data and GetStyle the style stored in it, while a null
 * GetData marks an empty fill. Setters may replace the data by another kind, so the tests check
 * type, style and colours after the call. Comparing GetData pointers shows whether two fills still
 * share.
 */
#include "TestSupport.h"

#include <derav2a/artbase/d2aFill.h>

#include <gtest/gtest.h>
#include <wx/image.h>

using pelkotest::ExpectAsserts;

namespace
{

const wxColour red(255, 0, 0), blue(0, 0, 255);

// Alpha is part of the comparison: opaque black and all-zero black, the two defaults of an empty
// fill, must count as different.
bool Same(const wxColour& a, const wxColour& b)
{
    return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue() && a.Alpha() == b.Alpha();
}

} // namespace

TEST(Fill, EmptyFillAnswersItsDefaults)
{
    // With no data behind it, the fill answers from fixed defaults: opaque black first, fully
    // transparent black second.
    const d2aFill fill;
    EXPECT_EQ(fill.GetType(), d2aFILL_NULL);
    EXPECT_EQ(fill.GetStyle(), d2aFILL_NULLFILL);
    EXPECT_TRUE(Same(fill.GetColour(), wxColour(0, 0, 0, 255)));
    EXPECT_TRUE(Same(fill.GetColour2(), wxColour(0, 0, 0, 0)));
    EXPECT_FALSE(fill.GetStipple().IsOk());
    EXPECT_FALSE(fill.GetFilled());
}

TEST(Fill, SettersOnAnEmptyFill)
{
    d2aFill a;
    a.SetColour(red);
    EXPECT_EQ(a.GetStyle(), d2aFILL_SOLID);
    EXPECT_TRUE(Same(a.GetColour(), red));

    d2aFill b;
    // A solid fill has no place for a second colour. The fill gets data with the default black,
    // and red does not slip in as the first colour.
    b.SetColour2(red);
    EXPECT_EQ(b.GetStyle(), d2aFILL_SOLID);
    EXPECT_TRUE(Same(b.GetColour(), *wxBLACK));

    d2aFill c;
    // Even a transparent style needs data to be stored in, so one-colour data is created.
    c.SetStyle(d2aFILL_TRANSPARENT);
    EXPECT_EQ(c.GetType(), d2aFILL_ONE_COLOUR);
    EXPECT_EQ(c.GetStyle(), d2aFILL_TRANSPARENT);

    d2aFill d;
    // The null style asks for no data, so none is created and the fill stays empty.
    d.SetStyle(d2aFILL_NULLFILL);
    EXPECT_EQ(d.GetData(), nullptr);
}

// What SetStyle does to each kind: the kind it ends in and the colours kept.
TEST(Fill, StyleConversionTable)
{
    // The stored style has its own field because it can differ from the one requested.
    struct Case {
        d2aFill fill;
        int32_t style;
        d2aFillType type;
        int32_t storedStyle;
    };
    // Transparent keeps the kind of two-colour and gradient data and stores 0, whereas solid
    // reduces a two-colour hatch to one colour. Inherit and layer drop the data, so red is gone
    // and the fill is empty.
    const Case cases[] = {
        {d2aFill(red, d2aFILL_SOLID), d2aFILL_TWOCOL_CROSS_HATCH, d2aFILL_HATCH_TWO_COLOUR,
         d2aFILL_TWOCOL_CROSS_HATCH},
        {d2aFill(red, d2aFILL_SOLID), d2aFILL_GRADIENT_FILL_XY_LINEAR, d2aFILL_GRADIENT_FILL_LINEAR, 17},
        {d2aFill(red, d2aFILL_SOLID), d2aFILL_GRADIENT_FILL_XY_RADIAL, d2aFILL_GRADIENT_FILL_RADIAL, 18},
        {d2aFill(red, d2aFILL_SOLID), d2aFILL_VERTICAL_HATCH, d2aFILL_ONE_COLOUR, d2aFILL_VERTICAL_HATCH},
        {d2aFill(red, blue, d2aFILL_TWOCOL_CROSS_HATCH), d2aFILL_TRANSPARENT, d2aFILL_HATCH_TWO_COLOUR, 0},
        {d2aFill(red, blue, d2aFILL_GRADIENT_FILL_XY_LINEAR), d2aFILL_TRANSPARENT,
         d2aFILL_GRADIENT_FILL_LINEAR, 0},
        {d2aFill(red, blue, d2aFILL_TWOCOL_CROSS_HATCH), d2aFILL_SOLID, d2aFILL_ONE_COLOUR, d2aFILL_SOLID},
        {d2aFill(red, d2aFILL_SOLID), d2aFILL_INHERIT, d2aFILL_NULL, d2aFILL_NULLFILL},
        {d2aFill(red, d2aFILL_SOLID), d2aFILL_LAYER, d2aFILL_NULL, d2aFILL_NULLFILL},
    };
    for (const Case& c : cases) {
        // The rows are const, so SetStyle works on a copy.
        d2aFill fill = c.fill;
        fill.SetStyle(c.style);
        EXPECT_EQ(fill.GetType(), c.type) << c.style;
        EXPECT_EQ(fill.GetStyle(), c.storedStyle) << c.style;
    }
    // The first colour moves along; a second colour that one-colour data
    // never had comes as all zero.
    d2aFill solid(red, d2aFILL_SOLID);
    solid.SetStyle(d2aFILL_TWOCOL_BDIAGONAL_HATCH);
    EXPECT_TRUE(Same(solid.GetColour(), red));
    EXPECT_TRUE(Same(solid.GetColour2(), wxColour(0, 0, 0, 0)));
}

TEST(Fill, RejectedStylesAreAsserted)
{
    ExpectAsserts expect;
    d2aFill fill(red, d2aFILL_SOLID);
    // A refused style does not leave the old fill in place: red is dropped and the fill ends
    // empty.
    fill.SetStyle(d2aFILL_GRADIENT_FILL_XY_DROP);
    EXPECT_TRUE(expect.Saw("invalid style for in d2aFill"));
    EXPECT_EQ(fill.GetData(), nullptr);

    // The constructor is stricter than SetStyle: two colours with a solid style are refused here,
    // while SetStyle turns a two-colour hatch into a solid fill.
    const d2aFill twoColour(red, blue, d2aFILL_SOLID);
    EXPECT_TRUE(expect.Saw("invalid style for in d2aFill for two colours"));
    EXPECT_EQ(twoColour.GetData(), nullptr);

    const d2aFill one(red, d2aFILL_TWOCOL_CROSS_HATCH);
    EXPECT_TRUE(expect.Saw("invalid style for d2aOneColourFillData"));

    // Stamps belong to gradients; other kinds assert and answer 0.
    EXPECT_EQ(d2aFill(red, d2aFILL_SOLID).GetStamp(), 0);
    EXPECT_TRUE(expect.Saw("Not a gradient fill"));
    d2aFill(red, d2aFILL_SOLID).GetStart();
    EXPECT_TRUE(expect.Saw("No ref data"));
}

TEST(Fill, CopyOnWriteLeavesCopiesAlone)
{
    d2aFill original(red, d2aFILL_SOLID);
    const d2aFill copy = original;
    // Copying shares the data; the setter on the next line first gives the original its own, so
    // the copy stays red.
    EXPECT_EQ(copy.GetData(), original.GetData());
    original.SetColour(blue);
    EXPECT_NE(copy.GetData(), original.GetData());
    EXPECT_TRUE(Same(copy.GetColour(), red));
    EXPECT_TRUE(Same(original.GetColour(), blue));

    // Filled flag: only a change copies.
    d2aFill shared = copy;
    // The flag is already true, so nothing changes and the data stays shared. Setting false is a
    // real change and separates the two.
    shared.SetFilled(true);
    EXPECT_EQ(shared.GetData(), copy.GetData());
    shared.SetFilled(false);
    EXPECT_NE(shared.GetData(), copy.GetData());
    EXPECT_TRUE(copy.GetFilled());
    EXPECT_FALSE(shared.GetFilled());
}

TEST(Fill, GradientsKeepTheirGeometryAndDistinctStamps)
{
    // Five different numbers, so that a swapped focal point, centre or radius would show.
    const d2aFill radial(red, blue, 1, 2, 3, 4, 5);
    EXPECT_EQ(radial.GetFocal(), wxPoint2DDouble(1, 2));
    EXPECT_EQ(radial.GetCenter(), wxPoint2DDouble(3, 4));
    EXPECT_EQ(radial.GetRadius(), 5);
    const d2aFill linear(red, blue, wxPoint2DDouble(1, 2), wxPoint2DDouble(3, 4));
    EXPECT_EQ(linear.GetStart(), wxPoint2DDouble(1, 2));
    EXPECT_EQ(linear.GetStop(), wxPoint2DDouble(3, 4));
    EXPECT_NE(radial.GetStamp(), linear.GetStamp());
    d2aFill changed = linear;
    changed.SetColour(red);
    // A new colour means a new stamp, although the geometry is carried over; otherwise two
    // different gradients would share one stamp.
    EXPECT_NE(changed.GetStamp(), linear.GetStamp());
    EXPECT_EQ(changed.GetStart(), wxPoint2DDouble(1, 2));
}

TEST(Fill, BitmapFills)
{
    // Without a bitmap the stipple style still gives bitmap data. That kind holds neither red nor
    // blue, so the colour reads as the default black.
    const d2aFill noBitmap(red, blue, d2aFILL_STIPPLE);
    EXPECT_EQ(noBitmap.GetType(), d2aFILL_BITMAP);
    EXPECT_TRUE(Same(noBitmap.GetColour(), *wxBLACK));

    wxImage image(4, 4);
    image.SetRGB(wxRect(0, 0, 4, 4), 0, 0, 0);
    // One white pixel on black gives the mask something to tell apart.
    image.SetRGB(1, 1, 255, 255, 255);
    d2aFill pattern(wxBitmap(image), d2aFILL_STIPPLE);
    EXPECT_EQ(pattern.GetStipple().GetMask(), nullptr);
    // The bitmap came without a mask, so switching to a mask style has to create one.
    pattern.SetStyle(d2aFILL_STIPPLE_MASK_OPAQUE);
    EXPECT_NE(pattern.GetStipple().GetMask(), nullptr);

    d2aFill solid(red, d2aFILL_SOLID);
    // Setting a stipple replaces the one-colour data by bitmap data, and the style changes with it
    // from solid to stipple.
    solid.SetStipple(wxBitmap(image));
    EXPECT_EQ(solid.GetType(), d2aFILL_BITMAP);
    EXPECT_EQ(solid.GetStyle(), d2aFILL_STIPPLE);
}
