// The grids on the notebook pages of the dialogs with pages (the settings
// menu's and those of elements with bus settings, of outputs, devices and
// functions) show their row labels whole on every page, the page chosen by
// a click on its tab, on a machine slow to show the dialog: the grid itself
// widens its label column only when it gets its first size soon after it
// was made, so a column that the dialog does not fit to the labels of that
// grid stays as narrow as the small grid had it.
#include "GestureJourney.h"

#include "project/ZoNewDocumentDialog.h"
#include "shell/FrameApp.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/notebook.h>
#include <wx/propgrid/propgrid.h>
#include <wx/utils.h>

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

using programtest::ProgramDriver;

namespace
{

// A dialog that the menu command opens with the device's project, or, with
// no command, the dialog of the catalogue entry placed on its drawing.
struct PagedDialog {
    const char* device;
    int menu;
    const char* entry;
    const char* test;

    friend void PrintTo(const PagedDialog& paged, std::ostream* out)
    {
        *out << paged.device << " " << paged.entry;
    }
};

const PagedDialog pagedDialogs[] = {
    {"RGL500", ID_DATENLOGGING, "CAN-Datenlogging", "RGL500_DataLogging"},
    {"RGL700", ID_DATENLOGGING, "Datenlogging", "RGL700_DataLogging"},
    {"HVB30_MBUS", ID_DATENLOGGING, "Datenlogging", "HVB30_MBUS_DataLogging"},
    {"MOZA6", ID_DATENLOGGING, "Datenlogging", "MOZA6_DataLogging"},
    {"RGL700", ID_GERAETE_EINST, "Geräteeinstellungen", "RGL700_Device"},
    {"HVB30_MBUS", ID_GERAETE_EINST, "Geräteeinstellungen", "HVB30_MBUS_Device"},
    {"BRIX4_KNX", ID_GERAETE_EINST, "Geräteeinstellungen", "BRIX4_KNX_Device"},
    {"RGL300_MODB", ID_GERAETE_EINST, "Geräteeinstellungen", "RGL300_MODB_Device"},
    {"RGL700", 0, "Ausgang", "RGL700_Output"},
    {"RGL700", 0, "CAN-Eingang", "RGL700_CanInput"},
    {"RGL700", 0, "BRENVIK3", "RGL700_VexaDevice"},
    {"RGL700", 0, "Vergleichsfunktion", "RGL700_Function"},
    {"RGL700", 0, "Heizkreisregelung", "RGL700_FunctionTable"},
    {"RGL300_MODB", 0, "Modbus-Eingang", "RGL300_MODB_ModbusInput"},
};

// Stands for a loaded machine: the time from making a dialog to showing it
// is well past the grid's own moment of fitting its labels.
class SlowToShow : public wxModalDialogHook
{
public:
    SlowToShow() { Register(); }
    ~SlowToShow() override { Unregister(); }

protected:
    int Enter(wxDialog*) override
    {
        wxMilliSleep(400);
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
};

class PageGridLabels : public programtest::GestureJourney, public ::testing::WithParamInterface<PagedDialog>
{
protected:
    static int DeviceNumber(const std::string& name)
    {
        const int count = int(ZoNewDocumentDialog::DeviceTypes().size());
        for (int n = 0; n < count; ++n)
            if (programtest::DeviceTestName(::testing::TestParamInfo<int>(n, size_t(n))) == name)
                return n;
        return -1;
    }

    // The label of the grid's top rows that needs the most room, when its
    // column cuts it; empty when every label shows whole.
    static std::string WidestCut(wxPropertyGrid& grid)
    {
        wxPGProperty* widest = nullptr;
        int needs = 0;
        for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) {
            wxPGProperty* row = *it;
            if (row->IsCategory() || !(row->GetParent()->IsRoot() || row->GetParent()->IsCategory()))
                continue;
            const int text = grid.GetTextExtent(row->GetLabel()).x;
            if (!widest || text > needs)
                widest = row, needs = text;
        }
        needs += grid.GetMarginWidth() + 4;
        const int column = grid.GetSplitterPosition();
        if (!widest || needs <= column)
            return std::string();
        return "\"" + widest->GetLabel().utf8_string() + "\" needs " + std::to_string(needs) +
               " pixels, its column has " + std::to_string(column);
    }

    static std::string ShotName(const PagedDialog& paged, const std::string& page)
    {
        std::string name = std::string("page-grid-labels-") + paged.test + "-" + page;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-')
                c = '_';
        return name;
    }

    // The label of the notebook page the window lies on.
    static std::string PageOf(wxWindow& window)
    {
        for (wxWindow* page = &window; page && !page->IsTopLevel(); page = page->GetParent())
            if (auto* book = wxDynamicCast(page->GetParent(), wxNotebook))
                return book->GetPageText(size_t(book->FindPage(page))).utf8_string();
        return "(no page)";
    }
};

TEST_P(PageGridLabels, EveryPageShowsItsLabelsWhole)
{
    const PagedDialog& paged = GetParam();
    const int device = DeviceNumber(paged.device);
    ASSERT_GE(device, 0) << "no device " << paged.device;
    ASSERT_TRUE(NewProjectWith(device));
    const wxString entry = wxGetTranslation(wxString::FromUTF8(paged.entry));
    d2aCanvasObject* element = paged.menu ? nullptr : PlaceEntry(entry, Middle());
    ASSERT_TRUE(paged.menu || element) << "nothing was placed";
    bool ran = false;
    const auto drive = [&](wxDialog& dialog) {
        ran = true;
        std::vector<wxPropertyGrid*> grids;
        for (wxWindow* window : DescendantsOf(&dialog))
            if (auto* grid = wxDynamicCast(window, wxPropertyGrid))
                grids.push_back(grid);
        EXPECT_FALSE(grids.empty()) << paged.entry << " shows no grid";
        for (wxPropertyGrid* grid : grids) {
            const std::string page = PageOf(*grid);
            if (!ShowPageOf(*grid)) {
                ADD_FAILURE() << paged.entry << " > " << page << ": the grid does not show";
                continue;
            }
            const std::string cut = WidestCut(*grid);
            if (cut.empty())
                continue;
            ADD_FAILURE() << paged.entry << " > " << page << ": the row " << cut;
            m_drive.Shot(ShotName(paged, page), &dialog);
        }
        EndDialogBy(dialog, Ending::Cancel);
    };
    SlowToShow slow;
    if (element) {
        DriveDialog(*element, drive);
    } else {
        pelkotest::ModalAnswers answers;
        answers.Then(Driven(drive));
        Menu(paged.menu);
        ProgramDriver::Until([&] { return ran && !answers.Remaining(); }, 20000);
        ProgramDriver::Settle(10);
    }
    EXPECT_TRUE(ran) << paged.entry << " did not open";
    CloseDeviceProject();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, PageGridLabels, ::testing::ValuesIn(pagedDialogs),
                         [](const ::testing::TestParamInfo<PagedDialog>& info) { return info.param.test; });

} // namespace
