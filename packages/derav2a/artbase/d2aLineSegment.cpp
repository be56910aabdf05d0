/*
 * Computes the geometry of path segments that store only their end point, so lengths, boxes and
 * circles take the previous segment for the start. An arc adds a middle point, and
 * d2aCalcArcCircle turns start, middle and end into centre, radius, angles and a signed sweep,
 * positive for rising angles. Length and GetBbox of an arc derive that circle anew on each call
 * and fall back to the straight chord when the points lie on a line. The two SetMid methods go the
 * other way and place the middle point, so the end point must be set before them.
 */
#include <derav2a/artbase/d2aCountedRelease.h>
#include <derav2a/artbase/d2aStraightLine.h>
#include <derav2a/artbase/d2aVertexList.h>

#include <wx/debug.h>

#include <cmath>

namespace
{

constexpr double kTwoPi = 2.0 * M_PI;

// Into (0, 2*pi).
double OpenTurn(double a)
{
    // Exactly 0 gains a turn here and loses it again below, so it comes out as 0. One turn is
    // enough for the difference of two atan2 results, which lies within [-2*pi, 2*pi].
    if (a <= 0.0)
        a += kTwoPi;
    if (a >= kTwoPi)
        a -= kTwoPi;
    return a;
}

// Into [0, 2*pi].
double ClosedTurn(double a)
{
    if (a < 0.0)
        a += kTwoPi;
    if (a > kTwoPi)
        a -= kTwoPi;
    return a;
}

// Whether the circle point at angle lies on the swept part of the arc.
bool InSweep(const d2aArcCircle& c, double angle)
{
    // The distance from beginAngle is measured in the direction the sign of sweep gives. With
    // beginAngle 0 and sweep -pi/2, the angle -pi/4 lies pi/4 along and is inside, while pi/4 lies
    // 7*pi/4 along and is outside.
    if (c.sweep >= 0.0)
        return ClosedTurn(angle - c.beginAngle) <= c.sweep;
    return ClosedTurn(c.beginAngle - angle) <= -c.sweep;
}

} // namespace

bool d2aCalcArcCircle(double px, double py, double mx, double my, double ex, double ey, double tolerance,
                      d2aArcCircle& c)
{
    c = d2aArcCircle();
    bool valid = true;
    // Start on end leaves the circle undetermined, so the middle point is taken as the far end of
    // a diameter.
    if (std::fabs(px - ex) < tolerance && std::fabs(py - ey) < tolerance) {
        c.centreX = (px + mx) / 2.0;
        c.centreY = (py + my) / 2.0;
        c.radius = std::hypot(px - mx, py - my) / 2.0;
    } else {
        double D = 2.0 * (px * (my - ey) + mx * (ey - py) + ex * (py - my));
        // D is four times the signed area of the triangle, so here the tolerance bounds an area,
        // not a distance. Replacing D avoids a division by 0; c is still filled, and only the
        // false result tells that its circle must not be used.
        if (std::fabs(D) < tolerance) {
            valid = false;
            D = tolerance;
        }
        const double p2 = px * px + py * py;
        const double m2 = mx * mx + my * my;
        const double e2 = ex * ex + ey * ey;
        c.centreX = (p2 * (my - ey) + m2 * (ey - py) + e2 * (py - my)) / D;
        c.centreY = (p2 * (ex - mx) + m2 * (px - ex) + e2 * (mx - px)) / D;
        c.radius = std::hypot(px - c.centreX, py - c.centreY);
    }
    if (c.radius == 0.0)
        return valid;
    c.beginAngle = std::atan2(py - c.centreY, px - c.centreX);
    c.midAngle = std::atan2(my - c.centreY, mx - c.centreX);
    c.endAngle = std::atan2(ey - c.centreY, ex - c.centreX);
    const double dm = OpenTurn(c.midAngle - c.beginAngle);
    const double de = OpenTurn(c.endAngle - c.beginAngle);
    // Meeting the middle point before the end gives a positive sweep. From (1, 0) to (-1, 0)
    // through (0, 1), dm is pi/2, de is pi and the sweep is pi; through (0, -1), dm is 3*pi/2 and
    // the sweep is -pi. Equal ends give de 0 and a full turn of -2*pi.
    c.sweep = de > dm ? de : -(kTwoPi - de);
    return valid;
}

// The two directions are exact complements: counter-clockwise takes in start but not end. With
// start equal to end, e is 0, so clockwise accepts every angle and the other direction none.
bool InArc(double angle, double start, double end, bool clockwise)
{
    const double a = ClosedTurn(angle - start);
    const double e = ClosedTurn(end - start);
    return clockwise ? a >= e : a < e;
}

// ---------------------------------------------------------------------------

d2aLineSegment::d2aLineSegment(double x, double y) : d2aLineSegment(x, y, false) {}

d2aLineSegment::d2aLineSegment(double x, double y, bool isArc)
    : m_x(x), m_y(y), m_mark(0), m_mark2(0), m_isArc(isArc), m_fromArc(0)
{
}

// The reference count is left out on purpose of copying: owners of the source do not own the copy.
d2aLineSegment::d2aLineSegment(const d2aLineSegment& other)
    : m_x(other.m_x), m_y(other.m_y), m_mark(other.m_mark), m_mark2(other.m_mark2), m_isArc(other.m_isArc),
      m_fromArc(other.m_fromArc)
{
}

d2aLineSegment::~d2aLineSegment()
{
    wxASSERT_MSG(m_refcount == 0, "deleting d2aLineSegment while referenced");
}

bool d2aLineSegment::SmrtPtrRelease()
{
    return d2aReleaseCounted(this, "d2aLineSegment Own/Release not matched (extra Release calls)");
}

d2aLineSegment* d2aLineSegment::Clone() const
{
    return new d2aLineSegment(*this);
}

double d2aLineSegment::Length(const d2aLineSegment& previous) const
{
    return std::hypot(m_x - previous.m_x, m_y - previous.m_y);
}

// An affine map keeps a line straight, so the two mapped ends bound it.
d2aBoundingBox d2aLineSegment::GetBbox(const d2aLineSegment& previous, const d2aAffineMatrix& matrix) const
{
    d2aBoundingBox box;
    double x, y;
    matrix.TransformPoint(previous.m_x, previous.m_y, x, y);
    box.Expand(x, y);
    matrix.TransformPoint(m_x, m_y, x, y);
    box.Expand(x, y);
    return box;
}

// ---------------------------------------------------------------------------

d2aArcSegment::d2aArcSegment(double x, double y, double midX, double midY)
    : d2aLineSegment(x, y, true), m_midX(midX), m_midY(midY)
{
}

d2aLineSegment* d2aArcSegment::Clone() const
{
    return new d2aArcSegment(m_x, m_y, m_midX, m_midY);
}

bool d2aArcSegment::CalcCircle(const d2aLineSegment& previous, double tolerance, d2aArcCircle& circle) const
{
    return d2aCalcArcCircle(previous.m_x, previous.m_y, m_midX, m_midY, m_x, m_y, tolerance, circle);
}

bool d2aArcSegment::CalcCircle(const d2aLineSegment& previous, double tolerance, double& radius,
                               double& centreX, double& centreY, double& beginAngle, double& midAngle,
                               double& endAngle, double& sweep) const
{
    d2aArcCircle c;
    const bool valid = CalcCircle(previous, tolerance, c);
    radius = c.radius;
    centreX = c.centreX;
    centreY = c.centreY;
    beginAngle = c.beginAngle;
    midAngle = c.midAngle;
    endAngle = c.endAngle;
    sweep = c.sweep;
    return valid;
}

double d2aArcSegment::Length(const d2aLineSegment& previous) const
{
    d2aArcCircle c;
    if (!CalcCircle(previous, 1e-6, c))
        return d2aLineSegment::Length(previous);
    return std::fabs(c.radius * c.sweep);
}

d2aBoundingBox d2aArcSegment::GetBbox(const d2aLineSegment& previous, const d2aAffineMatrix& matrix) const
{
    d2aArcCircle c;
    if (!CalcCircle(previous, 1e-6, c))
        return d2aLineSegment::GetBbox(previous, matrix);
    // The ends always count; an extreme of the circle widens the box only where the arc passes
    // through it.
    d2aBoundingBox box = d2aLineSegment::GetBbox(previous, matrix);
    double candidates[4];
    if (matrix.IsIdentityFlagged()) {
        candidates[0] = 0.0;
        candidates[1] = M_PI / 2;
        candidates[2] = M_PI;
        candidates[3] = 3 * M_PI / 2;
    } else {
        // Where the mapped circle has its extreme x and its extreme y.
        candidates[0] = std::atan2(matrix.GetValue(1, 0), matrix.GetValue(0, 0));
        candidates[1] = candidates[0] + M_PI;
        candidates[2] = std::atan2(matrix.GetValue(1, 1), matrix.GetValue(0, 1));
        candidates[3] = candidates[2] + M_PI;
    }
    for (double a : candidates) {
        // InSweep corrects by one turn only, so the angle is first brought into [-pi, pi]. For a
        // clockwise arc from -3*pi/4, a raw 3*pi/2 would end up at -pi/4 and pass as inside.
        a = std::remainder(a, kTwoPi);
        if (!InSweep(c, a))
            continue;
        double x, y;
        matrix.TransformPoint(c.centreX + c.radius * std::cos(a), c.centreY + c.radius * std::sin(a), x, y);
        box.Expand(x, y);
    }
    return box;
}

void d2aArcSegment::SetMidForDirection(const d2aLineSegment& previous, double centreX, double centreY,
                                       double radius, bool clockwise)
{
    const double a0 = std::atan2(previous.m_y - centreY, previous.m_x - centreX);
    const double a1 = std::atan2(m_y - centreY, m_x - centreX);
    // Half way round the part of the circle that runs the asked way; a
    // closed arc (begin on end) goes all the way round.
    double d = clockwise ? a0 - a1 : a1 - a0;
    d = std::fmod(d, kTwoPi);
    if (d <= 0.0)
        d += kTwoPi;
    // From (1, 0) to (0, 1) about the origin, counter-clockwise has d = pi/2 and mid pi/4;
    // clockwise has d = 3*pi/2 and mid -3*pi/4.
    const double mid = clockwise ? a0 - d / 2 : a0 + d / 2;
    m_midX = centreX + radius * std::cos(mid);
    m_midY = centreY + radius * std::sin(mid);
}

// Moves the given point onto the perpendicular bisector of the chord, so the middle point is
// equally far from both ends. With ends (0, 0) and (4, 0), the point (3, 5) becomes (2, 5).
void d2aArcSegment::SetMidOnBisector(const d2aLineSegment& previous, double x, double y)
{
    const d2aStraightLine chord(previous.m_x, previous.m_y, m_x, m_y);
    const wxPoint2DDouble middle((previous.m_x + m_x) / 2, (previous.m_y + m_y) / 2);
    const wxPoint2DDouble foot = chord.Perpendicular(middle).Project({x, y});
    m_midX = foot.m_x;
    m_midY = foot.m_y;
}
