/*
 * Turns the tool's point and the held keys into a mode, a hit object and a cursor. Mouse events,
 * modifier keys, W, the release of Space and activation all lead to DecideHover, whose first
 * matching case wins: Space, Shift, a wire part, a start pin, then the object. The key handlers
 * keep m_spaceDown and m_wireEdit, which a later decision reads, so they change them before they
 * decide again.
 */
#include <derav2a/canvas/src/mastertool/d2aMasterTagGroups.h>

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aWirePolylineL.h>

wxIMPLEMENT_CLASS(d2aMasterTagGroups, d2aMasterDrawBase);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aMasterTagGroups, d2aMasterDrawBase)
    EVT_MOUSE_EVENTS(d2aMasterTagGroups::OnMouseEvent)
    EVT_CHAR(d2aMasterTagGroups::OnChar)
    EVT_KEY_DOWN(d2aMasterTagGroups::OnKeyDown)
    EVT_KEY_UP(d2aMasterTagGroups::OnKeyUp)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aMasterTagGroups::d2aMasterTagGroups(d2aStToolContr* controller)
    : d2aMasterDrawBase(controller)
{
}

d2aMasterTagGroups::~d2aMasterTagGroups() = default;

wxString d2aMasterTagGroups::GetToolName() const
{
    const wxString name = d2aMasterDrawBase::GetToolName();
    return m_wireEdit ? name + _(" Wires") : name;
}

void d2aMasterTagGroups::DecideHover(bool control, bool shift)
{
    ClearDecision();
    if (m_spaceDown) {
        m_mode = ModeZoom;
        ShowCursor(d2aCURSOR_ZOOM);
        return;
    }
    // The pins offered at the last hover go first, so that none is hit.
    if (d2aConnectionGenerator* generator = Generator(); generator && GetDrawingPart())
        generator->SetPinsToBeginState(GetDrawingPart()->GetShowObject(), d2aCanvasOFlags::Visible);
    d2aCanvasObject* hit = HitTestAtTool();
    if (shift) {
        // Shift adds to the selection: the band or the select tool.
        m_hitObject = hit;
        m_mode = ModeSelect;
        ShowCursor(hit ? d2aCURSOR_SELECT : d2aCURSOR_ARROW);
        return;
    }
    // A pin offered on a wire stands for the wire.
    d2aCanvasObject* object = hit;
    if (auto* pin = wxDynamicCast(hit, d2aPin); pin && pin->GetParent() && pin->GetParent()->IsConnect())
        object = pin->GetParent();
    // All four conditions must hold for a wire part to win. When the wire is not editable or no
    // part of it is near, the hover goes on to the pins and the object as if the wire mode were
    // off.
    if (m_wireEdit && wxDynamicCast(object, d2aWirePolylineL) && object->GetEditable() &&
        NearestWireHit(m_hitEvent) && DecideWirePart())
        return;
    if (!control && m_handlePins)
        if (d2aPin* pin = StartPinAtTool()) {
            DecideStartPin(pin);
            return;
        }
    // The raw hit is passed on, not the wire that stands for a pin above; that substitution serves
    // the wire mode alone.
    DecideAtObject(hit, control);
}

void d2aMasterTagGroups::SetActive(bool active)
{
    d2aMasterDrawBase::SetActive(active);
    if (FollowControllerMouse())
        DecideHover(false, false);
}

void d2aMasterTagGroups::OnMouseEvent(wxMouseEvent& event)
{
    PlainMouseEvent(event, [this](bool control, bool shift) { DecideHover(control, shift); });
}

void d2aMasterTagGroups::OnChar(wxKeyEvent& event)
{
    // Escape lets go of a press that waits for a drag.
    if (GetActive() && m_pressPending && event.GetKeyCode() == WXK_ESCAPE) {
        m_pressPending = false;
        return;
    }
    event.Skip();
}

void d2aMasterTagGroups::OnKeyDown(wxKeyEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    // The key's own state is not yet in the event's modifiers.
    const bool control = event.ControlDown() || key == WXK_CONTROL || key == WXK_RAW_CONTROL;
    const bool shift = event.ShiftDown() || key == WXK_SHIFT;
    if (key == 'W' || key == 'w') {
        m_wireEdit = !m_wireEdit;
        DecideHover(control, shift);
        return;
    }
    // Space by itself only sets the flag; the zoom mode appears with the next decision. Its
    // release below decides at once.
    if (key == WXK_SPACE)
        m_spaceDown = true;
    if (control || shift)
        DecideHover(control, shift);
    event.Skip();
}

void d2aMasterTagGroups::OnKeyUp(wxKeyEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    // The released key is masked out, since the event may still report it as down.
    const bool control = event.ControlDown() && key != WXK_CONTROL && key != WXK_RAW_CONTROL;
    const bool shift = event.ShiftDown() && key != WXK_SHIFT;
    if (key == 'W' || key == 'w') {
        DecideHover(control, shift);
        return;
    }
    if (key == WXK_SPACE)
        m_spaceDown = false;
    // Decides again unless both modifiers are still held, so the release of an unrelated key also
    // refreshes the hover.
    if (!(control && shift))
        DecideHover(control, shift);
    event.Skip();
}
