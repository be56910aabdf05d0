/*
 * Keeps library files on disk and the documents read from them in step, and lists the libraries of
 * a folder. Loading, creating and unloading go through Do, which shields the user's cameleon root;
 * every write goes through SaveDocument and WriteFile, which replace the file as a whole. Create,
 * Save, Rename and Delete need the exclusive lock to be taken beforehand, and they check it again
 * before touching the disk. The file state remembered after each load or write tells later whether
 * somebody else changed the file. LibrariesDirectory matches its list of files against the folder
 * on each scan.
 */
#include "libraries/LibraryFile.h"

#include "Rgl500/RGL500.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "common/ZOTranslation.h"
#include "common/ZoSaveFailed.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "model/ZoTempFileOutput.h"
#include "model/d2aIOHandlerPelko.h"
#include "platform/ZoFolderFiles.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewEvents.h>
#include <derav2a/docview/d2aDocviewGlobal.h>
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/log.h>

#include <algorithm>
#include <unistd.h>

namespace
{

// The template that opens "*.lib" files: the program's own, or one of ours
// where no document processor runs (tools, tests, the fuzzer).
d2aDocumentTemplate* LibraryDocTemplate()
{
    if (d2aDocumentCommandProcessor* processor = d2aDocviewProcessor())
        for (const auto& docTemplate : processor->GetDocumentTemplates())
            if (docTemplate && docTemplate->GetFileFilter() == "*.lib")
                return docTemplate.Get();
    // Built on the first call that finds no registered template, then kept for all later calls.
    static d2aSmrtPtr<d2aDocumentTemplate> own(new d2aDocumentTemplate(
        "Pelko2", "*.lib", wxString(), "lib", "ZoDocument", wxCLASSINFO(ZoDocument), nullptr,
        d2aTemplateFlag::defaultMask, new d2aIOHandlerPelkoIn, new d2aIOHandlerPelkoOut));
    return own.Get();
}

// The folder with its volume and without a trailing separator, as messages
// name it.
wxString LibraryFolderText(const wxFileName& file)
{
    return file.GetPath(wxPATH_GET_VOLUME);
}

} // namespace

// ------------------------------------------------------- characteristics

LibElementCharacteristics::LibElementCharacteristics(d2aCameleon& element)
    : m_name(element.GetName()), m_drawingIdNumber(element.GetDrawingId().GetId()),
      m_drawingIdName(element.GetDrawingId().GetName()), m_family(DetermineReglerFamily(element))
{
}

// No element is at hand here, so no family is worked out from a diagram.
LibElementCharacteristics::LibElementCharacteristics(const wxString& name, const d2aDrawingId& drawingId)
    : m_name(name), m_drawingIdNumber(drawingId.GetId()), m_drawingIdName(drawingId.GetName())
{
}

// Looks through the direct children of the element's drawing and lets the first Regler decide;
// later ones are not looked at. An element without a diagram, drawing, root or child list counts
// as ReglerFamily_None, just as one without a Regler does.
ReglerFamily LibElementCharacteristics::DetermineReglerFamily(d2aCameleon& element)
{
    d2aDiagram* diagram = element.GetDiagram(false);
    d2aDrawing* drawing = diagram ? diagram->GetDrawing() : nullptr;
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (!root || !root->GetChildObjectList())
        return ReglerFamily_None;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList()) {
        if (!wxDynamicCast(child.Get(), Regler))
            continue;
        if (wxDynamicCast(child.Get(), ReglerQ9))
            return ReglerFamily_Q9;
        if (wxDynamicCast(child.Get(), RGL500))
            return ReglerFamily_Rgl500;
        // A Regler of neither known kind is unexpected: it asserts in debug builds and is
        // otherwise treated as having no family.
        wxFAIL_MSG("Assert failure");
        return ReglerFamily_None;
    }
    return ReglerFamily_None;
}

// ------------------------------------------------------------ library file

LibraryFile::LibraryFile(const wxFileName& fileName, bool readOnly)
    : m_readOnly(readOnly), m_fileName(fileName)
{
}

LibraryFile::~LibraryFile() = default;

// One interceptor serves all library files. As a local static it exists from the first use on,
// whatever the order in which other statics are set up.
LibraryFile::WriteInterceptor& LibraryFile::Interceptor()
{
    static WriteInterceptor interceptor;
    return interceptor;
}

// Passing an empty function switches interception off, since WriteFile tests for one before
// calling it.
void LibraryFile::SetWriteInterceptor(WriteInterceptor interceptor)
{
    Interceptor() = std::move(interceptor);
}

bool LibraryFile::Exists() const
{
    return m_fileName.FileExists();
}

// Compares the file on disk with the state remembered at the last load or write. A library that is
// not loaded, or whose file has vanished, is not up to date.
bool LibraryFile::IsUpToDate() const
{
    if (!IsLoaded())
        return false;
    const FileState now = FileState::Read(m_fileName.GetFullPath());
    return now.exists && now == m_fileTime;
}

// Must follow each load and each own write. Otherwise IsUpToDate would take our own write for
// somebody else's change; the lock, if there is one, is told of the new state for the same reason.
void LibraryFile::RememberFileTime()
{
    m_fileTime = FileState::Read(m_fileName.GetFullPath());
    if (m_filelock)
        m_filelock->RememberFileState();
}

bool LibraryFile::Do(LibraryFileAction action)
{
    m_lastError.clear();
    // Library documents are kept apart from the documents the user works
    // in: they are never registered with the document processor, so that
    // loading or unloading one changes neither the current document nor
    // the active drawing. Making a document points the cameleon root at
    // its drawing; the user's root is put back.
    d2aCanvasObject* cameleonRoot = d2aCameleon::GetCameleonRoot();
    // If the root in use belongs to the very document being unloaded, putting it back would leave
    // a pointer into a released drawing, so null is set instead.
    if (action == LibraryFileAction_Unload && m_document && m_document->GetDrawing() &&
        m_document->GetDrawing()->GetRootObject() == cameleonRoot)
        cameleonRoot = nullptr;
    bool done = false;
    switch (action) {
    case LibraryFileAction_Create:
        done = DoCreate();
        break;
    case LibraryFileAction_Load:
        done = DoLoad();
        break;
    case LibraryFileAction_Unload:
        done = DoUnload();
        break;
    }
    d2aCameleon::SetCameleonRoot(cameleonRoot);
    return done;
}

bool LibraryFile::DoCreate()
{
    d2aSmrtPtr<ZoDocument> document = new ZoDocument;
    document->SetPurpose(ZoDocument::PurposeLibrary);
    document->SetLibraryName(GetName());
    document->SetDocumentTemplate(LibraryDocTemplate());
    document->SetFilename(m_fileName);
    document->SetTitle(GetName());
    // The member has to be set before saving, because SaveDocument and WriteFile work on
    // m_document. If the write fails it is dropped again, so a library without a file does not
    // count as loaded.
    m_document = document;
    if (!SaveDocument()) {
        m_document = nullptr;
        return false;
    }
    return true;
}

// Reads into a local document and hands it to m_document only after success, so a failed load
// leaves the library unloaded. A library that is already loaded must be unloaded first.
bool LibraryFile::DoLoad()
{
    wxCHECK_MSG(!m_document, false, "m_document == 0");
    d2aSmrtPtr<ZoDocument> document = new ZoDocument;
    document->SetDocumentTemplate(LibraryDocTemplate());
    d2aDocumentEvent open(d2aEVT_DOC_OPEN, m_fileName, 0, document->GetId());
    open.SetEventObject(document.Get());
    // Whatever the reader made of a file that failed is dropped: a half-read
    // library saved later would lose the elements it did not read.
    if (!document->ProcessEvent(open) || !open.IsSuccess())
        return false;
    document->SetLibraryName(GetName());
    document->SetTitle(GetName());
    m_document = document;
    RememberFileTime();
    return true;
}

bool LibraryFile::DoUnload()
{
    // Changes not yet saved are discarded: the modified mark is cleared before the document is let
    // go. Having no document is no error here.
    if (m_document) {
        m_document->Modify(false);
        m_document = nullptr;
    }
    return !m_document;
}

bool LibraryFile::Create()
{
    if (IsReadOnly()) {
        wxFAIL_MSG("!IsReadOnly()");
        m_lastError = ZOTr("Unerwarteter Fehler.");
        return false;
    }
    // The lock must already be held; it is not taken here. Do runs only if the check succeeds.
    return ValidateExclusiveWriteAccess() && Do(LibraryFileAction_Create);
}

bool LibraryFile::Load()
{
    if (!Do(LibraryFileAction_Load))
        return false;
    // The file could be read but holds some other kind of document. It is unloaded again, so that
    // a false result leaves nothing loaded.
    if (!m_document->IsLibrary()) {
        Do(LibraryFileAction_Unload);
        const wxString format = ZOTr("Die Bibliothek '%s' konnte nicht geladen werden.") + "\n" +
                                ZOTr("Das Dateiformat wird nicht unterstützt.");
        TheGeneralGlobal->ReportError(d2aError_LoadFile, wxString::Format(format, m_fileName.GetFullPath()));
        return false;
    }
    // A loader completed what the file lacked: the library is written again
    // at once, unless it may not be written at all.
    if (m_document->GetCompletedOnLoad() && !IsReadOnly()) {
        // Set only if the lock is taken here, so it is given back at the end of this block. A lock
        // the caller already held stays with the caller.
        std::unique_ptr<LibraryFileLockLimiter> limiter;
        if (!IsLockedForExclusiveWriteAccess()) {
            // Without the lock the completed parts stay in memory only; the load itself has
            // succeeded.
            if (!LockForExclusiveWriteAccess())
                return true;
            limiter = std::make_unique<LibraryFileLockLimiter>(this);
        }
        // Between reading and locking, someone else may have written the file. Saving then would
        // overwrite their work with our older copy.
        if (IsUpToDate())
            Save();
    }
    return true;
}

bool LibraryFile::Unload()
{
    if (!IsLoaded()) {
        wxFAIL_MSG("IsLoaded()");
        return false;
    }
    return Do(LibraryFileAction_Unload);
}

// Turns the state of a failed lock into the message for the user. It either names who holds the
// library, if an owner is known, or describes the trouble with the folder.
void LibraryFile::SetLockError(const FileLock& lock)
{
    // A lock that was ours when taken but is no longer held counts as held by somebody else, like
    // one refused from the start.
    const bool heldElsewhere =
        lock.GetLockResult() == FileLock::HeldElsewhere ||
        (lock.GetLockResult() == FileLock::LockedByUs && lock.GetStatus() == FileLock::NotHeld);
    if (heldElsewhere) {
        const wxString owner = lock.GetOwner();
        if (!owner.empty())
            m_lastError = wxString::Format(
                ZOTr("Bibliothek '%1$s' ist zum Bearbeiten durch '%2$s' gesperrt."), GetName(), owner);
        else
            m_lastError = wxString::Format(
                ZOTr("Bibliothek '%1$s' ist zum Bearbeiten durch einen anderen Benutzer gesperrt."),
                GetName());
        return;
    }
    const wxString folder = LibraryFolderText(m_fileName);
    // Missing write permission is reported only for a folder that exists; a folder that is
    // missing, or any other cause, gets the general access message.
    if (wxFileName::DirExists(folder) && ::access(folder.fn_str(), W_OK) != 0)
        m_lastError = wxString::Format(ZOTr("Keine Schreibrechte für Verzeichnis '%s'."), folder);
    else
        m_lastError = wxString::Format(ZOTr("Fehler beim Zugriff auf das Verzeichnis '%s'."), folder);
}

// Takes the lock and keeps it in m_filelock until ReleaseExclusiveWriteAccess. It must not be
// called while a lock object is still there, even one whose lock was lost.
bool LibraryFile::LockForExclusiveWriteAccess()
{
    wxCHECK_MSG(!m_filelock, false, "m_filelock == 0");
    m_filelock = std::make_unique<FileLock>();
    m_locked = m_filelock->Lock(m_fileName, FileLock::DefaultOwner());
    if (m_locked)
        return true;
    // The message is drawn from the lock object, so this comes before the reset.
    SetLockError(*m_filelock);
    m_filelock.reset();
    return false;
}

// Checks that the lock taken earlier still holds and that the file was not changed meanwhile. It
// never takes a lock itself; calling it without one is a programming error.
bool LibraryFile::ValidateExclusiveWriteAccess()
{
    if (!m_filelock) {
        wxFAIL_MSG("m_filelock");
        m_lastError = ZOTr("Unerwarteter Fehler.");
        return false;
    }
    if (m_filelock->Check())
        return true;
    // The lock is still ours but the contents are not what we knew, so the write is refused while
    // m_locked stays as it is.
    if (m_filelock->GetStatus() == FileLock::FileChanged) {
        m_lastError =
            ZOTr("Unerwarteter Fehler.") + "\n" +
            wxString::Format(
                ZOTr("Bibliothek '%s' wurde in der Zwischenzeit von einem anderen Benutzer bearbeitet."),
                GetName());
        return false;
    }
    // The lock is lost. The object remains in m_filelock until ReleaseExclusiveWriteAccess, which
    // has to come before another attempt to lock.
    m_locked = false;
    SetLockError(*m_filelock);
    return false;
}

void LibraryFile::ReleaseExclusiveWriteAccess()
{
    m_filelock.reset();
    m_locked = false;
}

bool LibraryFile::Save()
{
    if (IsReadOnly()) {
        wxFAIL_MSG("!IsReadOnly()");
        m_lastError = ZOTr("Unerwarteter Fehler.");
        return false;
    }
    return ValidateExclusiveWriteAccess() && SaveDocument();
}

// Writes m_document to a temporary file that takes the place of the library only on Commit. Each
// early return comes before that, so the existing file is left untouched.
bool LibraryFile::WriteFile()
{
    const wxString path = m_fileName.GetFullPath();
    // An interceptor that returns false makes the write fail before any file is opened.
    if (Interceptor() && !Interceptor()(*this)) {
        TheGeneralGlobal->ReportError(d2aError_SaveFile, ZoSaveFailed(path, wxString()));
        return false;
    }
    ZoTempFileOutput file(path);
    if (!file.GetStream().good()) {
        TheGeneralGlobal->ReportError(d2aError_FileCouldNotOpen, ZoSaveFailed(path, file.GetSystemReason()));
        return false;
    }
    // An error left over from earlier work would otherwise be taken for a failure of this write.
    m_document->SetLastError(d2aError_NoError);
    d2aIOHandlerPelkoOut writer;
    writer.SetFileName(m_fileName);
    m_document->SaveToStream(file.GetStream(), &writer);
    // The order matters: if the writer noted an error, Commit is not reached and the incomplete
    // file does not replace the good one.
    if (m_document->GetLastError() != d2aError_NoError || !file.Commit()) {
        TheGeneralGlobal->ReportError(d2aError_SaveFile, ZoSaveFailed(path, file.GetSystemReason()));
        return false;
    }
    return true;
}

bool LibraryFile::SaveDocument()
{
    m_lastError.clear();
    if (!m_document)
        return false;
    // A write that fails leaves the file as it was (it is replaced
    // atomically), so changes not yet on disk stay marked.
    const bool wasModified = m_document->IsModified();
    // The mark is set for the duration of the write. Afterwards it stays only if the write failed
    // and there were changes before: modified and failed stays modified, unmodified and failed
    // goes back to unmodified.
    m_document->Modify(true);
    const bool written = WriteFile();
    if (written || !wasModified)
        m_document->Modify(false);
    if (!written)
        return false;
    m_document->SetDocumentSaved(true);
    RememberFileTime();
    return true;
}

// Writes the library under the target's name and then removes the old file. The caller must hold
// the locks of both files. On success the two objects have exchanged file names and locks, so
// target stands for the old name and still holds its lock; on failure both are as before.
bool LibraryFile::Rename(LibraryFile& target)
{
    // A copy older than the file on disk must not be renamed, because the old file, with its newer
    // contents, is removed at the end.
    if (IsReadOnly() || !IsLoaded() || !IsUpToDate()) {
        wxFAIL_MSG("!IsReadOnly() && IsLoaded() && IsUpToDate()");
        m_lastError = ZOTr("Unerwarteter Fehler.");
        return false;
    }
    if (!ValidateExclusiveWriteAccess())
        return false;
    if (!target.ValidateExclusiveWriteAccess()) {
        // The caller asks this object for the error, so the target's message is copied over.
        m_lastError = target.GetLastError();
        return false;
    }
    // Kept to put everything back if the write fails.
    const wxFileName oldFile = m_fileName;
    const wxString oldName = m_document->GetLibraryName();
    const wxString oldTitle = m_document->GetTitle();
    // Name and lock change before the write, since SaveDocument writes to m_fileName and refreshes
    // the state of the lock in m_filelock.
    m_fileName = target.m_fileName;
    m_document->SetFilename(m_fileName, false);
    m_document->SetLibraryName(target.GetName());
    m_document->SetTitle(target.GetName());
    // The new name's lock guards the write; the old file's lock stays ours
    // until the old file is gone.
    std::swap(m_filelock, target.m_filelock);
    std::swap(m_locked, target.m_locked);
    if (SaveDocument()) {
        // The new file is complete by now, so an old file that cannot be removed is only logged.
        if (!wxRemoveFile(oldFile.GetFullPath()))
            wxLogError(_("Could not remove %s"), oldFile.GetFullPath());
        target.m_fileName = oldFile;
        return true;
    }
    // Undoes the steps above, so each lock again belongs to the object with its file name.
    std::swap(m_filelock, target.m_filelock);
    std::swap(m_locked, target.m_locked);
    m_fileName = oldFile;
    m_document->SetFilename(oldFile, false);
    m_document->SetLibraryName(oldName);
    m_document->SetTitle(oldTitle);
    m_fileTime = FileState::Read(oldFile.GetFullPath());
    m_lastError = wxString::Format(ZOTr("Die Datei '%1$s' konnte nicht umbenannt werden in '%2$s'."),
                                   oldFile.GetFullPath(), target.m_fileName.GetFullPath());
    return false;
}

bool LibraryFile::Delete()
{
    if (IsReadOnly()) {
        wxFAIL_MSG("!IsReadOnly()");
        m_lastError = ZOTr("Unerwarteter Fehler.");
        return false;
    }
    if (!ValidateExclusiveWriteAccess())
        return false;
    // A file that is already gone counts as deleted. If removal fails, the document stays loaded.
    if (Exists() && ::unlink(m_fileName.GetFullPath().fn_str()) != 0) {
        m_lastError =
            wxString::Format(ZOTr("Die Datei '%s' konnte nicht gelöscht werden."), m_fileName.GetFullPath());
        return false;
    }
    if (IsLoaded())
        Do(LibraryFileAction_Unload);
    return true;
}

// Lists the cameleons directly below the drawing's root, in child order. The pointers are borrowed
// from the document and must not be used after an unload. A library that is not loaded gives an
// empty list.
std::vector<d2aCameleon*> LibraryFile::GetElements() const
{
    std::vector<d2aCameleon*> elements;
    d2aDrawing* drawing = m_document ? m_document->GetDrawing() : nullptr;
    d2aCanvasObject* root = drawing ? drawing->GetRootObject() : nullptr;
    if (!root || !root->GetChildObjectList())
        return elements;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        if (auto* element = wxDynamicCast(child.Get(), d2aCameleon))
            elements.push_back(element);
    return elements;
}

// Name and family must both agree. For an element with a family that is enough; one without also
// needs the same drawing id number. Two plain elements called "A" with ids 7 and 9 are thus
// different, while with a controller inside they would match.
d2aCameleon* LibraryFile::FindElement(const LibElementCharacteristics& characteristics) const
{
    wxCHECK_MSG(IsLoaded(), nullptr, "IsLoaded()");
    for (d2aCameleon* element : GetElements()) {
        if (element->GetName() != characteristics.m_name)
            continue;
        const ReglerFamily family = LibElementCharacteristics::DetermineReglerFamily(*element);
        if (family != characteristics.m_family)
            continue;
        if (family != ReglerFamily_None ||
            element->GetDrawingId().GetId() == characteristics.m_drawingIdNumber)
            return element;
    }
    return nullptr;
}

// -------------------------------------------------------------- the folder

LibrariesDirectory::LibrariesDirectory(const wxString& name, const wxString& path, bool readOnly)
    : m_readOnly(readOnly), m_name(name), m_path(path)
{
    if (!m_path.empty() && wxFileName::DirExists(m_path))
        Scan(nullptr);
}

// Brings m_libFiles in line with the folder and, if asked, reports what changed. Objects of files
// still present are kept, so their documents and locks survive a scan.
void LibrariesDirectory::Scan(LibrariesDirectoryChanges* changes)
{
    if (changes) {
        changes->added.clear();
        changes->modified.clear();
        changes->removed.clear();
    }
    // Files only, hidden ones (lock files among them) left out.
    std::vector<wxString> names;
    if (!m_path.empty())
        names = ZoListFolderFiles(m_path, ".lib");
    // By character code: capital letters before small ones.
    std::sort(names.begin(), names.end(),
              [](const wxString& a, const wxString& b) { return a.compare(b) < 0; });
    for (auto it = m_libFiles.begin(); it != m_libFiles.end();) {
        const auto found = std::find(names.begin(), names.end(), (*it)->GetName());
        if (found == names.end()) {
            if (changes)
                changes->removed.push_back(*it);
            it = m_libFiles.erase(it);
            continue;
        }
        // Names already known are struck off, so those left after the loop are the new files.
        names.erase(found);
        // Only loaded libraries can be reported as modified, as the others have no contents that
        // could be outdated.
        if (changes && (*it)->IsLoaded() && !(*it)->IsUpToDate())
            changes->modified.push_back(*it);
        ++it;
    }
    // New files go to the end in sorted order; the whole list is not sorted again. With "b" known
    // and "A" new, the result is "b", "A".
    for (const wxString& name : names) {
        LibraryFilePtr file = CreateLibFile(name);
        m_libFiles.push_back(file);
        if (changes)
            changes->added.push_back(file);
    }
}

// Makes the object only: nothing is written to disk, and the list is left to AppendLibFile or
// Scan. The file takes over the folder's read-only state.
LibraryFilePtr LibrariesDirectory::CreateLibFile(const wxString& name) const
{
    wxFileName file(m_path, name, "lib");
    return std::make_shared<LibraryFile>(file, m_readOnly);
}

void LibrariesDirectory::AppendLibFile(const LibraryFilePtr& file)
{
    m_libFiles.push_back(file);
}

LibraryFilePtr LibrariesDirectory::RemoveLibFile(const LibraryFile* file)
{
    const auto found = std::find_if(m_libFiles.begin(), m_libFiles.end(),
                                    [file](const LibraryFilePtr& p) { return p.get() == file; });
    if (found == m_libFiles.end()) {
        wxFAIL_MSG("Assert failure");
        return nullptr;
    }
    // Copied before the erase, which would otherwise drop the list's reference and leave the
    // iterator invalid.
    LibraryFilePtr taken = *found;
    m_libFiles.erase(found);
    return taken;
}

// The comparison is exact, so "Pump" does not find "pump". Null means that no such library is
// listed.
LibraryFilePtr LibrariesDirectory::FindLibFile(const wxString& name) const
{
    for (const LibraryFilePtr& file : m_libFiles)
        if (file->GetName() == name)
            return file;
    return nullptr;
}

// ------------------------------------------------------------ lock limiter

LibraryFileLockLimiter::LibraryFileLockLimiter(LibraryFile* libFile) : m_libFile(libFile)
{
    // The lock has to be taken before; this object only sees to its release when it goes out of
    // scope.
    wxASSERT_MSG(m_libFile && m_libFile->IsLockedForExclusiveWriteAccess(),
                 "m_libFile->IsLockedForExclusiveWriteAccess()");
}

LibraryFileLockLimiter::~LibraryFileLockLimiter()
{
    if (m_libFile)
        m_libFile->ReleaseExclusiveWriteAccess();
}

// ------------------------------------------------------------------ names

wxString LibraryNameForbiddenCharacters(const wxString& name)
{
    // The characters a Windows file name cannot hold, refused here too:
    // a shared library folder may be reached from both systems.
    static const wxString forbidden = "*?\\/:\"<>|";
    wxString listed;
    // Walks the forbidden characters, not the name, so each is listed once and in this fixed
    // order: "a:b*c:" gives "* :". An empty result means the name contains none of them.
    for (const wxUniChar ch : forbidden) {
        if (name.Find(ch) == wxNOT_FOUND)
            continue;
        if (!listed.empty())
            listed += ' ';
        listed += ch;
    }
    return listed;
}
