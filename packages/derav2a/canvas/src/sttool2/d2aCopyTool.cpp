/*
 * Copies objects by dragging, either the one object hit or the whole selection, and keeps the
 * result at a minimum distance from its source. The single tool shows a temporary copy while the
 * mouse moves and clones the source a second time on release; that second clone is what enters the
 * drawing. The multi tool adds its duplicates to the drawing at the press, selects them in place
 * of their sources and leaves the rest of the drag to d2aDragMultiTool. Both tools feed their
 * distance into DragTarget through EnforceMinimumOffset, so a press without motion already gives
 * an offset copy.
 */
#include <derav2a/canvas/src/sttool2/d2aCopyTool.h>

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/general/d2aRefMap.h>

#include <wx/translation.h>

#include <cmath>

wxIMPLEMENT_CLASS(d2aCopyTool, d2aDragTool);
wxIMPLEMENT_CLASS(d2aCopyMultiTool, d2aDragMultiTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aCopyTool, d2aDragTool)
    EVT_MOUSE_EVENTS(d2aCopyTool::OnMouseEvent)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(d2aCopyMultiTool, d2aDragMultiTool)
    EVT_CHAR(d2aCopyMultiTool::OnChar)
    EVT_MOUSE_EVENTS(d2aCopyMultiTool::OnMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // The copy shown while dragging: deep, pointing at its source, with
    // references resolved; the new object: deep, nothing linked.
    constexpr d2aCloneOptions copyDragOptions = 0xB5;
    constexpr d2aCloneOptions copyNewOptions = 7;
    // Deep, with references resolved through the map.
    constexpr d2aCloneOptions copySelectionOptions = 5;

    // Both constructors read the distance once, so a later change in the habitat does not reach a
    // tool that already exists. Without a habitat the fallback equals the default of the members.
    double MinimumCopyDistance(const d2aStTool& tool)
    {
        const d2aHabitat* habitat = tool.GetHabitat();
        return habitat ? habitat->GetMinimumCopyDistance() : 5.0;
    }

} // namespace

// With distance 5, an offset of (0.6, 0.8) has length 1 and is scaled by 5 to (3, 4); (6, 0) is
// long enough and stays.
void d2aEnforceMinimumOffset(double distance, double& dx, double& dy)
{
    const double length = std::hypot(dx, dy);
    if (length >= distance)
        return;
    // A zero offset has no direction to scale and would divide by zero below. With distance 5 it
    // becomes (5, 2.5), which is about 5.6 long and so meets the minimum too. A distance of 0 has
    // already returned above.
    if (length == 0) {
        dx = distance;
        dy = distance / 2;
        return;
    }
    dx *= distance / length;
    dy *= distance / length;
}

// ================================================================= single

d2aCopyTool::d2aCopyTool(d2aStToolContr* controller, bool startNow, double x, double y)
    : d2aDragTool(controller, startNow, x, y)
{
    SetToolCursor(wxCursor(wxCURSOR_ARROW));
    SetBusyCursor(d2aDrawToolCursor(d2aCURSOR_COPY, wxCURSOR_HAND));
    m_minimumDistance = MinimumCopyDistance(*this);
}

d2aCopyTool::~d2aCopyTool() = default;

wxString d2aCopyTool::GetCommandGroupName() const
{
    return _("Copy");
}

void d2aCopyTool::EnforceMinimumOffset(double& dx, double& dy)
{
    d2aEnforceMinimumOffset(m_minimumDistance, dx, dy);
}

// Fails without a source or when the clone is no canvas object, and EnterBusyMode then fails
// before it touches the copy.
bool d2aCopyTool::CreateToolObjects()
{
    if (!m_original)
        return false;
    m_canvasobject = wxDynamicCast(m_original->Clone(copyDragOptions), d2aCanvasObject);
    if (!m_canvasobject)
        return false;
    // The source keeps no link to the copy shown.
    m_original->RemoveProperty(d2aCanvasObject::PropIdEditcopy, true);
    // The clone can bring the selected flag along from its source. It is cleared for the copy on
    // show, and the pending mark is set just when the flag really changes.
    if (m_canvasobject->GetSelectable() && m_canvasobject->GetSelected()) {
        m_canvasobject->SetPendingSelect(true);
        m_canvasobject->SetSelected(false);
    }
    AddEditobject(m_canvasobject.Get());
    m_pending = true;
    return true;
}

// Goes straight to d2aStTool, past the entry of d2aDragTool. The base call has to come first
// because the steps after it work on m_canvasobject, and Capture does nothing while that is null.
bool d2aCopyTool::EnterBusyMode()
{
    if (!m_original || !d2aStTool::EnterBusyMode())
        return false;
    Capture();
    // Connecting is switched off for source and copy during the drag. The old setting is kept
    // because FinishBusyMode puts it back and also uses it to decide whether the new object is
    // connected.
    m_originalDoConnect = m_original->GetDoConnect();
    m_original->SetDoConnect(false);
    m_canvasobject->SetDoConnect(false);
    m_originalStartMatrix = m_original->GetTransformMatrix();
    // The copy has not moved yet, so its position is the start to which DragTarget adds the mouse
    // offset.
    const wxPoint2DDouble at = m_canvasobject->GetPosition();
    m_xObjectStart = at.m_x;
    m_yObjectStart = at.m_y;
    return true;
}

// Turns the drag into a new object. The source gets its settings and matrix back first, so that
// the second clone is taken from the source as it was before the drag. The argument is ignored:
// the base is told to close the command group in either case.
void d2aCopyTool::FinishBusyMode(bool)
{
    if (!GetBusy())
        return;
    // Ending the busy mode can drop the last outside reference to the tool, so it holds itself
    // until the method returns.
    d2aSmrtPtr<d2aCopyTool> keep(this);
    d2aCanvasObjectPtr source = m_original;
    source->SetDoConnect(m_originalDoConnect);
    // The source stays where it is, also where the view moved it along.
    RestoreOriginalMatrix();
    d2aCanvasObjectPtr made = wxDynamicCast(source->Clone(copyNewOptions), d2aCanvasObject);
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (made && processor) {
        // The object enters the drawing first and then gets the matrix of the dragged copy, both
        // through the processor, so that undo covers them.
        processor->Submit(new d2aCommand_AddObject(GetParentObject(), made.Get()), true);
        SubmitCopyMatrix(made.Get());
        // The selection follows the new object, as for a drawn one.
        m_original = made;
        // The selection step works on m_original, which therefore stands for the new object during
        // this call and is the source again right after.
        SelectAndRecordNewObject();
        m_original = source;
    }
    ReleaseCapture();
    if (made && m_connectAfterDrop && m_originalDoConnect && m_connectionGenerator && GetDrawingPart()) {
        // The mark on the source lasts for this one search; setting and clearing it must stay
        // paired, or the source would remain tool-owned after the drop.
        source->SetToolOwned(true);
        m_connectionGenerator->ConnectToPinsOfObject(GetDrawingPart()->GetShowObject(), made.Get(),
                                                     GetHitMargin());
        source->SetToolOwned(false);
    }
    d2aStTool::FinishBusyMode(true);
}

void d2aCopyTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    double x = 0;
    double y = 0;
    MouseToToolWorld(event.GetX(), event.GetY(), x, y);
    if (d2aRestrictionEngine* engine = GetRestrictionEngine())
        engine->SetShiftDown(event.ShiftDown());
    const wxEventType type = event.GetEventType();
    // Motion without a button only updates the cursor. Skipping lets wxWidgets go on to the
    // handlers of the base classes.
    if (!GetBusy() && type == wxEVT_MOTION && !event.ButtonIsDown(wxMOUSE_BTN_ANY)) {
        ShowHoverCursor(x, y);
        event.Skip();
        return;
    }
    if (type == wxEVT_LEFT_DOWN && !GetBusy()) {
        d2aCanvasObject* hit = HitObject(x, y);
        if (!hit)
            return;
        // A press on an object that may not be dragged is consumed without starting anything, as
        // is a press on empty ground.
        m_original = hit->GetDraggable() ? hit : nullptr;
        if (m_original && EnterBusyMode()) {
            // Mouse start and current point are equal here, so DragTarget sees a zero offset. With
            // distance 5 and an object at (10, 20) the copy goes to (15, 22.5) at once, and a
            // plain click leaves it there.
            m_xWorld = m_xMouseStart = x;
            m_yWorld = m_yMouseStart = y;
            RestrictFrom(x, y);
            const wxPoint2DDouble to = DragTarget(x, y);
            MoveCopyTo(to.m_x, to.m_y);
        } else if (!GetBusy()) {
            m_original = nullptr;
        }
        return;
    }
    if (!GetBusy()) {
        event.Skip();
        return;
    }
    // The release makes no move of its own: the drop uses the place where the last motion put the
    // copy.
    if (type == wxEVT_LEFT_UP) {
        m_xWorld = x;
        m_yWorld = y;
        FinishBusyMode(true);
        return;
    }
    const wxPoint2DDouble to = DragTarget(x, y);
    MoveCopyTo(to.m_x, to.m_y);
    m_xWorld = x;
    m_yWorld = y;
}

// ================================================================== multi

d2aCopyMultiTool::d2aCopyMultiTool(d2aStToolContr* controller) : d2aDragMultiTool(controller)
{
    SetStyleFollow(false);
    m_minimumDistance = MinimumCopyDistance(*this);
}

d2aCopyMultiTool::~d2aCopyMultiTool() = default;

wxString d2aCopyMultiTool::GetCommandGroupName() const
{
    return _("Copy multiple objects");
}

void d2aCopyMultiTool::EnforceMinimumOffset(double& dx, double& dy)
{
    d2aEnforceMinimumOffset(m_minimumDistance, dx, dy);
}

// Duplicates first, then drags the duplicates: after the loops m_objects and m_original refer to
// them and no longer to the sources. From EnterBusyMode on, the inherited drag treats them like an
// ordinary selection.
bool d2aCopyMultiTool::StartDragging(int x, int y, d2aCanvasObject* hit)
{
    m_mouseX = x;
    m_mouseY = y;
    MouseToToolWorld(x, y, m_xWorld, m_yWorld);
    WriteCursorPosition();
    m_original = hit;
    d2aCanvasObject* parent = GetParentObject();
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (!hit || !hit->GetSelected() || !hit->GetDraggable() || !parent || !processor) {
        m_original = nullptr;
        return false;
    }
    // Adding the duplicates and moving them are one undo step.
    OpenCommandGroup(false);
    // One map serves all clones, so that references among the duplicated objects can be joined
    // once the last clone exists.
    d2aSmrtPtr<d2aRefMap> refs = new d2aRefMap();
    m_objects.clear();
    bool originalFound = false;
    const d2aCanvasObjectList children = *parent->GetChildObjectList();
    for (const d2aCanvasObjectPtr& child : children) {
        if (!child || child->GetRelease() || !child->GetSelected())
            continue;
        d2aCanvasObjectPtr clone =
            wxDynamicCast(child->Clone(copySelectionOptions, refs.Get()), d2aCanvasObject);
        if (!clone)
            continue;
        m_objects.push_back(clone);
        if (child->GetSelectable())
            child->SetPendingSelect(true);
        // The final move in d2aDragMultiTool applies to whatever is selected. Sources left
        // selected would move along with their duplicates.
        child->SetSelected(false);
        if (child == m_original) {
            m_original = clone;
            originalFound = true;
        }
    }
    wxASSERT_MSG(originalFound, "originalfound");
    for (const d2aCanvasObjectPtr& clone : m_objects) {
        if (!clone->GetSelected())
            clone->SetPendingSelect(true);
        clone->SetSelected(true);
        auto* add = new d2aCommand_AddObject(parent, clone.Get());
        add->SetSendBusyEvent(false);
        processor->Submit(add, true);
    }
    refs->LinkReferences(true);
    // The object hit may be selected and still not be a direct child of the parent. It then has no
    // duplicate to lead the drag, and the group with the added objects is abandoned instead of
    // closed.
    if (!originalFound || !d2aDragMultiTool::EnterBusyMode()) {
        if (m_commandgroup)
            processor->CommandGroupAbandon(m_commandgroup);
        m_commandgroup = nullptr;
        ForgetStart();
        return false;
    }
    HoldBusyEvents();
    LeadFromOriginal();
    // A click without motion leaves the duplicates beside their sources.
    const wxPoint2DDouble to = DragTarget(m_xMouseStart, m_yMouseStart);
    MoveSelectionTo(to.m_x, to.m_y);
    return true;
}

void d2aCopyMultiTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    if (GetBusy()) {
        d2aDragMultiTool::OnMouseEvent(event);
        return;
    }
    TakeMouse(event);
    // The press is consumed even when no drag starts. Skipped, it would reach the handler of
    // d2aDragMultiTool, which would drag the sources themselves.
    if (event.GetEventType() == wxEVT_LEFT_DOWN && GetDrawingPart()) {
        StartDragging(m_mouseX, m_mouseY, GetDrawingPart()->IsHitWorld(m_xWorld, m_yWorld, 0x7fff));
        return;
    }
    event.Skip();
}

void d2aCopyMultiTool::OnChar(wxKeyEvent& event)
{
    // Swallowed here because the inherited handler would zoom out on the space key.
    if (!GetBusy() && event.GetKeyCode() == WXK_SPACE)
        return;
    event.Skip();
}
