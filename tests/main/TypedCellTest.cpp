// A value typed into a cell of a dialog's grid and left there without
// Enter, as users do: the dialog's confirming button takes it, Abbrechen and
// Escape drop it, and none of the three ends the program.
#include "GestureJourney.h"

#include "Rgl700/bus/DataCANDlg.h"
#include "Rgl700/bus/DataModbusDlg.h"
#include "Rgl700/io/DataEingangDlg.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOComboBox.h"
#include "shell/FrameApp.h"

#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/propgrid/propgrid.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace
{

using programtest::ProgramDriver;
using programtest::GestureJourney;

// The page of that title shown, as a click on its tab shows it.
void ShowPage(wxDialog& dialog, const wxString& title)
{
    // Looks only at the dialog's direct children, and the title must match the tab's text exactly,
    // so callers pass it already translated. The first match ends the search.
    for (wxWindow* child : dialog.GetChildren())
        if (auto* book = wxDynamicCast(child, wxNotebook))
            for (size_t page = 0; page < book->GetPageCount(); ++page)
                if (book->GetPageText(page) == title) {
                    book->SetSelection(page);
                    ProgramDriver::Settle(5);
                    return;
                }
    // A non-fatal failure: the caller runs on with whatever page is showing, and its own checks on
    // the grid and the row follow.
    ADD_FAILURE() << "\"" << dialog.GetTitle() << "\" has no page " << title;
}

// Adds to the journey a way into dialogs opened from the menu, and the Modbus dialog's preparation
// that both openings of the first test share.
class TypedCell : public programtest::GestureJourney
{
protected:
    // The dialog the menu command opens, driven from inside its loop.
    size_t DriveMenuDialog(int id, std::function<void(wxDialog&)> drive)
    {
        // The answer has to be queued before the menu command runs, since the command's modal loop
        // is where it gets used. The wait afterwards is bounded, so a dialog that never comes
        // shows up as a wrong count for the caller and not as a hang.
        pelkotest::ModalAnswers answers;
        answers.Then(Driven(std::move(drive)));
        Menu(id);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
        ProgramDriver::Settle(10);
        return answers.Shown();
    }
    // Eingang 1 of the Modbus dialog shown, analog.
    static wxPropertyGrid* AnalogInputOne(wxDialog& dialog)
    {
        auto* modbus = dynamic_cast<r700ModbusEinDlg*>(&dialog);
        // EXPECT and an explicit return, because the fatal ASSERT macros only compile in functions
        // returning void.
        EXPECT_TRUE(modbus) << "another dialog came: " << dialog.GetTitle();
        if (!modbus)
            return nullptr;
        // The channel is chosen before the grid is handed out, so callers look up their rows with
        // input 1 already selected.
        pelkotest::Choose(modbus->GetNrChoice(), wxEVT_COMBOBOX, 1);
        return modbus->GetPGParam();
    }
};

TEST_F(TypedCell, ModbusAddressTypedWithoutEnterIsTakenByTheButtonAndDroppedByCancelAndEscape)
{
    ASSERT_TRUE(NewProjectWith(10)); // RGL300-MODB
    d2aCanvasObject* element = PlaceEntry("Modbus-Eingang", Middle());
    ASSERT_TRUE(element);
    // Ok has to come last. Cancel and Escape leave the stored address alone, so all three rounds
    // start from the same value; after Ok it is 4321, and the check that the old value differs
    // from 4321 would fail in any later round.
    for (const Ending ending : {Ending::Cancel, Ending::Escape, Ending::Ok}) {
        SCOPED_TRACE(NameOf(ending));
        int32_t before = -1;
        EXPECT_EQ(DriveDialog(*element,
                              [&](wxDialog& dialog) {
                                  wxPropertyGrid* grid = AnalogInputOne(dialog);
                                  ASSERT_TRUE(grid);
                                  pelkotest::ChooseRow(*grid, grid->GetPropertyByName("Typ-Master"),
                                                       wxGetTranslation("Analog"));
                                  wxPGProperty* address = grid->GetPropertyByName("Adresse");
                                  // Read before typing, as this is the value that Cancel and
                                  // Escape must bring back.
                                  before = GestureJourney::HeldBy(address);
                                  ASSERT_NE(before, 4321);
                                  if (TypeIntoRow(*grid, address, "4321")) {
                                      EndDialogBy(dialog, ending);
                                  }
                              }),
                  1u);
        int32_t shown = -1;
        // The dialog is opened a second time because only a fresh one shows what the element
        // stored, not what the closed grid still held. It is ended with wxID_CANCEL so that
        // looking changes nothing.
        DriveDialog(*element, [&](wxDialog& dialog) {
            if (wxPropertyGrid* grid = AnalogInputOne(dialog))
                shown = GestureJourney::HeldBy(grid->GetPropertyByName("Adresse"));
            dialog.EndModal(wxID_CANCEL);
        });
        EXPECT_EQ(shown, ending == Ending::Ok ? 4321 : before) << "the address the dialog shows again";
    }
    CloseDeviceProject();
}

// A value typed into a row and confirmed with OK alone, where the dialogs
// lost it.
struct KeptCase {
    const char* name;
    int device;
    // The catalogue entry whose element's dialog it is, or none for the
    // device settings of the menu.
    const char* entry;
    // The notebook page holding the row, or null where the dialog is used as it opens.
    const char* page;
    const char* row;
    const char* typed;
    // What the user does first, so that the row takes values.
    void (*prepare)(wxDialog&);
    // A click on the grid below its rows before OK.
    bool clickBelow = false;
};

// GoogleTest finds this by its name and prints the case's name in its messages instead of the
// struct's bytes.
void PrintTo(const KeptCase& kept, std::ostream* out)
{
    *out << kept.name;
}

// Eingang 1 in the dialog of an element that stands for no channel yet.
void ChannelOne(wxDialog& dialog)
{
    // The kind of dialog decides the steps: a CAN dialog gets type, number and node number 1, an
    // input dialog gets its number and then the type Analog.
    if (auto* can = dynamic_cast<r700CANDlgBase*>(&dialog)) {
        pelkotest::Choose(can->GetTypChoice(), wxEVT_COMBOBOX, 2);
        pelkotest::Choose(can->GetNrChoice(), wxEVT_COMBOBOX, 1);
        pelkotest::ChangeRow(*can->GetPGParam(), can->GetPGParam()->GetPropertyByName("Knotennummer"), long(1));
    } else if (auto* input = dynamic_cast<r700EingangDlg*>(&dialog)) {
        pelkotest::Choose(input->GetAuswahl(), wxEVT_COMBOBOX, 1);
        wxPropertyGrid* grid = input->GetPGParam();
        pelkotest::ChooseRow(*grid, grid->GetPropertyByName("Typ"), wxGetTranslation("Analog"));
    } else {
        ADD_FAILURE() << "no channel list in " << dialog.GetTitle();
    }
}

// The telegram limit switched on.
void Limited(wxDialog& dialog)
{
    // Takes the grid on display, so the page must already be shown when this runs.
    wxPropertyGrid* grid = GestureJourney::ShownGrid(dialog);
    ASSERT_TRUE(grid);
    pelkotest::ChangeRow(*grid, grid->GetPropertyByName("TeBgr"), long(1));
}

class TypedCellKept : public TypedCell, public ::testing::WithParamInterface<KeptCase>
{
};

TEST_P(TypedCellKept, OkTakesTheValueTypedWithoutEnter)
{
    const KeptCase& kept = GetParam();
    ASSERT_TRUE(NewProjectWith(kept.device));
    // A null element is what sends the drive helper below through the menu instead of the
    // element's own dialog.
    d2aCanvasObject* element = kept.entry ? PlaceEntry(wxGetTranslation(kept.entry), Middle()) : nullptr;
    if (kept.entry) {
        ASSERT_TRUE(element);
    }
    auto drive = [&](std::function<void(wxDialog&)> step) {
        return element ? DriveDialog(*element, step) : DriveMenuDialog(ID_GERAETE_EINST, step);
    };

    int32_t wanted = -1;
    EXPECT_EQ(drive([&](wxDialog& dialog) {
                  if (kept.page)
                      ShowPage(dialog, wxGetTranslation(kept.page));
                  kept.prepare(dialog);
                  wxPropertyGrid* grid = GestureJourney::ShownGrid(dialog);
                  ASSERT_TRUE(grid);
                  auto* row = dynamic_cast<WertProperty*>(grid->GetPropertyByName(kept.row));
                  ASSERT_TRUE(row) << kept.row;
                  ASSERT_TRUE(row->IsContentEnabled()) << kept.row;
                  // The row itself converts the text, so the test compares the number the row
                  // holds and need not know how the row represents it.
                  ASSERT_TRUE(row->GetEditWert().GetWertFromString(kept.typed, wanted));
                  // Without this, a row already holding the value would pass even if OK dropped
                  // the typing.
                  ASSERT_NE(GestureJourney::HeldBy(row), wanted);
                  if (!TypeIntoRow(*grid, row, kept.typed))
                      return;
                  if (kept.clickBelow) {
                      // The rectangle spans all rows from first to last; the point lies 20 pixels
                      // under its bottom edge, halfway across. It is then converted from scrolled
                      // to client to screen coordinates, as the click needs the last.
                      const wxRect rows = grid->GetPropertyRect(grid->wxPropertyGridInterface::GetFirst(), grid->GetLastItem());
                      const wxPoint below = grid->CalcScrolledPosition(wxPoint(rows.width / 2, rows.GetBottom() + 20));
                      ASSERT_LT(below.y, grid->GetClientSize().y) << "the grid has no room below its rows";
                      m_drive.ClickScreen(grid->ClientToScreen(below));
                  }
                  EndDialogBy(dialog, Ending::Ok);
              }),
              1u);
    int32_t shown = -1;
    drive([&](wxDialog& dialog) {
        // The page is chosen again for the new dialog, but the preparation is not repeated: the
        // row must show the value from what OK stored.
        if (kept.page)
            ShowPage(dialog, wxGetTranslation(kept.page));
        if (wxPropertyGrid* grid = GestureJourney::ShownGrid(dialog))
            shown = GestureJourney::HeldBy(grid->GetPropertyByName(kept.row));
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(shown, wanted) << kept.row << " shown again";
    CloseDeviceProject();
}

// The KNX row runs twice with the same value 25, once with OK directly and once with the click
// below the rows first. The names become part of the test names, so each must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(Dialogs, TypedCellKept,
                         ::testing::Values(KeptCase{"KnxTelegrams", 8, nullptr, "KNX-Bus", "MaxTe", "25", Limited},
                                           KeptCase{"KnxTelegramsClickBelow", 8, nullptr, "KNX-Bus", "MaxTe",
                                                    "25", Limited, true},
                                           KeptCase{"SensorCorrection", 1, "Eingang", nullptr,
                                                    "Sensorkorrektur", "2", ChannelOne},
                                           KeptCase{"CanOutputNumber", 1, "CAN-Eingang", nullptr,
                                                    "Ausgangsnummer", "7", ChannelOne}),
                         [](const ::testing::TestParamInfo<KeptCase>& info) { return info.param.name; });

} // namespace
