// A number typed into a dialog's field and confirmed as users confirm it:
// Enter in the field acts as OK, a refused value keeps the dialog open with
// its warning balloon, and while the balloon shows, a click on a button or
// a key typed into the field does what it does without it.
#include "GestureJourney.h"
#include "ModalDrive.h"
#include "UserKeys.h"

#include "Rgl500/DataWertBox.h"
#include "Rgl500/FunkKesKas.h"
#include "Rgl500/FunkWMZDlg.h"
#include "Rgl500/FunkZaehler.h"
#include "Rgl700/io/DataAusgangDlg.h"
#include "common/ZOComboBox.h"

#include <derav2a/docview/d2aDocCommands.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/popupwin.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace
{

using programtest::ProgramDriver;

// Types 0 and 1 of the new-project dialog.
constexpr int OlderController = 0;
constexpr int CurrentController = 1;

using programtest::EntryHow;

struct FieldCase {
    const char* name;
    int devType;
    const char* entry;
    // The field of the dialog the entry's element opens.
    std::function<wxTextCtrl*(wxDialog&)> field;
    const char* refused;
    const char* valid;
    EntryHow how = EntryHow::Typed;
    // What the balloon of the refusal says, where the case looks at it.
    const char* told = nullptr;
    // The attribute the project file keeps the field's value in, where the
    // case saves the project.
    const char* saved = nullptr;

    friend void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }
};

template <class D> std::function<wxTextCtrl*(wxDialog&)> FieldOf(std::function<wxTextCtrl*(D&)> get)
{
    return [get](wxDialog& dialog) -> wxTextCtrl* {
        auto* shown = dynamic_cast<D*>(&dialog);
        EXPECT_TRUE(shown) << "another dialog came: " << dialog.GetTitle();
        return shown ? get(*shown) : nullptr;
    };
}

const FieldCase Cases[] = {
    {"CounterMinutes", OlderController, "Zähler",
     FieldOf<r500DlgZaehler>([](r500DlgZaehler& d) { return d.GetMinutenFeld(); }), "60", "59"},
    {"CascadeHoursOfBoilerB", OlderController, "Kesselkaskade",
     FieldOf<r500DlgKesKas>([](r500DlgKesKas& d) { return d.GetStdFeld(1); }), "65536", "1234"},
    {"HeatMeterMWh", OlderController, "Wärmemengenzähler",
     FieldOf<r500DlgWMZ>([](r500DlgWMZ& d) { return d.GetMWhFeld(); }), "32768", "32767"},
    // One decimal: a second one is refused, never rounded.
    {"HeatMeterKWhDecimals", OlderController, "Wärmemengenzähler",
     FieldOf<r500DlgWMZ>([](r500DlgWMZ& d) { return d.GetKWhFeld(); }), "12.36", "12.3"},
    {"OutputAntiBlockingTime", CurrentController, "Ausgang",
     FieldOf<r700AusgangDlg>([](r700AusgangDlg& d) { return d.GetZeitFeld(); }), "25:00", "07:30"},
    // A time of the range whose minutes lack a digit: the form is told.
    {"OutputAntiBlockingTimeForm", CurrentController, "Ausgang",
     FieldOf<r700AusgangDlg>([](r700AusgangDlg& d) { return d.GetZeitFeld(); }), "1:3", "01:03",
     EntryHow::Typed, "hh:mm"},
};

class RefusedNumber : public programtest::GestureJourney, public ::testing::WithParamInterface<FieldCase>
{
protected:
    // The warning balloon the field shows, or null.
    static wxPopupWindow* Balloon(wxWindow& field)
    {
        for (wxWindow* child : field.GetChildren())
            if (auto* popup = wxDynamicCast(child, wxPopupWindow); popup && popup->IsShown())
                for (wxWindow* inside : popup->GetChildren())
                    if (auto* text = wxDynamicCast(inside, wxStaticText);
                        text && text->GetLabel().Contains("zwischen"))
                        return popup;
        return nullptr;
    }
    // All the balloon of the field says, line by line.
    static std::string BalloonText(wxWindow& field)
    {
        std::string told;
        if (wxPopupWindow* balloon = Balloon(field))
            for (wxWindow* inside : balloon->GetChildren())
                if (auto* label = wxDynamicCast(inside, wxStaticText))
                    told += label->GetLabel().utf8_string() + "\n";
        return told;
    }
    static bool BalloonShows(wxWindow& field)
    {
        return ProgramDriver::Until([&] { return Balloon(field) != nullptr; }, 3000);
    }
    // A click on the window where the balloon of the field leaves it in
    // sight: the balloon may cover part of a button below the field. Where
    // it covers all of it, the user clicks the balloon away first.
    void Click(wxWindow& window, wxWindow* field = nullptr)
    {
        const wxRect rect = window.GetScreenRect();
        wxPopupWindow* balloon = field ? Balloon(*field) : nullptr;
        const wxRect covered = balloon ? balloon->GetScreenRect() : wxRect();
        const wxPoint centre = rect.GetPosition() + rect.GetSize() / 2;
        wxPoint at = centre;
        for (const wxPoint& corner :
             {rect.GetTopLeft(), rect.GetTopRight(), rect.GetBottomLeft(), rect.GetBottomRight()})
            if (covered.Contains(at))
                at = (corner * 3 + centre) / 4;
        if (covered.Contains(at)) {
            // As a hand clicks: the button held a moment.
            m_drive.AwaitClickOfItsOwn();
            m_drive.MoveToScreen(covered.GetPosition() + covered.GetSize() / 2);
            m_drive.Simulator().MouseDown();
            wxMilliSleep(120);
            ProgramDriver::Settle(5);
            m_drive.Simulator().MouseUp();
            EXPECT_TRUE(ProgramDriver::Until([&] { return !Balloon(*field); }, 2000))
                << "a click on the balloon left it";
            at = centre;
        }
        m_drive.AwaitClickOfItsOwn();
        m_drive.ClickScreen(at);
    }
    static wxButton* Button(wxDialog& dialog, int id)
    {
        return wxDynamicCast(dialog.FindWindow(id), wxButton);
    }
    // A click on the dialog's button of that id where the field's balloon
    // leaves it in sight: whether it ended the dialog, which is cancelled
    // where it did not.
    bool EndedByButton(wxDialog& dialog, int id, wxWindow* field = nullptr)
    {
        wxButton* button = Button(dialog, id);
        const wxWeakRef<wxDialog> open(&dialog);
        if (button)
            Click(*button, field);
        const bool ended = button && ProgramDriver::Until([&] { return !open || !open->IsModal(); }, 3000);
        if (!ended)
            EndDialogBy(dialog, Ending::Cancel);
        return ended;
    }

    // In the dialog's loop: the refused value typed and OK clicked; the
    // field, once its balloon shows, else null with a failure.
    wxTextCtrl* RefusedOnOk(wxDialog& dialog)
    {
        wxTextCtrl* field = GetParam().field(dialog);
        if (!field || !ShowPageOf(*field) || !TypeIntoField(*field, GetParam().refused)) {
            ADD_FAILURE() << "no field to type into";
            return nullptr;
        }
        wxButton* ok = Button(dialog, wxID_OK);
        if (!ok) {
            ADD_FAILURE() << "no OK";
            return nullptr;
        }
        Click(*ok);
        if (!BalloonShows(*field)) {
            ADD_FAILURE() << "OK showed no balloon";
            return nullptr;
        }
        return field;
    }

    // The element of the case, placed on a new project's drawing.
    d2aCanvasObject* Placed()
    {
        m_drive.Frame().Raise();
        if (!NewProjectWith(GetParam().devType))
            return nullptr;
        return PlaceEntry(GetParam().entry, Middle());
    }
    // The text the field shows when the element's dialog opens again.
    wxString Reopened(d2aCanvasObject& element)
    {
        wxString shown;
        DriveDialog(element, [&](wxDialog& dialog) {
            if (wxTextCtrl* field = GetParam().field(dialog))
                shown = field->GetValue();
            EndDialogBy(dialog, Ending::Cancel);
        });
        return shown;
    }
};

// The user types a value the field refuses and presses Enter: the balloon
// tells the range and the dialog stays; the value mended and Enter again,
// the dialog closes and keeps it.
TEST_P(RefusedNumber, EnterInTheFieldActsAsOk)
{
    const FieldCase& c = GetParam();
    d2aCanvasObject* element = Placed();
    ASSERT_TRUE(element) << "not placed";
    bool closed = false;
    EXPECT_EQ(DriveDialog(*element,
                          [&](wxDialog& dialog) {
                              wxTextCtrl* field = c.field(dialog);
                              ASSERT_TRUE(field && ShowPageOf(*field));
                              ASSERT_TRUE(TypeIntoField(*field, c.refused));
                              m_drive.Key(WXK_RETURN);
                              EXPECT_TRUE(BalloonShows(*field))
                                  << "Enter showed no balloon for " << c.refused;
                              if (c.told) {
                                  EXPECT_NE(BalloonText(*field).find(c.told), std::string::npos)
                                      << BalloonText(*field) << m_drive.Shot("refused-balloon", &dialog);
                              }
                              ASSERT_TRUE(dialog.IsModal()) << "the dialog took " << c.refused;
                              // Whatever closes the balloon, it is gone before
                              // the value is mended.
                              Click(*field);
                              ProgramDriver::Until([&] { return !Balloon(*field); }, 8000);
                              ASSERT_TRUE(TypeIntoField(*field, c.valid));
                              const wxWeakRef<wxDialog> open(&dialog);
                              m_drive.Key(WXK_RETURN);
                              closed = ProgramDriver::Until([&] { return !open || !open->IsModal(); }, 3000);
                              EXPECT_TRUE(closed) << "Enter did not close the dialog with " << c.valid;
                              if (!closed)
                                  EndDialogBy(dialog, Ending::Cancel);
                          }),
              1u);
    if (closed) {
        EXPECT_EQ(Reopened(*element), c.valid);
    }
    CloseDeviceProject();
}

// While the balloon shows, a click on a button does what the button does,
// and a key typed goes into the field.
TEST_P(RefusedNumber, TheBalloonLetsClicksAndKeysThrough)
{
    const FieldCase& c = GetParam();
    d2aCanvasObject* element = Placed();
    ASSERT_TRUE(element) << "not placed";
    // OK again: it refuses again, the balloon shows anew.
    EXPECT_EQ(DriveDialog(
                  *element,
                  [&](wxDialog& dialog) {
                      wxTextCtrl* field = RefusedOnOk(dialog);
                      ASSERT_TRUE(field);
                      wxPopupWindow* first = Balloon(*field);
                      const wxWeakRef<wxWindow> firstAlive(first);
                      Click(*Button(dialog, wxID_OK), field);
                      EXPECT_TRUE(ProgramDriver::Until([&] { return !firstAlive && Balloon(*field); }, 3000))
                          << "the click on OK only closed the balloon";
                      ASSERT_TRUE(dialog.IsModal());
                      // A key: the mended value typed straight in, and
                      // Enter takes it.
                      m_drive.Key('A', wxMOD_CONTROL);
                      m_drive.Simulator().Text(c.valid);
                      ProgramDriver::Until([&] { return field->GetValue() == c.valid; }, 2000);
                      EXPECT_EQ(field->GetValue(), c.valid) << "the keys typed went astray";
                      EndDialogBy(dialog, Ending::Cancel);
                  }),
              1u);
    // Abbrechen while the balloon shows closes the dialog.
    EXPECT_EQ(DriveDialog(*element,
                          [&](wxDialog& dialog) {
                              wxTextCtrl* field = RefusedOnOk(dialog);
                              ASSERT_TRUE(field);
                              EXPECT_TRUE(EndedByButton(dialog, wxID_CANCEL, field))
                                  << "the click on Abbrechen only closed the balloon";
                          }),
              1u);
    CloseDeviceProject();
}

// From a dialog just opened by a double-click: the refused value typed at
// full speed with the key the user presses next in the same burst. Enter
// refuses it with the balloon and the dialog stays; Tab moves on and
// Escape ends the dialog; none of them stores the value or a part of it.
TEST_P(RefusedNumber, TheKeyTypedOnAfterTheValueStoresNothing)
{
    const FieldCase& c = GetParam();
    d2aCanvasObject* element = Placed();
    ASSERT_TRUE(element) << "not placed";
    const wxString stored = Reopened(*element);
    for (const auto& [next, key] :
         {std::pair{"Enter", "\n"}, std::pair{"Tab", "\t"}, std::pair{"Escape", "\x1b"}}) {
        SCOPED_TRACE(next);
        DriveDialog(*element, [&](wxDialog& dialog) {
            wxTextCtrl* field = c.field(dialog);
            ASSERT_TRUE(field && ShowPageOf(*field));
            ClickInto(*field);
            m_drive.Key('A', wxMOD_CONTROL);
            pelkotest::UserKeys::Type(wxString::FromUTF8(c.refused) + key);
            const wxWeakRef<wxDialog> open(&dialog);
            if (*key == '\x1b') {
                EXPECT_TRUE(ProgramDriver::Until([&] { return !open || !open->IsModal(); }, 3000))
                    << "Escape did not end the dialog";
            } else if (*key == '\n') {
                EXPECT_TRUE(BalloonShows(*field)) << "Enter showed no balloon for " << c.refused;
                EXPECT_TRUE(open && open->IsModal()) << "the dialog took " << c.refused;
            } else {
                EXPECT_TRUE(ProgramDriver::Until([&] { return !field->HasFocus(); }, 3000)) << "Tab stayed";
                EXPECT_TRUE(open && open->IsModal()) << "Tab ended the dialog";
            }
            // Abbrechen, where the balloon leaves it in sight.
            if (open && open->IsModal())
                Click(*Button(dialog, wxID_CANCEL), field);
            ProgramDriver::Until([&] { return !open || !open->IsModal(); }, 3000);
            if (open && open->IsModal())
                EndDialogBy(dialog, Ending::Cancel);
        });
        EXPECT_EQ(Reopened(*element), stored) << "stored";
    }
    CloseDeviceProject();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, RefusedNumber, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

// The fields of a greatest length that hold a number, each with a text one
// character longer than it takes: typed at a user's pace, typed at full
// speed and pasted from another program. The field shows it whole, Enter
// refuses it with the field's message and the value stays as it was; a
// field that cut it would store the digits it kept.
using LongerNumber = RefusedNumber;

std::vector<FieldCase> LongFields()
{
    return {
        {"HeatMeterMWh", OlderController, "Wärmemengenzähler",
         FieldOf<r500DlgWMZ>([](r500DlgWMZ& d) { return d.GetMWhFeld(); }), "100000", "32767",
         EntryHow::Typed, nullptr, "MWh"},
        {"HeatMeterKWh", OlderController, "Wärmemengenzähler",
         FieldOf<r500DlgWMZ>([](r500DlgWMZ& d) { return d.GetKWhFeld(); }), "123.45", "999.9",
         EntryHow::Typed, nullptr, "KWh"},
        {"CascadeHoursOfBoilerA", OlderController, "Kesselkaskade",
         FieldOf<r500DlgKesKas>([](r500DlgKesKas& d) { return d.GetStdFeld(0); }), "100000", "65535",
         EntryHow::Typed, nullptr, "k0"},
    };
}

std::vector<FieldCase> LongCases()
{
    std::vector<FieldCase> cases;
    // The names live as long as the cases.
    static std::deque<std::string> names;
    for (const FieldCase& field : LongFields())
        for (const EntryHow how : {EntryHow::Typed, EntryHow::TypedFast, EntryHow::Pasted}) {
            names.push_back(std::string(field.name) + programtest::EntryHowName(how));
            FieldCase c = field;
            c.name = names.back().c_str();
            c.how = how;
            cases.push_back(c);
        }
    return cases;
}

// The decimal mark as either, for texts shown in any locale.
wxString Marked(wxString text)
{
    text.Replace(",", ".");
    return text;
}

TEST_P(LongerNumber, IsRefusedWholeAndTheValueStays)
{
    const FieldCase& c = GetParam();
    d2aCanvasObject* element = Placed();
    ASSERT_TRUE(element) << "not placed";
    const wxString before = Reopened(*element);
    EXPECT_EQ(DriveDialog(*element,
                          [&](wxDialog& dialog) {
                              wxTextCtrl* field = c.field(dialog);
                              ASSERT_TRUE(field && ShowPageOf(*field));
                              ClickInto(*field);
                              m_drive.Key('A', wxMOD_CONTROL);
                              const wxString text = c.refused;
                              if (c.how == EntryHow::Typed)
                                  for (wxUniChar k : text)
                                      pelkotest::UserKeys::Type(wxString(k));
                              else if (c.how == EntryHow::TypedFast)
                                  pelkotest::UserKeys::Type(text);
                              else
                                  EXPECT_TRUE(pelkotest::UserKeys::Paste(text)) << "no clipboard";
                              ProgramDriver::Until([&] { return Marked(field->GetValue()) == text; }, 2000);
                              ProgramDriver::Settle(10);
                              EXPECT_EQ(Marked(field->GetValue()).utf8_string(), text.utf8_string())
                                  << "the field cut what went in";
                              m_drive.Key(WXK_RETURN);
                              EXPECT_TRUE(BalloonShows(*field))
                                  << "Enter showed no balloon for " << c.refused;
                              const std::string told = BalloonText(*field);
                              EXPECT_NE(Marked(wxString::FromUTF8(told)).Find(c.valid), wxNOT_FOUND)
                                  << "the message names the range: " << told;
                              ASSERT_TRUE(dialog.IsModal()) << "the dialog took " << c.refused;
                              EXPECT_TRUE(EndedByButton(dialog, wxID_CANCEL, field));
                          }),
              1u);
    EXPECT_EQ(Reopened(*element).utf8_string(), before.utf8_string()) << "stored";
    // The saved project keeps the value the block had, 0 of a new block.
    const std::string project = m_dir.Path("longer.pdw");
    {
        pelkotest::ModalAnswers answers;
        answers.Then(pelkotest::ChooseFile(project));
        Menu(CmdMenu_FileSaveAs().GetId());
        ProgramDriver::Until([&] { return answers.Remaining() == 0 && wxFileExists(project); }, 10000);
        ProgramDriver::Settle(10);
    }
    const std::string text = pelkotest::TempDir::Read(project);
    EXPECT_NE(text.find(std::string(" ") + c.saved + "=\"0\""), std::string::npos)
        << "the file keeps another value: " << text.substr(std::min(text.find(c.saved), text.size()), 40);
    CloseDeviceProject();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, LongerNumber, ::testing::ValuesIn(LongCases()),
                         [](const ::testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

} // namespace

namespace
{

// The counter's minutes hide when it counts pulses, and stay in the block.
using CounterMode = RefusedNumber;

} // namespace

// A minutes text the field does not take, and a click on Impulszähler: the
// minutes field tells its range, the counter still counts hours and the
// text stays to be mended; OK never stores 0 minutes in its place. Mended,
// the click switches, and OK keeps the minutes typed.
TEST_P(CounterMode, AMinutesTextTheFieldDoesNotTakeKeepsTheModeAndIsTold)
{
    const FieldCase& c = GetParam();
    d2aCanvasObject* element = Placed();
    ASSERT_TRUE(element) << "not placed";
    const auto clickPulses = [this](wxDialog& dialog) {
        auto* pulses = wxDynamicCast(dialog.FindWindow(r500DlgZaehler::IdImpulse), wxRadioButton);
        ASSERT_TRUE(pulses);
        m_drive.AwaitClickOfItsOwn();
        m_drive.ClickScreen(pulses->GetScreenRect().GetPosition() + wxPoint(8, pulses->GetSize().y / 2));
        ProgramDriver::Settle(10);
    };
    EXPECT_EQ(DriveDialog(*element,
                          [&](wxDialog& dialog) {
                              wxTextCtrl* field = c.field(dialog);
                              ASSERT_TRUE(field && ShowPageOf(*field));
                              ASSERT_TRUE(TypeIntoField(*field, "75"));
                              clickPulses(dialog);
                              EXPECT_TRUE(BalloonShows(*field)) << "the switch told nothing of 75";
                              auto* hours =
                                  wxDynamicCast(dialog.FindWindow(r500DlgZaehler::IdStunden), wxRadioButton);
                              ASSERT_TRUE(hours);
                              EXPECT_TRUE(hours->GetValue()) << "the mode changed over 75";
                              EXPECT_TRUE(field->IsShown());
                              EXPECT_EQ(field->GetValue(), "75");
                              // Mended, the switch goes through; OK keeps it.
                              Click(*field, field);
                              ProgramDriver::Until([&] { return !Balloon(*field); }, 8000);
                              ASSERT_TRUE(TypeIntoField(*field, "45"));
                              clickPulses(dialog);
                              EXPECT_FALSE(Balloon(*field));
                              EXPECT_FALSE(field->IsShownOnScreen());
                              EXPECT_TRUE(EndedByButton(dialog, wxID_OK));
                          }),
              1u);
    EXPECT_EQ(Reopened(*element), "45") << "the minutes the counter keeps";
    CloseDeviceProject();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CounterMode, ::testing::Values(Cases[0]),
                         [](const ::testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

namespace
{

// Boiler C's operating time hides with the third boiler, and stays in the
// block.
using CascadeBoilers = RefusedNumber;

} // namespace

// Three boilers chosen, a text boiler C's entry does not take, and two
// boilers chosen with the keys of the open list: the entry tells its range,
// the three boilers stay and the text stays to be mended; it never becomes
// 0 in place of boiler C's time.
TEST_P(CascadeBoilers, ATextBoilerCDoesNotTakeKeepsTheThirdBoiler)
{
    d2aCanvasObject* element = Placed();
    ASSERT_TRUE(element) << "not placed";
    EXPECT_EQ(DriveDialog(*element,
                          [&](wxDialog& dialog) {
                              auto* cascade = dynamic_cast<r500DlgKesKas*>(&dialog);
                              ASSERT_TRUE(cascade);
                              wxWindow* count = cascade->GetKessZeile()->GetCombo();
                              ASSERT_TRUE(ShowPageOf(*count));
                              const auto choose = [&](int key) {
                                  Click(*count);
                                  ProgramDriver::Settle(20);
                                  m_drive.Key(key);
                                  m_drive.Key(WXK_RETURN);
                                  ProgramDriver::Settle(20);
                              };
                              choose(WXK_DOWN);
                              ASSERT_EQ(cascade->GetKessZeile()->GetIndex(), 1) << "three boilers not chosen";
                              wxTextCtrl* boilerC = cascade->GetStdFeld(2);
                              ASSERT_TRUE(boilerC->IsEnabled());
                              ASSERT_TRUE(TypeIntoField(*boilerC, "7x"));
                              choose(WXK_UP);
                              EXPECT_TRUE(BalloonShows(*boilerC))
                                  << "two boilers chosen over 7x without a word";
                              EXPECT_EQ(cascade->GetKessZeile()->GetIndex(), 1) << "the third boiler went";
                              EXPECT_TRUE(boilerC->IsEnabled());
                              EXPECT_EQ(boilerC->GetValue(), "7x");
                              EXPECT_TRUE(EndedByButton(dialog, wxID_CANCEL, boilerC));
                          }),
              1u);
    CloseDeviceProject();
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CascadeBoilers, ::testing::Values(Cases[1]),
                         [](const ::testing::TestParamInfo<FieldCase>& info) { return info.param.name; });
