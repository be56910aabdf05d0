// The base of every view: one presentation of one document in one display
// window. A view attaches itself to its document by subscribing to the
// document's events, keeps itself alive from construction until it is
// closed, forwards document notices to its window and closes in an order
// that lets the document, the view connector and the window refuse or react.
#pragma once

#include <derav2a/docview/d2aDocviewEvents.h>
#include <derav2a/general/d2aObject.h>

#include <wx/print.h>

#include <cstdint>

class d2aDocument;
class d2aViewTemplate;
class wxDC;
class wxPageSetupDialogData;
class wxPrintInfo;
class wxWindow;

class d2aView : public d2aObject
{
public:
    d2aView();
    ~d2aView() override;

    bool SmrtPtrRelease() override;

    virtual void SetDisplayWindow(wxWindow* window);
    // Redraws through a refresh event from the view's document.
    virtual void Update(std::uint32_t hint = 0, d2aObject* objectHint = nullptr);
    virtual bool Close(bool force = false);
    virtual void OnDraw(wxDC& dc) = 0;
    virtual wxPrintout* OnCreatePrintout(std::uint16_t printKind, wxPageSetupDialogData* pageSetup);
    virtual void OnPrint(wxDC& dc, wxObject* info);

    bool ProcessEvent(wxEvent& event) override;

    void SetDocument(d2aDocument* document);
    void Activate(bool activate);

    d2aDocument* GetDocument() const;
    const wxString& GetViewTypeName() const { return m_viewTypeName; }
    void SetViewTypeName(const wxString& name) { m_viewTypeName = name; }
    d2aViewTemplate* GetViewTemplate() const;
    void SetViewTemplate(d2aViewTemplate* viewTemplate);
    wxWindow* GetDisplayWindow() const { return m_displayWindow; }
    int GetId() const { return m_id; }
    bool IsClosed() const { return m_closed; }
    bool GetActive() const { return m_active; }
    bool IsEnabled() const { return m_enabled; }

protected:
    // Views are not cloned.
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override;

    void OnCloseViewEvent(d2aCloseViewEvent& event);
    void OnDocFileNameChanged(d2aDocumentEvent& event);
    void OnDocTitleChanged(d2aDocumentEvent& event);
    void OnSetEnabled(d2aViewEvent& event);
    void OnRefreshViews(d2aDocumentEvent& event);
    void OnSetViewsEnabled(d2aDocumentEvent& event);
    void OnCollectViews(d2aDocumentEvent& event);
    void OnDetachViews(d2aDocumentEvent& event);

private:
    bool FromMyDocument(const wxEvent& event) const;
    // Lets handler process event with the view's own handling switched off,
    // so the event cannot come back into the view.
    bool ProcessWithoutSelf(wxEvtHandler* handler, wxEvent& event);
    void SendToWindow(wxEventType type, bool value);

    bool m_closed = false;
    d2aSmrtPtr<d2aObject> m_document;
    wxString m_viewTypeName;
    d2aSmrtPtr<d2aObject> m_viewTemplate;
    bool m_active = false;
    bool m_enabled = true;
    wxWindow* m_displayWindow = nullptr;
    int m_id;
    d2aSmrtPtr<d2aView> m_keepAlive;

    wxDECLARE_ABSTRACT_CLASS(d2aView);
    wxDECLARE_EVENT_TABLE();
};

// Prints a view, scaled so that the page shows what the screen shows.
class d2aDocumentPrintout : public wxPrintout
{
public:
    explicit d2aDocumentPrintout(d2aView* view = nullptr, const wxString& title = "Printout");

    bool OnPrintPage(int page) override;
    d2aView* GetView() const { return m_view; }

private:
    d2aView* m_view;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(d2aDocumentPrintout);
};
