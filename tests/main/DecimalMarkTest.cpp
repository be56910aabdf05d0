// A decimal value typed with the decimal mark of the other convention, in
// the C locale and in the German one: the field shows the locale's
// separator, and the value is the one typed, never ten times as large.
#include "GestureJourney.h"

#include "Rgl700/io/DataEingangDlg.h"
#include "common/ZOComboBox.h"
#include "model/ZoDrawing.h"
#include "project/ZoPageSetup.h"
#include "shell/ZoCommandProcessor.h"

#include <gtest/gtest.h>
#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include <clocale>
#include <memory>
#include <ostream>

namespace
{

using programtest::ProgramDriver;

struct MarkCase {
    const char* name;
    // The German locale for the program's numbers, or the C one it starts in.
    bool german;
    // What the user types, and what the field then shows.
    const char* typed;
    const char* shown;

    friend void PrintTo(const MarkCase& mark, std::ostream* out) { *out << mark.name; }
};

class DecimalMark : public programtest::GestureJourney, public ::testing::WithParamInterface<MarkCase>
{
protected:
    void SetUp() override
    {
        if (GetParam().german) {
            m_german = std::make_unique<wxLocale>(wxLANGUAGE_GERMAN, wxLOCALE_DONT_LOAD_DEFAULT);
            if (*std::localeconv()->decimal_point != ',')
                GTEST_SKIP() << "no German locale";
        }
    }
    void TearDown() override { m_german.reset(); }
    std::unique_ptr<wxLocale> m_german;
};

wxString WithMark(const wxString& text, bool german)
{
    wxString result = text;
    result.Replace(german ? "." : ",", german ? "," : ".");
    return result;
}

// Eingang 1 of an input element, analog: its sensor correction has one
// decimal in kelvin.
wxPropertyGrid* AnalogInputOne(wxDialog& dialog)
{
    auto* input = dynamic_cast<r700EingangDlg*>(&dialog);
    EXPECT_TRUE(input) << "another dialog came: " << dialog.GetTitle();
    if (!input)
        return nullptr;
    pelkotest::Choose(input->GetAuswahl(), wxEVT_COMBOBOX, 1);
    wxPropertyGrid* grid = input->GetPGParam();
    pelkotest::ChooseRow(*grid, grid->GetPropertyByName("Typ"), wxGetTranslation("Analog"));
    return grid;
}

} // namespace

TEST_P(DecimalMark, SensorCorrectionTakesEitherMark)
{
    const MarkCase& mark = GetParam();
    ASSERT_TRUE(NewProjectWith(1));
    d2aCanvasObject* element = PlaceEntry(wxGetTranslation("Eingang"), Middle());
    ASSERT_TRUE(element);
    EXPECT_EQ(DriveDialog(*element,
                          [&](wxDialog& dialog) {
                              wxPropertyGrid* grid = AnalogInputOne(dialog);
                              ASSERT_TRUE(grid);
                              if (TypeIntoRow(*grid, grid->GetPropertyByName("Sensorkorrektur"), mark.typed,
                                              mark.shown))
                                  EndDialogBy(dialog, Ending::Ok);
                              else
                                  EndDialogBy(dialog, Ending::Cancel);
                          }),
              1u);
    int32_t held = -1;
    wxString shown;
    DriveDialog(*element, [&](wxDialog& dialog) {
        if (wxPropertyGrid* grid = ShownGrid(dialog)) {
            wxPGProperty* row = grid->GetPropertyByName("Sensorkorrektur");
            held = HeldBy(row);
            shown = row ? row->GetValueAsString() : wxString();
        }
        dialog.EndModal(wxID_CANCEL);
    });
    EXPECT_EQ(held, 25) << "2.5 K in tenths";
    EXPECT_TRUE(shown.StartsWith(WithMark("2.5", mark.german))) << shown;
    CloseDeviceProject();
}

TEST_P(DecimalMark, PageMarginTakesEitherMark)
{
    const MarkCase& mark = GetParam();
    ASSERT_TRUE(NewProjectWith(1));
    auto* drawing = wxDynamicCast(m_drive.Part()->GetDrawing(), ZoDrawing);
    ASSERT_TRUE(drawing);
    pelkotest::ModalAnswers answers;
    answers.Then(Driven([&](wxDialog& shown) {
        auto* dialog = dynamic_cast<ZoPageSetupDialog*>(&shown);
        ASSERT_TRUE(dialog);
        wxTextCtrl& left = *dialog->GetField(ZoPageSetupDialog::ID_MARGIN_LEFT);
        if (TypeIntoField(left, mark.typed, mark.shown))
            EndDialogBy(shown, Ending::Ok);
        else
            EndDialogBy(shown, Ending::Cancel);
    }));
    Menu(CmdMenu_ZoPrintSetup().GetId());
    ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
    ProgramDriver::Settle(10);
    EXPECT_EQ(drawing->GetMarginLeft(), 25) << "2.5 mm in tenths of a millimetre";
    CloseDeviceProject();
}

INSTANTIATE_TEST_SUITE_P(Locales, DecimalMark,
                         ::testing::Values(MarkCase{"CommaInTheCLocale", false, "2,5", "2.5"},
                                           MarkCase{"FullStopInTheGermanLocale", true, "2.5", "2,5"}),
                         [](const ::testing::TestParamInfo<MarkCase>& info) { return info.param.name; });
