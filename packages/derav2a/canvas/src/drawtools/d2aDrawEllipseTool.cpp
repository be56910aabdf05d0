/*
 * Turns one click-move-click gesture into an ellipse, working on two objects: the rubber band copy
 * in m_canvasobject and the new ellipse in m_original. Start places an ellipse of zero size at the
 * pointer and stores the start point, SetMode fits the copy to that point and the current pointer,
 * and Finish sends the copy's geometry as a command text before giving it to the new ellipse.
 */
#include <derav2a/canvas/src/drawtools/d2aDrawEllipseTool.h>

#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/src/drawtools/d2aRoundToolGeometry.h>
#include <derav2a/general/d2aGeneralGlobal.h>

wxIMPLEMENT_CLASS(d2aDrawEllipseTool, d2aStDrawTool);

d2aDrawEllipseTool::d2aDrawEllipseTool(d2aStToolContr* controller) : d2aRoundDrawTool(controller) {}

d2aDrawEllipseTool::~d2aDrawEllipseTool() = default;

// Only the copy follows the mouse; the new ellipse takes its size at the
// finish.
void d2aDrawEllipseTool::SetMode(int mode)
{
    // The mode is stored before the check for a copy, so it can change while nothing is being
    // drawn.
    m_mode = d2aClampToolMode(mode, 1);
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aEllipse);
    if (!copy || m_mode < 0)
        return;
    const d2aEllipseFit fit = d2aFitEllipse(m_mode, m_startX, m_startY, m_xWorld, m_yWorld);
    copy->SetPosXY(fit.x, fit.y);
    copy->SetWidth(fit.width);
    copy->SetHeight(fit.height);
    copy->SetPending(true);
    SetPositionStatus(fit.x, fit.y);
    SetSizeStatus(fit.width, fit.height);
    m_pending = true;
}

void d2aDrawEllipseTool::UpdateStatusText()
{
    if (auto* ellipse = wxDynamicCast(m_canvasobject.Get(), d2aEllipse))
        PlaceAnnotation(wxString::Format("w %6.3f h %6.3f", ellipse->GetWidth(), ellipse->GetHeight()));
}

void d2aDrawEllipseTool::Start()
{
    d2aSmrtPtr<d2aEllipse> ellipse = new d2aEllipse(m_xWorld, m_yWorld, 0, 0, 0);
    // SetMode measures each fit from this stored point.
    m_startX = m_xWorld;
    m_startY = m_yWorld;
    ellipse->SetRoot(GetDrawing(), true);
    StartNewObject(ellipse.Get(), false);
}

void d2aDrawEllipseTool::Finish()
{
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aEllipse);
    auto* ellipse = wxDynamicCast(m_original.Get(), d2aEllipse);
    if (copy && ellipse) {
        // The values are read from the copy and not fitted again, so the ellipse matches what the
        // user last saw.
        const wxPoint2DDouble at = copy->GetPosition();
        TheGeneralGlobal->SendCommandTextF("ellipse %f %f %f %f", at.m_x, at.m_y, copy->GetWidth(),
                                           copy->GetHeight());
        ellipse->SetPosXY(at.m_x, at.m_y);
        ellipse->SetWidth(copy->GetWidth());
        ellipse->SetHeight(copy->GetHeight());
    }
    FinishCreation();
}
