// Every writer of a user file, saving onto a file that exists, fails as a
// full disk fails: under the user's file-size limit (whose signal ends a
// program that does not catch it) and into a folder without write
// permission. The user reads one message, in the program's language, that
// names the file and the system's reason; the old file stays whole, no
// temporary file is left beside it, and the program goes on with the work.
#include "ChooserUser.h"
#include "NoFileOverride.h"
#include "ProgramJourney.h"
#include "UserKeys.h"

#include "Rgl700/designations/DataGlobalBenDefBezDlg.h"
#include "Rgl700/designations/UebersSpeicherDlg.h"
#include "common/ConfigPelko.h"
#include "common/ZoLogGui.h"
#include "common/ZoToolkitFunction.h"
#include "libraries/AuiNotebookPrjBib.h"
#include "model/ZoDialogErzeug.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "project/ImageResolutionDlg.h"
#include "shell/FrameApp.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>

#include <wx/dir.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>

namespace programtest
{
namespace
{

class FailedSaves : public ProgramJourney
{
protected:
    // The message boxes that come are read and closed with OK.
    void ReadBoxes(pelkotest::ModalAnswers& answers)
    {
        for (int i = 0; i < 3; ++i)
            answers.Then([this](wxDialog* shown) {
                if (auto* box = dynamic_cast<wxMessageDialog*>(shown))
                    m_told.push_back((box->GetMessage() + "\n" + box->GetExtendedMessage()).utf8_string());
                else
                    m_told.push_back("another dialog: " + shown->GetTitle().utf8_string());
                return int(shown->HasFlag(wxYES_NO) ? wxID_NO : wxID_OK);
            });
    }
    // The generation dialog of the controller shown, confirmed, and its
    // file dialog answered with path.
    void Generate(int command, const std::string& path)
    {
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<ZoDialogErzeug>(answers, nullptr, wxID_OK);
        answers.Then(Choose(path));
        ReadBoxes(answers);
        if (command == ID_EXPORT_FUNKTIONSDATEN) {
            m_drive.Frame().SetFocus();
            m_drive.Key(WXK_F7);
        } else {
            Menu(command);
        }
        ProgramDriver::Until([&] { return answers.Shown() >= 3; }, 5000);
        ProgramDriver::Settle(30);
    }

    // The file chooser answered with path; the refusal begins then, once
    // the toolkit's chooser is done with its own files.
    pelkotest::ModalAnswers::Answer Choose(const std::string& path)
    {
        return [this, path](wxDialog* dialog) {
            const int id = pelkotest::ChooseFile(path)(dialog);
            if (m_arm)
                m_arm();
            return id;
        };
    }

    // Datei > Seitenansicht, then a click on the preview's Drucken.
    void PrintFromPreview();
    // The print dialog that gesture opens, used as the user uses it (with
    // Return, or byButton a click on its Drucken), under a file-size limit
    // when limited; what the user is told is in m_told.
    void Print(bool limited, const std::function<void()>& gesture, bool byButton = false);
    // What the user was told of the failed print of the file at pdf: one
    // message, in German, that names it with the toolkit's reason.
    void ExpectToldOfFailedPrint(const std::string& pdf);

    std::vector<std::string> m_told;
    std::function<void()> m_arm;
};

// Calls lift at the first message the user is told: a message box shown or
// an error logged (the log shows it in a box).
class UntilTold : public pelkotest::LogCapture, public wxModalDialogHook
{
public:
    explicit UntilTold(std::function<void()> lift) : m_lift(std::move(lift)) { Register(); }
    ~UntilTold() override { Unregister(); }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo& info) override
    {
        LogCapture::DoLogRecord(level, msg, info);
        if (level <= wxLOG_Warning)
            m_lift();
    }
    int Enter(wxDialog* dialog) override
    {
        if (dynamic_cast<wxMessageDialog*>(dialog))
            m_lift();
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    std::function<void()> m_lift;
};

// What a writer is: the file it writes, made to exist before, and the
// user's gesture that saves onto it.
struct Writer {
    const char* name;
    const char* file;
    bool chooses; // in a file chooser of its own
    std::function<void(const std::string&)> save;
};

// Why the save fails: in force while it lives.
struct Refusal {
    const char* name;
    int reason;
    std::function<std::shared_ptr<void>(const std::string& folder)> impose;
};

TEST_F(FailedSaves, EveryWriterFailsWithOneMessageAndKeepsTheFile)
{
    ASSERT_TRUE(NewProject());
    const wxPoint2DDouble mid = Middle();
    ASSERT_TRUE(Place<r700ZocoEingang>("Eingang", mid.m_x, mid.m_y));

    const Refusal refusals[] = {
        {"file-size limit", EFBIG, [](const std::string&) { return std::make_shared<FileSizeLimit>(16); }},
        {"folder without write permission", EACCES,
         [](const std::string& folder) {
             ::chmod(folder.c_str(), 0555);
             auto modes = std::make_shared<pelkotest::NoFileOverride>();
             return std::shared_ptr<void>(nullptr, [modes, folder](void*) mutable {
                 modes.reset();
                 ::chmod(folder.c_str(), 0755);
             });
         }},
    };
    const Writer writers[] = {
        {"project (Speichern)", "p.pdw", false,
         [this](const std::string&) {
             pelkotest::ModalAnswers answers;
             ReadBoxes(answers);
             m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), CmdMenu_FileSave().GetId());
             ProgramDriver::Settle(50);
         }},
        {"function data (F7)", "f.dat", true,
         [this](const std::string& path) { Generate(ID_EXPORT_FUNKTIONSDATEN, path); }},
        {"documentation", "d.txt", true,
         [this](const std::string& path) { Generate(ID_DOKUMENTATION, path); }},
        {"designations' CSV export", "b.csv", true,
         [this](const std::string& path) {
             pelkotest::ModalAnswers answers;
             pelkotest::Drive<r700GlobalBenDefBezDlg>(
                 answers,
                 [](r700GlobalBenDefBezDlg& dialog) {
                     pelkotest::Choose(dialog.FindWindow(r700GlobalBenDefBezDlg::ID_EXPORT), wxEVT_BUTTON);
                 },
                 r700GlobalBenDefBezDlg::ID_SCHLIESSEN);
             pelkotest::Drive<UebersSpeicherExpDlg>(answers, nullptr, wxID_OK);
             answers.Then(Choose(path));
             ReadBoxes(answers);
             Menu(ID_GLOBAL_BEZEICHNUNGEN);
             ProgramDriver::Until([&] { return answers.Shown() >= 4; }, 5000);
             ProgramDriver::Settle(30);
         }},
        {"library export", "l.lib", true,
         [this](const std::string& path) {
             ASSERT_TRUE(ShowProjectPage("Hydraulik", ZoGetOutsideWorldDrawing(ZoDocument::GetCurrent())));
             ASSERT_TRUE(m_drive.ClickTreeItem("Hydrauliksymbole"));
             pelkotest::ModalAnswers answers;
             answers.Then(Choose(path));
             ReadBoxes(answers);
             wxCommandEvent exportCommand(wxEVT_MENU, ID_BIB_EXPORT);
             BibliothekenPanel::Get()->GetEventHandler()->ProcessEvent(exportCommand);
             ProgramDriver::Settle(50);
             ASSERT_TRUE(ShowProjectPage("Programmierung", Controller()->GetDrawing()));
         }},
        {"picture export", "i.png", true,
         [this](const std::string& path) {
             pelkotest::ModalAnswers answers;
             pelkotest::Drive<ImageResolutionDlg>(answers, nullptr, wxID_OK);
             answers.Then(Choose(path));
             ReadBoxes(answers);
             Menu(CmdMenu_ImageExport().GetId());
             ProgramDriver::Until([&] { return answers.Shown() >= 3; }, 5000);
             ProgramDriver::Settle(30);
         }},
        {"settings (as at the program's end)", "", false,
         [this](const std::string&) {
             pelkotest::ModalAnswers answers;
             ReadBoxes(answers);
             ConfigPelko::Get()->Save();
             ProgramDriver::Settle(10);
         }},
    };
    const std::string old = "vorher\n";
    d2aDocument* project = ZoDocument::GetCurrent();
    ASSERT_TRUE(project);
    const std::string settings = ConfigPelko::Get()->GetLocalFileName().utf8_string();
    for (const Refusal& refusal : refusals)
        for (const Writer& writer : writers) {
            SCOPED_TRACE(std::string(writer.name) + ", " + refusal.name);
            const bool ownFile = *writer.file != 0;
            const std::string folder =
                ownFile ? m_dir.Path(std::string(writer.file) + "-" + std::to_string(refusal.reason))
                        : wxFileName(settings).GetPath().utf8_string();
            const std::string path = ownFile ? folder + "/" + writer.file : settings;
            if (ownFile) {
                ASSERT_TRUE(wxFileName::Mkdir(folder));
                pelkotest::TempDir::Put(path, old);
            }
            if (writer.file == std::string("p.pdw")) {
                // The project saved there once; then changed.
                pelkotest::ModalAnswers answers;
                answers.Then(pelkotest::ChooseFile(path));
                Menu(CmdMenu_FileSaveAs().GetId());
                ASSERT_TRUE(ProgramDriver::Until([&] { return pelkotest::TempDir::Read(path) != old; }));
                ASSERT_TRUE(Place<r700ZocoEingang>("Eingang", mid.m_x + 2000, mid.m_y + 2000));
            }
            const std::string before = pelkotest::TempDir::Read(path);
            wxArrayString filesBefore;
            wxDir::GetAllFiles(folder, &filesBefore, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
            const size_t inputs = Placed<r700ZocoEingang>().size();
            m_told.clear();
            {
                // The refusal holds until the user is told: what the
                // program writes after that (the toolkit's list of recent
                // files, the designations' own file) is written as always.
                std::shared_ptr<void> refused;
                bool armed = false;
                m_arm = [&] {
                    if (!armed)
                        refused = refusal.impose(folder);
                    armed = true;
                };
                UntilTold log([&refused] { refused.reset(); });
                if (!writer.chooses)
                    m_arm();
                writer.save(path);
                EXPECT_TRUE(armed) << "the save was not asked for";
                refused.reset();
                m_arm = nullptr;
                for (const auto& entry : log.Entries())
                    if (entry.level <= wxLOG_Warning)
                        m_told.push_back(entry.text);
            }
            // One message for the file; another file that could not be
            // written meanwhile (the designations' own) has its own.
            size_t aboutIt = 0;
            for (const std::string& told : m_told) {
                aboutIt += told.find(path) != std::string::npos ? 1 : 0;
                EXPECT_NE(told.find("/"), std::string::npos) << "no file named: " << told;
                EXPECT_NE(told.find(std::strerror(refusal.reason)), std::string::npos)
                    << "no reason: " << told;
                EXPECT_NE(told.find("Die Datei"), std::string::npos) << "not in German: " << told;
            }
            EXPECT_EQ(aboutIt, 1u) << "not one message for the file: " << ::testing::PrintToString(m_told);
            EXPECT_TRUE(pelkotest::TempDir::Read(path) == before) << "the old file was changed";
            wxArrayString filesAfter;
            wxDir::GetAllFiles(folder, &filesAfter, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
            EXPECT_EQ(filesAfter, filesBefore) << "a temporary file was left";
            EXPECT_EQ(ZoDocument::GetCurrent(), project) << "the project is gone";
            EXPECT_EQ(Placed<r700ZocoEingang>().size(), inputs) << "the work is gone";
            EXPECT_TRUE(project->IsModified()) << "the change counts as saved";
        }
    CloseProjectUnsaved();
}

// The user at the toolkit's print dialog, which no modal hook of the
// program sees: once it has been on the screen a moment, Return prints
// with what it offers (the one printer here prints to a file); the file it
// offers is read then.
class PrintDialogUser : public wxTimer
{
public:
    PrintDialogUser()
    {
        ZoToolkitFunction(m_toplevels, "gtk_window_list_toplevels");
        ZoToolkitFunction(m_freeList, "g_list_free");
        ZoToolkitFunction(m_typeName, "g_type_name_from_instance");
        ZoToolkitFunction(m_mapped, "gtk_widget_get_mapped");
        ZoToolkitFunction(m_binToWidget, "gtk_tree_view_convert_bin_window_to_widget_coords");
        ZoToolkitFunction(m_forResponse, "gtk_dialog_get_widget_for_response");
        Start(100);
    }
    bool Came() const { return m_came; }
    std::function<void()> look;
    // The user prints with a click on the dialog's Drucken instead of
    // Return.
    bool byButton = false;
    void Notify() override
    {
        // The dialog asks itself whether a file that exists is replaced:
        // Return, its default, replaces it.
        if (void* question = Shown("GtkMessageDialog")) {
            if (++m_asked == 4) {
                wxUIActionSimulator().MouseMove(ToolkitWidgetPoint(question, question));
                pelkotest::UserKeys::Settle();
                pelkotest::UserKeys::Strike(WXK_RETURN);
            }
            return;
        }
        void* dialog = Shown("GtkPrintUnixDialog");
        if (!dialog) {
            m_ticks = 0;
            return;
        }
        m_came = true;
        ++m_ticks;
        // The user clicks the printer that prints to a file, the first row
        // of the list, and prints with Return.
        if (m_ticks == 6) {
            void* printers = ToolkitWidget(dialog, "GtkTreeView");
            int x = 0, header = 0;
            if (printers)
                m_binToWidget(printers, 0, 0, &x, &header);
            wxUIActionSimulator mouse;
            mouse.MouseMove(printers ? ToolkitWidgetPoint(dialog, printers, 60, header + 10) : wxPoint());
            pelkotest::UserKeys::Settle();
            mouse.MouseClick();
        } else if (m_ticks == 10) {
            if (look)
                look();
            // The dialog's answer of its Drucken is the toolkit's OK.
            constexpr int printResponse = -5;
            if (void* print = byButton ? m_forResponse(dialog, printResponse) : nullptr) {
                wxUIActionSimulator mouse;
                mouse.MouseMove(ToolkitWidgetPoint(dialog, print));
                pelkotest::UserKeys::Settle();
                mouse.MouseClick();
            } else {
                if (byButton)
                    ADD_FAILURE() << "the print dialog has no Drucken";
                pelkotest::UserKeys::Strike(WXK_RETURN);
            }
        } else if (m_ticks == 40) {
            ADD_FAILURE() << "the print dialog took no Return";
        }
    }

private:
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    void* Shown(const char* type) const
    {
        void* found = nullptr;
        List* all = m_toplevels();
        for (List* at = all; at && !found; at = at->next)
            if (std::strcmp(m_typeName(at->data), type) == 0 && m_mapped(at->data))
                found = at->data;
        m_freeList(all);
        return found;
    }
    List* (*m_toplevels)() = nullptr;
    void (*m_freeList)(List*) = nullptr;
    const char* (*m_typeName)(void*) = nullptr;
    int (*m_mapped)(void*) = nullptr;
    void (*m_binToWidget)(void*, int, int, int*, int*) = nullptr;
    void* (*m_forResponse)(void*, int) = nullptr;
    int m_ticks = 0;
    int m_asked = 0;
    bool m_came = false;
};

void FailedSaves::PrintFromPreview()
{
    const auto check = d2aCanvasCommandProcessor::SetPreviewCheck([](wxPrintPreviewBase&) { return true; });
    Menu(CmdMenu_ZoPreviewDrawing().GetId());
    d2aCanvasCommandProcessor::SetPreviewCheck(check);
    wxPreviewFrame* preview = nullptr;
    ProgramDriver::Until(
        [&] {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* frame = wxDynamicCast(window, wxPreviewFrame); frame && frame->IsShown())
                    preview = frame;
            return preview != nullptr;
        },
        3000);
    ASSERT_TRUE(preview) << "no preview came";
    wxWindow* button =
        preview->GetControlBar() ? preview->GetControlBar()->FindWindow(wxID_PREVIEW_PRINT) : nullptr;
    ASSERT_TRUE(button) << "the preview has no Drucken";
    ProgramDriver::Settle();
    const wxRect at = button->GetScreenRect();
    m_drive.ClickScreen(wxPoint(at.x + at.width / 2, at.y + at.height / 2));
    ProgramDriver::Settle(20);
    preview->Close(true);
    ProgramDriver::Settle(5);
}

void FailedSaves::Print(bool limited, const std::function<void()>& gesture, bool byButton)
{
    std::unique_ptr<FileSizeLimit> limit;
    if (limited)
        limit = std::make_unique<FileSizeLimit>(4096);
    m_told.clear();
    pelkotest::ModalAnswers answers;
    // The print dialog runs as the user meets it; the messages after it
    // are read.
    for (int i = 0; i < 4; ++i)
        answers.Then([this](wxDialog* shown) {
            if (shown->GetTitle() == "Drucken")
                return int(wxID_NONE);
            if (auto* box = dynamic_cast<wxMessageDialog*>(shown))
                m_told.push_back((box->GetMessage() + "\n" + box->GetExtendedMessage()).utf8_string());
            else
                m_told.push_back("another dialog: " + shown->GetTitle().utf8_string());
            return int(wxID_OK);
        });
    PrintDialogUser user;
    user.byButton = byButton;
    if (!limited)
        user.look = [this] { m_drive.Shot("print-to-file"); };
    pelkotest::LogCapture log;
    gesture();
    limit.reset();
    ProgramDriver::Settle(20);
    EXPECT_TRUE(user.Came()) << "no print dialog";
    for (const auto& entry : log.Entries())
        if (entry.level <= wxLOG_Warning)
            m_told.push_back(entry.text);
}

void FailedSaves::ExpectToldOfFailedPrint(const std::string& pdf)
{
    size_t aboutIt = 0;
    for (const std::string& told : m_told) {
        aboutIt += told.find(pdf) != std::string::npos ? 1 : 0;
        EXPECT_NE(told.find("Die Datei"), std::string::npos) << "not in German: " << told;
        // The toolkit's reason on a line of its own.
        EXPECT_GT(told.size(), told.find('\n') + 1) << "no reason: " << told;
    }
    EXPECT_EQ(aboutIt, 1u) << "not one message for the file: " << ::testing::PrintToString(m_told);
    EXPECT_EQ(m_told.size(), 1u) << ::testing::PrintToString(m_told);
}

// Datei > Drucken, printed to a file with what the print dialog offers: the
// project's folder and name, not "Ausgabe.pdf" in the folder the program was
// started from. Under the user's file-size limit the print fails: one
// message names the file and the reason, and no file of the print is left
// (a new one) or the old one stays whole.
TEST_F(FailedSaves, APrintToFileOffersTheProjectAndLeavesNoFileWhenItFails)
{
    ASSERT_TRUE(NewProject());
    const std::string folder = m_dir.Path("anlage");
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    {
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(folder + "/anlage.pdw"));
        Menu(CmdMenu_FileSaveAs().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return answers.Remaining() == 0; }));
    }
    const std::string pdf = folder + "/anlage.pdf";
    const auto byMenu = [this] { Menu(CmdMenu_ZoPrintDrawing().GetId()); };
    const auto byPreview = [this] { PrintFromPreview(); };
    const auto leftovers = [&] {
        wxArrayString files;
        wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        return files.size();
    };
    for (const bool preview : {false, true}) {
        SCOPED_TRACE(preview ? "Drucken of the preview" : "Datei > Drucken");
        const auto& gesture = preview ? std::function<void()>(byPreview) : std::function<void()>(byMenu);
        if (wxFileName::FileExists(pdf))
            wxRemoveFile(pdf);
        Print(false, gesture);
        EXPECT_TRUE(m_told.empty()) << ::testing::PrintToString(m_told);
        EXPECT_EQ(pelkotest::TempDir::Read(pdf).substr(0, 5), "%PDF-") << "not printed to the project's name";
        EXPECT_FALSE(wxFileName::FileExists(wxGetCwd() + "/" + wxString::FromUTF8("Ausgabe.pdf")));
        EXPECT_EQ(leftovers(), 2u);

        for (const bool old : {true, false}) {
            SCOPED_TRACE(old ? "onto the old file" : "a new file");
            if (old)
                pelkotest::TempDir::Put(pdf, "vorher\n");
            else
                wxRemoveFile(pdf);
            Print(true, gesture);
            ExpectToldOfFailedPrint(pdf);
            if (old) {
                EXPECT_EQ(pelkotest::TempDir::Read(pdf), "vorher\n") << "the old file was changed";
            } else {
                EXPECT_FALSE(wxFileName::FileExists(pdf)) << "the failed print left its file";
            }
            EXPECT_EQ(leftovers(), old ? 2u : 1u) << "a file of the print was left";
        }
    }
    CloseProjectUnsaved();
}

// Set in the program a case of the first print starts: its folder.
constexpr char FirstPrintDir[] = "PELKO_FIRST_PRINT_DIR";

enum class PrintGesture { KeysAndReturn, KeysAndButton, Preview, Document };

struct FirstPrintCase {
    friend void PrintTo(const FirstPrintCase& c, std::ostream* out) { *out << c.name; }

    const char* name;
    PrintGesture gesture;
    // Onto an old PDF of that name, which the user replaces.
    bool old;
};

class FirstPrintOfASession : public FailedSaves, public ::testing::WithParamInterface<FirstPrintCase>
{
protected:
    // An older PDF as the user's disk holds it.
    static std::string OldPdf() { return "%PDF-1.4\n" + std::string(95151 - 9, 'a'); }
};

// The first print to a file of a program just started with its project, as
// the first thing the user does, under the file-size limit: it fails with
// the message that names the file, and leaves no file of its own or the old
// file whole; by Strg+P and Return in the print dialog, by Strg+P and a
// click on its Drucken, by the preview's Drucken, and by the framework's
// document print. Each case is a program of its own, started with the
// project on its command line.
TEST_P(FirstPrintOfASession, FailsWithItsMessageAndKeepsTheOldFile)
{
    const FirstPrintCase& c = GetParam();
    const char* dir = std::getenv(FirstPrintDir);
    const std::string folder = (dir ? std::string(dir) : m_dir.Path("first")) + "/anlage";
    const std::string pdf = folder + "/anlage.pdf";
    if (!dir) {
        ASSERT_TRUE(wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        const std::string project = folder + "/anlage.pdw";
        ASSERT_TRUE(wxCopyFile(PELKO_TEST_DATA_DIR "/anlage.pdw", project));
        if (c.old)
            pelkotest::TempDir::Put(pdf, OldPdf());
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string(test->test_suite_name()) + "." + test->name();
        const std::string log = m_dir.Path("first.log");
        const pid_t child =
            ProgramDriver::StartSelf(name.c_str(), FirstPrintDir, m_dir.Path("first"), log, {}, {project});
        ASSERT_GT(child, 0);
        int status = -1;
        const bool ended = ProgramDriver::AwaitEnd(child, status);
        EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the program's run failed:\n"
                                                                            << pelkotest::TempDir::Read(log);
        if (c.old) {
            EXPECT_TRUE(pelkotest::TempDir::Read(pdf) == OldPdf())
                << "the old file was changed: " << pelkotest::TempDir::Read(pdf).size() << " bytes";
        } else {
            EXPECT_FALSE(wxFileName::FileExists(pdf)) << "the failed print left its file";
        }
        wxArrayString files;
        wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        EXPECT_EQ(files.size(), c.old ? 2u : 1u) << "a file of the print was left";
        return;
    }
    ASSERT_TRUE(ProgramDriver::Until(
        [&] {
            return Controller() && m_drive.Part() && m_drive.Part()->GetDisplayWindow()->IsShownOnScreen();
        },
        15000))
        << "the project did not come";
    std::function<void()> gesture;
    switch (c.gesture) {
    case PrintGesture::KeysAndReturn:
    case PrintGesture::KeysAndButton:
        gesture = [this] { m_drive.Key('P', wxMOD_CONTROL); };
        break;
    case PrintGesture::Preview:
        gesture = [this] { PrintFromPreview(); };
        break;
    case PrintGesture::Document:
        gesture = [this] { Menu(CmdMenu_PrintDocument().GetId()); };
        break;
    }
    Print(true, gesture, c.gesture == PrintGesture::KeysAndButton);
    ExpectToldOfFailedPrint(pdf);
}

const FirstPrintCase firstPrintCases[] = {
    {"KeysAndReturnOntoANewFile", PrintGesture::KeysAndReturn, false},
    {"KeysAndReturnOntoAnOldFile", PrintGesture::KeysAndReturn, true},
    {"KeysAndButtonOntoANewFile", PrintGesture::KeysAndButton, false},
    {"KeysAndButtonOntoAnOldFile", PrintGesture::KeysAndButton, true},
    {"PreviewOntoANewFile", PrintGesture::Preview, false},
    {"PreviewOntoAnOldFile", PrintGesture::Preview, true},
    {"DocumentPrintOntoANewFile", PrintGesture::Document, false},
    {"DocumentPrintOntoAnOldFile", PrintGesture::Document, true},
};

INSTANTIATE_TEST_SUITE_P(Prints, FirstPrintOfASession, ::testing::ValuesIn(firstPrintCases),
                         [](const ::testing::TestParamInfo<FirstPrintCase>& info) {
                             return info.param.name;
                         });

// A message about a file of a long name (240 wide letters) in a folder
// without write permission: the box stays on the screen, its path broken
// into lines; the function data's own box and the log's box.
TEST_F(FailedSaves, AMessageAboutALongNameStaysOnTheScreen)
{
    ASSERT_TRUE(NewProject());
    const std::string folder = m_dir.Path("schreibgeschuetzt");
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    int (*allocatedWidth)(void*) = nullptr;
    ZoToolkitFunction(allocatedWidth, "gtk_widget_get_allocated_width");
    ASSERT_TRUE(allocatedWidth);
    struct Case {
        const char* name;
        const char* extension;
        int command;
    };
    const Case cases[] = {
        {"function data", ".dat", ID_EXPORT_FUNKTIONSDATEN},
        {"project, through the log", ".pdw", CmdMenu_FileSaveAs().GetId()},
        {"picture import, the log's two messages", ".png", CmdMenu_FileImport().GetId()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder + "/" + std::string(240, 'm') + c.extension;
        int width = 0, screen = 0;
        std::string told;
        if (c.command == CmdMenu_FileImport().GetId()) {
            // No picture: its refusal and the reason, two messages.
            pelkotest::TempDir::Put(path, "kein Bild\n");
        }
        const auto measure = [&](wxDialog* shown) {
            if (auto* box = dynamic_cast<wxMessageDialog*>(shown))
                told = box->GetMessage().utf8_string();
            for (wxWindow* child : shown->GetChildren())
                if (auto* label = dynamic_cast<wxStaticText*>(child))
                    told += label->GetLabelText().utf8_string();
            ProgramDriver::Settle(10);
            width = std::max(shown->GetSize().x, allocatedWidth(shown->GetHandle()));
            screen = wxDisplay(shown).GetGeometry().width;
            return int(wxID_OK);
        };
        ::chmod(folder.c_str(), 0555);
        {
            const pelkotest::NoFileOverride modes;
            pelkotest::ModalAnswers answers;
            if (c.command == ID_EXPORT_FUNKTIONSDATEN) {
                pelkotest::Drive<ZoDialogErzeug>(answers, nullptr, wxID_OK);
                answers.Then(pelkotest::ChooseFile(path));
                answers.Then(measure);
                m_drive.Frame().SetFocus();
                m_drive.Key(WXK_F7);
            } else {
                // The log as the program has it: its messages in a box.
                ZoLogGui shownLog;
                wxLog* const before = wxLog::SetActiveTarget(&shownLog);
                answers.Then(pelkotest::ChooseFile(path));
                answers.Then(measure);
                Menu(c.command);
                wxLog::FlushActive();
                wxLog::SetActiveTarget(before);
            }
            ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 5000);
            ProgramDriver::Settle(20);
        }
        ::chmod(folder.c_str(), 0755);
        EXPECT_GT(width, 0) << "no message came";
        EXPECT_LE(width, screen) << "the box is wider than the screen: " << told;
        EXPECT_NE(told.find(std::string(60, 'm')), std::string::npos) << "the name is not in it: " << told;
    }
    CloseProjectUnsaved();
}

// A text without the blanks and line ends that wrapping puts in or takes
// out.
std::string WithoutBlanks(const wxString& text)
{
    std::string whole;
    for (wxUniChar c : text)
        if (c != ' ' && c != '\n' && c != '\t')
            whole += wxString(c).utf8_string();
    return whole;
}

// The texts a message box shows so.
std::string ShownWithoutBlanks(wxDialog& shown)
{
    wxString texts;
    if (auto* box = dynamic_cast<wxMessageDialog*>(&shown))
        texts << box->GetMessage() << box->GetExtendedMessage();
    std::function<void(wxWindow&)> gather = [&](wxWindow& window) {
        for (wxWindow* child : window.GetChildren()) {
            if (auto* label = dynamic_cast<wxStaticText*>(child))
                texts << label->GetLabelText();
            else if (auto* text = dynamic_cast<wxTextCtrl*>(child))
                texts << text->GetValue();
            gather(*child);
        }
    };
    gather(shown);
    return WithoutBlanks(texts);
}

// A library of the user's folder cut to half, then Aktualisieren on it:
// each message the log shows stands whole in its box, wrapped (the toolkit's
// box of several messages cut each one after 200 characters, on top and in
// its details), and the box stays on the screen.
TEST_F(FailedSaves, AMessageIsShownWholeWrapped)
{
    ASSERT_TRUE(NewProject());
    BibliothekenPanel* panel = BibliothekenPanel::Get();
    ASSERT_TRUE(panel && panel->GetUserLibDir());
    LibrariesDirectory* dir = panel->GetUserLibDir();
    const LibraryFilePtr file = panel->NewLibrary(dir, "Meine");
    ASSERT_TRUE(file);
    const std::string path = file->GetFileName().GetFullPath().utf8_string();
    std::string cut = pelkotest::TempDir::Read(path);
    cut.resize(cut.size() / 2);
    pelkotest::TempDir::Put(path, cut);
    BibTreeCtrl* tree = panel->GetBibTree();
    const wxTreeItemId item = tree->FindLibFileItem(tree->FindLibDirItem(dir), file.get());
    ASSERT_TRUE(item.IsOk());
    tree->SelectItem(item);
    // The program's log, which keeps what it was given to show.
    struct SeenLog : ZoLogGui {
        std::vector<std::string> seen;
        void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override
        {
            if (level <= wxLOG_Message)
                seen.push_back(WithoutBlanks(message));
            ZoLogGui::DoLogRecord(level, message, info);
        }
    } shownLog;
    std::string told;
    int width = 0, screen = 0;
    {
        wxLog* const before = wxLog::SetActiveTarget(&shownLog);
        pelkotest::ModalAnswers answers;
        answers.Then([&](wxDialog* shown) {
            told = ShownWithoutBlanks(*shown);
            ProgramDriver::Settle(10);
            m_drive.Shot("message-whole-wrapped", shown);
            width = shown->GetSize().x;
            screen = wxDisplay(shown).GetGeometry().width;
            return int(wxID_OK);
        });
        wxCommandEvent refresh(wxEVT_MENU, ID_BIB_REFRESH);
        panel->GetEventHandler()->ProcessEvent(refresh);
        wxLog::FlushActive();
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
        wxLog::SetActiveTarget(before);
        EXPECT_EQ(answers.Remaining(), 0u) << "no message came";
    }
    ASSERT_FALSE(shownLog.seen.empty()) << "nothing was told";
    for (const std::string& message : shownLog.seen)
        EXPECT_NE(told.find(message), std::string::npos)
            << "not whole in the box: " << message << "\nshown: " << told;
    EXPECT_LE(width, screen) << "the box is wider than the screen";
    // Gone from the folder for the journeys after this one: "existiert
    // nicht mehr".
    wxRemoveFile(wxString::FromUTF8(path));
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_OK);
    wxCommandEvent refresh(wxEVT_MENU, ID_BIB_REFRESH);
    panel->GetEventHandler()->ProcessEvent(refresh);
    ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
    CloseProjectUnsaved();
}

// The log's list of messages saved (Details, Speichern): its file dialog
// has a title in the program's words, not the toolkit's "Datei log
// speichern".
TEST_F(FailedSaves, TheLogsSaveDialogHasATitleOfItsOwn)
{
    wxString title;
    pelkotest::ModalAnswers answers;
    answers.Then([](wxDialog* log) {
        log->CallAfter([log] {
            wxCommandEvent save(wxEVT_BUTTON, wxID_SAVE);
            save.SetEventObject(log->FindWindow(wxID_SAVE));
            log->GetEventHandler()->ProcessEvent(save);
            pelkotest::EndShownDialog(log, wxID_OK);
        });
        return int(wxID_NONE);
    });
    // Read once it runs, as the user sees it, then cancelled.
    answers.ThenImmediately([&title](wxDialog* files) {
        files->CallAfter([files, &title] {
            if (auto* chooser = dynamic_cast<wxFileDialog*>(files))
                title = chooser->GetMessage();
            files->EndModal(wxID_CANCEL);
        });
        return int(wxID_NONE);
    });
    // The toolkit's chooser passes the hook a second time as it runs.
    answers.ThenImmediately([](wxDialog*) { return int(wxID_NONE); });
    {
        ZoLogGui shownLog;
        wxLog* const before = wxLog::SetActiveTarget(&shownLog);
        wxLogError("eins");
        wxLogError("zwei");
        wxLog::FlushActive();
        wxLog::SetActiveTarget(before);
    }
    ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
    EXPECT_EQ(answers.Remaining(), 0u) << "the log or its save dialog did not come";
    EXPECT_EQ(title, "Meldungen speichern");
}

} // namespace
} // namespace programtest
