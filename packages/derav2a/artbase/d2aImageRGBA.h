// A plain 32-bit image in memory: four bytes per pixel, colour and alpha.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include <cstdint>

// Rows are stored one after the other, row r at byte r * width * 4. An image
// made from a wxImage stores its rows bottom-up, so that it stands upright in
// a world whose y axis points up.
class d2aImageRGBA
{
public:
    d2aImageRGBA() = default;
    // Red, green, blue, alpha order; alpha is the image's alpha (or its
    // mask) scaled by the given alpha.
    d2aImageRGBA(const wxImage& image, unsigned char alpha);
    // Transparent black, blue, green, red, alpha order.
    d2aImageRGBA(int width, int height);
    d2aImageRGBA(const d2aImageRGBA& other) { *this = other; }
    d2aImageRGBA& operator=(const d2aImageRGBA& other);
    ~d2aImageRGBA() { Clear(); }

    void Clear();

    // Stored row r becomes image row r.
    wxImage GetImage() const;
    wxBitmap GetBitmap() const;
    // A new image owned by the caller; a rectangle outside the image gives
    // one of the asked size with all bytes 0.
    d2aImageRGBA* GetSubImage(const wxRect& rect) const;

    unsigned char* GetData() const { return m_data; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    bool GetRgbOrder() const { return m_rgbOrder; }
    bool IsOk() const { return m_data != nullptr; }

private:
    // Zeroed bytes for the size; a size beyond what memory can hold leaves
    // the image without data.
    bool Allocate(int width, int height);

    unsigned char* m_data = nullptr;
    int m_height = 0;
    int m_width = 0;
    bool m_rgbOrder = false;
};
