// Operations on single vertices of a polygon, by index and by identity: the
// commands, tools and edit handles of polygons and wires work through them.
// Indices and vertices come from commands that may outlive the state they
// were made for, so each is checked before use.
#include <derav2a/canvas/d2aPolygonL.h>

#include <derav2a/canvas/d2aShape.h>

#include <algorithm>

namespace
{

// Matches by identity, not by coordinates, so two vertices at the same place stay distinct. Gives
// end() when the vertex is not in the list.
d2aVertexList::iterator PolygonFindVertex(d2aVertexList& list, const d2aLineSegment* segment)
{
    return std::find_if(list.begin(), list.end(),
                        [segment](const d2aLineSegmentPtr& s) { return s == segment; });
}

} // namespace

// Null for a null vertex or one that is not in this outline, so callers can test membership and
// get the list in one step.
d2aVertexList* d2aPolygonL::ListHolding(const d2aLineSegment* segment) const
{
    return segment && m_segments->IndexOf(segment) >= 0 ? m_segments.Get() : nullptr;
}

// Both -1 and the vertex count append. With 3 vertices, -1 and 0 to 3 are accepted, while -2 and 4
// are refused with null and leave the outline unchanged.
d2aLineSegment* d2aPolygonL::AddPoint(double x, double y, int index, bool afterInversion)
{
    const int count = static_cast<int>(m_segments->size());
    if (index < -1 || index > count) {
        wxFAIL_MSG(wxString::Format("vertex index %d out of range 0..%d", index, count));
        return nullptr;
    }
    // The coordinates are by-value parameters, so turning them into local ones does not touch the
    // caller's variables.
    if (afterInversion)
        d2aShape::ToLocal(*this, x, y);
    d2aLineSegment* segment = new d2aLineSegment(x, y);
    m_segments->Insert(index == -1 ? m_segments->size() : static_cast<std::size_t>(index), segment);
    SetPending(true);
    return segment;
}

d2aLineSegment* d2aPolygonL::AddPoint(double x, double y, d2aLineSegment* before, bool afterInversion)
{
    // A null vertex means append; a given one must belong to this outline, or nothing is inserted.
    d2aVertexList* list = before ? ListHolding(before) : m_segments.Get();
    if (!list) {
        wxFAIL_MSG("the vertex to insert before is not part of the polygon");
        return nullptr;
    }
    if (afterInversion)
        d2aShape::ToLocal(*this, x, y);
    d2aLineSegment* segment = new d2aLineSegment(x, y);
    // The search cannot miss here, since ListHolding has already found the vertex.
    list->insert(before ? PolygonFindVertex(*list, before) : list->end(), segment);
    SetPending(true);
    return segment;
}

bool d2aPolygonL::InsertSegment(int index, d2aLineSegment* segment)
{
    // The smart pointer takes the vertex before the checks, so a newly made one that is refused is
    // released on return and does not leak.
    const d2aLineSegmentPtr keep(segment);
    if (!segment || index < 0 || static_cast<std::size_t>(index) > m_segments->size()) {
        wxFAIL_MSG(wxString::Format("vertex index %d out of range 0..%zu", index, m_segments->size()));
        return false;
    }
    m_segments->Insert(static_cast<std::size_t>(index), keep);
    return true;
}

// A null segment removes the last vertex. On success x and y receive the old position, in world
// coordinates if transform is set; on failure they keep their values.
bool d2aPolygonL::RemoveSegment(double& x, double& y, d2aLineSegment* segment, bool transform)
{
    if (m_segments->empty())
        return false;
    // Stepping back from end() is valid because the empty list has returned above.
    const auto it = segment ? PolygonFindVertex(*m_segments, segment) : std::prev(m_segments->end());
    if (it == m_segments->end())
        return false;
    // The position must be read before the erase, which invalidates the iterator and may destroy
    // the vertex.
    x = (*it)->m_x;
    y = (*it)->m_y;
    if (transform)
        m_lworld.TransformPoint(x, y, x, y);
    m_segments->erase(it);
    SetPending(true);
    return true;
}

void d2aPolygonL::SetPosXYSegment(d2aLineSegment* segment, double x, double y, bool afterInversion)
{
    if (afterInversion)
        d2aShape::ToLocal(*this, x, y);
    m_segments->SetSegmentPoint(segment, x, y, IsClosedOutline());
    SetPending(true);
}

// A null segment reads the last vertex. On an empty outline x and y are left as they were, so
// callers should initialise them.
void d2aPolygonL::GetPosXYSegment(d2aLineSegment* segment, double& x, double& y, bool transform) const
{
    if (!segment && m_segments->empty())
        return;
    const d2aLineSegment* vertex = segment ? segment : m_segments->back();
    x = vertex->m_x;
    y = vertex->m_y;
    if (transform)
        m_lworld.TransformPoint(x, y, x, y);
}

int d2aPolygonL::GetIndexSegment(const d2aLineSegment* segment) const
{
    // The size is cast before the subtraction: an empty outline gives -1 for a null segment, where
    // unsigned arithmetic would wrap.
    return segment ? m_segments->IndexOf(segment) : static_cast<int>(m_segments->size()) - 1;
}

bool d2aPolygonL::GetSegmentAt(d2aVertexList::iterator& position, int index)
{
    // The index must name an existing vertex: with 4 vertices 0 to 3 pass. On refusal the position
    // is not written.
    if (index < 0 || static_cast<std::size_t>(index) >= m_segments->size()) {
        wxFAIL_MSG(wxString::Format("vertex index %d out of range 0..%zu", index, m_segments->size()));
        return false;
    }
    position = std::next(m_segments->begin(), index);
    return true;
}

d2aVertexList* d2aPolygonL::GetSegmentsForIndex(int index) const
{
    // Unlike GetSegmentAt this admits the index one past the last vertex, which is a valid place
    // to insert.
    return index >= 0 && static_cast<std::size_t>(index) <= m_segments->size() ? m_segments.Get() : nullptr;
}

d2aLineSegment* d2aPolygonL::GetFirstPoint() const
{
    return m_segments->empty() ? nullptr : m_segments->front();
}

// ------------------------------------------------------------- arc points

void d2aPolygonL::GetPosXYMidSegment(const d2aLineSegment* segment, double& x, double& y,
                                     bool transform) const
{
    const d2aLineSegment* seg = segment ? segment : (m_segments->empty() ? nullptr : m_segments->back());
    if (!seg)
        return;
    // The downcast below holds only for arc segments; wxCHECK_RET returns in release builds too.
    wxCHECK_RET(seg->GetArc(), "this is not an arc segment.");
    const auto* arc = static_cast<const d2aArcSegment*>(seg);
    x = arc->m_midX;
    y = arc->m_midY;
    if (transform)
        m_lworld.TransformPoint(x, y, x, y);
}

void d2aPolygonL::SetPosXYMidSegment(d2aLineSegment* segment, double x, double y, bool afterInversion)
{
    if (afterInversion)
        d2aShape::ToLocal(*this, x, y);
    if (d2aVertexList* list = ListHolding(segment)) {
        const auto it = PolygonFindVertex(*list, segment);
        d2aLineSegment* segp = it->Get();
        // The assertion may be compiled out, so the test after it is what protects the cast.
        wxASSERT_MSG(segp->GetArc(), "this is not an arc segment.");
        if (!segp->GetArc())
            return;
        // The arc ending at the first vertex of a closed outline starts at
        // the last one; an open outline has no start for it.
        const bool first = it == list->begin();
        if (first && !IsClosedOutline())
            return;
        // In a closed outline A, B, C, D the arc stored at C starts at B, and the one stored at A
        // starts at D.
        const d2aLineSegment* previous = first ? list->back() : std::prev(it)->Get();
        auto* arc = static_cast<d2aArcSegment*>(segp);
        // The comparison is exact: ends that differ at all count as having a chord.
        if (previous->m_x == arc->m_x && previous->m_y == arc->m_y) {
            // A full circle has no chord: any point may be its far side.
            arc->m_midX = x;
            arc->m_midY = y;
        } else {
            arc->SetMidOnBisector(*previous, x, y);
        }
    }
    SetPending(true);
}
