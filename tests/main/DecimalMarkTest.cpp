// A decimal value typed or pasted with the decimal mark of the other
// convention, in the C locale and in the German one: the field shows the
// locale's separator, and the value is the one entered, never ten times as
// large. A whole number refuses either mark with its message.
#include "GestureJourney.h"

#include "Rgl500/FunkVergleich.h"
#include "Rgl500/FunkWMZDlg.h"
#include "Rgl700/io/DataEingangDlg.h"
#include "UserKeys.h"
#include "common/ZOComboBox.h"
#include "model/ZoDrawing.h"
#include "project/ImageResolutionDlg.h"
#include "project/ZoPageSetup.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/canvas/src/dialogs/d2aDialogStyle.h>
#include <derav2a/canvas/src/dialogs/fontdlg2.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>

#include <derav2a/general/d2aDecimalEntry.h>

#include <gtest/gtest.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/odcombo.h>
#include <wx/propgrid/propgrid.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <clocale>
#include <functional>
#include <memory>
#include <ostream>

namespace
{

using programtest::ProgramDriver;

using Entering = programtest::GestureJourney::Entering;

struct MarkCase {
    const char* name;
    // The German locale for the program's numbers, or the C one it starts in.
    bool german;
    // Whether the user types the text or pastes it from another program.
    Entering how;
    // What the user enters, and what the field then shows.
    const char* typed;
    const char* shown;

    friend void PrintTo(const MarkCase& mark, std::ostream* out) { *out << mark.name; }
};

// What a dialog of the selection opened from its menu command shows in a
// control after the text was entered there and OK clicked, and after the
// dialog was opened again.
struct EnteredAndKept {
    wxString entered;
    wxString reopened;
};

// A journey in the German locale for the program's numbers when its case
// says so, else in the C one the program starts in.
template <class Case>
class InLocale : public programtest::GestureJourney, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        if (this->GetParam().german) {
            m_german = std::make_unique<wxLocale>(wxLANGUAGE_GERMAN, wxLOCALE_DONT_LOAD_DEFAULT);
            if (*std::localeconv()->decimal_point != ',')
                GTEST_SKIP() << "no German locale";
        }
    }
    void TearDown() override { m_german.reset(); }
    std::unique_ptr<wxLocale> m_german;
};

class DecimalMark : public InLocale<MarkCase>
{
protected:
    EnteredAndKept InSelectionDialog(int command, const std::function<wxWindow*(wxDialog&)>& control);
};

wxString WithMark(const wxString& text, bool german)
{
    wxString result = text;
    result.Replace(german ? "." : ",", german ? "," : ".");
    return result;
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
                                              mark.shown, mark.how))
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

TEST_P(DecimalMark, PageMarginsTakeEitherMark)
{
    const MarkCase& mark = GetParam();
    ASSERT_TRUE(NewProjectWith(1));
    auto* drawing = wxDynamicCast(m_drive.Part()->GetDrawing(), ZoDrawing);
    ASSERT_TRUE(drawing);
    pelkotest::ModalAnswers answers;
    answers.Then(Driven([&](wxDialog& shown) {
        auto* dialog = dynamic_cast<ZoPageSetupDialog*>(&shown);
        ASSERT_TRUE(dialog);
        bool entered = true;
        for (int id : {ZoPageSetupDialog::ID_MARGIN_LEFT, ZoPageSetupDialog::ID_HEADER_POSITION}) {
            wxTextCtrl& field = *dialog->GetField(id);
            entered = ShowPageOf(field) && TypeIntoField(field, mark.typed, mark.shown, mark.how) && entered;
        }
        EndDialogBy(shown, entered ? Ending::Ok : Ending::Cancel);
    }));
    Menu(CmdMenu_ZoPrintSetup().GetId());
    ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 3000);
    ProgramDriver::Settle(10);
    EXPECT_EQ(drawing->GetMarginLeft(), 25) << "2.5 mm in tenths of a millimetre";
    EXPECT_EQ(drawing->GetHeaderPosition(), 25) << "2.5 mm in tenths of a millimetre";
    CloseDeviceProject();
}

// The kilowatt hours of the older controller's heat meter, a text field
// with a validator of its own.
TEST_P(DecimalMark, HeatMeterFieldTakesEitherMark)
{
    const MarkCase& mark = GetParam();
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(0));
    d2aCanvasObject* element = PlaceEntry(wxGetTranslation("Wärmemengenzähler"), Middle());
    ASSERT_TRUE(element);
    const auto kwh = [](wxDialog& dialog) -> wxTextCtrl* {
        auto* meter = dynamic_cast<r500DlgWMZ*>(&dialog);
        EXPECT_TRUE(meter) << "another dialog came: " << dialog.GetTitle();
        return meter ? meter->GetKWhFeld() : nullptr;
    };
    EXPECT_EQ(DriveDialog(*element,
                          [&](wxDialog& dialog) {
                              wxTextCtrl* field = kwh(dialog);
                              const bool entered = field && ShowPageOf(*field) &&
                                                   TypeIntoField(*field, mark.typed, mark.shown, mark.how);
                              EndDialogBy(dialog, entered ? Ending::Ok : Ending::Cancel);
                          }),
              1u);
    wxString reopened;
    DriveDialog(*element, [&](wxDialog& dialog) {
        if (wxTextCtrl* field = kwh(dialog))
            reopened = field->GetValue();
        EndDialogBy(dialog, Ending::Cancel);
    });
    EXPECT_EQ(reopened, mark.shown);
    CloseDeviceProject();
}

EnteredAndKept DecimalMark::InSelectionDialog(int command, const std::function<wxWindow*(wxDialog&)>& control)
{
    const MarkCase& mark = GetParam();
    EnteredAndKept shown;
    for (wxString* text : {&shown.entered, &shown.reopened}) {
        pelkotest::ModalAnswers answers;
        answers.Then(Driven([&](wxDialog& dialog) {
            wxWindow* field = control(dialog);
            if (!field) {
                ADD_FAILURE() << "another dialog came: " << dialog.GetTitle();
                EndDialogBy(dialog, Ending::Cancel);
                return;
            }
            const bool entering = text == &shown.entered;
            *text = entering ? EnterInto(*field, mark.typed, mark.how) : ShownBy(*field);
            EndDialogBy(dialog, entering ? Ending::Ok : Ending::Cancel);
        }));
        Menu(command);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 5000);
        ProgramDriver::Settle(10);
    }
    return shown;
}

// The stroke width of Objekt > Erweiterte Füllung und Linie, a spin control
// with one decimal, and the size of Objekt > Erweiterte Texteigenschaften,
// a text field with the toolkit's decimal validator.
TEST_P(DecimalMark, StyleAndFontDialogsTakeEitherMark)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(1));
    ASSERT_TRUE(PlaceEntry(wxGetTranslation("Eingang"), Middle()));
    const struct {
        const char* what;
        int command;
        std::function<wxWindow*(wxDialog&)> control;
    } dialogs[] = {
        {"stroke width", CmdMenu_Selected_SetExtStyle().GetId(),
         [](wxDialog& dialog) -> wxWindow* {
             auto* style = dynamic_cast<d2aDialogStyle*>(&dialog);
             return style ? style->GetWidthControl() : nullptr;
         }},
        {"font size", CmdMenu_Selected_SetTextChanges().GetId(),
         [](wxDialog& dialog) -> wxWindow* {
             auto* font = dynamic_cast<d2aTextPropDlgExt*>(&dialog);
             return font ? font->GetSizeField() : nullptr;
         }},
    };
    for (const auto& each : dialogs) {
        const EnteredAndKept shown = InSelectionDialog(each.command, each.control);
        EXPECT_EQ(shown.entered, GetParam().shown) << each.what;
        EXPECT_EQ(shown.reopened, GetParam().shown) << each.what << " stored";
    }
    CloseDeviceProject();
}

INSTANTIATE_TEST_SUITE_P(
    Locales, DecimalMark,
    ::testing::Values(
        MarkCase{"CommaTypedInTheCLocale", false, Entering::Typed, "2,5", "2.5"},
        MarkCase{"CommaPastedInTheCLocale", false, Entering::Pasted, "2,5", "2.5"},
        MarkCase{"FullStopTypedInTheGermanLocale", true, Entering::Typed, "2.5", "2,5"},
        MarkCase{"FullStopPastedInTheGermanLocale", true, Entering::Pasted, "2.5", "2,5"},
        MarkCase{"CommaFromTheContextMenuInTheCLocale", false, Entering::FromContextMenu, "2,5", "2.5"},
        MarkCase{"FullStopByAMiddleClickInTheGermanLocale", true, Entering::ByMiddleClick, "2.5", "2,5"}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return info.param.name; });

namespace
{

// shown: what the side then shows, the digits typed before a mark; empty
// where it keeps the text it had.
using WholeNumberMark = InLocale<MarkCase>;

} // namespace

// A side of Datei > Exportieren > Bildschirmausschnitt is a whole number of
// pixels: a decimal mark typed or pasted there is refused whole, never
// dropped to make 25 of 2,5. The user is told that the side takes whole
// numbers; what the side showed before the refused text stays, the digits
// typed before a typed mark too.
TEST_P(WholeNumberMark, ImageSideRefusesADecimalMark)
{
    const MarkCase& whole = GetParam();
    ASSERT_TRUE(NewProjectWith(1));
    wxString before, after, message, expected;
    int width = -1;
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<ImageResolutionDlg>(
        answers,
        [&](ImageResolutionDlg& dialog) {
            wxSpinCtrl& side = *dialog.GetWidthControl();
            before = side.GetTextValue();
            expected = wxString::Format(wxGetTranslation("Only whole numbers between %d and %d."),
                                        side.GetMin(), side.GetMax());
            // A letter, which no number has, is named before the rule; a
            // mark is told by the rule, which says whole numbers.
            const wxString typed = whole.typed;
            if (typed.find_first_not_of("0123456789.,") != wxString::npos)
                expected =
                    d2aCharacterRefusal(typed[typed.find_first_not_of("0123456789.,")]) + "\n" + expected;
            EnterInto(side, whole.typed, whole.how);
            ProgramDriver::Until([&] { return answers.Shown() == 2; }, 3000);
            ProgramDriver::Until([&] { return wxWindow::FindFocus() == &side; }, 3000);
            ProgramDriver::Settle(10);
            after = side.GetTextValue();
            width = dialog.GetImageWidth();
        },
        wxID_CANCEL);
    answers.Then([&](wxDialog* box) {
        if (auto* shown = dynamic_cast<wxMessageDialog*>(box))
            message = shown->GetMessage();
        return int(wxID_OK);
    });
    Menu(CmdMenu_ImageExport().GetId());
    ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 5000);
    ProgramDriver::Settle(10);
    EXPECT_EQ(answers.Shown(), 2u) << "the refusal is told";
    EXPECT_EQ(message, expected);
    const wxString kept = *whole.shown ? wxString(whole.shown) : before;
    EXPECT_EQ(after, kept);
    long number = -1;
    EXPECT_TRUE(kept.ToLong(&number));
    EXPECT_EQ(width, number);
    CloseDeviceProject();
}

INSTANTIATE_TEST_SUITE_P(
    Locales, WholeNumberMark,
    ::testing::Values(MarkCase{"CommaTypedInTheCLocale", false, Entering::Typed, "10,", "10"},
                      MarkCase{"CommaPastedInTheCLocale", false, Entering::Pasted, "2,5", ""},
                      MarkCase{"FullStopTypedInTheGermanLocale", true, Entering::Typed, "10.", "10"},
                      MarkCase{"CommaPastedInTheGermanLocale", true, Entering::Pasted, "2,5", ""},
                      MarkCase{"LettersPastedInTheGermanLocale", true, Entering::Pasted, "abc", ""}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return info.param.name; });

namespace
{

// typed: the text pasted over the width, or none where the user empties the
// field.
using StrokeWidthRefusal = InLocale<MarkCase>;

} // namespace

// Objekt > Erweiterte Füllung und Linie with a stroke width of 1,5: a text
// pasted there that is no number, or the field emptied, is refused with the
// field's message, never taken as its least width 0,1; the width stays.
TEST_P(StrokeWidthRefusal, ANonNumberOrAnEmptyFieldKeepsTheWidth)
{
    const MarkCase& refused = GetParam();
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(1));
    ASSERT_TRUE(PlaceEntry(wxGetTranslation("Eingang"), Middle()));
    const wxString width = WithMark("1.5", refused.german);
    const auto inStyleDialog = [&](const std::function<void(wxDialog&, wxSpinCtrlDouble&)>& drive,
                                   pelkotest::ModalAnswers& answers) {
        answers.Then(Driven([drive](wxDialog& dialog) {
            auto* style = dynamic_cast<d2aDialogStyle*>(&dialog);
            ASSERT_TRUE(style) << "another dialog came: " << dialog.GetTitle();
            drive(dialog, *style->GetWidthControl());
        }));
    };
    const auto run = [&](pelkotest::ModalAnswers& answers) {
        Menu(CmdMenu_Selected_SetExtStyle().GetId());
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 8000);
        ProgramDriver::Settle(10);
    };
    {
        pelkotest::ModalAnswers answers;
        inStyleDialog(
            [&](wxDialog& dialog, wxSpinCtrlDouble& spin) {
                EXPECT_EQ(EnterInto(spin, width, Entering::Typed), width);
                EndDialogBy(dialog, Ending::Ok);
            },
            answers);
        run(answers);
    }
    wxString message, afterRefusal;
    bool stayed = false;
    {
        pelkotest::ModalAnswers answers;
        inStyleDialog(
            [&](wxDialog& dialog, wxSpinCtrlDouble& spin) {
                if (*refused.typed) {
                    EnterInto(spin, refused.typed, refused.how);
                } else {
                    ClickInto(spin);
                    m_drive.Key('A', wxMOD_CONTROL);
                    m_drive.Key(WXK_DELETE);
                    ProgramDriver::Until([&] { return spin.GetTextValue().empty(); }, 2000);
                }
                const wxWeakRef<wxDialog> open(&dialog);
                m_drive.AwaitClickOfItsOwn();
                m_drive.ClickScreen(dialog.FindWindow(wxID_OK)->GetScreenRect().GetPosition() +
                                    dialog.FindWindow(wxID_OK)->GetSize() / 2);
                ProgramDriver::Until([&] { return !message.empty() && (!open || !open->IsModal()); }, 3000);
                ProgramDriver::Settle(10);
                stayed = open && open->IsModal();
                afterRefusal = spin.GetTextValue();
                if (stayed)
                    EndDialogBy(dialog, Ending::Cancel);
            },
            answers);
        answers.Then([&](wxDialog* box) {
            if (auto* shown = dynamic_cast<wxMessageDialog*>(box))
                message = shown->GetMessage();
            return int(wxID_OK);
        });
        run(answers);
        EXPECT_EQ(answers.Shown(), 2u) << "the refusal is told";
    }
    EXPECT_TRUE(message.Contains("0" + WithMark(".1", refused.german))) << message;
    EXPECT_EQ(afterRefusal, width) << "the field shows the width again";
    // A paste refused at once leaves the width to OK; an empty field is
    // refused by OK.
    EXPECT_EQ(stayed, !*refused.typed);
    wxString reopened;
    {
        pelkotest::ModalAnswers answers;
        inStyleDialog(
            [&](wxDialog& dialog, wxSpinCtrlDouble& spin) {
                reopened = spin.GetTextValue();
                EndDialogBy(dialog, Ending::Cancel);
            },
            answers);
        run(answers);
    }
    EXPECT_EQ(reopened, width) << "the width stored";
    CloseDeviceProject();
}

INSTANTIATE_TEST_SUITE_P(
    Locales, StrokeWidthRefusal,
    ::testing::Values(MarkCase{"LettersPastedInTheGermanLocale", true, Entering::Pasted, "abc", ""},
                      MarkCase{"ALongTextPastedInTheCLocale", false, Entering::Pasted,
                               "the width of the line, one and a half millimetres", ""},
                      MarkCase{"EmptiedInTheGermanLocale", true, Entering::Typed, "", ""},
                      MarkCase{"EmptiedInTheCLocale", false, Entering::Typed, "", ""}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return info.param.name; });

namespace
{

// typed: the value typed into the choice list; shown: the choice it gives.
using ValueChoice = InLocale<MarkCase>;

// The list of "Diff. Ein" in the older controller's comparison block.
wxOwnerDrawnComboBox* DiffOn(wxDialog& dialog)
{
    auto* list = wxDynamicCast(dialog.FindWindow(r500DlgVergleich::IdDEin), wxOwnerDrawnComboBox);
    EXPECT_TRUE(list) << "no Diff. Ein in " << dialog.GetTitle();
    return list;
}

} // namespace

// The value lists of the older controller's dialogs find the value typed
// into them with either decimal mark: the choice is the value typed, never
// another that happens to start with a digit of it.
TEST_P(ValueChoice, TypingAValueChoosesItWithEitherMark)
{
    const MarkCase& typed = GetParam();
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(0));
    d2aCanvasObject* element = PlaceEntry(wxGetTranslation("Vergleich"), Middle());
    ASSERT_TRUE(element);
    wxString chosen, reopened;
    DriveDialog(*element, [&](wxDialog& dialog) {
        wxOwnerDrawnComboBox* list = DiffOn(dialog);
        if (!list || !pelkotest::UserKeys::Focus(*list)) {
            ADD_FAILURE() << "the list did not get the keyboard";
            EndDialogBy(dialog, Ending::Cancel);
            return;
        }
        m_drive.Simulator().Text(wxString(typed.typed).utf8_str());
        ProgramDriver::Until([&] { return list->GetValue().StartsWith(typed.shown); }, 2000);
        chosen = list->GetValue();
        EndDialogBy(dialog, Ending::Ok);
    });
    DriveDialog(*element, [&](wxDialog& dialog) {
        if (wxOwnerDrawnComboBox* list = DiffOn(dialog))
            reopened = list->GetValue();
        EndDialogBy(dialog, Ending::Cancel);
    });
    EXPECT_TRUE(chosen.StartsWith(typed.shown)) << "typed " << typed.typed << ", chosen " << chosen;
    EXPECT_TRUE(reopened.StartsWith(typed.shown)) << "typed " << typed.typed << ", stored " << reopened;
    CloseDeviceProject();
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ValueChoice,
    ::testing::Values(MarkCase{"CommaInTheCLocale", false, Entering::Typed, "2,5", "2.5 "},
                      MarkCase{"OtherCommaInTheCLocale", false, Entering::Typed, "3,5", "3.5 "},
                      MarkCase{"FullStopInTheGermanLocale", true, Entering::Typed, "2.5", "2,5 "},
                      MarkCase{"OwnMarkInTheGermanLocale", true, Entering::Typed, "3,5", "3,5 "}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return info.param.name; });
