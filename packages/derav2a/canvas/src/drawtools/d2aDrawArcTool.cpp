#include <derav2a/canvas/src/drawtools/d2aDrawArcTool.h>

#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/drawtools/d2aRoundToolGeometry.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/math.h>
#include <wx/translation.h>

#include <cmath>

wxIMPLEMENT_CLASS(d2aDrawArcTool, d2aStDrawTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDrawArcTool, d2aStDrawTool)
    EVT_IDLE(d2aDrawArcTool::OnIdle)
    EVT_KEY_DOWN(d2aDrawArcTool::OnKeyDown)
    EVT_CHAR(d2aDrawArcTool::OnChar)
    EVT_MOUSE_EVENTS(d2aDrawArcTool::OnMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aDrawArcTool::d2aDrawArcTool(d2aStToolContr* controller)
    : d2aStDrawTool(controller)
{
    d2aSetDrawToolCursors(*this);
}

d2aDrawArcTool::~d2aDrawArcTool() = default;

wxString d2aDrawArcTool::GetCommandGroupName() const
{
    return _("Draw Arc");
}

void d2aDrawArcTool::SetMode(int mode)
{
    m_mode = d2aClampToolMode(mode, 2);
    if (!wxDynamicCast(m_canvasobject.Get(), d2aArc) || m_mode < 0)
        return;
    const d2aCircleFit fit = d2aFitCircle(m_mode, m_startX, m_startY, m_xWorld, m_yWorld);
    for (d2aCanvasObject* object : {m_canvasobject.Get(), m_original.Get()}) {
        if (auto* arc = wxDynamicCast(object, d2aArc)) {
            arc->SetPosXY(fit.x, fit.y);
            arc->SetRadius(fit.radius);
            arc->SetPending(true);
        }
    }
    SetPositionStatus(fit.x, fit.y);
    SetRadiusStatus(fit.radius);
    m_pending = true;
}

void d2aDrawArcTool::UpdateStatusText()
{
    if (auto* arc = wxDynamicCast(m_canvasobject.Get(), d2aArc))
        PlaceAnnotation(wxString::Format("radius %6.3f", arc->GetRadius()));
}

void d2aDrawArcTool::OnIdle(wxIdleEvent& event)
{
    if (GetPending() && GetBusy())
        d2aAddRoundShapeGuides(*this, m_startX, m_startY, false);
    event.Skip();
}

void d2aDrawArcTool::Start()
{
    d2aSmrtPtr<d2aArc> arc = new d2aArc(m_xWorld, m_yWorld, 1e-5, m_startAngle, m_endAngle, false, 0);
    m_startX = m_xWorld;
    m_startY = m_yWorld;
    arc->SetChord(m_chord);
    SetTarget(arc.Get());
    if (!EnterBusyMode()) {
        SetTarget(nullptr);
        return;
    }
    AddNewObject(arc.Get());
}

// The stage decides what the mouse sets: the size, the start angle or the
// end angle (seen from the centre).
void d2aDrawArcTool::Follow()
{
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aArc);
    if (m_stage == 0 || !copy) {
        SetMode(m_mode);
        return;
    }
    const wxPoint2DDouble centre = copy->GetPosition();
    const double angle = std::atan2(m_yWorld - centre.m_y, m_xWorld - centre.m_x);
    if (m_stage == 1) {
        m_startAngle = wxRadToDeg(angle);
        copy->SetStartAngle(angle);
    } else {
        m_endAngle = wxRadToDeg(angle);
        copy->SetEndAngle(angle);
    }
    copy->SetPending(true);
    m_pending = true;
}

void d2aDrawArcTool::Finish()
{
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aArc);
    auto* arc = wxDynamicCast(m_original.Get(), d2aArc);
    if (copy && arc) {
        const wxPoint2DDouble at = copy->GetPosition();
        TheGeneralGlobal->SendCommandTextF("arc %f %f %f %f %f", at.m_x, at.m_y, copy->GetRadius(),
                                           m_startAngle, m_endAngle);
        arc->SetPosXY(at.m_x, at.m_y);
        arc->SetRadius(copy->GetRadius());
        arc->SetStartAngle(wxDegToRad(m_startAngle));
        arc->SetEndAngle(wxDegToRad(m_endAngle));
        arc->SetPending(true);
    }
    FinishCreation();
}

void d2aDrawArcTool::OnKeyDown(wxKeyEvent& event)
{
    // Space finishes with the angles; the stage stays for the next arc.
    if (GetBusy() && event.GetKeyCode() == WXK_SPACE) {
        Finish();
        return;
    }
    event.Skip();
}

void d2aDrawArcTool::OnChar(wxKeyEvent& event)
{
    if (!TabStepsMode(event) && !d2aArcStageKey(*this, m_stage, event))
        event.Skip();
}

void d2aDrawArcTool::OnMouseEvent(wxMouseEvent& event)
{
    ClickMoveClick(
        event, [this] { Start(); }, [this] { Follow(); },
        [this] {
            m_stage = 0;
            Finish();
        });
}
