/*
 * Runs a master tool as a small state machine over hover, press, drag and release. A hover leaves
 * m_mode, m_hitObject, the cursor and a hint; a press records its position and the selection and
 * may change the selection at once; a motion past the threshold puts the selection back, decides
 * again with m_dragging set and pushes the tool for the new mode. A release without a drag can
 * start a wire at a pin, and a double click edits. Apart from the mouse, it listens to global
 * signals to apply changed styles to the selection and to take over the wire mode of a popped wire
 * tool.
 */
#include <derav2a/canvas/src/mastertool/d2aMasterTagGroups3.h>

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aTextChanges.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aStyleCommands.h>
#include <derav2a/canvas/src/drawing/d2aTextCommands.h>
#include <derav2a/canvas/src/drawtools/d2aDrawWirePolylineLTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <wx/translation.h>

#include <cstdlib>

wxIMPLEMENT_CLASS(d2aMasterTagGroups3, d2aMasterDrawBase);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aMasterTagGroups3, d2aMasterDrawBase)
    EVT_MOUSE_EVENTS(d2aMasterTagGroups3::OnMouseEvent)
    EVT_CHAR(d2aMasterTagGroups3::OnCharDuringRubberBand)
    EVT_KEY_DOWN(d2aMasterTagGroups3::OnKeyDown)
    EVT_KEY_UP(d2aMasterTagGroups3::OnKeyUp)
    EVT_COM_EVENT(d2aMasterTagGroups3::OnComEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    bool IsWire(const d2aCanvasObject* object)
    {
        return object && object->IsConnect();
    }

    // Wires meeting at the pin: its own wire and the wires joined to it.
    int WiresAtPin(const d2aPin& pin)
    {
        // A free wire end gives 1, a wire end joined to another wire's pin gives 2, and an
        // object's pin with no wire gives 0. Callers compare with 1 to tell a pin where a single
        // wire can be rewired from one where a new wire starts.
        int wires = IsWire(pin.GetParent()) ? 1 : 0;
        for (const d2aPin* other : pin.GetConnections())
            if (other && IsWire(other->GetParent()))
                ++wires;
        return wires;
    }

    // A wire end that is joined to nothing may be moved off its place.
    bool OnDislocatableWire(const d2aPin& pin)
    {
        return IsWire(pin.GetParent()) && pin.GetConnectedPinsNr() == 0;
    }

    bool IsModifierKey(int key)
    {
        return key == WXK_SHIFT || key == WXK_ALT || key == WXK_CONTROL || key == WXK_RAW_CONTROL;
    }

} // namespace

d2aMasterTagGroups3::d2aMasterTagGroups3(d2aStToolContr* controller) : d2aMasterDrawBase(controller)
{
    // The two switches are added to those already set, so the controller's other switches survive.
    if (controller)
        controller->SetSwitches(controller->GetSwitches() | d2aStToolContr::IgnoreKeys |
                                d2aStToolContr::NoMouseModeTools);
    if (d2aCanvasGlobals) {
        SetToolCursor(d2aCanvasGlobals->GetArtProvider()->GetCursor(d2aCURSOR_SELECT));
        // The connection is undone in the destructor, so that no signal is sent to a tool that is
        // gone.
        d2aCanvasGlobals->ConnectEvent(d2aEVT_COM_EVENT, this);
    }
}

d2aMasterTagGroups3::~d2aMasterTagGroups3()
{
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->DisconnectEvent(d2aEVT_COM_EVENT, this);
}

wxString d2aMasterTagGroups3::GetToolName() const
{
    // The wire mode wins when both modes are on: the name then ends in Wires, not in Dlg.
    const wxString name = d2aMasterDrawBase::GetToolName();
    if (m_wireEdit)
        return name + _(" Wires");
    return m_dlgEdit ? name + _(" Dlg") : name;
}

// ------------------------------------------------------------------ hover

void d2aMasterTagGroups3::Decide(int mode, int cursorId, const wxString& hint)
{
    // Sets mode, cursor and hint together so that they cannot drift apart. The hit object is not
    // set here; callers set m_hitObject themselves.
    m_mode = mode;
    ShowCursor(cursorId);
    m_hint = hint;
    SetStatusText(hint, 3);
}

// Tries the numbered cases in order and stops at the first that fits. The generator's search for a
// nearby pin in case 4 is reached with no wire under the mouse, where flag is false; without Shift
// it therefore runs only when m_passShift and m_passControl are both set.
void d2aMasterTagGroups3::DecideHover(bool control, bool shift, bool alt)
{
    d2aCanvasObject* show = nullptr;
    d2aCanvasObject* hit = nullptr;
    if (!StartHover(m_dragging, show, hit))
        return;
    // The pins are reset after StartHover has filled hit, so the reset does not change which
    // object this hover found.
    d2aConnectionGenerator* generator = Generator();
    if (generator)
        generator->SetPinsToBeginState(show, d2aCanvasOFlags::Visible);

    // 1. A pin hit stands as the pin candidate; its parent is the object.
    d2aPin* pin = wxDynamicCast(hit, d2aPin);
    // The first pin among the nested hits is taken, and only while hovering. During a drag a
    // nested pin would otherwise draw the decision away from the object being dragged.
    for (const d2aNestedHit& nested : m_hitEvent.nestedHits)
        if (!pin && !m_dragging)
            pin = wxDynamicCast(nested.object.Get(), d2aPin);
    // Only a pin that was hit directly is replaced by its parent. A pin found among the nested
    // hits leaves the object as it was hit.
    d2aCanvasObject* object = pin && hit == pin ? pin->GetParent() : hit;

    // 2. Shift alone selects.
    if (shift && !control) {
        m_hitObject = object;
        if (object)
            Decide(ModeSelect, d2aCURSOR_SELECT, _("click to select, double click to edit"));
        else
            Decide(ModeSelect, d2aCURSOR_ARROW,
                   _("click on object or drag rectangle to select extra objects"));
        return;
    }
    // 3. A wire.
    auto* wire = wxDynamicCast(object, d2aWirePolylineL);
    // A selected wire needs Control for flag, and so does an unselected one outside the wire mode.
    // In the wire mode an unselected wire has it the other way round: flag is true until Control
    // is held. Without a wire it is false.
    const bool flag = wire && (wire->GetSelected() ? control : (m_wireEdit ? !control : control));
    if (wire) {
        DecideAtWire(*wire, flag, alt);
        return;
    }
    // 4. A pin candidate: the hit one, else one the generator finds near.
    if (!pin && !shift && generator && shift != m_passShift && !(shift == m_passControl && !flag))
        pin = generator->FindPinAtPoint(show, m_xWorld, m_yWorld, d2aPinClass::Any, GetHitMargin(),
                                        d2aCanvasOFlags::Visible);
    // A pin on a selected wire is given up, so that the hover falls through to the object and the
    // selection can be dragged.
    if (pin && IsWire(pin->GetParent()) && pin->GetParent()->GetSelected())
        pin = nullptr;
    // With m_handlePins off, a pin that was hit still counts through its parent, which is already
    // in object.
    if (pin && m_handlePins) {
        DecideAtPin(*pin, flag);
        return;
    }
    // 5. An object; 6. nothing.
    if (object) {
        DecideObject(*object, control, shift);
        return;
    }
    // A null hit object is what makes the next press start a band selection in OnMouseEvent.
    m_hitObject = nullptr;
    Decide(ModeSelect, d2aCURSOR_ARROW, _("click on object, drag rectangle to select objects"));
}

void d2aMasterTagGroups3::DecideAtWire(d2aWirePolylineL& wire, bool flag, bool alt)
{
    d2aConnectionGenerator* generator = Generator();
    d2aDrawingPart* part = GetDrawingPart();
    d2aCanvasObject* show = part->GetShowObject();
    d2aPin* pin = nullptr;
    if (m_handlePins && generator) {
        // With flag set, pins are generated on the wire for the tool's point, after the
        // restriction engine has had that point; without it the wire's pins go back to their begin
        // state. Both ways end in the same search, so the pins must be prepared before
        // FindPinAtPoint.
        if (flag) {
            if (d2aRestrictionEngine* engine = GetRestrictionEngine())
                engine->RestrictPoint(m_xWorld, m_yWorld);
            generator->GeneratePinsToConnect(part, &wire, d2aPinClass::Any,
                                             d2aConnectionGenerator::TaskWireBeginPins, m_xWorld, m_yWorld,
                                             d2aCanvasOFlags::Visible);
        } else {
            generator->SetPinsToBeginState(&wire, d2aCanvasOFlags::Visible);
        }
        pin = generator->FindPinAtPoint(show, m_xWorld, m_yWorld, d2aPinClass::Any, GetHitMargin(),
                                        d2aCanvasOFlags::Visible);
    }
    // A wire end joined to nothing is moved. A wire end joined to one object pin counts one wire
    // and is rewired; joined to another wire's pin it counts two, and a new wire is drawn instead.
    if (pin && m_dragging) {
        m_hitObject = pin;
        if (OnDislocatableWire(*pin))
            Decide(ModeMovePin, d2aCURSOR_DRAG, _("drag the pin and reroute wires"));
        else if (WiresAtPin(*pin) > 1)
            Decide(ModeWire, d2aCURSOR_WIRESTART, _("draw a wire from pin"));
        else
            Decide(ModeMoveWirePin, d2aCURSOR_WIRESTART, _("drag to rewire"));
        return;
    }
    // While hovering, the mode is ModeWire whatever the pin, and only the hint differs. A click
    // then starts a wire through ClickReleased, while a drag decides again and takes the branch
    // above.
    if (pin) {
        m_hitObject = pin;
        const bool onWire = IsWire(pin->GetParent()) || pin->FindConnectedWirePin();
        if (onWire)
            Decide(ModeWire, d2aCURSOR_WIRESTART,
                   WiresAtPin(*pin) > 1 ? _("draw a wire from pin")
                                        : _("draw a wire from pin, or drag to rewire"));
        else
            Decide(ModeWire, d2aCURSOR_WIRESTART,
                   flag || m_wireEdit ? _("start a wire with a click")
                                      : _("Drag the pin or start a wire with a click"));
        return;
    }
    // DecideWireVertex reads m_hitInfo, so it is called only after NearestWireHit has succeeded. A
    // wire that is not editable can only be selected.
    if (wire.GetEditable() && NearestWireHit(m_hitEvent)) {
        DecideWireVertex(alt);
        return;
    }
    m_hitObject = &wire;
    Decide(ModeSelect, d2aCURSOR_SELECT, _("click to select object"));
}

void d2aMasterTagGroups3::DecideWireVertex(bool alt)
{
    // Without Alt a segment gets a new vertex; with Alt the segment itself is moved, along the
    // axis its kind allows. At a vertex the mode is the same either way, and Alt takes effect at
    // the press, where OnMouseEvent pushes the vertex tool at once instead of waiting for a drag.
    switch (m_hitInfo[2]) {
    case HitVertex:
        Decide(ModeDragVertex, d2aCURSOR_DRAGVERTEX,
               alt ? _("click to remove vertex from wire") : _("drag to move vertex on the wire"));
        return;
    case HitHorizontal:
        if (alt)
            Decide(ModeDragHorizontalSegment, d2aCURSOR_DRAGSEGMENT_HORIZONTAL,
                   _("drag to move segment of the wire"));
        else
            Decide(ModeInsertSegment, d2aCURSOR_INSERTSEGMENT, _("drag to insert vertex on the wire"));
        return;
    case HitVertical:
        if (alt)
            Decide(ModeDragVerticalSegment, d2aCURSOR_DRAGSEGMENT_VERTICAL,
                   _("drag to move segment of the wire"));
        else
            Decide(ModeInsertSegment, d2aCURSOR_INSERTSEGMENT, _("drag to insert vertex on the wire"));
        return;
    default:
        if (alt)
            Decide(ModeDragSegment, d2aCURSOR_DRAGSEGMENT,
                   _("drag to move segment, Alt key to insert a vertex on wire"));
        else
            Decide(ModeInsertSegment, d2aCURSOR_INSERTSEGMENT, _("drag to insert vertex on the wire"));
        return;
    }
}

void d2aMasterTagGroups3::DecideAtPin(d2aPin& pin, bool flag)
{
    m_hitObject = &pin;
    // Outside the wire mode a pin just starts a wire. In the wire mode the connections decide: a
    // free wire end is moved, a connected pin of an object starts a wire, and an unconnected pin
    // of an object or a joined wire end gives way to its parent, which is dragged.
    if (!m_wireEdit || flag) {
        Decide(ModeWire, d2aCURSOR_WIRESTART, _("draw a wire from this pin"));
        return;
    }
    const bool ofWire = IsWire(pin.GetParent());
    if (OnDislocatableWire(pin)) {
        Decide(ModeMovePin, d2aCURSOR_DRAG, _("drag the pin and reroute wires"));
    } else if (!ofWire && pin.GetConnectedPinsNr() > 0) {
        Decide(ModeWire, d2aCURSOR_WIRESTART, _("draw a wire from this pin"));
    } else if (ofWire || pin.GetConnectedPinsNr() == 0) {
        m_hitObject = pin.GetParent();
        Decide(ModeDrag, d2aCURSOR_DRAG, _("drag object to new position"));
    } else {
        Decide(ModeMoveWirePin, d2aCURSOR_WIRESTART, _("Rewire this pin"));
    }
}

void d2aMasterTagGroups3::DecideObject(d2aCanvasObject& object, bool control, bool shift)
{
    // The order matters: an object that cannot be dragged is sorted out before its selection
    // counts. A selected one stands for the whole selection, copied with Control and Shift
    // together and moved otherwise. An unselected one is dragged only once a drag has begun; until
    // then it offers a click.
    m_hitObject = &object;
    if (!object.GetDraggable()) {
        Decide(ModeSelect, d2aCURSOR_SELECT, _("can not drag this object, double click to edit"));
    } else if (object.GetSelected()) {
        if (control && shift)
            Decide(ModeCopySelection, d2aCURSOR_COPY, _("drag to copy selected objects"));
        else
            Decide(ModeDragSelection, d2aCURSOR_DRAG,
                   _("drag to move selected objects, double click to edit"));
    } else if (m_dragging) {
        Decide(ModeDrag, d2aCURSOR_DRAG, _("drag to move object"));
    } else {
        Decide(ModeSelect, d2aCURSOR_SELECT, _("click to select object, double click to edit"));
    }
}

// ------------------------------------------------------------------ mouse

void d2aMasterTagGroups3::SelectAtPress(d2aCanvasObject& hit)
{
    // With Shift the press toggles the object and leaves the rest of the selection alone. If the
    // object that goes out carried the Selected2 mark, the mark passes to the leftmost object
    // still selected; the mark is read before the object is deselected.
    if (m_shiftDown) {
        if (hit.GetSelectable() && !hit.GetSelected()) {
            hit.SetSelected(true);
            MarkSelected2(&hit, true);
        } else if (hit.GetSelected()) {
            const bool marked = hit.GetSelected2();
            hit.SetSelected(false);
            if (marked)
                MarkSelected2(FindLeftmostSelected(), true);
        }
        return;
    }
    // The selection is remembered before it is cleared, because a press may still turn into a drag
    // or a double click, and both need it back.
    if (DeselectOnPress) {
        m_pressSelection.clear();
        if (d2aCanvasObject* parent = GetParentObject(); parent && parent->HasChildren())
            for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList())
                if (child && !child->GetRelease() && child->GetSelected())
                    m_pressSelection.push_back(child);
        DeselectAll();
    }
    if (!hit.GetSelectable())
        return;
    // With A and B selected, a click on A first deselects both; m_selectedAtPress is true, so A
    // stays deselected. A click on an unselected C leaves C alone selected. In the wire mode the
    // clicked object ends up selected in either case.
    const bool select = m_wireEdit || !m_selectedAtPress;
    hit.SetSelected(select);
    if (select)
        MarkSelected2(&hit, true);
}

void d2aMasterTagGroups3::RestorePressSelection()
{
    // Undoes what SelectAtPress did, so that a drag sees the selection from before the press. The
    // hit object comes last and gets its own earlier state: one that was unselected becomes so
    // again and is then dragged by itself. After a Shift press the list is empty and only the hit
    // object needs restoring.
    for (const d2aCanvasObjectPtr& object : m_pressSelection)
        if (object)
            object->SetSelected(true);
    if (m_hitObject)
        m_hitObject->SetSelected(m_selectedAtPress);
}

void d2aMasterTagGroups3::StartDrag(wxMouseEvent& event)
{
    RestorePressSelection();
    // m_dragging is set for this one decision only; left on, later hovers would be decided as
    // drags.
    m_dragging = true;
    m_dragStarted = true;
    DecideHover(m_controlDown, m_shiftDown, m_altDown);
    m_dragging = false;
    m_pressPending = false;
    switch (m_mode) {
    case ModeNone:
    case ModeWire:
        // These modes have no drag of their own. With both flags off, the coming release is taken
        // neither for a click nor for the end of a drag.
        m_dragStarted = false;
        break;
    case ModeSelect:
        break;
    case ModeWindowSelect:
        DeselectAll();
        m_pressPending = true;
        break;
    default:
        // If no tool could be pushed, the press stays pending and the next motion tries again. The
        // wire part tools are given the press as well, since the button went down before they
        // existed; the range check relies on the order of the mode values.
        if (!PushFromPress(m_mode))
            m_pressPending = true;
        else if (m_mode >= ModeDragSegment && m_mode <= ModeDragVertex)
            PressInPushedTool(event);
        break;
    }
    // The motion goes on to the tool just pushed.
    event.Skip();
}

void d2aMasterTagGroups3::ClickReleased()
{
    auto* pin = wxDynamicCast(m_hitObject.Get(), d2aPin);
    // Only a click on a pin that offers a wire does anything here; other clicks did their work at
    // the press.
    if (m_mode != ModeWire || !pin)
        return;
    ShowCursor(d2aCURSOR_WIRESTART);
    PushWireTool();
    d2aBaseTool* first = GetToolController()->GetFirstTool();
    // Without a new tool on top the click must not be sent, or this tool would handle its own
    // artificial press.
    if (!first || first == this)
        return;
    // The wire starts at the pressed pin: the new tool gets that click.
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    // The source event for the press reports the left button as held, the one for the release does
    // not, so the new tool sees a complete click. Both use the press position, as the mouse may
    // have moved a little below the drag threshold since.
    wxMouseEvent from(wxEVT_LEFT_DOWN);
    from.SetLeftDown(true);
    PrepareMouseEvent(down, m_pressX, m_pressY, from);
    first->ProcessEvent(down);
    wxMouseEvent up(wxEVT_LEFT_UP);
    PrepareMouseEvent(up, m_pressX, m_pressY, wxMouseEvent(wxEVT_LEFT_UP));
    first->ProcessEvent(up);
}

void d2aMasterTagGroups3::EditOnDoubleClick()
{
    m_doubleClicked = true;
    d2aCanvasObject* object = m_hitObject.Get();
    if (auto* pin = wxDynamicCast(object, d2aPin))
        object = pin->GetParent();
    // An object that was unselected is edited without the former selection. One that was selected
    // gets back the selection its first click cleared, so the edit covers all of it. With Shift on
    // an unselected object neither branch runs, and the selection stays as the press left it.
    if (!m_shiftDown && !m_selectedAtPress) {
        DeselectAll();
    } else if (m_selectedAtPress) {
        for (const d2aCanvasObjectPtr& selected : m_pressSelection)
            if (selected)
                selected->SetSelected(true);
        if (object)
            object->SetSelected(m_selectedAtPress);
    }
    // Counted only after the selection is settled above; restoring it can lift the count to two or
    // more and so rule out the single edit.
    const bool single = m_singleEditOnShift && m_shiftDown && CountSelectedChildren() < 2;
    EditStyleOrHandles(object, single, m_wireEdit);
}

void d2aMasterTagGroups3::OnMouseEvent(wxMouseEvent& event)
{
    if (!TakeMouseIfActive(event))
        return;
    // Kept in members because StartDrag, SelectAtPress and the W key decide by them later, without
    // a mouse event's modifiers at hand.
    m_shiftDown = event.ShiftDown();
    m_controlDown = event.ControlDown();
    m_altDown = event.AltDown();
    ShowSelectionExtent();
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DCLICK && !m_pressPending) {
        EditOnDoubleClick();
    } else if (type == wxEVT_MOTION && event.Dragging() && m_pressPending) {
        // The drag begins as soon as either distance reaches DragThreshold. Smaller motions are
        // swallowed, so a slightly shaky click stays a click.
        if (std::abs(m_mouseX - m_pressX) < DragThreshold && std::abs(m_mouseY - m_pressY) < DragThreshold)
            return;
        StartDrag(event);
        return;
    } else if (type == wxEVT_MOTION && !event.Dragging() && !m_pressPending) {
        DecideHover(m_controlDown, m_shiftDown, m_altDown);
    } else if (type == wxEVT_LEFT_DOWN && !m_pressPending) {
        // The object from the last hover may have been released or taken out of the drawing since,
        // so the hover is decided again before it is used.
        if (m_hitObject && (m_hitObject->GetRelease() || !m_hitObject->GetRoot()))
            DecideHover(m_controlDown, m_shiftDown, m_altDown);
        m_pressSelection.clear();
        d2aCanvasObject* hit = m_hitObject.Get();
        // Must be read before SelectAtPress changes the state; the toggle, the restore and the
        // double click all go by it.
        m_selectedAtPress = hit && hit->GetSelected();
        SetStatusText("", 3);
        m_pressX = m_mouseX;
        m_pressY = m_mouseY;
        m_dragStarted = false;
        ObjectPressed(hit);
        if (!hit) {
            // A band selection: the base pushes the select tool.
            m_mode = ModeSelect;
            ShowCursor(d2aCURSOR_SELECT);
            event.Skip();
            return;
        }
        // Modes that concern whole objects or segments change the selection now. Pin modes leave
        // it alone and wait, as does a vertex without Alt. An unlisted mode such as ModeDrag is
        // reset to ModeNone, which makes a plain release do nothing, and StartDrag finds the mode
        // anew.
        switch (m_mode) {
        case ModeSelect:
        case ModeDragSelection:
        case ModeCopySelection:
        case ModeDragSegment:
        case ModeDragHorizontalSegment:
        case ModeDragVerticalSegment:
        case ModeInsertSegment:
            m_pressPending = true;
            SelectAtPress(*hit);
            break;
        case ModeWire:
        case ModeMovePin:
        case ModeMoveWirePin:
            m_pressPending = true;
            break;
        case ModeDragVertex:
            if (m_altDown)
                PushDragVertexTool(hit, m_hitInfo[3]);
            else
                m_pressPending = true;
            break;
        case ModeDlgEdit:
            PushDlgEditTool(hit);
            break;
        default:
            m_mode = ModeNone;
            m_pressPending = true;
            break;
        }
        // The press waits for a drag or a release: the base pushes nothing.
        return;
    } else if (type == wxEVT_LEFT_UP && (m_pressPending || m_dragStarted)) {
        // Copied before the flag is cleared, since it tells the end of a drag from a click.
        const bool dragged = m_dragStarted;
        m_pressPending = false;
        m_dragStarted = false;
        if (dragged) {
            m_mode = ModeNone;
            ShowCursor(d2aCURSOR_SELECT);
        } else {
            ClickReleased();
        }
    } else if (type == wxEVT_RIGHT_DOWN && !GetBusy()) {
        PushZoomTool();
    }
    event.Skip();
}

void d2aMasterTagGroups3::SetActive(bool active)
{
    d2aMasterDrawBase::SetActive(active);
    m_pending = true;
    // When the mouse position cannot be followed, the last decision stays until the next event.
    if (!FollowControllerMouse())
        return;
    // Brought up to date first, as a render pass does: what the tool above
    // left pending (a dropped paste) gets its boxes from the update pass
    // once, not from the hit test and then again from the pass.
    d2aDrawing* drawing = active ? GetDrawing() : nullptr;
    // On deactivation drawing is null, so both update passes are left out.
    if (drawing)
        drawing->UpdatePendingObjects();
    DecideHover(false, false, false);
    ShowSelectionExtent();
    // And what the hover just marked, so that the tool starts on a drawing
    // with nothing left to update.
    if (drawing)
        drawing->UpdatePendingObjects();
}

void d2aMasterTagGroups3::AbortBusyMode()
{
    // The selection is cleared before the base ends the busy mode.
    if (HasSelectedChild())
        DeselectAll();
    d2aMasterDrawBase::AbortBusyMode();
}

// ------------------------------------------------------------------- keys

void d2aMasterTagGroups3::OnKeyDown(wxKeyEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    if (key == 'W' || key == 'w') {
        // W with a modifier is left to other handlers; only the plain key toggles the wire mode
        // and is consumed.
        if (event.GetModifiers() != wxMOD_NONE) {
            event.Skip();
            return;
        }
        m_wireEdit = !m_wireEdit;
        DecideHover(m_controlDown, m_shiftDown, m_altDown);
        return;
    }
    if (IsModifierKey(key)) {
        // The key's own state is not yet in the event's modifiers.
        m_shiftDown = event.ShiftDown() || key == WXK_SHIFT;
        m_controlDown = event.ControlDown() || key == WXK_CONTROL || key == WXK_RAW_CONTROL;
        m_altDown = event.AltDown() || key == WXK_ALT;
        DecideHover(m_controlDown, m_shiftDown, m_altDown);
        // On a selected draggable object with no pin hit, Shift gives ModeSelect and Control added
        // to it gives ModeCopySelection; in both cases the key stops here.
        if (m_shiftDown && (m_mode == ModeSelect || m_mode == ModeCopySelection))
            return;
    }
    event.Skip();
}

void d2aMasterTagGroups3::OnKeyUp(wxKeyEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    // The release only refreshes the hover; the toggle happened when the key went down.
    if ((key == 'W' || key == 'w') && event.GetModifiers() == wxMOD_NONE) {
        DecideHover(m_controlDown, m_shiftDown, m_altDown);
        return;
    }
    if (IsModifierKey(key)) {
        // The released key may still be reported as down, so it is masked out of its own flag.
        m_shiftDown = event.ShiftDown() && key != WXK_SHIFT;
        m_controlDown = event.ControlDown() && key != WXK_CONTROL && key != WXK_RAW_CONTROL;
        m_altDown = event.AltDown() && key != WXK_ALT;
        DecideHover(m_controlDown, m_shiftDown, m_altDown);
        if (m_shiftDown && (m_mode == ModeSelect || m_mode == ModeCopySelection))
            return;
    }
    event.Skip();
}

void d2aMasterTagGroups3::OnCharDuringRubberBand(wxKeyEvent& event)
{
    // Characters are swallowed while a band is being drawn and nothing is selected. The comparison
    // needs the band modes to lie next to each other in the mode values.
    if (GetBusy() && m_mode >= ModeZoom && m_mode <= ModeWindowSelect && !HasSelectedChild())
        return;
    event.Skip();
}

// ------------------------------------------------------------------ signals

void d2aMasterTagGroups3::ApplyHabitatStyle(int signal)
{
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    d2aHabitat* habitat = GetHabitat();
    d2aCanvasObject* parent = GetParentObject();
    // Without a selected child no command is submitted, so a style change alone leaves the command
    // processor untouched.
    if (!processor || !habitat || !parent || !HasSelectedChild())
        return;
    // A layer change submits the new layer; fill and stroke changes share one command.
    if (signal == d2aHabitat::LayerChanged)
        processor->Submit(
            new d2aCommand_SetLayerMask(parent, habitat->GetLayer(), d2aCanvasOFlags::Selected));
    else
        processor->Submit(new d2aCommand_SetFillStrokeMask(parent, d2aCanvasOFlags::Selected));
}

void d2aMasterTagGroups3::ApplyHabitatTextStyle(int signal)
{
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    d2aHabitat* habitat = GetHabitat();
    d2aCanvasObject* parent = GetParentObject();
    d2aText* style = habitat ? habitat->GetTextTemplateObject() : nullptr;
    if (!processor || !style || !parent || !parent->GetChildObjectList())
        return;
    // Of the selection only the texts take the text style.
    bool texts = false;
    for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList())
        if (child) {
            // The commands choose their objects by a flag, so the selected texts are marked with
            // Bin2. Each child is written, not just the texts, which also clears marks left from
            // before.
            child->SetBin2(child->GetSelected() && wxDynamicCast(child.Get(), d2aText));
            texts = texts || child->GetBin2();
        }
    if (texts && signal == d2aHabitat::TextFontChanged)
        processor->Submit(new d2aCommand_SetTextChangesMask(
            parent, d2aTextChanges::FontOnly(style->GetFont()), 0, d2aCanvasOFlags::Bin2));
    else if (texts) {
        // Only the part that changed is filled in; the other stays as constructed.
        d2aExtStroke stroke;
        d2aExtFill fill;
        if (signal == d2aHabitat::TextFillChanged)
            fill.Set(style->GetFill());
        else
            stroke.Set(style->GetStroke());
        processor->Submit(new d2aCommand_SetFillStrokeExtMask(parent, stroke, fill, d2aCanvasOFlags::Bin2));
    }
    // The marks are temporary and are removed only after Submit, because the command's mask refers
    // to them.
    for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList())
        if (child)
            child->SetBin2(false);
}

void d2aMasterTagGroups3::OnComEvent(d2aComEvent& event)
{
    const int signal = event.GetId();
    // Handled even when this tool is not active, unlike the style signals below.
    if (signal == sig_toolPopped) {
        if (d2aDrawingPart* part = GetDrawingPart())
            part->Update(d2aUPD_ALL);
        d2aObject* popped = event.GetProperty() ? event.GetProperty()->GetRefObject() : nullptr;
        if (auto* wireTool = wxDynamicCast(popped, d2aDrawWirePolylineLTool)) {
            // The mode used in the finished wire tool is kept here and in the habitat, so both
            // agree on it for the next wire.
            SetWireMode(wireTool->GetMode());
            if (d2aHabitat* habitat = GetHabitat())
                habitat->SetWireMode(wireTool->GetMode());
        }
    } else if (GetActive() && (signal == d2aHabitat::FillChanged || signal == d2aHabitat::StrokeChanged ||
                               signal == d2aHabitat::LayerChanged)) {
        ApplyHabitatStyle(signal);
    } else if (GetActive() &&
               (signal == d2aHabitat::TextFillChanged || signal == d2aHabitat::TextStrokeChanged ||
                signal == d2aHabitat::TextFontChanged)) {
        ApplyHabitatTextStyle(signal);
    }
    event.Skip();
}
