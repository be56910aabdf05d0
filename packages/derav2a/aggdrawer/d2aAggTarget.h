// The AGG side of the anti-aliased drawers: the shared rasterizer state and
// the renderers of one pixel format behind a small interface.
#pragma once

#include <vector>

#include <agg_basics.h>
#include <agg_color_rgba.h>
#include <agg_image_filters.h>
#include <agg_math_stroke.h>
#include <agg_path_storage.h>
#include <agg_pixfmt_rgb.h>
#include <agg_pixfmt_rgba.h>
#include <agg_rasterizer_scanline_aa.h>
#include <agg_renderer_base.h>
#include <agg_renderer_scanline.h>
#include <agg_rendering_buffer.h>
#include <agg_scanline_p.h>
#include <agg_span_allocator.h>
#include <agg_trans_affine.h>

#include <wx/image.h>

#include <array>

// Double-precision clipping: the integer clipper loses shapes near the
// coordinates deep zoom reaches.
using d2aAggRasterizer = agg::rasterizer_scanline_aa<agg::rasterizer_sl_clip_dbl>;

// Makes the colours of one span of pixels.
class d2aAggSpanSource
{
public:
    virtual ~d2aAggSpanSource() = default;
    virtual void Generate(agg::rgba8* span, int x, int y, unsigned len) = 0;
};

// The gradient colours, one table per fill activation.
struct d2aAggColourTable {
    std::array<agg::rgba8, 256> m_colours;
    static unsigned size() { return 256; }
    const agg::rgba8& operator[](unsigned i) const { return m_colours[i]; }
};

// Everything the drawers of both pixel formats share and reuse per shape.
struct d2aAggCommon {
    d2aAggRasterizer m_rasterizer;
    // Packed: solid runs are blended as runs, not pixel by pixel.
    agg::scanline_p8 m_scanline;
    agg::path_storage m_path;
    double m_strokeWorldWidth = 0;
    double m_strokePixelWidth = 1;
    int m_dashStyle = 1;
    agg::line_join_e m_lineJoin = agg::round_join;
    agg::line_cap_e m_lineCap = agg::round_cap;
    wxImage m_pattern;
    agg::rendering_buffer m_patternBuffer;
    double m_gradientStart = 0;
    double m_gradientEnd = 0;
    d2aAggColourTable m_colourTable;
    agg::trans_affine m_gradientMatrix;
};

// The renderers of one pixel format on the drawer's rendering buffer.
class d2aAggTarget
{
public:
    virtual ~d2aAggTarget() = default;
    virtual void Attach(unsigned char* pixels, int width, int height, int stride) = 0;
    // One clip rectangle, or several (a clip region): everything drawn is
    // drawn once per rectangle, clipped to it. Corners are inclusive.
    virtual void ClipBox(int x1, int y1, int x2, int y2) = 0;
    virtual void ClipRects(const std::vector<agg::rect_i>& rects) = 0;
    virtual void Solid(d2aAggRasterizer& ras, agg::scanline_p8& sl, const agg::rgba8& colour) = 0;
    virtual void Spans(d2aAggRasterizer& ras, agg::scanline_p8& sl, d2aAggSpanSource& source) = 0;
    virtual void BlendPixel(int x, int y, const agg::rgba8& colour) = 0;
    // A run of pixels from x1 to x2 (both included) at one coverage.
    virtual void BlendHline(int x1, int y, int x2, const agg::rgba8& colour, agg::int8u cover) = 0;
    virtual void CompOp(int) {}
};

template <typename PixFmt> class d2aAggTargetOf : public d2aAggTarget
{
public:
    d2aAggTargetOf() : m_format(m_buffer), m_base(m_format), m_solid(m_base) {}

    void Attach(unsigned char* pixels, int width, int height, int stride) override
    {
        m_buffer.attach(pixels, width, height, stride);
        m_format.attach(m_buffer);
        m_base.attach(m_format);
        m_clips.assign(1, agg::rect_i(0, 0, width - 1, height - 1));
    }
    void ClipBox(int x1, int y1, int x2, int y2) override { m_clips.assign(1, agg::rect_i(x1, y1, x2, y2)); }
    void ClipRects(const std::vector<agg::rect_i>& rects) override { m_clips = rects; }
    void Solid(d2aAggRasterizer& ras, agg::scanline_p8& sl, const agg::rgba8& colour) override
    {
        m_solid.color(colour);
        // The rasterizer keeps its cells: each rectangle sweeps them again.
        EachClip([&] { agg::render_scanlines(ras, sl, m_solid); });
    }
    void Spans(d2aAggRasterizer& ras, agg::scanline_p8& sl, d2aAggSpanSource& source) override
    {
        struct Generator {
            d2aAggSpanSource& source;
            void prepare() {}
            void generate(agg::rgba8* span, int x, int y, unsigned len) { source.Generate(span, x, y, len); }
        } generator{source};
        EachClip([&] { agg::render_scanlines_aa(ras, sl, m_base, m_allocator, generator); });
    }
    void BlendPixel(int x, int y, const agg::rgba8& colour) override
    {
        EachClip([&] { m_base.blend_pixel(x, y, colour, agg::cover_full); });
    }
    void BlendHline(int x1, int y, int x2, const agg::rgba8& colour, agg::int8u cover) override
    {
        EachClip([&] { m_base.blend_hline(x1, y, x2, colour, cover); });
    }

protected:
    // Runs draw once for each clip rectangle that meets the buffer.
    template <class Draw> void EachClip(const Draw& draw)
    {
        // The renderer would swap the corners of an empty box and draw in
        // the strip between them.
        for (const agg::rect_i& clip : m_clips)
            if (clip.is_valid() && m_base.clip_box(clip.x1, clip.y1, clip.x2, clip.y2))
                draw();
    }

    std::vector<agg::rect_i> m_clips;
    agg::rendering_buffer m_buffer;
    PixFmt m_format;
    agg::renderer_base<PixFmt> m_base;
    agg::renderer_scanline_aa_solid<agg::renderer_base<PixFmt>> m_solid;
    agg::span_allocator<agg::rgba8> m_allocator;
};

// Blends by a compositing operation; the plain operation is never handed on.
template <typename PixFmt> class d2aAggBlendTargetOf : public d2aAggTargetOf<PixFmt>
{
public:
    void CompOp(int op) override
    {
        if (op >= 0 && op < agg::end_of_comp_op_e)
            this->m_format.comp_op(op);
    }
};

using d2aAggRgbTarget = d2aAggTargetOf<agg::pixfmt_rgb24>;
using d2aAggRgbaTarget = d2aAggTargetOf<agg::pixfmt_bgra32>;
using d2aAggRgbaBlendTarget =
    d2aAggBlendTargetOf<agg::pixfmt_custom_blend_rgba<agg::comp_op_adaptor_rgba<agg::rgba8, agg::order_bgra>,
                                                      agg::rendering_buffer>>;
