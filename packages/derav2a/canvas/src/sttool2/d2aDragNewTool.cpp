#include <derav2a/canvas/src/sttool2/d2aDragNewTool.h>

#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/canvas/src/sttool/d2aZoomTool.h>

#include <wx/translation.h>
#include <wx/window.h>

wxIMPLEMENT_CLASS(d2aDragNewTool, d2aDragTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDragNewTool, d2aDragTool)
    EVT_ENTER_WINDOW(d2aDragNewTool::OnEnterWindow)
    EVT_MOUSE_EVENTS(d2aDragNewTool::OnMouseEvent)
    EVT_COM_EVENT(d2aDragNewTool::OnComEvent)
    EVT_CHAR(d2aDragNewTool::OnChar)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // Deep, the template's own links and references left out.
    constexpr d2aCloneOptions newObjectOptions = 0xC7;

    void TurnAboutOwnPosition(d2aCanvasObject & object, double degrees)
    {
        d2aAffineMatrix matrix = object.GetTransformMatrix();
        matrix.Rotate(degrees, matrix.GetValue(2, 0), matrix.GetValue(2, 1));
        object.SetTransformMatrix(matrix);
        object.SetPending(true);
    }

} // namespace

d2aDragNewTool::d2aDragNewTool(d2aStToolContr* controller, d2aCanvasObject* templateObject,
                               const d2aMenuIdItem& item)
    : d2aDragTool(controller), m_template(templateObject)
{
    m_initiatingMenuId = &item;
}

d2aDragNewTool::~d2aDragNewTool() = default;

wxString d2aDragNewTool::GetCommandGroupName() const
{
    return _("Create new object");
}

void d2aDragNewTool::AdjustRenderOptions()
{
    d2aDragTool::AdjustRenderOptions();
    m_showTarget = false;
}

bool d2aDragNewTool::EnterBusyMode()
{
    if (!d2aDragTool::EnterBusyMode())
        return false;
    // The new object follows the mouse without holding it.
    ReleaseCapture();
    return true;
}

void d2aDragNewTool::StartPlacing()
{
    if (!m_template)
        return;
    d2aCanvasObjectPtr object = wxDynamicCast(m_template->Clone(newObjectOptions), d2aCanvasObject);
    if (!object)
        return;
    if (m_centreOnMouse) {
        const d2aBoundingBox& box = object->GetBbox();
        const wxPoint2DDouble at = object->GetPosition();
        object->SetPosXY(m_xWorld - (box.GetMinX() - at.m_x) - box.GetWidth() / 2,
                         m_yWorld - (box.GetMinY() - at.m_y) - box.GetHeight() / 2);
    } else {
        object->SetPosXY(m_xWorld, m_yWorld);
    }
    object->SetRoot(GetDrawing(), true);
    m_parentKept = GetParentObject();
    object->SetParent(m_parentKept.Get());
    m_original = object;
    if (EnterBusyMode()) {
        m_xMouseStart = m_xWorld;
        m_yMouseStart = m_yWorld;
    } else {
        m_original = nullptr;
    }
}

void d2aDragNewTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!GetActive()) {
        event.Skip();
        return;
    }
    TakeMousePoint(event);
    if (!GetBusy()) {
        StartPlacing();
        return;
    }
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DOWN)
        return;
    if (type == wxEVT_RIGHT_DOWN) {
        event.Skip();
        return;
    }
    d2aSmrtPtr<d2aDragNewTool> keep(this);
    d2aDragTool::OnMouseEvent(event);
    if (type == wxEVT_LEFT_UP)
        if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->SetCurrentObject(nullptr);
}

void d2aDragNewTool::FinishBusyMode(bool)
{
    if (!GetBusy())
        return;
    d2aSmrtPtr<d2aDragNewTool> keepTool(this);
    d2aCanvasObjectPtr object = m_original;
    object->SetDoConnect(m_originalDoConnect);
    ReleaseCapture();
    ReleaseOriginalLinks();
    if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
        processor->Submit(new d2aCommand_SetCanvasProperty(object.Get(),
                                                           d2aCanvasObject::PropIdTransformMatrix,
                                                           m_canvasobject->GetTransformMatrix()),
                          true);
    AddNewObject(object.Get());
    if (m_connectAfterDrop && GetParentObject() && object->GetDoConnect() && m_connectionGenerator)
        m_connectionGenerator->ConnectToPinsOfObject(GetParentObject(), object.Get(), GetHitMargin());
    SelectAndRecordNewObject();
    CommitWires();
    d2aStTool::FinishBusyMode(true);
}

void d2aDragNewTool::DoStopTool(bool abort)
{
    if (GetBusy()) {
        wxASSERT_MSG(m_original, "m_original");
        AbortBusyMode();
    }
    if (m_commandgroup)
        CloseCommandGroup();
    d2aDragTool::DoStopTool(abort);
}

bool d2aDragNewTool::Rotate(bool positive)
{
    if (GetBusy()) {
        const double degrees = positive ? 90 : -90;
        if (m_canvasobject)
            TurnAboutOwnPosition(*m_canvasobject, degrees);
        if (m_template)
            TurnAboutOwnPosition(*m_template, degrees);
        m_pending = true;
    }
    return true;
}

void d2aDragNewTool::OnChar(wxKeyEvent& event)
{
    if (GetBusy() && event.GetKeyCode() == '9') {
        Rotate(true);
        return;
    }
    event.Skip();
}

void d2aDragNewTool::OnEnterWindow(wxMouseEvent& event)
{
    if (wxWindow* window = GetDisplayWindow(); window && wxWindow::FindFocus() != window)
        window->SetFocus();
    event.Skip();
}

void d2aDragNewTool::OnComEvent(d2aComEvent& event)
{
    if (!GetBusy() || event.GetId() != sig_toolBeforePush) {
        event.Skip();
        return;
    }
    d2aObject* pushed = event.GetProperty() ? event.GetProperty()->GetRefObject() : nullptr;
    d2aSmrtPtr<d2aDragNewTool> keep(this);
    if (wxDynamicCast(pushed, d2aZoomTool))
        SetHalted(true);
    else
        FinishBusyMode(true);
    m_pending = true;
}
