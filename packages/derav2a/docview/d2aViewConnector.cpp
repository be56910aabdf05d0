/*
 * Creates views for documents and ends them again when the document goes. A view is asked for by a
 * direct call or by the event for a newly made document; on both paths the global command
 * processor chooses a template from the connector's own list or, if that is empty, from the
 * processor's list. Templates in the list are held by counted pointers, and ownership between
 * template and connector is switched as they enter and leave. Close events are passed on to the
 * window that shows the view.
 */
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/docview/d2aView.h>
#include <derav2a/docview/d2aViewConnector.h>

#include <wx/log.h>
#include <wx/window.h>

#include <algorithm>

wxIMPLEMENT_ABSTRACT_CLASS(d2aViewConnector, d2aObject);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aViewConnector, d2aObject)
    EVT_D2A_TEMPLATE(d2aEVT_TEMPLATE_DOC_CREATED, d2aViewConnector::OnPostCreateDocument)
    EVT_D2A_TEMPLATE(d2aEVT_TEMPLATE_VIEW_DETACH, d2aViewConnector::OnDisConnectView)
    EVT_D2A_CLOSE_VIEW(d2aViewConnector::OnCloseView)
wxEND_EVENT_TABLE();
// clang-format on

d2aViewConnector::d2aViewConnector() = default;

d2aViewConnector::~d2aViewConnector()
{
    ReportDeletedWhileReferenced("deleting d2aViewConnector while referenced");
    m_viewTemplates.clear();
}

d2aObject* d2aViewConnector::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    wxFAIL_MSG("d2aViewConnector can not be cloned");
    return nullptr;
}

void d2aViewConnector::AddViewTemplate(d2aViewTemplate* viewTemplate)
{
    if (!viewTemplate ||
        std::find(m_viewTemplates.begin(), m_viewTemplates.end(), viewTemplate) != m_viewTemplates.end())
        return;
    m_viewTemplates.emplace_back(viewTemplate);
    // A template of this connector would otherwise hold the connector that
    // holds it, and neither would ever be freed.
    if (viewTemplate->GetViewConnector() == this)
        viewTemplate->SetOwnedByConnector(true);
}

bool d2aViewConnector::RemoveViewTemplate(d2aViewTemplate* viewTemplate)
{
    auto found = std::find(m_viewTemplates.begin(), m_viewTemplates.end(), viewTemplate);
    if (found == m_viewTemplates.end())
        return false;
    // This must come before the erase: Release reads a reference count that still includes the
    // list's entry, and the erase may free the template.
    Release(*found);
    m_viewTemplates.erase(found);
    return true;
}

void d2aViewConnector::ClearViewTemplates()
{
    // Taken by reference, because a copied pointer would raise the count and make each template
    // look held by someone else.
    for (const d2aSmrtPtr<d2aViewTemplate>& viewTemplate : m_viewTemplates)
        Release(viewTemplate);
    m_viewTemplates.clear();
}

// The count includes the list's own reference. At 2 there is one other holder, so the template
// gets its connector back; at 1 it is left as it is.
void d2aViewConnector::Release(d2aViewTemplate* viewTemplate)
{
    // A template that someone else still holds takes its connector back.
    if (viewTemplate->GetViewConnector() == this && viewTemplate->GetRefCount() > 1)
        viewTemplate->SetOwnedByConnector(false);
}

const d2aViewTemplateList& d2aViewConnector::ViewTemplatesInUse() const
{
    // The function returns a reference, so the empty list must outlive the call.
    static const d2aViewTemplateList none;
    if (!m_viewTemplates.empty())
        return m_viewTemplates;
    d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
    return processor ? processor->GetViewTemplates() : none;
}

// Returns null, with a log message, when no template fits or the chosen one makes no view. The
// processor is needed even if the connector has its own templates, since it does the choosing.
d2aView* d2aViewConnector::CreateView(d2aDocument* document, const wxString& viewTypeName,
                                      std::uint32_t viewFlags, std::uint32_t templateMask)
{
    d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
    d2aViewTemplate* viewTemplate =
        processor
            ? processor->ChooseViewTemplate(document, ViewTemplatesInUse(), viewTypeName, true, templateMask)
            : nullptr;
    if (!viewTemplate) {
        wxLogMessage("%s", _("No view available for this document in d2aViewConnector"));
        return nullptr;
    }
    d2aView* view = viewTemplate->CreateView(document, viewFlags);
    if (!view)
        wxLogMessage("%s", _("d2aViewConnector no view was created"));
    return view;
}

void d2aViewConnector::OnPostCreateDocument(d2aTemplateEvent& event)
{
    d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
    d2aViewTemplate* viewTemplate =
        processor ? processor->ChooseViewTemplate(event.GetDocument(), ViewTemplatesInUse(), wxString(), true,
                                                  event.GetTemplateMask())
                  : nullptr;
    if (!viewTemplate) {
        wxLogMessage("%s", _("No view available for this document in d2aViewConnector"));
        return;
    }
    d2aView* view = viewTemplate->CreateView(event.GetDocument(), event.GetFlags());
    // Set even when null, so the sender of the event learns the outcome from the event itself.
    event.SetView(view);
    if (!view)
        wxLogMessage("%s", _("d2aViewConnector no view was created"));
}

void d2aViewConnector::OnDisConnectView(d2aTemplateEvent& event)
{
    // The counted pointer keeps the view alive while closing or detaching drops other references
    // to it.
    d2aSmrtPtr<d2aView> view = event.GetView();
    if (!view)
        return;
    if (!m_onlyDisconnect) {
        view->Close(true);
        return;
    }
    // The view is deactivated and the document notified while the two are still linked; the link
    // is cut last.
    view->Activate(false);
    if (d2aDocument* document = view->GetDocument()) {
        d2aDocumentEvent detached(d2aEVT_DOC_VIEW_DETACHED, view.Get(), true, view->GetId());
        detached.SetEventObject(document);
        document->ProcessEvent(detached);
    }
    view->SetDocument(nullptr);
}

void d2aViewConnector::OnCloseView(d2aCloseViewEvent& event)
{
    d2aSmrtPtr<d2aView> view = event.GetView();
    if (!view || !view->GetDisplayWindow())
        return;
    // The view's own handling is off while the window has the event, so it cannot come back into
    // the view. The earlier state is restored afterwards, which leaves a view that was already
    // disabled as it was.
    const bool enabled = view->GetEvtHandlerEnabled();
    view->SetEvtHandlerEnabled(false);
    // Lets the event climb from the display window to its parents.
    event.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    view->GetDisplayWindow()->GetEventHandler()->ProcessEvent(event);
    view->SetEvtHandlerEnabled(enabled);
}
