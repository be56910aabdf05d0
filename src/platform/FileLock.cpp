#include "platform/FileLock.h"

#include <wx/utils.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// A lock file can be unlinked by its holder between our open() and our
// flock(); each such race costs one more round.
constexpr int MaxLockRounds = 5;
constexpr size_t MaxOwnerBytes = 256;

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

// ---------------------------------------------------------------------------
// LockFileImpl

LockFileImpl::~LockFileImpl()
{
    Close();
}

int32_t LockFileImpl::CreateLockFile(const wxString& path, const wxString& owner)
{
    wxASSERT(m_fd < 0);
    Close();
    m_path = path;
    m_owner = owner;
    m_ownerRead = owner;
    const std::string native(path.fn_str());
    for (int round = 0; round < MaxLockRounds; ++round) {
        bool retry = false;
        const int32_t result = TryCreate(native, retry);
        if (!retry)
            return result;
    }
    return FileLock::NoLock;
}

int32_t LockFileImpl::TryCreate(const std::string& path, bool& retry)
{
    retry = false;
    // No O_TRUNC: the file may be someone else's live lock file.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM)
            return HeldByOther(path, retry);
        return FileLock::NoLock;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        if (busy)
            ReadOwner(fd);
        ::close(fd);
        return busy ? FileLock::HeldElsewhere : FileLock::NoLock;
    }
    m_fd = fd;
    if (!StillHeld()) {
        // The previous holder removed the file while we waited for it: our
        // lock is on a file nobody else will ever look at.
        ::close(m_fd);
        m_fd = -1;
        retry = true;
        return FileLock::NoLock;
    }
    if (!WriteOwner()) {
        Close();
        return FileLock::NoLock;
    }
    return FileLock::LockedByUs;
}

// The lock file exists but we may not write it (another user's file).
int32_t LockFileImpl::HeldByOther(const std::string& path, bool& retry)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        struct stat st;
        // A file we can neither write nor read still says someone holds it;
        // no file at all means we have no right to work in the folder.
        if (errno == EACCES && ::lstat(path.c_str(), &st) == 0) {
            m_ownerRead.clear();
            return FileLock::HeldElsewhere;
        }
        return FileLock::NoLock;
    }
    if (::flock(fd, LOCK_SH | LOCK_NB) == 0) {
        // Nobody holds it: stale. Remove it while our shared lock keeps others
        // from taking it in between, then create our own.
        const bool removed = ::unlink(path.c_str()) == 0;
        ::close(fd);
        retry = removed;
        return FileLock::NoLock;
    }
    ReadOwner(fd);
    ::close(fd);
    return FileLock::HeldElsewhere;
}

bool LockFileImpl::StillHeld() const
{
    if (m_fd < 0)
        return false;
    struct stat own, named;
    if (::fstat(m_fd, &own) != 0 || ::lstat(m_path.fn_str(), &named) != 0)
        return false;
    return SameFile(own, named);
}

void LockFileImpl::Close()
{
    if (m_fd < 0)
        return;
    // Unlink before closing, while the lock still keeps others out; never
    // remove a file that is no longer ours.
    if (StillHeld())
        ::unlink(m_path.fn_str());
    ::close(m_fd);
    m_fd = -1;
}

bool LockFileImpl::WriteOwner()
{
    const std::string bytes = EncodeOwner(m_owner);
    if (::ftruncate(m_fd, 0) != 0)
        return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(m_fd, bytes.data() + done, bytes.size() - done, done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += size_t(n);
    }
    return ::fsync(m_fd) == 0;
}

void LockFileImpl::ReadOwner(int fd)
{
    char bytes[MaxOwnerBytes];
    ssize_t n;
    do {
        n = ::pread(fd, bytes, sizeof bytes, 0);
    } while (n < 0 && errno == EINTR);
    m_ownerRead = n > 0 ? DecodeOwner(bytes, size_t(n)) : wxString();
}

std::string LockFileImpl::EncodeOwner(const wxString& owner)
{
    std::string bytes;
    auto put = [&bytes](uint32_t unit) {
        bytes.push_back(char(unit & 0xff));
        bytes.push_back(char(unit >> 8));
    };
    for (const wxUniChar ch : owner) {
        const uint32_t cp = ch.GetValue();
        if (cp >= 0x10000) {
            put(0xD800 + ((cp - 0x10000) >> 10));
            put(0xDC00 + ((cp - 0x10000) & 0x3ff));
        } else {
            put(cp);
        }
    }
    return bytes;
}

wxString LockFileImpl::DecodeOwner(const char* bytes, size_t count)
{
    count = std::min(count, MaxOwnerBytes);
    wxString text;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i + 1 < count; i += 2) {
        uint32_t unit = b[i] | (uint32_t(b[i + 1]) << 8);
        if (unit == 0)
            break;
        if (unit >= 0xD800 && unit < 0xDC00) {
            // A pair cut by the byte limit ends the text.
            if (i + 3 >= count)
                break;
            const uint32_t low = b[i + 2] | (uint32_t(b[i + 3]) << 8);
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                unit = 0xFFFD;
            }
        } else if (unit >= 0xDC00 && unit < 0xE000) {
            unit = 0xFFFD;
        }
        text += wxUniChar(unit);
    }
    return text;
}

// ---------------------------------------------------------------------------
// FileLock

FileLock::~FileLock()
{
    Unlock();
}

wxString FileLock::LockFilePath(const wxFileName& file)
{
    wxFileName lock(file);
    lock.SetFullName(".~$" + file.GetFullName() + ".lck");
    return lock.GetFullPath();
}

wxString FileLock::DefaultOwner()
{
    wxString owner = wxGetUserId();
    if (owner.empty()) {
        if (const char* env = std::getenv("USER"))
            owner = wxString::FromUTF8(env);
    }
    return owner;
}

bool FileLock::Lock(const wxFileName& file, const wxString& owner)
{
    Unlock();
    m_file = file;
    // The holder may change its working folder while it holds the lock.
    m_file.MakeAbsolute();
    m_lockFile = std::make_unique<LockFileImpl>();
    m_lockResult = m_lockFile->CreateLockFile(LockFilePath(m_file), owner.empty() ? DefaultOwner() : owner);
    if (m_lockResult != LockedByUs)
        return false;
    RememberFileState();
    return true;
}

void FileLock::Unlock()
{
    if (!m_lockFile)
        return;
    m_lockFile.reset();
    m_lockResult = NoLock;
    m_status = LockLost;
}

FileState FileState::Read(const wxString& path)
{
    FileState state;
    struct stat st;
    if (::stat(path.fn_str(), &st) != 0)
        return state;
    state.exists = true;
    state.modTime = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    state.size = int64_t(st.st_size);
    state.device = uint64_t(st.st_dev);
    state.inode = uint64_t(st.st_ino);
    return state;
}

void FileLock::RememberFileState()
{
    m_fileState = FileState::Read(m_file.GetFullPath());
}

bool FileLock::Check()
{
    if (m_lockResult != LockedByUs || !m_lockFile) {
        m_status = NotHeld;
        return false;
    }
    if (!m_lockFile->StillHeld()) {
        // The lock file was removed or replaced (a cleaned-up share, a lost
        // network connection): try to take the lock again.
        const wxString path = m_lockFile->GetPath();
        const wxString owner = m_lockFile->GetOwner();
        m_lockFile->Close();
        const int32_t again = m_lockFile->CreateLockFile(path, owner);
        if (again != LockedByUs) {
            m_status = again == HeldElsewhere ? NotHeld : LockLost;
            return false;
        }
    }
    const bool changed = !(FileState::Read(m_file.GetFullPath()) == m_fileState);
    m_status = changed ? FileChanged : Unchanged;
    return !changed;
}

wxString FileLock::GetOwner() const
{
    return m_lockFile ? m_lockFile->GetOwnerRead() : wxString();
}
