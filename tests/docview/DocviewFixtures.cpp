#include "DocviewFixtures.h"

#include <iterator>

namespace docviewtest
{

wxIMPLEMENT_DYNAMIC_CLASS(TextDocument, d2aDocument);
wxIMPLEMENT_DYNAMIC_CLASS(CountingView, d2aView);

// clang-format off
wxBEGIN_EVENT_TABLE(CountingView, d2aView)
    EVT_D2A_VIEW(d2aEVT_VIEW_ACTIVATION, CountingView::OnActivation)
    EVT_D2A_VIEW(d2aEVT_VIEW_DOCUMENT_SET, CountingView::OnDocumentSet)
    EVT_D2A_VIEW(d2aEVT_VIEW_CREATED, CountingView::OnCreated)
wxEND_EVENT_TABLE()
    // clang-format on

    bool TextReader::Load(std::istream& stream, d2aObject* object)
{
    auto* document = dynamic_cast<TextDocument*>(object);
    if (!document || m_fail)
        return false;
    document->m_text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    return true;
}

bool TextWriter::Save(std::ostream& stream, d2aObject* object)
{
    const std::string& text = static_cast<TextDocument*>(object)->m_text;
    if (m_fail) {
        stream.write(text.data(), static_cast<std::streamsize>(text.size() / 2));
        return false;
    }
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    return static_cast<bool>(stream);
}

ProcessorScope::ProcessorScope()
    : m_connector(new d2aViewConnector), m_reader(new TextReader), m_writer(new TextWriter),
      m_processor(new d2aDocumentCommandProcessor)
{
    m_previous = TheDocviewGlobal->GetDocviewCommandProcessor();
    TheDocviewGlobal->SetDocviewCommandProcessor(m_processor);
    m_docTemplate = new d2aDocumentTemplate("Text files", "*.txt", "", "txt", "text",
                                            wxCLASSINFO(TextDocument), m_connector, 13, m_reader, m_writer);
    m_viewTemplate =
        new d2aViewTemplate("Text view", "text", "textview", wxCLASSINFO(CountingView), m_connector);
    m_processor->AddDocumentTemplate(m_docTemplate);
    m_processor->AddViewTemplate(m_viewTemplate);
}

ProcessorScope::~ProcessorScope()
{
    m_processor->CloseDocuments(true);
    TheDocviewGlobal->SetDocviewCommandProcessor(m_previous);
}

d2aSmrtPtr<TextDocument> NewDocument(ProcessorScope& scope, const wxString& file)
{
    d2aSmrtPtr<TextDocument> document =
        static_cast<TextDocument*>(scope.m_docTemplate->CreateDocument(wxFileName(file), 0));
    return document;
}

} // namespace docviewtest
