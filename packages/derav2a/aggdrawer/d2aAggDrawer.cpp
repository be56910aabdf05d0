// Buffers, drawing passes, clipping and draw styles of the anti-aliased drawers.
#include <derav2a/aggdrawer/d2aAggDrawer.h>

#include <derav2a/aggdrawer/d2aAggTarget.h>
#include <derav2a/artbase/d2aStockStyles.h>

#include <wx/dcmemory.h>
#include <wx/debug.h>

#include <cmath>
#include <cstring>

// Renders anti-aliased shapes into a pixel buffer in memory and copies parts of it to a device
// context. The base class holds what does not depend on the pixel layout (clipping, nested passes,
// draw styles, shifting, blitting) and reaches the pixels through BufferPixels, BytesPerPixel and
// ForEachTarget, which the 24-bit and the 32-bit drawer supply. The targets work on the buffer's
// raw memory, so whoever replaces the buffer must set the size, attach the buffer again and then
// reset the clipping, in that order. The clip lives in three forms that have to agree: the region,
// the device rectangle and its world box.
wxIMPLEMENT_ABSTRACT_CLASS(d2aAggDrawerBase, d2aDrawer2D);
wxIMPLEMENT_DYNAMIC_CLASS(d2aAggDrawer, d2aAggDrawerBase);
wxIMPLEMENT_DYNAMIC_CLASS(d2aAggDrawerRgba, d2aAggDrawerBase);

namespace
{

// A buffer of some pixels while the drawer's size is still 0.
constexpr int kPlaceholderSize = 100;

// Called once per side with the arguments swapped, so one zero side makes both sides the
// placeholder: a size of 0 x 50 gives 100 x 100, while 200 x 100 stays as it is.
int BufferSide(int side, int other)
{
    return side == 0 || other == 0 ? kPlaceholderSize : side;
}

// AGG's rounding of c * alpha / 255.
unsigned char Premultiplied(unsigned char c, unsigned char alpha)
{
    // Divides by 255 without a division and rounds to nearest. For c = 200 and alpha = 128, t is
    // 25728, t >> 8 is 100, and (100 + 25728) >> 8 gives 100. With alpha 255 the colour comes back
    // unchanged.
    const unsigned t = unsigned(c) * alpha + 128;
    return static_cast<unsigned char>(((t >> 8) + t) >> 8);
}

// Halves go up on both sides of zero: 2.5 gives 3 and -2.5 gives -2. A plain cast would cut
// towards zero and make the pixel around the origin wider than the others.
int RoundHalfUp(double v)
{
    return static_cast<int>(std::floor(v + 0.5));
}

} // namespace

// ------------------------------------------------------------------- base

d2aAggDrawerBase::d2aAggDrawerBase(int width, int height)
    : d2aDrawer2D(width, height), m_agg(std::make_unique<d2aAggCommon>())
{
    // Coverage goes through without a gamma curve, overlapping parts of a path stay filled under
    // the non-zero rule, and open polygons are closed. The buffer is not attached here, because
    // the derived class that owns it does not exist yet.
    m_agg->m_rasterizer.gamma(agg::gamma_none());
    m_agg->m_rasterizer.filling_rule(agg::fill_non_zero);
    m_agg->m_rasterizer.auto_close(true);
}

d2aAggDrawerBase::~d2aAggDrawerBase() = default;

// Hands the raw pixel address to the targets, with rows that follow each other without padding.
// Needed after every change of the buffer or its size, otherwise the targets would go on drawing
// into released memory.
void d2aAggDrawerBase::AttachBuffer()
{
    const int bpp = BytesPerPixel();
    unsigned char* pixels = BufferPixels();
    ForEachTarget([&](d2aAggTarget& target) {
        target.Attach(pixels, m_bufferWidth, m_bufferHeight, m_bufferWidth * bpp);
    });
}

void d2aAggDrawerBase::CopyOverlap(unsigned char* to, int toWidth, int toHeight, const unsigned char* from,
                                   int fromWidth, int fromHeight) const
{
    // Only what both the old drawing and the new buffer hold.
    const int bpp = BytesPerPixel();
    // The member sizes are still the old ones here, so this must run before AdoptSize. They keep
    // the pixels of a placeholder out: a drawer of size 0 copies nothing, although its image
    // measures 100 x 100.
    const int rows = std::min({toHeight, fromHeight, m_bufferHeight});
    const size_t bytes = size_t(std::min({toWidth, fromWidth, m_bufferWidth})) * bpp;
    // Row by row, since the two buffers differ in row length as soon as their widths differ.
    for (int row = 0; row < rows; ++row)
        std::memcpy(to + size_t(row) * toWidth * bpp, from + size_t(row) * fromWidth * bpp, bytes);
}

// The second half of a resize, after the new pixels are in place. Negative sizes count as 0. The
// clipping is reset because the old rectangle was cut to the old size.
void d2aAggDrawerBase::AdoptSize(int width, int height)
{
    m_bufferWidth = std::max(width, 0);
    m_bufferHeight = std::max(height, 0);
    AttachBuffer();
    DestroyClippingRegion();
}

// The rectangle is in buffer pixels, and bufferpos is the buffer pixel that lands on the context's
// origin: with bufferpos.x = 100, column 120 is drawn at 20.
void d2aAggDrawerBase::BlitBuffer(wxDC* dc, wxRect rect, const wxPoint& bufferpos)
{
    // Cutting at the left moves the edge and shortens the width by the same amount: x = -10 with
    // width 50 becomes x = 0 with width 40.
    if (rect.x < 0) {
        rect.width += rect.x;
        rect.x = 0;
    }
    if (rect.width <= 0)
        return;
    if (rect.y < 0) {
        rect.height += rect.y;
        rect.y = 0;
    }
    if (rect.height <= 0)
        return;
    if (rect.x + rect.width >= m_bufferWidth)
        rect.width = m_bufferWidth - rect.x;
    if (rect.y + rect.height >= m_bufferHeight)
        rect.height = m_bufferHeight - rect.y;
    // A rectangle that starts beyond the right or bottom edge has got a zero or negative size from
    // the two cuts above. Past this test it lies wholly inside the buffer, as taking a sub-image
    // requires.
    if (rect.width <= 0 || rect.height <= 0)
        return;
    wxBitmap part = BufferPart(rect);
    wxMemoryDC memory(part);
    dc->Blit(rect.x - bufferpos.x, rect.y - bufferpos.y, rect.width, rect.height, &memory, 0, 0, wxCOPY,
             false);
    memory.SelectObject(wxNullBitmap);
}

// Moves the picture by dxy pixels, down or right when positive. The strip that becomes free keeps
// its old pixels, so the caller has to redraw it: shifting 10 rows by 3 puts rows 0 to 6 at 3 to 9
// and leaves rows 0 to 2 as they were.
void d2aAggDrawerBase::ShiftBuffer(int dxy, bool yshift)
{
    const int bpp = BytesPerPixel();
    const size_t rowLength = size_t(m_bufferWidth) * bpp;
    unsigned char* pixels = BufferPixels();
    if (yshift) {
        if (dxy <= -m_bufferHeight || dxy >= m_bufferHeight || dxy == 0) {
            wxFAIL_MSG("you can only shift within height of buffer");
            return;
        }
        // Source and destination overlap, which memmove allows and memcpy does not.
        if (dxy > 0)
            std::memmove(pixels + dxy * rowLength, pixels, (m_bufferHeight - dxy) * rowLength);
        else
            std::memmove(pixels, pixels - dxy * rowLength, (m_bufferHeight + dxy) * rowLength);
        return;
    }
    if (dxy <= -m_bufferWidth || dxy >= m_bufferWidth || dxy == 0) {
        wxFAIL_MSG("you can only shift within width of buffer");
        return;
    }
    const size_t moved = size_t(m_bufferWidth - std::abs(dxy)) * bpp;
    // A sideways shift has to go row by row; one move over the whole block would carry pixels from
    // the end of one row into the next.
    for (int row = 0; row < m_bufferHeight; ++row) {
        unsigned char* line = pixels + row * rowLength;
        if (dxy > 0)
            std::memmove(line + dxy * bpp, line, moved);
        else
            std::memmove(line, line - dxy * bpp, moved);
    }
}

// The draw style is kept and set once more after the black fill and stroke.
void d2aAggDrawerBase::ResetStyle()
{
    SetDrawerFill(*d2aStockFillBlack);
    SetDrawerStroke(*d2aStockStrokeBlack);
    SetDrawStyle(m_drawStyle);
}

// --------------------------------------------------------------- clipping

void d2aAggDrawerBase::ApplyClipBox()
{
    // A clip rectangle covers width x height pixels: its right and bottom
    // edges are the last ones inside. One of negative size reaches from
    // x + width to x, both inside.
    int left = m_clipX, right = m_clipX + m_clipWidth - 1;
    int top = m_clipY, bottom = m_clipY + m_clipHeight - 1;
    // With x = 10, a width of 5 covers columns 10 to 14 and a width of -5 covers 5 to 10. A width
    // of 0 gives right = 9, left of the left edge, and so ends as the empty box below.
    if (m_clipWidth < 0)
        left = m_clipX + m_clipWidth, right = m_clipX;
    if (m_clipHeight < 0)
        top = m_clipY + m_clipHeight, bottom = m_clipY;
    int x1 = std::max(left, 0), y1 = std::max(top, 0);
    int x2 = std::min(right, m_bufferWidth - 1), y2 = std::min(bottom, m_bufferHeight - 1);
    // A box that misses the buffer clips everything: the empty box, which
    // the renderers never turn into its corners' strip.
    if (x1 > x2 || y1 > y2)
        x1 = y1 = 1, x2 = y2 = 0;
    ForEachTarget([&](d2aAggTarget& target) { target.ClipBox(x1, y1, x2, y2); });
    // The rasterizer is bounded by the whole buffer whatever the clip is; the clip itself takes
    // effect in the targets.
    m_agg->m_rasterizer.clip_box(0, 0, m_bufferWidth, m_bufferHeight);
}

// Back to no clipping: an empty region stands for that state, and the rectangle spans the whole
// buffer. The stack of saved regions is left alone.
void d2aAggDrawerBase::DestroyClippingRegion()
{
    m_clipRegion.Clear();
    m_clipX = m_clipY = 0;
    m_clipWidth = m_bufferWidth;
    m_clipHeight = m_bufferHeight;
    m_clipBoxWorld = DeviceToWorld(GetClipRect());
    ApplyClipBox();
}

void d2aAggDrawerBase::SetClippingRegion(double minx, double miny, double maxx, double maxy)
{
    // Only the scale and the shift of the matrix are read, so the result is a rectangle parallel
    // to the axes.
    const d2aAffineMatrix& m = m_worldToDevice;
    const int left = RoundHalfUp(m.GetValue(0, 0) * minx + m.GetValue(2, 0));
    const int right = RoundHalfUp(m.GetValue(0, 0) * maxx + m.GetValue(2, 0));
    const int lowY = RoundHalfUp(m.GetValue(1, 1) * miny + m.GetValue(2, 1));
    const int highY = RoundHalfUp(m.GetValue(1, 1) * maxy + m.GetValue(2, 1));
    // With the y axis upward the larger world y lies higher on the device. For a y scale of -2 and
    // a shift of 100, y from 10 to 30 maps to 80 and 40, so the top is 40 and the height 40.
    const int top = m_yaxis ? highY : lowY;
    const int height = m_yaxis ? lowY - highY : highY - lowY;
    m_clipRegion = wxRegion(left, top, right - left, height);
    m_clipX = left, m_clipY = top, m_clipWidth = right - left, m_clipHeight = height;
    ApplyClipBox();
    m_clipBoxWorld = DeviceToWorld(GetClipRect());
}

// Turns a path in user coordinates into a device region. The result is empty when fewer than three
// points are left, and what an empty region means is up to the caller.
wxRegion d2aAggDrawerBase::PolygonRegion(const d2aVertexList* list, bool spline, wxPolygonFillMode fillStyle)
{
    // The spline runs on the exact device points; rounding comes last so
    // that a curved clip does not follow the pixel grid of its corners.
    m_devicePoints.clear();
    for (const d2aLineSegment* seg : *list) {
        double x, y;
        m_userToDevice.TransformPoint(seg->m_x, seg->m_y, x, y);
        m_devicePoints.emplace_back(x, y);
    }
    int n = int(m_devicePoints.size());
    // The spline replaces the corner points in m_devicePoints by those of the curve and returns
    // their new number, so n must be taken from it.
    if (spline && n > 2)
        n = SplineDevicePolygon(n);
    if (n < 3)
        return wxRegion();
    const std::vector<wxPoint>& points = ToIntegerPoints(n, m_devicePoints.data());
    return d2aDrawer2D::RegionOfPolygon(n, points.data(), fillStyle);
}

void d2aAggDrawerBase::SetClippingRegion(const d2aVertexList* list, bool spline, wxPolygonFillMode fillStyle)
{
    // A null list, or one too short for a polygon, leaves an empty region and thereby lifts the
    // clipping.
    m_clipRegion = list ? PolygonRegion(list, spline, fillStyle) : wxRegion();
    ClipRectFromRegion();
}

// Derives the rectangle, the world box and the targets' clip from m_clipRegion, so it has to
// follow each change of the region. The rectangle is only the region's bounding box; the exact
// shape goes to the targets.
void d2aAggDrawerBase::ClipRectFromRegion()
{
    // No region means no clipping, as after DestroyClippingRegion.
    const wxRect box = m_clipRegion.IsEmpty() ? wxRect(0, 0, m_bufferWidth, m_bufferHeight)
                                              : m_clipRegion.GetBox();
    m_clipX = box.x, m_clipY = box.y, m_clipWidth = box.width, m_clipHeight = box.height;
    m_clipBoxWorld = DeviceToWorld(GetClipRect());
    if (m_clipRegion.IsEmpty()) {
        ApplyClipBox();
        return;
    }
    // A clip path clips to its own shape, as on a device context: the
    // targets draw once per rectangle of the region.
    std::vector<agg::rect_i> rects;
    // The targets take inclusive corners, hence the - 1: a rectangle at x = 10 of width 5 becomes
    // 10 to 14.
    for (wxRegionIterator it(m_clipRegion); it; ++it) {
        const wxRect r = it.GetRect();
        rects.emplace_back(r.x, r.y, r.x + r.width - 1, r.y + r.height - 1);
    }
    ForEachTarget([&](d2aAggTarget& target) { target.ClipRects(rects); });
}

void d2aAggDrawerBase::ExtendClippingRegion(const d2aVertexList* list, bool spline,
                                            wxPolygonFillMode fillStyle, wxRegionOp operation)
{
    const wxRegion region = PolygonRegion(list, spline, fillStyle);
    // With no region stored there is nothing to combine with, so the new one is taken as it is,
    // whatever the operation.
    if (m_clipRegion.IsEmpty())
        m_clipRegion = region;
    else {
        switch (operation) {
        case wxRGN_AND:
            m_clipRegion.Intersect(region);
            break;
        case wxRGN_DIFF:
            m_clipRegion.Subtract(region);
            break;
        case wxRGN_OR:
            m_clipRegion.Union(region);
            break;
        case wxRGN_XOR:
            m_clipRegion.Xor(region);
            break;
        default:
            m_clipRegion = region;
        }
    }
    // A region cut away to nothing clips everything, as on a device context.
    if (m_clipRegion.IsEmpty())
        ClipEverything();
    else
        ClipRectFromRegion();
}

// An empty list of rectangles leaves the targets nowhere to draw. It is needed because
// ClipRectFromRegion reads an empty region as no clipping.
void d2aAggDrawerBase::ClipEverything()
{
    m_clipX = m_clipY = m_clipWidth = m_clipHeight = 0;
    m_clipBoxWorld = DeviceToWorld(GetClipRect());
    ForEachTarget([](d2aAggTarget& target) { target.ClipRects({}); });
}

void d2aAggDrawerBase::ExtendAndPushClippingRegion(const d2aVertexList* list, bool spline,
                                                   wxPolygonFillMode fillStyle, wxRegionOp operation)
{
    // Only the region is saved; the rectangle and the world box are worked out again from it when
    // it is popped.
    m_clipRegionStack.push_front(m_clipRegion);
    ExtendClippingRegion(list, spline, fillStyle, operation);
}

void d2aAggDrawerBase::PopClippingRegion()
{
    // A pop without a matching push leaves the clipping as it is.
    if (m_clipRegionStack.empty())
        return;
    m_clipRegion = m_clipRegionStack.front();
    m_clipRegionStack.pop_front();
    // The clip rectangle follows the region back, as text culls by it.
    ClipRectFromRegion();
}

// Takes device pixels directly, without any transformation, and replaces the current region
// instead of combining with it.
void d2aAggDrawerBase::SetClippingRegionDev(int x, int y, int width, int height)
{
    m_clipRegion = wxRegion(x, y, width, height);
    m_clipX = x, m_clipY = y, m_clipWidth = width, m_clipHeight = height;
    ApplyClipBox();
    m_clipBoxWorld = DeviceToWorld(GetClipRect());
}

// ------------------------------------------------------ passes and styles

void d2aAggDrawerBase::BeginDraw()
{
    wxASSERT_MSG(m_beginDraw_endDraw >= 0, "m_beginDraw_endDraw >= 0");
    // Only the outermost pass resets clipping, styles and opacity. A nested one just counts, so it
    // draws with the clip and the styles its caller has set.
    if (m_beginDraw_endDraw == 0) {
        DestroyClippingRegion();
        DoSetDrawStyle(m_drawStyle);
        SetActiveStroke(m_currentStroke);
        SetActiveFill(m_currentFill);
        m_beginDraw_endDraw = 1;
        m_opacityFactor = 255;
        return;
    }
    ++m_beginDraw_endDraw;
}

void d2aAggDrawerBase::EndDraw()
{
    // Every call must pair with a BeginDraw; the count has to be back at 0 before the next outer
    // pass resets the state.
    --m_beginDraw_endDraw;
    wxASSERT_MSG(m_beginDraw_endDraw >= 0, "m_beginDraw_endDraw >= 0");
}

void d2aAggDrawerBase::DoSetDrawStyle(d2aDrawStyle style)
{
    m_drawStyle = style;
    switch (style) {
    case d2aFILLED:
        SetActiveStroke(m_currentStroke);
        SetActiveFill(m_currentFill);
        break;
    case d2aWIREFRAME:
    case d2aWIREFRAME_ZERO_WIDTH:
        SetActiveStroke(*d2aStockStrokeBlack);
        SetActiveFill(*d2aStockFillTransparent);
        break;
    case d2aWIREFRAME_INVERT:
        wxFAIL_MSG("d2aWIREFRAME_INVERT not supported when using AGG");
        return;
    case d2aWIREFRAME_INVERT_ZERO_WIDTH:
        SetActiveStroke(*d2aStockStrokeBlack);
        SetActiveFill(*d2aStockFillTransparent);
        wxFAIL_MSG("d2aWIREFRAME_INVERT_ZERO_WIDTH not supported when using AGG");
        return;
    // Freezes the current stroke and fill: both are remembered as the fixed ones and made active.
    case d2aFIX_STYLE:
        m_fixedStroke = m_currentStroke;
        m_fixedFill = m_currentFill;
        m_fixedDrawStyle = style;
        // The fixed style keeps whatever is active, so the frozen styles are
        // made active while the style is still the plain one.
        m_drawStyle = d2aFILLED;
        SetActiveStroke(m_currentStroke);
        SetActiveFill(m_currentFill);
        m_drawStyle = style;
        break;
    case d2aFIX_STYLE_INVERT:
        wxFAIL_MSG("d2aFIX_STYLE_INVERT not supported when using AGG");
        return;
    default:
        wxFAIL_COND_MSG("0", "");
        return;
    }
    // Reached by the supported styles only; the others have returned above and leave the blend
    // mode unchanged.
    m_compOp = d2aAGG_PLAIN_BLEND;
}

// ------------------------------------------------------------ 24-bit drawer

d2aAggDrawer::d2aAggDrawer(int width, int height)
    : d2aAggDrawerBase(width, height), m_target(std::make_unique<d2aAggRgbTarget>())
{
    // The image starts out black. The target already exists from the initialiser list, as
    // AttachBuffer and DestroyClippingRegion both go through it.
    m_buffer = wxImage(BufferSide(width, height), BufferSide(height, width), true);
    AttachBuffer();
    DestroyClippingRegion();
}

d2aAggDrawer::d2aAggDrawer(const wxBitmap& bitmap)
    : d2aAggDrawerBase(bitmap.GetWidth(), bitmap.GetHeight()), m_target(std::make_unique<d2aAggRgbTarget>())
{
    m_buffer = bitmap.ConvertToImage();
    AttachBuffer();
    DestroyClippingRegion();
}

d2aAggDrawer::~d2aAggDrawer() = default;

d2aAggTarget& d2aAggDrawer::Target()
{
    return *m_target;
}

void d2aAggDrawer::ForEachTarget(const std::function<void(d2aAggTarget&)>& apply)
{
    apply(*m_target);
}

wxBitmap d2aAggDrawer::GetBuffer() const
{
    return wxBitmap(m_buffer);
}

// The rectangle must lie inside the image; BlitBuffer has cut it to the buffer before.
wxBitmap d2aAggDrawer::BufferPart(const wxRect& rect) const
{
    return wxBitmap(m_buffer.GetSubImage(rect));
}

wxBitmap d2aAggDrawer::GetSubBitmap(wxRect rect) const
{
    return wxBitmap(m_buffer.GetSubImage(rect));
}

void d2aAggDrawer::SetBufferSize(int width, int height)
{
    // The image keeps at least one pixel per side, since one without pixels has no data to attach.
    // The drawer's own size may still become 0 through AdoptSize.
    wxImage image(std::max(width, 1), std::max(height, 1), true);
    CopyOverlap(image.GetData(), image.GetWidth(), image.GetHeight(), m_buffer.GetData(), m_buffer.GetWidth(),
                m_buffer.GetHeight());
    m_buffer = image;
    AdoptSize(width, height);
}

void d2aAggDrawer::SetBuffer(const wxBitmap& bitmap)
{
    // The drawer takes the bitmap's size, so that nothing beyond the new
    // image is ever read or written.
    m_buffer = bitmap.ConvertToImage();
    m_bufferWidth = m_buffer.GetWidth();
    m_bufferHeight = m_buffer.GetHeight();
    AttachBuffer();
    DestroyClippingRegion();
}

// ------------------------------------------------------------ 32-bit drawer

d2aAggDrawerRgba::d2aAggDrawerRgba(int width, int height)
    : d2aAggDrawerBase(width, height), m_plain(std::make_unique<d2aAggRgbaTarget>()),
      m_blend(std::make_unique<d2aAggRgbaBlendTarget>())
{
    m_buffer = d2aImageRGBA(BufferSide(width, height), BufferSide(height, width));
    AttachBuffer();
    Premultiply();
    DestroyClippingRegion();
}

d2aAggDrawerRgba::~d2aAggDrawerRgba() = default;

// Scales the three colour bytes of every pixel by its alpha in the fourth byte, in place. It runs
// over the image's own size, so a placeholder is covered too. Opaque pixels stay as they are, and
// those with alpha 0 turn to zero.
void d2aAggDrawerRgba::Premultiply()
{
    unsigned char* p = m_buffer.GetData();
    for (size_t i = 0, n = size_t(m_buffer.GetWidth()) * m_buffer.GetHeight(); i < n; ++i, p += 4)
        for (int c = 0; c < 3; ++c)
            p[c] = Premultiplied(p[c], p[3]);
}

// Both targets draw into the same pixels; the blend mode decides which one is used. A change of
// mode therefore needs no copying.
d2aAggTarget& d2aAggDrawerRgba::Target()
{
    return m_compOp == d2aAGG_PLAIN_BLEND ? *m_plain : *m_blend;
}

// Buffer and clip changes go to both targets, so that the one not in use is up to date when the
// blend mode switches to it.
void d2aAggDrawerRgba::ForEachTarget(const std::function<void(d2aAggTarget&)>& apply)
{
    apply(*m_plain);
    apply(*m_blend);
}

void d2aAggDrawerRgba::DoSetDrawStyle(d2aDrawStyle style)
{
    // The base class has to run first, as it sets the m_compOp that is then passed on to the
    // blending target.
    d2aAggDrawerBase::DoSetDrawStyle(style);
    m_blend->CompOp(m_compOp);
}

wxBitmap d2aAggDrawerRgba::GetBuffer() const
{
    return wxBitmap(m_buffer.GetImage());
}

wxBitmap d2aAggDrawerRgba::BufferPart(const wxRect& rect) const
{
    // The sub-image comes back as a pointer that is owned here and released once the bitmap has
    // been made.
    std::unique_ptr<d2aImageRGBA> part(m_buffer.GetSubImage(rect));
    return part->GetBitmap();
}

wxBitmap d2aAggDrawerRgba::GetSubBitmap(wxRect rect) const
{
    return wxBitmap(m_buffer.GetImage().GetSubImage(rect));
}

void d2aAggDrawerRgba::SetBufferSize(int width, int height)
{
    d2aImageRGBA image(std::max(width, 1), std::max(height, 1));
    CopyOverlap(image.GetData(), image.GetWidth(), image.GetHeight(), m_buffer.GetData(), m_buffer.GetWidth(),
                m_buffer.GetHeight());
    m_buffer = image;
    AdoptSize(width, height);
    Premultiply();
}

void d2aAggDrawerRgba::SetBuffer(const wxBitmap& bitmap)
{
    // Kept top-down in the drawer's own byte order, opaque, so that the
    // buffer reads back as the bitmap it was given.
    const wxImage image = bitmap.ConvertToImage();
    d2aImageRGBA buffer(image.GetWidth(), image.GetHeight());
    unsigned char* out = buffer.GetData();
    const unsigned char* in = image.GetData();
    for (size_t i = 0, n = size_t(image.GetWidth()) * image.GetHeight(); i < n; ++i, in += 3, out += 4) {
        // wxImage stores red, green, blue; the buffer takes them in reverse with alpha behind: 10,
        // 20, 30 becomes 30, 20, 10, 255. At full alpha the colours need no premultiplying.
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        out[3] = 255;
    }
    m_buffer = buffer;
    // The size comes from the new buffer and must be set before attaching and before the clip
    // reset, which both read it.
    m_bufferWidth = m_buffer.GetWidth();
    m_bufferHeight = m_buffer.GetHeight();
    AttachBuffer();
    DestroyClippingRegion();
}
