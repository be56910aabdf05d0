#include <derav2a/canvas/src/drawtools/d2aArcStagesTool.h>

#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/drawtools/d2aRoundToolGeometry.h>

#include <wx/math.h>

#include <cmath>

// clang-format off
wxBEGIN_EVENT_TABLE(d2aArcStagesTool, d2aStDrawTool)
    EVT_IDLE(d2aArcStagesTool::OnIdle)
    EVT_KEY_DOWN(d2aArcStagesTool::OnKeyDown)
    EVT_CHAR(d2aArcStagesTool::OnChar)
    EVT_MOUSE_EVENTS(d2aArcStagesTool::OnMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aArcStagesTool::d2aArcStagesTool(d2aStToolContr* controller)
    : d2aStDrawTool(controller)
{
    d2aSetDrawToolCursors(*this);
}

void d2aArcStagesTool::OnIdle(wxIdleEvent& event)
{
    if (GetPending() && GetBusy())
        d2aAddRoundShapeGuides(*this, m_startX, m_startY, false);
    event.Skip();
}

void d2aArcStagesTool::Follow()
{
    d2aCanvasObject* copy = m_canvasobject.Get();
    if (m_stage != 0 && copy) {
        const wxPoint2DDouble centre = copy->GetPosition();
        const double angle = std::atan2(m_yWorld - centre.m_y, m_xWorld - centre.m_x);
        const bool start = m_stage == 1;
        if (SetAngle(*copy, start, angle)) {
            (start ? m_startAngle : m_endAngle) = wxRadToDeg(angle);
            copy->SetPending(true);
            m_pending = true;
            return;
        }
    }
    SetMode(m_mode);
}

void d2aArcStagesTool::OnKeyDown(wxKeyEvent& event)
{
    // Space finishes with the angles; the stage stays for the next arc.
    if (GetBusy() && event.GetKeyCode() == WXK_SPACE) {
        Finish(true);
        return;
    }
    event.Skip();
}

void d2aArcStagesTool::OnChar(wxKeyEvent& event)
{
    if (!TabStepsMode(event) && !d2aArcStageKey(*this, m_stage, event))
        event.Skip();
}

void d2aArcStagesTool::OnMouseEvent(wxMouseEvent& event)
{
    ClickMoveClick(
        event, [this] { Start(); }, [this] { Follow(); },
        [this] {
            m_stage = 0;
            Finish(false);
        });
}
