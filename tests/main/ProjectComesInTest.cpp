// A project that comes in gives its drawing the keyboard, whichever way it
// comes: the program started with one file or two on its command line, a
// file handed over by a second start of the program (also while the
// drawing of another project had the keyboard), a file dropped on the main
// window by another program, Datei > Öffnen, the recent files and Datei >
// Neu. Each case is a program of its own, started as the user starts it,
// and goes on with what the user does next: texts typed with the text tool
// (one at full speed, one key by key with a paste from another program) and
// saved with Speichern, or an element chosen by the menu's keys and by a
// click and moved with the arrow keys, then deleted with Entf. The controls
// (Öffnen, the recent files, Neu) worked before.
#include "ForeignClipboard.h"
#include "ModalDrive.h"
#include "ProgramJourney.h"
#include "UserKeys.h"

#include "Rgl700/elements/ZocoEingang.h"
#include "model/ZoDocument.h"
#include "shell/FrameApp.h"

#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/treectrl.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace programtest
{
namespace
{

using pelkotest::UserKeys;

// Set in the program a case starts: the folder of its files.
constexpr char ComesInDir[] = "PELKO_COMES_IN_DIR";

enum class Way { CommandLine, TwoFiles, HandOver, HandOverFromDrawing, Dropped, Open, Recent, New };
enum class Act { Texts, ArrowsAndDelete };

struct ComesInCase {
    friend void PrintTo(const ComesInCase& c, std::ostream* out) { *out << c.name; }

    const char* name;
    Way way;
    Act act;
    // The user's LANG, or null for the tests' own.
    const char* locale = nullptr;
};

class ProjectComesIn : public ProgramJourney, public ::testing::WithParamInterface<ComesInCase>
{
protected:
    // The project of one controller with one input in the middle of its
    // view, saved once for every case of this process.
    std::string Fixture()
    {
        static std::string saved;
        if (!saved.empty())
            return saved;
        static pelkotest::TempDir folder;
        EXPECT_TRUE(NewProject());
        const wxPoint2DDouble at = Middle();
        EXPECT_TRUE(Place<r700ZocoEingang>("Eingang", at.m_x, at.m_y));
        const std::string path = folder.Path("eingang.pdw");
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(path));
        Menu(CmdMenu_FileSaveAs().GetId());
        EXPECT_TRUE(ProgramDriver::Until([&] { return answers.Remaining() == 0 && wxFileExists(path); }));
        CloseProjectUnsaved();
        if (wxFileExists(path))
            saved = path;
        return saved;
    }
    static std::string Project(const std::string& dir) { return dir + "/anlage.pdw"; }
    static std::string Second(const std::string& dir) { return dir + "/zweite.pdw"; }

    // The program, started as the user starts it for the case, runs the
    // case; it must pass.
    void RunAsProgramOfItsOwn(const ComesInCase& c)
    {
        const std::string fixture = Fixture();
        ASSERT_FALSE(fixture.empty()) << "no project to start with";
        const std::string dir = m_dir.Path("case");
        ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(wxCopyFile(fixture, Project(dir)));
        ASSERT_TRUE(wxCopyFile(fixture, Second(dir)));
        std::vector<std::string> files;
        if (c.way == Way::CommandLine || c.way == Way::TwoFiles)
            files.push_back(Project(dir));
        if (c.way == Way::TwoFiles)
            files.insert(files.begin(), Second(dir));
        if (c.way == Way::Recent) {
            // Opened in an earlier session.
            const std::string settings = dir + "/XDG_CONFIG_HOME/Zorvant/Pelko2";
            ASSERT_TRUE(wxFileName::Mkdir(settings, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
            std::ofstream(settings + "/Pelko2.ini")
                << "[History]\n[History/Files]\nfile1=" << Project(dir) << "\n";
        }
        std::vector<std::string> variables;
        if (c.locale)
            variables.push_back(std::string("PELKO_TEST_LOCALE=") + c.locale);
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string(test->test_suite_name()) + "." + test->name();
        const std::string log = dir + "/run.log";
        const pid_t child = ProgramDriver::StartSelf(name.c_str(), ComesInDir, dir, log, variables, files);
        ASSERT_GT(child, 0);
        int status = -1;
        const bool ended = ProgramDriver::AwaitEnd(child, status);
        EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program's run failed:\n"
                                                                            << pelkotest::TempDir::Read(log);
    }

    // The projects shown once they came in; false when they did not.
    bool CameIn(size_t projects)
    {
        return ProgramDriver::Until(
            [&] {
                d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
                return processor && processor->GetDocuments().size() == projects && Controller() &&
                       m_drive.Part() && m_drive.Part()->GetDrawing() == Controller()->GetDrawing() &&
                       m_drive.Part()->GetDisplayWindow()->IsShownOnScreen();
            },
            15000);
    }
    // A second start of the program's own executable with the file on its
    // command line, which hands it to this running program.
    static bool HandOver(const std::string& path)
    {
        std::string program = PELKO_PROGRAM, file = path;
        char* argv[] = {program.data(), file.data(), nullptr};
        pid_t pid = 0;
        if (::posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0)
            return false;
        int status = -1;
        return ProgramDriver::AwaitEnd(pid, 20000, status) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    // The row of the history's first file chosen with the keyboard: F10
    // opens Datei, the arrows go down to the list of recent files and into
    // it, Return opens the file.
    bool ChooseRecentByKeys()
    {
        MenuHighlightSeen seen;
        wxMenu* file = m_drive.Frame().GetMenuBar()->GetMenu(0);
        int history = wxID_NONE;
        for (wxMenuItem* item : file->GetMenuItems())
            if (item->GetSubMenu() && item->GetSubMenu() == m_drive.Frame().GetHistoryMenu())
                history = item->GetId();
        // The window has the keyboard, as a window manager gives it to the
        // window of a program just started; on a bare display the keys
        // would go to whatever window had it before.
        m_drive.Frame().Raise();
        ProgramDriver::Until([&] { return m_drive.Frame().IsActive(); }, 3000);
        m_drive.Key(WXK_F10);
        ProgramDriver::Settle(10);
        // Each arrow once the row before it shows lit: on a loaded machine
        // the menu may take longer than a key to open or to move, and keys
        // pressed ahead would go past the list.
        for (size_t i = 0; i < 2 * file->GetMenuItemCount() && seen.Id() != history; ++i) {
            const int lit = seen.Id();
            m_drive.Key(WXK_DOWN);
            ProgramDriver::Until([&] { return seen.Id() != lit; }, 3000);
            ProgramDriver::Settle(3);
        }
        if (seen.Id() != history) {
            m_drive.Key(WXK_ESCAPE);
            m_drive.Key(WXK_ESCAPE);
            return false;
        }
        m_drive.Key(WXK_RIGHT);
        if (!ProgramDriver::Until([&] { return seen.Id() == wxID_FILE1; }, 3000)) {
            m_drive.Key(WXK_ESCAPE);
            m_drive.Key(WXK_ESCAPE);
            return false;
        }
        m_drive.Key(WXK_RETURN);
        return true;
    }
    // The project comes in the case's way; false when it did not.
    bool ComeIn(const ComesInCase& c, const std::string& dir)
    {
        switch (c.way) {
        case Way::CommandLine:
            return CameIn(1);
        case Way::TwoFiles:
            return CameIn(2);
        case Way::HandOver:
            return HandOver(Project(dir)) && CameIn(1);
        case Way::HandOverFromDrawing: {
            // Another project's drawing has the keyboard: a click on it.
            if (!NewProject())
                return false;
            const wxPoint2DDouble at = Middle();
            m_drive.AwaitClickOfItsOwn();
            m_drive.ClickAt(at.m_x, at.m_y);
            return HandOver(Project(dir)) && CameIn(2);
        }
        case Way::Dropped: {
            // From a file manager onto the main window, where the projects
            // show.
            const wxRect area = m_drive.Frame().GetNotebookRegelungen()->GetScreenRect();
            const wxPoint at(area.x + area.width / 2, area.y + area.height / 2);
            m_drive.MoveToScreen(at);
            const auto windowOf =
                reinterpret_cast<void* (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_get_window"));
            const auto idOf =
                reinterpret_cast<unsigned long (*)(void*)>(dlsym(RTLD_DEFAULT, "gdk_x11_window_get_xid"));
            if (!windowOf || !idOf)
                return false;
            pelkotest::ForeignClipboard fileManager(
                "file://" + wxString::FromUTF8(Project(dir)) + "\r\n",
                pelkotest::ForeignClipboard::Answers::AtOnce,
                {idOf(windowOf(m_drive.Frame().GetHandle())), at.x, at.y});
            return fileManager.Owns() && CameIn(1);
        }
        case Way::Open: {
            pelkotest::ModalAnswers answers;
            answers.Then(pelkotest::ChooseFile(Project(dir)));
            m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), CmdMenu_FileOpen().GetId());
            return CameIn(1);
        }
        case Way::Recent:
            return ChooseRecentByKeys() && CameIn(1);
        case Way::New:
            return NewProject();
        }
        return false;
    }

    // Two texts typed with the text tool, saved with Speichern; what the
    // saved file holds.
    std::string TypeTextsAndSave(const std::string& path)
    {
        const wxRect2DDouble view = VisibleArea();
        // The first at full speed, in one burst with the click.
        EXPECT_TRUE(TextToolClickAt(view.m_x + view.m_width / 4, view.m_y + view.m_height / 4));
        UserKeys::Type("Hallo");
        m_drive.Key(WXK_ESCAPE);
        ProgramDriver::Settle(10);
        // The second key by key, with what another program copied pasted
        // in between.
        EXPECT_TRUE(TextToolClickAt(view.m_x + view.m_width / 4, view.m_y + view.m_height * 3 / 4));
        for (const char key : std::string("Eins")) {
            UserKeys::Type(wxString(key));
            ProgramDriver::Settle(10);
        }
        EXPECT_TRUE(UserKeys::Paste(wxString::FromUTF8("Grüße€")));
        ProgramDriver::Settle(20);
        UserKeys::Type("Z");
        ProgramDriver::Settle(10);
        m_drive.Key(WXK_ESCAPE);
        ProgramDriver::Settle(10);
        const std::string before = pelkotest::TempDir::Read(path);
        // A new project is saved under the name the user gives it.
        pelkotest::ModalAnswers answers;
        if (before.empty())
            answers.Then(pelkotest::ChooseFile(path));
        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), CmdMenu_FileSave().GetId());
        ProgramDriver::Until([&] { return pelkotest::TempDir::Read(path) != before; }, 5000);
        ProgramDriver::Settle(10);
        return pelkotest::TempDir::Read(path);
    }

    // The input, chosen by Bearbeiten > Alle Objekte wählen with the keys
    // as the project came, moved with the
    // arrow key to the right; clicked, moved again; deleted with Entf. The
    // catalogue's choice stays.
    void MoveAndDelete()
    {
        std::vector<r700ZocoEingang*> inputs = Placed<r700ZocoEingang>();
        ASSERT_EQ(inputs.size(), 1u) << "the project has no input to choose";
        const d2aSmrtPtr<r700ZocoEingang> input = inputs.front();
        wxTreeCtrl* catalogue = m_drive.CatalogueTree();
        ASSERT_TRUE(catalogue);
        const wxTreeItemId chosen = catalogue->GetSelection();
        const auto movesRight = [&](const char* what) {
            const wxPoint2DDouble at = input->GetPosition();
            m_drive.Key(WXK_RIGHT);
            ProgramDriver::Until([&] { return input->GetPosition() != at; }, 2000);
            EXPECT_GT(input->GetPosition().m_x, at.m_x) << "the arrow key did not move the input " << what;
            EXPECT_EQ(input->GetPosition().m_y, at.m_y);
        };
        const wxMenuBar* bar = m_drive.Frame().GetMenuBar();
        const int edit = bar->FindMenu(wxString::FromUTF8("Bearbeiten"));
        ASSERT_NE(edit, wxNOT_FOUND);
        EXPECT_TRUE(ChooseByKeys(size_t(edit), CmdMenu_Selected_SelectAll_NoUndo().GetId()));
        EXPECT_TRUE(input->GetSelected()) << "Alle Objekte wählen did not choose the input";
        movesRight("as the project came");
        // A click on empty paper lets go of it, a click on it chooses it.
        const wxRect2DDouble view = VisibleArea();
        m_drive.AwaitClickOfItsOwn();
        ASSERT_TRUE(m_drive.ClickAt(view.m_x + view.m_width / 8, view.m_y + view.m_height / 8));
        ProgramDriver::Settle(10);
        ASSERT_FALSE(input->GetSelected()) << "the click on empty paper kept the input chosen";
        const wxPoint2DDouble centre = input->GetBbox().GetCentre();
        m_drive.AwaitClickOfItsOwn();
        ASSERT_TRUE(m_drive.ClickAt(centre.m_x, centre.m_y));
        ProgramDriver::Settle(10);
        ASSERT_TRUE(input->GetSelected()) << "the click did not choose the input";
        movesRight("after a click on it");
        m_drive.Key(WXK_DELETE);
        ProgramDriver::Until([&] { return Placed<r700ZocoEingang>().empty(); }, 2000);
        EXPECT_TRUE(Placed<r700ZocoEingang>().empty()) << "Entf did not delete the input";
        EXPECT_TRUE(catalogue->GetSelection() == chosen) << "the keys went to the catalogue";
    }
};

TEST_P(ProjectComesIn, ItsDrawingTakesTheKeyboard)
{
    const ComesInCase& c = GetParam();
    const char* dir = std::getenv(ComesInDir);
    if (!dir) {
        RunAsProgramOfItsOwn(c);
        return;
    }
    ASSERT_TRUE(ComeIn(c, dir)) << "the project did not come in";
    ProgramDriver::Settle(20);
    m_drive.Shot(std::string("comes-in-") + c.name);
    if (c.way == Way::New) {
        const wxPoint2DDouble at = Middle();
        ASSERT_TRUE(Place<r700ZocoEingang>("Eingang", at.m_x, at.m_y));
    }
    ZoDocument* project = ZoDocument::GetCurrent();
    ASSERT_TRUE(project);
    const std::string path = c.way == Way::New ? std::string(dir) + "/neu.pdw"
                                               : project->GetFilename().GetFullPath().utf8_string();
    switch (c.act) {
    case Act::Texts: {
        const std::string saved = TypeTextsAndSave(path);
        EXPECT_NE(saved.find("text=\"Hallo\""), std::string::npos) << "the text typed at full speed is lost";
        EXPECT_NE(saved.find("text=\"EinsGrüße€Z\""), std::string::npos)
            << "the text typed with a paste is not whole";
        EXPECT_EQ(saved.find("text=\"\""), std::string::npos) << "an empty text was saved";
        break;
    }
    case Act::ArrowsAndDelete:
        MoveAndDelete();
        break;
    }
    m_drive.Shot(std::string("comes-in-") + c.name + "-after");
}

const ComesInCase comesInCases[] = {
    {"CommandLineTexts", Way::CommandLine, Act::Texts},
    {"CommandLineTextsUnderC", Way::CommandLine, Act::Texts, "C"},
    {"CommandLineTextsUnderLatin1", Way::CommandLine, Act::Texts, "de_DE.ISO-8859-1"},
    {"CommandLineTextsUnderUtf8", Way::CommandLine, Act::Texts, "de_DE.UTF-8"},
    {"CommandLineArrows", Way::CommandLine, Act::ArrowsAndDelete},
    {"TwoFilesTexts", Way::TwoFiles, Act::Texts},
    {"TwoFilesArrows", Way::TwoFiles, Act::ArrowsAndDelete},
    {"HandOverTexts", Way::HandOver, Act::Texts},
    {"HandOverArrows", Way::HandOver, Act::ArrowsAndDelete},
    {"HandOverFromDrawingTexts", Way::HandOverFromDrawing, Act::Texts},
    {"HandOverFromDrawingArrows", Way::HandOverFromDrawing, Act::ArrowsAndDelete},
    {"DroppedTexts", Way::Dropped, Act::Texts},
    {"DroppedArrows", Way::Dropped, Act::ArrowsAndDelete},
    {"OpenTexts", Way::Open, Act::Texts},
    {"OpenArrows", Way::Open, Act::ArrowsAndDelete},
    {"RecentTexts", Way::Recent, Act::Texts},
    {"RecentArrows", Way::Recent, Act::ArrowsAndDelete},
    {"NewTexts", Way::New, Act::Texts},
    {"NewArrows", Way::New, Act::ArrowsAndDelete},
};

INSTANTIATE_TEST_SUITE_P(Ways, ProjectComesIn, ::testing::ValuesIn(comesInCases),
                         [](const ::testing::TestParamInfo<ComesInCase>& info) { return info.param.name; });

} // namespace
} // namespace programtest
