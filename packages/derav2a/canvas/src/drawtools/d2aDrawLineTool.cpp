/*
 * Draws a straight line from m_xs, m_ys to m_xe, m_ye, and these four values lead while both line
 * objects follow them. Start puts both ends at the pointer, Follow moves the second end with the
 * mouse, OnChar shifts one or both ends by a step, and Finish gives the result to the new line.
 * ClickMoveClick decides when a mouse event runs which of the first, second and last steps.
 */
#include <derav2a/canvas/src/drawtools/d2aDrawLineTool.h>

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <cmath>

wxIMPLEMENT_CLASS(d2aDrawLineTool, d2aStDrawTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDrawLineTool, d2aStDrawTool)
    EVT_KEY_DOWN(d2aDrawLineTool::OnKeyDown)
    EVT_CHAR(d2aDrawLineTool::OnChar)
    EVT_MOUSE_EVENTS(d2aDrawLineTool::OnMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aDrawLineTool::d2aDrawLineTool(d2aStToolContr* controller, d2aEndsLine* templateObject)
    : d2aStDrawTool(controller), m_templateObject(templateObject)
{
    d2aSetDrawToolCursors(*this);
    // A given template brings its own style and ends, so the habitat's defaults below are not
    // applied to it.
    if (m_templateObject) {
        TakeStyleOf(*m_templateObject);
        return;
    }
    // Start clones the template without a check, so the tool needs one at all times.
    m_templateObject = new d2aEndsLine();
    if (d2aHabitat* habitat = GetHabitat()) {
        m_templateObject->SetEndScaleX(habitat->GetEndScaleX());
        m_templateObject->SetEndScaleY(habitat->GetEndScaleY());
        m_templateObject->SetBegin(habitat->GetLineBegin());
        m_templateObject->SetEnd(habitat->GetLineEnd());
        m_templateObject->SetPathType(habitat->GetPathType());
    }
    m_contourWidth = HabitatContourWidth();
    m_templateObject->SetContourWidth(m_contourWidth);
}

d2aDrawLineTool::~d2aDrawLineTool() = default;

void d2aDrawLineTool::UpdateStatusText()
{
    auto* line = wxDynamicCast(m_canvasobject.Get(), d2aSLine);
    d2aDrawingPart* part = GetDrawingPart();
    if (!line || !part || !part->GetDrawer2D())
        return;
    // The area is refreshed before the text and its place change, to clear the old annotation, and
    // again afterwards to show the new one.
    RefreshAnnotationArea();
    m_annotateString = wxString::Format("x %6.3f y %6.3f l %6.3f", m_xe, m_ye, line->GetLength());
    wxCoord width = 0;
    wxCoord height = 0;
    GetTextExtent(m_annotateString, &width, &height);
    const wxPoint end = part->WorldToDevice(m_xe, m_ye);
    // The text sits one text height to the right of the line's end and above it: an end at pixel
    // 200, 100 and a height of 14 give 214, 86.
    m_xAnnotation = end.x + height;
    m_yAnnotation = end.y - height;
    RefreshAnnotationArea();
}

void d2aDrawLineTool::NormalizeEnds(d2aEndsLine& line) const
{
    d2aDrawing* drawing = GetDrawing();
    const double scale = drawing ? drawing->GetNormalizeScale() : 1.0;
    for (d2aCanvasObject* end : {line.GetBegin(), line.GetEnd()}) {
        if (!end || !end->GetFlag(d2aCanvasOFlags::Reserved35))
            continue;
        // Clearing the flag keeps a second call from scaling the end again; at a scale of 2 it
        // would otherwise grow fourfold. Only the clone's ends are touched, so the template keeps
        // its flag for the next line.
        end->SetReserved35(false);
        end->Scale(scale, scale);
    }
}

void d2aDrawLineTool::Start()
{
    m_xs = m_xe = m_xWorld;
    m_ys = m_ye = m_yWorld;
    // Clone option 1: the end objects are the line's own.
    d2aSmrtPtr<d2aEndsLine> line(
        static_cast<d2aEndsLine*>(m_templateObject->Clone(d2aCanvasObject::CloneDeep | 1)));
    line->Translate(m_xWorld, m_yWorld);
    line->SetPending(true);
    line->EliminateMatrix();
    // The tool's current style replaces whatever the clone brought from the template.
    line->SetContourWidth(m_contourWidth);
    line->SetStroke(m_stroke);
    line->SetFill(m_fill);
    line->SetLayer(m_layer);
    NormalizeEnds(*line);
    StartNewObject(line.Get(), false);
}

// The new line takes the points the user sees, those of the arrow keys
// included.
void d2aDrawLineTool::Finish()
{
    TheGeneralGlobal->SendCommandTextF("line %f %f %f %f", m_xs, m_ys, m_xe, m_ye);
    if (auto* line = wxDynamicCast(m_original.Get(), d2aSLine))
        line->SetPosXY12(m_xs, m_ys, m_xe, m_ye, true);
    FinishCreation();
}

void d2aDrawLineTool::OnKeyDown(wxKeyEvent& event)
{
    // Space is consumed here, so no character event follows it. Other keys must be skipped, or the
    // arrow keys would not reach OnChar.
    if (GetBusy() && event.GetKeyCode() == WXK_SPACE) {
        Finish();
        return;
    }
    event.Skip();
}

void d2aDrawLineTool::Follow()
{
    // The end is taken from the pointer alone, which drops earlier arrow key steps unless the
    // pointer was moved along with them, as OnChar does.
    m_xe = m_xWorld;
    m_ye = m_yWorld;
    for (d2aCanvasObject* object : {m_canvasobject.Get(), m_original.Get()})
        if (auto* line = wxDynamicCast(object, d2aSLine))
            line->SetPosXY12(m_xs, m_ys, m_xe, m_ye, true);
    m_pending = true;
}

void d2aDrawLineTool::OnMouseEvent(wxMouseEvent& event)
{
    ClickMoveClick(
        event, [this] { Start(); }, [this] { Follow(); }, [this] { Finish(); });
}

void d2aDrawLineTool::OnChar(wxKeyEvent& event)
{
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aSLine);
    if (!GetBusy() || !copy) {
        event.Skip();
        return;
    }
    double dx = 0;
    double dy = 0;
    // Another key is passed on, but the pointer still goes to the end.
    if (!ArrowKeyMove(event.GetKeyCode(), dx, dy))
        event.Skip();
    m_xe += dx;
    m_ye += dy;
    // With a step of 5 in x, a line from 0, 0 to 20, 10 becomes 5, 0 to 25, 10; with Control it
    // becomes 0, 0 to 25, 10.
    if (!event.ControlDown()) {
        m_xs += dx;
        m_ys += dy;
    }
    // Only the copy moves; the new line follows at the next motion or the
    // finish.
    copy->EliminateMatrix();
    copy->SetPosXY12(m_xs, m_ys, m_xe, m_ye, true);
    // The pointer goes to the new end so that the next mouse motion continues from there and does
    // not pull the line back.
    WarpPointerTo(m_xe, m_ye);
    m_pending = true;
}
