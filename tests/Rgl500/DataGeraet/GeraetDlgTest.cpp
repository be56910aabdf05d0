// The RGL500's device-settings dialog and its command: what the dialog
// shows and gives back, the greeting lines refusing characters the
// controller cannot show, and the change as one undo step that also puts
// the expert code of new controllers back.
#include "Rgl500/DataGeraet/GeraetDlg.h"
#include "ModalDrive.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500.h"
#include "TempDir.h"
#include "TestSupport.h"
#include "UserKeys.h"
#include "common/ConfigPelko.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

using pelkotest::ModalAnswers;
using pelkotest::TempDir;

namespace
{

// Each test gets its own settings folder and a fresh controller. SetUp creates the settings before
// the controller, because a new controller takes its expert code from ConfigPelko. TearDown runs
// in reverse and releases the controller while the settings still exist.
struct R500GeraetDlg : ::testing::Test {
    void SetUp() override
    {
        TempDir::Put(dir.Path("UseLocalCfg.ini"), "");
        ConfigPelko::SetFolders({dir.Path(), dir.Path("etc")});
        ConfigPelko::Create();
        rgl = new RGL500(0, 0, "R", true);
    }
    void TearDown() override
    {
        rgl = nullptr;
        ConfigPelko::Destroy();
        ConfigPelko::SetFolders({});
    }
    d2aCanvasCommandProcessor* Processor() { return rgl->GetDrawing()->GetCanvasCommandProcessor(); }

    TempDir dir;
    d2aSmrtPtr<RGL500> rgl;
};

// Types text into line n as a user does: the dialog shown, the line
// focused and its text selected, then key by key.
void Tippe(r500GeraetDlg& dlg, int n, const wxString& text)
{
    dlg.Show();
    wxTextCtrl* feld = dlg.GetZeile(n);
    // A failed ASSERT leaves only this helper, not the calling test, so callers that depend on the
    // typed text check it themselves.
    ASSERT_TRUE(pelkotest::UserKeys::Focus(*feld));
    // With the old text selected, the first key replaces it, so the line ends up holding just the
    // new text.
    feld->SelectAll();
    pelkotest::UserKeys::Type(text);
}

TEST_F(R500GeraetDlg, SetAndGet)
{
    // This is a reference, so the values below go straight into the controller without a command
    // or an undo step.
    r500KontrollFunk& kf = rgl->m_KontrollFunk;
    kf.m_Kontrast.SetWert(35);
    kf.m_Hell.SetWert(4);
    kf.m_Dunkel.SetWert(1);
    kf.m_DZeit.SetWert(6);
    kf.m_ULA.SetWert(1);
    kf.SetExpCode(1234);
    // The dialog has no field for this value. The odd 77 shows at the end that Get leaves it
    // alone.
    kf.m_Ben.SetWert(77);
    rgl->m_Netzwerk.m_Knoten.SetWert(12);
    rgl->m_Begruessung.m_Indiv = true;
    rgl->m_Begruessung.SetZeile(1, "Heizung");

    r500GeraetDlg dlg(nullptr);
    dlg.Set(*rgl);
    // Pairs a row with the raw value it must have selected. Raw values and list positions differ:
    // the contrast list begins at 30, so position 0 stands for 30 and raw 35 is not position 35.
    struct Case {
        r500WertJitBox* row;
        uint8_t raw;
    };
    // The code 1234 is spread over four rows, with digit 0 the thousands. The release and
    // automatic rows are expected at 1 without being set above, so they show the new controller's
    // defaults.
    const Case rows[] = {{dlg.GetKontrast(), 35}, {dlg.GetHell(), 4},    {dlg.GetDZeit(), 6},
                         {dlg.GetZiffer(0), 1},   {dlg.GetZiffer(1), 2}, {dlg.GetZiffer(2), 3},
                         {dlg.GetZiffer(3), 4},   {dlg.GetKnoten(), 12}, {dlg.GetFreigabe(), 1},
                         {dlg.GetAuto(), 1}};
    for (const Case& c : rows)
        EXPECT_EQ(c.row->GetAuswahlWert(), c.raw);
    EXPECT_TRUE(dlg.GetDunkel()->GetValue());
    // Lock 1 is m_ULA, set above. Lock 2 is m_ULM, as the tick set further down and read back from
    // the copy shows.
    EXPECT_FALSE(dlg.GetSperre(0)->GetValue());
    EXPECT_TRUE(dlg.GetSperre(1)->GetValue());
    EXPECT_TRUE(dlg.GetAutoZU()->GetValue());
    EXPECT_TRUE(dlg.GetDZeit()->IsEnabled());
    EXPECT_EQ(dlg.GetZeile(1)->GetValue(), "Heizung");

    // Changed in the dialog, given back into copies.
    dlg.GetKontrast()->SetIndex(0);
    // Position 9 in the thousands row turns 1234 into 9234. The other three digits stay as they
    // were loaded.
    dlg.GetZiffer(0)->SetIndex(9);
    dlg.GetSperre(2)->SetValue(true);
    dlg.GetDunkel()->SetValue(false);
    // Setting a wxCheckBox from code sends no event, so the dependent states have to be refreshed
    // by hand.
    dlg.UpdateStates();
    EXPECT_FALSE(dlg.GetDZeit()->IsEnabled());
    // Get writes into the objects it is handed. Starting from copies keeps the controller
    // unchanged and lets fields the dialog doesn't edit, such as m_Ben, come through with their
    // old values.
    r500KontrollFunk neu = kf;
    r500Wert knot = rgl->m_Netzwerk.m_Knoten;
    r500WertAusEin fgnw = rgl->m_Netzwerk.m_Freigabe;
    r500WertNeinJa autoOp = rgl->m_Netzwerk.m_Auto;
    r500Begruessung bgs = rgl->m_Begruessung;
    dlg.Get(neu, knot, fgnw, autoOp, bgs);
    EXPECT_EQ(neu.m_Kontrast.GetWert(), 30);
    EXPECT_EQ(neu.GetExpCode(), 9234) << "the digits read left to right as thousands to units";
    EXPECT_EQ(neu.m_ULM.GetWert(), 1);
    EXPECT_EQ(neu.m_Dunkel.GetWert(), 0);
    EXPECT_EQ(neu.m_DZeit.GetWert(), 6) << "the delay keeps its value while disabled";
    EXPECT_EQ(neu.m_Ben.GetWert(), 77) << "not edited";
    EXPECT_EQ(knot.GetWert(), 12);
    EXPECT_EQ(bgs.GetZeile(1), "Heizung");
}

TEST_F(R500GeraetDlg, GreetingLinesRefuseWhatTheControllerCannotShow)
{
    // The lines can be edited only with the user greeting switched on. Otherwise they are disabled
    // and empty, and could not take the typed keys.
    rgl->m_Begruessung.m_Indiv = true;
    r500GeraetDlg dlg(nullptr);
    dlg.Set(*rgl);
    Tippe(dlg, 0, "AB");
    // The loop below relies on "AB" being in the line and its copy, so the test stops here if
    // typing did not arrive.
    ASSERT_EQ(dlg.GetBgsKopie()->GetZeile(0), "AB");
    struct Case {
        const char* zeichen;
        bool erlaubt;
    };
    for (const Case c : {Case{"ä", true}, Case{"ö", true}, Case{"ü", true}, Case{"°", true}, Case{"€", false},
                         Case{"Ä", false}, Case{"ß", false}}) {
        SCOPED_TRACE(c.zeichen);
        const wxString text = "AB" + wxString::FromUTF8(c.zeichen);
        // Each character must go behind "AB". Typed elsewhere, it would make the expected text and
        // caret position wrong.
        dlg.GetZeile(0)->SetInsertionPointEnd();
        pelkotest::UserKeys::Type(wxString::FromUTF8(c.zeichen));
        if (c.erlaubt) {
            EXPECT_EQ(dlg.GetBgsKopie()->GetZeile(0), text);
            EXPECT_EQ(dlg.GetZeile(0)->GetValue(), text);
            // Removes the accepted character so that the next case starts from "AB" again. Without
            // this, "ö" would follow "ä" and give "ABäö".
            pelkotest::UserKeys::Press(WXK_BACK);
        } else {
            EXPECT_EQ(dlg.GetZeile(0)->GetValue(), "AB") << "the line goes back";
            EXPECT_EQ(dlg.GetZeile(0)->GetInsertionPoint(), 2) << "the caret moves one to the left";
            EXPECT_EQ(dlg.GetBgsKopie()->GetZeile(0), "AB");
        }
    }
}

TEST_F(R500GeraetDlg, ClearedUserGreetingHidesTheLinesAndKeepsThem)
{
    rgl->m_Begruessung.m_Indiv = true;
    r500GeraetDlg dlg(nullptr);
    dlg.Set(*rgl);
    Tippe(dlg, 2, "Solar");
    dlg.GetIndiv()->SetValue(false);
    // Clearing the box from code raises no event, and it is this call that empties and disables
    // the lines.
    dlg.UpdateStates();
    for (int n = 0; n < r500GeraetDlg::AnzZeilen; ++n) {
        EXPECT_FALSE(dlg.GetZeile(n)->IsEnabled());
        EXPECT_TRUE(dlg.GetZeile(n)->GetValue().empty());
    }
    r500KontrollFunk kf = rgl->m_KontrollFunk;
    r500Wert knot = rgl->m_Netzwerk.m_Knoten;
    r500WertAusEin fgnw = rgl->m_Netzwerk.m_Freigabe;
    r500WertNeinJa autoOp = rgl->m_Netzwerk.m_Auto;
    r500Begruessung bgs = rgl->m_Begruessung;
    dlg.Get(kf, knot, fgnw, autoOp, bgs);
    EXPECT_FALSE(bgs.m_Indiv);
    // The field is empty by now, so the text can only come from the dialog's own copy of the
    // greeting. Reading the fields back here would lose the user's lines.
    EXPECT_EQ(bgs.GetZeile(2), "Solar");
    dlg.GetIndiv()->SetValue(true);
    dlg.UpdateStates();
    EXPECT_EQ(dlg.GetZeile(2)->GetValue(), "Solar");
}

// The greeting page's template buttons save the dialog's lines and load
// them back into the fields; a template of another device changes nothing.
TEST_F(R500GeraetDlg, GreetingTemplatesSaveAndLoadTheLines)
{
    rgl->m_Begruessung.m_Indiv = true;
    r500GeraetDlg dlg(nullptr);
    dlg.Set(*rgl);
    Tippe(dlg, 1, "Solar");
    const std::string vorlage = dir.Path("anlage.bgs");
    const std::string fremd = dir.Path("fremd.bgs");
    // The first line of a template names its device type. RGL700 does not match this controller,
    // so loading must stop with the message.
    TempDir::Put(fremd, "RGL700\r\nx\r\n");
    std::string meldung;
    ModalAnswers answers;
    // Answers are used up in order: the file to save, the file to load, the foreign file, and then
    // the message box that one raises. That makes the four dialogs counted below.
    answers.Then(pelkotest::ChooseFile(vorlage))
        .Then(pelkotest::ChooseFile(vorlage))
        .Then(pelkotest::ChooseFile(fremd))
        .Then([&meldung](wxDialog* d) {
            // If some other dialog appeared here, the text would stay empty and the comparison
            // with the expected message would fail.
            if (auto* box = dynamic_cast<wxMessageDialog*>(d))
                meldung = box->GetMessage().utf8_string();
            return wxID_OK;
        });
    const auto druecke = [&dlg](int id) { pelkotest::Choose(dlg.FindWindow(id), wxEVT_BUTTON); };

    druecke(r500GeraetDlg::IdVorlageSpeichern);
    // The line breaks on both sides make sure "Solar" stands on a line of its own and is not part
    // of a longer one.
    EXPECT_NE(TempDir::Read(vorlage).find("\r\nSolar\r\n"), std::string::npos);
    // Overwrites the saved line first. Otherwise the field would already show "Solar", and the
    // check after loading would pass even if nothing had been loaded.
    Tippe(dlg, 1, "Heizung");
    druecke(r500GeraetDlg::IdVorlageLaden);
    EXPECT_EQ(dlg.GetZeile(1)->GetValue(), "Solar") << "the field shows the loaded line";
    EXPECT_EQ(dlg.GetBgsKopie()->GetZeile(1), "Solar");
    druecke(r500GeraetDlg::IdVorlageLaden);
    EXPECT_EQ(answers.Shown(), 4u);
    EXPECT_EQ(meldung, "Gerätetyp der Vorlage passt nicht.");
    EXPECT_EQ(dlg.GetZeile(1)->GetValue(), "Solar");
}

TEST_F(R500GeraetDlg, OkIsOneUndoStepWithTheExpertCode)
{
    ModalAnswers answers;
    answers
        .Then([](wxDialog* d) {
            auto* dlg = dynamic_cast<r500GeraetDlg*>(d);
            EXPECT_NE(dlg, nullptr);
            // EXPECT_NE only records the failure and goes on, and a fatal ASSERT can't be used in
            // a lambda that returns a value. The pointer therefore has to be tested before use.
            if (dlg) {
                // The default code 395 is shown as 0395, so a 7 in the thousands row makes it
                // 7395. In the node row, position 4 means node 5.
                dlg->GetZiffer(0)->SetIndex(7);
                dlg->GetKnoten()->SetIndex(4);
                dlg->GetIndiv()->SetValue(true);
            }
            return wxID_CANCEL;
        })
        .Then([](wxDialog* d) {
            auto* dlg = dynamic_cast<r500GeraetDlg*>(d);
            if (dlg) {
                EXPECT_EQ(dlg->GetTitle().utf8_string(), "Geräteeinstellungen");
                dlg->GetZiffer(0)->SetIndex(7);
                dlg->GetKnoten()->SetIndex(4);
                dlg->GetIndiv()->SetValue(true);
            }
            return wxID_OK;
        })
        .Then(wxID_OK);
    // The first answer makes the same edits but cancels, so the code in the settings, the node and
    // the undo history must all be as before.
    EXPECT_FALSE(r500EditGeraet(nullptr, *rgl));
    EXPECT_FALSE(Processor()->CanUndo()) << "Cancel leaves no trace";
    EXPECT_EQ(ConfigPelko::Get()->m_rgl500ExpCode, 395);
    EXPECT_EQ(rgl->m_Netzwerk.m_Knoten.GetWert(), 1);

    // Clears the mark so that IsModified below can only be true because of the confirmed dialog.
    rgl->SetModified(false);
    EXPECT_TRUE(r500EditGeraet(nullptr, *rgl));
    EXPECT_EQ(rgl->m_KontrollFunk.GetExpCode(), 7395);
    EXPECT_EQ(ConfigPelko::Get()->m_rgl500ExpCode, 7395);
    EXPECT_EQ(rgl->m_Netzwerk.m_Knoten.GetWert(), 5);
    EXPECT_TRUE(rgl->m_Begruessung.m_Indiv);
    EXPECT_TRUE(rgl->IsModified());
    EXPECT_EQ(r500KontrollFunk().GetExpCode(), 7395) << "new controllers start with the last code";
    // One undo has to take back the expert code in the controller, its copy in the settings, the
    // node and the greeting switch together.
    Processor()->Undo();
    EXPECT_FALSE(Processor()->CanUndo()) << "one step";
    EXPECT_EQ(rgl->m_KontrollFunk.GetExpCode(), 395);
    EXPECT_EQ(ConfigPelko::Get()->m_rgl500ExpCode, 395);
    EXPECT_EQ(rgl->m_Netzwerk.m_Knoten.GetWert(), 1);
    EXPECT_FALSE(rgl->m_Begruessung.m_Indiv);

    // Confirming without a change still submits and writes the code.
    ConfigPelko::Get()->m_rgl500ExpCode = 1;
    // After the undo the controller holds 395 while the settings were just set to 1. Getting 395
    // back shows the code is written even though nothing was edited.
    EXPECT_TRUE(r500EditGeraet(nullptr, *rgl));
    EXPECT_EQ(ConfigPelko::Get()->m_rgl500ExpCode, 395);
    EXPECT_TRUE(Processor()->CanUndo());
    EXPECT_EQ(answers.Shown(), 3u);

    // The command stays in the controller's own history: letting the
    // controller go must still free it.
    d2aAutoZeroPtr<RGL500> watch = rgl.Get();
    rgl = nullptr;
    // The watching pointer turns null only when the controller is really destroyed. A command in
    // its history that kept a counted reference to it would keep it alive.
    EXPECT_FALSE(watch);
}

} // namespace
