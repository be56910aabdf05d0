// Values typed into the value lists of the older controller's block
// dialogs, where two lists keep their values in order (the switch-on
// difference above the switch-off one, say): the other list follows the
// value chosen, never a value the list passed on the way to it, and a text
// that is no entry of the list is refused with a word, both values staying
// as they were.
#include "GestureJourney.h"

#include "Rgl500/FunkAnfHeiz.h"
#include "Rgl500/FunkAnfWW.h"
#include "Rgl500/FunkHeizkreis.h"
#include "Rgl500/FunkKesKas.h"
#include "Rgl500/FunkKuehl.h"
#include "Rgl500/FunkLadepumpe.h"
#include "Rgl500/FunkSolReg.h"
#include "Rgl500/FunkVergleich.h"
#include "Rgl500/FunkZirku.h"
#include "UserKeys.h"
#include "common/ZOComboBox.h"

#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/popupwin.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <ostream>
#include <utility>

namespace
{

using programtest::ProgramDriver;
using Entering = programtest::GestureJourney::Entering;

// Type 0 of the new-project dialog.
constexpr int kOlderDevice = 0;

struct PairCase {
    const char* name;
    const char* block;
    // The list whose value is kept at or above the other's (in the order of
    // its entries), and the other.
    int upper;
    int lower;
    // Whether its values pass from one digit to two (9,9 K to 10 K), so
    // that the first digit of a value of two starts a value of one.
    bool oneAndTwoDigits = true;

    friend void PrintTo(const PairCase& pair, std::ostream* out) { *out << pair.name; }
};

// Every pair of the older controller's block dialogs kept in order.
const PairCase kPairs[] = {
    {"ComparisonDifferentials", "Vergleich", r500DlgVergleich::IdDEin, r500DlgVergleich::IdDAus},
    {"CoolingDifferentials", "Kühlfunktion", r500DlgKuehl::IdDEin, r500DlgKuehl::IdDAus},
    {"SolarCircuitDifferentials", "Solarregelung", r500DlgSolReg::IdDKRE, r500DlgSolReg::IdDKRA},
    {"HotWaterDemandDifferentials", "Anforderung Warmwasser", r500DlgAnfWW::IdDAus, r500DlgAnfWW::IdDEin},
    {"HeatingDemandDifferentials", "Anforderung Heizung", r500DlgAnfHeiz::IdDAnf, r500DlgAnfHeiz::IdDEin},
    {"HeatingCircuitLimits", "Heizkreisregler", r500DlgHeizkreis::IdM20, r500DlgHeizkreis::IdP10, false},
    {"CirculationDifferentials", "Zirkulation", r500DlgZirku::IdDAus, r500DlgZirku::IdDEin},
    {"ChargingPumpFeed", "Ladepumpe", r500DlgLadepumpe::IdDEZub, r500DlgLadepumpe::IdDAZub},
    {"ChargingPumpReference", "Ladepumpe", r500DlgLadepumpe::IdDARef, r500DlgLadepumpe::IdDERef},
    {"ChargingPumpReturn", "Ladepumpe", r500DlgLadepumpe::IdDEZR, r500DlgLadepumpe::IdDAZR},
    {"CascadeBoilerA", "Kesselkaskade", r500DlgKesKas::IdDiff + 1, r500DlgKesKas::IdDiff},
    {"CascadeBoilerB", "Kesselkaskade", r500DlgKesKas::IdDiff + 3, r500DlgKesKas::IdDiff + 2},
};

ZOJitComboBox* ValueListOf(wxDialog& dialog, int id)
{
    auto* list = wxDynamicCast(dialog.FindWindow(id), ZOJitComboBox);
    EXPECT_TRUE(list) << "no value list " << id << " in " << dialog.GetTitle();
    return list;
}

// The entries of a list, filled as the focus fills it.
wxArrayString ListEntriesOf(ZOJitComboBox& list)
{
    wxArrayString entries;
    for (unsigned i = 0; i < list.GetCount(); ++i)
        entries.push_back(list.GetString(i));
    return entries;
}

// The number an entry starts with, as the user types it ("10" of "10 K").
wxString LeadingDigitsOf(const wxString& entry)
{
    return entry.BeforeFirst(' ');
}

// The warning balloon with that text shown over the dialog.
bool ListBalloonSays(wxWindow& window, const wxString& text)
{
    for (wxWindow* child : window.GetChildren()) {
        if (auto* popup = wxDynamicCast(child, wxPopupWindow); popup && popup->IsShown())
            for (wxWindow* inside : popup->GetChildren())
                if (auto* label = wxDynamicCast(inside, wxStaticText);
                    label && label->GetLabel().Contains(text))
                    return true;
        if (ListBalloonSays(*child, text))
            return true;
    }
    return false;
}

class CoupledValueList : public programtest::GestureJourney, public ::testing::WithParamInterface<PairCase>
{
protected:
    // The texts both lists show when the block's dialog opens.
    std::pair<wxString, wxString> Shown(d2aCanvasObject& element)
    {
        std::pair<wxString, wxString> shown;
        DriveDialog(element, [&](wxDialog& dialog) {
            ZOJitComboBox* upper = ValueListOf(dialog, GetParam().upper);
            ZOJitComboBox* lower = ValueListOf(dialog, GetParam().lower);
            if (upper && lower)
                shown = {upper->GetValue(), lower->GetValue()};
            EndDialogBy(dialog, Ending::Cancel);
        });
        return shown;
    }
};

} // namespace

// The lower list set to a value of one digit above 1 (3,0 K, say), then a
// value of two digits typed into the upper list (10 K, on the way past
// 1,0 K): the lower list keeps its value, typed at the user's pace or at
// full speed.
TEST_P(CoupledValueList, TheOtherListFollowsOnlyTheValueChosen)
{
    const PairCase& pair = GetParam();
    if (!pair.oneAndTwoDigits)
        GTEST_SKIP() << "its values are all of two digits";
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(kOlderDevice));
    d2aCanvasObject* element = PlaceEntry(wxGetTranslation(wxString::FromUTF8(pair.block)), Middle());
    ASSERT_TRUE(element);
    for (bool fast : {false, true}) {
        // What is typed into a list and the entry it chooses, for the lower
        // list and then the upper one.
        wxString typed[2], chosen[2];
        for (int step : {0, 1}) {
            DriveDialog(*element, [&](wxDialog& dialog) {
                ZOJitComboBox* list = ValueListOf(dialog, step == 0 ? pair.lower : pair.upper);
                ZOJitComboBox* lower = ValueListOf(dialog, pair.lower);
                if (!list || !lower || !ShowPageOf(*list) || !pelkotest::UserKeys::Focus(*list)) {
                    ADD_FAILURE() << "the list did not get the keyboard";
                    EndDialogBy(dialog, Ending::Cancel);
                    return;
                }
                const wxArrayString entries = ListEntriesOf(*list);
                const int below = step == 0 ? 0 : lower->GetChoice();
                for (int i = below; i < int(entries.size()) && typed[step].empty(); ++i) {
                    const wxString number = LeadingDigitsOf(entries[size_t(i)]);
                    wxString stopped = number;
                    stopped.Replace(",", ".");
                    double value = 0;
                    if (!stopped.ToCDouble(&value))
                        continue;
                    // The lower value: one digit above 1. The upper one: two
                    // digits whose first starts an entry below the lower.
                    bool fits = step == 0 ? value >= 2 && value < 10 : number.length() == 2 && value >= 10;
                    if (fits && step == 1) {
                        fits = false;
                        for (int j = 0; j < below && !fits; ++j)
                            fits = entries[size_t(j)].StartsWith(number.Left(1));
                    }
                    if (fits) {
                        typed[step] = number;
                        chosen[step] = entries[size_t(i)];
                    }
                }
                if (typed[step].empty()) {
                    ADD_FAILURE() << "no entry to type in step " << step << ": " << wxJoin(entries, '|');
                    EndDialogBy(dialog, Ending::Cancel);
                    return;
                }
                if (fast)
                    m_drive.Simulator().Text(typed[step].utf8_str());
                else
                    pelkotest::UserKeys::Type(typed[step]);
                ProgramDriver::Until([&] { return list->GetValue() == chosen[step]; }, 2000);
                EndDialogBy(dialog, Ending::Ok);
            });
        }
        const std::pair<wxString, wxString> after = Shown(*element);
        const char* pace = fast ? " fast" : "";
        EXPECT_EQ(after.first, chosen[1]) << "typed " << typed[1] << pace;
        EXPECT_EQ(after.second, chosen[0]) << "typed " << typed[1] << pace << " over " << chosen[0];
    }
    CloseDeviceProject();
}

// Texts that are no entry of the upper list, ended with Enter: the dialog
// stays with the balloon naming the list's entries, both lists keep their
// values, and OK then stores them unchanged.
TEST_P(CoupledValueList, ATextThatIsNoEntryIsRefused)
{
    const PairCase& pair = GetParam();
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(kOlderDevice));
    d2aCanvasObject* element = PlaceEntry(wxGetTranslation(wxString::FromUTF8(pair.block)), Middle());
    ASSERT_TRUE(element);
    const std::pair<wxString, wxString> before = Shown(*element);
    for (const char* text : {"1 000", "1e3", "999"}) {
        bool stayed = false, told = false;
        std::pair<wxString, wxString> shown;
        DriveDialog(*element, [&](wxDialog& dialog) {
            ZOJitComboBox* upper = ValueListOf(dialog, pair.upper);
            ZOJitComboBox* lower = ValueListOf(dialog, pair.lower);
            if (!upper || !lower || !ShowPageOf(*upper) || !pelkotest::UserKeys::Focus(*upper)) {
                ADD_FAILURE() << "the list did not get the keyboard";
                EndDialogBy(dialog, Ending::Cancel);
                return;
            }
            pelkotest::UserKeys::Type(text);
            pelkotest::UserKeys::Press(WXK_RETURN);
            told = ProgramDriver::Until([&] { return ListBalloonSays(dialog, "keine Wahl"); }, 3000);
            ProgramDriver::Settle(10);
            stayed = dialog.IsModal();
            shown = {upper->GetValue(), lower->GetValue()};
            // The balloon may lie over the button: a click beside the
            // controls sends it away first, then OK.
            if (stayed) {
                m_drive.AwaitClickOfItsOwn();
                m_drive.ClickScreen(dialog.ClientToScreen(wxPoint(2, 2)));
                ProgramDriver::Until([&] { return !ListBalloonSays(dialog, "keine Wahl"); }, 1500);
                m_drive.AwaitClickOfItsOwn();
                EndDialogBy(dialog, Ending::Ok);
            }
        });
        EXPECT_TRUE(told) << text;
        EXPECT_TRUE(stayed) << text << ": Enter closed the dialog";
        EXPECT_EQ(shown, before) << text;
        EXPECT_EQ(Shown(*element), before) << text << " after OK";
    }
    CloseDeviceProject();
}

INSTANTIATE_TEST_SUITE_P(OlderController, CoupledValueList, ::testing::ValuesIn(kPairs),
                         [](const ::testing::TestParamInfo<PairCase>& info) { return info.param.name; });

namespace
{

struct FigureCase {
    const char* typed;
    // What Diff. Aus shows after the text and Enter; null where the text is
    // refused and the dialog stays.
    const char* chosen;
};

class ComparisonFigures : public programtest::GestureJourney
{
protected:
    void SetUp() override
    {
        m_german = std::make_unique<wxLocale>(wxLANGUAGE_GERMAN, wxLOCALE_DONT_LOAD_DEFAULT);
        if (*std::localeconv()->decimal_point != ',')
            GTEST_SKIP() << "no German locale";
    }
    void TearDown() override { m_german.reset(); }

    // Types the text into the list of the dialog's ids, which then has the
    // keyboard.
    bool TypeInto(wxDialog& dialog, int id, const wxString& text)
    {
        ZOJitComboBox* list = ValueListOf(dialog, id);
        if (!list || !ShowPageOf(*list) || !pelkotest::UserKeys::Focus(*list))
            return false;
        pelkotest::UserKeys::Type(text);
        return true;
    }
    std::pair<wxString, wxString> Differentials(wxDialog& dialog)
    {
        ZOJitComboBox* on = ValueListOf(dialog, r500DlgVergleich::IdDEin);
        ZOJitComboBox* off = ValueListOf(dialog, r500DlgVergleich::IdDAus);
        return on && off ? std::pair{on->GetValue(), off->GetValue()} : std::pair<wxString, wxString>();
    }

    std::unique_ptr<wxLocale> m_german;
};

} // namespace

// Diff. Ein 3,1 K and Diff. Aus 3,0 K, then a text typed into Diff. Aus and
// Enter: a text that is no value of the list is refused with its balloon
// and changes neither list; -0 is the value 0; Alt+A presses Abbrechen.
TEST_F(ComparisonFigures, TypedDifferentialsAreTakenOrRefusedWhole)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(kOlderDevice));
    d2aCanvasObject* element = PlaceEntry(wxGetTranslation("Vergleich"), Middle());
    ASSERT_TRUE(element);
    DriveDialog(*element, [&](wxDialog& dialog) {
        const bool typed = TypeInto(dialog, r500DlgVergleich::IdDEin, "3,1") &&
                           TypeInto(dialog, r500DlgVergleich::IdDAus, "3");
        EXPECT_TRUE(typed) << "a list did not get the keyboard";
        EndDialogBy(dialog, typed ? Ending::Ok : Ending::Cancel);
    });
    const std::pair<wxString, wxString> set{"3,1 K", "3,0 K"};
    const FigureCase cases[] = {{"1 000", nullptr}, {"1e3", nullptr}, {"99", nullptr}, {"-0", "0,0 K"}};
    for (const FigureCase& each : cases) {
        bool told = false, stayed = false;
        std::pair<wxString, wxString> before, shown, kept;
        DriveDialog(*element, [&](wxDialog& dialog) {
            before = Differentials(dialog);
            const wxWeakRef<wxDialog> open(&dialog);
            if (!TypeInto(dialog, r500DlgVergleich::IdDAus, each.typed)) {
                ADD_FAILURE() << "Diff. Aus did not get the keyboard";
                EndDialogBy(dialog, Ending::Cancel);
                return;
            }
            pelkotest::UserKeys::Press(WXK_RETURN);
            told = ProgramDriver::Until([&] { return open && ListBalloonSays(dialog, "keine Wahl"); }, 1500);
            ProgramDriver::Settle(10);
            stayed = open && open->IsModal();
            if (!stayed)
                return;
            shown = Differentials(dialog);
            // Alt with Abbrechen's letter presses Abbrechen, whatever list
            // has the keyboard.
            pelkotest::UserKeys::Press('A', wxMOD_ALT);
            ProgramDriver::Until([&] { return !open || !open->IsModal(); }, 3000);
            EndIfStillOpen(open, "Alt+A");
        });
        DriveDialog(*element, [&](wxDialog& dialog) {
            kept = Differentials(dialog);
            EndDialogBy(dialog, Ending::Cancel);
        });
        EXPECT_EQ(before, set) << each.typed;
        if (each.chosen) {
            EXPECT_FALSE(told) << each.typed;
            EXPECT_FALSE(stayed) << each.typed << ": Enter left the dialog open";
            EXPECT_EQ(kept, (std::pair<wxString, wxString>{set.first, each.chosen})) << each.typed;
            // Back to the figures for the next text.
            DriveDialog(*element, [&](wxDialog& dialog) {
                EXPECT_TRUE(TypeInto(dialog, r500DlgVergleich::IdDAus, "3"));
                EndDialogBy(dialog, Ending::Ok);
            });
        } else {
            EXPECT_TRUE(told) << each.typed << " refused without a word";
            EXPECT_TRUE(stayed) << each.typed << ": Enter closed the dialog";
            EXPECT_EQ(shown, set) << each.typed;
            EXPECT_EQ(kept, set) << each.typed << " after Abbrechen";
        }
    }
    CloseDeviceProject();
}

// A text that is no value, and at once a click on OK, as a quick hand does:
// the dialog stays with the balloon, and nothing is stored.
TEST_F(ComparisonFigures, OkClickedAtOnceAfterARefusedTextKeepsTheDialog)
{
    m_drive.Frame().Raise();
    ASSERT_TRUE(NewProjectWith(kOlderDevice));
    d2aCanvasObject* element = PlaceEntry(wxGetTranslation("Vergleich"), Middle());
    ASSERT_TRUE(element);
    std::pair<wxString, wxString> before, shown, kept;
    bool stayed = false, told = false;
    DriveDialog(*element, [&](wxDialog& dialog) {
        before = Differentials(dialog);
        if (!TypeInto(dialog, r500DlgVergleich::IdDAus, "99")) {
            ADD_FAILURE() << "Diff. Aus did not get the keyboard";
            EndDialogBy(dialog, Ending::Cancel);
            return;
        }
        const wxWeakRef<wxDialog> open(&dialog);
        wxWindow* ok = dialog.FindWindow(wxID_OK);
        // The click follows the keys at once, pointer and all: a pause of
        // the driver between them (on a loaded machine longer than the
        // typing's own pause) would end the text before the click.
        pelkotest::UserKeys::JumpAndClick(ok->GetScreenRect().GetPosition() + ok->GetSize() / 2);
        told = ProgramDriver::Until([&] { return open && ListBalloonSays(dialog, "keine Wahl"); }, 1500);
        ProgramDriver::Settle(10);
        stayed = open && open->IsModal();
        if (!stayed)
            return;
        shown = Differentials(dialog);
        EndDialogBy(dialog, Ending::Cancel);
    });
    DriveDialog(*element, [&](wxDialog& dialog) {
        kept = Differentials(dialog);
        EndDialogBy(dialog, Ending::Cancel);
    });
    EXPECT_TRUE(stayed) << "OK closed the dialog";
    EXPECT_TRUE(told) << "refused without a word";
    EXPECT_EQ(shown, before);
    EXPECT_EQ(kept, before);
    CloseDeviceProject();
}
