/*
 * Turns hovering, pressing, dragging and typing into one-shot tools pushed on the controller. A
 * hover leaves a decision, made of a mode, a hit object and for wires the part that was hit; the
 * press or the first real drag reads it to choose the tool. PlainMouseEvent serves derived tools
 * and holds back presses in the dragging modes until they prove to be a click or a drag, while
 * OnMouseEvent pushes at the press itself. Both drop a decision whose object has left the drawing.
 * Keys set flags for later decisions, act at once or move the selection.
 */
#include <derav2a/canvas/src/mastertool/d2aMasterDrawBase.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/dialogs/d2aDialogOpeners.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aMaskCommands.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/canvas/src/drawing/d2aTransformCommands.h>
#include <derav2a/canvas/src/drawtools/d2aDrawWirePolylineLTool.h>
#include <derav2a/canvas/src/edit/d2aMovePinTool.h>
#include <derav2a/canvas/src/edit/d2aMultiEditTool.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/mastertool/d2aGraphicsMasterTool.h>
#include <derav2a/canvas/src/mastertool/d2aMasterTagGroups.h>
#include <derav2a/canvas/src/mastertool/d2aSimpleEditPolygonTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool/d2aStToolEvtHandler.h>
#include <derav2a/canvas/src/sttool/d2aZoomTool.h>
#include <derav2a/canvas/src/sttool2/d2aCopyTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragMultiTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragTool.h>
#include <derav2a/canvas/src/sttool2/d2aSelectTool.h>
#include <derav2a/general/d2aCommandProcessor.h>

#include <wx/log.h>
#include <wx/translation.h>

#include <cstdlib>

wxIMPLEMENT_CLASS(d2aMasterDrawBase, d2aStTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aMasterDrawBase, d2aStTool)
    EVT_MOUSE_EVENTS(d2aMasterDrawBase::OnMouseEvent)
    EVT_CHAR(d2aMasterDrawBase::OnChar)
    EVT_KEY_DOWN(d2aMasterDrawBase::OnKeyDown)
    EVT_KEY_UP(d2aMasterDrawBase::OnKeyUp)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    bool NoModifier(const wxKeyEvent& event)
    {
        // Letter shortcuts ask for this, so that combinations such as Control+O pass on to other
        // handlers.
        return event.GetModifiers() == wxMOD_NONE;
    }

} // namespace

const wxCursor& d2aMasterDrawBase::CursorOf(int id)
{
    // Returned by reference, so it has to outlive the call. Being local, it is made at the first
    // call and not at program start, before the toolkit is ready for cursors.
    static const wxCursor arrow(wxCURSOR_ARROW);
    if (d2aCanvasGlobals && d2aCanvasGlobals->GetArtProvider())
        return d2aCanvasGlobals->GetArtProvider()->GetCursor(id);
    return arrow;
}

d2aMasterDrawBase::d2aMasterDrawBase(d2aStToolContr* controller) : d2aStTool(controller)
{
    SetToolCursor(CursorOf(d2aCURSOR_SELECT));
    if (controller) {
        // The two switches are added to those the controller already has; the others keep their
        // state.
        controller->SetSwitches(controller->GetSwitches() | d2aStToolContr::IgnoreKeys |
                                d2aStToolContr::NoMouseModeTools);
        SetEventHandler(new d2aStToolFixedToolStyleEvtHandler(controller));
    }
    if (d2aHabitat* habitat = GetHabitat()) {
        m_selectStroke = habitat->GetSelectStroke();
        m_selectFill = habitat->GetSelectFill();
    }
    // With an alpha-capable drawer the band is a translucent blue: alpha 150 of 255 lets about 41
    // percent of the drawing through. Without alpha a solid fill would cover the objects, so the
    // fill is transparent and a dashed black outline marks the area. The selection fill just taken
    // from the habitat is replaced for the same reason, hence this order.
    d2aDrawingPart* part = GetDrawingPart();
    if (part && part->DrawerHasAlpha()) {
        SetFill(d2aFill(wxColour(66, 159, 235, 150), d2aFILL_SOLID));
        SetStroke(d2aStroke(wxColour(66, 159, 235, 165), 1, d2aSTROKE_LONG_DASH));
    } else {
        SetFill(*d2aStockFillTransparent);
        SetStroke(d2aStroke(*wxBLACK, 2, d2aSTROKE_LONG_DASH));
        m_selectFill = *d2aStockFillTransparent;
    }
}

d2aMasterDrawBase::~d2aMasterDrawBase() = default;

// The list ends with a null pointer, which is how a caller finds its end; a new class goes before
// it. The array is static, so the returned pointer stays valid.
const wxClassInfo* const* d2aMasterDrawBase::ClassesKnownByName()
{
    static const wxClassInfo* const classes[] = {wxCLASSINFO(d2aGraphicsMasterTool),
                                                 wxCLASSINFO(d2aMasterTagGroups), nullptr};
    return classes;
}

d2aConnectionGenerator* d2aMasterDrawBase::Generator() const
{
    d2aHabitat* habitat = GetHabitat();
    // Null without a habitat, and the callers here test for that.
    return habitat ? habitat->GetConnectionGenerator() : nullptr;
}

// ----------------------------------------------------------------- decision

d2aCanvasObject* d2aMasterDrawBase::HitTestAtTool(bool onlySelectable)
{
    // Tests at m_xWorld and m_yWorld, which the caller must have brought up to date, as TakeMouse
    // or FollowControllerMouse do. The hit event is replaced even when there is no drawing part,
    // so no details of an earlier hit survive.
    d2aDrawingPart* part = GetDrawingPart();
    m_hitEvent = d2aHitEvent(m_xWorld, m_yWorld);
    // Has the nested hits recorded too, the kind of list NearestWireHit chooses from.
    m_hitEvent.recordNested = true;
    if (!part)
        return nullptr;
    if (onlySelectable)
        return part->IsHitWorldMasked(m_hitEvent, d2aCanvasOFlags::Visible | d2aCanvasOFlags::Selectable);
    return part->IsHitWorld(m_hitEvent);
}

// Begins a hover decision for derived tools. During a drag the former decision and hit object stay
// in force; otherwise both are renewed. When it returns false nothing is shown, the hit parameter
// has not been set and the old decision is still there.
bool d2aMasterDrawBase::StartHover(bool dragging, d2aCanvasObject*& show, d2aCanvasObject*& hit)
{
    d2aDrawingPart* part = GetDrawingPart();
    show = part ? part->GetShowObject() : nullptr;
    if (!show)
        return false;
    hit = m_hitObject.Get();
    if (!dragging) {
        ClearDecision();
        hit = HitTestAtTool();
    }
    return true;
}

d2aPin* d2aMasterDrawBase::StartPinAtTool()
{
    d2aDrawingPart* part = GetDrawingPart();
    d2aConnectionGenerator* generator = Generator();
    d2aCanvasObject* show = part ? part->GetShowObject() : nullptr;
    if (!generator || !show)
        return nullptr;
    // The pins are generated before the search, so that a pin which comes into being just for this
    // point can be found as well.
    generator->GeneratePinsToConnect(part, show, d2aPinClass::Any, d2aConnectionGenerator::TaskWireBeginPins,
                                     m_xWorld, m_yWorld, d2aCanvasOFlags::Visible);
    return generator->FindPinAtPoint(show, m_xWorld, m_yWorld, d2aPinClass::Any, GetHitMargin(),
                                     d2aCanvasOFlags::Visible);
}

// The same pin means two things: with the O key held the press moves it, otherwise a wire starts
// there. The flag is read when deciding, so a key pressed later shows its effect at the next
// decision.
void d2aMasterDrawBase::DecideStartPin(d2aPin* pin)
{
    m_hitObject = pin;
    if (m_movePinKeyDown) {
        ShowCursor(d2aCURSOR_DRAG);
        m_mode = ModeMovePin;
    } else {
        ShowCursor(d2aCURSOR_WIRESTART);
        m_mode = ModeWire;
    }
}

// Select is the starting point and stays for empty space and for objects that cannot be dragged. A
// draggable object then splits by selection and Control: an unselected one with Control gives
// ModeCopy, a selected one without it gives ModeDragSelection. Selected objects thus move
// together, while an unselected one moves alone.
void d2aMasterDrawBase::DecideAtObject(d2aCanvasObject* hit, bool control)
{
    m_hitObject = hit;
    m_mode = ModeSelect;
    if (!hit) {
        ShowToolCursor();
    } else if (!hit->GetDraggable()) {
        ShowCursor(d2aCURSOR_SELECT);
    } else if (hit->GetSelected()) {
        m_mode = control ? ModeCopySelection : ModeDragSelection;
        ShowCursor(control ? d2aCURSOR_COPY : d2aCURSOR_DRAG);
    } else {
        m_mode = control ? ModeCopy : ModeDrag;
        ShowCursor(control ? d2aCURSOR_COPY : d2aCURSOR_DRAG);
    }
}

void d2aMasterDrawBase::ShowCursor(int id)
{
    // Remembered even without a drawing part to show it on.
    m_cursorId = id;
    if (d2aDrawingPart* part = GetDrawingPart())
        part->SetCursor(CursorOf(id));
}

void d2aMasterDrawBase::ShowToolCursor()
{
    // Zero stands for the tool's own cursor, as it does in PushOneShot.
    m_cursorId = 0;
    if (d2aDrawingPart* part = GetDrawingPart())
        part->SetCursor(GetToolCursor());
}

// Resets mode, object and hit details together, since a mode left beside a null object would push
// a tool with nothing to work on. The cursor stays until the next decision shows one.
void d2aMasterDrawBase::ClearDecision()
{
    m_mode = ModeNone;
    m_hitObject = nullptr;
    m_hitInfo = {};
    m_hitDistance = 0;
}

bool d2aMasterDrawBase::HasSelectedChild() const
{
    return FirstSelectedChild() != nullptr;
}

d2aCanvasObject* d2aMasterDrawBase::FirstSelectedChild() const
{
    // Released children (deleted, waiting for undo) are no selection.
    d2aCanvasObject* parent = GetParentObject();
    if (parent && parent->HasChildren())
        for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList())
            if (child && !child->GetRelease() && child->GetSelected())
                return child.Get();
    return nullptr;
}

int d2aMasterDrawBase::CountSelectedChildren() const
{
    // Released children are left out here as in FirstSelectedChild, so the count is above zero
    // exactly when that finds a child.
    d2aCanvasObject* parent = GetParentObject();
    int count = 0;
    if (parent && parent->HasChildren())
        for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList())
            if (child && !child->GetRelease() && child->GetSelected())
                ++count;
    return count;
}

// Looks through the nested hits for the wire whose stroke is nearest and copies its details into
// the decision. With wire distances 3, 1 and 1 the second is taken. Hits on other objects, and on
// wires away from the stroke, do not count. Without a match the decision is left untouched.
bool d2aMasterDrawBase::NearestWireHit(const d2aHitEvent& hitEvent)
{
    const d2aNestedHit* best = nullptr;
    float bestDistance = 0;
    for (const d2aNestedHit& hit : hitEvent.nestedHits) {
        if (!wxDynamicCast(hit.object.Get(), d2aWirePolylineL))
            continue;
        // The distance is worked out from the hit's flags and data by a hit event, so a temporary
        // one is filled for each candidate.
        d2aHitEvent record;
        record.how = hit.how;
        const d2aHitResult result = record.GetHitResult();
        if (!(result.m_hit & d2aHitEvent::HowStroke))
            continue;
        // Strictly nearer wins: of equal distances the first found stays.
        if (!best || result.m_distance < bestDistance) {
            best = &hit;
            bestDistance = result.m_distance;
        }
    }
    if (!best)
        return false;
    d2aHitEvent record;
    record.how = best->how;
    const d2aHitResult result = record.GetHitResult();
    m_hitObject = best->object;
    // The order of the four values matters: DecideWirePart reads the place at index 2, and
    // PushToolOfMode reads the vertex or segment index at 3.
    m_hitInfo = {result.m_hit, result.m_side, result.m_place, result.m_index};
    m_hitDistance = result.m_distance;
    return true;
}

// Expects the hit details that NearestWireHit stored and turns the place on the wire into a mode
// and cursor.
bool d2aMasterDrawBase::DecideWirePart()
{
    switch (m_hitInfo[2]) {
    case HitVertex:
        ShowCursor(d2aCURSOR_DRAGVERTEX);
        m_mode = ModeDragVertex;
        return true;
    case HitHorizontal:
        ShowCursor(d2aCURSOR_DRAGSEGMENT_HORIZONTAL);
        m_mode = ModeDragHorizontalSegment;
        return true;
    case HitVertical:
        ShowCursor(d2aCURSOR_DRAGSEGMENT_VERTICAL);
        m_mode = ModeDragVerticalSegment;
        return true;
    case HitSegment:
        ShowCursor(d2aCURSOR_INSERTSEGMENT);
        m_mode = ModeInsertSegment;
        return true;
    default:
        // The wire is let go, so that a caller that gets false can decide for something else. The
        // mode is not changed here.
        m_hitObject = nullptr;
        m_hitInfo = {};
        return false;
    }
}

// ------------------------------------------------------------ push operations

bool d2aMasterDrawBase::PushOneShot(d2aStTool* tool, int cursorId, bool copyAnnotation)
{
    // Holds the tool during the push, so one that the controller refuses is released at the end.
    // This lets callers pass a freshly made tool directly.
    d2aSmrtPtr<d2aStTool> keep(tool);
    if (copyAnnotation)
        tool->SetAnnotation(GetAnnotation());
    // Set before the push, as are the cursors, so the tool is fully prepared when the controller
    // takes it. A cursor id of 0 leaves the tool's own cursors alone.
    tool->SetOneShot(true);
    if (cursorId != 0) {
        tool->SetToolCursor(CursorOf(cursorId));
        tool->SetBusyCursor(CursorOf(cursorId));
    }
    return GetToolController()->PushTool(tool);
}

void d2aMasterDrawBase::PushZoomTool()
{
    d2aSmrtPtr<d2aZoomTool> tool = new d2aZoomTool(m_stContr);
    // The zoom band takes this tool's own colours, whereas the selection band below takes those of
    // the habitat.
    tool->SetFill(GetFill());
    tool->SetStroke(GetStroke());
    PushOneShot(tool.Get(), 0);
}

void d2aMasterDrawBase::PushSelectTool()
{
    d2aSmrtPtr<d2aSelectTool> tool = new d2aSelectTool(m_stContr);
    tool->SetStandardStyle(true);
    tool->SetFill(m_selectFill);
    tool->SetStroke(m_selectStroke);
    PushOneShot(tool.Get(), 0);
}

void d2aMasterDrawBase::PushDragTool(d2aCanvasObject* object)
{
    // The object becomes the selection before the tool exists, so that the drag concerns this
    // object and not a former selection.
    SelectHitObject(object);
    d2aSmrtPtr<d2aDragTool> tool = new d2aDragTool(m_stContr, false, m_xWorld, m_yWorld);
    // An object with pins snaps by its pins; for others the tool's default snap features stay.
    if (object && object->HasPins(false))
        tool->SetSnapSourceFeatures(d2aDragTool::PinSnapSourceFeatures);
    tool->SetConnectAfterDrop(m_connectPinsOnDrop);
    tool->SetDropOutsideDeletes(true);
    // Dragging begins after a successful push; a refused tool must not start moving anything.
    if (PushOneShot(tool.Get(), d2aCURSOR_DRAG))
        tool->StartDragging(m_mouseX, m_mouseY, object);
}

void d2aMasterDrawBase::PushDragMultiTool(d2aCanvasObject* object, bool keyboard)
{
    // The pressed object leads the snapping of the whole group. If it has no pins but another
    // selected child has, the first such child takes its place: dragging a label selected together
    // with a part still snaps by the part's pins.
    d2aCanvasObject* show = GetDrawingPart() ? GetDrawingPart()->GetShowObject() : nullptr;
    if (object && !object->HasPins(false) && show && show->HasChildren())
        for (const d2aCanvasObjectPtr& child : *show->GetChildObjectList())
            if (child && !child->GetRelease() && child->GetSelected() && child->HasPins(false)) {
                object = child.Get();
                break;
            }
    d2aSmrtPtr<d2aDragMultiTool> tool = new d2aDragMultiTool(m_stContr);
    if (object && object->HasPins(false))
        tool->SetSnapSourceFeatures(d2aDragTool::PinSnapSourceFeatures);
    if (!PushOneShot(tool.Get(), d2aCURSOR_DRAG))
        return;
    // Set before StartDragging, so the tool knows from its first step whether the keyboard or the
    // mouse drives it.
    tool->SetKeyboardOnly(keyboard);
    tool->SetConnectAfterDrop(m_connectPinsOnDrop);
    tool->StartDragging(m_mouseX, m_mouseY, object);
}

void d2aMasterDrawBase::PushCopyTool(d2aCanvasObject* object)
{
    SelectHitObject(object);
    d2aSmrtPtr<d2aCopyTool> tool = new d2aCopyTool(m_stContr, false, 0, 0);
    tool->SetDropOutsideDeletes(true);
    PushOneShot(tool.Get(), d2aCURSOR_DRAG);
}

void d2aMasterDrawBase::PushCopyMultiTool(d2aCanvasObject* object)
{
    // No call to SelectHitObject here: that would reduce the selection to the pressed object, and
    // the whole selection is to be copied.
    d2aSmrtPtr<d2aCopyMultiTool> tool = new d2aCopyMultiTool(m_stContr);
    if (PushOneShot(tool.Get(), d2aCURSOR_COPY))
        tool->StartDragging(m_mouseX, m_mouseY, object);
}

void d2aMasterDrawBase::PushEditTool(d2aCanvasObject* object)
{
    SelectHitObject(object);
    d2aSmrtPtr<d2aObjectEditTool> tool = new d2aObjectEditTool(m_stContr, 1, true);
    if (PushOneShot(tool.Get(), d2aCURSOR_EDIT))
        tool->StartToEdit(object);
}

void d2aMasterDrawBase::PushDlgEditTool(d2aCanvasObject* object)
{
    SelectHitObject(object);
    d2aSmrtPtr<d2aObjectEditTool> tool = new d2aObjectEditTool(m_stContr, 1, true);
    if (PushOneShot(tool.Get(), 0))
        tool->StartToEdit(object);
}

void d2aMasterDrawBase::PushMultiEditTool()
{
    d2aSmrtPtr<d2aMultiEditTool> tool = new d2aMultiEditTool(m_stContr);
    // The selected objects are taken over before the push, unlike the single edit tools, which get
    // their object after it.
    tool->StartEditingSelected();
    PushOneShot(tool.Get(), d2aCURSOR_EDIT);
}

void d2aMasterDrawBase::PushPolygonTool(d2aCanvasObject* polygon, int index, int editMode, int cursorId)
{
    // A polygon of any other kind is a caller's fault; the tool then gets
    // none and does nothing.
    auto* poly = wxDynamicCast(polygon, d2aPolygonL);
    wxASSERT_MSG(poly || !polygon, "wxStaticCast() used incorrectly");
    SelectHitObject(poly);
    PushOneShot(new d2aSimpleEditPolygonTool(m_stContr, poly, index, editMode), cursorId);
}

void d2aMasterDrawBase::PushDragSegmentTool(d2aCanvasObject* polygon, int index)
{
    PushPolygonTool(polygon, index, d2aSimpleEditPolygonTool::DragSegment, d2aCURSOR_DRAGSEGMENT);
}

void d2aMasterDrawBase::PushDragVertexTool(d2aCanvasObject* polygon, int index)
{
    PushPolygonTool(polygon, index, d2aSimpleEditPolygonTool::DragVertex, d2aCURSOR_EDITVERTEX);
}

void d2aMasterDrawBase::PushDragHorizontalSegmentTool(d2aCanvasObject* polygon, int index)
{
    // Horizontal, vertical and general segments share one edit mode of the polygon tool; just the
    // cursor tells them apart.
    PushPolygonTool(polygon, index, d2aSimpleEditPolygonTool::DragSegment, d2aCURSOR_DRAGSEGMENT_HORIZONTAL);
}

void d2aMasterDrawBase::PushDragVerticalSegmentTool(d2aCanvasObject* polygon, int index)
{
    PushPolygonTool(polygon, index, d2aSimpleEditPolygonTool::DragSegment, d2aCURSOR_DRAGSEGMENT_VERTICAL);
}

void d2aMasterDrawBase::PushInsertSegmentTool(d2aCanvasObject* polygon, int index)
{
    PushPolygonTool(polygon, index, d2aSimpleEditPolygonTool::InsertVertex, d2aCURSOR_INSERTSEGMENT);
}

void d2aMasterDrawBase::PushWireTool()
{
    d2aSmrtPtr<d2aDrawWirePolylineLTool> tool = new d2aDrawWirePolylineLTool(m_stContr);
    // The annotation is not handed on, as the last argument of the push says, so this tool's hint
    // does not appear on the wire tool.
    tool->SetMode(m_wireMode);
    tool->SetConnectMode(m_connectMode);
    PushOneShot(tool.Get(), 0, false);
}

void d2aMasterDrawBase::PushMovePinTool(d2aCanvasObject* pin)
{
    auto* thePin = wxDynamicCast(pin, d2aPin);
    wxASSERT_MSG(thePin || !pin, "wxStaticCast() used incorrectly");
    PushOneShot(new d2aMovePinTool(m_stContr, thePin, m_xWorld, m_yWorld, false), d2aCURSOR_DRAG);
}

void d2aMasterDrawBase::PushMoveWirePinTool(d2aCanvasObject* pin)
{
    auto* thePin = wxDynamicCast(pin, d2aPin);
    wxASSERT_MSG(thePin || !pin, "wxStaticCast() used incorrectly");
    // A pin of an object stands for the wire end joined to it: a selected
    // wire's first, else any wire's.
    if (thePin && !(thePin->GetParent() && thePin->GetParent()->IsConnect())) {
        d2aPin* wirePin = nullptr;
        // The loop ends at the first selected wire; until then the first unselected one is
        // remembered as the fallback. If no wire is joined, the given pin itself goes to the tool.
        for (d2aPin* other : thePin->GetConnections()) {
            d2aCanvasObject* parent = other ? other->GetParent() : nullptr;
            if (!parent || !parent->IsConnect())
                continue;
            if (parent->GetSelected()) {
                wirePin = other;
                break;
            }
            if (!wirePin)
                wirePin = other;
        }
        if (wirePin)
            thePin = wirePin;
    }
    PushOneShot(new d2aMovePinTool(m_stContr, thePin, m_xWorld, m_yWorld, true), d2aCURSOR_DRAG);
}

// ---------------------------------------------------------------- operations

bool d2aMasterDrawBase::Rotate(bool clockwise)
{
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    d2aDrawingPart* part = GetDrawingPart();
    // Without a selection nothing is submitted, so no empty step lands in the undo list.
    if (!HasSelectedChild() || !processor || !part)
        return false;
    // One command with the Selected mask turns the whole selection, so a single undo takes it
    // back.
    return processor->Submit(new d2aCommand_RotateMask(part->GetShowObject(), clockwise ? 90.0 : -90.0,
                                                       std::int32_t(d2aCommand_RotateMask::AboutOwnCentre),
                                                       d2aCanvasOFlags::Selected));
}

// Makes the object the sole selection; null just deselects. m_undoableSelect chooses the way:
// either the flags are set directly and leave no trace in the undo list, or commands are
// submitted.
void d2aMasterDrawBase::SelectHitObject(d2aCanvasObject* object)
{
    if (!m_undoableSelect) {
        DeselectAll();
        if (object && object->GetSelectable()) {
            object->SetSelected(true);
            // A redraw is requested just when this second flag really changes.
            if (!object->GetSelected2()) {
                object->SetSelected2(true);
                object->SetPendingSelect(true);
            }
        }
        return;
    }
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (!processor)
        return;
    // Deselecting and selecting belong to one group, so one undo brings back the former selection.
    // The group must be ended on the same processor.
    d2aCommandGroup* group = processor->CommandGroupStart(_("Select"));
    DeselectAll();
    if (object)
        processor->Submit(new d2aCommand_SetFlag(object, d2aCanvasOFlags::Selected, true));
    processor->CommandGroupEnd(group);
}

void d2aMasterDrawBase::ShowSelectionExtent()
{
    d2aCanvasObject* parent = GetParentObject();
    if (!parent || !parent->HasChildren() || !m_stContr)
        return;
    // Selected but invisible children do not count. A box from (2, 3) to (7, 5) shows position 2,
    // 3 and size 5, 2.
    const d2aBoundingBox box =
        parent->GetChildObjectList()->GetBBox(d2aCanvasOFlags::Selected | d2aCanvasOFlags::Visible);
    // With nothing selected and visible the box is invalid, and the status keeps its former text.
    if (!box.GetValid())
        return;
    SetPositionStatus(box.GetMinX(), box.GetMinY());
    SetSizeStatus(box.GetWidth(), box.GetHeight());
}

// Moves the secondary selection mark to one object: the children lose it first, then the given
// object gets the wanted state. Calling it with null clears the marks.
void d2aMasterDrawBase::MarkSelected2(d2aCanvasObject* object, bool on)
{
    d2aCanvasObject* parent = GetParentObject();
    if (!parent)
        return;
    if (parent->HasChildren())
        for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList())
            if (child && child->GetSelected2()) {
                child->SetPending(true);
                child->SetSelected2(false);
            }
    // Compared after the clearing above, so a child that had the mark already gets it again when
    // on is true.
    if (object && object->GetSelectable() && object->GetSelected2() != on) {
        object->SetSelected2(on);
        object->SetPendingSelect(true);
    }
    // The objects were merely flagged; this tells the drawing that there are changes to show.
    if (d2aDrawing* drawing = GetDrawing())
        drawing->SetUpdatesPending(true);
}

d2aCanvasObject* d2aMasterDrawBase::FindLeftmostSelected() const
{
    d2aCanvasObject* parent = GetParentObject();
    d2aCanvasObject* best = nullptr;
    if (!parent || !parent->HasChildren())
        return nullptr;
    double bestX = 0, bestY = 0;
    for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList()) {
        if (!child || child->GetRelease() || !child->GetSelected() || !child->GetVisible())
            continue;
        const d2aBoundingBox& box = child->GetBbox();
        // The smaller left edge wins, and for equal left edges the smaller upper y. Boxes with
        // left edge 10 and upper y 50 and 30 give the second. On a full tie the first child stays.
        if (!best || box.GetMinX() < bestX || (box.GetMinX() == bestX && box.GetMaxY() < bestY)) {
            best = child.Get();
            bestX = box.GetMinX();
            bestY = box.GetMaxY();
        }
    }
    return best;
}

// Fills a made-up event for another tool: position as given, modifiers and buttons from the real
// event. Buttons therefore show the state at the real event, which the caller may have to adjust.
void d2aMasterDrawBase::PrepareMouseEvent(wxMouseEvent& event, int x, int y, const wxMouseEvent& from)
{
    event.m_x = x;
    event.m_y = y;
    event.SetControlDown(from.ControlDown());
    event.SetShiftDown(from.ShiftDown());
    event.SetAltDown(from.AltDown());
    event.SetLeftDown(from.LeftIsDown());
    event.SetMiddleDown(from.MiddleIsDown());
    event.SetRightDown(from.RightIsDown());
    event.SetId(from.GetId());
    event.SetEventObject(this);
}

void d2aMasterDrawBase::MouseDump(const wxMouseEvent& event, const wxString& text) const
{
    wxString kind;
    if (event.LeftDown())
        kind = "LeftDown";
    else if (event.LeftUp())
        kind = "LeftUp";
    else if (event.LeftDClick())
        kind = "LeftDoubleClick";
    else if (event.RightDClick())
        kind = "RightDoubleClick";
    else if (event.Dragging())
        kind = "Dragging";
    else if (event.Moving())
        kind = "Moving";
    // Modifiers follow the kind as letters, so a drag with Shift and Control logged under "Wire"
    // reads "Wire Dragging s c".
    if (event.ShiftDown())
        kind += " s";
    if (event.ControlDown())
        kind += " c";
    if (event.AltDown())
        kind += " a";
    wxLogDebug("%s %s", text, kind);
}

void d2aMasterDrawBase::EditStyleOrHandles(d2aCanvasObject* object, bool handlesOnly, bool wireNeedsSelection)
{
    if (!object)
        return;
    // Handles are edited when dialogs are switched off, the style is fixed or the caller asks for
    // it. Otherwise the dialog opens, except for ports and d2aCameleonInst objects, which go to
    // the edit tool in either case.
    const bool plainEdit = !m_dlgEdit || object->GetFixedStyle() || handlesOnly;
    if (plainEdit && wireNeedsSelection && wxDynamicCast(object, d2aWirePolylineL) && !object->GetSelected())
        return;
    if (!plainEdit && !wxDynamicCast(object, d2aPort) && !wxDynamicCast(object, d2aCameleonInst)) {
        EditStyleInDialog(object);
        return;
    }
    // The first click of a double click has already selected the object. Its state from before
    // that click is put back, and PushEditTool then selects it in its own way.
    object->SetSelected(m_selectedAtPress);
    ShowCursor(d2aCURSOR_SELECT);
    m_mode = ModeEdit;
    PushEditTool(object);
}

void d2aMasterDrawBase::EditStyleInDialog(d2aCanvasObject* object)
{
    // The modal form works on the given object; the other shows the processor's style dialog, to
    // which no object is passed.
    if (m_dlgModal) {
        d2aEditObjectStyleModal(GetDrawingPart(), object, m_dlgWithText);
        return;
    }
    if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->ShowDlgStyle(true);
}

// --------------------------------------------------------------------- events

bool d2aMasterDrawBase::PushToolOfMode(int mode)
{
    // True means that the mode has a tool here, not that the controller accepted it, since the
    // push methods return nothing. Modes without an entry, such as ModeNone, give false.
    d2aCanvasObject* hit = m_hitObject.Get();
    const int index = m_hitInfo[3];
    switch (mode) {
    case ModeDrag:
        PushDragTool(hit);
        return true;
    case ModeDragSelection:
        PushDragMultiTool(hit, false);
        return true;
    case ModeCopy:
        PushCopyTool(hit);
        return true;
    case ModeCopySelection:
        PushCopyMultiTool(hit);
        return true;
    case ModeDragSegment:
        PushDragSegmentTool(hit, index);
        return true;
    case ModeDragHorizontalSegment:
        PushDragHorizontalSegmentTool(hit, index);
        return true;
    case ModeDragVerticalSegment:
        PushDragVerticalSegmentTool(hit, index);
        return true;
    case ModeInsertSegment:
        PushInsertSegmentTool(hit, index);
        return true;
    case ModeDragVertex:
        PushDragVertexTool(hit, index);
        return true;
    case ModeMovePin:
        PushMovePinTool(hit);
        return true;
    case ModeMoveWirePin:
        PushMoveWirePinTool(hit);
        return true;
    default:
        return false;
    }
}

// Starts the tool where the button went down and not where the threshold was crossed. With a press
// at (100, 100) and the drag noticed at (110, 100), the tool is made for (100, 100), so the object
// does not lag 10 pixels behind. The current position is put back afterwards, in pixels and in
// world units.
bool d2aMasterDrawBase::PushFromPress(int mode)
{
    const int mouseX = m_mouseX, mouseY = m_mouseY;
    m_mouseX = m_pressX;
    m_mouseY = m_pressY;
    MouseToToolWorld(m_mouseX, m_mouseY, m_xWorld, m_yWorld);
    const bool pushed = PushToolOfMode(mode);
    m_mouseX = mouseX;
    m_mouseY = mouseY;
    MouseToToolWorld(m_mouseX, m_mouseY, m_xWorld, m_yWorld);
    return pushed;
}

void d2aMasterDrawBase::DispatchLeftPress()
{
    switch (m_mode) {
    case ModeZoom:
        PushZoomTool();
        break;
    case ModeSelect:
        PushSelectTool();
        break;
    case ModeWire:
        PushWireTool();
        break;
    // These modes need no tool at the press and keep their decision.
    case ModeNone:
    case ModeEdit:
    case ModeMultiEdit:
    case ModeWindowSelect:
        break;
    default:
        // A rewire is the tag-group tools' drag, never a press.
        if (m_mode == ModeMoveWirePin || !PushToolOfMode(m_mode))
            m_mode = ModeNone;
        break;
    }
}

void d2aMasterDrawBase::PressInPushedTool(const wxMouseEvent& from)
{
    // If this tool is still the first one the push was refused, and sending the press would bring
    // it back here.
    d2aBaseTool* first = GetToolController()->GetFirstTool();
    if (!first || first == this)
        return;
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    PrepareMouseEvent(down, m_pressX, m_pressY, from);
    // The button is marked as held whatever the real event said, because a press event without it
    // would contradict itself.
    down.SetLeftDown(true);
    first->ProcessEvent(down);
}

// Brings the tool's point up to date without a mouse event, for example on activation. False means
// inactive or without a controller, and the point is then unchanged.
bool d2aMasterDrawBase::FollowControllerMouse()
{
    if (!GetActive() || !m_stContr)
        return false;
    const wxPoint mouse = m_stContr->GetMousePosition();
    m_mouseX = mouse.x;
    m_mouseY = mouse.y;
    MouseToToolWorld(m_mouseX, m_mouseY, m_xWorld, m_yWorld);
    return true;
}

// The mouse handling shared by derived tools, with decide as their own hover rule, given Control
// and Shift. Where it returns without Skip the event ends here; where it skips, the event table of
// this base class runs OnMouseEvent next, which pushes the tool for a left press. A held-back
// press must therefore not be skipped, or its tool would start at once.
void d2aMasterDrawBase::PlainMouseEvent(wxMouseEvent& event, const std::function<void(bool, bool)>& decide)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    TakeMouse(event);
    const wxEventType type = event.GetEventType();
    // Noted before the click can change the selection; EditStyleOrHandles needs it at a double
    // click.
    if (type == wxEVT_LEFT_DOWN)
        m_selectedAtPress = m_hitObject && m_hitObject->GetSelected();
    // A release the tool never saw ends the waiting press.
    if (type == wxEVT_MOTION && !event.Dragging())
        m_pressPending = false;
    if (type == wxEVT_MOTION && m_pressPending) {
        // Both directions must stay below the threshold for the press to go on waiting, so a small
        // tremor of the hand remains a click.
        if (std::abs(m_mouseX - m_pressX) < DragThreshold && std::abs(m_mouseY - m_pressY) < DragThreshold)
            return;
        m_pressPending = false;
        // The hit object may have left the drawing since the press.
        if (m_hitObject && (m_hitObject->GetRelease() || !m_hitObject->GetRoot()))
            ClearDecision();
        // The modes in this range edit a polygon, and their tools are pushed without being
        // started. They get the press sent after them, while the drag tools were begun by
        // StartDragging. The test relies on the order of the mode values.
        if (PushFromPress(m_mode) && m_mode >= ModeDragSegment && m_mode <= ModeDragVertex)
            PressInPushedTool(event);
    } else if (type == wxEVT_MOTION && !event.Dragging()) {
        decide(event.ControlDown(), event.ShiftDown());
    } else if (type == wxEVT_LEFT_DOWN && m_mode >= ModeDrag && m_mode != ModeUnused && m_mode != ModeWire &&
               m_mode != ModeDlgEdit) {
        // The comparison with ModeDrag above relies on the order of the modes too. The press is
        // remembered in pixels, because the threshold is measured in pixels.
        m_pressX = m_mouseX;
        m_pressY = m_mouseY;
        m_pressPending = true;
        return;
    } else if (type == wxEVT_LEFT_UP && m_pressPending) {
        m_pressPending = false;
        // Released without a real move, so it was a click: the object becomes the sole selection.
        // The selection has changed, so the hover is decided anew; the same object now offers
        // ModeDragSelection instead of ModeDrag.
        SelectHitObject(m_hitObject.Get());
        decide(event.ControlDown(), event.ShiftDown());
        return;
    } else if (type == wxEVT_LEFT_DCLICK && !GetBusy()) {
        m_pressPending = false;
        EditStyleOrHandles(m_hitObject.Get(), false, false);
        return;
    } else if (type == wxEVT_RIGHT_DOWN && !GetBusy()) {
        PushZoomTool();
    }
    event.Skip();
}

void d2aMasterDrawBase::OnMouseEvent(wxMouseEvent& event)
{
    if (GetActive() && event.GetEventType() == wxEVT_LEFT_DOWN) {
        // An object that left the drawing since the hover decided nothing.
        if (m_hitObject && (m_hitObject->GetRelease() || !m_hitObject->GetRoot()))
            ClearDecision();
        // The mode comes from the last hover; nothing is tested again at the press.
        DispatchLeftPress();
    }
    // Passed on, so that the controller hands the press to a pushed tool.
    event.Skip();
}

void d2aMasterDrawBase::OnChar(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key == WXK_SPACE) {
        if (m_stContr)
            m_stContr->Zoomout();
    } else if (key == WXK_DELETE) {
        d2aDrawingPart* part = GetDrawingPart();
        d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
        wxASSERT_MSG(part && GetParentObject() == part->GetShowObject(),
                     "m_parentobject == GetDrawingPart()->GetShowObject()");
        if (processor && GetParentObject())
            processor->Submit(new d2aCommand_DeleteMask(GetParentObject(), d2aCanvasOFlags::Selected));
        // After the deletion, as the pins to reset are those of the objects that remain.
        if (d2aConnectionGenerator* generator = Generator(); generator && part && part->GetShowObject())
            generator->SetPinsToBeginState(part->GetShowObject(), d2aCanvasOFlags::Visible);
    } else if (key != WXK_ESCAPE) {
        event.Skip();
        return;
    }
    // Escape is used up while it has a selection to clear; with none it is passed on, so a second
    // Escape reaches other handlers.
    if (key == WXK_ESCAPE && HasSelectedChild()) {
        DeselectAll();
        return;
    }
    event.Skip();
}

// Moves the selection by a keyboard-only drag tool. Snapping to targets is switched off while the
// tool starts and takes the first key, since a snap could swallow or enlarge the small step. The
// former features come back before returning, whether or not the move began.
void d2aMasterDrawBase::ArrowKeyDrag(wxKeyEvent& event)
{
    d2aCanvasObject* selected = FirstSelectedChild();
    d2aRestrictionEngine* engine = GetRestrictionEngine();
    const std::uint32_t saved = engine ? engine->GetSnapTargetFeatures() : 0;
    if (engine) {
        engine->SetSnapTargetFeatures(0);
        engine->SignalChange();
    }
    PushDragMultiTool(selected, true);
    // The tool is held by a smart pointer, because handling the key or stopping may take it off
    // the controller. The key that led here is passed on by hand, so the first press already moves
    // the selection.
    if (d2aSmrtPtr<d2aBaseTool> first = GetToolController()->GetFirstTool(); first && first != this) {
        // A move that could not begin (the selection cannot be dragged, the
        // drawing may not be edited) goes at once: a keyboard-only tool left
        // waiting would take every mouse event from the view.
        if (first->GetBusy())
            first->ProcessEvent(event);
        else
            first->StopTool(false);
    }
    if (engine) {
        engine->SetSnapTargetFeatures(saved);
        engine->SignalChange();
    }
}

void d2aMasterDrawBase::OnKeyDown(wxKeyEvent& event)
{
    d2aBaseTool* first = GetToolController() ? GetToolController()->GetFirstTool() : nullptr;
    const int key = event.GetKeyCode();
    // Tested before the active check, so Escape can stop another tool while this one is inactive.
    if (key == WXK_ESCAPE && m_escapeStopsTool && first && first->AllowPop()) {
        first->StopTool(true);
        return;
    }
    if (!GetActive()) {
        event.Skip();
        return;
    }
    const bool plain = NoModifier(event);
    switch (key) {
    case WXK_SPACE:
        // Skipped as well as noted, so the character event can still follow and reach OnChar. The
        // hit object is dropped because the next press is to zoom and not to touch it.
        m_spaceDown = true;
        m_mode = ModeZoom;
        m_hitObject = nullptr;
        event.Skip();
        return;
    case 'O':
    case 'o':
        if (!plain)
            break;
        m_movePinKeyDown = true;
        return;
    case 'P':
    case 'p':
        if (!plain)
            break;
        m_vertexKeyDown = true;
        return;
    case 'R':
    case 'r':
        if (!plain)
            break;
        // Returning without Skip uses the key up even when there is no generator.
        if (d2aConnectionGenerator* generator = Generator())
            generator->NextRouteMethod();
        return;
    case 'T':
    case 't':
        if (!plain)
            break;
        if (d2aConnectionGenerator* generator = Generator())
            generator->SetRerouteWhileDragging(!generator->GetRerouteWhileDragging());
        return;
    case 'Z':
    case 'z':
        // No zoom is pushed over a tool that is in the middle of its work.
        if (!plain || (first && first->GetBusy()))
            break;
        PushZoomTool();
        return;
    case WXK_LEFT:
    case WXK_UP:
    case WXK_RIGHT:
    case WXK_DOWN:
        // Without a selection the arrows are left to others.
        if (!HasSelectedChild())
            break;
        ArrowKeyDrag(event);
        return;
    case WXK_NUMPAD_ENTER:
        if (!plain || !m_stContr)
            break;
        m_stContr->Zoomout();
        return;
    case WXK_NUMPAD_ADD:
        if (!plain || !m_stContr)
            break;
        m_stContr->ZoomIn2();
        return;
    case WXK_NUMPAD_SUBTRACT:
        if (!plain || !m_stContr)
            break;
        m_stContr->ZoomOut2();
        return;
    default:
        break;
    }
    event.Skip();
}

void d2aMasterDrawBase::OnKeyUp(wxKeyEvent& event)
{
    // Modifiers are not asked for here, unlike at the press: if Control goes down while O is held,
    // releasing O must still clear the flag.
    if (GetActive()) {
        switch (event.GetKeyCode()) {
        case 'O':
        case 'o':
            m_movePinKeyDown = false;
            return;
        case 'P':
        case 'p':
            m_vertexKeyDown = false;
            return;
        default:
            break;
        }
    }
    event.Skip();
}
