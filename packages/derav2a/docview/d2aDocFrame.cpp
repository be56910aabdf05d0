/*
 * Routes a frame's events between the frame, its view and the document command processor, and
 * decides when a close goes through. ProcessEvent is the way in: it keeps one event from being
 * routed twice, sends closes to RouteClose, offers activation and idle events to the open view
 * first, and hands what the frame leaves unhandled to the processor. RouteClose runs the frame's
 * own handlers first and goes on to the documents or the view unless the close was vetoed. m_view
 * links these paths; activating or closing a view changes it.
 */
#include <derav2a/docview/d2aDocFrame.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/docview/d2aFileHistory.h>
#include <derav2a/docview/d2aView.h>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/filedlg.h>

wxIMPLEMENT_CLASS(d2aDocumentFrame, wxFrame);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDocumentFrame, wxFrame)
    EVT_MENU(wxID_EXIT, d2aDocumentFrame::OnExit)
    EVT_MENU_RANGE(wxID_FILE1, wxID_FILE9, d2aDocumentFrame::OnMRUFile)
    EVT_D2A_VIEW(d2aEVT_VIEW_FILENAME_CHANGED, d2aDocumentFrame::OnChangeFilename)
    EVT_D2A_CLOSE_VIEW(d2aDocumentFrame::OnCloseView)
    EVT_CLOSE(d2aDocumentFrame::OnCloseWindow)
    EVT_PAINT(d2aDocumentFrame::OnPaint)
    EVT_D2A_VIEW(d2aEVT_VIEW_WINDOW_ACTIVATION, d2aDocumentFrame::OnActivateViewSentFromChild)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // The event a frame is routing right now, shared by all frames: an event
    // that comes back to a frame while it is being routed is not routed twice.
    wxEvent*& RoutedEvent()
    {
        static wxEvent* routed = nullptr;
        return routed;
    }

    // Records an event for the time of its routing and puts back what was
    // routed before, so that a nested routing of another event keeps the guard
    // of the outer one.
    class RoutingRecord
    {
    public:
        explicit RoutingRecord(wxEvent& event) : m_previous(RoutedEvent()) { RoutedEvent() = &event; }
        ~RoutingRecord() { RoutedEvent() = m_previous; }
        RoutingRecord(const RoutingRecord&) = delete;
        RoutingRecord& operator=(const RoutingRecord&) = delete;

    private:
        wxEvent* m_previous;
    };

    // A veto counts only where the event allowed one; a forced close goes on whatever the flag
    // says.
    bool Vetoed(const wxCloseEvent& event)
    {
        return event.CanVeto() && event.GetVeto();
    }

} // namespace

d2aDocumentFrame::d2aDocumentFrame() = default;

d2aDocumentFrame::~d2aDocumentFrame()
{
    m_view = nullptr;
}

bool d2aDocumentFrame::Create(bool parentFrame, wxWindow* parent, d2aView* view, wxWindowID id,
                              const wxString& title, const wxPoint& position, const wxSize& size, long style,
                              const wxString& name)
{
    const bool created = wxFrame::Create(parent, id, title, position, size, style, name);
    m_parentFrame = parentFrame;
    m_destroyOnCloseView = true;
    m_view = view;
    if (view)
        view->SetDisplayWindow(this);
    return created;
}

d2aView* d2aDocumentFrame::GetView() const
{
    return m_view;
}

// Unlike Create, this leaves the view's display window alone; OnPaint and OnDraw draw the view
// only if that window is this frame.
void d2aDocumentFrame::SetView(d2aView* view)
{
    m_view = view;
}

d2aView* d2aDocumentFrame::OpenView() const
{
    return m_view && !m_view->IsClosed() ? m_view.Get() : nullptr;
}

bool d2aDocumentFrame::ProcessEvent(wxEvent& event)
{
    // The comparison is by address: the same event object coming back answers false, which ends
    // the loop, while a different event raised by a handler is routed as usual.
    if (RoutedEvent() == &event)
        return false;
    RoutingRecord record(event);

    const wxEventType type = event.GetEventType();
    if (type == wxEVT_CLOSE_WINDOW)
        return RouteClose(static_cast<wxCloseEvent&>(event));
    // The view's answer is ignored, so the frame handles these events as well, and this path does
    // not pass them to the processor. The smart pointer holds the view while its handlers run.
    if (type == wxEVT_ACTIVATE || type == wxEVT_IDLE) {
        if (d2aSmrtPtr<d2aView> view = OpenView())
            view->ProcessEvent(event);
        return wxFrame::ProcessEvent(event);
    }
    if (wxFrame::ProcessEvent(event))
        return true;
    d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
    return processor && processor->ProcessEvent(event);
}

bool d2aDocumentFrame::RouteClose(wxCloseEvent& event)
{
    const bool processed = wxFrame::ProcessEvent(event);
    // An unhandled or vetoed close stops here. The answer is still true, because the event has
    // been dealt with and must not travel on.
    if (!processed || Vetoed(event)) {
        event.Veto();
        return true;
    }
    if (m_parentFrame) {
        d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
        const bool force = !event.CanVeto();
        // The application's top window asks the processor for Exit, another parent frame only for
        // Clear. The answer false becomes a veto.
        const bool top = wxTheApp && wxTheApp->GetTopWindow() == this;
        if (processor && !(top ? processor->Exit(force) : processor->Clear(force)))
            event.Veto();
        return true;
    }
    // By now the close is decided, so the view gets it as one it cannot refuse. When OnCloseWindow
    // has closed the view itself, m_view is already empty and nothing is sent; after a forced
    // close the view hears of it here.
    event.SetCanVeto(false);
    if (d2aSmrtPtr<d2aView> view = m_view)
        view->ProcessEvent(event);
    m_view = nullptr;
    return true;
}

// ---------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------

void d2aDocumentFrame::OnCloseWindow(wxCloseEvent& event)
{
    // Destroy deletes a frame later, at idle time, so RouteClose can still use the members after
    // this handler returns.
    if (!event.CanVeto()) {
        Destroy();
        return;
    }
    if (m_parentFrame) {
        d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
        if (processor && !processor->Clear(false))
            event.Veto();
        return;
    }
    // The local pointer keeps the view alive through Close, during which OnCloseView may already
    // empty m_view.
    d2aSmrtPtr<d2aView> view = m_view;
    if (!view || view->Close(false)) {
        Destroy();
        m_view = nullptr;
    } else {
        event.Veto();
    }
}

void d2aDocumentFrame::OnExit(wxCommandEvent&)
{
    if (m_parentFrame)
        Close(true);
}

void d2aDocumentFrame::OnMRUFile(wxCommandEvent& event)
{
    d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
    if (!m_parentFrame || !processor)
        return;
    // The menu ids run in step with the history: wxID_FILE1 gives index 0 and wxID_FILE3 gives
    // index 2.
    const size_t index = static_cast<size_t>(event.GetId() - wxID_FILE1);
    d2aSmrtPtr<d2aFileHistoryItem> item = processor->GetHistoryFileItem(index);
    if (!item)
        return;
    const wxString path = item->GetFileName().GetFullPath();
    if (!wxFileExists(path)) {
        TheDocviewGlobal->ReportError(
            d2aError_FileHistory,
            wxString::Format(
                _("The file '%s' doesn't exist and couldn't be opened.\nIt has been removed from "
                  "the most recently used files list."),
                path));
        processor->RemoveFileFromHistory(index);
        return;
    }
    const d2aError result = processor->CreateDocument(path, d2aDOC_SILENT, item->GetDocumentTemplate(),
                                                      wxFD_OPEN, d2aTemplateFlag::visible);
    // Only a missing template drops the entry; after another failure the file stays in the list.
    if (result == d2aError_NoDocTemplateRef) {
        TheDocviewGlobal->ReportError(d2aError_CouldNotCreateDocument,
                                      _("No templates to create document, removed from history, "
                                        "d2aDocumentCommandProcessor::OnMRUFile"));
        processor->RemoveFileFromHistory(index);
    }
}

void d2aDocumentFrame::OnChangeFilename(d2aViewEvent& event)
{
    d2aView* view = event.GetView();
    if (d2aDocument* document = view ? view->GetDocument() : nullptr)
        SetTitle(document->GetPrintableName());
}

void d2aDocumentFrame::OnCloseView(d2aCloseViewEvent& event)
{
    if (event.GetView() && event.GetView() == m_view.Get()) {
        // The main frame takes the view of whatever page activates inside
        // it; it lives until the exit has closed every document, so only
        // a frame of its own view goes with it.
        if (m_destroyOnCloseView && !m_parentFrame)
            Destroy();
        m_view = nullptr;
    }
    wxWindow* parent = GetParent();
    if (m_parentFrame && parent)
        parent->Refresh(true);
    else
        Refresh(true);
    event.Skip();
}

void d2aDocumentFrame::OnPaint(wxPaintEvent&)
{
    // A paint handler must create a wxPaintDC even when nothing is drawn, or the platform may keep
    // sending paint events.
    wxPaintDC dc(this);
    PrepareDC(dc);
    if (m_view && m_view->GetDisplayWindow() == this)
        OnDraw(dc);
}

void d2aDocumentFrame::OnDraw(wxDC& dc)
{
    if (m_view && m_view->GetDisplayWindow() == this)
        m_view->OnDraw(dc);
}

void d2aDocumentFrame::OnActivateViewSentFromChild(d2aViewEvent& event)
{
    // Deactivation changes nothing, so the last active view stays current while the focus is
    // elsewhere.
    if (event.GetActive())
        m_view = event.GetView();
}
