// One rule for every number field of the dialogs opened from the menus: a
// number of the field's range is taken, whether it is typed at a user's
// pace, typed at full speed or pasted from another program; a text that is
// no number of the field (out of its range, with more decimals than it has,
// with an exponent, or empty) is refused with one message naming the range,
// and the value the field had stays. Nothing is clamped, cut or dropped
// without a word.
#include "GestureJourney.h"

#include "UserKeys.h"

#include "project/ImageResolutionDlg.h"
#include "project/ZoPageSetup.h"
#include "shell/ZoCommandProcessor.h"

#include <derav2a/general/d2aDecimalEntry.h>

#include <derav2a/canvas/src/dialogs/d2aDialogStyle.h>
#include <derav2a/canvas/src/dialogs/fontdlg2.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/spinctrl.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <clocale>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace
{

using programtest::ProgramDriver;

using programtest::EntryHow;
using programtest::EntryHowName;

// A text of the figures below with the decimal mark of the locale the
// program runs in, as the fields show it.
std::string Local(const wxString& text)
{
    wxString local = text;
    local.Replace(".", *std::localeconv()->decimal_point == ',' ? "," : ".");
    return local.utf8_string();
}

struct NumberField {
    const char* name;
    std::function<int()> command;
    // The field in the dialog the command opens, or null for another dialog.
    std::function<wxWindow*(wxDialog&)> field;
    // Whether a selected element is needed for the command.
    bool onSelection;
    // A number of the field, and how the field shows it (with the mark of
    // the locale the program runs in).
    const char* inRange;
    const char* inRangeShown;
    const char* outOfRange;
    // One decimal more than the field has; a whole number has none.
    const char* decimals;
    bool whole;
    // The range as the message names it.
    const char* low;
    const char* high;
    // Whether the field is a spin control, which shows the value it keeps
    // again when it refuses a text; a text field keeps the text to mend.
    bool spin;
};

template <class D> std::function<wxWindow*(wxDialog&)> EntryFieldOf(std::function<wxWindow*(D&)> get)
{
    return [get](wxDialog& dialog) -> wxWindow* {
        auto* shown = dynamic_cast<D*>(&dialog);
        return shown ? get(*shown) : nullptr;
    };
}

std::function<wxWindow*(wxDialog&)> EntryPageSetupField(int id)
{
    return EntryFieldOf<ZoPageSetupDialog>(
        [id](ZoPageSetupDialog& d) -> wxWindow* { return d.GetField(id); });
}

const NumberField EntryFields[] = {
    {"ImageWidth", [] { return CmdMenu_ImageExport().GetId(); },
     EntryFieldOf<ImageResolutionDlg>([](ImageResolutionDlg& d) -> wxWindow* { return d.GetWidthControl(); }),
     false, "150", "150", "20000", "10,5", true, "10", "10000", true},
    {"StrokeWidth", [] { return CmdMenu_Selected_SetExtStyle().GetId(); },
     EntryFieldOf<d2aDialogStyle>([](d2aDialogStyle& d) -> wxWindow* { return d.GetWidthControl(); }), true,
     "2,5", "2.5", "5,1", "0,25", false, "0.1", "5.0", true},
    {"FontSize", [] { return CmdMenu_Selected_SetTextChanges().GetId(); },
     EntryFieldOf<d2aTextPropDlgExt>([](d2aTextPropDlgExt& d) -> wxWindow* { return d.GetSizeField(); }),
     true, "2,5", "2.5", "301", "2,55", false, "1.0", "300.0", false},
    {"HeaderDistance", [] { return CmdMenu_ZoPrintSetup().GetId(); },
     EntryPageSetupField(ZoPageSetupDialog::ID_HEADER_POSITION), false, "2,5", "2.5", "999", "0,05", false,
     "0.0", "148.5", false},
    {"PagesAcross", [] { return CmdMenu_ZoPrintSetup().GetId(); },
     EntryPageSetupField(ZoPageSetupDialog::ID_PAGES_X), false, "3", "3", "16", "2,5", true, "1", "15",
     false},
    {"LeftMargin", [] { return CmdMenu_ZoPrintSetup().GetId(); },
     EntryPageSetupField(ZoPageSetupDialog::ID_MARGIN_LEFT), false, "9,5", "9.5", "105,1", "0,05", false,
     "0.0", "105.0", false},
};

struct EntryCase {
    const NumberField* field;
    EntryHow how;
    friend void PrintTo(const EntryCase& c, std::ostream* out)
    {
        *out << c.field->name << EntryHowName(c.how);
    }
};

std::vector<EntryCase> AllEntryCases()
{
    std::vector<EntryCase> cases;
    for (const NumberField& field : EntryFields)
        for (EntryHow how : {EntryHow::Typed, EntryHow::TypedFast, EntryHow::Pasted})
            cases.push_back({&field, how});
    return cases;
}

// What came of one text entered and Enter pressed.
// The texts as UTF-8, which a failure prints as text.
struct EntryOutcome {
    std::string shownAfterEntry;
    bool closedByEnter = false;
    std::vector<wxString> messages;
    std::string shownAtEnd;
};

class NumberEntry : public programtest::GestureJourney, public ::testing::WithParamInterface<EntryCase>
{
protected:
    const NumberField& Field() const { return *GetParam().field; }
    // The dialog's picture of this case, as the screen shows it.
    std::string ShotName(const char* what) const
    {
        return std::string("number-") + Field().name + EntryHowName(GetParam().how) + "-" + what + "-" +
               std::to_string(++m_shots);
    }
    mutable int m_shots = 0;

    // Whether the field shows a whole number as it was typed: as typed, or
    // in the field's form of one decimal, which a text field may write
    // once a message took the keyboard from it (1 as 1.0).
    bool ShowsAsTyped(const std::string& shown, const wxString& typed) const
    {
        return shown == typed.utf8_string() ||
               (!Field().whole && !Field().spin && shown == Local(typed + ".0"));
    }

    void Enter(const wxString& text, EntryHow how)
    {
        using pelkotest::UserKeys;
        m_drive.Key('A', wxMOD_CONTROL);
        if (text.empty()) {
            m_drive.Key(WXK_DELETE);
            return;
        }
        switch (how) {
        case EntryHow::Typed:
            for (wxUniChar c : text)
                UserKeys::Type(wxString(c));
            return;
        case EntryHow::TypedFast:
            UserKeys::Type(text);
            return;
        case EntryHow::Pasted:
            EXPECT_TRUE(UserKeys::Paste(text)) << "no other program took the clipboard";
            return;
        }
    }

    // The field's dialog opened from its menu command, driven from inside
    // its loop; message boxes are answered OK and kept, a file dialog after
    // the dialog is cancelled.
    void InDialog(const std::function<void(wxDialog&, wxWindow&)>& drive, std::vector<wxString>* messages)
    {
        pelkotest::ModalAnswers answers;
        answers.Then(Driven([&](wxDialog& dialog) {
            wxWindow* field = Field().field(dialog);
            if (!field || !ShowPageOf(*field)) {
                ADD_FAILURE() << "no field in " << dialog.GetTitle();
                EndDialogBy(dialog, Ending::Cancel);
                return;
            }
            drive(dialog, *field);
        }));
        for (int i = 0; i < 4; ++i)
            answers.Then([this, messages](wxDialog* box) {
                auto* message = dynamic_cast<wxMessageDialog*>(box);
                if (message && messages) {
                    messages->push_back(message->GetMessage());
                    m_drive.Shot(ShotName("refusal"));
                }
                return int(message ? wxID_OK : wxID_CANCEL);
            });
        // The dialog runs its loop inside the command.
        Menu(Field().command());
        EXPECT_GE(answers.Shown(), 1u) << "no dialog came";
        ProgramDriver::Settle(10);
    }

    // What the field shows when its dialog opens.
    std::string Shown()
    {
        std::string shown = "(not opened)";
        InDialog(
            [&](wxDialog& dialog, wxWindow& field) {
                shown = ShownBy(field).utf8_string();
                EndDialogBy(dialog, Ending::Cancel);
            },
            nullptr);
        return shown;
    }

    // The text entered and, unless refused as it went in, Enter pressed;
    // the dialog cancelled when it stayed open.
    EntryOutcome Entered(const wxString& text, EntryHow how, bool enter)
    {
        EntryOutcome outcome;
        InDialog(
            [&](wxDialog& dialog, wxWindow& field) {
                ClickInto(field);
                const wxString before = ShownBy(field);
                Enter(text, how);
                ProgramDriver::Until([&] { return ShownBy(field) != before || !outcome.messages.empty(); },
                                     1500);
                // On a loaded machine the keys typed at once still come one
                // by one: the field is read once it has shown the same text
                // for a while.
                wxString last = ShownBy(field);
                wxStopWatch quiet, total;
                while (quiet.Time() < 250 && total.Time() < 2000) {
                    ProgramDriver::Settle(2);
                    if (ShownBy(field) != last) {
                        last = ShownBy(field);
                        quiet.Start();
                    }
                }
                outcome.shownAfterEntry = ShownBy(field).utf8_string();
                m_drive.Shot(ShotName("entered"), &dialog);
                const wxWeakRef<wxDialog> open(&dialog);
                if (enter) {
                    m_drive.Key(WXK_RETURN);
                    ProgramDriver::Until(
                        [&] { return !open || !open->IsModal() || !outcome.messages.empty(); }, 3000);
                    ProgramDriver::Settle(10);
                }
                outcome.closedByEnter = !open || !open->IsModal();
                if (!outcome.closedByEnter) {
                    outcome.shownAtEnd = ShownBy(field).utf8_string();
                    EndDialogBy(dialog, Ending::Cancel);
                }
            },
            &outcome.messages);
        return outcome;
    }

    void ExpectOneRangeMessage(const EntryOutcome& outcome, const wxString& what)
    {
        ASSERT_EQ(outcome.messages.size(), 1u) << what << ": the refusal is told once";
        const wxString& message = outcome.messages.front();
        EXPECT_TRUE(message.Contains(wxString::FromUTF8(Local(Field().low))) &&
                    message.Contains(wxString::FromUTF8(Local(Field().high))))
            << what << ": the message names the range: " << message;
    }

    void SetUp() override
    {
        m_drive.Frame().Raise();
        ASSERT_TRUE(NewProjectWith(1));
        if (Field().onSelection) {
            ASSERT_TRUE(PlaceEntry(wxGetTranslation("Eingang"), Middle()));
        }
    }
    void TearDown() override { CloseDeviceProject(); }
};

} // namespace

TEST_P(NumberEntry, ANumberOfTheFieldIsTakenAndAnyOtherTextRefusedWithTheRange)
{
    const NumberField& field = Field();
    const EntryHow how = GetParam().how;

    // In range: Enter takes it as it shows.
    {
        const EntryOutcome taken = Entered(field.inRange, how, true);
        EXPECT_EQ(taken.shownAfterEntry, Local(field.inRangeShown));
        EXPECT_TRUE(taken.messages.empty()) << "refused: " << taken.messages.front();
        EXPECT_TRUE(taken.closedByEnter);
        EXPECT_EQ(Shown(), Local(field.inRangeShown)) << "stored";
    }
    const std::string stored = Local(field.inRangeShown);

    // Out of range, one decimal too many (in a decimal field), and emptied
    // (only once, as it takes no typing): shown as entered, refused by
    // Enter, the stored value shown again and kept.
    struct AtEnter {
        const char* what;
        wxString text;
    };
    // A whole number in a text field keeps a decimal mark as typed, for
    // Enter to refuse it; a spin control refuses it as it goes in.
    std::vector<AtEnter> atEnter = {{"out of range", field.outOfRange}};
    if (!field.whole || !field.spin)
        atEnter.push_back({"too many decimals", field.decimals});
    if (how == EntryHow::Typed)
        atEnter.push_back({"emptied", wxString()});
    for (const AtEnter& refused : atEnter) {
        SCOPED_TRACE(refused.what);
        const EntryOutcome outcome = Entered(refused.text, how, true);
        wxString entered = refused.text;
        entered.Replace(",", ".");
        const std::string shownAsEntered = field.whole ? refused.text.utf8_string() : Local(entered);
        EXPECT_EQ(outcome.shownAfterEntry, shownAsEntered) << "nothing dropped or cut";
        EXPECT_FALSE(outcome.closedByEnter) << "Enter took " << refused.text;
        ExpectOneRangeMessage(outcome, refused.what);
        // A decimal too many is told as such: the range alone names no
        // fault in a number that lies inside it.
        if (std::string(refused.what) == "too many decimals" && !field.whole && !outcome.messages.empty()) {
            const wxString& told = outcome.messages.front();
            EXPECT_TRUE(told.Contains("Nachkommastelle") || told.Contains("decimal place"))
                << "the message does not say why: " << told;
        }
        EXPECT_EQ(outcome.shownAtEnd, field.spin ? stored : shownAsEntered);
        EXPECT_EQ(Shown(), stored) << "stored";
    }

    // No number of the field whatever follows: an exponent, a decimal mark
    // in a whole number. Refused as it goes in, told at once; what was typed
    // before it stays, and a key typed on while the refusal is told goes
    // nowhere (never 11 of 1e1 or 105 of 10,5); a paste is refused whole.
    // A user typing at a user's pace reads the message before typing on.
    // A blank or a plus sign is a character no number has, wherever it
    // stands, and the message names it (a blank behind 12 lies in the
    // range all the same).
    struct AtEntry {
        const char* what;
        wxString text;
        wxString typedBefore;
        // The character the message names; 0 for none.
        wxUniChar named = 0;
    };
    std::vector<AtEntry> atEntry = {
        {"exponent", "1e1", "1", 'e'}, {"blank", "12 ", "12", ' '}, {"plus sign", "+5", "", '+'}};
    if (field.whole && field.spin)
        atEntry.push_back({"decimal mark", field.decimals, wxString(field.decimals).BeforeFirst(',')});
    for (const AtEntry& refused : atEntry) {
        SCOPED_TRACE(refused.what);
        const wxString text =
            how == EntryHow::Typed ? refused.text.Left(refused.typedBefore.length() + 1) : refused.text;
        const EntryOutcome outcome = Entered(text, how, false);
        ExpectOneRangeMessage(outcome, refused.what);
        if (refused.named != 0 && !outcome.messages.empty()) {
            EXPECT_NE(outcome.messages.front().Find(d2aCharacterRefusal(refused.named)), wxNOT_FOUND)
                << "the message does not name what is wrong: " << outcome.messages.front();
        }
        EXPECT_FALSE(outcome.closedByEnter);
        // A refused first key leaves the text it was to replace.
        const bool whole = how == EntryHow::Pasted || refused.typedBefore.empty();
        if (whole)
            EXPECT_EQ(outcome.shownAtEnd, stored);
        else
            EXPECT_TRUE(ShowsAsTyped(outcome.shownAtEnd, refused.typedBefore)) << outcome.shownAtEnd;
        EXPECT_EQ(Shown(), stored) << "stored";
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, NumberEntry, ::testing::ValuesIn(AllEntryCases()),
                         [](const ::testing::TestParamInfo<EntryCase>& info) {
                             return std::string(info.param.field->name) + EntryHowName(info.param.how);
                         });

namespace
{

using ImageExportTyping = NumberEntry;

} // namespace

// Datei > Exportieren > Bildschirmausschnitt with 10,5 typed into Breite at
// full speed: the mark is refused, the 5 typed on while the refusal is told
// goes nowhere, and OK writes an image 10 pixels wide, as typing slowly does.
TEST_P(ImageExportTyping, TheImageHasTheWidthTheFieldKept)
{
    const std::string picture = m_dir.Path("typed.png");
    std::vector<wxString> messages;
    std::string kept;
    {
        pelkotest::ModalAnswers answers;
        answers.Then(Driven([&](wxDialog& dialog) {
            wxWindow* field = Field().field(dialog);
            ASSERT_TRUE(field);
            ClickInto(*field);
            Enter("10,5", GetParam().how);
            ProgramDriver::Until([&] { return !messages.empty(); }, 3000);
            ProgramDriver::Settle(20);
            kept = ShownBy(*field).utf8_string();
            EndDialogBy(dialog, Ending::Ok);
        }));
        answers.Then([&](wxDialog* box) {
            if (auto* message = dynamic_cast<wxMessageDialog*>(box))
                messages.push_back(message->GetMessage());
            return int(wxID_OK);
        });
        answers.Then(pelkotest::ChooseFile(picture));
        Menu(CmdMenu_ImageExport().GetId());
        ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 8000);
        ProgramDriver::Settle(10);
        EXPECT_EQ(answers.Shown(), 3u);
    }
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(kept, "10");
    ASSERT_TRUE(ProgramDriver::Until([&] { return wxFileExists(picture); }, 5000)) << "no picture written";
    wxImage image;
    ASSERT_TRUE(image.LoadFile(picture, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.GetWidth(), 10);
}

INSTANTIATE_TEST_SUITE_P(Fields, ImageExportTyping,
                         ::testing::Values(EntryCase{&EntryFields[0], EntryHow::TypedFast}),
                         [](const ::testing::TestParamInfo<EntryCase>& info) {
                             return EntryHowName(info.param.how);
                         });

namespace
{

using KeyAfterRefusal = NumberEntry;

// Return struck as a message box comes, before it is drawn: the Enter of a
// burst that reaches the program once the message is on its way.
class ReturnAsMessageComes : public wxModalDialogHook
{
public:
    ReturnAsMessageComes() { Register(); }
    ~ReturnAsMessageComes() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        if (dynamic_cast<wxMessageDialog*>(dialog) && !m_struck) {
            m_struck = true;
            pelkotest::UserKeys::Strike(WXK_RETURN);
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    bool m_struck = false;
};

std::vector<EntryCase> FastEntryCases()
{
    std::vector<EntryCase> cases;
    for (const NumberField& field : EntryFields)
        cases.push_back({&field, EntryHow::TypedFast});
    return cases;
}

} // namespace

// From a dialog just opened by its menu: an exponent typed at full speed,
// with the key the user presses next in the same burst (Enter, Tab,
// Escape, or an Enter that comes once the message is on its way). The
// message stays until the user answers it, the key neither ends the dialog
// nor moves on, and the field keeps what was typed before the refused key,
// chosen, with the keyboard; the stored value stays.
TEST_P(KeyAfterRefusal, TheKeyTypedOnAfterARefusedKeyTakesNothing)
{
    const std::string stored = Shown();
    struct Next {
        const char* name;
        const char* keys;
        bool atMessage;
    };
    const Next nexts[] = {{"Enter", "\n", false},
                          {"Tab", "\t", false},
                          {"Escape", "\x1b", false},
                          {"Enter at the message", "", true}};
    for (const Next& next : nexts) {
        SCOPED_TRACE(next.name);
        std::vector<wxString> messages;
        std::string kept = "(dialog ended)";
        bool focused = false;
        std::optional<ReturnAsMessageComes> strike;
        InDialog(
            [&](wxDialog& dialog, wxWindow& field) {
                ClickInto(field);
                if (next.atMessage)
                    strike.emplace();
                m_drive.Key('A', wxMOD_CONTROL);
                pelkotest::UserKeys::Type(wxString("1e1") + next.keys);
                const wxWeakRef<wxDialog> open(&dialog);
                ProgramDriver::Until([&] { return !messages.empty() || !open || !open->IsModal(); }, 3000);
                ProgramDriver::Settle(30);
                if (!open || !open->IsModal())
                    return;
                focused = ProgramDriver::Until([&] { return wxWindow::FindFocus() == &field; }, 1500);
                kept = ShownBy(field).utf8_string();
                EndDialogBy(dialog, Ending::Cancel);
            },
            &messages);
        strike.reset();
        EXPECT_EQ(messages.size(), 1u) << "the message went before the user answered it";
        EXPECT_TRUE(ShowsAsTyped(kept, "1")) << "the field kept " << kept;
        EXPECT_TRUE(focused) << "the keyboard is elsewhere";
        EXPECT_EQ(Shown(), stored) << "stored";
    }
}

INSTANTIATE_TEST_SUITE_P(Fields, KeyAfterRefusal, ::testing::ValuesIn(FastEntryCases()),
                         [](const ::testing::TestParamInfo<EntryCase>& info) {
                             return std::string(info.param.field->name);
                         });
