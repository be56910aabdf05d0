/*
 * Starts and ends the document framework together with the toolkit's modules. Start-up builds one
 * global with its command processor and publishes it last, so d2aDocviewProcessor gives null until
 * both are in place; shutdown unhooks the folder callback before it deletes the global. Other code
 * reaches the current document through that function and has to cope with null. The event class
 * carries either a document or a text to its listeners.
 */
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/general/d2aFileChooser.h>

#include <wx/filename.h>
#include <wx/paper.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCommandEvent, d2aCommandProcessorEvent);
wxIMPLEMENT_CLASS(d2aDocviewGlobal, d2aGeneralGlobal);
wxIMPLEMENT_DYNAMIC_CLASS(d2aDocviewModule, wxModule);

wxDEFINE_EVENT(d2aEVT_DOCUMENT_ADDED, d2aCommandEvent);
wxDEFINE_EVENT(d2aEVT_DOCUMENT_REMOVED, d2aCommandEvent);
wxDEFINE_EVENT(d2aEVT_CURRENT_DOCUMENT_CHANGED, d2aCommandEvent);
wxDEFINE_EVENT(d2aEVT_DOCUMENT_OPEN_FAILED, d2aCommandEvent);

d2aCommandEvent::d2aCommandEvent(wxEventType type, d2aDocument* document)
    : d2aCommandProcessorEvent(type, nullptr), m_document(document)
{
}

d2aCommandEvent::d2aCommandEvent(const wxString& text)
    : d2aCommandProcessorEvent(d2aEVT_COMMAND_TEXT, nullptr), m_document(nullptr)
{
    SetCommandText(text);
}

d2aDocviewGlobal::d2aDocviewGlobal() = default;

void d2aDocviewGlobal::SendCommandText(d2aObject* sender, const wxString& text)
{
    // The text travels in the event itself; without a sender the global stands as the event
    // object, so a listener finds one in either case.
    d2aCommandEvent event(text);
    event.SetEventObject(sender ? sender : this);
    ProcessEvent(event);
}

d2aDocviewGlobal::~d2aDocviewGlobal()
{
    // The processor closes its documents while the error reporting of the
    // general part still works.
    m_processor = nullptr;
}

d2aDocumentCommandProcessor* d2aDocviewGlobal::GetDocviewCommandProcessor() const
{
    return static_cast<d2aDocumentCommandProcessor*>(m_processor.Get());
}

void d2aDocviewGlobal::SetDocviewCommandProcessor(d2aDocumentCommandProcessor* processor)
{
    if (processor)
        processor->ForgetView(nullptr);
    m_processor = processor;
}

d2aDocumentCommandProcessor* d2aDocviewProcessor()
{
    return TheDocviewGlobal ? TheDocviewGlobal->GetDocviewCommandProcessor() : nullptr;
}

namespace
{

// The folder of the current document's file, if it has one.
wxString CurrentDocumentFolder()
{
    const d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
    const d2aDocument* document = processor ? processor->GetCurrentDocument() : nullptr;
    const wxFileName file = document ? document->GetFilename() : wxFileName();
    // A relative name has no folder to offer: "/work/a.ext" gives "/work", while a bare "a.ext" or
    // no document gives an empty string.
    return file.IsAbsolute() ? file.GetPath() : wxString();
}

} // namespace

bool d2aDocviewModule::OnInit()
{
    d2aSetProjectFolderSource(&CurrentDocumentFolder);
    // A database that is already there is used as it is; only one made here is remembered in
    // m_ownPaperDatabase for OnExit.
    if (!wxThePrintPaperDatabase) {
        m_ownPaperDatabase = new wxPrintPaperDatabase;
        m_ownPaperDatabase->CreateDatabase();
        wxThePrintPaperDatabase = m_ownPaperDatabase;
    }
    auto* global = new d2aDocviewGlobal;
    global->SetDocviewCommandProcessor(new d2aDocumentCommandProcessor(0, true, -1));
    TheDocviewGlobal = global;
    return true;
}

void d2aDocviewModule::OnExit()
{
    d2aSetProjectFolderSource(nullptr);
    delete TheDocviewGlobal;
    TheDocviewGlobal = nullptr;
    if (m_ownPaperDatabase && wxThePrintPaperDatabase != m_ownPaperDatabase)
        delete m_ownPaperDatabase;
    m_ownPaperDatabase = nullptr;
}
