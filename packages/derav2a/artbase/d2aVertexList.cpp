/*
 * Keeps outlines as sequences of segment holders and does the geometry on them: cleaning,
 * flattening arcs, length, area, transforms, bounds and even spacing. A segment stores its own end
 * point, and an arc also a mid point, so an arc's shape depends on the segment before it; walks
 * over the list therefore carry the previous segment along. Flattening goes through ReplaceArcs,
 * which gets its step count from a callable, and CalcArea and Transform use it when arcs are in
 * the way.
 */
#include <derav2a/artbase/d2aCountedRelease.h>
#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/artbase/d2aVertexList.h>

#include <wx/debug.h>

#include <cmath>

namespace
{

double VertexDist2(double ax, double ay, double bx, double by)
{
    return (ax - bx) * (ax - bx) + (ay - by) * (ay - by);
}

} // namespace

d2aVertexList::d2aVertexList(const d2aVertexList& other)
{
    for (const auto& seg : other.m_segments)
        m_segments.push_back(seg->Clone());
}

d2aVertexList& d2aVertexList::operator=(const d2aVertexList& other)
{
    // Clearing would otherwise destroy the very segments that are to be cloned.
    if (this == &other)
        return *this;
    m_segments.clear();
    for (const auto& seg : other.m_segments)
        m_segments.push_back(seg->Clone());
    return *this;
}

d2aVertexList::~d2aVertexList()
{
    wxASSERT_MSG(m_refcount == 0, "deleting d2aVertexList while referenced");
}

bool d2aVertexList::SmrtPtrRelease()
{
    return d2aReleaseCounted(this, "d2aVertexList Own/Release not matched (extra Release calls)");
}

d2aLineSegment* d2aVertexList::Item(size_t index) const
{
    if (index >= m_segments.size())
        return nullptr;
    return *std::next(m_segments.begin(), static_cast<std::ptrdiff_t>(index));
}

void d2aVertexList::AddPoint(double x, double y, bool atEnd)
{
    if (atEnd)
        m_segments.push_back(new d2aLineSegment(x, y));
    else
        m_segments.push_front(new d2aLineSegment(x, y));
}

void d2aVertexList::Insert(size_t index, d2aLineSegmentPtr segment)
{
    // The holder releases a segment that is not taken.
    wxCHECK_RET(index <= size(), "index higher than list size");
    m_segments.insert(std::next(m_segments.begin(), static_cast<std::ptrdiff_t>(index)), segment);
}

int d2aVertexList::IndexOf(const d2aLineSegment* segment) const
{
    int i = 0;
    for (const auto& seg : m_segments) {
        // Compares addresses, not coordinates: another segment at the same place is not found.
        if (seg.Get() == segment)
            return i;
        ++i;
    }
    return -1;
}

d2aVertexList::iterator d2aVertexList::NextWrapped(iterator node)
{
    // node must not be end(), which cannot be advanced.
    ++node;
    return node == m_segments.end() ? m_segments.begin() : node;
}

void d2aVertexList::MakeFirst(iterator node)
{
    // Moves the nodes before node to the back without copying: A B C D with node at C becomes C D
    // A B. Iterators stay valid.
    m_segments.splice(m_segments.end(), m_segments, m_segments.begin(), node);
}

bool d2aVertexList::HasArcs() const
{
    for (const auto& seg : m_segments)
        if (seg->GetArc())
            return true;
    return false;
}

bool d2aVertexList::IsCircle(wxPoint2DDouble& centre, double& radius) const
{
    if (m_segments.size() != 1 || !front()->GetArc())
        return false;
    const auto* arc = static_cast<const d2aArcSegment*>(front());
    // With a single arc, begin and end coincide and the mid point lies opposite, so the centre is
    // halfway between: end (10, 0) and mid (0, 0) give centre (5, 0) and radius 5.
    centre = wxPoint2DDouble((arc->m_x + arc->m_midX) / 2, (arc->m_y + arc->m_midY) / 2);
    radius = std::hypot(arc->m_x - centre.m_x, arc->m_y - centre.m_y);
    return true;
}

bool d2aVertexList::RemoveRedundant(bool closed, double tolerance)
{
    if (m_segments.empty())
        return false;
    const double tol2 = tolerance * tolerance;
    auto close = [tol2](const d2aLineSegment* a, const d2aLineSegment* b) {
        // The equality test is needed for tolerance 0, where no squared distance is below tol2.
        return (a->m_x == b->m_x && a->m_y == b->m_y) || VertexDist2(a->m_x, a->m_y, b->m_x, b->m_y) < tol2;
    };
    bool removed = false;
    d2aLineSegment* ref = closed ? back() : nullptr;
    for (auto it = m_segments.begin(); it != m_segments.end();) {
        d2aLineSegment* seg = *it;
        // A segment is never compared with itself (the last one of a closed
        // list starts as the reference), so a single point survives.
        if (seg != ref && !seg->GetArc() && ref && close(seg, ref)) {
            // ref stays on the last kept point, so small steps add up: in an open list with
            // tolerance 1, x = 0, 0.6, 1.2 loses only 0.6. Arcs are kept, as dropping one would
            // lose its curve.
            it = m_segments.erase(it);
            removed = true;
            continue;
        }
        ref = seg;
        ++it;
    }
    // The first point was compared with the old last one, which may since have been erased, so it
    // is checked against the new last. With tolerance 1, x = 0, 5, 0.9, 1.8 drops 1.8 in the loop
    // and then 0 here.
    if (closed && m_segments.size() > 1 && !front()->GetArc() && front() != ref && close(front(), ref)) {
        m_segments.pop_front();
        removed = true;
    }
    return removed;
}

void d2aVertexList::SetSegmentPoint(d2aLineSegment* segment, double x, double y, bool closed)
{
    auto it =
        std::find_if(m_segments.begin(), m_segments.end(), [segment](const auto& s) { return s == segment; });
    if (it == m_segments.end())
        return;
    segment->SetPoint(x, y);
    // Keeps an arc circular by putting its mid point back on the circle
    // through its new ends, running the way it ran.
    auto recircle = [](d2aLineSegment* previous, d2aLineSegment* seg) {
        if (!seg->GetArc() || previous == seg)
            return;
        auto* arc = static_cast<d2aArcSegment*>(seg);
        d2aArcCircle c;
        if (arc->CalcCircle(*previous, 1e-6, c))
            arc->SetMidForDirection(*previous, c.centreX, c.centreY, c.radius, c.sweep < 0);
    };
    // The moved point ends its own arc and begins the next one, so both need mending; in a closed
    // list the last point begins the first segment.
    if (it != m_segments.begin())
        recircle(*std::prev(it), segment);
    auto next = std::next(it);
    if (next == m_segments.end()) {
        if (!closed)
            return;
        next = m_segments.begin();
    }
    recircle(segment, *next);
}

// ---------------------------------------------------------------------------
// Geometry

template <class Steps> void d2aVertexList::ReplaceArcs(Steps steps, bool firstRepeatsPrevious)
{
    for (auto it = m_segments.begin(); it != m_segments.end(); ++it) {
        if (!(*it)->GetArc())
            continue;
        auto* arc = static_cast<d2aArcSegment*>(it->Get());
        d2aArcCircle c;
        // An arc without a previous point (which a list should not start
        // with) or with collinear points is a straight piece.
        if (it == m_segments.begin() || !arc->CalcCircle(**std::prev(it), 1e-6, c)) {
            *it = new d2aLineSegment(arc->m_x, arc->m_y);
            continue;
        }
        double step = 0.0;
        unsigned int n = 0;
        steps(c, step, n);
        // k = 0 repeats the arc's begin point, which the previous segment already holds, so n = 4
        // inserts five points instead of four.
        for (unsigned int k = firstRepeatsPrevious ? 0 : 1; k <= n; ++k) {
            const double a = c.beginAngle + k * step;
            auto* seg =
                new d2aLineSegment(c.centreX + c.radius * std::cos(a), c.centreY + c.radius * std::sin(a));
            seg->m_fromArc = 1;
            m_segments.insert(it, seg);
        }
        // The pieces went in before the arc. Stepping back to the last of them lets ++it reach the
        // next segment, and an arc there finds that piece as its previous point.
        it = std::prev(m_segments.erase(it));
    }
}

void d2aVertexList::ConvertToLines(double aberration)
{
    ReplaceArcs(
        [aberration](const d2aArcCircle& c, double& step, unsigned int& n) {
            n = 20;
            d2aGlobal::ArcStepsForAberration(aberration == 0.0 ? c.radius / 200 : aberration, c.sweep,
                                             c.radius, step, n);
        },
        false);
}

void d2aVertexList::ConvertToLinesByAngle(double stepDegrees, unsigned int minimumCount)
{
    ReplaceArcs(
        [stepDegrees, minimumCount](const d2aArcCircle& c, double& step, unsigned int& n) {
            // A step of 0 or less (or NaN) gives no count of its own; a tiny
            // one is held to a million pieces.
            double needed =
                stepDegrees > 0.0 ? std::ceil(std::fabs(c.sweep) / (stepDegrees * M_PI / 180)) : 0.0;
            if (!(needed >= 0.0))
                needed = 0.0;
            // A quarter circle in 20 degree steps needs 4.5, so it gets 5 pieces of 18 degrees.
            // The cap comes before the cast to keep it in range, the 1 avoids a division by zero,
            // and step keeps the sign of the sweep.
            n = std::max({minimumCount, static_cast<unsigned int>(std::min(needed, 1e6)), 1u});
            step = c.sweep / n;
        },
        true);
}

double d2aVertexList::Length() const
{
    double length = 0.0;
    const d2aLineSegment* previous = nullptr;
    for (const auto& seg : m_segments) {
        // The first segment only gives a start point; the edge from the last point back to the
        // first is not counted.
        if (previous)
            length += seg->Length(*previous);
        previous = seg;
    }
    return length;
}

double d2aVertexList::CalcArea() const
{
    if (m_segments.size() < 3)
        return 0.0;
    if (HasArcs()) {
        // Flattens a copy, as this list must not change; with no arcs left, the inner call does
        // not recurse again.
        d2aVertexList lines(*this);
        lines.ConvertToLinesByAngle(10, 3);
        return lines.CalcArea();
    }
    double sum = 0.0;
    // Starting from the last point closes the outline. For (0, 0), (4, 0), (4, 3) the terms are 0,
    // 0 and 12, giving area 6; fabs makes the direction irrelevant.
    const d2aLineSegment* previous = back();
    for (const auto& seg : m_segments) {
        sum += previous->m_x * seg->m_y - seg->m_x * previous->m_y;
        previous = seg;
    }
    return std::fabs(sum) / 2.0;
}

void d2aVertexList::Transform(const d2aAffineMatrix& matrix)
{
    if (matrix.IsIdentityFlagged())
        return;
    // Only a translation keeps circles circles.
    if (!matrix.IsTranslation())
        ConvertToLines(0);
    for (auto& seg : m_segments) {
        matrix.TransformPoint(seg->m_x, seg->m_y, seg->m_x, seg->m_y);
        if (seg->GetArc()) {
            auto* arc = static_cast<d2aArcSegment*>(seg.Get());
            matrix.TransformPoint(arc->m_midX, arc->m_midY, arc->m_midX, arc->m_midY);
        }
    }
}

d2aBoundingBox d2aVertexList::GetBbox(const d2aAffineMatrix& matrix) const
{
    d2aBoundingBox box;
    // An empty list yields the transformed origin.
    if (m_segments.empty()) {
        double x, y;
        matrix.TransformPoint(0, 0, x, y);
        box.Expand(x, y);
        return box;
    }
    const d2aLineSegment* previous = nullptr;
    for (const auto& seg : m_segments) {
        // An arc can bulge past its ends, so its own box is needed, and that takes the point
        // before it. A leading arc counts by its end point alone.
        if (previous && seg->GetArc()) {
            box.Expand(seg->GetBbox(*previous, matrix));
        } else {
            double x, y;
            matrix.TransformPoint(seg->m_x, seg->m_y, x, y);
            box.Expand(x, y);
        }
        previous = seg;
    }
    return box;
}

d2aVertexList* d2aVertexList::ConvertToEquidistant(double distance, bool closed, bool corners,
                                                   bool dropLast) const
{
    // The caller receives a new list, empty for an empty source. Only end points are read, so arcs
    // become straight edges.
    auto* result = new d2aVertexList();
    if (m_segments.empty())
        return result;
    result->AddPoint(front()->m_x, front()->m_y);
    // A spacing of 0 or less (or NaN) would never advance: the points are
    // then taken as they are.
    const bool spaced = distance > 0.0;
    std::vector<wxPoint2DDouble> points;
    for (const auto& seg : m_segments)
        points.push_back(seg->GetPoint());
    if (closed)
        points.push_back(points.front());
    wxPoint2DDouble last = points.front();
    const double d2 = distance * distance;
    for (size_t i = 1; i < points.size(); ++i) {
        const wxPoint2DDouble a = points[i - 1], b = points[i];
        const double len = a.GetDistance(b);
        if (spaced && len > 0.0) {
            // Moves in hundredths of the spacing: distance 10 on an edge of length 50 gives 0.1 /
            // 50 = 0.002, so about 500 positions are tested.
            const double stepT = (distance / 100.0) / len;
            // Walk from the edge's begin; positions are re-measured from the
            // last emitted point each step.
            // Positions as multiples of the step, so no rounding piles up.
            for (double k = 1, t = stepT; t < 1.0; t = ++k * stepT) {
                const wxPoint2DDouble p(a.m_x + t * (b.m_x - a.m_x), a.m_y + t * (b.m_y - a.m_y));
                if (VertexDist2(p.m_x, p.m_y, last.m_x, last.m_y) >= d2) {
                    result->AddPoint(p.m_x, p.m_y);
                    last = p;
                }
            }
        }
        // Spacing carries on around corners: an edge end that is too near is skipped unless
        // corners asks for it, and the next edge still measures from last.
        if (!spaced || VertexDist2(b.m_x, b.m_y, last.m_x, last.m_y) >= d2 || (corners && b != last)) {
            result->AddPoint(b.m_x, b.m_y);
            last = b;
        }
    }
    // The way back to the start may end nearer to the first point than the spacing; that tail is
    // dropped. The size test protects a lone start point.
    if (closed && dropLast && result->size() > 1) {
        const d2aLineSegment* first = result->front();
        const d2aLineSegment* tail = result->back();
        if (VertexDist2(first->m_x, first->m_y, tail->m_x, tail->m_y) < d2)
            result->m_segments.pop_back();
    }
    return result;
}

// ---------------------------------------------------------------------------

d2aVertexArray& d2aVertexArray::operator=(const d2aVertexArray& other)
{
    if (this == &other)
        return *this;
    m_segments.clear();
    m_segments.reserve(other.m_segments.size());
    for (const auto& seg : other.m_segments)
        m_segments.emplace_back(seg->Clone());
    return *this;
}

void d2aVertexArray::AddPoint(double x, double y, bool atEnd)
{
    // Adding at the front shifts all entries already stored, so long outlines are cheaper to build
    // at the end.
    if (atEnd)
        m_segments.emplace_back(new d2aLineSegment(x, y));
    else
        m_segments.emplace(m_segments.begin(), new d2aLineSegment(x, y));
}
