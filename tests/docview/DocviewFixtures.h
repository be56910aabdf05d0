// Small documents, views and text handlers that the docview tests drive
// through the real templates, events and dialogs.
#pragma once

#include "TempDir.h"

#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/docview/d2aView.h>
#include <derav2a/docview/d2aViewConnector.h>
#include <derav2a/xmlparse/d2aIOHandler.h>

#include <cstdint>
#include <string>
#include <vector>

namespace docviewtest
{

// A document whose whole content is one text.
class TextDocument : public d2aDocument
{
public:
    TextDocument() = default;
    TextDocument(const TextDocument& other, d2aCloneOptions options, d2aRefMap* refs)
        : d2aDocument(other, options, refs), m_text(other.m_text)
    {
    }

    std::string m_text;
    // Update hints the document's views were sent, in order.
    std::vector<std::uint32_t> m_refreshHints;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new TextDocument(*this, options, refs);
    }

    wxDECLARE_DYNAMIC_CLASS(TextDocument);
};

// Reads the whole stream into the document; fails when asked to.
class TextReader : public d2aIOHandlerStrIn
{
public:
    bool m_fail = false;

    bool CanLoad(std::istream&, d2aObject*, const wxClassInfo*) override { return true; }
    bool Load(std::istream& stream, d2aObject* object) override;
};

// Writes the document's text; when asked to fail it writes half and says so.
class TextWriter : public d2aIOHandlerStrOut
{
public:
    bool m_fail = false;

    bool CanSave(d2aObject* object) override { return dynamic_cast<TextDocument*>(object) != nullptr; }
    bool Save(std::ostream& stream, d2aObject* object) override;
};

// A view that counts what reaches it.
class CountingView : public d2aView
{
public:
    void OnDraw(wxDC&) override { ++m_draws; }

    int m_draws = 0;
    int m_activations = 0;
    int m_documentSets = 0;
    int m_created = 0;
    std::vector<std::uint32_t> m_refreshHints;

protected:
    void OnRefresh(d2aDocumentEvent& event)
    {
        m_refreshHints.push_back(event.GetUpdateHint());
        event.Skip();
    }
    void OnActivation(d2aViewEvent& event)
    {
        if (event.GetEventObject() == this)
            ++m_activations;
        event.Skip();
    }
    void OnDocumentSet(d2aViewEvent&) { ++m_documentSets; }
    void OnCreated(d2aViewEvent&) { ++m_created; }

    wxDECLARE_DYNAMIC_CLASS(CountingView);
    wxDECLARE_EVENT_TABLE();
};

// Records the types of the events it is subscribed to, in order.
class Recorder : public d2aObject
{
public:
    // Subscribes to every event type of the document framework on source.
    void Watch(d2aObject* source);
    bool ProcessEvent(wxEvent& event) override
    {
        m_types.push_back(event.GetEventType());
        return false;
    }

    std::vector<wxEventType> m_types;

protected:
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }
};

// A fresh processor installed in the docview global for one test, and the
// test document and view templates on it.
class ProcessorScope
{
public:
    ProcessorScope();
    ~ProcessorScope();

    d2aDocumentCommandProcessor* operator->() const { return m_processor; }
    d2aDocumentCommandProcessor* Get() const { return m_processor; }

    d2aSmrtPtr<d2aViewConnector> m_connector;
    d2aSmrtPtr<TextReader> m_reader;
    d2aSmrtPtr<TextWriter> m_writer;
    d2aSmrtPtr<d2aDocumentTemplate> m_docTemplate;
    d2aSmrtPtr<d2aViewTemplate> m_viewTemplate;

private:
    d2aSmrtPtr<d2aDocumentCommandProcessor> m_processor;
    d2aSmrtPtr<d2aDocumentCommandProcessor> m_previous;
};

// A document made by the test template, held by the caller.
d2aSmrtPtr<TextDocument> NewDocument(ProcessorScope& scope, const wxString& file = wxString());

} // namespace docviewtest
