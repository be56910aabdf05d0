// Arc fitting (runs of points on one circle become arc segments) and the
// quadratic spline through a list of control points.
#include <derav2a/artbase/d2aVertexList.h>

#include <cmath>
#include <vector>

namespace
{

struct RunLimits {
    double deviation;
    double factor;
    bool ratios;
};

RunLimits LimitsFor(double aberration)
{
    if (aberration >= 1e-30)
        return {aberration, 1e30, false};
    if (aberration < 0.0)
        return {-aberration, 1.3, true};
    return {1e30, 1.3, true};
}

// Signed angle (radians, from asin) that the chord a -> b subtends at c.
double ChordAngle(const wxPoint2DDouble& a, const wxPoint2DDouble& b, double cx, double cy)
{
    const double ux = a.m_x - cx, uy = a.m_y - cy, vx = b.m_x - cx, vy = b.m_y - cy;
    const double len = std::hypot(ux, uy) * std::hypot(vx, vy);
    if (len == 0.0)
        return 0.0;
    // Rounding can push the sine just past 1, where asin would give NaN. asin also folds wide
    // angles back: 120 degrees is reported as 60, with its sign kept.
    return std::asin(std::clamp((ux * vy - uy * vx) / len, -1.0, 1.0));
}

double Deviation(const wxPoint2DDouble& p, const d2aArcCircle& c)
{
    return std::fabs(std::hypot(p.m_x - c.centreX, p.m_y - c.centreY) - c.radius);
}

// Inclusive at both ends: with factor 1.3 and a previous value of 10, values from about 7.69 to 13
// pass.
bool WithinFactor(double value, double previous, double factor)
{
    return !(value > factor * previous) && !(value < previous / factor);
}

// Finds how far a run of points lies on one circle. Every candidate circle
// must hold all points of the run; to stay linear in the run's length the
// old points are only tested again when the circle has moved farther than
// the margin they left against the circle they were last tested on.
class RunFinder
{
public:
    // The points are held by reference, so those that FindArcRun appends later are seen here.
    RunFinder(const std::vector<wxPoint2DDouble>& pts, const RunLimits& lim) : m_pts(pts), m_lim(lim) {}

    // Exact test of chord j (points j-1, j) against the circle.
    bool TestPoint(size_t j, const d2aArcCircle& c) const
    {
        const wxPoint2DDouble& a = m_pts[j - 1];
        const wxPoint2DDouble& b = m_pts[j];
        if (Deviation(b, c) > m_lim.deviation)
            return false;
        // Bounds how deep the chord cuts into the circle. On radius 10, a chord spanning 60
        // degrees has its middle 8.66 from the centre, a deviation of 1.34.
        if (Deviation(wxPoint2DDouble((a.m_x + b.m_x) / 2, (a.m_y + b.m_y) / 2), c) > m_lim.deviation)
            return false;
        // The first chord has none before it and is compared with itself, which passes.
        const size_t k = j > 1 ? j - 1 : j;
        const double angle = ChordAngle(a, b, c.centreX, c.centreY);
        const double previous = ChordAngle(m_pts[k - 1], m_pts[k], c.centreX, c.centreY);
        if ((angle < 0) != (previous < 0))
            return false;
        if (!WithinFactor(std::fabs(angle), std::fabs(previous), m_lim.factor))
            return false;
        const double chord = a.GetDistance(b);
        const double previousChord = m_pts[k - 1].GetDistance(m_pts[k]);
        return WithinFactor(chord, previousChord, m_lim.factor);
    }

    // Makes the circle the reference for points 1..last, all tested exactly.
    bool Rebase(size_t last, const d2aArcCircle& c)
    {
        m_ref = c;
        m_maxDev = 0.0;
        m_minDist = std::hypot(m_pts[0].m_x - c.centreX, m_pts[0].m_y - c.centreY);
        m_minAngle = HUGE_VAL;
        m_minRatio = HUGE_VAL;
        m_maxRatio = 0.0;
        m_tested = 0;
        for (size_t j = 1; j <= last; ++j) {
            if (!TestPoint(j, c))
                return false;
            Account(j);
        }
        return true;
    }

    // Whether points 1..m_tested still pass on a circle near the reference.
    bool StillHolds(const d2aArcCircle& c) const
    {
        // A cheap sufficient test: false means that the points need the exact test, not that they
        // failed it. By the triangle inequality, a deviation grows by at most the shift of the
        // centre plus the change of radius.
        const double drift = std::hypot(c.centreX - m_ref.centreX, c.centreY - m_ref.centreY);
        const double slack = 1e-9;
        if (m_maxDev + drift + std::fabs(c.radius - m_ref.radius) > m_lim.deviation * (1 - slack))
            return false;
        if (drift >= m_minDist)
            return false;
        // Each end of a chord turns by at most asin(drift / distance).
        const double turn = 2.0 * std::asin(drift / m_minDist) + slack * m_minAngle;
        // While the turn is below the smallest angle, no chord can change its sign, and the
        // divisor below stays positive.
        if (!(turn < m_minAngle))
            return false;
        // Bounds how far the ratio of two neighbouring angles can shift. For a smallest angle of
        // 0.1 and a turn of 0.01, grow is 0.11 / 0.09 = 1.22, so under factor 1.3 the largest
        // ratio may be about 1.06. Chord lengths do not depend on the circle and need no retest.
        const double grow = (m_minAngle + turn) / (m_minAngle - turn);
        return m_maxRatio * grow <= m_lim.factor && m_minRatio / grow >= 1.0 / m_lim.factor;
    }

    // Adds chord j, measured on the reference circle, to the margins.
    void Account(size_t j)
    {
        // Measured on m_ref even if the chord was tested on a newer circle, because StillHolds
        // takes its drift from m_ref.
        const wxPoint2DDouble& a = m_pts[j - 1];
        const wxPoint2DDouble& b = m_pts[j];
        m_maxDev = std::max({m_maxDev, Deviation(b, m_ref),
                             Deviation(wxPoint2DDouble((a.m_x + b.m_x) / 2, (a.m_y + b.m_y) / 2), m_ref)});
        m_minDist = std::min(m_minDist, std::hypot(b.m_x - m_ref.centreX, b.m_y - m_ref.centreY));
        const double angle = std::fabs(ChordAngle(a, b, m_ref.centreX, m_ref.centreY));
        m_minAngle = std::min(m_minAngle, angle);
        if (j > 1) {
            const double previous = std::fabs(ChordAngle(m_pts[j - 2], a, m_ref.centreX, m_ref.centreY));
            const double ratio = previous == 0.0 ? HUGE_VAL : angle / previous;
            m_minRatio = std::min(m_minRatio, ratio);
            m_maxRatio = std::max(m_maxRatio, ratio);
        }
        m_tested = j;
    }

    size_t Tested() const { return m_tested; }

private:
    const std::vector<wxPoint2DDouble>& m_pts;
    RunLimits m_lim;
    d2aArcCircle m_ref;
    double m_maxDev = 0.0, m_minDist = 0.0, m_minAngle = 0.0, m_minRatio = 0.0, m_maxRatio = 0.0;
    size_t m_tested = 0;
};

} // namespace

// Grows a run from start point by point and returns the index of the last accepted point, which is
// also the number of chords. The smallest run has 3 chords over 4 points; 0 means no run, and
// centre is then left unwritten.
int d2aVertexList::FindArcRun(iterator start, double aberration, double rMin, double rMax,
                              wxPoint2DDouble& centre)
{
    const RunLimits lim = LimitsFor(aberration);
    std::vector<wxPoint2DDouble> pts;
    auto it = start;
    for (int i = 0; i < 3; ++i, ++it) {
        if (it == end() || (*it)->GetArc())
            return 0;
        pts.push_back((*it)->GetPoint());
    }
    RunFinder finder(pts, lim);
    d2aArcCircle circle, previous;
    int accepted = 0;
    for (size_t count = 3; it != end() && !(*it)->GetArc(); ++count, ++it) {
        pts.push_back((*it)->GetPoint());
        const wxPoint2DDouble& e = pts.back();
        // Stays true when the calculation is skipped. With equal ends, d2aCalcArcCircle would
        // centre the circle between point 0 and the middle point, which is off for an odd ring
        // such as a pentagon.
        bool valid = true;
        // A run back on its start keeps the circle it had.
        if (!(accepted > 0 && std::fabs(e.m_x - pts[0].m_x) < 1e-6 && std::fabs(e.m_y - pts[0].m_y) < 1e-6)) {
            const wxPoint2DDouble& m = pts[count / 2];
            valid = d2aCalcArcCircle(pts[0].m_x, pts[0].m_y, m.m_x, m.m_y, e.m_x, e.m_y, 1e-6, circle);
        }
        bool holds = valid && finder.TestPoint(count, circle);
        // The margins count if they cover the points up to count - 1. In the first round nothing
        // has been tested, so it goes through Rebase.
        if (holds && !(finder.Tested() == count - 1 && finder.StillHolds(circle)))
            holds = finder.Rebase(count, circle);
        else if (holds)
            finder.Account(count);
        if (!holds)
            break;
        accepted = static_cast<int>(count);
        previous = circle;
    }
    // The radius limits are exclusive and apply to the final circle, not to those passed while the
    // run grew.
    if (accepted == 0 || !(previous.radius > rMin && previous.radius < rMax))
        return 0;
    centre = wxPoint2DDouble(previous.centreX, previous.centreY);
    return accepted;
}

// Collapses count chords into one arc and keeps the start vertex. For count 4, vertices 1 to 3 are
// erased and vertex 4 becomes an arc through the old vertex 2.
void d2aVertexList::ReplaceRunByArc(iterator start, int count, const wxPoint2DDouble& centre)
{
    if (count < 2)
        return;
    const wxPoint2DDouble first = (*start)->GetPoint();
    auto last = std::next(start, count);
    const wxPoint2DDouble end = (*last)->GetPoint();
    wxPoint2DDouble mid = (*std::next(start, count / 2))->GetPoint();
    // A run closed on its start is a full circle, whose mid point must lie opposite: centre (0, 0)
    // and start (5, 0) give (-5, 0).
    if (std::fabs(end.m_x - first.m_x) < 1e-6 && std::fabs(end.m_y - first.m_y) < 1e-6)
        mid = wxPoint2DDouble(2 * centre.m_x - first.m_x, 2 * centre.m_y - first.m_y);
    m_segments.erase(std::next(start), last);
    *last = new d2aArcSegment(end.m_x, end.m_y, mid.m_x, mid.m_y);
}

void d2aVertexList::FitArcsFrom(iterator window, double aberration, double rMin, double rMax)
{
    // Counted down as the window moves, so the walk stays linear.
    size_t remaining = static_cast<size_t>(std::distance(window, end()));
    while (remaining >= 4) {
        wxPoint2DDouble centre;
        const int count = FindArcRun(window, aberration, rMin, rMax, centre);
        if (count < 4) {
            ++window;
            --remaining;
            continue;
        }
        ReplaceRunByArc(window, count, centre);
        // Steps over the start and its arc, since FindArcRun accepts no arc. With 10 vertices left
        // and a run of 5 chords, 6 are used and 4 remain.
        window = std::next(window, 2);
        remaining -= static_cast<size_t>(count) + 1;
    }
}

void d2aVertexList::ConvertPolylineToArcs(double aberration, double rMin, double rMax)
{
    RemoveRedundant(false, 0);
    if (size() > 3)
        FitArcsFrom(begin(), aberration, rMin, rMax);
}

void d2aVertexList::ConvertPolygonToArcs(double aberration, double rMin, double rMax)
{
    if (empty())
        return;
    m_segments.push_back(front()->Clone());
    RemoveRedundant(false, 0);
    // Turns the ring so that it starts at node, keeping it closed.
    auto rotate = [this](iterator node) {
        // The closing copy has to go before the turn, or it would end up inside the ring.
        m_segments.pop_back();
        MakeFirst(node);
        m_segments.push_back(front()->Clone());
    };
    const size_t ring = size() - 1;
    for (size_t tries = 0; size() > 3 && tries < ring; ++tries) {
        wxPoint2DDouble centre;
        const int count = FindArcRun(begin(), aberration, rMin, rMax, centre);
        if (count >= 4 && static_cast<size_t>(count) == size() - 1) {
            const wxPoint2DDouble p = front()->GetPoint();
            m_segments.clear();
            m_segments.push_back(
                new d2aArcSegment(p.m_x, p.m_y, 2 * centre.m_x - p.m_x, 2 * centre.m_y - p.m_y));
            return;
        }
        if (count >= 4) {
            // Starts the ring near the end of this run, so an arc lying across the old start can
            // be found in one piece. In a ring of 12 with count 6, the order becomes 5 to 11, 0 to
            // 4, then 5 again.
            rotate(std::next(begin(), count - 1));
            break;
        }
        rotate(std::next(begin()));
    }
    RemoveRedundant(false, 0);
    FitArcsFrom(begin(), aberration, rMin, rMax);
    // A straight closing copy is no longer needed. As an arc it stays, because it holds the mid
    // point of the piece back to the start.
    if (size() > 1 && !back()->GetArc())
        m_segments.pop_back();
}

// ---------------------------------------------------------------------------
// Splines

namespace
{

// Pieces deeper than this are emitted as they are: a threshold of 0 or less
// (or one tiny against the piece) would otherwise never end.
constexpr int kMaxSplineDepth = 12;

struct SplinePiece {
    double a1, b1, a2, b2, a3, b3, a4, b4;
    int depth;
};

} // namespace

// Halves the piece until its middle lies within threshold of both ends on each axis. Each part
// emits its start and middle; the final point is left to the next piece or the caller. On a level
// line with x values 0, 1, 3, 4 and threshold 1.5, one split gives 0, 1, 2, 3.
void d2aVertexList::QuadraticSpline(double a1, double b1, double a2, double b2, double a3, double b3,
                                    double a4, double b4, double threshold)
{
    std::vector<SplinePiece> stack;
    stack.push_back({a1, b1, a2, b2, a3, b3, a4, b4, 0});
    while (!stack.empty()) {
        const SplinePiece p = stack.back();
        stack.pop_back();
        const double xm = (p.a2 + p.a3) / 2, ym = (p.b2 + p.b3) / 2;
        if ((std::fabs(p.a1 - xm) < threshold && std::fabs(p.b1 - ym) < threshold &&
             std::fabs(xm - p.a4) < threshold && std::fabs(ym - p.b4) < threshold) ||
            p.depth >= kMaxSplineDepth) {
            AddPoint(p.a1, p.b1);
            AddPoint(xm, ym);
            continue;
        }
        // The second half goes first, so the points come out in order.
        stack.push_back({xm, ym, (xm + p.a3) / 2, (ym + p.b3) / 2, (p.a3 + p.a4) / 2, (p.b3 + p.b4) / 2, p.a4,
                         p.b4, p.depth + 1});
        stack.push_back({p.a1, p.b1, (p.a1 + p.a2) / 2, (p.b1 + p.b2) / 2, (p.a2 + xm) / 2, (p.b2 + ym) / 2,
                         xm, ym, p.depth + 1});
    }
}

void d2aVertexList::ConvertSplinedPolyline(double aberration)
{
    if (size() < 2)
        return;
    std::vector<wxPoint2DDouble> pts;
    for (const auto& seg : m_segments)
        pts.push_back(seg->GetPoint());
    m_segments.clear();
    AddPoint(pts[0].m_x, pts[0].m_y);
    // Pieces run from the middle of one edge to the middle of the next, with inner control points
    // halfway to the vertex between. For x values 0, 4, 8 the piece is 2, 3, 5, 6.
    wxPoint2DDouble c1 = (pts[0] + pts[1]) / 2, c2 = (c1 + pts[1]) / 2;
    for (size_t i = 1; i + 1 < pts.size(); ++i) {
        const wxPoint2DDouble c4 = (pts[i] + pts[i + 1]) / 2, c3 = (pts[i] + c4) / 2;
        QuadraticSpline(c1.m_x, c1.m_y, c2.m_x, c2.m_y, c3.m_x, c3.m_y, c4.m_x, c4.m_y, aberration);
        c1 = c4;
        c2 = (c4 + pts[i + 1]) / 2;
    }
    // Adds the end that the last piece left out; with two points no piece ran, and this is the
    // middle of their edge.
    AddPoint(c1.m_x, c1.m_y);
    AddPoint(pts.back().m_x, pts.back().m_y);
}

void d2aVertexList::ConvertSplinedPolygon(double aberration)
{
    if (size() < 2)
        return;
    ConvertToLines(aberration);
    std::vector<wxPoint2DDouble> pts;
    for (const auto& seg : m_segments)
        pts.push_back(seg->GetPoint());
    m_segments.clear();
    const size_t n = pts.size();
    // Starts in the middle of the closing edge. The last piece ends there too, so the ring closes
    // without an extra point.
    wxPoint2DDouble c1 = (pts[n - 1] + pts[0]) / 2, c2 = (c1 + pts[0]) / 2;
    for (size_t i = 0; i < n; ++i) {
        const wxPoint2DDouble& next = pts[(i + 1) % n];
        const wxPoint2DDouble c4 = (pts[i] + next) / 2, c3 = (c4 + pts[i]) / 2;
        QuadraticSpline(c1.m_x, c1.m_y, c2.m_x, c2.m_y, c3.m_x, c3.m_y, c4.m_x, c4.m_y, aberration);
        c1 = c4;
        c2 = (c4 + next) / 2;
    }
}

d2aVertexList* d2aVertexList::ConvertToSplinedPolygon(double aberration) const
{
    auto* copy = new d2aVertexList(*this);
    copy->ConvertSplinedPolygon(aberration);
    return copy;
}

d2aVertexList* d2aVertexList::ConvertToSplinedPolyline(double aberration) const
{
    auto* copy = new d2aVertexList(*this);
    copy->ConvertSplinedPolyline(aberration);
    return copy;
}

d2aVertexArray* d2aVertexArray::ConvertToSplinedPolyline(double aberration) const
{
    d2aVertexList list;
    // Works on clones in a temporary list, so the array's own segments keep their values.
    for (const auto& seg : m_segments)
        list.push_back(seg->Clone());
    list.ConvertSplinedPolyline(aberration);
    auto* result = new d2aVertexArray();
    for (const auto& seg : list)
        result->m_segments.emplace_back(seg->Clone());
    return result;
}
