// Saving a project never writes the file in place: the document goes into a
// temporary file beside the target, which replaces the target in one step
// only when everything was written. Opening reads through a plain input
// stream. Failures go to the log; the callers tell the user.
#pragma once

#include <derav2a/general/d2aAtomicFile.h>

#include <wx/string.h>

#include <fstream>
#include <memory>
#include <ostream>

class ZoTempFileOutput
{
public:
    // Makes the target absolute and opens the temporary file; the caller
    // tests the stream.
    explicit ZoTempFileOutput(const wxString& target,
                              std::ios::openmode mode = std::ios::out | std::ios::binary);
    // Discards while nothing was committed.
    ~ZoTempFileOutput();
    ZoTempFileOutput(const ZoTempFileOutput&) = delete;
    ZoTempFileOutput& operator=(const ZoTempFileOutput&) = delete;

    bool Open(const wxString& target, std::ios::openmode mode);
    std::ostream& GetStream() { return m_stream; }
    // Whether the temporary file is still open (neither committed nor
    // discarded).
    bool IsOpen() const { return m_file != nullptr; }
    // True when the temporary file now stands in the target's place. On
    // failure the target is unchanged and no temporary file remains.
    bool Commit();
    void Discard();

    const wxString& GetTargetName() const { return m_targetName; }
    // The system's description of what went wrong with the file (a full
    // disk, a read-only folder), kept past a failed commit; empty when the
    // file itself never failed.
    wxString GetSystemReason() const { return m_file ? m_file->GetSystemReason() : m_systemReason; }

private:
    wxString m_targetName;
    wxString m_systemReason;
    std::unique_ptr<d2aAtomicFile> m_file;
    std::unique_ptr<d2aAtomicFileBuf> m_buffer;
    std::ostream m_stream{nullptr};
};

// Puts replacement in target's place in one step, keeping target's mode;
// logged and false on failure, target unchanged.
bool ZoReplaceFile(const wxString& target, const wxString& replacement);

// Opens stream on name for reading unless it is open already; a name that
// is no regular file (a pipe would block the reader) is refused. Failures
// are logged, and their reason in words put in reason when given; the caller
// tests the stream.
void ZoOpenInputStream(std::ifstream& stream, const wxString& name,
                       std::ios::openmode mode = std::ios::in | std::ios::binary, wxString* reason = nullptr);
