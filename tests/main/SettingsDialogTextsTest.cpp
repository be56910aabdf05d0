// The dialogs of the settings menu show their texts whole as the user opens
// them, in German and then in a run of the program whose settings choose
// English: the data-logging dialog with its page "Allgemein" clicked and
// the groups of its tree opened, and
// the temporary passwords opened with the "..." button of their row in the
// device settings.
#include "GestureJourney.h"
#include "LayoutCheck.h"

#include "shell/FrameApp.h"

#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/propgrid/propgrid.h>
#include <wx/treectrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using programtest::ProgramDriver;

namespace
{

// Set in the second run, which is in English.
constexpr char EnglishTextsRun[] = "PELKO_ENGLISH_SETTINGS_TEXTS_RUN";

constexpr int SettingsRgl700 = 1;
constexpr int SettingsMoza6 = 11;

class SettingsDialogTexts : public programtest::GestureJourney, public ::testing::WithParamInterface<int>
{
protected:
    static bool English() { return std::getenv(EnglishTextsRun) != nullptr; }

    // The layout faults of the dialog, each a failure naming where.
    void ExpectWhole(wxDialog& dialog, const std::string& where)
    {
        const auto shot = [&](const std::string& page) { m_drive.Shot(where + page, &dialog); };
        for (const std::string& fault : programtest::LayoutFaults(dialog, shot))
            ADD_FAILURE() << where << (English() ? " in English" : " in German") << ": " << fault;
    }

    // The dialog of the settings menu's command, drive run in its loop; the
    // dialog is closed with Abbrechen after it.
    void InMenuDialog(int id, const char* name, std::function<void(wxDialog&)> drive)
    {
        bool ran = false;
        pelkotest::ModalAnswers answers;
        answers.Then(Driven([&, drive](wxDialog& dialog) {
            ran = true;
            drive(dialog);
            EndDialogBy(dialog, Ending::Cancel);
        }));
        Menu(id);
        ProgramDriver::Until([&] { return ran && !answers.Remaining(); }, 10000);
        ProgramDriver::Settle(10);
        EXPECT_TRUE(ran) << name << " did not open";
    }

    // This test again, in English.
    void AgainInEnglish()
    {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string(test->test_suite_name()) + "." + test->name();
        RunAgainInEnglish(name.c_str(), EnglishTextsRun);
    }

    // The tree item opened as a user opens it: clicked, then the right
    // arrow key.
    void Open(wxTreeCtrl& tree, const wxTreeItemId& item)
    {
        tree.EnsureVisible(item);
        ProgramDriver::Settle(5);
        wxRect rect;
        ASSERT_TRUE(tree.GetBoundingRect(item, rect, true)) << tree.GetItemText(item);
        m_drive.ClickScreen(tree.ClientToScreen(wxPoint(rect.x + 4, rect.y + rect.height / 2)));
        m_drive.Key(WXK_RIGHT);
        EXPECT_TRUE(ProgramDriver::Until([&] { return tree.IsExpanded(item); }, 2000))
            << tree.GetItemText(item) << " did not open";
        ProgramDriver::Settle(5);
    }

    // The grid's row whose label is the translation of label.
    static wxPGProperty* RowOf(wxPropertyGrid& grid, const char* label)
    {
        return grid.GetPropertyByLabel(wxGetTranslation(wxString::FromUTF8(label)));
    }
};

// The rows of "Allgemein" and the tree of what can be logged show whole.
TEST_P(SettingsDialogTexts, DataLoggingShowsItsLabelsWhole)
{
    ASSERT_TRUE(NewProjectWith(GetParam()));
    InMenuDialog(ID_DATENLOGGING, "Datenlogging", [&](wxDialog& dialog) {
        wxWindow* general = nullptr;
        for (wxWindow* window : DescendantsOf(&dialog))
            if (auto* book = wxDynamicCast(window, wxNotebook))
                for (size_t i = 0; i < book->GetPageCount(); ++i)
                    if (book->GetPageText(i) == wxGetTranslation("Allgemein"))
                        general = book->GetPage(i);
        ASSERT_TRUE(general) << "no page \"Allgemein\"";
        ASSERT_TRUE(ShowPageOf(*general));
        // Each group of the tree opened, and the first of its members that
        // has members of its own: the scroll bar comes, and the deepest
        // items show.
        wxTreeCtrl* tree = nullptr;
        for (wxWindow* window : DescendantsOf(&dialog))
            if (!tree)
                tree = wxDynamicCast(window, wxTreeCtrl);
        ASSERT_TRUE(tree);
        std::vector<wxTreeItemId> groups;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId group = tree->GetFirstChild(tree->GetRootItem(), cookie); group.IsOk();
             group = tree->GetNextChild(tree->GetRootItem(), cookie))
            groups.push_back(group);
        for (const wxTreeItemId& group : groups) {
            Open(*tree, group);
            wxTreeItemIdValue inner;
            for (wxTreeItemId member = tree->GetFirstChild(group, inner); member.IsOk();
                 member = tree->GetNextChild(group, inner))
                if (tree->ItemHasChildren(member)) {
                    Open(*tree, member);
                    break;
                }
        }
        ExpectWhole(dialog, "data-logging");
    });
    CloseDeviceProject();
    if (!English())
        AgainInEnglish();
}

// The temporary passwords' dialog, opened with the "..." button of its row
// in the device settings.
TEST_P(SettingsDialogTexts, TemporaryPasswordsShowTheirBoxTitleWhole)
{
    ASSERT_TRUE(NewProjectWith(GetParam()));
    InMenuDialog(ID_GERAETE_EINST, "Geräteeinstellungen", [&](wxDialog& dialog) {
        wxPropertyGrid* grid = ShownGrid(dialog);
        ASSERT_TRUE(grid);
        wxPGProperty* row = RowOf(*grid, "Temporäre Kennwörter");
        ASSERT_TRUE(row) << "no row \"Temporäre Kennwörter\"";
        // A click on the row's value selects it and shows its button.
        grid->EnsureVisible(row);
        ProgramDriver::Settle(5);
        const wxRect rect = grid->GetPropertyRect(row, row);
        m_drive.ClickScreen(grid->ClientToScreen(grid->CalcScrolledPosition(
            wxPoint(grid->GetSplitterPosition() + grid->FromDIP(20), rect.y + rect.height / 2))));
        ProgramDriver::Until([&] {
            wxWindow* button = grid->GetEditorControlSecondary();
            return grid->GetSelection() == row && button && button->IsShownOnScreen();
        });
        wxWindow* button = grid->GetEditorControlSecondary();
        ASSERT_TRUE(button) << "the row shows no button";
        bool checked = false;
        pelkotest::ModalAnswers answers;
        answers.Then([&](wxDialog* passwords) {
            checked = true;
            ExpectWhole(*passwords, "temporary-passwords");
            return int(wxID_CANCEL);
        });
        m_drive.ClickScreen(button->GetScreenRect().GetPosition() + button->GetSize() / 2);
        ProgramDriver::Until([&] { return checked && !answers.Remaining(); }, 5000);
        ProgramDriver::Settle(10);
        EXPECT_TRUE(checked) << "the button opened no dialog";
    });
    CloseDeviceProject();
    if (!English())
        AgainInEnglish();
}

INSTANTIATE_TEST_SUITE_P(Devices, SettingsDialogTexts, ::testing::Values(SettingsRgl700, SettingsMoza6),
                         programtest::DeviceTestName);

} // namespace
