#include "platform/ZoStartProgram.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/process.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <utility>

namespace
{

// Owns itself from the start until the program ends.
class ZoStartedProcess : public wxProcess
{
public:
    explicit ZoStartedProcess(ZoProgramEnded ended) : m_ended(std::move(ended)) {}
    void OnTerminate(int, int status) override
    {
        if (m_ended)
            m_ended(status);
        delete this;
    }

private:
    ZoProgramEnded m_ended;
};

} // namespace

bool ZoProgramFound(const wxString& program)
{
    if (program.empty())
        return false;
    if (program.Contains("/"))
        return wxFileName::IsFileExecutable(program);
    wxString path;
    if (!wxGetEnv("PATH", &path))
        return false;
    wxStringTokenizer folders(path, ":", wxTOKEN_RET_EMPTY_ALL);
    while (folders.HasMoreTokens()) {
        // An empty entry of the path is the working folder.
        const wxString folder = folders.GetNextToken();
        if (wxFileName::IsFileExecutable(wxFileName(folder.empty() ? "." : folder, program).GetFullPath()))
            return true;
    }
    return false;
}

long ZoStartProgram(const std::vector<wxString>& args, ZoProgramEnded ended)
{
    // A program that is not there is found so before a process is made for
    // it: the child's own complaint about it would only reach the terminal.
    if (args.empty() || !ZoProgramFound(args.front()))
        return 0;
    std::vector<const wchar_t*> argv;
    for (const wxString& a : args)
        argv.push_back(a.wc_str());
    argv.push_back(nullptr);
    auto* process = new ZoStartedProcess(std::move(ended));
    const long pid = wxExecute(argv.data(), wxEXEC_ASYNC, process);
    if (pid <= 0) {
        // wxExecute deletes nothing on failure.
        delete process;
        return 0;
    }
    return pid;
}

void ZoOpenInViewer(const wxString& path, std::function<void()> failed)
{
    // The message of a failure is a dialog; it waits until the end of the
    // launcher has been handled.
    const auto tell = [failed] {
        if (wxTheApp)
            wxTheApp->CallAfter(failed);
        else
            failed();
    };
    // A file that is not there is no job for the launcher.
    if (!wxFileName::Exists(path)) {
        tell();
        return;
    }
    if (ZoStartProgram({"xdg-open", path}, [tell](int status) {
            if (status != 0)
                tell();
        }) == 0)
        tell();
}
