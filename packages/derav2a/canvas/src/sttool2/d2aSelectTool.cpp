#include <derav2a/canvas/src/sttool2/d2aSelectTool.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/canvas/src/drawtools/d2aDrawToolCursors.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aKeypadKey.h>

#include <wx/translation.h>

#include <cmath>

wxIMPLEMENT_CLASS(d2aSelectTool, d2aStTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aSelectTool, d2aStTool)
    EVT_CHAR(d2aSelectTool::OnChar)
    EVT_MOUSE_EVENTS(d2aSelectTool::OnMouseEvent)
    EVT_KEY_DOWN(d2aSelectTool::OnKeyDown)
    EVT_KEY_UP(d2aSelectTool::OnKeyDown)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aSelectTool::d2aSelectTool(d2aStToolContr* controller)
    : d2aStTool(controller)
{
    if (controller)
        SetEventHandler(controller->GetFixedStyleEventHandler());
    SetToolCursor(d2aDrawToolCursor(d2aCURSOR_CROSS, wxCURSOR_CROSS));
    SetBusyCursor(d2aDrawToolCursor(d2aCURSOR_CROSS, wxCURSOR_CROSS));
    if (d2aCanvasGlobals && d2aCanvasGlobals->GetHabitat()) {
        SetStroke(d2aCanvasGlobals->GetHabitat()->GetSelectStroke());
        SetFill(d2aCanvasGlobals->GetHabitat()->GetSelectFill());
    }
    SetStyleFollow(false);
    SetEditCheck(false);
    SetAnnotation(true);
}

d2aSelectTool::~d2aSelectTool() = default;

wxString d2aSelectTool::GetCommandGroupName() const
{
    return _("Select object(s)");
}

bool d2aSelectTool::EnterBusyMode()
{
    if (!d2aBaseTool::EnterBusyModeNoGroup())
        return false;
    if (!CreateToolObjects()) {
        d2aBaseTool::AbortBusyMode();
        return false;
    }
    return true;
}

bool d2aSelectTool::CreateToolObjects()
{
    d2aSmrtPtr<d2aRect> band = new d2aRect(m_xWorld, m_yWorld, 0, 0, 0, 0);
    band->SetFill(m_fill);
    band->SetStroke(m_stroke);
    band->SetRoot(GetDrawing(), true);
    band->Update(2);
    band->SetPending(true);
    AddDecorationObject(band.Get());
    m_canvasobject = band.Get();
    return true;
}

void d2aSelectTool::UpdateStatusText()
{
    if (auto* band = wxDynamicCast(m_canvasobject.Get(), d2aRect))
        PlaceAnnotation(wxString::Format("w %6.3f h %6.3f", band->GetWidth(), band->GetHeight()));
}

d2aCommand* d2aSelectTool::SelectionCommand(bool shift, bool& skip)
{
    auto* band = wxDynamicCast(m_canvasobject.Get(), d2aRect);
    d2aDrawer2D* drawer = GetDrawer2D();
    d2aDrawingPart* part = GetDrawingPart();
    if (!band || !drawer || !part)
        return nullptr;
    band->SetVisible(false);
    band->SetPending(true);
    const double width = drawer->WorldToDeviceXRel(band->GetWidth());
    const double height = drawer->WorldToDeviceYRel(band->GetHeight());
    if (std::fabs(width) < 3 && std::fabs(height) < 3) {
        if (m_standardStyle && !shift)
            DeselectAll();
        d2aCanvasObject* hit = part->IsHitWorld(m_xWorld, m_yWorld, 0x7fff);
        if (!hit) {
            skip = !GetOneShot();
            return nullptr;
        }
        bool value = true;
        if (m_standardStyle)
            value = shift ? !hit->GetSelected() : true;
        else
            value = !(shift || hit->GetSelected());
        return new d2aCommand_SetSelectFlag(hit, value);
    }
    const wxPoint2DDouble at = band->GetPosition();
    d2aCommand_Select::Args args;
    args.x1 = std::min(at.m_x, at.m_x + band->GetWidth());
    args.y1 = std::min(at.m_y, at.m_y + band->GetHeight());
    args.x2 = std::max(at.m_x, at.m_x + band->GetWidth());
    args.y2 = std::max(at.m_y, at.m_y + band->GetHeight());
    args.menuOption = true;
    for (bool& option : args.toolOptions)
        option = true;
    // Objects of every layer are candidates: the band names no layer.
    args.onlyThisLayer = false;
    if (m_standardStyle) {
        if (!shift)
            DeselectAll();
        args.mode = d2aCommand_Select::SelectInRect;
    } else {
        args.mode = shift ? d2aCommand_Select::DeselectInRect : d2aCommand_Select::SelectInRect;
    }
    return new d2aCommand_Select(GetParentObject(), args);
}

void d2aSelectTool::OnMouseEvent(wxMouseEvent& event)
{
    if (!TakeMouseIfActive(event))
        return;
    const wxEventType type = event.GetEventType();
    d2aDrawingPart* part = GetDrawingPart();
    if (!GetBusy()) {
        if (type == wxEVT_MOTION && !event.ButtonIsDown(wxMOUSE_BTN_ANY)) {
            if (part)
                part->SetCursor(part->IsHitWorld(m_xWorld, m_yWorld, 0x7fff)
                                    ? d2aDrawToolCursor(d2aCURSOR_HAND, wxCURSOR_HAND)
                                    : m_toolcursor);
            event.Skip();
        } else if (type == wxEVT_LEFT_DCLICK) {
        } else if (type == wxEVT_LEFT_DOWN) {
            if (EnterBusyMode())
                event.Skip();
        } else {
            event.Skip();
        }
        return;
    }
    if (type == wxEVT_MOTION && event.ButtonIsDown(wxMOUSE_BTN_ANY)) {
        if (auto* band = wxDynamicCast(m_canvasobject.Get(), d2aRect)) {
            const wxPoint2DDouble at = band->GetPosition();
            band->SetWidth(m_xWorld - at.m_x);
            band->SetHeight(m_yWorld - at.m_y);
            band->SetPending(true);
        }
        m_pending = true;
        return;
    }
    if (type != wxEVT_LEFT_UP) {
        event.Skip();
        return;
    }
    d2aSmrtPtr<d2aSelectTool> keep(this);
    bool skip = false;
    d2aSmrtPtr<d2aCommand> command = SelectionCommand(event.ShiftDown(), skip);
    if (command)
        if (d2aCanvasCommandProcessor* processor = GetCanvasCommandProcessor())
            processor->Submit(command.Get(), false);
    m_pending = true;
    FinishBusyMode(false);
    if (part)
        part->Update(d2aUPD_DRAWING | d2aUPD_AREAS | d2aUPD_BLIT);
    if (skip)
        event.Skip();
}

void d2aSelectTool::OnChar(wxKeyEvent& event)
{
    if (GetBusy() || !m_stContr) {
        event.Skip();
        return;
    }
    if (event.GetKeyCode() == WXK_RETURN) {
        m_stContr->Zoomout();
    } else if (d2aKeypadKey(event) == WXK_NUMPAD_SUBTRACT) {
        if (m_stContr->GetZoomStack().empty())
            m_stContr->Zoomout();
        else
            m_stContr->ZoomUndo();
    } else {
        event.Skip();
    }
}

void d2aSelectTool::OnKeyDown(wxKeyEvent& event)
{
    if (GetActive() && event.ShiftDown())
        return;
    event.Skip();
}
