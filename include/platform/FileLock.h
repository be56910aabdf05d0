// Lock of a file in a folder that several users may share: a hidden lock
// file beside the guarded file, held open and locked for as long as the lock
// lasts, and holding the owner's name so that others can say who has it.
#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <string>

// What tells one state of a file from another: a rewrite within the
// coarse time step of a network share still changes its size or, written
// through a temporary file and renamed, its inode.
struct FileState {
    bool exists = false;
    // Nanoseconds since the epoch.
    int64_t modTime = 0;
    int64_t size = 0;
    uint64_t device = 0;
    uint64_t inode = 0;

    static FileState Read(const wxString& path);
    bool operator==(const FileState& other) const = default;
};

// The open lock file. The lock is an exclusive flock() on it: the kernel drops
// it when the holder ends, however it ends, so a lock file left behind by a
// dead holder is stale and is taken over by the next one who locks.
class LockFileImpl
{
public:
    LockFileImpl() = default;
    ~LockFileImpl();
    LockFileImpl(const LockFileImpl&) = delete;
    LockFileImpl& operator=(const LockFileImpl&) = delete;

    // 0: locked by us, 1: held by someone else, 2: no lock (see FileLock).
    int32_t CreateLockFile(const wxString& path, const wxString& owner);
    // True while our descriptor still is the file the path names: a lock file
    // that was deleted or replaced behind our back no longer locks anything.
    bool StillHeld() const;
    // Removes the lock file (when it still is ours) and closes it.
    void Close();

    bool IsOpen() const { return m_fd >= 0; }
    const wxString& GetPath() const { return m_path; }
    const wxString& GetOwner() const { return m_owner; }
    const wxString& GetOwnerRead() const { return m_ownerRead; }

    // The owner text as stored: UTF-16 little-endian, no byte-order mark, no
    // terminating zero. Reading takes at most the first 256 bytes and stops at
    // a zero character.
    static std::string EncodeOwner(const wxString& owner);
    static wxString DecodeOwner(const char* bytes, size_t count);

private:
    int32_t TryCreate(const std::string& path, bool& retry);
    int32_t HeldByOther(const std::string& path, bool& retry);
    bool WriteOwner();
    void ReadOwner(int fd);

    int m_fd = -1;
    wxString m_path;
    wxString m_owner;
    wxString m_ownerRead;
};

class FileLock
{
public:
    // Outcome of the last lock attempt.
    enum LockResult : int32_t { LockedByUs = 0, HeldElsewhere = 1, NoLock = 2 };
    // Outcome of the last check.
    enum Status : int32_t { Unchanged = 0, NotHeld = 1, FileChanged = 2, LockLost = 3 };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Locks the file; an empty owner stands for the logged-on user.
    bool Lock(const wxFileName& file, const wxString& owner = wxString());
    void Unlock();
    // True when the lock still stands and the guarded file is unchanged since
    // its state was last remembered; GetStatus() tells why not.
    bool Check();
    // Called by the holder right after it wrote the guarded file, so that its
    // own write does not count as a change.
    void RememberFileState();
    // Owner text of the lock file someone else holds (empty when unknown).
    wxString GetOwner() const;

    int32_t GetLockResult() const { return m_lockResult; }
    int32_t GetStatus() const { return m_status; }
    const wxFileName& GetFile() const { return m_file; }

    // ".~$" + full name + ".lck" in the guarded file's folder.
    static wxString LockFilePath(const wxFileName& file);
    static wxString DefaultOwner();

private:
    int32_t m_lockResult = NoLock;
    int32_t m_status = LockLost;
    std::unique_ptr<LockFileImpl> m_lockFile;
    wxFileName m_file;
    FileState m_fileState;
};
