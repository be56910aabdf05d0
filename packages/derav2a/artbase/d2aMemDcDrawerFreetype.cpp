// FreeType text blended straight into the memory drawer's buffer: glyph
// outlines are rasterised by FreeType's span callback into a copy of the
// pixels under them, without an intermediate glyph bitmap. Horizontal text
// is rendered a whole line into one strip; any other transform glyph by
// glyph.
#include <derav2a/artbase/d2aMemDcDrawer.h>

#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aTextStrip.h>

#include <wx/debug.h>

#include <cmath>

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
        unsigned char* p = t.pixels + first;
        const unsigned g = span.coverage;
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

bool d2aMemDcDrawer::ReadPixels(const wxRect& rect, PixelCopy& copy) const
{
    // Through an image: raw access to a bitmap that a memory DC drew does
    // not see what the DC drew.
    copy.rect = rect;
    const wxBitmap part = GetSubBitmap(rect);
    if (!part.IsOk())
        return false;
    copy.image = part.ConvertToImage();
    if (!copy.image.IsOk())
        return false;
    d2aSpanTarget& t = copy.target;
    t.red = m_strokeR, t.green = m_strokeG, t.blue = m_strokeB;
    t.width = rect.width;
    t.stride = rect.width * 3;
    t.height = rect.height;
    t.pixels = copy.image.GetData();
    t.size = long(t.stride) * t.height;
    return true;
}

void d2aMemDcDrawer::WritePixels(PixelCopy& copy)
{
    DeviceDrawBitmap(wxBitmap(copy.image), copy.rect.x, copy.rect.y, false);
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
    PixelCopy copy;
    if (!ReadPixels(strip.Strip(), copy))
        return;
    copy.target.strip = true;
    copy.target.baseline = strip.Baseline();
    const bool drawn = strip.ForVisible(GetClipRect(), [&](const d2aTextStrip::Glyph& g) {
        DrawCharFreetypeHorizontal(*g.glyph, g.box, g.pen, copy.target);
    });
    if (drawn)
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
