// The simulation tool bar under a frame: shown only for a run, the surplus
// power stepped by the wheel, the arrows and the spin button, and what the
// user is typing left alone.
#include "Rgl700/simulation/SimToolBar.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/simulation/Q9Simulation.h"
#include "SimTestSupport.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/timectrl.h>
#include <wx/uiaction.h>

#include <functional>

namespace
{

void SimBarWheel(r700SimToolBar& bar, int rotation, bool control)
{
    wxMouseEvent wheel = simtest::WheelEvent(rotation, control);
    bar.OnTextWheel(wheel);
}

void SimBarKey(r700SimToolBar& bar, int code)
{
    wxKeyEvent key = simtest::KeyEvent(wxEVT_KEY_DOWN, code);
    bar.OnTextKey(key);
}

// Lets the toolkit work until done holds, at most ten seconds.
bool SimBarUntil(const std::function<bool()>& done)
{
    wxStopWatch watch;
    while (!done() && watch.Time() < 10000) {
        wxYield();
        wxMilliSleep(2);
    }
    return done();
}

// Whether the window is the control or lies inside it.
bool SimBarContains(const wxWindow* control, const wxWindow* window)
{
    for (const wxWindow* at = window; at; at = at->GetParent())
        if (at == control)
            return true;
    return false;
}

bool SimBarFocusIn(const wxWindow* window)
{
    return SimBarContains(window, wxWindow::FindFocus());
}

// The time record of the next change message, or none.
std::vector<uint8_t> SimBarSentTime(r700SimToolBar& bar)
{
    std::vector<uint8_t> records;
    bar.AppendChangeRecords(records);
    if (records.empty() || records[0] != 14)
        return {};
    return records;
}

} // namespace

TEST(r700SimToolBar, ShownForARunWithTheSurplusOnlyWhereTheControllerHasIt)
{
    d2aSmrtPtr<RGL700> rgl(static_cast<RGL700*>(RGL700().CreateNewObject()));
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "sim");
    r700SimToolBar* bar = rgl->GetSimulation().CreateSimToolbar(frame);
    frame->Show();
    EXPECT_FALSE(bar->IsShown());
    struct Case {
        bool running, surplus;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, true}}) {
        bar->ShowForRun(c.running, c.surplus);
        EXPECT_EQ(bar->IsShown(), c.running);
        EXPECT_EQ(bar->GetSurplusText()->IsShown(), c.surplus) << c.running;
        EXPECT_EQ(bar->GetUnitLabel()->IsShown(), c.surplus) << c.running;
    }
    // The run asks for the surplus by the controller's system value 5/4.
    rgl->GetSimulation().UpdateToolbar();
    EXPECT_FALSE(bar->IsShown());
    EXPECT_EQ(bar->GetSurplusText()->IsShown(), rgl->IsSystemwert(5, 4));
    frame->Destroy();
}

TEST(r700SimToolBar, SurplusStepsByTheShownDigitsWithoutClamping)
{
    d2aSmrtPtr<RGL700> rgl(static_cast<RGL700*>(RGL700().CreateNewObject()));
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "sim");
    r700SimToolBar& bar = *rgl->GetSimulation().CreateSimToolbar(frame);
    r700SimBenWert& surplus = bar.GetSurplus();
    surplus.SetEinheit(10, S16); // [kW] with two decimals
    surplus.GetWert() = 32600;
    bar.UpdateSurplusText();
    EXPECT_EQ(bar.GetUnitLabel()->GetLabel(), "[kW]");
    EXPECT_EQ(bar.GetSurplusText()->GetValue(), "326.00");

    wxSpinEvent spin;
    struct Step {
        const char* what;
        std::function<void()> act;
        int32_t expected;
        bool changed;
    };
    const Step steps[] = {
        {"wheel notch", [&] { SimBarWheel(bar, 120, false); }, 32700, true},
        {"arrow up", [&] { SimBarKey(bar, WXK_UP); }, 32701, true},
        {"spin down", [&] { bar.OnSpinDown(spin); }, 32700, true},
        // 32767 is the most a signed 16-bit value holds: no step past it.
        {"past the range", [&] { SimBarWheel(bar, 120, false); }, 32700, false},
        {"wheel with Ctrl", [&] { SimBarWheel(bar, -120, true); }, 31700, true},
        {"wheel without rotation", [&] { SimBarWheel(bar, 0, false); }, 31700, false},
    };
    for (const Step& s : steps) {
        surplus.SetGeaendert(false);
        s.act();
        EXPECT_EQ(surplus.GetWert().GetWert(), s.expected) << s.what;
        EXPECT_EQ(bar.GetSurplusText()->GetValue(), surplus.GetWert().GetTextZahl()) << s.what;
        EXPECT_EQ(surplus.IsGeaendert(), s.changed) << s.what;
    }

    // While the user types, the run does not rewrite the text; Enter takes
    // it.
    SimBarKey(bar, '5');
    bar.GetSurplusText()->ChangeValue("5");
    bar.UpdateSurplusText();
    EXPECT_EQ(bar.GetSurplusText()->GetValue(), "5");
    wxCommandEvent enter;
    bar.OnTextEnter(enter);
    EXPECT_EQ(surplus.GetWert().GetWert(), 500);
    EXPECT_EQ(bar.GetSurplusText()->GetValue(), "5.00");
    frame->Destroy();
}

// The user's own time typed into the picker during a run: nothing is sent
// and the run's clock leaves the field alone until Enter takes the time.
TEST(r700SimToolBar, ATimeBeingTypedWaitsForEnter)
{
    d2aSmrtPtr<RGL700> rgl(static_cast<RGL700*>(RGL700().CreateNewObject()));
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "sim", wxPoint(50, 50), wxSize(700, 200));
    r700SimToolBar& bar = *rgl->GetSimulation().CreateSimToolbar(frame);
    auto* elsewhere = new wxTextCtrl(frame, wxID_ANY);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(&bar, 0, wxEXPAND);
    sizer->Add(elsewhere, 0, wxALL, 20);
    frame->SetSizer(sizer);
    frame->Show();
    bar.ShowForRun(true, false);
    bar.ToggleTool(r700SimToolBar::GetCurrentTimeToolId(), false);
    wxCommandEvent tool(wxEVT_TOOL, r700SimToolBar::GetCurrentTimeToolId());
    bar.GetEventHandler()->ProcessEvent(tool);
    wxTimePickerCtrl* picker = bar.GetTimePicker();
    ASSERT_TRUE(picker->IsEnabled());
    bar.SetSimClock(1, 1, 2027, 8, 30, 0);
    SimBarSentTime(bar);

    // Without a window manager the keys go to the window under the pointer;
    // a window manager may still move the frame to make room for its frame.
    // Either way a click on the picker gives it the focus.
    wxUIActionSimulator sim;
    ASSERT_TRUE(SimBarUntil([&] {
        const wxRect rect = picker->GetScreenRect();
        sim.MouseMove(wxPoint(rect.x + 6, rect.y + rect.height / 2));
        wxYield();
        wxPoint at;
        return SimBarContains(picker, wxFindWindowAtPointer(at));
    })) << "the pointer is not over the picker";
    sim.MouseClick();
    ASSERT_TRUE(SimBarUntil([&] { return SimBarFocusIn(picker); })) << "the picker has no focus";
    sim.Char('1');
    sim.Char('5');
    SimBarUntil([&] { return picker->GetValue().GetHour() == 15; });
    ASSERT_EQ(picker->GetValue().GetHour(), 15) << "the typing did not reach the picker";

    EXPECT_TRUE(SimBarSentTime(bar).empty()) << "a half-typed time was sent";
    bar.SetSimClock(1, 1, 2027, 8, 30, 1);
    EXPECT_EQ(picker->GetValue().GetHour(), 15) << "the run overwrote the typed time";

    // Until Enter is handled: the simulated clock may already stand at 15
    // o'clock before, having started at the time of day.
    sim.Char(WXK_RETURN);
    SimBarUntil([&] { return bar.GetTimeEditState() == r700SimToolBar::EditIdle; });
    EXPECT_EQ(bar.GetSimDateTime().GetHour(), 15);
    EXPECT_EQ(bar.GetSimDateTime().GetMinute(), 30);
    const std::vector<uint8_t> sent = SimBarSentTime(bar);
    ASSERT_EQ(sent.size(), 7u) << "Enter sent no time";
    EXPECT_EQ(sent[1], 15);
    EXPECT_EQ(bar.GetTimeEditState(), r700SimToolBar::EditIdle);

    // Typed again, then the focus goes elsewhere: that takes the time too.
    const wxDateTime vorher = picker->GetValue();
    sim.Char('4');
    ASSERT_TRUE(SimBarUntil([&] { return picker->GetValue() != vorher; })) << "the typing did not reach it";
    const wxDateTime getippt = picker->GetValue();
    EXPECT_TRUE(SimBarSentTime(bar).empty());
    sim.MouseMove(elsewhere->GetScreenRect().GetPosition() + elsewhere->GetSize() / 2);
    SimBarUntil([&] {
        wxPoint at;
        return wxFindWindowAtPointer(at) == elsewhere;
    });
    sim.MouseClick();
    ASSERT_TRUE(SimBarUntil([&] { return wxWindow::FindFocus() == elsewhere; })) << "the focus stayed";
    SimBarUntil([&] { return bar.GetSimDateTime().IsSameTime(getippt); });
    EXPECT_TRUE(bar.GetSimDateTime().IsSameTime(getippt)) << "leaving the picker did not take the time";
    EXPECT_EQ(SimBarSentTime(bar).size(), 7u);
    frame->Destroy();
}
