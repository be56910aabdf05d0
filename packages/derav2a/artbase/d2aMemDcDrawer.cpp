#include <derav2a/artbase/d2aMemDcDrawer.h>

#include <derav2a/artbase/d2aImageRGBA.h>

#include <wx/debug.h>
#include <wx/graphics.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

wxIMPLEMENT_DYNAMIC_CLASS(d2aMemDcDrawer, d2aDcDrawer);

namespace
{

// A drawer made without a size still has a bitmap to select.
constexpr int kDefaultBufferSide = 100;

// The part of the picture that a shift keeps: its source rectangle and
// where it goes.
bool ShiftPart(int dxy, int w, int h, bool yShift, wxRect& part, wxPoint& to)
{
    const int extent = yShift ? h : w;
    if (dxy == 0 || dxy <= -extent || dxy >= extent)
        return false;
    const int kept = extent - std::abs(dxy);
    const int from = dxy < 0 ? -dxy : 0;
    const int dest = dxy > 0 ? dxy : 0;
    if (yShift) {
        part = wxRect(0, from, w, kept);
        to = wxPoint(0, dest);
    } else {
        part = wxRect(from, 0, kept, h);
        to = wxPoint(dest, 0);
    }
    return true;
}

// Writes the scan-line filler's spans into an image of a part of the
// buffer and marks the pixels written; what falls outside is dropped.
class ImageSink : public d2aScanlineSink
{
public:
    ImageSink(wxImage& image, const wxPoint& origin)
        : m_image(image), m_origin(origin), m_written(size_t(image.GetWidth()) * image.GetHeight())
    {
    }
    void FillSpan(int, int, int) override {}
    void ColourSpan(int left, int y, int right, unsigned char r, unsigned char g, unsigned char b) override
    {
        Write(left, y, right, r, g, b);
    }
    void Pixel(int x, int y, unsigned char r, unsigned char g, unsigned char b) override
    {
        Write(x, y, x + 1, r, g, b);
    }
    bool Covered() const { return m_count == m_written.size(); }
    // The pixels of the shape over the buffer's own.
    void CopyOnto(unsigned char* to) const
    {
        const unsigned char* from = m_image.GetData();
        for (size_t i = 0; i < m_written.size(); ++i)
            if (m_written[i])
                std::memcpy(to + 3 * i, from + 3 * i, 3);
    }

private:
    void Write(int left, int y, int right, unsigned char r, unsigned char g, unsigned char b)
    {
        const int w = m_image.GetWidth();
        y -= m_origin.y;
        left = std::max(left - m_origin.x, 0);
        right = std::min(right - m_origin.x, w);
        if (y < 0 || y >= m_image.GetHeight() || left >= right)
            return;
        const size_t first = size_t(y) * w + left;
        unsigned char* p = m_image.GetData() + first * 3;
        for (int x = left; x < right; ++x, p += 3)
            p[0] = r, p[1] = g, p[2] = b;
        // Spans of one shape do not overlap: each pixel is counted once.
        std::memset(m_written.data() + first, 1, size_t(right - left));
        m_count += size_t(right - left);
    }

    wxImage& m_image;
    wxPoint m_origin;
    std::vector<unsigned char> m_written;
    size_t m_count = 0;
};

// The context maps its coordinates one to one onto an image surface of
// 32-bit pixels.
bool PlainImageSurface(cairo_t* cr, cairo_surface_t* surface)
{
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE)
        return false;
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32)
        return false;
    double offsetX, offsetY, scaleX, scaleY;
    cairo_surface_get_device_offset(surface, &offsetX, &offsetY);
    cairo_surface_get_device_scale(surface, &scaleX, &scaleY);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    return offsetX == 0 && offsetY == 0 && scaleX == 1 && scaleY == 1 && m.xx == 1 && m.yy == 1 &&
           m.xy == 0 && m.yx == 0 && m.x0 == 0 && m.y0 == 0;
}

// Pixels around a stamp's box that its drawing must leave as they were
// for it to be kept: proof that the box holds all the shape touched.
constexpr int kStampRing = 2;
// Stamps are small shapes: beyond this many pixels a shape is drawn each
// time, it is seldom drawn again over the same pixels.
constexpr int kStampLargest = 64 * 64;

void ReadStampPixels(cairo_surface_t* surface, const wxRect& box, d2aShapeStamps::Pixels& pixels)
{
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    pixels.resize(std::size_t(box.width) * box.height);
    for (int row = 0; row < box.height; ++row)
        std::memcpy(pixels.data() + std::size_t(row) * box.width,
                    data + std::size_t(box.y + row) * stride + std::size_t(box.x) * 4,
                    std::size_t(box.width) * 4);
}

void WriteStampPixels(cairo_surface_t* surface, const wxRect& box, const d2aShapeStamps::Pixels& pixels)
{
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int row = 0; row < box.height; ++row)
        std::memcpy(data + std::size_t(box.y + row) * stride + std::size_t(box.x) * 4,
                    pixels.data() + std::size_t(row) * box.width, std::size_t(box.width) * 4);
    cairo_surface_mark_dirty_rectangle(surface, box.x, box.y, box.width, box.height);
}

// A hatch or a stipple repeats from the surface's corner, not from the
// shape's: the same shape moved by whole pixels shows another part of it.
bool PatternOfSurface(const wxPen& pen, const wxBrush& brush)
{
    const wxPenStyle line = pen.IsOk() ? pen.GetStyle() : wxPENSTYLE_TRANSPARENT;
    const wxBrushStyle fill = brush.IsOk() ? brush.GetStyle() : wxBRUSHSTYLE_TRANSPARENT;
    return line == wxPENSTYLE_STIPPLE || line == wxPENSTYLE_STIPPLE_MASK ||
           line == wxPENSTYLE_STIPPLE_MASK_OPAQUE ||
           (line >= wxPENSTYLE_FIRST_HATCH && line <= wxPENSTYLE_LAST_HATCH) ||
           fill == wxBRUSHSTYLE_STIPPLE || fill == wxBRUSHSTYLE_STIPPLE_MASK ||
           fill == wxBRUSHSTYLE_STIPPLE_MASK_OPAQUE ||
           (fill >= wxBRUSHSTYLE_FIRST_HATCH && fill <= wxBRUSHSTYLE_LAST_HATCH);
}

// The pixels of the ring around the box inside equal before and after.
bool StampRingKept(const wxRect& box, const d2aShapeStamps::Pixels& before,
                   const d2aShapeStamps::Pixels& after)
{
    auto same = [&](int row, int from, int to) {
        const std::size_t start = std::size_t(row) * box.width;
        return std::equal(before.begin() + start + from, before.begin() + start + to,
                          after.begin() + start + from);
    };
    for (int row = 0; row < box.height; ++row) {
        const bool edge = row < kStampRing || row >= box.height - kStampRing;
        if (edge ? !same(row, 0, box.width)
                 : !same(row, 0, kStampRing) || !same(row, box.width - kStampRing, box.width))
            return false;
    }
    return true;
}

} // namespace

d2aMemDcDrawer::d2aMemDcDrawer(int width, int height)
    : d2aDcDrawer(width, height), m_buffer(width > 0 && height > 0 ? width : kDefaultBufferSide,
                                           width > 0 && height > 0 ? height : kDefaultBufferSide)
{
}

d2aMemDcDrawer::~d2aMemDcDrawer()
{
    if (m_drawDC) {
        m_drawDC->SelectObject(wxNullBitmap);
        if (m_renderDC == m_drawDC.get())
            m_renderDC = nullptr;
    }
}

// ------------------------------------------------------------------ buffer

void d2aMemDcDrawer::SetBuffer(const wxBitmap& buffer)
{
    // The size fields follow the bitmap: clamping and clipping read them,
    // and a buffer smaller than they say would be read past its edge.
    m_buffer = buffer;
    if (buffer.IsOk()) {
        m_bufferWidth = buffer.GetWidth();
        m_bufferHeight = buffer.GetHeight();
    }
    if (m_drawDC && m_renderDC == m_drawDC.get())
        m_drawDC->SelectObject(m_buffer);
}

void d2aMemDcDrawer::SetBufferSize(int width, int height)
{
    wxBitmap fresh(std::max(width, 1), std::max(height, 1));
    const int w = std::min({width, m_bufferWidth, m_buffer.GetWidth()});
    const int h = std::min({height, m_bufferHeight, m_buffer.GetHeight()});
    const bool drawing = m_drawDC && m_renderDC == m_drawDC.get();
    {
        wxMemoryDC target(fresh);
        if (w > 0 && h > 0) {
            if (drawing)
                target.Blit(0, 0, w, h, m_drawDC.get(), 0, 0, wxCOPY, false);
            else {
                m_copyDC2.SelectObject(m_buffer);
                target.Blit(0, 0, w, h, &m_copyDC2, 0, 0, wxCOPY, false);
                m_copyDC2.SelectObject(wxNullBitmap);
            }
        }
        target.SelectObject(wxNullBitmap);
    }
    m_buffer = fresh;
    m_bufferWidth = width;
    m_bufferHeight = height;
    if (drawing)
        m_drawDC->SelectObject(m_buffer);
}

void d2aMemDcDrawer::BlitBuffer(wxDC* dc, wxRect rect, const wxPoint& offset)
{
    if (!dc)
        return;
    if (rect.x < 0)
        rect.width += rect.x, rect.x = 0;
    if (rect.width < 1)
        return;
    if (rect.y < 0)
        rect.height += rect.y, rect.y = 0;
    if (rect.height < 1)
        return;
    rect.width = std::min(rect.width, m_bufferWidth - rect.x);
    if (rect.width < 1)
        return;
    rect.height = std::min(rect.height, m_bufferHeight - rect.y);
    if (rect.height < 1)
        return;
    if (m_renderDC) {
        dc->Blit(rect.x - offset.x, rect.y - offset.y, rect.width, rect.height, m_renderDC, rect.x, rect.y,
                 wxCOPY, false);
        return;
    }
    m_copyDC1.SelectObject(m_buffer);
    dc->Blit(rect.x - offset.x, rect.y - offset.y, rect.width, rect.height, &m_copyDC1, rect.x, rect.y,
             wxCOPY, false);
    m_copyDC1.SelectObject(wxNullBitmap);
}

void d2aMemDcDrawer::ShiftBuffer(int dxy, bool yShift)
{
    wxRect part;
    wxPoint to;
    if (!ShiftPart(dxy, m_buffer.GetWidth(), m_buffer.GetHeight(), yShift, part, to)) {
        wxFAIL_MSG(yShift ? "you can only shift within height of buffer"
                          : "you can only shift within width of buffer");
        return;
    }
    // Through a copy: source and target overlap.
    const wxBitmap kept = GetSubBitmap(part);
    if (!kept.IsOk())
        return;
    if (m_renderDC) {
        m_renderDC->DrawBitmap(kept, to, false);
        return;
    }
    m_copyDC1.SelectObject(m_buffer);
    m_copyDC1.DrawBitmap(kept, to, false);
    m_copyDC1.SelectObject(wxNullBitmap);
}

wxBitmap d2aMemDcDrawer::GetSubBitmap(wxRect rect) const
{
    wxBitmap ret;
    if (rect.width > 0 && rect.height > 0)
        ret.Create(rect.width, rect.height, m_buffer.GetDepth());
    wxASSERT_MSG(ret.IsOk(), "GetSubImage error");
    if (!ret.IsOk())
        return ret;
    wxMemoryDC copy(ret);
    if (m_renderDC)
        copy.Blit(0, 0, rect.width, rect.height, m_renderDC, rect.x, rect.y, wxCOPY, false);
    else {
        m_copyDC2.SelectObject(const_cast<wxBitmap&>(m_buffer));
        copy.Blit(0, 0, rect.width, rect.height, &m_copyDC2, rect.x, rect.y, wxCOPY, false);
        m_copyDC2.SelectObject(wxNullBitmap);
    }
    copy.SelectObject(wxNullBitmap);
    return ret;
}

// ------------------------------------------------------------ drawing pass

void d2aMemDcDrawer::BeginDraw()
{
    wxASSERT_MSG(m_beginDraw_endDraw >= 0, "d2aMemDcDrawer, unbalanced BeginDraw EndDraw");
    if (m_beginDraw_endDraw > 0) {
        ++m_beginDraw_endDraw;
        return;
    }
    if (m_externalDc)
        wxASSERT_MSG(m_renderDC != 0, "d2aMemDcDrawer,  wxClientDc not set yet");
    else {
        wxASSERT_MSG(m_renderDC == 0, "d2aMemDcDrawer, unbalanced BeginDraw EndDraw");
        m_drawDC = std::make_unique<wxMemoryDC>(m_buffer);
        m_renderDC = m_drawDC.get();
    }
    PrepareRenderDC();
    ++m_beginDraw_endDraw;
}

void d2aMemDcDrawer::EndDraw()
{
    --m_beginDraw_endDraw;
    wxASSERT_MSG(m_beginDraw_endDraw >= 0, "d2aMemDcDrawer, unbalanced BeginDraw EndDraw");
    if (m_beginDraw_endDraw != 0) {
        m_beginDraw_endDraw = std::max(m_beginDraw_endDraw, 0);
        return;
    }
    wxASSERT_MSG(m_renderDC != 0, "m_renderDC != 0");
    ApplyTextColours();
    if (m_drawDC) {
        // Frees the buffer for the copy operations.
        m_drawDC->SelectObject(wxNullBitmap);
        m_drawDC.reset();
    }
    m_renderDC = nullptr;
}

// ------------------------------------------------------------------ stamps

void d2aMemDcDrawer::SetKeepStamps(bool keep)
{
    m_keepStamps = keep;
    if (!keep)
        m_stamps.Clear();
}

d2aDcDrawer::StampState d2aMemDcDrawer::BeginStamp(const d2aStampKey& key, const wxRect& box)
{
    if (!m_keepStamps || key.kind == StampNone || m_invertingPass || Inverting() || !m_renderDC ||
        m_renderDC->GetLogicalFunction() != wxCOPY)
        return StampState::Direct;
    const wxRect outer = wxRect(box).Inflate(kStampRing);
    // In 64 bits: a shape at a large zoom spans more pixels than an int holds.
    if (std::int64_t(outer.width) * outer.height > kStampLargest)
        return StampState::Direct;
    // Inside the surface and the clip: a clip or an edge through the box
    // would cut the shape where another drawing of it is whole.
    cairo_surface_t* surface = DirectSurface();
    if (!surface || (!m_clipRegion.IsEmpty() && m_clipRegion.Contains(m_clipRegion.GetBox()) != wxInRegion) ||
        !GetClipRect().Contains(outer) ||
        !wxRect(0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface))
             .Contains(outer))
        return StampState::Direct;
    // Everything of the context that the rasteriser takes besides the pen
    // and the brush.
    wxGraphicsContext* gc = m_renderDC->GetGraphicsContext();
    auto* cr = static_cast<cairo_t*>(gc->GetNativeContext());
    PendingStamp& stamp = m_pendingStamp;
    stamp.key = key;
    if (!stamp.key.Add(int(cairo_image_surface_get_format(surface))) ||
        !stamp.key.Add(int(cairo_get_operator(cr))) || !stamp.key.Add(int(cairo_get_antialias(cr))) ||
        !stamp.key.Add(gc->OffsetEnabled() ? 1 : 0) ||
        !stamp.key.Add(int(std::lround(cairo_get_tolerance(cr) * 1e6))) || !stamp.key.Add(outer.width))
        return StampState::Direct;
    stamp.box = outer;
    stamp.pen = m_renderDC->GetPen();
    stamp.brush = m_renderDC->GetBrush();
    // Drawn each time: a pattern of the surface, and mitres longer than the
    // limit of ten that StampOf widened the box for.
    if (PatternOfSurface(stamp.pen, stamp.brush) || cairo_get_miter_limit(cr) > 10)
        return StampState::Direct;
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* under =
        cairo_image_surface_get_data(surface) + std::size_t(outer.y) * stride + std::size_t(outer.x) * 4;
    if (const d2aShapeStamps::Pixels* after =
            m_stamps.Find(stamp.key, stamp.pen, stamp.brush, outer.GetSize(), under, stride)) {
        WriteStampPixels(surface, outer, *after);
        ++m_stampsTaken;
        return StampState::Done;
    }
    ReadStampPixels(surface, outer, stamp.before);
    return StampState::Keep;
}

void d2aMemDcDrawer::EndStamp()
{
    cairo_surface_t* surface = DirectSurface();
    if (!surface)
        return;
    PendingStamp& stamp = m_pendingStamp;
    cairo_surface_flush(surface);
    ReadStampPixels(surface, stamp.box, stamp.after);
    if (StampRingKept(stamp.box, stamp.before, stamp.after))
        m_stamps.Store(stamp.key, stamp.pen, stamp.brush, stamp.box.GetSize(), stamp.before, stamp.after);
}

// ---------------------------------------------------------- shapes, images

void d2aMemDcDrawer::DrawPolygon(const d2aVertexList* list, bool spline, int fillStyle)
{
    if (m_disableDrawing)
        return;
    d2aDcDrawer::DrawPolygon(list, spline, fillStyle);
}

// Straight into the pixels of the buffer's cairo surface: a grid's
// thousands of points as shapes of the context cost far more than the
// points. Only when the context maps its coordinates one to one onto a
// plain image surface and clips to at most one rectangle; else the context
// draws them.
cairo_surface_t* d2aMemDcDrawer::DirectSurface() const
{
    if (!m_renderDC)
        return nullptr;
    wxGraphicsContext* gc = m_renderDC->GetGraphicsContext();
    auto* cr = gc ? static_cast<cairo_t*>(gc->GetNativeContext()) : nullptr;
    cairo_surface_t* surface = cr ? cairo_get_target(cr) : nullptr;
    return surface && PlainImageSurface(cr, surface) ? surface : nullptr;
}

void d2aMemDcDrawer::DrawDevicePoints(const std::vector<wxPoint>& points)
{
    if (m_disableDrawing || !m_renderDC || points.empty())
        return;
    cairo_surface_t* surface = DirectSurface();
    if (!surface || Inverting() ||
        (!m_clipRegion.IsEmpty() && m_clipRegion.Contains(m_clipRegion.GetBox()) != wxInRegion)) {
        d2aDcDrawer::DrawDevicePoints(points);
        return;
    }
    const wxRect area = GetClipRect().Intersect(
        wxRect(0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)));
    if (area.IsEmpty())
        return;
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint32_t pixel =
        0xff000000u | std::uint32_t(m_strokeR) << 16 | std::uint32_t(m_strokeG) << 8 | m_strokeB;
    for (const wxPoint& p : points)
        if (area.Contains(p))
            reinterpret_cast<std::uint32_t*>(data + std::size_t(p.y) * stride)[p.x] = pixel;
    cairo_surface_mark_dirty_rectangle(surface, area.x, area.y, area.width, area.height);
}

void d2aMemDcDrawer::FillGradient(int n, const wxPoint2DDouble* points)
{
    if (n < 3 || !m_renderDC)
        return;
    double minX = points[0].m_x, maxX = minX, minY = points[0].m_y, maxY = minY;
    for (int i = 1; i < n; ++i) {
        minX = std::min(minX, points[i].m_x), maxX = std::max(maxX, points[i].m_x);
        minY = std::min(minY, points[i].m_y), maxY = std::max(maxY, points[i].m_y);
    }
    // The spans end before the pixel of the right edge, the rows before the
    // bottom one.
    // Far-off points of a deep zoom are kept to integers.
    auto whole = [](double v) { return int(std::clamp(v, -1e8, 1e8)); };
    const int left = whole(std::floor(minX)), top = whole(std::floor(minY));
    const wxRect bounds(left, top, whole(std::ceil(maxX)) - left, whole(std::ceil(maxY)) - top);
    const wxRect area =
        bounds.Intersect(GetClipRect()).Intersect(wxRect(0, 0, m_buffer.GetWidth(), m_buffer.GetHeight()));
    if (area.IsEmpty())
        return;
    // The buffer is read only when the shape leaves some of its box
    // uncovered: copying pixels between the DC and an image is what costs.
    wxImage image(area.width, area.height, false);
    ImageSink sink(image, area.GetTopLeft());
    m_scanFill.Fill(points, n, GetClipRect(), ScanGradient(), sink);
    if (!sink.Covered()) {
        PixelCopy copy;
        if (!ReadPixels(area, copy))
            return;
        sink.CopyOnto(copy.target.pixels);
        WritePixels(copy);
        return;
    }
    DeviceDrawBitmap(wxBitmap(image), area.x, area.y, false);
}

void d2aMemDcDrawer::DrawImage(const d2aImageRGBA& image, double x, double y, double width, double height,
                               unsigned char opacity)
{
    if (m_disableDrawing || width == 0 || height == 0)
        return;
    if (m_drawStyle != d2aFILLED) {
        DrawRoundedRectangle(x, y, width, height, 0, false);
        return;
    }
    // (x, y) is this image's corner, where the other form takes the centre.
    // The image's rows stand bottom-up; the image path mirrors them upright
    // under a world whose y axis points up.
    DrawImage(image.GetImage(), x + width / 2, y + height / 2, width, height, opacity);
}

void d2aMemDcDrawer::DrawImage(const wxImage& image, double x, double y, double width, double height,
                               unsigned char opacity)
{
    if (m_disableDrawing || width == 0 || height == 0)
        return;
    if (m_drawStyle != d2aFILLED) {
        DrawCenterRoundedRectangle(x, y, width, height, 0, false);
        return;
    }
    // The device context turns a rotated image only by growing it and
    // squeezing it back into the upright box.
    const bool turned = std::abs(GetUserToWorld().GetRotation()) > 0.5;
    if (image.IsOk() && (turned || opacity != 255) && DrawImageAntiAliased(image, x, y, width, height, opacity))
        return;
    if (opacity == 255 || !image.IsOk()) {
        d2aDcDrawer::DrawImage(image, x, y, width, height, 255);
        return;
    }
    // Opacity scales the image's own alpha; the bitmap is then blended.
    wxImage faded = image.Copy();
    if (!faded.HasAlpha())
        faded.InitAlpha();
    unsigned char* alpha = faded.GetAlpha();
    for (size_t i = 0, n = size_t(faded.GetWidth()) * faded.GetHeight(); i < n; ++i)
        alpha[i] = static_cast<unsigned char>(alpha[i] * opacity / 255);
    d2aDcDrawer::DrawImage(faded, x, y, width, height, 255);
}

bool d2aMemDcDrawer::DrawImageAntiAliased(const wxImage& image, double x, double y, double width, double height,
                                          unsigned char opacity)
{
    // The buffer's own DC, or a memory DC of the caller's (prints and their
    // preview draw on one): the bitmap selected there is the picture.
    auto* target = wxDynamicCast(m_renderDC, wxMemoryDC);
    if (!target || !target->GetSelectedBitmap().IsOk())
        return false;
    // Made by its class name: the anti-aliased drawer lives in a package
    // that builds on this one.
    std::unique_ptr<wxObject> made(wxCreateDynamicObject("d2aAggDrawer"));
    auto* smooth = wxDynamicCast(made.get(), d2aDrawer2D);
    if (!smooth)
        return false;
    // This drawer's device points are the DC's logical ones; the temporary
    // drawer's buffer holds them from 0, 0 on.
    const wxBitmap& selected = target->GetSelectedBitmap();
    const wxRect surface(wxPoint(0, 0), wxPoint(target->DeviceToLogicalX(selected.GetWidth()) - 1,
                                                 target->DeviceToLogicalY(selected.GetHeight()) - 1));
    const wxRect clip = GetClipRect().Intersect(surface);
    if (clip.IsEmpty())
        return true;
    wxBitmap picture(clip.GetRight() + 1, clip.GetBottom() + 1, 24);
    {
        wxMemoryDC copy(picture);
        copy.Blit(clip.x, clip.y, clip.width, clip.height, target, clip.x, clip.y, wxCOPY, false);
    }
    smooth->SetBuffer(picture);
    smooth->SetYaxis(GetYaxis());
    const wxRect device = GetDeviceRect();
    smooth->SetMappingDeviceRect(device.x, device.y, device.width, device.height);
    smooth->SetMappingUpp(GetVisibleMinX(), GetVisibleMinY(), GetUppX(), GetUppY());
    smooth->SetMappingMatrix(GetWorldToDevice());
    smooth->SetTransform(GetUserToWorld());
    smooth->SetDrawerFill(m_activeFill);
    smooth->SetDrawerStroke(m_activeStroke);
    smooth->SetDrawStyle(m_drawStyle);
    smooth->BeginDraw();
    smooth->SetClippingRegionDev(clip.x, clip.y, clip.width, clip.height);
    smooth->DrawImage(image, x, y, width, height, opacity);
    smooth->EndDraw();
    wxBitmap drawn = smooth->GetBuffer();
    wxMemoryDC from(drawn);
    target->Blit(clip.x, clip.y, clip.width, clip.height, &from, clip.x, clip.y, wxCOPY, false);
    return true;
}
