/*
 * Runs one drag of a vertex or segment on an edit copy of the polygon. OnMouseEvent turns the
 * first press or drag into EnterBusyMode, then CreateHandle hangs a handle on the copy and
 * FeedHandle passes each following event to it. The handle and the copy do the geometry, while the
 * connection generator reroutes the wires after each event. The release is fed to the handle first
 * and only then ends the busy mode, which may connect a dropped wire end. Mouse position, handle,
 * and the saved selection and reroute flags are shared by these steps.
 */
#include <derav2a/canvas/src/mastertool/d2aSimpleEditPolygonTool.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPinCommands.h>
#include <derav2a/canvas/d2aPolyHandleL.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/general/d2aRefMap.h>

#include <wx/translation.h>

// There is no default constructor, so the class has run-time type information but cannot be made
// by name.
wxIMPLEMENT_CLASS(d2aSimpleEditPolygonTool, d2aStTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aSimpleEditPolygonTool, d2aStTool)
    EVT_MOUSE_EVENTS(d2aSimpleEditPolygonTool::OnMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aSimpleEditPolygonTool::d2aSimpleEditPolygonTool(d2aStToolContr* controller, d2aPolygonL* polygon,
                                                       int index, int editMode)
    : d2aStTool(controller), m_index(index), m_editMode(editMode)
{
    if (d2aCanvasGlobals && d2aCanvasGlobals->GetArtProvider())
        SetToolCursor(d2aCanvasGlobals->GetArtProvider()->GetCursor(d2aCURSOR_ARROW));
    m_original = polygon;
    // CreateToolObjects passes this mode on to StartEdit, cut to 16 bits.
    d2aBaseTool::SetMode(1);
    if (d2aDrawingPart* part = GetDrawingPart())
        part->SetMouseEvents(false);
}

d2aSimpleEditPolygonTool::~d2aSimpleEditPolygonTool()
{
    // Pairs with the constructor: the part's mouse events are off for exactly as long as the tool
    // object lives, so a tool that is kept referenced after its stop keeps them off too.
    if (d2aDrawingPart* part = GetDrawingPart())
        part->SetMouseEvents(true);
}

wxString d2aSimpleEditPolygonTool::GetCommandGroupName() const
{
    return _("Edit polygon");
}

bool d2aSimpleEditPolygonTool::CreateToolObjects()
{
    if (!m_original)
        return false;
    // One map goes to both the polygon's StartEdit and the preparation of the wires.
    // LinkReferences has to come after both, so that it sees the copies from either side.
    d2aSmrtPtr<d2aRefMap> refs = new d2aRefMap();
    m_canvasobject = m_original->StartEdit(this, std::uint16_t(GetMode()), 1, refs.Get());
    if (!m_canvasobject)
        return false;
    if (m_connectionGenerator && GetParentObject()) {
        d2aCanvasObjectList edited;
        edited.push_back(m_original);
        m_connectionGenerator->PrepareForRerouteWires(GetParentObject(), edited, true, false, false, false,
                                                      this, refs.Get());
    }
    refs->LinkReferences(true);
    AdjustRenderOptions();
    SetTargetVisible(m_showTarget);
    m_pending = true;
    return true;
}

void d2aSimpleEditPolygonTool::CleanupToolObjects()
{
    // The drag calls RerouteWires with false as first argument; this closing call passes true. It
    // comes before the base cleanup, while the tool objects have not yet been cleaned up.
    if (m_connectionGenerator)
        m_connectionGenerator->RerouteWires(true, true);
    d2aStTool::CleanupToolObjects();
}

bool d2aSimpleEditPolygonTool::EnterBusyMode()
{
    // FinishBusyMode compares with this value and puts the selection back if the edit changed it.
    m_selectedBefore = m_original && m_original->GetSelected();
    if (m_connectionGenerator) {
        // The generator outlives this drag, so its own setting is saved here and put back on each
        // way out: a failed start, a finish and an abort.
        m_rerouteBefore = m_connectionGenerator->GetRerouteWhileDragging();
        m_connectionGenerator->SetRerouteWhileDragging(true);
    }
    if (!d2aStTool::EnterBusyMode()) {
        if (m_connectionGenerator)
            m_connectionGenerator->SetRerouteWhileDragging(m_rerouteBefore);
        return false;
    }
    // The handle does not exist yet, so the corridor can only lead to the copy at this point.
    if (d2aDrawingPart* part = GetDrawingPart(); part && m_canvasobject)
        part->SetCorridorPath(m_canvasobject.Get());
    return true;
}

void d2aSimpleEditPolygonTool::ConnectDraggedEnd()
{
    // The handle carries a pin only if CreateHandle found one at the dragged vertex, so an inner
    // vertex or a polygon that is no wire leaves at the next test. That return comes before the
    // bin flags are set, so they need no reset there.
    auto* handle = wxDynamicCast(m_handle.Get(), d2aPolyHandleL);
    d2aPin* pin = handle ? handle->GetPin() : nullptr;
    d2aDrawingPart* part = GetDrawingPart();
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (!pin || !part || !part->GetShowObject() || !processor)
        return;
    // The polygon and its copy are no candidates for their own end.
    m_original->SetBin(true);
    m_canvasobject->SetBin(true);
    // A pin with a pin class uses that class's generator even if it is null, and then nothing is
    // found. Only a pin without a class falls back to the tool's generator.
    d2aConnectionGenerator* generator =
        pin->GetPinClass() ? pin->GetPinClass()->GetConnectionGenerator() : m_connectionGenerator;
    d2aPin* found = generator ? generator->FindPinToConnectToPin(part->GetShowObject(), pin, GetHitMargin(),
                                                                 d2aCanvasOFlags::Visible)
                              : nullptr;
    // The copy's pin stands for the original's.
    d2aPin* ownPin = pin;
    if (auto* original = wxDynamicCast(pin->GetOriginal(), d2aPin))
        ownPin = original;
    // A wire end dropped back on a pin it is already connected to adds no command.
    if (found && !ownPin->IsConnectedTo(found))
        processor->Submit(new d2aCommand_ConnectPins(ownPin, found));
    m_original->SetBin(false);
    m_canvasobject->SetBin(false);
}

void d2aSimpleEditPolygonTool::FinishBusyMode(bool closeCommandGroup)
{
    if (d2aDrawingPart* part = GetDrawingPart())
        part->ClearCorridor();
    wxASSERT_MSG(GetBusy(), "GetBusy()");
    // Holds a reference to the tool until the method returns, even if the base finish drops the
    // last other one.
    d2aSmrtPtr<d2aSimpleEditPolygonTool> keep(this);
    // The connection is submitted before the base finish, which gets the request to close the
    // command group, so the drag and the connection can form one step.
    if (m_editMode == DragVertex && m_original && m_canvasobject)
        ConnectDraggedEnd();
    if (m_original && m_original->GetSelected() != m_selectedBefore)
        m_original->SetSelected(m_selectedBefore);
    if (m_connectionGenerator)
        m_connectionGenerator->SetRerouteWhileDragging(m_rerouteBefore);
    d2aStTool::FinishBusyMode(closeCommandGroup);
}

void d2aSimpleEditPolygonTool::ReleaseDraggedHandle()
{
    // Does nothing without a handle, when the handle is not dragging or outside the busy mode, so
    // callers need not check first.
    auto* handle = wxDynamicCast(m_handle.Get(), d2aPolyHandleL);
    if (!handle || !handle->GetDragging() || !GetBusy())
        return;
    wxMouseEvent release(wxEVT_LEFT_UP);
    release.SetPosition(wxPoint(m_mouseX, m_mouseY));
    // The made-up release goes straight to the handle. Sent through OnMouseEvent it would also
    // call FinishBusyMode and with it ConnectDraggedEnd. The world position is still the one of
    // the last real mouse event.
    FeedHandle(release);
}

void d2aSimpleEditPolygonTool::AbortBusyMode()
{
    // Only the release hands the drag to the polygon: without it the edit
    // copy would go with the drag, and the step kept in the history would
    // have changed nothing.
    ReleaseDraggedHandle();
    if (d2aDrawingPart* part = GetDrawingPart())
        part->ClearCorridor();
    if (m_connectionGenerator)
        m_connectionGenerator->SetRerouteWhileDragging(m_rerouteBefore);
    // Calls the base finish directly, not this class's override, so an aborted wire end is not
    // connected to a pin it happens to lie on.
    d2aStTool::FinishBusyMode(true);
}

void d2aSimpleEditPolygonTool::DoStopTool(bool abort)
{
    // While the corridor still leads the release to the handle.
    if (abort)
        ReleaseDraggedHandle();
    if (d2aDrawingPart* part = GetDrawingPart())
        part->ClearCorridor();
    d2aStTool::DoStopTool(abort);
}

d2aPin* d2aSimpleEditPolygonTool::EndPinAt(const d2aPolyHandleL& handle) const
{
    // A dragged wire end takes its pin along, so that the release can
    // connect it where it is dropped.
    auto* wire = wxDynamicCast(m_original.Get(), d2aWirePolylineL);
    if (!wire)
        return nullptr;
    // The positions must be exactly equal, with no hit margin. If both ends lie on the same point,
    // the begin pin is taken.
    for (d2aPin* pin : {wire->FindBeginPin(), wire->FindEndPin()})
        if (pin && pin->GetPosition() == handle.GetPosition())
            return pin;
    return nullptr;
}

void d2aSimpleEditPolygonTool::CreateHandle(d2aPolygonL& copy, const wxMouseEvent& mouse)
{
    d2aVertexList::iterator position;
    d2aVertexList* list = copy.GetSegmentsForIndex(m_index);
    // If m_index names no segment of the copy, no handle is made. FeedHandle then does nothing,
    // and the release still ends the busy mode.
    if (!list || !copy.GetSegmentAt(position, m_index) || position == list->end())
        return;
    d2aLineSegment* segment = position->Get();
    d2aPolyHandleL* handle = nullptr;
    switch (m_editMode) {
    case DragVertex:
        // Only this mode gives the handle a pin; the other two pass the pressed world point
        // instead.
        handle = new d2aPolyHandleL(&copy, segment, nullptr, "__index__");
        handle->SetPin(EndPinAt(*handle));
        break;
    case DragSegment:
        handle = new d2aPolyHandleL(&copy, segment, nullptr, "__segment__", m_xWorld, m_yWorld);
        break;
    case InsertVertex:
        // Alt held at the press makes the insert mode drag the whole segment. The key is read only
        // here, so pressing or letting go of it later in the drag changes nothing.
        handle = new d2aPolyHandleL(&copy, segment, nullptr, mouse.AltDown() ? "__segment__" : "__insert__",
                                    m_xWorld, m_yWorld);
        break;
    default:
        wxFAIL_MSG("unknown edit mode");
        return;
    }
    m_handle = handle;
    handle->SetBin2(true);
    handle->SetLayer(copy.GetLayer());
    handle->SetPrerenderaschild(false);
    handle->SetPending(true);
    // The handle becomes a child of the copy and takes its layer, and the copy is set to show its
    // children, so both are drawn and hit together.
    copy.Append(handle);
    copy.SetVisiblechilds(true);
    copy.SetChildrenOnSameLayer(true);
    copy.Update(0);
    copy.SetPending(true);
}

void d2aSimpleEditPolygonTool::FeedHandle(wxMouseEvent& event)
{
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aPolygonL);
    auto* handle = wxDynamicCast(m_handle.Get(), d2aPolyHandleL);
    d2aDrawingPart* part = GetDrawingPart();
    if (!copy || !handle || !part)
        return;
    copy->SetHandleIndex(handle, m_index);
    // The corridor set in EnterBusyMode leads to the copy and is older than the handle, so a press
    // drops it before the event is processed. Motion and release leave the corridor as it is.
    if (event.GetEventType() == wxEVT_LEFT_DOWN)
        part->ClearCorridor();
    bool processed = false;
    part->ProcessCanvasObjectEvent(event, processed, m_xWorld, m_yWorld, 5);

    // Runs after the event was processed, so the wires follow the position the handle has just
    // reached.
    if (m_connectionGenerator)
        m_connectionGenerator->RerouteWires(false, true);
}

void d2aSimpleEditPolygonTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    m_mouseX = event.GetX();
    m_mouseY = event.GetY();
    if (d2aDrawer2D* drawer = GetDrawer2D()) {
        const d2aAffineMatrix& matrix = drawer->GetWorldToDevice();
        // Undoes the shift and scale of the world-to-device matrix. With a shift of 100 and a
        // scale of 2, a mouse x of 300 gives (300 - 100) / 2 = 100 in the world.
        m_xWorld = (m_mouseX - matrix.GetValue(2, 0)) / matrix.GetValue(0, 0);
        m_yWorld = (m_mouseY - matrix.GetValue(2, 1)) / matrix.GetValue(1, 1);
    }
    const wxEventType type = event.GetEventType();
    const bool press = type == wxEVT_LEFT_DOWN;
    const bool drag = type == wxEVT_MOTION && event.Dragging();
    // A drag motion starts the edit as well as a press does, so the tool also works if it never
    // sees the press itself.
    if ((press || drag) && !GetBusy()) {
        if (!EnterBusyMode())
            return;

        auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aPolygonL);
        if (!copy)
            return;
        // The copy's segments are in its own coordinates.
        d2aAffineMatrix inverse = copy->GetTransformMatrix();
        inverse.Invert();
        wxPoint2DDouble local(m_xWorld, m_yWorld);
        inverse.TransformPoint(local);
        // The found index serves only as a hit test; the segment to edit is the one given to the
        // constructor. On a miss the tool stays busy without a handle until the release.
        if (copy->FindSegmentIndexAt(local, GetHitMargin()) < 0)
            return;
        CreateHandle(*copy, event);
        FeedHandle(event);
        return;
    }
    // The handle must get the release before FinishBusyMode runs, because ConnectDraggedEnd looks
    // for a pin where the dragged end was left.
    if ((press || drag || type == wxEVT_LEFT_UP) && GetBusy() && m_handle)
        FeedHandle(event);
    if (type == wxEVT_LEFT_UP && GetBusy())
        FinishBusyMode(true);
}
