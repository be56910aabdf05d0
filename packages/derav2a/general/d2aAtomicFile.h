// Saving a user file so that a crash, a full disk or a failed write never
// leaves a half-written target behind: the data goes to a temporary file in
// the target's folder, is flushed and synced, and only then renamed over the
// target. Every writer of a user file goes through this class.
#pragma once

#include <streambuf>

#include <wx/stream.h>
#include <wx/string.h>

#include <cstddef>
#include <memory>

class d2aAtomicFile
{
public:
    // Mode value meaning "the usual mode of a new file" (0666 minus umask).
    static constexpr int DefaultMode = -1;

    // Opens a temporary file beside target. An existing target keeps its
    // permission bits (and owner where allowed); a new target gets newFileMode
    // (for example 0600 for a file holding access codes). A symbolic link as
    // target is followed, so the file it points to is replaced.
    explicit d2aAtomicFile(const wxString& target, int newFileMode = DefaultMode);
    // Removes the temporary file unless Commit succeeded.
    ~d2aAtomicFile();

    d2aAtomicFile(const d2aAtomicFile&) = delete;
    d2aAtomicFile& operator=(const d2aAtomicFile&) = delete;

    // Gives the saved file this mode whatever the target's was (a file that
    // holds secrets stays owner-only even when it was made wider).
    void SetMode(int mode) { m_mode = mode; }

    // True while the temporary file is open and every write so far succeeded.
    bool IsOk() const;

    // Sets aside room on the disk for as many bytes as the target holds
    // now, the likely size of a file saved once more: the system then puts
    // the written pages into blocks placed at once, instead of finding them
    // while it flushes the file. A file that ends up shorter is cut to what
    // was written when it is committed. Where the file system cannot set
    // room aside, or the disk lacks it, the writes go on as without it and
    // report a full disk themselves.
    void ReserveTargetSize();

    bool Write(const void* data, size_t len);
    // Writes the text converted by conv; false when it cannot be converted.
    bool Write(const wxString& text, const wxMBConv& conv);

    // A stream onto the temporary file, for writers that produce streams.
    // Failed stream writes make Commit fail.
    wxOutputStream& Stream();

    // Flushes, syncs, sets the mode and renames the temporary file over the
    // target. On any failure the target is untouched, the temporary file is
    // removed and false is returned; GetError then says why.
    bool Commit();
    // Drops the temporary file; the target stays as it was.
    void Discard();

    // The target that is (or would be) replaced, after following links.
    const wxString& GetTarget() const { return m_target; }
    // The message for the user: the file could not be saved, and the
    // system's reason on a line of its own; empty while nothing failed.
    const wxString& GetError() const { return m_error; }
    // The system's own description of the first failure ("No space left on
    // device"), for the user's message; empty while nothing failed.
    const wxString& GetSystemReason() const { return m_systemReason; }

    // Removes the temporary files that saves of target left behind when
    // the program was killed: those older than this program's start whose
    // lock no running save holds. Returns how many were removed.
    static int RemoveLeftovers(const wxString& target);

    // A write past the process's file-size limit (ulimit -f) then fails
    // with EFBIG as on a full disk, instead of ending the program; the
    // constructor makes sure of it, and a program calls it at its start so
    // that its other writes fail so too.
    static void FailWritesPastTheSizeLimit();
    // One-call form: writes len bytes to target atomically.
    static bool WriteFile(const wxString& target, const void* data, size_t len, int newFileMode = DefaultMode,
                          wxString* error = nullptr);

private:
    class FdStream;

    void Fail(const wxString& what, int err);
    void CloseAndRemove();
    bool FinishTemp();

    wxString m_target;
    wxString m_tempName;
    wxString m_error;
    wxString m_systemReason;
    int m_fd = -1;
    int m_mode = 0;
    size_t m_targetSize = 0;
    size_t m_reserved = 0;
    size_t m_written = 0;
    bool m_keepOwner = false;
    unsigned m_uid = 0;
    unsigned m_gid = 0;
    bool m_failed = false;
    std::unique_ptr<FdStream> m_stream;
};

// An output stream buffer onto an atomic file, for writers that write to a
// std::ostream. Writers buffer their output themselves, so this one passes
// every call straight on; a failed write fails the stream and the commit.
class d2aAtomicFileBuf : public std::streambuf
{
public:
    // A saved document is usually about as long as the one it replaces.
    explicit d2aAtomicFileBuf(d2aAtomicFile& file) : m_file(file) { m_file.ReserveTargetSize(); }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        const char byte = traits_type::to_char_type(c);
        return m_file.Write(&byte, 1) ? c : traits_type::eof();
    }
    std::streamsize xsputn(const char* data, std::streamsize count) override
    {
        return m_file.Write(data, static_cast<size_t>(count)) ? count : 0;
    }

private:
    d2aAtomicFile& m_file;
};
