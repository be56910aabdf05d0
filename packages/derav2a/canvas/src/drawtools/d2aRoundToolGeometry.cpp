/*
 * Computes centre and size of round shapes from the start point and the current point, and builds
 * the red guide objects shown meanwhile. The fit functions are pure arithmetic, while the guide
 * and key functions work on the tool passed in and do nothing unless it has what they need.
 */
#include <derav2a/canvas/src/drawtools/d2aRoundToolGeometry.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/src/sttool/d2aStTool.h>

#include <cmath>

d2aCircleFit d2aFitCircle(int mode, double x0, double y0, double x, double y)
{
    const double dx = x - x0;
    const double dy = y - y0;
    d2aCircleFit fit;
    switch (mode) {
    case 1:
        fit = {x0, y0, std::hypot(dx, dy)};
        break;
    case 2:
        fit = {(x0 + x) / 2, (y0 + y) / 2, std::hypot(dx, dy) / 2};
        break;
    // This also takes negative modes, which d2aClampToolMode lets through.
    default:
        // Equal distances take the vertical branch.
        if (std::fabs(dx) > std::fabs(dy)) {
            // The longer side sets the diameter, and the centre moves to the mouse's side of the
            // start. From (0, 0) to (10, 4) the radius is 5 and the centre (5, 5).
            fit.radius = std::fabs(dx) / 2;
            fit.x = x0 + dx / 2;
            fit.y = y > y0 ? y0 + fit.radius : y0 - fit.radius;
        } else {
            fit.radius = std::fabs(dy) / 2;
            fit.x = x > x0 ? x0 + fit.radius : x0 - fit.radius;
            fit.y = y0 + dy / 2;
        }
        break;
    }
    return fit;
}

d2aEllipseFit d2aFitEllipse(int mode, double x0, double y0, double x, double y)
{
    d2aEllipseFit fit;
    fit.x = mode == 1 ? (x0 + x) / 2 : x0;
    fit.y = mode == 1 ? (y0 + y) / 2 : y0;
    // Twice the distance from the centre, in either mode. From (0, 0) to (10, 4), mode 0 gives 20
    // by 8 about (0, 0) and mode 1 gives 10 by 4 about (5, 2).
    fit.width = std::fabs(2 * (x - fit.x));
    fit.height = std::fabs(2 * (y - fit.y));
    return fit;
}

int d2aClampToolMode(int mode, int highest)
{
    return mode > highest ? 0 : mode;
}

void d2aAddRoundShapeGuides(d2aStTool& tool, double startX, double startY, bool boxFirst)
{
    d2aCanvasObject* copy = tool.GetEditCopy();
    d2aDrawer2D* drawer = tool.GetDrawer2D();
    if (!copy || !drawer)
        return;
    // Earlier guides go first, or a new set would pile up on each call.
    tool.DropDecorObjects();
    const wxPoint2DDouble centre = copy->GetPosition();
    auto* line = new d2aSLine(centre.m_x, centre.m_y, tool.GetWorldX(), tool.GetWorldY(), 0);
    line->SetStroke(d2aStroke(*wxRED, 0, d2aSTROKE_DOT));
    const double scale = std::fabs(drawer->GetUserToDevice().GetValue(0, 0));
    // Dividing by the scale keeps the dot's size on screen: at scale 2 the radius is 1.5 units. A
    // zero scale is kept out of the division.
    auto* dot = new d2aCircle(startX, startY, scale != 0 ? 3 / scale : 3, 0);
    dot->SetFill(d2aFill(*wxRED, d2aFILL_SOLID));
    const d2aBoundingBox box = copy->GetBbox();
    auto* frame = new d2aRect(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0, 0);
    frame->SetStroke(d2aStroke(*wxRED, 0, d2aSTROKE_LONG_DASH));
    frame->SetFill(*d2aStockFillTransparent);
    if (boxFirst)
        tool.AddDecorationObject(frame);
    tool.AddDecorationObject(line);
    if (!boxFirst)
        tool.AddDecorationObject(frame);
    tool.AddDecorationObject(dot);
}

bool d2aArcStageKey(d2aStTool& tool, int& stage, const wxKeyEvent& event)
{
    if (!tool.GetBusy() || event.GetKeyCode() != WXK_RETURN)
        return false;
    // The stage runs 0, 1, 2 and back to 0.
    stage = (stage + 1) % 3;
    if (tool.GetEditCopy())
        tool.SetPending(true);
    return true;
}
