// The document framework's process-wide entry point: a general global that
// also holds the one document command processor, and the module that makes
// it when the toolkit starts its modules. The processor announces changes of
// its document list with d2aCommandEvent.
#pragma once

#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/module.h>

class d2aDocument;
class d2aDocumentCommandProcessor;
class wxPrintPaperDatabase;

class d2aCommandEvent : public d2aCommandProcessorEvent
{
public:
    d2aCommandEvent(wxEventType type = wxEVT_NULL, d2aDocument* document = nullptr);
    // A command-text event carrying text.
    explicit d2aCommandEvent(const wxString& text);
    d2aCommandEvent(const d2aCommandEvent& other) = default;

    wxEvent* Clone() const override { return new d2aCommandEvent(*this); }

    d2aDocument* GetDocument() const { return m_document; }

private:
    d2aDocument* m_document;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(d2aCommandEvent);
};

wxDECLARE_EVENT(d2aEVT_DOCUMENT_ADDED, d2aCommandEvent);
wxDECLARE_EVENT(d2aEVT_DOCUMENT_REMOVED, d2aCommandEvent);
wxDECLARE_EVENT(d2aEVT_CURRENT_DOCUMENT_CHANGED, d2aCommandEvent);
wxDECLARE_EVENT(d2aEVT_DOCUMENT_OPEN_FAILED, d2aCommandEvent);

class d2aDocviewGlobal : public d2aGeneralGlobal
{
public:
    d2aDocviewGlobal();
    ~d2aDocviewGlobal() override;

    d2aDocumentCommandProcessor* GetDocviewCommandProcessor() const;
    // The new processor is owned before the old one is released.
    void SetDocviewCommandProcessor(d2aDocumentCommandProcessor* processor);

protected:
    // The event carries the formatted text.
    void SendCommandText(d2aObject* sender, const wxString& text) override;

private:
    d2aSmrtPtr<d2aObject> m_processor;

    wxDECLARE_CLASS(d2aDocviewGlobal);
};

// The one document framework global; null before the module starts and
// after it ends.
inline d2aDocviewGlobal* TheDocviewGlobal = nullptr;

// The document command processor of the running program, or null.
d2aDocumentCommandProcessor* d2aDocviewProcessor();

class d2aDocviewModule : public wxModule
{
public:
    bool OnInit() override;
    void OnExit() override;

private:
    wxPrintPaperDatabase* m_ownPaperDatabase = nullptr;

    wxDECLARE_DYNAMIC_CLASS(d2aDocviewModule);
};
