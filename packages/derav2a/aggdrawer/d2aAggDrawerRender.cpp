// How the anti-aliased drawers render fills, strokes, shapes, text and images.
#include <derav2a/aggdrawer/d2aAggDrawer.h>

#include <derav2a/aggdrawer/d2aAggTarget.h>
#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/artbase/d2aHatchPattern.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aTextStrip.h>

#include <agg_conv_curve.h>
#include <agg_conv_dash.h>
#include <agg_conv_stroke.h>
#include <agg_conv_transform.h>
#include <agg_ellipse.h>
#include <agg_rounded_rect.h>
#include <agg_span_gradient.h>
#include <agg_span_interpolator_linear.h>

#include <cmath>

namespace
{

// Tolerance in the coordinates BuildPath receives, tested per axis against the last point that was
// kept: after 5.0 a point at 5.0005 is dropped, one at 5.002 stays. Since dropped points do not
// move the reference, a run of tiny steps still yields a point once it has drifted far enough.
constexpr double kSamePoint = 0.001;

// Copies the vertices of an AGG shape into the drawer's path.
template <typename Source> void CopyPath(agg::path_storage& path, Source& source)
{
    // AGG vertex sources are read like a stream with a position of their own, so the shape is set
    // back to its start before it is drained.
    source.rewind(0);
    double x = 0, y = 0;
    unsigned command;
    // The raw command is stored with the coordinates, so a closing end-of-polygon command of the
    // shape survives. A later close_polygon() then adds nothing, because it acts only when the
    // last command is a vertex.
    while (!agg::is_stop(command = source.vertex(&x, &y)))
        path.vertices().add_vertex(x, y, command);
}

// Puts the device vertices of a stroke on the pixel grid the memory-DC
// drawer draws on: a line of odd width on pixel centres, one of even width
// on pixel edges, so that thin lines cover whole pixel rows at full
// strength instead of two rows at half. Lines of a fractional width are
// left where they are.
template <typename Source> class PixelSnap
{
public:
    // The width is in pixels, so the source has to deliver device coordinates already. Only a
    // reference to the source is kept; it must outlive the snap.
    PixelSnap(Source& source, double width) : m_source(source)
    {
        const double whole = std::round(width);
        m_snap = std::fabs(width - whole) < 1e-6;
        // For width 1 a coordinate of 10.3 becomes floor(10.8) + 0.5 = 10.5, and the line covers
        // pixel 10 exactly. For width 2 it becomes 10, and the line covers pixels 9 and 10. A
        // width of 1.5 fails the whole-number test above and passes unsnapped.
        m_offset = std::fmod(whole, 2.0) == 1.0 ? 0.5 : 0.0;
    }
    void rewind(unsigned id) { m_source.rewind(id); }
    unsigned vertex(double* x, double* y)
    {
        const unsigned command = m_source.vertex(x, y);
        // Commands that end a polygon or the path carry no point, so they go through untouched.
        if (m_snap && agg::is_vertex(command)) {
            *x = std::floor(*x + 0.5) + m_offset;
            *y = std::floor(*y + 0.5) + m_offset;
        }
        return command;
    }

private:
    Source& m_source;
    bool m_snap = false;
    double m_offset = 0;
};

// Both matrices transform row vectors, with the translation in the third row. The values are
// therefore handed over row by row, in AGG's order sx, shy, shx, sy, tx, ty, without transposing.
agg::trans_affine ToAgg(const d2aAffineMatrix& m)
{
    return agg::trans_affine(m.GetValue(0, 0), m.GetValue(0, 1), m.GetValue(1, 0), m.GetValue(1, 1),
                             m.GetValue(2, 0), m.GetValue(2, 1));
}

// c1 blended toward c2 by k/255, channel by channel as AGG blends.
agg::int8u Lerp(agg::int8u c1, agg::int8u c2, int k)
{
    // Integer form of k * (c2 - c1) / 255 with rounding; the second shift makes up for dividing by
    // 256 instead of 255. From 0 to 255 with k = 255, t is 65153, t >> 8 is 254, and (254 + 65153)
    // >> 8 gives the full 255. From 200 to 100 with k = 128, the shifted sum is -50 and the result
    // 150. Falling channels rely on the right shift of a negative number rounding down.
    const int t = k * (int(c2) - int(c1)) - (c2 < c1 ? 1 : 0) + 128;
    return static_cast<agg::int8u>(c1 + (((t >> 8) + t) >> 8));
}

agg::rgba8 Blend(const agg::rgba8& c1, const agg::rgba8& c2, int k)
{
    return agg::rgba8(Lerp(c1.r, c2.r, k), Lerp(c1.g, c2.g, k), Lerp(c1.b, c2.b, k), Lerp(c1.a, c2.a, k));
}

// Feeds AGG's gradient spans to a render target. GradientF turns a position in gradient space into
// a distance, which is scaled between start and end to an index into the colour table; distances
// outside that range take the first or last colour. The interpolator and the span generator point
// at members of this same object and at the caller's table, so an instance must not be copied and
// the table must outlive it.
template <typename GradientF> class GradientSource : public d2aAggSpanSource
{
public:
    GradientSource(const agg::trans_affine& inverse, const d2aAggColourTable& colours, double start,
                   double end)
        : m_interpolator(m_matrix), m_span(m_interpolator, m_function, colours, start, end)
    {
        // The interpolator was given the address of m_matrix, not its values, so filling the
        // matrix in now is early enough: it is first read when a span is generated.
        m_matrix = inverse;
    }
    void Generate(agg::rgba8* span, int x, int y, unsigned len) override { m_span.generate(span, x, y, len); }

private:
    // The declaration order is the construction order: the interpolator takes the matrix, and the
    // span takes the interpolator and the function, so each has to be declared before its user.
    agg::trans_affine m_matrix;
    agg::span_interpolator_linear<> m_interpolator;
    GradientF m_function;
    agg::span_gradient<agg::rgba8, agg::span_interpolator_linear<>, GradientF, const d2aAggColourTable>
        m_span;
};

// The pattern repeated from buffer pixel (0, 0), in the first fill colour's alpha.
class PatternSource : public d2aAggSpanSource
{
public:
    PatternSource(const wxImage& pattern, agg::int8u alpha) : m_pattern(pattern), m_alpha(alpha) {}
    void Generate(agg::rgba8* span, int x, int y, unsigned len) override
    {
        const int w = m_pattern.GetWidth(), h = m_pattern.GetHeight();
        // The double modulo keeps the index in range left of or above the origin, where C++ gives
        // a negative remainder: for y = -3 and h = 8, -3 % 8 is -3, plus 8 is 5, so row 5 is used.
        // Rows of a wxImage are packed, three bytes per pixel without padding. Width and height
        // must not be zero; RenderPattern checks IsOk() first.
        const unsigned char* row = m_pattern.GetData() + size_t(((y % h) + h) % h) * w * 3;
        for (unsigned i = 0; i < len; ++i, ++x) {
            const unsigned char* p = row + size_t(((x % w) + w) % w) * 3;
            span[i] = agg::rgba8(p[0], p[1], p[2], m_alpha);
        }
    }

private:
    // A reference, not a copy: the image has to stay unchanged while the spans are rendered.
    const wxImage& m_pattern;
    agg::int8u m_alpha;
};

// Nearest image pixel of every buffer pixel; transparent outside the image.
class ImageSource : public d2aAggSpanSource
{
public:
    ImageSource(const unsigned char* pixels, int width, int height, bool rgbOrder,
                const agg::trans_affine& inverse, int opacity)
        : m_pixels(pixels), m_width(width), m_height(height), m_rgbOrder(rgbOrder), m_matrix(inverse),
          m_interpolator(m_matrix), m_opacity(opacity)
    {
    }
    void Generate(agg::rgba8* span, int x, int y, unsigned len) override
    {
        // Sampling starts at the centre of the buffer pixel. Taking its corner would shift the
        // picked image pixels by half a buffer pixel.
        m_interpolator.begin(x + 0.5, y + 0.5, len);
        for (unsigned i = 0; i < len; ++i, ++m_interpolator) {
            int ix, iy;
            m_interpolator.coordinates(&ix, &iy);
            // The coordinates are fixed-point numbers with 8 fraction bits: 3.7 arrives as 947,
            // and 947 >> 8 is column 3. The shift rounds down, so -0.5 (-128) becomes -1 and is
            // rejected below; a division would give 0 and smear the first column outwards.
            ix >>= agg::image_subpixel_shift;
            iy >>= agg::image_subpixel_shift;
            if (ix < 0 || iy < 0 || ix >= m_width || iy >= m_height) {
                span[i] = agg::rgba8(0, 0, 0, 0);
                continue;
            }
            const unsigned char* p = m_pixels + (size_t(iy) * m_width + ix) * 4;
            // The opacity scales the pixel's own alpha: alpha 200 at opacity 128 gives 200 * 128 /
            // 255 = 100. Pixels are four bytes with alpha last in either colour order.
            const unsigned a = m_opacity == 255 ? p[3] : p[3] * m_opacity / 255;
            span[i] = m_rgbOrder ? agg::rgba8(p[0], p[1], p[2], a) : agg::rgba8(p[2], p[1], p[0], a);
        }
    }

private:
    const unsigned char* m_pixels;
    int m_width, m_height;
    bool m_rgbOrder;
    // A copy of the caller's matrix, declared before the interpolator that keeps its address.
    // Copying the whole object would leave the copy's interpolator pointing into the old one.
    agg::trans_affine m_matrix;
    agg::span_interpolator_linear<> m_interpolator;
    int m_opacity;
};

} // namespace

// ------------------------------------------------------------ active styles

double d2aAggDrawerBase::GetStrokePixelWidth() const
{
    return m_agg->m_strokePixelWidth;
}

// Translates the active stroke into what the path renderers need: width in pixels and in world
// units, join, cap and dash style. The pixel width is the one StrokePath widens lines by. Both
// widths come from m_worldToDevice as it is now, so this has to run again after a change of scale.
void d2aAggDrawerBase::DoSetActiveStroke()
{
    // The local name agg does not hide the namespace: lookup before :: ignores variables, so
    // agg::round_join below still means the library's.
    d2aAggCommon& agg = *m_agg;
    d2aAffineMatrix inverse = m_worldToDevice;
    inverse.Invert();
    // The size of one pixel in world units. At 4 pixels per world unit it is 0.25, so a pixel
    // stroke of 2 is 0.5 wide in the world, while a world stroke of 2 is 8 pixels wide.
    const double onePixel = inverse.TransformDistance(1);
    if (m_drawStyle == d2aWIREFRAME_INVERT_ZERO_WIDTH) {
        agg.m_strokeWorldWidth = 0;
        agg.m_strokePixelWidth = 1;
        return;
    }
    if (m_activeStroke.GetType() != d2aSTROKE_ONE_COLOUR)
        return;
    const int style = m_activeStroke.GetStyle();
    // The comparison relies on the order of the style constants: the plain and dashed styles come
    // up to d2aSTROKE_DOT_DASH, and anything above it is drawn solid.
    agg.m_dashStyle = style <= d2aSTROKE_DOT_DASH ? style : d2aSTROKE_SOLID;
    if (m_drawStyle == d2aWIREFRAME_ZERO_WIDTH) {
        agg.m_strokePixelWidth = 1;
        agg.m_strokeWorldWidth = onePixel;
        agg.m_lineJoin = agg::round_join;
        agg.m_lineCap = agg::round_cap;
        return;
    }
    const int join = m_activeStroke.GetJoin();
    agg.m_lineJoin = join == wxJOIN_BEVEL   ? agg::bevel_join
                     : join == wxJOIN_MITER ? agg::miter_join
                                            : agg::round_join;
    const int cap = m_activeStroke.GetCap();
    agg.m_lineCap = cap == wxCAP_PROJECTING ? agg::square_cap
                    : cap == wxCAP_BUTT     ? agg::butt_cap
                                            : agg::round_cap;
    const double width = m_activeStroke.GetWidth();
    if (m_activeStroke.GetPixelStroke()) {
        agg.m_strokePixelWidth = width == 0 ? 1 : width;
        agg.m_strokeWorldWidth = agg.m_strokePixelWidth * onePixel;
        return;
    }
    agg.m_strokeWorldWidth = width;
    agg.m_strokePixelWidth = m_worldToDevice.TransformDistance(width);
    // A world width of zero means the thinnest line, not an invisible one, so both widths are
    // raised to one pixel together.
    if (agg.m_strokePixelWidth == 0) {
        agg.m_strokePixelWidth = 1;
        agg.m_strokeWorldWidth = onePixel;
    }
}

// Prepares what RenderFill later draws with: a pattern image in the fill colours, or a colour
// table with a matrix and range for a gradient. A plain colour needs no preparation, since
// RenderSolid reads it directly. The gradient geometry is fixed here from m_userToDevice and is
// not recomputed when rendering, so a changed matrix needs this to run again.
void d2aAggDrawerBase::DoSetActiveFill()
{
    d2aAggCommon& agg = *m_agg;
    const int style = m_activeFill.GetStyle();
    bool pattern = false;
    switch (m_activeFill.GetType()) {
    case d2aFILL_ONE_COLOUR:
        if (style >= d2aFILL_BDIAGONAL_HATCH && style <= d2aFILL_VERTICAL_HATCH) {
            agg.m_pattern = d2aHatchImage(style);
            // Only pixels of exact black take the fill colour; the others keep the colour they
            // have in the hatch image. Replace() first gives the wxImage its own copy of shared
            // data, so the image it came from is not recoloured.
            agg.m_pattern.Replace(0, 0, 0, m_fillR1, m_fillG1, m_fillB1);
            pattern = true;
        }
        break;
    case d2aFILL_HATCH_TWO_COLOUR:
        if (style >= d2aFILL_TWOCOL_BDIAGONAL_HATCH && style <= d2aFILL_TWOCOL_VERTICAL_HATCH)
            agg.m_pattern = d2aHatchImage(style);
        if (agg.m_pattern.IsOk()) {
            // The background is recoloured before the foreground, each by an exact match of the
            // colour.
            agg.m_pattern.Replace(255, 255, 255, m_fillR2, m_fillG2, m_fillB2);
            agg.m_pattern.Replace(0, 0, 0, m_fillR1, m_fillG1, m_fillB1);
            pattern = true;
        }
        break;
    case d2aFILL_BITMAP:
        if (style >= d2aFILL_STIPPLE && style <= d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT &&
            m_activeFill.GetStipple().IsOk()) {
            agg.m_pattern = m_activeFill.GetStipple().ConvertToImage();
            // Stipple pixels with exactly the colour (1, 2, 3) are the ones that take the first
            // fill colour; the rest of the bitmap keeps its colours.
            agg.m_pattern.Replace(1, 2, 3, m_fillR1, m_fillG1, m_fillB1);
            pattern = true;
        }
        break;
    case d2aFILL_GRADIENT_FILL_LINEAR: {
        const agg::rgba8 c1(m_fillR1, m_fillG1, m_fillB1, m_fillAlpha1);
        const agg::rgba8 c2(m_fillR2, m_fillG2, m_fillB2, m_fillAlpha2);
        for (int j = 0; j < 256; ++j)
            agg.m_colourTable.m_colours[j] = Blend(c1, c2, int(std::lround(j * 255.0 / 256)));
        const wxPoint2DDouble s = m_activeFill.GetStart(), e = m_activeFill.GetStop();
        // The product maps an x axis running from 0 to the gradient's length onto the line from
        // start to stop, and on to device pixels. Inverted, it turns a pixel into its distance
        // along that line. From (10, 10) to (40, 50) the length is 50, and the pixel under the
        // midpoint (25, 30) comes out at 25, half way through the table.
        agg.m_gradientMatrix = agg::trans_affine_rotation(std::atan2(e.m_y - s.m_y, e.m_x - s.m_x)) *
                               agg::trans_affine_translation(s.m_x, s.m_y) * ToAgg(m_userToDevice);
        agg.m_gradientMatrix.invert();
        agg.m_gradientStart = 0;
        agg.m_gradientEnd = std::hypot(e.m_x - s.m_x, e.m_y - s.m_y);
        break;
    }
    case d2aFILL_GRADIENT_FILL_RADIAL: {
        const agg::rgba8 c1(m_fillR1, m_fillG1, m_fillB1, m_fillAlpha1);
        const agg::rgba8 c2(m_fillR2, m_fillG2, m_fillB2, m_fillAlpha2);
        // The end entries are the exact colours, and the 254 entries between are spread over the
        // rest: entry 128 gets round(127 * 255 / 254) = 128, about half of each colour.
        agg.m_colourTable.m_colours[0] = c1;
        agg.m_colourTable.m_colours[255] = c2;
        for (int i = 1; i < 255; ++i)
            agg.m_colourTable.m_colours[i] = Blend(c1, c2, int(std::lround((i - 1) * 255.0 / 254)));
        const wxPoint2DDouble c = m_activeFill.GetCenter();
        double cx, cy;
        m_userToDevice.TransformPoint(c.m_x, c.m_y, cx, cy);
        // Only the centre is moved, and the radius is converted to pixels separately. Distances
        // are therefore measured in device space, and the rings stay circles on the buffer even if
        // the matrix scales x and y differently.
        agg.m_gradientMatrix = agg::trans_affine_translation(cx, cy);
        agg.m_gradientMatrix.invert();
        agg.m_gradientStart = 0;
        agg.m_gradientEnd = m_userToDevice.TransformDistance(m_activeFill.GetRadius());
        break;
    }
    default:
        break;
    }
    // Attached only after the recolouring, because Replace() may move the image to a new memory
    // block and a pointer taken earlier would no longer belong to it.
    if (pattern)
        agg.m_patternBuffer.attach(agg.m_pattern.GetData(), agg.m_pattern.GetWidth(),
                                   agg.m_pattern.GetHeight(), agg.m_pattern.GetWidth() * 3);
}

// ----------------------------------------------------------------- renders

void d2aAggDrawerBase::RenderSolid(bool useFill)
{
    const agg::rgba8 colour = useFill ? agg::rgba8(m_fillR1, m_fillG1, m_fillB1, m_fillAlpha1)
                                      : agg::rgba8(m_strokeR, m_strokeG, m_strokeB, m_strokeAlpha);
    // The rasterizer must already hold the shape. The same holds for the gradient and pattern
    // renders: they add no geometry, they only colour its coverage.
    Target().Solid(m_agg->m_rasterizer, m_agg->m_scanline, colour);
}

void d2aAggDrawerBase::RenderGradient(bool radial)
{
    d2aAggCommon& agg = *m_agg;
    // The two branches differ only in the type of the distance function, a template argument, so
    // the source has to be built separately in each. It lives on the stack, which is enough
    // because Spans() gets it just for this call.
    if (radial) {
        GradientSource<agg::gradient_circle> source(agg.m_gradientMatrix, agg.m_colourTable,
                                                    agg.m_gradientStart, agg.m_gradientEnd);
        Target().Spans(agg.m_rasterizer, agg.m_scanline, source);
    } else {
        GradientSource<agg::gradient_x> source(agg.m_gradientMatrix, agg.m_colourTable, agg.m_gradientStart,
                                               agg.m_gradientEnd);
        Target().Spans(agg.m_rasterizer, agg.m_scanline, source);
    }
}

void d2aAggDrawerBase::RenderPattern()
{
    if (!m_agg->m_pattern.IsOk())
        return;
    // The pattern supplies the colours and the first fill colour only its alpha, so a translucent
    // hatch fades as a whole, background included.
    PatternSource source(m_agg->m_pattern, m_fillAlpha1);
    Target().Spans(m_agg->m_rasterizer, m_agg->m_scanline, source);
}

void d2aAggDrawerBase::DeviceDrawPixel(int x, int y, unsigned char r, unsigned char g, unsigned char b,
                                       unsigned char a)
{
    Target().BlendPixel(x, y, agg::rgba8(r, g, b, a));
}

bool d2aAggDrawerBase::ToBeFilled() const
{
    // The wireframe styles are tested as a range and must stay adjacent in the enumeration. A fill
    // without data counts as no fill.
    return !(m_drawStyle >= d2aWIREFRAME && m_drawStyle <= d2aWIREFRAME_INVERT_ZERO_WIDTH) &&
           m_activeFill.GetData() && m_activeFill.GetStyle() != d2aFILL_TRANSPARENT;
}

bool d2aAggDrawerBase::ToBeStroked() const
{
    // Unlike the fill, the stroke does not depend on the draw style, so shapes keep their outline
    // in the wireframe styles.
    return m_activeStroke.GetData() && m_activeStroke.GetStyle() != d2aSTROKE_TRANSPARENT;
}

void d2aAggDrawerBase::RenderFill()
{
    const d2aFillType type = m_activeFill.GetType();
    const int style = m_activeFill.GetStyle();
    // The type is tested before the style, so a gradient is never taken for a hatch whatever its
    // style value is. The hatch range runs from the first one-colour hatch to the last two-colour
    // one and depends on the order of the constants.
    if (type == d2aFILL_GRADIENT_FILL_LINEAR)
        RenderGradient(false);
    else if (type == d2aFILL_GRADIENT_FILL_RADIAL)
        RenderGradient(true);
    else if (type == d2aFILL_BITMAP ||
             (style >= d2aFILL_BDIAGONAL_HATCH && style <= d2aFILL_TWOCOL_VERTICAL_HATCH))
        RenderPattern();
    else
        RenderSolid(true);
}

// ------------------------------------------------------------------ paths

void d2aAggDrawerBase::FillPath(int fillRule)
{
    d2aAggCommon& agg = *m_agg;
    agg.m_rasterizer.reset();
    // Stays in the shared path, so a StrokePath that follows finds the ring closed; its own
    // close_polygon() then adds nothing.
    agg.m_path.close_polygon();
    agg::trans_affine mtx = ToAgg(m_userToDevice);
    agg::conv_transform<agg::path_storage> mapped(agg.m_path, mtx);
    // Gradients fill by the non-zero rule whatever the caller asks, as the
    // scan-line gradient fill of the device-context drawers does.
    const d2aFillType type = m_activeFill.GetType();
    const bool gradient = type == d2aFILL_GRADIENT_FILL_LINEAR || type == d2aFILL_GRADIENT_FILL_RADIAL;
    agg.m_rasterizer.filling_rule(fillRule == wxODDEVEN_RULE && !gradient ? agg::fill_even_odd
                                                                          : agg::fill_non_zero);
    agg.m_rasterizer.add_path(mapped);
    RenderFill();
    // Strokes and text share this rasterizer and count on the non-zero rule: under even-odd,
    // places where a widened line overlaps itself would become holes. The rule is applied while
    // the scanlines are swept, so it may be put back only after RenderFill().
    agg.m_rasterizer.filling_rule(agg::fill_non_zero);
}

// Chains AGG converters over the drawer's path: to device pixels, onto the pixel grid, optionally
// into dashes, then widened into an outline that is filled with the stroke colour. As the
// transform comes first, line width and dash lengths are in pixels and do not stretch with the
// matrix.
void d2aAggDrawerBase::StrokePath(bool close)
{
    d2aAggCommon& agg = *m_agg;
    agg.m_rasterizer.reset();
    if (close)
        agg.m_path.close_polygon();
    agg::trans_affine mtx = ToAgg(m_userToDevice);
    agg::conv_transform<agg::path_storage> transformed(agg.m_path, mtx);
    PixelSnap<decltype(transformed)> mapped(transformed, agg.m_strokePixelWidth);
    // Generic, because the dashed and the plain source have different types. The stroke converter
    // only refers to its source, so the path is added to the rasterizer before either goes out of
    // scope.
    auto widen = [&](auto& source) {
        agg::conv_stroke<std::remove_reference_t<decltype(source)>> stroke(source);
        stroke.width(agg.m_strokePixelWidth);
        stroke.line_join(agg.m_lineJoin);
        stroke.line_cap(agg.m_lineCap);
        agg.m_rasterizer.add_path(stroke);
    };
    if (agg.m_dashStyle >= d2aSTROKE_DOT && agg.m_dashStyle <= d2aSTROKE_DOT_DASH) {
        agg::conv_dash<decltype(mapped)> dash(mapped);
        // Dash lengths grow with the line width but not below those of a one-pixel line. At width
        // 4 a dot is 1 pixel on and 6 off, and a dash 8 on and 8 off; at width 0.5 the dot is
        // still 0.25 on and 1.5 off.
        const double d = std::max(1.0, agg.m_strokePixelWidth);
        if (agg.m_dashStyle == d2aSTROKE_DOT || agg.m_dashStyle == d2aSTROKE_DOT_DASH)
            dash.add_dash(0.25 * d, 1.5 * d);
        // The dot-dash style passes both tests, so its pattern is a dot followed by a dash; the
        // other dashed styles get one of the two.
        if (agg.m_dashStyle != d2aSTROKE_DOT)
            dash.add_dash(2 * d, 2 * d);
        widen(dash);
    } else
        widen(mapped);
    RenderSolid(false);
}

void d2aAggDrawerBase::FillAndStrokePath(int fillRule)
{
    // The fill goes first, so that the inner half of the outline lies on top of it instead of
    // being covered.
    if (ToBeFilled())
        FillPath(fillRule);
    if (ToBeStroked())
        StrokePath(true);
}

template <typename Vertices>
int d2aAggDrawerBase::BuildPath(const Vertices& vertices, const d2aLineSegment* previous, bool append)
{
    // The one path shared by the shape, image and FreeType glyph drawing. Unless the vertices are
    // appended, whatever the last drawing left in it is dropped here.
    agg::path_storage& path = m_agg->m_path;
    if (append)
        path.close_polygon();
    else
        path.remove_all();
    // Counts the points of this call only. It starts at zero for an appended ring too, so the
    // ring's first point becomes a move_to and is not joined to the ring before.
    int count = 0;
    double lastX = 0, lastY = 0;
    auto add = [&](double x, double y) {
        if (count > 0 && std::fabs(x - lastX) <= kSamePoint && std::fabs(y - lastY) <= kSamePoint)
            return;
        if (count++ == 0)
            path.move_to(x, y);
        else
            path.line_to(x, y);
        lastX = x, lastY = y;
    };
    const d2aLineSegment* prev = previous;
    for (const d2aLineSegment* seg : vertices) {
        d2aArcCircle c;
        // An arc segment stores its end point, and its circle follows from where the previous
        // segment ended. If no circle can be calculated, the arc falls back to a straight line to
        // that end point.
        if (seg->GetArc() && static_cast<const d2aArcSegment*>(seg)->CalcCircle(*prev, 1e-6, c)) {
            double step;
            unsigned int n = 20;
            d2aGlobal::ArcStepsForAberration(m_displayAberration, c.sweep,
                                             m_userToDevice.TransformDistance(c.radius), step, n);
            // Only the points between the ends are calculated: with n = 4 these are j = 1, 2 and
            // 3. The end itself is added below from the stored vertex, so rounding in the angles
            // cannot move it.
            for (unsigned int j = 1; j < n; ++j) {
                const double a = c.beginAngle + j * step;
                add(c.centreX + c.radius * std::cos(a), c.centreY + c.radius * std::sin(a));
            }
        }
        add(seg->m_x, seg->m_y);
        prev = seg;
    }
    return count;
}

template <typename Vertices>
void d2aAggDrawerBase::PolygonOf(const Vertices* vertices, const Vertices* splined, int fillRule)
{
    // The splined copy is null when no spline was asked for or the conversion returned nothing;
    // the shape is then drawn from its own vertices.
    const Vertices* shape = splined ? splined : vertices;
    if (shape->empty())
        return;
    const d2aLineSegment* previous = nullptr;
    // A list is drawn as a ring here, so an arc that ends at its first vertex starts from its last
    // one.
    if constexpr (std::is_same_v<Vertices, d2aVertexList>)
        previous = shape->back();
    else
        previous = shape->Item(0);
    if (BuildPath(*shape, previous) > 0)
        FillAndStrokePath(fillRule);
}

template <typename Vertices> void d2aAggDrawerBase::LinesOf(const Vertices* vertices)
{
    if (vertices->empty())
        return;
    const d2aLineSegment* previous = nullptr;
    if constexpr (std::is_same_v<Vertices, d2aVertexList>)
        previous = vertices->back();
    else
        previous = vertices->Item(0);
    if (BuildPath(*vertices, previous) > 0 && ToBeStroked())
        StrokePath(false);
}

void d2aAggDrawerBase::DrawPolygon(const d2aVertexList* list, bool spline, int fillRule)
{
    if (m_disableDrawing || !list)
        return;
    // The conversion returns a new list that belongs to this function; the pointer frees it after
    // drawing.
    std::unique_ptr<d2aVertexList> splined(spline ? list->ConvertToSplinedPolygon(m_splineAberration)
                                                  : nullptr);
    PolygonOf(list, splined.get(), fillRule);
}

void d2aAggDrawerBase::DrawPolygon(const d2aVertexArray* array, bool spline, int fillRule)
{
    if (m_disableDrawing || !array)
        return;
    std::unique_ptr<d2aVertexArray> splined(spline ? array->ConvertToSplinedPolyline(m_splineAberration)
                                                   : nullptr);
    PolygonOf(array, splined.get(), fillRule);
}

void d2aAggDrawerBase::DrawPolyPolygon(const std::vector<d2aSmrtPtr<d2aVertexList>>& lists, int fillRule)
{
    // One path of all rings, so that the fill rule can leave holes where
    // rings lie inside each other, as the device-context drawers do.
    if (m_disableDrawing)
        return;
    int points = 0;
    // Null and empty rings are skipped. With points still 0, the first ring that has vertices is
    // not appended and so clears the old path; the later ones join it.
    for (const d2aVertexList* list : lists)
        if (list && !list->empty())
            points += BuildPath(*list, list->back(), points > 0);
    if (points > 0)
        FillAndStrokePath(fillRule);
}

void d2aAggDrawerBase::DrawLines(const d2aVertexList* list, bool spline)
{
    if (m_disableDrawing || !list)
        return;
    std::unique_ptr<d2aVertexList> splined(spline ? list->ConvertToSplinedPolyline(m_splineAberration)
                                                  : nullptr);
    LinesOf(splined ? splined.get() : list);
}

void d2aAggDrawerBase::DrawLines(const d2aVertexArray* array, bool spline)
{
    if (m_disableDrawing || !array)
        return;
    std::unique_ptr<d2aVertexArray> splined(spline ? array->ConvertToSplinedPolyline(m_splineAberration)
                                                   : nullptr);
    LinesOf(splined ? splined.get() : array);
}

// ------------------------------------------------------------------ shapes

void d2aAggDrawerBase::DrawRoundedRectangle(double x, double y, double width, double height, double radius,
                                            bool pixelSize)
{
    if (m_disableDrawing || width == 0 || height == 0)
        return;
    // Converted before the corners are worked out, because x and y are in world units in either
    // case and are added to the sizes below.
    if (pixelSize)
        PixelSizesToWorld(width, height, radius);
    // A negative size extends the other way: x = 10 with width -4 covers 6 to 10.
    const double x1 = std::min(x, x + width), x2 = std::max(x, x + width);
    const double y1 = std::min(y, y + height), y2 = std::max(y, y + height);
    agg::path_storage& path = m_agg->m_path;
    path.remove_all();
    if (std::fabs(radius) <= 1e-8) {
        path.move_to(x1, y1);
        path.line_to(x2, y1);
        path.line_to(x2, y2);
        path.line_to(x1, y2);
    } else {
        agg::rounded_rect shape(x1, y1, x2, y2, std::fabs(radius));
        // Shrinks a radius that does not fit: in a 10 by 4 rectangle a radius of 3 is scaled by 4
        // / 6 to 2, so that opposite corners meet instead of crossing.
        shape.normalize_radius();
        // The corners are flattened in user units before the transform. Telling AGG how many
        // pixels a unit covers gives large corners on screen enough segments to look round.
        shape.approximation_scale(m_userToDevice.TransformDistance(1));
        CopyPath(path, shape);
    }
    FillAndStrokePath(wxWINDING_RULE);
}

void d2aAggDrawerBase::DrawCircle(double x, double y, double radius)
{
    DrawEllipse(x, y, 2 * radius, 2 * radius);
}

void d2aAggDrawerBase::DrawEllipse(double xc, double yc, double width, double height)
{
    if (m_disableDrawing)
        return;
    double step;
    unsigned int n = 20;
    // Only the number of points is used here; agg::ellipse spaces them by itself and takes radii,
    // hence the halved sizes.
    d2aGlobal::ArcStepsForAberration(m_displayAberration, 2 * M_PI,
                                     m_userToDevice.TransformDistance(std::max(width, height)), step, n);
    agg::ellipse shape(xc, yc, width / 2, height / 2, n, false);
    agg::path_storage& path = m_agg->m_path;
    path.remove_all();
    CopyPath(path, shape);
    FillAndStrokePath(wxWINDING_RULE);
}

// ------------------------------------------------------------------ images

void d2aAggDrawerBase::RenderImage(const unsigned char* pixels, int width, int height, bool rgbOrder,
                                   double x, double y, double w, double h, unsigned char opacity,
                                   double radius)
{
    // A zero size would make the matrix below impossible to invert, and an image without pixels
    // would divide by zero.
    if (width <= 0 || height <= 0 || w == 0 || h == 0)
        return;
    // Maps image pixels to device pixels and is then inverted, because rendering asks which image
    // pixel lies under a buffer pixel. An image 100 pixels wide drawn 50 wide at x = 10 is scaled
    // by 0.5: column 40 lands at 30, and the inverse leads from 30 back to 40. A negative size
    // mirrors the image.
    agg::trans_affine matrix = agg::trans_affine_scaling(w / width, h / height) *
                               agg::trans_affine_translation(x, y) * ToAgg(m_userToDevice);
    matrix.invert();
    const int o = m_opacityFactor * opacity / 255;
    ImageSource source(pixels, width, height, rgbOrder, matrix, o);

    // The rectangle of the image becomes the shape to cover, so its edges are anti-aliased like
    // any polygon while the source supplies the colours.
    agg::path_storage& path = m_agg->m_path;
    path.remove_all();
    const double x1 = std::min(x, x + w), x2 = std::max(x, x + w);
    const double y1 = std::min(y, y + h), y2 = std::max(y, y + h);
    if (radius > 0) {
        agg::rounded_rect shape(x1, y1, x2, y2, radius);
        shape.normalize_radius();
        CopyPath(path, shape);
    } else {
        path.move_to(x1, y1);
        path.line_to(x2, y1);
        path.line_to(x2, y2);
        path.line_to(x1, y2);
    }
    d2aAggCommon& agg = *m_agg;
    agg.m_rasterizer.reset();
    path.close_polygon();
    agg::trans_affine mtx = ToAgg(m_userToDevice);
    agg::conv_transform<agg::path_storage> mapped(path, mtx);
    agg.m_rasterizer.add_path(mapped);
    Target().Spans(agg.m_rasterizer, agg.m_scanline, source);
}

void d2aAggDrawerBase::DrawImage(const d2aImageRGBA& image, double x, double y, double width, double height,
                                 unsigned char opacity)
{
    if (m_disableDrawing || !image.IsOk())
        return;
    RenderImage(image.GetData(), image.GetWidth(), image.GetHeight(), image.GetRgbOrder(), x, y, width,
                height, opacity, 1.0);
}

void d2aAggDrawerBase::DrawImage(const wxImage& image, double x, double y, double width, double height,
                                 unsigned char opacity)
{
    if (m_disableDrawing || !image.IsOk())
        return;
    const int w = image.GetWidth(), h = image.GetHeight();
    // wxImage keeps colour and alpha in separate planes, so they are woven into the four-byte
    // pixels ImageSource reads. The product is computed as size_t, so large images do not overflow
    // an int.
    std::vector<unsigned char> pixels(size_t(w) * h * 4);
    const bool hasAlpha = image.HasAlpha(), hasMask = image.HasMask();
    unsigned char* out = pixels.data();
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col, out += 4) {
            out[0] = image.GetRed(col, row);
            out[1] = image.GetGreen(col, row);
            out[2] = image.GetBlue(col, row);
            // An alpha channel takes precedence over a mask. Alpha 128 at opacity 128 gives 128 *
            // 128 / 255 = 64; a masked pixel becomes fully transparent.
            out[3] = hasAlpha  ? static_cast<unsigned char>(image.GetAlpha(col, row) * opacity / 255)
                     : hasMask ? (image.IsTransparent(col, row, 128) ? 0 : opacity)
                               : opacity;
        }
    // The temporary pixels carry the opacity already.
    RenderImage(pixels.data(), w, h, true, x - width / 2, y - height / 2, width, height, 255, 0);
}

// ------------------------------------------------------------------- text

void d2aAggDrawerBase::DrawCharFreetype(wxChar c)
{
    const d2aGlyph* glyph = m_font.GetGlyphFreetype(c);
    if (!glyph || !glyph->m_image || glyph->m_image->format != FT_GLYPH_FORMAT_OUTLINE)
        return;
    // The cast is valid only for outline glyphs, which the format test above ensures.
    const FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph->m_image)->outline;
    agg::path_storage& path = m_agg->m_path;
    path.remove_all();
    int first = 0;
    for (int contour = 0; contour < outline.n_contours; ++contour) {
        // FreeType stores the index of the last point of each contour, so a contour runs from
        // first to last inclusive. Indices that go backwards or beyond the points end the drawing
        // before anything is rendered.
        const int last = outline.contours[contour];
        if (last < first || last >= outline.n_points)
            return;
        auto point = [&](int i) { return agg::point_d(outline.points[i].x, outline.points[i].y); };
        auto tag = [&](int i) { return FT_CURVE_TAG(outline.tags[i]); };
        agg::point_d start = point(first);
        int i = first;
        // A contour may begin with a control point, which is not on the curve. It then starts at
        // the last point if that one is on the curve, otherwise midway between the two controls:
        // (0, 0) and (10, 4) give (5, 2).
        if (tag(first) == FT_CURVE_TAG_CONIC) {
            if (tag(last) == FT_CURVE_TAG_ON)
                start = point(last);
            else
                start = agg::point_d((start.x + point(last).x) / 2, (start.y + point(last).y) / 2);
            // Steps back so that the loop reads the first point again, this time as the control
            // point of a curve.
            --i;
        }
        path.move_to(start.x, start.y);
        while (i < last) {
            ++i;
            if (tag(i) == FT_CURVE_TAG_ON) {
                path.line_to(point(i).x, point(i).y);
            } else if (tag(i) == FT_CURVE_TAG_CONIC) {
                agg::point_d control = point(i);
                while (true) {
                    const agg::point_d p = i < last ? point(i + 1) : start;
                    if (i < last && tag(i + 1) == FT_CURVE_TAG_CONIC) {
                        // Two conic controls in a row imply a curve point midway between them, so
                        // one curve ends there and the next begins with the second control.
                        const agg::point_d mid((control.x + p.x) / 2, (control.y + p.y) / 2);
                        path.curve3(control.x, control.y, mid.x, mid.y);
                        ++i;
                        control = p;
                        continue;
                    }
                    path.curve3(control.x, control.y, p.x, p.y);
                    // The end point of the curve has been used, so it is stepped over; if the
                    // curve ended at the contour's start, the index is pushed past the end to
                    // finish the outer loop.
                    if (i < last)
                        ++i;
                    else
                        i = last + 1;
                    break;
                }
            } else {
                // Cubic control points come in pairs followed by a point.
                if (i + 1 > last || tag(i + 1) != FT_CURVE_TAG_CUBIC) {
                    path.remove_all();
                    return;
                }
                const agg::point_d c1 = point(i), c2 = point(i + 1);
                // When the pair of controls closes the contour, no point follows and the curve
                // ends at its start.
                const agg::point_d p = i + 2 <= last ? point(i + 2) : start;
                path.curve4(c1.x, c1.y, c2.x, c2.y, p.x, p.y);
                i += 2;
            }
        }
        path.close_polygon();
        first = last + 1;
    }
    const double deviceHeight = m_font.GetDeviceHeight();
    if (deviceHeight <= 0)
        return;
    // Outline units are 64ths of a pixel at the font's device height, so 64 * deviceHeight units
    // become GetSize() units. With size 10 and device height 20, s is 1 / 128 and a coordinate of
    // 1280 becomes 10.
    const double s = m_font.GetSize() / (64 * deviceHeight);
    agg::trans_affine mtx = agg::trans_affine_scaling(s) *
                            agg::trans_affine_translation(0, m_font.GetDescent()) * ToAgg(m_userToDevice);
    agg::conv_transform<agg::path_storage> mapped(path, mtx);
    // Curves are flattened after the transform, in pixels, so the number of segments suits the
    // size on screen and a scale of 1 is right.
    agg::conv_curve<decltype(mapped)> curves(mapped);
    curves.approximation_scale(1);
    m_agg->m_rasterizer.reset();
    m_agg->m_rasterizer.add_path(curves);
    RenderSolid(false);
}

void d2aAggDrawerBase::DrawTextFreetype(const wxString& text, double x, double y)
{
    // Has to come first: both the test below and the layout read m_userToDevice.
    RecomputeUserToDevice();
    if (m_largeFontHeight || !d2aIsUprightUniform(m_userToDevice)) {
        d2aDrawer2D::DrawTextFreetype(text, x, y);
        return;
    }
    d2aTextStrip strip;
    if (!strip.Layout(text, m_font, m_userToDevice))
        return;
    // Carries what the span callback needs. FreeType calls a plain C function, so the lambda may
    // capture nothing and gets this struct through its user pointer; column is set anew for each
    // glyph.
    struct Spans {
        d2aAggTarget& target;
        agg::rgba8 colour;
        int column;
        const d2aTextStrip& strip;
    } spans{Target(), agg::rgba8(m_strokeR, m_strokeG, m_strokeB, m_strokeAlpha), 0, strip};
    auto blend = [](int y, int count, const FT_Span* runs, void* user) {
        Spans& s = *static_cast<Spans*>(user);
        const int row = s.strip.Row(y);
        // FreeType hands on empty runs at the clip edge; AGG would take
        // their reversed ends for a run of two pixels.
        for (int i = 0; i < count; ++i)
            if (runs[i].len > 0)
                s.target.BlendHline(s.column + runs[i].x, row, s.column + runs[i].x + runs[i].len - 1,
                                    s.colour, runs[i].coverage);
    };
    strip.ForVisible(GetClipRect(), [&](const d2aTextStrip::Glyph& g) {
        if (g.glyph->m_image->format != FT_GLYPH_FORMAT_OUTLINE)
            return;
        spans.column = strip.Column(g);
        d2aReplayGlyphSpans(*g.glyph, g.box, blend, &spans);
    });
}

void d2aAggDrawerBase::DrawCharStroke(wxChar c)
{
    const d2aStrokeGlyph* glyph = m_font.GetGlyphStroke(c);
    if (!glyph)
        return;
    const double size = m_font.GetSize();
    agg::trans_affine mtx = agg::trans_affine_scaling(size) * ToAgg(m_userToDevice);
    // A pixel pen (no width) is drawn one pixel wide, not invisible; a
    // thinner pen is as thin as it maps.
    double width = m_font.GetStrokeWidth() * m_worldToDevice.GetValue(0, 0);
    if (width <= 0)
        width = 1;
    d2aAggCommon& agg = *m_agg;
    // The lines of the glyph are collected in the rasterizer and rendered once after the loop.
    // Rendered one by one, a translucent colour would blend twice where they cross.
    agg.m_rasterizer.reset();
    for (const auto& list : *glyph) {
        agg::path_storage path;
        bool firstPoint = true;
        for (const d2aLineSegment* seg : *list) {
            if (firstPoint)
                path.move_to(seg->m_x, seg->m_y);
            else
                path.line_to(seg->m_x, seg->m_y);
            firstPoint = false;
        }
        agg::conv_transform<agg::path_storage> mapped(path, mtx);
        // Widened after the transform, so the width is in pixels and is not scaled by the font
        // size again.
        agg::conv_stroke<decltype(mapped)> stroke(mapped);
        stroke.width(width);
        stroke.line_join(agg.m_lineJoin);
        stroke.line_cap(agg.m_lineCap);
        agg.m_rasterizer.add_path(stroke);
    }
    // Drawn in the stroke colour, as FreeType text and the pen of the
    // stroke-font text are.
    RenderSolid(false);
}

void d2aAggDrawerBase::DrawCharDc(wxChar c)
{
    // A font of another type, or one without a usable FreeType companion, ends in the substitute
    // drawn by DrawCharUnknown.
    const d2aFont companion = m_font.GetType() == 1 ? m_font.GetFreetypeFont() : d2aFont();
    if (!companion.Ok()) {
        DrawCharUnknown(c);
        return;
    }
    const d2aFont windowFont = m_font;
    // DrawCharFreetype takes glyph, size and descent from m_font, so the companion stands in for
    // it during the call and the window font is put back afterwards.
    m_font = companion;
    DrawCharFreetype(c);
    m_font = windowFont;
}
