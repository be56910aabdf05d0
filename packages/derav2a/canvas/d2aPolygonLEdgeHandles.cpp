// Edges of polygons on their edit copies in vertex mode: a press on an edge
// makes a handle that inserts a vertex there or, with Alt, moves the whole
// edge; the cursors over vertices and edges; and the pin a wire gives the
// handle at its end, parted and joined again as the end is dragged.
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPinCommands.h>
#include <derav2a/canvas/d2aPolyHandleL.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSegmentCommands.h>

#include <vector>

const wxString d2aPolygonL::InsertRole("__insert__");
const wxString d2aPolygonL::SegmentRole("__segment__");

namespace
{

d2aHitResult HitOf(const d2aCanvasObjectMouseEvent& event)
{
    d2aHitEvent decoded;
    decoded.how = event.GetHow();
    return decoded.GetHitResult();
}

// Takes the places from PLACE_HORIZONTAL to PLACE_EDGE by their order in the enum, so a new place
// put between them would count as an edge.
bool IsEdge(const d2aHitResult& hit)
{
    return hit.m_hit == d2aHitResult::HIT_STROKE && hit.m_place >= d2aHitResult::PLACE_HORIZONTAL &&
           hit.m_place <= d2aHitResult::PLACE_EDGE;
}

// The cursor over a part of the outline: what a press there would do.
int CursorOver(const d2aHitResult& hit, bool alt)
{
    if (hit.m_place == d2aHitResult::PLACE_VERTEX)
        return alt ? d2aCURSOR_DELETEVERTEX : d2aCURSOR_DRAGVERTEX;
    if (!alt)
        return d2aCURSOR_INSERTSEGMENT;
    if (hit.m_place == d2aHitResult::PLACE_HORIZONTAL)
        return d2aCURSOR_DRAGSEGMENT_HORIZONTAL;
    if (hit.m_place == d2aHitResult::PLACE_VERTICAL)
        return d2aCURSOR_DRAGSEGMENT_VERTICAL;
    return d2aCURSOR_DRAGSEGMENT;
}

// The point is the vertex's new position, not an offset. A null vertex submits nothing, so callers
// may pass the result of VertexAfter unchecked.
void SubmitMove(d2aCanvasCommandProcessor* processor, d2aCanvasObject* original, const wxPoint2DDouble& at,
                d2aLineSegment* to)
{
    if (!to)
        return;
    d2aSegmentArgs args;
    args.object = original;
    args.x = at.m_x;
    args.y = at.m_y;
    args.segment = to;
    processor->Submit(new d2aCommand_MoveSegment(args));
}

} // namespace

// Walks the list that holds the segment and wraps at its end, for open outlines too: in A, B, C
// the vertex after C is A, and a sole vertex follows itself. Null comes back for a null segment or
// one that no list holds. Edges are named by their first vertex, so this gives an edge's other
// end.
d2aLineSegment* d2aPolygonL::VertexAfter(const d2aLineSegment* segment) const
{
    d2aVertexList* list = segment ? ListHolding(segment) : nullptr;
    if (!list)
        return nullptr;
    for (auto it = list->begin(); it != list->end(); ++it)
        if (it->Get() == segment) {
            ++it;
            return (it == list->end() ? list->begin() : it)->Get();
        }
    return nullptr;
}

// Works on the edit copy in vertex mode and passes the event on in any other state. An event that
// is not skipped ends here, which is how a joined wire is kept from being dragged.
void d2aPolygonL::OnPolygonMouseEvent(d2aCanvasObjectMouseEvent& event)
{
    d2aIterC* ic = event.GetIterC();
    if (!ic || !GetEditable() || !GetEditingRender() ||
        !m_vertexEditing) {
        event.Skip();
        return;
    }
    const wxMouseEvent& mouse = event.GetMouseEvent();
    const d2aHitResult hit = HitOf(event);
    d2aCanvasObject* original = GetOriginal();
    // A joined wire is not dragged as a whole while its vertices are edited.
    const bool joined = original && original->IsConnected();
    if (mouse.Moving()) {
        if (hit.m_hit == d2aHitResult::HIT_NONE)
            event.Skip();
        else if (hit.m_hit == d2aHitResult::HIT_STROKE)
            ShowCursor(*ic, CursorOver(hit, mouse.AltDown()));
    } else if (mouse.LeftDown()) {
        // The engine must have the press point before StartEdgeHandle sends the press on and a
        // drag can begin.
        if (d2aHabitat* habitat = GetHabitat(); habitat && habitat->GetRestrictionEngine()) {
            habitat->GetRestrictionEngine()->SetPointToRestrictTo(
                wxPoint2DDouble(event.GetX(), event.GetY()));
            habitat->GetRestrictionEngine()->SignalChange();
        }
        if (IsEdge(hit)) {
            // With NoVertexHandles set, a press on an edge makes no handle but is still consumed.
            if (!(PropIdEditstyle->GetPropertyValue(this) & NoVertexHandles))
                StartEdgeHandle(mouse.AltDown() ? SegmentRole : InsertRole, hit.m_index, event);
        } else if (hit.m_hit == d2aHitResult::HIT_NONE) {
            EndEdit();
        } else if (!joined) {
            event.Skip();
        }
    } else if (mouse.Dragging() || mouse.LeftUp()) {
        if (!joined)
            event.Skip();
    } else {
        event.Skip();
    }
}

// The index names the edge by its first vertex. SetHandleIndex looks it up in the copy and in the
// original. The handle is made a child before the press is sent, since ReleaseEdgeHandles and
// SyncHandlesWithSegments find handles among the children.
void d2aPolygonL::StartEdgeHandle(const wxString& role, int index, d2aCanvasObjectMouseEvent& event)
{
    d2aVertexList::iterator position;
    d2aVertexList* list = GetSegmentsForIndex(index);
    if (!list || !GetSegmentAt(position, index) || position == list->end())
        return;
    d2aLineSegment* segment = position->Get();
    auto* handle = new d2aPolyHandleL(this, segment, nullptr, role);
    SetHandleIndex(handle, index);
    handle->SetLayer(m_layer);
    handle->SetBin2(true);
    handle->SetPrerenderaschild(false);
    Append(handle);
    // The handle is one level below this copy, as the routing of the drawing
    // part would reach it; its press starts the drag at once.
    d2aIterC& ic = *event.GetIterC();
    const d2aIterCU level(ic, this);
    d2aCanvasObjectMouseEvent press(&ic, handle, event.GetHow(), event.GetX(), event.GetY(),
                                    event.GetMouseEvent());
    handle->ProcessEvent(press);
}

// The first motion adds a vertex behind v on the copy, later motions move it, and the release
// hands it to CommitInsertedVertex. A click without motion toggles v's m_mark instead, which
// DeleteMarkedAndSelected reads as a mark on the edge from v, and releases the handle. False makes
// OnHandleEvent skip the event.
bool d2aPolygonL::OnInsertHandle(d2aPolyHandleL& handle, const wxMouseEvent& mouse, d2aIterC& ic, double x,
                                 double y)
{
    d2aLineSegment* v = handle.GetSegment();
    auto* original = wxDynamicCast(GetOriginal(), d2aPolygonL);
    ShowCursor(ic, d2aCURSOR_INSERTSEGMENT);
    if (mouse.LeftDown()) {
        handle.SetDragging(false);
    } else if (mouse.Dragging()) {
        handle.SetPosXYRestrict(x, y);
        // The flag is read before it is set below. Set earlier, the first motion would add nothing
        // and drag the edge's old second vertex away.
        if (!handle.GetDragging())
            AddPoint(x, y, VertexAfter(v), false);
        else
            SetPosXYSegment(VertexAfter(v), x, y, false);
        handle.SetDragging(true);
        UpdatePinPositions(false);
    } else if (mouse.LeftUp() && handle.GetDragging()) {
        handle.SetDragging(false);
        CommitInsertedVertex(handle, "__index__");
        v->m_mark = 0;
    } else if (mouse.LeftUp()) {
        v->m_mark = !v->m_mark;
        SetPending(true);
        handle.SetRelease(true);
        handle.SetDragging(false);
        if (original)
            original->UpdatePinPositions(true);
    } else {
        return false;
    }
    return true;
}

// Repeats on the original, through the command processor, the insertion that the copy already has.
// Without an original or a processor the copy alone keeps the vertex.
void d2aPolygonL::CommitInsertedVertex(d2aPolyHandleL& handle, const wxString& vertexRole)
{
    auto* original = wxDynamicCast(GetOriginal(), d2aPolygonL);
    d2aLineSegment* added = VertexAfter(handle.GetSegment());
    d2aLineSegment* vo = handle.GetOriginalSegment();
    if (!added)
        return;
    d2aCanvasCommandProcessor* processor = m_root ? m_root->GetCanvasCommandProcessor() : nullptr;
    if (processor && original && vo) {
        d2aSegmentArgs args;
        args.object = original;
        args.x = added->m_x;
        args.y = added->m_y;
        // With A, B in the original and the handle on A this is B. After the command the list
        // reads A, N, B and the same call below gives N, so the command must have run by then.
        args.segment = original->VertexAfter(vo);
        processor->Submit(new d2aCommand_AddPoint(args));
    }
    handle.SetPosXY(added->m_x, added->m_y);
    // The handle stays as the new vertex's own.
    handle.SetName(vertexRole);
    // Under its new name the handle's next events go to OnVertexHandle, which needs the new vertex
    // and no longer the edge's first one.
    handle.SetSegments(added, original && vo ? original->VertexAfter(vo) : nullptr);
    if (original)
        original->UpdatePinPositions(true);
}

// Moves both ends of the edge on the copy while dragging and submits both moves on release; a
// click without a drag toggles the edge's mark. Either way the release frees the edge handles, so
// the next press on an edge makes a new one.
bool d2aPolygonL::OnSegmentHandle(d2aPolyHandleL& handle, const wxMouseEvent& mouse, d2aIterC& ic, double x,
                                  double y)
{
    d2aLineSegment* v = handle.GetSegment();
    d2aLineSegment* n = VertexAfter(v);
    if (!n)
        return false;
    if (mouse.LeftDown()) {
        StoreEdgeGrip(handle, x, y);
    } else if (mouse.Dragging()) {
        DragEdge(handle, x, y);
    } else if (mouse.Moving()) {
        ShowCursor(ic, d2aCURSOR_DRAGSEGMENT);
    } else if (mouse.LeftUp()) {
        if (handle.GetDragging()) {
            v->m_mark = 0;
            handle.SetDragging(false);
            SubmitEdgeMove(v->GetPoint(), n->GetPoint(), handle.GetOriginalSegment());
        } else {
            v->m_mark = !v->m_mark;
            SetPending(true);
        }
        ReleaseEdgeHandles(SegmentRole);
    } else {
        return false;
    }
    return true;
}

// Keeps the press point and both ends as they were at the press. DragEdge derives each position
// from these and not from the previous motion, so rounding and snapping do not add up over a drag.
// The edge must have a second vertex, which OnSegmentHandle checks.
void d2aPolygonL::StoreEdgeGrip(d2aPolyHandleL& handle, double x, double y)
{
    const d2aLineSegment* v = handle.GetSegment();
    const d2aLineSegment* n = VertexAfter(v);
    using H = d2aPolyHandleL;
    H::PropIdTmpXIH->SetValue(&handle, x);
    H::PropIdTmpYIH->SetValue(&handle, y);
    H::PropIdTmpXIV1->SetValue(&handle, v->m_x);
    H::PropIdTmpYIV1->SetValue(&handle, v->m_y);
    H::PropIdTmpXIV2->SetValue(&handle, n->m_x);
    H::PropIdTmpYIV2->SetValue(&handle, n->m_y);
}

void d2aPolygonL::DragEdge(d2aPolyHandleL& handle, double x, double y)
{
    d2aLineSegment* v = handle.GetSegment();
    d2aLineSegment* n = VertexAfter(v);
    handle.SetDragging(true);
    using H = d2aPolyHandleL;
    // Grip (5,1) on an edge from (0,0) to (10,0) gives the offsets (-5,-1) and (5,-1). With the
    // mouse at (8,4) the first end comes to (3,3); if that snaps to (4,3), x, y becomes (9,4) and
    // the second end (14,3), so the edge keeps its length and direction.
    const double gripX = H::PropIdTmpXIH->GetPropertyValue(&handle);
    const double gripY = H::PropIdTmpYIH->GetPropertyValue(&handle);
    const double d1x = H::PropIdTmpXIV1->GetPropertyValue(&handle) - gripX;
    const double d1y = H::PropIdTmpYIV1->GetPropertyValue(&handle) - gripY;
    const double d2x = H::PropIdTmpXIV2->GetPropertyValue(&handle) - gripX;
    const double d2y = H::PropIdTmpYIV2->GetPropertyValue(&handle) - gripY;
    // The edge's first vertex is the one that lands on a snap point.
    double sx = x + d1x, sy = y + d1y;
    SnapVertexPoint(sx, sy);
    x = sx - d1x;
    y = sy - d1y;
    handle.SetPosXY(x, y);
    v->SetPoint(x + d1x, y + d1y);
    n->SetPoint(x + d2x, y + d2y);
    SetPending(true);
    UpdatePinPositions(false);
}

// Submits the copy's two end points for the original's vertices. The second vertex is the one
// after originalFirst, which fits because both outlines have their vertices in the same order.
void d2aPolygonL::SubmitEdgeMove(const wxPoint2DDouble& first, const wxPoint2DDouble& second,
                                 d2aLineSegment* originalFirst)
{
    auto* original = wxDynamicCast(GetOriginal(), d2aPolygonL);
    d2aCanvasCommandProcessor* processor = m_root ? m_root->GetCanvasCommandProcessor() : nullptr;
    if (!original || !processor || !originalFirst)
        return;
    // Both ends of the edge are one step of the history.
    d2aCommandGroup* group = processor->CommandGroupStart("move vertex");
    SubmitMove(processor, original, first, originalFirst);
    SubmitMove(processor, original, second, original->VertexAfter(originalFirst));
    processor->CommandGroupEnd(group);
}

// Remaining handles are first put back on the moved vertices. Edge handles are flagged as
// released, and OnHandleEvent and SyncHandlesWithSegments pass over flagged ones.
void d2aPolygonL::ReleaseEdgeHandles(const wxString& role)
{
    SyncHandlesWithSegments();
    for (const d2aCanvasObjectPtr& child : *m_childobjects)
        if (auto* other = wxDynamicCast(child.Get(), d2aPolyHandleL); other && other->IsNamed(role))
            other->SetRelease(true);
    if (auto* original = wxDynamicCast(GetOriginal(), d2aPolygonL))
        original->UpdatePinPositions(true);
}

// ------------------------------------------------------------------ pins

void d2aPolygonL::DisconnectHandlePin(d2aPolyHandleL& handle)
{
    // Called on the first motion of a drag, so a mere click leaves the wire joined.
    d2aPin* pin = handle.GetPin();
    if (!pin || !pin->IsConnectedTo())
        return;
    if (d2aCanvasObject* owner = pin->GetParent())
        owner->DisConnectAt(pin, true);
}

// Looks for a pin within the hit margin that the handle's pin may join and submits the connection.
// Nothing happens when the pin, its generator, the shown object or the processor is missing.
void d2aPolygonL::ConnectHandlePin(d2aPolyHandleL& handle, d2aIterC& ic)
{
    d2aPin* pin = handle.GetPin();
    d2aPinClass* pinClass = pin ? pin->GetPinClass() : nullptr;
    d2aConnectionGenerator* generator = pinClass ? pinClass->GetConnectionGenerator() : nullptr;
    d2aDrawingPart* part = ic.GetDrawingPart();
    d2aCanvasCommandProcessor* processor = m_root ? m_root->GetCanvasCommandProcessor() : nullptr;
    if (!generator || !part || !part->GetShowObject() || !processor)
        return;
    // Neither the copy nor the edited object may take its own pin.
    std::vector<std::pair<d2aCanvasObject*, bool>> passedOver{{this, GetToolOwned()}};
    if (d2aCanvasObject* original = GetOriginal())
        passedOver.emplace_back(original, original->GetToolOwned());
    // The flag is borrowed for the search; the saved values go back right after it, so an object
    // that was tool-owned before remains so.
    for (const auto& [object, owned] : passedOver)
        object->SetToolOwned(true);
    d2aPin* found = generator->FindPinToConnectToPin(part->GetShowObject(), pin, ic.GetHitMarginWorld(),
                                                     d2aCanvasOFlags::Visible);
    for (const auto& [object, owned] : passedOver)
        object->SetToolOwned(owned);
    if (found && !pin->IsConnectedTo(found))
        processor->Submit(new d2aCommand_ConnectPins(pin, found));
}
