// The keys that end a choice typed into an open drop-down list, in every
// kind of list that finds what is typed into it: a read-only list of a
// dialog, a value list of the older controller filled when it is used, and
// the list of a grid's row. Alt with a button's letter presses the button
// as Enter and then the button would (Alt+O stores the typed choice and
// closes with OK, Alt+A cancels); Escape closes the list and drops what was
// typed there, the dialog staying open.
#include "GestureJourney.h"
#include "UserKeys.h"

#include "Rgl700/bus/DataBusDlg.h"
#include "shell/FrameApp.h"

#include <wx/combo.h>
#include <wx/dialog.h>
#include <wx/odcombo.h>
#include <wx/propgrid/propgrid.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace
{

using programtest::ProgramDriver;

// Types 0 and 1 of the new-project dialog.
constexpr int kOlderForLists = 0;
constexpr int kCurrentForLists = 1;
// Longer than the pause after which the keys typed into a list are one
// text.
constexpr int kTypingPauseMs = 1200;

struct OpenListCase {
    const char* name;
    int device;
    // The catalogue entry whose dialog holds the list; none for
    // Geräteeinstellungen.
    const char* entry;
    // The label of the grid's row, or the label before the list (or its
    // window's id).
    const char* label;
    bool gridRow;
    int id;
    // What is typed, and the start of the entry it chooses.
    const char* typed;
    const char* chosen;
    // The letter of the dialog's confirming button (the bus dialogs' reads
    // "Parameter übernehmen und Eingang zuweisen").
    char okLetter = 'O';

    friend void PrintTo(const OpenListCase& each, std::ostream* out) { *out << each.name; }
};

const OpenListCase kLists[] = {
    {"DeviceSettingsBusrate", kCurrentForLists, nullptr, "Busrate", true, 0, "125", "125 kbit/s"},
    {"AnalogFunctionSize", kCurrentForLists, "Analogfunktion", "Funktionsgröße", true, 0, "Min", "Minuten"},
    {"TimeSwitchSetValues", kCurrentForLists, "Schaltuhr", "Anzahl Sollwerte", true, 0, "2", "2"},
    {"CanInputKind", kCurrentForLists, "CAN-Eingang", "", false, ID_R700_BUS_TYP, "An", "Analog", 'P'},
    {"ComparisonValueB", kOlderForLists, "Vergleich", "Wert b", false, 0, "70", "70 °C"},
    {"HeatMeterFactor", kOlderForLists, "Wärmemengenzähler", "Faktor", false, 0, "50", "50"},
    {"DesignationGroup", kOlderForLists, "Vergleich", "Bez.-Gruppe", false, 0, "Be", "Benutzerdef."},
};

// The first list after a label that starts with text, in the order of the
// windows below window.
wxOwnerDrawnComboBox* ListAfterLabel(wxWindow& window, const wxString& text, bool& seen)
{
    for (wxWindow* child : window.GetChildren()) {
        if (child->IsTopLevel())
            continue;
        if (auto* label = wxDynamicCast(child, wxStaticText); label && label->GetLabelText().StartsWith(text))
            seen = true;
        if (auto* list = wxDynamicCast(child, wxOwnerDrawnComboBox); list && seen && list->IsShownOnScreen())
            return list;
        if (wxOwnerDrawnComboBox* list = ListAfterLabel(*child, text, seen))
            return list;
    }
    return nullptr;
}

class OpenListKeys : public programtest::GestureJourney, public ::testing::WithParamInterface<OpenListCase>
{
protected:
    using Script = std::function<void(wxDialog&)>;

    // The dialog of the entry (or of Geräteeinstellungen), the script run
    // in its loop; the script ends it.
    void InDialog(d2aCanvasObject* element, const Script& script)
    {
        bool ran = false;
        const Script counted = [&](wxDialog& dialog) {
            ran = true;
            script(dialog);
        };
        if (element) {
            DriveDialog(*element, counted);
        } else {
            pelkotest::ModalAnswers answers;
            answers.Then(Driven(counted));
            Menu(ID_GERAETE_EINST);
            ProgramDriver::Until([&] { return answers.Remaining() == 0; }, 5000);
        }
        ProgramDriver::Until([&] { return ran; }, 5000);
        EXPECT_TRUE(ran) << "the dialog did not open";
    }
    wxPGProperty* Row(wxDialog& dialog, wxPropertyGrid*& grid)
    {
        return RowLabelled(dialog, wxGetTranslation(wxString::FromUTF8(GetParam().label)), grid);
    }
    // What the list or the row shows, closed.
    std::string Shown(wxDialog& dialog)
    {
        if (GetParam().gridRow) {
            wxPropertyGrid* grid = nullptr;
            wxPGProperty* row = Row(dialog, grid);
            return row ? row->GetValueAsString().utf8_string() : "(no row)";
        }
        wxOwnerDrawnComboBox* list = ListOf(dialog);
        return list ? list->GetValue().utf8_string() : "(no list)";
    }
    // The list of the case outside a grid.
    wxOwnerDrawnComboBox* ListOf(wxDialog& dialog)
    {
        if (GetParam().id)
            return wxDynamicCast(dialog.FindWindow(GetParam().id), wxOwnerDrawnComboBox);
        bool seen = false;
        return ListAfterLabel(dialog, wxGetTranslation(wxString::FromUTF8(GetParam().label)), seen);
    }
    void ClickAt(const wxPoint& at)
    {
        m_drive.AwaitClickOfItsOwn();
        m_drive.Simulator().MouseMove(at);
        ProgramDriver::Settle(5);
        m_drive.Simulator().MouseClick();
        ProgramDriver::Settle(10);
    }
    // The list opened by a click on it (on the row's value, a second click
    // where the first only made the cell's editor); null when it did not
    // open.
    wxComboCtrl* OpenList(wxDialog& dialog)
    {
        if (GetParam().gridRow) {
            wxPropertyGrid* grid = nullptr;
            wxPGProperty* row = Row(dialog, grid);
            if (!row || !ShowPageOf(*grid))
                return nullptr;
            const auto list = [&] { return wxDynamicCast(grid->GetEditorControl(), wxComboCtrl); };
            for (int click = 0; click < 2 && !(list() && list()->IsPopupShown()); ++click) {
                grid->EnsureVisible(row);
                ProgramDriver::Settle(5);
                const wxRect rect = grid->GetPropertyRect(row, row);
                const wxPoint at(grid->GetSplitterPosition() + grid->FromDIP(20), rect.y + rect.height / 2);
                ClickAt(grid->ClientToScreen(grid->CalcScrolledPosition(at)));
            }
            ProgramDriver::Until([&] { return list() && list()->IsPopupShown(); }, 2000);
            return list() && list()->IsPopupShown() ? list() : nullptr;
        }
        wxOwnerDrawnComboBox* list = ListOf(dialog);
        if (!list || !ShowPageOf(*list))
            return nullptr;
        ClickAt(list->GetScreenRect().GetPosition() + list->GetSize() / 2);
        ProgramDriver::Until([&] { return list->IsPopupShown(); }, 2000);
        return list->IsPopupShown() ? list : nullptr;
    }
    // The entry the open list shows chosen.
    static wxString Highlighted(wxComboCtrl& list)
    {
        auto* open = dynamic_cast<wxVListBoxComboPopup*>(list.GetPopupControl());
        const int shown = open ? open->wxVListBox::GetSelection() : wxNOT_FOUND;
        return shown >= 0 ? open->GetString(shown) : wxString();
    }
    // The list opened and the text typed into it; null, with a failure and
    // the dialog cancelled, when the open list does not show the entry
    // typed.
    wxComboCtrl* TypedIntoOpenList(wxDialog& dialog)
    {
        wxComboCtrl* list = OpenList(dialog);
        if (!list) {
            ADD_FAILURE() << "a click did not open the list";
            dialog.EndModal(wxID_CANCEL);
            return nullptr;
        }
        pelkotest::UserKeys::Type(wxString::FromUTF8(GetParam().typed));
        const wxString chosen = wxString::FromUTF8(GetParam().chosen);
        if (!ProgramDriver::Until([&] { return Highlighted(*list).StartsWith(chosen); }, 2000)) {
            ADD_FAILURE() << "the open list shows \"" << Highlighted(*list) << "\" for " << GetParam().typed;
            dialog.EndModal(wxID_CANCEL);
            return nullptr;
        }
        return list;
    }
    static bool FocusIn(const wxWindow* window)
    {
        for (const wxWindow* at = wxWindow::FindFocus(); at; at = at->GetParent())
            if (at == window)
                return true;
        return false;
    }
    // Where a click leaves the list for something else of the dialog: the
    // label of another row of the grid, or the label before the list; (-1,
    // -1) where the case has none.
    wxPoint Elsewhere(wxDialog& dialog)
    {
        if (GetParam().gridRow) {
            wxPropertyGrid* grid = nullptr;
            wxPGProperty* row = Row(dialog, grid);
            for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_VISIBLE); row && !it.AtEnd();
                 ++it)
                if (*it != row && !(*it)->IsCategory()) {
                    grid->EnsureVisible(*it);
                    ProgramDriver::Settle(5);
                    const wxRect rect = grid->GetPropertyRect(*it, *it);
                    const wxPoint at(grid->GetSplitterPosition() / 2, rect.y + rect.height / 2);
                    return grid->ClientToScreen(grid->CalcScrolledPosition(at));
                }
            return {-1, -1};
        }
        wxOwnerDrawnComboBox* list = ListOf(dialog);
        for (wxWindow* at = list ? list->GetPrevSibling() : nullptr; at; at = at->GetPrevSibling())
            if (wxDynamicCast(at, wxStaticText) && at->IsShownOnScreen())
                return at->GetScreenRect().GetPosition() + at->GetSize() / 2;
        return {-1, -1};
    }
    // A new project of the case's device with its entry placed (element;
    // none for Geräteeinstellungen); false, with a failure, where not.
    bool ProjectWithTheEntry(d2aCanvasObject*& element)
    {
        m_drive.Frame().Raise();
        if (!NewProjectWith(GetParam().device)) {
            ADD_FAILURE() << "no new project";
            return false;
        }
        element = GetParam().entry
                      ? PlaceEntry(wxGetTranslation(wxString::FromUTF8(GetParam().entry)), Middle())
                      : nullptr;
        EXPECT_TRUE(element || !GetParam().entry) << "not placed";
        return element || !GetParam().entry;
    }
    // Alt with the letter; how the dialog ended (wxID_NONE: it stayed).
    static int EndedByAlt(wxDialog& dialog, int letter)
    {
        const wxWeakRef<wxDialog> open(&dialog);
        pelkotest::UserKeys::Press(letter, wxMOD_ALT);
        ProgramDriver::Until([&] { return !open || !open->IsModal(); }, 3000);
        if (!open)
            return wxID_NONE;
        if (open->IsModal()) {
            open->EndModal(wxID_CANCEL);
            return wxID_NONE;
        }
        return open->GetReturnCode();
    }
};

} // namespace

// The list opened by a click and an entry typed into it, then: Escape at
// once, Escape after the pause that ends a typed text, Alt+A, and Alt+O in
// a dialog of its own.
TEST_P(OpenListKeys, AltWithAButtonsLetterAndEscapeEndTheTypedChoice)
{
    const OpenListCase& c = GetParam();
    d2aCanvasObject* element = nullptr;
    ASSERT_TRUE(ProjectWithTheEntry(element));
    const int pauses[] = {0, kTypingPauseMs};
    std::string before, afterEscape[2], afterCancel, afterOk;
    bool escapeClosed[2] = {}, stayed[2] = {};
    int cancelledBy = wxID_NONE, okBy = wxID_NONE;
    InDialog(element, [&](wxDialog& dialog) {
        before = Shown(dialog);
        for (int i : {0, 1}) {
            wxComboCtrl* list = TypedIntoOpenList(dialog);
            if (!list)
                return;
            ProgramDriver::Until([] { return false; }, pauses[i]);
            pelkotest::UserKeys::Press(WXK_ESCAPE);
            escapeClosed[i] = ProgramDriver::Until([&] { return !list->IsPopupShown(); }, 2000);
            ProgramDriver::Settle(10);
            stayed[i] = dialog.IsModal();
            if (!stayed[i])
                return;
            afterEscape[i] = Shown(dialog);
        }
        if (TypedIntoOpenList(dialog))
            cancelledBy = EndedByAlt(dialog, 'A');
    });
    InDialog(element, [&](wxDialog& dialog) {
        afterCancel = Shown(dialog);
        if (TypedIntoOpenList(dialog))
            okBy = EndedByAlt(dialog, c.okLetter);
    });
    InDialog(element, [&](wxDialog& dialog) {
        afterOk = Shown(dialog);
        EndDialogBy(dialog, Ending::Cancel);
    });
    EXPECT_NE(before.rfind(c.chosen, 0), 0u) << "the list showed the entry to type already: " << before;
    for (int i : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "Escape after " << pauses[i] << " ms");
        EXPECT_TRUE(escapeClosed[i]) << "Escape left the list open";
        EXPECT_TRUE(stayed[i]) << "Escape in the open list closed the dialog";
        EXPECT_EQ(afterEscape[i], before) << "Escape took the typed choice";
    }
    EXPECT_EQ(cancelledBy, wxID_CANCEL) << "Alt+A did not press Abbrechen";
    EXPECT_EQ(afterCancel, before) << "Abbrechen stored the typed choice";
    EXPECT_EQ(okBy, wxID_OK) << "Alt+" << c.okLetter << " did not press OK";
    EXPECT_EQ(afterOk.rfind(c.chosen, 0), 0u)
        << "Alt+" << c.okLetter << " did not store the typed choice: " << afterOk;
    CloseDeviceProject();
}

// The list opened by a click and an entry typed into it, then each key or
// click that leaves it, once the list shows the entry and in the same burst
// as the typing: the list closes, and no key typed afterwards chooses in
// it. Tab and Shift+Tab take the typed choice, as Enter does, and move on
// to the control beside; a click on something else of the dialog lets the
// typed choice go, as Escape does, and is spent on closing the list: one on
// Abbrechen leaves the dialog open, as the toolkit's own lists do.
TEST_P(OpenListKeys, EveryKeyThatLeavesTheListClosesIt)
{
    const OpenListCase& c = GetParam();
    d2aCanvasObject* element = nullptr;
    ASSERT_TRUE(ProjectWithTheEntry(element));
    enum class Leaving { Tab, ShiftTab, Enter, Click, ClickCancel };
    const struct {
        Leaving leaving;
        const char* name;
        bool takes;
    } ways[] = {
        {Leaving::ClickCancel, "a click on Abbrechen", false},
        {Leaving::Click, "a click elsewhere", false},
        {Leaving::Tab, "Tab", true},
        {Leaving::ShiftTab, "Shift+Tab", true},
        {Leaving::Enter, "Enter", true},
    };
    InDialog(element, [&](wxDialog& dialog) {
        const std::string before = Shown(dialog);
        std::string expected = before;
        for (const auto& way : ways)
            for (const bool burst : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << way.name << (burst ? " in the burst" : " after the list showed"));
                const wxWindow* cancel = dialog.FindWindow(wxID_CANCEL);
                const wxPoint elsewhere = way.leaving == Leaving::ClickCancel && cancel
                                              ? cancel->GetScreenRect().GetPosition() + cancel->GetSize() / 2
                                              : Elsewhere(dialog);
                if ((way.leaving == Leaving::Click || way.leaving == Leaving::ClickCancel) &&
                    elsewhere == wxPoint(-1, -1))
                    continue;
                wxComboCtrl* list = OpenList(dialog);
                ASSERT_TRUE(list) << "a click did not open the list";
                const wxWeakRef<wxComboCtrl> open(list);
                const wxString typed = wxString::FromUTF8(c.typed);
                // Typed at full speed, the key that leaves comes before the
                // program has seen the text.
                if (burst && (way.leaving == Leaving::Tab || way.leaving == Leaving::Enter)) {
                    pelkotest::UserKeys::Type(typed + (way.leaving == Leaving::Tab ? "\t" : "\n"));
                } else {
                    if (burst) {
                        for (const wxUniChar key : typed)
                            pelkotest::UserKeys::Hit(int(key.GetValue()));
                    } else {
                        pelkotest::UserKeys::Type(typed);
                        ASSERT_TRUE(ProgramDriver::Until(
                            [&] { return Highlighted(*list).StartsWith(wxString::FromUTF8(c.chosen)); },
                            2000))
                            << "the open list shows \"" << Highlighted(*list) << "\" for " << c.typed;
                    }
                    switch (way.leaving) {
                    case Leaving::Tab:
                    case Leaving::Enter:
                        pelkotest::UserKeys::Press(way.leaving == Leaving::Tab ? WXK_TAB : WXK_RETURN);
                        break;
                    case Leaving::ShiftTab:
                        pelkotest::UserKeys::Press(WXK_TAB, wxMOD_SHIFT);
                        break;
                    case Leaving::Click:
                    case Leaving::ClickCancel:
                        ClickAt(elsewhere);
                        break;
                    }
                }
                ProgramDriver::Settle(20);
                ASSERT_TRUE(dialog.IsModal()) << "the dialog ended";
                EXPECT_FALSE(open && open->IsPopupShown()) << "the list stayed open";
                if (way.leaving == Leaving::Tab || way.leaving == Leaving::ShiftTab) {
                    EXPECT_FALSE(open && FocusIn(open)) << "the keyboard stayed in the list";
                }
                if (way.takes)
                    expected = c.chosen;
                EXPECT_EQ(Shown(dialog).rfind(expected, 0), 0u)
                    << "shown: " << Shown(dialog) << ", before: " << before;
                // A list left open is closed for the next step.
                if (open && open->IsPopupShown())
                    open->Dismiss();
            }
        EndDialogBy(dialog, Ending::Cancel);
    });
    CloseDeviceProject();
}

INSTANTIATE_TEST_SUITE_P(EveryKind, OpenListKeys, ::testing::ValuesIn(kLists),
                         [](const ::testing::TestParamInfo<OpenListCase>& info) { return info.param.name; });
