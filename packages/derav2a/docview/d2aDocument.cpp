/*
 * Carries a document through creation, loading, saving, export, import, change tracking and
 * closing. Public calls such as Save, SaveAs and Close send an event to the document itself, and
 * the handler bound in the event table does the work and answers through the event. The handlers
 * share ReadFile and WriteFile, which return an IoResult, and ReportIo, which turns a failure into
 * a message and an event error. m_lastError and m_ioReason carry the cause between these steps.
 * m_savedYet and the modification state decide whether a save needs a file name and whether the
 * user is asked.
 */
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/general/d2aAtomicFile.h>
#include <derav2a/general/d2aFileChooser.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aRegularFile.h>
#include <derav2a/xmlparse/d2aIOHandler.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <streambuf>

#include <initializer_list>

wxIMPLEMENT_ABSTRACT_CLASS(d2aDocument, d2aObject);

// clang-format off
wxBEGIN_EVENT_TABLE(d2aDocument, d2aObject)
    EVT_D2A_CLOSE_VIEW(d2aDocument::OnCloseView)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_VIEW_ATTACHED, d2aDocument::OnHandledNoEffect)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_VIEW_DETACHED, d2aDocument::OnRemoveView)
    EVT_D2A_CLOSE_DOCUMENT(d2aDocument::OnCloseDocument)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_OPEN, d2aDocument::OnOpenDocument)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_SAVE, d2aDocument::OnSaveDocument)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_SAVE_AS, d2aDocument::OnSaveAsDocument)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_EXPORT, d2aDocument::OnExportDocument)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_IMPORT, d2aDocument::OnImportDocument)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_NEW, d2aDocument::OnNewDocument)
    EVT_D2A_DOCUMENT(d2aEVT_DOC_CREATED, d2aDocument::OnHandledNoEffect)
wxEND_EVENT_TABLE();
// clang-format on

namespace
{

void DocumentReport(const d2aError& error, const wxString& text = wxString())
{
    TheGeneralGlobal->ReportError(error, text);
}

// A name that has an extension stays as typed; otherwise the template's default is added, so
// report with the default txt becomes report.txt. Without a template the path stays as it is.
wxString AddDefaultExtension(const wxString& path, const d2aDocumentTemplate* docTemplate)
{
    if (wxFileName(path).HasExt() || !docTemplate)
        return path;
    return path + "." + docTemplate->GetDefaultExtension();
}

} // namespace

d2aDocument::d2aDocument(std::uint32_t documentFlags)
    : m_creationTime(wxDateTime::Now()), m_documentFlags(documentFlags), m_id(wxNewId())
{
}

// The copy takes over the file, title and flags but gets an id of its own, because the document's
// events carry the id and must not be taken for the original's.
d2aDocument::d2aDocument(const d2aDocument& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aObject(other, options, refs), m_askSaveOnViewClose(other.m_askSaveOnViewClose), m_file(other.m_file),
      m_creationTime(other.m_creationTime), m_title(other.m_title),
      m_documentTypeName(other.m_documentTypeName), m_documentFlags(other.m_documentFlags),
      m_commandProcessor(other.m_commandProcessor), m_savedYet(other.m_savedYet), m_closed(other.m_closed),
      m_id(wxNewId())
{
}

d2aDocument::~d2aDocument()
{
    // Nothing may be asked while the document goes.
    m_askSaveOnViewClose = false;
    d2aDocumentEvent detach(d2aEVT_DOC_DETACH_VIEWS, m_file, 0, m_id);
    detach.SetEventObject(this);
    ProcessEvent(detach);
}

bool d2aDocument::SmrtPtrRelease()
{
    // The last release asks nothing: a question from inside a release would
    // come at any moment (teardown, event dispatch) and could not keep the
    // document anyway; Close is where the user decides about changes.
    return ReleaseReference("d2aDocument::Release Negative reference count");
}

d2aObject* d2aDocument::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aDocument(*this, options, refs);
}

d2aDocumentTemplate* d2aDocument::GetDocumentTemplate() const
{
    return static_cast<d2aDocumentTemplate*>(m_documentTemplate.Get());
}

void d2aDocument::SetDocumentTemplate(d2aDocumentTemplate* docTemplate)
{
    m_documentTemplate = docTemplate;
}

wxWindow* d2aDocument::GetAssociatedWindow() const
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

// Load reads this layout back, so the two must change together: a cvg element with the class name
// as an attribute and one title inside. What is written is the printable name, so a document
// without a title comes back with its path, or the word for unnamed, as its title.
void d2aDocument::Save(wxObject*, d2aIOHandlerXmlSerOut& out, d2aObjectList*)
{
    out.WriteStartDocument("1.0", "UTF-8", true);
    out.WriteStartElementAttributes("cvg");
    out.WriteAttribute("classname", GetClassInfo()->GetClassName());
    out.WriteEndAttributes();
    out.WriteElement("title", GetPrintableName());
    out.WriteEndElement();
}

namespace
{

// Moves to the next start or end tag (or the end of the input).
d2aXMLEventType NextTag(d2aIOHandlerXmlSerIn& in)
{
    d2aXMLEventType type = in.Next();
    while (type != START_TAG && type != END_TAG && type != END_DOCUMENT)
        type = in.Next();
    return type;
}

} // namespace

void d2aDocument::Load(wxObject*, d2aIOHandlerXmlSerIn& in)
{
    // The caller may hand over the reader before the first tag or already on it.
    if (in.GetEventType() != START_TAG)
        NextTag(in);
    in.Require(START_TAG, "cvg");
    NextTag(in);
    // The title may be absent, but another element inside cvg does not meet the closing Require.
    if (in.GetEventType() == START_TAG && in.GetTagName() == "title") {
        m_title = in.GetContent();
        NextTag(in);
        in.Require(END_TAG, "title");
        NextTag(in);
    }
    in.Require(END_TAG, "cvg");
}

// An event that no handler takes counts as a failure, just like one whose handler reports an
// error. Binding events that need no work to the empty OnHandledNoEffect makes them count as
// processed.
bool d2aDocument::SendToSelf(d2aDocumentEvent& event)
{
    event.SetEventObject(this);
    return ProcessEvent(event) && event.IsSuccess();
}

void d2aDocument::SendModifiedChanged()
{
    d2aDocumentEvent event(d2aEVT_DOC_MODIFIED_CHANGED, m_file, 0, m_id);
    event.SetEventObject(this);
    ProcessEvent(event);
}

void d2aDocument::Modify(bool modified)
{
    if (!modified) {
        ClearModifications();
        return;
    }
    ++m_modificationCount;
    // No undo takes a change made outside the histories back.
    m_savePointLost = true;
    SendModifiedChanged();
}

// The count, the balances per source and the lost save point are reset together, since a leftover
// in one of them would contradict a document that now counts as unmodified.
void d2aDocument::ClearModifications()
{
    m_modificationCount = 0;
    m_unsavedBySource.clear();
    m_savePointLost = false;
    SendModifiedChanged();
}

// Each source keeps its own balance of changes since the last save: commands done raise it, and
// undoing past the save makes it negative. The source serves only as a key and is not
// dereferenced. The notification goes out only when the answer of IsModified flips.
void d2aDocument::AddModifications(std::int32_t delta, const void* source, bool fresh)
{
    const bool was = IsModified();
    m_modificationCount += delta;
    std::int32_t& unsaved = m_unsavedBySource[source];
    // Example: after a save, one undo brings the balance to -1. A new command then brings it to 0,
    // yet the document is not what was saved, and the undone command can no longer be redone. The
    // flag records this, where the balance alone would look unchanged.
    if (fresh && unsaved < 0)
        m_savePointLost = true;
    unsaved += delta;
    if (unsaved == 0)
        m_unsavedBySource.erase(source);
    if (was != IsModified())
        SendModifiedChanged();
}

void d2aDocument::SetFilename(const wxFileName& file, bool notifyViews)
{
    m_file = file;
    if (notifyViews) {
        d2aDocumentEvent event(d2aEVT_DOC_FILENAME_CHANGED, m_file, 0, m_id);
        SendToSelf(event);
    }
}

void d2aDocument::SetTitle(const wxString& title, bool notifyViews)
{
    m_title = title;
    if (notifyViews) {
        d2aDocumentEvent event(d2aEVT_DOC_TITLE_CHANGED, m_file, 0, m_id);
        SendToSelf(event);
    }
}

// The title wins over the path, so a title set by Load or OnNewDocument hides the file name here.
wxString d2aDocument::GetPrintableName() const
{
    if (!m_title.empty())
        return m_title;
    if (!m_file.GetFullPath().empty())
        return m_file.GetFullPath();
    return _("unnamed");
}

void d2aDocument::CreateCommandProcessor()
{
    m_commandProcessor = new d2aCommandProcessor(-1);
    for (wxEventType type : std::initializer_list<wxEventType>{d2aEVT_UNDO_REDO_LABELS, d2aEVT_COMMAND_DONE,
                                                               d2aEVT_COMMAND_UNDONE, d2aEVT_COMMAND_REDONE})
        m_commandProcessor->ConnectEvent(type, this);
}

// m_closed is set before the event goes out, so a second Close called from a handler answers true
// at once instead of asking again. An unprocessed or vetoed event takes it back. OnOpenDocument
// and OnNewDocument clear it too, so a document used again can be closed again.
bool d2aDocument::Close(bool force)
{
    if (m_closed)
        return true;
    m_closed = true;
    d2aCloseDocumentEvent event(d2aEVT_DOC_CLOSE, m_id);
    event.SetEventObject(this);
    event.SetCanVeto(!force);
    m_closing = true;
    const bool processed = ProcessEvent(event);
    m_closing = false;
    if (!processed || (event.CanVeto() && event.GetVeto())) {
        m_closed = false;
        return false;
    }
    return true;
}

bool d2aDocument::Save()
{
    d2aDocumentEvent event(d2aEVT_DOC_SAVE, m_file, 0, m_id);
    return SendToSelf(event);
}

// An empty name stands for the document's current file. Without saveAsNoDialog in the flags, the
// name is only the suggestion shown in the file dialog.
bool d2aDocument::SaveAs(const wxFileName& file, std::uint32_t flags)
{
    d2aDocumentEvent event(d2aEVT_DOC_SAVE_AS, file.GetFullPath().empty() ? m_file : file, flags, m_id);
    return SendToSelf(event);
}

bool d2aDocument::Export(d2aDocumentTemplate* docTemplate, const wxFileName& file, std::uint32_t flags)
{
    d2aDocumentEvent event(d2aEVT_DOC_EXPORT, docTemplate, file.GetFullPath().empty() ? m_file : file, flags,
                           m_id);
    return SendToSelf(event);
}

// Unlike in Export, an empty name is not replaced by the document's own file; EventTarget refuses
// it with an error.
bool d2aDocument::Import(d2aDocumentTemplate* docTemplate, const wxFileName& file, std::uint32_t flags)
{
    d2aDocumentEvent event(d2aEVT_DOC_IMPORT, docTemplate, file, flags, m_id);
    return SendToSelf(event);
}

void d2aDocument::DisConnectAllViews()
{
    d2aDocumentEvent event(d2aEVT_DOC_DETACH_VIEWS, m_file, 0, m_id);
    SendToSelf(event);
}

void d2aDocument::ReportViews(d2aViewList* views)
{
    d2aDocumentEvent event(views);
    event.SetId(m_id);
    SendToSelf(event);
}

void d2aDocument::UpdateAllViews(d2aView* sender, std::uint32_t hint, d2aObject* objectHint)
{
    d2aDocumentEvent event(d2aEVT_DOC_REFRESH_VIEWS, m_file, 0, m_id);
    event.SetView(sender);
    event.SetUpdateHint(hint);
    event.SetObjectHint(objectHint);
    SendToSelf(event);
}

// ---------------------------------------------------------------------------
// Asking to save
// ---------------------------------------------------------------------------

int d2aDocument::AskToSave(bool mayCancel)
{
    const wxString name = m_file.GetFullPath().empty() ? _("unnamed") : m_file.GetFullPath();
    wxString caption = wxTheApp ? wxTheApp->GetAppName() : wxString();
    if (caption.empty())
        caption = _("Warning");
    long style = wxYES_NO | wxICON_QUESTION;
    if (mayCancel)
        style |= wxCANCEL;
    return wxMessageBox(wxString::Format(_("Do you want to save changes to document %s?"), name), caption,
                        style, GetAssociatedWindow());
}

void d2aDocument::RememberFileTime()
{
    // An invalid time stands for a file that does not exist.
    m_fileTime = m_file.FileExists() ? m_file.GetModificationTime() : wxDateTime();
}

// answerCancel tells the caller not to go on: the user cancelled, or chose Yes and the save failed
// or was cancelled in its file dialog. It can therefore come back even when mayCancel is false.
// answerNo also covers an unmodified document, for which nothing is asked.
int d2aDocument::SaveModified(bool mayCancel)
{
    if (!IsModified())
        return answerNo;
    switch (AskToSave(mayCancel)) {
    case wxNO:
        // Dropping the changes here keeps later steps of the same close, such as OnRemoveView,
        // from asking again.
        ClearModifications();
        return answerNo;
    case wxYES: {
        // For a document never saved before, OnSaveDocument goes on to Save As, so this can open a
        // file dialog.
        d2aDocumentEvent save(d2aEVT_DOC_SAVE, m_file, 0, m_id);
        return SendToSelf(save) ? answerYes : answerCancel;
    }
    case wxCANCEL:
        return answerCancel;
    default:
        return answerNo;
    }
}

// ---------------------------------------------------------------------------
// Streams
// ---------------------------------------------------------------------------

std::istream& d2aDocument::LoadFromStream(std::istream& stream, d2aIOHandlerStrIn* reader)
{
    if (!StreamReady(
            stream, reader != nullptr, d2aError_ImportObject,
            _("I/O handler must be != NULL, maybe template I/O handler not available in document template.")))
        return stream;
    // Failures are left in m_lastError and not in the returned stream, so a caller has to reset it
    // beforehand and look at it afterwards, as ReadFile does. The loaded event goes out only after
    // the reader has succeeded.
    if (!reader->CanLoad(stream, this,
                         GetDocumentTemplate() ? GetDocumentTemplate()->GetDocumentClassInfo() : nullptr)) {
        Fail(d2aError_IOHandler);
    } else if (!reader->Load(stream, this)) {
        Fail(d2aError_CouldNotLoad);
    } else {
        d2aDocumentEvent loaded(d2aEVT_DOC_LOADED, m_file, 0, m_id);
        SendToSelf(loaded);
    }
    return stream;
}

std::ostream& d2aDocument::SaveToStream(std::ostream& stream, d2aIOHandlerStrOut* writer)
{
    if (!StreamReady(stream, writer != nullptr, d2aError_SaveObject,
                     _("I/O handler must be != NULL, maybe not available in template")))
        return stream;
    if (!writer->CanSave(this))
        Fail(d2aError_IOHandler, _("I/O handler cannot save document"));
    else if (!writer->Save(stream, this) && stream)
        Fail(d2aError_IOHandler);
    // A writer that failed with its stream leaves the message to the one
    // who knows the file and why its writes failed.
    return stream;
}

bool d2aDocument::StreamReady(const std::ios& stream, bool hasHandler, const d2aError& streamError,
                              const wxString& noHandler)
{
    if (stream.fail() || stream.bad())
        Fail(streamError);
    else if (!hasHandler)
        Fail(d2aError_IOHandler, noHandler);
    else
        return true;
    return false;
}

void d2aDocument::Fail(const d2aError& error, const wxString& text)
{
    DocumentReport(error, text);
    m_lastError = error;
}

d2aDocument::IoResult d2aDocument::WriteFile(const wxString& path, d2aDocumentTemplate* docTemplate,
                                             bool exporting)
{
    m_ioReason.clear();
    d2aAtomicFile file(path);
    if (!file.IsOk()) {
        m_ioReason = file.GetSystemReason();
        return IoResult::cannotOpen;
    }
    if (!docTemplate)
        return IoResult::noTemplate;
    wxBusyCursor busy;
    // This is cleared before the writer runs, because SaveToStream tells of its own failures only
    // by setting it; an old error would otherwise keep Commit from running.
    m_lastError = d2aError_NoError;
    d2aIOHandlerStrOut* writer = docTemplate->GetDocumentIOHandlerForSave(path, this);
    // A plain save without a writer goes on: SaveToStream then fails in StreamReady, and the error
    // it sets keeps Commit from running. An export gets a message of its own instead.
    if (!writer && exporting) {
        // Without a writer nothing was written, so the old file stays.
        Fail(d2aError_IOHandler,
             wxString::Format(_("could not export document to file, no io handler %s"), path));
        return IoResult::failed;
    }
    if (writer)
        writer->SetFileName(wxFileName(path));
    d2aAtomicFileBuf buffer(file);
    std::ostream stream(&buffer);
    SaveToStream(stream, writer);
    // The stream may still hold bytes back; without the flush, a write that fails at the very end
    // could slip past the check below.
    stream.flush();
    if (m_lastError == d2aError_NoError && (!stream || !file.IsOk())) {
        m_lastError = d2aError_SaveFile;
        m_ioReason = file.GetSystemReason();
    }
    // The target is only replaced once every byte of the new content is on
    // disk; a failed writer leaves the old file as it was.
    if (m_lastError == d2aError_NoError && !file.Commit()) {
        m_lastError = d2aError_SaveFile;
        m_ioReason = file.GetSystemReason();
    }
    return m_lastError == d2aError_NoError ? IoResult::ok : IoResult::failed;
}

wxString d2aDocument::WithReason(const wxString& message) const
{
    return m_ioReason.empty() ? message : message + ": " + m_ioReason;
}

bool d2aDocument::ReportIo(IoResult result, const wxString& path, d2aDocumentEvent& event,
                           const IoTexts& texts)
{
    switch (result) {
    case IoResult::ok:
        return true;
    case IoResult::noTemplate:
        // Opening and plain saving name the missing template as the cause. Save As, export and
        // import check for a template before they get here, so their texts leave this off and
        // would fall through to the message about the file.
        if (texts.ownNoTemplate) {
            DocumentReport(d2aError_NoDocTemplateRef);
            event.Fail(d2aError_NoDocTemplateRef);
            return false;
        }
        [[fallthrough]];
    case IoResult::cannotOpen:
        DocumentReport(d2aError_FileCouldNotOpen, WithReason(wxString::Format(texts.cannotOpen, path)));
        event.Fail(d2aError_FileCouldNotOpen);
        return false;
    case IoResult::failed:
        break;
    }
    // The user sees the code and text of the operation, while the event carries m_lastError, the
    // finer cause.
    const wxString message = wxString::Format(texts.failed, path);
    DocumentReport(texts.failCode, texts.failReason ? WithReason(message) : message);
    event.Fail(m_lastError);
    return false;
}

// After this, a plain save writes straight to the file without a dialog, and only once the
// document has been modified again. OnSaveDocument passes false for notifyViews, since its file
// name stays the same.
void d2aDocument::Saved(const wxString& path, bool notifyViews)
{
    Modify(false);
    SetFilename(wxFileName(path), notifyViews);
    m_savedYet = true;
    RememberFileTime();
}

d2aDocumentTemplate* d2aDocument::EventTemplate(d2aDocumentEvent& event, const wxString& noTemplate)
{
    d2aDocumentTemplate* docTemplate = event.GetDocumentTemplate();
    // Null tells the caller to return at once: the error is already reported and set in the event.
    if (!docTemplate) {
        DocumentReport(d2aError_NoDocTemplateRef,
                       wxString::Format(noTemplate, event.GetFileName().GetFullPath()));
        event.Fail(d2aError_NoDocTemplateRef);
    }
    return docTemplate;
}

// Reading up to the end of a file commonly sets the fail bit along with the end bit, which is
// normal for a reader that takes everything. A failed stream therefore counts as an error only
// when it is not at its end.
bool d2aDocument::LoadFailed(const std::istream& stream) const
{
    return m_lastError != d2aError_NoError || ((stream.fail() || stream.bad()) && !stream.eof());
}

d2aDocument::IoResult d2aDocument::ReadFile(const wxString& path, d2aDocumentTemplate* docTemplate)
{
    // A FIFO or a device would block the reader or never end.
    m_ioReason.clear();
    if (!d2aIsRegularFile(path, &m_ioReason))
        return IoResult::cannotOpen;
    std::ifstream stream(path.fn_str(), std::ios::binary);
    if (!stream.is_open()) {
        // errno has to be read right after the failed open, before another call can change it.
        m_ioReason = wxString::FromUTF8(std::strerror(errno));
        return IoResult::cannotOpen;
    }
    if (!docTemplate)
        return IoResult::noTemplate;
    d2aIOHandlerStrIn* reader = docTemplate->GetDocumentIOHandlerForLoad(stream, this);
    wxBusyCursor busy;
    m_lastError = d2aError_NoError;
    if (!reader) {
        // The template's reader refused what the file holds: that is what
        // the user needs to hear, not that no reader was found.
        Fail(d2aError_IOHandler, _("The content of the file is in no format that can be read here."));
        return IoResult::failed;
    }
    reader->SetFileName(wxFileName(path));
    LoadFromStream(stream, reader);
    return LoadFailed(stream) ? IoResult::failed : IoResult::ok;
}

// ---------------------------------------------------------------------------
// Handlers
// ---------------------------------------------------------------------------

void d2aDocument::OnHandledNoEffect(d2aDocumentEvent&) {}

// A count of 1 means a single holder is left, so closing this view may be the end of the document.
// With more holders the changes stay with the document and nothing is asked, unless
// m_askSaveOnViewClose demands it.
void d2aDocument::OnCloseView(d2aCloseViewEvent& event)
{
    if (GetRefCount() != 1 && !m_askSaveOnViewClose)
        return;
    // A forced close offers no Cancel: the answer could not stop it.
    if (SaveModified(event.CanVeto()) == answerCancel && event.CanVeto())
        event.Veto();
}

void d2aDocument::OnRemoveView(d2aDocumentEvent& event)
{
    if (GetRefCount() != 1 && !m_askSaveOnViewClose)
        return;
    // A detach event is not a close event with a veto, so Cancel is answered as a lack of success.
    if (SaveModified(true) == answerCancel)
        event.SetSuccess(false);
}

void d2aDocument::OnCloseDocument(d2aCloseDocumentEvent& event)
{
    int answer = SaveModified(event.CanVeto());
    // A close that cannot be refused must not drop changes the user wanted
    // saved: while the save fails the question comes again, and only "No"
    // lets the changes go.
    while (answer == answerCancel && !event.CanVeto())
        answer = SaveModified(false);
    if (answer == answerCancel) {
        event.Veto();
        return;
    }
    // Detaching the views can release the last outside reference, so a counted document holds
    // itself until this handler ends. With a count of 0 nobody holds it by reference, and taking
    // and dropping one here could destroy it.
    d2aSmrtPtr<d2aDocument> keep(GetRefCount() > 0 ? this : nullptr);
    // Views are detached before the contents go, so that none is left showing what is being
    // deleted. OnRemoveView asks nothing now, because Yes and No have both left the document
    // unmodified.
    DisConnectAllViews();
    DeleteContents();
    if (m_commandProcessor)
        m_commandProcessor->ClearCommands();
    ClearModifications();
}

void d2aDocument::OnOpenDocument(d2aDocumentEvent& event)
{
    if (SaveModified(true) == answerCancel) {
        event.Fail(d2aError_Canceled);
        return;
    }
    const wxString path = event.GetFileName().GetFullPath();
    const IoResult result = ReadFile(path, GetDocumentTemplate());
    // When reading never began, the document keeps its contents and file name. A failed read goes
    // on below, since the reader may already have replaced part of the contents and the views must
    // show what is there.
    if (!ReportIo(result, path, event,
                  {_("Sorry, could not open file %s for loading"), true, d2aError_FileCouldNotOpen,
                   _("Sorry, could not Load file %s"), false}) &&
        result != IoResult::failed)
        return;
    SetFilename(event.GetFileName(), true);
    Modify(false);
    // What a failed reader left is not the file's content: a later save must
    // not go straight over the file, so the document counts as never saved.
    m_savedYet = event.IsSuccess();
    if (m_savedYet)
        RememberFileTime();
    m_closed = false;
    UpdateAllViews(nullptr, hintLoaded, nullptr);
}

void d2aDocument::OnSaveDocument(d2aDocumentEvent& event)
{
    const wxString path = event.GetFileName().GetFullPath();
    // There is nothing to write, and Save answers false without a message. SaveModified does not
    // run into this, because it sends the event only for a modified document.
    if (!IsModified() && m_savedYet) {
        event.SetSuccess(false);
        return;
    }
    if (path.empty() || !m_savedYet) {
        // Flags of 0 make OnSaveAsDocument show the file dialog. That handler calls Saved itself,
        // so only its error has to be passed on here.
        d2aDocumentEvent saveAs(d2aEVT_DOC_SAVE_AS, path.empty() ? m_file : event.GetFileName(), 0, m_id);
        if (!SendToSelf(saveAs))
            event.Fail(saveAs.GetError());
        return;
    }
    if (ReportIo(WriteFile(path, GetDocumentTemplate(), false), path, event,
                 {_("Sorry, could not open file %s for saving."), true, d2aError_SaveFile,
                  _("Sorry, could not save document to file %s")}))
        Saved(path, false);
}

void d2aDocument::OnSaveAsDocument(d2aDocumentEvent& event)
{
    d2aDocumentTemplate* docTemplate = GetDocumentTemplate();
    if (!docTemplate) {
        DocumentReport(d2aError_NoDocTemplateRef);
        event.Fail(d2aError_NoDocTemplateRef);
        return;
    }
    wxString path;
    if (event.GetFlags() & saveAsNoDialog) {
        // The caller named the file: it is saved where the caller said.
        path = event.GetFileName().GetFullPath();
    } else {
        // With the description Text and the filter *.txt this gives "Text (*.txt) |*.txt": the
        // part before the bar is shown, the part after it selects the files.
        const wxString wildcard = docTemplate->GetDescription() + " (" + docTemplate->GetFileFilter() +
                                  ") |" + docTemplate->GetFileFilter();
        d2aFileChoice choice;
        choice.parent = GetAssociatedWindow();
        choice.title = _("Save as");
        choice.folder = docTemplate->GetDirectory();
        choice.name = event.GetFileName().GetFullName();
        choice.wildcard = wildcard;
        choice.defaultExtension = docTemplate->GetDefaultExtension();
        path = d2aChooseFileToSave(choice);
    }
    // An empty path, whether from the dialog or from a caller that set saveAsNoDialog without a
    // name, ends the save as cancelled.
    if (path.empty()) {
        event.Fail(d2aError_CanceledFileDialog);
        return;
    }
    path = AddDefaultExtension(path, docTemplate);
    if (ReportIo(WriteFile(path, docTemplate, false), path, event,
                 {_("Sorry, could not open file %s for saving"), false, d2aError_SaveFile,
                  _("Sorry, could not save document to file %s")}))
        Saved(path, true);
}

// Does the checks that export and import share. On true both output parameters are set; on false
// the event already carries the outcome and the caller just returns.
bool d2aDocument::EventTarget(d2aDocumentEvent& event, const wxString& noTemplate, const d2aError& noFile,
                              d2aDocumentTemplate*& docTemplate, wxString& path)
{
    docTemplate = EventTemplate(event, noTemplate);
    if (!docTemplate)
        return false;
    path = event.GetFileName().GetFullPath();
    if (path.empty()) {
        event.Fail(noFile);
        return false;
    }
    path = AddDefaultExtension(path, docTemplate);
    return true;
}

void d2aDocument::OnExportDocument(d2aDocumentEvent& event)
{
    d2aDocumentTemplate* docTemplate = nullptr;
    wxString path;
    // An export that names no file fails without a reason of its own.
    if (!EventTarget(event, _("Sorry, no document template for %s export."), event.GetError(), docTemplate,
                     path))
        return;
    // Saved is not called, so the document keeps its file name and its unsaved changes: an export
    // does not take the place of a save.
    ReportIo(WriteFile(path, docTemplate, true), path, event,
             {_("Sorry, could not open file %s for export."), false, d2aError_ExportFile,
              _("Sorry, could not export document to file %s")});
}

void d2aDocument::OnImportDocument(d2aDocumentEvent& event)
{
    d2aDocumentTemplate* docTemplate = nullptr;
    wxString path;
    if (!EventTarget(event, _("Sorry, no document template for %s import."), d2aError_CouldNotEvaluatePath,
                     docTemplate, path))
        return;
    const IoResult result = ReadFile(path, docTemplate);
    // As in OnOpenDocument, a failed read still refreshes the views. The document's own file name
    // is left alone.
    if (!ReportIo(result, path, event,
                  {_("Sorry, could not open file %s for import"), false, d2aError_ImportFile,
                   _("template I/O handler not capable of importing this format from file %s"), false}) &&
        result != IoResult::failed)
        return;
    UpdateAllViews(nullptr, hintLoaded, nullptr);
}

void d2aDocument::OnNewDocument(d2aDocumentEvent&)
{
    m_closed = false;
    ClearModifications();
    // This sends the first save to Save As, although m_file holds a default name from here on.
    m_savedYet = false;
    // This word remains the name when there is no command processor to ask for the next default
    // one.
    wxString name = _("unnamed");
    if (TheDocviewGlobal && TheDocviewGlobal->GetDocviewCommandProcessor())
        TheDocviewGlobal->GetDocviewCommandProcessor()->NextDefaultName(name);
    m_title = name;
    m_file = wxFileName(name);
    d2aDocumentEvent changed(d2aEVT_DOC_FILENAME_CHANGED, m_file, 0, m_id);
    SendToSelf(changed);
}
