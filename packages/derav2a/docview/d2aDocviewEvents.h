// The events through which documents, views, templates, connectors and
// frames talk to each other. Every one of them except the close-document
// event carries the process-wide running number of d2aEvent.
#pragma once

#include <derav2a/general/d2aError.h>
#include <derav2a/general/d2aEvent.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/event.h>
#include <wx/filename.h>

#include <cstdint>
#include <vector>

// Declarations are enough here, since the events hold only pointers to these classes.
class d2aDocument;
class d2aDocumentTemplate;
class d2aObject;
class d2aView;

using d2aViewList = std::vector<d2aSmrtPtr<d2aView>>;

// Serves all the document event types except d2aEVT_DOC_CLOSE. Each constructor fills just the
// fields its use needs and the others keep their defaults, so a handler should read only what
// belongs to the type it handles.
class d2aDocumentEvent : public d2aEvent
{
public:
    d2aDocumentEvent(wxEventType type = wxEVT_NULL, const wxFileName& file = wxFileName(),
                     std::uint32_t flags = 0, int id = 0);
    // A request to collect the open views into list.
    explicit d2aDocumentEvent(d2aViewList* list);
    // For events that concern a particular template as well as a file; with the other constructors
    // GetDocumentTemplate gives null.
    d2aDocumentEvent(wxEventType type, d2aDocumentTemplate* docTemplate, const wxFileName& file,
                     std::uint32_t flags, int id);
    d2aDocumentEvent(wxEventType type, d2aView* view, bool enable, int id);
    d2aDocumentEvent(const d2aDocumentEvent& other) = default;

    // wxWidgets clones events that are queued for later. The copy shares the pointers but has its
    // own success flag and error, so results reach the sender only when the event is processed
    // directly.
    wxEvent* Clone() const override { return new d2aDocumentEvent(*this); }

    // Null unless the event was made with the list constructor.
    d2aViewList* GetViewList() const { return m_views; }
    // Starts true, so an event that nobody handles also reads as a success; a handler has to
    // report failure itself.
    bool IsSuccess() const { return m_success; }
    void SetSuccess(bool success) { m_success = success; }
    // Clears the success flag and keeps the reason.
    void Fail(const d2aError& error)
    {
        m_success = false;
        // SetSuccess(false) alone would leave the earlier error in place, and SetError alone would
        // leave the success flag set. Fail changes both together.
        m_error = error;
    }
    bool GetEnable() const { return m_enable; }
    std::uint32_t GetFlags() const { return m_flags; }
    void SetFlags(std::uint32_t flags) { m_flags = flags; }
    d2aView* GetView() const { return m_view; }
    void SetView(d2aView* view) { m_view = view; }
    const wxFileName& GetFileName() const { return m_file; }
    void SetFileName(const wxFileName& file) { m_file = file; }
    d2aDocumentTemplate* GetDocumentTemplate() const { return m_docTemplate; }
    const d2aError& GetError() const { return m_error; }
    void SetError(const d2aError& error) { m_error = error; }
    // Passed along untouched; its meaning is agreed between sender and handler.
    std::uint32_t GetUpdateHint() const { return m_updateHint; }
    void SetUpdateHint(std::uint32_t hint) { m_updateHint = hint; }
    d2aObject* GetObjectHint() const { return m_objectHint; }
    void SetObjectHint(d2aObject* object) { m_objectHint = object; }

private:
    d2aViewList* m_views = nullptr;
    bool m_success = true;
    bool m_enable = false;
    std::uint32_t m_flags = 0;
    // The view, template and object pointers in this event are plain and hold no reference, so
    // their targets must stay alive while it is handled.
    d2aView* m_view = nullptr;
    wxFileName m_file;
    d2aDocumentTemplate* m_docTemplate = nullptr;
    d2aError m_error = d2aError_NoError;
    std::uint32_t m_updateHint = 0;
    d2aObject* m_objectHint = nullptr;

    // The macro switches assignment off, which leaves the copy constructor used by Clone as the
    // way to duplicate an event.
    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(d2aDocumentEvent);
};

// Sent by and to views; it rises through the parent windows.
class d2aViewEvent : public d2aEvent
{
public:
    // The value is the activate flag for the activation types, the enable
    // flag for d2aEVT_VIEW_SET_ENABLED and ignored for every other type.
    d2aViewEvent(wxEventType type = wxEVT_NULL, bool value = false, int id = 0);
    d2aViewEvent(const d2aViewEvent& other) = default;

    wxEvent* Clone() const override { return new d2aViewEvent(*this); }

    // A single yes or no, separate from the bits in GetFlags. It reads true unless SetFlag(false)
    // was called.
    bool GetFlag() const { return m_flag; }
    void SetFlag(bool flag) { m_flag = flag; }
    std::uint32_t GetFlags() const { return m_flags; }
    void SetFlags(std::uint32_t flags) { m_flags = flags; }
    // Meaningful only for the two activation types; for others it stays false.
    bool GetActive() const { return m_activate; }
    bool GetEnable() const { return m_enable; }
    // The view the event is about: its event object.
    d2aView* GetView() const;

private:
    bool m_flag = true;
    std::uint32_t m_flags = 0;
    bool m_activate = false;
    bool m_enable = false;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(d2aViewEvent);
};

// Asks for a view to be closed and lets handlers object. The sender decides with SetCanVeto
// beforehand whether objections count, and reads GetVeto afterwards.
class d2aCloseViewEvent : public d2aEvent
{
public:
    explicit d2aCloseViewEvent(wxEventType type = wxEVT_NULL, int id = 0);
    d2aCloseViewEvent(const d2aCloseViewEvent& other) = default;

    wxEvent* Clone() const override { return new d2aCloseViewEvent(*this); }

    void Veto(bool veto = true)
    {
        // When vetoes are not allowed, this asserts in debug builds and returns with m_veto
        // unchanged.
        wxCHECK_RET(m_canVeto, "call to Veto() ignored (can't veto this event)");
        // Veto(false) withdraws an earlier veto, so the last handler to call has the final word.
        m_veto = veto;
    }
    // Both flags are checked, so a veto made before SetCanVeto(false) no longer counts: m_veto is
    // still true, but the answer is false.
    bool GetVeto() const { return m_canVeto && m_veto; }
    void SetCanVeto(bool canVeto) { m_canVeto = canVeto; }
    bool CanVeto() const { return m_canVeto; }
    d2aView* GetView() const;

private:
    bool m_veto = false;
    bool m_canVeto = true;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(d2aCloseViewEvent);
};

// Takes its veto handling from wxCloseEvent, and so, unlike the other events here, has no d2aEvent
// part.
class d2aCloseDocumentEvent : public wxCloseEvent
{
public:
    explicit d2aCloseDocumentEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxCloseEvent(type, id) {}
    d2aCloseDocumentEvent(const d2aCloseDocumentEvent& other) = default;

    // Needed because the inherited Clone would create a plain wxCloseEvent and lose this class.
    wxEvent* Clone() const override { return new d2aCloseDocumentEvent(*this); }

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(d2aCloseDocumentEvent);
};

// Carries a document, a view or both between a template and its connector. Handlers can replace
// the document through SetDocument, which is how d2aEVT_TEMPLATE_BEFORE_ADD_DOC returns another
// one.
class d2aTemplateEvent : public d2aEvent
{
public:
    d2aTemplateEvent(wxEventType type = wxEVT_NULL, d2aView* view = nullptr, std::uint32_t flags = 0,
                     int id = 0);
    d2aTemplateEvent(const d2aTemplateEvent& other) = default;

    wxEvent* Clone() const override { return new d2aTemplateEvent(*this); }

    d2aDocument* GetDocument() const { return m_document; }
    void SetDocument(d2aDocument* document) { m_document = document; }
    std::uint32_t GetFlags() const { return m_flags; }
    void SetFlags(std::uint32_t flags) { m_flags = flags; }
    std::uint32_t GetTemplateMask() const { return m_mask; }
    void SetTemplateMask(std::uint32_t mask) { m_mask = mask; }
    d2aView* GetView() const { return m_view; }
    void SetView(d2aView* view) { m_view = view; }

private:
    d2aDocument* m_document = nullptr;
    std::uint32_t m_flags;
    // Equal to d2aTemplateFlag::defaultMask: 1 + 4 + 8 + 16 + 32 = 61, every flag except mark.
    std::uint32_t m_mask = 61;
    d2aView* m_view;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(d2aTemplateEvent);
};

// Each type here needs a wxDEFINE_EVENT with the same event class in the source file; a new event
// means adding both.
wxDECLARE_EVENT(d2aEVT_DOC_CLOSE, d2aCloseDocumentEvent);
wxDECLARE_EVENT(d2aEVT_DOC_OPEN, d2aDocumentEvent);
wxDECLARE_EVENT(d2aEVT_DOC_NEW, d2aDocumentEvent);
wxDECLARE_EVENT(d2aEVT_DOC_CREATED, d2aDocumentEvent);
wxDECLARE_EVENT(d2aEVT_DOC_SAVE, d2aDocumentEvent);
wxDECLARE_EVENT(d2aEVT_DOC_SAVE_AS, d2aDocumentEvent);
wxDECLARE_EVENT(d2aEVT_DOC_EXPORT, d2aDocumentEvent);
wxDECLARE_EVENT(d2aEVT_DOC_IMPORT, d2aDocumentEvent);
wxDECLARE_EVENT(d2aEVT_DOC_LOADED, d2aDocumentEvent);
wxDECLARE_EVENT(d2aEVT_DOC_FILENAME_CHANGED, d2aDocumentEvent);
wxDECLARE_EVENT(d2aEVT_DOC_TITLE_CHANGED, d2aDocumentEvent);
wxDECLARE_EVENT(d2aEVT_DOC_MODIFIED_CHANGED, d2aDocumentEvent);
wxDECLARE_EVENT(d2aEVT_DOC_VIEW_ATTACHED, d2aDocumentEvent);
wxDECLARE_EVENT(d2aEVT_DOC_VIEW_DETACHED, d2aDocumentEvent);
wxDECLARE_EVENT(d2aEVT_DOC_REFRESH_VIEWS, d2aDocumentEvent);
wxDECLARE_EVENT(d2aEVT_DOC_SET_VIEWS_ENABLED, d2aDocumentEvent);
wxDECLARE_EVENT(d2aEVT_DOC_COLLECT_VIEWS, d2aDocumentEvent);
wxDECLARE_EVENT(d2aEVT_DOC_DETACH_VIEWS, d2aDocumentEvent);
wxDECLARE_EVENT(d2aEVT_VIEW_CLOSE, d2aCloseViewEvent);
wxDECLARE_EVENT(d2aEVT_VIEW_CREATED, d2aViewEvent);
wxDECLARE_EVENT(d2aEVT_VIEW_DOCUMENT_SET, d2aViewEvent);
wxDECLARE_EVENT(d2aEVT_VIEW_ACTIVATION, d2aViewEvent);
wxDECLARE_EVENT(d2aEVT_VIEW_WINDOW_ACTIVATION, d2aViewEvent);
wxDECLARE_EVENT(d2aEVT_VIEW_SET_ENABLED, d2aViewEvent);
wxDECLARE_EVENT(d2aEVT_VIEW_FILENAME_CHANGED, d2aViewEvent);
wxDECLARE_EVENT(d2aEVT_VIEW_TITLE_CHANGED, d2aViewEvent);
wxDECLARE_EVENT(d2aEVT_TEMPLATE_BEFORE_ADD_DOC, d2aTemplateEvent);
wxDECLARE_EVENT(d2aEVT_TEMPLATE_DOC_CREATED, d2aTemplateEvent);
wxDECLARE_EVENT(d2aEVT_TEMPLATE_VIEW_CREATED, d2aTemplateEvent);
wxDECLARE_EVENT(d2aEVT_TEMPLATE_VIEW_DETACH, d2aTemplateEvent);

using d2aDocumentEventFunction = void (wxEvtHandler::*)(d2aDocumentEvent&);
using d2aViewEventFunction = void (wxEvtHandler::*)(d2aViewEvent&);
using d2aCloseViewEventFunction = void (wxEvtHandler::*)(d2aCloseViewEvent&);
using d2aCloseDocumentEventFunction = void (wxEvtHandler::*)(d2aCloseDocumentEvent&);
using d2aTemplateEventFunction = void (wxEvtHandler::*)(d2aTemplateEvent&);

// Takes the method name without an ampersand, as the cast adds it. A handler with the wrong
// parameter type fails to compile.
#define d2aDocumentEventHandler(func) wxEVENT_HANDLER_CAST(d2aDocumentEventFunction, func)
#define d2aViewEventHandler(func) wxEVENT_HANDLER_CAST(d2aViewEventFunction, func)
#define d2aCloseViewEventHandler(func) wxEVENT_HANDLER_CAST(d2aCloseViewEventFunction, func)
#define d2aCloseDocumentEventHandler(func) wxEVENT_HANDLER_CAST(d2aCloseDocumentEventFunction, func)
#define d2aTemplateEventHandler(func) wxEVENT_HANDLER_CAST(d2aTemplateEventFunction, func)

// These table entries match any id. The compiler does not check that the type fits the handler, so
// pass only types declared above with the matching event class.
#define EVT_D2A_DOCUMENT(type, func) wx__DECLARE_EVT1(type, wxID_ANY, d2aDocumentEventHandler(func))
#define EVT_D2A_VIEW(type, func) wx__DECLARE_EVT1(type, wxID_ANY, d2aViewEventHandler(func))
// The type is fixed because d2aEVT_VIEW_CLOSE is the one type that uses this event class; the
// close-document macro does the same for d2aEVT_DOC_CLOSE.
#define EVT_D2A_CLOSE_VIEW(func) wx__DECLARE_EVT1(d2aEVT_VIEW_CLOSE, wxID_ANY, d2aCloseViewEventHandler(func))
#define EVT_D2A_CLOSE_DOCUMENT(func)                                                                         \
    wx__DECLARE_EVT1(d2aEVT_DOC_CLOSE, wxID_ANY, d2aCloseDocumentEventHandler(func))
#define EVT_D2A_TEMPLATE(type, func) wx__DECLARE_EVT1(type, wxID_ANY, d2aTemplateEventHandler(func))
