/*
 * Defines the event types and the constructors that fill each event class for its use. Document
 * and template events carry their data in members, while view and close-view events identify the
 * view by their event object. The view and close-view constructors also turn on propagation, so
 * parent windows can handle those events.
 */
#include <derav2a/docview/d2aDocviewEvents.h>
#include <derav2a/docview/d2aView.h>

// Dynamic creation needs a default constructor, which each of these classes has through default
// arguments.
wxIMPLEMENT_DYNAMIC_CLASS(d2aDocumentEvent, d2aEvent);
wxIMPLEMENT_DYNAMIC_CLASS(d2aViewEvent, d2aEvent);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCloseViewEvent, d2aEvent);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCloseDocumentEvent, wxCloseEvent);
wxIMPLEMENT_DYNAMIC_CLASS(d2aTemplateEvent, d2aEvent);

// The numbers behind these types are assigned at run time, so code must compare them with if, as
// the d2aViewEvent constructor does, and not use them as case labels.
wxDEFINE_EVENT(d2aEVT_DOC_CLOSE, d2aCloseDocumentEvent);
wxDEFINE_EVENT(d2aEVT_DOC_OPEN, d2aDocumentEvent);
wxDEFINE_EVENT(d2aEVT_DOC_NEW, d2aDocumentEvent);
wxDEFINE_EVENT(d2aEVT_DOC_CREATED, d2aDocumentEvent);
wxDEFINE_EVENT(d2aEVT_DOC_SAVE, d2aDocumentEvent);
wxDEFINE_EVENT(d2aEVT_DOC_SAVE_AS, d2aDocumentEvent);
wxDEFINE_EVENT(d2aEVT_DOC_EXPORT, d2aDocumentEvent);
wxDEFINE_EVENT(d2aEVT_DOC_IMPORT, d2aDocumentEvent);
wxDEFINE_EVENT(d2aEVT_DOC_LOADED, d2aDocumentEvent);
wxDEFINE_EVENT(d2aEVT_DOC_FILENAME_CHANGED, d2aDocumentEvent);
wxDEFINE_EVENT(d2aEVT_DOC_TITLE_CHANGED, d2aDocumentEvent);
wxDEFINE_EVENT(d2aEVT_DOC_MODIFIED_CHANGED, d2aDocumentEvent);
wxDEFINE_EVENT(d2aEVT_DOC_VIEW_ATTACHED, d2aDocumentEvent);
wxDEFINE_EVENT(d2aEVT_DOC_VIEW_DETACHED, d2aDocumentEvent);
wxDEFINE_EVENT(d2aEVT_DOC_REFRESH_VIEWS, d2aDocumentEvent);
wxDEFINE_EVENT(d2aEVT_DOC_SET_VIEWS_ENABLED, d2aDocumentEvent);
wxDEFINE_EVENT(d2aEVT_DOC_COLLECT_VIEWS, d2aDocumentEvent);
wxDEFINE_EVENT(d2aEVT_DOC_DETACH_VIEWS, d2aDocumentEvent);
wxDEFINE_EVENT(d2aEVT_VIEW_CLOSE, d2aCloseViewEvent);
wxDEFINE_EVENT(d2aEVT_VIEW_CREATED, d2aViewEvent);
wxDEFINE_EVENT(d2aEVT_VIEW_DOCUMENT_SET, d2aViewEvent);
wxDEFINE_EVENT(d2aEVT_VIEW_ACTIVATION, d2aViewEvent);
wxDEFINE_EVENT(d2aEVT_VIEW_WINDOW_ACTIVATION, d2aViewEvent);
wxDEFINE_EVENT(d2aEVT_VIEW_SET_ENABLED, d2aViewEvent);
wxDEFINE_EVENT(d2aEVT_VIEW_FILENAME_CHANGED, d2aViewEvent);
wxDEFINE_EVENT(d2aEVT_VIEW_TITLE_CHANGED, d2aViewEvent);
wxDEFINE_EVENT(d2aEVT_TEMPLATE_BEFORE_ADD_DOC, d2aTemplateEvent);
wxDEFINE_EVENT(d2aEVT_TEMPLATE_DOC_CREATED, d2aTemplateEvent);
wxDEFINE_EVENT(d2aEVT_TEMPLATE_VIEW_CREATED, d2aTemplateEvent);
wxDEFINE_EVENT(d2aEVT_TEMPLATE_VIEW_DETACH, d2aTemplateEvent);

d2aDocumentEvent::d2aDocumentEvent(wxEventType type, const wxFileName& file, std::uint32_t flags, int id)
    : d2aEvent(type, id), m_flags(flags), m_file(file)
{
}

// The list belongs to the sender and must outlive the event's handling; handlers reach it through
// GetViewList.
d2aDocumentEvent::d2aDocumentEvent(d2aViewList* list) : d2aEvent(d2aEVT_DOC_COLLECT_VIEWS, 0), m_views(list)
{
}

d2aDocumentEvent::d2aDocumentEvent(wxEventType type, d2aDocumentTemplate* docTemplate, const wxFileName& file,
                                   std::uint32_t flags, int id)
    : d2aEvent(type, id), m_flags(flags), m_file(file), m_docTemplate(docTemplate)
{
}

// Flags stay 0 and the file name stays empty here; only the view and the enable flag are filled.
d2aDocumentEvent::d2aDocumentEvent(wxEventType type, d2aView* view, bool enable, int id)
    : d2aEvent(type, id), m_enable(enable), m_view(view)
{
}

d2aViewEvent::d2aViewEvent(wxEventType type, bool value, int id) : d2aEvent(type, id)
{
    // View events rise through the parent windows up to the frame.
    m_isCommandEvent = true;
    // Events derived directly from wxEvent do not propagate by default. A handler that does not
    // call Skip ends the climb.
    m_propagationLevel = wxEVENT_PROPAGATE_MAX;
    // With d2aEVT_VIEW_ACTIVATION and true, GetActive gives true and GetEnable stays false.
    if (type == d2aEVT_VIEW_ACTIVATION || type == d2aEVT_VIEW_WINDOW_ACTIVATION)
        m_activate = value;
    else if (type == d2aEVT_VIEW_SET_ENABLED)
        m_enable = value;
}

d2aView* d2aViewEvent::GetView() const
{
    // Null when the event object is not set or is not a view, so senders must call SetEventObject
    // with the view.
    return wxDynamicCast(GetEventObject(), d2aView);
}

d2aCloseViewEvent::d2aCloseViewEvent(wxEventType type, int id) : d2aEvent(type, id)
{
    // Rising like view events lets a parent window veto the closing too.
    m_isCommandEvent = true;
    m_propagationLevel = wxEVENT_PROPAGATE_MAX;
}

d2aView* d2aCloseViewEvent::GetView() const
{
    return wxDynamicCast(GetEventObject(), d2aView);
}

// The document is null and the template mask keeps its default until the sender sets them.
d2aTemplateEvent::d2aTemplateEvent(wxEventType type, d2aView* view, std::uint32_t flags, int id)
    : d2aEvent(type, id), m_flags(flags), m_view(view)
{
}
