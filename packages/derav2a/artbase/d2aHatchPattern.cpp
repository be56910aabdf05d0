/*
 * Decides pixel by pixel whether a hatch line passes, and paints the answers into a small image.
 */
#include <derav2a/artbase/d2aHatchPattern.h>

namespace
{

// A multiple of the eight-pixel period, so repeated tiles join without a break.
constexpr int kPatternSide = 32;

} // namespace

bool d2aHatchLine(int style, int x, int y)
{
    // Adding 8 keeps diff from going negative: x 1 and y 3 give 6.
    const int sum = (x + y) % 8, diff = ((x - y) % 8 + 8) % 8;
    // Styles 2 to 7 and 8 to 13 share the same lines.
    switch ((style - 2) % 6) {
    case 0:
        return sum == 7;
    case 1:
        return diff == 0 || sum == 0;
    case 2:
        return diff == 0;
    case 3:
        return x % 8 == 2 || y % 8 == 2;
    case 4:
        return y % 8 == 0;
    default:
        return x % 8 == 2;
    }
}

wxImage d2aHatchImage(int style)
{
    wxImage image(kPatternSide, kPatternSide);
    unsigned char* p = image.GetData();
    for (int y = 0; y < kPatternSide; ++y)
        for (int x = 0; x < kPatternSide; ++x, p += 3) {
            const unsigned char c = d2aHatchLine(style, x, y) ? 0 : 255;
            p[0] = p[1] = p[2] = c;
        }
    return image;
}
