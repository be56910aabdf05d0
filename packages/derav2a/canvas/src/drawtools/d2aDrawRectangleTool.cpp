/*
 * Turns clicks into rectangles by passing three callbacks to the base class's click-move-click
 * gesture. The start clones the template into the drawing, each move writes the size to both the
 * shown copy (m_canvasobject) and the rectangle in the drawing (m_original), and the finish
 * reports the result as command text. The two rectangles must keep the same size all through the
 * gesture.
 */
#include <derav2a/canvas/src/drawtools/d2aDrawRectangleTool.h>

#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/translation.h>

wxIMPLEMENT_CLASS(d2aDrawRectangleTool, d2aStDrawTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDrawRectangleTool, d2aStDrawTool)
    EVT_MOUSE_EVENTS(d2aDrawRectangleTool::OnMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aDrawRectangleTool::d2aDrawRectangleTool(d2aStToolContr* controller, d2aRect* templateObject)
    : d2aStDrawTool(controller), m_templateObject(templateObject)
{
    d2aSetDrawToolCursors(*this);
    if (m_templateObject) {
        TakeStyleOf(*m_templateObject);
    } else {
        m_templateObject = new d2aRect();
        m_contourWidth = HabitatContourWidth();
        m_templateObject->SetContourWidth(m_contourWidth);
    }
}

d2aDrawRectangleTool::~d2aDrawRectangleTool() = default;

wxString d2aDrawRectangleTool::GetCommandGroupName() const
{
    return _("Draw Rectangle");
}

void d2aDrawRectangleTool::UpdateStatusText()
{
    if (auto* rect = wxDynamicCast(m_canvasobject.Get(), d2aRect))
        PlaceAnnotation(wxString::Format("w %6.3f h %6.3f", rect->GetWidth(), rect->GetHeight()));
}

void d2aDrawRectangleTool::Start()
{
    // A deep clone is moved, so the template stays as it was for the next rectangle. The status
    // takes its position from the clone, because Translate adds to whatever offset the template
    // already has.
    d2aSmrtPtr<d2aRect> rect(static_cast<d2aRect*>(m_templateObject->Clone(clone_deep)));
    rect->Translate(m_xWorld, m_yWorld);
    rect->SetPending(true);
    if (!StartNewObject(rect.Get()))
        return;
    const wxPoint2DDouble at = rect->GetPosition();
    SetPositionStatus(at.m_x, at.m_y);
    SetSizeStatus(rect->GetWidth(), rect->GetHeight());
}

void d2aDrawRectangleTool::Resize()
{
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aRect);
    auto* rect = wxDynamicCast(m_original.Get(), d2aRect);
    if (!copy || !rect)
        return;
    const wxPoint2DDouble at = copy->GetPosition();
    // The size is the signed distance from the fixed start: with the start at (10, 10) and the
    // mouse at (4, 25) the width is -6 and the height 15.
    copy->SetWidth(m_xWorld - at.m_x);
    copy->SetHeight(m_yWorld - at.m_y);
    rect->SetWidth(copy->GetWidth());
    rect->SetHeight(copy->GetHeight());
    copy->SetPending(true);
    rect->SetPending(true);
    SetPositionStatus(at.m_x, at.m_y);
    SetSizeStatus(copy->GetWidth(), copy->GetHeight());
    m_pending = true;
}

void d2aDrawRectangleTool::Finish()
{
    if (auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aRect)) {
        const wxPoint2DDouble at = copy->GetPosition();
        // The numbers are read from the copy, so this comes before FinishCreation closes the
        // gesture.
        TheGeneralGlobal->SendCommandTextF("rect %f %f %f %f", at.m_x, at.m_y, copy->GetWidth(),
                                           copy->GetHeight());
    }
    FinishCreation();
}

void d2aDrawRectangleTool::OnMouseEvent(wxMouseEvent& event)
{
    ClickMoveClick(
        event, [this] { Start(); }, [this] { Resize(); }, [this] { Finish(); });
}
