/*
 * Extends a polygon with holes: the outer ring stays in the base class's m_segments, and m_holes
 * adds one vertex list for each hole. A running index addresses the vertices of all the rings, and
 * Locate and FirstIndexOf translate between it and a ring with a position. Hit tests report that
 * index, a press on a hole's edge starts a handle with it, and the handle's events come back to
 * OnSurfaceHandleEvent, which picks the editing step by the handle's role. Drags change the
 * editing copy, and the release passes the result on to the edited surface. What concerns the
 * outer ring is left to the base class.
 */
#include <derav2a/canvas/d2aSurface.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPolyHandleL.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aShape.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSegmentCommands.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(d2aSurface, d2aPolygonL);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aSurface, d2aPolygonL)
    EVT_CANVAS_OBJECT_MOUSE_EVENT(d2aSurface::OnSurfaceMouseEvent)
    EVT_CANVAS_HANDLE_MOUSE_EVENT(d2aSurface::OnSurfaceHandleEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // The role is the handle's name and the sole thing that tells a hole's handles from the outer
    // ring's, so both event handlers depend on these strings staying distinct.
    const wxString holeVertexRole("__indexhole__");
    const wxString holeArcRole("__indexhole_arc__");
    const wxString holeInsertRole("__inserthole__");
    const wxString holeSegmentRole("__segmenthole__");

    d2aVertexList::iterator SurfaceFindVertex(d2aVertexList & list, const d2aLineSegment* segment)
    {
        return std::find_if(list.begin(), list.end(),
                            [segment](const d2aLineSegmentPtr& s) { return s == segment; });
    }

} // namespace

d2aSurface::d2aSurface(const d2aSurface& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aPolygonL(other, options, refs)
{
    // Each hole gets a list of its own, so inserting or removing a vertex in the copy does not
    // change the other surface's list.
    for (const d2aSmrtPtr<d2aVertexList>& hole : other.m_holes)
        m_holes.emplace_back(new d2aVertexList(*hole));
}

d2aObject* d2aSurface::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aSurface(*this, options, refs);
}

void d2aSurface::AddHole(d2aVertexList* hole)
{
    if (!hole)
        return;
    // The surface keeps the list itself, not a copy, so a caller's later changes to it show here.
    m_holes.emplace_back(hole);
    SetPending(true);
}

// ---------------------------------------------------- file and drawing

void d2aSurface::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                        d2aObjectList* towrite)
{
    d2aPolygonL::DoSave(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib) {
        out.WriteAttribute("holes", static_cast<std::uint32_t>(m_holes.size()));
        return;
    }
    // Counts on across the holes: if the first hole has four vertices, the third vertex of the
    // second has index 6 and gets the extra break.
    std::size_t index = 0;
    for (const d2aSmrtPtr<d2aVertexList>& hole : m_holes) {
        out.WriteStartElement("hole", true);
        for (const d2aLineSegmentPtr& seg : *hole) {
            // One more break before every sixth vertex of all the holes.
            if (index++ % 6 == 0)
                out.WriteNewLine();
            out.WriteNewLine();
            SaveVertex(out, *seg);
        }
        out.WriteEndElement(true);
    }
}

void d2aSurface::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aPolygonL::DoLoad(parent, in, part);
    // The "hole" elements themselves say how many holes there are.
    if (part == d2aXmlSer_attrib)
        return;
    // The reader must end up behind each closing tag, because the loop looks for the next "hole"
    // there.
    while (in.AtStartTag("hole")) {
        d2aSmrtPtr<d2aVertexList> hole(new d2aVertexList());
        in.Next();
        LoadVertices(in, *hole);
        in.Require(END_TAG, "hole");
        in.Next();
        m_holes.push_back(hole);
    }
}

void d2aSurface::DoRender(d2aIterC& ic, int)
{
    // An empty outer ring has nothing to close.
    if (m_segments->empty())
        return;
    // These are pointers to the surface's own lists, not copies, so the closing vertices added
    // below must come off again after drawing. A hole with fewer than two vertices is left out.
    std::vector<d2aSmrtPtr<d2aVertexList>> rings{m_segments};
    for (const d2aSmrtPtr<d2aVertexList>& hole : m_holes)
        if (hole->size() > 1)
            rings.push_back(hole);
    // Each ring closed for the moment by its own first vertex.
    for (const d2aSmrtPtr<d2aVertexList>& ring : rings)
        ring->push_back(ring->front());
    // All rings go into one call, since the fill rule has to see them together for the holes to
    // stay unfilled.
    ic.GetDrawer2D()->DrawPolyPolygon(rings, wxWINDING_RULE);
    // Removed by place, not by searching for the vertex: the same vertex also stands at the front,
    // and a search would find that one first.
    for (const d2aSmrtPtr<d2aVertexList>& ring : rings)
        ring->erase(std::prev(ring->end()));
}

// ------------------------------------------------------- running index

bool d2aSurface::Locate(int index, d2aVertexList*& ring, int& position) const
{
    // Each ring takes one place more than it has vertices, the extra one meaning "behind the last
    // vertex". With four outer vertices and a hole of three, 0 to 4 belong to the outer ring, 5 is
    // the hole's first vertex, 8 lies behind its last, and 9 fails. Negative values are refused
    // before the cast to an unsigned type would make them huge. After a failure ring and position
    // may have been changed and mean nothing.
    if (index < 0)
        return false;
    ring = m_segments.Get();
    position = index;
    std::size_t next = 0;
    while (static_cast<std::size_t>(position) > ring->size()) {
        if (next == m_holes.size())
            return false;
        position -= static_cast<int>(ring->size()) + 1;
        ring = m_holes[next++].Get();
    }
    return true;
}

int d2aSurface::FirstIndexOf(const d2aVertexList* ring) const
{
    // The reverse of Locate: with four outer vertices and a first hole of three, the first hole
    // begins at 5 and the second at 9. A ring that is not part of this surface gives -1.
    int first = 0;
    const d2aVertexList* current = m_segments.Get();
    for (std::size_t next = 0;; ++next) {
        if (current == ring)
            return first;
        if (next == m_holes.size())
            return -1;
        first += static_cast<int>(current->size()) + 1;
        current = m_holes[next].Get();
    }
}

d2aVertexList* d2aSurface::ListHolding(const d2aLineSegment* segment) const
{
    // Vertices are found by identity, not by coordinates, so two vertices at one point are not
    // confused. Null means that no ring holds the segment.
    if (!segment)
        return nullptr;
    if (m_segments->IndexOf(segment) >= 0)
        return m_segments.Get();
    for (const d2aSmrtPtr<d2aVertexList>& hole : m_holes)
        if (hole->IndexOf(segment) >= 0)
            return hole.Get();
    return nullptr;
}

bool d2aSurface::InsertSegment(int index, d2aLineSegment* segment)
{
    // Held by a smart pointer before the checks, so the segment is referenced throughout the call,
    // whether or not it gets inserted.
    const d2aLineSegmentPtr keep(segment);
    d2aVertexList* ring = nullptr;
    int position = 0;
    if (!segment || !Locate(index, ring, position))
        return false;
    // The position may equal the ring's size, which appends the vertex.
    ring->Insert(static_cast<std::size_t>(position), keep);
    return true;
}

bool d2aSurface::RemoveSegment(double& x, double& y, d2aLineSegment* segment, bool transform)
{
    d2aVertexList* ring = ListHolding(segment);
    if (!segment || ring == m_segments.Get())
        return d2aPolygonL::RemoveSegment(x, y, segment, transform);
    if (!ring)
        return false;
    // The vertex's point is handed back to the caller, transformed by m_lworld if asked. It has to
    // be read before the erase, which may drop the last reference to the segment.
    x = segment->m_x;
    y = segment->m_y;
    if (transform)
        m_lworld.TransformPoint(x, y, x, y);
    ring->erase(SurfaceFindVertex(*ring, segment));
    SetPending(true);
    return true;
}

void d2aSurface::SetPosXYSegment(d2aLineSegment* segment, double x, double y, bool afterInversion)
{
    d2aVertexList* ring = ListHolding(segment);
    // Outer vertices and unknown ones both go to the base class; from here on the segment is known
    // to lie in a hole.
    if (!ring || ring == m_segments.Get()) {
        d2aPolygonL::SetPosXYSegment(segment, x, y, afterInversion);
        return;
    }
    if (afterInversion)
        d2aShape::ToLocal(*this, x, y);
    ring->SetSegmentPoint(segment, x, y, true);
    SetPending(true);
}

int d2aSurface::GetIndexSegment(const d2aLineSegment* segment) const
{
    d2aVertexList* ring = ListHolding(segment);
    if (!segment || !ring)
        return d2aPolygonL::GetIndexSegment(segment);
    // With four outer vertices, the second vertex of the first hole has index 5 + 1 = 6.
    return FirstIndexOf(ring) + ring->IndexOf(segment);
}

bool d2aSurface::GetSegmentAt(d2aVertexList::iterator& position, int index)
{
    d2aVertexList* ring = nullptr;
    int at = 0;
    if (!Locate(index, ring, at))
        return false;
    // For the place behind a ring's last vertex this is the ring's end, which a caller must not
    // dereference.
    position = std::next(ring->begin(), at);
    return true;
}

d2aVertexList* d2aSurface::GetSegmentsForIndex(int index) const
{
    d2aVertexList* ring = nullptr;
    int position = 0;
    return Locate(index, ring, position) ? ring : nullptr;
}

// ------------------------------------------------------------ hit test

bool d2aSurface::PointOnOutline(d2aHitResult& result, const wxPoint2DDouble& point, double margin) const
{
    if (!d2aPolygonL::PointOnOutline(result, point, margin))
        return false;
    // A point in a hole, or within the margin of its edge, does not count as on the surface. The
    // result is reset because the base class has already filled it for the outer ring.
    for (const d2aSmrtPtr<d2aVertexList>& hole : m_holes)
        if (hole->HitTestPolygon(point, margin).m_hit != d2aHitResult::HIT_NONE) {
            result = d2aHitResult();
            return false;
        }
    return true;
}

bool d2aSurface::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    const wxPoint2DDouble point(hitEvent.x, hitEvent.y);
    const double margin = ic.GetTransformedHitMargin();
    // Holes are tested first, as PointOnOutline would turn down a point that lies in one. The
    // offset makes a ring's own index a running one: behind four outer vertices the first hole
    // starts at 5, so its edge 2 is reported as 7.
    int offset = static_cast<int>(m_segments->size()) + 1;
    for (const d2aSmrtPtr<d2aVertexList>& hole : m_holes) {
        d2aHitResult result = hole->HitTestPolygon(point, margin);
        if (result.m_hit != d2aHitResult::HIT_NONE) {
            result.m_index += offset;
            hitEvent.SetHitResult(result);
            return true;
        }
        // The same one extra place as in Locate; both have to change together.
        offset += static_cast<int>(hole->size()) + 1;
    }
    d2aHitResult result;
    // The stroke's extent widens the margin for the outer outline, while the holes above were
    // tested with the plain margin.
    PointOnOutline(result, point, margin + ic.GetStrokeWorldExtend());
    hitEvent.SetHitResult(result);
    return result.m_hit != d2aHitResult::HIT_NONE;
}

// ------------------------------------------------------------- editing

bool d2aSurface::DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle)
{
    // The base class sets up the outer ring's handles first; those of the holes are added just for
    // vertex mode with handles wanted.
    const bool started = d2aPolygonL::DoStartEdit(editmode, editstyle);
    if (editmode != VertexMode || !started || (editstyle & NoVertexHandles))
        return started;
    SetVisiblechilds(true);
    SetChildrenOnSameLayer(true);
    auto* original = wxDynamicCast(GetOriginal(), d2aSurface);
    for (std::size_t h = 0; h < m_holes.size(); ++h) {
        // The copy's rings and the edited surface's in step; without the
        // same hole there the handles edit the copy alone.
        d2aVertexList* originals =
            original && h < original->m_holes.size() ? original->m_holes[h].Get() : nullptr;
        auto other = originals ? originals->begin() : d2aVertexList::iterator();
        for (const d2aLineSegmentPtr& segment : *m_holes[h]) {
            d2aLineSegment* originalSegment = nullptr;
            // Steps through both rings together. If the edited surface's hole is shorter, the
            // remaining vertices get no original.
            if (originals && other != originals->end())
                originalSegment = (other++)->Get();
            AddVertexHandle(segment.Get(), originalSegment, holeVertexRole, segment->m_x, segment->m_y,
                            false);
            // An arc gets a second handle at its middle, besides the one at its vertex.
            if (segment->GetArc()) {
                const wxPoint2DDouble mid = static_cast<d2aArcSegment*>(segment.Get())->GetMidPoint();
                AddVertexHandle(segment.Get(), originalSegment, holeArcRole, mid.m_x, mid.m_y, true);
            }
        }
    }
    // Done after all handles exist, since it sets the flag on the present children. Without the
    // flag they are drawn after the surface and so lie on top of it.
    m_childobjects->SetSpecificFlags(false, d2aCanvasOFlags::Prerenderaschild, "d2aPolyHandleL");
    Update(UpdateAll);
    SetPending(true);
    return true;
}

void d2aSurface::OnSurfaceMouseEvent(d2aCanvasObjectMouseEvent& event)
{
    const wxMouseEvent& mouse = event.GetMouseEvent();
    d2aHitEvent decoded;
    decoded.how = event.GetHow();
    const d2aHitResult hit = decoded.GetHitResult();
    // The range test relies on the order of the place constants: those from PLACE_HORIZONTAL to
    // PLACE_EDGE must stay together.
    const bool onEdge = hit.m_hit == d2aHitResult::HIT_STROKE &&
                        hit.m_place >= d2aHitResult::PLACE_HORIZONTAL &&
                        hit.m_place <= d2aHitResult::PLACE_EDGE;
    // With four outer vertices, index 4 still belongs to the outer ring and 5 is the first of a
    // hole.
    const bool onHole = hit.m_index > static_cast<int>(m_segments->size());
    if (!event.GetIterC() || !GetEditable() || !GetEditingRender() || !mouse.LeftDown() || !onEdge ||
        !onHole) {
        // Skipping lets the base class's event table handle the press, which is how outer edges
        // keep their own behaviour.
        event.Skip();
        return;
    }
    // The pressed point is given to the engine before the handle starts, so it is in place for the
    // first restricted move.
    if (d2aHabitat* habitat = GetHabitat(); habitat && habitat->GetRestrictionEngine()) {
        habitat->GetRestrictionEngine()->SetPointToRestrictTo(wxPoint2DDouble(event.GetX(), event.GetY()));
        habitat->GetRestrictionEngine()->SignalChange();
    }
    // Alt inserts on a hole's edge, where it moves the outer ring's.
    StartEdgeHandle(mouse.AltDown() ? holeInsertRole : holeSegmentRole, hit.m_index, event);
}

void d2aSurface::OnSurfaceHandleEvent(d2aHandleMouseEvent& event)
{
    auto* handle = wxDynamicCast(event.GetEventObject(), d2aPolyHandleL);
    d2aIterC* ic = event.GetIterC();
    // Handles of other roles are passed on below, among them those the base class made for the
    // outer ring.
    const bool holeRole = handle && (handle->IsNamed(holeVertexRole) || handle->IsNamed(holeArcRole) ||
                                     handle->IsNamed(holeInsertRole) || handle->IsNamed(holeSegmentRole));
    if (!holeRole || handle->GetRelease() || !ic || !GetEditingRender() ||
        !m_vertexEditing) {
        event.Skip();
        return;
    }
    // Snapped where the copy stands, then taken into its own coordinates.
    double x = 0, y = 0;
    ic->GetInverseTransform().TransformPoint(event.GetX(), event.GetY(), x, y);
    m_lworld.TransformPoint(x, y, x, y);
    SnapVertexPoint(x, y);
    d2aShape::ToLocal(*this, x, y);
    const wxMouseEvent& mouse = event.GetMouseEvent();
    if (handle->IsNamed(holeVertexRole))
        OnHoleVertex(*handle, mouse, *ic, x, y);
    else if (handle->IsNamed(holeArcRole))
        OnArcHandle(*handle, mouse, x, y);
    else if (handle->IsNamed(holeInsertRole))
        OnHoleInsert(*handle, mouse, x, y);
    else
        OnHoleEdge(*handle, mouse, x, y);
}

void d2aSurface::OnHoleVertex(d2aPolyHandleL& handle, const wxMouseEvent& mouse, d2aIterC& ic, double x,
                              double y)
{
    // Tested before dragging, so a press with Control removes the vertex and starts no move.
    if (mouse.ControlDown() && mouse.LeftDown()) {
        RemoveVertexOf(handle);
        ic.SetCorridorPath();
        if (d2aDrawingPart* part = ic.GetDrawingPart())
            part->PopCursor();
    } else if (mouse.Dragging()) {
        DragVertex(handle, x, y);
    } else if (mouse.LeftUp() && handle.GetDragging()) {
        // A click moved nothing and leaves no step in the history.
        CommitVertexMove(handle);
    }
}

void d2aSurface::OnHoleInsert(d2aPolyHandleL& handle, const wxMouseEvent& mouse, double x, double y)
{
    // The handle keeps the vertex before the insertion point. At the press VertexAfter(v) is still
    // the old neighbour, which tells AddPoint where to insert; from then on the same call gives
    // the new vertex, so the drag moves that one.
    d2aLineSegment* v = handle.GetSegment();
    if (mouse.LeftDown()) {
        // The press puts the new vertex in the hole at once.
        handle.SetPosXYRestrict(x, y);
        AddPoint(x, y, VertexAfter(v), false);
        handle.SetDragging(true);
        UpdatePinPositions(false);
    } else if (mouse.Dragging() && handle.GetDragging()) {
        handle.SetPosXYRestrict(x, y);
        SetPosXYSegment(VertexAfter(v), x, y, false);
        UpdatePinPositions(false);
    } else if (mouse.LeftUp() && handle.GetDragging()) {
        // The release ends the drag before the insertion is committed; the role given is the one
        // for handles of hole vertices.
        handle.SetDragging(false);
        CommitInsertedVertex(handle, holeVertexRole);
    }
}

void d2aSurface::OnHoleEdge(d2aPolyHandleL& handle, const wxMouseEvent& mouse, double x, double y)
{
    if (mouse.LeftDown()) {
        StoreEdgeGrip(handle, x, y);
    } else if (mouse.Dragging()) {
        DragEdge(handle, x, y);
    } else if (mouse.LeftUp()) {
        d2aLineSegment* v = handle.GetSegment();
        d2aLineSegment* n = VertexAfter(v);
        // Without a following vertex there is no edge to move.
        if (!n)
            return;
        // The edge keeps its length about its middle, which may snap.
        const double halfX = (n->m_x - v->m_x) / 2, halfY = (n->m_y - v->m_y) / 2;
        double midX = v->m_x + halfX, midY = v->m_y + halfY;
        // The call takes the middle by reference and may change it. An edge from (0, 0) to (10, 0)
        // has its middle at (5, 0); if that becomes (6, 0), the edge ends up from (1, 0) to (11,
        // 0).
        handle.SetPosXYRestrict(midX, midY);
        // The exact comparison works because the same sums are formed again, so an unrestricted
        // middle compares equal. A plain click that shifts nothing therefore submits no move.
        if (handle.GetDragging() || midX != v->m_x + halfX || midY != v->m_y + halfY) {
            // The copy shows what the edited surface gets.
            v->SetPoint(midX - halfX, midY - halfY);
            n->SetPoint(midX + halfX, midY + halfY);
            SubmitEdgeMove(v->GetPoint(), n->GetPoint(), handle.GetOriginalSegment());
        }
        // Cleared after the test above, which still needs to know whether there was a drag. The
        // edge handles are released even when nothing moved.
        handle.SetDragging(false);
        ReleaseEdgeHandles(holeSegmentRole);
    }
}
