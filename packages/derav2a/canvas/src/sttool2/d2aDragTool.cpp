#include <derav2a/canvas/src/sttool2/d2aDragTool.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aRefMap.h>

#include <wx/translation.h>
#include <wx/window.h>

wxIMPLEMENT_CLASS(d2aDragTool, d2aStTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDragTool, d2aStTool)
    EVT_MOUSE_EVENTS(d2aDragTool::OnMouseEvent)
    EVT_CHAR(d2aDragTool::OnChar)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // Deep, with the copy pointing at the original and the original at its
    // copy, references resolved through the map.
    constexpr d2aCloneOptions dragCopyOptions = 0x1B5;

} // namespace

d2aDragTool::d2aDragTool(d2aStToolContr* controller, bool, double, double) : d2aDragBase(controller)
{
    SetFill(*d2aStockFillTransparent);
    SetStroke(d2aStroke(*wxRED, 1, d2aSTROKE_DOT));
    m_annotation = false;
    m_snapSourceFeatures = 0;
    m_snapFeatureMask = DragSnapFeatureMask;
}

d2aDragTool::~d2aDragTool() = default;

wxString d2aDragTool::GetCommandGroupName() const
{
    return _("Move object");
}

// ------------------------------------------------------------- services

void d2aDragTool::ShowCopyStatus()
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!m_canvasobject || !part)
        return;
    // The box as the copy stands now, its old and new areas redrawn.
    if (m_canvasobject->GetBbox().GetValid())
        part->AddPendingUpdateArea(m_canvasobject.Get(), m_canvasobject->GetBbox());
    m_canvasobject->Update(2);
    const d2aBoundingBox& box = m_canvasobject->GetBbox();
    if (box.GetValid())
        part->AddPendingUpdateArea(m_canvasobject.Get(), box);
    if (!box.GetValid())
        return;
    SetPositionStatus(box.GetMinX(), box.GetMinY());
    SetSizeStatus(box.GetWidth(), box.GetHeight());
}

void d2aDragTool::RestoreOriginalMatrix()
{
    if (m_original && m_original->GetTransformMatrix() != m_originalStartMatrix) {
        m_original->SetTransformMatrix(m_originalStartMatrix);
        m_original->SetPending(true);
    }
}

void d2aDragTool::ReleaseOriginalLinks()
{
    if (m_original)
        m_original->RemoveProperty(d2aCanvasObject::PropIdEditcopy, true);
}

void d2aDragTool::SubmitCopyMatrix(d2aCanvasObject* target)
{
    d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor();
    if (processor && target && m_canvasobject)
        processor->Submit(new d2aCommand_SetCanvasProperty(target, d2aCanvasObject::PropIdTransformMatrix,
                                                           m_canvasobject->GetTransformMatrix()),
                          true);
}

void d2aDragTool::ConnectDropped(d2aCanvasObject* dropped)
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!m_connectAfterDrop || !m_originalDoConnect || !m_connectionGenerator || !part || !dropped)
        return;
    // Neither the copy nor the object itself are partners of the drop.
    d2aCanvasObjectPtr copy = m_canvasobject;
    if (copy)
        copy->SetToolOwned(true);
    m_connectionGenerator->ConnectToPinsOfObject(part->GetShowObject(), dropped, GetHitMargin());
    if (copy)
        copy->SetToolOwned(false);
}

// ------------------------------------------------------------- the drag

bool d2aDragTool::StartDragging(int x, int y, d2aCanvasObject* hit)
{
    m_mouseX = x;
    m_mouseY = y;
    MouseToToolWorld(x, y, m_xWorld, m_yWorld);
    WriteCursorPosition();
    if (!hit || !hit->GetDraggable()) {
        m_original = nullptr;
        return false;
    }
    m_original = hit;
    if (!EnterBusyMode()) {
        m_original = nullptr;
        return false;
    }
    m_xMouseStart = m_xWorld;
    m_yMouseStart = m_yWorld;
    const d2aAffineMatrix& matrix = m_original->GetTransformMatrix();
    RestrictFrom(matrix.GetValue(2, 0), matrix.GetValue(2, 1));
    return true;
}

bool d2aDragTool::EnterBusyMode()
{
    if (!m_original)
        return false;
    m_originalStartMatrix = m_original->GetTransformMatrix();
    if (!d2aStTool::EnterBusyMode())
        return false;
    Capture();
    m_canvasobject->SetDoConnect(false);
    m_originalDoConnect = m_original->GetDoConnect();
    m_original->SetDoConnect(false);
    const d2aAffineMatrix& matrix = m_canvasobject->GetTransformMatrix();
    m_xObjectStart = matrix.GetValue(2, 0);
    m_yObjectStart = matrix.GetValue(2, 1);
    return true;
}

bool d2aDragTool::CreateToolObjects()
{
    d2aCanvasObject* parent = GetParentObject();
    if (!m_original || !parent)
        return false;
    m_original->DisConnectWith(m_original.Get(), wxEmptyString, true);
    d2aSmrtPtr<d2aRefMap> refs = new d2aRefMap();
    m_canvasobject = wxDynamicCast(m_original->Clone(dragCopyOptions, refs.Get()), d2aCanvasObject);
    if (!m_canvasobject)
        return false;
    if (m_canvasobject->GetSelectable() && m_canvasobject->GetSelected()) {
        m_canvasobject->SetPendingSelect(true);
        m_canvasobject->SetSelected(false);
    }
    m_original->SetSnapTo(false);
    AddEditobject(m_canvasobject.Get());
    AdjustRenderOptions();
    SetTargetVisible(m_showTarget);
    if (m_connectionGenerator) {
        d2aCanvasObjectList moved;
        moved.push_back(m_original);
        m_original->SetBin(false);
        m_connectionGenerator->PrepareForRerouteWires(parent, moved, true, false, false, true, this,
                                                      refs.Get());
        m_wiresPrepared = true;
    }
    refs->LinkReferences(true);
    m_pending = true;
    return true;
}

void d2aDragTool::MoveCopyTo(double x, double y)
{
    if (!m_canvasobject || !m_original)
        return;
    const d2aAffineMatrix before = m_canvasobject->GetTransformMatrix();
    SnapDraggedObject(m_canvasobject.Get(), m_original.Get(), x, y);
    m_canvasobject->SetPosXY(x, y, false);
    if (m_stContr && m_stContr->GetRenderMode() == 2) {
        m_original->SetPosXY(x, y, false);
        m_original->SetPending(true);
    }
    if (m_canvasobject->GetTransformMatrix() == before)
        return;
    m_canvasobject->SetPending(true);
    if (m_connectionGenerator && m_wiresPrepared) {
        if (d2aDrawingPart* part = GetDrawingPart())
            m_connectionGenerator->GeneratePinsToConnectObject(part, GetParentObject(), m_canvasobject.Get());
        m_connectionGenerator->RerouteWires(false, true);
    }
    m_pending = true;
}

void d2aDragTool::FinishBusyMode(bool)
{
    if (!GetBusy())
        return;
    d2aSmrtPtr<d2aDragTool> keepTool(this);
    d2aCanvasObjectPtr original = m_original;
    m_original->SetDoConnect(m_originalDoConnect);
    ReleaseCapture();
    RestoreOriginalMatrix();
    if (m_dropOutsideDeletes && !InsideVisibleArea(m_xWorld, m_yWorld)) {
        original->SetPending(true);
        if (original->GetVisible()) {
            original->SetVisible(false);
            original->SetPending(true);
        }
        CommitWires();
        if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->Submit(new d2aCommand_ReleaseObject(GetParentObject(), original.Get(), 1), true);
    } else {
        SubmitCopyMatrix(original.Get());
        CommitWires();
        ConnectDropped(original.Get());
    }
    ReleaseOriginalLinks();
    d2aStTool::FinishBusyMode(true);
}

void d2aDragTool::AbortBusyMode()
{
    if (!GetBusy())
        return;
    if (m_original) {
        m_original->SetDoConnect(m_originalDoConnect);
        RestoreOriginalMatrix();
    }
    ReleaseCapture();
    // The wires go back with the group's undo.
    CommitWires();
    ReleaseOriginalLinks();
    d2aStTool::AbortBusyMode();
}

// ---------------------------------------------------------------- events

void d2aDragTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    TakeMouse(event);
    const wxEventType type = event.GetEventType();
    if (!GetBusy()) {
        IdleMouse(event, [this] { StartDragging(m_mouseX, m_mouseY, HitObject(m_xWorld, m_yWorld)); });
        return;
    }
    if (type == wxEVT_LEFT_UP) {
        WriteCursorPosition();
        if (m_dropOutsideDeletes || InsideVisibleArea(m_xWorld, m_yWorld))
            FinishBusyMode(true);
        else
            AbortBusyMode();
        return;
    }
    if (type == wxEVT_RIGHT_DOWN) {
        event.Skip();
        return;
    }
    const wxPoint2DDouble to = DragTarget(m_xWorld, m_yWorld);
    MoveCopyTo(to.m_x, to.m_y);
    event.Skip();
    ShowCopyStatus();
}

void d2aDragTool::OnChar(wxKeyEvent& event)
{
    if (!GetBusy() || !m_canvasobject) {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    double mx = 0;
    double my = 0;
    if (ArrowKeyMove(key, mx, my)) {
        m_xWorld += mx;
        m_yWorld += my;
        MoveCopyTo(m_xWorld, m_yWorld);
        if (d2aDrawingPart* part = GetDrawingPart())
            part->Update(d2aUPD_DRAWING | d2aUPD_AREAS | d2aUPD_BLIT);
        WarpPointerTo(m_xWorld, m_yWorld);
        return;
    }
    if (key == '9') {
        d2aAffineMatrix matrix = m_canvasobject->GetTransformMatrix();
        matrix.Rotate(90, matrix.GetValue(2, 0), matrix.GetValue(2, 1));
        m_canvasobject->SetTransformMatrix(matrix);
        m_canvasobject->SetPending(true);
        m_pending = true;
        return;
    }
    if (key == WXK_DELETE)
        return;
    event.Skip();
}
