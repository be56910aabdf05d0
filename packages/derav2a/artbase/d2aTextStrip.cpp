/*
 * Places one line of text on whole device pixels and replays cached FreeType spans for its glyphs.
 * Layout must succeed first: it fixes the origin, the line's height and the glyph list that Reach
 * and ForVisible then read. ForVisible picks the glyphs that meet a clip and hands them to a
 * callback. The spans are kept in the glyph itself, so a glyph is filled in on first use although
 * it is passed as const.
 */
#include <derav2a/artbase/d2aTextStrip.h>

#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

int Round(double v)
{
    return static_cast<int>(std::floor(v + 0.5));
}

void RecordSpans(int y, int count, const FT_Span* spans, void* user)
{
    const d2aGlyph& glyph = *static_cast<const d2aGlyph*>(user);
    // FreeType's span array is only good during this call, so the spans are copied; the row keeps
    // y and count to cut the flat list up again.
    glyph.m_spanRows.emplace_back(y, count);
    glyph.m_spans.insert(glyph.m_spans.end(), spans, spans + count);
}

} // namespace

bool d2aIsUprightUniform(const d2aAffineMatrix& m)
{
    return m.GetValue(0, 0) != 0 && m.GetValue(1, 1) != 0 &&
           std::fabs(m.GetValue(0, 0)) == std::fabs(m.GetValue(1, 1)) && m.GetValue(1, 0) == 0 &&
           m.GetValue(0, 1) == 0;
}

FT_BBox d2aGlyphPixelBox(FT_Glyph glyph)
{
    FT_BBox box;
    FT_Glyph_Get_CBox(glyph, FT_GLYPH_BBOX_PIXELS, &box);
    return box;
}

int d2aKerningStep(const d2aGlyph& previous, const d2aGlyph& glyph)
{
    FT_Vector kerning{0, 0};
    if (glyph.m_face &&
        FT_Get_Kerning(glyph.m_face, previous.m_index, glyph.m_index, FT_KERNING_DEFAULT, &kerning) != 0)
        kerning.x = 0;
    // Kerning comes in 1/64 pixel and is cut towards zero: -96 gives -1.
    int step = static_cast<int>(kerning.x / 64);
    const FT_Pos delta = previous.m_rsbDelta - glyph.m_lsbDelta;
    if (delta >= 32)
        step -= 1;
    else if (delta < -32)
        step += 1;
    return step;
}

void d2aReplayGlyphSpans(const d2aGlyph& glyph, const FT_BBox& box, FT_SpanFunc spans, void* user)
{
    if (!glyph.m_spansMade) {
        // Set before rendering, so a glyph that fails is not tried again and replays nothing. The
        // box of the first call clips the stored spans; a later box has no effect.
        glyph.m_spansMade = true;
        FT_Raster_Params params{};
        params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
        params.gray_spans = RecordSpans;
        params.user = const_cast<d2aGlyph*>(&glyph);
        params.clip_box = box;
        FT_Outline* outline = &reinterpret_cast<FT_OutlineGlyph>(glyph.m_image)->outline;
        if (FT_Outline_Render(glyph.m_image->library, outline, &params) != 0)
            glyph.m_spans.clear(), glyph.m_spanRows.clear();
    }
    size_t first = 0;
    // Rows (5, 2) and (4, 3) take spans 0-1 and 2-4.
    for (const auto& [y, count] : glyph.m_spanRows) {
        spans(y, count, glyph.m_spans.data() + first, user);
        first += size_t(count);
    }
}

bool d2aTextStrip::Layout(const wxString& text, const d2aFont& font, const d2aAffineMatrix& m)
{
    m_glyphs.clear();
    double ox, oy, bxd, byd;
    m.TransformPoint(0, 0, ox, oy);
    m.TransformPoint(0, font.GetDescent(), bxd, byd);
    m_bottom = Round(oy);
    m_bx = Round(bxd), m_by = Round(byd);
    m_up = static_cast<uint16_t>(std::ceil(m.TransformDistance(font.GetLineHeight())) + 1);
    m_down = static_cast<uint16_t>(std::ceil(m.TransformDistance(font.GetDescent())) + 1);
    d2aFontFreetypeData* data = font.GetFreetypeData();
    if (!data) {
        // Every character reports the font that has no FreeType glyphs.
        for (wxChar c : text)
            font.GetGlyphFreetype(c);
        return false;
    }
    const d2aGlyphLine& line = data->GetLine(text);
    if (line.glyphs.empty())
        return false;
    m_glyphs = line.glyphs;
    m_width = line.width;
    return m_width > 0 && m_up > 0;
}

wxRect d2aTextStrip::Reach() const
{
    wxRect reach = Strip();
    for (const Glyph& g : m_glyphs) {
        const FT_BBox& box = g.box;
        // wxRect::Union skips a rectangle without width or height, so the minimum of 1 makes blank
        // glyphs count too.
        reach.Union(wxRect(m_bx + g.pen + int(box.xMin), m_bottom - m_up, std::max(g.advance, 1), m_up));
        reach.Union(wxRect(m_bx + g.pen + int(box.xMin), m_by - int(box.yMax),
                           std::max(int(box.xMax - box.xMin), 1), std::max(int(box.yMax - box.yMin), 1)));
    }
    return reach;
}

bool d2aTextStrip::ForVisible(const wxRect& clip, const std::function<void(const Glyph&)>& draw) const
{
    bool drawn = false;
    for (const Glyph& g : m_glyphs) {
        const FT_BBox& box = g.box;
        if (box.xMin == box.xMax && box.yMin == box.yMax)
            continue;
        const wxRect cell(m_bx + g.pen + int(box.xMin), m_bottom - m_up, g.advance, m_up);
        if (cell.Intersects(clip)) {
            const wxRect own(m_bx + g.pen + int(box.xMin), m_by - int(box.yMax), int(box.xMax - box.xMin),
                             int(box.yMax - box.yMin));
            if (own.Intersects(clip))
                draw(g);
            // Set by the cell, which is as tall as the line, even when the glyph's own pixels miss
            // the clip; a true result does not promise that draw was called.
            drawn = true;
        } else if (drawn)
            break;
    }
    return drawn;
}
