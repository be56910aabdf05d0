#include <derav2a/canvas/src/drawtools/d2aDrawCircleTool.h>

#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/src/drawtools/d2aRoundToolGeometry.h>
#include <derav2a/general/d2aGeneralGlobal.h>

wxIMPLEMENT_CLASS(d2aDrawCircleTool, d2aStDrawTool);

d2aDrawCircleTool::d2aDrawCircleTool(d2aStToolContr* controller) : d2aRoundDrawTool(controller) {}

d2aDrawCircleTool::~d2aDrawCircleTool() = default;

void d2aDrawCircleTool::SetMode(int mode)
{
    m_mode = d2aClampToolMode(mode, 2);
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aCircle);
    if (!copy || m_mode < 0)
        return;
    const d2aCircleFit fit = d2aFitCircle(m_mode, m_startX, m_startY, m_xWorld, m_yWorld);
    m_radius = fit.radius;
    for (d2aCanvasObject* object : {m_canvasobject.Get(), m_original.Get()}) {
        if (auto* circle = wxDynamicCast(object, d2aCircle)) {
            circle->SetPosXY(fit.x, fit.y);
            circle->SetRadius(fit.radius);
            circle->SetPending(true);
        }
    }
    SetPositionStatus(fit.x, fit.y);
    SetRadiusStatus(fit.radius);
    m_pending = true;
}

void d2aDrawCircleTool::UpdateStatusText()
{
    if (auto* circle = wxDynamicCast(m_canvasobject.Get(), d2aCircle))
        PlaceAnnotation(wxString::Format("radius %6.3f", circle->GetRadius()));
}

void d2aDrawCircleTool::Start()
{
    d2aSmrtPtr<d2aCircle> circle = new d2aCircle(m_xWorld, m_yWorld, 0, 0);
    m_radius = 0;
    m_startX = m_xWorld;
    m_startY = m_yWorld;
    StartNewObject(circle.Get());
}

void d2aDrawCircleTool::Finish()
{
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aCircle);
    auto* circle = wxDynamicCast(m_original.Get(), d2aCircle);
    if (copy && circle) {
        const wxPoint2DDouble at = copy->GetPosition();
        TheGeneralGlobal->SendCommandTextF("circle %f %f %f", at.m_x, at.m_y, m_radius);
        circle->SetPosXY(at.m_x, at.m_y);
        circle->SetRadius(m_radius);
    }
    FinishCreation();
}
