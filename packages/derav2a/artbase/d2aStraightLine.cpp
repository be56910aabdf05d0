/*
 * Represents a line by its two ends and by the normalised equation a*x + b*y + c = 0, from which
 * offsets, intersections and side tests are worked out. Since (a, b) has length one, offsets and
 * distances need no further scaling. Some methods treat the line as endless, others stop at its
 * ends.
 */
#include <derav2a/artbase/d2aStraightLine.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

d2aStraightLine::d2aStraightLine(const wxPoint2DDouble& begin, const wxPoint2DDouble& end)
    : m_begin(begin), m_end(end)
{
    CalcParameters();
}

d2aStraightLine::d2aStraightLine(double bx, double by, double ex, double ey)
    : d2aStraightLine(wxPoint2DDouble(bx, by), wxPoint2DDouble(ex, ey))
{
}

void d2aStraightLine::CalcParameters()
{
    // Does nothing while m_valid is set, so changed ends take effect only after the flag is
    // cleared.
    if (m_valid)
        return;
    double A = m_end.m_y - m_begin.m_y;
    double B = m_begin.m_x - m_end.m_x;
    if (m_begin == m_end) {
        // A line without length still needs a direction to offset along.
        A = 0.0;
        // Gives a = 0 and b = -1, as for a line towards +x; without it the division by L would be
        // 0 / 0.
        B = -1e-12;
    }
    const double L = std::sqrt(A * A + B * B);
    m_a = A / L;
    m_b = B / L;
    m_c = -(m_a * m_begin.m_x + m_b * m_begin.m_y);
    m_valid = true;
}

void d2aStraightLine::OffsetPoint(wxPoint2DDouble& point, double d) const
{
    // Moves against the normal: for (0,0) to (10,0), b is -1, so d = 3 moves a point to y + 3.
    point.m_x -= d * m_a;
    point.m_y -= d * m_b;
}

wxPoint2DDouble d2aStraightLine::OffsetOf(const wxPoint2DDouble& point, double d) const
{
    wxPoint2DDouble p = point;
    OffsetPoint(p, d);
    return p;
}

d2aStraightLine d2aStraightLine::Offset(double d) const
{
    return d2aStraightLine(OffsetOf(m_begin, d), OffsetOf(m_end, d));
}

wxPoint2DDouble d2aStraightLine::PointAlong(double d, bool fromBegin) const
{
    const wxPoint2DDouble& from = fromBegin ? m_begin : m_end;
    // (-b, a) is the unit direction from begin to end, also when starting at the end: going back
    // from there takes a negative d.
    return {from.m_x - m_b * d, from.m_y + m_a * d};
}

double d2aStraightLine::Length() const
{
    return std::hypot(m_end.m_x - m_begin.m_x, m_end.m_y - m_begin.m_y);
}

d2aStraightLine d2aStraightLine::Perpendicular(const wxPoint2DDouble& point) const
{
    // Reaches two lengths to either side of the point, so a line of length 10 gives one of length
    // 40.
    const double l2 = 2.0 * Length();
    return d2aStraightLine(point.m_x - l2 * m_a, point.m_y - l2 * m_b, point.m_x + l2 * m_a,
                           point.m_y + l2 * m_b);
}

wxPoint2DDouble d2aStraightLine::Project(const wxPoint2DDouble& point) const
{
    const double dx = m_end.m_x - m_begin.m_x;
    const double dy = m_end.m_y - m_begin.m_y;
    const double len2 = dx * dx + dy * dy;
    if (len2 == 0.0)
        return m_begin;
    // t is not clamped, so the foot may lie beyond either end.
    const double t = ((point.m_x - m_begin.m_x) * dx + (point.m_y - m_begin.m_y) * dy) / len2;
    return {m_begin.m_x + t * dx, m_begin.m_y + t * dy};
}

bool d2aStraightLine::Intersect(const d2aStraightLine& o, wxPoint2DDouble& out) const
{
    // D is the sine of the angle between the lines, zero when parallel; out is then left alone.
    // The crossing may lie outside both segments.
    const double D = m_a * o.m_b - o.m_a * m_b;
    if (D == 0.0)
        return false;
    out.m_x = (o.m_c * m_b - m_c * o.m_b) / D;
    out.m_y = (m_c * o.m_a - o.m_c * m_a) / D;
    return true;
}

bool d2aStraightLine::OffsetIntersection(const d2aStraightLine& other, double d, wxPoint2DDouble& out) const
{
    // Each line shifts relative to its own direction. (0,0)-(10,0) and (10,0)-(10,10) with d = 1
    // become y = 1 and x = 9 and meet at (9,1).
    return Offset(d).Intersect(other.Offset(d), out);
}

int d2aStraightLine::SideOfEnd(const d2aStraightLine& other, double margin) const
{
    const wxPoint2DDouble& e = other.m_end;
    // A shared end counts as on the line without relying on rounding. Here 1 means on the line,
    // whereas PointOnLine returns 2 for that.
    if (e == m_begin || e == m_end)
        return 1;
    const double s = SignedDistance(e);
    if (s < -margin)
        return 0;
    return s > margin ? 2 : 1;
}

int d2aStraightLine::PointOnLine(const wxPoint2DDouble& point, double& distance, double margin) const
{
    if (point == m_begin || point == m_end) {
        distance = 0.0;
        return 2;
    }
    // The distance keeps its sign: negative beyond the margin gives 0, positive gives 1.
    distance = SignedDistance(point);
    if (distance < -margin)
        return 0;
    return distance > margin ? 1 : 2;
}

int d2aStraightLine::PointInLine(const wxPoint2DDouble& point, double& distance, double margin) const
{
    if (point == m_begin || point == m_end) {
        distance = 0.0;
        return 3;
    }
    auto inBox = [&](const wxPoint2DDouble& a, const wxPoint2DDouble& b) {
        return point.m_x >= std::min(a.m_x, b.m_x) - margin && point.m_x <= std::max(a.m_x, b.m_x) + margin &&
               point.m_y >= std::min(a.m_y, b.m_y) - margin && point.m_y <= std::max(a.m_y, b.m_y) + margin;
    };
    // Without length there are no sides: the result is 3 or 0, and the distance is the plain one,
    // never negative.
    if (m_begin == m_end) {
        distance = point.GetDistance(m_begin);
        return inBox(m_begin, m_begin) ? 3 : 0;
    }
    const int side = PointOnLine(point, distance, margin);
    // 3 is on the line within the ends, give or take the margin; 2 remains for a point on its
    // extension.
    if (side == 2 && inBox(m_begin, m_end))
        return 3;
    return side;
}

double d2aStraightLine::DistanceToSegment(const wxPoint2DDouble& point, wxPoint2DDouble* nearest) const
{
    const double dx = m_end.m_x - m_begin.m_x;
    const double dy = m_end.m_y - m_begin.m_y;
    const double len2 = dx * dx + dy * dy;
    // Zero length gives t = 0 and so the begin point, avoiding a division by zero.
    const double t =
        len2 == 0.0 ? 0.0 : ((point.m_x - m_begin.m_x) * dx + (point.m_y - m_begin.m_y) * dy) / len2;
    const wxPoint2DDouble np = t <= 0.0   ? m_begin
                               : t >= 1.0 ? m_end
                                          : wxPoint2DDouble(m_begin.m_x + t * dx, m_begin.m_y + t * dy);
    if (nearest)
        *nearest = np;
    return point.GetDistance(np);
}

double d2aStraightLine::AxisDistance(const wxPoint2DDouble& point, wxPoint2DDouble& out) const
{
    const double dx = m_end.m_x - m_begin.m_x;
    const double dy = m_end.m_y - m_begin.m_y;
    out = point;
    if (dx == 0.0 && dy == 0.0) {
        out = m_begin;
        return DBL_MAX;
    }
    // Measures along x for steep lines and along y otherwise, so the divisor is the larger
    // difference and never zero. For (0,0)-(10,5) and the point (4,6), t is 0.4, out is (4,2) and
    // the distance 4.
    if (std::fabs(dy) > std::fabs(dx)) {
        const double t = (point.m_y - m_begin.m_y) / dy;
        if (t < 0.0 || t > 1.0)
            return DBL_MAX;
        out = {m_begin.m_x + t * dx, point.m_y};
        return std::fabs(point.m_x - out.m_x);
    }
    const double t = (point.m_x - m_begin.m_x) / dx;
    // Beyond the ends out stays the point itself and DBL_MAX says there is no hit.
    if (t < 0.0 || t > 1.0)
        return DBL_MAX;
    out = {point.m_x, m_begin.m_y + t * dy};
    return std::fabs(point.m_y - out.m_y);
}
