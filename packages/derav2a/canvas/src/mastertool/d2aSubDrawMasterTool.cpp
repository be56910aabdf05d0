/*
 * Sets up a menu and a rectangle tool for a drawing's tool controller, and filters mouse events so
 * that hover motion and left presses stop here while the tool is idle. Made without arguments, it
 * looks up the controller of the active drawing part.
 */
#include <derav2a/canvas/src/mastertool/d2aSubDrawMasterTool.h>

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawtools/d2aDrawRectangleTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <wx/menu.h>
#include <wx/translation.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aSubDrawMasterTool, d2aStTool);

// The ids are drawn at program start, so they are not compile-time constants and cannot serve as
// case labels.
const int d2aSubDrawMasterTool_Drag = wxNewId();
const int d2aSubDrawMasterTool_Edit = wxNewId();
const int d2aSubDrawMasterTool_DrawRectangle = wxNewId();

// clang-format off
wxBEGIN_EVENT_TABLE(d2aSubDrawMasterTool, d2aStTool)
    EVT_MOUSE_EVENTS(d2aSubDrawMasterTool::OnMouseEvent)
    EVT_CHAR(d2aSubDrawMasterTool::OnChar)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    d2aStToolContr* ActiveStToolContr()
    {
        // Gives null if there are no canvas globals, no active part, or a controller of another
        // class.
        d2aDrawingPart* part = d2aCanvasGlobals ? d2aCanvasGlobals->GetActiveDrawingPart() : nullptr;
        return part ? wxDynamicCast(part->GetCanvasToolContr(), d2aStToolContr) : nullptr;
    }

} // namespace

d2aSubDrawMasterTool::d2aSubDrawMasterTool() : d2aSubDrawMasterTool(ActiveStToolContr()) {}

d2aSubDrawMasterTool::d2aSubDrawMasterTool(d2aStToolContr* controller) : d2aStTool(controller)
{
    if (d2aCanvasGlobals && d2aCanvasGlobals->GetArtProvider())
        SetToolCursor(d2aCanvasGlobals->GetArtProvider()->GetCursor(d2aCURSOR_ARROW));
    d2aBaseTool::SetMode(0);
    m_menu = std::make_unique<wxMenu>(_("Tool menu"));
    m_menu->Append(d2aSubDrawMasterTool_Drag, _("drag"), _("pushes drag tool"));
    m_menu->Append(d2aSubDrawMasterTool_Edit, _("edit"), _("pushes edit tool"));
    m_menu->Append(d2aSubDrawMasterTool_DrawRectangle, _("draw rectangle"), _("pushes draw rectangle tool"));
    // Without a controller the menu is still built, but GetRectangleTool returns null.
    if (controller) {
        m_rectangleTool = new d2aDrawRectangleTool(controller);
        m_rectangleTool->SetRenderToolObjects(true);
    }
}

d2aSubDrawMasterTool::~d2aSubDrawMasterTool() = default;

void d2aSubDrawMasterTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!TakeMouseIfActive(event))
        return;
    const wxEventType type = event.GetEventType();
    // A drag, a button release or a wheel turn is not taken and is skipped on to other handlers.
    // While the tool is busy even hover motion and presses are passed on.
    const bool taken = (type == wxEVT_MOTION && !event.Dragging()) || type == wxEVT_LEFT_DOWN;
    if (!taken || GetBusy())
        event.Skip();
}
