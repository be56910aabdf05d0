// Hit tests of vertex lists and arrays: one pass over the vertices, edges
// rejected by their box grown by the margin, squared distances throughout
// and one square root at the end.
#include <derav2a/artbase/d2aVertexList.h>

#include <wx/debug.h>

#include <cmath>

namespace
{

int EdgePlace(const d2aLineSegment& a, const d2aLineSegment& b)
{
    if (a.m_x == b.m_x)
        return d2aHitResult::PLACE_VERTICAL;
    if (a.m_y == b.m_y)
        return d2aHitResult::PLACE_HORIZONTAL;
    return d2aHitResult::PLACE_EDGE;
}

double Dist2(double ax, double ay, double bx, double by)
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

    void Vertex(const d2aLineSegment& a, int index)
    {
        const double d = Dist2(px, py, a.m_x, a.m_y);
        if (d < bestPoint) {
            Stroke(index, d2aHitResult::PLACE_VERTEX);
            bestPoint = d;
            foundPoint = true;
        }
    }

    // Vertex, edge middle and perpendicular tests of the edge a -> b.
    void Edge(const d2aLineSegment& a, const d2aLineSegment& b, int index)
    {
        Vertex(a, index);
        const int place = EdgePlace(a, b);
        const double d = Dist2(px, py, (a.m_x + b.m_x) / 2, (a.m_y + b.m_y) / 2);
        if (d < bestPoint) {
            Stroke(index, place);
            bestPoint = d;
            foundPoint = true;
        }
        const double dx = b.m_x - a.m_x, dy = b.m_y - a.m_y;
        const double len2 = dx * dx + dy * dy;
        if (len2 == 0.0)
            return;
        const double t = ((px - a.m_x) * dx + (py - a.m_y) * dy) / len2;
        if (t <= 0.0 || t >= 1.0)
            return;
        const double e = Dist2(px, py, a.m_x + t * dx, a.m_y + t * dy);
        if (e < bestEdge) {
            if (!foundPoint)
                Stroke(index, place);
            bestEdge = e;
        }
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

// Arcs count as straight edges from their previous point to their end.
template <class It> d2aHitResult HitTestPolygonRange(It first, It last, const wxPoint2DDouble& p, double m)
{
    HitState s(p, m);
    if (first == last)
        return s.result;
    int index = 0;
    for (It it = first; it != last; ++it, ++index) {
        const d2aLineSegment& a = **it;
        It nextIt = std::next(it);
        const d2aLineSegment& b = nextIt == last ? **first : **nextIt;
        const double minx = std::min(a.m_x, b.m_x), maxx = std::max(a.m_x, b.m_x);
        if (!(minx - m <= s.px && s.px <= maxx + m))
            continue;
        const int w = a.m_x < b.m_x ? 1 : -1;
        const bool crossesColumn = minx <= s.px && s.px < maxx && a.m_x != b.m_x;
        const double miny = std::min(a.m_y, b.m_y), maxy = std::max(a.m_y, b.m_y);
        if (s.py < miny - m) {
            if (crossesColumn)
                s.winding += w;
            continue;
        }
        if (s.py > maxy + m)
            continue;
        s.Edge(a, b, index);
        if (!crossesColumn)
            continue;
        if (a.m_y != b.m_y) {
            const double yAt = a.m_y + (s.px - a.m_x) * (b.m_y - a.m_y) / (b.m_x - a.m_x);
            if (s.py <= yAt)
                s.winding += w;
        } else if (a.m_y >= s.py) {
            s.winding += w;
        }
    }
    s.Finish(m, true);
    return s.result;
}

template <class It> d2aHitResult HitTestPolylineRange(It first, It last, const wxPoint2DDouble& p, double m)
{
    HitState s(p, m);
    int index = 0;
    for (It it = first; it != last; ++it, ++index) {
        const d2aLineSegment& a = **it;
        It nextIt = std::next(it);
        if (nextIt == last) {
            s.Vertex(a, index);
            break;
        }
        const d2aLineSegment& b = **nextIt;
        if (s.px < std::min(a.m_x, b.m_x) - m || s.px > std::max(a.m_x, b.m_x) + m ||
            s.py < std::min(a.m_y, b.m_y) - m || s.py > std::max(a.m_y, b.m_y) + m)
            continue;
        s.Edge(a, b, index);
    }
    s.Finish(m, false);
    return s.result;
}

} // namespace

d2aHitResult d2aVertexList::HitTestPolygon(const wxPoint2DDouble& point, double margin) const
{
    wxASSERT(margin >= 0);
    return HitTestPolygonRange(begin(), end(), point, margin);
}

d2aHitResult d2aVertexList::HitTestPolyline(const wxPoint2DDouble& point, double margin) const
{
    wxASSERT(margin >= 0);
    return HitTestPolylineRange(begin(), end(), point, margin);
}

d2aHitResult d2aVertexArray::HitTestPolygon(const wxPoint2DDouble& point, double margin) const
{
    wxASSERT(margin >= 0);
    return HitTestPolygonRange(begin(), end(), point, margin);
}
