#include <derav2a/canvas/src/sttool2/d2aDragOrgTool.h>

#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/general/d2aRefMap.h>

wxIMPLEMENT_CLASS(d2aDragOrgTool, d2aDragTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDragOrgTool, d2aDragTool)
    EVT_MOUSE_EVENTS(d2aDragOrgTool::OnMouseEvent)
    EVT_CHAR(d2aDragOrgTool::OnChar)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aDragOrgTool::d2aDragOrgTool(d2aStToolContr* controller)
    : d2aDragTool(controller)
{
    m_snapSourceFeatures = 0;
    m_snapFeatureMask = 0;
}

d2aDragOrgTool::~d2aDragOrgTool() = default;

bool d2aDragOrgTool::CreateToolObjects()
{
    d2aCanvasObject* parent = GetParentObject();
    if (!m_original || !parent)
        return false;
    m_canvasobject = m_original;
    if (m_original->GetSelectable() && m_original->GetSelected()) {
        m_original->SetPendingSelect(true);
        m_original->SetSelected(false);
    }
    m_original->SetSnapTo(false);
    if (m_connectionGenerator) {
        // Without a copy the wires follow the object itself, changed in place
        // and recorded for undo when the move is committed.
        m_savedInPlace = m_connectionGenerator->GetInPlace();
        m_connectionGenerator->SetInPlace(true);
        m_inPlaceSet = true;
        d2aSmrtPtr<d2aRefMap> refs = new d2aRefMap();
        d2aCanvasObjectList moved;
        moved.push_back(m_original);
        m_original->SetBin(false);
        m_connectionGenerator->PrepareForRerouteWires(parent, moved, true, false, false, true, this,
                                                      refs.Get());
        refs->LinkReferences(true);
        m_wiresPrepared = true;
    }
    m_pending = true;
    return true;
}

void d2aDragOrgTool::MoveCopyTo(double x, double y)
{
    if (!m_original)
        return;
    const d2aAffineMatrix before = m_original->GetTransformMatrix();
    if (d2aRestrictionEngine* engine = GetRestrictionEngine()) {
        m_original->SetPosXY(x, y, false);
        wxPoint2DDouble vertex;
        double dx = 0;
        double dy = 0;
        if (engine->RestrictObject(m_original.Get(), vertex, dx, dy, d2aRestrictionEngine::AllButAngles)) {
            x += dx;
            y += dy;
        }
    }
    m_original->SetPosXY(x, y, false);
    m_original->SetPending(true);
    if (m_original->GetTransformMatrix() == before)
        return;
    if (m_connectionGenerator && m_wiresPrepared) {
        if (d2aDrawingPart* part = GetDrawingPart())
            m_connectionGenerator->GeneratePinsToConnectObject(part, GetParentObject(), m_original.Get());
        m_connectionGenerator->RerouteWires(false, true);
    }
    m_pending = true;
}

void d2aDragOrgTool::FinishBusyMode(bool closeCommandGroup)
{
    if (!GetBusy())
        return;
    d2aSmrtPtr<d2aDragOrgTool> keepTool(this);
    d2aCanvasObjectPtr original = m_original;
    original->SetDoConnect(m_originalDoConnect);
    // The object moved itself; the step records the move from where it
    // started, so that undo puts it back.
    const d2aAffineMatrix moved = original->GetTransformMatrix();
    RestoreOriginalMatrix();
    if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->Submit(
            new d2aCommand_SetCanvasProperty(original.Get(), d2aCanvasObject::PropIdTransformMatrix, moved),
            true);
    CommitWires();
    RestoreInPlace();
    ReleaseCapture();
    d2aStTool::FinishBusyMode(closeCommandGroup);
}

void d2aDragOrgTool::AbortBusyMode()
{
    d2aDragTool::AbortBusyMode();
    RestoreInPlace();
}

void d2aDragOrgTool::RestoreInPlace()
{
    if (m_inPlaceSet && m_connectionGenerator)
        m_connectionGenerator->SetInPlace(m_savedInPlace);
    m_inPlaceSet = false;
}

void d2aDragOrgTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    TakeMousePoint(event);
    const wxEventType type = event.GetEventType();
    if (!GetBusy()) {
        IdleMouse(event, [this] { StartInPlace(); });
        return;
    }
    if (type == wxEVT_LEFT_UP) {
        WriteCursorPosition();
        FinishBusyMode(true);
        return;
    }
    if (type == wxEVT_RIGHT_DOWN) {
        event.Skip();
        return;
    }
    MoveCopyTo(m_xObjectStart + m_xWorld - m_xMouseStart, m_yObjectStart + m_yWorld - m_yMouseStart);
}

void d2aDragOrgTool::StartInPlace()
{
    d2aCanvasObject* hit = HitObject(m_xWorld, m_yWorld);
    m_original = hit && hit->GetDraggable() ? hit : nullptr;
    if (m_original && EnterBusyMode()) {
        m_xMouseStart = m_xWorld;
        m_yMouseStart = m_yWorld;
        RestrictFrom(m_xObjectStart, m_yObjectStart);
    } else if (!GetBusy()) {
        m_original = nullptr;
    }
}

void d2aDragOrgTool::OnChar(wxKeyEvent& event)
{
    if (!GetBusy()) {
        event.Skip();
        return;
    }
    double mx = 0;
    double my = 0;
    if (ArrowKeyMove(event.GetKeyCode(), mx, my)) {
        m_xWorld += mx;
        m_yWorld += my;
    } else {
        event.Skip();
    }
    MoveCopyTo(m_xWorld, m_yWorld);
    if (d2aDrawingPart* part = GetDrawingPart())
        part->Update(d2aUPD_DRAWING | d2aUPD_AREAS | d2aUPD_BLIT);
    WarpPointerTo(m_xWorld, m_yWorld);
}
