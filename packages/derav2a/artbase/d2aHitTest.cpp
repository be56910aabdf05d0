// Hit tests of vertex lists and arrays: one pass over the vertices, edges
// rejected by their box grown by the margin, squared distances throughout
// and one square root at the end.
#include <derav2a/artbase/d2aHitTest.h>

#include <wx/debug.h>

#include <cmath>

namespace
{

struct Pt {
    double x, y;
};

int EdgePlace(const Pt& a, const Pt& b)
{
    if (a.x == b.x)
        return d2aHitResult::PLACE_VERTICAL;
    if (a.y == b.y)
        return d2aHitResult::PLACE_HORIZONTAL;
    return d2aHitResult::PLACE_EDGE;
}

double HitDist2(double ax, double ay, double bx, double by)
{
    return (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
}

// The running state of one hit test.
struct HitState {
    double px, py;
    double bestPoint, bestEdge;
    bool foundPoint = false;
    int winding = 0;
    d2aHitResult result;

    HitState(const wxPoint2DDouble& p, double margin)
        : px(p.m_x), py(p.m_y), bestPoint(margin * margin), bestEdge(margin * margin)
    {
    }

    void Stroke(int index, int place)
    {
        result.m_hit = d2aHitResult::HIT_STROKE;
        result.m_index = index;
        result.m_place = place;
    }

    void Vertex(const Pt& a, int index)
    {
        const double d = HitDist2(px, py, a.x, a.y);
        if (d < bestPoint) {
            Stroke(index, d2aHitResult::PLACE_VERTEX);
            bestPoint = d;
            foundPoint = true;
        }
    }

    // Vertex, edge middle and perpendicular tests of the edge a -> b.
    void Edge(const Pt& a, const Pt& b, int index)
    {
        Vertex(a, index);
        const int place = EdgePlace(a, b);
        const double d = HitDist2(px, py, (a.x + b.x) / 2, (a.y + b.y) / 2);
        if (d < bestPoint) {
            Stroke(index, place);
            bestPoint = d;
            foundPoint = true;
        }
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double len2 = dx * dx + dy * dy;
        if (len2 == 0.0)
            return;
        const double t = ((px - a.x) * dx + (py - a.y) * dy) / len2;
        if (t <= 0.0 || t >= 1.0)
            return;
        const double e = HitDist2(px, py, a.x + t * dx, a.y + t * dy);
        if (e < bestEdge) {
            if (!foundPoint)
                Stroke(index, place);
            bestEdge = e;
        }
    }

    // Counts the edge a -> b when it crosses the ray from the point towards
    // increasing y (non-zero winding).
    void Crossing(const Pt& a, const Pt& b, bool below)
    {
        if (!(std::min(a.x, b.x) <= px && px < std::max(a.x, b.x)))
            return;
        const int w = a.x < b.x ? 1 : -1;
        if (below || (a.y != b.y ? py <= a.y + (px - a.x) * (b.y - a.y) / (b.x - a.x) : a.y >= py))
            winding += w;
    }

    void Finish(double margin, bool polygon)
    {
        if (result.m_hit == d2aHitResult::HIT_STROKE) {
            result.m_side = polygon && winding != 0 ? d2aHitResult::SIDE_INSIDE : d2aHitResult::SIDE_OUTSIDE;
            const double best = foundPoint ? std::min(bestPoint, bestEdge) : bestEdge;
            result.m_distance = static_cast<float>(std::sqrt(best) / margin);
        } else if (polygon && winding != 0) {
            result.m_hit = d2aHitResult::HIT_FILL;
        }
    }
};

Pt PointOf(const d2aLineSegment* seg)
{
    return {seg->m_x, seg->m_y};
}

// Walks the edges once, each vertex read once; the closing edge runs from
// the last vertex back to the first. Arcs count as straight edges; whether
// there were any is noted on the way, so that a caller who must treat them
// as arcs need not walk the vertices a second time to find out.
template <class It>
d2aHitResult HitTestPolygonRange(It first, It last, const wxPoint2DDouble& p, double m, bool* sawArcs)
{
    HitState s(p, m);
    unsigned arcs = 0;
    if (first == last) {
        if (sawArcs)
            *sawArcs = false;
        return s.result;
    }
    const Pt start = PointOf(*first);
    arcs = (*first)->m_isArc;
    Pt a = start;
    It it = std::next(first);
    for (int index = 0;; ++index) {
        const bool closing = it == last;
        const Pt b = closing ? start : PointOf(*it);
        if (!closing)
            arcs |= (*it)->m_isArc;
        if (std::min(a.x, b.x) - m <= s.px && s.px <= std::max(a.x, b.x) + m) {
            const double miny = std::min(a.y, b.y);
            if (s.py < miny - m) {
                s.Crossing(a, b, true);
            } else if (s.py <= std::max(a.y, b.y) + m) {
                s.Edge(a, b, index);
                s.Crossing(a, b, false);
            }
        }
        if (closing)
            break;
        a = b;
        ++it;
    }
    s.Finish(m, true);
    if (sawArcs)
        *sawArcs = arcs != 0;
    return s.result;
}

template <class It> d2aHitResult HitTestPolylineRange(It first, It last, const wxPoint2DDouble& p, double m)
{
    HitState s(p, m);
    if (first == last)
        return s.result;
    Pt a = PointOf(*first);
    int index = 0;
    for (It it = std::next(first); it != last; ++it, ++index) {
        const Pt b = PointOf(*it);
        if (s.px >= std::min(a.x, b.x) - m && s.px <= std::max(a.x, b.x) + m &&
            s.py >= std::min(a.y, b.y) - m && s.py <= std::max(a.y, b.y) + m)
            s.Edge(a, b, index);
        a = b;
    }
    s.Vertex(a, index);
    s.Finish(m, false);
    return s.result;
}

} // namespace

d2aHitResult d2aVertexList::HitTestPolygon(const wxPoint2DDouble& point, double margin) const
{
    wxASSERT(margin >= 0);
    return HitTestPolygonRange(begin(), end(), point, margin, nullptr);
}

d2aHitResult d2aHitTestPolygonNotingArcs(const d2aVertexList& list, const wxPoint2DDouble& point,
                                         double margin, bool& sawArcs)
{
    wxASSERT(margin >= 0);
    return HitTestPolygonRange(list.begin(), list.end(), point, margin, &sawArcs);
}

d2aHitResult d2aVertexList::HitTestPolyline(const wxPoint2DDouble& point, double margin) const
{
    wxASSERT(margin >= 0);
    return HitTestPolylineRange(begin(), end(), point, margin);
}

d2aHitResult d2aVertexArray::HitTestPolygon(const wxPoint2DDouble& point, double margin) const
{
    wxASSERT(margin >= 0);
    return HitTestPolygonRange(begin(), end(), point, margin, nullptr);
}
