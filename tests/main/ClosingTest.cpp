// Closing a project and the program with unsaved work, as a user does: the
// save question comes once, from inside its running loop, and each answer
// does what it says.
#include "ProgramJourney.h"

#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/elements/ZocoEingang.h"

#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

#include "project/AuiNotebookRegelungen.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/mastertool/d2aMasterDrawBase.h>
#include <derav2a/docview/d2aView.h>
#include <wx/aui/auibook.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

using programtest::ProgramDriver;

namespace
{

class Closing : public programtest::ProgramJourney
{
protected:
    // A new project with one input placed: a document with unsaved work.
    void UnsavedProject()
    {
        ASSERT_TRUE(NewProject());
        const wxPoint2DDouble at = Middle();
        ASSERT_TRUE(Place<r700ZocoEingang>("Eingang", at.m_x, at.m_y));
    }
    // Datei > Schließen with the save question answered by answer.
    void CloseAnswering(int answer, pelkotest::ModalAnswers& answers)
    {
        answers.Then([&](wxDialog* shown) {
            EXPECT_TRUE(dynamic_cast<wxMessageDialog*>(shown))
                << "another dialog came: " << shown->GetTitle();
            return answer;
        });
        Menu(CmdMenu_FileClose().GetId());
        ProgramDriver::Settle(20);
    }
};

TEST_F(Closing, TheSaveQuestionAnsweredNoDiscardsTheProject)
{
    UnsavedProject();
    pelkotest::ModalAnswers answers;
    CloseAnswering(wxID_NO, answers);
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_TRUE(ProgramDriver::Until([&] { return Controller() == nullptr; })) << "the project stayed open";
    m_drive.Shot("closing-no");
}

TEST_F(Closing, TheSaveQuestionAnsweredCancelKeepsTheProjectOpen)
{
    UnsavedProject();
    pelkotest::ModalAnswers answers;
    CloseAnswering(wxID_CANCEL, answers);
    EXPECT_EQ(answers.Shown(), 1u);
    ASSERT_TRUE(Controller()) << "the project was closed";
    EXPECT_EQ(Placed<r700ZocoEingang>().size(), 1u);
    m_drive.Shot("closing-cancel");
    // Closed for good, the work discarded.
    CloseAnswering(wxID_NO, answers);
    EXPECT_TRUE(ProgramDriver::Until([&] { return Controller() == nullptr; }));
}

TEST_F(Closing, TheSaveQuestionAnsweredYesSavesThenCloses)
{
    UnsavedProject();
    const std::string path = m_dir.Path("saved.pdw");
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_YES);
    answers.Then(pelkotest::ChooseFile(path));
    Menu(CmdMenu_FileClose().GetId());
    EXPECT_TRUE(ProgramDriver::Until([&] { return Controller() == nullptr; })) << "the project stayed open";
    EXPECT_EQ(answers.Shown(), 2u);
    EXPECT_TRUE(wxFileExists(path));
}

} // namespace

namespace
{

// A block's dialog opened by a double click and cancelled leaves the project
// as it was: closing it asks nothing.
TEST_F(Closing, ACancelledBlockDialogLeavesNothingToSave)
{
    ASSERT_TRUE(NewProject());
    const wxPoint2DDouble at = Middle();
    auto* block = Place<r700FunkVergleich>("Vergleichsfunktion", at.m_x, at.m_y);
    ASSERT_TRUE(block);
    // Saved, nothing is left to ask about.
    const std::string path = m_dir.Path("cancelled.pdw");
    {
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(path));
        Menu(CmdMenu_FileSave().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return wxFileExists(path); }));
    }
    d2aDocument* document = d2aDocviewProcessor()->GetCurrentDocument();
    ASSERT_TRUE(document);
    ASSERT_FALSE(document->IsModified());
    m_drive.Frame().SetFocus();
    m_drive.LeaveDrawing();
    {
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_CANCEL);
        const wxPoint2DDouble centre = block->GetBbox().GetCentre();
        EXPECT_TRUE(m_drive.DoubleClickAt(centre.m_x, centre.m_y));
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
        EXPECT_EQ(answers.Shown(), 1u) << "no dialog on a double click on the block";
        ProgramDriver::Settle(20);
    }
    EXPECT_FALSE(document->IsModified()) << "a cancelled dialog changed the project";
    // No question: none is answered.
    pelkotest::ModalAnswers none;
    Menu(CmdMenu_FileClose().GetId());
    EXPECT_TRUE(ProgramDriver::Until([&] { return Controller() == nullptr; }));
    EXPECT_EQ(none.Shown(), 0u);
}

} // namespace

namespace
{

// Yes on a project whose save fails (the disk is full): the user is told,
// and the project stays open with its work.
TEST_F(Closing, AFailedSaveAfterYesKeepsTheProjectOpen)
{
    ASSERT_TRUE(NewProject());
    const wxPoint2DDouble at = Middle();
    ASSERT_TRUE(Place<r700ZocoEingang>("Eingang", at.m_x, at.m_y));
    const std::string path = m_dir.Path("full.pdw");
    {
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(path));
        Menu(CmdMenu_FileSave().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return wxFileExists(path); }));
    }
    ASSERT_TRUE(Place<r700ZocoEingang>("Eingang", at.m_x + 2000, at.m_y + 2000));
    std::vector<std::string> told;
    {
        // Errors are logged; the program's log shows them in a box.
        pelkotest::LogCapture log;
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_YES);
        for (int i = 0; i < 3; ++i)
            answers.Then([&](wxDialog* shown) {
                if (auto* box = dynamic_cast<wxMessageDialog*>(shown))
                    told.push_back(box->GetMessage().utf8_string());
                return int(wxID_OK);
            });
        const programtest::FileSizeLimit full(64);
        Menu(CmdMenu_FileClose().GetId());
        ProgramDriver::Settle(50);
        EXPECT_EQ(answers.Titles().size() - told.size(), 1u) << "asked again or another dialog came";
        for (const auto& entry : log.Entries())
            if (entry.level <= wxLOG_Warning)
                told.push_back(entry.text);
    }
    ASSERT_TRUE(Controller()) << "the project was closed although its save failed";
    EXPECT_EQ(Placed<r700ZocoEingang>().size(), 2u);
    bool named = false;
    for (const std::string& text : told)
        named = named || text.find(path) != std::string::npos;
    EXPECT_TRUE(named) << "no message names the file";
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_NO);
    Menu(CmdMenu_FileClose().GetId());
    EXPECT_TRUE(ProgramDriver::Until([&] { return Controller() == nullptr; }));
}

// Save As onto a full disk: the message comes, no file of the new name is
// made, and the project keeps its name in the window's title, its tab and
// its file, so that the next Speichern writes the old file under its old
// title.
TEST_F(Closing, AFailedSaveAsKeepsTheNameTitleAndTab)
{
    ASSERT_TRUE(NewProject());
    const wxPoint2DDouble at = Middle();
    ASSERT_TRUE(Place<r700ZocoEingang>("Eingang", at.m_x, at.m_y));
    const std::string first = m_dir.Path("k.pdw"), second = m_dir.Path("k2.pdw");
    {
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(first));
        Menu(CmdMenu_FileSave().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return wxFileExists(first); }));
    }
    ASSERT_TRUE(Place<r700ZocoEingang>("Eingang", at.m_x + 2000, at.m_y + 2000));
    wxAuiNotebook* tabs = m_drive.Frame().GetNotebookRegelungen();
    const auto tabText = [&] { return tabs->GetPageText(size_t(tabs->GetSelection())).utf8_string(); };
    const std::string titleBefore = m_drive.Frame().GetTitle().utf8_string(), tabBefore = tabText();
    EXPECT_NE(titleBefore.find('k'), std::string::npos) << titleBefore;
    {
        // Errors are logged; the program's log shows them in a box.
        pelkotest::LogCapture log;
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(second));
        const programtest::FileSizeLimit full(64);
        Menu(CmdMenu_FileSaveAs().GetId());
        ProgramDriver::Settle(50);
        bool told = false;
        for (const auto& entry : log.Entries())
            told = told || (entry.level <= wxLOG_Warning && entry.text.find(second) != std::string::npos);
        EXPECT_TRUE(told) << "no message names the file";
    }
    EXPECT_FALSE(wxFileExists(second));
    ProgramDriver::Settle(20);
    EXPECT_EQ(m_drive.Frame().GetTitle().utf8_string(), titleBefore) << "the window was renamed";
    EXPECT_EQ(tabText(), tabBefore) << "the tab was renamed";
    d2aDocument* document = d2aDocviewProcessor()->GetCurrentDocument();
    ASSERT_TRUE(document);
    EXPECT_EQ(document->GetPrintableName().utf8_string(), "k") << "the window's title would be renamed";
    EXPECT_EQ(document->GetFilename().GetFullPath().utf8_string(), first);
    EXPECT_TRUE(document->IsModified()) << "the failed save counts as saved";

    Menu(CmdMenu_FileSave().GetId());
    ProgramDriver::Settle(20);
    EXPECT_FALSE(wxFileExists(second));
    const std::string saved = pelkotest::TempDir::Read(first);
    EXPECT_NE(saved.find("<title>k</title>"), std::string::npos) << "k.pdw was not saved under its title";
    EXPECT_FALSE(document->IsModified());
    // With room on the disk the same Save As renames the project.
    {
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(second));
        Menu(CmdMenu_FileSaveAs().GetId());
        ASSERT_TRUE(ProgramDriver::Until([&] { return wxFileExists(second); }));
    }
    EXPECT_NE(pelkotest::TempDir::Read(second).find("<title>k2</title>"), std::string::npos);
    EXPECT_EQ(document->GetPrintableName().utf8_string(), "k2");
    EXPECT_EQ(document->GetFilename().GetFullPath().utf8_string(), second);
    Menu(CmdMenu_FileClose().GetId());
    EXPECT_TRUE(ProgramDriver::Until([&] { return Controller() == nullptr; }));
}

} // namespace

namespace
{

class TwoProjects : public Closing
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 2; ++i) {
            UnsavedProject();
            m_documents.push_back(d2aDocviewProcessor()->GetCurrentDocument());
        }
        ASSERT_EQ(Tabs()->GetPageCount(), 2u);
    }
    void TearDown() override
    {
        pelkotest::ModalAnswers answers;
        for (int i = 0; i < 2; ++i)
            answers.Then(wxID_NO);
        Menu(CmdMenu_FileCloseAll().GetId());
        ProgramDriver::Until([&] { return Tabs()->GetPageCount() == 0; });
    }
    wxAuiNotebook* Tabs() { return m_drive.Frame().GetNotebookRegelungen(); }
    // The close button of a tab, as the notebook reports it.
    void CloseTab(size_t page)
    {
        wxAuiNotebookEvent close(wxEVT_AUINOTEBOOK_PAGE_CLOSE, Tabs()->GetId());
        close.SetSelection(int(page));
        close.SetEventObject(Tabs());
        Tabs()->GetEventHandler()->ProcessEvent(close);
        ProgramDriver::Settle(20);
    }
    // Datei > Schließen, its question answered No: by the time the command
    // is done the tab has gone and the project whose tab shows then is the
    // one worked on, as though its tab had been clicked, so that the next
    // Datei > Schließen closes that one. With workOn, an input from the
    // library is placed there first: its view has its master tool again.
    void CloseShownLeaving(size_t remaining, bool workOn = false)
    {
        auto* tabs = static_cast<AuiNotebookRegelungen*>(Tabs());
        {
            pelkotest::ModalAnswers answers;
            answers.Then(wxID_NO);
            Menu(CmdMenu_FileClose().GetId());
            EXPECT_EQ(answers.Shown(), 1u);
        }
        // What the menu pick leaves for the idle time runs before the
        // user's next gesture.
        ProgramDriver::Settle();
        EXPECT_EQ(d2aDocviewProcessor()->GetCurrentDocument(), m_documents[remaining])
            << "the project left on screen is not the current one";
        ASSERT_EQ(tabs->GetPageCount(), 1u) << "the closed project's tab stayed";
        ASSERT_EQ(tabs->GetDocumentViews(0)->GetDocument(), m_documents[remaining]);
        d2aView* shown = tabs->GetDocumentViews(0)->GetShownView();
        ASSERT_TRUE(shown);
        EXPECT_EQ(d2aDocviewProcessor()->GetCurrentView(), shown);
        EXPECT_TRUE(shown->GetActive()) << "the view left on screen is not active";
        auto* canvas = dynamic_cast<d2aCanvas*>(shown->GetDisplayWindow());
        d2aDrawingPart* part = canvas ? canvas->GetDrawingPart() : nullptr;
        EXPECT_EQ(m_drive.Part(), part) << "the drawing worked in is not the one on screen";
        ASSERT_TRUE(Controller()) << "no controller to work on";
        EXPECT_EQ(Placed<r700ZocoEingang>().size(), 1u);
        if (workOn) {
            ProgramDriver::Settle();
            m_drive.Shot("closing-leaves-the-other-shown");
            d2aToolContr* tools = part ? part->GetCanvasToolContr() : nullptr;
            EXPECT_TRUE(tools && wxDynamicCast(tools->GetFirstTool(), d2aMasterDrawBase))
                << "the view left on screen has no master tool";
            const wxPoint2DDouble at = Middle();
            EXPECT_TRUE(Place<r700ZocoEingang>("Eingang", at.m_x + 2000, at.m_y + 2000));
        }
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_NO);
        Menu(CmdMenu_FileClose().GetId());
        EXPECT_EQ(answers.Shown(), 1u) << "the second Schließen asked nothing";
        EXPECT_TRUE(ProgramDriver::Until([&] { return Tabs()->GetPageCount() == 0; }))
            << "the second Schließen closed nothing";
    }
    // Where the tab of a project page shows on screen, empty when it does not.
    wxRect TabOnScreen(size_t page)
    {
        for (wxWindow* child : Tabs()->GetChildren())
            if (auto* row = dynamic_cast<wxAuiTabCtrl*>(child))
                for (size_t i = 0; i < row->GetPageCount(); ++i)
                    if (row->GetPage(i).window == Tabs()->GetPage(page))
                        return wxRect(row->ClientToScreen(row->GetPage(i).rect.GetPosition()),
                                      row->GetPage(i).rect.GetSize());
        return {};
    }
    std::vector<d2aDocument*> m_documents;
};

// The tab of the project that is not shown, closed: its question only, and
// the other project stays as it was, shown.
TEST_F(TwoProjects, ClosingTheTabNotShownAsksForItsProjectOnly)
{
    ASSERT_EQ(Tabs()->GetSelection(), 1);
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_NO);
    CloseTab(0);
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_TRUE(ProgramDriver::Until([&] { return Tabs()->GetPageCount() == 1; }));
    EXPECT_EQ(d2aDocviewProcessor()->GetCurrentDocument(), m_documents[1]);
    EXPECT_TRUE(m_documents[1]->IsModified());
    ASSERT_TRUE(Controller());
    EXPECT_EQ(Placed<r700ZocoEingang>().size(), 1u);
    m_drive.Shot("closing-tab-not-shown");
}

// Closing a tab empties the clipboard: what was copied names the closed
// project's controller.
TEST_F(TwoProjects, ClosingATabEmptiesTheClipboard)
{
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject("kopiert"));
    wxTheClipboard->Close();
    ASSERT_TRUE(wxTheClipboard->IsSupported(wxDF_UNICODETEXT));
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_NO);
    CloseTab(0);
    EXPECT_TRUE(ProgramDriver::Until([&] { return Tabs()->GetPageCount() == 1; }));
    EXPECT_FALSE(wxTheClipboard->IsSupported(wxDF_UNICODETEXT));
}

// Switching projects stops the tools of the view left; the view shown,
// left before, has its master tool again.
TEST_F(TwoProjects, SwitchingProjectsGivesTheShownViewItsMasterToolBack)
{
    auto* tabs = static_cast<AuiNotebookRegelungen*>(Tabs());
    auto toolOf = [&](size_t tab) -> d2aBaseTool* {
        d2aView* view = tabs->GetDocumentViews(tab)->GetShownView();
        auto* canvas = view ? dynamic_cast<d2aCanvas*>(view->GetDisplayWindow()) : nullptr;
        d2aToolContr* tools =
            canvas && canvas->GetDrawingPart() ? canvas->GetDrawingPart()->GetCanvasToolContr() : nullptr;
        return tools ? tools->GetFirstTool() : nullptr;
    };
    ASSERT_EQ(tabs->GetSelection(), 1);
    ASSERT_TRUE(wxDynamicCast(toolOf(1), d2aMasterDrawBase));
    tabs->SetSelection(0);
    ProgramDriver::Settle(5);
    EXPECT_EQ(toolOf(1), nullptr);
    EXPECT_TRUE(wxDynamicCast(toolOf(0), d2aMasterDrawBase));
    EXPECT_EQ(d2aDocviewProcessor()->GetCurrentDocument(), m_documents[0]);
    tabs->SetSelection(1);
    ProgramDriver::Settle(5);
    EXPECT_EQ(toolOf(0), nullptr);
    EXPECT_TRUE(wxDynamicCast(toolOf(1), d2aMasterDrawBase));
    EXPECT_EQ(d2aDocviewProcessor()->GetCurrentDocument(), m_documents[1]);
    // The other view of the same project, shown and left again.
    ZoDocumentViews* views = tabs->GetDocumentViews(1);
    views->SetSelection(0);
    ProgramDriver::Settle(5);
    EXPECT_TRUE(wxDynamicCast(toolOf(1), d2aMasterDrawBase));
    views->SetSelection(1);
    ProgramDriver::Settle(5);
    EXPECT_TRUE(wxDynamicCast(toolOf(1), d2aMasterDrawBase));
}

// Close all with two changed projects: No for the first, Cancel for the
// second keeps the second with its tab and its work.
TEST_F(TwoProjects, CloseAllCancelledAtTheSecondQuestionKeepsThatProject)
{
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_NO).Then(wxID_CANCEL);
    Menu(CmdMenu_FileCloseAll().GetId());
    ProgramDriver::Settle(30);
    EXPECT_EQ(answers.Shown(), 2u);
    EXPECT_TRUE(ProgramDriver::Until([&] { return Tabs()->GetPageCount() == 1; }));
    ASSERT_TRUE(Controller());
    EXPECT_EQ(Placed<r700ZocoEingang>().size(), 1u);
    EXPECT_TRUE(d2aDocviewProcessor()->GetCurrentDocument()->IsModified());
}

// Exit with two changed projects: No for the first, Cancel for the second
// keeps the program and the second project.
TEST_F(TwoProjects, ExitCancelledAtTheSecondQuestionKeepsTheProgram)
{
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_NO).Then(wxID_CANCEL);
    m_drive.Frame().Close();
    ProgramDriver::Settle(30);
    EXPECT_EQ(answers.Shown(), 2u);
    ASSERT_TRUE(ZoGetFrameApp()) << "the program ended";
    EXPECT_TRUE(m_drive.Frame().IsShown());
    EXPECT_TRUE(ProgramDriver::Until([&] { return Tabs()->GetPageCount() >= 1; }));
    EXPECT_TRUE(Controller());
    m_drive.Shot("exit-cancelled");
}

// The project shown closed with Datei > Schließen: the tab shown next is
// the project worked on, whichever of the two closed.
TEST_F(TwoProjects, ClosingTheShownProjectMakesTheNextTabCurrent)
{
    ASSERT_EQ(Tabs()->GetSelection(), 1);
    CloseShownLeaving(0);
}

TEST_F(TwoProjects, ClosingTheFirstTabClickedMakesTheOtherCurrent)
{
    auto* tabs = static_cast<AuiNotebookRegelungen*>(Tabs());
    ASSERT_TRUE(m_drive.ClickTab(*tabs, tabs->GetPageText(0)));
    ASSERT_TRUE(
        ProgramDriver::Until([&] { return d2aDocviewProcessor()->GetCurrentDocument() == m_documents[0]; }));
    CloseShownLeaving(1, true);
}

// Side by side (the second tab dragged to the notebook's right edge), the
// project beside the one closed is then the project worked on, whether
// the closed one was active as dragged, chosen by its tab or by a click
// into its drawing.
TEST_F(TwoProjects, SideBySideClosingTheActiveProjectMakesTheOneBesideCurrent)
{
    ASSERT_TRUE(ProjectsSideBySide()) << "the projects do not show side by side";
    ASSERT_EQ(d2aDocviewProcessor()->GetCurrentDocument(), m_documents[1]);
    CloseShownLeaving(0, true);
}

TEST_F(TwoProjects, SideBySideClosingTheProjectClickedMakesTheOneBesideCurrent)
{
    ASSERT_TRUE(ProjectsSideBySide()) << "the projects do not show side by side";
    auto* tabs = static_cast<AuiNotebookRegelungen*>(Tabs());
    ASSERT_TRUE(m_drive.ClickTab(*tabs, tabs->GetPageText(0)));
    ASSERT_TRUE(
        ProgramDriver::Until([&] { return d2aDocviewProcessor()->GetCurrentDocument() == m_documents[0]; }));
    CloseShownLeaving(1);
}

TEST_F(TwoProjects, SideBySideClosingTheProjectClickedIntoMakesTheOneBesideCurrent)
{
    ASSERT_TRUE(ProjectsSideBySide()) << "the projects do not show side by side";
    auto* tabs = static_cast<AuiNotebookRegelungen*>(Tabs());
    auto* canvas = dynamic_cast<wxWindow*>(tabs->GetDocumentViews(0)->GetShownView()->GetDisplayWindow());
    ASSERT_TRUE(canvas);
    m_drive.AwaitClickOfItsOwn();
    m_drive.ClickScreen(
        canvas->ClientToScreen(wxPoint(canvas->GetClientSize().x / 5, canvas->GetClientSize().y / 5)));
    ASSERT_TRUE(
        ProgramDriver::Until([&] { return d2aDocviewProcessor()->GetCurrentDocument() == m_documents[0]; }));
    CloseShownLeaving(1, true);
}

// The close button of the tab shown and a middle click on a tab close its
// project, side by side too; the project shown then is the one worked on.
TEST_F(TwoProjects, TheCloseButtonOfTheShownTabLeavesTheOtherCurrent)
{
    const wxRect tab = TabOnScreen(1);
    ASSERT_FALSE(tab.IsEmpty());
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_NO);
    m_drive.AwaitClickOfItsOwn();
    m_drive.ClickScreen(wxPoint(tab.GetRight() - tab.height / 2, tab.y + tab.height / 2));
    EXPECT_TRUE(ProgramDriver::Until([&] { return Tabs()->GetPageCount() == 1; })) << "the tab stayed";
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(d2aDocviewProcessor()->GetCurrentDocument(), m_documents[0]);
    EXPECT_TRUE(Controller());
}

TEST_F(TwoProjects, SideBySideAMiddleClickOnATabLeavesTheOneBesideCurrent)
{
    ASSERT_TRUE(ProjectsSideBySide()) << "the projects do not show side by side";
    for (size_t page : {size_t(1), size_t(0)}) {
        const wxRect tab = TabOnScreen(page);
        ASSERT_FALSE(tab.IsEmpty());
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_NO);
        m_drive.MoveToScreen(wxPoint(tab.x + tab.width / 3, tab.y + tab.height / 2));
        m_drive.AwaitClickOfItsOwn();
        m_drive.Simulator().MouseClick(wxMOUSE_BTN_MIDDLE);
        EXPECT_TRUE(ProgramDriver::Until([&] { return Tabs()->GetPageCount() == page; })) << "the tab stayed";
        EXPECT_EQ(answers.Shown(), 1u);
        if (page == 1) {
            EXPECT_EQ(d2aDocviewProcessor()->GetCurrentDocument(), m_documents[0]);
            EXPECT_TRUE(Controller());
        }
    }
    m_drive.Shot("closing-both-by-middle-clicks");
}

} // namespace
