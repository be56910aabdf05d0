/*
 * Builds polygons and polylines vertex by vertex on two figures: the new object in m_original,
 * whose vertices are added by commands, and the rubber band in m_canvasobject, whose list m_points
 * is edited directly. The rubber band carries one vertex more, m_movingSegment, which follows the
 * pointer until a press fixes it. Undo and redo act on the new object, after which the rubber band
 * is built again from it. The polyline tool has its own start and leaves later presses, keys and
 * the finish to the polygon tool.
 */
#include <derav2a/canvas/src/drawtools/d2aDrawPolygonLTool.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSegmentCommands.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/translation.h>

#include <cmath>
#include <cstdlib>

wxIMPLEMENT_CLASS(d2aDrawPolygonLTool, d2aStDrawTool);
wxIMPLEMENT_CLASS(d2aDrawPolylineLTool, d2aDrawPolygonLTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDrawPolygonLTool, d2aStDrawTool)
    EVT_IDLE(d2aDrawPolygonLTool::OnIdle)
    EVT_CHAR(d2aDrawPolygonLTool::OnChar)
    EVT_MOUSE_EVENTS(d2aDrawPolygonLTool::OnMouseEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_DONE, d2aDrawPolygonLTool::OnDoEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_UNDONE, d2aDrawPolygonLTool::OnUndoEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_REDONE, d2aDrawPolygonLTool::OnUndoEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_QUERY_UNDO, d2aDrawPolygonLTool::OnCanUndoEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_QUERY_REDO, d2aDrawPolygonLTool::OnCanRedoEvent)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(d2aDrawPolylineLTool, d2aDrawPolygonLTool)
    EVT_MOUSE_EVENTS(d2aDrawPolylineLTool::OnMouseEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_DONE, d2aDrawPolylineLTool::OnDoEvent)
    EVT_COM_EVENT(d2aDrawPolylineLTool::OnComEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // Deep, without links between the copy and its template.
    constexpr d2aCloneOptions newFigureOptions = 5;
    // The flag of an end object that is still to be scaled to the drawing.
    constexpr d2aCanvasOFlagsMask normalizeEndObject = d2aCanvasOFlags::Reserved35;

} // namespace

d2aDrawPolygonLTool::d2aDrawPolygonLTool(d2aStToolContr* controller, d2aPolygonL* templateObject)
    : d2aStDrawTool(controller), m_templateObject(templateObject)
{
    d2aSetDrawToolCursors(*this);
    // The habitat's width is only the starting value; the style of a given template is taken after
    // it.
    m_contourWidth = HabitatContourWidth();
    if (m_templateObject) {
        TakeStyleOf(*m_templateObject);
    } else {
        m_templateObject = new d2aPolygonL();
        m_templateObject->SetContourWidth(m_contourWidth);
        if (d2aHabitat* habitat = GetHabitat())
            m_templateObject->SetSpline(habitat->GetSpline());
        m_templateObject->SetPending(true);
    }
}

d2aDrawPolygonLTool::~d2aDrawPolygonLTool() = default;

wxString d2aDrawPolygonLTool::GetCommandGroupName() const
{
    return _("Draw polygon");
}

void d2aDrawPolygonLTool::SetMode(int mode)
{
    // Tab asks for the current mode plus one, so 2 leads to 3, which wraps to 0.
    d2aStDrawTool::SetMode(mode > 2 ? 0 : mode);
    // OnIdle rebuilds the overlays only while m_pending is set, so a new mode would not show
    // without this.
    if (m_canvasobject)
        m_pending = true;
}

void d2aDrawPolygonLTool::InsertPoint(d2aLineSegment* vertex)
{
    if (!m_points)
        return;
    // The end chosen here must agree with the index given to d2aCommand_AddPoint, 0 for the front
    // and -1 for the back, or the rubber band and the figure would differ in vertex order.
    if (m_reverse)
        m_points->push_front(vertex);
    else
        m_points->push_back(vertex);
}

// ------------------------------------------------------------- services

void d2aDrawPolygonLTool::RestrictForEnd(double& x, double& y) const
{
    if (d2aRestrictionEngine* engine = GetRestrictionEngine())
        engine->RestrictPoint(x, y, d2aRestrictionEngine::AllButAngles, false);
}

void d2aDrawPolygonLTool::ShowVertexStatus(double x, double y)
{
    if (!m_stContr)
        return;
    const wxString f = m_stContr->GetCoordinateFormat();
    // Values are shown in the user's units: at a scale of 0.1, a last vertex at x 50 and a pointer
    // at x 80 read as Lpx 5 and dx 3.
    const double s = GetUnitsScale();
    SetStatusText(wxString::Format(_("Lpx") + f + _(" Lpy") + f, s * m_lastPoint.m_x, s * m_lastPoint.m_y),
                  10);
    SetStatusText(wxString::Format(_("dx = ") + f + _(" dy = ") + f, s * (x - m_lastPoint.m_x),
                                   s * (y - m_lastPoint.m_y)),
                  11);
}

// Without a part or a drawer there is nothing to measure with, and the point counts as far, so a
// vertex is still accepted. One axis is enough: an offset of 3, 0 is far, while 2, 2 is near.
bool d2aDrawPolygonLTool::FarFromInPixels(int mouseX, int mouseY, const wxPoint2DDouble& point) const
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!part || !part->GetDrawer2D())
        return true;
    const wxPoint last = part->WorldToDevice(point.m_x, point.m_y);
    return std::abs(mouseX - last.x) >= 3 || std::abs(mouseY - last.y) >= 3;
}

// Gives 0 when there is no figure or it has no vertex list. Polylines are counted too, since their
// class derives from the polygon's.
std::size_t d2aDrawPolygonLTool::OriginalVertexCount() const
{
    auto* polygon = wxDynamicCast(m_original.Get(), d2aPolygonL);
    return polygon && polygon->GetSegments() ? polygon->GetSegments()->size() : 0;
}

// The old tool objects go first, the window is updated without them, and then new ones are made
// from the figure. m_points must be fetched again because it still refers to the old copy's list.
// The moving vertex is not part of the figure, so the caller has to add a new one.
void d2aDrawPolygonLTool::RebuildEditCopy()
{
    CleanupToolObjects();
    if (d2aDrawingPart* part = GetDrawingPart())
        part->Update(d2aUPD_ALL | d2aUPD_AREAS | d2aUPD_BLIT);
    CreateToolObjects();
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aPolygonL);
    m_points = copy ? copy->GetSegments() : nullptr;
}

void d2aDrawPolygonLTool::MoveFigure(double dx, double dy)
{
    // The figure in the drawing moves with its rubber band, by a step of the
    // tool's group: undo takes back the move alone, as it takes back a
    // vertex. The moved vertices are copies, so that the vertex steps before
    // keep the ones they added.
    auto* figure = wxDynamicCast(m_original.Get(), d2aPolygonL);
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (figure && figure->GetSegments() && processor) {
        d2aSmrtPtr<d2aVertexList> moved = new d2aVertexList(*figure->GetSegments());
        // The figure's own matrix comes first, so that the step is applied in world units. With a
        // matrix that doubles, a vertex at 10 moved by 5 lands at 25; in the other order it would
        // land at 30.
        moved->Transform(figure->GetTransformMatrix());
        moved->Transform(d2aAffineMatrix(dx, dy));
        processor->Submit(new d2aCommand_SetSegments(figure, moved.Get(), true), true);
    }
    if (m_canvasobject) {
        m_canvasobject->Translate(dx, dy);
        m_canvasobject->EliminateMatrix();
        m_canvasobject->SetPending(true);
    }
    // The last fixed vertex moves along, as the offset status and the pixel test in
    // AddPolygonPoint measure from it.
    m_lastPoint.m_x += dx;
    m_lastPoint.m_y += dy;
}

void d2aDrawPolygonLTool::TakeLastPointFromFigure()
{
    auto* figure = wxDynamicCast(m_original.Get(), d2aPolygonL);
    const d2aVertexList* vertices = figure ? figure->GetSegments() : nullptr;
    // With no vertex to read, the previous last point is kept.
    if (!vertices || vertices->empty())
        return;
    // In reverse drawing new vertices go to the front, so the latest one is the first in the list.
    const d2aLineSegment* last = m_reverse ? vertices->front() : vertices->back();
    m_lastPoint = wxPoint2DDouble(last->m_x, last->m_y);
    // The vertices are stored in the figure's own coordinates, while m_lastPoint is compared with
    // world positions.
    figure->GetTransformMatrix().TransformPoint(m_lastPoint);
}

// ------------------------------------------------------------- drawing

void d2aDrawPolygonLTool::StartPolygon(double x, double y)
{
    // The snapped point is written back to the world position, so the cursor position, the command
    // text and both figures agree on it.
    RestrictForEnd(x, y);
    m_xWorld = x;
    m_yWorld = y;
    WriteCursorPosition();
    d2aSmrtPtr<d2aPolygonL> polygon = wxDynamicCast(m_templateObject->Clone(newFigureOptions), d2aPolygonL);
    if (!polygon)
        return;
    polygon->Translate(x, y);
    polygon->SetPending(true);
    polygon->SetRoot(GetDrawing(), true);
    polygon->EliminateMatrix();
    // No vertex is submitted before the object has been started, as the command needs a figure in
    // progress to add to.
    if (!StartNewObject(polygon.Get()))
        return;
    // The first vertex is a command like the later ones; VetoWhileDrawing is what keeps it from
    // being undone during the gesture.
    if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->Submit(new d2aCommand_AddPoint(polygon.Get(), x, y, -1, true), true);
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aPolygonL);
    m_points = copy ? copy->GetSegments() : nullptr;
    InsertPoint(new d2aLineSegment(x, y));
    TheGeneralGlobal->SendCommandTextF("polygon");
    TheGeneralGlobal->SendCommandTextF("addpoint %f %f", x, y);
    // The first press adds one vertex to the figure but two to the rubber band, both at the same
    // place: the fixed one above and this one, which follows the mouse.
    m_movingSegment = new d2aLineSegment(x, y);
    InsertPoint(m_movingSegment.Get());
    m_lastPoint = wxPoint2DDouble(x, y);
    m_pending = true;
    RestrictFrom(x, y);
}

void d2aDrawPolygonLTool::AddPolygonPoint(double x, double y)
{
    RestrictForEnd(x, y);
    m_xWorld = x;
    m_yWorld = y;
    // The moving vertex is put exactly on the snapped point, since it stays there as the fixed
    // vertex once a new moving one is added below.
    if (m_movingSegment)
        m_movingSegment->SetPoint(x, y);
    WriteCursorPosition();
    // A press less than 3 pixels from the last vertex on both axes adds nothing, which avoids
    // vertices on top of each other. The test reads m_mouseX and m_mouseY, so callers must have
    // set them for this point.
    if (FarFromInPixels(m_mouseX, m_mouseY, m_lastPoint)) {
        if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->Submit(new d2aCommand_AddPoint(m_original.Get(), x, y, m_reverse ? 0 : -1, true),
                              true);
        TheGeneralGlobal->SendCommandTextF("addpoint %f %f ", x, y);
        // After A, a press at B leaves the figure with A and B and the rubber band with A, B and a
        // new moving vertex that starts at B.
        m_movingSegment = new d2aLineSegment(x, y);
        InsertPoint(m_movingSegment.Get());
        m_lastPoint = wxPoint2DDouble(x, y);
    }
    if (m_canvasobject)
        m_canvasobject->SetPending(true);
    m_pending = true;
    RestrictFrom(x, y);
}

// ---------------------------------------------------------------- events

void d2aDrawPolygonLTool::OnMouseEvent(wxMouseEvent& event)
{
    // An inactive tool passes the event on before TakeMouse can change its stored position.
    if (!GetActive()) {
        event.Skip();
        return;
    }
    TakeMouse(event);
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN) {
        // The first press starts the figure and later ones add to it; GetBusy tells the two apart.
        GetBusy() ? AddPolygonPoint(m_xWorld, m_yWorld) : StartPolygon(m_xWorld, m_yWorld);
        return;
    }
    if (!GetBusy()) {
        event.Skip();
        return;
    }
    // Only motion with no button held moves the free vertex, so a drag leaves it where it was.
    if (type == wxEVT_MOTION && !event.ButtonIsDown(wxMOUSE_BTN_ANY)) {
        RestrictForEnd(m_xWorld, m_yWorld);
        if (m_movingSegment)
            m_movingSegment->SetPoint(m_xWorld, m_yWorld);
        if (m_canvasobject)
            m_canvasobject->SetPending(true);
        m_pending = true;
        ShowVertexStatus(m_xWorld, m_yWorld);
        event.Skip();
        return;
    }
    // No vertex is submitted at the end: the figure keeps those fixed by presses, and the moving
    // vertex belongs to the rubber band alone.
    if (type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_UP) {
        RestrictForEnd(m_xWorld, m_yWorld);
        WriteCursorPosition();
        TheGeneralGlobal->SendCommandTextF("end");
        FinishCreation();
        return;
    }
    event.Skip();
}

void d2aDrawPolygonLTool::OnChar(wxKeyEvent& event)
{
    if (!GetBusy() || !m_canvasobject) {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    if (key == WXK_TAB) {
        SetMode(GetMode() + 1);
        return;
    }
    double dx = 0;
    double dy = 0;
    if (!ArrowKeyMove(key, dx, dy)) {
        event.Skip();
        return;
    }
    // Control moves the whole figure here and a plain arrow key only the free vertex, which is the
    // reverse of the line tool's keys.
    if (event.ControlDown()) {
        MoveFigure(dx, dy);
        m_xWorld += dx;
        m_yWorld += dy;
    } else if (m_movingSegment) {
        m_movingSegment->SetPoint(m_movingSegment->m_x + dx, m_movingSegment->m_y + dy);
        // The world position follows the vertex because OnUndoEvent places its new moving vertex
        // there.
        m_xWorld = m_movingSegment->m_x;
        m_yWorld = m_movingSegment->m_y;
    }
    m_canvasobject->SetPending(true);
    // The pointer is set on the free vertex, or the next mouse motion would take back the arrow
    // key step.
    if (m_movingSegment)
        WarpPointerTo(m_movingSegment->m_x, m_movingSegment->m_y);
    m_pending = true;
}

void d2aDrawPolygonLTool::OnIdle(wxIdleEvent& event)
{
    // Skipped at once so that the idle handlers of the base classes run whatever this one decides.
    event.Skip();
    if (!GetBusy() || !m_pending || !m_canvasobject)
        return;
    // The old overlays are dropped before the mode is tested, so that switching to mode 0 also
    // removes them.
    DropDecorObjects();
    const int mode = GetMode();
    if (mode != 1 && mode != 2)
        return;
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aPolygonL);
    // Only a splined figure gets the control polygon; without a spline, mode 2 shows the frame
    // alone, as mode 1 does.
    if (mode == 2 && copy && copy->GetSpline()) {
        d2aSmrtPtr<d2aPolygonL> control = wxDynamicCast(copy->Clone(4), d2aPolygonL);
        if (control) {
            control->SetVisible(true);
            // Turning the spline off on the clone makes it show the straight edges between the
            // vertices, while the rubber band keeps its curve.
            control->SetSpline(false);
            control->SetFill(*d2aStockFillTransparent);
            control->SetStroke(d2aStroke(*wxBLACK, 0, d2aSTROKE_DOT_DASH));
            control->SetRoot(GetDrawing(), true);
            AddDecorationObject(control.Get());
        }
    }
    const d2aBoundingBox& box = m_canvasobject->GetBbox();
    // A figure without a valid box gets no frame, though a control polygon added above stays.
    if (!box.GetValid())
        return;
    d2aSmrtPtr<d2aRect> frame = new d2aRect(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight());
    frame->SetStroke(d2aStroke(*wxWHITE, 0, d2aSTROKE_DOT_DASH));
    frame->SetFill(*d2aStockFillTransparent);
    frame->SetRoot(GetDrawing(), true);
    AddDecorationObject(frame.Get());
}

void d2aDrawPolygonLTool::OnDoEvent(d2aCommandProcessorEvent& event)
{
    event.Skip();
    // Commands other than a cursor change, among them the vertex steps this tool submits itself,
    // are ignored here.
    auto* command = dynamic_cast<d2aCommand_SetCursor*>(event.GetCommand());
    if (!command || !GetActive())
        return;
    d2aHabitat* habitat = GetHabitat();
    if (!habitat)
        return;
    const wxPoint2DDouble at = habitat->GetCursorPosition();
    if (d2aDrawingPart* part = GetDrawingPart(); part && part->GetDrawer2D()) {
        // The pixel position is derived from the command's point, because AddPolygonPoint tests
        // pixels and the mouse may be somewhere else entirely.
        const wxPoint pixel = part->WorldToDevice(at.m_x, at.m_y);
        m_mouseX = pixel.x;
        m_mouseY = pixel.y;
    }
    // A halted gesture takes no vertex, and since it is still busy it does not start a second
    // figure either.
    if (GetBusy() && !GetHalted())
        AddPolygonPoint(at.m_x, at.m_y);
    else if (!GetBusy())
        StartPolygon(at.m_x, at.m_y);
}

// Serves both undo and redo, as each changes the figure without touching the rubber band. The
// order matters: the rebuild supplies the list that InsertPoint fills. With A, B and C fixed,
// undoing C leaves A and B in the figure, B as the last point, and A, B and a moving vertex at the
// pointer in the rubber band.
void d2aDrawPolygonLTool::OnUndoEvent(d2aCommandProcessorEvent& event)
{
    event.Skip();
    if (!GetBusy() || GetHalted() || !IsFigureStep(event.GetCommand()))
        return;
    RebuildEditCopy();
    TakeLastPointFromFigure();
    m_movingSegment = new d2aLineSegment(m_xWorld, m_yWorld);
    InsertPoint(m_movingSegment.Get());
}

// A null command matches neither type and gives false, which VetoWhileDrawing turns into a veto.
bool d2aDrawPolygonLTool::IsFigureStep(const d2aCommand* command)
{
    return dynamic_cast<const d2aCommand_AddPoint*>(command) ||
           dynamic_cast<const d2aCommand_SetSegments*>(command);
}

// Returns true when the query must be refused. While drawing, only the tool's own steps may be
// undone or redone, and none while it is halted.
bool d2aDrawPolygonLTool::VetoWhileDrawing(const d2aCommandProcessorEvent& event, bool undo) const
{
    if (GetHalted() || !IsFigureStep(event.GetCommand()))
        return true;
    // The first vertex stays while drawing; a move of the figure may go.
    return undo && dynamic_cast<d2aCommand_AddPoint*>(event.GetCommand()) && OriginalVertexCount() < 2;
}

void d2aDrawPolygonLTool::OnCanUndoEvent(d2aCommandProcessorEvent& event)
{
    // Outside a gesture the tool has no say and leaves the query to other handlers. While busy it
    // answers without skipping, and an event left without a veto may proceed.
    if (!GetBusy()) {
        event.Skip();
        return;
    }
    if (VetoWhileDrawing(event, true))
        event.SetVeto(true);
}

void d2aDrawPolygonLTool::OnCanRedoEvent(d2aCommandProcessorEvent& event)
{
    if (!GetBusy()) {
        event.Skip();
        return;
    }
    if (VetoWhileDrawing(event, false))
        event.SetVeto(true);
}

// ============================================================ polyline

d2aDrawPolylineLTool::d2aDrawPolylineLTool(d2aStToolContr* controller, d2aPolylineL* templateObject)
    : d2aDrawPolygonLTool(controller), m_polylineTemplate(templateObject)
{
    // Lets OnComEvent apply a changed path type to the line being drawn.
    m_styleFromHabitat = true;
    if (m_polylineTemplate) {
        TakeStyleOf(*m_polylineTemplate);
    } else {
        // The default line takes its ends, end scales and path type from the habitat; without one
        // it keeps the values it was created with.
        m_polylineTemplate = new d2aPolylineL();
        if (d2aHabitat* habitat = GetHabitat()) {
            m_polylineTemplate->SetEndScaleX(habitat->GetEndScaleX());
            m_polylineTemplate->SetEndScaleY(habitat->GetEndScaleY());
            m_polylineTemplate->SetBegin(habitat->GetLineBegin());
            m_polylineTemplate->SetEnd(habitat->GetLineEnd());
            m_polylineTemplate->SetPathType(habitat->GetPathType());
        }
        m_contourWidth = HabitatContourWidth();
        m_polylineTemplate->SetContourWidth(m_contourWidth);
    }
    // The base constructor was given no template and made a polygon of its own. Replacing it makes
    // the inherited code, such as StartPolygon, clone the polyline template.
    m_templateObject = m_polylineTemplate;
}

d2aDrawPolylineLTool::~d2aDrawPolylineLTool() = default;

void d2aDrawPolylineLTool::StartPolyline(double x, double y)
{
    RestrictForEnd(x, y);
    m_xWorld = x;
    m_yWorld = y;
    WriteCursorPosition();
    d2aSmrtPtr<d2aPolylineL> line = wxDynamicCast(m_polylineTemplate->Clone(newFigureOptions), d2aPolylineL);
    if (!line)
        return;
    line->Translate(x, y);
    line->SetPending(true);
    line->SetRoot(GetDrawing(), true);
    line->EliminateMatrix();
    // A tool width of 0 leaves the clone with the width of its template.
    if (m_contourWidth != 0.0)
        line->SetContourWidth(m_contourWidth);
    line->SetStroke(m_stroke);
    // The tool's fill is given only to a line that is already filled, so an open line does not
    // gain one.
    if (line->GetFilled())
        line->SetFill(m_fill);
    line->SetLayer(m_layer);
    const double normalize = GetDrawing() ? GetDrawing()->GetNormalizeScale() : 1.0;
    for (d2aCanvasObject* end : {line->GetBegin(), line->GetEnd()}) {
        if (end && end->CheckMask(normalizeEndObject)) {
            // The flag is cleared along with the scaling, so that an end is brought to the
            // drawing's scale once and not again.
            end->SetSpecificFlags(false, normalizeEndObject);
            end->Scale(normalize, normalize);
        }
    }
    // From here on the clone is the object in the drawing; if it was not started, no command text
    // is sent and no vertex submitted.
    if (!StartNewObject(line.Get(), false))
        return;
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aPolylineL);
    if (copy)
        copy->SetContourWidth(m_contourWidth);
    m_points = copy ? copy->GetSegments() : nullptr;
    TheGeneralGlobal->SendCommandTextF("polyline");
    if (copy)
        copy->SetRoot(GetDrawing(), true);
    // As in StartPolygon, the figure receives one vertex by command and the rubber band two
    // directly, the second being the moving one. Here the index also follows m_reverse.
    if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->Submit(new d2aCommand_AddPoint(line.Get(), x, y, m_reverse ? 0 : -1, true), true);
    InsertPoint(new d2aLineSegment(x, y));
    TheGeneralGlobal->SendCommandTextF("addpoint %f %f ", x, y);
    m_movingSegment = new d2aLineSegment(x, y);
    InsertPoint(m_movingSegment.Get());
    m_lastPoint = wxPoint2DDouble(x, y);
    RestrictFrom(x, y);
    m_pending = true;
}

void d2aDrawPolylineLTool::OnMouseEvent(wxMouseEvent& event)
{
    // Only the press that starts a line is handled here. Skipped events reach the polygon tool's
    // handler through the base event table, and it adds the vertices, moves the free one and ends
    // the figure.
    if (!GetActive() || GetBusy() || event.GetEventType() != wxEVT_LEFT_DOWN) {
        event.Skip();
        return;
    }
    TakeMouse(event);
    StartPolyline(m_xWorld, m_yWorld);
}

void d2aDrawPolylineLTool::OnDoEvent(d2aCommandProcessorEvent& event)
{
    // Passes the event to the polygon tool's handler, where a cursor command starts or extends the
    // figure from m_templateObject, which is the polyline template here.
    event.Skip();
}

void d2aDrawPolylineLTool::OnComEvent(d2aComEvent& event)
{
    if (!m_styleFromHabitat || event.GetId() != d2aHabitat::PathTypeChanged) {
        // The contour width is followed by the draw tool's handler.
        event.Skip();
        return;
    }
    d2aHabitat* habitat = GetHabitat();
    // A path type change between gestures is consumed without touching the template.
    if (!GetBusy() || !habitat)
        return;
    // Both objects are changed, so that the finished line has the path type the rubber band shows.
    for (d2aCanvasObject* object : {m_original.Get(), m_canvasobject.Get()})
        if (auto* line = wxDynamicCast(object, d2aPolylineL)) {
            line->SetPathType(habitat->GetPathType());
            line->SetPending(true);
        }
}
