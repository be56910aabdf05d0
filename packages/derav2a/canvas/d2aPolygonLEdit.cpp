// Vertex editing of polygons on their edit copies: the vertex handles made
// at the edit start, kept on their vertices, and the keys of the copy.
#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aPolyHandleL.h>
#include <derav2a/canvas/d2aPolygonL.h>

#include <wx/event.h>

// clang-format off
wxBEGIN_EVENT_TABLE(d2aPolygonL, d2aCanvasObject)
    EVT_CANVAS_OBJECT_ENTER_EVENT(d2aPolygonL::OnEnterObject)
    EVT_CANVAS_OBJECT_LEAVE_EVENT(d2aPolygonL::OnLeaveObject)
    EVT_CHAR(d2aPolygonL::OnPolygonChar)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // The edit mode that edits vertices.
    constexpr std::uint16_t VertexMode = 1;
    // The edit style bit that leaves the vertices without handles.
    constexpr std::uint16_t NoVertexHandles = 2;

} // namespace

void d2aPolygonL::AddVertexHandle(d2aLineSegment* segment, d2aLineSegment* originalSegment,
                                  const wxString& name, double x, double y, bool arcMid)
{
    auto* handle = new d2aPolyHandleL(this, segment, originalSegment, name, x, y);
    handle->SetArcMid(arcMid);
    handle->SetLayer(m_layer);
    handle->SetBin2(true);
    Append(handle);
}

bool d2aPolygonL::DoStartEdit(std::uint16_t editmode, std::uint16_t editstyle)
{
    if (!GetEditable())
        return false;
    if (editmode != VertexMode) {
        PropIdAllowrotation->SetValue(this, true);
        PropIdAllowskew->SetValue(this, true);
        return d2aCanvasObject::DoStartEdit(editmode, editstyle);
    }
    if (editstyle & NoVertexHandles)
        return true;
    SetVisiblechilds(true);
    SetChildrenOnSameLayer(true);
    auto* original = wxDynamicCast(GetOriginal(), d2aPolygonL);
    d2aVertexList* originals = original ? original->GetSegments() : nullptr;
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
    m_childobjects->SetSpecificFlags(false, d2aCanvasOFlags::Prerenderaschild, "d2aPolyHandleL");
    SetEditingRender(true);
    Update(UpdateAll);
    SetPending(true);
    return true;
}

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

void d2aPolygonL::SyncHandlesWithSegments()
{
    if (!HasChildren())
        return;
    for (const d2aCanvasObjectPtr& child : *m_childobjects) {
        auto* handle = wxDynamicCast(child.Get(), d2aPolyHandleL);
        if (!handle || handle->GetRelease() || !handle->GetSegment())
            continue;
        const d2aLineSegment* segment = handle->GetSegment();
        const wxPoint2DDouble at = segment->GetArc() && handle->GetArcMid()
                                       ? static_cast<const d2aArcSegment*>(segment)->GetMidPoint()
                                       : segment->GetPoint();
        handle->SetPosXY(at.m_x, at.m_y);
    }
}

void d2aPolygonL::OnEnterObject(d2aCanvasObjectMouseEvent& event)
{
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
    if (!GetEditingRender() || event.GetKeyCode() != WXK_TAB) {
        event.Skip();
        return;
    }
    // Tab switches between the box handles (0) and the vertices (1); any
    // other mode goes back to 0.
    if (!FindLocalProperty(PropIdEditmode))
        return;
    const std::uint16_t mode = PropIdEditmode->GetPropertyValue(this) + 1;
    ReStartEdit(mode > VertexMode ? 0 : mode);
}
