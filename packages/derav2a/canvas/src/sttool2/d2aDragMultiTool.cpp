/*
 * Moves a whole selection as one step, and places new objects in the same way. A start collects
 * the objects and picks a leader; entering the busy mode then adds the connected wires and makes
 * copies that are dragged while the originals stay put. MoveSelectionTo positions the leader and
 * shifts the others by the distance it really moved. Finishing submits commands for the originals,
 * and aborting only tidies up. The tool for new objects clones its list first and, if no wire of
 * the drawing is attached, drags those clones themselves.
 */
#include <derav2a/canvas/src/sttool2/d2aDragMultiTool.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/d2aWireCommands.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCommandMasked.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/canvas/src/drawing/d2aTransformCommands.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool/d2aZoomTool.h>
#include <derav2a/general/d2aCachedCast.h>
#include <derav2a/general/d2aRefMap.h>

#include <wx/translation.h>
#include <wx/window.h>

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

wxIMPLEMENT_CLASS(d2aDragMultiTool, d2aStTool);
wxIMPLEMENT_CLASS(d2aDragMultiNewTool, d2aDragMultiTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDragMultiTool, d2aStTool)
    EVT_KEY_DOWN(d2aDragMultiTool::OnKeyDown)
    EVT_KEY_UP(d2aDragMultiTool::OnKeyUp)
    EVT_CHAR(d2aDragMultiTool::OnChar)
    EVT_MOUSE_EVENTS(d2aDragMultiTool::OnMouseEvent)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(d2aDragMultiNewTool, d2aDragMultiTool)
    EVT_ENTER_WINDOW(d2aDragMultiNewTool::OnEnterWindow)
    EVT_MOUSE_EVENTS(d2aDragMultiNewTool::OnMouseEvent)
    EVT_COM_EVENT(d2aDragMultiNewTool::OnComEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // Deep, each copy pointing at its object and the object at its copy.
    constexpr d2aCloneOptions multiCopyOptions = 0x1B4;
    // Clones made this way can be linked with their sources. StartDragging removes the link on the
    // side of the sources, ForgetOriginals the one on the side of the clones.
    constexpr d2aCloneOptions pasteCloneOptions = 0xF7;

    bool IsArrowKey(int key)
    {
        return key == WXK_LEFT || key == WXK_RIGHT || key == WXK_UP || key == WXK_DOWN;
    }

    // Whether a pin of the object is joined to another pin among its
    // children: only then has parting the object from itself anything to
    // part. Every dragged object asks, and most have a dozen pins joined to
    // wires, which the parting would compare with each of its own pins.
    bool JoinedToItself(const d2aCanvasObject& object)
    {
        if (!object.HasChildren())
            return false;
        const d2aCanvasObjectList& children = *object.GetChildObjectList();
        for (const d2aCanvasObjectPtr& child : children) {
            const auto* pin = d2aCachedCast<d2aPin>(child.Get());
            if (!pin)
                continue;
            for (const d2aPin* other : pin->GetConnections())
                if (other && std::any_of(children.begin(), children.end(),
                                         [other](const d2aCanvasObjectPtr& c) { return c.Get() == other; }))
                    return true;
        }
        return false;
    }

    // Clears the mark on all levels below the parent but not on the parent itself. GatherSet needs
    // this before and after its wire search, which uses the same mark.
    void ClearBinBelow(d2aCanvasObject & parent)
    {
        if (!parent.HasChildren())
            return;
        for (const d2aCanvasObjectPtr& child : *parent.GetChildObjectList())
            if (child) {
                child->SetBin(false);
                ClearBinBelow(*child);
            }
    }

} // namespace

d2aDragMultiTool::d2aDragMultiTool(d2aStToolContr* controller) : d2aDragBase(controller)
{
    m_snapFeatureMask = 0x16032403;
    // Differs from the default of d2aDragBase: moved objects are joined to pins at the drop only
    // if SetConnectAfterDrop asks for it.
    m_connectAfterDrop = false;
    SetStyleFollow(false);
}

d2aDragMultiTool::~d2aDragMultiTool() = default;

wxString d2aDragMultiTool::GetCommandGroupName() const
{
    return _("Move multiple objects");
}

void d2aDragMultiTool::Render()
{
    if (m_canvasobject && GetBusy())
        d2aStTool::Render();
}

// ------------------------------------------------------------- services

void d2aDragMultiTool::HoldBusyEvents()
{
    // The flag pairs one push on the processor with one pop, however many paths ask. Without a
    // processor it stays false, and nothing is popped later.
    if (m_busyEventsHeld)
        return;
    if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor()) {
        processor->PushSendBusyEvent(false);
        m_busyEventsHeld = true;
    }
}

void d2aDragMultiTool::ReleaseBusyEvents()
{
    if (!m_busyEventsHeld)
        return;
    m_busyEventsHeld = false;
    if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->PopSendBusyEvent();
}

void d2aDragMultiTool::CaptureMouse()
{
    wxASSERT_MSG(m_canvasobject, "m_canvasobject");
    Capture();
}

void d2aDragMultiTool::CollectSelection()
{
    // Searches everything below the shown object, so selected objects that are not direct children
    // of the parent are included.
    m_objects.clear();
    if (d2aDrawingPart* part = GetDrawingPart(); part && part->GetShowObject())
        part->GetShowObject()->CollectObjects(&m_objects, wxEmptyString, d2aCanvasOFlags::Selected);
}

// ------------------------------------------------------------- the drag

bool d2aDragMultiTool::StartDragging(int x, int y, d2aCanvasObject* hit)
{
    // The world point must be known before LeadFromOriginal, which takes it as the mouse start,
    // and StartWithSelection must have set m_original, whose position is read there.
    m_mouseX = x;
    m_mouseY = y;
    MouseToToolWorld(x, y, m_xWorld, m_yWorld);
    WriteCursorPosition();
    if (!StartWithSelection(hit))
        return false;
    LeadFromOriginal();
    return true;
}

// Common to mouse and keyboard starts. The leader must be selected, because the set is collected
// by that flag and CopySet finds the leading copy only if the leader is in the set. The busy
// events are held after the entry succeeded, so a failed start has nothing to release.
bool d2aDragMultiTool::StartWithSelection(d2aCanvasObject* leader)
{
    m_original = leader;
    if (!leader || !leader->GetSelected() || !leader->GetDraggable()) {
        m_original = nullptr;
        return false;
    }
    CollectSelection();
    if (!EnterBusyMode()) {
        ForgetStart();
        return false;
    }
    HoldBusyEvents();
    return true;
}

void d2aDragMultiTool::LeadFromOriginal()
{
    m_xMouseStart = m_xWorld;
    m_yMouseStart = m_yWorld;
    const wxPoint2DDouble at = m_original->GetPosition();
    m_xObjectStart = at.m_x;
    m_yObjectStart = at.m_y;
    RestrictFrom(at.m_x, at.m_y);
}

// Lets go of the objects after a failed start, so that the idle tool does not keep them alive.
void d2aDragMultiTool::ForgetStart()
{
    m_objects.clear();
    m_original = nullptr;
}

bool d2aDragMultiTool::EnterBusyMode()
{
    if (!d2aStTool::EnterBusyMode())
        return false;
    CaptureMouse();
    return true;
}

// The wires have to join the set before it is copied, or they would have no copies to drag.
// Success depends on the leader having a copy, since the moves are measured on it.
bool d2aDragMultiTool::CreateToolObjects()
{
    d2aCanvasObject* parent = GetParentObject();
    if (!parent || !m_original)
        return false;
    GatherSet(*parent);
    CopySet(*parent);
    return m_canvasobject;
}

// Extends m_objects by the wires attached to its objects. For a set of A, B and w1 where the
// search finds w1, w2 and w2 again, w2 is added once and the set becomes A, B, w1, w2. An object
// listed twice would be copied and processed twice.
void d2aDragMultiTool::GatherSet(d2aCanvasObject& parent)
{
    ClearBinBelow(parent);
    d2aCanvasObjectList wires;
    // What the search marks, wherever it lies: the clones of a paste are
    // outside the drawing, and a wire may hang outside the parent.
    std::vector<d2aCanvasObjectPtr> marked;
    for (const d2aCanvasObjectPtr& object : m_objects) {
        if (JoinedToItself(*object))
            object->DisConnectWith(object.Get(), wxEmptyString, true);
        // The search starts from objects that are not wires themselves; a wire in the set is found
        // through what it joins or is already there.
        if (!object->IsConnect())
            object->FindConnectedWires(wires, nullptr, true, true, false, false, &marked);
    }
    // The set's objects sorted once, not searched for each wire: a paste
    // brings its wires along with its blocks, and every one of them is
    // found again. The wires added are few: their list is searched.
    std::vector<const d2aCanvasObject*> inSet;
    inSet.reserve(m_objects.size());
    for (const d2aCanvasObjectPtr& object : m_objects)
        inSet.push_back(object.Get());
    std::sort(inSet.begin(), inSet.end());
    d2aCanvasObjectList added;
    for (const d2aCanvasObjectPtr& wire : wires) {
        if (!wire || std::binary_search(inSet.begin(), inSet.end(), wire.Get()) ||
            std::find(added.begin(), added.end(), wire) != added.end())
            continue;
        if (wire->GetSelectable()) {
            if (!wire->GetSelected())
                wire->SetPendingSelect(true);
            // The final move goes by the selected flag, so a wire that is to move with the set
            // needs it.
            wire->SetSelected(true);
        }
        added.push_back(wire);
    }
    for (const d2aCanvasObjectPtr& object : marked)
        object->SetBin(false);
    ClearBinBelow(parent);
    // Added after the loop, which keeps the sorted list valid while it is in use. The tool for new
    // objects compares the size of m_objects before and after to learn whether a wire joined.
    m_objects.insert(m_objects.end(), added.begin(), added.end());
}

// Clones the set into m_copies, hands the copies to the view and prepares the wires. What it
// changes on the originals, namely link, mark and visibility, is taken back by TidySet.
void d2aDragMultiTool::CopySet(d2aCanvasObject& parent)
{
    d2aSmrtPtr<d2aRefMap> refs = new d2aRefMap();
    m_copies.clear();
    for (const d2aCanvasObjectPtr& object : m_objects) {
        auto* copy = wxDynamicCast(object->Clone(multiCopyOptions, refs.Get()), d2aCanvasObject);
        if (!copy)
            continue;
        object->SetBin(true);
        m_copies.push_back(copy);
        // A copy is shown unselected even if its original is selected. The pending mark has to be
        // decided before the two flags are cleared.
        if (copy->GetSelected() || copy->GetSelected2())
            copy->SetPendingSelect(true);
        copy->SetSelected(false);
        copy->SetSelected2(false);
        if (object == m_original)
            m_canvasobject = copy;
    }
    if (!m_canvasobject)
        return;
    for (const d2aCanvasObjectPtr& copy : m_copies)
        AddEditobject(copy.Get());
    if (m_connectionGenerator) {
        m_connectionGenerator->PrepareForRerouteWires(&parent, m_objects, true, false, true, true, this,
                                                      refs.Get());
        // From here on a commit of the wires is due, and CommitWires clears this at the end of the
        // drag, finished or aborted.
        m_wiresPrepared = true;
    }
    AdjustRenderOptions();
    for (const d2aCanvasObjectPtr& object : m_objects)
        if (object->GetVisible() != m_showTarget) {
            // m_showTarget is settled by AdjustRenderOptions, which must have run before this
            // loop.
            object->SetVisible(m_showTarget);
            object->SetPending(true);
        }
    // The wire preparation was given the same map, so references are joined only after it.
    refs->LinkReferences(true);
    m_pending = true;
}

// Moves the leader to the point, after snapping, and lets the rest follow. With the leader at (10,
// 10), a request for (17, 12) that snaps to (20, 10) gives a shift of (10, 0) for the other
// copies. Without a leader, or when it ends where it stood, nothing is rerouted.
void d2aDragMultiTool::MoveSelectionTo(double x, double y)
{
    if (!m_canvasobject)
        return;
    const wxPoint2DDouble before = m_canvasobject->GetPosition();
    // The copies' boxes before the move, for the status line. A move to
    // where the leader stands asks for none unless the snap moves it: when
    // the drag starts the copies are all new, and the update pass works
    // their boxes out in any case.
    d2aBoundingBox covering;
    bool covered = false;
    const auto cover = [&] {
        for (const d2aCanvasObjectPtr& copy : m_copies)
            covering.Expand(copy->GetBbox());
        covered = true;
    };
    if (wxPoint2DDouble(x, y) != before)
        cover();
    // May change x and y, which is why the real shift is read back from the leader below instead
    // of being taken from the request.
    SnapDraggedObject(m_canvasobject.Get(), m_original.Get(), x, y);
    // Not covered, the snap left the leader where it stood.
    if (!covered && wxPoint2DDouble(x, y) != before)
        cover();
    m_canvasobject->SetPosXY(x, y, false);
    const wxPoint2DDouble after = m_canvasobject->GetPosition();
    if (after == before)
        return;
    const double dx = after.m_x - before.m_x;
    const double dy = after.m_y - before.m_y;
    m_canvasobject->SetPending(true);
    for (const d2aCanvasObjectPtr& copy : m_copies)
        if (copy != m_canvasobject) {
            copy->Translate(dx, dy);
            copy->SetPending(true);
        }
    if (covering.GetValid()) {
        // The boxes were taken before the move, so the shift is added: a set whose corner was at
        // (0, 0) shows (10, 0) after a move by (10, 0). The size does not change in a pure
        // translation.
        SetPositionStatus(covering.GetMinX() + dx, covering.GetMinY() + dy);
        SetSizeStatus(covering.GetWidth(), covering.GetHeight());
    }
    if (m_connectionGenerator && m_wiresPrepared) {
        if (d2aDrawingPart* part = GetDrawingPart())
            m_connectionGenerator->GeneratePinsToConnectObject(part, part->GetShowObject(),
                                                               m_canvasobject.Get());
        // An interim routing while the drag goes on; CommitWires makes the closing call with the
        // first argument true.
        m_connectionGenerator->RerouteWires(false, true);
    }
    m_pending = true;
}

// Ends the link between originals and copies on both exits of the drag. m_objects is left alone
// because CommitSet still connects its objects and the tool for new objects selects them
// afterwards; the callers clear it.
void d2aDragMultiTool::TidySet()
{
    for (const d2aCanvasObjectPtr& object : m_objects) {
        object->RemoveProperty(d2aCanvasObject::PropIdEditcopy, true);
        object->SetBin(false);
        object->SetBin2(false);
        if (!object->GetVisible()) {
            object->SetVisible(true);
            object->SetPending(true);
        }
    }
    m_copies.clear();
}

// Runs when the objects are at their final place. Wire matrices are resolved first, then the
// prepared wires are committed, the marks are removed, and last the pins are connected. Without a
// root the connecting is left out.
void d2aDragMultiTool::CommitSet(d2aCanvasObject* root)
{
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    for (const d2aCanvasObjectPtr& object : m_objects) {
        if (object->GetRelease())
            continue;
        if (object->IsConnect() && !object->GetTransformMatrix().IsIdentity()) {
            // The move left a matrix on the wire, which goes into its points through a command so
            // that undo can take it back. Another kind of connection with a matrix is unexpected
            // here and raises the assertion.
            if (wxDynamicCast(object.Get(), d2aWirePolylineL) && processor)
                processor->Submit(new d2aCommand_EliminateMatrix(object.Get()), true);
            else
                wxFAIL_MSG("wxStaticCast() used incorrectly");
        }
        object->SetBin2(false);
    }
    CommitWires();
    TidySet();
    if (!m_connectAfterDrop || !m_connectionGenerator || !root)
        return;
    for (const d2aCanvasObjectPtr& object : m_objects)
        if (!object->IsConnect() && object->HasPins(false)) {
            // Marked just while its own pins are being connected; the mark must be gone before the
            // next object is handled.
            object->SetToolOwned(true);
            m_connectionGenerator->ConnectToPinsOfObject(root, object.Get(), GetHitMargin());
            object->SetToolOwned(false);
        }
}

// Moves the originals, which have stood still during the drag, by the distance between leader and
// leading copy. A copy at (30, 5) of an object at (10, 10) gives a translation by (20, -5),
// submitted as one command for everything selected below the root. The base call comes last, after
// the processor's event state is back in balance.
void d2aDragMultiTool::FinishBusyMode(bool)
{
    if (!GetBusy())
        return;
    d2aSmrtPtr<d2aDragMultiTool> keep(this);
    ReleaseCapture();
    d2aDrawingPart* part = GetDrawingPart();
    d2aCanvasObject* root = part ? part->GetShowObject() : nullptr;
    if (m_canvasobject && m_original && root) {
        const wxPoint2DDouble to = m_canvasobject->GetPosition();
        const wxPoint2DDouble from = m_original->GetPosition();
        d2aAffineMatrix move;
        move.Translate(to.m_x - from.m_x, to.m_y - from.m_y);
        if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->Submit(new d2aCommand_TransformMask(root, move, d2aCanvasOFlags::Selected, false),
                              true);
    }
    CommitSet(root);
    m_objects.clear();
    ReleaseBusyEvents();
    d2aStTool::FinishBusyMode(true);
}

// Submits no move, so the originals stay where they are and TidySet makes them visible again. The
// prepared wires still have to be completed, or the preparation would remain open for the next
// drag.
void d2aDragMultiTool::AbortBusyMode()
{
    if (!GetBusy())
        return;
    ReleaseBusyEvents();
    ReleaseCapture();
    CommitWires();
    TidySet();
    m_objects.clear();
    d2aStTool::AbortBusyMode();
}

// ---------------------------------------------------------------- events

void d2aDragMultiTool::OnMouseEvent(wxMouseEvent& event)
{
    // Returning without a skip consumes the event, so a tool driven by the keyboard keeps the
    // mouse from other handlers as well.
    if (m_keyboardOnly)
        return;
    if (!TakeMouseIfActive(event))
        return;
    const wxEventType type = event.GetEventType();
    d2aDrawingPart* part = GetDrawingPart();
    if (!GetBusy() && type == wxEVT_MOTION && !event.ButtonIsDown(wxMOUSE_BTN_ANY)) {
        ShowHoverCursor(m_xWorld, m_yWorld);
        event.Skip();
        return;
    }
    // Set before the start below, so that a shift key held at the press already counts for the
    // first move.
    if (d2aRestrictionEngine* engine = GetRestrictionEngine())
        engine->SetShiftDown(event.ShiftDown());
    if (!GetBusy()) {
        if (type == wxEVT_LEFT_DOWN && part)
            StartDragging(m_mouseX, m_mouseY, HitObject(m_xWorld, m_yWorld));
        else
            event.Skip();
        return;
    }
    if (type == wxEVT_LEFT_UP) {
        WriteCursorPosition();
        // A release outside the visible area cancels the drag. Without a drawer the point counts
        // as inside and the drag is finished.
        InsideVisibleArea(m_xWorld, m_yWorld) ? FinishBusyMode(true) : AbortBusyMode();
        return;
    }
    if (!m_canvasobject) {
        event.Skip();
        return;
    }
    const wxPoint2DDouble to = DragTarget(m_xWorld, m_yWorld);
    MoveSelectionTo(to.m_x, to.m_y);
    event.Skip();
    const d2aBoundingBox& box = m_canvasobject->GetBbox();
    if (box.GetValid()) {
        SetPositionStatus(box.GetMinX(), box.GetMinY());
        SetSizeStatus(box.GetWidth(), box.GetHeight());
    }
}

// Arrow keys move the selection in steps. Repeated presses while the key is held extend one busy
// phase, which ends at the key's release, so that the whole way becomes a single move.
void d2aDragMultiTool::OnKeyDown(wxKeyEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    double sx = 0;
    double sy = 0;
    if (!IsArrowKey(key) || !ArrowKeyMove(key, sx, sy)) {
        event.Skip();
        return;
    }
    // A step of zero is consumed without starting a drag that would move nothing.
    if (sx == 0 && sy == 0)
        return;
    if (GetBusy()) {
        // The keys move an imagined mouse point. With both starts at 40 and the point at 41,
        // another step of 1 gives 42 - 40 + 40 = 42. EnforceMinimumOffset is not applied on this
        // path.
        m_xWorld += sx;
        m_yWorld += sy;
        MoveSelectionTo(m_xWorld - m_xMouseStart + m_xObjectStart, m_yWorld - m_yMouseStart + m_yObjectStart);
        m_pending = true;
        return;
    }
    d2aCanvasObject* parent = GetParentObject();
    d2aCanvasObject* first = nullptr;
    if (parent && parent->HasChildren())
        for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList())
            if (child && !child->GetRelease() && child->GetSelected()) {
                first = child.Get();
                break;
            }
    if (!first) {
        event.Skip();
        return;
    }
    // The keyboard start holds the busy events as the mouse start does.
    if (!StartWithSelection(first))
        return;
    const wxPoint2DDouble at = first->GetPosition();
    // Mouse start and object start are made equal, so the imagined mouse point is at the same time
    // the position of the leader.
    m_xObjectStart = m_xMouseStart = at.m_x;
    m_yObjectStart = m_yMouseStart = at.m_y;
    m_xWorld = at.m_x + sx;
    m_yWorld = at.m_y + sy;
    MoveSelectionTo(m_xWorld, m_yWorld);
    m_pending = true;
}

void d2aDragMultiTool::OnKeyUp(wxKeyEvent& event)
{
    // The release of an arrow key finishes the busy phase, whether it began with a key or with the
    // mouse.
    if (GetActive() && GetBusy() && IsArrowKey(event.GetKeyCode())) {
        FinishBusyMode(true);
        return;
    }
    event.Skip();
}

void d2aDragMultiTool::OnChar(wxKeyEvent& event)
{
    // Swallowed so that no other handler acts on the objects while they are being dragged.
    if (GetBusy() && event.GetKeyCode() == WXK_DELETE)
        return;
    if (!GetBusy() && event.GetKeyCode() == WXK_SPACE && m_stContr) {
        m_stContr->Zoomout();
        return;
    }
    event.Skip();
}

// ============================================================ new objects

d2aDragMultiNewTool::d2aDragMultiNewTool(d2aStToolContr* controller, const d2aCanvasObjectList& newObjects)
    : d2aPlacingTool(controller), m_newObjects(newObjects)
{
    SetStyleFollow(true);
}

d2aDragMultiNewTool::~d2aDragMultiNewTool() = default;

// Depends on m_placed, so it has to run after that list has been filled or cleared. When copies
// are dragged the list is empty, and the clones behind them are hidden.
void d2aDragMultiNewTool::AdjustRenderOptions()
{
    d2aDragMultiTool::AdjustRenderOptions();
    // Clones dragged themselves are the target: they stay visible.
    m_showTarget = !m_placed.empty();
}

// Prepares a fresh set of clones outside the drawing and starts dragging it. The clones are
// shifted by CloneOffset, here the mouse point: a source at (5, 5) with the mouse at (100, 40)
// appears at (105, 45). An empty list, or one of which nothing could be cloned, returns false
// before the busy mode.
bool d2aDragMultiNewTool::StartDragging(int x, int y)
{
    m_mouseX = x;
    m_mouseY = y;
    MouseToToolWorld(x, y, m_xWorld, m_yWorld);
    WriteCursorPosition();
    d2aSmrtPtr<d2aRefMap> refs = new d2aRefMap();
    m_objects.clear();
    const wxPoint2DDouble offset = CloneOffset();
    for (const d2aCanvasObjectPtr& source : m_newObjects) {
        d2aCanvasObjectPtr clone =
            wxDynamicCast(source->Clone(pasteCloneOptions, refs.Get()), d2aCanvasObject);
        if (!clone)
            continue;
        clone->SetRoot(GetDrawing(), true);
        if (clone->GetSelectable()) {
            if (!clone->GetSelected())
                clone->SetPendingSelect(true);
            clone->SetSelected(true);
        }
        clone->Translate(offset.m_x, offset.m_y);
        clone->SetPending(true);
        m_objects.push_back(clone);
    }
    refs->LinkReferences(true);
    for (const d2aCanvasObjectPtr& source : m_newObjects)
        source->RemoveProperty(d2aCanvasObject::PropIdEditcopy, true);
    m_original = nullptr;
    // The first clone with pins leads, so that snapping works on something that can be connected;
    // with none, the first clone does.
    for (const d2aCanvasObjectPtr& clone : m_objects)
        if (clone->HasPins(true)) {
            m_original = clone;
            break;
        }
    if (!m_original && !m_objects.empty())
        m_original = m_objects.front();
    if (!m_original)
        return false;
    if (m_original->HasPins(false))
        m_snapSourceFeatures = 0x400;
    if (!EnterBusyMode()) {
        ForgetStart();
        return false;
    }
    HoldBusyEvents();
    LeadFromOriginal();
    // The target is the leader's own position. It changes only if snapping moves it, which aligns
    // the clones before the first mouse motion.
    MoveSelectionTo(m_xObjectStart, m_yObjectStart);
    return true;
}

void d2aDragMultiNewTool::StartPlacing()
{
    StartDragging(m_mouseX, m_mouseY);
}

// Decides what is dragged. If GatherSet found no wire to add, the clones serve as their own
// copies, which saves cloning them again; otherwise the inherited copying is used and m_placed
// stays empty. Finishing tells the two cases apart by m_placed.
bool d2aDragMultiNewTool::CreateToolObjects()
{
    d2aCanvasObject* parent = GetParentObject();
    if (!parent || !m_original)
        return false;
    const std::size_t clones = m_objects.size();
    GatherSet(*parent);
    m_placed.clear();
    if (m_objects.size() != clones) {
        // Something of the drawing is joined to the clones: it moves as a
        // copy, and so do they.
        CopySet(*parent);
        return m_canvasobject;
    }
    // The wires are prepared while the clones are still selected and outside
    // the drawing, as for their copies.
    d2aSmrtPtr<d2aRefMap> refs = new d2aRefMap();
    for (const d2aCanvasObjectPtr& clone : m_objects)
        clone->SetBin(true);
    if (m_connectionGenerator) {
        m_connectionGenerator->PrepareForRerouteWires(parent, m_objects, true, false, true, true, this,
                                                      refs.Get());
        m_wiresPrepared = true;
    }
    // Shown as a copy would be: unselected, unmarked, joined to the others.
    m_copies.clear();
    for (const d2aCanvasObjectPtr& clone : m_objects) {
        // The flags are recorded before the lines below and AddEditobject change them.
        // TakeBackClones restores them from here.
        m_placed.push_back(
            {clone, clone->GetSelected(), clone->GetSelected2(), clone->GetSnapTo(), clone->GetToolOwned()});
        if (clone->GetSelected() || clone->GetSelected2())
            clone->SetPendingSelect(true);
        clone->SetSelected(false);
        clone->SetSelected2(false);
        clone->SetBin(false);
        m_copies.push_back(clone);
        AddEditobject(clone.Get());
    }
    // Leader and leading copy are the same object now, so their distance is zero at the drop and
    // says nothing about the move.
    m_canvasobject = m_original;
    AdjustRenderOptions();
    refs->LinkReferences(true);
    m_pending = true;
    return true;
}

// Turns clones that were dragged themselves back into plain new objects. They leave the parent's
// child list without a command, because the command that adds them for good is submitted
// afterwards. Does nothing when copies were dragged.
void d2aDragMultiNewTool::TakeBackClones(d2aCanvasObject* parent)
{
    if (m_placed.empty())
        return;
    // A set keeps the removal to one pass over the children, even for a large paste into a large
    // drawing.
    std::unordered_set<const d2aCanvasObject*> placed;
    for (const Placed& clone : m_placed)
        placed.insert(clone.object.Get());
    if (parent && parent->HasChildren())
        parent->GetChildObjectList()->remove_if(
            [&placed](const d2aCanvasObjectPtr& child) { return placed.count(child.Get()) != 0; });
    for (const Placed& clone : m_placed) {
        d2aCanvasObject* object = clone.object.Get();
        object->RemoveProperty(d2aCanvasObject::PropIdToolObject, true);
        object->RemoveProperty(d2aCanvasObject::PropIdViewSpecific, true);
        object->SetToolOwned(clone.toolOwned);
        object->SetSnapTo(clone.snapTo);
        object->SetSelected(clone.selected);
        object->SetSelected2(clone.selected2);
        object->SetPending(true);
    }
    // The clones must no longer count as the tool's temporary objects when the base class ends the
    // busy mode.
    m_copies.clear();
    m_canvasobject = nullptr;
}

wxPoint2DDouble d2aDragMultiNewTool::CloneOffset() const
{
    return wxPoint2DDouble(m_xWorld, m_yWorld);
}

// Goes through all levels, since a deep clone can carry the link on its children as well.
void d2aDragMultiNewTool::ForgetOriginals(d2aCanvasObject* object)
{
    object->RemoveProperty(d2aCanvasObject::PropIdOriginal, true);
    if (object->HasChildren())
        for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList())
            if (child)
                ForgetOriginals(child.Get());
}

void d2aDragMultiNewTool::FinishBusyMode(bool)
{
    if (!GetBusy())
        return;
    d2aSmrtPtr<d2aDragMultiNewTool> keep(this);
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    d2aDrawingPart* part = GetDrawingPart();
    d2aCanvasObject* root = part ? part->GetShowObject() : nullptr;
    // Where each clone went, when copies of them were dragged. Dragged
    // themselves, the clones enter the drawing where they were dropped:
    // undo takes them out, redo brings them back there, so a step that
    // moved each one would only repeat the drop.
    std::vector<std::pair<d2aCanvasObject*, d2aAffineMatrix>> moves;
    // Collected now because CommitSet empties m_copies through TidySet.
    if (m_placed.empty())
        for (const d2aCanvasObjectPtr& copy : m_copies)
            if (d2aCanvasObject* clone = copy->GetOriginal())
                moves.emplace_back(clone, copy->GetTransformMatrix());
    TakeBackClones(GetParentObject());
    // Dragged themselves, the clones are still new: their wires take where
    // they were dropped into their points before they enter the drawing,
    // as the commit would do with a step of its own for each, which undo
    // would only take back together with the clones.
    for (const Placed& clone : m_placed) {
        d2aCanvasObject* object = clone.object.Get();
        if (!object->GetRelease() && object->IsConnect() && !object->GetTransformMatrix().IsIdentity() &&
            wxDynamicCast(object, d2aWirePolylineL))
            object->EliminateMatrix();
    }
    if (processor && root) {
        // The clones get their final matrix before they are added, so they enter the drawing at
        // the place of the drop.
        for (const auto& [clone, matrix] : moves)
            processor->Submit(
                new d2aCommand_SetCanvasProperty(clone, d2aCanvasObject::PropIdTransformMatrix, matrix),
                true);
        // The clones entering the drawing leave their link to the objects
        // they were cloned from behind: those belong to the clipboard or a
        // library, and a copy of the drawing would find the link unresolved.
        for (const d2aCanvasObjectPtr& object : m_objects)
            ForgetOriginals(object.Get());
        // One command adds the whole set. It has to precede CommitSet, which connects the pins of
        // objects that must already belong to the drawing.
        processor->Submit(new d2aCommand_AddObjects(root, m_objects), true);
    }
    CommitSet(root);
    if (m_stContr && m_stContr->GetSelectNewObjects()) {
        // The new objects replace the former selection, and the leader gets the second selection
        // flag in addition. The clones already selected are left as they are.
        DeselectAll();
        if (m_original && m_original->GetSelectable())
            m_original->SetSelected2(true);
        for (const d2aCanvasObjectPtr& clone : m_objects)
            if (clone->GetSelectable() && !clone->GetSelected()) {
                clone->SetSelected(true);
                clone->SetPending(true);
            }
    }
    // Runs after the flags are final, because the command is given the two selection flags to work
    // on. It uses m_commandgroup, which is why it comes before the base call that closes the
    // group.
    if (m_stContr && m_stContr->GetRecordSelection() && processor && root)
        processor->Submit(new d2aCommandMasked(root, m_commandgroup, d2aCanvasOFlags::Selected,
                                               d2aCanvasOFlags::Selected2, false, false),
                          true);
    m_objects.clear();
    m_placed.clear();
    ReleaseBusyEvents();
    d2aStTool::FinishBusyMode(true);
}

void d2aDragMultiNewTool::AbortBusyMode()
{
    if (!GetBusy())
        return;
    // The wires are completed while m_objects and m_copies still hold the objects concerned; the
    // lists are emptied afterwards.
    CommitWires();
    TidySet();
    // Dropped with the tool's objects: nothing holds the clones any more.
    m_placed.clear();
    m_objects.clear();
    ReleaseBusyEvents();
    d2aStTool::AbortBusyMode();
}
