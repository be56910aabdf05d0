// World primitives of the abstract drawer: every shape is flattened here, the
// same way for every device, and ends in the device primitives.
#include <derav2a/artbase/d2aDrawer2D.h>

#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aVpath.h>

#include <cmath>

namespace
{

// Passed to CalcCircle for vertex arcs and path arcs alike. The two passes of ConvertVertices must
// use the same value, or they could disagree on which segments are arcs.
constexpr double kCircleTolerance = 1e-6;
// In device units, applied after the transform and to x and y separately.
constexpr double kSamePoint = 0.001;
constexpr unsigned int kStartSegments = 20;

// Points of an arc as the count and step for its device radius.
void ArcSteps(double aberration, double sweep, double deviceRadius, double& step, unsigned int& count)
{
    // The count goes in by reference, so it needs a defined value before the call. The step is
    // purely a result, and callers leave it unset.
    count = kStartSegments;
    d2aGlobal::ArcStepsForAberration(aberration, sweep, deviceRadius, step, count);
}

} // namespace

// -------------------------------------------------------- vertex conversion

template <typename Vertices>
int d2aDrawer2D::ConvertVertices(const Vertices& vertices, const d2aLineSegment* previous,
                                 d2aBoundingBox& box, bool& small, bool asRectangle)
{
    // Works in two passes over the vertices: the first counts the points, the second flattens
    // arcs, transforms to device space and stores. The return value is the number of points
    // stored, and box grows in device coordinates, so the caller should hand in a fresh one.
    small = false;
    if (vertices.empty())
        return 0;
    // Counting first, so that the device array grows once.
    size_t count = 0;
    const d2aLineSegment* prev = previous;
    for (const d2aLineSegment* seg : vertices) {
        ++count;
        d2aArcCircle c;
        // An arc is described by its end vertex, so the circle also needs the vertex before it.
        // When CalcCircle fails, the segment counts as a straight line to its end.
        if (seg->GetArc() && static_cast<const d2aArcSegment*>(seg)->CalcCircle(*prev, kCircleTolerance, c)) {
            double step;
            unsigned int n;
            ArcSteps(m_displayAberration, c.sweep, UserToDevice(c.radius), step, n);
            // An arc of n steps has n + 1 points, both ends included. One was already counted for
            // the vertex itself, so 8 steps add 8 here and make 9.
            count += n;
        }
        prev = seg;
    }
    wxPoint2DDouble* points = DevicePoints(2 * count);
    int stored = 0;
    // Drops a point that falls on the last stored one: after x = 10.0, a point at 10.0005 with the
    // same y is skipped. The comparison is with the last stored point, not the last seen, so a run
    // of tiny steps still yields a point once it has moved far enough.
    auto store = [&](double x, double y) {
        double dx, dy;
        m_userToDevice.TransformPoint(x, y, dx, dy);
        if (stored > 0 && std::fabs(points[stored - 1].m_x - dx) <= kSamePoint &&
            std::fabs(points[stored - 1].m_y - dy) <= kSamePoint)
            return;
        points[stored++] = wxPoint2DDouble(dx, dy);
        box.Expand(dx, dy);
    };
    prev = previous;
    for (const d2aLineSegment* seg : vertices) {
        d2aArcCircle c;
        if (seg->GetArc() && static_cast<const d2aArcSegment*>(seg)->CalcCircle(*prev, kCircleTolerance, c)) {
            double step;
            unsigned int n;
            // Must get the same arguments as in the counting pass, since the room in the array was
            // worked out from that step count.
            ArcSteps(m_displayAberration, c.sweep, UserToDevice(c.radius), step, n);
            for (unsigned int j = 0; j <= n; ++j) {
                const double a = c.beginAngle + j * step;
                store(c.centreX + c.radius * std::cos(a), c.centreY + c.radius * std::sin(a));
            }
        } else
            store(seg->m_x, seg->m_y);
        prev = seg;
    }
    // Both sides of the box must be below the threshold, so a long thin shape is not small. The
    // test is on device size, which makes it depend on the current zoom.
    if (box.GetValid() && std::max(box.GetWidth(), box.GetHeight()) < m_polygonFillThreshold) {
        small = true;
        // The stored points are replaced by the four box corners, in order round the rectangle,
        // for callers content with a plain box.
        if (asRectangle) {
            points[0] = box.GetMin();
            points[1] = wxPoint2DDouble(box.GetMinX(), box.GetMaxY());
            points[2] = box.GetMax();
            points[3] = wxPoint2DDouble(box.GetMaxX(), box.GetMinY());
            return 4;
        }
    }
    return stored;
}

int d2aDrawer2D::ConvertToDevice(const d2aVertexList* list, d2aBoundingBox& box, bool& small,
                                 bool asRectangle)
{
    // The list is taken as a ring: the last vertex precedes the first, so an arc on the first
    // vertex starts at the last one.
    return ConvertVertices(*list, list->empty() ? nullptr : list->back(), box, small, asRectangle);
}

int d2aDrawer2D::ConvertToDevice(const d2aVertexArray* array, d2aBoundingBox& box, bool& small,
                                 bool asRectangle)
{
    return ConvertVertices(*array, array->empty() ? nullptr : array->Item(0), box, small, asRectangle);
}

namespace
{

// Runs the spline on points that are already in device space, using a temporary vertex list, and
// writes the result back over the input. Returns the new point count, which replaces n for the
// caller.
int ReplaceBySpline(std::vector<wxPoint2DDouble>& points, int n, double segments, bool closed)
{
    d2aVertexList list;
    for (int i = 0; i < n; ++i)
        list.AddPoint(points[i].m_x, points[i].m_y);
    if (closed)
        list.ConvertSplinedPolygon(segments);
    else
        list.ConvertSplinedPolyline(segments);
    // The vector only grows. It can stay longer than the result, with old points behind it, so use
    // the returned count and not size().
    if (points.size() < list.size())
        points.resize(list.size());
    int i = 0;
    for (const d2aLineSegment* seg : list)
        points[i++] = seg->GetPoint();
    return i;
}

} // namespace

int d2aDrawer2D::SplineDevicePolygon(int n)
{
    // The segment count follows the x scale, rounded to the nearest whole number and never below
    // 5. With an aberration of 1.3, a scale of 10 gives 13 segments, while a scale of 2 gives 3
    // and is raised to 5.
    const double segments =
        std::max(5.0, std::floor(m_worldToDevice.GetValue(0, 0) * m_splineAberration + 0.5));
    return ReplaceBySpline(m_devicePoints, n, segments, true);
}

int d2aDrawer2D::SplineDevicePolyline(int n)
{
    // Same segment count as for the polygon, but the spline keeps its two loose ends.
    const double segments =
        std::max(5.0, std::floor(m_worldToDevice.GetValue(0, 0) * m_splineAberration + 0.5));
    return ReplaceBySpline(m_devicePoints, n, segments, false);
}

// ------------------------------------------------- polylines and polygons

template <typename Vertices>
void d2aDrawer2D::DrawPolygonOf(const Vertices* vertices, bool spline, int fillStyle)
{
    if (m_disableDrawing)
        return;
    d2aBoundingBox box;
    bool small;
    const int n = ConvertToDevice(vertices, box, small);
    if (n == 0)
        return;
    // A polygon this small is not filled. Its outline is drawn as an open polyline, and one more
    // line from the last point to the first closes it.
    if (small) {
        DeviceDrawLines(n, spline);
        DeviceDrawLine(m_devicePoints[0].m_x, m_devicePoints[0].m_y, m_devicePoints[n - 1].m_x,
                       m_devicePoints[n - 1].m_y);
    } else
        DeviceDrawPolygon(n, spline, fillStyle);
}

template <typename Vertices> void d2aDrawer2D::DrawLinesOf(const Vertices* vertices, bool spline)
{
    if (m_disableDrawing)
        return;
    d2aBoundingBox box;
    bool small;
    // The small flag is ignored here: a polyline has no fill to save on.
    const int n = ConvertToDevice(vertices, box, small);
    if (n > 0)
        DeviceDrawLines(n, spline);
}

void d2aDrawer2D::DrawPolygon(const d2aVertexList* list, bool spline, int fillStyle)
{
    DrawPolygonOf(list, spline, fillStyle);
}

void d2aDrawer2D::DrawPolygon(const d2aVertexArray* array, bool spline, int fillStyle)
{
    DrawPolygonOf(array, spline, fillStyle);
}

void d2aDrawer2D::DrawLines(const d2aVertexList* list, bool spline)
{
    DrawLinesOf(list, spline);
}

void d2aDrawer2D::DrawLines(const d2aVertexArray* array, bool spline)
{
    DrawLinesOf(array, spline);
}

void d2aDrawer2D::DrawPolyPolygon(const std::vector<d2aSmrtPtr<d2aVertexList>>& lists, int fillStyle)
{
    if (m_disableDrawing)
        return;
    // Each list is converted and filled separately, so the fill rule works within one list and not
    // between lists.
    for (const d2aVertexList* list : lists)
        DrawPolygon(list, false, fillStyle);
}

void d2aDrawer2D::DrawLine(double startX, double startY, double endX, double endY)
{
    if (m_disableDrawing)
        return;
    // The scratch list is shared by the line, ellipse, arc and rectangle methods, and each clears
    // it before use. Do not call one of them while still filling the list for another.
    m_scratchList.Clear();
    m_scratchList.AddPoint(startX, startY);
    m_scratchList.AddPoint(endX, endY);
    DrawLines(&m_scratchList, false);
}

void d2aDrawer2D::DrawXCross(double x, double y, double width, double height)
{
    if (m_disableDrawing)
        return;
    DrawLine(x - width / 2, y - height / 2, x + width / 2, y + height / 2);
    DrawLine(x - width / 2, y + height / 2, x + width / 2, y - height / 2);
}

// ------------------------------------------------------- circles and arcs

void d2aDrawer2D::DrawCircle(double x, double y, double radius)
{
    // DrawEllipse takes full width and height, hence the doubled radius.
    DrawEllipse(x, y, 2 * radius, 2 * radius);
}

void d2aDrawer2D::DrawPoint(double x, double y)
{
    if (m_disableDrawing)
        return;
    double dx, dy;
    m_userToDevice.TransformPoint(x, y, dx, dy);
    // The cast cuts off the fraction instead of rounding: 3.9 becomes pixel 3. The colour is that
    // of the stroke, not of the fill.
    DeviceDrawPixel(static_cast<int>(dx), static_cast<int>(dy), m_strokeR, m_strokeG, m_strokeB,
                    m_strokeAlpha);
}

void d2aDrawer2D::DrawEllipse(double xc, double yc, double width, double height)
{
    if (m_disableDrawing)
        return;
    // Only when both sizes are zero does this become a point. With one of them zero it goes on as
    // a flattened ellipse.
    if (width == 0 && height == 0) {
        DrawPoint(xc, yc);
        return;
    }
    double step;
    unsigned int count;
    ArcSteps(m_displayAberration, 2 * M_PI, UserToDevice(std::max(width, height)), step, count);
    // A small ellipse gets no more points than it has pixels round it.
    const d2aAffineMatrix& m = m_userToDevice;
    // Sum of the device width and height, as a cheap measure of the way round. At a scale of 2
    // without rotation, a 3 by 2 ellipse gives 6 + 4 = 10.
    const double extent = std::fabs(m.GetValue(0, 0) * width + m.GetValue(1, 0) * height) +
                          std::fabs(m.GetValue(0, 1) * width + m.GetValue(1, 1) * height);
    if (extent < count) {
        count = static_cast<unsigned int>(std::ceil(extent));
        // An extent of zero leaves no points, and the division below would fail.
        if (count == 0)
            return;
        // The step must follow the reduced count, or the points would no longer go round exactly
        // once: 10 points need steps of 36 degrees.
        step = 2 * M_PI / count;
    }
    m_scratchList.Clear();
    // Stops before count, because the point at a full turn would repeat the first one and the
    // polygon closes itself.
    for (unsigned int j = 0; j < count; ++j) {
        const double a = j * step;
        m_scratchList.AddPoint(xc + width / 2 * std::cos(a), yc - height / 2 * std::sin(a));
    }
    DrawPolygon(&m_scratchList, false, wxODDEVEN_RULE);
}

void d2aDrawer2D::DrawEllipticArc(double xc, double yc, double width, double height, double startDeg,
                                  double endDeg, bool chord)
{
    if (m_disableDrawing)
        return;
    double start = startDeg * M_PI / 180;
    const double end = endDeg * M_PI / 180;
    double sweep = end - start;
    // The arc runs towards increasing angles, so an end at or before the start gets one more turn.
    // From 350 to 10 degrees the difference is -340, which becomes 20. Equal angles give a full
    // ellipse.
    if (sweep <= 0)
        sweep += 2 * M_PI;
    if (start < 0)
        start += 2 * M_PI;
    double step;
    unsigned int count;
    ArcSteps(m_displayAberration, sweep, UserToDevice(std::max(width, height)), step, count);
    m_scratchList.Clear();
    // Here count is included, unlike in the full ellipse, because an open arc needs its end point
    // too.
    for (unsigned int j = 0; j <= count; ++j) {
        const double a = start + j * step;
        m_scratchList.AddPoint(xc + width / 2 * std::cos(a), yc + height / 2 * std::sin(a));
    }
    // With chord set, only the curve is drawn, as an open polyline. Otherwise the centre is added
    // and the result is a filled pie slice.
    if (chord)
        DrawLines(&m_scratchList, false);
    else {
        m_scratchList.AddPoint(xc, yc);
        DrawPolygon(&m_scratchList, false, wxODDEVEN_RULE);
    }
}

void d2aDrawer2D::DrawArc(double startX, double startY, double endX, double endY, double xc, double yc,
                          bool chord)
{
    if (m_disableDrawing)
        return;
    // The radius comes from the start point alone. The end point gives only a direction, so it
    // need not lie on the circle.
    const double r = std::hypot(startX - xc, startY - yc);
    if (r < 1e-6)
        return;
    double start = 0, end = 2 * M_PI;
    // Coinciding start and end points mean a full circle, and the preset angles of 0 and one turn
    // are kept.
    if (startX != endX || startY != endY) {
        auto angle = [](double dx, double dy) { return dx == 0 && dy == 0 ? 0.0 : std::atan2(dy, dx); };
        start = angle(startX - xc, startY - yc);
        end = angle(endX - xc, endY - yc);
        double sweep = end - start;
        if (sweep <= 0)
            sweep += 2 * M_PI;
        if (start < 0)
            start += 2 * M_PI;
        // The end is rebuilt from the shifted start so that the sweep survives. A start of -90 and
        // an end of 0 degrees become 270 and 360, from which DrawEllipticArc again finds 90.
        end = start + sweep;
    }
    DrawEllipticArc(xc, yc, 2 * r, 2 * r, start * 180 / M_PI, end * 180 / M_PI, chord);
}

// ------------------------------------------------------ rounded rectangles

void d2aDrawer2D::PixelSizesToWorld(double& width, double& height, double& radius) const
{
    // Divides by the world to device scale, so 20 pixels at a scale of 4 become 5 world units. The
    // radius has one value for both directions and uses the x scale.
    width /= m_worldToDevice.GetValue(0, 0);
    radius /= m_worldToDevice.GetValue(0, 0);
    height /= m_worldToDevice.GetValue(1, 1);
    // Flips the sign of the height. The corner code in DrawRoundedRectangle works from directions
    // between corners, so it takes either sign.
    if (m_yaxis)
        height = -height;
}

void d2aDrawer2D::DrawRoundedRectangle(double x, double y, double width, double height, double radius,
                                       bool pixelSize)
{
    if (m_disableDrawing)
        return;
    if (pixelSize)
        PixelSizesToWorld(width, height, radius);
    // Listed in order round the rectangle, so that the neighbours of corner i are i - 1 and i + 1,
    // modulo 4.
    const wxPoint2DDouble corners[4] = {{x, y}, {x, y + height}, {x + width, y + height}, {x + width, y}};
    m_scratchList.Clear();
    if (radius == 0) {
        for (const wxPoint2DDouble& c : corners)
            m_scratchList.AddPoint(c.m_x, c.m_y);
    } else {
        // Each corner becomes a quarter circle from its incoming edge to its
        // outgoing one, centred the radius inside both: it always bulges
        // outward, whatever the signs of width and height.
        const double r = std::fabs(radius);
        for (int i = 0; i < 4; ++i) {
            const wxPoint2DDouble& c = corners[i];
            const wxPoint2DDouble& prev = corners[(i + 3) % 4];
            const wxPoint2DDouble& next = corners[(i + 1) % 4];
            // Gives 0 for equal coordinates, so toPrev and toNext lie along an axis with length 1,
            // or 0 if that side has no length.
            auto unit = [](double d) { return d > 0 ? 1.0 : d < 0 ? -1.0 : 0.0; };
            const wxPoint2DDouble toPrev(unit(prev.m_x - c.m_x), unit(prev.m_y - c.m_y));
            const wxPoint2DDouble toNext(unit(next.m_x - c.m_x), unit(next.m_y - c.m_y));
            const wxPoint2DDouble centre = c + (toPrev + toNext) * r;
            // Nine points in steps of a sixteenth of pi make the quarter turn. For corner (0, 0)
            // of a 10 by 10 rectangle with radius 2, the centre is (2, 2), k = 0 gives (2, 0) on
            // the incoming edge and k = 8 gives (0, 2) on the outgoing one.
            for (int k = 0; k <= 8; ++k) {
                const double cosK = std::cos(k * M_PI / 16), sinK = std::sin(k * M_PI / 16);
                const wxPoint2DDouble p = centre - toNext * (r * cosK) - toPrev * (r * sinK);
                m_scratchList.AddPoint(p.m_x, p.m_y);
            }
        }
    }
    DrawPolygon(&m_scratchList, false, wxODDEVEN_RULE);
}

void d2aDrawer2D::DrawCenterRoundedRectangle(double xc, double yc, double width, double height, double radius,
                                             bool pixelSize)
{
    DrawRoundedRectangle(xc - width / 2, yc - height / 2, width, height, radius, pixelSize);
}

// ------------------------------------------------------------ vector paths

void d2aDrawer2D::AppendPathPoints(const d2aVpath& path, size_t i, d2aVertexList& list) const
{
    const d2aVpathSegment* seg = path[i];
    const d2aVpathSegment* previous = path[i == 0 ? 0 : i - 1];
    if (seg->IsCurve()) {
        // Samples the curve at 21 parameters from 0 to 1. A first sample that repeats the point
        // already in the list does no harm, as ConvertVertices drops it.
        for (int j = 0; j <= 20; ++j) {
            const wxPoint2DDouble p = seg->PointAt(previous->GetPoint(), j * 0.05);
            list.AddPoint(p.m_x, p.m_y);
        }
        return;
    }
    d2aArcCircle c;
    // An arc without a usable circle falls through to the end and is added as a straight line.
    if (seg->IsArc() &&
        static_cast<const d2aVpathArcSegment*>(seg)->CalcCircle(*previous, kCircleTolerance, c)) {
        double step;
        unsigned int n;
        ArcSteps(m_displayAberration, c.sweep, UserToDevice(c.radius), step, n);
        for (unsigned int j = 0; j <= n; ++j) {
            const double a = c.beginAngle + j * step;
            list.AddPoint(c.centreX + c.radius * std::cos(a), c.centreY + c.radius * std::sin(a));
        }
        return;
    }
    list.AddPoint(seg->m_x, seg->m_y);
}

// Every closed figure is filled on its own, by the odd-even rule: a figure
// that winds round twice leaves its inner ring open in every drawer.
void d2aDrawer2D::DrawVpathFillPass(const d2aVpath& path, bool& strokePass)
{
    // A local list, kept across segments until the figure ends at a close or at the next move.
    d2aVertexList list;
    for (size_t i = 0; i < path.size(); ++i) {
        const d2aVpathSegment* seg = path[i];
        if (seg->GetType() == d2aPATHSEG_MOVETO) {
            if (!list.empty())
                DrawLines(&list, false);
            list.Clear();
            list.AddPoint(seg->m_x, seg->m_y);
        } else {
            AppendPathPoints(path, i, list);
            if (!seg->HasStroke())
                strokePass = true;
        }
        if (seg->GetClose() == d2aPATHSEG_END_OPEN)
            continue;
        // Once set, the flag holds for the rest of the path: later figures are filled without an
        // outline too, since the stroke pass will go over the whole path anyway.
        if (strokePass || seg->GetClose() == d2aPATHSEG_END_CLOSED_NOSTROKE) {
            // Filled here, outlined by the stroke pass.
            d2aStroke previous = SwapCurrentStroke(*d2aStockStrokeTransparent);
            DrawPolygon(&list, false, wxODDEVEN_RULE);
            // The stroke has to be back before anything else is drawn, as the stroke pass relies
            // on the current one.
            SwapCurrentStroke(previous);
            strokePass = true;
        } else
            DrawPolygon(&list, false, wxODDEVEN_RULE);
        list.Clear();
    }
    if (!list.empty())
        DrawLines(&list, false);
}

void d2aDrawer2D::DrawVpathStrokePass(const d2aVpath& path)
{
    d2aVertexList list;
    wxPoint2DDouble start;
    // Ends the current run of stroked segments. A run of one point has no length and draws
    // nothing.
    auto flush = [&] {
        if (list.size() > 1)
            DrawLines(&list, false);
        list.Clear();
    };
    for (size_t i = 0; i < path.size(); ++i) {
        const d2aVpathSegment* seg = path[i];
        if (seg->GetType() == d2aPATHSEG_MOVETO) {
            flush();
            // Remembered because the list may be flushed before the figure closes, and the closing
            // edge still has to return to this point.
            start = seg->GetPoint();
            list.AddPoint(seg->m_x, seg->m_y);
        } else if (!seg->HasStroke()) {
            // Leaves a gap: the run so far is drawn and a new one starts at the end of the
            // unstroked segment. With points A, B, C, D and no stroke on C, the runs are A-B and
            // C-D.
            flush();
            list.AddPoint(seg->m_x, seg->m_y);
        } else
            AppendPathPoints(path, i, list);
        if (seg->GetClose() == d2aPATHSEG_END_OPEN)
            continue;
        // Only a stroked close gets its edge back to the start. The no-stroke close ends the run
        // where it is.
        if (seg->GetClose() == d2aPATHSEG_END_CLOSED)
            list.AddPoint(start.m_x, start.m_y);
        flush();
    }
}

void d2aDrawer2D::DrawVpath(const d2aVpath* path)
{
    if (m_disableDrawing || !path)
        return;
    bool strokePass = false;
    // The fill pass comes first, so that outlines land on top of the fills, and it decides whether
    // a stroke pass is needed. If no segment or close lacks its stroke, this one pass draws both
    // fill and outline.
    DrawVpathFillPass(*path, strokePass);
    if (strokePass)
        DrawVpathStrokePass(*path);
}
