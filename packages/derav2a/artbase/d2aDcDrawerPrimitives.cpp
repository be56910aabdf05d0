// Device primitives of the DC drawer, the fills a brush cannot paint alone,
// and the fast paths for shapes drawn in an unmoved user space.
#include <derav2a/artbase/d2aDcDrawer.h>

#include <derav2a/artbase/d2aStockStyles.h>

#include <wx/dcmemory.h>
#include <wx/debug.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>

namespace
{

// A rectangle with its size made positive, the corner moved to match.
wxRect Normalised(int x, int y, int width, int height)
{
    if (width < 0)
        x += width, width = -width;
    if (height < 0)
        y += height, height = -height;
    return wxRect(x, y, width, height);
}

} // namespace

d2aStampKey d2aDcDrawer::StampOf(int kind, const wxPoint* points, int n, wxRect& box) const
{
    d2aStampKey key;
    if (n < 1 || !m_renderDC)
        return key;
    // Points far out (a view zoomed far in) are drawn directly: their box
    // and the points' places in it would not fit an int.
    constexpr int Far = 1 << 29;
    for (int i = 0; i < n; ++i)
        if (points[i].x < -Far || points[i].x > Far || points[i].y < -Far || points[i].y > Far)
            return key;
    box = wxRect(points[0], wxSize(1, 1));
    for (int i = 1; i < n; ++i)
        box.Union(wxRect(points[i], wxSize(1, 1)));
    // Half the pen either side, round caps and joins, the half pixel a thin
    // pen is moved by, and the smoothed edge: the pen's width and a little.
    // A mitred corner of three points or more reaches further: up to five
    // pen widths past its point at the context's mitre limit of ten.
    const wxPen& pen = m_renderDC->GetPen();
    const int width = std::max(pen.GetWidth(), 1);
    box.Inflate((n >= 3 && pen.GetJoin() == wxJOIN_MITER ? 5 * width : width) + 3);
    key.kind = kind;
    for (int i = 0; i < n; ++i)
        if (!key.Add(points[i].x - box.x) || !key.Add(points[i].y - box.y))
            return d2aStampKey();
    return key;
}

bool d2aDcDrawer::TwoColourHatch() const
{
    return m_activeFill.GetData() && m_activeFill.GetType() == d2aFILL_HATCH_TWO_COLOUR &&
           m_activeFill.GetStyle() != d2aFILL_TRANSPARENT;
}

void d2aDcDrawer::PaintTwoColourHatch(const std::function<void()>& shape)
{
    // The device's hatch brush paints only its lines: the shape is first
    // filled in the second colour, then drawn with the hatch and the pen.
    const wxBrush hatch = m_renderDC->GetBrush();
    const wxPen pen = m_renderDC->GetPen();
    m_renderDC->SetBrush(wxBrush(m_activeFill.GetColour2(), wxBRUSHSTYLE_SOLID));
    m_renderDC->SetPen(*wxTRANSPARENT_PEN);
    shape();
    m_renderDC->SetPen(pen);
    m_renderDC->SetBrush(hatch);
    shape();
}

bool d2aDcDrawer::FastPathApplies() const
{
    const d2aFillType type = m_activeFill.GetData() ? m_activeFill.GetType() : d2aFILL_NULL;
    // A two-colour hatch is one of the fills a brush cannot paint alone: a
    // circle drawn with the brush would lose its second colour.
    if (type == d2aFILL_GRADIENT_FILL_LINEAR || type == d2aFILL_GRADIENT_FILL_RADIAL || TwoColourHatch())
        return false;
    if (type != d2aFILL_NULL && m_activeFill.GetStyle() == d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT)
        return false;
    // Inverting shapes go through the device primitives, which invert.
    return m_userToDevice.IsIdentityFlagged() && !Inverting();
}

bool d2aDcDrawer::Inverting() const
{
    return !m_invertingPass &&
           (m_drawStyle == d2aWIREFRAME_INVERT || m_drawStyle == d2aWIREFRAME_INVERT_ZERO_WIDTH ||
            m_drawStyle == d2aFIX_STYLE_INVERT);
}

wxRect d2aDcDrawer::DevicePointsBox(int n) const
{
    wxRect box;
    for (int i = 0; i < n; ++i) {
        const wxRect p(Round(m_devicePoints[i].m_x), Round(m_devicePoints[i].m_y), 1, 1);
        box = i == 0 ? p : box.Union(p);
    }
    return box;
}

// Device contexts here ignore the inverting raster operation, so the shape
// is drawn white on black into a mask, and the pixels under the mask are
// inverted and put back.
void d2aDcDrawer::DrawInverted(const wxRect& box, const std::function<void()>& draw)
{
    const int margin = m_renderDC->GetPen().GetWidth() + 3;
    const wxRect area = wxRect(box).Inflate(margin).Intersect(GetClipRect());
    if (area.IsEmpty())
        return;
    wxBitmap mask(area.width, area.height, 24);
    {
        wxMemoryDC maskDC(mask);
        maskDC.SetBackground(*wxBLACK_BRUSH);
        maskDC.Clear();
        maskDC.SetDeviceOrigin(-area.x, -area.y);
        if (wxGraphicsContext* gc = maskDC.GetGraphicsContext())
            gc->SetAntialiasMode(wxANTIALIAS_NONE);
        wxPen pen = m_renderDC->GetPen();
        if (pen.GetStyle() != wxPENSTYLE_TRANSPARENT)
            pen.SetColour(*wxWHITE);
        maskDC.SetPen(pen);
        const bool filled = m_renderDC->GetBrush().IsOk() && !m_renderDC->GetBrush().IsTransparent();
        maskDC.SetBrush(filled ? *wxWHITE_BRUSH : *wxTRANSPARENT_BRUSH);
        // The mask's DC is no place for the colours the drawing's DC waits for.
        ApplyTextColours();
        wxDC* target = m_renderDC;
        m_renderDC = &maskDC;
        m_invertingPass = true;
        draw();
        m_invertingPass = false;
        m_renderDC = target;
        maskDC.SelectObject(wxNullBitmap);
    }
    const wxBitmap under = GetSubBitmap(area);
    if (!under.IsOk())
        return;
    const wxImage maskImage = mask.ConvertToImage();
    wxImage pixels = under.ConvertToImage();
    const unsigned char* m = maskImage.GetData();
    unsigned char* p = pixels.GetData();
    for (size_t i = 0, n = size_t(area.width) * area.height * 3; i < n; i += 3)
        if (m[i] || m[i + 1] || m[i + 2])
            p[i] = 255 - p[i], p[i + 1] = 255 - p[i + 1], p[i + 2] = 255 - p[i + 2];
    const wxRasterOperationMode mode = m_renderDC->GetLogicalFunction();
    m_renderDC->SetLogicalFunction(wxCOPY);
    m_renderDC->DrawBitmap(wxBitmap(pixels), area.x, area.y, false);
    m_renderDC->SetLogicalFunction(mode);
}

bool d2aDcDrawer::StrokeVisible() const
{
    return m_activeStroke.GetData() && m_activeStroke.GetStyle() != d2aSTROKE_TRANSPARENT;
}

void d2aDcDrawer::DrawClosedOutline(int n, const wxPoint* points)
{
    if (!StrokeVisible())
        return;
    m_renderDC->DrawLines(n, points);
    m_renderDC->DrawLine(points[0], points[n - 1]);
}

void d2aDcDrawer::DeviceDrawPolygon(int n, bool spline, int fillStyle)
{
    if (m_disableDrawing || MissingDC())
        return;
    if (spline)
        n = SplineDevicePolygon(n);
    if (n < 2)
        return;
    if (Inverting()) {
        DrawInverted(DevicePointsBox(n), [&] { DeviceDrawPolygon(n, false, fillStyle); });
        return;
    }
    const std::vector<wxPoint> points = ToIntegerPoints(n, m_devicePoints.data());
    const wxPolygonFillMode rule = static_cast<wxPolygonFillMode>(fillStyle);
    const d2aFillType type = m_activeFill.GetData() ? m_activeFill.GetType() : d2aFILL_NULL;
    const bool wireframe = m_drawStyle >= d2aWIREFRAME && m_drawStyle <= d2aWIREFRAME_INVERT_ZERO_WIDTH;
    if (wireframe || type == d2aFILL_NULL || m_activeFill.GetStyle() == d2aFILL_TRANSPARENT) {
        if (n == 2) {
            m_renderDC->DrawLines(n, points.data());
            if (m_drawStyle == d2aWIREFRAME || m_drawStyle == d2aWIREFRAME_ZERO_WIDTH)
                m_renderDC->DrawLine(points[0], points[1]);
        } else
            m_renderDC->DrawPolygon(n, points.data(), 0, 0, rule);
        return;
    }
    if (type == d2aFILL_GRADIENT_FILL_LINEAR || type == d2aFILL_GRADIENT_FILL_RADIAL) {
        const std::vector<wxPoint2DDouble> exact(m_devicePoints.begin(), m_devicePoints.begin() + n);
        FillGradient(n, exact.data());
        DrawClosedOutline(n, points.data());
        return;
    }
    if (type == d2aFILL_BITMAP && m_activeFill.GetStyle() == d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT) {
        DrawMaskedStipple(n, points.data(), rule);
        DrawClosedOutline(n, points.data());
        return;
    }
    if (type == d2aFILL_BITMAP) {
        ApplyTextColours();
        m_renderDC->SetTextForeground(m_activeFill.GetColour());
        m_renderDC->SetTextBackground(m_activeFill.GetColour2());
        m_renderDC->DrawPolygon(n, points.data(), 0, 0, rule);
        m_renderDC->SetTextForeground(StrokeColour());
        m_renderDC->SetTextBackground(m_activeFill.GetColour());
        return;
    }
    if (TwoColourHatch()) {
        PaintTwoColourHatch([&] { m_renderDC->DrawPolygon(n, points.data(), 0, 0, rule); });
        return;
    }
    wxRect box;
    d2aStampKey key = StampOf(StampPolygon, points.data(), n, box);
    if (!key.Add(int(rule)))
        key = d2aStampKey();
    DrawStamped(key, box, [&] { m_renderDC->DrawPolygon(n, points.data(), 0, 0, rule); });
}

void d2aDcDrawer::FillGradient(int n, const wxPoint2DDouble* points)
{
    FillPolygonScanlines(n, points);
}

void d2aDcDrawer::DrawMaskedStipple(int n, const wxPoint* points, wxPolygonFillMode rule)
{
    // Where the stipple's mask is opaque the fill's colour shows, elsewhere
    // what lies underneath stays. The device context has no raster
    // operations to combine two passes of the stipple, so the stipple is
    // expanded into a brush bitmap that is transparent off the mask.
    if (!m_activeFill.GetStipple().IsOk()) {
        m_renderDC->DrawPolygon(n, points, 0, 0, rule);
        return;
    }
    const wxColour colour = m_activeFill.GetColour();
    ApplyTextColours();
    const wxBrush previous = m_renderDC->GetBrush();
    const wxPen pen = m_renderDC->GetPen();
    m_renderDC->SetBrush(wxBrush(ExpandMaskedStipple(m_activeFill, true)));
    m_renderDC->SetPen(*wxTRANSPARENT_PEN);
    m_renderDC->DrawPolygon(n, points, 0, 0, rule);
    m_renderDC->SetPen(pen);
    m_renderDC->SetBrush(previous);
    m_renderDC->SetTextForeground(StrokeColour());
    m_renderDC->SetTextBackground(colour);
}

wxBitmap d2aDcDrawer::ExpandMaskedStipple(const d2aFill& fill, bool clearBackground)
{
    // The toolkit's mask convention: opaque mask pixels are the stipple's
    // set ones, drawn in the first colour (the text foreground of an opaque
    // stipple), the others in the second (its text background).
    wxImage pattern = fill.GetStipple().ConvertToImage();
    const wxColour first = fill.GetColour(), second = fill.GetColour2();
    const bool masked = pattern.HasMask() || pattern.HasAlpha();
    std::vector<bool> set(std::size_t(pattern.GetWidth()) * pattern.GetHeight());
    for (int y = 0; y < pattern.GetHeight(); ++y)
        for (int x = 0; x < pattern.GetWidth(); ++x)
            set[std::size_t(y) * pattern.GetWidth() + x] = !masked || !pattern.IsTransparent(x, y);
    pattern.SetMask(false);
    if (pattern.HasAlpha())
        pattern.ClearAlpha();
    if (clearBackground)
        pattern.InitAlpha();
    unsigned char* rgb = pattern.GetData();
    unsigned char* alpha = clearBackground ? pattern.GetAlpha() : nullptr;
    for (std::size_t i = 0; i < set.size(); ++i) {
        const wxColour& colour = set[i] || clearBackground ? first : second;
        rgb[3 * i] = colour.Red(), rgb[3 * i + 1] = colour.Green(), rgb[3 * i + 2] = colour.Blue();
        if (alpha)
            alpha[i] = set[i] ? 255 : 0;
    }
    return wxBitmap(pattern);
}

void d2aDcDrawer::DeviceDrawLines(int n, bool spline)
{
    if (m_disableDrawing || MissingDC())
        return;
    if (spline)
        n = SplineDevicePolyline(n);
    if (n < 1)
        return;
    if (Inverting()) {
        DrawInverted(DevicePointsBox(n), [&] { DeviceDrawLines(n, false); });
        return;
    }
    const std::vector<wxPoint>& points = ToIntegerPoints(n, m_devicePoints.data());
    wxRect box;
    DrawStamped(StampOf(StampLines, points.data(), n, box), box, [&] {
        if (n == 1) {
            m_renderDC->DrawEllipse(points[0].x - 2, points[0].y - 2, 4, 4);
            return;
        }
        m_renderDC->DrawLines(n, points.data());
        // A one-pixel line leaves its end pixel out; the polyline owns it.
        if (m_renderDC->GetPen().GetWidth() <= 1)
            m_renderDC->DrawPoint(points[n - 1]);
    });
}

void d2aDcDrawer::DeviceDrawLine(double startX, double startY, double endX, double endY)
{
    if (m_disableDrawing || MissingDC())
        return;
    if (Inverting()) {
        const wxRect box = wxRect(wxPoint(Round(startX), Round(startY)), wxSize(1, 1))
                               .Union(wxRect(wxPoint(Round(endX), Round(endY)), wxSize(1, 1)));
        DrawInverted(box, [&] { DeviceDrawLine(startX, startY, endX, endY); });
        return;
    }
    const wxPoint ends[] = {wxPoint(Round(startX), Round(startY)), wxPoint(Round(endX), Round(endY))};
    wxRect box;
    DrawStamped(StampOf(StampLine, ends, 2, box), box, [&] { m_renderDC->DrawLine(ends[0], ends[1]); });
}

void d2aDcDrawer::DrawStrokeLine(int x1, int y1, int x2, int y2, bool useStrokeColour)
{
    if (m_disableDrawing || MissingDC())
        return;
    if (!useStrokeColour) {
        m_renderDC->DrawLine(x1, y1, x2, y2);
        return;
    }
    const wxPen saved = m_renderDC->GetPen();
    m_renderDC->SetPen(wxPen(StrokeColour(), 1, wxPENSTYLE_SOLID));
    m_renderDC->DrawLine(x1, y1, x2, y2);
    m_renderDC->SetPen(saved);
}

void d2aDcDrawer::DeviceDrawHorizontalLine(int xStart, int y, int xEnd, bool useStrokeColour)
{
    DrawStrokeLine(xStart, y, xEnd, y, useStrokeColour);
}

void d2aDcDrawer::DeviceDrawVerticalLine(int x, int yStart, int yEnd, bool useStrokeColour)
{
    DrawStrokeLine(x, yStart, x, yEnd, useStrokeColour);
}

void d2aDcDrawer::DeviceDrawPixel(int x, int y, unsigned char r, unsigned char g, unsigned char b,
                                  unsigned char)
{
    if (!m_renderDC)
        return;
    const wxPen saved = m_renderDC->GetPen();
    m_renderDC->SetPen(wxPen(wxColour(r, g, b), 1, wxPENSTYLE_SOLID));
    m_renderDC->DrawPoint(x, y);
    m_renderDC->SetPen(saved);
}

void d2aDcDrawer::DeviceDrawAnnotation(const wxString& text, int x, int y, const wxFont& font)
{
    if (m_disableDrawing || MissingDC())
        return;
    ApplyTextColours();
    m_renderDC->SetFont(font);
    wxCoord w, h;
    m_renderDC->GetTextExtent(text, &w, &h);
    m_renderDC->SetPen(*wxBLACK_PEN);
    m_renderDC->SetBrush(*wxCYAN_BRUSH);
    m_renderDC->DrawRectangle(x - 1, y - 1, w + 2, h + 2);
    m_renderDC->SetTextBackground(*wxCYAN);
    m_renderDC->SetTextForeground(*wxBLACK);
    m_renderDC->DrawText(text, x, y);
}

void d2aDcDrawer::DeviceDrawBitmap(const wxBitmap& bitmap, double x, double y, bool useMask)
{
    if (m_disableDrawing || MissingDC() || !bitmap.IsOk())
        return;
    const wxRect frame(Round(x), Round(y), bitmap.GetWidth(), bitmap.GetHeight());
    if (m_drawStyle == d2aWIREFRAME_INVERT && Inverting())
        DrawInverted(frame, [&] { m_renderDC->DrawRectangle(frame); });
    else if (m_drawStyle == d2aWIREFRAME_INVERT)
        m_renderDC->DrawRectangle(frame);
    else {
        // A bitmap of one bit is drawn in the text colours.
        ApplyTextColours();
        m_renderDC->DrawBitmap(bitmap, Round(x), Round(y), useMask);
    }
}

// ------------------------------------------------------------- world shapes

void d2aDcDrawer::DrawLine(double startX, double startY, double endX, double endY)
{
    if (m_disableDrawing)
        return;
    if (!FastPathApplies()) {
        d2aDrawer2D::DrawLine(startX, startY, endX, endY);
        return;
    }
    DeviceDrawLine(startX, startY, endX, endY);
}

void d2aDcDrawer::DrawXCross(double x, double y, double width, double height)
{
    if (m_disableDrawing)
        return;
    if (!m_userToDevice.IsIdentityFlagged() || Inverting()) {
        d2aDrawer2D::DrawXCross(x, y, width, height);
        return;
    }
    if (MissingDC())
        return;
    const int left = Round(x - width / 2), right = Round(x + width / 2);
    const int bottom = Round(y - height / 2), top = Round(y + height / 2);
    const wxPoint corners[] = {wxPoint(left, bottom), wxPoint(right, top)};
    wxRect box;
    DrawStamped(StampOf(StampCross, corners, 2, box), box, [&] {
        if (m_renderDC->GetPen().GetWidth() > 1) {
            m_renderDC->DrawLine(left, bottom, right, top);
            m_renderDC->DrawLine(left, top, right, bottom);
        } else {
            // A thin line leaves out its end pixel: one further reaches it.
            m_renderDC->DrawLine(left, bottom, right + 1, top + 1);
            m_renderDC->DrawLine(left, top, right + 1, bottom - 1);
        }
    });
}

void d2aDcDrawer::DrawRoundedRectangle(double x, double y, double width, double height, double radius,
                                       bool pixelSize)
{
    if (m_disableDrawing)
        return;
    if (!FastPathApplies()) {
        d2aDrawer2D::DrawRoundedRectangle(x, y, width, height, radius, pixelSize);
        return;
    }
    if (MissingDC())
        return;
    if (pixelSize) {
        width /= m_worldToDevice.GetValue(0, 0);
        radius /= m_worldToDevice.GetValue(0, 0);
        height /= m_worldToDevice.GetValue(1, 1);
        if (m_yaxis)
            height = -height;
    }
    const wxRect r = Normalised(Round(x), Round(y), Round(width), Round(height));
    const int corner = Round(radius);
    const wxPoint corners[] = {r.GetTopLeft(), wxPoint(r.GetRight() + 1, r.GetBottom() + 1)};
    wxRect box;
    d2aStampKey key = StampOf(StampRoundedRectangle, corners, 2, box);
    if (!key.Add(corner))
        key = d2aStampKey();
    DrawStamped(key, box, [&] { m_renderDC->DrawRoundedRectangle(r, corner); });
}

void d2aDcDrawer::DrawEllipse(double xc, double yc, double width, double height)
{
    if (m_disableDrawing)
        return;
    if (!FastPathApplies()) {
        d2aDrawer2D::DrawEllipse(xc, yc, width, height);
        return;
    }
    if (MissingDC())
        return;
    DeviceEllipse(Normalised(Round(xc - width / 2), Round(yc - height / 2), Round(width), Round(height)));
}

void d2aDcDrawer::DeviceEllipse(const wxRect& r)
{
    const wxPoint corners[] = {r.GetTopLeft(), wxPoint(r.GetRight() + 1, r.GetBottom() + 1)};
    wxRect box;
    DrawStamped(StampOf(StampEllipse, corners, 2, box), box,
                [&] { m_renderDC->DrawEllipse(r.x, r.y, r.width, r.height); });
}

void d2aDcDrawer::DrawCircle(double x, double y, double radius)
{
    if (m_disableDrawing)
        return;
    if (FastPathApplies()) {
        if (MissingDC())
            return;
        const int cx = Round(x), cy = Round(y), r = Round(radius);
        DeviceEllipse(wxRect(cx - r, cy - r, 2 * r, 2 * r));
        return;
    }
    const d2aFillType type = m_activeFill.GetData() ? m_activeFill.GetType() : d2aFILL_NULL;
    if (Inverting() || type == d2aFILL_GRADIENT_FILL_LINEAR || type == d2aFILL_GRADIENT_FILL_RADIAL ||
        TwoColourHatch() ||
        (type == d2aFILL_BITMAP && m_activeFill.GetStyle() == d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT)) {
        d2aDrawer2D::DrawEllipse(x, y, 2 * radius, 2 * radius);
        return;
    }
    double dx, dy;
    m_userToDevice.TransformPoint(x, y, dx, dy);
    if (radius == 0) {
        if (m_renderDC)
            m_renderDC->DrawPoint(Round(dx), Round(dy));
        return;
    }
    const d2aAffineMatrix& m = m_userToDevice;
    const double a = std::fabs(m.GetValue(0, 0)), b = std::fabs(m.GetValue(1, 1));
    const double c = std::fabs(m.GetValue(1, 0)), d = std::fabs(m.GetValue(0, 1));
    double h, v;
    if (a == b && c == d)
        h = v = Round(radius * std::hypot(a, d));
    else if (a > 100 * c && b > 100 * d)
        h = a * radius, v = b * radius;
    else if (c > 100 * a && d > 100 * b)
        h = c * radius, v = d * radius;
    else {
        DrawEllipse(x, y, 2 * radius, 2 * radius);
        return;
    }
    if (!m_renderDC)
        return;
    DeviceEllipse(wxRect(Round(dx - h), Round(dy - v), Round(2 * h), Round(2 * v)));
}

// All the points in one go: a device context draws each point as a stroke
// of its own with a pen made for it, which costs far more than the pixel.
void d2aDcDrawer::DrawDevicePoints(const std::vector<wxPoint>& points)
{
    if (m_disableDrawing || !m_renderDC || points.empty())
        return;
    const wxColour colour(m_strokeR, m_strokeG, m_strokeB);
    if (wxGraphicsContext* gc = m_renderDC->GetGraphicsContext()) {
        // One path of pixel squares, filled once; then the context gets the
        // device context's own pen and brush back.
        wxGraphicsPath path = gc->CreatePath();
        for (const wxPoint& p : points)
            path.AddRectangle(p.x, p.y, 1, 1);
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(colour));
        gc->FillPath(path);
        gc->SetPen(m_renderDC->GetPen());
        gc->SetBrush(m_renderDC->GetBrush());
        return;
    }
    const wxPen saved = m_renderDC->GetPen();
    m_renderDC->SetPen(wxPen(colour, 1, wxPENSTYLE_SOLID));
    for (const wxPoint& p : points)
        m_renderDC->DrawPoint(p.x, p.y);
    m_renderDC->SetPen(saved);
}

void d2aDcDrawer::DrawPolyPolygon(const std::vector<d2aSmrtPtr<d2aVertexList>>& lists, int fillStyle)
{
    if (m_disableDrawing || !m_renderDC)
        return;
    std::vector<wxPoint> all;
    std::vector<int> counts;
    for (const d2aVertexList* list : lists) {
        d2aBoundingBox box;
        bool small;
        const int n = ConvertToDevice(list, box, small);
        if (n == 0)
            continue;
        const std::vector<wxPoint>& points = ToIntegerPoints(n, m_devicePoints.data());
        all.insert(all.end(), points.begin(), points.begin() + n);
        counts.push_back(n);
    }
    if (all.empty())
        return;
    const wxPolygonFillMode rule = static_cast<wxPolygonFillMode>(fillStyle);
    auto draw = [&] {
        m_renderDC->DrawPolyPolygon(int(counts.size()), counts.data(), all.data(), 0, 0, rule);
    };
    // The second colour of a two-colour hatch would be lost otherwise.
    if (TwoColourHatch())
        PaintTwoColourHatch(draw);
    else
        draw();
}
