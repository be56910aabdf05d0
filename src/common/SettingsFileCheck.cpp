/*
 * Judges whether a settings file can be loaded, and moves a bad one out of the way under a new
 * name. Check goes from cheap to costly tests: existence, file type, reading, size, and last a
 * trial parse whose log errors are counted. The first test that fails decides the state, and for
 * each state but Missing and Fine a reason is put into why.
 */
#include "common/SettingsFileCheck.h"

#include <derav2a/general/d2aRegularFile.h>

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace
{

// Counts the errors the store's parser reports, and shows none of them.
class ErrorCounter : public wxLog
{
public:
    int m_errors = 0;

protected:
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override
    {
        // wxLog levels grow as severity falls, so this takes errors and fatal errors but not
        // warnings.
        if (level <= wxLOG_Error)
            ++m_errors;
    }
};

bool ParsesCleanly(const std::string& bytes)
{
    ErrorCounter counter;
    // With logging switched off the parser's errors would not reach the counter, and a broken file
    // would pass.
    const bool wasEnabled = wxLog::EnableLogging(true);
    wxLog* const old = wxLog::SetActiveTarget(&counter);
    {
        // The stream reads the bytes in place, and the inner scope ends the parser while the
        // counter is still the log target.
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        wxFileConfig probe(stream, wxConvAuto());
    }
    // The old target must be back before counter, a local object, goes out of scope.
    wxLog::SetActiveTarget(old);
    wxLog::EnableLogging(wasEnabled);
    return counter.m_errors == 0;
}

} // namespace

SettingsFileCheck::State SettingsFileCheck::Check(const wxString& path, wxString& why)
{
    // NO_FOLLOW looks at the entry itself, so a link to nowhere counts as existing.
    if (!wxFileName::Exists(path, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW))
        return State::Missing;
    if (!d2aIsRegularFile(path, &why))
        return State::NotUsable;
    const int fd = ::open(path.fn_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = wxSysErrorMsgStr(errno);
        return State::NotUsable;
    }
    std::string bytes;
    char chunk[64 * 1024];
    ssize_t got = 0;
    // Stops soon after the limit: at most one chunk of 64 KiB is read beyond MaxSize, however
    // large the file is.
    while (bytes.size() <= MaxSize && (got = ::read(fd, chunk, sizeof chunk)) != 0) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        bytes.append(chunk, size_t(got));
    }
    // Saved before close, which may change errno.
    const int readError = got < 0 ? errno : 0;
    ::close(fd);
    if (readError) {
        why = wxSysErrorMsgStr(readError);
        return State::NotUsable;
    }
    if (bytes.size() > MaxSize) {
        why = wxString::Format(_("sie ist größer als %zu KiB"), MaxSize / 1024);
        return State::TooLarge;
    }
    // The store writes text: a NUL byte never comes from it, and its parser
    // would end the line there without a word.
    if (bytes.find('\0') != std::string::npos || !ParsesCleanly(bytes)) {
        why = _("sie ist keine Einstellungsdatei des Programms");
        return State::Damaged;
    }
    return State::Fine;
}

wxString SettingsFileCheck::SetAside(const wxString& path)
{
    // Tries .damaged, then .damaged-2 up to .damaged-99. A name taken in the meantime (EEXIST)
    // leads to the next one; other errors end the search. An empty result means that no name was
    // obtained.
    for (int n = 1; n < 100; ++n) {
        const wxString kept = path + (n == 1 ? wxString(".damaged") : wxString::Format(".damaged-%d", n));
        if (wxFileName::Exists(kept, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW))
            continue;
        // rename would replace a file made in between; link does not.
        if (::link(path.fn_str(), kept.fn_str()) == 0) {
            ::unlink(path.fn_str());
            return kept;
        }
        if (errno != EEXIST)
            return wxString();
    }
    return wxString();
}
