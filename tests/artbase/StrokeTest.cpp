/*
 * Checks d2aStroke as a handle on shared data that may be absent. An empty stroke answers with
 * defaults, setters create or replace the data as needed, and a copy keeps its values when the
 * other one is changed. Changing the style can also change the kind of data behind the handle.
 */
#include "TestSupport.h"

#include <derav2a/artbase/d2aStroke.h>

#include <gtest/gtest.h>
#include <wx/image.h>

using pelkotest::ExpectAsserts;

namespace
{

const wxColour strokeRed(255, 0, 0);

wxBitmap StrokeChecker()
{
    wxImage image(4, 4);
    image.SetRGB(1, 1, 255, 255, 255);
    return wxBitmap(image);
}

} // namespace

TEST(Stroke, EmptyStrokeAnswersItsDefaults)
{
    const d2aStroke stroke;
    EXPECT_EQ(stroke.GetType(), d2aSTROKE_NULL);
    EXPECT_EQ(stroke.GetStyle(), d2aSTROKE_NULLSTROKE);
    EXPECT_EQ(stroke.GetColour(), *wxBLACK);
    EXPECT_EQ(stroke.GetWidth(), 0);
    EXPECT_EQ(stroke.GetCap(), 130);
    EXPECT_EQ(stroke.GetJoin(), 122);
    EXPECT_FALSE(stroke.GetPixelStroke());
    EXPECT_FALSE(stroke.GetStipple().IsOk());

    d2aStroke widened;
    // Setting a width on an empty stroke creates data: solid, and in world units.
    widened.SetWidth(3);
    EXPECT_EQ(widened.GetStyle(), d2aSTROKE_SOLID);
    EXPECT_EQ(widened.GetWidth(), 3);
    EXPECT_FALSE(widened.GetPixelStroke());
}

TEST(Stroke, IntegerWidthsArePixels)
{
    // The type of the width argument decides the unit: the integer 2 means pixels, 2.0 means world
    // units.
    const d2aStroke pixels(strokeRed, 2, d2aSTROKE_SOLID);
    EXPECT_EQ(pixels.GetWidth(), 2);
    EXPECT_TRUE(pixels.GetPixelStroke());
    const d2aStroke world(strokeRed, 2.0, d2aSTROKE_SOLID);
    EXPECT_EQ(world.GetWidth(), 2);
    EXPECT_FALSE(world.GetPixelStroke());
}

TEST(Stroke, StyleChanges)
{
    {
        // Must be alive while SetStyle runs, as it collects the assertion that the bad style
        // raises.
        ExpectAsserts expect;
        d2aStroke stroke(strokeRed, d2aSTROKE_SOLID);
        stroke.SetStyle(16);
        EXPECT_TRUE(expect.Saw("invalid style for in d2aStroke"));
        EXPECT_EQ(stroke.GetType(), d2aSTROKE_NULL);
    }
    d2aStroke layer(strokeRed, d2aSTROKE_SOLID);
    // The layer style keeps no data of its own, so the stroke becomes empty instead of invalid.
    layer.SetStyle(d2aSTROKE_LAYER);
    EXPECT_EQ(layer.GetData(), nullptr);
    EXPECT_EQ(layer.GetStyle(), d2aSTROKE_NULLSTROKE);

    d2aStroke bitmap(StrokeChecker(), d2aSTROKE_STIPPLE);
    bitmap.SetColour(strokeRed);
    bitmap.SetWidth(5);
    bitmap.SetPixelStroke(true);
    bitmap.SetJoin(wxJOIN_MITER);
    bitmap.SetCap(wxCAP_BUTT);
    // Copied before the next change of style, so the transparent case starts from bitmap data; it
    // keeps the bitmap and changes only the style.
    d2aStroke transparent = bitmap;
    transparent.SetStyle(d2aSTROKE_TRANSPARENT);
    EXPECT_EQ(transparent.GetStyle(), 0);
    EXPECT_TRUE(transparent.GetStipple().IsOk());

    // A dash style needs one-colour data, so the bitmap data is replaced. Colour, width, pixel
    // flag, join and cap must be carried over; 121 and 132 are the miter join and butt cap set
    // above.
    bitmap.SetStyle(d2aSTROKE_LONG_DASH);
    EXPECT_EQ(bitmap.GetType(), d2aSTROKE_ONE_COLOUR);
    EXPECT_EQ(bitmap.GetColour(), strokeRed);
    EXPECT_EQ(bitmap.GetWidth(), 5);
    EXPECT_TRUE(bitmap.GetPixelStroke());
    EXPECT_EQ(bitmap.GetJoin(), 121);
    EXPECT_EQ(bitmap.GetCap(), 132);

    ExpectAsserts expect;
    d2aStroke toBitmap(strokeRed, d2aSTROKE_SOLID);
    // There is no bitmap to use, which asserts, yet the stroke still becomes a bitmap stroke and
    // keeps its colour.
    toBitmap.SetStyle(d2aSTROKE_STIPPLE);
    EXPECT_TRUE(expect.Saw("Stipple Bitmap not oke"));
    EXPECT_EQ(toBitmap.GetType(), d2aSTROKE_BITMAP);
    EXPECT_EQ(toBitmap.GetColour(), strokeRed);
}

TEST(Stroke, CopyOnWrite)
{
    d2aStroke original(strokeRed, 1.0, d2aSTROKE_SOLID);
    const d2aStroke copy = original;
    // The setter has to detach from the shared data first, otherwise the copy would show 4 as
    // well.
    original.SetWidth(4);
    EXPECT_EQ(copy.GetWidth(), 1);
    EXPECT_EQ(original.GetWidth(), 4);
}
