// Every dialog of every device shows its texts whole and no control over
// another: the dialog of each entry of the device's catalogue placed on the
// drawing and opened as a double click opens it, and each dialog of the
// settings menu, every notebook page of them, in German and then in a run
// of the program whose settings choose English. Each device is one test;
// layout-check.sh runs every device's, several beside each other.
#include "GestureJourney.h"
#include "LayoutCheck.h"

#include "project/ZoNewDocumentDialog.h"
#include "shell/FrameApp.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/mastertool/d2aMasterDrawBase.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/treectrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using programtest::ProgramDriver;

namespace
{

// Set in the second run, which is in English.
constexpr char EnglishLayoutRun[] = "PELKO_ENGLISH_LAYOUT_RUN";

bool AnyModal()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = wxDynamicCast(window, wxDialog); dialog && dialog->IsModal())
            return true;
    return false;
}

class LayoutCheck : public programtest::GestureJourney, public ::testing::WithParamInterface<int>
{
protected:
    // The answer that checks a dialog in its loop and cancels it; a message
    // box (the connection report that asks first) is answered OK.
    pelkotest::ModalAnswers::Answer Checked(const std::string& where)
    {
        return [this, where](wxDialog* dialog) {
            if (wxDynamicCast(dialog, wxMessageDialog))
                return int(wxID_OK);
            ++m_dialogs;
            const auto shot = [&](const std::string& page) {
                std::string name = "layout-" + where + page;
                for (char& c : name)
                    if (!std::isalnum(static_cast<unsigned char>(c)))
                        c = '_';
                m_drive.Shot(name, dialog);
            };
            for (const std::string& fault : programtest::LayoutFaults(*dialog, shot))
                ADD_FAILURE() << where << ", dialog \"" << dialog->GetTitle() << "\": " << fault;
            return int(wxID_CANCEL);
        };
    }
    void Element(const programtest::CatalogueEntry& entry);
    void SettingsMenu();

    size_t m_dialogs = 0;
};

void LayoutCheck::Element(const programtest::CatalogueEntry& entry)
{
    const std::string where = entry.kind + " \"" + entry.label.utf8_string() + "\" (" + entry.className + ")";
    SCOPED_TRACE(where);
    d2aCanvasObject* element = PlaceEntry(entry.label, Middle());
    if (!element) {
        ADD_FAILURE() << where << " was not placed";
        return;
    }
    // The edit a double click starts, without the double click's wait for
    // a click of its own: the layout is what is looked at here, and the
    // gesture table double-clicks every kind.
    auto* tools = wxDynamicCast(m_drive.Part()->GetCanvasToolContr(), d2aStToolContr);
    auto* master = tools ? wxDynamicCast(tools->GetFirstTool(), d2aMasterDrawBase) : nullptr;
    ASSERT_TRUE(master) << "no master tool in the drawing";
    if (entry.kind == "signal") {
        // Signals are edited together, from the one double-clicked.
        std::string report;
        DoubleClickAnswered(CentreOf(*element), Checked(where), &report);
        m_drive.AwaitClickOfItsOwn();
    } else {
        pelkotest::ModalAnswers answers;
        answers.Then(Checked(where)).Then(Checked(where));
        master->PushEditTool(element);
        // Some entries have no dialog; one that opens may take long to be
        // built and checked on a loaded machine.
        if (ProgramDriver::Until([&] { return answers.Shown() > 0; }, 1500))
            ProgramDriver::Until([&] { return !AnyModal(); }, 20000);
        ProgramDriver::Settle(2);
    }
    // Out of the way of the next entry: the placing taken back.
    History()->Undo();
    ProgramDriver::Settle(2);
    EXPECT_FALSE(OnDrawing(element)) << where << " was left on the drawing";
}

void LayoutCheck::SettingsMenu()
{
    wxMenu* menu = m_drive.Frame().GetSettingsMenu();
    ASSERT_TRUE(menu);
    std::vector<std::pair<int, wxString>> items;
    for (wxMenuItem* item : menu->GetMenuItems())
        if (!item->IsSeparator() && !item->IsSubMenu())
            items.emplace_back(item->GetId(), item->GetItemLabelText());
    for (const auto& [id, label] : items) {
        SCOPED_TRACE("Einstellungen > " + label.utf8_string());
        pelkotest::ModalAnswers answers;
        for (int i = 0; i < 3; ++i)
            answers.Then(Checked("Einstellungen > " + label.utf8_string()));
        Menu(id);
        ProgramDriver::Settle(5);
    }
}

TEST_P(LayoutCheck, EveryDialogShowsItsTextsWhole)
{
    const bool english = std::getenv(EnglishLayoutRun) != nullptr;
    const ZoNewDocumentDialog::DeviceType& device = ZoNewDocumentDialog::DeviceTypes().at(size_t(GetParam()));
    SCOPED_TRACE(std::string(device.label) + (english ? " in English" : " in German"));
    wxStopWatch watch;
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(device.type));
    wxTreeCtrl* tree = m_drive.CatalogueTree();
    ASSERT_TRUE(tree);
    const std::vector<programtest::CatalogueEntry> entries = programtest::CatalogueEntries(*tree);
    ASSERT_FALSE(entries.empty());
    for (const programtest::CatalogueEntry& entry : entries)
        Element(entry);
    SettingsMenu();
    CloseDeviceProject();
    std::printf("[ layout   ] %s%s: %zu entries, %zu dialogs in %.1f s\n", device.label,
                english ? " (English)" : "", entries.size(), m_dialogs, watch.Time() / 1000.0);
    EXPECT_GE(m_dialogs, entries.size() / 2) << "few of the entries opened a dialog";
    if (english)
        return;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    RunAgainInEnglish(name.c_str(), EnglishLayoutRun);
}

INSTANTIATE_TEST_SUITE_P(Devices, LayoutCheck, ::testing::Range(0, int(ZoNewDocumentDialog::DeviceTypes().size())),
                         programtest::DeviceTestName);

} // namespace
