/*
 * Turns mouse motion into a decision and a left press into the tool that carries it out. While no
 * tool is busy, motion without a button hit-tests the drawing and lets DecideMode store the mode,
 * the hit object and the cursor. A press then uses what the last motion or key left there and does
 * not decide again. Drags and copies of the selection are pushed here; skipped events go on to the
 * base class handlers.
 */
#include <derav2a/canvas/src/mastertool/d2aMasterDrawSelectFirst.h>

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

wxIMPLEMENT_CLASS(d2aMasterDrawSelectFirst, d2aMasterDrawBase);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aMasterDrawSelectFirst, d2aMasterDrawBase)
    EVT_MOUSE_EVENTS(d2aMasterDrawSelectFirst::OnMouseEvent)
    EVT_CHAR(d2aMasterDrawSelectFirst::OnChar)
    EVT_KEY_DOWN(d2aMasterDrawSelectFirst::OnKeyDown)
    EVT_KEY_UP(d2aMasterDrawSelectFirst::OnKeyUp)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aMasterDrawSelectFirst::d2aMasterDrawSelectFirst(d2aStToolContr* controller)
    : d2aMasterDrawBase(controller)
{
    // The flags are added to the controller's switches, so those already set stay on.
    if (controller)
        controller->SetSwitches(controller->GetSwitches() | d2aStToolContr::IgnoreKeys |
                                d2aStToolContr::NoMouseModeTools);
}

d2aMasterDrawSelectFirst::~d2aMasterDrawSelectFirst() = default;

void d2aMasterDrawSelectFirst::DecideMode(d2aCanvasObject* hit, bool shift, bool control)
{
    ClearDecision();
    m_mode = ModeSelect;
    ShowCursor(d2aCURSOR_SELECT);
    // Space is tested before the hit, so zoom is offered over empty space too.
    if (m_spaceDown) {
        ShowCursor(d2aCURSOR_ZOOM);
        m_mode = ModeZoom;
        return;
    }
    if (!hit) {
        ShowToolCursor();
        return;
    }
    // Back to ModeNone, so that the test after the wire part can tell whether DecideWirePart chose
    // anything. With ModeSelect left in place, pins and dragging would never be reached.
    m_mode = ModeNone;
    m_hitObject = hit;
    d2aDrawingPart* part = GetDrawingPart();
    if (d2aConnectionGenerator* generator = Generator())
        generator->SetPinsToBeginState(part->GetShowObject(), d2aCanvasOFlags::Visible);
    if (m_vertexKeyDown && NearestWireHit(m_hitEvent))
        DecideWirePart();
    if (m_mode != ModeNone)
        return;
    // Pins come before the selection: a press on a pin of a selected object starts a wire, not a
    // drag. Shift or Control turns this off.
    if (!shift && !control) {
        if (d2aPin* pin = StartPinAtTool()) {
            DecideStartPin(pin);
            return;
        }
    }
    if (!shift && hit->GetDraggable() && hit->GetSelected()) {
        m_hitObject = hit;
        if (control) {
            ShowCursor(d2aCURSOR_COPY);
            m_mode = ModeCopySelection;
        } else {
            ShowCursor(d2aCURSOR_DRAG);
            m_mode = ModeDragSelection;
        }
        return;
    }
    if (shift && hit->GetDraggable())
        ShowCursor(d2aCURSOR_SELECT);
    m_hitObject = hit;
    m_mode = ModeSelect;
}

void d2aMasterDrawSelectFirst::OnMouseEvent(wxMouseEvent& event)
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!GetActive() || !part) {
        event.Skip();
        return;
    }
    m_mouseX = event.GetX();
    m_mouseY = event.GetY();
    const wxPoint2DDouble world = part->DeviceToWorld(m_mouseX, m_mouseY);
    m_xWorld = world.m_x;
    m_yWorld = world.m_y;
    part->Update(d2aUPD_PENDING);
    // The hit test needs the world point set above, and it fills m_hitEvent, which DecideMode
    // reads for the wire parts.
    d2aCanvasObject* hit = HitTestAtTool(true);
    const wxEventType type = event.GetEventType();
    if (GetBusy()) {
        event.Skip();
        return;
    }
    if (type == wxEVT_LEFT_DCLICK && hit) {
        ShowCursor(d2aCURSOR_ARROW);
        m_hitObject = hit;
        if (CountSelectedChildren() > 1) {
            m_mode = ModeMultiEdit;
            PushMultiEditTool();
        } else {
            m_mode = ModeEdit;
            PushEditTool(hit);
        }
        return;
    }
    // With a button held the decision stays as it was at the press.
    if (type == wxEVT_MOTION && !event.Dragging()) {
        DecideMode(hit, event.ShiftDown(), event.ControlDown());
    } else if (type == wxEVT_LEFT_DOWN) {
        switch (m_mode) {
        case ModeDrag:
        case ModeCopy:
        case ModeUnused:
            // Decided by a key (Control): nothing until the mouse moves.
            return;
        case ModeDragSelection:
            PushDragMultiTool(m_hitObject.Get(), false);
            break;
        case ModeCopySelection:
            PushCopyMultiTool(m_hitObject.Get());
            break;
        default:
            // Modes 0 to 18 except ModeWindowSelect (5) stay as they are for the base;
            // ModeMoveWirePin (19), for one, becomes ModeNone.
            if (m_mode < ModeNone || m_mode > ModeMovePin || m_mode == ModeWindowSelect)
                m_mode = ModeNone;
            break;
        }
    } else if (type == wxEVT_RIGHT_DOWN) {
        PushZoomTool();
    }
    event.Skip();
}

void d2aMasterDrawSelectFirst::OnKeyDown(wxKeyEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    switch (event.GetKeyCode()) {
    case WXK_SPACE:
        m_spaceDown = true;
        m_mode = ModeZoom;
        m_hitObject = nullptr;
        return;
    case WXK_SHIFT:
        return;
    case WXK_CONTROL:
        // Without a hit object this mode only marks the key: a press is swallowed until the next
        // motion decides between copying and selecting.
        m_mode = ModeCopy;
        m_hitObject = nullptr;
        return;
    default:
        event.Skip();
    }
}

void d2aMasterDrawSelectFirst::OnKeyUp(wxKeyEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    switch (event.GetKeyCode()) {
    case WXK_SPACE:
        m_spaceDown = false;
        m_mode = ModeZoom;
        m_hitObject = nullptr;
        return;
    case WXK_SHIFT:
        return;
    default:
        event.Skip();
    }
}

void d2aMasterDrawSelectFirst::OnChar(wxKeyEvent& event)
{
    // Space is handled by OnKeyDown and OnKeyUp, so its character stops here.
    if (event.GetKeyCode() != WXK_SPACE)
        event.Skip();
}
