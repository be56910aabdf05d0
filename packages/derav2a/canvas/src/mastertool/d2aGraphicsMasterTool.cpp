/*
 * Decides from the object under the mouse, or from a held Space, what the next press will do, and
 * leaves the press, drag and click handling to the base. The decision is renewed on plain mouse
 * moves, after a click and on activation.
 */
#include <derav2a/canvas/src/mastertool/d2aGraphicsMasterTool.h>

#include <derav2a/canvas/d2aArtProvider.h>

wxIMPLEMENT_CLASS(d2aGraphicsMasterTool, d2aMasterDrawBase);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aGraphicsMasterTool, d2aMasterDrawBase)
    EVT_MOUSE_EVENTS(d2aGraphicsMasterTool::OnMouseEvent)
    EVT_KEY_UP(d2aGraphicsMasterTool::OnKeyUp)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aGraphicsMasterTool::d2aGraphicsMasterTool(d2aStToolContr* controller)
    : d2aMasterDrawBase(controller)
{
    m_handlePins = false;
}

d2aGraphicsMasterTool::~d2aGraphicsMasterTool() = default;

void d2aGraphicsMasterTool::DecideHover(bool control)
{
    ClearDecision();
    if (m_spaceDown) {
        m_mode = ModeZoom;
        ShowCursor(d2aCURSOR_ZOOM);
        return;
    }
    DecideAtObject(HitTestAtTool(), control);
}

void d2aGraphicsMasterTool::SetActive(bool active)
{
    d2aMasterDrawBase::SetActive(active);
    // The mouse may have moved while another tool was active, so the point is fetched from the
    // controller before deciding.
    if (FollowControllerMouse())
        DecideHover(false);
}

void d2aGraphicsMasterTool::OnMouseEvent(wxMouseEvent& event)
{
    PlainMouseEvent(event, [this](bool control, bool) { DecideHover(control); });
}

void d2aGraphicsMasterTool::OnKeyUp(wxKeyEvent& event)
{
    // The base keeps Space held until the next press, which zooms.
    if (GetActive() && event.GetKeyCode() == WXK_SPACE)
        m_spaceDown = false;
    // Skipping lets the base's own key-up handler see the key too.
    event.Skip();
}
