/*
 * Routes idle, key and mouse events for tools that size a round shape between two clicks. Mouse
 * moves reapply the current mode, and the idle handler then redraws the guides from the start
 * point that Start has set.
 */
#include <derav2a/canvas/src/drawtools/d2aRoundDrawTool.h>

#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/drawtools/d2aRoundToolGeometry.h>

// clang-format off
wxBEGIN_EVENT_TABLE(d2aRoundDrawTool, d2aStDrawTool)
    EVT_IDLE(d2aRoundDrawTool::OnIdle)
    EVT_CHAR(d2aRoundDrawTool::OnChar)
    EVT_MOUSE_EVENTS(d2aRoundDrawTool::OnMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aRoundDrawTool::d2aRoundDrawTool(d2aStToolContr* controller)
    : d2aStDrawTool(controller)
{
    d2aSetDrawToolCursors(*this);
}

void d2aRoundDrawTool::OnIdle(wxIdleEvent& event)
{
    // Without a pending change the guides already shown still fit.
    if (GetPending() && GetBusy())
        d2aAddRoundShapeGuides(*this, m_startX, m_startY, true);
    event.Skip();
}

void d2aRoundDrawTool::OnChar(wxKeyEvent& event)
{
    if (!TabStepsMode(event))
        event.Skip();
}

void d2aRoundDrawTool::OnMouseEvent(wxMouseEvent& event)
{
    ClickMoveClick(
        event, [this] { Start(); }, [this] { SetMode(m_mode); }, [this] { Finish(); });
}
