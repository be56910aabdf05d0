// What the main window shows around the drawings: its title after the tab
// the user picks, the tab rows' buttons, the About dialog's icons, the
// manual's messages when the desktop's launcher fails, typing in the
// catalogue, paste of copied elements that carry a function block, the
// documentation dialog's labels and a device dialog's designation list.
#include "ProgramDriver.h"
#include "ProgramJourney.h"
#include "UserKeys.h"

#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/DialogErzeug.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/devices/VexaGeBrenvik3.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "common/ConfigPelko.h"
#include "common/DialogAbout.h"
#include "project/AuiNotebookRegelungen.h"
#include "shell/FrameApp.h"

#include <derav2a/docview/d2aDocCommands.h>
#include <derav2a/docview/d2aDocument.h>
#include <derav2a/docview/d2aDocumentCommandProcessor.h>
#include <derav2a/docview/d2aDocviewGlobal.h>

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/odcombo.h>
#include <wx/propgrid/propgrid.h>
#include <wx/statbmp.h>
#include <wx/stdpaths.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using programtest::ProgramDriver;

namespace
{

class WindowShell : public programtest::ProgramJourney
{
protected:
    void TearDown() override
    {
        pelkotest::ModalAnswers answers;
        for (int i = 0; i < 4; ++i)
            answers.Then(wxID_NO);
        Menu(CmdMenu_FileCloseAll().GetId());
        ProgramDriver::Until([&] { return Tabs()->GetPageCount() == 0; });
    }
    wxAuiNotebook* Tabs() { return m_drive.Frame().GetNotebookRegelungen(); }
    // A click on the tab of page in the notebook, where the user sees it.
    bool ClickTab(wxAuiNotebook& notebook, size_t page)
    {
        wxAuiTabCtrl* row = nullptr;
        int index = -1;
        if (!notebook.FindTab(notebook.GetPage(page), &row, &index) || !row)
            return false;
        const wxRect tab = row->GetPage(size_t(index)).rect;
        m_drive.AwaitClickOfItsOwn();
        m_drive.Simulator().MouseMove(row->ClientToScreen(tab.GetPosition() + tab.GetSize() / 2));
        ProgramDriver::Settle();
        m_drive.Simulator().MouseClick();
        return ProgramDriver::Until([&] { return notebook.GetSelection() == int(page); }, 2000);
    }
    // The buttons the tab row of the notebook's first page shows, by their
    // ids (wxAUI_BUTTON_*), found where a click would meet them.
    static std::vector<int> TabRowButtons(wxAuiNotebook& notebook)
    {
        std::vector<int> ids;
        wxAuiTabCtrl* row = nullptr;
        int index = -1;
        if (notebook.GetPageCount() == 0 || !notebook.FindTab(notebook.GetPage(0), &row, &index) || !row)
            return ids;
        const wxSize size = row->GetClientSize();
        for (int x = 0; x < size.x; ++x) {
            wxAuiTabContainerButton* button = nullptr;
            if (row->ButtonHitTest(x, size.y / 2, &button) && button &&
                std::find(ids.begin(), ids.end(), button->id) == ids.end())
                ids.push_back(button->id);
        }
        return ids;
    }
};

// Picking another project's tab names the window after that project.
TEST_F(WindowShell, TheTitleFollowsTheTabThatIsPicked)
{
    std::vector<d2aDocument*> documents;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(NewProject());
        documents.push_back(d2aDocviewProcessor()->GetCurrentDocument());
    }
    ASSERT_EQ(Tabs()->GetPageCount(), 2u);
    ASSERT_NE(documents[0]->GetPrintableName(), documents[1]->GetPrintableName());
    for (const size_t tab : {size_t(0), size_t(1), size_t(0)}) {
        ASSERT_TRUE(ClickTab(*Tabs(), tab)) << "tab " << tab;
        ProgramDriver::Settle();
        EXPECT_EQ(m_drive.Frame().GetTitle(), documents[tab]->GetPrintableName()) << "tab " << tab;
    }
    m_drive.Shot("title-follows-tab");
}

// Both tab rows, the projects' and a project's views', give the user the
// window-list button; the projects' row closes its active tab too.
TEST_F(WindowShell, TheTabRowsOfferTheWindowList)
{
    ASSERT_TRUE(NewProject());
    auto* projects = static_cast<AuiNotebookRegelungen*>(Tabs());
    ZoDocumentViews* views = projects->GetDocumentViews(0);
    ASSERT_TRUE(views);
    ProgramDriver::Settle();
    m_drive.Shot("tab-row-buttons");
    for (wxAuiNotebook* notebook :
         {static_cast<wxAuiNotebook*>(projects), static_cast<wxAuiNotebook*>(views)}) {
        const std::vector<int> buttons = TabRowButtons(*notebook);
        EXPECT_NE(std::find(buttons.begin(), buttons.end(), int(wxAUI_BUTTON_WINDOWLIST)), buttons.end())
            << (notebook == views ? "views" : "projects");
    }
    const long viewsStyle = views->GetWindowStyleFlag();
    for (const long flag : {long(wxAUI_NB_TAB_SPLIT), long(wxAUI_NB_TAB_MOVE), long(wxAUI_NB_SCROLL_BUTTONS),
                            long(wxAUI_NB_WINDOWLIST_BUTTON)})
        EXPECT_TRUE(viewsStyle & flag) << "views lack style " << flag;
    // The views of one project are never closed by the user.
    for (const long flag : {long(wxAUI_NB_CLOSE_ON_ACTIVE_TAB), long(wxAUI_NB_MIDDLE_CLICK_CLOSE)})
        EXPECT_FALSE(viewsStyle & flag) << "views have style " << flag;
}

// Hilfe > Info shows the program's icon on both sides of its name.
TEST_F(WindowShell, TheAboutDialogShowsTheProgramsIcon)
{
    int icons = 0;
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<DialogAbout>(
        answers,
        [&](DialogAbout& dialog) {
            ProgramDriver::Settle();
            m_drive.Shot("about", &dialog);
            for (wxWindow* child : dialog.GetChildren())
                if (auto* icon = wxDynamicCast(child, wxStaticBitmap)) {
                    EXPECT_TRUE(icon->GetBitmap().IsOk()) << "an empty place instead of the icon";
                    ++icons;
                }
        },
        wxID_OK);
    Menu(wxID_ABOUT);
    ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
    EXPECT_EQ(icons, 2);
}

// Hilfe > Manual with the desktop's launcher failing, as it does without a
// PDF viewer, without the file, or without a launcher at all: the user is
// told, whether the manual is missing or cannot be shown, and the program
// looks before it launches: a missing manual starts no launcher, and a
// missing launcher leaves no complaint of a child process on the terminal.
TEST_F(WindowShell, AManualThatCannotBeShownIsTold)
{
    // A launcher of the desktop's name that fails as it does when it finds
    // no viewer, and notes that it ran.
    const std::string bin = m_dir.Path("bin");
    const std::string ran = m_dir.Path("launched");
    ASSERT_TRUE(wxFileName::Mkdir(bin));
    const std::string launcher = bin + "/xdg-open";
    std::ofstream(launcher) << "#!/bin/sh\necho \"$1\" >> '" << ran << "'\nexit 3\n";
    ASSERT_EQ(chmod(launcher.c_str(), 0755), 0);
    const std::string empty = m_dir.Path("nobin");
    ASSERT_TRUE(wxFileName::Mkdir(empty));
    wxString path;
    wxGetEnv("PATH", &path);

    const wxString program = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    const wxString manual = FrameAppManualPath(program, ConfigPelko::Get()->GetLanguageIso639());
    ASSERT_FALSE(wxFileExists(manual)) << manual;
    // What Hilfe > Manual tells with that search path, and what went to the
    // terminal meanwhile.
    const auto told = [&](const std::string& folder, std::string& terminal) {
        wxSetEnv("PATH", wxString::FromUTF8(folder));
        const std::string caught = m_dir.Path("stderr");
        std::fflush(stderr);
        const int saved = dup(2);
        const int into = open(caught.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(into, 2);
        close(into);
        wxString message = "(nothing told)";
        {
            pelkotest::ModalAnswers answers;
            answers.Then([&](wxDialog* shown) {
                if (auto* box = dynamic_cast<wxMessageDialog*>(shown))
                    message = box->GetMessage();
                return int(wxID_OK);
            });
            Menu(wxID_HELP);
            ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 5000);
            ProgramDriver::Settle();
        }
        std::fflush(stderr);
        dup2(saved, 2);
        close(saved);
        wxSetEnv("PATH", path);
        std::ifstream in(caught);
        terminal.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return message.utf8_string();
    };
    const std::string notThere =
        wxGetTranslation(wxString::FromUTF8("Das Manual ist nicht verfügbar. Möglicherweise wurden "
                                            "nicht alle erforderlichen Komponenten installiert."))
            .utf8_string();
    const std::string notShown =
        wxGetTranslation(wxString::FromUTF8("Das Manual konnte nicht geöffnet werden. Ein Programm "
                                            "zum Anzeigen von pdf Dateien ist dafür erforderlich."))
            .utf8_string();
    std::string terminal;
    EXPECT_EQ(told(bin, terminal), notThere);
    EXPECT_FALSE(wxFileExists(ran)) << "the launcher was started for a manual that is not there";
    EXPECT_EQ(told(empty, terminal), notThere);
    EXPECT_EQ(terminal.find("execvp"), std::string::npos) << terminal;

    ASSERT_TRUE(wxFileName::Mkdir(wxFileName(manual).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    std::ofstream(manual.utf8_string()) << "%PDF-1.4\n";
    EXPECT_EQ(told(bin, terminal), notShown);
    EXPECT_TRUE(wxFileExists(ran)) << "no launcher was started for the manual";
    EXPECT_EQ(told(empty, terminal), notShown);
    EXPECT_EQ(terminal.find("execvp"), std::string::npos) << terminal;
    wxRemoveFile(manual);
}

// Every command of Einstellungen that arranges a list, of both controller
// generations, in a new project, which has nothing to arrange: the user is
// told so, instead of an empty dialog or nothing happening. (Ein-/Ausgänge
// ordnen always has the device's slots to arrange.)
TEST_F(WindowShell, ArrangingAnEmptyListIsTold)
{
    struct Case {
        int devType; // of the new-project dialog: 1 RGL700, 0 RGL500
        int command;
    };
    const Case cases[] = {
        {1, ID_VEXA_ORDNEN}, {1, ID_FUNKTIONEN_ORDNEN}, {0, ID_FUNKTIONEN_ORDNEN}, {0, ID_MELDUNGEN_ORDNEN}};
    int device = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "device type " << c.devType << ", command " << c.command);
        if (c.devType != device) {
            TearDown();
            ASSERT_TRUE(NewProject(c.devType));
            device = c.devType;
        }
        std::string told;
        pelkotest::ModalAnswers answers;
        answers.Then([&told](wxDialog* shown) {
            auto* box = dynamic_cast<wxMessageDialog*>(shown);
            told =
                box ? box->GetMessage().utf8_string() : "another dialog: " + shown->GetTitle().utf8_string();
            return int(wxID_OK);
        });
        Menu(c.command);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
        EXPECT_EQ(told, wxGetTranslation("In diesem Projekt gibt es nichts zu ordnen.").utf8_string());
    }
}

// Without a file opened before, Datei > Zuletzt geöffnete Dateien is greyed
// when the user opens the menu, instead of opening an empty list.
TEST_F(WindowShell, AnEmptyHistoryIsGreyed)
{
    ASSERT_TRUE(NewProject());
    d2aDocumentCommandProcessor* processor = d2aDocviewProcessor();
    ASSERT_TRUE(processor);
    while (processor->GetHistoryFilesCount() > 0)
        processor->RemoveFileFromHistory(0);
    wxMenuBar* bar = m_drive.Frame().GetMenuBar();
    ASSERT_TRUE(bar);
    wxMenuItem* history = nullptr;
    for (wxMenuItem* item : bar->GetMenu(0)->GetMenuItems())
        if (item->GetSubMenu() == m_drive.Frame().GetHistoryMenu())
            history = item;
    ASSERT_TRUE(history);
    const wxRect title = bar->GetScreenRect();
    m_drive.ClickScreen(wxPoint(title.x + 20, title.y + title.height / 2));
    ProgramDriver::Settle();
    EXPECT_FALSE(history->IsEnabled()) << "the entry of an empty list of files is offered";
    pelkotest::UserKeys::Press(WXK_ESCAPE);
    ProgramDriver::Settle();
}

// Typing a label in the catalogue selects the entry that starts with the
// whole text typed, blanks, hyphens and umlauts included; the entries are
// in German order, an umlaut beside its plain vowel.
TEST_F(WindowShell, TypingInTheCatalogueFindsTheWholeLabel)
{
    ASSERT_TRUE(NewProject());
    wxTreeCtrl* tree = m_drive.CatalogueTree();
    ASSERT_TRUE(tree);
    const auto type = [&](const wxString& text) {
        for (const wxUniChar c : text) {
            // The display's keyboard has no umlauts: those come as the
            // character the keyboard would send.
            if (c.IsAscii()) {
                m_drive.Key(int(c.GetValue()));
                continue;
            }
            wxKeyEvent typed(wxEVT_CHAR);
            typed.m_uniChar = wxChar(c.GetValue());
            typed.m_keyCode = WXK_NONE;
            typed.SetEventObject(tree);
            tree->GetEventHandler()->ProcessEvent(typed);
            ProgramDriver::Settle();
        }
        ProgramDriver::Settle();
        const wxTreeItemId selected = tree->GetSelection();
        return selected.IsOk() ? tree->GetItemText(selected).utf8_string() : std::string("(none)");
    };
    struct Case {
        const char* typed;
        const char* selected;
    };
    for (const Case& c :
         {Case{"anforderung warmwasser", "Anforderung Warmwasser"}, Case{"can-eingang", "CAN-Eingang"},
          Case{"wärmemengenzähler", "Wärmemengenzähler"}}) {
        ASSERT_TRUE(m_drive.ClickTreeItem("Eingang"));
        m_drive.LeaveDrawing();
        tree->SetFocus();
        // A pause: what is typed next is a search of its own.
        ProgramDriver::Until([] { return false; }, 1100);
        EXPECT_EQ(type(wxString::FromUTF8(c.typed)), c.selected) << c.typed;
    }
    m_drive.Shot("catalogue-typed");
    m_drive.Key(WXK_ESCAPE);

    wxTreeItemId item;
    ASSERT_TRUE(m_drive.ClickTreeItem(wxString::FromUTF8("Wärmemengenzähler")));
    m_drive.LeaveDrawing();
    m_drive.Key(WXK_ESCAPE);
    item = tree->GetSelection();
    ASSERT_TRUE(item.IsOk());
    std::vector<std::string> labels;
    wxTreeItemIdValue cookie;
    const wxTreeItemId group = tree->GetItemParent(item);
    for (wxTreeItemId child = tree->GetFirstChild(group, cookie); child.IsOk();
         child = tree->GetNextChild(group, cookie))
        labels.push_back(tree->GetItemText(child).utf8_string());
    const auto at = [&](const char* label) {
        return std::find(labels.begin(), labels.end(), label) - labels.begin();
    };
    EXPECT_LT(at("Wärmemengenzähler"), at("Wartungsfunktion"));
    for (size_t i = 1; i < labels.size(); ++i)
        EXPECT_TRUE(!wxString::FromUTF8(labels[i]).StartsWith("Wi") ||
                    at("Wärmemengenzähler") < std::ptrdiff_t(i))
            << labels[i];
}

// Elements copied together with a function block are pasted with Ctrl+V
// into the same drawing and into another project's, as the user places
// them with a click; no internal check complains on the way, and while the
// copies follow the pointer the originals are no longer selected.
TEST_F(WindowShell, ACopiedBlockWithItsInputIsPastedTwice)
{
    ASSERT_TRUE(NewProject());
    const wxRect2DDouble view = ZoomedIn();
    const double left = view.m_x, top = view.m_y, width = view.m_width, height = view.m_height;
    // The copied block is the drawing's second one: its number is 2.
    r700FunkVergleich* first =
        Place<r700FunkVergleich>("Vergleichsfunktion", left + width / 5, top + height / 4);
    r700FunkVergleich* second =
        Place<r700FunkVergleich>("Vergleichsfunktion", left + width * 0.7, top + height / 3);
    r700ZocoEingang* input = Place<r700ZocoEingang>("Eingang", left + width * 0.45, top + height / 3);
    ASSERT_TRUE(first && second && input);
    // A rubber band from empty paper around the second block and the input.
    m_drive.AwaitClickOfItsOwn();
    ASSERT_TRUE(m_drive.DragFromTo(left + width * 0.38, top + height * 0.08, left + width * 0.97,
                                   top + height * 0.6));
    ProgramDriver::Settle();
    ASSERT_TRUE(second->GetSelected() && input->GetSelected() && !first->GetSelected())
        << "the band did not take the second block and the input alone";
    m_drive.Key('C', wxMOD_CONTROL);
    const auto pasteAt = [&](double x, double y) {
        const size_t before = Placed<r700FunkVergleich>().size();
        m_drive.MoveTo(x - 300, y - 300);
        m_drive.Key('V', wxMOD_CONTROL);
        // What is placed is shown selected, nothing else.
        EXPECT_FALSE(second->GetSelected() || input->GetSelected()) << "the old selection stays marked";
        for (int i = 1; i <= 4; ++i)
            m_drive.MoveTo(x - 300 + 75 * i, y - 300 + 75 * i);
        m_drive.AwaitClickOfItsOwn();
        m_drive.Simulator().MouseClick();
        return ProgramDriver::Until([&] { return Placed<r700FunkVergleich>().size() > before; }, 3000);
    };
    EXPECT_TRUE(pasteAt(left + width / 2, top + height * 0.8)) << "nothing pasted in the same drawing";
    EXPECT_EQ(Placed<r700FunkVergleich>().size(), 3u);

    ASSERT_TRUE(NewProject());
    const wxPoint2DDouble there = Middle();
    EXPECT_TRUE(pasteAt(there.m_x, there.m_y)) << "nothing pasted in the other project";
    EXPECT_EQ(Placed<r700FunkVergleich>().size(), 1u);
    m_drive.Shot("pasted-into-other-project");
}

// The documentation dialog shows every option's label whole, the
// sub-options' too.
TEST_F(WindowShell, TheDocumentationDialogShowsItsTextsWhole)
{
    ASSERT_TRUE(NewProject());
    const wxPoint2DDouble at = Middle();
    ASSERT_TRUE(Place<r700ZocoEingang>("Eingang", at.m_x, at.m_y));
    bool seen = false;
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<r700DialogErzeug>(
        answers,
        [&](r700DialogErzeug& dialog) {
            seen = true;
            ProgramDriver::Settle();
            m_drive.Shot("documentation-options", &dialog);
            wxPropertyGrid* grid = dialog.GetOptionen();
            ASSERT_TRUE(grid);
            const int splitter = grid->GetSplitterPosition();
            for (wxPropertyGridIterator it = grid->GetIterator(); !it.AtEnd(); ++it) {
                wxPGProperty* row = *it;
                if (row->IsCategory())
                    continue;
                EXPECT_LE(grid->GetState()->GetColumnFullWidth(row, 0), splitter)
                    << "cut: " << row->GetLabel().utf8_string();
            }
        },
        wxID_CANCEL);
    Menu(ID_DOKUMENTATION);
    ProgramDriver::Until([&] { return seen && answers.Remaining() == 0; }, 5000);
    EXPECT_TRUE(seen) << "no documentation dialog";
}

// The designation list of a device dialog opens under the user's click
// without an internal check complaining: the value cell clicked, then the
// list's button.
TEST_F(WindowShell, TheDesignationListOfADeviceOpens)
{
    ASSERT_TRUE(NewProject());
    const wxPoint2DDouble at = Middle();
    auto* device = Place<r700VexaGeBrenvik3>("BRENVIK3", at.m_x, at.m_y);
    ASSERT_TRUE(device);
    bool opened = false;
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<r700DlgVexaGeBrenvik3>(
        answers,
        [&](r700DlgVexaGeBrenvik3& dialog) {
            ProgramDriver::Settle();
            wxPropertyGrid* grid = dialog.GetPGParam();
            ASSERT_TRUE(grid && dialog.GetBezPropGroup());
            wxPGProperty* row = dialog.GetBezPropGroup()->GetPropBez();
            grid->EnsureVisible(row);
            ProgramDriver::Settle();
            const wxRect cell = grid->GetPropertyRect(row, row);
            const wxPoint value(grid->GetSplitterPosition() + 20, cell.y + cell.height / 2);
            m_drive.AwaitClickOfItsOwn();
            m_drive.Simulator().MouseMove(grid->GetPanel()->ClientToScreen(value));
            ProgramDriver::Settle();
            m_drive.Simulator().MouseClick();
            ProgramDriver::Settle();
            auto* list = wxDynamicCast(grid->GetEditorControl(), wxOwnerDrawnComboBox);
            ASSERT_TRUE(list) << "no list under the click";
            const wxRect box = list->GetScreenRect();
            m_drive.AwaitClickOfItsOwn();
            m_drive.Simulator().MouseMove(wxPoint(box.GetRight() - 6, box.y + box.height / 2));
            ProgramDriver::Settle();
            m_drive.Simulator().MouseClick();
            opened = ProgramDriver::Until([&] { return list->IsPopupShown(); }, 2000);
            m_drive.Shot("designation-list-open", &dialog);
            // The last entry chosen with a click, as the user picks one.
            if (opened && list->GetCount() > 1) {
                wxWindow* popup = list->GetPopupControl()->GetControl();
                const wxRect shown = popup->GetScreenRect();
                m_drive.AwaitClickOfItsOwn();
                m_drive.Simulator().MouseMove(wxPoint(shown.x + 20, shown.GetBottom() - 5));
                ProgramDriver::Settle();
                m_drive.Simulator().MouseClick();
                ProgramDriver::Until([&] { return !list->IsPopupShown(); }, 2000);
                EXPECT_EQ(list->GetSelection(), int(list->GetCount()) - 1);
            }
            if (list->IsPopupShown())
                list->Dismiss();
            ProgramDriver::Settle();
        },
        wxID_CANCEL);
    const wxPoint2DDouble centre = device->GetBbox().GetCentre();
    m_drive.AwaitClickOfItsOwn();
    ASSERT_TRUE(m_drive.DoubleClickAt(centre.m_x, centre.m_y));
    ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 5000);
    EXPECT_TRUE(opened) << "the list did not open";
}

} // namespace
