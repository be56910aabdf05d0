/*
 * Carries an interactive gesture from its start to its end, with the drawn object in m_original
 * and the working copy in m_canvasobject. Entering busy mode makes the tool objects, mouse and key
 * handlers change the copy and set m_pending, and OnIdle then updates the copy and reports the
 * areas to repaint. Finishing and aborting both go through LeaveBusy, which removes the tool
 * objects and lets go of both pointers, so whoever still needs the object must hold it beforehand.
 * The draw tool adds the creation of new objects, their style and their selection. A creation
 * followed by an edit keeps its command group open until the edit tool is popped.
 */
#include <derav2a/canvas/src/sttool/d2aStTool.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aWalkers.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCommandMasked.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aCommand.h>
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aMenuIdItem.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/menu.h>

#include <cmath>

wxIMPLEMENT_CLASS(d2aStTool, d2aBaseTool);
wxIMPLEMENT_CLASS(d2aStDrawTool, d2aStTool);

// The id is drawn at program start, so listeners must compare with this variable and not with a
// fixed number.
const d2aSignal sig_toolComEventAddObject = wxNewId();

// clang-format off
wxBEGIN_EVENT_TABLE(d2aStTool, d2aBaseTool)
    EVT_KEY_DOWN(d2aStTool::OnKeyDown)
    EVT_KEY_UP(d2aStTool::OnKeyUp)
    EVT_CHAR(d2aStTool::OnChar)
    EVT_MOUSE_EVENTS(d2aStTool::OnMouseEvent)
    EVT_COM_EVENT(d2aStTool::OnComEvent)
    EVT_IDLE(d2aStTool::OnIdle)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(d2aStDrawTool, d2aStTool)
    EVT_KEY_DOWN(d2aStDrawTool::OnKeyDown)
    EVT_CHAR(d2aStDrawTool::OnChar)
    EVT_COM_EVENT(d2aStDrawTool::OnComEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_QUERY_UNDO, d2aStDrawTool::OnCanUndo)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_QUERY_REDO, d2aStDrawTool::OnCanUndo)
wxEND_EVENT_TABLE()
    // clang-format on

    const d2aMenuIdItem& CmdMenu_NoDragMenu()
{
    // Made on the first call, so it does not depend on the order in which static objects of other
    // sources are initialised.
    static const d2aMenuIdItem item("CmdMenu_NoDragMenu", "Drag the new object", "Drag new object in place");
    return item;
}

// ------------------------------------------------------------ construction

d2aStTool::d2aStTool(d2aStToolContr* controller) : d2aBaseTool(controller), m_stContr(controller)
{
    // A tool without a controller is allowed: it keeps its event handler and, through
    // AdjustRenderOptions, gets render mode 3.
    if (controller)
        SetEventHandler(controller->GetDefaultToolEventHandler());
    m_annotation = false;
    if (d2aHabitat* habitat = GetHabitat())
        m_connectionGenerator = habitat->GetConnectionGenerator();
    // During construction this runs the d2aStTool version, for a draw tool as well.
    AdjustRenderOptions();
}

d2aStTool::d2aStTool(const d2aStTool& other)
    : d2aBaseTool(other), m_xAnnotation(other.m_xAnnotation), m_yAnnotation(other.m_yAnnotation),
      m_stContr(other.m_stContr), m_connectionGenerator(other.m_connectionGenerator),
      m_editAfterCreation(other.m_editAfterCreation), m_opacityFactor(other.m_opacityFactor),
      m_styledRenderMode(other.m_styledRenderMode)
{
    // The show and render flags are worked out again from the controller, not copied.
    AdjustRenderOptions();
}

d2aStTool::~d2aStTool() = default;

// The habitat of the tool's own drawing comes first and the global one is the fallback. The result
// can still be null, so callers test it.
d2aHabitat* d2aStTool::GetHabitat() const
{
    if (d2aDrawing* drawing = GetDrawing(); drawing && drawing->GetHabitat())
        return drawing->GetHabitat();
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
}

d2aRestrictionEngine* d2aStTool::GetRestrictionEngine() const
{
    d2aHabitat* habitat = GetHabitat();
    return habitat ? habitat->GetRestrictionEngine() : nullptr;
}

// Not 0: a missing drawing or a scale of 0 gives 1, because HabitatContourWidth and GetKeyStep
// divide by the result.
double d2aStTool::GetUnitsScale() const
{
    d2aDrawing* drawing = GetDrawing();
    return drawing && drawing->GetUnitsScale() != 0 ? drawing->GetUnitsScale() : 1.0;
}

// Converts the habitat's width into drawing units: a value of 0.002 at a scale of 0.001 gives 2.
double d2aStTool::HabitatContourWidth() const
{
    d2aHabitat* habitat = GetHabitat();
    return habitat ? habitat->GetContourWidth().GetValue() / GetUnitsScale() : 0.0;
}

// ------------------------------------------------------------ render options

void d2aStTool::AdjustRenderOptions()
{
    int mode = m_stContr ? m_stContr->GetRenderMode() : 3;
    if (mode < 0 || mode > 3) {
        wxFAIL_MSG("0");
        mode = 3;
    }
    // Modes 0 and 1 hide the original, and 2 and 3 show it. On top of that, 0 draws boxes, 1 the
    // tool objects as they are, 3 the tool objects styled, and 2 nothing more than the original.
    m_showTarget = mode >= 2;
    m_renderToolObjects = mode == 1;
    m_renderToolObjectsStyled = mode == 3;
    m_renderToolBoxes = mode == 0;
}

// Marks the object pending only on a real change. Render calls this each time, and an
// unconditional mark would ask for an update on every drawing.
void d2aStTool::SetTargetVisible(bool visible)
{
    if (m_original && m_original->GetVisible() != visible) {
        m_original->SetVisible(visible);
        m_original->SetPending(true);
    }
}

// The caller must have a drawing part. Without a habitat the part keeps the fixed stroke it had.
void d2aStTool::SetFixedToolStyle()
{
    d2aDrawingPart* part = GetDrawingPart();
    d2aHabitat* habitat = GetHabitat();
    part->SetFixedStyleFill(*d2aStockFillTransparent);
    if (habitat)
        part->SetFixedStyleStroke(habitat->GetHandle()->GetStroke());
}

// Modes 1 and 2 draw with the tool's own opacity, mode 4 with the controller's if that is switched
// on. Mode 4 without it falls through to the opaque drawing in the fixed style, as do the other
// values.
void d2aStTool::RenderStyled()
{
    d2aDrawingPart* part = GetDrawingPart();
    d2aDrawer2D* drawer = part->GetDrawer2D();
    const bool useOpacity = m_stContr && m_stContr->GetUseOpacity();
    switch (m_styledRenderMode) {
    case 1:
        drawer->SetOpacityFactor(m_opacityFactor);
        part->RenderAllPasses(d2aRENDER_TOOL, 1);
        break;
    case 2:
        SetFixedToolStyle();
        drawer->SetOpacityFactor(m_opacityFactor);
        part->RenderAllPasses(d2aRENDER_TOOL_FIXED, 1);
        break;
    default:
        if (m_styledRenderMode == 4 && useOpacity) {
            drawer->SetOpacityFactor(m_stContr->GetOpacityFactor());
            part->RenderAllPasses(d2aRENDER_TOOL, 1);
            break;
        }
        drawer->SetOpacityFactor(255);
        SetFixedToolStyle();
        part->RenderAllPasses(d2aRENDER_TOOL_FIXED, 1);
        break;
    }
    // The drawer goes on to draw other things, so it must leave here opaque again.
    drawer->SetOpacityFactor(255);
}

// Draws the gesture above the drawing: first the tool objects in the chosen manner, then the
// decorations, and the annotation last so that nothing drawn here covers it.
void d2aStTool::Render()
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!m_original || !GetBusy() || !m_canvasobject || !part || !part->GetDrawer2D())
        return;
    // Read again on each drawing, so a mode changed in the controller takes effect in the middle
    // of a gesture.
    AdjustRenderOptions();
    SetTargetVisible(m_showTarget);
    if (m_renderToolObjects)
        part->RenderAllPasses(d2aRENDER_TOOL, 1);
    if (m_renderToolObjectsStyled)
        RenderStyled();
    if (m_renderToolBoxes) {
        SetFixedToolStyle();
        part->RenderAllPasses(d2aRENDER_TOOL_BOXES, 1);
    }
    part->RenderAllPasses(d2aRENDER_TOOL_DECORATION, 1);
    if (m_annotation && !m_annotateString.empty())
        part->GetDrawer2D()->DeviceDrawAnnotation(m_annotateString, m_xAnnotation, m_yAnnotation, m_font);
}

// ------------------------------------------------------------- busy mode

bool d2aStTool::EnterBusyMode()
{
    if (!d2aBaseTool::EnterBusyMode())
        return false;
    // The base abort is named outright: without tool objects, neither LeaveBusy nor an override
    // has to run. The caller sees the same false as for a base class that refuses.
    if (!CreateToolObjects()) {
        d2aBaseTool::AbortBusyMode();
        return false;
    }
    return true;
}

// Hook for derived tools. Returning false makes EnterBusyMode fail and undo its start.
bool d2aStTool::CreateToolObjects()
{
    return true;
}

// Takes away the links and marks that make a child a tool object, then marks it for release.
// CleanupToolObjects recognises tool objects by these properties, so they have to be read before
// this call.
void d2aStTool::CleanChild(d2aCanvasObject* child)
{
    d2aWalker_RemovePropertyCandoc walker(d2aCanvasObject::PropIdOriginal, d2aCanvasOFlags::AllFlags, true);
    walker.AddPropertyId(d2aCanvasObject::PropIdEditcopy);
    walker.Start(child);
    child->RemoveProperty(d2aCanvasObject::PropIdToolObject, true);
    child->RemoveProperty(d2aCanvasObject::PropIdToolDecoration, true);
    child->RemoveProperty(d2aCanvasObject::PropIdViewSpecific, true);
    child->SetRelease(true);
    child->SetPending(true);
}

// Tool objects are cleaned only if they carry this tool as their owner; decorations are cleaned
// whoever made them. The target is shown again at the end, since render modes 0 and 1 hide it.
void d2aStTool::CleanupToolObjects()
{
    if (d2aCanvasObject* parent = GetParentObject()) {
        // A copy: ending an edit may change the list.
        std::vector<d2aCanvasObjectPtr> children(parent->GetChildObjectList()->begin(),
                                                 parent->GetChildObjectList()->end());
        for (const d2aCanvasObjectPtr& child : children) {
            if (!child)
                continue;
            if (d2aCanvasObject::PropIdToolObject->GetPropertyValue(child.Get()) == this) {
                // An edit in progress must end before CleanChild, which removes the PropIdOriginal
                // link this test looks for.
                if (d2aCanvasObject::PropIdOriginal->GetPropertyValue(child.Get()) &&
                    child->GetEditingRender())
                    child->EndEdit();
                CleanChild(child);
            } else if (d2aCanvasObject::PropIdToolDecoration->GetPropertyValue(child.Get())) {
                CleanChild(child);
            }
        }
    }
    DropDecorObjectsQuiet();
    SetTargetVisible(true);
}

// Does nothing when the tool is not busy, so a second call is harmless. The tool objects go before
// the base class ends busy mode.
void d2aStTool::FinishBusyMode(bool closeCommandGroup)
{
    if (!GetBusy())
        return;
    LeaveBusy(true);
    d2aBaseTool::FinishBusyMode(closeCommandGroup);
}

void d2aStTool::AbortBusyMode()
{
    if (!GetBusy())
        return;
    // An aborted original does not get its snapping switched back on, unlike a finished one.
    LeaveBusy(false);
    d2aBaseTool::AbortBusyMode();
}

// The clean-up comes first because it makes the target visible through m_original, which is
// cleared further down.
void d2aStTool::LeaveBusy(bool snapOriginal)
{
    CleanupToolObjects();
    if (m_original) {
        SetTargetVisible(true);
        m_original->SetPending(true);
        // CreateToolObjects of the draw tool took the new object out of snapping while it was
        // being drawn; from here on others can snap to it.
        if (snapOriginal)
            m_original->SetSnapTo(true);
        m_original = nullptr;
    }
    m_canvasobject = nullptr;
    if (m_stContr)
        m_stContr->ClearStatusFields();
}

// Halts a gesture instead of ending it and returns false. SetActive(true) takes it up again.
bool d2aStTool::RequestStop(int)
{
    if (GetBusy() && !GetHalted())
        SetHalted(true);
    m_pending = true;
    return false;
}

// Activation points the restriction engine at this tool's parent object, sets the cursor and
// resumes a halted gesture. Deactivation clears the processor's current object.
void d2aStTool::SetActive(bool active)
{
    d2aBaseTool::SetActive(active);
    m_pending = true;
    d2aDrawingPart* part = GetDrawingPart();
    if (active) {
        if (d2aRestrictionEngine* engine = GetRestrictionEngine())
            engine->SetParentObject(GetParentObject());
        if (part)
            part->SetCursor(GetBusy() && part->GetDrawing() ? m_busyCursor : m_toolcursor);
        // The other half of RequestStop: the halt is lifted and the command group opened again, so
        // further changes have a group to go into.
        if (GetHalted()) {
            SetHalted(false);
            OpenCommandGroup(true);
            m_pending = true;
        }
    } else if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor()) {
        processor->SetCurrentObject(nullptr);
    }
}

// ------------------------------------------------------------- services

void d2aStTool::MouseToToolWorld(int x, int y, double& wx, double& wy) const
{
    // Without a part or drawer there is no transform, and the pixel coordinates are returned
    // unchanged.
    d2aDrawingPart* part = GetDrawingPart();
    if (!part || !part->GetDrawer2D()) {
        wx = x;
        wy = y;
        return;
    }
    // The part draws the show object's content in the show object's own
    // coordinates, so its world already lies inside the show object: a
    // moved group pushed into is drawn, hit and edited where its children
    // stand. A corridor that starts at the show object holds the show
    // object's matrix, which must not be taken out a second time.
    wxPoint2DDouble world = part->DeviceToWorld(x, y);
    if (!m_corridor.empty()) {
        // Example: the show object is moved by 100 in x, the corridor goes on to a child moved by
        // 10, and the part gives x = 5. The show object's matrix makes it 105, and the corridor's
        // inverse takes off 110, leaving -5, which is 5 - 10 in the child.
        if (d2aCanvasObject* top = part->GetShowObject(); top && m_corridor.front() == top)
            top->GetTransformMatrix().TransformPoint(world);
        m_corridor.GetInverseTransform().TransformPoint(world);
    }
    wx = world.m_x;
    wy = world.m_y;
}

void d2aStTool::SetStatusText(const wxString& text, int field)
{
    if (m_stContr)
        m_stContr->SetStatusText(text, field);
}

// Shows world coordinates times the units scale: 250 at a scale of 0.001 appears as 0.25.
// Positions go to field 10, sizes and radii to field 11, so a position and a size can stand side
// by side.
void d2aStTool::SetPositionStatus(double x, double y)
{
    if (!m_stContr)
        return;
    const wxString n = m_stContr->GetCoordinateFormat();
    const double s = GetUnitsScale();
    SetStatusText(wxString::Format(n + " " + n, x * s, y * s), 10);
}

void d2aStTool::SetSizeStatus(double width, double height)
{
    if (!m_stContr)
        return;
    const wxString n = m_stContr->GetCoordinateFormat();
    const double s = GetUnitsScale();
    SetStatusText(wxString::Format(_("width = ") + n + _(" height = ") + n, width * s, height * s), 11);
}

// Uses the same field as SetSizeStatus, so the later of the two replaces the other.
void d2aStTool::SetRadiusStatus(double radius)
{
    if (!m_stContr)
        return;
    const wxString n = m_stContr->GetCoordinateFormat();
    SetStatusText(wxString::Format(_("radius = ") + n, radius * GetUnitsScale()), 11);
}

void d2aStTool::AddNewObject(d2aCanvasObject* object)
{
    // Holds the object through the event and the command. If there is no drawing and nobody else
    // holds it, it is released on return.
    d2aSmrtPtr<d2aCanvasObject> keep(object);
    if (!GetDrawing())
        return;
    // Sent before the object is added, so a handler meets it while the processor has not yet taken
    // it in.
    d2aComEvent event(this, object, sig_toolComEventAddObject);
    ProcessEvent(event);
    if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->AddCurrent(object, true, nullptr, GetParentObject());
}

// Covers the direct children of the parent object; nested objects keep their selection. Only
// children that were selected are marked pending.
void d2aStTool::DeselectAll()
{
    d2aCanvasObject* parent = GetParentObject();
    if (!parent)
        return;
    for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList()) {
        if (child && (child->GetSelected() || child->GetSelected2())) {
            child->SetPending(true);
            child->SetSelected(false);
            child->SetSelected2(false);
        }
    }
}

// Needs m_original and m_commandgroup, so it must run before busy mode is left. Selecting and
// recording are separate options of the controller: the selection may be recorded even when the
// new object was not selected.
void d2aStTool::SelectAndRecordNewObject()
{
    if (!m_stContr)
        return;
    if (m_stContr->GetSelectNewObjects()) {
        DeselectAll();
        if (m_original && m_original->GetSelectable()) {
            // Tested before the flag is set, so an object that is already selected asks for no
            // update.
            if (!m_original->GetSelected())
                m_original->SetPending(true);
            m_original->SetSelected(true);
            if (!m_original->GetSelected2())
                m_original->SetPending(true);
            m_original->SetSelected2(true);
        }
    }
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (m_stContr->GetRecordSelection() && processor && GetParentObject())
        processor->Submit(new d2aCommandMasked(GetParentObject(), m_commandgroup, d2aCanvasOFlags::Selected,
                                               d2aCanvasOFlags::Selected2, false, false),
                          true);
}

void d2aStTool::FinishCreation()
{
    // The draw tool's own finish: a click finishes as Space does, with the
    // new object selected when the controller asks for it.
    if (!m_editAfterCreation || !GetDrawingPart()) {
        // This virtual call reaches the draw tool's override, which selects the new object before
        // it finishes.
        FinishBusyMode(true);
        return;
    }
    // Keeps the tool alive while another one is pushed on the controller.
    d2aSmrtPtr<d2aStTool> keepTool(this);
    // Ending busy mode clears m_original, yet the edit still needs the object.
    d2aCanvasObjectPtr keepTarget = m_original;
    m_pending = true;
    // Must be done here, because EditCreatedObject calls the finish of d2aStTool by name and so
    // passes by the draw tool's selection.
    SelectAndRecordNewObject();
    EditCreatedObject(keepTarget.Get());
}

// Ends the creation and, if editing is wanted, starts an edit tool on the object. Returns that
// tool, or null when no edit began; in that case the gesture has been finished or, if its group
// was empty, aborted.
d2aBaseTool* d2aStTool::EditCreatedObject(d2aCanvasObject* object)
{
    if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->SetCurrentObject(nullptr);
    if (m_editAfterCreation && object && m_stContr && GetBusy() && GetDrawingPart()) {
        d2aSmrtPtr<d2aStTool> keepTool(this);
        d2aCanvasObjectPtr keepObject(object);
        // The creation and the edit that follows undo together.
        m_groupHeldForEdit = true;
        // False leaves the command group open. m_groupHeldForEdit records this, and OnComEvent
        // closes the group once the edit tool has been popped.
        d2aStTool::FinishBusyMode(false);
        d2aSmrtPtr<d2aObjectEditTool> edit = new d2aObjectEditTool(m_stContr, 1, true);
        edit->SetEventHandler(GetEventHandler());
        edit->SetFill(m_fill);
        edit->SetStroke(m_stroke);
        // A refused edit tool will not be popped later, so the held group has to be closed at
        // once.
        if (!m_stContr->PushTool(edit.Get())) {
            CloseHeldGroup();
            return nullptr;
        }
        // The creation may have hidden the object in favour of its copy, and it has to be seen
        // while it is edited.
        if (!object->GetVisible()) {
            object->SetVisible(true);
            object->SetPending(true);
        }
        // Started only after the push, when the controller has accepted the tool.
        edit->StartToEdit(object);
        return edit.Get();
    }
    // A gesture that changed nothing (a picked text) leaves no empty step.
    if (GetBusy() && m_commandgroup && m_commandgroup->IsEmpty())
        AbortBusyMode();
    else if (GetBusy())
        FinishBusyMode(true);
    if (d2aDrawingPart* part = GetDrawingPart())
        part->Update(d2aUPD_DRAWING | d2aUPD_AREAS | d2aUPD_BLIT);
    return nullptr;
}

namespace
{

// Whether the group holds no change: only groups that hold none.
bool HoldsNoChange(d2aCommandGroup& group)
{
    // One command that is not a group settles it. Groups are searched to any depth, so a group
    // holding nothing but empty groups counts as unchanged, as does an empty one.
    for (const d2aSmrtPtr<d2aCommand>& command : group.GetCommands()) {
        d2aCommandGroup* inner = command->IsCommandGroup();
        if (!inner || !HoldsNoChange(*inner))
            return false;
    }
    return true;
}

} // namespace

// A tool without a group has changed nothing either.
bool d2aStTool::CommandGroupHoldsNoChange() const
{
    return !m_commandgroup || HoldsNoChange(*m_commandgroup);
}

// A held group takes its own route, which can drop it altogether instead of leaving an empty undo
// step.
void d2aStTool::CloseCommandGroup()
{
    if (m_groupHeldForEdit)
        CloseHeldGroup();
    else
        d2aBaseTool::CloseCommandGroup();
}

void d2aStTool::CloseHeldGroup()
{
    // While another tool is still the controller's first, the group stays held and the flag stays
    // set, so a later call can close it.
    if (!m_controller || m_controller->GetFirstTool() != this)
        return;
    m_groupHeldForEdit = false;
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    // The group is abandoned only while it is still the processor's current one and holds no
    // change; in other cases it is closed in the normal way. m_commandgroup is cleared because the
    // abandoned group must not be used again.
    if (m_commandgroup && processor && processor->GetCurrentGroup() == m_commandgroup &&
        CommandGroupHoldsNoChange()) {
        processor->CommandGroupAbandon(m_commandgroup);
        m_commandgroup = nullptr;
        return;
    }
    d2aBaseTool::CloseCommandGroup();
}

// One screen pixel in world units, unless the snap grid gives a distance. At 4 pixels per unit the
// step is 0.25; a grid of 0.005 with a units scale of 0.001 makes it 5. The axes are decided
// separately, so a grid in x alone leaves y at one pixel.
void d2aStTool::GetKeyStep(double& dx, double& dy) const
{
    const d2aDrawer2D* drawer = GetDrawer2D();
    const double scale = drawer ? drawer->GetUserToDevice().GetValue(0, 0) : 1.0;
    const double pixel = scale != 0 ? 1.0 / std::fabs(scale) : 1.0;
    dx = dy = pixel;
    if (const d2aRestrictionEngine* engine = GetRestrictionEngine()) {
        const double units = GetUnitsScale();
        if (engine->GetSnapGridX().GetValue() != 0)
            dx = engine->GetSnapGridX().GetValue() / units;
        if (engine->GetSnapGridY().GetValue() != 0)
            dy = engine->GetSnapGridY().GetValue() / units;
    }
    // With GetYaxis false dy becomes negative, which swaps the effect of Up and Down in
    // ArrowKeyMove.
    if (drawer && !drawer->GetYaxis())
        dy = -dy;
}

// For a key that is no arrow both distances are 0 and the result is false, so the caller can pass
// the event on.
bool d2aStTool::ArrowKeyMove(int keyCode, double& dx, double& dy) const
{
    double sx = 0;
    double sy = 0;
    GetKeyStep(sx, sy);
    dx = dy = 0;
    switch (keyCode) {
    case WXK_LEFT:
        dx = -sx;
        return true;
    case WXK_RIGHT:
        dx = sx;
        return true;
    case WXK_UP:
        dy = sy;
        return true;
    case WXK_DOWN:
        dy = -sy;
        return true;
    default:
        return false;
    }
}

void d2aStTool::GetTextExtent(const wxString& text, wxCoord* width, wxCoord* height, wxCoord* descent,
                              wxCoord* leading) const
{
    // Text can be measured only through a device context; a memory one on a tiny bitmap does so
    // without any window.
    wxBitmap bitmap(1, 1);
    wxMemoryDC dc(bitmap);
    dc.SetFont(m_font);
    dc.GetTextExtent(text, width, height, descent, leading);
}

// Asks for a repaint of the annotation with a margin of 2 pixels on each side: text at x = 100 and
// 50 wide covers 98 to 152. Works from the text and place set at the moment, so it has to be
// called before either changes and again afterwards.
void d2aStTool::RefreshAnnotationArea()
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!m_annotation || !part || m_annotateString.empty())
        return;
    wxCoord width = 0;
    wxCoord height = 0;
    GetTextExtent(m_annotateString, &width, &height);
    part->AddPendingUpdateArea(m_xAnnotation - 2, m_yAnnotation - 2, width + 4, height + 4);
}

// The first refresh wipes the old text at its old place and the second one draws the new. The text
// stands off the pointer by its own height in both directions.
void d2aStTool::PlaceAnnotation(const wxString& text)
{
    RefreshAnnotationArea();
    m_annotateString = text;
    wxCoord width = 0;
    wxCoord height = 0;
    GetTextExtent(m_annotateString, &width, &height);
    m_xAnnotation = m_mouseX + height;
    m_yAnnotation = m_mouseY + height;
    RefreshAnnotationArea();
}

// Takes the annotation away. The area is reported while the text is still set, since an empty text
// reports none.
void d2aStTool::UpdateStatusText()
{
    RefreshAnnotationArea();
    m_annotateString.clear();
    m_xAnnotation = m_mouseX;
    m_yAnnotation = m_mouseY;
    RefreshAnnotationArea();
}

// An inactive tool skips the event, leaving it to other handlers, and keeps its last mouse
// position. The caller should go on only when the result is true.
bool d2aStTool::TakeMouseIfActive(wxMouseEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return false;
    }
    m_mouseX = event.GetX();
    m_mouseY = event.GetY();
    MouseToToolWorld(m_mouseX, m_mouseY, m_xWorld, m_yWorld);
    return true;
}

// Also tells the engine the state of Shift, in case the key went down or up while the tool
// received no key events.
void d2aStTool::TakeMouse(const wxMouseEvent& event)
{
    m_mouseX = event.GetX();
    m_mouseY = event.GetY();
    MouseToToolWorld(m_mouseX, m_mouseY, m_xWorld, m_yWorld);
    if (d2aRestrictionEngine* engine = GetRestrictionEngine())
        engine->SetShiftDown(event.ShiftDown());
}

// Moves the world point to where the restrictions put it, while m_mouseX and m_mouseY keep the
// true pixel.
void d2aStTool::TakeMousePoint(const wxMouseEvent& event)
{
    TakeMouse(event);
    if (d2aRestrictionEngine* engine = GetRestrictionEngine())
        engine->RestrictPoint(m_xWorld, m_yWorld, d2aRestrictionEngine::AllButAngles, false);
}

void d2aStTool::RestrictFrom(double x, double y)
{
    if (d2aRestrictionEngine* engine = GetRestrictionEngine()) {
        engine->SetPointToRestrictTo(wxPoint2DDouble(x, y));
        engine->SignalChange();
    }
}

// On entry x and y are the position asked for, on return the snapped one. With Shift down the
// point itself is restricted; otherwise the copy's own features look for a target, and the offset
// found is added: 9.7 with an offset of 0.3 gives 10.
void d2aStTool::SnapDraggedObject(d2aCanvasObject* copy, d2aCanvasObject* original, double& x, double& y)
{
    d2aRestrictionEngine* engine = GetRestrictionEngine();
    if (!engine || !copy)
        return;
    // The original is taken out of snapping for the length of the search, or the copy would catch
    // on the object it was made from. The old state is put back at the end.
    const bool snapTo = original ? original->GetSnapTo() : true;
    if (original)
        original->SetSnapTo(false);
    // The copy must stand at the position asked for before RestrictObject, whose offset is added
    // to that position.
    copy->SetPosXY(x, y, false);
    if (engine->GetShiftDown()) {
        engine->RestrictPoint(x, y, d2aRestrictionEngine::AllButAngles);
    } else {
        // A tool with source features of its own lends them to the engine for this one search. The
        // engine's setting is shared, so it is restored below.
        const std::uint32_t sources = engine->GetSnapSourceFeatures();
        if (m_snapSourceFeatures)
            engine->SetSnapSourceFeatures(m_snapSourceFeatures);
        wxPoint2DDouble vertex;
        double dx = 0;
        double dy = 0;
        if (engine->RestrictObject(copy, vertex, dx, dy, m_snapFeatureMask)) {
            x += dx;
            y += dy;
        }
        if (m_snapSourceFeatures)
            engine->SetSnapSourceFeatures(sources);
    }
    if (original)
        original->SetSnapTo(snapTo);
}

// The coordinate entry dialog counts its relative points from this position.
void d2aStTool::WriteCursorPosition()
{
    if (d2aHabitat* habitat = GetHabitat())
        habitat->SetCursorPosition(wxPoint2DDouble(m_xWorld, m_yWorld));
}

void d2aStTool::WarpPointerTo(double x, double y)
{
    d2aDrawingPart* part = GetDrawingPart();
    wxWindow* window = GetDisplayWindow();
    if (!part || !part->GetDrawer2D() || !window)
        return;
    const wxPoint pixel = part->WorldToDevice(x, y);
    window->WarpPointer(pixel.x, pixel.y);
}

// ----------------------------------------------------------------- events

// Shift changes which restrictions apply while a tool is busy.
void d2aStTool::ShiftToEngine(wxKeyEvent& event, bool down)
{
    // While the tool is busy Shift is used up here, even without an engine; other keys are passed
    // on.
    if (GetBusy() && event.GetKeyCode() == WXK_SHIFT) {
        if (d2aRestrictionEngine* engine = GetRestrictionEngine())
            engine->SetShiftDown(down);
        return;
    }
    event.Skip();
}

void d2aStTool::OnKeyDown(wxKeyEvent& event)
{
    ShiftToEngine(event, true);
}

void d2aStTool::OnKeyUp(wxKeyEvent& event)
{
    ShiftToEngine(event, false);
}

// Arrow keys move the working copy by one key step; the original stays where it is. Other keys,
// and copies that may not be dragged, let the event go on.
void d2aStTool::OnChar(wxKeyEvent& event)
{
    if (!GetBusy() || !m_canvasobject || !m_canvasobject->GetDraggable()) {
        event.Skip();
        return;
    }
    double mx = 0;
    double my = 0;
    if (!ArrowKeyMove(event.GetKeyCode(), mx, my)) {
        event.Skip();
        return;
    }
    const wxPoint2DDouble position = m_canvasobject->GetPosition();
    // The tool's world point goes along with the copy, as if the mouse had been moved there.
    m_xWorld = position.m_x + mx;
    m_yWorld = position.m_y + my;
    m_canvasobject->Translate(mx, my);
    m_canvasobject->SetPending(true);
    m_pending = true;
}

void d2aStTool::OnMouseEvent(wxMouseEvent& event)
{
    d2aDrawingPart* part = GetDrawingPart();
    // The context menu opens on release of the right button. Without a menu or a window the event
    // goes on like any other.
    if (event.GetEventType() == wxEVT_RIGHT_UP && m_menu && part && part->GetDisplayWindow()) {
        part->GetDisplayWindow()->PopupMenu(m_menu.get(), event.GetPosition());
        return;
    }
    event.Skip();
}

void d2aStTool::OnComEvent(d2aComEvent& event)
{
    // Closes the group that a creation left open for its edit. The pop may concern a different
    // tool, which CloseHeldGroup finds out by asking whether this tool is first again.
    if (GetEvtHandlerEnabled() && event.GetId() == sig_toolPopped && !GetBusy() && m_groupHeldForEdit)
        CloseHeldGroup();
    event.Skip();
}

void d2aStTool::OnIdle(wxIdleEvent& event)
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!m_canvasobject || !m_pending || !GetBusy() || !part) {
        event.Skip();
        return;
    }
    // Cleared before the update, so a change made while it runs is kept for the next idle pass.
    m_pending = false;
    // The area is reported before and after the update: the first call covers the place the copy
    // leaves, the second the place it takes up.
    AddEditCopyArea();
    m_canvasobject->Update(2);
    AddEditCopyArea();
    UpdateStatusText();
}

// The caller has checked the part and the copy. A copy without a valid box reports no area.
void d2aStTool::AddEditCopyArea()
{
    d2aDrawingPart* part = GetDrawingPart();
    d2aBoundingBox box = m_canvasobject->GetBbox();
    if (!box.GetValid())
        return;
    part->AddPendingUpdateArea(m_canvasobject.Get(), box);
}

// ============================================================ draw tool

d2aStDrawTool::d2aStDrawTool(d2aStToolContr* controller) : d2aStTool(controller)
{
    // Listens to the global events so that a new contour width in the habitat reaches the tool.
    // The destructor must disconnect again, or events would go to a tool that no longer exists.
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->ConnectEvent(d2aEVT_COM_EVENT, this);
    m_stroke = d2aStroke(*wxBLACK, 0, d2aSTROKE_SOLID);
    m_fill = d2aFill(*wxRED, d2aFILL_SOLID);
}

d2aStDrawTool::~d2aStDrawTool()
{
    if (d2aCanvasGlobals)
        d2aCanvasGlobals->DisconnectEvent(d2aEVT_COM_EVENT, this);
}

void d2aStDrawTool::AdjustRenderOptions()
{
    d2aStTool::AdjustRenderOptions();
}

bool d2aStDrawTool::EnterBusyMode()
{
    m_pending = true;
    return d2aStTool::EnterBusyMode();
}

bool d2aStDrawTool::CreateToolObjects()
{
    // A tool without a target still enters busy mode, just without a working copy.
    if (!m_original)
        return true;
    // A plain deep copy: the new object gets no link to its copy, which
    // would make the two hold each other.
    m_canvasobject = static_cast<d2aCanvasObject*>(m_original->Clone(clone_deep));
    // The object being drawn must not attract its own copy. LeaveBusy turns snapping on again when
    // the gesture is finished.
    m_original->SetSnapTo(false);
    // The clone takes over the selection of the original; the working copy is shown unselected.
    if (m_canvasobject->GetSelectable() && m_canvasobject->GetSelected()) {
        m_canvasobject->SetPending(true);
        m_canvasobject->SetSelected(false);
    }
    AddEditobject(m_canvasobject.Get());
    AdjustRenderOptions();
    SetTargetVisible(m_showTarget);
    m_pending = true;
    return true;
}

// Selects and records while the target and the command group are still there, then lets the base
// finish clear them.
void d2aStDrawTool::FinishBusyMode(bool closeCommandGroup)
{
    if (!GetBusy())
        return;
    d2aSmrtPtr<d2aStDrawTool> keepTool(this);
    d2aCanvasObjectPtr keepTarget = m_original;
    m_pending = true;
    if (GetDrawingPart())
        SelectAndRecordNewObject();
    d2aStTool::FinishBusyMode(closeCommandGroup);
}

void d2aStDrawTool::AbortBusyMode()
{
    m_pending = true;
    d2aStTool::AbortBusyMode();
}

// Escape drops the new object's gesture and Space finishes it. Skipping the rest matters: that is
// how Shift reaches OnKeyDown of d2aStTool and through it the engine.
void d2aStDrawTool::OnKeyDown(wxKeyEvent& event)
{
    if (GetBusy() && event.GetKeyCode() == WXK_ESCAPE) {
        AbortBusyMode();
        return;
    }
    if (GetBusy() && event.GetKeyCode() == WXK_SPACE) {
        FinishBusyMode(true);
        return;
    }
    event.Skip();
}

void d2aStDrawTool::OnChar(wxKeyEvent& event)
{
    // Typing during a creation reaches no other tool.
    if (!GetBusy())
        event.Skip();
}

void d2aStDrawTool::OnComEvent(d2aComEvent& event)
{
    // Other events must be skipped, or the handler of d2aStTool would miss sig_toolPopped and a
    // held group would stay open.
    if (!m_styleFromHabitat || event.GetId() != d2aHabitat::ContourWidthChanged) {
        event.Skip();
        return;
    }
    SetContourWidth(HabitatContourWidth());
    // In the middle of a gesture both the copy on screen and the original that remains afterwards
    // need the new width.
    if (GetBusy()) {
        if (m_canvasobject)
            m_canvasobject->SetContourWidth(m_contourWidth);
        if (m_original)
            m_original->SetContourWidth(m_contourWidth);
    }
}

// The style has to be set before busy mode begins, because the working copy is cloned from the
// object then. The object is added to the drawing only after busy mode was entered, so a refusal
// leaves nothing behind in it.
bool d2aStDrawTool::StartNewObject(d2aCanvasObject* object, bool giveStyle)
{
    d2aCanvasObjectPtr keep(object);
    if (giveStyle) {
        object->SetContourWidth(m_contourWidth);
        object->SetStroke(m_stroke);
        object->SetFill(m_fill);
        object->SetLayer(m_layer);
    }
    SetTarget(object);
    if (!EnterBusyMode()) {
        SetTarget(nullptr);
        return false;
    }
    AddNewObject(object);
    return true;
}

// Applies to objects started later with giveStyle; one already being drawn keeps its style.
void d2aStDrawTool::TakeStyleOf(const d2aCanvasObject& templateObject)
{
    m_layer = templateObject.GetLayer();
    m_fill = templateObject.GetFill();
    m_stroke = templateObject.GetStroke();
    m_contourWidth = templateObject.GetContourWidth();
}

// Tab counts only during a gesture. The mode is passed on without an upper limit, so SetMode must
// cope with a number past the last mode.
bool d2aStDrawTool::TabStepsMode(const wxKeyEvent& event)
{
    if (!GetBusy() || event.GetKeyCode() != WXK_TAB)
        return false;
    SetMode(m_mode + 1);
    return true;
}

// Vetoes undo and redo while a gesture runs, since they could take away what the gesture is
// working on. A halted gesture does not stand in the way.
void d2aStDrawTool::OnCanUndo(d2aCommandProcessorEvent& event)
{
    if (GetBusy() && !GetHalted())
        event.SetVeto(true);
    event.Skip();
}

// Starts a selection-like band as a rectangle of no size at the mouse. It becomes the tool's
// target but does not go through AddNewObject, so no command adds it to the drawing.
void d2aStDrawTool::StartBand()
{
    d2aSmrtPtr<d2aRect> band = new d2aRect(m_xWorld, m_yWorld, 0, 0, 0, 0);
    band->SetRoot(GetDrawing(), true);
    band->SetFill(m_fill);
    band->SetStroke(m_stroke);
    band->Update(3);
    SetTarget(band.Get());
    if (!EnterBusyMode())
        SetTarget(nullptr);
}

// The band keeps its starting corner and only its size follows the mouse. From (10, 10) to (4, 15)
// the width is -6 and the height 5, so a drag to the left gives a negative size. Without a copy,
// or with one that is no rectangle, nothing happens.
void d2aStDrawTool::ResizeBand()
{
    if (auto* band = wxDynamicCast(m_canvasobject.Get(), d2aRect)) {
        const wxPoint2DDouble at = band->GetPosition();
        band->SetWidth(m_xWorld - at.m_x);
        band->SetHeight(m_yWorld - at.m_y);
        m_pending = true;
    }
}
