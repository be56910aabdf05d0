/*
 * Draws an elliptic arc whose stages are run by the base class: Start creates it at the pointer,
 * SetMode sizes it, SetAngle sets one of its two angles, and Finish sends the command text and
 * completes the new arc. Sizing changes the rubber band copy and the new arc together, while
 * SetAngle changes only the object it is handed.
 */
#include <derav2a/canvas/src/drawtools/d2aDrawEllipticArcTool.h>

#include <derav2a/canvas/src/drawtools/d2aRoundToolGeometry.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/math.h>

wxIMPLEMENT_CLASS(d2aDrawEllipticArcTool, d2aStDrawTool);

d2aDrawEllipticArcTool::d2aDrawEllipticArcTool(d2aStToolContr* controller, d2aEllipticArc* templateObject)
    : d2aArcStagesTool(controller), m_templateObject(templateObject)
{
}

d2aDrawEllipticArcTool::~d2aDrawEllipticArcTool() = default;

void d2aDrawEllipticArcTool::SetMode(int mode)
{
    m_mode = d2aClampToolMode(mode, 1);
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aEllipticArc);
    auto* arc = wxDynamicCast(m_original.Get(), d2aEllipticArc);
    // Both objects must exist before either is resized; otherwise only m_mode has changed.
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

void d2aDrawEllipticArcTool::Start()
{
    d2aSmrtPtr<d2aEllipticArc> arc;
    if (m_templateObject) {
        // The template is cloned, so the angles and the move below leave it as it was for the next
        // arc.
        arc = static_cast<d2aEllipticArc*>(m_templateObject->Clone(clone_deep));
        arc->SetStart(m_startAngle);
        arc->SetEnd(m_endAngle);
        // The move adds to the position the clone brings along: a template at 2, 0 and a pointer
        // at 10, 5 give 12, 5.
        arc->Translate(m_xWorld, m_yWorld);
        arc->SetPending(true);
        arc->EliminateMatrix();
    } else {
        arc = new d2aEllipticArc(m_xWorld, m_yWorld, 0, 0, m_startAngle, m_endAngle, false, 0);
        arc->SetChord(m_chord);
    }
    // When no new object is started, the previous start point stays.
    if (!StartNewObject(arc.Get(), false))
        return;
    m_startX = m_xWorld;
    m_startY = m_yWorld;
}

// Returns false, with nothing changed, when the object is not an elliptic arc.
bool d2aDrawEllipticArcTool::SetAngle(d2aCanvasObject& copy, bool start, double angle)
{
    auto* arc = wxDynamicCast(&copy, d2aEllipticArc);
    if (!arc)
        return false;
    // The angle comes in radians while the arc takes degrees: pi / 2 is stored as 90.
    if (start)
        arc->SetStart(wxRadToDeg(angle));
    else
        arc->SetEnd(wxRadToDeg(angle));
    return true;
}

void d2aDrawEllipticArcTool::Finish(bool bySpace)
{
    // The journal has always spelled the Space finish this way.
    const wxString format = bySpace ? "ellipticArc %f %f% f %f %f %f" : "ellipticArc %f %f %f %f %f %f";
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aEllipticArc);
    auto* arc = wxDynamicCast(m_original.Get(), d2aEllipticArc);
    if (copy && arc) {
        const wxPoint2DDouble at = copy->GetPosition();
        TheGeneralGlobal->SendCommandTextF(format, at.m_x, at.m_y, copy->GetWidth(), copy->GetHeight(),
                                           copy->GetStart(), copy->GetEnd());
        // Position and size come from the copy, the angles from the members that Start also uses.
        arc->SetWidth(copy->GetWidth());
        arc->SetHeight(copy->GetHeight());
        arc->SetPosXY(at.m_x, at.m_y);
        arc->SetStart(m_startAngle);
        arc->SetEnd(m_endAngle);
        arc->SetPending(true);
    }
    FinishCreation();
}
