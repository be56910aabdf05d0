// The popups a click on a display opens during a run, driven as the user
// drives them: stepping a number, choosing a unit, a room sensor's mode or
// an enumerated value, a one-shot value, and a module's buttons.
#include "ConnTestSupport.h"
#include "Rgl700/FunkJalousie/FunkJalousie.h"
#include "Rgl700/FunkStartStop/FunkStartStop.h"
#include "Rgl700/devices/VexaGeHzr.h"
#include "Rgl700/simulation/SimEditDlgs.h"
#include "SimTestSupport.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <vector>

using rgltest::Platziere;
using rgltest::Q9TestModell;

namespace
{

template <class T> T* SimEditLast(d2aCanvasObject& root)
{
    T* found = nullptr;
    for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList())
        if (auto* d = wxDynamicCast(child.Get(), T))
            found = d;
    return found;
}

void SimEditWheel(r700SimValueEditDlg& dialog, int rotation, bool control)
{
    wxMouseEvent wheel = simtest::WheelEvent(rotation, control);
    dialog.OnTextWheel(wheel);
}

void SimEditKey(r700SimValueEditDlg& dialog, int code)
{
    wxKeyEvent key = simtest::KeyEvent(wxEVT_CHAR, code);
    dialog.OnTextChar(key);
}

class SimEditDlg : public ::testing::Test
{
protected:
    void SetUp() override { m_Frame = new wxFrame(nullptr, wxID_ANY, "sim"); }
    void TearDown() override
    {
        if (m_Dialog)
            m_Dialog->Destroy();
        m_Frame->Destroy();
        wxTheApp->ProcessIdle();
    }
    // The popup for the last display of that class on root.
    template <class T> r700SimValueEditDlg& Open(d2aCanvasObject& root)
    {
        r700SimValueEditDlg* dialog =
            r700SimValueEditDlg::Open(SimEditLast<T>(root), m_Frame, wxPoint(20, 20));
        m_Dialog = dialog;
        return *dialog;
    }

    wxFrame* m_Frame = nullptr;
    wxWeakRef<ZoSimulationEdit> m_Dialog;
};

} // namespace

TEST_F(SimEditDlg, NumbersStepByTheShownDigitsAndStayInRange)
{
    Q9TestModell rgl({.drawing = true});
    rgl.m_Fixwerte[3].m_Typ = r700Fixwert::Analog;
    d2aCanvasObject& root = *rgl.GetDrawing()->GetRootObject();
    r700CreateSimDisplayObjects(root, *Platziere<r700ZocoFixwert>(rgl, 3));
    r700SimBenWert& wert = rgl.m_Fixwerte[3].GetSimWert().GetBenWert();
    wert.SetEinheitBereich(10, {-100000, 30000}); // [kW], two decimals
    wert.GetWert() = 150;
    r700SimValueEditDlg& dialog = Open<r700SimDisplayObjCan>(root);
    ASSERT_TRUE(dialog.GetTextCtrl() && dialog.GetSpin());
    EXPECT_EQ(dialog.GetTextCtrl()->GetValue(), "1.50");
    ASSERT_NE(dialog.GetUnitText(), nullptr);
    EXPECT_EQ(dialog.GetUnitCombo(), nullptr);
    EXPECT_EQ(dialog.GetModeCombo(), nullptr);

    struct Step {
        const char* what;
        std::function<void()> act;
        int32_t expected;
        const char* text;
    };
    wxSpinEvent spin;
    const Step steps[] = {
        {"wheel notch", [&] { SimEditWheel(dialog, 120, false); }, 250, "2.50"},
        {"wheel with Ctrl", [&] { SimEditWheel(dialog, -120, true); }, -750, "-7.50"},
        {"wheel without rotation", [&] { SimEditWheel(dialog, 0, false); }, -750, "-7.50"},
        {"arrow key", [&] { SimEditKey(dialog, WXK_UP); }, -749, "-7.49"},
        {"spin down", [&] { dialog.OnSpinDown(spin); }, -750, "-7.50"},
        // A typed text, not yet applied, is where the step starts.
        {"typed then spun",
         [&] {
             dialog.GetTextCtrl()->ChangeValue("299.5");
             dialog.OnSpinUp(spin);
         },
         29951, "299.51"},
        // Beyond the range nothing changes, text and value alike.
        {"beyond the range", [&] { SimEditWheel(dialog, 120, false); }, 29951, "299.51"},
    };
    for (const Step& s : steps) {
        wert.SetGeaendert(false);
        s.act();
        EXPECT_EQ(wert.GetWert().GetWert(), s.expected) << s.what;
        EXPECT_EQ(dialog.GetTextCtrl()->GetValue(), s.text) << s.what;
    }
    // Enter applies the text and marks the value for the next exchange.
    dialog.GetTextCtrl()->ChangeValue("12");
    wxCommandEvent enter;
    dialog.OnTextEnter(enter);
    EXPECT_EQ(wert.GetWert().GetWert(), 1200);
    EXPECT_TRUE(wert.IsGeaendert());
    EXPECT_EQ(dialog.GetTextCtrl()->GetValue(), "12.00");
}

TEST_F(SimEditDlg, ARoomSensorChoosesUnitAndMode)
{
    Q9TestModell rgl({.drawing = true});
    rgl.m_Eingaenge[2].SetTyp(r700Eingang::Analog);
    d2aCanvasObject& root = *rgl.GetDrawing()->GetRootObject();
    r700CreateSimDisplayObjects(root, *Platziere<r700ZocoEingang>(rgl, 2));
    r700SimBenEing& wert = rgl.m_Eingaenge[2].GetSimWert().GetBenWert();
    wert.SetEingFlags(false, false); // the unit is the user's choice
    wert.SetEinheitBereich(46, {-500, 1500});
    wert.GetWert() = 215;
    r700SimValueEditDlg& dialog = Open<r700SimDisplayObjCan>(root);
    ASSERT_TRUE(dialog.GetUnitCombo() && dialog.GetModeCombo());
    EXPECT_EQ(dialog.GetUnitText(), nullptr);
    EXPECT_EQ(dialog.GetUnitCombo()->GetCount(), 50u);
    EXPECT_EQ(dialog.GetUnitCombo()->GetSelection(), 5);
    EXPECT_EQ(dialog.GetUnitCombo()->GetString(5), wxString::FromUTF8("°C (RMF)"));
    EXPECT_EQ(dialog.GetModeCombo()->GetCount(), 4u);
    EXPECT_EQ(dialog.GetModeCombo()->GetString(2), "Abgesenkt");
    EXPECT_TRUE(dialog.GetModeCombo()->IsShown());

    wxCommandEvent event;
    dialog.GetModeCombo()->SetSelection(2);
    dialog.OnSelected(event);
    EXPECT_EQ(wert.GetModus().GetWert(), 2);
    EXPECT_TRUE(wert.IsGeaendert());
    EXPECT_EQ(wert.GetWert().GetWert(), 215);

    // A plain temperature has no mode: the mode's choice goes.
    dialog.GetUnitCombo()->SetSelection(4);
    dialog.OnUnitSelected(event);
    EXPECT_EQ(wert.GetEinheit(), 1);
    EXPECT_FALSE(wert.HatModus());
    EXPECT_FALSE(dialog.GetModeCombo()->IsShown());
}

// A room sensor whose unit is fixed: a mode chosen while the field holds a
// text the value refuses goes to the simulator all the same.
TEST_F(SimEditDlg, AChosenModeIsSentBesideARefusedText)
{
    Q9TestModell rgl({.drawing = true});
    rgl.m_Eingaenge[2].SetTyp(r700Eingang::Analog);
    d2aCanvasObject& root = *rgl.GetDrawing()->GetRootObject();
    r700CreateSimDisplayObjects(root, *Platziere<r700ZocoEingang>(rgl, 2));
    r700SimBenEing& wert = rgl.m_Eingaenge[2].GetSimWert().GetBenWert();
    wert.SetEingFlags(true, false);
    wert.SetEinheitBereich(46, {-500, 1500});
    wert.GetWert() = 215;
    r700SimValueEditDlg& dialog = Open<r700SimDisplayObjCan>(root);
    ASSERT_TRUE(dialog.GetModeCombo() && dialog.GetUnitText());
    ASSERT_EQ(dialog.GetUnitCombo(), nullptr);
    wxCommandEvent event;
    for (const char* refused : {"abc", "999"}) {
        wert.SetGeaendert(false);
        dialog.GetTextCtrl()->ChangeValue(refused);
        const int modus = wert.GetModus().GetWert() == 2 ? 1 : 2;
        dialog.GetModeCombo()->SetSelection(modus);
        dialog.OnSelected(event);
        EXPECT_EQ(wert.GetModus().GetWert(), modus) << refused;
        EXPECT_TRUE(wert.IsGeaendert()) << refused << ": the new mode is not sent";
        EXPECT_EQ(wert.GetWert().GetWert(), 215) << refused;
    }
}

TEST_F(SimEditDlg, AOneShotValueIsSetOnceAndTheHeatingRodChoosesItsVariant)
{
    Q9TestModell rgl({.drawing = true});
    rgl.m_Eingaenge[4].SetTyp(r700Eingang::Analog);
    d2aCanvasObject& root = *rgl.GetDrawing()->GetRootObject();
    r700CreateSimDisplayObjects(root, *Platziere<r700ZocoEingang>(rgl, 4));
    r700SimBenEing& wert = rgl.m_Eingaenge[4].GetSimWert().GetBenWert();
    wert.SetEingFlags(true, true);
    wert.SetEinheitBereich(17, {0, 1000});
    r700SimValueEditDlg& dialog = Open<r700SimDisplayObjCan>(root);
    EXPECT_TRUE(dialog.IsOneShot());
    EXPECT_EQ(dialog.GetSpin(), nullptr);
    dialog.Show();
    wxCommandEvent enter;
    // A text the value cannot take sets nothing: a number beyond the range
    // is refused by Enter with the value's range, its own text comes back
    // and the popup stays for another; a text with a character the value
    // does not take (a sign, letters) never goes in, and the user is told
    // at once.
    for (const char* refused : {"2000", "-3", "abc"}) {
        const bool atOnce = std::string(refused) != "2000";
        std::vector<wxString> told;
        {
            pelkotest::ModalAnswers answers;
            answers.Then([&told](wxDialog* box) {
                if (auto* message = dynamic_cast<wxMessageDialog*>(box))
                    told.push_back(message->GetMessage());
                return int(wxID_OK);
            });
            dialog.GetTextCtrl()->ChangeValue(refused);
            wxStopWatch waited;
            while (atOnce && told.empty() && waited.Time() < 2000)
                wxTheApp->Yield(true);
            if (!atOnce)
                dialog.OnTextEnter(enter);
            EXPECT_EQ(answers.Shown(), 1u) << refused;
        }
        if (atOnce) {
            EXPECT_EQ(dialog.GetTextCtrl()->GetValue(), "0") << refused << " went in";
        }
        ASSERT_EQ(told.size(), 1u) << refused;
        EXPECT_NE(told.front().Find("0 bis 1000"), wxNOT_FOUND) << told.front();
        EXPECT_TRUE(dialog.IsShown()) << refused;
        EXPECT_FALSE(wert.IsGeaendert()) << refused;
        EXPECT_EQ(wert.GetWert().GetWert(), 0) << refused;
        EXPECT_EQ(dialog.GetTextCtrl()->GetValue(), "0") << refused;
    }
    dialog.GetTextCtrl()->ChangeValue("7");
    dialog.OnTextEnter(enter);
    EXPECT_EQ(wert.GetWert().GetWert(), 7);
    EXPECT_TRUE(wert.IsGeaendert());
    EXPECT_FALSE(dialog.IsShown());
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(m_Dialog);

    // The heating rod's variant is a choice of its labels.
    d2aSmrtPtr<r700VexaGeHzr> hzr = new r700VexaGeHzr(true);
    d2aSmrtPtr<d2aCanvasObject> vexaRoot = new d2aCanvasObject();
    r700CreateSimDisplayObjects(*vexaRoot, *hzr);
    r700SimValueEditDlg& variante = Open<r700SimDisplayObjEnum>(*vexaRoot);
    ASSERT_NE(variante.GetEnumCombo(), nullptr);
    EXPECT_EQ(variante.GetTextCtrl(), nullptr);
    EXPECT_EQ(variante.GetEnumCombo()->GetCount(), 3u);
    EXPECT_EQ(variante.GetEnumCombo()->GetSelection(), 1);
    variante.GetEnumCombo()->SetSelection(2);
    variante.OnSelected(enter);
    EXPECT_EQ(hzr->GetSimTyp().GetWert(), 2);
    EXPECT_TRUE(hzr->IsSimGeaendert());
}

TEST_F(SimEditDlg, ModuleButtonsPressAndFollowTheSimulator)
{
    rgltest::ConnZeichnung z;
    auto* block = z.Block<r700FunkStartStop>();
    d2aCanvasObject& root = *z.Root();
    r700CreateSimDisplayObjects(root, *block);
    auto* symbol = SimEditLast<r700SimDisplayObjButton>(root);
    ASSERT_NE(symbol, nullptr);
    auto* dialog = new r700SimButtonEditDlg(symbol, m_Frame, wxPoint(400, 400));
    m_Dialog = dialog;
    ASSERT_EQ(dialog->GetButtons().size(), 1u);
    wxButton& button = *dialog->GetButtons()[0];
    r700SimWertButton& sim = *block->GetSimButtonWerte()[0];
    EXPECT_EQ(button.GetLabel(), "Ein");
    EXPECT_TRUE(button.IsEnabled());

    // Shown, the popup follows every exchange.
    Q9Simulation& lauf = z.Rgl().GetSimulation();
    dialog->Show();
    EXPECT_EQ(lauf.GetOpenButtonDialog(), dialog);
    sim.SetSimValue(1);
    dialog->UpdateButtons();
    EXPECT_EQ(button.GetLabel(), "Aus");
    // A press asks for the other state and shows it at once.
    dialog->SetSimBenWertOfButtonPressed(button.GetId(), true);
    EXPECT_EQ(sim.GetRequested(), 0);
    EXPECT_TRUE(sim.IsChanged());
    EXPECT_EQ(button.GetLabel(), "Ein");
    // A button the simulator does not offer now is disabled.
    sim.SetSimValue(-1);
    dialog->UpdateButtons();
    EXPECT_FALSE(button.IsEnabled());
    pelkotest::ExpectAsserts asserts;
    dialog->SetSimBenWertOfButtonPressed(button.GetId() + 1000, true);
    EXPECT_TRUE(asserts.Saw("index != (-1)"));
    dialog->Hide();
    EXPECT_EQ(lauf.GetOpenButtonDialog(), nullptr);
}

TEST_F(SimEditDlg, AHeldButtonFollowsEnterAndMovesTheFocusByKey)
{
    rgltest::ConnZeichnung z;
    auto* block = z.Block<r700FunkJalousie>();
    d2aCanvasObject& root = *z.Root();
    r700CreateSimDisplayObjects(root, *block);
    auto* dialog =
        new r700SimButtonEditDlg(SimEditLast<r700SimDisplayObjButton>(root), m_Frame, wxPoint(400, 400));
    m_Dialog = dialog;
    // A pulse button, the two held buttons "up" and "down", then more pulse
    // buttons.
    const std::vector<wxButton*>& buttons = dialog->GetButtons();
    ASSERT_EQ(buttons.size(), 6u);
    wxButton& auf = *buttons[1];
    r700SimWertButton& simAuf = *block->GetSimButtonWerte()[1];
    EXPECT_TRUE(auf.HasFlag(wxWANTS_CHARS));
    EXPECT_FALSE(buttons[0]->HasFlag(wxWANTS_CHARS));
    dialog->Show();
    // The test display has no window manager: the keyboard focus is in the
    // window under the pointer, which other tests leave anywhere. The
    // pointer is there once the toolkit finds the dialog under it.
    wxUIActionSimulator().MouseMove(dialog->GetScreenRect().GetPosition() + wxPoint(5, 5));
    const auto until = [](const std::function<bool()>& done) {
        wxStopWatch watch;
        while (!done() && watch.Time() < 10000) {
            wxYield();
            wxMilliSleep(2);
        }
        return done();
    };
    ASSERT_TRUE(until([&] {
        wxPoint at;
        wxWindow* under = wxFindWindowAtPointer(at);
        return under && wxGetTopLevelParent(under) == dialog;
    })) << "the pointer is not over the dialog";
    auto key = [&](wxEventType type, int code, bool shift = false) {
        wxKeyEvent event = simtest::KeyEvent(type, code);
        event.SetShiftDown(shift);
        event.SetEventObject(&auf);
        event.SetId(auf.GetId());
        auf.GetEventHandler()->ProcessEvent(event);
        return event.GetSkipped();
    };
    // The focus moves when the display server says so, later on a loaded
    // machine: each check waits for the window it expects.
    auto focused = [&](wxWindow* expected) {
        until([&] { return wxWindow::FindFocus() == expected; });
        return wxWindow::FindFocus();
    };

    for (int enter : {WXK_RETURN, WXK_NUMPAD_ENTER}) {
        SCOPED_TRACE(enter);
        simAuf.SetChanged(false);
        EXPECT_FALSE(key(wxEVT_KEY_DOWN, enter));
        EXPECT_EQ(simAuf.GetRequested(), 1);
        EXPECT_TRUE(simAuf.IsChanged());
        key(wxEVT_KEY_UP, enter);
        EXPECT_EQ(simAuf.GetRequested(), 0);
    }

    // Tab, the arrows and Shift+Tab move the focus to the neighbours.
    struct Move {
        int code;
        bool shift;
        wxButton* to;
    };
    const Move moves[] = {{WXK_TAB, false, buttons[2]},   {WXK_TAB, true, buttons[0]},
                          {WXK_RIGHT, false, buttons[2]}, {WXK_DOWN, false, buttons[2]},
                          {WXK_LEFT, false, buttons[0]},  {WXK_UP, false, buttons[0]}};
    for (const Move& m : moves) {
        SCOPED_TRACE(m.code);
        auf.SetFocus();
        ASSERT_EQ(focused(&auf), &auf);
        simAuf.SetChanged(false);
        EXPECT_FALSE(key(wxEVT_KEY_DOWN, m.code, m.shift));
        EXPECT_EQ(focused(m.to), m.to);
        EXPECT_FALSE(simAuf.IsChanged());
    }

    // Any other key is swallowed: it neither presses nor moves, and no key
    // up but Enter releases.
    auf.SetFocus();
    for (int other : {int('a'), int(WXK_SPACE), int(WXK_ESCAPE)}) {
        SCOPED_TRACE(other);
        simAuf.SetChanged(false);
        EXPECT_FALSE(key(wxEVT_KEY_DOWN, other));
        EXPECT_EQ(focused(&auf), &auf);
        EXPECT_FALSE(simAuf.IsChanged());
    }
    key(wxEVT_KEY_DOWN, WXK_RETURN);
    key(wxEVT_KEY_UP, WXK_SPACE);
    EXPECT_EQ(simAuf.GetRequested(), 1);
}
