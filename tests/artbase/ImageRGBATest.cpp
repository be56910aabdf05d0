/*
 * Checks an image buffer of four bytes per pixel against the wxImage it is built from: row and
 * channel order, alpha, copying and cut-outs. TwoByTwo has four different colours, so a flipped
 * row or swapped channel shows up in the flat byte list that Bytes returns.
 */
#include "TestSupport.h"

#include <derav2a/artbase/d2aImageRGBA.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Row 0: red, green; row 1: blue, white.
wxImage TwoByTwo()
{
    wxImage image(2, 2);
    image.SetRGB(0, 0, 255, 0, 0);
    image.SetRGB(1, 0, 0, 255, 0);
    image.SetRGB(0, 1, 0, 0, 255);
    image.SetRGB(1, 1, 255, 255, 255);
    return image;
}

// Reads width * height * 4 bytes, which relies on rows without padding.
std::vector<int> Bytes(const d2aImageRGBA& image)
{
    const unsigned char* data = image.GetData();
    return std::vector<int>(data, data + image.GetWidth() * image.GetHeight() * 4);
}

} // namespace

TEST(ImageRGBA, StoresRowsBottomUpInRgbOrder)
{
    d2aImageRGBA image(TwoByTwo(), 255);
    EXPECT_TRUE(image.GetRgbOrder());
    // The bottom row comes first: blue, white, then red, green, each followed by alpha 255.
    EXPECT_EQ(Bytes(image), (std::vector<int>{0, 0, 255, 255, 255, 255, 255, 255, //
                                              255, 0, 0, 255, 0, 255, 0, 255}));
    // Back to a wxImage stored row for stored row: blue, white on top.
    wxImage back = image.GetImage();
    EXPECT_EQ(back.GetBlue(0, 0), 255);
    EXPECT_EQ(back.GetRed(0, 1), 255);
    EXPECT_EQ(back.GetAlpha(1, 1), 255);
}

TEST(ImageRGBA, AlphaFromImageAlphaOrMask)
{
    wxImage withAlpha = TwoByTwo();
    withAlpha.InitAlpha();
    EXPECT_EQ(d2aImageRGBA(withAlpha, 128).GetData()[3], 128);

    wxImage masked = TwoByTwo();
    // Blue is the first pixel stored, so its alpha is byte 3; white follows with its alpha in byte
    // 7.
    masked.SetMaskColour(0, 0, 255);
    d2aImageRGBA image(masked, 200);
    EXPECT_EQ(image.GetData()[3], 0); // the blue pixel is masked
    EXPECT_EQ(image.GetData()[7], 200);
}

TEST(ImageRGBA, SizeConstructorIsTransparentBlackInBgrOrder)
{
    d2aImageRGBA image(3, 2);
    EXPECT_FALSE(image.GetRgbOrder());
    wxImage out = image.GetImage();
    ASSERT_TRUE(out.HasAlpha());
    // None of the four values can be negative, so a sum of 0 means each is 0.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(out.GetRed(x, y) + out.GetGreen(x, y) + out.GetBlue(x, y) + out.GetAlpha(x, y), 0);

    // Blue, green, red order read back into the right channels.
    unsigned char* p = image.GetData();
    p[0] = 10, p[1] = 20, p[2] = 30, p[3] = 40;
    out = image.GetImage();
    EXPECT_EQ(out.GetRed(0, 0), 30);
    EXPECT_EQ(out.GetBlue(0, 0), 10);
    EXPECT_EQ(out.GetAlpha(0, 0), 40);
}

TEST(ImageRGBA, CopiesAreDeepAndSelfAssignmentKeepsData)
{
    d2aImageRGBA image(TwoByTwo(), 255);
    d2aImageRGBA copy(image);
    // The first byte is blue's red channel, 0, so a 7 in the original would reveal a shared
    // buffer.
    copy.GetData()[0] = 7;
    EXPECT_EQ(image.GetData()[0], 0);
    d2aImageRGBA& alias = image;
    image = alias;
    EXPECT_EQ(Bytes(image).size(), 16u);
    image.Clear();
    EXPECT_EQ(image.GetWidth(), 0);
    EXPECT_FALSE(image.IsOk());
}

TEST(ImageRGBA, SubImage)
{
    d2aImageRGBA image(TwoByTwo(), 255);
    // The caller owns the returned image, hence the unique_ptr.
    std::unique_ptr<d2aImageRGBA> whole(image.GetSubImage(wxRect(0, 0, 2, 2)));
    EXPECT_EQ(Bytes(*whole), Bytes(image));
    EXPECT_TRUE(whole->GetRgbOrder());

    std::unique_ptr<d2aImageRGBA> corner(image.GetSubImage(wxRect(1, 1, 1, 1)));
    // The rectangle counts stored rows: row 1 is the picture's top row, whose second pixel is
    // green.
    EXPECT_EQ(Bytes(*corner), (std::vector<int>{0, 255, 0, 255}));

    pelkotest::ExpectAsserts expect;
    std::unique_ptr<d2aImageRGBA> wide(image.GetSubImage(wxRect(0, 0, 3, 2)));
    EXPECT_TRUE(expect.Saw("invalid subimage size"));
    EXPECT_EQ(wide->GetWidth(), 3);
    // The image has the size asked for, zero filled: 3 * 2 * 4 = 24 bytes.
    EXPECT_EQ(Bytes(*wide), std::vector<int>(24, 0));

    // A wild size is refused before any memory is asked for.
    std::unique_ptr<d2aImageRGBA> wild(image.GetSubImage(wxRect(0, 0, 1 << 30, 1 << 30)));
    // At four bytes a pixel this would be 2^62 bytes; the result is an object that is not OK, not
    // a null pointer.
    EXPECT_FALSE(wild->IsOk());
}
