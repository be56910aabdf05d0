/*
 * Converts between wxImage and an owned buffer of four bytes per pixel. Allocate makes the buffer;
 * it empties the object first, so a failure leaves it without data and with size 0, and code that
 * reads m_data has to reckon with null. m_rgbOrder tells whether red or blue comes first in a
 * pixel.
 */
#include <derav2a/artbase/d2aImageRGBA.h>

#include <wx/debug.h>

#include <cstring>
#include <new>

bool d2aImageRGBA::Allocate(int width, int height)
{
    Clear();
    // A side of 0 counts as success although no buffer is made, so true does not promise m_data.
    if (width <= 0 || height <= 0)
        return width == 0 || height == 0;
    const size_t bytes = size_t(width) * size_t(height) * 4;
    // Dividing back finds a product that wrapped round.
    if (bytes / 4 / size_t(height) != size_t(width))
        return false;
    // The empty parentheses zero the buffer, so a new image starts fully transparent.
    m_data = new (std::nothrow) unsigned char[bytes]();
    if (!m_data)
        return false;
    m_width = width;
    m_height = height;
    return true;
}

d2aImageRGBA::d2aImageRGBA(int width, int height)
{
    Allocate(width, height);
}

d2aImageRGBA::d2aImageRGBA(const wxImage& image, unsigned char alpha)
{
    m_rgbOrder = true;
    if (!image.IsOk() || !Allocate(image.GetWidth(), image.GetHeight()) || !m_data)
        return;
    const bool hasAlpha = image.HasAlpha();
    const bool hasMask = image.HasMask();
    unsigned char* out = m_data;
    // Rows are stored from the bottom up: the last row of the image comes first in the buffer.
    for (int row = m_height - 1; row >= 0; --row) {
        for (int x = 0; x < m_width; ++x) {
            *out++ = image.GetRed(x, row);
            *out++ = image.GetGreen(x, row);
            *out++ = image.GetBlue(x, row);
            // The two alphas multiply: 128 in the image with 128 asked for gives 64.
            if (hasAlpha)
                *out++ = static_cast<unsigned char>(image.GetAlpha(x, row) * alpha / 255);
            else if (hasMask)
                *out++ = image.IsTransparent(x, row, 128) ? 0 : alpha;
            else
                *out++ = alpha;
        }
    }
}

d2aImageRGBA& d2aImageRGBA::operator=(const d2aImageRGBA& other)
{
    // Allocate clears first, which would destroy the source when an image is assigned to itself.
    if (this == &other)
        return *this;
    Allocate(other.m_width, other.m_height);
    if (m_data && other.m_data)
        std::memcpy(m_data, other.m_data, size_t(m_width) * size_t(m_height) * 4);
    m_rgbOrder = other.m_rgbOrder;
    return *this;
}

void d2aImageRGBA::Clear()
{
    delete[] m_data;
    m_data = nullptr;
    m_width = 0;
    m_height = 0;
}

wxImage d2aImageRGBA::GetImage() const
{
    if (!m_data)
        return wxImage();
    // The pixels need no clearing because the loop writes each one. InitAlpha must come before
    // GetAlpha, which has no alpha plane to return until then.
    wxImage image(m_width, m_height, false);
    image.InitAlpha();
    const int red = m_rgbOrder ? 0 : 2;
    const int blue = m_rgbOrder ? 2 : 0;
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const unsigned char* in = m_data;
    for (size_t i = 0, n = size_t(m_width) * size_t(m_height); i < n; ++i, in += 4) {
        *rgb++ = in[red];
        *rgb++ = in[1];
        *rgb++ = in[blue];
        *alpha++ = in[3];
    }
    return image;
}

wxBitmap d2aImageRGBA::GetBitmap() const
{
    return wxBitmap(GetImage(), 32);
}

// The caller owns the result, which is never null but may hold no data. The limits are tested as
// m_width - rect.x, after rect.x is known not to be negative, so a huge width cannot overflow a
// sum.
d2aImageRGBA* d2aImageRGBA::GetSubImage(const wxRect& rect) const
{
    // The rectangle is checked before anything is allocated: a wild size
    // from a caller must not ask for memory first.
    const bool valid = rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
                       rect.width <= m_width - rect.x && rect.height <= m_height - rect.y;
    auto* sub = new d2aImageRGBA();
    sub->m_rgbOrder = m_rgbOrder;
    if (!valid) {
        wxFAIL_MSG("invalid subimage size");
        // A transparent image of the asked size, unless that size is wild.
        constexpr size_t largestBlank = size_t(1) << 24;
        if (rect.width > 0 && rect.height > 0 && size_t(rect.width) * size_t(rect.height) <= largestBlank)
            sub->Allocate(rect.width, rect.height);
        return sub;
    }
    if (!sub->Allocate(rect.width, rect.height)) {
        wxASSERT_MSG(sub->m_data, "unable to create image");
        return sub;
    }
    const size_t rowBytes = size_t(rect.width) * 4;
    for (int row = 0; row < rect.height; ++row)
        std::memcpy(sub->m_data + row * rowBytes,
                    m_data + (size_t(rect.y + row) * size_t(m_width) + size_t(rect.x)) * 4, rowBytes);
    return sub;
}
