/*
 * Writes a target file through an atomic file that takes effect only on commit, and adds helpers
 * for replacing and reading files. Open chains a stream to a buffer and the buffer to the atomic
 * file. The caller writes to the stream and ends with Commit or Discard; the destructor discards
 * whatever is still open.
 */
#include "model/ZoTempFileOutput.h"

#include <derav2a/general/d2aRegularFile.h>

#include <wx/filename.h>
#include <wx/log.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

ZoTempFileOutput::ZoTempFileOutput(const wxString& target, std::ios::openmode mode)
{
    Open(target, mode);
}

ZoTempFileOutput::~ZoTempFileOutput()
{
    if (IsOpen())
        Discard();
}

bool ZoTempFileOutput::Open(const wxString& target, std::ios::openmode)
{
    wxFileName name(target);
    name.Normalize(wxPATH_NORM_ABSOLUTE | wxPATH_NORM_DOTS);
    m_targetName = name.GetFullPath();
    // The stream lets go of the buffer before the buffer is destroyed.
    m_stream.rdbuf(nullptr);
    m_buffer.reset();
    m_systemReason.clear();
    m_file = std::make_unique<d2aAtomicFile>(m_targetName);
    if (!m_file->IsOk()) {
        wxLogDebug("%s", m_file->GetError());
        m_systemReason = m_file->GetSystemReason();
        m_file.reset();
        m_stream.setstate(std::ios::badbit);
        return false;
    }
    m_buffer = std::make_unique<d2aAtomicFileBuf>(*m_file);
    m_stream.rdbuf(m_buffer.get());
    m_stream.clear();
    return true;
}

bool ZoTempFileOutput::Commit()
{
    if (!m_file)
        return false;
    m_stream.flush();
    // The state is read after the flush, because buffered data may fail only then. A failed stream
    // keeps the file's own Commit from running.
    const bool written = m_stream.good() && m_file->Commit();
    if (!written) {
        wxLogDebug("can't commit changes to file '%s': %s", m_targetName, m_file->GetError());
        m_systemReason = m_file->GetSystemReason();
        m_file->Discard();
    }
    m_stream.rdbuf(nullptr);
    m_buffer.reset();
    m_file.reset();
    return written;
}

void ZoTempFileOutput::Discard()
{
    if (m_file)
        m_file->Discard();
    m_stream.rdbuf(nullptr);
    m_buffer.reset();
    m_file.reset();
}

bool ZoReplaceFile(const wxString& target, const wxString& replacement)
{
    struct stat info {
    };
    // The mask drops the file type and keeps the permission bits: 0100640 becomes 0640. Without an
    // existing target the replacement keeps its own mode.
    if (::stat(target.fn_str(), &info) == 0)
        ::chmod(replacement.fn_str(), info.st_mode & 07777);
    // One rename: readers see the old file or the new one, never a mix.
    if (std::rename(replacement.fn_str(), target.fn_str()) == 0)
        return true;
    wxLogDebug("Failed to replace file '%s' by '%s': %s", target, replacement, wxSysErrorMsgStr(errno));
    return false;
}

void ZoOpenInputStream(std::ifstream& stream, const wxString& name, std::ios::openmode mode, wxString* reason)
{
    if (stream.is_open())
        return;
    wxString why;
    if (d2aIsRegularFile(name, &why)) {
        // Cleared so that an old error isn't reported; a failed open that sets nothing is given as
        // EIO.
        errno = 0;
        stream.open(name.fn_str(), mode | std::ios::in);
        if (!stream.is_open())
            why = wxSysErrorMsgStr(errno ? errno : EIO);
    } else {
        stream.setstate(std::ios::failbit);
    }
    if (!stream.is_open() || !stream.good()) {
        stream.setstate(std::ios::failbit);
        wxLogDebug("Failed to open file '%s' %s", name, why);
        if (reason)
            *reason = why;
    }
}
