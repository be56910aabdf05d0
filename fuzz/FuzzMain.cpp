#include "FuzzMain.h"

#include "common/ConfigPelko.h"
#include "common/ZoSprachSetup.h"
#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

namespace
{

class FuzzApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

// Reports of bad input come by the thousand: they are dropped unread.
class DropLog : public wxLog
{
protected:
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override {}
};

// Message boxes of the readers are answered at once, as a user would
// close them.
class CloseDialogs : public wxModalDialogHook
{
protected:
    int Enter(wxDialog*) override { return wxID_CANCEL; }
    void Exit(wxDialog*) override {}
};

// As in the program, an assertion is noted and the program goes on: the
// fuzzer looks for crashes, hangs, leaks and sanitizer reports after it.
void IgnoreAssert(const wxString&, int, const wxString&, const wxString&, const wxString&) {}

} // namespace

namespace pelkofuzz
{

void Start()
{
    // The program empties the shared error list each time it has shown it;
    // without this a long run would keep every report of every input.
    if (!d2aGeneralGlobal::GetErrors().empty()) {
        d2aGeneralGlobal global;
        global.ClearErrors();
    }
    static bool started = false;
    if (started)
        return;
    started = true;
    // Resources beside a fuzz binary are none: the program root is the
    // source tree, as for the tests. Asserts are ignored from the first
    // module on, since an assert box would wait for a user until the
    // fuzzer's timeout.
    ::setenv("PELKO2_ROOT", PELKO_FUZZ_PROGRAM_ROOT, 0);
    wxSetAssertHandler(IgnoreAssert);
    wxApp::SetInstance(new FuzzApp);
    int argc = 1;
    char name[] = "fuzz";
    char* argv[] = {name, nullptr};
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "wxWidgets could not start (no display?): run under xvfb-run -a\n");
        std::exit(1);
    }
    wxTheApp->CallOnInit();
    if (!std::setlocale(LC_ALL, "C.UTF-8"))
        std::setlocale(LC_ALL, "C");
    delete wxLog::SetActiveTarget(new DropLog);
    static CloseDialogs closeDialogs;
    closeDialogs.Register();
    // The translated tables, as the program builds them at start-up.
    ZoSprachSetup::Run();
    // Embedded images are decoded as in the program, whose menu bitmaps
    // bring the PNG reader.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
}

const std::string& WorkDir()
{
    static const std::string dir = [] {
        char pattern[] = "/tmp/pelkofuzz-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        if (!made) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        return std::string(made);
    }();
    return dir;
}

void UsePortableSettings()
{
    static const bool made = [] {
        const std::string& dir = WorkDir();
        PutFile(dir + "/UseLocalCfg.ini", nullptr, 0);
        ConfigPelko::SetFolders({dir, dir + "/etc"});
        return true;
    }();
    (void)made;
}

void UseGermanSettings()
{
    static const bool made = [] {
        UsePortableSettings();
        ConfigPelko::Create();
        ConfigPelko::Get()->SetLanguageIso639("de");
        return true;
    }();
    (void)made;
}

void PutFile(const std::string& path, const uint8_t* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

} // namespace pelkofuzz
