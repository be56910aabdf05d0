#include <derav2a/canvas/src/edit/d2aMultiEditTool.h>

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aCommandProcessor.h>

wxIMPLEMENT_CLASS(d2aMultiEditTool, d2aObjectEditTool);

const d2aCommandId d2aCommandId_AddObjectToGroup{"AddObjectToGroup"};
const d2aCommandId d2aCommandId_ReleaseObjectFromGroup{"ReleaseObjectFromGroup"};

// Communication and character events reach the object edit tool's
// handlers through the table chain: Shift+Tab and the arrow keys work on
// the group's copy, and a pushed tool halts the edit.
// clang-format off
wxBEGIN_EVENT_TABLE(d2aMultiEditTool, d2aObjectEditTool)
    EVT_MOUSE_EVENTS(d2aMultiEditTool::OnMouseEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_UNDONE, d2aMultiEditTool::OnUndoRedo)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_REDONE, d2aMultiEditTool::OnUndoRedo)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aMultiEditTool::d2aMultiEditTool(d2aStToolContr* controller)
    : d2aObjectEditTool(controller, 1, true)
{
    SetOneShot(false);
}

d2aMultiEditTool::~d2aMultiEditTool() = default;

d2aMultiSelectGroup* d2aMultiEditTool::GetGroup() const
{
    return wxDynamicCast(m_original.Get(), d2aMultiSelectGroup);
}

d2aMultiSelectGroup* d2aMultiEditTool::GetCopyGroup() const
{
    return wxDynamicCast(m_canvasobject.Get(), d2aMultiSelectGroup);
}

// ------------------------------------------------------------ the group

bool d2aMultiEditTool::EditGroupOf(const d2aCanvasObjectList& objects)
{
    d2aCanvasObject* parent = GetParentObject();
    if (!parent || objects.empty())
        return false;
    d2aSmrtPtr<d2aMultiSelectGroup> group = new d2aMultiSelectGroup();
    for (const d2aCanvasObjectPtr& object : objects)
        group->AddMember(object.Get());
    // Only the copy is seen; the grouped objects show in their own place.
    group->SetVisible(false);
    group->SetPending(true);
    parent->Append(group.Get());
    group->Update(d2aCanvasObject::UpdateAll);
    m_original = group.Get();
    if (EnterBusyMode())
        return true;
    parent->ReleaseChild(group.Get(), false, false, true);
    m_original = nullptr;
    return false;
}

bool d2aMultiEditTool::StartEditingSelected()
{
    d2aCanvasObject* parent = GetParentObject();
    if (!parent || GetBusy())
        return false;
    d2aCanvasObjectList selected;
    for (const d2aCanvasObjectPtr& child : *parent->GetChildObjectList())
        if (child && child->GetSelected() && !child->GetRelease())
            selected.push_back(child);
    EditGroupOf(selected);
    return true;
}

void d2aMultiEditTool::AddObjectToGroup(d2aCanvasObject* object)
{
    d2aMultiSelectGroup* group = GetGroup();
    d2aMultiSelectGroup* copy = GetCopyGroup();
    if (!object || !group)
        return;
    if (copy && !copy->GetTransformMatrix().IsIdentity()) {
        // The member keeps its place under a copy that stands moved.
        d2aAffineMatrix inverse = copy->GetTransformMatrix();
        inverse.Invert();
        object->SetTransformMatrix(inverse * object->GetTransformMatrix());
    }
    object->SetPending(true);
    ChangeMembership(object, true);
}

void d2aMultiEditTool::ReleaseObjectFromGroup(d2aCanvasObject* object, int)
{
    // The object stays where it is in its own parent.
    if (object && GetGroup())
        ChangeMembership(object, false);
}

void d2aMultiEditTool::ChangeMembership(d2aCanvasObject* object, bool add)
{
    d2aMultiSelectGroup* copy = GetCopyGroup();
    for (d2aMultiSelectGroup* group : {GetGroup(), copy}) {
        if (!group)
            continue;
        add ? group->AddMember(object) : (void)group->RemoveMember(object);
        group->Update(d2aCanvasObject::UpdateAll);
    }
    // The box and the handles cover the members as they now are.
    if (copy)
        copy->ReStartEdit(0);
}

// ------------------------------------------------------------- events

bool d2aMultiEditTool::RedirectToEditObject(wxMouseEvent& event)
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!m_original || !m_original->GetEditing() || !part)
        return false;
    d2aSmrtPtr<d2aMultiEditTool> keep(this);
    const d2aHabitat* habitat = GetHabitat();
    const int margin = habitat ? int(habitat->GetHitMarginWorld()) : 0;
    bool processed = false;
    const bool taken = part->ProcessCanvasObjectEvent(event, processed, m_worldX, m_worldY, margin);
    if (m_original && !m_original->GetEditing())
        GetHalted() ? CleanupToolObjects() : FinishBusyMode(true);
    return taken || processed;
}

void d2aMultiEditTool::SetPartCursor(int cursorId, wxStockCursor fallback)
{
    if (d2aDrawingPart* part = GetDrawingPart())
        part->SetCursor(d2aDrawToolCursor(cursorId, fallback));
}

d2aCanvasObject* d2aMultiEditTool::HitInCopy()
{
    d2aDrawingPart* part = GetDrawingPart();
    d2aCanvasObject* copy = m_canvasobject.Get();
    if (!part || !copy)
        return nullptr;
    d2aIterC ic(part);
    ic.SetLayer(d2aIterC::AllLayers);
    ic.SetPerLayerMode(false);
    const d2aIterCU level(ic, copy->GetTransformMatrix());
    d2aHitEvent hit(m_worldX, m_worldY, false, 0);
    d2aCanvasObject* found = nullptr;
    for (auto it = copy->GetChildObjectList()->rbegin(); it != copy->GetChildObjectList()->rend() && !found;
         ++it)
        if (*it && !(*it)->GetRelease())
            found = (*it)->IsHitWorld(ic, hit);
    return found;
}

void d2aMultiEditTool::OnMouseEvent(wxMouseEvent& event)
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!GetActive() || !part || !part->GetDrawer2D()) {
        event.Skip();
        return;
    }
    m_mouseX = event.GetX();
    m_mouseY = event.GetY();
    const wxPoint2DDouble world = part->DeviceToWorld(m_mouseX, m_mouseY);
    m_worldX = world.m_x;
    m_worldY = world.m_y;
    MouseToToolWorld(m_mouseX, m_mouseY, m_xWorld, m_yWorld);
    const wxEventType type = event.GetEventType();
    d2aSmrtPtr<d2aMultiEditTool> keep(this);
    if (type == wxEVT_MOTION && !event.ButtonIsDown(wxMOUSE_BTN_ANY) && !GetBusy()) {
        const bool over = part->IsHitWorld(m_worldX, m_worldY, d2aIterC::AllLayers) != nullptr;
        over ? SetPartCursor(d2aCURSOR_HAND, wxCURSOR_HAND) : SetPartCursor(d2aCURSOR_ARROW, wxCURSOR_ARROW);
    } else if (type == wxEVT_LEFT_DOWN && !GetBusy()) {
        if (d2aCanvasObject* hit = part->IsHitWorld(m_worldX, m_worldY, d2aIterC::AllLayers)) {
            d2aCanvasObjectList objects;
            objects.push_back(hit);
            if (EditGroupOf(objects))
                RedirectToEditObject(event);
        }
    } else if (type == wxEVT_LEFT_DOWN) {
        LeftDownWhileBusy(event);
    } else if (type == wxEVT_LEFT_DCLICK && GetBusy()) {
        FinishBusyMode(true);
    } else {
        // The objects' handlers mark motion as skipped; only an event that
        // no object took goes on to the object edit tool's handler.
        const bool passOn = !GetBusy() || type == wxEVT_RIGHT_DOWN || !RedirectToEditObject(event);
        event.Skip(passOn);
        return;
    }
    event.Skip(false);
}

void d2aMultiEditTool::LeftDownWhileBusy(wxMouseEvent& event)
{
    d2aDrawingPart* part = GetDrawingPart();
    d2aMultiSelectGroup* group = GetGroup();
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    d2aCanvasObject* hit = part->IsHitWorld(m_worldX, m_worldY, d2aIterC::AllLayers);
    if (hit && (hit == group || hit == m_canvasobject)) {
        d2aCanvasObject* child = HitInCopy();
        if (!child)
            return;
        if (!event.ShiftDown())
            RedirectToEditObject(event);
        else if (group && group->HasMember(child) && processor)
            processor->Submit(new d2aCommand_ReleaseObjectFromGroup(child, 0, this));
        return;
    }
    if (GetOneShot()) {
        FinishBusyMode(true);
        return;
    }
    if (!hit)
        RedirectToEditObject(event);
    else if (hit->GetEditable() && event.ShiftDown() && processor)
        processor->Submit(new d2aCommand_AddObjectToGroup(hit, this));
}

void d2aMultiEditTool::OnUndoRedo(d2aCommandProcessorEvent& event)
{
    if (!GetBusy() || GetHalted() || !m_canvasobject) {
        event.Skip();
        return;
    }
    // The copy follows what the undo changed at once.
    RestartEdit(d2aCanvasObject::PropIdEditmode->GetPropertyValue(m_canvasobject.Get()));
}

// ------------------------------------------------------------ life cycle

void d2aMultiEditTool::SetActive(bool active)
{
    // As the object edit tool, without the signal on deactivation.
    const bool resume = active && GetHalted() && GetBusy();
    if (resume)
        SetHalted(false);
    m_pending = true;
    d2aStTool::SetActive(active);
    if (resume)
        CreateToolObjects();
}

void d2aMultiEditTool::CleanupToolObjects()
{
    if (GetDrawingPart())
        SignalEditObject(nullptr);
    d2aSmrtPtr<d2aMultiSelectGroup> group = GetGroup();
    if (d2aDrawingPart* part = GetDrawingPart())
        part->SetCorridorCapture(nullptr, nullptr);
    if (GetBusy() && group && GetHalted()) {
        // A halted edit comes back when the tool is active again: the group
        // and its steps stay, only the copy goes.
        if (group->GetEditing() && m_canvasobject)
            m_canvasobject->EndEdit();
        d2aStTool::CleanupToolObjects();
        SetTargetVisible(false);
        m_canvasobject = nullptr;
        return;
    }
    if (GetBusy() && group) {
        if (group->GetEditing() && m_canvasobject)
            m_canvasobject->EndEdit();
        if (d2aDrawingPart* part = GetDrawingPart())
            part->SetCursor(*wxSTANDARD_CURSOR);
        if (group->GetSelectable())
            group->SetSelected(m_originalWasSelected);
        // The group ends here: steps that refer to it could no longer be
        // undone.
        if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor()) {
            processor->GetCurrentGroup()->ClearCommandsById(d2aCommandId_AddObjectToGroup);
            processor->GetCurrentGroup()->ClearCommandsById(d2aCommandId_ReleaseObjectFromGroup);
        }
        if (d2aCanvasObject* parent = GetParentObject())
            parent->ReleaseChild(group.Get(), false, false, true);
        RerouteWires(true);
        CloseCommandGroup();
    }
    d2aStTool::CleanupToolObjects();
    m_original = nullptr;
    m_canvasobject = nullptr;
}

// ------------------------------------------------------------- commands

d2aCommand_AddObjectToGroup::d2aCommand_AddObjectToGroup(d2aCanvasObject* object, d2aMultiEditTool* tool)
    : d2aCommand(true, d2aCommandId_AddObjectToGroup, NoCommandTypeId), m_object(object), m_tool(tool)
{
}

bool d2aCommand_AddObjectToGroup::Do()
{
    m_tool->AddObjectToGroup(m_object.Get());
    return true;
}

bool d2aCommand_AddObjectToGroup::Undo()
{
    m_tool->ReleaseObjectFromGroup(m_object.Get(), 0);
    return true;
}

d2aCommand_ReleaseObjectFromGroup::d2aCommand_ReleaseObjectFromGroup(d2aCanvasObject* object, int index,
                                                                     d2aMultiEditTool* tool)
    : d2aCommand(true, d2aCommandId_ReleaseObjectFromGroup, NoCommandTypeId), m_object(object),
      m_index(index), m_tool(tool)
{
}

bool d2aCommand_ReleaseObjectFromGroup::Do()
{
    m_tool->ReleaseObjectFromGroup(m_object.Get(), m_index);
    return true;
}

bool d2aCommand_ReleaseObjectFromGroup::Undo()
{
    m_tool->AddObjectToGroup(m_object.Get());
    return true;
}
