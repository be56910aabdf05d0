/*
 * Creates the printout of a project view and runs the canvas that displays the view. The canvas
 * registers itself as the view's display window and shows the root object of the document's
 * drawing; its event handlers then keep zoom, scroll steps, the active part and the notebook tabs
 * in step with the view. m_view ties the two together until the view closes, after which it is
 * null and the handlers have to cope with that. The handlers for mapping and view events skip
 * them, so other handlers still receive them.
 */
#include "project/ZoView.h"

#include "model/ZoDrawing.h"
#include "platform/ZoOnScreen.h"
#include "project/AuiNotebookRegelungen.h"
#include "project/ZoDrawingPart.h"
#include "project/ZoPrintOut.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/docview/d2aView.h>
#include <derav2a/editor/d2aCanvasDocument.h>

wxIMPLEMENT_DYNAMIC_CLASS(ZoView, d2aCanvasView);
wxIMPLEMENT_CLASS(ZoViewCanvas, d2aCanvas);

wxPrintout* ZoView::OnCreatePrintout(std::uint16_t printKind, wxPageSetupDialogData* pageSetup)
{
    // The title stays empty unless printing the file name is switched on and there is a document
    // to take it from.
    const wxString title =
        GetPrintFileName() && GetDocument() ? GetDocument()->GetFilename().GetName() : wxString();
    return new ZoPrintOut(pageSetup, this, title, printKind, GetPrintNumber(), GetPrintStretched());
}

// clang-format off
wxBEGIN_EVENT_TABLE(ZoViewCanvas, d2aCanvas)
    EVT_MOUSEWHEEL(ZoViewCanvas::OnMouseWheel)
    wx__DECLARE_EVT1(d2aEVT_MAPPING_CHANGED, wxID_ANY, wxEventHandler(ZoViewCanvas::OnMappingChanged))
    EVT_D2A_VIEW(d2aEVT_VIEW_WINDOW_ACTIVATION, ZoViewCanvas::OnActivateView)
    EVT_D2A_CLOSE_VIEW(ZoViewCanvas::OnCloseView)
    EVT_D2A_VIEW(d2aEVT_VIEW_FILENAME_CHANGED, ZoViewCanvas::OnNameChanged)
    EVT_D2A_VIEW(d2aEVT_VIEW_TITLE_CHANGED, ZoViewCanvas::OnNameChanged)
wxEND_EVENT_TABLE();
// clang-format on

ZoViewCanvas::ZoViewCanvas(d2aView* view, ZoDrawingPart* part, wxWindow* parent, const wxSize& size)
    : d2aCanvas(part, parent, wxID_ANY, wxDefaultPosition, size, wxHSCROLL | wxVSCROLL | wxWANTS_CHARS),
      m_view(view)
{
    if (!view)
        return;
    auto* document = wxDynamicCast(view->GetDocument(), d2aCanvasDocument);
    wxASSERT_MSG(document, "wxStaticCast() used incorrectly");
    view->SetDisplayWindow(this);
    if (document && GetDrawingPart() && document->GetDrawing())
        GetDrawingPart()->SetShowObject(document->GetDrawing()->GetRootObject());
}

ZoViewCanvas::~ZoViewCanvas()
{
    // Another canvas may have become the view's display window since; its registration must not be
    // wiped out here.
    if (d2aView* view = m_view.Get(); view && view->GetDisplayWindow() == this)
        view->SetDisplayWindow(nullptr);
}

void ZoViewCanvas::PageScrollArea(const ZoDrawing& drawing, double& minX, double& minY, double& maxX,
                                  double& maxY)
{
    drawing.GetPageScrollArea(minX, minY, maxX, maxY);
}

void ZoViewCanvas::OnMouseWheel(wxMouseEvent& event)
{
    const bool up = event.GetWheelRotation() > 0;
    if (!event.AltDown()) {
        // The two factors nearly cancel: one notch up and one down give 0.66 * 1.5 = 0.99 of the
        // starting scale.
        ZoomAt(event.GetX(), event.GetY(), up ? 0.66 : 1.5);
        return;
    }
    d2aDrawer2D* drawer = GetDrawingPart() ? GetDrawingPart()->GetDrawer2D() : nullptr;
    if (!drawer)
        return;
    if (event.ShiftDown()) {
        // With Control the step is the scroll bar's thumb, in pixels, times the world units per
        // pixel, so about one visible width. Otherwise it is the step from OnMappingChanged, a
        // tenth of the visible width: 20 units when 200 are visible.
        const double step = event.ControlDown() ? GetThumbX() * drawer->GetUppX() : GetScrollStepX();
        ScrollWindowConstrained(up ? -step : step, 0);
        return;
    }
    const double step = event.ControlDown() ? GetThumbY() * drawer->GetUppY() : GetScrollStepY();
    // Towards smaller y with the y axis down, towards larger with it up.
    const double towards = drawer->GetYaxis() ? step : -step;
    ScrollWindowConstrained(0, up ? towards : -towards);
}

void ZoViewCanvas::OnMappingChanged(wxEvent& event)
{
    d2aDrawer2D* drawer = GetDrawingPart() ? GetDrawingPart()->GetDrawer2D() : nullptr;
    if (drawer && event.GetEventObject() == drawer) {
        // Adjusting the scroll bars may map again: that change must not
        // come back here.
        const bool enabled = GetEvtHandlerEnabled();
        SetEvtHandlerEnabled(false);
        SetScrollStepX(drawer->GetVisibleWidth() / 10);
        SetScrollStepY(drawer->GetVisibleHeight() / 10);
        // Puts back the state found on entry instead of plain true, so a canvas whose handler was
        // already off stays off.
        SetEvtHandlerEnabled(enabled);
    }
    event.Skip();
}

void ZoViewCanvas::OnActivateView(d2aViewEvent& event)
{
    if (event.GetActive() && event.GetView() == m_view.Get() && GetDrawingPart() &&
        GetDrawingPart()->GetDrawing() && d2aCanvasGlobals)
        d2aCanvasGlobals->SetActiveDrawingPart(GetDrawingPart());
    if (event.GetActive() && event.GetView() == m_view.Get()) {
        // The tab has to come forward first: the pending element is taken only if this canvas is
        // on screen, which a canvas behind another tab is not.
        BringProjectToFront();
        TakePendingUnderPointer();
    }
    event.Skip();
}

void ZoViewCanvas::TakePendingUnderPointer()
{
    // The pointer came in while the view was inactive (another project's
    // view beside it was the active one) and the library element stayed
    // armed; the click that activates the view brings it in, as coming in
    // would have done.
    auto* part = wxDynamicCast(GetDrawingPart(), ZoDrawingPart);
    wxPoint pointer;
    if (part && ZoIsOnScreen(*this) && wxFindWindowAtPointer(pointer) == this)
        part->TakePendingLibElement();
}

void ZoViewCanvas::BringProjectToFront()
{
    // A view activated behind another project's tab (its file handed over
    // again) brings its project's tab to the front; the project's own page
    // stays as the user left it.
    for (wxWindow* window = this; window && window->GetParent(); window = window->GetParent())
        if (auto* tabs = wxDynamicCast(window->GetParent(), AuiNotebookRegelungen)) {
            // The climb stops when the parent is the notebook, so window is the direct child that
            // the notebook knows as a page. Selecting is left out if that page is already in
            // front.
            const int page = tabs->GetPageIndex(window);
            if (page != wxNOT_FOUND && page != tabs->GetSelection())
                tabs->SetSelection(size_t(page));
            return;
        }
}

void ZoViewCanvas::OnCloseView(d2aCloseViewEvent& event)
{
    d2aDrawingPart* part = GetDrawingPart();
    // A close event without a view counts for this canvas too. Tools stop while the part still has
    // its object, and only then is the object taken away. The active part is cleared only if it is
    // this one, so another project's canvas stays active.
    if (part && (!event.GetView() || event.GetView() == m_view.Get())) {
        if (d2aToolContr* tools = part->GetCanvasToolContr())
            tools->StopAllTools(true);
        part->SetShowObject(nullptr);
        if (d2aCanvasGlobals && d2aCanvasGlobals->GetActiveDrawingPart() == part)
            d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
        // From here on the destructor and OnNameChanged find no view and leave it alone.
        m_view = nullptr;
    }
    event.Skip();
}

void ZoViewCanvas::OnNameChanged(d2aViewEvent& event)
{
    d2aView* view = m_view.Get();
    for (wxWindow* window = GetParent(); window && view; window = window->GetParent())
        if (auto* notebook = dynamic_cast<AuiNotebookRegelungen*>(window)) {
            // Only the nearest enclosing notebook is told; the search ends there.
            notebook->RenameDocumentTab(view->GetDocument());
            break;
        }
    event.Skip();
}

void ZoViewCanvas::OnUpdateView(d2aViewEvent& event)
{
    if (GetDrawingPart())
        GetDrawingPart()->Update(36);
    event.Skip();
}
