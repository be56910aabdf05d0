#include <derav2a/canvas/src/drawtools/d2aDrawEllipticArcTool.h>

#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/drawtools/d2aRoundToolGeometry.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/math.h>

#include <cmath>

wxIMPLEMENT_CLASS(d2aDrawEllipticArcTool, d2aStDrawTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDrawEllipticArcTool, d2aStDrawTool)
    EVT_IDLE(d2aDrawEllipticArcTool::OnIdle)
    EVT_KEY_DOWN(d2aDrawEllipticArcTool::OnKeyDown)
    EVT_CHAR(d2aDrawEllipticArcTool::OnChar)
    EVT_MOUSE_EVENTS(d2aDrawEllipticArcTool::OnMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aDrawEllipticArcTool::d2aDrawEllipticArcTool(d2aStToolContr* controller, d2aEllipticArc* templateObject)
    : d2aStDrawTool(controller), m_templateObject(templateObject)
{
    d2aSetDrawToolCursors(*this);
}

d2aDrawEllipticArcTool::~d2aDrawEllipticArcTool() = default;

void d2aDrawEllipticArcTool::SetMode(int mode)
{
    m_mode = d2aClampToolMode(mode, 1);
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aEllipticArc);
    auto* arc = wxDynamicCast(m_original.Get(), d2aEllipticArc);
    if (!copy || !arc || m_mode < 0)
        return;
    const d2aEllipseFit fit = d2aFitEllipse(m_mode, m_startX, m_startY, m_xWorld, m_yWorld);
    for (d2aEllipticArc* shape : {copy, arc}) {
        shape->SetPosXY(fit.x, fit.y);
        shape->SetWidth(fit.width);
        shape->SetHeight(fit.height);
        shape->SetPending(true);
    }
    SetPositionStatus(fit.x, fit.y);
    SetSizeStatus(fit.width, fit.height);
    m_pending = true;
}

void d2aDrawEllipticArcTool::UpdateStatusText()
{
    if (auto* arc = wxDynamicCast(m_canvasobject.Get(), d2aEllipticArc))
        PlaceAnnotation(wxString::Format("w %6.3f h %6.3f", arc->GetWidth(), arc->GetHeight()));
}

void d2aDrawEllipticArcTool::OnIdle(wxIdleEvent& event)
{
    if (GetPending() && GetBusy())
        d2aAddRoundShapeGuides(*this, m_startX, m_startY, false);
    event.Skip();
}

void d2aDrawEllipticArcTool::Start()
{
    d2aSmrtPtr<d2aEllipticArc> arc;
    if (m_templateObject) {
        arc = static_cast<d2aEllipticArc*>(m_templateObject->Clone(clone_deep));
        arc->SetStart(m_startAngle);
        arc->SetEnd(m_endAngle);
        arc->Translate(m_xWorld, m_yWorld);
        arc->SetPending(true);
        arc->EliminateMatrix();
    } else {
        arc = new d2aEllipticArc(m_xWorld, m_yWorld, 0, 0, m_startAngle, m_endAngle, false, 0);
        arc->SetChord(m_chord);
    }
    SetTarget(arc.Get());
    if (!EnterBusyMode()) {
        SetTarget(nullptr);
        return;
    }
    AddNewObject(arc.Get());
    m_startX = m_xWorld;
    m_startY = m_yWorld;
}

void d2aDrawEllipticArcTool::Follow()
{
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aEllipticArc);
    if (m_stage == 0 || !copy) {
        SetMode(m_mode);
        return;
    }
    const wxPoint2DDouble centre = copy->GetPosition();
    const double angle = wxRadToDeg(std::atan2(m_yWorld - centre.m_y, m_xWorld - centre.m_x));
    if (m_stage == 1) {
        m_startAngle = angle;
        copy->SetStart(angle);
    } else {
        m_endAngle = angle;
        copy->SetEnd(angle);
    }
    copy->SetPending(true);
    m_pending = true;
}

void d2aDrawEllipticArcTool::Finish(const wxString& format)
{
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aEllipticArc);
    auto* arc = wxDynamicCast(m_original.Get(), d2aEllipticArc);
    if (copy && arc) {
        const wxPoint2DDouble at = copy->GetPosition();
        TheGeneralGlobal->SendCommandTextF(format, at.m_x, at.m_y, copy->GetWidth(), copy->GetHeight(),
                                           copy->GetStart(), copy->GetEnd());
        arc->SetWidth(copy->GetWidth());
        arc->SetHeight(copy->GetHeight());
        arc->SetPosXY(at.m_x, at.m_y);
        arc->SetStart(m_startAngle);
        arc->SetEnd(m_endAngle);
        arc->SetPending(true);
    }
    FinishCreation();
}

void d2aDrawEllipticArcTool::OnKeyDown(wxKeyEvent& event)
{
    // The journal has always spelled the Space finish this way.
    if (GetBusy() && event.GetKeyCode() == WXK_SPACE) {
        Finish("ellipticArc %f %f% f %f %f %f");
        return;
    }
    event.Skip();
}

void d2aDrawEllipticArcTool::OnChar(wxKeyEvent& event)
{
    if (!TabStepsMode(event) && !d2aArcStageKey(*this, m_stage, event))
        event.Skip();
}

void d2aDrawEllipticArcTool::OnMouseEvent(wxMouseEvent& event)
{
    ClickMoveClick(
        event, [this] { Start(); }, [this] { Follow(); },
        [this] {
            m_stage = 0;
            Finish("ellipticArc %f %f %f %f %f %f");
        });
}
