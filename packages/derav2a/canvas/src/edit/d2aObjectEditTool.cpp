#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aShapeCommands.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCommandMasked.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aRefMap.h>

#include <wx/msgdlg.h>
#include <wx/translation.h>

wxIMPLEMENT_CLASS(d2aObjectEditTool, d2aStTool);

const d2aSignal sig_toolStartEditObject = wxNewId();
const d2aSignal sig_toolComEventSetEditObject = wxNewId();

// clang-format off
wxBEGIN_EVENT_TABLE(d2aObjectEditTool, d2aStTool)
    EVT_COM_EVENT(d2aObjectEditTool::OnComEvent)
    EVT_MOUSE_EVENTS(d2aObjectEditTool::OnMouseEvent)
    EVT_IDLE(d2aObjectEditTool::OnIdle)
    EVT_CHAR(d2aObjectEditTool::OnChar)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_UNDONE, d2aObjectEditTool::OnUndoEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_REDONE, d2aObjectEditTool::OnUndoEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_DONE, d2aObjectEditTool::OnDoEvent)
    EVT_KEY_UP(d2aObjectEditTool::OnKeyUp)
    EVT_KEY_DOWN(d2aObjectEditTool::OnKeyDown)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    bool IsArrow(int key)
    {
        return key == WXK_LEFT || key == WXK_RIGHT || key == WXK_UP || key == WXK_DOWN;
    }

    void DeselectFor(d2aCanvasObject & object)
    {
        if (!object.GetSelectable())
            return;
        if (object.GetSelected() || object.GetSelected2())
            object.SetPendingSelect(true);
        object.SetSelected(false);
        object.SetSelected2(false);
    }

} // namespace

d2aObjectEditTool::d2aObjectEditTool(d2aStToolContr* controller, int editmode, bool stopOnClickOutside)
    : d2aStTool(controller), m_editMode(std::uint16_t(editmode)), m_stopOnClickOutside(stopOnClickOutside)
{
    TakeCorridorFromDrawingPart();
    Construct();
    SetParentHighLight(true);
}

d2aObjectEditTool::d2aObjectEditTool(d2aStToolContr* controller, d2aIterC& ic, int editmode,
                                     bool stopOnClickOutside)
    : d2aStTool(controller), m_editMode(std::uint16_t(editmode)), m_stopOnClickOutside(stopOnClickOutside)
{
    SetCorridor(d2aObjectCorridor(ic));
    if (!m_corridor.empty())
        m_parentobject = m_corridor.back();
    Construct();
}

void d2aObjectEditTool::Construct()
{
    if (m_parentobject && !m_parentobject->GetRoot())
        wxFAIL_MSG("parentobject of tools has no drawing root set");
    SetOneShot(true);
    SetToolCursor(d2aDrawToolCursor(d2aCURSOR_PENCIL, wxCURSOR_PENCIL));
    // The tool hands the events to the objects itself.
    if (d2aDrawingPart* part = GetDrawingPart())
        part->SetMouseEvents(false);
}

d2aObjectEditTool::~d2aObjectEditTool()
{
    if (d2aDrawingPart* part = GetDrawingPart())
        part->SetMouseEvents(true);
}

wxString d2aObjectEditTool::GetCommandGroupName() const
{
    return _("Edit object");
}

void d2aObjectEditTool::SetParentHighLight(bool on)
{
    d2aDrawingPart* part = GetDrawingPart();
    if (m_parentobject && part && m_parentobject != part->GetShowObject() &&
        m_parentobject->GetHighLight() != on) {
        m_parentobject->SetHighLight(on);
        m_parentobject->SetPending(true);
    }
}

void d2aObjectEditTool::SignalEditObject(d2aCanvasObject* object)
{
    if (!GetDrawingPart())
        return;
    d2aComEvent event(this, object, sig_toolComEventSetEditObject);
    ProcessEvent(event);
}

// ------------------------------------------------------------- the edit

void d2aObjectEditTool::StartToEdit(d2aCanvasObject* object)
{
    if (d2aDrawing* drawing = GetDrawing(); drawing && !drawing->GetMayEdit()) {
        wxLogWarning(_("You may not edit this drawing"));
        return;
    }
    m_original = object;
    SetParentHighLight(true);
    m_abortOnFinish = false;
    d2aSmrtPtr<d2aObjectEditTool> keep(this);
    const bool busy = object && EnterBusyMode();
    if (!busy || !m_canvasobject) {
        if (!busy)
            m_original = nullptr;
        wxMessageBox(_("wanted object can not be edited"), _("Editing Component"), wxOK, GetDisplayWindow());
        return;
    }
    // An object that ended its own edit at once (a dialog) is done; when
    // it submitted nothing it was cancelled, and the edit is abandoned with
    // whatever the tool did for it, so that it leaves no step, no change
    // and the redo history as it was.
    if (!m_original->GetEditing()) {
        if (!m_abortOnFinish && !CommandGroupHoldsNoChange()) {
            FinishBusyMode(true);
            return;
        }
        m_aborting = true;
        AbortBusyMode();
        m_aborting = false;
    }
}

void d2aObjectEditTool::AdjustRenderOptions()
{
    // Only the controller's modes 0 to 2 decide how an edit shows; in any
    // other (the default 3) the original stays as the tool shows targets,
    // visible beneath its copy.
    const int mode = m_stContr ? m_stContr->GetRenderMode() : 3;
    if (mode == 2)
        wxFAIL_MSG("m_renderEditcopy is not yet implemented, m_renderEditcopyOnTop used instead");
    if (mode == 0) {
        m_showTarget = true;
        m_renderToolObjectsStyled = true;
        m_renderToolObjects = false;
        m_renderToolBoxes = false;
    } else if (mode == 1 || mode == 2) {
        // The copy alone, on top: the original is hidden while it is edited.
        m_showTarget = false;
        m_renderToolObjects = false;
        m_renderToolObjectsStyled = true;
        m_renderToolBoxes = false;
    }
}

bool d2aObjectEditTool::CreateToolObjects()
{
    if (!m_original)
        return false;
    AdjustRenderOptions();
    SetTargetVisible(m_showTarget);
    m_originalWasSelected = m_original->GetSelected();
    DeselectFor(*m_original);
    d2aSmrtPtr<d2aRefMap> refs = new d2aRefMap();
    m_canvasobject = m_original->StartEdit(this, m_editMode, 1, refs.Get());
    if (!m_canvasobject)
        return false;
    DeselectFor(*m_canvasobject);
    m_keyDownMatrix = m_canvasobject->GetTransformMatrix();
    m_original->SetSnapTo(false);
    {
        d2aComEvent started(this, m_original.Get(), sig_toolStartEditObject);
        ProcessEvent(started);
        // The dialogs that follow the canvas (path settings and the like)
        // listen to the canvas globals, not to each tool. The tool and its
        // handler had the signal already: off meanwhile, they skip it there.
        if (d2aCanvasGlobals) {
            const bool enabled = GetEvtHandlerEnabled();
            SetEvtHandlerEnabled(false);
            d2aCanvasGlobals->ProcessEvent(started);
            SetEvtHandlerEnabled(enabled);
        }
    }
    if (m_connectionGenerator && GetParentObject()) {
        d2aCanvasObjectList edited;
        edited.push_back(m_original);
        m_connectionGenerator->PrepareForRerouteWires(GetParentObject(), edited, true, false, false,
                                                      !m_canvasobject->IsConnect(), this, refs.Get());
        m_wiresPrepared = true;
    }
    refs->LinkReferences(true);
    SetTargetVisible(m_showTarget);
    SignalEditObject(m_original.Get());
    if (d2aDrawingPart* part = GetDrawingPart())
        part->SetCorridorCapture(m_canvasobject.Get(), m_canvasobject.Get());
    m_pending = true;
    return true;
}

void d2aObjectEditTool::RerouteWires(bool final)
{
    if (!m_wiresPrepared || !m_connectionGenerator)
        return;
    m_connectionGenerator->RerouteWires(final, true);
    if (final)
        m_wiresPrepared = false;
}

void d2aObjectEditTool::CleanupToolObjects()
{
    SignalEditObject(nullptr);
    if (d2aDrawingPart* part = GetDrawingPart())
        part->SetCorridorCapture(nullptr, nullptr);
    if (GetBusy() && m_original) {
        RerouteWires(true);
        if (m_original->GetEditing() && m_canvasobject)
            m_canvasobject->EndEdit();
        if (m_original->GetSelectable()) {
            if (m_original->GetSelected() != m_originalWasSelected)
                m_original->SetPendingSelect(true);
            m_original->SetSelected(m_originalWasSelected);
            m_original->SetSelected2(m_originalWasSelected);
        }
        d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
        d2aDrawingPart* part = GetDrawingPart();
        if (!m_aborting && m_stContr && m_stContr->GetRecordSelection() && processor && part &&
            part->GetShowObject())
            processor->Submit(new d2aCommandMasked(part->GetShowObject(), m_commandgroup,
                                                   d2aCanvasOFlags::Selected, d2aCanvasOFlags::Selected2,
                                                   false, false),
                              true);
        // An abandoned edit keeps its group open: the base tool's abort
        // takes it back whole.
        if (!GetHalted() && !m_aborting)
            CloseCommandGroup();
    }
    d2aStTool::CleanupToolObjects();
    m_canvasobject = nullptr;
}

void d2aObjectEditTool::RestartEdit(int mode)
{
    if (m_canvasobject)
        m_canvasobject->Update(d2aCanvasObject::UpdateAll);
    if (m_original)
        m_original->Update(d2aCanvasObject::UpdateAll);
    SignalEditObject(nullptr);
    if (GetBusy() && m_original) {
        if (m_original->GetEditing() && m_canvasobject)
            m_canvasobject->EndEdit();
        RerouteWires(true);
    }
    d2aStTool::CleanupToolObjects();
    m_canvasobject = nullptr;
    m_editMode = std::uint16_t(mode);
    CreateToolObjects();
}

void d2aObjectEditTool::SetMode(int mode)
{
    if (mode > 2)
        mode = 0;
    d2aStTool::SetMode(mode);
    if (!GetBusy() || !m_original) {
        m_editMode = std::uint16_t(mode);
        return;
    }
    RestartEdit(mode);
    if (d2aDrawingPart* part = GetDrawingPart())
        part->Update(d2aUPD_ALL | d2aUPD_AREAS | d2aUPD_BLIT);
}

void d2aObjectEditTool::RequestRestartEdit(int)
{
    m_restartPending = true;
}

void d2aObjectEditTool::ShowCopyStatus()
{
    if (!m_canvasobject)
        return;
    const d2aBoundingBox& box = m_canvasobject->GetBbox();
    RerouteWires(false);
    if (!box.GetValid())
        return;
    SetPositionStatus(box.GetMinX(), box.GetMinY());
    SetSizeStatus(box.GetWidth(), box.GetHeight());
}

bool d2aObjectEditTool::RedirectToEditObject(wxMouseEvent& event)
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!m_original || !m_original->GetEditing() || !part || !part->GetDrawer2D())
        return false;
    d2aSmrtPtr<d2aObjectEditTool> keep(this);
    const wxPoint2DDouble world = part->DeviceToWorld(event.GetX(), event.GetY());
    const d2aHabitat* habitat = GetHabitat();
    const int margin = habitat ? int(habitat->GetHitMarginWorld()) : 0;
    bool processed = false;
    const bool taken = part->ProcessCanvasObjectEvent(event, processed, world.m_x, world.m_y, margin);
    if (m_canvasobject && !(event.GetEventType() == wxEVT_MOTION && !event.ButtonIsDown(wxMOUSE_BTN_ANY)))
        ShowCopyStatus();
    if (m_original && !m_original->GetEditing())
        GetHalted() ? CleanupToolObjects() : FinishBusyMode(true);
    return taken || processed;
}

bool d2aObjectEditTool::KeepsEditOnEmptySpace()
{
    d2aDrawingPart* part = GetDrawingPart();
    return !m_stopOnClickOutside && part && !part->IsHitWorld(m_xWorld, m_yWorld, 0x7fff);
}

void d2aObjectEditTool::Render()
{
    if (GetBusy() && m_original)
        d2aStTool::Render();
}

// ---------------------------------------------------------------- events

bool d2aObjectEditTool::TakeEditMouse(wxMouseEvent& event)
{
    if (GetHalted()) {
        event.Skip();
        return false;
    }
    return TakeMouseIfActive(event);
}

void d2aObjectEditTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!TakeEditMouse(event))
        return;
    const wxEventType type = event.GetEventType();
    d2aSmrtPtr<d2aObjectEditTool> keep(this);
    if (type == wxEVT_LEFT_DCLICK) {
        GetBusy() ? FinishBusyMode(true) : StopTool(false);
        return;
    }
    if (!GetBusy()) {
        event.Skip();
        return;
    }
    if (type == wxEVT_LEFT_DOWN) {
        if (KeepsEditOnEmptySpace())
            return;
        if (RedirectToEditObject(event) || GetStopTool() || GetHalted())
            return;
        d2aDrawingPart* part = GetDrawingPart();
        d2aCanvasObject* hit = part ? part->IsHitWorld(m_xWorld, m_yWorld, 0x7fff) : nullptr;
        if (hit != m_original && hit != m_canvasobject && (hit || m_stopOnClickOutside))
            StopTool(false);
        return;
    }
    if (!RedirectToEditObject(event))
        event.Skip();
}

void d2aObjectEditTool::OnChar(wxKeyEvent& event)
{
    if (!GetBusy() || !m_canvasobject) {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    if (key == WXK_TAB && event.ShiftDown()) {
        SetMode(m_editMode + 1);
        return;
    }
    d2aCanvasObjectPtr copy = m_canvasobject;
    // A copy that moved itself on the key's press, or now, took the key.
    const bool taken = copy->ProcessEvent(event) || copy->GetTransformMatrix() != m_keyDownMatrix;
    // The copy's handlers may have skipped it; what follows decides.
    event.Skip(false);
    if (taken) {
        m_pending = true;
        ShowCopyStatus();
        return;
    }
    double dx = 0;
    double dy = 0;
    if (key == WXK_TAB || !copy->GetDraggable() || !ArrowKeyMove(key, dx, dy)) {
        event.Skip();
        return;
    }
    copy->Translate(dx, dy);
    copy->SetPending(true);
    m_pending = true;
    ShowCopyStatus();
}

void d2aObjectEditTool::OnKeyUp(wxKeyEvent& event)
{
    if (!GetBusy() || !m_canvasobject || !m_original || !IsArrow(event.GetKeyCode())) {
        event.Skip();
        return;
    }
    // Only a move that changed something is a step.
    const d2aAffineMatrix moved = m_canvasobject->GetTransformMatrix();
    if (moved == m_original->GetTransformMatrix())
        return;
    if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->Submit(
            new d2aCommand_SetCanvasProperty(m_original.Get(), d2aCanvasObject::PropIdTransformMatrix, moved),
            true);
    // The copy follows its original's change on its own; it stands where
    // the original now does, not a step further.
    m_canvasobject->SetTransformMatrix(moved);
    m_canvasobject->SetPending(true);
}

void d2aObjectEditTool::OnKeyDown(wxKeyEvent& event)
{
    if (m_canvasobject)
        m_keyDownMatrix = m_canvasobject->GetTransformMatrix();
    if (GetBusy() && event.GetKeyCode() == WXK_ESCAPE) {
        // Escape ends the edit and keeps what it changed.
        StopTool(false);
        return;
    }
    event.Skip();
}

void d2aObjectEditTool::OnIdle(wxIdleEvent& event)
{
    if (m_restartPending && GetBusy() && !GetHalted() && m_canvasobject) {
        m_restartPending = false;
        RestartEdit(d2aCanvasObject::PropIdEditmode->GetPropertyValue(m_canvasobject.Get()));
    }
    d2aStTool::OnIdle(event);
}

void d2aObjectEditTool::OnUndoEvent(d2aCommandProcessorEvent& event)
{
    event.Skip();
    if (!GetBusy() || GetHalted())
        return;
    if (!m_canvasobject) {
        m_abortOnFinish = true;
        return;
    }
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aText);
    auto* text = wxDynamicCast(m_original.Get(), d2aText);
    if (dynamic_cast<d2aCommand_ChangeText*>(event.GetCommand()) && copy && text) {
        // The copy shows the text as it is now, the caret kept.
        copy->SetText(text->GetText());
        copy->SetCaret(text->GetCaret());
        copy->SetSelection(copy->GetCaret(), copy->GetCaret());
        copy->SetPending(true);
        m_pending = true;
        return;
    }
    RequestRestartEdit(d2aCanvasObject::PropIdEditmode->GetPropertyValue(m_canvasobject.Get()));
}

void d2aObjectEditTool::OnComEvent(d2aComEvent& event)
{
    event.Skip();
    if (!GetBusy())
        return;
    const d2aSignal id = event.GetId();
    if (id == sig_toolBeforePush) {
        if (!GetHalted()) {
            SetHalted(true);
            CleanupToolObjects();
        }
        m_pending = true;
    } else if (id == sig_changedShowObject && event.GetEventObject() == GetDrawingPart()) {
        StopTool(false);
    } else if (id == d2aHabitat::ContourWidthChanged) {
        SetContourWidth(HabitatContourWidth());
        for (d2aCanvasObject* object : {m_original.Get(), m_canvasobject.Get()})
            if (object)
                object->SetContourWidth(m_contourWidth);
    } else if (id == d2aHabitat::PathTypeChanged && wxDynamicCast(m_original.Get(), d2aPolylineL)) {
        for (d2aCanvasObject* object : {m_original.Get(), m_canvasobject.Get()})
            if (auto* line = wxDynamicCast(object, d2aPolylineL); line && GetHabitat()) {
                line->SetPathType(GetHabitat()->GetPathType());
                line->SetPending(true);
            }
    }
}

// ------------------------------------------------------------- busy mode

void d2aObjectEditTool::SetActive(bool active)
{
    const bool resume = active && GetHalted() && GetBusy();
    if (resume)
        SetHalted(false);
    else if (!active)
        SignalEditObject(nullptr);
    m_pending = true;
    d2aStTool::SetActive(active);
    // After the tool's corridor is the part's again, so that the new copy
    // captures the events.
    if (resume)
        CreateToolObjects();
}

void d2aObjectEditTool::FinishBusyMode(bool)
{
    if (!GetBusy())
        return;
    if (GetOneShot() && !GetHalted())
        SetParentHighLight(false);
    d2aStTool::FinishBusyMode(true);
}

void d2aObjectEditTool::AbortBusyMode()
{
    d2aStTool::AbortBusyMode();
}

void d2aObjectEditTool::DoStopTool(bool abort)
{
    d2aCanvasObjectPtr keepCopy = m_canvasobject;
    d2aStTool::DoStopTool(abort);
    if (d2aDrawing* drawing = GetDrawing())
        drawing->UpdatePendingObjects();
    SetParentHighLight(false);
}
