// FreeType text blended straight into the memory drawer's buffer: glyph
// outlines are rasterised by FreeType's span callback into a copy of the
// pixels under them, without an intermediate glyph bitmap. Horizontal text
// is rendered a whole line into one strip; any other transform glyph by
// glyph. The copy is taken from and put back into the buffer's image
// surface itself where the DC draws on one one to one; through bitmaps of
// the DC otherwise, which costs several conversions a text. A line of
// text whose pixels lie plain on such a surface is blended into it in
// place, without a copy.
#include <derav2a/artbase/d2aMemDcDrawer.h>

#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aTextStrip.h>

#include <wx/debug.h>
#include <wx/region.h>

#include <cairo.h>

#include <cmath>
#include <cstdint>

#include FT_OUTLINE_H

namespace
{

bool IsOutline(FT_Glyph glyph)
{
    return glyph->format == FT_GLYPH_FORMAT_OUTLINE;
}

// Renders an outline glyph through the span callback into the target,
// clipped to the box (pixels, maximum exclusive).
bool RenderSpans(FT_Glyph glyph, const FT_BBox& clip, d2aSpanTarget& target)
{
    wxASSERT_MSG(target.pixels != 0, "spandata.buf != 0");
    if (!target.pixels)
        return false;
    FT_Raster_Params params{};
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.gray_spans = d2aBlendSpans;
    params.user = &target;
    params.clip_box = clip;
    FT_Outline* outline = &reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
    return FT_Outline_Render(glyph->library, outline, &params) == 0;
}

// A span of the copy at byte offset first, blended into the surface
// pixels it stands for that may be written: the copy's blend of the
// surface's own colour, put back opaque.
void BlendSpanIntoSurface(const d2aSpanTarget& t, long first, int len, unsigned g)
{
    int row = int(first / t.stride);
    int column = int((first - long(row) * t.stride) / 3);
    for (int n = 0; n < len; ++n) {
        const int x = t.originX + column, y = t.originY + row;
        if (x >= t.writeLeft && x < t.writeRight && y >= t.writeTop && y < t.writeBottom) {
            auto* p = reinterpret_cast<std::uint32_t*>(t.surface + std::size_t(y) * t.surfaceStride) + x;
            unsigned r = t.red, gr = t.green, b = t.blue;
            if (g != 255) {
                r = (g * t.red + (255 - g) * ((*p >> 16) & 0xff)) / 255;
                gr = (g * t.green + (255 - g) * ((*p >> 8) & 0xff)) / 255;
                b = (g * t.blue + (255 - g) * (*p & 0xff)) / 255;
            }
            *p = 0xff000000u | std::uint32_t(r) << 16 | std::uint32_t(gr) << 8 | b;
        }
        if (++column == t.width)
            column = 0, ++row;
    }
}

} // namespace

void d2aBlendSpans(int y, int count, const FT_Span* spans, void* user)
{
    d2aSpanTarget& t = *static_cast<d2aSpanTarget*>(user);
    const long rowStart = t.strip ? long(t.xOffset) * 3 + long(t.height - t.baseline - y) * t.stride
                                  : long(t.top - y) * t.stride - long(t.xOffset) * 3;
    for (int i = 0; i < count; ++i) {
        const FT_Span& span = spans[i];
        const long first = rowStart + long(span.x) * 3;
        if (first < 0 || first + long(span.len) * 3 > t.size)
            return;
        const unsigned g = span.coverage;
        if (t.surface) {
            BlendSpanIntoSurface(t, first, span.len, g);
            continue;
        }
        unsigned char* p = t.pixels + first;
        for (int n = 0; n < span.len; ++n, p += 3) {
            if (g == 255) {
                p[0] = t.red, p[1] = t.green, p[2] = t.blue;
            } else {
                p[0] = static_cast<unsigned char>((g * t.red + (255 - g) * p[0]) / 255);
                p[1] = static_cast<unsigned char>((g * t.green + (255 - g) * p[1]) / 255);
                p[2] = static_cast<unsigned char>((g * t.blue + (255 - g) * p[2]) / 255);
            }
        }
    }
}

wxColour d2aMemDcDrawer::TextColour() const
{
    // The current stroke's, not the active one's: the wireframe styles draw
    // outlines with a black stroke of their own, but text keeps its colour.
    const bool data = m_currentStroke.GetData() != nullptr;
    return data ? m_currentStroke.GetColour() : *wxBLACK;
}

void d2aMemDcDrawer::StartCopy(const wxRect& rect, PixelCopy& copy) const
{
    copy.rect = rect;
    d2aSpanTarget& t = copy.target;
    const wxColour colour = TextColour();
    t.red = colour.Red(), t.green = colour.Green(), t.blue = colour.Blue();
    t.width = rect.width;
    t.stride = rect.width * 3;
    t.height = rect.height;
    t.size = long(t.stride) * t.height;
}

bool d2aMemDcDrawer::ReadPixels(const wxRect& rect, PixelCopy& copy) const
{
    StartCopy(rect, copy);
    d2aSpanTarget& t = copy.target;
    if (cairo_surface_t* surface = PlainSurface();
        surface && rect.width > 0 && rect.height > 0 && ReadSurfacePixels(surface, copy)) {
        copy.surface = surface;
        t.pixels = copy.rows.data();
        return true;
    }
    // Through an image: raw access to a bitmap that a memory DC drew does
    // not see what the DC drew.
    const wxBitmap part = GetSubBitmap(rect);
    if (!part.IsOk())
        return false;
    copy.image = part.ConvertToImage();
    if (!copy.image.IsOk())
        return false;
    t.pixels = copy.image.GetData();
    return true;
}

cairo_surface_t* d2aMemDcDrawer::PlainSurface() const
{
    // Straight from the surface only where writing back is a plain copy:
    // inverting styles and raster operations other than copying go
    // through the DC.
    const bool plain = m_drawStyle != d2aWIREFRAME_INVERT && m_drawStyle != d2aWIREFRAME_INVERT_ZERO_WIDTH &&
                       m_drawStyle != d2aFIX_STYLE_INVERT && m_renderDC &&
                       m_renderDC->GetLogicalFunction() == wxCOPY && DeviceOrigin() == wxPoint(0, 0);
    return plain ? DirectSurface() : nullptr;
}

bool d2aMemDcDrawer::BlendInPlace(const wxRect& rect, PixelCopy& copy) const
{
    cairo_surface_t* surface = rect.width > 0 && rect.height > 0 ? PlainSurface() : nullptr;
    if (!surface)
        return false;
    // Written back, the copy would reach the clipping region's pixels only.
    wxRect clip;
    int parts = 0;
    for (wxRegionIterator part(m_clipRegion); part; ++part)
        clip = part.GetRect(), ++parts;
    if (parts > 1)
        return false;
    wxRect inside = rect.Intersect(
        wxRect(0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)));
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // A pixel that is not opaque sends the copy through an image.
    if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32 && !inside.IsEmpty())
        for (int y = inside.y; y < inside.GetBottom() + 1; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
            for (int x = inside.x; x < inside.GetRight() + 1; ++x)
                if ((row[x] >> 24) != 0xff)
                    return false;
        }
    if (parts == 1 && !inside.IsEmpty())
        inside.Intersect(clip);
    StartCopy(rect, copy);
    copy.surface = surface;
    d2aSpanTarget& t = copy.target;
    t.surface = data;
    t.surfaceStride = stride;
    t.originX = rect.x, t.originY = rect.y;
    t.writeLeft = inside.x, t.writeTop = inside.y;
    t.writeRight = inside.IsEmpty() ? inside.x : inside.x + inside.width;
    t.writeBottom = inside.IsEmpty() ? inside.y : inside.y + inside.height;
    // Spans test the copy's pointer before they blend.
    t.pixels = data;
    return true;
}

void d2aMemDcDrawer::MarkBlended(const PixelCopy& copy) const
{
    const d2aSpanTarget& t = copy.target;
    if (t.writeRight > t.writeLeft && t.writeBottom > t.writeTop)
        cairo_surface_mark_dirty_rectangle(copy.surface, t.writeLeft, t.writeTop, t.writeRight - t.writeLeft,
                                           t.writeBottom - t.writeTop);
}

bool d2aMemDcDrawer::ReadSurfacePixels(cairo_surface_t* surface, PixelCopy& copy) const
{
    const wxRect& rect = copy.rect;
    const wxRect inside = rect.Intersect(
        wxRect(0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)));
    // Pixels past the surface are blended but never written back.
    copy.rows.assign(std::size_t(rect.width) * rect.height * 3, 0);
    if (inside.IsEmpty())
        return true;
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const bool alpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    for (int y = inside.y; y < inside.GetBottom() + 1; ++y) {
        const auto* from = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        unsigned char* to =
            copy.rows.data() + (std::size_t(y - rect.y) * rect.width + (inside.x - rect.x)) * 3;
        for (int x = inside.x; x < inside.GetRight() + 1; ++x, to += 3) {
            const std::uint32_t p = from[x];
            // Premultiplied colour of a pixel that is not opaque is not
            // the colour an image of it gives.
            if (alpha && (p >> 24) != 0xff)
                return false;
            to[0] = static_cast<unsigned char>(p >> 16);
            to[1] = static_cast<unsigned char>(p >> 8);
            to[2] = static_cast<unsigned char>(p);
        }
    }
    return true;
}

void d2aMemDcDrawer::WritePixels(PixelCopy& copy)
{
    if (copy.surface)
        WriteSurfacePixels(copy);
    else
        DeviceDrawBitmap(wxBitmap(copy.image), copy.rect.x, copy.rect.y, false);
}

void d2aMemDcDrawer::WriteSurfacePixels(const PixelCopy& copy)
{
    cairo_surface_t* surface = copy.surface;
    const wxRect& rect = copy.rect;
    const wxRect inside = rect.Intersect(
        wxRect(0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)));
    if (inside.IsEmpty())
        return;
    // As the DC would put an image there: inside its clipping region.
    wxRegion area(inside);
    if (!m_clipRegion.IsEmpty())
        area.Intersect(m_clipRegion);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (wxRegionIterator part(area); part; ++part) {
        const wxRect r = part.GetRect();
        for (int y = r.y; y < r.GetBottom() + 1; ++y) {
            auto* to = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
            const unsigned char* from =
                copy.rows.data() + (std::size_t(y - rect.y) * rect.width + (r.x - rect.x)) * 3;
            for (int x = r.x; x < r.GetRight() + 1; ++x, from += 3)
                to[x] = 0xff000000u | std::uint32_t(from[0]) << 16 | std::uint32_t(from[1]) << 8 | from[2];
        }
    }
    const wxRect box = area.GetBox();
    if (!box.IsEmpty())
        cairo_surface_mark_dirty_rectangle(surface, box.x, box.y, box.width, box.height);
}

void d2aMemDcDrawer::DrawCharFreetype(wxChar c)
{
    if (m_disableDrawing || !m_renderDC)
        return;
    double dx, dy;
    m_userToDevice.TransformPoint(0, m_font.GetDescent(), dx, dy);
    const int ix = Round(dx), iy = Round(dy);
    const double deviceHeight = m_font.GetDeviceHeight();
    if (deviceHeight <= 0)
        return;
    const double k = m_font.GetSize() / deviceHeight;
    const d2aAffineMatrix m = m_userToDevice * d2aAffineMatrix(0, 0, k, k);
    FT_Matrix matrix;
    matrix.xx = static_cast<FT_Fixed>(m.GetValue(0, 0) * 65536);
    matrix.xy = static_cast<FT_Fixed>(m.GetValue(1, 0) * 65536);
    matrix.yx = static_cast<FT_Fixed>(m.GetValue(0, 1) * -65536);
    matrix.yy = static_cast<FT_Fixed>(m.GetValue(1, 1) * -65536);
    FT_Vector offset{static_cast<FT_Pos>((dx - ix) * 64), static_cast<FT_Pos>((dy - iy) * -64)};

    const d2aGlyph* glyph = m_font.GetGlyphFreetype(c);
    FT_Glyph image = nullptr;
    if (!glyph || !glyph->m_image || FT_Glyph_Copy(glyph->m_image, &image) != 0)
        return;
    if (FT_Glyph_Transform(image, &matrix, &offset) != 0) {
        wxFAIL_MSG("glyph transform wrong");
        FT_Done_Glyph(image);
        return;
    }
    // Glyph pixel row y lies on device row iy - 1 - y; the box's maxima are
    // edges, so a row or column at the clip edge is kept, not dropped.
    FT_BBox box = d2aGlyphPixelBox(image);
    const wxRect clip = GetClipRect();
    box.xMin = std::max<FT_Pos>(box.xMin, clip.x - ix);
    box.xMax = std::min<FT_Pos>(box.xMax, clip.x + clip.width - ix);
    box.yMax = std::min<FT_Pos>(box.yMax, iy - clip.y);
    box.yMin = std::max<FT_Pos>(box.yMin, iy - clip.y - clip.height);
    if (box.xMax - box.xMin < 1 || box.yMax - box.yMin < 1) {
        FT_Done_Glyph(image);
        return;
    }
    if (!IsOutline(image)) {
        wxFAIL_MSG("Non vector fonts are not supported");
        FT_Done_Glyph(image);
        return;
    }
    const wxRect area(ix + int(box.xMin), iy - int(box.yMax), int(box.xMax - box.xMin),
                      int(box.yMax - box.yMin));
    PixelCopy copy;
    if (ReadPixels(area, copy)) {
        copy.target.xOffset = int(box.xMin);
        copy.target.top = int(box.yMax) - 1;
        if (RenderSpans(image, box, copy.target))
            WritePixels(copy);
    }
    FT_Done_Glyph(image);
}

void d2aMemDcDrawer::DrawTextFreetype(const wxString& text, double x, double y)
{
    if (m_disableDrawing || !m_renderDC)
        return;
    RecomputeUserToDevice();
    if (m_largeFontHeight || !IsUprightUniform(m_userToDevice))
        d2aDcDrawer::DrawTextFreetype(text, x, y);
    else
        DrawTextStrip(text);
}

void d2aMemDcDrawer::DrawTextStrip(const wxString& text)
{
    d2aTextStrip strip;
    if (!strip.Layout(text, m_font, m_userToDevice))
        return;
    // A label is drawn again over the same pixels at every redraw: its
    // pixels are kept as a stamp of its glyphs, colour and place in the strip.
    d2aStampKey key;
    const wxColour colour = TextColour();
    const auto* data = dynamic_cast<const d2aFontFreetypeData*>(m_font.GetData());
    const wxRect reach = strip.Reach();
    const wxRect line = strip.Strip();
    const std::uint64_t serial = data ? data->GetGlyphSerial() : 0;
    if (data && serial != 0) {
        key.kind = StampText;
        key.text.assign(text.wc_str(), text.length());
        for (const int value :
             {int(serial & 0x7fffffff), int(serial >> 31), line.x - reach.x, line.y - reach.y, line.width,
              line.height, strip.Baseline(), int(colour.Red()), int(colour.Green()), int(colour.Blue())})
            key.Add(value);
    }
    DrawStamped(key, reach, [&] { DrawStrip(strip); });
}

void d2aMemDcDrawer::DrawStrip(const d2aTextStrip& strip)
{
    PixelCopy copy;
    const bool inPlace = BlendInPlace(strip.Strip(), copy);
    if (!inPlace && !ReadPixels(strip.Strip(), copy))
        return;
    copy.target.strip = true;
    copy.target.baseline = strip.Baseline();
    const bool drawn = strip.ForVisible(GetClipRect(), [&](const d2aTextStrip::Glyph& g) {
        DrawCharFreetypeHorizontal(*g.glyph, g.box, g.pen, copy.target);
    });
    if (drawn && inPlace)
        MarkBlended(copy);
    else if (drawn)
        WritePixels(copy);
}

void d2aMemDcDrawer::DrawCharFreetypeHorizontal(const d2aGlyph& entry, const FT_BBox& box, int pen,
                                                d2aSpanTarget& target)
{
    const FT_Glyph glyph = entry.m_image;
    if (box.xMax - box.xMin <= 0 || box.yMax - box.yMin <= 0)
        return;
    if (glyph->format == FT_GLYPH_FORMAT_BITMAP) {
        wxFAIL_MSG("Non vector bitmap fonts are not supported");
        return;
    }
    if (!IsOutline(glyph)) {
        wxFAIL_MSG("Non vector fonts are not supported");
        return;
    }
    target.xOffset = pen;
    // Kept inside the strip's columns, so that an overhang cannot wrap into
    // the next row.
    FT_BBox clip = box;
    clip.xMin = std::max<FT_Pos>(clip.xMin, -pen);
    clip.xMax = std::min<FT_Pos>(clip.xMax, target.width - pen);
    if (clip.xMin == box.xMin && clip.xMax == box.xMax)
        d2aReplayGlyphSpans(entry, box, d2aBlendSpans, &target);
    else if (clip.xMax > clip.xMin)
        RenderSpans(glyph, clip, target);
}
