/*
 * Lets the object under a left press edit its own properties, with the commands of that edit
 * gathered in one group. The press is hit-tested through the drawing part, the group opens, the
 * object runs its edit, and the group is then either abandoned as empty or closed. Other mouse
 * events, and a press that hits nothing, are skipped on to further handlers, so even a one-shot
 * tool stays until an object is hit.
 */
#include <derav2a/canvas/src/edit/d2aPropertyTool.h>

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aCommand.h>

#include <wx/translation.h>

wxIMPLEMENT_CLASS(d2aPropertyTool, d2aStTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aPropertyTool, d2aStTool)
    EVT_CHAR(d2aPropertyTool::OnChar)
    EVT_MOUSE_EVENTS(d2aPropertyTool::OnMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aPropertyTool::d2aPropertyTool(d2aStToolContr* controller)
    : d2aStTool(controller)
{
    if (controller)
        SetEventHandler(controller->GetFixedStyleEventHandler());
    SetToolCursor(d2aDrawToolCursor(d2aCURSOR_BULLSEYE, wxCURSOR_BULLSEYE));
}

d2aPropertyTool::~d2aPropertyTool() = default;

wxString d2aPropertyTool::GetCommandGroupName() const
{
    return _("Edit properties");
}

void d2aPropertyTool::OnChar(wxKeyEvent& event)
{
    if (GetBusy() && event.GetKeyCode() == WXK_SPACE) {
        FinishBusyMode(true);
        return;
    }
    event.Skip();
}

void d2aPropertyTool::OnMouseEvent(wxMouseEvent& event)
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!GetActive() || !part) {
        event.Skip();
        return;
    }
    part->SetCursor(m_toolcursor);
    if (event.GetEventType() != wxEVT_LEFT_DOWN) {
        event.Skip();
        return;
    }
    TakeMouse(event);
    d2aCanvasObjectPtr object = part->IsHitWorld(m_xWorld, m_yWorld, 0x7fff);
    if (!object) {
        event.Skip();
        return;
    }
    // This reference keeps the tool alive to the end of the handler: its members are still used
    // after the property edit, and StopTool may let go of it.
    d2aSmrtPtr<d2aPropertyTool> keep(this);
    OpenCommandGroup(false);
    object->EditProperties(m_propertyId, m_withUndo);
    object->SetPending(true);
    // An edit that changed nothing leaves no empty step.
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (m_commandgroup && m_commandgroup->IsEmpty() && processor &&
        processor->GetCurrentGroup() == m_commandgroup) {
        processor->CommandGroupAbandon(m_commandgroup);
        // With the pointer cleared, CloseCommandGroup below no longer sees the abandoned group.
        m_commandgroup = nullptr;
    }
    CloseCommandGroup();
    if (GetOneShot())
        StopTool(false);
}
