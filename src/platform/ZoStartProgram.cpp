#include "platform/ZoStartProgram.h"

#include <wx/app.h>
#include <wx/process.h>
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

long ZoStartProgram(const std::vector<wxString>& args, ZoProgramEnded ended)
{
    if (args.empty())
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
    if (ZoStartProgram({"xdg-open", path}, [tell](int status) {
            if (status != 0)
                tell();
        }) == 0)
        tell();
}
