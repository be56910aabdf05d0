/*
 * Turns mouse presses into measured points while the inherited polyline tool draws the path. Each
 * event first refreshes the world point; what a press then does depends on the busy state: an idle
 * press starts a measurement and a polyline, a busy one reports a point and is passed on so that
 * the base adds the vertex. A double click clears the measurements, and the other mouse events go
 * on to the base tool untouched.
 */
#include <derav2a/canvas/src/measure/d2aMeasureTool.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool/d2aStToolEvtHandler.h>

#include <wx/translation.h>

wxIMPLEMENT_CLASS(d2aMeasureTool, d2aDrawPolylineLTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aMeasureTool, d2aDrawPolylineLTool)
    EVT_MOUSE_EVENTS(d2aMeasureTool::OnMouseEvent)
wxEND_EVENT_TABLE();
// clang-format on

d2aMeasureTool::d2aMeasureTool(d2aStToolContr* controller) : d2aDrawPolylineLTool(controller)
{
    // The measured path keeps the tool's own dashed look, whatever the
    // habitat's style.
    SetEventHandler(new d2aStToolFixedToolStyleEvtHandler(controller));
    m_styleFromHabitat = false;
    SetAnnotation(true);
    SetEditAfterCreation(false);
    const wxCursor cross = d2aDrawToolCursor(d2aCURSOR_CROSS, wxCURSOR_CROSS);
    SetToolCursor(cross);
    SetBusyCursor(cross);
    SetFill(*d2aStockFillTransparent);
    SetStroke(d2aStroke(*wxBLACK, 2, d2aSTROKE_LONG_DASH));
}

d2aMeasureTool::~d2aMeasureTool() = default;

wxString d2aMeasureTool::GetCommandGroupName() const
{
    return _("Measure Tool");
}

void d2aMeasureTool::UpdateStatusText()
{
    if (!GetAnnotation())
        return;
    // Before a path is begun there may be no point list, and the length then reads 0.
    const double length = m_points ? m_points->Length() : 0.0;
    PlaceAnnotation(wxString::Format("x %6.3f y %6.3f l %6.3f", m_xWorld, m_yWorld, length));
}

void d2aMeasureTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    // This must come before the coordinates are read: the handler takes its point from m_xWorld
    // and m_yWorld.
    TakeMousePoint(event);
    const double x = m_xWorld;
    const double y = m_yWorld;
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    d2aHabitat* habitat = GetHabitat();
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DCLICK) {
        // Busy: the polyline tool ends the path; idle: the click only moves
        // the relative start, without telling the dialog.
        if (GetBusy())
            SetEditAfterCreation(false);
        // The old measurements go first and the new start is set afterwards, so the clearing
        // cannot come after the start it belongs to.
        if (processor)
            processor->ClearMeasurements();
        if (!GetBusy() && habitat)
            habitat->SetMeasureStart(x, y);
        event.Skip();
        return;
    }
    if (type != wxEVT_LEFT_DOWN) {
        event.Skip();
        return;
    }
    if (GetBusy()) {
        if (processor)
            processor->AddMeasurement(x, y);
        event.Skip(); // the polyline tool adds the vertex
        return;
    }
    if (processor)
        processor->StartMeasurement(x, y);
    if (habitat)
        habitat->SetCursorPosition(wxPoint2DDouble(x, y));
    // The event is not skipped here, so the base handler does not see the press that StartPolyline
    // has already used.
    StartPolyline(x, y);
}
