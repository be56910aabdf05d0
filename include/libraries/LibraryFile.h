// Element libraries on disk: a library file ("*.lib", the project format
// with the purpose "lib") with its loaded document, its write lock and the
// text of its last failure; the folder that holds library files; the guard
// that releases a write lock; and the identity by which an element is found
// again after its library was reloaded.
//
// Several users and instances may share a folder. Every change follows one
// order: lock, reload when the file changed on disk, change in memory, save
// at once (the save checks that the lock still stands and the file is as it
// was), release. Operations return a success flag and leave the reason in
// GetLastError(); the caller decides whether to show it.
#pragma once

#include "platform/FileLock.h"

#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/filename.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

class d2aCameleon;
class d2aDrawingId;
class ZoDocument;

enum ReglerFamily : int { ReglerFamily_None = 0, ReglerFamily_Rgl500 = 1, ReglerFamily_Q9 = 2 };

enum LibraryFileAction : int {
    LibraryFileAction_Create = 0,
    LibraryFileAction_Load = 1,
    LibraryFileAction_Unload = 2
};

// Who an element is: its name, the drawing kind it was made for and the
// controller family it carries.
class LibElementCharacteristics
{
public:
    explicit LibElementCharacteristics(d2aCameleon& element);
    LibElementCharacteristics(const wxString& name, const d2aDrawingId& drawingId);

    // The family of the first controller among the element's diagram's
    // top-level objects; none without a diagram or controller.
    static ReglerFamily DetermineReglerFamily(d2aCameleon& element);

    wxString m_name;
    int m_drawingIdNumber = 0;
    wxString m_drawingIdName;
    ReglerFamily m_family = ReglerFamily_None;
};

class LibraryFile
{
public:
    LibraryFile(const wxFileName& fileName, bool readOnly);
    ~LibraryFile();
    LibraryFile(const LibraryFile&) = delete;
    LibraryFile& operator=(const LibraryFile&) = delete;

    bool Do(LibraryFileAction action);
    // A new, empty library written under the file name; needs the lock.
    bool Create();
    bool Load();
    bool Unload();

    bool LockForExclusiveWriteAccess();
    bool ValidateExclusiveWriteAccess();
    void ReleaseExclusiveWriteAccess();

    // Checks the lock, then writes the document over the file in one step.
    bool Save();
    // The write alone, without checks.
    bool SaveDocument();
    // Saves the library under target's name (a locked library of the same
    // folder, made for the new name) and removes the old file; the locks
    // are exchanged, so target ends with the old name's lock.
    bool Rename(LibraryFile& target);
    // Removes the file and unloads the library; needs the lock.
    bool Delete();

    // Records the file's state after this program's own write or load, in
    // the lock too, so that the write does not count as another's change.
    void RememberFileTime();

    // The first element of the loaded library with these characteristics.
    d2aCameleon* FindElement(const LibElementCharacteristics& characteristics) const;
    // The library's elements in document order (none when not loaded).
    std::vector<d2aCameleon*> GetElements() const;

    bool IsReadOnly() const { return m_readOnly; }
    bool IsLoaded() const { return m_document.Get() != nullptr; }
    bool IsLockedForExclusiveWriteAccess() const { return m_filelock && m_locked; }
    bool IsUpToDate() const;
    bool Exists() const;

    wxString GetName() const { return m_fileName.GetName(); }
    const wxFileName& GetFileName() const { return m_fileName; }
    ZoDocument* GetDocument() const { return m_document.Get(); }
    const wxString& GetLastError() const { return m_lastError; }
    void SetLastError(const wxString& text) { m_lastError = text; }

    // Tests make the writer fail with this: while it is set and returns
    // false, a save writes nothing and fails as a failed write does.
    using WriteInterceptor = std::function<bool(const LibraryFile&)>;
    static void SetWriteInterceptor(WriteInterceptor interceptor);

private:
    bool DoCreate();
    bool DoLoad();
    bool DoUnload();
    bool WriteFile();
    // The lock texts of a failed lock or validation.
    void SetLockError(const FileLock& lock);
    static WriteInterceptor& Interceptor();

    bool m_readOnly;
    wxFileName m_fileName;
    std::unique_ptr<FileLock> m_filelock;
    bool m_locked = false;
    d2aSmrtPtr<ZoDocument> m_document;
    // The file as this object last loaded, made or wrote it.
    FileState m_fileTime;
    wxString m_lastError;
};

using LibraryFilePtr = std::shared_ptr<LibraryFile>;

struct LibrariesDirectoryChanges {
    std::vector<LibraryFilePtr> added;
    std::vector<LibraryFilePtr> modified;
    std::vector<LibraryFilePtr> removed;
};

class LibrariesDirectory
{
public:
    // Scans the folder when it exists.
    LibrariesDirectory(const wxString& name, const wxString& path, bool readOnly);

    // Brings the list in line with the folder: vanished files leave it,
    // new ones are appended in ascending order; loaded libraries changed on
    // disk are listed as modified. Loads nothing.
    void Scan(LibrariesDirectoryChanges* changes);
    LibraryFilePtr CreateLibFile(const wxString& name) const;
    void AppendLibFile(const LibraryFilePtr& file);
    LibraryFilePtr RemoveLibFile(const LibraryFile* file);
    LibraryFilePtr FindLibFile(const wxString& name) const;

    const wxString& GetName() const { return m_name; }
    const wxString& GetPath() const { return m_path; }
    void SetPath(const wxString& path) { m_path = path; }
    bool IsReadOnly() const { return m_readOnly; }
    const std::vector<LibraryFilePtr>& GetLibFiles() const { return m_libFiles; }

private:
    bool m_readOnly;
    wxString m_name;
    wxString m_path;
    std::vector<LibraryFilePtr> m_libFiles;
};

// Holds a taken lock for one change; releases it when it ends.
class LibraryFileLockLimiter
{
public:
    explicit LibraryFileLockLimiter(LibraryFile* libFile);
    ~LibraryFileLockLimiter();
    LibraryFileLockLimiter(const LibraryFileLockLimiter&) = delete;
    LibraryFileLockLimiter& operator=(const LibraryFileLockLimiter&) = delete;

private:
    LibraryFile* m_libFile;
};

// The characters a library name may not hold, in the order they are
// reported, each once and joined by a blank; empty when the name is fine.
// The nine of the strictest file system that shares folders are kept.
wxString LibraryNameForbiddenCharacters(const wxString& name);
