/*
 * Turns mouse, key and canvas events over a drawing into selecting, dragging, editing and wiring.
 * While no button is down, DecideHint leaves its decision in m_mode and m_hitObject. Press acts on
 * that decision and usually sets m_pressPending, after which either StartDrag or Release finishes
 * the gesture. Longer work goes to tools pushed on top of this one. Press changes the selection at
 * once, so it saves the old one for StartDrag and DoubleClick to put back.
 */
#include "editing/ZoMasterTools/ZoMaster3.h"

#include "editing/ZoMasterTools/ZoDragOneTool.h"
#include "editing/ZoMasterTools/ZoMasterHints.h"
#include "editing/ZoMasterTools/ZoMasterModes.h"
#include "editing/ZoMasterTools/ZoWireTool.h"
#include "model/RGLGeneric.h"
#include "model/ZoConnectionRules.h"

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aStyleCommands.h>
#include <derav2a/canvas/src/drawtools/d2aDrawWirePolylineLTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <wx/translation.h>

#include <cstdlib>

wxIMPLEMENT_CLASS(ZoMaster3, d2aMasterDrawBase);

// clang-format off
wxBEGIN_EVENT_TABLE(ZoMaster3, d2aMasterDrawBase)
    EVT_MOUSE_EVENTS(ZoMaster3::OnMouseEvent)
    EVT_CHAR(ZoMaster3::OnChar)
    EVT_KEY_DOWN(ZoMaster3::OnKeyDown)
    EVT_KEY_UP(ZoMaster3::OnKeyUp)
    EVT_COM_EVENT(ZoMaster3::OnComEvent)
wxEND_EVENT_TABLE();
// clang-format on

namespace
{

// Serves fills and strokes alike. Only style and colour are compared, so a difference in anything
// else counts as the same.
template <class Style> bool ZoMaster3SameStyle(const Style& a, const Style& b)
{
    return a.GetStyle() == b.GetStyle() && a.GetColour() == b.GetColour();
}

// OnKeyDown swallows these keys while the tool is active, in either case of the letter.
bool ZoMaster3IsRouteKey(int key)
{
    return key == 'R' || key == 'T' || key == 'r' || key == 't';
}

} // namespace

ZoMaster3::ZoMaster3(d2aStToolContr* controller) : d2aMasterDrawBase(controller)
{
    if (d2aCanvasGlobals) {
        if (d2aCanvasGlobals->GetArtProvider())
            SetToolCursor(d2aCanvasGlobals->GetArtProvider()->GetCursor(d2aCURSOR_EDIT));
        // OnComEvent gets its signals through this connection, which the destructor has to undo.
        d2aCanvasGlobals->ConnectEvent(d2aEVT_COM_EVENT, this);
    }
}

ZoMaster3::~ZoMaster3()
{
    // Without this, the canvas globals would go on sending events to a destroyed tool.
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->DisconnectEvent(d2aEVT_COM_EVENT, this);
}

wxString ZoMaster3::GetToolName() const
{
    return GetDlgEdit() ? _("Single Click Dlg") : _("Single Click");
}

void ZoMaster3::SetActive(bool active)
{
    d2aMasterDrawBase::SetActive(active);
    // Set on deactivation too, while the mode and the hit object are reset only on activation, so
    // that the tool doesn't start with a decision from its last use.
    m_pending = true;
    if (active) {
        m_mode = ZoModeSelect;
        m_hitObject = nullptr;
    }
}

void ZoMaster3::AbortBusyMode()
{
    // The selection is dropped before the base class ends the busy mode.
    if (HasSelectedChild())
        DeselectAll();
    d2aMasterDrawBase::AbortBusyMode();
}

void ZoMaster3::DoStopTool(bool abort)
{
    d2aMasterDrawBase::DoStopTool(abort);
    // A button release that arrives after the stop must not be taken as the end of the old press;
    // OnMouseEvent calls Release only while this flag is set.
    m_pressPending = false;
}

void ZoMaster3::PushEditTool(d2aCanvasObject* object)
{
    // Ports get no edit tool. An element gets one only if its controller confirms, and any other
    // object goes straight to the base class.
    if (wxDynamicCast(object, d2aPort))
        return;
    if (auto* element = wxDynamicCast(object, Zoco)) {
        // Controllers too: every element is checked by its owner first.
        Regler* regler = element->GetRegler();
        wxASSERT_MSG(regler, "an element without its controller");
        if (!regler || !regler->ConnUpdateConfirm(element))
            return;
    }
    d2aMasterDrawBase::PushEditTool(object);
}

void ZoMaster3::PushDragTool(d2aCanvasObject* object)
{
    // The object is selected before the drag tool is made for it.
    SelectHitObject(object);
    const d2aSmrtPtr<d2aDragTool> tool =
        ZoNewDragTool(m_stContr, object, m_xWorld, m_yWorld, false, GetConnectPinsOnDrop());
    // Dragging begins only if the push succeeded. The start point is m_mouseX and m_mouseY, which
    // StartDrag has set to the point of the press for the length of this call.
    if (PushOneShot(tool.Get(), d2aCURSOR_DRAG))
        tool->StartDragging(m_mouseX, m_mouseY, object);
}

void ZoMaster3::PushWireTool()
{
    PushOneShot(ZoWireTool::ForMaster(m_stContr, GetWireMode(), GetConnectMode()).Get(), 0, false);
}

// ------------------------------------------------------------------ hints

void ZoMaster3::Decide(int mode, int cursorId, const wxString& hint)
{
    m_mode = mode;
    // A cursorId of 0 leaves the present cursor as it is.
    if (cursorId)
        ShowCursor(cursorId);
    m_hint = hint;
    SetStatusText(hint, 3);
}

// Decides what a press at this position would do. Shift alone is tested first, then empty ground,
// wires, pins and the whole object. It also runs without a mouse move: when a key changes, after a
// release, when a press finds its object gone, and from StartDrag with m_dragging set, which can
// turn a select into a drag.
void ZoMaster3::DecideHint(bool control, bool shift, bool alt)
{
    d2aCanvasObject* show = nullptr;
    d2aCanvasObject* hit = nullptr;
    if (!StartHover(m_dragging, show, hit))
        return;
    // Every decision starts with the pins of the shown object in their begin state, so pins
    // generated for an earlier position don't count in this one.
    if (d2aConnectionGenerator* generator = Generator())
        generator->SetPinsToBeginState(show, d2aCanvasOFlags::Visible);
    const ZoHoverHit found = ZoMasterHints::Classify(hit, m_hitEvent, show, m_dragging);
    d2aPin* childPin = found.childPin;
    d2aCanvasObject* object = found.object;

    // With Shift alone and no pin under the mouse, only selecting is offered, for wires as well.
    if (!childPin && !control && shift) {
        m_hitObject = object;
        Decide(ZoModeSelect, d2aCURSOR_EDIT,
               object ? _("Zum Markieren anklicken") : _("Auf ein Objekt klicken um es zu markieren"));
        return;
    }
    if (!object) {
        Decide(ZoModeSelect, d2aCURSOR_EDIT, _("Objekt zum Verschieben oder Editieren anklicken"));
        return;
    }
    auto* wire = wxDynamicCast(object, d2aWirePolylineL);
    // With m_handlePins off, wires and elements both end in DecideObject and no pin is looked at.
    if (wire && m_handlePins) {
        DecideAtWire(*wire, control, shift, alt);
        return;
    }
    if (m_handlePins) {
        d2aPin* pin = childPin;
        // A held Control or Shift turns off the search nearby, but a pin right under the mouse
        // still counts.
        if (!pin && !control && !shift)
            pin = StartPinNear(object);
        if (pin) {
            DecideAtPin(*pin, control);
            return;
        }
    }
    DecideObject(*object, shift);
}

// Generates pins on the object first and then searches all shown objects, so the pin found may
// belong to a neighbour of the object under the mouse.
d2aPin* ZoMaster3::StartPinNear(d2aCanvasObject* object)
{
    d2aConnectionGenerator* generator = Generator();
    d2aDrawingPart* part = GetDrawingPart();
    if (!generator || !part)
        return nullptr;
    generator->GeneratePinsToConnect(part, object, ZoMasterHints::StartPinClass(),
                                     d2aConnectionGenerator::TaskWireBeginPins, m_xWorld, m_yWorld,
                                     d2aCanvasOFlags::Visible);
    d2aPin* pin =
        generator->FindPinAtPoint(part->GetShowObject(), m_xWorld, m_yWorld, ZoMasterHints::StartPinClass(),
                                  GetHitMargin(), d2aCanvasOFlags::Visible);
    // A pin of a selected wire is refused, which leaves the wire open to editing.
    if (pin && pin->GetParent() && pin->GetParent()->IsConnect() && pin->GetParent()->GetSelected())
        return nullptr;
    return pin;
}

void ZoMaster3::DecideAtWire(d2aWirePolylineL& wire, bool control, bool shift, bool alt)
{
    // On a selected wire the parts come before the pins, so it can be reshaped close to its ends.
    if (wire.GetSelected()) {
        DecideWireSegments(wire, alt);
        return;
    }
    d2aConnectionGenerator* generator = Generator();
    d2aDrawingPart* part = GetDrawingPart();
    d2aPin* pin = nullptr;
    if (generator) {
        // Control asks for a new connection point on the wire, so a pin is generated at the mouse.
        // Without it, only pins the wire has in its begin state can be found.
        if (control) {
            ZoMasterHints::SnapAtWire(GetRestrictionEngine(), m_hitEvent, m_xWorld, m_yWorld);
            generator->GeneratePinsToConnect(part, &wire, ZoMasterHints::StartPinClass(),
                                             d2aConnectionGenerator::TaskWireBeginPins, m_xWorld, m_yWorld,
                                             d2aCanvasOFlags::Visible);
        } else {
            generator->SetPinsToBeginState(&wire, d2aCanvasOFlags::Visible);
        }
        pin = generator->FindPinAtPoint(part->GetShowObject(), m_xWorld, m_yWorld,
                                        ZoMasterHints::StartPinClass(), GetHitMargin(),
                                        d2aCanvasOFlags::Visible);
    }
    if (pin) {
        ApplyPinHint(ZoMasterHints::AtWirePinGerman(ZoMasterHints::FactsOf(*pin, m_dragging, control)), *pin);
        return;
    }
    // Control asks for a connection, so without a pin no part of the wire is offered for editing.
    if (control)
        return;
    // Shift without Control gets this far only when Classify found a pin, since DecideHint settles
    // the other case itself. The wire is then offered for selecting only.
    if (!shift) {
        DecideWireSegments(wire, alt);
        return;
    }
    m_hitObject = &wire;
    Decide(ZoModeSelect, d2aCURSOR_EDIT, _("Kicken zum Markieren bzw. um die Markierung aufzuheben"));
}

void ZoMaster3::DecideWireSegments(d2aWirePolylineL& wire, bool alt)
{
    if (!NearestWireHit(m_hitEvent))
        return;
    m_hitObject = &wire;
    // Without Alt the wire is taken as a whole, and is editable or just selectable. Only Alt picks
    // out single parts.
    if (!alt) {
        Decide(wire.GetEditable() ? ZoModeEdit : ZoModeSelect,
               wire.GetEditable() ? d2aCURSOR_SIZING : d2aCURSOR_EDIT, _("Objekt zum Editieren anklicken"));
        return;
    }
    // Entry 2 of m_hitInfo tells which part of the wire was met. StartDrag and Press later hand
    // entry 3 to the segment and vertex tools as the index.
    switch (m_hitInfo[2]) {
    case HitVertex:
        Decide(ModeDragVertex, d2aCURSOR_DELETEVERTEX,
               _("Klicken um Ecke von der Verbindungslinie zu entfernen"));
        return;
    case HitHorizontal:
        Decide(ModeDragHorizontalSegment, d2aCURSOR_DRAGSEGMENT_HORIZONTAL,
               _("Teil der Verbindung parallel verschieben"));
        return;
    case HitVertical:
        Decide(ModeDragVerticalSegment, d2aCURSOR_DRAGSEGMENT_VERTICAL,
               _("Teil der Verbindung parallel verschieben"));
        return;
    case HitSegment:
        Decide(ModeDragSegment, d2aCURSOR_DRAGSEGMENT,
               _("Teil der Verbindung parallel verschieben, Alt Taste um Ecke einzufügen"));
        return;
    default:
        // A hit on none of these parts must not leave an earlier mode standing.
        ClearDecision();
        return;
    }
}

void ZoMaster3::DecideAtPin(d2aPin& pin, bool control)
{
    ApplyPinHint(ZoMasterHints::AtThisPinGerman(ZoMasterHints::FactsOf(pin, m_dragging, control)), pin);
}

void ZoMaster3::ApplyPinHint(const ZoPinHint& hint, d2aPin& pin)
{
    // Unchanged keeps the whole earlier decision, including cursor and hint.
    if (hint.target == ZoPinHint::Unchanged)
        return;
    m_hitObject = ZoMasterHints::TargetOf(hint, pin, m_hitObject.Get());
    // An empty text is shown as empty and isn't looked up in the translations.
    Decide(hint.mode, hint.cursor, hint.text.empty() ? wxString() : wxGetTranslation(hint.text));
}

void ZoMaster3::DecideObject(d2aCanvasObject& object, bool shift)
{
    // The mode chosen here decides what a single click does. ZoModeEdit lets Release open the edit
    // tool, so plain objects open on one click. A draggable element gets ZoModeSelect and waits
    // for a double click. A fixed element does get ZoModeEdit, but Release leaves elements out.
    m_hitObject = &object;
    if (shift)
        Decide(ZoModeSelect, d2aCURSOR_EDIT,
               _("Klicken zum Markieren/Markierung aufheben, Doppelklick um Parameterdialog zu öffnen"));
    else if (!object.GetDraggable())
        Decide(ZoModeEdit, d2aCURSOR_SIZING,
               _("Das Objekt kann nicht bewegt werden, zum Editieren doppelklicken"));
    else if (m_dragging)
        Decide(ZoModeDrag, d2aCURSOR_DRAG, _("Maustaste zum Verschieben gedrückt halten"));
    else if (wxDynamicCast(&object, Zoco))
        Decide(ZoModeSelect, d2aCURSOR_EDIT,
               _("Klicken zum Markieren/Markierung aufheben, Doppelklick um Parameterdialog zu öffnen, "
                 "Maustaste "
                 "zum Verschieben gedrückt halten"));
    else
        Decide(ZoModeEdit, d2aCURSOR_EDIT, _("Zum Editieren anklicken, zum Bewegen ziehen"));
}

// ------------------------------------------------------------------ mouse

void ZoMaster3::RestoreSavedSelection()
{
    // Objects released since the press are passed over. The saved objects are added to whatever is
    // selected now, and because the list is emptied a second call does nothing.
    for (const d2aCanvasObjectPtr& object : m_savedSelection)
        if (object && !object->GetRelease())
            object->SetSelected(true);
    m_savedSelection.clear();
}

void ZoMaster3::OnMouseEvent(wxMouseEvent& event)
{
    // The modifier keys are stored before the test for activity, so they are kept up to date even
    // when the event is then left alone.
    m_shiftDown = event.ShiftDown();
    m_ctrlDown = event.ControlDown();
    m_altDown = event.AltDown();
    if (!TakeMouseIfActive(event))
        return;
    ShowSelectionExtent();
    const wxEventType type = event.GetEventType();
    const bool buttons = event.ButtonIsDown(wxMOUSE_BTN_ANY);
    // m_pressPending separates the gestures: motion with a button down matters only while a press
    // is open, and a new press or double click only while none is. Whatever fits no branch goes on
    // to the base class through Skip.
    if (type == wxEVT_LEFT_DCLICK && !m_pressPending) {
        DoubleClick();
    } else if (type == wxEVT_MOTION && buttons && m_pressPending && !m_dragStarted) {
        // The drag starts as soon as either axis reaches DragThreshold. Until then the press can
        // still become a click.
        if (std::abs(m_mouseX - m_pressX) < DragThreshold && std::abs(m_mouseY - m_pressY) < DragThreshold)
            return;
        StartDrag(event);
    } else if (type == wxEVT_MOTION && buttons && m_pressPending) {
        // The drag has started but no tool took it, so further motion is swallowed until the
        // button goes up.
        return;
    } else if (type == wxEVT_MOTION && !buttons && !m_pressPending) {
        DecideHint(m_ctrlDown, m_shiftDown, m_altDown);
        event.Skip();
    } else if (type == wxEVT_LEFT_DOWN && !m_pressPending) {
        Press(event);
    } else if (type == wxEVT_LEFT_UP && m_pressPending) {
        Release(event);
    } else {
        // The zoom tool is pushed only when nothing else is under way.
        if (type == wxEVT_RIGHT_DOWN && !GetBusy())
            PushZoomTool();
        event.Skip();
    }
}

void ZoMaster3::DoubleClick()
{
    m_doubleClicked = true;
    d2aCanvasObject* hit = m_hitObject.Get();
    // A double click on a pin edits the element or wire that owns it.
    if (auto* pin = wxDynamicCast(hit, d2aPin))
        hit = pin->GetParent();
    // The first click has already toggled the selection, and this takes it back. If A and B were
    // selected and A is double clicked, Press cleared both and left A off; here both are selected
    // again. If A was not selected, the selection is cleared.
    if (!m_shiftDown && !m_selectedAtPress) {
        DeselectAll();
    } else if (hit && m_selectedAtPress) {
        RestoreSavedSelection();
        hit->SetSelected(true);
        MarkSelected2(hit, true);
    }
    if (!hit)
        return;
    // The object gets back the state it had before the first click.
    hit->SetSelected(m_selectedAtPress);
    ShowCursor(d2aCURSOR_EDIT);
    m_mode = ZoModeEdit;
    PushEditTool(hit);
}

void ZoMaster3::StartDrag(wxMouseEvent& event)
{
    m_dragStarted = true;
    // Undoes the selection change made by Press, so that a drag moves what was selected before the
    // button went down.
    if (d2aCanvasObject* hit = m_hitObject.Get()) {
        RestoreSavedSelection();
        hit->SetSelected(m_selectedAtPress);
    }
    // m_dragging is set only around this call; the hints read it to choose drag modes in place of
    // select modes.
    m_dragging = true;
    DecideHint(m_ctrlDown, m_shiftDown, m_altDown);
    m_dragging = false;
    // Cleared before a tool is pushed, because the pushed tool gets the rest of the gesture. The
    // default case below sets it again.
    m_pressPending = false;
    // Read again, because DecideHint may have chosen another object.
    d2aCanvasObject* hit = m_hitObject.Get();
    const int index = m_hitInfo[3];
    bool handOver = true;
    // The pushed tool starts where the button went down, so that the
    // object stays under the point it was grabbed at; this motion then
    // takes it to the mouse.
    const int mouseX = m_mouseX, mouseY = m_mouseY;
    m_mouseX = m_pressX;
    m_mouseY = m_pressY;
    MouseToToolWorld(m_mouseX, m_mouseY, m_xWorld, m_yWorld);
    switch (m_mode) {
    // Neither mode has a drag, so the gesture ends here and no tool gets the motion.
    case ZoModeNone:
    case ZoModeWire:
        m_dragStarted = false;
        handOver = false;
        break;
    case ZoModeDrag:
        PushDragTool(hit);
        break;
    case ModeDragSegment:
        PushDragSegmentTool(hit, index);
        break;
    case ModeDragHorizontalSegment:
        PushDragHorizontalSegmentTool(hit, index);
        break;
    case ModeDragVerticalSegment:
        PushDragVerticalSegmentTool(hit, index);
        break;
    case ModeInsertSegment:
        PushInsertSegmentTool(hit, index);
        break;
    case ModeDragVertex:
        m_dragStarted = false;
        PushDragVertexTool(hit, index);
        break;
    case ZoModeMovePin:
        PushMovePinTool(hit);
        break;
    case ZoModeRewire:
        PushMoveWirePinTool(hit);
        break;
    default:
        // No tool fits, as with ZoModeEdit or ZoModeSelect. The press stays open with
        // m_dragStarted set, so Release treats it as a finished drag and opens no edit tool.
        m_pressPending = true;
        handOver = false;
        break;
    }
    // The real mouse position comes back before the motion is passed on.
    m_mouseX = mouseX;
    m_mouseY = mouseY;
    MouseToToolWorld(m_mouseX, m_mouseY, m_xWorld, m_yWorld);
    // The pushed tool takes over this motion.
    if (d2aBaseTool* first = GetToolController()->GetFirstTool(); handOver && first && first != this) {
        wxMouseEvent copy(event);
        first->ProcessEvent(copy);
    }
}

void ZoMaster3::Press(wxMouseEvent& event)
{
    m_savedSelection.clear();
    // The decision dates from the last hover. If its object has since been released or taken out
    // of the drawing, a new one is made before the pointer is used.
    if (m_hitObject && (m_hitObject->GetRelease() || !m_hitObject->GetRoot()))
        DecideHint(m_ctrlDown, m_shiftDown, m_altDown);
    d2aCanvasObject* hit = m_hitObject.Get();
    // Has to be read before the selection changes below; Press, StartDrag and DoubleClick all rely
    // on the earlier state.
    m_selectedAtPress = hit && hit->GetSelected();
    SetStatusText("", 0);
    m_pressX = m_mouseX;
    m_pressY = m_mouseY;
    m_dragStarted = false;
    if (!hit) {
        ShowCursor(d2aCURSOR_EDIT);
        m_mode = ZoModeSelect;
        // The base starts the rubber-band selection.
        event.Skip();
        return;
    }
    switch (m_mode) {
    case ZoModeEdit:
    case ZoModeWire:
    case ZoModeMovePin:
    case ZoModeRewire:
        // In these modes the press only waits for a drag or a release and leaves the selection
        // alone.
        m_pressPending = true;
        return;
    case ZoModeSelect:
    case ModeDragSegment:
    case ModeDragHorizontalSegment:
    case ModeDragVerticalSegment:
    case ModeInsertSegment:
        // These modes go on to change the selection below.
        m_pressPending = true;
        break;
    case ModeDragVertex:
        // With Alt the vertex tool starts at once, without waiting for the mouse to move, so no
        // press is left open.
        if (m_altDown) {
            PushDragVertexTool(hit, m_hitInfo[3]);
            event.Skip();
        } else {
            m_pressPending = true;
        }
        return;
    default:
        // Any other mode is dropped, and the base class gets the press as well.
        m_mode = ZoModeNone;
        m_pressPending = true;
        event.Skip();
        return;
    }
    // Shift toggles this one object and leaves the others as they are, so nothing has to be saved.
    if (m_shiftDown) {
        if (hit->GetSelectable() && hit->GetSelected()) {
            // If the object losing its selection carried the GetSelected2 mark, the mark passes to
            // the leftmost object still selected.
            const bool primary = hit->GetSelected2();
            hit->SetSelected(false);
            if (primary)
                MarkSelected2(FindLeftmostSelected(), true);
        } else if (hit->GetSelectable()) {
            hit->SetSelected(true);
            MarkSelected2(hit, true);
        }
        return;
    }
    // Saved before DeselectAll, because at this point a click can't be told from the start of a
    // drag or a double click.
    if (d2aCanvasObject* parent = GetParentObject(); parent && parent->HasChildren())
        for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList())
            if (child && !child->GetRelease() && child->GetSelected())
                m_savedSelection.push_back(child);
    DeselectAll();
    if (hit->GetSelectable()) {
        // A plain click toggles too. With A and B selected, clicking A leaves nothing selected,
        // while clicking an unselected C leaves only C.
        hit->SetSelected(!m_selectedAtPress);
        MarkSelected2(hit, !m_selectedAtPress);
    }
}

void ZoMaster3::Release(const wxMouseEvent& event)
{
    // Copied first, because the flags are cleared before the value is used.
    const bool dragged = m_dragStarted;
    m_pressPending = false;
    m_dragStarted = false;
    // After a drag the release must not count as a click, so nothing is edited or wired.
    if (dragged) {
        m_mode = ZoModeNone;
        ShowCursor(d2aCURSOR_EDIT);
        return;
    }
    d2aCanvasObject* hit = m_hitObject.Get();
    if (m_mode == ZoModeWire && wxDynamicCast(hit, d2aPin)) {
        ShowCursor(d2aCURSOR_PENCIL);
        PushWireTool();
        d2aBaseTool* first = GetToolController()->GetFirstTool();
        if (first && first != this) {
            // The wire starts at the pin: the new tool gets the click.
            wxMouseEvent from(wxEVT_LEFT_DOWN);
            // Down and up together make a whole click at the point of the press, so the wire tool
            // begins there even if the mouse has moved slightly since.
            from.SetLeftDown(true);
            from.SetControlDown(true);
            wxMouseEvent down(wxEVT_LEFT_DOWN);
            PrepareMouseEvent(down, m_pressX, m_pressY, from);
            first->ProcessEvent(down);
            wxMouseEvent up(wxEVT_LEFT_UP);
            PrepareMouseEvent(up, m_pressX, m_pressY, from);
            first->ProcessEvent(up);
        }
    } else if (m_mode == ZoModeEdit && hit && !wxDynamicCast(hit, d2aPin)) {
        // Elements open on a double click only, so a single click on one does nothing more here.
        if (!wxDynamicCast(hit, Zoco)) {
            ShowCursor(d2aCURSOR_EDIT);
            PushEditTool(hit);
            m_hitObject = nullptr;
        }
    } else {
        m_mode = ZoModeNone;
    }
    // A press may follow without any mouse move, so the next decision is made now, with the keys
    // held at the release.
    DecideHint(event.ControlDown(), event.ShiftDown(), event.AltDown());
}

// ------------------------------------------------------------------- keys

void ZoMaster3::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Without Skip the key goes no further while this tool is active.
    if (GetActive() && ZoMaster3IsRouteKey(key))
        return;
    // Pressing a modifier changes what a click would do, so the hint is decided again without
    // waiting for the mouse. With Shift the key stops here; with Control or Alt alone it is passed
    // on.
    if (GetActive() && (event.ControlDown() || event.ShiftDown() || event.AltDown())) {
        DecideHint(event.ControlDown(), event.ShiftDown(), event.AltDown());
        if (event.ShiftDown())
            return;
    }
    event.Skip();
}

void ZoMaster3::OnKeyUp(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Releasing W decides the hint again and isn't passed on.
    if (GetActive() && (key == 'W' || key == 'w')) {
        DecideHint(event.ControlDown(), event.ShiftDown(), event.AltDown());
        return;
    }
    // Releasing a key may end a modifier, so the decision is brought up to date unless all three
    // are still held.
    if (GetActive() && !(event.ControlDown() && event.ShiftDown() && event.AltDown()))
        DecideHint(event.ControlDown(), event.ShiftDown(), event.AltDown());
    if (GetActive() && event.ShiftDown())
        return;
    event.Skip();
}

void ZoMaster3::OnChar(wxKeyEvent& event)
{
    // The test for a range relies on the numeric order of the mode constants: a mode added between
    // ModeZoom and ModeWindowSelect falls under it as well.
    if (GetBusy() && m_dragStarted && m_mode >= ModeZoom && m_mode <= ModeWindowSelect && !HasSelectedChild())
        return;
    event.Skip();
}

// ---------------------------------------------------------------- signals

void ZoMaster3::ApplyHabitatStyle(int signal)
{
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    d2aHabitat* habitat = GetHabitat();
    d2aDrawingPart* part = GetDrawingPart();
    d2aCanvasObject* show = part ? part->GetShowObject() : nullptr;
    d2aCanvasObject* hit = m_hitObject.Get();
    if (!processor || !habitat || !show)
        return;
    // If the hit object is part of the selection, the change goes to every selected object by way
    // of the mask. Otherwise only the hit object can change.
    if (hit && hit->GetSelected() && HasSelectedChild()) {
        if (signal == d2aHabitat::LayerChanged)
            processor->Submit(
                new d2aCommand_SetLayerMask(show, habitat->GetLayer(), d2aCanvasOFlags::Selected));
        else
            processor->Submit(new d2aCommand_SetFillStrokeMask(show, d2aCanvasOFlags::Selected));
        return;
    }
    // A layer change applies to a selection only, never to a single object under the mouse.
    if (!hit || signal == d2aHabitat::LayerChanged)
        return;
    // Compared with the tool's own style, so a signal that brings nothing new submits no command.
    if (signal == d2aHabitat::FillChanged && !ZoMaster3SameStyle(habitat->GetFill(), GetFill()))
        processor->Submit(new d2aCommand_ChangeCanvasObjectStyle(hit, habitat->GetFill()));
    else if (signal == d2aHabitat::StrokeChanged && !ZoMaster3SameStyle(habitat->GetStroke(), GetStroke()))
        processor->Submit(new d2aCommand_ChangeCanvasObjectStyle(hit, habitat->GetStroke()));
}

void ZoMaster3::OnComEvent(d2aComEvent& event)
{
    const int signal = event.GetId();
    // Handled even while this tool is inactive, unlike the style signals below.
    if (signal == sig_toolPopped) {
        if (d2aDrawingPart* part = GetDrawingPart())
            part->Update(d2aUPD_ALL);
        ShowSelectionExtent();
        d2aObject* popped = event.GetProperty() ? event.GetProperty()->GetRefObject() : nullptr;
        if (auto* wireTool = wxDynamicCast(popped, d2aDrawWirePolylineLTool)) {
            // The user may have changed the wire mode while drawing. It is taken over here because
            // PushWireTool passes GetWireMode to the next wire tool, and the habitat is kept in
            // step.
            SetWireMode(wireTool->GetWireMode());
            if (d2aHabitat* habitat = GetHabitat())
                habitat->SetWireMode(wireTool->GetWireMode());
        }
    } else if (GetActive() && (signal == d2aHabitat::FillChanged || signal == d2aHabitat::StrokeChanged ||
                               signal == d2aHabitat::LayerChanged)) {
        ApplyHabitatStyle(signal);
    }
    // The event is always passed on, so that other handlers can see the signal too.
    event.Skip();
}
