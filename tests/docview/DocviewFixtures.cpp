/*
 * Supplies the document, view, reader, writer and event recorder that the document tests work
 * with, and the scope that wires them together. ProcessorScope installs its own command processor
 * globally, registers one document and one view template with it, and puts the previous processor
 * back when it ends. NewDocument creates documents through that document template, so their files
 * pass through TextReader and TextWriter, whose m_fail flags let a test force a failure.
 */
#include "DocviewFixtures.h"

#include <initializer_list>
#include <iterator>

namespace docviewtest
{

// The templates below receive just the class info of these two classes; wxWidgets can create
// objects from it because the classes are declared dynamic.
wxIMPLEMENT_DYNAMIC_CLASS(TextDocument, d2aDocument);
wxIMPLEMENT_DYNAMIC_CLASS(CountingView, d2aView);

// clang-format off
wxBEGIN_EVENT_TABLE(CountingView, d2aView)
    EVT_D2A_VIEW(d2aEVT_VIEW_ACTIVATION, CountingView::OnActivation)
    EVT_D2A_VIEW(d2aEVT_VIEW_DOCUMENT_SET, CountingView::OnDocumentSet)
    EVT_D2A_VIEW(d2aEVT_VIEW_CREATED, CountingView::OnCreated)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_REFRESH_VIEWS, CountingView::OnRefresh)
wxEND_EVENT_TABLE();
// clang-format on

void Recorder::Watch(d2aObject* source)
{
    // A recorder sees the types listed here and no others, so a new event type must be added
    // before a test can expect it. The element type is spelled out so that the constants convert
    // to wxEventType even where their declared types differ.
    for (wxEventType type : std::initializer_list<wxEventType>{d2aEVT_DOC_CLOSE,
                                                               d2aEVT_DOC_OPEN,
                                                               d2aEVT_DOC_NEW,
                                                               d2aEVT_DOC_CREATED,
                                                               d2aEVT_DOC_SAVE,
                                                               d2aEVT_DOC_SAVE_AS,
                                                               d2aEVT_DOC_EXPORT,
                                                               d2aEVT_DOC_IMPORT,
                                                               d2aEVT_DOC_LOADED,
                                                               d2aEVT_DOC_FILENAME_CHANGED,
                                                               d2aEVT_DOC_TITLE_CHANGED,
                                                               d2aEVT_DOC_MODIFIED_CHANGED,
                                                               d2aEVT_DOC_VIEW_ATTACHED,
                                                               d2aEVT_DOC_VIEW_DETACHED,
                                                               d2aEVT_DOC_REFRESH_VIEWS,
                                                               d2aEVT_DOC_SET_VIEWS_ENABLED,
                                                               d2aEVT_DOC_COLLECT_VIEWS,
                                                               d2aEVT_DOC_DETACH_VIEWS,
                                                               d2aEVT_VIEW_CLOSE,
                                                               d2aEVT_VIEW_CREATED,
                                                               d2aEVT_VIEW_DOCUMENT_SET,
                                                               d2aEVT_VIEW_ACTIVATION,
                                                               d2aEVT_VIEW_SET_ENABLED,
                                                               d2aEVT_DOCUMENT_ADDED,
                                                               d2aEVT_DOCUMENT_REMOVED,
                                                               d2aEVT_CURRENT_DOCUMENT_CHANGED,
                                                               d2aEVT_DOCUMENT_OPEN_FAILED})
        source->ConnectEvent(type, this);
}

bool TextReader::Load(std::istream& stream, d2aObject* object)
{
    auto* document = dynamic_cast<TextDocument*>(object);
    // A null object or one of another class is refused like a forced failure, before the stream is
    // read, so the old text stays.
    if (!document || m_fail)
        return false;
    // Stream buffer iterators pass on spaces and line breaks unchanged, which formatted reading
    // would skip. The old text is replaced, not added to.
    document->m_text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    return true;
}

bool TextWriter::Save(std::ostream& stream, d2aObject* object)
{
    // The cast is unchecked, so object has to be a TextDocument.
    const std::string& text = static_cast<TextDocument*>(object)->m_text;
    if (m_fail) {
        // Half the text goes out first, so the caller has to deal with a partial file and not just
        // an empty one. The division rounds down: 25 characters give 12, a single one gives none.
        stream.write(text.data(), static_cast<std::streamsize>(text.size() / 2));
        return false;
    }
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Reports errors the stream has met so far; data still in its buffer can fail later, when it
    // is flushed.
    return static_cast<bool>(stream);
}

ProcessorScope::ProcessorScope()
    : m_connector(new d2aViewConnector), m_reader(new TextReader), m_writer(new TextWriter),
      m_processor(new d2aDocumentCommandProcessor)
{
    // Read before the next line replaces it, since the destructor needs it to restore the global
    // state.
    m_previous = TheDocviewGlobal->GetDocviewCommandProcessor();
    TheDocviewGlobal->SetDocviewCommandProcessor(m_processor);
    // The template gets the same reader and writer objects the scope keeps as members, so setting
    // m_fail there takes effect on the next load or save.
    m_docTemplate = new d2aDocumentTemplate("Text files", "*.txt", "", "txt", "text",
                                            wxCLASSINFO(TextDocument), m_connector, 13, m_reader, m_writer);
    m_viewTemplate =
        new d2aViewTemplate("Text view", "text", "textview", wxCLASSINFO(CountingView), m_connector);
    m_processor->AddDocumentTemplate(m_docTemplate);
    m_processor->AddViewTemplate(m_viewTemplate);
}

ProcessorScope::~ProcessorScope()
{
    // Documents are closed while their own processor is still the installed one; only then does
    // the previous one return.
    m_processor->CloseDocuments(true);
    TheDocviewGlobal->SetDocviewCommandProcessor(m_previous);
}

d2aSmrtPtr<TextDocument> NewDocument(ProcessorScope& scope, const wxString& file)
{
    // The downcast holds because the template was built with the class info of TextDocument.
    d2aSmrtPtr<TextDocument> document =
        static_cast<TextDocument*>(scope.m_docTemplate->CreateDocument(wxFileName(file), 0));
    return document;
}

} // namespace docviewtest
