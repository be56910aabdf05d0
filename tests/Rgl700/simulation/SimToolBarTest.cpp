// The simulation tool bar under a frame: shown only for a run, the surplus
// power stepped by the wheel, the arrows and the spin button, and what the
// user is typing left alone.
#include "Rgl700/simulation/SimToolBar.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/simulation/Q9Simulation.h"
#include "SimTestSupport.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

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
