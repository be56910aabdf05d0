/*
 * Creates documents and views from run-time class information and announces them through events. A
 * document is cloned from a prototype or created from its class, then named, tied to its template
 * and given a command processor before d2aEVT_DOC_CREATED goes out. A view receives its document
 * and template, is announced on itself and then to the view connector, and is activated last. Both
 * kinds of template hold a flag byte and start with their own copy of the processor's page setup.
 */
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/docview/d2aView.h>
#include <derav2a/docview/d2aViewConnector.h>
#include <derav2a/xmlparse/d2aIOHandler.h>

#include <wx/cmndata.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include <fstream>

wxIMPLEMENT_ABSTRACT_CLASS(d2aDocumentTemplate, d2aObject);
wxIMPLEMENT_ABSTRACT_CLASS(d2aDocumentTemplateAuto, d2aDocumentTemplate);
wxIMPLEMENT_ABSTRACT_CLASS(d2aViewTemplate, d2aObject);

namespace
{

// Templates start with a copy of the processor's page setup.
wxPageSetupDialogData* CopyOfProcessorPageSetup()
{
    // The copy is taken once, at construction, so later changes to the processor's defaults do not
    // reach the template, nor do edits to the template's data reach the processor.
    d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
    if (processor && processor->GetDefaultPageSetupData())
        return new wxPageSetupDialogData(*processor->GetDefaultPageSetupData());
    return new wxPageSetupDialogData;
}

d2aObject* NotImplemented()
{
    wxLogMessage("%s", _("Not implemented"));
    return nullptr;
}

} // namespace

// ---------------------------------------------------------------------------
// Flags
// ---------------------------------------------------------------------------

void d2aTemplateFlag::SetFlags(std::uint32_t value)
{
    // The value all is 64, outside the six flag bits, so it needs its own case: 64 & 0x3F is 0 and
    // would clear everything. Only exactly 64 counts; 65 gives 1, just visible.
    const std::uint8_t bits = value == all ? 0x3F : static_cast<std::uint8_t>(value & 0x3F);
    // With m_bits 0xC2 and value 61 (0x3D) the result is 0xC0 | 0x3D = 0xFD: mark goes, the high
    // bits stay.
    m_bits = static_cast<std::uint8_t>((m_bits & 0xC0) | bits);
}

// Takes one flag at a time. A combination such as 5, or all, ends in the default case, which
// asserts in debug builds and answers false.
bool d2aTemplateFlag::GetFlag(std::uint32_t bit) const
{
    switch (bit) {
    case visible:
    case mark:
    case load:
    case save:
    case import:
    case exportFlag:
        return (m_bits & bit) != 0;
    default:
        wxFAIL_MSG("This Flag not implemented");
        return false;
    }
}

bool d2aTemplateFlag::CheckMask(std::uint32_t mask) const
{
    if (mask == 0 || mask == all)
        return true;
    // Flags of 61 pass mask 12 (load and save), since 61 & 12 is 12, but fail mask 2, as mark is
    // not set.
    const std::uint32_t wanted = mask & 0x3F;
    return (m_bits & wanted) == wanted;
}

// ---------------------------------------------------------------------------
// Document template
// ---------------------------------------------------------------------------

d2aDocumentTemplate::d2aDocumentTemplate(const wxString& description, const wxString& filter,
                                         const wxString& directory, const wxString& extension,
                                         const wxString& documentTypeName, const wxClassInfo* documentClass,
                                         d2aViewConnector* connector, std::uint32_t flags,
                                         d2aIOHandlerStrIn* reader, d2aIOHandlerStrOut* writer)
    : m_flags(flags), m_fileFilter(filter), m_directory(directory), m_description(description),
      m_defaultExt(extension), m_docTypeName(documentTypeName), m_docClassInfo(documentClass),
      m_reader(reader), m_writer(writer), m_connector(connector), m_pageSetupData(CopyOfProcessorPageSetup())
{
}

// Defaulted here because unique_ptr needs the complete wxPageSetupDialogData to delete it, and the
// header only declares that class.
d2aDocumentTemplate::~d2aDocumentTemplate() = default;

bool d2aDocumentTemplate::SmrtPtrRelease()
{
    return ReleaseReference("d2aDocumentTemplate::Release Negative reference count");
}

d2aObject* d2aDocumentTemplate::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return NotImplemented();
}

void d2aDocumentTemplate::DoSave(wxObject*, d2aIOHandlerXmlSerOut&, d2aXmlSerIOMode, d2aObjectList*)
{
    NotImplemented();
}

void d2aDocumentTemplate::DoLoad(wxObject*, d2aIOHandlerXmlSerIn&, d2aXmlSerIOMode)
{
    NotImplemented();
}

d2aViewConnector* d2aDocumentTemplate::GetViewConnector() const
{
    return static_cast<d2aViewConnector*>(m_connector.Get());
}

void d2aDocumentTemplate::SetViewConnector(d2aViewConnector* connector)
{
    m_connector = connector;
}

// Deletes the previous data at once, so pointers from GetPageSetupData go stale. Pass a separate
// heap object, never the one already held.
void d2aDocumentTemplate::SetPageSetupData(wxPageSetupDialogData* data)
{
    m_pageSetupData.reset(data);
}

void d2aDocumentTemplate::SetDocumentIOHandlerIn(d2aIOHandlerStrIn* reader)
{
    m_reader = reader;
}

void d2aDocumentTemplate::SetDocumentIOHandlerOut(d2aIOHandlerStrOut* writer)
{
    m_writer = writer;
}

// The document may be null, as when FileMatchesTemplate merely probes a file.
d2aIOHandlerStrIn* d2aDocumentTemplate::GetDocumentIOHandlerForLoad(std::istream& stream,
                                                                    d2aDocument* document)
{
    if (m_reader && m_reader->CanLoad(stream, document, m_docClassInfo))
        return m_reader;
    return nullptr;
}

d2aIOHandlerStrOut* d2aDocumentTemplate::GetDocumentIOHandlerForSave(const wxString&, d2aDocument* document)
{
    if (m_writer && m_writer->CanSave(document))
        return m_writer;
    return nullptr;
}

// Without a document class the result is null, even if a prototype is set.
d2aDocument* d2aDocumentTemplate::CreateDocument(const wxFileName& file, std::uint32_t documentFlags)
{
    return m_docClassInfo ? SetUpDocument(MakeDocument(), file, documentFlags) : nullptr;
}

d2aDocument* d2aDocumentTemplate::MakeDocument() const
{
    if (!m_docClassInfo)
        return nullptr;
    d2aObject* made = nullptr;
    // A prototype takes precedence over the class. If its clone is not a document, the class is
    // not tried as a second choice.
    if (m_prototype)
        made = m_prototype->Clone(clone_deep);
    else if (m_docClassInfo->IsDynamic())
        made = wxDynamicCast(m_docClassInfo->CreateObject(), d2aObject);
    d2aDocument* document = wxDynamicCast(made, d2aDocument);
    if (!document)
        // Whatever was made is no document; it is not used.
        delete made;
    return document;
}

d2aDocument* d2aDocumentTemplate::SetUpDocument(d2aDocument* document, const wxFileName& file,
                                                std::uint32_t documentFlags)
{
    if (!document)
        return nullptr;
    document->SetFilename(file);
    document->SetDocumentTemplate(this);
    // A document that already has a command processor, perhaps from its prototype, keeps it.
    if (!document->GetCommandProcessor())
        document->CreateCommandProcessor();
    document->SetDocumentTypeName(m_docTypeName);
    // Sent last, so that handlers find the file name, template, command processor and type name in
    // place.
    d2aDocumentEvent created(d2aEVT_DOC_CREATED, file, documentFlags, 0);
    created.SetEventObject(this);
    document->ProcessEvent(created);
    return document;
}

// Tries the default extension, then the content through the reader, then the filter. A file that
// cannot be opened can match only by its default extension.
bool d2aDocumentTemplate::FileMatchesTemplate(const wxString& path)
{
    const wxFileName name(path);
    if (name.HasExt() && name.GetExt() == m_defaultExt)
        return true;
    std::ifstream stream(path.fn_str(), std::ios::binary);
    if (!stream.is_open())
        return false;
    if (GetDocumentIOHandlerForLoad(stream, nullptr))
        return true;
    wxStringTokenizer patterns(m_fileFilter, ";");
    while (patterns.HasMoreTokens()) {
        const wxString pattern = patterns.GetNextToken();
        if (pattern == "*")
            return true;
        // A pattern without a dot has no extension and so matches the files
        // that have none.
        const wxString extension = pattern.Contains(".") ? pattern.AfterLast('.') : wxString();
        // The filter "*.xml;*.*" yields "xml" and then "*", which accepts any name. The comparison
        // is case-sensitive, so "xml" does not match "XML".
        if (extension == "*" || extension == name.GetExt())
            return true;
    }
    return false;
}

// The connector, if there is one, receives the event instead of the template, not in addition to
// it. The result tells whether a handler processed it.
bool d2aDocumentTemplate::SendPostCreateDocumentEvent(d2aDocument* document, std::uint32_t documentFlags)
{
    d2aTemplateEvent event(d2aEVT_TEMPLATE_DOC_CREATED, nullptr, documentFlags, 0);
    event.SetEventObject(this);
    event.SetDocument(document);
    if (d2aViewConnector* connector = GetViewConnector())
        return connector->ProcessEvent(event);
    return ProcessEvent(event);
}

d2aDocument* d2aDocumentTemplate::SendPreAddCreatedDocumentEvent(d2aDocument* document,
                                                                 std::uint32_t documentFlags)
{
    d2aTemplateEvent event(d2aEVT_TEMPLATE_BEFORE_ADD_DOC, nullptr, documentFlags, 0);
    event.SetEventObject(this);
    event.SetDocument(document);
    if (d2aViewConnector* connector = GetViewConnector())
        connector->ProcessEvent(event);
    else
        ProcessEvent(event);
    // Read back from the event, not from the parameter, because a handler may have called
    // SetDocument. With no such handler this is the document passed in.
    return event.GetDocument();
}

// ---------------------------------------------------------------------------
// View template
// ---------------------------------------------------------------------------

d2aViewTemplate::d2aViewTemplate(const wxString& description, const wxString& documentTypeName,
                                 const wxString& viewTypeName, const wxClassInfo* viewClass,
                                 d2aViewConnector* connector, std::uint32_t flags, const wxSize& initialSize)
    : m_initialSize(initialSize), m_flags(flags), m_description(description), m_docTypeName(documentTypeName),
      m_viewTypeName(viewTypeName), m_viewClassInfo(viewClass), m_connector(connector),
      m_pageSetupData(CopyOfProcessorPageSetup())
{
}

d2aViewTemplate::~d2aViewTemplate() = default;

bool d2aViewTemplate::SmrtPtrRelease()
{
    return ReleaseReference("d2aViewTemplate::Release Negative reference count");
}

d2aObject* d2aViewTemplate::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    return NotImplemented();
}

void d2aViewTemplate::DoSave(wxObject*, d2aIOHandlerXmlSerOut&, d2aXmlSerIOMode, d2aObjectList*)
{
    NotImplemented();
}

void d2aViewTemplate::DoLoad(wxObject*, d2aIOHandlerXmlSerIn&, d2aXmlSerIOMode)
{
    NotImplemented();
}

// The counted reference is looked at first, then the back pointer used while a connector owns the
// template; null when neither is set.
d2aViewConnector* d2aViewTemplate::GetViewConnector() const
{
    return static_cast<d2aViewConnector*>(m_connector ? m_connector.Get() : m_owningConnector.Get());
}

void d2aViewTemplate::SetViewConnector(d2aViewConnector* connector)
{
    m_connector = connector;
    // Without this, setting a null connector would leave GetViewConnector returning the former
    // owner. It also ends the owned state until SetOwnedByConnector(true) is called.
    m_owningConnector = nullptr;
}

void d2aViewTemplate::SetOwnedByConnector(bool owned)
{
    // Fetched before either member changes, since the connector may be in one or the other; this
    // also makes repeated calls with the same value harmless.
    d2aObject* connector = GetViewConnector();
    if (owned) {
        m_owningConnector = connector;
        m_connector = nullptr;
    } else {
        m_connector = connector;
        m_owningConnector = nullptr;
    }
}

void d2aViewTemplate::SetPageSetupData(wxPageSetupDialogData* data)
{
    m_pageSetupData.reset(data);
}

// Returns null when the class is missing, cannot be created dynamically or does not produce a
// d2aView.
d2aView* d2aViewTemplate::CreateView(d2aDocument* document, std::uint32_t viewFlags)
{
    if (!m_viewClassInfo || !m_viewClassInfo->IsDynamic())
        return nullptr;
    wxObject* made = m_viewClassInfo->CreateObject();
    d2aView* view = wxDynamicCast(made, d2aView);
    if (!view) {
        delete made;
        return nullptr;
    }
    // The view gets its document, type name and template before any event goes out, so handlers
    // can rely on them.
    view->SetDocument(document);
    view->SetViewTypeName(m_viewTypeName);
    view->SetViewTemplate(this);

    d2aViewEvent created(d2aEVT_VIEW_CREATED, false, view->GetId());
    created.SetEventObject(this);
    created.SetFlags(viewFlags);
    view->ProcessEvent(created);

    // The connector hears of the view only after the view's own handlers have run, and gets it
    // through the event's view pointer.
    if (d2aViewConnector* connector = GetViewConnector()) {
        d2aTemplateEvent shown(d2aEVT_TEMPLATE_VIEW_CREATED, view, viewFlags, 0);
        shown.SetEventObject(this);
        connector->ProcessEvent(shown);
    }
    // Activation comes after both announcements, so the connector has had its chance to handle the
    // view first.
    view->Activate(true);
    return view;
}
