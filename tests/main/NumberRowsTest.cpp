// The value rows of the parameter grids, and the time field of the output
// dialog, take the characters of their form and nothing else. A text with
// a character its row does not take, typed key by key, typed at full speed
// or pasted from another program, is refused whole as it goes in and told
// at once with the row's own message; the cell shows the row's value again
// (the output's time field what was typed before the refused key), the
// keys typed on before the message was answered go nowhere, and the row
// keeps its value. Never is the key dropped and the rest stored: a
// typed -5 in a row without a sign was stored as 5, 1e3 as 13, 1:3a0 as
// 01:30. A text of the row's characters goes in whole and Enter takes it
// or refuses it with the same message.
#include "GestureJourney.h"
#include "UserKeys.h"

#include "Rgl700/bus/DataModbusDlg.h"
#include "Rgl700/io/DataAusgangDlg.h"
#include "Rgl700/io/DataEingangDlg.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOComboBox.h"
#include "common/ZoValidators.h"
#include "project/ZoNewDocumentDialog.h"
#include "shell/FrameApp.h"

#include <derav2a/general/d2aDecimalEntry.h>

#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/propgrid/propgrid.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using programtest::ProgramDriver;

namespace
{

// How the text goes in.
enum class RowHow { Typed, TypedFast, Pasted };

const char* RowHowName(RowHow how)
{
    return how == RowHow::Typed ? "typed" : how == RowHow::TypedFast ? "typed fast" : "pasted";
}

// A text of the table as the row shows it: a decimal number, with either
// mark written as the mark of the locale the program runs in.
wxString AsShown(const WertProperty* row, const char* text)
{
    wxString shown = wxString::FromUTF8(text);
    if (row && Einheit::GetKommastellen(row->GetEditWert().GetEinheit()) > 0) {
        const wxString mark = *std::localeconv()->decimal_point == ',' ? "," : ".";
        shown.Replace(",", mark);
        shown.Replace(".", mark);
    }
    return shown;
}

// The value row of that name or label among all grids of the window, pages
// not shown included; grid gets its grid.
WertProperty* ValueRow(wxWindow& window, const wxString& name, wxPropertyGrid*& grid)
{
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (auto* found = wxDynamicCast(child, wxPropertyGrid)) {
            for (wxPropertyGridIterator it = found->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
                if (auto* row = dynamic_cast<WertProperty*>(*it);
                    row && (row->GetName() == name || row->GetLabel() == name)) {
                    grid = found;
                    return row;
                }
            continue;
        }
        if (WertProperty* row = ValueRow(*child, name, grid))
            return row;
    }
    return nullptr;
}

// The value rows of the window that can be edited, one of each form on
// each grid (the unit, whether it is a duration, whether it takes a sign).
std::vector<WertProperty*> RowsOfEachForm(wxWindow& window)
{
    std::vector<WertProperty*> rows;
    std::function<void(wxWindow&)> walk = [&](wxWindow& at) {
        for (wxWindow* child : at.GetChildren()) {
            if (child->IsTopLevel())
                continue;
            auto* grid = wxDynamicCast(child, wxPropertyGrid);
            if (!grid) {
                walk(*child);
                continue;
            }
            std::set<std::string> forms;
            for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) {
                auto* row = dynamic_cast<WertProperty*>(*it);
                if (!row || !row->IsEnabled() || !row->IsContentEnabled() || row->HasFlag(wxPG_PROP_READONLY))
                    continue;
                const Wert& wert = row->GetEditWert();
                const std::string form = std::to_string(int(wert.GetEinheit())) +
                                         (wert.IsDauer() ? "d" : "") + (wert.GetMin() < 0 ? "-" : "");
                if (forms.insert(form).second)
                    rows.push_back(row);
            }
        }
    };
    walk(window);
    return rows;
}

// A text entered into a row of a dialog.
struct RowCase {
    // The row's name or label; none: the time field of the output dialog.
    const char* row;
    const char* text;
    // A text refused as it goes in: what stays of it, the keys before the
    // refused one. None: the text goes in whole, for Enter to judge.
    const char* before;
    // What the row shows once Enter took the text; none: Enter refuses it.
    const char* taken;
    // What the message says: the range in the row's form.
    const char* told;
    // The character the message names, where it names one.
    wxUniChar named = 0;
};

// The dialog of a table's rows, opened once for all of them.
struct RowDialog {
    const char* name;
    int device;
    // The catalogue entry whose element's dialog it is; none: the device
    // settings of the menu.
    const char* entry;
    // What the user does first in the dialog, so that the rows take values.
    std::function<void(wxDialog&)> prepare;
    std::vector<RowCase> cases;
};

// Eingang 1 of an output's dialog chosen, so that its fields take values.
void OutputOne(wxDialog& dialog)
{
    if (auto* output = dynamic_cast<r700AusgangDlg*>(&dialog))
        pelkotest::Choose(output->GetAuswahl(), wxEVT_COMBOBOX, 1);
    else
        ADD_FAILURE() << "no output dialog: " << dialog.GetTitle();
}

// Datumsfenster 1 of the calendar switched on, so that its dates take values.
void DateWindowOne(wxDialog& dialog)
{
    wxPropertyGrid* grid = programtest::GestureJourney::ShownGrid(dialog);
    ASSERT_TRUE(grid);
    pelkotest::ChangeRow(*grid, grid->GetPropertyByName("WDfBetr1"), long(1));
}

// Eingang 1 of an input's dialog, or of a Modbus input's, chosen and made
// analog, so that its rows take values.
void AnalogOne(wxDialog& dialog)
{
    if (auto* input = dynamic_cast<r700EingangDlg*>(&dialog)) {
        pelkotest::Choose(input->GetAuswahl(), wxEVT_COMBOBOX, 1);
        wxPropertyGrid* grid = input->GetPGParam();
        pelkotest::ChooseRow(*grid, grid->GetPropertyByName("Typ"), wxGetTranslation("Analog"));
    } else if (auto* modbus = dynamic_cast<r700ModbusEinDlg*>(&dialog)) {
        pelkotest::Choose(modbus->GetNrChoice(), wxEVT_COMBOBOX, 1);
        wxPropertyGrid* grid = modbus->GetPGParam();
        pelkotest::ChooseRow(*grid, grid->GetPropertyByName("Typ-Master"), wxGetTranslation("Analog"));
    } else {
        ADD_FAILURE() << "no input dialog: " << dialog.GetTitle();
    }
    ProgramDriver::Settle(10);
}

constexpr int RowsRgl700 = 1;
constexpr int RowsHvb30MBus = 3;
constexpr int RowsBrix4Knx = 8;
constexpr int RowsRgl300Modb = 10;
constexpr int RowsDorV7 = 12;

const char* const RowsTRaum = "Wertebereich von 0.0 bis 45.0";
const char* const RowsMinutes = "Wertebereich von 00:00 bis 167:59";
const char* const RowsTimeOfDay = "Wertebereich von 00:00 bis 24:00";

const RowDialog RowDialogs[] = {
    // A number of one decimal from 0: no sign, no exponent, no blank.
    {"Heizkreisregelung",
     RowsRgl700,
     "Heizkreisregelung",
     nullptr,
     {{"T.Raum Normal", "-5", "", nullptr, RowsTRaum, '-'},
      {"T.Raum Normal", "1e3", "1", nullptr, RowsTRaum, 'e'},
      {"T.Raum Normal", "1 000", "1", nullptr, RowsTRaum, ' '},
      // A blank or a plus sign is no number's, wherever it stands.
      {"T.Raum Normal", "12 ", "12", nullptr, RowsTRaum, ' '},
      {"T.Raum Normal", "+5", "", nullptr, RowsTRaum, '+'},
      // A capital typed with Shift is refused as its small letter is.
      {"T.Raum Normal", "1E3", "1", nullptr, RowsTRaum, 'E'},
      {"T.Raum Normal", "46", nullptr, nullptr, RowsTRaum}}},
    // A number with a sign.
    {"Eingang",
     RowsRgl700,
     "Eingang",
     AnalogOne,
     {{"Sensorkorrektur", "-2e1", "-2", nullptr, "Wertebereich von -"}}},
    // A duration in minutes, whose components are not limited.
    {"Schaltuhr",
     RowsRgl700,
     "Schaltuhr",
     nullptr,
     {{"WVh", "1e3", "1", nullptr, RowsMinutes}, {"WVh", "99:99", nullptr, "100:39", RowsMinutes}}},
    // A time of day; a date, whose day is checked against its month.
    {"Kalender",
     RowsRgl700,
     "Kalender",
     DateWindowOne,
     {{"WZfFtEin1", "1:3a0", "1:3", nullptr, RowsTimeOfDay},
      {"WZfFtEin1", "7.3", "7", nullptr, RowsTimeOfDay},
      {"WDfEinDt1", "1,2,2024", "1", nullptr, "Wertebereich von 01.01."},
      {"WDfEinDt1", "31.02.2024", nullptr, nullptr, "Wertebereich von 01.01."}}},
    // A hexadecimal number.
    {"VEXA",
     RowsRgl700,
     "BRENVIK3",
     nullptr,
     {{"VEXA ID", "12g", "12", nullptr, "Wertebereich von 00000000"},
      {"VEXA ID", "ff", nullptr, "000000FF", "Wertebereich von 00000000"}}},
    // The time field of an output's dialog.
    {"AusgangUhrzeit",
     RowsRgl700,
     "Ausgang",
     OutputOne,
     {{nullptr, "-5", "", nullptr, "zwischen 00:00 und 24:00", '-'},
      {nullptr, "1:3a0", "1:3", nullptr, "zwischen 00:00 und 24:00", 'a'},
      {nullptr, "7 ", "7", nullptr, "zwischen 00:00 und 24:00", ' '}}},
    // Addresses: whole numbers.
    {"ModbusAdresse",
     RowsRgl300Modb,
     "Modbus-Eingang",
     AnalogOne,
     {{"Adresse", "1234x5678", "1234", nullptr, "Nur ganze Zahlen von 0 bis 65535"}}},
    // The device settings, their bus pages among them.
    {"MBusEinstellungen",
     RowsHvb30MBus,
     nullptr,
     nullptr,
     {{"Ad1", "1e2", "1", nullptr, "Nur ganze Zahlen von 0 bis 250"},
      {"Intervallzeit", "1e3", "1", nullptr, "Wertebereich von 00:00:10"}}},
    {"KnxEinstellungen",
     RowsBrix4Knx,
     nullptr,
     nullptr,
     {{"Ber", "1e1", "1", nullptr, "Nur ganze Zahlen von 0 bis 15"}}},
    {"Einstellungen",
     RowsDorV7,
     nullptr,
     nullptr,
     {{"WHelligkeit", "-50", "", nullptr, "Wertebereich von 5.0 bis 100.0"},
      {"WGPSBreite", "4.5e1", "4.5", nullptr, "Wertebereich von -90.000000"}}},
};

// The keys a user presses next, typed with the text in one burst.
const std::pair<const char*, wxUniChar> NextKeys[] = {{"Enter", '\n'}, {"Tab", '\t'}, {"Escape", '\x1b'}};

class NumberRows : public programtest::GestureJourney
{
protected:
    // The dialog of the element, or of the device settings, driven from
    // inside its loop.
    void InDialog(d2aCanvasObject* element, const std::function<void(wxDialog&)>& drive)
    {
        if (element) {
            DriveDialog(*element, drive);
            return;
        }
        pelkotest::ModalAnswers answers;
        answers.Then(Driven(drive));
        Menu(ID_GERAETE_EINST);
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 5000);
        EXPECT_EQ(answers.Shown(), 1u) << "Geräteeinstellungen did not open";
    }

    // The text into the field that has the keyboard, over all it shows;
    // typed key by key only up to the key it refuses, as a user reads the
    // message before typing on.
    void Enter(const wxString& text, const char* before, RowHow how)
    {
        using pelkotest::UserKeys;
        m_drive.Key('A', wxMOD_CONTROL);
        switch (how) {
        case RowHow::Typed:
            for (wxUniChar c : before ? text.Left(wxString::FromUTF8(before).length() + 1) : text)
                UserKeys::Type(wxString(c));
            return;
        case RowHow::TypedFast:
            UserKeys::Type(text);
            return;
        case RowHow::Pasted:
            EXPECT_TRUE(UserKeys::Paste(text)) << "no other program took the clipboard";
            return;
        }
    }

    // The field once it has shown the same text a while: keys typed at
    // once still come one by one on a loaded machine.
    static wxString Settled(wxTextCtrl& field)
    {
        wxString last = field.GetValue();
        wxStopWatch quiet, total;
        while (quiet.Time() < 250 && total.Time() < 2000) {
            ProgramDriver::Settle(2);
            if (field.GetValue() != last) {
                last = field.GetValue();
                quiet.Start();
            }
        }
        return last;
    }

    // One case entered one way into the field of the row (or the output's
    // time field), in the dialog's loop; the messages it brought.
    // Whether the field shows the text kept: as it is, or the output's time
    // field in its form, which it writes once a message took the keyboard
    // from it under a window manager (7 as 07:00).
    static bool Keeps(wxTextCtrl& field, const wxString& shown, const wxString& kept)
    {
        int32_t minutes = 0, keptMinutes = 0;
        const auto* uhr = dynamic_cast<const ZOUhrValidator*>(field.GetValidator());
        return shown == kept || (uhr && uhr->TextToValue(shown, minutes) &&
                                 uhr->TextToValue(kept, keptMinutes) && minutes == keptMinutes);
    }

    // The messages that come answered OK from inside their loop, as the
    // user answers once they show; what they said goes to told.
    static void AnswerOk(pelkotest::ModalAnswers& answers, std::vector<std::string>& told)
    {
        for (int i = 0; i < 3; ++i)
            answers.Then([&told](wxDialog* box) {
                auto* message = dynamic_cast<wxMessageDialogBase*>(box);
                told.push_back(message ? message->GetMessage().utf8_string() : box->GetTitle().utf8_string());
                return int(wxID_OK);
            });
    }

    // The field of the case's row, the user in it as after a click on the
    // row's value (or on the output's time field); null with a failure.
    wxTextCtrl* FieldOf(wxDialog& dialog, const RowCase& c, WertProperty*& row)
    {
        wxPropertyGrid* grid = nullptr;
        row = c.row ? ValueRow(dialog, wxString::FromUTF8(c.row), grid) : nullptr;
        wxTextCtrl* field = nullptr;
        if (c.row) {
            EXPECT_TRUE(row) << "no row " << c.row;
            if (!row || !ShowPageOf(*grid))
                return nullptr;
            EXPECT_TRUE(row->IsEnabled() && row->IsContentEnabled()) << c.row << " takes no values";
            const auto editing = [&] {
                field = wxDynamicCast(grid->GetEditorControl(), wxTextCtrl);
                return grid->GetSelection() == row && field && field->HasFocus();
            };
            // The user still in the cell after a refusal types on there.
            if (!editing()) {
                grid->EnsureVisible(row);
                ProgramDriver::Settle(5);
                const wxRect rect = grid->GetPropertyRect(row, row);
                m_drive.ClickScreen(grid->ClientToScreen(grid->CalcScrolledPosition(
                    wxPoint(grid->GetSplitterPosition() + 12, rect.y + rect.height / 2))));
                ProgramDriver::Until(editing);
            }
            EXPECT_TRUE(field) << "a click on the value of " << c.row << " opens no field";
            return field;
        }
        auto* output = dynamic_cast<r700AusgangDlg*>(&dialog);
        EXPECT_TRUE(output);
        field = output ? output->GetZeitFeld() : nullptr;
        if (!field || !ShowPageOf(*field))
            return nullptr;
        if (!field->HasFocus())
            ClickInto(*field);
        return field;
    }

    void EnterCase(wxDialog& dialog, const RowCase& c, RowHow how)
    {
        SCOPED_TRACE(RowHowName(how));
        WertProperty* row = nullptr;
        wxTextCtrl* field = FieldOf(dialog, c, row);
        ASSERT_TRUE(field);
        const wxString shownBefore = field->GetValue();
        const int32_t heldBefore = HeldBy(row);
        const wxString rowBefore = row ? row->GetValueAsString() : wxString();

        std::vector<std::string> told;
        pelkotest::ModalAnswers answers;
        AnswerOk(answers, told);
        Enter(wxString::FromUTF8(c.text), c.before, how);
        if (c.before)
            ProgramDriver::Until([&] { return !told.empty(); }, 3000);
        else
            ProgramDriver::Until([&] { return field->GetValue() == AsShown(row, c.text); }, 1500);
        // Keys typed at once may still come after the refusal.
        const wxString entered = how == RowHow::TypedFast ? Settled(*field) : field->GetValue();
        if (c.before) {
            // Refused as it went in, told once; the user is back in the
            // field: a row's cell shows the row's value, as after a refused
            // paste; the output's time field what was typed before the
            // refused key.
            ASSERT_EQ(told.size(), 1u) << "told: " << ::testing::PrintToString(told);
            EXPECT_NE(told.front().find(AsShown(row, c.told).utf8_string()), std::string::npos)
                << told.front();
            if (c.named != 0) {
                EXPECT_NE(told.front().find(d2aCharacterRefusal(c.named).utf8_string()), std::string::npos)
                    << "the message does not name what is wrong: " << told.front();
            }
            // A refused first key, as a paste, puts back what it replaced.
            const bool first = row || how == RowHow::Pasted || !*c.before;
            EXPECT_TRUE(Keeps(*field, entered, first ? shownBefore : AsShown(row, c.before)))
                << "what the field kept: " << entered;
            EXPECT_TRUE(ProgramDriver::Until([&] { return field->HasFocus(); }, 1500))
                << "the user is not back in the field";
        } else {
            EXPECT_TRUE(told.empty()) << "told: " << ::testing::PrintToString(told);
            EXPECT_EQ(entered, AsShown(row, c.text)) << "nothing dropped";
            m_drive.Key(WXK_RETURN);
            ProgramDriver::Settle(20);
            if (c.taken) {
                EXPECT_TRUE(told.empty()) << "refused: " << ::testing::PrintToString(told);
                EXPECT_EQ(row->GetValueAsString(), AsShown(row, c.taken));
                return;
            }
            ProgramDriver::Until([&] { return !told.empty(); }, 3000);
            ASSERT_EQ(told.size(), 1u) << "Enter: " << ::testing::PrintToString(told);
            EXPECT_NE(told.front().find(AsShown(row, c.told).utf8_string()), std::string::npos)
                << told.front();
        }
        // The row holds what it held.
        if (row) {
            EXPECT_EQ(HeldBy(row), heldBefore) << "the row took a value";
            EXPECT_EQ(row->GetValueAsString(), rowBefore);
        }
    }

    // The case's text and the key after it typed in one burst, as a fast
    // typist's keys reach the program, and the message of the refused key
    // answered once it shows. No key typed before the answer is taken: the
    // row keeps its value and its cell shows it, chosen, with the keyboard,
    // and the dialog stays; the user's next Enter takes nothing either.
    // (The output's time field keeps the text before the refused key.)
    void BurstCase(wxDialog& dialog, const RowCase& c, wxUniChar next)
    {
        WertProperty* row = nullptr;
        wxTextCtrl* field = FieldOf(dialog, c, row);
        ASSERT_TRUE(field);
        wxPropertyGrid* grid = row ? row->GetGrid() : nullptr;
        const wxString shownBefore = field->GetValue();
        const int32_t heldBefore = HeldBy(row);
        std::vector<std::string> told;
        pelkotest::ModalAnswers answers;
        AnswerOk(answers, told);
        const wxWeakRef<wxDialog> open(&dialog);
        m_drive.Key('A', wxMOD_CONTROL);
        pelkotest::UserKeys::Type(wxString::FromUTF8(c.text) + wxString(next));
        ProgramDriver::Until([&] { return !told.empty() || !open; }, 3000);
        ProgramDriver::Settle(30);
        ASSERT_TRUE(open && open->IsModal()) << "the key after the text ended the dialog";
        EXPECT_EQ(answers.Shown(), 1u) << "messages shown";
        ASSERT_EQ(told.size(), 1u) << "the message went before the user answered it";
        EXPECT_NE(told.front().find(AsShown(row, c.told).utf8_string()), std::string::npos) << told.front();
        wxTextCtrl* now = grid ? wxDynamicCast(grid->GetEditorControl(), wxTextCtrl) : field;
        ASSERT_TRUE(now) << "the cell has no editor after the message";
        if (grid) {
            EXPECT_EQ(grid->GetSelection(), row) << "the user left the row";
        }
        EXPECT_TRUE(ProgramDriver::Until([&] { return now->HasFocus(); }, 1500))
            << "the keyboard is elsewhere: "
            << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetClassInfo()->GetClassName() : L"none");
        // The output's time field keeps what was typed before the refused
        // key, as its other refusals keep the text to mend.
        EXPECT_TRUE(Keeps(*now, now->GetValue(), row || !*c.before ? shownBefore : AsShown(row, c.before)))
            << "the cell does not show the row's value: " << now->GetValue();
        long from = 0, to = 0;
        now->GetSelection(&from, &to);
        EXPECT_TRUE(from == 0 && to == now->GetLastPosition()) << "the text is not chosen";
        EXPECT_EQ(HeldBy(row), heldBefore) << "a part of the text was taken";
        if (!grid)
            return;
        // Enter goes on to the next row, in sight already: the toolkit
        // scrolling the grid for it warns of the editor it just hid.
        wxPropertyGridIterator after = grid->GetIterator(wxPG_ITERATE_VISIBLE, row);
        if (!(++after).AtEnd()) {
            grid->EnsureVisible(*after);
            ProgramDriver::Settle(5);
        }
        m_drive.Key(WXK_RETURN);
        ProgramDriver::Settle(20);
        EXPECT_EQ(told.size(), 1u) << "the next Enter was refused: " << ::testing::PrintToString(told);
        EXPECT_EQ(HeldBy(row), heldBefore) << "the next Enter took a part of the text";
    }

    // The typing in the row's cell dropped, as Escape drops it.
    void DropTyping(const RowCase& c)
    {
        if (c.row && wxDynamicCast(wxWindow::FindFocus(), wxTextCtrl) &&
            wxDynamicCast(wxWindow::FindFocus()->GetParent(), wxPropertyGrid)) {
            m_drive.Key(WXK_ESCAPE);
            ProgramDriver::Settle(10);
        }
    }
};

} // namespace

namespace
{

class NumberRowsTable : public NumberRows, public ::testing::WithParamInterface<RowDialog>
{
protected:
    // The table's dialog, opened as the user opens it in a new project (a
    // double-click on its element), made ready, and driven in its loop.
    void InTableDialog(const std::function<void(wxDialog&)>& drive)
    {
        const RowDialog& table = GetParam();
        m_drive.Frame().Raise();
        ASSERT_TRUE(NewProjectWith(table.device));
        d2aCanvasObject* element =
            table.entry ? PlaceEntry(wxGetTranslation(table.entry), Middle()) : nullptr;
        if (table.entry) {
            ASSERT_TRUE(element) << table.entry << " not placed";
        }
        InDialog(element, [&](wxDialog& dialog) {
            if (table.prepare)
                table.prepare(dialog);
            drive(dialog);
        });
    }
};

} // namespace

TEST_P(NumberRowsTable, ARowTakesItsTextAndRefusesAnyOtherAtOnceTypedOrPasted)
{
    InTableDialog([&](wxDialog& dialog) {
        for (const RowCase& c : GetParam().cases) {
            SCOPED_TRACE(testing::Message() << (c.row ? c.row : "time field") << ": " << c.text);
            for (RowHow how : {RowHow::Typed, RowHow::TypedFast, RowHow::Pasted})
                EnterCase(dialog, c, how);
            DropTyping(c);
        }
        EndDialogBy(dialog, Ending::Cancel);
    });
    CloseDeviceProject();
}

// From a dialog just opened by a double-click: every text of the table
// refused as it goes in, with Enter, Tab or Escape typed on in the same
// burst, keeps the row's value, and the message waits for its answer. A
// user who then presses Escape, slowly, ends the dialog with two, as
// without a refusal, also after a value Enter refused.
TEST_P(NumberRowsTable, TheKeyTypedOnAfterARefusedKeyTakesNothing)
{
    const RowDialog& table = GetParam();
    bool ended = false;
    InTableDialog([&](wxDialog& dialog) {
        for (const RowCase& c : table.cases) {
            if (!c.before)
                continue;
            for (const auto& [next, key] : NextKeys) {
                SCOPED_TRACE(testing::Message()
                             << (c.row ? c.row : "time field") << ": " << c.text << " " << next);
                BurstCase(dialog, c, key);
            }
        }
        // A value Enter refuses, where the table has one, keeps its text in
        // the marked cell for the user to mend; Escape then drops it.
        for (const RowCase& c : table.cases)
            if (c.row && !c.before && !c.taken) {
                EnterCase(dialog, c, RowHow::Typed);
                break;
            }
        const wxWeakRef<wxDialog> open(&dialog);
        for (int i = 0; i < 2 && open && open->IsModal(); ++i) {
            m_drive.Key(WXK_ESCAPE);
            ProgramDriver::Until([&] { return !open || !open->IsModal(); }, 500);
        }
        ended = !open || !open->IsModal();
        if (!ended)
            EndDialogBy(dialog, Ending::Cancel);
    });
    EXPECT_TRUE(ended) << "two Escapes after the message did not end the dialog";
    CloseDeviceProject();
}

INSTANTIATE_TEST_SUITE_P(Rows, NumberRowsTable, ::testing::ValuesIn(RowDialogs),
                         [](const ::testing::TestParamInfo<RowDialog>& info) {
                             return std::string(info.param.name);
                         });

// Every page of every device's settings, the bus pages among them: a row of
// each form refuses a letter as it goes in, with its message, and keeps its
// value; each row entered another of the three ways. A row that an earlier
// device's settings showed on the same page is not entered again.
TEST_F(NumberRows, EveryDevicesSettingsRefuseALetterInARowOfEachForm)
{
    m_drive.Frame().Raise();
    std::set<std::string> walked;
    // The RGL500's settings have no value rows.
    for (int device = 1; device < int(ZoNewDocumentDialog::DeviceTypes().size()); ++device) {
        SCOPED_TRACE(ZoNewDocumentDialog::DeviceTypes().at(size_t(device)).label);
        ASSERT_TRUE(NewProjectWith(device));
        size_t rows = 0;
        InDialog(nullptr, [&](wxDialog& dialog) {
            for (WertProperty* row : RowsOfEachForm(dialog)) {
                ++rows;
                const Wert& wert = row->GetEditWert();
                wxWindow* page = row->GetGrid()->GetParent();
                const std::string seen = (page ? page->GetName() + "/" : wxString()).utf8_string() +
                                         row->GetName().utf8_string() + " " + wert.GetTextEh().utf8_string() +
                                         std::to_string(wert.GetMin()) + ".." + std::to_string(wert.GetMax());
                if (!walked.insert(seen).second)
                    continue;
                SCOPED_TRACE(row->GetName().utf8_string());
                // A character of the row, then a letter that no form takes.
                const std::string first = wert.GetTextZahl(wert.GetMax()).Left(1).utf8_string();
                const std::string text = first + "x";
                const std::string name = row->GetName().utf8_string();
                const std::string message = wert.GetEingabeRegel().utf8_string();
                const RowCase c{name.c_str(), text.c_str(), first.c_str(), nullptr, message.c_str()};
                EnterCase(dialog, c, RowHow(walked.size() % 3));
                DropTyping(c);
            }
            EndDialogBy(dialog, Ending::Cancel);
        });
        EXPECT_GT(rows, 0u) << "the device settings show no value row";
        CloseDeviceProject();
    }
}
