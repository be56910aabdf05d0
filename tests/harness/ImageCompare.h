// Comparing two renderings of one picture the way the eye does: each
// channel averaged over the 3 x 3 neighbourhood, so that anti-aliased and
// crisp edges count alike.
#pragma once

#include <wx/gdicmn.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace pelkotest
{

inline std::vector<int> Blurred(const wxImage& image)
{
    const int w = image.GetWidth(), h = image.GetHeight();
    const unsigned char* p = image.GetData();
    std::vector<int> out(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int xx = std::clamp(x + dx, 0, w - 1), yy = std::clamp(y + dy, 0, h - 1);
                        sum += p[(size_t(yy) * w + xx) * 3 + c];
                    }
                out[(size_t(y) * w + x) * 3 + c] = sum / 9;
            }
    return out;
}

// The share of pixels whose blurred colours differ by more than 64 in a
// channel; marks (when given) shows them in red.
inline double DifferingShare(const wxImage& a, const wxImage& b, wxImage* marks = nullptr)
{
    const std::vector<int> ba = Blurred(a), bb = Blurred(b);
    const size_t pixels = size_t(a.GetWidth()) * a.GetHeight();
    size_t differing = 0;
    if (marks)
        *marks = wxImage(a.GetWidth(), a.GetHeight(), true);
    for (size_t i = 0; i < pixels; ++i) {
        bool differs = false;
        for (int c = 0; c < 3; ++c)
            differs = differs || std::abs(ba[i * 3 + c] - bb[i * 3 + c]) > 64;
        differing += differs;
        if (differs && marks)
            marks->SetRGB(int(i % a.GetWidth()), int(i / a.GetWidth()), 255, 0, 0);
    }
    return double(differing) / double(pixels);
}

// The box of the pixels in rows [fromY, toY) for which the test holds;
// empty when there are none.
inline wxRect PixelBox(const wxImage& image, const std::function<bool(const unsigned char* rgb)>& test,
                       int fromY = 0, int toY = -1)
{
    if (toY < 0)
        toY = image.GetHeight();
    int x0 = image.GetWidth(), y0 = toY, x1 = -1, y1 = -1;
    const unsigned char* data = image.GetData();
    for (int y = std::max(0, fromY); y < std::min(toY, image.GetHeight()); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (test(data + 3 * (size_t(y) * image.GetWidth() + x))) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 < 0 ? wxRect() : wxRect(wxPoint(x0, y0), wxPoint(x1, y1));
}

} // namespace pelkotest
