// The main window started maximised, as the settings of a new user have
// it, and restored by a double-click on its title bar under a window
// manager: it comes back at the size the settings hold, not shrunk to its
// menu bar. Run as a program of its own, so that the window is as a fresh
// start leaves it.
#include "ProgramDriver.h"
#include "ProgramJourney.h"

#include "common/ConfigPelko.h"
#include "shell/FrameApp.h"

#include <wx/menu.h>

#include <gtest/gtest.h>
#include <wx/filename.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/wait.h>

using programtest::ProgramDriver;

namespace
{

constexpr char RestoreFreshStartDir[] = "PELKO_RESTORE_FRESH_START_DIR";

class WindowRestore : public programtest::ProgramJourney
{
protected:
    // The title bar lies just above the menu bar, at the top of the
    // window's client area.
    void DoubleClickTitleBar(FrameApp& frame)
    {
        const wxRect bar = frame.GetMenuBar()->GetScreenRect();
        m_drive.AwaitClickOfItsOwn();
        m_drive.Simulator().MouseMove(wxPoint(bar.x + bar.width / 2, std::max(bar.y - 8, 1)));
        ProgramDriver::Settle();
        m_drive.Simulator().MouseDblClick();
    }
};

TEST_F(WindowRestore, ADoubleClickOnTheTitleBarRestoresTheStoredSize)
{
    if (!ProgramDriver::UnderWindowManager())
        GTEST_SKIP() << "a title bar to double-click needs a window manager";
    if (!std::getenv(RestoreFreshStartDir)) {
        // Settings of a new user who chose the language, and nothing else.
        const std::string dir = m_dir.Path("fresh");
        const std::string settings = dir + "/XDG_CONFIG_HOME/Zorvant/Pelko2";
        ASSERT_TRUE(wxFileName::Mkdir(settings, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        std::ofstream(settings + "/Pelko2.ini") << "[Sprache]\nLang=de\n";
        const std::string log = dir + "/run.log";
        const pid_t child = ProgramDriver::StartSelf(
            "WindowRestore.ADoubleClickOnTheTitleBarRestoresTheStoredSize", RestoreFreshStartDir, dir, log);
        ASSERT_GT(child, 0);
        int status = -1;
        const bool ended = ProgramDriver::AwaitEnd(child, status);
        EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the fresh start failed:\n"
                                                                            << pelkotest::TempDir::Read(log);
        return;
    }
    FrameApp& frame = m_drive.Frame();
    const wxRect stored = ConfigPelko::Get()->m_mainFrame.GetRect();
    ASSERT_TRUE(ConfigPelko::Get()->m_mainFrame.m_maximised)
        << "the settings of a new user are not maximised";
    ASSERT_TRUE(ProgramDriver::Until([&] { return frame.IsMaximized(); }, 5000))
        << "the window is not maximised";
    ProgramDriver::Settle();
    for (int restore = 1; restore <= 2; ++restore) {
        SCOPED_TRACE("restore " + std::to_string(restore));
        DoubleClickTitleBar(frame);
        ASSERT_TRUE(ProgramDriver::Until([&] { return !frame.IsMaximized(); }, 5000))
            << "the double-click did not restore the window";
        ProgramDriver::Until([&] { return frame.GetSize().x >= stored.width - 50; }, 3000);
        ProgramDriver::Settle();
        m_drive.Shot("restored-from-maximised-" + std::to_string(restore));
        const wxSize size = frame.GetSize();
        EXPECT_NEAR(size.x, frame.FromDIP(stored.width), 60) << size.x << " x " << size.y;
        EXPECT_NEAR(size.y, frame.FromDIP(stored.height), 60) << size.x << " x " << size.y;
        // And maximised again by the next double-click, for the second round.
        DoubleClickTitleBar(frame);
        ASSERT_TRUE(ProgramDriver::Until([&] { return frame.IsMaximized(); }, 5000))
            << "the double-click did not maximise the window again";
        ProgramDriver::Settle();
    }
}

} // namespace
