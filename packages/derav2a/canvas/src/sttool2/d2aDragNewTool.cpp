/*
 * Clones the template at the world mouse point and takes the clone through busy mode as the drag's
 * original. StartPlacing sets the original and its parent before EnterBusyMode, and clears the
 * original again if busy mode does not begin. FinishBusyMode submits the matrix, adds the object,
 * connects it, records it and commits the wires, in that order, before busy mode ends.
 */
#include <derav2a/canvas/src/sttool2/d2aDragNewTool.h>

#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>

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
        // Row 2 holds the translation, so the pivot is the object's own position: it turns in
        // place instead of swinging about the origin.
        matrix.Rotate(degrees, matrix.GetValue(2, 0), matrix.GetValue(2, 1));
        object.SetTransformMatrix(matrix);
        object.SetPending(true);
    }

} // namespace

d2aDragNewTool::d2aDragNewTool(d2aStToolContr* controller, d2aCanvasObject* templateObject,
                               const d2aMenuIdItem& item)
    : d2aPlacingTool(controller), m_template(templateObject)
{
    m_initiatingMenuId = &item;
}

d2aDragNewTool::~d2aDragNewTool() = default;

void d2aDragNewTool::AdjustRenderOptions()
{
    d2aDragTool::AdjustRenderOptions();
    m_showTarget = false;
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
        // The box need not start at the position, so that offset is taken out first. With the
        // mouse at x 100, position 10, box minimum 4 and width 20, x becomes 100 + 6 - 10 = 96,
        // and the box spans 90 to 110.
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

void d2aDragNewTool::FinishBusyMode(bool)
{
    if (!GetBusy())
        return;
    // Keeps the tool alive to the end of this method, even if a call below drops another reference
    // to it.
    d2aSmrtPtr<d2aDragNewTool> keepTool(this);
    d2aCanvasObjectPtr object = m_original;
    // Must come before the GetDoConnect test below, which reads this flag.
    object->SetDoConnect(m_originalDoConnect);
    ReleaseCapture();
    ReleaseOriginalLinks();
    SubmitCopyMatrix(object.Get());
    AddNewObject(object.Get());
    if (m_connectAfterDrop && GetParentObject() && object->GetDoConnect() && m_connectionGenerator)
        m_connectionGenerator->ConnectToPinsOfObject(GetParentObject(), object.Get(), GetHitMargin());
    SelectAndRecordNewObject();
    CommitWires();
    d2aStTool::FinishBusyMode(true);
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
    // Other keys, and '9' while idle, go on to the next handler.
    event.Skip();
}
