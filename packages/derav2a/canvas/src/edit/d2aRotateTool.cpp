/*
 * Turns one object about a fixed centre while the left button is held, then records the whole turn
 * as one matrix command. The press picks the object and sets the start matrix and the centre.
 * Motion and arrow keys go through TurnTo, which writes the object's matrix directly and moves the
 * stored point on; the release goes through Commit. The stored point ties the steps together: the
 * next turn is measured from it, and the idle handler draws the guide line to it. Abort, Commit
 * and Space all rely on the start matrix saved at the press.
 */
#include <derav2a/canvas/src/edit/d2aRotateTool.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aSLine.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <wx/translation.h>
#include <wx/window.h>

#include <cmath>
#include <numbers>

wxIMPLEMENT_CLASS(d2aRotateTool, d2aStTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aRotateTool, d2aStTool)
    EVT_CHAR(d2aRotateTool::OnChar)
    EVT_MOUSE_EVENTS(d2aRotateTool::OnMouseEvent)
    EVT_IDLE(d2aRotateTool::OnIdle)
    EVT_KEY_DOWN(d2aStTool::OnKeyDown)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // The snap kinds a turning point takes.
    constexpr std::uint32_t rotateSnapKinds = 0x1c00000;

    // Gives radians from -pi to pi, and 0 when the point lies on the centre. That case is common:
    // a press without Shift makes the press point itself the centre, so the first move is measured
    // from angle 0. Press at (10, 10) and move to (10, 15), and the object turns by 90 degrees at
    // once.
    double AngleFrom(double cx, double cy, double x, double y)
    {
        return x == cx && y == cy ? 0.0 : std::atan2(y - cy, x - cx);
    }

} // namespace

d2aRotateTool::d2aRotateTool(d2aStToolContr* controller) : d2aStTool(controller)
{
    if (controller)
        SetEventHandler(controller->GetFixedStyleEventHandler());
    SetBusyCursor(d2aDrawToolCursor(d2aCURSOR_ROTATE, wxCURSOR_CROSS));
    SetAnnotation(true);
}

d2aRotateTool::~d2aRotateTool() = default;

wxString d2aRotateTool::GetCommandGroupName() const
{
    return _("Rotate object");
}

bool d2aRotateTool::EnterBusyMode()
{
    // The base class goes first: if it refuses, nothing has been captured that would need
    // releasing.
    if (!d2aStTool::EnterBusyMode())
        return false;
    if (d2aDrawingPart* part = GetDrawingPart()) {
        part->SetCorridorCapture(m_canvasobject.Get(), m_canvasobject.Get());
        if (wxWindow* window = part->GetDisplayWindow(); window && !window->HasCapture()) {
            window->CaptureMouse();
            m_captured = true;
        }
    }
    return true;
}

void d2aRotateTool::Render()
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!GetBusy() || !part || !part->GetDrawer2D())
        return;
    part->RenderAllPasses(d2aRENDER_TOOL_DECORATION, 1);
    if (!m_annotateString.empty())
        part->GetDrawer2D()->DeviceDrawAnnotation(m_annotateString, m_xAnnotation, m_yAnnotation, m_font);
}

// Gives back what EnterBusyMode took. The mouse is released only if this tool captured it and the
// window still holds it, since wxWidgets asserts on a release without a capture.
void d2aRotateTool::ReleaseCapture()
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!part)
        return;
    part->SetCorridorCapture(nullptr, nullptr);
    if (wxWindow* window = part->GetDisplayWindow(); m_captured && window && window->HasCapture())
        window->ReleaseMouse();
    m_captured = false;
}

// The argument is ignored and true is passed on, so a caller's false has no effect. Nothing is
// submitted here: Commit and the Space key submit their matrix command first, while the group is
// still open.
void d2aRotateTool::FinishBusyMode(bool)
{
    if (!GetBusy())
        return;
    ReleaseCapture();
    m_canvasobject = nullptr;
    d2aStTool::FinishBusyMode(true);
}

void d2aRotateTool::AbortBusyMode()
{
    if (!GetBusy())
        return;
    ReleaseCapture();
    // The object turned itself; it goes back to where it started.
    if (m_canvasobject) {
        // A direct write is enough, because TurnTo submits no commands that would need undoing. It
        // has to come before m_canvasobject is cleared.
        m_canvasobject->SetTransformMatrix(m_startMatrix);
        m_canvasobject->SetPending(true);
    }
    m_canvasobject = nullptr;
    d2aStTool::AbortBusyMode();
}

// Turns the object by the step from the stored point to the new one, on top of its current matrix.
// Matrix and stored point must therefore advance together: pointer angles of 10, 30 and 45 degrees
// give turns of 20 and 15, which add up to 35.
void d2aRotateTool::TurnTo(double x, double y)
{
    if (!m_canvasobject)
        return;
    if (d2aRestrictionEngine* engine = GetRestrictionEngine())
        engine->RestrictPoint(x, y, rotateSnapKinds);
    const double a0 = AngleFrom(m_xCentre, m_yCentre, m_xStored, m_yStored);
    const double a1 = AngleFrom(m_xCentre, m_yCentre, x, y);
    // This is the pointer's direction from the centre, shown in the annotation, and not the amount
    // the object has turned.
    m_angle = a1 * 180 / std::numbers::pi;
    double d = a1 - a0;
    // Brings the step into the range above 0 up to a full turn. From 170 to -170 degrees the
    // difference is -340, which becomes 20, the short way across the jump in atan2. An unchanged
    // angle becomes a full turn, which leaves the object as it was.
    if (d <= 0)
        d += 2 * std::numbers::pi;
    d2aAffineMatrix matrix = m_canvasobject->GetTransformMatrix();
    // Turned by d from the pointer's last angle to its new one, the way
    // the pointer went: the centre form of the matrix turns positive angles
    // counter-clockwise, as the angles from atan2 count.
    matrix.Rotate(d * 180 / std::numbers::pi, m_xCentre, m_yCentre);
    m_canvasobject->SetTransformMatrix(matrix);
    m_canvasobject->SetPending(true);
    m_xStored = x;
    m_yStored = y;
    m_pending = true;
}

void d2aRotateTool::Commit()
{
    d2aCanvasObjectPtr object = m_canvasobject;
    WriteCursorPosition();
    const d2aAffineMatrix turned = object->GetTransformMatrix();
    // The drag has already written the turned matrix, so the start matrix goes back first. The
    // command then runs from the state before the drag and covers the whole turn.
    object->SetTransformMatrix(m_startMatrix);
    object->SetPending(true);
    if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->Submit(
            new d2aCommand_SetCanvasProperty(object.Get(), d2aCanvasObject::PropIdTransformMatrix, turned),
            true);
    FinishBusyMode(true);
}

void d2aRotateTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    TakeMouse(event);
    const wxEventType type = event.GetEventType();
    d2aDrawingPart* part = GetDrawingPart();
    d2aSmrtPtr<d2aRotateTool> keep(this);
    if (!GetBusy()) {
        if (type == wxEVT_MOTION && !event.ButtonIsDown(wxMOUSE_BTN_ANY) && part) {
            part->SetCursor(part->IsHitWorld(m_xWorld, m_yWorld, 0x7fff)
                                ? d2aDrawToolCursor(d2aCURSOR_HAND, wxCURSOR_HAND)
                                : m_toolcursor);
        } else if (type == wxEVT_LEFT_DOWN && part) {
            double x = m_xWorld;
            double y = m_yWorld;
            if (d2aRestrictionEngine* engine = GetRestrictionEngine())
                engine->RestrictPoint(x, y, d2aRestrictionEngine::AllButAngles);
            if (d2aHabitat* habitat = GetHabitat())
                habitat->SetCursorPosition(wxPoint2DDouble(x, y));
            // The hit test takes the unsnapped point, since snapping can move x and y off the
            // object under the pointer. The snapped point serves as centre and stored point.
            d2aCanvasObject* hit = part->IsHitWorld(m_xWorld, m_yWorld, 0x7fff);
            m_canvasobject = hit && hit->GetDraggable() ? hit : nullptr;
            if (!m_canvasobject || !EnterBusyMode()) {
                m_canvasobject = nullptr;
                return;
            }
            m_startMatrix = m_canvasobject->GetTransformMatrix();
            m_centreIsOrigin = event.ShiftDown();
            // With Shift the object turns about the offset held in its own matrix, otherwise about
            // the snapped press point. The centre then stays fixed for the whole drag.
            m_xCentre = m_centreIsOrigin ? m_startMatrix.GetValue(2, 0) : x;
            m_yCentre = m_centreIsOrigin ? m_startMatrix.GetValue(2, 1) : y;
            m_xStored = x;
            m_yStored = y;
            m_angle = AngleFrom(m_xCentre, m_yCentre, x, y) * 180 / std::numbers::pi;
            if (d2aRestrictionEngine* engine = GetRestrictionEngine()) {
                // The snapping in TurnTo gets the turning centre as its reference point.
                engine->SetPointToRestrictTo(wxPoint2DDouble(m_xCentre, m_yCentre));
                engine->SignalChange();
            }
            return;
        }
        event.Skip();
        return;
    }
    if (type == wxEVT_LEFT_UP) {
        // The release adds no turn of its own: the world point goes back to the last one TurnTo
        // used before Commit writes the cursor position.
        m_xWorld = m_xStored;
        m_yWorld = m_yStored;
        Commit();
        return;
    }
    // A motion event at an unchanged pixel must not turn the object, or it would pull it back to
    // the pointer after an arrow key has turned it.
    if (type == wxEVT_MOTION && wxPoint(m_mouseX, m_mouseY) != m_lastPixel) {
        TurnTo(m_xWorld, m_yWorld);
        m_lastPixel = wxPoint(m_mouseX, m_mouseY);
        return;
    }
    event.Skip();
}

void d2aRotateTool::OnChar(wxKeyEvent& event)
{
    if (!GetBusy() || !m_canvasobject) {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    if (key == WXK_SPACE) {
        // Space gives the object back its orientation at the press, as one
        // step of the history: undo turns it to where Space found it.
        d2aCanvasObjectPtr object = m_canvasobject;
        object->SetVisible(true);
        if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->Submit(new d2aCommand_SetCanvasProperty(
                                  object.Get(), d2aCanvasObject::PropIdTransformMatrix, m_startMatrix),
                              true);
        FinishBusyMode(true);
        return;
    }
    double sx = 0;
    double sy = 0;
    GetKeyStep(sx, sy);
    double x = m_xStored;
    double y = m_yStored;
    // An arrow sets one coordinate to a step beside the centre and keeps the other. With centre
    // (0, 0), stored point (5, 5), steps of 1 and no snapping, Right gives (1, 5), from 45 to
    // about 78.7 degrees; a second Right changes nothing, and Up then gives (1, 1), back at 45.
    switch (key) {
    case WXK_LEFT:
        x = m_xCentre - sx;
        break;
    case WXK_RIGHT:
        x = m_xCentre + sx;
        break;
    case WXK_UP:
        y = m_yCentre + sy;
        break;
    case WXK_DOWN:
        y = m_yCentre - sy;
        break;
    default:
        event.Skip();
        return;
    }
    if (d2aDrawingPart* part = GetDrawingPart())
        part->SetCursor(wxCursor(wxCURSOR_CROSS));
    TurnTo(x, y);
}

void d2aRotateTool::OnIdle(wxIdleEvent& event)
{
    // The feedback waits for idle time, so several turns in a row build the guide line only once,
    // from the latest stored point.
    if (GetBusy() && m_pending) {
        DropDecorObjects();
        d2aSmrtPtr<d2aSLine> line = new d2aSLine(m_xCentre, m_yCentre, m_xStored, m_yStored);
        line->SetStroke(d2aStroke(*wxRED, 0, d2aSTROKE_SOLID));
        line->SetRoot(GetDrawing(), true);
        AddDecorationObject(line.Get());
        if (d2aDrawingPart* part = GetDrawingPart(); part && part->GetDrawer2D()) {
            const wxPoint at = part->WorldToDevice(m_xStored, m_yStored);
            // Snapping or an arrow key can leave the stored point away from the real pointer, so
            // the mouse pixel is set to the end of the line before the annotation is placed.
            m_mouseX = at.x;
            m_mouseY = at.y;
        }
        PlaceAnnotation(wxString::Format("angle %6.3f", m_angle));
        m_pending = false;
    }
    event.Skip();
}
