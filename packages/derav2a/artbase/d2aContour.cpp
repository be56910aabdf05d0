// Outlines at a distance around vertex lists.
#include <derav2a/artbase/d2aContour.h>
#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/artbase/d2aVertexList.h>

#include <cmath>
#include <vector>

// Both ends are included, and the points follow the circle even if begin or end lie off it, since
// just their angles are used.
void d2aAddArcPoints(const wxPoint2DDouble& centre, const wxPoint2DDouble& begin, const wxPoint2DDouble& end,
                     double radius, bool clockwise, double aberration, const d2aContourSink& add)
{
    const double a1raw = std::atan2(begin.m_y - centre.m_y, begin.m_x - centre.m_x);
    double a1 = a1raw;
    double a2 = std::atan2(end.m_y - centre.m_y, end.m_x - centre.m_x);
    if (a1 < 0)
        a1 += 2 * M_PI;
    if (a2 < 0)
        a2 += 2 * M_PI;
    double sweep;
    // The sweep is positive when the angle falls and negative when it rises. Counterclockwise from
    // 350 to 10 degrees gives -(360 - 350 + 10) = -20, and the loop below steps from -10 up to 10.
    // Equal angles give 0, not a full circle.
    if (clockwise)
        sweep = a2 <= a1 ? a1 - a2 : 2 * M_PI - a2 + a1;
    else
        sweep = a1 <= a2 ? -(a2 - a1) : -(2 * M_PI - a1 + a2);
    // A radius of 0 or an aberration beyond the diameter has no step angle:
    // the piece is then one chord.
    const double phi = radius > 0.0 ? 2.0 * std::acos((radius - aberration) / radius) : NAN;
    const double needed = std::ceil(std::fabs(sweep) / phi);
    // A chord over the angle phi strays from the arc by the aberration. Radius 10 and aberration
    // 0.5 give a phi of about 0.635, so a half circle needs 5 chords. The comparison is false for
    // NaN, which leads to the single chord; an aberration of 0 makes the quotient infinite and
    // ends at 6.
    const int n = needed >= 1.0 ? static_cast<int>(std::min(needed, 6.0)) : 1;
    for (int k = 0; k <= n; ++k) {
        const double t = a1raw - k * sweep / n;
        add({centre.m_x + radius * std::cos(t), centre.m_y + radius * std::sin(t)});
    }
}

// The distance is signed: a negative one shifts the edges to the other side, which is why the
// absolute value serves as limit and radius.
void d2aAddJoin(const d2aStraightLine& ein, const d2aStraightLine& eout, double distance,
                const d2aContourSink& add)
{
    const wxPoint2DDouble& v = ein.GetEndPoint();
    const d2aStraightLine in = ein.Offset(distance);
    const d2aStraightLine out = eout.Offset(distance);
    wxPoint2DDouble x;
    // At a turn of 90 degrees the mitre lies 1.41 distances from the vertex and is kept. Beyond
    // about 96 degrees it passes 1.5 and the corner is rounded.
    if (in.Intersect(out, x) && std::fabs(1.5 * distance) > v.GetDistance(x)) {
        add(x);
        return;
    }
    double side;
    const bool clockwise = in.PointOnLine(v, side, 1e-6) == 1;
    d2aAddArcPoints(v, in.GetEndPoint(), out.GetBeginPoint(), std::fabs(distance), clockwise,
                    d2aGlobal::ArcToLineAberration, add);
}

void d2aPointContour(const wxPoint2DDouble& p, double d, int pathType, d2aContourOutput& out)
{
    // Two half circles, through (x, y + d) and (x, y - d), lead back to the starting point. The
    // other path types share the square with side 2d.
    if (pathType == d2aPATHTYPE_ROUND) {
        out.Back({p.m_x - d, p.m_y});
        out.BackArc({p.m_x + d, p.m_y}, {p.m_x, p.m_y + d});
        out.BackArc({p.m_x - d, p.m_y}, {p.m_x, p.m_y - d});
        return;
    }
    out.Back({p.m_x - d, p.m_y - d});
    out.Back({p.m_x + d, p.m_y - d});
    out.Back({p.m_x + d, p.m_y + d});
    out.Back({p.m_x - d, p.m_y + d});
}

// For a flat line of two points the calls build up right start, left start, left end and finally
// right end at the front, which is a ring in order.
void d2aBuildContour(const std::vector<wxPoint2DDouble>& p, double d, int pathType, bool roundedJoins,
                     d2aContourOutput& out)
{
    auto toBack = [&out](const wxPoint2DDouble& q) { out.Back(q); };
    auto toFront = [&out](const wxPoint2DDouble& q) { out.Front(q); };

    const size_t n = p.size() - 1;
    const d2aStraightLine e0(p[0], p[1]);
    wxPoint2DDouble l0 = e0.OffsetOf(p[0], d), r0 = e0.OffsetOf(p[0], -d);
    if (pathType == d2aPATHTYPE_EXTENDED) {
        const wxPoint2DDouble back = e0.PointAlong(-d) - p[0];
        l0 += back;
        r0 += back;
    }
    // This must come before the arc: BackArc starts at the outline's last point, and with one
    // point in the outline that is r0.
    toFront(r0);
    if (pathType == d2aPATHTYPE_ROUND)
        out.BackArc(l0, e0.PointAlong(-d));
    else
        toBack(l0);

    for (size_t i = 1; i < n; ++i) {
        const d2aStraightLine ein(p[i - 1], p[i]), eout(p[i], p[i + 1]);
        const int side = ein.SideOfEnd(eout, 1e-9);
        // No corner is worked out here; both sides take the shifted end of the incoming edge.
        if (side == 1) {
            toBack(ein.OffsetOf(p[i], d));
            toFront(ein.OffsetOf(p[i], -d));
            continue;
        }
        // The inner side of a turn, and both sides without rounded joins,
        // take the intersection of the shifted edges.
        if (roundedJoins && side == 2) {
            d2aAddJoin(ein, eout, d, toBack);
        } else {
            // Starting from the vertex gives the point a defined value whatever the intersection
            // call finds.
            wxPoint2DDouble left = p[i];
            ein.OffsetIntersection(eout, d, left);
            toBack(left);
        }
        if (roundedJoins && side == 0) {
            d2aAddJoin(ein, eout, -d, toFront);
        } else {
            wxPoint2DDouble right = p[i];
            ein.OffsetIntersection(eout, -d, right);
            toFront(right);
        }
    }

    const d2aStraightLine en(p[n - 1], p[n]);
    wxPoint2DDouble ln = en.OffsetOf(p[n], d), rn = en.OffsetOf(p[n], -d);
    if (pathType == d2aPATHTYPE_EXTENDED) {
        const wxPoint2DDouble ahead = en.PointAlong(d, false) - p[n];
        ln += ahead;
        rn += ahead;
    }
    // The round end needs ln at the back first, as its arc runs from there to rn. The call after
    // it puts rn at the front too, so the ring starts and ends on the same point.
    toBack(ln);
    if (pathType == d2aPATHTYPE_ROUND)
        out.BackArc(rn, en.PointAlong(d, false));
    toFront(rn);
}

namespace
{

class ListOutput : public d2aContourOutput
{
public:
    explicit ListOutput(d2aVertexList& list) : m_list(list) {}
    void Back(const wxPoint2DDouble& q) override { m_list.AddPoint(q.m_x, q.m_y, true); }
    void Front(const wxPoint2DDouble& q) override { m_list.AddPoint(q.m_x, q.m_y, false); }
    void BackArc(const wxPoint2DDouble& end, const wxPoint2DDouble& mid) override
    {
        m_list.push_back(new d2aArcSegment(end.m_x, end.m_y, mid.m_x, mid.m_y));
    }

private:
    d2aVertexList& m_list;
};

} // namespace

// Replaces the list's own points with the outline; an empty list stays empty.
void d2aVertexList::Contour(double distance, int pathType, bool closed)
{
    if (empty())
        return;
    if (HasArcs())
        ConvertToLines(0);
    std::vector<wxPoint2DDouble> p;
    // The last point goes in front as well, so the closing edge gets an outline: a triangle yields
    // four points and three edges.
    if (closed)
        p.push_back(back()->GetPoint());
    for (const auto& seg : m_segments)
        p.push_back(seg->GetPoint());
    // The points had to be copied first, because the outline is written into this same list.
    m_segments.clear();
    ListOutput out(*this);
    if (p.size() == 1)
        d2aPointContour(p[0], distance, pathType, out);
    else
        d2aBuildContour(p, distance, pathType, true, out);
}

// Leaves this list alone and works on a new copy, which is handed to the caller.
d2aVertexList* d2aVertexList::ConvertToContour(double distance, int pathType, bool closed) const
{
    auto* copy = new d2aVertexList(*this);
    copy->RemoveRedundant(closed, 0);
    copy->Contour(distance, pathType, closed);
    return copy;
}
