// The number fields of a run as the user fills them: the popup of a display
// and the tool bar's surplus power, typed into key by key, typed at full
// speed and pasted from another program, then Enter, an arrow key or (in
// the tool bar) a click elsewhere. A text the value does not take is
// refused once with the value's range, the field shows the value it keeps,
// and a number of the range is taken.
#include "ConnTestSupport.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/simulation/SimEditDlgs.h"
#include "Rgl700/simulation/SimToolBar.h"
#include "SimTestSupport.h"
#include "TestSupport.h"
#include "UserKeys.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using pelkotest::UserKeys;

namespace
{

enum class SimZahlFeld { Popup, Werkzeugleiste };
enum class SimZahlEingabe { Getippt, Schnell, Eingefuegt };
enum class SimZahlEnde { Enter, Pfeil, Verlassen };

struct SimZahlFall {
    SimZahlFeld feld;
    SimZahlEingabe eingabe;
    SimZahlEnde ende;
};

std::string SimZahlName(const SimZahlFall& c)
{
    const char* const felder[] = {"Popup", "ToolBar"};
    const char* const eingaben[] = {"Typed", "TypedFast", "Pasted"};
    const char* const enden[] = {"Enter", "ArrowUp", "Tab"};
    return std::string(felder[int(c.feld)]) + eingaben[int(c.eingabe)] + enden[int(c.ende)];
}

std::vector<SimZahlFall> SimZahlFaelle()
{
    std::vector<SimZahlFall> faelle;
    for (SimZahlFeld feld : {SimZahlFeld::Popup, SimZahlFeld::Werkzeugleiste})
        for (SimZahlEingabe eingabe :
             {SimZahlEingabe::Getippt, SimZahlEingabe::Schnell, SimZahlEingabe::Eingefuegt})
            for (SimZahlEnde ende : {SimZahlEnde::Enter, SimZahlEnde::Pfeil, SimZahlEnde::Verlassen})
                // The popup is closed by a click elsewhere, not left.
                if (feld == SimZahlFeld::Werkzeugleiste || ende != SimZahlEnde::Verlassen)
                    faelle.push_back({feld, eingabe, ende});
    return faelle;
}

// Lets the toolkit work until done holds, at most ms; what the program
// left for later runs as its main loop runs it.
bool SimZahlBis(const std::function<bool()>& done, long ms)
{
    wxStopWatch watch;
    while (!done() && watch.Time() < ms) {
        UserKeys::Settle();
        wxTheApp->ProcessPendingEvents();
    }
    return done();
}

class SimNumberFields : public ::testing::TestWithParam<SimZahlFall>
{
protected:
    void SetUp() override
    {
        m_Frame = new wxFrame(nullptr, wxID_ANY, "sim", wxPoint(40, 40), wxSize(700, 240));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        if (GetParam().feld == SimZahlFeld::Werkzeugleiste) {
            m_Bar = m_Rgl700->GetSimulation().CreateSimToolbar(m_Frame);
            m_Bar->GetSurplus().SetEinheit(10, S16); // [kW], two decimals: -327.68 to 327.67
            m_Bar->GetSurplus().GetWert() = 150;
            m_Bar->UpdateSurplusText();
            sizer->Add(m_Bar, 0, wxEXPAND);
        }
        m_Elsewhere = new wxTextCtrl(m_Frame, wxID_ANY);
        sizer->Add(m_Elsewhere, 0, wxALL, 60);
        m_Frame->SetSizer(sizer);
        m_Frame->Show();
        if (m_Bar) {
            m_Bar->ShowForRun(true, true);
            m_Field = m_Bar->GetSurplusText();
            m_Wert = &m_Bar->GetSurplus().GetWert();
            m_Low = "-327.68";
            m_High = "327.67";
            return;
        }
        m_Q9.m_Fixwerte[3].m_Typ = r700Fixwert::Analog;
        d2aCanvasObject& root = *m_Q9.GetDrawing()->GetRootObject();
        r700CreateSimDisplayObjects(root, *rgltest::Platziere<r700ZocoFixwert>(m_Q9, 3));
        r700SimBenWert& wert = m_Q9.m_Fixwerte[3].GetSimWert().GetBenWert();
        wert.SetEinheitBereich(10, {-100000, 30000}); // [kW]: -1000.00 to 300.00
        wert.GetWert() = 150;
        ZoSimDisplayObject* display = nullptr;
        for (const d2aCanvasObjectPtr& child : *root.GetChildObjectList())
            if (auto* found = wxDynamicCast(child.Get(), r700SimDisplayObjCan))
                display = found;
        m_Popup = r700SimValueEditDlg::Open(display, m_Frame, m_Frame->GetScreenPosition() + wxPoint(20, 20));
        m_Popup->Show();
        m_Field = m_Popup->GetTextCtrl();
        m_Wert = &wert.GetWert();
        m_Low = "-1000.00";
        m_High = "300.00";
    }
    void TearDown() override
    {
        if (m_Popup)
            m_Popup->Destroy();
        m_Frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    // The text entered as the case enters it over all the field shows, and
    // the case's ending; the messages told meanwhile, read once done holds
    // (or a message came).
    std::vector<std::string> Entered(const wxString& text, const std::function<bool()>& done)
    {
        std::vector<std::string> told;
        pelkotest::ModalAnswers answers;
        for (int i = 0; i < 3; ++i)
            answers.Then(simtest::MerkeBox(told));
        EXPECT_TRUE(UserKeys::Focus(*m_Field)) << "the field has no focus";
        m_Field->SelectAll();
        if (text.empty()) {
            UserKeys::Press(WXK_DELETE);
        } else if (GetParam().eingabe == SimZahlEingabe::Eingefuegt) {
            EXPECT_TRUE(UserKeys::Paste(text)) << "no other program took the clipboard";
        } else if (GetParam().eingabe == SimZahlEingabe::Schnell) {
            UserKeys::Type(text);
        } else {
            for (wxUniChar c : text) {
                UserKeys::Type(wxString(c));
                UserKeys::Settle();
            }
        }
        EXPECT_TRUE(SimZahlBis([&] { return m_Field->GetValue() == text; }, 3000))
            << "the field shows " << m_Field->GetValue() << " for " << text;
        switch (GetParam().ende) {
        case SimZahlEnde::Enter:
            UserKeys::Press(WXK_RETURN);
            break;
        case SimZahlEnde::Pfeil:
            UserKeys::Press(WXK_UP);
            break;
        case SimZahlEnde::Verlassen:
            // Tab on to the next control of the window.
            UserKeys::Press(WXK_TAB);
            break;
        }
        // A second message would come right behind the first.
        SimZahlBis([&] { return !told.empty() || done(); }, 3000);
        SimZahlBis([] { return false; }, 150);
        return told;
    }

    d2aSmrtPtr<RGL700> m_Rgl700{static_cast<RGL700*>(RGL700().CreateNewObject())};
    rgltest::Q9TestModell m_Q9{{.drawing = true}};
    wxFrame* m_Frame = nullptr;
    r700SimToolBar* m_Bar = nullptr;
    wxWeakRef<r700SimValueEditDlg> m_Popup;
    wxTextCtrl* m_Elsewhere = nullptr;
    wxTextCtrl* m_Field = nullptr;
    Wert* m_Wert = nullptr;
    std::string m_Low, m_High;
};

} // namespace

TEST_P(SimNumberFields, ATextTheValueDoesNotTakeIsRefusedWithItsRange)
{
    // Beyond the range, and (key by key) emptied.
    std::vector<wxString> refused = {"99999"};
    if (GetParam().eingabe == SimZahlEingabe::Getippt)
        refused.push_back(wxString());
    for (const wxString& text : refused) {
        SCOPED_TRACE(text.utf8_string());
        const std::vector<std::string> told = Entered(text, [] { return false; });
        ASSERT_EQ(told.size(), 1u) << "the refusal is told once";
        EXPECT_NE(told.front().find(m_Low), std::string::npos) << told.front();
        EXPECT_NE(told.front().find(m_High), std::string::npos) << told.front();
        EXPECT_EQ(m_Wert->GetWert(), 150) << "the value stays";
        EXPECT_EQ(m_Field->GetValue(), "1.50") << "the field shows the value it keeps";
        EXPECT_TRUE(SimZahlBis([&] { return wxWindow::FindFocus() == m_Field; }, 2000))
            << "the field has the keyboard again";
    }
    // A number of the range is taken (an arrow steps from it).
    const int32_t taken = GetParam().ende == SimZahlEnde::Pfeil ? 251 : 250;
    const std::vector<std::string> told = Entered("2.5", [&] { return m_Wert->GetWert() == taken; });
    EXPECT_TRUE(told.empty()) << told.front();
    EXPECT_EQ(m_Wert->GetWert(), taken);
}

INSTANTIATE_TEST_SUITE_P(Fields, SimNumberFields, ::testing::ValuesIn(SimZahlFaelle()),
                         [](const ::testing::TestParamInfo<SimZahlFall>& info) {
                             return SimZahlName(info.param);
                         });
