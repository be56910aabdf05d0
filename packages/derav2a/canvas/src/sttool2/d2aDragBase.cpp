/*
 * Supplies the shared parts of tools that drag with the mouse: hit test, hover cursor, target
 * position, capture and the handling of prepared wires. Capture and wires are each guarded by a
 * flag, so that derived tools may ask for the release or the commit from several exits and it
 * still runs once. The derived tools set the start positions before they use DragTarget.
 */
#include <derav2a/canvas/src/sttool2/d2aDragBase.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/canvas/src/sttool/d2aZoomTool.h>

#include <wx/window.h>

d2aDragBase::d2aDragBase(d2aStToolContr* controller) : d2aStTool(controller)
{
    if (controller)
        SetEventHandler(controller->GetFixedStyleEventHandler());
    SetToolCursor(wxCursor(wxCURSOR_ARROW));
    SetBusyCursor(d2aDrawToolCursor(d2aCURSOR_DRAG, wxCURSOR_HAND));
}

d2aDragBase::~d2aDragBase() = default;

void d2aDragBase::EnforceMinimumOffset(double&, double&) {}

bool d2aDragBase::InsideVisibleArea(double x, double y) const
{
    const d2aDrawer2D* drawer = GetDrawer2D();
    // Without a drawer there is no area to test, and the drop counts as inside. Points on the
    // border count as inside too.
    if (!drawer)
        return true;
    return drawer->GetVisibleMinX() <= x && x <= drawer->GetVisibleMaxX() && drawer->GetVisibleMinY() <= y &&
           y <= drawer->GetVisibleMaxY();
}

d2aCanvasObject* d2aDragBase::HitObject(double x, double y) const
{
    d2aDrawingPart* part = GetDrawingPart();
    return part ? part->IsHitWorld(x, y, 0x7fff) : nullptr;
}

void d2aDragBase::ShowHoverCursor(double x, double y)
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!part)
        return;
    d2aCanvasObject* hit = HitObject(x, y);
    part->SetCursor(hit && hit->GetDraggable() ? d2aDrawToolCursor(d2aCURSOR_HAND, wxCURSOR_HAND)
                                               : m_toolcursor);
}

// Works from the start positions instead of adding up single steps, so rounding and snapping do
// not accumulate. An object at (100, 50) grabbed at (110, 60) goes to (120, 45) when the mouse is
// at (130, 55).
wxPoint2DDouble d2aDragBase::DragTarget(double x, double y)
{
    double dx = x - m_xMouseStart;
    double dy = y - m_yMouseStart;
    EnforceMinimumOffset(dx, dy);
    return wxPoint2DDouble(m_xObjectStart + dx, m_yObjectStart + dy);
}

// Needs m_canvasobject, so it can run only after the tool objects exist. The window is asked first
// because wxWidgets does not allow a window to capture the mouse twice.
void d2aDragBase::Capture()
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!part || !m_canvasobject || m_captured || !m_holdsMouse)
        return;
    part->SetCorridorCapture(part->GetShowObject(), m_canvasobject.Get());
    if (wxWindow* window = part->GetDisplayWindow(); window && !window->HasCapture())
        window->CaptureMouse();
    m_captured = true;
}

void d2aDragBase::ReleaseCapture()
{
    if (!m_captured)
        return;
    // Cleared before anything is released, so a nested call finds nothing left to do.
    m_captured = false;
    d2aDrawingPart* part = GetDrawingPart();
    if (!part)
        return;
    part->SetCorridorCapture(nullptr, nullptr);
    if (wxWindow* window = part->GetDisplayWindow(); window && window->HasCapture())
        window->ReleaseMouse();
}

void d2aDragBase::CommitWires()
{
    if (!m_wiresPrepared)
        return;
    m_wiresPrepared = false;
    if (m_connectionGenerator)
        m_connectionGenerator->RerouteWires(true, true);
}

void d2aDragBase::AbortAndCloseGroup()
{
    if (GetBusy()) {
        wxASSERT_MSG(m_original, "m_original");
        AbortBusyMode();
    }
    // Looked at after the abort, which may already have dealt with the group.
    if (m_commandgroup)
        CloseCommandGroup();
}

void d2aDragBase::AnswerPushOver(d2aComEvent& event)
{
    if (!GetBusy() || event.GetId() != sig_toolBeforePush) {
        event.Skip();
        return;
    }
    // An event without a property or object gives null here, which is no zoom tool, and so
    // finishes the placement.
    d2aObject* pushed = event.GetProperty() ? event.GetProperty()->GetRefObject() : nullptr;
    d2aSmrtPtr<d2aDragBase> keep(this);
    if (wxDynamicCast(pushed, d2aZoomTool))
        SetHalted(true);
    else
        FinishBusyMode(true);
    m_pending = true;
}

void d2aDragBase::ClearCurrentObject()
{
    if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->SetCurrentObject(nullptr);
}
