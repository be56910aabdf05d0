/*
 * Ties a document to the window that shows it and passes events between them. Document events
 * reach the view through the connections that SetDocument makes, and the handlers turn them into
 * view events for the window or into a repaint. Events sent to the view pass through ProcessEvent,
 * which filters them while the view is disabled. A view holds a reference to itself from
 * construction until Close succeeds. The printout draws through the same view, scaled to the
 * printer.
 */
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/docview/d2aView.h>
#include <derav2a/docview/d2aViewConnector.h>

#include <wx/dc.h>
#include <wx/window.h>

#include <initializer_list>

wxIMPLEMENT_ABSTRACT_CLASS(d2aView, d2aObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aDocumentPrintout, wxPrintout);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aView, d2aObject)
    EVT_D2A_CLOSE_VIEW(d2aView::OnCloseViewEvent)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_FILENAME_CHANGED, d2aView::OnDocFileNameChanged)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_TITLE_CHANGED, d2aView::OnDocTitleChanged)
    EVT_D2A_VIEW(d2aEVT_VIEW_SET_ENABLED, d2aView::OnSetEnabled)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_REFRESH_VIEWS, d2aView::OnRefreshViews)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_SET_VIEWS_ENABLED, d2aView::OnSetViewsEnabled)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_COLLECT_VIEWS, d2aView::OnCollectViews)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_DETACH_VIEWS, d2aView::OnDetachViews)
wxEND_EVENT_TABLE();
// clang-format on

d2aView::d2aView() : m_id(wxNewId())
{
    // Without this self-reference a view would go as soon as the last outside pointer let go;
    // Close gives it up.
    m_keepAlive = this;
}

d2aView::~d2aView()
{
    ReportDeletedWhileReferenced("deleting d2aView while referenced");
    if (d2aDocument* document = GetDocument())
        document->DisconnectEventAll(this);
    if (d2aDocumentCommandProcessor* processor = d2aDocviewProcessor()) {
        DisconnectEventAll(processor);
        processor->ForgetView(this);
    }
}

bool d2aView::SmrtPtrRelease()
{
    return ReleaseReference("d2aView::Release Negative reference count");
}

d2aObject* d2aView::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return nullptr;
}

d2aDocument* d2aView::GetDocument() const
{
    return static_cast<d2aDocument*>(m_document.Get());
}

d2aViewTemplate* d2aView::GetViewTemplate() const
{
    return static_cast<d2aViewTemplate*>(m_viewTemplate.Get());
}

void d2aView::SetViewTemplate(d2aViewTemplate* viewTemplate)
{
    m_viewTemplate = viewTemplate;
}

bool d2aView::ProcessWithoutSelf(wxEvtHandler* handler, wxEvent& event)
{
    // While the handler is off, an event that the window or document sends back here is dropped
    // instead of going round in a loop. The old state is put back, not plain true, so that a
    // nested call leaves the outer one's block in place.
    const bool enabled = GetEvtHandlerEnabled();
    SetEvtHandlerEnabled(false);
    const bool processed = handler->ProcessEvent(event);
    SetEvtHandlerEnabled(enabled);
    return processed;
}

void d2aView::SendToWindow(wxEventType type, bool value)
{
    d2aViewEvent event(type, value, m_id);
    event.SetEventObject(this);
    ProcessWithoutSelf(m_displayWindow->GetEventHandler(), event);
}

bool d2aView::FromMyDocument(const wxEvent& event) const
{
    // An event without an object must not match a view without a document.
    return m_document && event.GetEventObject() == m_document.Get();
}

void d2aView::SetDocument(d2aDocument* document)
{
    if (document == GetDocument())
        return;
    // The order counts: the view is deactivated and the old document told while m_document still
    // names it, and only then is the connection cut and the pointer replaced.
    Activate(false);
    const bool hadDocument = m_document;
    if (d2aDocument* old = GetDocument()) {
        d2aDocumentEvent detached(d2aEVT_DOC_VIEW_DETACHED, this, true, m_id);
        detached.SetEventObject(old);
        old->ProcessEvent(detached);
        old->DisconnectEventAll(this);
    }
    m_document = document;
    if (document) {
        // These are the types the event table handles; a table entry for another document event
        // needs its type here too, or the view is not connected for it.
        for (wxEventType type : std::initializer_list<wxEventType>{
                 d2aEVT_VIEW_CLOSE, d2aEVT_DOC_FILENAME_CHANGED, d2aEVT_DOC_TITLE_CHANGED,
                 d2aEVT_VIEW_SET_ENABLED, d2aEVT_DOC_REFRESH_VIEWS, d2aEVT_DOC_SET_VIEWS_ENABLED,
                 d2aEVT_DOC_COLLECT_VIEWS, d2aEVT_DOC_DETACH_VIEWS})
            document->ConnectEvent(type, this);
        Activate(true);
        d2aDocumentEvent attached(d2aEVT_DOC_VIEW_ATTACHED, this, hadDocument, m_id);
        attached.SetEventObject(document);
        document->ProcessEvent(attached);
    }
    d2aViewEvent changed(d2aEVT_VIEW_DOCUMENT_SET, false, m_id);
    changed.SetEventObject(this);
    ProcessEvent(changed);
}

void d2aView::Activate(bool activate)
{
    // Deactivating twice is silent, but activating an active view sends the events again. They go
    // to the processor, then the window, then the view's own handlers.
    if (!activate && !m_active)
        return;
    m_active = activate;
    if (d2aDocumentCommandProcessor* processor = d2aDocviewProcessor()) {
        d2aViewEvent event(d2aEVT_VIEW_ACTIVATION, activate, m_id);
        event.SetEventObject(this);
        processor->ProcessEvent(event);
    }
    if (m_displayWindow)
        SendToWindow(d2aEVT_VIEW_WINDOW_ACTIVATION, activate);
    d2aViewEvent event(d2aEVT_VIEW_ACTIVATION, activate, m_id);
    event.SetEventObject(this);
    ProcessEvent(event);
}

void d2aView::SetDisplayWindow(wxWindow* window)
{
    if (!GetEvtHandlerEnabled())
        return;
    // The old window is still stored here, so it hears of the deactivation before it is replaced.
    if (window != m_displayWindow)
        Activate(false);
    m_displayWindow = window;
    if (window)
        Activate(true);
}

void d2aView::Update(std::uint32_t hint, d2aObject* objectHint)
{
    d2aDocumentEvent event(d2aEVT_DOC_REFRESH_VIEWS, wxFileName(), 0, m_id);
    // OnRefreshViews accepts only events that name the view's own document, so the document stands
    // as the object although the view sends the event to itself. Without a document nothing is
    // repainted.
    event.SetEventObject(m_document);
    event.SetView(this);
    event.SetUpdateHint(hint);
    event.SetObjectHint(objectHint);
    ProcessEvent(event);
}

bool d2aView::Close(bool force)
{
    if (m_closed)
        return true;
    wxASSERT_MSG(m_keepAlive.Get() == this, "m_keepalive == this");
    // Set before anyone is asked, so that a Close called from one of the handlers returns at once
    // and the view is no longer collected or detached. A veto resets it.
    m_closed = true;
    d2aCloseViewEvent event(d2aEVT_VIEW_CLOSE, m_id);
    event.SetEventObject(this);
    event.SetCanVeto(!force);

    // The document is asked first; after it the template's connector, or the window if there is no
    // connector.
    if (d2aDocument* document = GetDocument())
        ProcessWithoutSelf(document, event);
    if (!event.GetVeto()) {
        d2aViewTemplate* viewTemplate = GetViewTemplate();
        if (d2aViewConnector* connector = viewTemplate ? viewTemplate->GetViewConnector() : nullptr)
            connector->ProcessEvent(event);
        else if (m_displayWindow)
            ProcessWithoutSelf(m_displayWindow->GetEventHandler(), event);
    }
    if (event.GetVeto()) {
        m_closed = false;
        return false;
    }
    // From here on the view sends nothing to the window, not even the deactivation below.
    m_displayWindow = nullptr;
    ProcessEvent(event);
    if (event.GetVeto()) {
        m_closed = false;
        return false;
    }

    Activate(false);
    if (d2aDocument* document = GetDocument()) {
        d2aDocumentEvent detached(d2aEVT_DOC_VIEW_DETACHED, this, true, m_id);
        detached.SetEventObject(document);
        document->ProcessEvent(detached);
        document->DisconnectEventAll(this);
    }
    m_document = nullptr;
    // The view may be gone after this.
    m_keepAlive = nullptr;
    return true;
}

wxPrintout* d2aView::OnCreatePrintout(std::uint16_t, wxPageSetupDialogData*)
{
    return new d2aDocumentPrintout(this, "Printout");
}

void d2aView::OnPrint(wxDC& dc, wxObject*)
{
    OnDraw(dc);
}

bool d2aView::ProcessEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    // Only the two enabling events pass a disabled view, as otherwise no event could enable it
    // again.
    if ((!GetEvtHandlerEnabled() || !m_enabled) && type != d2aEVT_VIEW_SET_ENABLED &&
        type != d2aEVT_DOC_SET_VIEWS_ENABLED)
        return false;
    // A handler may close the view and drop its last reference, so one is held until the return.
    // With a count of zero none is taken, since it would be the only one and its release would end
    // the view.
    d2aSmrtPtr<d2aView> keep(GetRefCount() != 0 ? this : nullptr);

    if (type == wxEVT_ACTIVATE) {
        Activate(static_cast<wxActivateEvent&>(event).GetActive());
        return true;
    }
    if (type == wxEVT_SET_FOCUS || type == wxEVT_KILL_FOCUS)
        return d2aObject::ProcessEvent(event);
    if (type == wxEVT_CLOSE_WINDOW)
        return Close(!static_cast<wxCloseEvent&>(event).CanVeto());
    if (type == wxEVT_IDLE && m_document && m_document->ProcessEvent(event))
        return true;
    // The toolkit clears this mark before it calls a table handler, so an event that no handler
    // takes stays skipped.
    event.Skip();
    return d2aObject::ProcessEvent(event);
}

// ---------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------

void d2aView::OnCloseViewEvent(d2aCloseViewEvent&) {}

void d2aView::OnDocFileNameChanged(d2aDocumentEvent& event)
{
    if (FromMyDocument(event) && m_displayWindow)
        SendToWindow(d2aEVT_VIEW_FILENAME_CHANGED, false);
}

void d2aView::OnDocTitleChanged(d2aDocumentEvent& event)
{
    if (FromMyDocument(event) && m_displayWindow)
        SendToWindow(d2aEVT_VIEW_TITLE_CHANGED, false);
}

void d2aView::OnSetEnabled(d2aViewEvent& event)
{
    // Refreshes that came while the view was disabled were filtered out, so enabling asks for a
    // full repaint.
    if (event.GetEventObject() == this && event.GetEnable())
        Update(0, nullptr);
}

void d2aView::OnRefreshViews(d2aDocumentEvent& event)
{
    if (FromMyDocument(event) && GetEvtHandlerEnabled() && m_displayWindow)
        m_displayWindow->Refresh(true);
}

void d2aView::OnSetViewsEnabled(d2aDocumentEvent& event)
{
    if (!FromMyDocument(event) || event.GetView() == this || event.GetEnable() == m_enabled)
        return;
    const bool enable = event.GetEnable();
    if (m_displayWindow)
        SendToWindow(d2aEVT_VIEW_SET_ENABLED, enable);
    // The state is stored first: a disabled view would filter out the very
    // update that enabling it asks for.
    m_enabled = enable;
    if (enable) {
        d2aViewEvent enabled(d2aEVT_VIEW_SET_ENABLED, true, m_id);
        enabled.SetEventObject(this);
        ProcessEvent(enabled);
    }
}

void d2aView::OnCollectViews(d2aDocumentEvent& event)
{
    if (FromMyDocument(event) && !m_closed && event.GetViewList())
        event.GetViewList()->push_back(this);
}

void d2aView::OnDetachViews(d2aDocumentEvent& event)
{
    if (!FromMyDocument(event) || m_closed)
        return;
    Activate(false);
    d2aViewTemplate* viewTemplate = GetViewTemplate();
    if (d2aViewConnector* connector = viewTemplate ? viewTemplate->GetViewConnector() : nullptr) {
        d2aTemplateEvent detach(d2aEVT_TEMPLATE_VIEW_DETACH, this, 0, m_id);
        detach.SetEventObject(this);
        // If the connector handles the event, the view is not closed here; otherwise it is closed
        // by force.
        if (connector->ProcessEvent(detach))
            return;
    }
    Close(true);
}

// ---------------------------------------------------------------------------
// Printing
// ---------------------------------------------------------------------------

d2aDocumentPrintout::d2aDocumentPrintout(d2aView* view, const wxString& title)
    : wxPrintout(title), m_view(view)
{
}

bool d2aDocumentPrintout::OnPrintPage(int)
{
    wxDC* dc = GetDC();
    if (!dc)
        return false;
    int pageWidth = 0, pageHeight = 0;
    GetPageSizePixels(&pageWidth, &pageHeight);
    int printerX = 0, printerY = 0, screenX = 0, screenY = 0;
    GetPPIPrinter(&printerX, &printerY);
    GetPPIScreen(&screenX, &screenY);
    int dcWidth = 0, dcHeight = 0;
    dc->GetSize(&dcWidth, &dcHeight);
    float scale = 1.0f;
    // Brings drawing in screen pixels to the size of the page. With 600 dots per inch on the
    // printer, 96 on the screen and a device as wide as the page, the scale is 1 * 600 / 96 =
    // 6.25; a preview a tenth as wide gets 0.625. A zero page width or screen resolution leaves 1,
    // and the horizontal values serve both axes.
    if (pageWidth > 0 && screenX > 0)
        scale = static_cast<float>(dcWidth) / static_cast<float>(pageWidth) *
                (static_cast<float>(printerX) / static_cast<float>(screenX));
    dc->SetUserScale(scale, scale);
    if (m_view)
        m_view->OnPrint(*dc, nullptr);
    return true;
}
