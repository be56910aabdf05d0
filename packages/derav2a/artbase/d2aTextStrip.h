// The layout of a line of upright FreeType text at its glyphs' own pixel
// size: every glyph on a whole pixel, the pen advanced by the hinted
// advances and kerning steps, so that the memory-DC drawer and the
// anti-aliased drawers put small text on the same pixels. Glyphs are drawn
// by replaying the anti-aliased spans FreeType gave them once.
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/artbase/d2aFontFreetype.h>

#include <wx/gdicmn.h>

#include <functional>
#include <vector>

// Axis-aligned and evenly scaled, possibly mirrored: text can be laid out
// as a whole line on the pixel grid.
bool d2aIsUprightUniform(const d2aAffineMatrix& m);

class d2aTextStrip
{
public:
    // Pen position in the strip relative to its left edge, box, advance.
    using Glyph = d2aLineGlyph;

    // Lays the text out at the user origin; false when nothing is to be
    // drawn (no glyph at all, or an empty strip).
    bool Layout(const wxString& text, const d2aFont& font, const d2aAffineMatrix& userToDevice);

    // Device rectangle of the whole line: from the top of the line to its
    // bottom, from the first glyph's left edge to the pen's end.
    wxRect Strip() const { return wxRect(m_bx, m_bottom - m_up, m_width, m_up); }
    // Rows from the strip's bottom to the baseline row.
    int Baseline() const { return m_down; }
    // Device column of a glyph's pixel column 0, and device row of its
    // pixel row y (counted up from the baseline).
    int Column(const Glyph& g) const { return m_bx + g.pen; }
    int Row(int y) const { return m_bottom - m_down - y; }
    // The strip and every glyph's cell and pixel box: where drawing the
    // line looks for the clip.
    wxRect Reach() const;

    // The glyphs that meet the clip rectangle, left to right; the walk ends
    // at the first glyph right of it once something was drawn. True when
    // any glyph cell met the clip rectangle.
    bool ForVisible(const wxRect& clip, const std::function<void(const Glyph&)>& draw) const;

private:
    std::vector<Glyph> m_glyphs;
    int m_bx = 0, m_by = 0, m_bottom = 0, m_up = 0, m_down = 0, m_width = 0;
};

// The pen step from one glyph to the next in whole pixels: kerning, and a
// pixel less or more where hinting moved the facing edges by half a pixel.
int d2aKerningStep(const d2aGlyph& previous, const d2aGlyph& glyph);

// Hands the glyph's spans to the callback as the rasteriser would, clipped
// to its own pixel box; they are rendered once and replayed afterwards.
void d2aReplayGlyphSpans(const d2aGlyph& glyph, const FT_BBox& box, FT_SpanFunc spans, void* user);

// The glyph's box in whole pixels.
FT_BBox d2aGlyphPixelBox(FT_Glyph glyph);
