/*
 * Lets the user drag a rectangle with the left button and makes that area the view of the tool's
 * drawing part. OnMouseEvent drives it: a press calls StartBand, motion stretches the rectangle,
 * and release calls FinishBand, which saves the visible area on the controller's zoom stack before
 * changing the mapping. A left double click calls the controller's Zoomout instead. The rectangle
 * in m_canvasobject is a decoration and lives only while the tool is busy.
 */
#include <derav2a/canvas/src/sttool/d2aZoomTool.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/translation.h>

#include <cmath>

wxIMPLEMENT_CLASS(d2aZoomTool, d2aStTool);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aZoomTool, d2aStTool)
    EVT_CHAR(d2aZoomTool::OnChar)
    EVT_MOUSE_EVENTS(d2aZoomTool::OnMouseEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    wxCursor ZoomToolCursor(int id, wxStockCursor stock)
    {
        // Without the globals or an art provider the stock cursor serves, so the tool can be
        // created before either exists.
        if (d2aCanvasGlobals && d2aCanvasGlobals->GetArtProvider())
            return d2aCanvasGlobals->GetArtProvider()->GetCursor(id);
        return wxCursor(stock);
    }

} // namespace

d2aZoomTool::d2aZoomTool(d2aStToolContr* controller) : d2aStTool(controller)
{
    // The fixed-style handler keeps the colours set below from being replaced by the habitat's on
    // a push.
    if (controller)
        SetEventHandler(controller->GetFixedStyleEventHandler());
    SetEditCheck(false);
    SetAnnotation(true);
    SetToolCursor(ZoomToolCursor(d2aCURSOR_MAGNIFIER, wxCURSOR_MAGNIFIER));
    SetBusyCursor(ZoomToolCursor(d2aCURSOR_CROSS, wxCURSOR_CROSS));
    d2aDrawingPart* part = GetDrawingPart();
    // With alpha the band is a light tint: 50 of 255 is about 20 percent opaque, its outline about
    // 65. Without alpha such a fill would hide the drawing, so only a dashed black outline is
    // used.
    if (part && part->DrawerHasAlpha()) {
        SetFill(d2aFill(wxColour(66, 159, 235, 50), d2aFILL_SOLID));
        SetStroke(d2aStroke(wxColour(66, 159, 235, 165), 2, d2aSTROKE_LONG_DASH));
    } else {
        SetFill(*d2aStockFillTransparent);
        SetStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_LONG_DASH));
    }
}

d2aZoomTool::d2aZoomTool(const d2aZoomTool& other) : d2aStTool(other)
{
    // The copy uses the same handler object as the original, not one of its own.
    SetEventHandler(other.GetEventHandler());
}

d2aZoomTool::~d2aZoomTool() = default;

d2aObject* d2aZoomTool::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return new d2aZoomTool(*this);
}

wxString d2aZoomTool::GetCommandGroupName() const
{
    return _("Zoom objects");
}

void d2aZoomTool::UpdateStatusText()
{
    auto* rect = wxDynamicCast(m_canvasobject.Get(), d2aRect);
    if (!rect)
        return;
    // The sizes keep their sign: a drag from x 10 to x 4 shows a width of -6.000.
    PlaceAnnotation(wxString::Format("w %6.3f h %6.3f", rect->GetWidth(), rect->GetHeight()));
}

void d2aZoomTool::Render()
{
    d2aDrawingPart* part = GetDrawingPart();
    if (!GetBusy() || !m_canvasobject || !part || !part->GetDrawer2D())
        return;
    part->RenderAllPasses(d2aRENDER_TOOL_DECORATION, 1);
    if (m_annotation && !m_annotateString.empty())
        part->GetDrawer2D()->DeviceDrawAnnotation(m_annotateString, m_xAnnotation, m_yAnnotation, m_font);
}

void d2aZoomTool::StartBand()
{
    // Starts with no size at the pressed point. That point stays the rectangle's position for the
    // whole drag.
    auto* rect = new d2aRect(m_xWorld, m_yWorld, 0, 0, 0, 0);
    m_canvasobject = rect;
    AddDecorationObject(rect);
    rect->SetFill(GetFill());
    rect->SetStroke(GetStroke());
    rect->Update(3);
    m_pending = true;
    // A zoom changes the view only: no group in the drawing's history.
    if (!d2aBaseTool::EnterBusyModeNoGroup()) {
        // Busy mode was refused, so the band added above is taken back; otherwise it would remain
        // as a decoration with no drag to end it.
        DropDecorObjectsQuiet();
        m_canvasobject = nullptr;
    }
}

void d2aZoomTool::FinishBand()
{
    auto* rect = wxDynamicCast(m_canvasobject.Get(), d2aRect);
    d2aDrawingPart* part = GetDrawingPart();
    d2aDrawer2D* drawer = GetDrawer2D();
    if (!rect || !part || !drawer) {
        FinishBusyMode(true);
        return;
    }
    // Hidden first, so that the repaint after the zoom doesn't show the band.
    rect->SetVisible(false);
    const d2aAffineMatrix& m = drawer->GetUserToDevice();
    // Adding 0.5 before floor rounds to the nearest pixel: a width of 1.2 at a scale of 2 gives
    // floor(2.9) = 2.
    const double pixelsX = std::floor(m.GetValue(0, 0) * rect->GetWidth() + 0.5);
    const double pixelsY = std::floor(m.GetValue(1, 1) * rect->GetHeight() + 0.5);
    // Both sides must be under 3 pixels to count as a plain click; a band 1 pixel wide and 40 high
    // still zooms. This also drops the tiny band from the first click of a double click.
    if (std::fabs(pixelsX) < 3 && std::fabs(pixelsY) < 3) {
        if (wxWindow* window = part->GetDisplayWindow())
            window->Refresh(true);
        FinishBusyMode(true);
        return;
    }
    const d2aBoundingBox visible = drawer->GetVisibleBbox();
    // Must come before the mapping changes, since the box is the view to return to. The newest
    // view is at the front.
    m_stContr->GetZoomStack().push_front(visible);
    const wxPoint2DDouble at = rect->GetPosition();
    // The size is negative after a drag to the left or towards smaller y. From (10, 8) to (4, 2)
    // the width is -6, so minX is min(10, 4) = 4 and the width becomes 6.
    const double minX = std::min(at.m_x, at.m_x + rect->GetWidth());
    const double minY = std::min(at.m_y, at.m_y + rect->GetHeight());
    const double width = std::fabs(rect->GetWidth());
    const double height = std::fabs(rect->GetHeight());
    // The view of this tool's own part, whichever part is active.
    if (auto* canvas = wxDynamicCast(part->GetDisplayWindow(), d2aCanvas))
        canvas->SetMappingWidthHeight(minX, minY, width, height);
    else
        part->SetMappingWidthHeight(minX, minY, width, height);
    // The text carries two opposite corners, not a width and height: here 4, 2, 10 and 8.
    TheGeneralGlobal->SendCommandTextF("zoom %f %f %f %f", minX, minY, minX + width, minY + height);
    FinishBusyMode(true);
    DropDecorObjectsQuiet();
}

void d2aZoomTool::OnMouseEvent(wxMouseEvent& event)
{
    // Events pass on by default; the branches that call Skip(false) keep theirs.
    event.Skip();
    if (!GetActive())
        return;
    m_mouseX = event.GetX();
    m_mouseY = event.GetY();
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_LEFT_DCLICK && !GetBusy()) {
        event.Skip(false);
        m_stContr->Zoomout();
    } else if (type == wxEVT_LEFT_DOWN && !GetBusy()) {
        MouseToToolWorld(m_mouseX, m_mouseY, m_xWorld, m_yWorld);
        StartBand();
    } else if (type == wxEVT_MOTION && event.ButtonIsDown(wxMOUSE_BTN_ANY) && GetBusy()) {
        event.Skip(false);
        MouseToToolWorld(m_mouseX, m_mouseY, m_xWorld, m_yWorld);
        if (auto* rect = wxDynamicCast(m_canvasobject.Get(), d2aRect)) {
            const wxPoint2DDouble at = rect->GetPosition();
            // The signed difference lets the band grow in any direction from the pressed point;
            // FinishBand sorts the corners out.
            rect->SetWidth(m_xWorld - at.m_x);
            rect->SetHeight(m_yWorld - at.m_y);
        }
        m_pending = true;
    } else if (type == wxEVT_LEFT_UP && GetBusy()) {
        FinishBand();
    } else if (type == wxEVT_RIGHT_UP && GetBusy() && GetOneShot()) {
        // A right click during a drag stops the tool only when it was set to one shot.
        StopTool(false);
    }
}

void d2aZoomTool::OnChar(wxKeyEvent& event)
{
    // Keys during a drag go on unhandled. When idle, the key is kept only if the controller's
    // ViewKey took it.
    if (GetBusy() || !m_stContr || !m_stContr->ViewKey(event))
        event.Skip();
}
