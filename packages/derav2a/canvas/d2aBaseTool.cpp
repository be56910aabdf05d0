/*
 * Runs the life of an interactive tool between the controller that stacks it, the drawing part it
 * works in and the drawing's command processor. StartTool pushes the tool cursor, BeginBusy adds
 * the busy cursor and, if asked, a command group, FinishBusyMode or AbortBusyMode ends that edit,
 * and StopTool pops the tool cursor. Each push must meet one pop, and m_busy and m_stop keep that
 * balance. The corridor's last object, the parent object, is where decorations and edit objects
 * are appended. Part, drawing and processor are fetched through the controller on each use, and
 * their accessors give null when a link is missing.
 */
#include <derav2a/canvas/d2aBaseTool.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/d2aToolNames.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aMenuIdItem.h>

#include <wx/log.h>
#include <wx/menu.h>
#include <wx/translation.h>

wxIMPLEMENT_CLASS(d2aBaseTool, d2aObject);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aBaseTool, d2aObject)
    EVT_COM_EVENT(d2aBaseTool::OnComEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aPropertyIdBool* d2aBaseTool::PropIdOneshot = nullptr;
d2aPropertyIdBool* d2aBaseTool::PropIdStop = nullptr;
d2aPropertyIdUint16* d2aBaseTool::PropIdLayer = nullptr;
d2aPropertyIdFill* d2aBaseTool::PropIdFill = nullptr;
d2aPropertyIdStroke* d2aBaseTool::PropIdStroke = nullptr;

namespace
{

d2aPropertyIdTable& BaseToolIds()
{
    // Built on first use, so registration during static initialisation finds the table ready
    // whatever the order of the definitions.
    static d2aPropertyIdTable table;
    return table;
}

const wxCursor& BaseToolArrowCursor()
{
    // Made at the first call, because a wxCursor created during static initialisation would come
    // before wxWidgets is set up. The plain arrow serves only while there is no art provider. The
    // provider returns a reference to a result it may reuse, so the constructor copies it into the
    // two cursor fields at once.
    static const wxCursor arrow(wxCURSOR_ARROW);
    if (d2aCanvasGlobals && d2aCanvasGlobals->GetArtProvider())
        return d2aCanvasGlobals->GetArtProvider()->GetCursor(d2aCURSOR_ARROW);
    return arrow;
}

} // namespace

const d2aMenuIdItem& CmdMenu_NoMenu()
{
    // A tool stores only the address of its menu item, so an item must outlive the tools started
    // with it. This static one does, which makes it fit to be the default argument.
    static const d2aMenuIdItem item("CmdMenu_NoMenu", "No menu", "No Menu");
    return item;
}

// The initialiser runs the registration. The id pointers above start from a constant null, which
// is set before any dynamic initialisation, so their own definitions cannot overwrite the
// registered ids afterwards.
const bool d2aBaseTool::sm_propertyIdsRegistered = d2aBaseTool::RegisterPropertyIds();

bool d2aBaseTool::RegisterPropertyIds()
{
    // Oneshot, Stop and Layer are bound to the fields themselves, Fill and Stroke to getter and
    // setter. Stop stands for m_stop alone: the work of StopTool, ending the edit and popping the
    // cursor, is not attached to it.
    AddPropertyId(PropIdOneshot = new d2aPropertyIdBool("Oneshot", 0, &d2aBaseTool::m_oneShot));
    AddPropertyId(PropIdStop = new d2aPropertyIdBool("Stop", 0, &d2aBaseTool::m_stop));
    AddPropertyId(PropIdLayer = new d2aPropertyIdUint16("Layer", 0, &d2aBaseTool::m_layer));
    AddPropertyId(PropIdFill =
                      new d2aPropertyIdFill("Fill", 0x42, &d2aBaseTool::GetFill, &d2aBaseTool::SetFill));
    AddPropertyId(PropIdStroke = new d2aPropertyIdStroke("Stroke", 0x42, &d2aBaseTool::GetStroke,
                                                         &d2aBaseTool::SetStroke));
    return true;
}

bool d2aBaseTool::AddPropertyId(d2aPropertyId* id)
{
    return BaseToolIds().Add(id);
}

const d2aPropertyId* d2aBaseTool::GetPropertyIdByName(const wxString& name) const
{
    // The tool's own table is asked first, so a name registered here hides the same name in
    // d2aObject.
    if (const d2aPropertyId* id = BaseToolIds().Find(name))
        return id;
    return d2aObject::GetPropertyIdByName(name);
}

bool d2aBaseTool::HasPropertyId(const d2aPropertyId* id) const
{
    return BaseToolIds().Has(id) || d2aObject::HasPropertyId(id);
}

void d2aBaseTool::CollectProperties(d2aNamedPropertyList& list, const d2aPropertyId* id, std::uint32_t mask)
{
    BaseToolIds().Collect(this, list, id, mask);
    d2aObject::CollectProperties(list, id, mask);
}

d2aNamedProperty* d2aBaseTool::FindPropertyByName(const wxString& name)
{
    if (const d2aPropertyId* id = BaseToolIds().Find(name))
        return FindProperty(id, 0).Get();
    return d2aObject::FindPropertyByName(name);
}

// ------------------------------------------------------------ construction

d2aBaseTool::d2aBaseTool(d2aToolContr* controller, const d2aMenuIdItem& initiatingMenuId)
    : m_initiatingMenuId(&initiatingMenuId), m_toolcursor(BaseToolArrowCursor()),
      m_busyCursor(BaseToolArrowCursor()), m_controller(controller),
      m_font(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL)
{
    // The part's mouse event setting is noted here and put back by the destructor, so a change
    // made during the tool's life does not outlast it.
    d2aDrawingPart* part = GetDrawingPart();
    if (part) {
        m_savedMouseEvents = part->GetMouseEvents();
        m_corridor = d2aObjectCorridor(part);
    }
    // The deepest object of the corridor becomes the parent. With an empty corridor it is the
    // part's show object, which can be null.
    if (!m_corridor.empty()) {
        m_parentobject = m_corridor.back();
        wxASSERT_MSG(m_parentobject->GetRoot() != nullptr, "parentobject of tools has no drawing root set");
    } else if (part) {
        m_parentobject = part->GetShowObject();
    }
}

d2aBaseTool::d2aBaseTool(const d2aBaseTool& other)
    : d2aObject(other, 0, nullptr), m_initiatingMenuId(other.m_initiatingMenuId),
      m_toolcursor(other.m_toolcursor), m_busyCursor(other.m_busyCursor), m_controller(other.m_controller),
      m_eventHandler(other.m_eventHandler), m_holdPendingUpdates(other.m_holdPendingUpdates),
      m_corridor(other.m_corridor), m_editCheck(other.m_editCheck), m_styleFollow(other.m_styleFollow),
      m_oneShot(other.m_oneShot), m_fill(other.m_fill), m_stroke(other.m_stroke), m_layer(other.m_layer),
      m_annotation(other.m_annotation), m_font(other.m_font), m_mode(other.m_mode),
      m_parentobject(other.m_parentobject)
{
    // The state of a running edit is not copied: the busy and stop flags, the command group and
    // the menu start at their defaults, so the copy does not hold a group that the other tool
    // opened.
    if (!m_corridor.empty())
        m_parentobject = m_corridor.back();
    if (d2aDrawingPart* part = GetDrawingPart())
        m_savedMouseEvents = part->GetMouseEvents();
}

d2aBaseTool::~d2aBaseTool()
{
    // The part is reached through the controller, which the tool does not own, so the controller
    // must still exist when a tool is deleted.
    if (d2aDrawingPart* part = GetDrawingPart())
        part->SetMouseEvents(m_savedMouseEvents);
}

// ------------------------------------------------------------------ access

d2aDrawingPart* d2aBaseTool::GetDrawingPart() const
{
    return m_controller ? m_controller->GetDrawingPart() : nullptr;
}

d2aDrawing* d2aBaseTool::GetDrawing() const
{
    d2aDrawingPart* part = GetDrawingPart();
    return part ? part->GetDrawing() : nullptr;
}

d2aCanvasCommandProcessor* d2aBaseTool::GetCanvasCommandProcessor() const
{
    d2aDrawing* drawing = GetDrawing();
    return drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
}

d2aDrawer2D* d2aBaseTool::GetDrawer2D() const
{
    d2aDrawingPart* part = GetDrawingPart();
    return part ? part->GetDrawer2D() : nullptr;
}

wxWindow* d2aBaseTool::GetDisplayWindow() const
{
    d2aDrawingPart* part = GetDrawingPart();
    return part ? part->GetDisplayWindow() : nullptr;
}

double d2aBaseTool::GetHitMargin() const
{
    // The drawing's habitat is asked first, then the global one. A positive tool hit margin wins
    // and is returned without scaling.
    d2aDrawing* drawing = GetDrawing();
    const d2aHabitat* habitat = drawing ? drawing->GetHabitat() : nullptr;
    if (!habitat && d2aCanvasGlobals)
        habitat = d2aCanvasGlobals->GetHabitat();
    if (habitat && habitat->GetToolHitMarginWorld() > 0)
        return habitat->GetToolHitMarginWorld();
    const double half = habitat ? habitat->GetHitMarginWorld() / 2.0 : 1.0;
    // With WorldUnits set the half margin is already the answer, so on screen it grows and shrinks
    // with the zoom.
    if (d2aCanvasGlobal::WorldUnits)
        return half;
    const d2aDrawer2D* drawer = GetDrawer2D();
    // Element (0, 0) of the matrix is the x scale. A hit margin of 8 is halved to 4, and at a
    // scale of 2 that makes 2 world units, so the margin keeps its size on screen. The absolute
    // value keeps it positive in a mirrored view, and a scale of 0 or a missing drawer skips the
    // division.
    const double scale = drawer ? drawer->GetUserToDevice().GetValue(0, 0) : 0;
    return scale ? half / std::abs(scale) : half;
}

wxString d2aBaseTool::GetToolName() const
{
    // The status bar shows it: a class name is no text for the user.
    return d2aToolNameOf(GetClassInfo());
}

wxString d2aBaseTool::GetCommandGroupName() const
{
    return GetClassInfo()->GetClassName();
}

d2aToolEvtHandler* d2aBaseTool::GetEventHandler() const
{
    // The cast relies on SetEventHandler, which accepts nothing but this type.
    return static_cast<d2aToolEvtHandler*>(m_eventHandler.Get());
}

void d2aBaseTool::SetEventHandler(d2aToolEvtHandler* handler)
{
    m_eventHandler = static_cast<d2aObject*>(handler);
}

void d2aBaseTool::SetHoldPendingUpdates(bool hold)
{
    // Takes effect on the drawing at once; SetActive applies the flag again whenever the tool is
    // activated or deactivated.
    m_holdPendingUpdates = hold;
    if (d2aDrawing* drawing = GetDrawing())
        drawing->SetIgnorePendingObjects(hold);
}

// ----------------------------------------------------------------- events

bool d2aBaseTool::ProcessEvent(wxEvent& event)
{
    if (!GetEvtHandlerEnabled())
        return false;
    // Handling the event may release the last other reference to the tool, so one is held until
    // the call returns. A tool that nobody counts, with a count of 0, must not get one: releasing
    // it would delete the tool.
    d2aSmrtPtr<d2aBaseTool> keep(GetRefCount() != 0 ? this : nullptr);
    // The attached handler sees the event before the tool's own event table, and an event it
    // handles goes no further.
    if (m_eventHandler && m_eventHandler->ProcessEvent(event))
        return true;
    return d2aObject::ProcessEvent(event);
}

void d2aBaseTool::OnComEvent(d2aComEvent& event)
{
    // Only a change of the show object in the tool's own part matters. A new canvas object becomes
    // a corridor of one, which also replaces the parent object. Without one the tool has nothing
    // to work in and stops, finishing a running edit instead of taking it back.
    d2aDrawingPart* part = GetDrawingPart();
    if (part && event.GetId() == sig_changedShowObject && event.GetEventObject() == part) {
        auto* object = event.GetProperty()
                           ? dynamic_cast<d2aCanvasObject*>(event.GetProperty()->GetRefObject())
                           : nullptr;
        if (object) {
            d2aObjectCorridor corridor;
            corridor.push_back(object);
            SetCorridor(corridor);
        } else {
            StopTool(false);
        }
    }
    event.Skip();
}

// ------------------------------------------------------------ life cycle

bool d2aBaseTool::StartTool(d2aBaseTool*)
{
    // Clearing the flag lets a stopped tool be started again. The cursor pushed here is the one
    // StopTool pops, so an override that skips this method upsets the part's cursor stack.
    m_stop = false;
    if (d2aDrawingPart* part = GetDrawingPart())
        part->PushCursor(m_toolcursor);
    return true;
}

void d2aBaseTool::SetActive(bool active)
{
    m_active = active;
    if (d2aDrawing* drawing = GetDrawing())
        drawing->SetIgnorePendingObjects(m_holdPendingUpdates);
    d2aDrawingPart* part = GetDrawingPart();
    if (!part)
        return;
    if (active) {
        // The part takes raw pointers; the tool's corridor keeps the counted ones.
        std::vector<d2aCanvasObject*> path;
        for (const d2aCanvasObjectPtr& object : m_corridor)
            path.push_back(object.Get());
        part->SetCorridor(path);
    } else if (!m_controller || m_controller->GetFirstTool() == this) {
        // A tool popped after the next one became active again leaves that
        // one's corridor and capture alone.
        part->ClearCorridor();
    }
}

bool d2aBaseTool::EnterBusyModeNoGroup()
{
    return BeginBusy(false);
}

bool d2aBaseTool::EnterBusyMode()
{
    return BeginBusy(true);
}

bool d2aBaseTool::BeginBusy(bool withGroup)
{
    wxASSERT_MSG(!m_busy, "!m_busy");
    d2aDrawing* drawing = GetDrawing();
    // The check comes before any state changes, so a refused edit leaves no group and no pushed
    // cursor behind. The caller must then call neither FinishBusyMode nor AbortBusyMode. Tools
    // with m_editCheck off pass even on a drawing that may not be edited.
    if (m_editCheck && drawing && !drawing->GetMayEdit()) {
        wxLogWarning(_("You may not edit this drawing"));
        return false;
    }
    m_busy = true;
    m_pending = true;
    if (withGroup)
        OpenCommandGroup(false);
    // Lies on top of the tool cursor until the busy mode ends.
    if (d2aDrawingPart* part = GetDrawingPart())
        part->PushCursor(m_busyCursor);
    return true;
}

void d2aBaseTool::FinishBusyMode(bool closeCommandGroup)
{
    wxASSERT_MSG(m_busy, "m_busy");
    // Cleared first, so that the StopTool call below finds no edit left to finish.
    m_busy = false;
    m_pending = true;
    // A group left open stays in m_commandgroup, and OpenCommandGroup then keeps it, so the next
    // busy mode adds to the same undo step.
    if (closeCommandGroup)
        CloseCommandGroup();
    if (d2aDrawingPart* part = GetDrawingPart())
        part->PopCursor();
    // A halted one-shot tool stays for another edit.
    if (m_oneShot && !m_halted)
        StopTool(false);
}

void d2aBaseTool::AbortBusyMode()
{
    wxASSERT_MSG(m_busy, "m_busy");
    m_busy = false;
    m_pending = true;
    // Only the group this tool opened is taken back: an edit without a group
    // of its own (a rubber band) must not undo the user's previous edit. The
    // group is abandoned, so it leaves nothing to redo either.
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    d2aToolContr* controller = m_controller;
    const bool first = controller && controller->GetFirstTool() == this;
    // Abandoning needs the group to be the processor's current one and this tool to be the first.
    // In other cases the group is closed as after a normal edit, which does nothing when no group
    // was opened.
    if (m_commandgroup && processor && first && processor->GetCurrentGroup() == m_commandgroup) {
        processor->CommandGroupAbandon(m_commandgroup);
        m_commandgroup = nullptr;
    } else {
        CloseCommandGroup();
    }
    if (d2aDrawingPart* part = GetDrawingPart())
        part->PopCursor();
    // Unlike a finished edit, an aborted one ends a one-shot tool even when it is halted.
    if (m_oneShot)
        StopTool(false);
}

void d2aBaseTool::OpenCommandGroup(bool continued)
{
    // An open group is kept, so repeated calls are harmless and the edits share one undo step.
    if (m_commandgroup)
        return;
    wxString name = GetCommandGroupName();
    if (continued)
        name += _(" (continued)");
    OpenCommandGroupNamed(name);
}

void d2aBaseTool::OpenCommandGroupNamed(const wxString& name)
{
    wxASSERT_MSG(!m_commandgroup, "Unclosed command group");
    if (m_commandgroup)
        return;
    // Without a processor m_commandgroup stays null, and the edit runs without a group.
    if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        m_commandgroup = processor->CommandGroupStart(name);
}

void d2aBaseTool::CloseCommandGroup()
{
    // Only the controller's first tool may end its group; for another tool the call changes
    // nothing and m_commandgroup stays set.
    if (!m_commandgroup || !m_controller || m_controller->GetFirstTool() != this)
        return;
    if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->CommandGroupEnd(m_commandgroup);
    m_commandgroup = nullptr;
}

void d2aBaseTool::StopTool(bool abort)
{
    // While the depth is above 0 GetStopTool answers false, so the controller does not see the
    // tool as stopped before the work is done. For a busy one-shot tool the depth goes to 1,
    // FinishBusyMode pops the busy cursor and calls back here at depth 2, where m_stop skips the
    // body, and the outer call then pops the tool cursor: two pushes, two pops.
    ++m_stopDepth;
    if (!m_stop) {
        // Stopped before the stop runs: a one-shot tool's finish inside it
        // stops the tool again, which must not pop its cursor twice.
        m_stop = true;
        DoStopTool(abort);
        if (d2aDrawingPart* part = GetDrawingPart())
            part->PopCursor();
    }
    --m_stopDepth;
}

void d2aBaseTool::DoStopTool(bool abort)
{
    // An idle tool has no edit to end; an override can add its own clean-up.
    if (!m_busy)
        return;
    if (abort)
        AbortBusyMode();
    else
        FinishBusyMode(true);
}

// --------------------------------------------------------------- corridor

void d2aBaseTool::SetCorridor(const d2aObjectCorridor& corridor)
{
    m_corridor = corridor;
    d2aDrawingPart* part = GetDrawingPart();
    // An empty corridor is replaced by the show object alone. If there is none either, the
    // corridor stays empty and the former parent object is kept.
    if (!m_corridor.empty()) {
        m_parentobject = m_corridor.back();
    } else if (part && part->GetShowObject()) {
        m_corridor.push_back(part->GetShowObject());
        m_parentobject = part->GetShowObject();
    }
    wxASSERT_MSG(!m_parentobject || m_parentobject->GetRoot(),
                 "parentobject of tools has no drawing root set");
    if (part) {
        std::vector<d2aCanvasObject*> path;
        for (const d2aCanvasObjectPtr& object : m_corridor)
            path.push_back(object.Get());
        part->SetCorridor(path);
    }
}

void d2aBaseTool::TakeCorridorFromDrawingPart()
{
    // The opposite direction of SetCorridor: the part's path is read and nothing is written back.
    // An empty path stays empty here, and only the parent falls back to the show object.
    d2aDrawingPart* part = GetDrawingPart();
    m_corridor = d2aObjectCorridor(part);
    if (!m_corridor.empty())
        m_parentobject = m_corridor.back();
    else if (part)
        m_parentobject = part->GetShowObject();
}

// ------------------------------------------------------------ tool objects

void d2aBaseTool::AddDecorationObject(d2aCanvasObject* object)
{
    // The two marks set here are what ReleaseDecorations later looks for. The view-specific
    // property ties the object to this tool's part.
    object->SetToolOwned(true);
    d2aCanvasObject::PropIdToolDecoration->SetValue(object, true);
    d2aCanvasObject::PropIdViewSpecific->SetValue(object, d2aSmrtPtr<d2aObject>(GetDrawingPart()));
    object->SetPending(true);
    d2aCanvasObject* parent = m_parentobject.Get();
    // Without a parent inside a drawing the object is marked but not appended.
    if (!parent || !parent->GetRoot()) {
        wxFAIL_MSG("parentobject of tools has no drawing root set");
        return;
    }
    parent->Append(object);
    object->SetSnapTo(false);
}

void d2aBaseTool::AddEditobject(d2aCanvasObject* object)
{
    object->SetToolOwned(true);
    // Edit objects name their tool instead of carrying the decoration mark, so dropping the
    // decorations does not remove them through a mark set here.
    d2aCanvasObject::PropIdToolObject->SetValue(object, this);
    d2aCanvasObject::PropIdViewSpecific->SetValue(object, d2aSmrtPtr<d2aObject>(GetDrawingPart()));
    d2aCanvasObject* parent = m_parentobject.Get();
    if (!parent || !parent->GetRoot()) {
        wxFAIL_MSG("parentobject of tools has no drawing root set");
        return;
    }
    parent->Append(object);
    object->SetSnapTo(false);
}

void d2aBaseTool::ReleaseDecorations(bool process)
{
    d2aCanvasObject* parent = m_parentobject.Get();
    if (!parent)
        return;
    // Collected first, because ReleaseChild changes the list being walked. The counted pointers
    // keep each object alive until its release is done.
    std::vector<d2aCanvasObjectPtr> decorations;
    for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList())
        if (child && child->GetToolOwned() &&
            d2aCanvasObject::PropIdToolDecoration->GetPropertyValue(child.Get()))
            decorations.push_back(child);
    for (const d2aCanvasObjectPtr& child : decorations)
        parent->ReleaseChild(child.Get());
    // The quiet variant leaves the pending updates to a later call.
    if (process)
        if (d2aDrawing* drawing = GetDrawing())
            drawing->UpdatePendingObjects();
}

void d2aBaseTool::DropDecorObjects()
{
    ReleaseDecorations(true);
}

void d2aBaseTool::DropDecorObjectsQuiet()
{
    ReleaseDecorations(false);
}
