/*
 * Builds a path of cubic segments from presses, drags and releases. The path in the drawing holds
 * only fixed segments, while the shown copy holds the same ones plus a rubber segment at its end,
 * so the copy is one segment longer. Start sets this up, Pull reshapes the rubber, ReleaseButton
 * fixes it and adds a new one, and an undo or redo restores the arrangement. Three flags (pressed,
 * dragging, released after a drag) tell a plain click from a curve pulled out by its handles.
 * Guides are drawn at idle time from the same rubber segment.
 */
#include <derav2a/canvas/src/drawtools/d2aDrawVPathTool.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/translation.h>

#include <cstdlib>

wxIMPLEMENT_CLASS(d2aDrawVPathTool, d2aStDrawTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDrawVPathTool, d2aStDrawTool)
    EVT_IDLE(d2aDrawVPathTool::OnIdle)
    EVT_CHAR(d2aDrawVPathTool::OnChar)
    EVT_MOUSE_EVENTS(d2aDrawVPathTool::OnMouseEvent)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_UNDONE, d2aDrawVPathTool::OnUndoRedo)
    EVT_D2A_COMMAND_PROCESSOR(d2aEVT_COMMAND_REDONE, d2aDrawVPathTool::OnUndoRedo)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // Both handles and the end lie on the one point, so the curve has no extent until Pull moves
    // them.
    d2aVpathCBCurveSegment* VPathToolCurve(double x, double y)
    {
        return new d2aVpathCBCurveSegment(x, y, x, y, x, y, d2aPATHSEG_CBCURVETO, d2aPATHSEG_END_OPEN);
    }

} // namespace

d2aDrawVPathTool::d2aDrawVPathTool(d2aStToolContr* controller, d2aVectorPath* templateObject)
    : d2aStDrawTool(controller), m_templateObject(templateObject)
{
    d2aSetDrawToolCursors(*this);
    m_contourWidth = HabitatContourWidth();
}

d2aDrawVPathTool::~d2aDrawVPathTool() = default;

wxString d2aDrawVPathTool::GetCommandGroupName() const
{
    return _("Draw polygon");
}

void d2aDrawVPathTool::SetMode(int mode)
{
    // Stepping past 2 wraps round to 0: 0 shows the control polygon, 1 the box, 2 nothing.
    m_mode = mode > 2 ? 0 : mode;
    if (m_canvasobject)
        m_pending = true;
}

d2aVpath* d2aDrawVPathTool::CopySegments() const
{
    auto* copy = wxDynamicCast(m_canvasobject.Get(), d2aVectorPath);
    return copy ? copy->GetSegments() : nullptr;
}

void d2aDrawVPathTool::TakeRubberFromCopy()
{
    // The last segment is the rubber and the one before it is the last fixed. With a single
    // segment m_lastFixed is null, and then Press and ReleaseButton do nothing.
    d2aVpath* segments = CopySegments();
    m_rubber = segments && !segments->empty() ? segments->Item(segments->size() - 1) : nullptr;
    m_lastFixed = segments && segments->size() > 1 ? segments->Item(segments->size() - 2) : nullptr;
}

void d2aDrawVPathTool::SnapToPoint()
{
    if (d2aRestrictionEngine* engine = GetRestrictionEngine()) {
        // The value has to be in place before SignalChange, which tells the engine to take it up.
        d2aRestrictionEngine::PropIdPointToSnap->SetValue(engine, wxPoint2DDouble(m_xWorld, m_yWorld));
        engine->SignalChange();
    }
}

void d2aDrawVPathTool::Start()
{
    WriteCursorPosition();
    d2aSmrtPtr<d2aVectorPath> path;
    if (m_templateObject) {
        path = static_cast<d2aVectorPath*>(m_templateObject->Clone(clone_deep));
        path->Translate(m_xWorld, m_yWorld);
        path->SetPending(true);
        // The points added below are world coordinates, so the translation must not remain as a
        // matrix on the path.
        path->EliminateMatrix();
    } else {
        path = new d2aVectorPath();
        path->SetContourWidth(m_contourWidth);
        path->SetStroke(m_stroke);
        path->SetFill(m_fill);
        path->SetLayer(m_layer);
    }
    if (!StartNewObject(path.Get(), false))
        return;
    path->SetRoot(GetDrawing(), true);
    path->GetSegments()->MoveTo(m_xWorld, m_yWorld);
    // Path and copy both get the start point, but only the copy gets the rubber curve.
    if (d2aVpath* segments = CopySegments()) {
        segments->MoveTo(m_xWorld, m_yWorld);
        segments->push_back(VPathToolCurve(m_xWorld, m_yWorld));
        TakeRubberFromCopy();
    }
    TheGeneralGlobal->SendCommandTextF("polygon");
    TheGeneralGlobal->SendCommandTextF("addpoint %f %f", m_xWorld, m_yWorld);
    m_px = m_cx = m_xWorld;
    m_py = m_cy = m_yWorld;
    m_pending = true;
    m_pressed = m_releasedAfterDrag = m_dragging = false;
    SnapToPoint();
}

void d2aDrawVPathTool::Press()
{
    // Records where a press began, as the centre for mirroring the first handle. A press on the
    // last fixed point does not count, and once a drag has shaped the segment a further press
    // leaves the centre alone.
    if (!m_lastFixed)
        return;
    if (m_lastFixed->GetPoint() == wxPoint2DDouble(m_xWorld, m_yWorld)) {
        m_pressed = false;
    } else if (!m_dragging && !m_releasedAfterDrag) {
        m_pressed = true;
        m_cx = m_xWorld;
        m_cy = m_yWorld;
    }
}

void d2aDrawVPathTool::ReleaseButton(const wxMouseEvent& event)
{
    if (!m_lastFixed || m_lastFixed->GetPoint() == wxPoint2DDouble(m_xWorld, m_yWorld))
        return;
    // A drag that began on the last fixed point, such as one straight from the starting click, has
    // no recorded press. Its release only ends the shaping; the next click fixes the segment.
    if (m_dragging && !m_pressed) {
        m_pressed = m_releasedAfterDrag = true;
        m_cx = m_xWorld;
        m_cy = m_yWorld;
        return;
    }
    // Releasing after a normal drag keeps the handles and lets the end go on following the mouse.
    // A curve therefore takes a press, drag and release, then one more click to fix its end.
    if (m_dragging && m_pressed && !m_releasedAfterDrag) {
        m_releasedAfterDrag = true;
        return;
    }
    WriteCursorPosition();
    const wxPoint last = GetDrawingPart()->WorldToDevice(m_px, m_py);
    auto* path = wxDynamicCast(m_original.Get(), d2aVectorPath);
    d2aVpath* segments = CopySegments();
    // Points closer than 3 pixels to the last one add nothing.
    if (path && segments && m_rubber &&
        (std::abs(event.GetX() - last.x) >= 3 || std::abs(event.GetY() - last.y) >= 3)) {
        // The path gets its own clone, while the rubber object stays in the copy and becomes the
        // last fixed segment there. A fresh rubber then starts at the new point with all three
        // flags cleared.
        path->GetSegments()->push_back(m_rubber->Clone());
        path->SetPending(true);
        m_lastFixed = m_rubber;
        m_rubber = VPathToolCurve(m_xWorld, m_yWorld);
        segments->push_back(m_rubber.Get());
        m_px = m_xWorld;
        m_py = m_yWorld;
        m_pressed = m_releasedAfterDrag = m_dragging = false;
    }
    m_pending = true;
    SnapToPoint();
}

void d2aDrawVPathTool::Pull(bool buttonDown)
{
    auto* rubber = dynamic_cast<d2aVpathCBCurveSegment*>(m_rubber.Get());
    if (!rubber)
        return;
    if (!buttonDown) {
        // Without a button only the end moves, so handles pulled out earlier keep their shape.
        rubber->m_x = m_xWorld;
        rubber->m_y = m_yWorld;
        m_canvasobject->SetPending(true);
    } else {
        m_dragging = true;
        if (m_releasedAfterDrag) {
            rubber->m_x = m_xWorld;
            rubber->m_y = m_yWorld;
        } else {
            // The first handle mirrors the mouse about the press.
            rubber->m_ctrl1X = m_pressed ? 2 * m_cx - m_xWorld : m_xWorld;
            // With the press at (10, 10) and the mouse at (13, 14), the first handle is (7, 6),
            // the second (13, 14) and the end (14, 15). Without a recorded press both handles sit
            // on the mouse.
            rubber->m_ctrl1Y = m_pressed ? 2 * m_cy - m_yWorld : m_yWorld;
            rubber->m_ctrl2X = m_xWorld;
            rubber->m_ctrl2Y = m_yWorld;
            rubber->m_x = m_xWorld + 1;
            rubber->m_y = m_yWorld + 1;
        }
        m_canvasobject->SetPending(true);
    }
    m_original->SetPending(true);
    m_pending = true;
}

void d2aDrawVPathTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    TakeMousePoint(event);
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN && !GetBusy()) {
        Start();
    } else if (type == wxEVT_LEFT_DOWN) {
        Press();
    } else if (type == wxEVT_LEFT_UP && GetBusy()) {
        ReleaseButton(event);
    } else if (type == wxEVT_MOTION && GetBusy()) {
        Pull(event.ButtonIsDown(wxMOUSE_BTN_ANY));
        event.Skip();
    } else if (type == wxEVT_LEFT_DCLICK && GetBusy()) {
        // wxWidgets sends down, up, double click, up, so the first release has already been
        // through ReleaseButton. The rubber exists only in the copy and does not become part of
        // the path.
        WriteCursorPosition();
        TheGeneralGlobal->SendCommandTextF("end");
        FinishCreation();
    } else {
        event.Skip();
    }
}

void d2aDrawVPathTool::OnChar(wxKeyEvent& event)
{
    if (!GetBusy() || !m_canvasobject) {
        event.Skip();
        return;
    }
    // Tab steps the guide and the arrows nudge; any other key goes on to
    // the handlers after the tool. Whatever the key, the pointer is brought
    // back to the end of the segment being drawn.
    double dx = 0;
    double dy = 0;
    // After a Tab dx and dy are still 0, so the code below moves nothing and only redraws and
    // places the pointer.
    if (!TabStepsMode(event) && !ArrowKeyMove(event.GetKeyCode(), dx, dy))
        event.Skip();
    if (event.ControlDown()) {
        if (m_rubber) {
            m_rubber->m_x += dx;
            m_rubber->m_y += dy;
        }
    } else {
        // Only the copy moves; the path that will be kept stays.
        m_canvasobject->Translate(dx, dy);
        m_canvasobject->EliminateMatrix();
        // The pointers are taken again because removing the matrix may change the segments they
        // refer to.
        TakeRubberFromCopy();
    }
    if (m_rubber)
        WarpPointerTo(m_rubber->m_x, m_rubber->m_y);
    m_canvasobject->SetPending(true);
    m_pending = true;
}

void d2aDrawVPathTool::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!GetPending() || !GetBusy() || !m_canvasobject)
        return;
    // Old guides go first, so an invalid box or mode 2 leaves none on screen.
    DropDecorObjects();
    auto* rubber = dynamic_cast<d2aVpathCBCurveSegment*>(m_rubber.Get());
    // The control polygon joins the last fixed point, the two handles and the end, and appears
    // only once a drag has started.
    if (m_mode == 0 && rubber && m_lastFixed && m_dragging) {
        d2aSmrtPtr<d2aPolylineL> polygon = new d2aPolylineL();
        const wxPoint2DDouble from = m_lastFixed->GetPoint();
        polygon->AddPoint(from.m_x, from.m_y);
        polygon->AddPoint(rubber->m_ctrl1X, rubber->m_ctrl1Y);
        polygon->AddPoint(rubber->m_ctrl2X, rubber->m_ctrl2Y);
        polygon->AddPoint(rubber->m_x, rubber->m_y);
        polygon->SetVisible(true);
        polygon->SetFill(*d2aStockFillTransparent);
        polygon->SetStroke(d2aStroke(*wxRED, 0, d2aSTROKE_SOLID));
        m_guide = polygon.Get();
        AddDecorationObject(polygon.Get());
    } else if (m_mode == 1) {
        const d2aBoundingBox box = m_canvasobject->GetBbox();
        if (!box.GetValid())
            return;
        auto* frame = new d2aRect(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0, 0);
        frame->SetStroke(d2aStroke(*wxRED, 0, d2aSTROKE_DOT_DASH));
        frame->SetFill(*d2aStockFillTransparent);
        frame->SetRoot(GetDrawing(), true);
        AddDecorationObject(frame);
    }
}

// The copy is made again from the path as the history now has it, with
// the rubber segment at its end.
void d2aDrawVPathTool::OnUndoRedo(d2aCommandProcessorEvent& event)
{
    d2aVpath* segments = CopySegments();
    if (!GetBusy() || GetHalted() || !segments || segments->empty()) {
        event.Skip();
        return;
    }
    // The smart pointer keeps the rubber alive while the copy that held it is torn down. A clone
    // of it then goes to the end of the rebuilt copy, which restores the one extra segment.
    d2aSmrtPtr<d2aVpathSegment> rubber = segments->Item(segments->size() - 1);
    CleanupToolObjects();
    if (d2aDrawingPart* part = GetDrawingPart())
        part->Update(d2aUPD_DRAWING);
    CreateToolObjects();
    if (d2aVpath* rebuilt = CopySegments()) {
        rebuilt->push_back(rubber->Clone());
        TakeRubberFromCopy();
    }
}
