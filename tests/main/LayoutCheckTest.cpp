// Every dialog of every device shows its texts whole and no control over
// another: the dialog of each entry of the device's catalogue placed on the
// drawing and opened as a double click opens it, and each dialog of the
// settings menu, every notebook page of them, in German and then in a run
// of the program whose settings choose English. Each device is one test;
// layout-check.sh runs every device's, several beside each other.
#include "LayoutCheck.h"
#include "GestureJourney.h"
#include "TestEnvironment.h"

#include "Rgl700/bus/DataCANDlg.h"
#include "Rgl700/simulation/Q9Simulation.h"
#include "Rgl700/simulation/SimDisplayObj.h"
#include "Rgl700/simulation/ZoSimulationEdit.h"
#include "common/ConfigPelko.h"
#include "common/ZOComboBox.h"
#include "editing/ZoMasterTools/ZoMaster12.h"
#include "project/ZoNewDocumentDialog.h"
#include "shell/FrameApp.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/mastertool/d2aMasterDrawBase.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>

#include <wx/dialog.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/settings.h>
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
// "de" checks a device in German only, "en" in English only (each a test
// entry of its own, so that one entry stays short on a loaded machine);
// unset, the German run is followed by the English one.
constexpr char LayoutLanguage[] = "PELKO_LAYOUT_LANGUAGE";
// A comma-separated list of catalogue entries (German labels): only those
// are opened, for a short run by hand.
constexpr char LayoutEntries[] = "PELKO_LAYOUT_ENTRIES";

// Whether the desktop's theme is dark: its window text lighter than its
// window.
bool DarkTheme()
{
    const auto luminance = [](const wxColour& c) {
        return 0.299 * c.Red() + 0.587 * c.Green() + 0.114 * c.Blue();
    };
    return luminance(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)) >
           luminance(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
}

// Whether the entry is one to open.
bool ChosenEntry(const programtest::CatalogueEntry& entry)
{
    const char* chosen = std::getenv(LayoutEntries);
    if (!chosen || !*chosen)
        return true;
    const wxArrayString labels = wxSplit(wxString::FromUTF8(chosen), ',');
    for (const wxString& label : labels)
        if (wxGetTranslation(label) == entry.label)
            return true;
    return false;
}

std::string ChosenLayoutLanguage()
{
    const char* language = std::getenv(LayoutLanguage);
    return language ? language : "";
}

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
    void DarkThemeDialogs();
    void SimulationPopups();
    void CheckPopup(ZoSimDisplayObject& display, const std::string& where);
    ZoMaster12* Master();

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

// Under a dark theme also the dialogs whose fixed colours met it: the
// global designations with their hint, and the line and fill of a chosen
// element with its toggles.
void LayoutCheck::DarkThemeDialogs()
{
    {
        pelkotest::ModalAnswers answers;
        answers.Then(Checked("Extras > Globale benutzerdef. Bezeichnungen"));
        Menu(ID_GLOBAL_BEZEICHNUNGEN);
        ProgramDriver::Until([&] { return answers.Shown() == 1; }, 5000);
        ProgramDriver::Settle(5);
    }
    d2aCanvasObject* input = PlaceEntry(wxGetTranslation("Eingang"), Middle());
    ASSERT_TRUE(input) << "no input was placed";
    m_drive.AwaitClickOfItsOwn();
    ASSERT_TRUE(m_drive.ClickAt(CentreOf(*input).m_x, CentreOf(*input).m_y));
    ProgramDriver::Settle(10);
    {
        pelkotest::ModalAnswers answers;
        answers.Then(Checked("Objekt > Linie und Füllung"));
        Menu(CmdMenu_Selected_SetExtStyle().GetId());
        EXPECT_TRUE(ProgramDriver::Until([&] { return answers.Shown() == 1; }, 5000))
            << "no line and fill came";
        ProgramDriver::Settle(5);
    }
    History()->Undo();
    ProgramDriver::Settle(2);
}

ZoMaster12* LayoutCheck::Master()
{
    auto* tools = wxDynamicCast(m_drive.Part()->GetCanvasToolContr(), d2aStToolContr);
    return tools ? wxDynamicCast(tools->GetFirstTool(), ZoMaster12) : nullptr;
}

// The popup a click on the display opens, checked as a dialog is, then
// closed by a click on the paper.
void LayoutCheck::CheckPopup(ZoSimDisplayObject& display, const std::string& where)
{
    SCOPED_TRACE(where);
    ZoMaster12* master = Master();
    ASSERT_TRUE(master) << "no master tool in the drawing";
    const wxPoint2DDouble at = CentreOf(display);
    m_drive.ClickAt(at.m_x, at.m_y);
    const auto shown = [master] {
        ZoSimulationEdit* popup = master->GetSimEditDialog();
        return popup && popup->IsShownOnScreen();
    };
    ASSERT_TRUE(ProgramDriver::Until(shown, 3000)) << "a click on the value opened no popup";
    ProgramDriver::Settle(5);
    ZoSimulationEdit& popup = *master->GetSimEditDialog();
    ++m_dialogs;
    for (const std::string& fault : programtest::LayoutFaults(popup))
        ADD_FAILURE() << where << ": " << fault;
    m_drive.Shot("layout-" + where, &popup);
    ClickEmptyPaper();
    EXPECT_TRUE(ProgramDriver::Until([master] { return !master->GetSimEditDialog(); }, 3000))
        << "the popup stayed after a click on the paper";
}

// The popups of a run, opened with a click on the value an element shows:
// an input, whose unit is its own, and a bus input, whose unit the user
// chooses. The stand-in simulator reads back bytes of 01: each value is
// 1684300.9, as long as a value of a run gets.
void LayoutCheck::SimulationPopups()
{
    auto* device = wxDynamicCast(Device(), RGL700);
    if (!device)
        return;
    // The stand-in, installed for this check alone.
    struct Installed {
        ConfigPelko& settings = *ConfigPelko::Get();
        const wxString location = settings.m_simInstallLocation;
        const int32_t major = settings.m_simMajorVersion;
        const int32_t minor = settings.m_simMinorVersion;
        Installed()
        {
            settings.m_simInstallLocation = PELKO_SIM_DIR;
            settings.m_simMajorVersion = 1;
            settings.m_simMinorVersion = 38;
        }
        ~Installed()
        {
            settings.m_simInstallLocation = location;
            settings.m_simMajorVersion = major;
            settings.m_simMinorVersion = minor;
            unsetenv("PELKO_SIM_SCRIPT");
        }
    } installed;
    const wxRect2DDouble seen = ZoomedIn();
    const double row = seen.m_y + seen.m_height / 2;
    d2aCanvasObject* input = PlaceEntry(wxGetTranslation("Eingang"), {seen.m_x + seen.m_width / 4, row});
    d2aCanvasObject* bus = PlaceEntry(wxGetTranslation("CAN-Eingang"), {seen.m_x + seen.m_width * 0.6, row});
    ASSERT_TRUE(input && bus) << "the input and the bus input were not placed";
    DriveDialog(*input, [this](wxDialog& dialog) {
        AnalogInputOne(dialog);
        EndDialogBy(dialog, Ending::Ok);
    });
    DriveDialog(*bus, [this](wxDialog& dialog) {
        auto* can = dynamic_cast<r700CANDlgBase*>(&dialog);
        ASSERT_TRUE(can) << "another dialog came: " << dialog.GetTitle();
        pelkotest::Choose(can->GetTypChoice(), wxEVT_COMBOBOX,
                          can->GetTypChoice()->FindString(wxGetTranslation("Analog")));
        pelkotest::Choose(can->GetNrChoice(), wxEVT_COMBOBOX, 0);
        wxPropertyGrid* grid = can->GetPGParam();
        wxPGProperty* node = grid->GetPropertyByName(wxGetTranslation("Knotennummer"));
        ASSERT_TRUE(node);
        pelkotest::ChooseRow(*grid, node, "1");
        EndDialogBy(dialog, Ending::Ok);
    });
    Q9Simulation& simulation = device->GetSimulation();
    std::string readBack;
    for (size_t i = 0; i < simulation.GetReadBackLength(); ++i)
        readBack += "01";
    setenv("PELKO_SIM_SCRIPT", ("readback=" + readBack).c_str(), 1);
    m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), ID_SIMULATION);
    ASSERT_TRUE(ProgramDriver::Until([&] { return simulation.IsRunning(); }, 10000))
        << "the run did not start";
    std::vector<ZoSimDisplayObject*> displays;
    for (const d2aCanvasObjectPtr& child : *DeviceRoot()->GetChildObjectList())
        if (auto* display = wxDynamicCast(child.Get(), ZoSimDisplayObject))
            displays.push_back(display);
    EXPECT_EQ(displays.size(), 2u) << "the input and the bus input show no value each";
    for (size_t i = 0; i < displays.size(); ++i)
        CheckPopup(*displays[i], "simulation-popup-" + std::to_string(i + 1));
    m_drive.ClickTool(m_drive.Frame().GetFileToolBar(), ID_SIMULATION);
    EXPECT_TRUE(ProgramDriver::Until([&] { return !simulation.IsRunning(); }, 5000))
        << "the run did not stop";
    unsetenv("PELKO_SIM_SCRIPT");
}

TEST_P(LayoutCheck, EveryDialogShowsItsTextsWhole)
{
    const bool english = std::getenv(EnglishLayoutRun) != nullptr;
    const std::string language = ChosenLayoutLanguage();
    ASSERT_TRUE(language.empty() || language == "de" || language == "en")
        << LayoutLanguage << " takes de or en, not " << language;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(test->test_suite_name()) + "." + test->name();
    if (!english && language == "en") {
        RunAgainInEnglish(name.c_str(), EnglishLayoutRun);
        return;
    }
    const ZoNewDocumentDialog::DeviceType& device = ZoNewDocumentDialog::DeviceTypes().at(size_t(GetParam()));
    const char* locale = pelkotest::TestEnvironment::ChosenLocale();
    const std::string under = locale ? std::string(" under ") + locale : std::string();
    SCOPED_TRACE(std::string(device.label) + (english ? " in English" : " in German") + under);
    wxStopWatch watch;
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(device.type));
    wxTreeCtrl* tree = m_drive.CatalogueTree();
    ASSERT_TRUE(tree);
    const std::vector<programtest::CatalogueEntry> entries = programtest::CatalogueEntries(*tree);
    ASSERT_FALSE(entries.empty());
    size_t opened = 0;
    for (const programtest::CatalogueEntry& entry : entries)
        if (ChosenEntry(entry)) {
            Element(entry);
            ++opened;
        }
    SettingsMenu();
    SimulationPopups();
    for (const std::string& fault : programtest::ToolPictureFaults(m_drive.Frame()))
        ADD_FAILURE() << "the main window: " << fault;
    // The dialogs of the device's own fixed colours, and the line and fill
    // once.
    if (DarkTheme() && wxDynamicCast(Device(), RGL700))
        DarkThemeDialogs();
    CloseDeviceProject();
    std::printf("[ layout   ] %s%s%s: %zu entries, %zu dialogs in %.1f s\n", device.label,
                english ? " (English)" : "", under.c_str(), entries.size(), m_dialogs, watch.Time() / 1000.0);
    EXPECT_GE(m_dialogs, opened / 2) << "few of the entries opened a dialog";
    if (english || language == "de")
        return;
    RunAgainInEnglish(name.c_str(), EnglishLayoutRun);
}

INSTANTIATE_TEST_SUITE_P(Devices, LayoutCheck,
                         ::testing::Range(0, int(ZoNewDocumentDialog::DeviceTypes().size())),
                         programtest::DeviceTestName);

} // namespace
