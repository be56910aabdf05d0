// Every save dialog of the program, driven by the user's keys: a name typed
// without its extension, whose file with the extension exists, is asked
// about before that file is replaced; "no" brings the chooser back and
// leaves the file as it was. Speichern unter onto the file of another open
// project is refused.
#include "ProgramJourney.h"
#include "ChooserUser.h"
#include "UserKeys.h"

#include "Rgl500/DataBegruessung.h"
#include "Rgl700/designations/DataGlobalBenDefBezDlg.h"
#include "Rgl700/designations/Uebersetzungsspeicher.h"
#include "codec/RGLDatDatei.h"
#include "libraries/AuiNotebookPrjBib.h"
#include "model/ZoDialogErzeug.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "shell/FrameApp.h"
#include "shell/ZoCommandProcessor.h"

#include <wx/dir.h>

#include <dlfcn.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/strconv.h>

namespace programtest
{
namespace
{

using pelkotest::ModalAnswers;
using pelkotest::UserKeys;

// A dialog before the chooser, ended with OK once its loop runs.
ModalAnswers::Answer OkInLoop()
{
    return [](wxDialog* shown) {
        shown->CallAfter([shown] {
            if (shown->IsModal())
                shown->EndModal(wxID_OK);
        });
        return int(wxID_NONE);
    };
}

class SaveDialogs : public ProgramJourney
{
protected:
    void SetUp() override { ASSERT_TRUE(NewProject()); }
    void TearDown() override { CloseProjectUnsaved(); }

    // The chooser the command shows next gets path typed into its name
    // field, then Return, as the user does. Where the toolkit completed the
    // name to a file that exists, it asks itself, inside the chooser: the
    // user answers that with key (Return replaces, Escape goes back to the
    // chooser, which is then cancelled).
    void TypeIntoChooser(ModalAnswers& answers, const std::string& path, int key = WXK_RETURN)
    {
        m_user.reset();
        answers.Then([this, path, key](wxDialog* shown) {
            shown->CallAfter([this, shown, path, key] {
                EXPECT_TRUE(dynamic_cast<wxFileDialog*>(shown))
                    << "another dialog came: " << shown->GetTitle();
                // Under a window manager the keys reach the chooser once the
                // manager has made it the active window.
                ProgramDriver::Until([shown] { return shown->IsActive(); }, 1000);
                ProgramDriver::Settle(20);
                UserKeys::Press('A', wxMOD_CONTROL);
                UserKeys::Type(wxString::FromUTF8(path));
                // The name field completes what is typed a moment later;
                // the user presses Return when it shows the name.
                ProgramDriver::Settle(40);
                m_user = std::make_unique<ChooserUser>(*shown, key, ChooserUser::Question::Possible);
                UserKeys::Strike(WXK_RETURN);
            });
            return int(wxID_NONE);
        });
        // The chooser asks the hooks once more as its loop starts.
        answers.Then(wxID_NONE);
    }
    // The chooser and what came after it are done: every answer taken, or
    // the toolkit asked in the chooser, where the program's answers after
    // it are not wanted.
    bool Done(const ModalAnswers& answers) const
    {
        return m_user && !m_user->IsRunning() && (answers.Remaining() == 0 || m_user->Came());
    }
    // What was asked about the file: the toolkit's question in the chooser,
    // else the program's after it.
    std::string Asked(const std::string& byProgram) const
    {
        return m_user && m_user->Came() ? m_user->Asked() : byProgram;
    }
    std::unique_ptr<ChooserUser> m_user;
    // The question that came, answered with answer.
    static ModalAnswers::Answer Question(std::string& asked, int answer)
    {
        return [&asked, answer](wxDialog* shown) {
            auto* box = dynamic_cast<wxMessageDialog*>(shown);
            EXPECT_TRUE(box) << "another dialog came: " << shown->GetTitle();
            if (box)
                asked = box->GetMessage().utf8_string();
            return answer;
        };
    }
};

struct SaveRow {
    const char* what;
    const char* extension;
    // The dialogs before the chooser.
    std::function<void(ModalAnswers&)> before;
    // The user's gesture that shows them.
    std::function<void()> command;
};

// The rows reach each save dialog as the user does; one test walks them.
class SaveDialogsTable : public SaveDialogs
{
protected:
    std::vector<SaveRow> Rows()
    {
        const auto menu = [this](int id) { return [this, id] { Menu(id); }; };
        const auto none = [](ModalAnswers&) {};
        const auto ok = [](ModalAnswers& answers) { answers.Then(OkInLoop()); };
        return {
            // First, while the project has no file yet.
            {"Datei > Speichern of a new project", "pdw", none, menu(CmdMenu_FileSave().GetId())},
            {"Datei > Speichern unter", "pdw", none, menu(CmdMenu_FileSaveAs().GetId())},
            {"Exportieren > Dokumentation", "txt", ok, menu(ID_DOKUMENTATION)},
            {"F7, function data", "dat", ok,
             [this] {
                 m_drive.Frame().Raise();
                 m_drive.Key(WXK_F7);
             }},
            {"Exportieren > Bildschirmausschnitt", "png", ok, menu(CmdMenu_ImageExport().GetId())},
            // Extras > Globale benutzerdef. Bezeichnungen > Exportieren, the
            // whole memory or a translator's file, by the commands its
            // export dialog runs.
            {"Bezeichnungen > Exportieren, whole memory", "csv", none,
             [] {
                 Uebersetzungsspeicher memory;
                 memory.SaveAs();
             }},
            {"Bezeichnungen > Exportieren, for a translator", "csv", none,
             [] {
                 Uebersetzungsspeicher memory;
                 memory.ExportForTranslator("de", "en", false);
             }},
            {"Bibliothek > Exportieren", "lib", none,
             [this] {
                 ASSERT_TRUE(
                     ShowProjectPage("Hydraulik", ZoGetOutsideWorldDrawing(ZoDocument::GetCurrent())));
                 ASSERT_TRUE(m_drive.ClickTreeItem("Hydrauliksymbole"));
                 BibliothekenPanel* panel = BibliothekenPanel::Get();
                 ASSERT_TRUE(panel);
                 wxCommandEvent exportCommand(wxEVT_MENU, ID_BIB_EXPORT);
                 panel->GetEventHandler()->ProcessEvent(exportCommand);
             }},
            // The RGL500's Begrüßung > Vorlage speichern, by the command its
            // button runs.
            {"Begrüßung > Vorlage speichern", "bgs", none,
             [this] {
                 r500Begruessung greeting(1);
                 greeting.SpeichereVorlage(&m_drive.Frame());
             }},
        };
    }
};

} // namespace

TEST_F(SaveDialogsTable, ANameTypedWithoutItsExtensionIsAskedAboutBeforeItsFileIsReplaced)
{
    for (const SaveRow& row : Rows()) {
        SCOPED_TRACE(row.what);
        const std::string path = m_dir.Path(std::string("plan.") + row.extension);
        const std::string typed = m_dir.Path("plan");
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(replace ? "Ersetzen" : "Abbrechen");
            std::ofstream(path) << "alt\n";
            std::string asked;
            {
                ModalAnswers answers;
                row.before(answers);
                TypeIntoChooser(answers, typed, replace ? WXK_RETURN : WXK_ESCAPE);
                answers.Then(Question(asked, replace ? wxID_YES : wxID_NO));
                // "No" is back at the chooser, which the user then cancels.
                if (!replace)
                    answers.Then(wxID_CANCEL);
                row.command();
                ProgramDriver::Until([&] { return Done(answers); }, 15000);
                ProgramDriver::Settle(20);
                EXPECT_TRUE(Done(answers)) << "shown: " << ::testing::PrintToString(answers.Titles());
                EXPECT_FALSE(m_user && m_user->Froze()) << "the toolkit's question took no key";
                asked = Asked(asked);
            }
            EXPECT_NE(asked.find(std::string("plan.") + row.extension), std::string::npos)
                << "the question was \"" << asked << "\"";
            if (replace)
                EXPECT_NE(pelkotest::TempDir::Read(path), "alt\n") << "the file was not written";
            else
                EXPECT_EQ(pelkotest::TempDir::Read(path), "alt\n") << "the file was replaced after no";
            EXPECT_FALSE(wxFileName::Exists(typed)) << "a file without extension was written";
            // The project is named after its file; the next save asks again.
            if (ZoDocument* project = ZoDocument::GetCurrent())
                project->Modify(true);
        }
    }
}

// Every save chooser of more than one filter, with the user's mouse and
// keys: the filter chosen in the chooser, Return on the name preset, and the
// file written has the chosen filter's extension and contents of its type.
TEST_F(SaveDialogsTable, TheFilterChosenGivesTheNameItsExtension)
{
    struct Row {
        const char* what;
        int command;
        // The filter chosen.
        int filter;
        const char* extension;
        // What the file begins with.
        std::string begins;
    };
    const Row rows[] = {
        {"Exportieren > Dokumentation, CSV", ID_DOKUMENTATION, 2, "csv", ""},
        {"Exportieren > Dokumentation, CSV Unicode", ID_DOKUMENTATION, 3, "csv", "\xFF\xFE"},
        {"Exportieren > Bildschirmausschnitt, JPEG", CmdMenu_ImageExport().GetId(), 0, "jpg", "\xFF\xD8\xFF"},
    };
    // The project's name is the name preset.
    {
        ModalAnswers answers;
        TypeIntoChooser(answers, m_dir.Path("anlage"));
        Menu(CmdMenu_FileSaveAs().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 15000));
        ProgramDriver::Settle(20);
    }
    ASSERT_TRUE(wxFileName::FileExists(m_dir.Path("anlage.pdw")));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        for (const char* old : {"anlage.txt", "anlage.csv", "anlage.png", "anlage.jpg"})
            if (wxFileName::FileExists(m_dir.Path(old)))
                wxRemoveFile(m_dir.Path(old));
        bool chosen = false;
        {
            ModalAnswers answers;
            answers.Then(OkInLoop());
            answers.Then([&chosen, filter = row.filter](wxDialog* shown) {
                shown->CallAfter([shown, &chosen, filter] {
                    ProgramDriver::Until([shown] { return shown->IsActive(); }, 1000);
                    ProgramDriver::Settle(20);
                    chosen = ChooserUser::ChooseFilter(*shown, filter);
                    ProgramDriver::Settle(20);
                    UserKeys::Strike(WXK_RETURN);
                });
                return int(wxID_NONE);
            });
            answers.Then(wxID_NONE);
            // A question or message after the chooser is a fault here.
            answers.Then(wxID_CANCEL);
            Menu(row.command);
            ProgramDriver::Until([&] { return answers.Remaining() <= 1; }, 15000);
            ProgramDriver::Settle(20);
            EXPECT_EQ(answers.Remaining(), 1u) << "shown: " << ::testing::PrintToString(answers.Titles());
        }
        EXPECT_TRUE(chosen) << "the chooser shows no filter list";
        const std::string path = m_dir.Path(std::string("anlage.") + row.extension);
        EXPECT_TRUE(wxFileName::FileExists(path)) << "not written under the chosen filter's extension";
        for (const char* other : {"anlage.txt", "anlage.csv", "anlage.png"})
            if (path != m_dir.Path(other)) {
                EXPECT_FALSE(wxFileName::FileExists(m_dir.Path(other))) << "written as " << other;
            }
        const std::string bytes = pelkotest::TempDir::Read(path);
        EXPECT_EQ(bytes.substr(0, row.begins.size()), row.begins);
        if (row.extension == std::string("csv") && row.begins.empty()) {
            EXPECT_NE(bytes.find(';'), std::string::npos) << "no CSV";
        }
    }
}

// Speichern unter onto the file of the other open project: refused with a
// message naming it, back at the chooser; two tabs never hold one file.
// Nothing asks whether that file may be replaced, neither the toolkit in
// the chooser (where it completed the name) nor the program after it.
TEST_F(SaveDialogs, SaveAsOntoTheFileOfAnotherOpenProjectIsRefused)
{
    const std::string first = m_dir.Path("erstes.pdw");
    {
        ModalAnswers answers;
        TypeIntoChooser(answers, first);
        Menu(CmdMenu_FileSaveAs().GetId());
        ASSERT_TRUE(ProgramDriver::Until(
            [&] { return answers.Remaining() == 0 && wxFileName::FileExists(first); }, 15000));
    }
    ZoDocument* firstProject = ZoDocument::GetCurrent();
    ASSERT_TRUE(NewProject());
    ZoDocument* second = ZoDocument::GetCurrent();
    ASSERT_NE(second, firstProject);
    const std::string before = pelkotest::TempDir::Read(first);
    // A question about the file would be answered Ersetzen; the refusal
    // with OK; the chooser back is cancelled by the user.
    std::vector<std::string> told;
    int choosersBack = 0;
    const ModalAnswers::Answer next = [&](wxDialog* shown) {
        if (auto* box = dynamic_cast<wxMessageDialog*>(shown)) {
            told.push_back(box->GetMessage().utf8_string());
            return int(told.back().find("existiert") != std::string::npos ? wxID_YES : wxID_OK);
        }
        EXPECT_TRUE(dynamic_cast<wxFileDialog*>(shown)) << "another dialog came: " << shown->GetTitle();
        ++choosersBack;
        return int(wxID_CANCEL);
    };
    for (const char* typed : {"erstes", "erstes.pdw"}) {
        SCOPED_TRACE(typed);
        told.clear();
        choosersBack = 0;
        {
            ModalAnswers answers;
            TypeIntoChooser(answers, m_dir.Path(typed));
            answers.Then(next).Then(next).Then(next);
            Menu(CmdMenu_FileSaveAs().GetId());
            ProgramDriver::Until([&] { return choosersBack == 1; }, 15000);
            ProgramDriver::Settle(20);
            EXPECT_EQ(choosersBack, 1) << "shown: " << ::testing::PrintToString(answers.Titles());
            EXPECT_FALSE(m_user && m_user->Froze()) << "the toolkit's question took no key";
            EXPECT_FALSE(m_user && m_user->Came()) << "the toolkit asked first: " << m_user->Asked();
        }
        ASSERT_EQ(told.size(), 1u) << ::testing::PrintToString(told);
        EXPECT_NE(told.front().find("erstes.pdw"), std::string::npos) << told.front();
        EXPECT_NE(told.front().find("bereits als"), std::string::npos) << "asked first: " << told.front();
        EXPECT_EQ(pelkotest::TempDir::Read(first), before) << "the other project's file was written over";
        EXPECT_FALSE(second->GetFilename().SameAs(wxFileName(wxString::FromUTF8(first))));
    }
    CloseProjectUnsaved();
}

namespace
{

// The folder the toolkit's chooser shows, once it has read it.
std::string ShownFolder(wxDialog& chooser)
{
    using Folder = char* (*)(void*);
    using Release = void (*)(void*);
    auto folder = reinterpret_cast<Folder>(dlsym(RTLD_DEFAULT, "gtk_file_chooser_get_current_folder"));
    auto release = reinterpret_cast<Release>(dlsym(RTLD_DEFAULT, "g_free"));
    std::string shown;
    ProgramDriver::Until(
        [&] {
            char* now = folder ? folder(chooser.GetHandle()) : nullptr;
            shown = now ? now : "";
            if (now)
                release(now);
            return !shown.empty();
        },
        3000);
    return shown;
}

} // namespace

// The choosers that name no folder of their own open in the project's
// folder, not in the folder the program was started from: the designations'
// export and import, the import of function data, and the toolkit's own
// file selector as the log's Speichern shows it.
TEST_F(SaveDialogs, ChoosersWithoutAFolderOfTheirOwnOpenWhereTheProjectIs)
{
    const std::string folder = m_dir.Path("anlage");
    ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    {
        ModalAnswers answers;
        TypeIntoChooser(answers, folder + "/projekt.pdw");
        Menu(CmdMenu_FileSaveAs().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 15000));
        ProgramDriver::Settle(20);
    }
    ASSERT_TRUE(wxFileName::FileExists(folder + "/projekt.pdw"));
    struct Row {
        const char* what;
        std::function<void()> command;
    };
    const Row rows[] = {
        {"Bezeichnungen > Exportieren, whole memory",
         [] {
             Uebersetzungsspeicher memory;
             memory.SaveAs();
         }},
        {"Bezeichnungen > Exportieren, for a translator",
         [] {
             Uebersetzungsspeicher memory;
             memory.ExportForTranslator("de", "en", false);
         }},
        {"Bezeichnungen > Importieren", [this] { Menu(ID_GLOBAL_BEZEICHNUNGEN); }},
        {"Importieren > Funktionsdaten",
         [] {
             wxString path;
             DatDatei::AskOpenPath("Funktionsdaten", path);
         }},
        {"the log's Speichern",
         [] { wxFileSelector("Datei log speichern", "", "log.txt", "txt", "*.txt", wxFD_SAVE); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string shown;
        ModalAnswers answers;
        const auto look = [&shown](wxDialog* chooser) {
            chooser->CallAfter([chooser, &shown] {
                shown = ShownFolder(*chooser);
                chooser->EndModal(wxID_CANCEL);
            });
            return int(wxID_NONE);
        };
        if (std::string(row.what) == "Bezeichnungen > Importieren")
            answers.Then([](wxDialog* shown) {
                shown->CallAfter([shown] {
                    wxCommandEvent click(wxEVT_BUTTON, r700GlobalBenDefBezDlg::ID_IMPORT);
                    shown->GetEventHandler()->ProcessEvent(click);
                    shown->EndModal(wxID_CANCEL);
                });
                return int(wxID_NONE);
            });
        answers.Then(look);
        answers.Then(wxID_NONE);
        row.command();
        ProgramDriver::Until([&] { return answers.Remaining() <= 1; }, 10000);
        EXPECT_EQ(shown, folder);
    }
}

namespace
{

constexpr char UmlautRun[] = "PELKO_UMLAUT_RUN";

// Whether the folder holds a file of exactly that name's bytes: the file
// system holds names in the toolkit's file-name encoding, Latin-1 under a
// Latin-1 locale.
bool Holds(const std::string& folder, const char* utf8Name)
{
    const std::string bytes(wxString::FromUTF8(utf8Name).fn_str());
    wxArrayString names;
    wxDir::GetAllFiles(wxString(folder.c_str(), *wxConvFileName), &names, wxString(), wxDIR_FILES);
    for (const wxString& name : names)
        if (std::string(wxFileName(name).GetFullName().fn_str()) == bytes)
            return true;
    return false;
}

} // namespace

// A name with an umlaut in each locale: Speichern unter, the documentation
// and Datei > Oeffnen through the chooser, typed by the user. Under a
// Latin-1 locale the chooser's names came back empty: nothing was saved,
// the documentation went to a file ".txt" in the working folder.
TEST_F(SaveDialogs, NamesWithUmlautsAreSavedExportedAndOpenedInEveryLocale)
{
    const std::string folder = m_dir.Path("");
    {
        ModalAnswers answers;
        TypeIntoChooser(answers, m_dir.Path("Heizungsbüro"));
        Menu(CmdMenu_FileSaveAs().GetId());
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 15000);
        ProgramDriver::Settle(20);
    }
    EXPECT_TRUE(Holds(folder, "Heizungsbüro.pdw")) << "the project was not saved under its name";
    ASSERT_TRUE(ZoDocument::GetCurrent());
    EXPECT_EQ(ZoDocument::GetCurrent()->GetTitle(), wxString::FromUTF8("Heizungsbüro"));
    {
        ModalAnswers answers;
        answers.Then(OkInLoop());
        TypeIntoChooser(answers, m_dir.Path("doku-f0üro"));
        Menu(ID_DOKUMENTATION);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 15000);
        ProgramDriver::Settle(20);
    }
    EXPECT_TRUE(Holds(folder, "doku-f0üro.txt")) << "the documentation was not written under its name";
    {
        // Read in the locale's encoding, the program's own umlauts are there.
        const std::string bytes =
            pelkotest::TempDir::Read(std::string(wxString::FromUTF8(m_dir.Path("doku-f0üro.txt")).fn_str()));
        const wxString read(bytes.data(), wxCSConv(wxLocale::GetSystemEncoding()), bytes.size());
        // (The heading's capitals follow the locale's rules, which under C
        // know no umlauts.)
        EXPECT_TRUE(read.Contains(wxString::FromUTF8("EINGÄNGE")) ||
                    read.Contains(wxString::FromUTF8("EINGäNGE")))
            << "the documentation lost its umlauts: " << read.Left(400).utf8_string();
    }
    EXPECT_FALSE(wxFileName::FileExists(".txt")) << "the documentation went to the working folder";
    CloseProjectUnsaved();
    {
        ModalAnswers answers;
        TypeIntoChooser(answers, m_dir.Path("Heizungsbüro.pdw"));
        Menu(CmdMenu_FileOpen().GetId());
        EXPECT_TRUE(ProgramDriver::Until([&] { return Controller() != nullptr; }, 15000))
            << "the project chosen in Oeffnen was not opened";
        ProgramDriver::Settle(20);
    }
    ZoDocument* opened = ZoDocument::GetCurrent();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->GetFilename().GetFullName(), wxString::FromUTF8("Heizungsbüro.pdw"));

    if (std::getenv(UmlautRun))
        return;
    for (const char* locale : {"C", "de_DE.UTF-8", "de_DE.ISO-8859-1"}) {
        SCOPED_TRACE(std::string("under ") + locale);
        const std::string dir = m_dir.Path(std::string("locale-") + locale);
        ASSERT_TRUE(wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        const std::string log = dir + "/run.log";
        const pid_t child = ProgramDriver::StartSelf(
            "SaveDialogs.NamesWithUmlautsAreSavedExportedAndOpenedInEveryLocale", UmlautRun, dir, log,
            // The toolkit set the file names' encoding
            // of this run; the run below takes its
            // locale's, as a program started there does.
            {std::string("PELKO_TEST_LOCALE=") + locale, "G_FILENAME_ENCODING="});
        ASSERT_GT(child, 0);
        int status = -1;
        const bool ended = ProgramDriver::AwaitEnd(child, status);
        EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the run under " << locale << " failed:\n"
            << pelkotest::TempDir::Read(log);
    }
}

} // namespace programtest
