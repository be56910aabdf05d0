/*
 * Paints two rectangles, the drawing's extent and the view's visible area, both scaled by one
 * factor to fit the window. OnPaint collects the boxes from the view's document and drawer, and
 * Rectangles does the arithmetic without touching any window. Nothing is cached: a size or mapping
 * change just asks for a full repaint. The view is held by a plain pointer that OnCloseView
 * clears.
 */
#include <derav2a/editor/d2aZoomedView.h>

#include <derav2a/artbase/d2aBoundingBox.h>
#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/docview/d2aDocviewEvents.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aCanvasView.h>

#include <wx/dcclient.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(d2aZoomedView, wxWindow);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aZoomedView, wxWindow)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_REFRESH_VIEWS, d2aZoomedView::OnUpdateViews)
    wx__DECLARE_EVT1(d2aEVT_MAPPING_CHANGED, wxID_ANY, wxEventHandler(d2aZoomedView::OnMappingChanged))
    EVT_PAINT(d2aZoomedView::OnPaint)
    EVT_SIZE(d2aZoomedView::OnSize)
    EVT_D2A_CLOSE_VIEW(d2aZoomedView::OnCloseView)
wxEND_EVENT_TABLE()
    // clang-format on

    d2aZoomedView::d2aZoomedView(wxWindow* parent, wxWindowID id, d2aCanvasView* view, const wxPoint& pos,
                                 const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style), m_view(view)
{
}

// In a client of 200 by 100, a drawing of 50 by 50 starting at (10, 10) is limited by the height:
// the factor is 2 and the extent 100 by 100. A visible area of 20 by 10 at (20, 15) is then shown
// at (20, 10), 40 by 20 in size.
std::optional<std::pair<wxRect, wxRect>>
d2aZoomedView::Rectangles(wxSize client, const d2aBoundingBox& drawing, const d2aBoundingBox& visible)
{
    const double cw = std::max(client.GetWidth(), 1);
    const double ch = std::max(client.GetHeight(), 1);
    const double dw = drawing.GetValid() ? drawing.GetWidth() : 0;
    const double dh = drawing.GetValid() ? drawing.GetHeight() : 0;
    // An empty drawing, or a line, has no proportions to show.
    if (!(dw > 0) || !(dh > 0))
        return std::nullopt;
    wxRect extent;
    double factor = 0;
    // True when the drawing fitted to the full width leaves height to spare; otherwise the height
    // sets the factor.
    if (ch > cw * dh / dw) {
        extent = wxRect(0, 0, static_cast<int>(cw), static_cast<int>(cw * dh / dw));
        factor = cw / dw;
    } else {
        extent = wxRect(0, 0, static_cast<int>(ch * dw / dh), static_cast<int>(ch));
        factor = ch / dh;
    }
    // The visible area stands where it lies in the drawing.
    const wxRect shown(static_cast<int>((visible.GetMinX() - drawing.GetMinX()) * factor),
                       static_cast<int>((visible.GetMinY() - drawing.GetMinY()) * factor),
                       static_cast<int>(visible.GetWidth() * factor),
                       static_cast<int>(visible.GetHeight() * factor));
    // The visible rectangle is not clipped: a view that shows more than the drawing gives one that
    // reaches past the extent, with a negative origin where it starts before the drawing.
    return std::pair{extent, shown};
}

void d2aZoomedView::OnPaint(wxPaintEvent&)
{
    // The paint dc is made before any early return, since a paint handler has to create one even
    // when it draws nothing.
    wxPaintDC dc(this);
    if (!m_view || m_view->IsClosed())
        return;
    auto* document = wxDynamicCast(m_view->GetDocument(), d2aCanvasDocument);
    d2aDrawing* drawing = document ? document->GetDrawing() : nullptr;
    d2aDrawingPart* part = m_view->GetDrawingPart();
    d2aDrawer2D* drawer = part ? part->GetDrawer2D() : nullptr;
    if (!drawing || !drawing->GetRootObject() || !drawer)
        return;
    const d2aBoundingBox visible(drawer->GetVisibleMinX(), drawer->GetVisibleMinY(), drawer->GetVisibleMaxX(),
                                 drawer->GetVisibleMaxY());
    const auto rectangles = Rectangles(GetClientSize(), drawing->GetRootObject()->GetBbox(), visible);
    if (!rectangles)
        return;
    dc.DrawRectangle(rectangles->first);
    // DrawRectangle also fills with the dc's brush, so the visible area comes second; drawn first,
    // it would be covered by the extent.
    dc.DrawRectangle(rectangles->second);
}

void d2aZoomedView::OnSize(wxSizeEvent&)
{
    // The factor depends on the client size, so both rectangles change and the old ones must be
    // erased.
    Refresh(true);
}

void d2aZoomedView::OnMappingChanged(wxEvent&)
{
    Refresh(true);
}

void d2aZoomedView::OnUpdateViews(d2aDocumentEvent& event)
{
    // Having no view is allowed here; a view that is set must belong to a canvas document.
    wxASSERT_MSG(!m_view || wxDynamicCast(m_view->GetDocument(), d2aCanvasDocument),
                 "wxStaticCast() used incorrectly");
    event.Skip();
}

void d2aZoomedView::OnCloseView(d2aCloseViewEvent& event)
{
    // Closing events of other views leave the pointer alone. Skipping the event lets further
    // handlers see it.
    if (event.GetEventObject() == m_view)
        m_view = nullptr;
    event.Skip();
}
