// Gestures one step off the first use: importing a picture, closing the last
// project, the file dialogs' folders and filters, the recent-files list,
// placing a new library element, and what the status bar says.
#include "ModalDrive.h"
#include "ProgramDriver.h"
#include "ProgramJourney.h"
#include "UserKeys.h"

#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/simulation/ZoSimHyperlinkDlg.h"
#include "libraries/AuiNotebookPrjBib.h"
#include "libraries/BibTreeCtrl.h"
#include "libraries/LibraryFile.h"
#include "project/ImageResolutionDlg.h"
#include "shell/FrameApp.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocumentTemplate.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

#include <gtest/gtest.h>
#include <wx/aui/auibar.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/statusbr.h>
#include <wx/stdpaths.h>
#include <wx/textdlg.h>
#include <wx/treectrl.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

using programtest::ProgramDriver;

namespace
{

// Set in the second run of the recent-files test: its folder.
constexpr char HistoryRunDir[] = "PELKO_HISTORY_RUN_DIR";

class OneStepOff : public programtest::ProgramJourney
{
protected:
    d2aDocument* Document() { return d2aDocviewProcessor()->GetCurrentDocument(); }
    // A new project saved at path: nothing is left unsaved.
    void SavedProject(const std::string& path)
    {
        ASSERT_TRUE(NewProject());
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(path));
        Menu(CmdMenu_FileSave().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return wxFileExists(path); }));
        ASSERT_TRUE(Document());
        ASSERT_FALSE(Document()->IsModified());
    }
    // The pictures shown in the drawing the user works in.
    std::vector<d2aImage*> Pictures()
    {
        std::vector<d2aImage*> found;
        if (d2aCanvasObject* shown = m_drive.Part() ? m_drive.Part()->GetShowObject() : nullptr)
            for (const d2aCanvasObjectPtr& child : *shown->GetChildObjectList())
                if (auto* image = wxDynamicCast(child.Get(), d2aImage); image && !image->GetRelease())
                    found.push_back(image);
        return found;
    }
    d2aCanvasCommandProcessor* DrawingProcessor()
    {
        d2aDrawing* drawing = m_drive.Part() ? m_drive.Part()->GetDrawing() : nullptr;
        return drawing ? drawing->GetCanvasCommandProcessor() : nullptr;
    }
    static std::string Bytes(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The labels of the recent-files menu, separators left out.
    std::vector<wxString> RecentFiles()
    {
        std::vector<wxString> labels;
        if (wxMenu* menu = m_drive.Frame().GetHistoryMenu())
            for (wxMenuItem* item : menu->GetMenuItems())
                if (!item->IsSeparator())
                    labels.push_back(item->GetItemLabelText());
        return labels;
    }
    // The next dialog, once its loop runs, gets key as the user presses it.
    // The answer holds the code the key ended the dialog with, or wxID_NONE
    // when the key left it open (it is cancelled after a while then).
    // Before the key the user clicks the first tab of the dialog's notebook,
    // which takes the focus from the buttons.
    std::shared_ptr<int> PressInNextDialog(pelkotest::ModalAnswers& answers, int key)
    {
        auto ended = std::make_shared<int>(wxID_NONE);
        answers.Then([this, key, ended](wxDialog* shown) {
            shown->CallAfter([this, key, ended, shown] {
                ProgramDriver::Settle();
                for (wxWindow* child : shown->GetChildren())
                    if (auto* tabs = wxDynamicCast(child, wxNotebook)) {
                        m_drive.MoveToScreen(tabs->GetScreenRect().GetPosition() +
                                             tabs->FromDIP(wxPoint(20, 10)));
                        m_drive.Simulator().MouseClick();
                        ProgramDriver::Settle();
                        break;
                    }
                // The display has no window manager: keys go to the window
                // under the pointer, as a user's go to the dialog in front.
                m_drive.MoveToScreen(shown->GetScreenRect().GetPosition() + wxPoint(10, 10));
                ProgramDriver::Settle();
                m_drive.Key(key);
                ProgramDriver::Until([&] { return !shown->IsModal(); }, 2000);
                if (shown->IsModal())
                    shown->EndModal(wxID_ABORT);
                else
                    *ended = shown->GetReturnCode();
            });
            return int(wxID_NONE);
        });
        return ended;
    }
    bool ToolEnabled(int id)
    {
        for (wxWindow* child : m_drive.Frame().GetChildren())
            if (auto* bar = wxDynamicCast(child, wxAuiToolBar); bar && bar->FindTool(id))
                return bar->GetToolEnabled(id);
        return false;
    }
};

// A picture imported into the drawing is an edit like any other: the project
// has unsaved work, the undo button takes the picture back out and redo brings
// it again, and the save writes it.
TEST_F(OneStepOff, AnImportedPictureIsAnEditThatIsUndoneAndSaved)
{
    const std::string project = m_dir.Path("picture.pdw");
    SavedProject(project);
    const std::string before = Bytes(project);
    wxImage red(72, 36);
    red.SetRGB(wxRect(0, 0, 72, 36), 200, 30, 30);
    const std::string picture = m_dir.Path("red.png");
    ASSERT_TRUE(red.SaveFile(picture, wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(Pictures().empty());
    {
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(picture));
        Menu(CmdMenu_FileImport().GetId());
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 5000);
        ProgramDriver::Settle();
    }
    ASSERT_EQ(Pictures().size(), 1u) << "the picture was not imported";
    m_drive.Shot("picture-imported");
    EXPECT_TRUE(Document()->IsModified()) << "the import left nothing to save";
    d2aCanvasCommandProcessor* processor = DrawingProcessor();
    ASSERT_TRUE(processor);
    EXPECT_TRUE(processor->CanUndo());
    ProgramDriver::Until([&] { return ToolEnabled(wxID_UNDO); }, 2000);
    EXPECT_TRUE(ToolEnabled(wxID_UNDO)) << "the undo button stayed grey";
    m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), wxID_UNDO);
    EXPECT_TRUE(ProgramDriver::Until([&] { return Pictures().empty(); }, 2000)) << "undo kept the picture";
    m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), wxID_REDO);
    EXPECT_TRUE(ProgramDriver::Until([&] { return Pictures().size() == 1; }, 2000))
        << "redo lost the picture";
    Menu(CmdMenu_FileSave().GetId());
    ProgramDriver::Settle();
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_TRUE(Bytes(project) != before) << "the save wrote nothing new";
    EXPECT_NE(Bytes(project).find("d2aImage"), std::string::npos) << "the saved file has no picture";
    CloseProjectUnsaved();
}

// The recent files of the last session are listed once each, with nothing
// else, and choosing one opens it and puts it first. Told in a second run
// of the program whose settings list two projects.
TEST_F(OneStepOff, TheRecentFilesOfTheLastSessionAreListedOnceEach)
{
    const char* runDir = std::getenv(HistoryRunDir);
    if (!runDir) {
        const std::string dir = m_dir.Path("history");
        const std::string settings = dir + "/XDG_CONFIG_HOME/Zorvant/Pelko2";
        ASSERT_TRUE(wxFileName::Mkdir(settings, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        for (const char* name : {"/a.pdw", "/b.pdw"})
            ASSERT_TRUE(wxCopyFile(PELKO_TEST_DATA_DIR "/anlage.pdw", dir + name));
        std::ofstream(settings + "/Pelko2.ini")
            << "[History/Files]\nfile1=" << dir << "/a.pdw\nfile2=" << dir << "/b.pdw\n";
        const std::string log = dir + "/run.log";
        const pid_t child = ProgramDriver::StartSelf(
            "OneStepOff.TheRecentFilesOfTheLastSessionAreListedOnceEach", HistoryRunDir, dir, log);
        ASSERT_GT(child, 0);
        int status = -1;
        const bool ended = ProgramDriver::AwaitEnd(child, status);
        EXPECT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second run failed:\n"
                                                                            << pelkotest::TempDir::Read(log);
        return;
    }
    const wxString dir = wxString::FromUTF8(runDir);
    using Labels = std::vector<wxString>;
    EXPECT_EQ(RecentFiles(), (Labels{"1 " + dir + "/a.pdw", "2 " + dir + "/b.pdw"}));
    m_drive.Shot("recent-files-started");
    // Datei > Zuletzt geoeffnete Dateien > 2.
    wxMenu* menu = m_drive.Frame().GetHistoryMenu();
    ASSERT_TRUE(menu);
    wxMenuItem* second = nullptr;
    for (wxMenuItem* item : menu->GetMenuItems())
        if (item->GetItemLabelText().EndsWith("b.pdw"))
            second = item;
    ASSERT_TRUE(second);
    Menu(second->GetId());
    ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() != nullptr; }, 10000)) << "b.pdw did not open";
    ProgramDriver::Settle();
    EXPECT_EQ(RecentFiles(), (Labels{"1 b.pdw", "2 a.pdw"}));
    CloseProjectUnsaved();
}

// A library element made from the selection is placed as the user expects:
// its entry, selected once it is made, is clicked, then the drawing.
TEST_F(OneStepOff, ANewLibraryElementIsPlacedAtTheFirstClick)
{
    ASSERT_TRUE(NewProject());
    const wxPoint2DDouble at = Middle();
    auto* input = Place<r700ZocoEingang>("Eingang", at.m_x, at.m_y);
    ASSERT_TRUE(input);
    const d2aBoundingBox box = input->GetBbox();
    const double margin = box.GetWidth();
    m_drive.DragFromTo(box.GetMinX() - margin, box.GetMinY() - margin, box.GetMaxX() + margin,
                       box.GetMaxY() + margin);
    ASSERT_TRUE(input->GetSelected()) << "the rubber band did not choose the input";

    BibliothekenPanel* panel = BibliothekenPanel::Get();
    ASSERT_TRUE(panel && panel->GetUserLibDir());
    const LibraryFilePtr file = panel->NewLibrary(panel->GetUserLibDir(), "Erste");
    ASSERT_TRUE(file);
    ASSERT_TRUE(m_drive.ClickTreeItem(file->GetName()));
    {
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<wxTextEntryDialog>(
            answers, [](wxTextEntryDialog& prompt) { prompt.SetValue("Mein Eingang"); }, wxID_OK);
        m_drive.ClickTool(panel->GetToolBar(), ID_BIB_NEW_ELEMENT);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
        ProgramDriver::Settle();
        ASSERT_EQ(answers.Shown(), 1u) << "the name was not asked for";
    }
    BibTreeCtrl* tree = panel->GetBibTree();
    ASSERT_EQ(tree->GetItemText(tree->GetSelection()), "Mein Eingang") << "the new element is not selected";
    const size_t before = Root()->GetChildObjectsCount();
    ASSERT_TRUE(m_drive.ClickTreeItem("Mein Eingang"));
    // The user takes a moment on the way to the drawing, longer than the
    // tree waits before it edits the label of an item clicked again.
    const auto editing = [tree] { return tree->GetEditControl() != nullptr; };
    EXPECT_FALSE(ProgramDriver::Until(editing, 1500)) << "the click began to rename the element";
    m_drive.LeaveDrawing();
    const wxPoint2DDouble there = at + wxPoint2DDouble(0, 3 * box.GetHeight());
    ASSERT_TRUE(m_drive.MoveTo(there.m_x - 500, there.m_y - 500));
    ASSERT_TRUE(m_drive.ClickAt(there.m_x, there.m_y));
    EXPECT_TRUE(ProgramDriver::Until([&] { return Root()->GetChildObjectsCount() > before; }, 2000))
        << "the new element was not placed";
    m_drive.Shot("new-library-element-placed");

    // A click on the entry arms it again; a further click on the armed
    // entry renames it in place.
    ASSERT_TRUE(m_drive.ClickTreeItem("Mein Eingang"));
    EXPECT_FALSE(ProgramDriver::Until(editing, 1500)) << "the click that armed the element renames it";
    m_drive.AwaitClickOfItsOwn();
    ASSERT_TRUE(m_drive.ClickTreeItem("Mein Eingang"));
    EXPECT_TRUE(ProgramDriver::Until(editing, 3000)) << "a click on the armed element does not rename it";
    m_drive.Key(WXK_ESCAPE);
    EXPECT_TRUE(ProgramDriver::Until([&] { return !editing(); }, 2000));
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), "Mein Eingang");
    CloseProjectUnsaved();
}

// Every click on a library element readies it, an element of an own
// library made from the selection as a catalogue item: clicked, then an
// empty spot of the drawing, ten times in a row at a quick user's pace,
// each pair of real clicks places one copy there.
TEST_F(OneStepOff, EveryClickOnALibraryElementReadiesIt)
{
    ASSERT_TRUE(NewProject());
    d2aDrawer2D* drawer = m_drive.Part()->GetDrawer2D();
    const double left = drawer->GetVisibleMinX(), width = drawer->GetVisibleMaxX() - left;
    const double low = drawer->GetVisibleMinY(), height = drawer->GetVisibleMaxY() - low;
    auto* input = Place<r700ZocoEingang>("Eingang", left + width * 0.1, low + height * 0.5);
    ASSERT_TRUE(input);
    const d2aBoundingBox box = input->GetBbox();
    const double margin = box.GetWidth() / 2;
    m_drive.DragFromTo(box.GetMinX() - margin, box.GetMinY() - margin, box.GetMaxX() + margin,
                       box.GetMaxY() + margin);
    ASSERT_TRUE(input->GetSelected()) << "the rubber band did not choose the input";
    BibliothekenPanel* panel = BibliothekenPanel::Get();
    ASSERT_TRUE(panel && panel->GetUserLibDir());
    const LibraryFilePtr file = panel->NewLibrary(panel->GetUserLibDir(), "Zweite");
    ASSERT_TRUE(file);
    ASSERT_TRUE(m_drive.ClickTreeItem(file->GetName()));
    {
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<wxTextEntryDialog>(
            answers, [](wxTextEntryDialog& prompt) { prompt.SetValue("Mein Eingang"); }, wxID_OK);
        m_drive.ClickTool(panel->GetToolBar(), ID_BIB_NEW_ELEMENT);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
        ProgramDriver::Settle();
        ASSERT_EQ(answers.Shown(), 1u) << "the name was not asked for";
    }
    // Each in a row of spots of its own, below and above the first input;
    // the pointer glides as a hand moves it, or jumps and clicks at once
    // as a quick hand (or a program faking the clicks) does.
    const auto itemAt = [this](const wxString& label) {
        for (wxWindow* window : DescendantsOf(&m_drive.Frame())) {
            auto* tree = wxDynamicCast(window, wxTreeCtrl);
            if (!tree || !tree->IsShownOnScreen())
                continue;
            wxTreeItemId found;
            std::function<void(const wxTreeItemId&)> look = [&](const wxTreeItemId& item) {
                if (found.IsOk() || !item.IsOk())
                    return;
                if (tree->GetItemText(item) == label) {
                    found = item;
                    return;
                }
                wxTreeItemIdValue cookie;
                for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
                     child = tree->GetNextChild(item, cookie))
                    look(child);
            };
            look(tree->GetRootItem());
            if (!found.IsOk())
                continue;
            tree->EnsureVisible(found);
            ProgramDriver::Settle();
            wxRect rect;
            if (!tree->GetBoundingRect(found, rect, true))
                continue;
            rect.Intersect(wxRect(tree->GetClientSize()));
            return tree->ClientToScreen(rect.GetPosition() + rect.GetSize() / 2);
        }
        return wxDefaultPosition;
    };
    const struct {
        const char* label;
        double y;
        bool jump;
    } elements[] = {{"Mein Eingang", 0.2, false},
                    {"Eingang", 0.4, false},
                    {"Mein Eingang", 0.6, true},
                    {"Eingang", 0.8, true}};
    for (const auto& element : elements) {
        SCOPED_TRACE(std::string(element.label) + (element.jump ? ", jumped" : ", glided"));
        std::string missed;
        for (int i = 0; i < 10; ++i) {
            const size_t before = Root()->GetChildObjectsCount();
            const double x = left + width * (0.1 + 0.085 * i), y = low + height * element.y;
            if (element.jump) {
                const wxPoint item = itemAt(element.label);
                ASSERT_NE(item, wxDefaultPosition) << "the element does not show";
                pelkotest::UserKeys::JumpAndClick(item);
                pelkotest::UserKeys::JumpAndClick(m_drive.ToScreen(x, y));
            } else {
                ASSERT_TRUE(m_drive.ClickTreeItem(element.label));
                ASSERT_TRUE(m_drive.ClickAt(x, y));
            }
            if (!ProgramDriver::Until([&] { return Root()->GetChildObjectsCount() > before; }, 1000)) {
                missed += " " + std::to_string(i + 1);
                // A copy still hanging at the pointer is let go.
                m_drive.Key(WXK_ESCAPE);
            }
        }
        EXPECT_TRUE(missed.empty()) << "nothing was placed at the tries" << missed;
    }
    m_drive.Shot("library-elements-placed-ten-times");
    CloseProjectUnsaved();
}

// With no project left open the main window is named as at the start and
// its status bar tells nothing of the closed drawing, after Schliessen and
// after Alle schliessen.
TEST_F(OneStepOff, ClosingTheLastProjectClearsTheTitleAndTheStatusBar)
{
    for (const int command : {CmdMenu_FileClose().GetId(), CmdMenu_FileCloseAll().GetId()}) {
        ASSERT_TRUE(NewProject());
        const wxPoint2DDouble at = Middle();
        ASSERT_TRUE(m_drive.MoveTo(at.m_x, at.m_y));
        ProgramDriver::Settle();
        EXPECT_NE(m_drive.Frame().GetTitle(), "Pelko2") << "the project's name is not shown";
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_NO);
        Menu(command);
        ASSERT_TRUE(ProgramDriver::Until([&] { return Controller() == nullptr; }))
            << "the project stayed open";
        ProgramDriver::Settle();
        EXPECT_EQ(m_drive.Frame().GetTitle(), "Pelko2");
        wxStatusBar* bar = m_drive.Frame().GetStatusBar();
        ASSERT_TRUE(bar);
        for (int field = 0; field < 3; ++field)
            EXPECT_EQ(bar->GetStatusText(field), wxString()) << "field " << field;
    }
    m_drive.Shot("last-project-closed");
}

// The picture export's file dialog starts beside the project and lists the
// pictures there: no pattern of its filter starts with a blank, which the
// dialog would take as part of the names.
TEST_F(OneStepOff, ThePictureExportStartsBesideTheProjectAndListsItsPictures)
{
    const std::string project = m_dir.Path("export.pdw");
    SavedProject(project);
    const std::string picture = m_dir.Path("shown.png");
    wxString folder, wildcard;
    {
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<ImageResolutionDlg>(answers, nullptr, wxID_OK);
        answers.Then(pelkotest::ChooseFile(picture, [&](wxFileDialog* files) {
            folder = files->GetDirectory();
            wildcard = files->GetWildcard();
        }));
        Menu(CmdMenu_ImageExport().GetId());
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 5000);
        ProgramDriver::Settle();
        EXPECT_EQ(answers.Shown(), 2u);
    }
    EXPECT_EQ(folder, wxFileName(project).GetPath());
    EXPECT_FALSE(wildcard.empty());
    EXPECT_FALSE(wildcard.Contains("| ")) << wildcard;
    EXPECT_TRUE(ProgramDriver::Until([&] { return wxFileExists(picture); }, 3000)) << "no picture written";
    CloseProjectUnsaved();
}

// Datei > Oeffnen and Importieren > Bild never start in the program's
// working folder: in the folder used last, else beside the project, else in
// the documents folder; a remembered folder that is gone counts as none.
TEST_F(OneStepOff, TheOpenAndPictureDialogsStartInAFolderOfTheUser)
{
    ASSERT_TRUE(NewProject());
    const auto folderOf = [&](int command) {
        wxString folder = "(no file dialog)";
        pelkotest::ModalAnswers answers;
        answers.Then([&](wxDialog* shown) {
            if (auto* files = dynamic_cast<wxFileDialog*>(shown))
                folder = files->GetDirectory();
            return int(wxID_CANCEL);
        });
        Menu(command);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 5000);
        ProgramDriver::Settle();
        return folder;
    };
    const wxString documents = wxStandardPaths::Get().GetDocumentsDir();
    d2aDocumentTemplate* pictures = nullptr;
    for (d2aDocumentTemplate* docTemplate : d2aDocviewProcessor()->GetDocumentTemplates())
        if (docTemplate->GetDefaultExtension() == "png")
            pictures = docTemplate;
    ASSERT_TRUE(pictures);
    pictures->SetDirectory(wxString());
    EXPECT_EQ(folderOf(CmdMenu_FileImport().GetId()), documents) << "picture, project never saved";
    // The folder the settings kept is gone.
    d2aDocumentTemplate* projects = d2aDocviewProcessor()->GetPreferredOpenTemplate();
    ASSERT_TRUE(projects);
    projects->SetDirectory(m_dir.Path("gone"));
    EXPECT_EQ(folderOf(CmdMenu_FileOpen().GetId()), documents) << "open, the folder kept is gone";
    CloseProjectUnsaved();

    const std::string project = m_dir.Path("folders.pdw");
    SavedProject(project);
    const wxString beside = wxFileName(project).GetPath();
    pictures->SetDirectory(m_dir.Path("gone"));
    EXPECT_EQ(folderOf(CmdMenu_FileImport().GetId()), beside) << "picture, project saved";
    EXPECT_EQ(folderOf(CmdMenu_FileOpen().GetId()), beside) << "open, project saved";
    CloseProjectUnsaved();
}

// What the status bar tells while an element is dragged (the pointer's
// place, the element's place and size) is shown whole in its field.
TEST_F(OneStepOff, TheStatusBarShowsItsTextsWhole)
{
    ASSERT_TRUE(NewProject());
    const wxPoint2DDouble at = Middle();
    auto* input = Place<r700ZocoEingang>("Eingang", at.m_x, at.m_y);
    ASSERT_TRUE(input);
    wxStatusBar* bar = m_drive.Frame().GetStatusBar();
    ASSERT_TRUE(bar);
    const wxPoint2DDouble from = input->GetBbox().GetCentre();
    ASSERT_TRUE(m_drive.MoveTo(from.m_x, from.m_y));
    ProgramDriver::Settle();
    // A press of its own, not the second of a double click with the click
    // that placed the input: on a slow machine that opened the input's
    // dialog.
    m_drive.AwaitClickOfItsOwn();
    m_drive.Simulator().MouseDown();
    ProgramDriver::Settle();
    for (int step = 1; step <= 4; ++step) {
        m_drive.MoveTo(from.m_x + step * 300, from.m_y + step * 200);
        ProgramDriver::Settle();
    }
    m_drive.Shot("status-bar-while-dragging");
    for (int field = 0; field < 3; ++field) {
        const wxString text = bar->GetStatusText(field);
        wxRect rect;
        ASSERT_TRUE(bar->GetFieldRect(field, rect));
        EXPECT_FALSE(text.empty()) << "field " << field;
        EXPECT_LE(bar->GetTextExtent(text).x, rect.width - 4)
            << "field " << field << " cuts \"" << text.utf8_string() << "\"";
    }
    m_drive.Simulator().MouseUp();
    ProgramDriver::Settle();
    CloseProjectUnsaved();
}

// The keys a user expects in a dialog: Enter generates in the dialogs that
// write function data and documentation, Escape closes the page setup.
TEST_F(OneStepOff, EnterAndEscapeActInTheDialogs)
{
    ASSERT_TRUE(NewProject());
    const wxPoint2DDouble at = Middle();
    ASSERT_TRUE(Place<r700ZocoEingang>("Eingang", at.m_x, at.m_y));
    for (const int command : {int(ID_EXPORT_FUNKTIONSDATEN), int(ID_DOKUMENTATION)}) {
        pelkotest::ModalAnswers answers;
        const std::shared_ptr<int> ended = PressInNextDialog(answers, WXK_RETURN);
        answers.Then(wxID_CANCEL);
        Menu(command);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 5000);
        ProgramDriver::Settle();
        EXPECT_EQ(*ended, wxID_OK) << "Enter did not generate, command " << command;
    }
    {
        pelkotest::ModalAnswers answers;
        const std::shared_ptr<int> ended = PressInNextDialog(answers, WXK_ESCAPE);
        Menu(CmdMenu_ZoPrintSetup().GetId());
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 5000);
        ProgramDriver::Settle();
        EXPECT_EQ(*ended, wxID_CANCEL) << "Escape did not close the page setup";
    }
    CloseProjectUnsaved();
}

// What is dropped on the main window and cannot be opened is told by name
// and with the reason: a folder, a file that is not there, a file of another
// kind; nothing opens.
TEST_F(OneStepOff, WhatCannotBeOpenedWhenDroppedIsToldWhy)
{
    const std::string folder = m_dir.Path("Ordner.pdw");
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const std::string other = m_dir.Path("notes.txt");
    std::ofstream(other) << "notes";
    struct Case {
        std::string path;
        const char* reason;
    };
    for (const Case& c :
         {Case{folder, "Es ist ein Ordner."}, Case{m_dir.Path("gone.pdw"), "Sie existiert nicht."},
          Case{other, "Nur Pelko2 Zeichnungen (*.pdw) können so geöffnet werden."}}) {
        SCOPED_TRACE(c.path);
        wxString told;
        pelkotest::ModalAnswers answers;
        answers.Then([&](wxDialog* shown) {
            if (auto* box = dynamic_cast<wxMessageDialog*>(shown))
                told = box->GetMessage();
            return int(wxID_OK);
        });
        m_drive.DropFile(c.path);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
        ProgramDriver::Settle();
        EXPECT_TRUE(told.Contains(wxString::FromUTF8(c.path))) << told.utf8_string();
        EXPECT_TRUE(told.Contains(wxString::FromUTF8(c.reason))) << told.utf8_string();
        EXPECT_EQ(Controller(), nullptr);
    }
}

// The message that the simulator is missing shows its link whole, inside
// the box.
TEST_F(OneStepOff, TheMissingSimulatorsLinkIsShownWhole)
{
    ASSERT_TRUE(NewProject());
    bool seen = false;
    {
        pelkotest::ModalAnswers answers;
        pelkotest::Drive<ZoSimHyperlinkDlg>(
            answers,
            [&](ZoSimHyperlinkDlg& box) {
                ProgramDriver::Settle();
                m_drive.Shot("missing-simulator-message", &box);
                for (wxWindow* child : box.GetChildren())
                    if (auto* link = wxDynamicCast(child, wxHyperlinkCtrl)) {
                        seen = true;
                        const wxRect shown = link->GetRect();
                        const int needed = link->GetTextExtent(link->GetLabel()).x;
                        EXPECT_GE(shown.width, needed) << link->GetLabel().utf8_string();
                        EXPECT_LE(shown.GetRight(), box.GetClientSize().x)
                            << "the link runs over the box's edge";
                    }
            },
            wxID_OK);
        m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), ID_SIMULATION);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
    }
    EXPECT_TRUE(seen) << "no link in the message";
    CloseProjectUnsaved();
}

// In a narrow main window every button of the top tool bars stays inside
// the window, where the user can click it.
TEST_F(OneStepOff, ANarrowWindowKeepsEveryToolBarButtonInReach)
{
    FrameApp& frame = m_drive.Frame();
    const bool maximised = frame.IsMaximized();
    const wxRect before = frame.GetRect();
    frame.Maximize(false);
    frame.SetSize(700, 800);
    ProgramDriver::Until([&] { return frame.GetSize().x == 700; }, 3000);
    ProgramDriver::Settle(40);
    m_drive.Shot("narrow-window");
    const int width = frame.GetClientSize().x;
    for (wxWindow* child : frame.GetChildren()) {
        auto* bar = wxDynamicCast(child, wxAuiToolBar);
        if (!bar || !bar->IsShown() || bar->HasFlag(wxAUI_TB_VERTICAL))
            continue;
        for (size_t i = 0; i < bar->GetToolCount(); ++i) {
            const wxAuiToolBarItem* tool = bar->FindToolByIndex(int(i));
            if (!tool || tool->GetKind() == wxITEM_SEPARATOR)
                continue;
            const wxRect rect = bar->GetToolRect(tool->GetId());
            const wxPoint right = frame.ScreenToClient(bar->ClientToScreen(rect.GetBottomRight()));
            EXPECT_FALSE(rect.IsEmpty()) << "tool " << tool->GetId() << " is not shown";
            EXPECT_LE(right.x, width) << "tool " << tool->GetId() << " lies outside the window";
        }
    }
    frame.SetSize(before);
    if (maximised)
        frame.Maximize(true);
    ProgramDriver::Settle(20);
}

} // namespace
