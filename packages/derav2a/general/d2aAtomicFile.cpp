#include <derav2a/general/d2aAtomicFile.h>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// When this program started, as near as it matters: a temporary file older
// than that cannot be one of its own saves under way.
const std::time_t programStart = std::time(nullptr);

constexpr size_t tempSuffixLength = 6; // the XXXXXX of mkostemp

wxString TempPrefix(const wxFileName& target)
{
    // A name near the system's longest leaves no room for the additions: its
    // start serves, so that a file of any name the system takes is saved.
    wxString name = target.GetFullName();
    while (!name.empty() && wxString("." + name + ".").fn_str().length() + tempSuffixLength > NAME_MAX)
        name.RemoveLast();
    return "." + name + ".";
}

// Names as the folder lists them: the letters and digits of mkostemp.
bool IsTempNameOf(const char* name, const std::string& prefix)
{
    if (std::strlen(name) != prefix.size() + tempSuffixLength ||
        prefix.compare(0, prefix.size(), name, prefix.size()) != 0)
        return false;
    for (const char* c = name + prefix.size(); *c; ++c)
        if (!((*c >= '0' && *c <= '9') || (*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z')))
            return false;
    return true;
}

// A file whose lock nobody holds and that is older than this program is
// what a killed save left; it is removed while we hold its lock, so that a
// save starting now cannot be caught half-way.
bool RemoveIfLeftOver(const wxString& path)
{
    const int fd = ::open(path.fn_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat st;
    bool removed = false;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_mtime < programStart &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        removed = ::unlink(path.fn_str()) == 0;
    ::close(fd);
    return removed;
}

wxString SysText(int err)
{
    return wxString::FromUTF8(std::strerror(err));
}

mode_t CurrentUmask()
{
    // There is no call that only reads the umask; setting it back at once
    // keeps it unchanged (the settings and savers run on the GUI thread).
    mode_t old = ::umask(0);
    ::umask(old);
    return old;
}

// The file that really gets replaced: a link is followed so that the link
// stays and the file it points to is saved.
wxString ResolveTarget(const wxString& target)
{
    struct stat st;
    if (::lstat(target.fn_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        char buf[PATH_MAX];
        if (::realpath(target.fn_str(), buf))
            return wxString(buf, *wxConvFileName);
    }
    wxFileName fn(target);
    fn.MakeAbsolute();
    return fn.GetFullPath();
}

bool WriteAllFd(int fd, const char* p, size_t len, int& err)
{
    while (len > 0) {
        ssize_t n = ::write(fd, p, len);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
            return false;
        }
        p += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

// Nothing to do: the write that raised the signal fails with EFBIG, which
// its caller reports as it reports a full disk.
void NoteFileSizeLimit(int) {}

} // namespace

void d2aAtomicFile::FailWritesPastTheSizeLimit()
{
    // By default the signal of a write past the file-size limit ends the
    // process, and with it the unsaved work. A handler of ours (not the
    // ignoring disposition, which programs started from here would inherit)
    // turns it into a failing write; a handler the program set stays.
    struct sigaction current {
    };
    if (::sigaction(SIGXFSZ, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
        (current.sa_flags & SA_SIGINFO))
        return;
    struct sigaction note {
    };
    note.sa_handler = NoteFileSizeLimit;
    note.sa_flags = SA_RESTART;
    sigemptyset(&note.sa_mask);
    ::sigaction(SIGXFSZ, &note, nullptr);
}

// A plain output stream onto the temporary file's descriptor that remembers
// the first failure instead of losing it.
class d2aAtomicFile::FdStream : public wxOutputStream
{
public:
    explicit FdStream(d2aAtomicFile& owner) : m_owner(owner) {}

protected:
    size_t OnSysWrite(const void* buffer, size_t size) override
    {
        if (!m_owner.Write(buffer, size)) {
            m_lasterror = wxSTREAM_WRITE_ERROR;
            return 0;
        }
        return size;
    }

private:
    d2aAtomicFile& m_owner;
};

d2aAtomicFile::d2aAtomicFile(const wxString& target, int newFileMode) : m_target(ResolveTarget(target))
{
    FailWritesPastTheSizeLimit();
    struct stat st;
    if (::stat(m_target.fn_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            Fail("is not a regular file", EISDIR);
            return;
        }
        m_mode = static_cast<int>(st.st_mode & 07777);
        m_targetSize = static_cast<size_t>(st.st_size);
        m_keepOwner = true;
        m_uid = st.st_uid;
        m_gid = st.st_gid;
    } else {
        m_mode = newFileMode >= 0 ? newFileMode : static_cast<int>(0666 & ~CurrentUmask());
    }

    wxFileName fn(m_target);
    wxString pattern = fn.GetPathWithSep() + TempPrefix(fn) + "XXXXXX";
    wxCharBuffer buf = pattern.fn_str();
    m_fd = ::mkostemp(buf.data(), O_CLOEXEC);
    if (m_fd < 0) {
        Fail("cannot create a temporary file in its folder", errno);
        return;
    }
    m_tempName = wxString(buf.data(), *wxConvFileName);
    // Held until the file is renamed or removed: another instance that
    // clears away leftovers of killed saves leaves this one alone.
    ::flock(m_fd, LOCK_EX | LOCK_NB);
}

d2aAtomicFile::~d2aAtomicFile()
{
    CloseAndRemove();
}

bool d2aAtomicFile::IsOk() const
{
    return m_fd >= 0 && !m_failed;
}

void d2aAtomicFile::Fail(const wxString& what, int err)
{
    if (m_failed)
        return; // the first failure is the one worth telling
    m_failed = true;
    m_systemReason = SysText(err);
    // What the user reads: the file and the system's reason, in the user's
    // language; the step that failed only helps the developer.
    m_error = wxString::Format(_("The file %s could not be saved."), m_target) + "\n" + m_systemReason;
    wxLogDebug("saving '%s': %s (%s)", m_target, what, m_systemReason);
}

void d2aAtomicFile::CloseAndRemove()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_tempName.empty()) {
        ::unlink(m_tempName.fn_str());
        m_tempName.clear();
    }
}

void d2aAtomicFile::ReserveTargetSize()
{
    if (!IsOk() || m_written > 0 || m_reserved > 0 || m_targetSize == 0)
        return;
    // Even a reservation that fails may have made the file longer (a disk
    // that fills up part way), so the file is cut to its length at the
    // commit either way; what a failed one set aside is given back at once.
    // A save killed before its commit leaves the temporary file padded with
    // zeros to the old length; it is never the target, and RemoveLeftovers
    // takes it away as any other.
    m_reserved = m_targetSize;
    if (::fallocate(m_fd, 0, 0, static_cast<off_t>(m_targetSize)) != 0 && ::ftruncate(m_fd, 0) != 0) {
        // Nothing is written yet; the cut at the commit still comes.
    }
}

bool d2aAtomicFile::Write(const void* data, size_t len)
{
    if (!IsOk())
        return false;
    int err = 0;
    if (!WriteAllFd(m_fd, static_cast<const char*>(data), len, err)) {
        Fail("writing failed", err);
        return false;
    }
    m_written += len;
    return true;
}

bool d2aAtomicFile::Write(const wxString& text, const wxMBConv& conv)
{
    if (text.empty())
        return IsOk();
    wxCharBuffer bytes = text.mb_str(conv);
    if (bytes.length() == 0) {
        Fail("text cannot be converted to the file's encoding", EILSEQ);
        return false;
    }
    return Write(bytes.data(), bytes.length());
}

wxOutputStream& d2aAtomicFile::Stream()
{
    if (!m_stream)
        m_stream = std::make_unique<FdStream>(*this);
    return *m_stream;
}

bool d2aAtomicFile::Commit()
{
    if (m_stream)
        m_stream->Sync();
    if (!IsOk()) {
        CloseAndRemove();
        return false;
    }
    if (!FinishTemp()) {
        CloseAndRemove();
        return false;
    }
    m_tempName.clear();
    // Sync the folder too, so that the rename itself survives a crash.
    int dir = ::open(wxFileName(m_target).GetPath().fn_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool d2aAtomicFile::FinishTemp()
{
    // Room set aside past the written bytes is not part of the file.
    if (m_reserved > m_written && ::ftruncate(m_fd, static_cast<off_t>(m_written)) != 0) {
        Fail("cannot cut the file to its length", errno);
        return false;
    }
    if (m_keepOwner && ::fchown(m_fd, m_uid, m_gid) != 0) {
        // Only root may give a file away; keeping our own owner is fine.
    }
    if (::fchmod(m_fd, static_cast<mode_t>(m_mode)) != 0) {
        Fail("cannot set the file mode", errno);
        return false;
    }
    if (::fsync(m_fd) != 0) {
        Fail("cannot flush to disk", errno);
        return false;
    }
    int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0) {
        Fail("closing failed", errno);
        return false;
    }
    if (::rename(m_tempName.fn_str(), m_target.fn_str()) != 0) {
        Fail("cannot replace the file", errno);
        return false;
    }
    return true;
}

void d2aAtomicFile::Discard()
{
    CloseAndRemove();
}

int d2aAtomicFile::RemoveLeftovers(const wxString& target)
{
    const wxFileName file(ResolveTarget(target));
    // The names alone are compared while the folder is listed: opening
    // each file of a library folder clears that folder, and looking at the
    // kind of every entry made that quadratic. The removal looks at the
    // file itself (a regular one, not followed through a link).
    const wxCharBuffer prefix = TempPrefix(file).fn_str();
    const wxCharBuffer folder = file.GetPath().fn_str();
    if (!prefix.length() || !folder.length())
        return 0;
    DIR* dir = ::opendir(folder.data());
    if (!dir)
        return 0;
    const std::string expected(prefix.data(), prefix.length());
    int removed = 0;
    while (const dirent* entry = ::readdir(dir))
        if (IsTempNameOf(entry->d_name, expected) &&
            RemoveIfLeftOver(file.GetPathWithSep() + wxString(entry->d_name, *wxConvFileName)))
            ++removed;
    ::closedir(dir);
    return removed;
}

bool d2aAtomicFile::WriteFile(const wxString& target, const void* data, size_t len, int newFileMode,
                              wxString* error)
{
    d2aAtomicFile file(target, newFileMode);
    bool ok = file.Write(data, len) && file.Commit();
    if (!ok && error)
        *error = file.GetError();
    return ok;
}
