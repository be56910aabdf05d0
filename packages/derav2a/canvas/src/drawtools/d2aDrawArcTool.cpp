#include <derav2a/canvas/src/drawtools/d2aDrawArcTool.h>

#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/src/drawtools/d2aRoundToolGeometry.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/math.h>
#include <wx/translation.h>

wxIMPLEMENT_CLASS(d2aDrawArcTool, d2aStDrawTool);

d2aDrawArcTool::d2aDrawArcTool(d2aStToolContr* controller) : d2aArcStagesTool(controller) {}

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

void d2aDrawArcTool::Start()
{
    d2aSmrtPtr<d2aArc> arc = new d2aArc(m_xWorld, m_yWorld, 1e-5, m_startAngle, m_endAngle, false, 0);
    m_startX = m_xWorld;
    m_startY = m_yWorld;
    arc->SetChord(m_chord);
    StartNewObject(arc.Get(), false);
}

bool d2aDrawArcTool::SetAngle(d2aCanvasObject& copy, bool start, double angle)
{
    auto* arc = wxDynamicCast(&copy, d2aArc);
    if (!arc)
        return false;
    if (start)
        arc->SetStartAngle(angle);
    else
        arc->SetEndAngle(angle);
    return true;
}

void d2aDrawArcTool::Finish(bool)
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
