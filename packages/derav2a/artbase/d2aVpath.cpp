/*
 * Builds paths of moves, lines, arcs and Bézier curves, and turns them into vertex lists, straight
 * lines or outlines. A segment stores its end and its mid or control points but not its start, so
 * lengths, points on a curve and arc circles are worked out from the segment before it. Vertex
 * lists enter through Add or ConvertToVpath and leave through ConvertToPolygons. Arcs and curves
 * are flattened before a mapping that is not a translation and before an outline is built. The
 * segment type decides which class a segment is cast to, so type and class must agree.
 */
#include <derav2a/artbase/d2aContour.h>
#include <derav2a/artbase/d2aCountedRelease.h>
#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/artbase/d2aVpath.h>

#include <wx/debug.h>

#include <cmath>

namespace
{

// Curves are flattened at 21 parameters, t = 0 (the previous point) to 1.
constexpr int kCurvePieces = 20;

double CurveT(int k)
{
    // The last parameter is returned as exactly 1, so the end of a curve does not depend on
    // rounding; k = 10 gives 0.5.
    return k == kCurvePieces ? 1.0 : k * (1.0 / kCurvePieces);
}

double CurveLength(const d2aVpathSegment& seg, const wxPoint2DDouble& previous)
{
    // Adds up 20 straight chords between points on the curve, so apart from rounding the result is
    // at most the true length.
    double length = 0.0;
    wxPoint2DDouble last = previous;
    for (int k = 1; k <= kCurvePieces; ++k) {
        const wxPoint2DDouble p = seg.PointAt(previous, CurveT(k));
        length += p.GetDistance(last);
        last = p;
    }
    return length;
}

// The count and step of an arc cut into at least 20 pieces.
unsigned int VpathArcSteps(const d2aArcCircle& c, double aberration, double& step)
{
    // n goes in as 20 and comes back as the count to use. An aberration of 0 is replaced by a
    // two-hundredth of the radius: radius 100 gives 0.5.
    unsigned int n = 20;
    d2aGlobal::ArcStepsForAberration(aberration == 0.0 ? c.radius / 200 : aberration, c.sweep, c.radius, step,
                                     n);
    return n;
}

wxPoint2DDouble OnCircle(const d2aArcCircle& c, double angle)
{
    return {c.centreX + c.radius * std::cos(angle), c.centreY + c.radius * std::sin(angle)};
}

} // namespace

// ---------------------------------------------------------------------------
// Segments

d2aVpathSegment::d2aVpathSegment(double x, double y, d2aPATHSEG type, d2aPATHSEG_ENDSTATE close)
    : m_x(x), m_y(y), m_fromArc(0), m_type(type), m_close(close)
{
}

d2aVpathSegment::~d2aVpathSegment()
{
    wxASSERT_MSG(m_refcount == 0, "deleting d2aVpathSegment while referenced");
}

bool d2aVpathSegment::SmrtPtrRelease()
{
    return d2aReleaseCounted(this, "d2aVpathSegment Own/Release not matched (extra Release calls)");
}

d2aVpathSegment* d2aVpathSegment::Clone() const
{
    return new d2aVpathSegment(m_x, m_y, GetType(), GetClose());
}

double d2aVpathSegment::Length(const d2aVpathSegment& previous) const
{
    return std::hypot(m_x - previous.m_x, m_y - previous.m_y);
}

wxPoint2DDouble d2aVpathSegment::PointAt(const wxPoint2DDouble& previous, double t) const
{
    // Linear from the previous point at t = 0 to the segment's own end at t = 1; the curve classes
    // override it.
    return previous + (GetPoint() - previous) * t;
}

d2aVpathArcSegment::d2aVpathArcSegment(double x, double y, double midX, double midY, d2aPATHSEG type,
                                       d2aPATHSEG_ENDSTATE close)
    : d2aVpathSegment(x, y, type, close), m_midX(midX), m_midY(midY)
{
    // MapPoints and the conversions cast to this class on the strength of the type, so another
    // type here would break those casts.
    wxASSERT_MSG(d2aPATHSEG_ARCTO == m_type || d2aPATHSEG_ARCTO_NOSTROKE == m_type, "wrong type");
}

d2aVpathArcSegment::d2aVpathArcSegment(const d2aVpathSegment& previous, double centreX, double centreY,
                                       double x, double y, double midX, double midY, d2aPATHSEG type,
                                       d2aPATHSEG_ENDSTATE close)
    : d2aVpathArcSegment(x, y, midX, midY, type, close)
{
    // Moves the end and mid point onto the circle around the centre that passes through the
    // previous point, keeping their directions. With centre (0, 0) and previous (10, 0), an end at
    // (0, 9) becomes (0, 10). All three points then share one radius even if the input was
    // rounded.
    const double radius = std::hypot(previous.m_x - centreX, previous.m_y - centreY);
    const double end = std::atan2(y - centreY, x - centreX);
    const double mid = std::atan2(midY - centreY, midX - centreX);
    m_x = centreX + radius * std::cos(end);
    m_y = centreY + radius * std::sin(end);
    m_midX = centreX + radius * std::cos(mid);
    m_midY = centreY + radius * std::sin(mid);
}

d2aVpathSegment* d2aVpathArcSegment::Clone() const
{
    return new d2aVpathArcSegment(m_x, m_y, m_midX, m_midY, GetType(), GetClose());
}

bool d2aVpathArcSegment::CalcCircle(const d2aVpathSegment& previous, double tolerance,
                                    d2aArcCircle& circle) const
{
    return d2aCalcArcCircle(previous.m_x, previous.m_y, m_midX, m_midY, m_x, m_y, tolerance, circle);
}

double d2aVpathArcSegment::Length(const d2aVpathSegment& previous) const
{
    d2aArcCircle c;
    // Collinear points have no usable circle, so the straight distance is returned.
    if (!CalcCircle(previous, 1e-6, c))
        return d2aVpathSegment::Length(previous);
    // The sweep is signed, hence fabs: radius 10 and a clockwise quarter turn give about 15.7.
    return std::fabs(c.radius * c.sweep);
}

d2aVpathQBCurveSegment::d2aVpathQBCurveSegment(double x, double y, double ctrlX, double ctrlY,
                                               d2aPATHSEG type, d2aPATHSEG_ENDSTATE close)
    : d2aVpathSegment(x, y, type, close), m_ctrlX(ctrlX), m_ctrlY(ctrlY)
{
    wxASSERT_MSG(d2aPATHSEG_QBCURVETO == m_type || d2aPATHSEG_QBCURVETO_NOSTROKE == m_type, "wrong type");
}

d2aVpathSegment* d2aVpathQBCurveSegment::Clone() const
{
    return new d2aVpathQBCurveSegment(m_x, m_y, m_ctrlX, m_ctrlY, GetType(), GetClose());
}

double d2aVpathQBCurveSegment::Length(const d2aVpathSegment& previous) const
{
    return CurveLength(*this, previous.GetPoint());
}

wxPoint2DDouble d2aVpathQBCurveSegment::PointAt(const wxPoint2DDouble& p0, double t) const
{
    // Quadratic Bézier weights, which add up to 1; at t = 0.5 they are 1/4, 1/2 and 1/4.
    const double u = 1 - t;
    return {u * u * p0.m_x + 2 * t * u * m_ctrlX + t * t * m_x,
            u * u * p0.m_y + 2 * t * u * m_ctrlY + t * t * m_y};
}

d2aVpathCBCurveSegment::d2aVpathCBCurveSegment(double x, double y, double ctrl1X, double ctrl1Y,
                                               double ctrl2X, double ctrl2Y, d2aPATHSEG type,
                                               d2aPATHSEG_ENDSTATE close)
    : d2aVpathSegment(x, y, type, close), m_ctrl1X(ctrl1X), m_ctrl1Y(ctrl1Y), m_ctrl2X(ctrl2X),
      m_ctrl2Y(ctrl2Y)
{
    wxASSERT_MSG((d2aPATHSEG_CBCURVETO == m_type || d2aPATHSEG_CBCURVETO_NOSTROKE == m_type), "wrong type");
}

d2aVpathSegment* d2aVpathCBCurveSegment::Clone() const
{
    return new d2aVpathCBCurveSegment(m_x, m_y, m_ctrl1X, m_ctrl1Y, m_ctrl2X, m_ctrl2Y, GetType(),
                                      GetClose());
}

double d2aVpathCBCurveSegment::Length(const d2aVpathSegment& previous) const
{
    return CurveLength(*this, previous.GetPoint());
}

wxPoint2DDouble d2aVpathCBCurveSegment::PointAt(const wxPoint2DDouble& p0, double t) const
{
    const double u = 1 - t;
    // Cubic Bézier weights; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
    return {a * p0.m_x + b * m_ctrl1X + c * m_ctrl2X + d * m_x,
            a * p0.m_y + b * m_ctrl1Y + c * m_ctrl2Y + d * m_y};
}

// ---------------------------------------------------------------------------
// Building

d2aVpath::d2aVpath(const d2aVertexList& list, bool moveToFirst, bool close)
{
    Add(list, moveToFirst, close);
}

d2aVpath& d2aVpath::operator=(const d2aVpath& other)
{
    // Without this check, a self-assignment would clear the segments before they could be cloned.
    if (this == &other)
        return *this;
    m_segments.clear();
    m_segments.reserve(other.size());
    for (const auto& seg : other.m_segments)
        m_segments.emplace_back(seg->Clone());
    return *this;
}

void d2aVpath::MoveTo(double x, double y)
{
    push_back(new d2aVpathSegment(x, y, d2aPATHSEG_MOVETO));
}

void d2aVpath::LineTo(double x, double y, bool withStroke)
{
    push_back(new d2aVpathSegment(x, y, withStroke ? d2aPATHSEG_LINETO : d2aPATHSEG_LINETO_NOSTROKE));
}

void d2aVpath::QBCurveTo(double x, double y, double ctrlX, double ctrlY, bool withStroke)
{
    push_back(new d2aVpathQBCurveSegment(x, y, ctrlX, ctrlY,
                                         withStroke ? d2aPATHSEG_QBCURVETO : d2aPATHSEG_QBCURVETO_NOSTROKE));
}

void d2aVpath::CBCurveTo(double x, double y, double ctrl1X, double ctrl1Y, double ctrl2X, double ctrl2Y,
                         bool withStroke)
{
    push_back(new d2aVpathCBCurveSegment(x, y, ctrl1X, ctrl1Y, ctrl2X, ctrl2Y,
                                         withStroke ? d2aPATHSEG_CBCURVETO : d2aPATHSEG_CBCURVETO_NOSTROKE));
}

void d2aVpath::Close(bool withStroke)
{
    // Closing marks the last segment and adds no edge back to the start; code that needs that
    // edge, such as SingleContour, has to supply it. An empty path stays empty.
    if (!empty())
        m_segments.back()->SetClose(withStroke ? d2aPATHSEG_END_CLOSED : d2aPATHSEG_END_CLOSED_NOSTROKE);
}

void d2aVpath::Add(const d2aVertexList& list, bool moveToFirst, bool close)
{
    // With moveToFirst the first vertex becomes a move even if it is an arc, since an arc needs a
    // point before it. Otherwise the list carries on from the path's current end.
    bool first = true;
    for (const auto& seg : list) {
        if (first && moveToFirst)
            MoveTo(seg->m_x, seg->m_y);
        else if (seg->GetArc())
            push_back(new d2aVpathArcSegment(seg->m_x, seg->m_y,
                                             static_cast<d2aArcSegment*>(seg.Get())->m_midX,
                                             static_cast<d2aArcSegment*>(seg.Get())->m_midY));
        else
            LineTo(seg->m_x, seg->m_y);
        first = false;
    }
    if (close && !list.empty())
        m_segments.back()->SetClose(d2aPATHSEG_END_CLOSED);
}

void d2aVpath::Insert(d2aVpathSegment* segment, size_t index)
{
    // Held before the index is checked, so a segment that is not inserted is still let go on
    // return. An index of size() or more inserts nothing.
    d2aVpathSegmentPtr hold(segment);
    if (index < size())
        m_segments.insert(m_segments.begin() + static_cast<std::ptrdiff_t>(index), hold);
}

void d2aVpath::RemoveAt(size_t index)
{
    if (index < size())
        m_segments.erase(m_segments.begin() + static_cast<std::ptrdiff_t>(index));
}

d2aVpath* d2aVertexList::ConvertToVpath(bool keepArcs, int closeState) const
{
    // The first vertex becomes a move, and the close state goes on the last segment written. With
    // keepArcs arcs stay arcs; otherwise they become lines.
    auto* path = new d2aVpath();
    const d2aLineSegment* previous = nullptr;
    size_t i = 0;
    const size_t n = size();
    const auto lastState = static_cast<d2aPATHSEG_ENDSTATE>(closeState);
    for (const auto& seg : m_segments) {
        const bool last = ++i == n;
        if (!previous) {
            path->MoveTo(seg->m_x, seg->m_y);
            if (last)
                path->Item(0)->SetClose(lastState);
        } else if (!seg->GetArc()) {
            path->LineTo(seg->m_x, seg->m_y);
            path->Item(path->size() - 1)->m_fromArc = seg->m_fromArc;
        } else {
            const auto* arc = static_cast<const d2aArcSegment*>(seg.Get());
            d2aArcCircle c;
            if (keepArcs) {
                path->push_back(new d2aVpathArcSegment(arc->m_x, arc->m_y, arc->m_midX, arc->m_midY));
            } else if (arc->CalcCircle(*previous, 1e-6, c)) {
                double step;
                const unsigned int pieces = VpathArcSteps(c, 0, step);
                // Counts from 0, so the arc's begin point is written again: 20 pieces give 21
                // lines, the first with practically no length.
                for (unsigned int k = 0; k <= pieces; ++k) {
                    const wxPoint2DDouble p = OnCircle(c, c.beginAngle + k * step);
                    path->LineTo(p.m_x, p.m_y);
                    path->Item(path->size() - 1)->m_fromArc = 1;
                }
            } else {
                // The points are collinear, so one line to the end replaces the arc; it is still
                // marked as coming from an arc.
                path->LineTo(arc->m_x, arc->m_y);
                path->Item(path->size() - 1)->m_fromArc = 1;
            }
        }
        // Set after the vertex has been written, so for a flattened arc the state lands on its
        // last line. A single vertex was handled with the move above.
        if (last && previous)
            path->Item(path->size() - 1)->SetClose(lastState);
        previous = seg;
    }
    return path;
}

// ---------------------------------------------------------------------------
// Conversions

void d2aVpath::ConvertToLines(double aberration)
{
    // Replaces each arc or curve in place by lines of the same stroke kind; moves and lines are
    // stepped over unchanged.
    for (size_t i = 0; i < size();) {
        const d2aVpathSegment& seg = *m_segments[i];
        if (!seg.IsCurve() && !seg.IsArc()) {
            ++i;
            continue;
        }
        const wxPoint2DDouble previous = Previous(i).GetPoint();
        const d2aPATHSEG type = seg.HasStroke() ? d2aPATHSEG_LINETO : d2aPATHSEG_LINETO_NOSTROKE;
        std::vector<d2aVpathSegmentPtr> lines;
        auto line = [&](const wxPoint2DDouble& p) {
            lines.emplace_back(new d2aVpathSegment(p.m_x, p.m_y, type));
        };
        d2aArcCircle c;
        if (seg.IsCurve()) {
            // A curve gives 21 lines, the first ending at its start point, whereas an arc below
            // starts at k = 1 and gives n lines.
            for (int k = 0; k <= kCurvePieces; ++k)
                line(seg.PointAt(previous, CurveT(k)));
        } else if (static_cast<const d2aVpathArcSegment&>(seg).CalcCircle(Previous(i), 1e-6, c)) {
            double step;
            const unsigned int n = VpathArcSteps(c, aberration, step);
            for (unsigned int k = 1; k <= n; ++k)
                line(OnCircle(c, c.beginAngle + k * step));
        } else {
            line(seg.GetPoint());
        }
        // Has to come before the erase below, which can destroy the segment that seg refers to.
        // The close state belongs on the last line, where the old segment ended.
        lines.back()->SetClose(seg.GetClose());
        const auto at = m_segments.begin() + static_cast<std::ptrdiff_t>(i);
        m_segments.insert(m_segments.erase(at), lines.begin(), lines.end());
        // Skips the new lines, so i lands on the segment that followed the old one.
        i += lines.size();
    }
}

void d2aVpath::ConvertToPolygons(std::vector<d2aSmrtPtr<d2aVertexList>>& lists, bool arcsToLines) const
{
    // Points into the newest entry of lists. That vector may grow and move its pointers, but the
    // list object itself stays where it is. New polygons are added behind those already in lists,
    // and stroke and close states are not carried over.
    d2aVertexList* current = nullptr;
    for (size_t i = 0; i < size(); ++i) {
        const d2aVpathSegment& seg = *m_segments[i];
        // A path that does not start with a move still gets a polygon.
        if (seg.GetType() == d2aPATHSEG_MOVETO || !current) {
            current = new d2aVertexList();
            lists.emplace_back(current);
        }
        const wxPoint2DDouble previous = Previous(i).GetPoint();
        d2aArcCircle c;
        if (seg.IsCurve()) {
            for (int k = 0; k <= kCurvePieces; ++k) {
                const wxPoint2DDouble p = seg.PointAt(previous, CurveT(k));
                current->AddPoint(p.m_x, p.m_y);
            }
        } else if (!seg.IsArc() || i == 0) {
            // An arc in first place has no start point, so just its end is taken.
            current->AddPoint(seg.m_x, seg.m_y);
        } else if (!arcsToLines) {
            const auto& arc = static_cast<const d2aVpathArcSegment&>(seg);
            current->push_back(new d2aArcSegment(arc.m_x, arc.m_y, arc.m_midX, arc.m_midY));
        } else if (static_cast<const d2aVpathArcSegment&>(seg).CalcCircle(Previous(i), 1e-6, c)) {
            double step;
            const unsigned int n = VpathArcSteps(c, 0, step);
            for (unsigned int k = 0; k <= n; ++k) {
                const wxPoint2DDouble p = OnCircle(c, c.beginAngle + k * step);
                current->AddPoint(p.m_x, p.m_y);
            }
        } else {
            current->AddPoint(seg.m_x, seg.m_y);
        }
    }
}

void d2aVpath::Transform(const d2aAffineMatrix& matrix)
{
    // Returns before any flattening, so an identity mapping keeps arcs and curves.
    if (matrix.IsIdentityFlagged())
        return;
    // Only a translation keeps circles circles.
    if (!matrix.IsTranslation())
        ConvertToLines(0);
    // Flattening has to come first: under uneven scaling a circle becomes an ellipse, which three
    // mapped points of an arc cannot describe.
    MapPoints(matrix);
}

void d2aVpath::MapPoints(const d2aAffineMatrix& matrix)
{
    // Mapping the control points is enough for Bézier curves, because an affine mapping of the
    // controls maps the whole curve.
    for (auto& seg : m_segments) {
        matrix.TransformPoint(seg->m_x, seg->m_y, seg->m_x, seg->m_y);
        if (seg->IsArc()) {
            auto* arc = static_cast<d2aVpathArcSegment*>(seg.Get());
            matrix.TransformPoint(arc->m_midX, arc->m_midY, arc->m_midX, arc->m_midY);
        } else if (seg->GetType() == d2aPATHSEG_QBCURVETO ||
                   seg->GetType() == d2aPATHSEG_QBCURVETO_NOSTROKE) {
            auto* qb = static_cast<d2aVpathQBCurveSegment*>(seg.Get());
            matrix.TransformPoint(qb->m_ctrlX, qb->m_ctrlY, qb->m_ctrlX, qb->m_ctrlY);
        } else if (seg->IsCurve()) {
            // The quadratic types were taken by the branch above, so a curve that gets here is
            // cubic; swapping the two tests would cast quadratic segments wrongly.
            auto* cb = static_cast<d2aVpathCBCurveSegment*>(seg.Get());
            matrix.TransformPoint(cb->m_ctrl1X, cb->m_ctrl1Y, cb->m_ctrl1X, cb->m_ctrl1Y);
            matrix.TransformPoint(cb->m_ctrl2X, cb->m_ctrl2Y, cb->m_ctrl2X, cb->m_ctrl2Y);
        }
    }
}

bool d2aVpath::IsPathOf(d2aPATHSEG_ENDSTATE lastState) const
{
    // An empty path passes for both states, so it counts as a polygon and as a polyline.
    if (empty())
        return true;
    if (m_segments.back()->GetClose() != lastState)
        return false;
    for (size_t i = 0; i < size(); ++i) {
        const d2aPATHSEG type = m_segments[i]->GetType();
        // Stroked lines and arcs are accepted, and a move in first place. Curves, segments without
        // stroke and a second move make the answer false.
        if (type != d2aPATHSEG_LINETO && type != d2aPATHSEG_ARCTO && !(i == 0 && type == d2aPATHSEG_MOVETO))
            return false;
    }
    return true;
}

bool d2aVpath::IsPolygon() const
{
    return IsPathOf(d2aPATHSEG_END_CLOSED);
}

bool d2aVpath::IsPolyline() const
{
    return IsPathOf(d2aPATHSEG_END_OPEN);
}

// ---------------------------------------------------------------------------
// Outlines

namespace
{

// Right points are gathered apart and put in front of the left side at
// the end, which reads the same as inserting each at one fixed index.
class PathOutput : public d2aContourOutput
{
public:
    explicit PathOutput(d2aVpath& path) : m_path(path) {}
    void Back(const wxPoint2DDouble& q) override { m_back.emplace_back(new d2aVpathSegment(q.m_x, q.m_y)); }
    void Front(const wxPoint2DDouble& q) override { m_front.push_back(q); }
    void BackArc(const wxPoint2DDouble& end, const wxPoint2DDouble& mid) override
    {
        m_back.emplace_back(new d2aVpathArcSegment(end.m_x, end.m_y, mid.m_x, mid.m_y));
    }

    // The outline starts with a move and is closed by its last segment.
    void Finish()
    {
        // The path may already hold earlier outlines; start marks where this one begins.
        const size_t start = m_path.size();
        // Front points are written newest first, then the back ones in order: Front A, Front B,
        // Back C, Back D give B, A, C, D.
        for (auto it = m_front.rbegin(); it != m_front.rend(); ++it)
            m_path.LineTo(it->m_x, it->m_y);
        for (const auto& seg : m_back)
            m_path.push_back(seg);
        // If nothing was gathered, the index start below would be past the end.
        if (m_path.size() == start)
            return;
        m_path[start]->m_type = d2aPATHSEG_MOVETO;
        m_path[m_path.size() - 1]->SetClose(d2aPATHSEG_END_CLOSED);
    }

private:
    d2aVpath& m_path;
    std::vector<wxPoint2DDouble> m_front;
    std::vector<d2aVpathSegmentPtr> m_back;
};

} // namespace

void d2aVpath::SingleContour(d2aVpath& output, size_t start, size_t count, double distance,
                             int pathType) const
{
    if (count == 0 || start + count > size())
        return;
    std::vector<wxPoint2DDouble> points;
    // Reads end points alone, so arcs and curves must have been flattened before; Contour does
    // this first.
    for (size_t i = start; i < start + count; ++i)
        points.push_back(m_segments[i]->GetPoint());
    // A closed sub-path also walks its closing edge.
    if (m_segments[start + count - 1]->GetClose() == d2aPATHSEG_END_CLOSED && points.size() > 1)
        points.push_back(points.front());
    PathOutput out(output);
    if (points.size() == 1)
        d2aPointContour(points[0], distance, pathType, out);
    else
        d2aBuildContour(points, distance, pathType, false, out);
    // Nothing reaches output before this call, so it must follow the last point.
    out.Finish();
}

void d2aVpath::Contour(double distance, int pathType)
{
    // Flattens the path even if the distance is 0, in which case the flattened path is the result.
    ConvertToLines(0);
    if (distance == 0.0)
        return;
    // Outlines are gathered apart, so the segments still to be read are not disturbed; the path is
    // replaced after the last one.
    d2aVpath outline;
    size_t start = 0;
    // Runs one past the last segment, so the final sub-path is handled as well. With moves at 0
    // and 4 and 7 segments, the calls cover 4 segments from 0 and 3 from 4.
    for (size_t i = 1; i <= size(); ++i) {
        if (i == size() || m_segments[i]->GetType() == d2aPATHSEG_MOVETO) {
            SingleContour(outline, start, i - start, distance, pathType);
            start = i;
        }
    }
    *this = outline;
}
