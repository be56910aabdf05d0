/*
 * Computes an axis-parallel route between two pins as a short list of points. Route works in a
 * frame where the start is (0, 0) and points along +v, so four cases cover the sixteen pairs of
 * directions; Simplify drops needless points there and ToWorld turns the rest back. AvoidRect then
 * shifts interior segments, in world coordinates, off the boxes of the pins' objects. The steps
 * share m_points and m_count, and a count of 0 means no route.
 */
#include <derav2a/canvas/d2aManhattanRouter.h>

#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aWireEnd.h>
#include <derav2a/canvas/d2aWirePolylineL.h>

#include <algorithm>
#include <cmath>

// Which way the end pin points as seen from the start pin: towards -p
// (sideways), +p, against the start direction (facing) or along it.
namespace
{
enum Case : int { EndTowardsMinusP = 0, EndTowardsPlusP = 1, Facing = 2, SameWay = 3 };

// Indexed by start direction, then end direction, in the order of Direction, so reordering that
// enum breaks the table. A start towards +x with an end towards -x reads CaseTable[1][0], Facing.
constexpr int CaseTable[4][4] = {
    {SameWay, Facing, EndTowardsMinusP, EndTowardsPlusP},
    {Facing, SameWay, EndTowardsPlusP, EndTowardsMinusP},
    {EndTowardsPlusP, EndTowardsMinusP, SameWay, Facing},
    {EndTowardsMinusP, EndTowardsPlusP, Facing, SameWay},
};

bool ValidDirection(int direction)
{
    return direction >= d2aManhattanRouter::MinusX && direction <= d2aManhattanRouter::PlusY;
}
} // namespace

void d2aManhattanRouter::Init(double margin, double threshold)
{
    m_margin = margin;
    m_threshold = threshold;
}

// The larger of cosine and sine picks the axis and its sign the way: 30 degrees gives PlusX, 200
// MinusX, 270 MinusY.
int d2aManhattanRouter::DirectionOf(double angle)
{
    const double radians = angle * M_PI / 180.0;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    if (std::fabs(c) > std::fabs(s))
        return c > 0 ? PlusX : MinusX;
    return s > 0 ? PlusY : MinusY;
}

void d2aManhattanRouter::SetPoints(std::initializer_list<Point> points)
{
    m_count = 0;
    for (const Point& point : points)
        if (m_count < MaxPoints)
            m_points[m_count++] = point;
}

void d2aManhattanRouter::Route(double xs, double ys, int ds, double xe, double ye, int de)
{
    m_count = 0;
    // Both codes index CaseTable, so one out of range ends here with an empty route.
    if (!ValidDirection(ds) || !ValidDirection(de))
        return;
    // The end point in the start pin's frame: u sideways, v forward.
    double u = 0;
    double v = 0;
    switch (ds) {
    case MinusX:
        u = ye - ys;
        v = xs - xe;
        break;
    case PlusX:
        u = ys - ye;
        v = xe - xs;
        break;
    case MinusY:
        u = xs - xe;
        v = ys - ye;
        break;
    default:
        u = xe - xs;
        v = ye - ys;
        break;
    }
    const double m = m_margin;
    const double t = m_threshold;
    switch (CaseTable[ds][de]) {
    case EndTowardsMinusP:
        // One corner is enough when the end lies ahead and its pin points back to the start's
        // line: u = 300, v = 200 gives (0, 0), (0, 200), (300, 200).
        if (v > 0 && u > 0) {
            SetPoints({{0, 0}, {0, v}, {u, v}});
        } else {
            SidePath(u, v, -1);
        }
        break;
    case EndTowardsPlusP:
        if (v > 0 && u <= 0) {
            SetPoints({{0, 0}, {0, v}, {u, v}});
        } else {
            SidePath(u, v, +1);
        }
        break;
    case Facing:
        if (v > 0 && m != 0) {
            SetPoints({{0, 0}, {0, m}, {u, m}, {u, v}});
        } else if (v > 0) {
            SetPoints({{0, 0}, {u, 0}, {u, v}});
        } else {
            BackPath(u, v, -1);
        }
        break;
    default:
        if (u < -t || u > t) {
            // The path passes the farther of the two pins by the margin before it turns back into
            // the end: with m = 100, v = 300 gives w = 400 and v = -300 gives w = 100.
            const double w = std::max(0.0, v) + m;
            SetPoints({{0, 0}, {0, w}, {u, w}, {u, v}});
        } else {
            BackPath(u, v, +1);
        }
        break;
    }
    Simplify();
    ToWorld(xs, ys, ds);
}

// Enters a sideways end pin from its side s over a leg at h. With margin 100, threshold 400 and s
// = -1, u = -200 puts the leg at -300, beyond the end, and u = 500 puts it at 400, between both
// pins. At u = 200 there is too little room between them, so k is 0 and the leg runs at -100, on
// the far side of the start.
void d2aManhattanRouter::SidePath(double u, double v, double s)
{
    const double su = s * u;
    const double k = (su < -m_threshold || su >= 0) ? u : 0;
    if (m_margin == 0) {
        SetPoints({{0, 0}, {k, 0}, {k, v}, {u, v}});
        return;
    }
    const double h = s * m_margin + k;
    SetPoints({{0, 0}, {0, m_margin}, {h, m_margin}, {h, v}, {u, v}});
}

// Goes round over a leg at w; s tells whether the end is entered from ahead (+1) or from behind
// (-1). With threshold 400 and v = -300, u = 1000 puts the leg halfway, at 500, while u = 200
// pushes it out to 400. With v = 300 and u = 200 it goes to the other side, at -400.
void d2aManhattanRouter::BackPath(double u, double v, double s)
{
    const double half = u / 2;
    const double t = m_threshold;
    double w = 0;
    if (v < 0)
        w = u > 0 ? std::max(half, t) : std::min(half, -t);
    else if (u > 0)
        w = half > t ? half : -t;
    else
        w = half < -t ? half : t;
    if (m_margin == 0) {
        SetPoints({{0, 0}, {w, 0}, {w, v}, {u, v}});
        return;
    }
    const double m = m_margin;
    SetPoints({{0, 0}, {0, m}, {w, m}, {w, v + s * m}, {u, v + s * m}, {u, v}});
}

// Exact comparison works because neighbouring points are built from the same u, v and margin
// values.
void d2aManhattanRouter::Simplify()
{
    // Repeated points first, exactly equal only.
    int kept = 0;
    for (int i = 0; i < m_count; ++i) {
        if (kept > 0 && m_points[i].x == m_points[kept - 1].x && m_points[i].y == m_points[kept - 1].y)
            continue;
        m_points[kept++] = m_points[i];
    }
    m_count = kept;
    if (m_count <= 3)
        return;
    // Then the middle points of straight runs; the end point stays.
    const std::array<Point, MaxPoints> route = m_points;
    kept = 1;
    for (int i = 1; i < m_count - 1; ++i) {
        const Point& last = m_points[kept - 1];
        const Point& next = route[i + 1];
        const bool straightX = route[i].x == last.x && route[i].x == next.x;
        const bool straightY = route[i].y == last.y && route[i].y == next.y;
        if (!straightX && !straightY)
            m_points[kept++] = route[i];
    }
    m_points[kept++] = route[m_count - 1];
    m_count = kept;
}

// Undoes the change of frame at the top of Route, so both switches must agree: for PlusX, u = ys -
// ye there gives y = ys - u = ye here.
void d2aManhattanRouter::ToWorld(double xs, double ys, int ds)
{
    for (int i = 0; i < m_count; ++i) {
        const double p = m_points[i].x;
        const double q = m_points[i].y;
        switch (ds) {
        case MinusX:
            m_points[i] = {xs - q, ys + p};
            break;
        case PlusX:
            m_points[i] = {xs + q, ys - p};
            break;
        case MinusY:
            m_points[i] = {xs - p, ys - q};
            break;
        default:
            m_points[i] = {xs + p, ys + q};
            break;
        }
    }
}

void d2aManhattanRouter::AvoidRect(double rx, double ry, double rw, double rh)
{
    if (m_count < 4)
        return;
    auto outcode = [&](const Point& point) {
        int code = 0;
        if (point.x < rx)
            code |= 1;
        if (point.x >= rx + rw)
            code |= 2;
        if (point.y < ry)
            code |= 4;
        if (point.y >= ry + rh)
            code |= 8;
        return code;
    };
    // The first and last segments hold the pins and stay in line with them; only the segments
    // between interior points move.
    for (int i = 2; i <= m_count - 2; ++i) {
        Point& a = m_points[i - 1];
        Point& b = m_points[i];
        // A shared bit means both ends lie beyond the same side, so the segment cannot cross.
        if ((outcode(a) & outcode(b)) != 0)
            continue;
        // The segment may cross: move it, along its constant axis, to just
        // beyond the side of the rectangle its neighbours come from.
        const bool alongY = a.x == b.x;
        auto axis = [alongY](Point& point) -> double& { return alongY ? point.x : point.y; };
        const double low = (alongY ? rx : ry) - m_margin + 2;
        const double high = (alongY ? rx + rw : ry + rh) + m_margin - 3;
        const double prev = axis(m_points[i - 2]);
        const double cur1 = axis(a);
        const double cur2 = axis(b);
        const double next = axis(m_points[i + 1]);
        double moved = 0;
        // With both neighbours on one side the segment moves away from them, otherwise to the side
        // prev lies on. For x from 0 to 100 and margin 50, low is -48 and high 147: a segment at
        // 50 with both neighbours at -200 goes to 147, one with prev at -200 and next at 200 goes
        // to -48.
        if ((cur2 - next) * (cur1 - prev) > 0)
            moved = prev > cur1 ? low : high;
        else
            moved = next > cur2 ? low : high;
        axis(a) = moved;
        axis(b) = moved;
    }
}

void d2aManhattanRouter::RoutePins(d2aPin* a, d2aPin* b)
{
    m_count = 0;
    if (!a || !b)
        return;
    const wxPoint2DDouble from = a->GetAbsXY();
    const wxPoint2DDouble to = b->GetAbsXY();
    Route(from.m_x, from.m_y, DirectionOf(a->GetAbsAngle()), to.m_x, to.m_y, DirectionOf(b->GetAbsAngle()));
    AvoidObjectOf(a);
    AvoidObjectOf(b);
}

void d2aManhattanRouter::RoutePinToPoint(d2aPin* a, double x, double y, double angle)
{
    m_count = 0;
    if (!a)
        return;
    const wxPoint2DDouble from = a->GetAbsXY();
    Route(from.m_x, from.m_y, DirectionOf(a->GetAbsAngle()), x, y, DirectionOf(angle));
    AvoidObjectOf(a);
}

void d2aManhattanRouter::AvoidObjectOf(const d2aPin* pin)
{
    d2aCanvasObject* object = pin->GetParent();
    // A wire-end marker stands for the object it was made for.
    if (object && wxDynamicCast(object, d2aWireEnd))
        object = object->GetOriginal();
    if (!object)
        return;
    if (wxDynamicCast(object, d2aWirePolylineL)) {
        // A wire is only in the way at the pin itself.
        const wxPoint2DDouble at = pin->GetAbsXY();
        AvoidRect(at.m_x, at.m_y, 0, 0);
        return;
    }
    const d2aBoundingBox box = object->GetCalculatedBoundingBox(0);
    if (box.GetValid())
        AvoidRect(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight());
}
