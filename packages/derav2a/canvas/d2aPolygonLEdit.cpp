// Vertex editing of polygons on their edit copies: the vertex handles made
// at the edit start, kept on their vertices, and the keys of the copy.
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPolyHandleL.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aShape.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSegmentCommands.h>

#include <wx/event.h>
#include <wx/log.h>

#include <vector>

// clang-format off
wxBEGIN_EVENT_TABLE(d2aPolygonL, d2aCanvasObject)
    EVT_CANVAS_OBJECT_ENTER_EVENT(d2aPolygonL::OnEnterObject)
    EVT_CANVAS_OBJECT_LEAVE_EVENT(d2aPolygonL::OnLeaveObject)
    EVT_CHAR(d2aPolygonL::OnPolygonChar)
    EVT_CANVAS_OBJECT_MOUSE_EVENT(d2aPolygonL::OnPolygonMouseEvent)
    EVT_CANVAS_HANDLE_MOUSE_EVENT(d2aPolygonL::OnHandleEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    d2aSegmentArgs ArgsOf(d2aCanvasObject * object, const wxPoint2DDouble& point, d2aLineSegment* segment)
    {
        d2aSegmentArgs args;
        args.object = object;
        args.x = point.m_x;
        args.y = point.m_y;
        args.segment = segment;
        return args;
    }

} // namespace

// Does nothing when the context has no drawing part or there is no art provider, so callers need
// no checks.
void d2aPolygonL::ShowCursor(d2aIterC& ic, int id)
{
    d2aDrawingPart* part = ic.GetDrawingPart();
    if (part && d2aCanvasGlobals && d2aCanvasGlobals->GetArtProvider())
        part->SetCursor(d2aCanvasGlobals->GetArtProvider()->GetCursor(id));
}

// An arc vertex gets two of these on the same segment; arcMid marks the one at the arc's mid
// point.
void d2aPolygonL::AddVertexHandle(d2aLineSegment* segment, d2aLineSegment* originalSegment,
                                  const wxString& name, double x, double y, bool arcMid)
{
    auto* handle = new d2aPolyHandleL(this, segment, originalSegment, name, x, y);
    handle->SetArcMid(arcMid);
    handle->SetLayer(m_layer);
    handle->SetBin2(true);
    Append(handle);
}

// In VertexMode gives the edit copy a handle for each vertex, and a second one for an arc's mid
// point. Other modes go to the base with rotation and skew allowed. An object that is not editable
// returns false.
bool d2aPolygonL::DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle)
{
    m_vertexEditing = editmode == VertexMode;
    if (!GetEditable())
        return false;
    if (editmode != VertexMode) {
        PropIdAllowrotation->SetValue(this, true);
        PropIdAllowskew->SetValue(this, true);
        return d2aCanvasObject::DoStartEdit(editmode, editstyle);
    }
    // The edit counts as started, but without handles and without switching on the editing render
    // here.
    if (editstyle & NoVertexHandles)
        return true;
    SetVisiblechilds(true);
    SetChildrenOnSameLayer(true);
    auto* original = wxDynamicCast(GetOriginal(), d2aPolygonL);
    d2aVertexList* originals = original ? original->GetSegments() : nullptr;
    // Walked in step with the copy's vertices to pair each with its counterpart; the default
    // iterator is not touched when there is no original.
    auto other = originals ? originals->begin() : d2aVertexList::iterator();
    for (const d2aLineSegmentPtr& segment : *m_segments) {
        // A copy and its original have the same vertices; without the
        // original the handle edits the copy alone.
        d2aLineSegment* originalSegment = nullptr;
        if (originals && other != originals->end())
            originalSegment = (other++)->Get();
        AddVertexHandle(segment.Get(), originalSegment, "__index__", segment->m_x, segment->m_y, false);
        if (segment->GetArc()) {
            const wxPoint2DDouble mid = static_cast<d2aArcSegment*>(segment.Get())->GetMidPoint();
            AddVertexHandle(segment.Get(), originalSegment, "__indexarc__", mid.m_x, mid.m_y, true);
        }
    }
    // Comes after the loop, since it works on handles that are already children. StartEdgeHandle
    // clears the same flag on its own handle.
    m_childobjects->SetSpecificFlags(false, d2aCanvasOFlags::Prerenderaschild, "d2aPolyHandleL");
    SetEditingRender(true);
    Update(UpdateAll);
    SetPending(true);
    return true;
}

// Pairs the handle with the vertices at the same index in copy and original, so both must keep the
// same order. An index not found in the copy leaves the handle as it was; one not found in the
// original gives a null original vertex, and edits then stay on the copy.
void d2aPolygonL::SetHandleIndex(d2aPolyHandleL* handle, int index)
{
    d2aVertexList::iterator position;
    if (!GetSegmentAt(position, index))
        return;
    d2aLineSegment* originalSegment = nullptr;
    if (auto* original = wxDynamicCast(GetOriginal(), d2aPolygonL)) {
        d2aVertexList::iterator originalPosition;
        if (original->GetSegmentAt(originalPosition, index))
            originalSegment = originalPosition->Get();
    }
    handle->SetSegments(position->Get(), originalSegment);
}

// Puts handles back on their vertices after the outline has moved under them. Released handles and
// those without a vertex are passed over.
void d2aPolygonL::SyncHandlesWithSegments()
{
    if (!HasChildren())
        return;
    for (const d2aCanvasObjectPtr& child : *m_childobjects) {
        auto* handle = wxDynamicCast(child.Get(), d2aPolyHandleL);
        if (!handle || handle->GetRelease() || !handle->GetSegment())
            continue;
        const d2aLineSegment* segment = handle->GetSegment();
        // Both handles of an arc vertex share the segment; the arc-mid flag decides which of its
        // two points is meant.
        const wxPoint2DDouble at = segment->GetArc() && handle->GetArcMid()
                                       ? static_cast<const d2aArcSegment*>(segment)->GetMidPoint()
                                       : segment->GetPoint();
        handle->SetPosXY(at.m_x, at.m_y);
    }
}

void d2aPolygonL::OnEnterObject(d2aCanvasObjectMouseEvent& event)
{
    // An edit copy shows handles on its vertices, so hovering leaves its markers alone.
    if (VertexMarkersOnHover && !(GetEditable() && GetEditingRender())) {
        SetShowVertexMarkers(true);
        SetPending(true);
    }
    // Tips and cursors of every object follow.
    event.Skip();
}

void d2aPolygonL::OnLeaveObject(d2aCanvasObjectMouseEvent& event)
{
    if (VertexMarkersOnHover && !(GetEditable() && GetEditingRender())) {
        SetShowVertexMarkers(false);
        SetPending(true);
    }
    event.Skip();
}

void d2aPolygonL::OnPolygonChar(wxKeyEvent& event)
{
    // On an edit copy Delete is consumed even if nothing gets removed.
    if (GetEditingRender() && event.GetKeyCode() == WXK_DELETE) {
        DeleteMarkedAndSelected();
        return;
    }
    // Tab switches between the box handles (0) and the vertices (1).
    if (!d2aShape::SwitchEditModeOnTab(*this, event))
        event.Skip();
}

// ------------------------------------------------------------- vertex drags

void d2aPolygonL::OnHandleEvent(d2aHandleMouseEvent& event)
{
    // The cheapest tests first: every motion of a drag comes here.
    d2aIterC* ic = event.GetIterC();
    auto* handle = m_vertexEditing && ic ? wxDynamicCast(event.GetEventObject(), d2aPolyHandleL) : nullptr;
    // Released handles can still be among the children; their events are passed on and edit
    // nothing.
    if (!handle || handle->GetRelease() || !GetEditingRender()) {
        event.Skip();
        return;
    }
    // The context stands at this copy's level: the point in its coordinates.
    double x = 0, y = 0;
    ic->GetInverseTransform().TransformPoint(event.GetX(), event.GetY(), x, y);
    // Static, so that the strings are not built again for each motion event.
    static const wxString vertexRole("__index__");
    static const wxString arcRole("__indexarc__");
    const wxMouseEvent& mouse = event.GetMouseEvent();
    // Vertex handles first: they take the most events. Edge handles snap in
    // their own ways.
    bool taken = true;
    if (handle->IsNamed(vertexRole)) {
        SnapVertexPoint(x, y);
        taken = OnVertexHandle(*handle, mouse, *ic, x, y);
    } else if (handle->IsNamed(arcRole)) {
        SnapVertexPoint(x, y);
        taken = OnArcHandle(*handle, mouse, x, y);
    } else if (handle->IsNamed(InsertRole)) {
        taken = OnInsertHandle(*handle, mouse, *ic, x, y);
    } else if (handle->IsNamed(SegmentRole)) {
        taken = OnSegmentHandle(*handle, mouse, *ic, x, y);
    } else {
        taken = false;
    }
    if (!taken)
        event.Skip();
}

// Changes x and y in place; without snap or a restriction engine they stay as they came.
void d2aPolygonL::SnapVertexPoint(double& x, double& y) const
{
    if (!GetSnap())
        return;
    d2aHabitat* habitat = GetHabitat();
    if (habitat && habitat->GetRestrictionEngine())
        habitat->GetRestrictionEngine()->RestrictPoint(x, y, VertexSnapFeatures);
}

// The press opens a command group, motions move the copy, and the release submits the move to the
// original, looks for a pin to join and closes the group, so that the drag is one step of the
// history. The point comes in already snapped. With Alt a press deletes the vertex instead.
bool d2aPolygonL::OnVertexHandle(d2aPolyHandleL& handle, const wxMouseEvent& mouse, d2aIterC& ic, double x,
                                 double y)
{
    // With Alt held every event is the quick delete's.
    if (mouse.AltDown()) {
        ShowCursor(ic, d2aCURSOR_DELETEVERTEX);
        if (!mouse.LeftDown())
            return true;
        // The Delete key keeps two vertices; so does the quick delete.
        if (!KeepsTwoVertices())
            return true;
        RemoveVertexOf(handle);
        ic.SetCorridorPath();
        if (d2aDrawingPart* part = ic.GetDrawingPart())
            part->PopCursor();
    } else if (mouse.LeftDown()) {
        // The group stays on the handle until EndMoveGroup closes it, at the release or at the
        // latest in DoEndEdit.
        if (d2aCanvasCommandProcessor* processor = m_root ? m_root->GetCanvasCommandProcessor() : nullptr)
            handle.SetCommandGroup(processor->CommandGroupStart("move vertex"));
        ShowCursor(ic, d2aCURSOR_DRAGVERTEX);
    } else if (mouse.Dragging()) {
        // A wire end leaves what it was joined to as soon as it moves.
        if (!handle.GetDragging())
            DisconnectHandlePin(handle);
        DragVertex(handle, x, y);
    } else if (mouse.LeftUp() && handle.GetDragging()) {
        // The order matters: the move updates the original's pins before a partner is sought, and
        // both commands must be submitted before the group is closed.
        CommitVertexMove(handle);
        ConnectHandlePin(handle, ic);
        EndMoveGroup(handle);
    } else if (mouse.LeftUp()) {
        // A click selects the vertex for the Delete key; a handle that is
        // not Selectable stays as it is (SetSelected checks).
        handle.SetSelected(!handle.GetSelected());
        EndMoveGroup(handle);
    } else if (!mouse.Moving()) {
        // Other buttons and the wheel are for the handlers after this one.
        return false;
    }
    return true;
}

// Moves the handle and the copy's vertex; the original waits for CommitVertexMove. The dragging
// flag tells a release from a click and limits the parting of the pin to the first motion.
void d2aPolygonL::DragVertex(d2aPolyHandleL& handle, double x, double y)
{
    // Moving the vertex marks the copy pending.
    handle.SetDragging(true);
    handle.SetPosXY(x, y);
    SetPosXYSegment(handle.GetSegment(), x, y, false);
    UpdatePinPositions(false);
}

// Submits the point that the copy's vertex has, which is the last snapped drag position and not
// the point of the release event.
void d2aPolygonL::CommitVertexMove(d2aPolyHandleL& handle)
{
    handle.SetDragging(false);
    const d2aLineSegment* segment = handle.GetSegment();
    auto* original = wxDynamicCast(GetOriginal(), d2aPolygonL);
    d2aCanvasCommandProcessor* processor = m_root ? m_root->GetCanvasCommandProcessor() : nullptr;
    if (processor && original && handle.GetOriginalSegment())
        processor->Submit(
            new d2aCommand_MoveSegment(ArgsOf(original, segment->GetPoint(), handle.GetOriginalSegment())));
    handle.SetPosXY(segment->m_x, segment->m_y);
    if (original)
        original->UpdatePinPositions(true);
}

// Drags the mid point that bends the arc while its end vertex stays. Presses are not taken, nor is
// a handle whose segment is no arc.
bool d2aPolygonL::OnArcHandle(d2aPolyHandleL& handle, const wxMouseEvent& mouse, double x, double y)
{
    auto* arc = dynamic_cast<d2aArcSegment*>(handle.GetSegment());
    if (!arc || !(mouse.Dragging() || mouse.LeftUp()))
        return false;
    if (mouse.Dragging()) {
        arc->m_midX = x;
        arc->m_midY = y;
        SetPending(true);
        // Copies keep x and y out of the call. SyncHandlesWithSegments then puts the handle on the
        // arc's own mid point.
        double hx = x, hy = y;
        handle.SetPosXYRestrict(hx, hy);
        SyncHandlesWithSegments();
        UpdatePinPositions(false);
    } else if (mouse.LeftUp()) {
        auto* original = wxDynamicCast(GetOriginal(), d2aPolygonL);
        d2aCanvasCommandProcessor* processor = m_root ? m_root->GetCanvasCommandProcessor() : nullptr;
        if (processor && original && handle.GetOriginalSegment())
            processor->Submit(new d2aCommand_MoveMidSegment(
                ArgsOf(original, arc->GetMidPoint(), handle.GetOriginalSegment())));
        handle.SetPosXY(arc->m_midX, arc->m_midY);
        if (original)
            original->UpdatePinPositions(true);
    }
    return true;
}

void d2aPolygonL::EndMoveGroup(d2aPolyHandleL& handle)
{
    d2aCommandGroup* group = handle.GetCommandGroup();
    // Cleared first, so that a later call from DoEndEdit finds no group to end twice.
    handle.SetCommandGroup(nullptr);
    d2aCanvasCommandProcessor* processor = m_root ? m_root->GetCanvasCommandProcessor() : nullptr;
    if (!group || !processor)
        return;
    // A click moved nothing: it leaves no empty step in the history.
    if (group->GetCommands().empty())
        processor->CommandGroupAbandon(group);
    else
        processor->CommandGroupEnd(group);
}

void d2aPolygonL::DoEndEdit()
{
    // A press whose release never came (the edit ended, the mouse was taken
    // away) leaves no group open behind it.
    if (HasChildren())
        for (const d2aCanvasObjectPtr& child : *m_childobjects)
            if (auto* handle = wxDynamicCast(child.Get(), d2aPolyHandleL);
                handle && handle->GetCommandGroup())
                EndMoveGroup(*handle);
    // From now on OnHandleEvent passes on what still reaches the handles.
    m_vertexEditing = false;
    d2aCanvasObject::DoEndEdit();
}

// ------------------------------------------------------------------ delete

bool d2aPolygonL::KeepsTwoVertices() const
{
    // Asked before a removal: of three vertices one may go, of two none, and the refusal is
    // logged.
    if (m_segments->size() > 2)
        return true;
    wxLogWarning(_("stopped removing segment or vertexes, object should keep at least one segment"));
    return false;
}

// Takes the vertex from the original by a command and from the copy directly, so the two outlines
// keep matching by index. Callers ask KeepsTwoVertices first.
void d2aPolygonL::RemoveVertexOf(d2aPolyHandleL& handle)
{
    auto* original = wxDynamicCast(GetOriginal(), d2aPolygonL);
    d2aCanvasCommandProcessor* processor = m_root ? m_root->GetCanvasCommandProcessor() : nullptr;
    if (processor && original && handle.GetOriginalSegment()) {
        d2aCommand_RemoveSegment::Args args;
        args.object = original;
        args.segment = handle.GetOriginalSegment();
        processor->Submit(new d2aCommand_RemoveSegment(args));
    }
    double x = 0, y = 0;
    RemoveSegment(x, y, handle.GetSegment(), false);
    // Both handles of an arc vertex go with it.
    for (const d2aCanvasObjectPtr& child : *m_childobjects)
        if (auto* other = wxDynamicCast(child.Get(), d2aPolyHandleL);
            other && other->GetSegment() == handle.GetSegment())
            other->SetRelease(true);
}

// Collapses the marked edges first and removes the selected vertices after that. Both loops ask
// KeepsTwoVertices before each removal and stop when it refuses; what was removed until then stays
// removed.
void d2aPolygonL::DeleteMarkedAndSelected()
{
    if (!KeepsTwoVertices() || !HasChildren())
        return;
    auto* original = wxDynamicCast(GetOriginal(), d2aPolygonL);
    d2aCanvasCommandProcessor* processor = m_root ? m_root->GetCanvasCommandProcessor() : nullptr;
    // Smart pointers keep the handles alive whatever happens to the child list during the loops.
    // Arc-mid handles are left out, as their vertex has a handle of its own.
    std::vector<d2aSmrtPtr<d2aPolyHandleL>> handles;
    for (const d2aCanvasObjectPtr& child : *m_childobjects)
        if (auto* handle = wxDynamicCast(child.Get(), d2aPolyHandleL);
            handle && !handle->GetArcMid() && handle->GetSegment())
            handles.push_back(handle);
    auto handleOf = [&handles](const d2aLineSegment* segment) -> d2aPolyHandleL* {
        for (const auto& handle : handles)
            if (!handle->GetRelease() && handle->GetSegment() == segment)
                return handle.Get();
        return nullptr;
    };

    // Marked edges collapse onto their middles: the vertex after the edge
    // moves there and the edge's first vertex goes.
    const bool closed = IsClosedOutline();
    // Later marks work on points already moved. With (0,0), (4,0), (8,0), (8,8) and the first two
    // edges marked, the first collapse moves the second vertex to (2,0) and the next one moves the
    // third to (5,0), leaving (5,0) and (8,8).
    for (const auto& handle : handles) {
        d2aLineSegment* v = handle->GetSegment();
        if (handle->GetRelease() || !v->m_mark)
            continue;
        // Looked up anew in each pass, as removals shift the indices.
        const int index = GetIndexSegment(v);
        const int count = int(m_segments->size());
        // In an open outline no edge leaves the last vertex, so a mark there is passed over.
        if (index < 0 || (!closed && index == count - 1))
            continue;
        if (!KeepsTwoVertices())
            break;
        // Wraps in a closed outline: with 4 vertices the edge from index 3 ends at index 0. Taken,
        // like the middle, before the removal changes the list.
        d2aLineSegment* w = m_segments->Item(size_t((index + 1) % count));
        d2aPolyHandleL* next = handleOf(w);
        const wxPoint2DDouble middle((v->m_x + w->m_x) / 2, (v->m_y + w->m_y) / 2);
        RemoveVertexOf(*handle);
        if (processor && original && next && next->GetOriginalSegment())
            processor->Submit(
                new d2aCommand_MoveSegment(ArgsOf(original, middle, next->GetOriginalSegment())));
        // The copy gets the same point as the original, and the handle is moved by hand, as no
        // SyncHandlesWithSegments follows here.
        w->SetPoint(middle.m_x, middle.m_y);
        if (next)
            next->SetPosXY(middle.m_x, middle.m_y);
    }
    // Vertices that went with a marked edge have released handles and are not removed twice.
    for (const auto& handle : handles) {
        if (handle->GetRelease() || !handle->GetSelected())
            continue;
        if (!KeepsTwoVertices())
            break;
        RemoveVertexOf(*handle);
    }
    SetPending(true);
    if (original)
        original->UpdatePinPositions(true);
}
