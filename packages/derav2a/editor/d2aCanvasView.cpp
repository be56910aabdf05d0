/*
 * Connects a canvas document's view to the canvas window that displays it. The drawing part is
 * looked up in the display window at each call, and events go to that window before the view's own
 * handling.
 */
#include <derav2a/editor/d2aCanvasView.h>

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/canvas/d2aCanvasSim.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/editor/d2aViewPrintout.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCanvasView, d2aView);

wxBEGIN_EVENT_TABLE(d2aCanvasView, d2aView) wxEND_EVENT_TABLE()

    d2aDrawingPart* d2aCanvasView::GetDrawingPart() const
{
    wxWindow* window = GetDisplayWindow();
    if (auto* canvas = wxDynamicCast(window, d2aCanvas))
        return canvas->GetDrawingPart();
    if (auto* canvas = wxDynamicCast(window, d2aCanvasSim))
        return canvas->GetDrawingPart();
    return nullptr;
}

void d2aCanvasView::OnDraw(wxDC&)
{
    wxFAIL_MSG("d2aCanvasView::OnDraw is not implemented, see d2aViewPrintout::OnPrintPage(int)");
}

bool d2aCanvasView::ProcessEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    // A disabled view refuses events except the two that set the enabled state; otherwise it could
    // not be switched on again through an event. The same test turns away events the window hands
    // back while the handler is disabled below.
    if ((!GetEvtHandlerEnabled() || !IsEnabled()) && type != d2aEVT_VIEW_SET_ENABLED &&
        type != d2aEVT_DOC_SET_VIEWS_ENABLED)
        return false;
    if (wxWindow* window = GetDisplayWindow()) {
        // The window may hand events back to its view; they must not loop.
        SetEvtHandlerEnabled(false);
        const bool handled = window->GetEventHandler()->ProcessEvent(event);
        SetEvtHandlerEnabled(true);
        if (handled)
            return true;
    }
    return d2aView::ProcessEvent(event);
}

wxPrintout* d2aCanvasView::OnCreatePrintout(std::uint16_t printKind, wxPageSetupDialogData* pageSetup)
{
    auto* document = wxDynamicCast(GetDocument(), d2aCanvasDocument);
    wxASSERT_MSG(document, "wxStaticCast() used incorrectly");
    // wxASSERT_MSG checks in debug builds only, so the document is tested again here; a document
    // of another kind gives an empty title.
    const wxString title = m_printTitle && document ? document->GetDescription() : wxString();
    const wxString file =
        m_printFileName && GetDocument() ? GetDocument()->GetFilename().GetFullPath() : wxString();
    return new d2aViewPrintout(pageSetup, this, title, file, printKind, m_printFrame, m_printNumber,
                               m_printStretched);
}
