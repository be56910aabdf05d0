// The RGL500's input and output elements on its drawing: their texts and
// long designations, their drawing, and the edit through their dialogs as
// one undo step (OK), a change that keeps the element's number (the second
// accepting button) and no trace (Cancel).
#include "../model/ElementPinsSupport.h"
#include "R500ElementSupport.h"
#include "R500TestBlocks.h"
#include "R500TestSupport.h"
#include "Rgl500/DataAusgangDlg.h"
#include "Rgl500/DataBezBox.h"
#include "Rgl500/DataEingangDlg.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/ZocoAusgang.h"
#include "Rgl500/ZocoEingang.h"
#include "TestSupport.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>

using pelkotest::ModalAnswers;

namespace
{

// Places input and output elements on a controller's drawing and works their dialogs without a
// user. Each answer queued in ModalAnswers meets one modal dialog: it sets controls, sends the
// matching wx event and returns the id of the button that closes the dialog. An element holds a
// number that selects a record in m_EingangListe or m_AusgangListe, so the tests check the number
// and the record separately. The command processor then shows how many undo steps an edit left.
struct R500Elemente : r500test::ElementFixture {
};

TEST_F(R500Elemente, TextsAndLongDesignations)
{
    // Number 0 stands for no input: the long designation drops the number and GetEinAus returns
    // null, so callers must check it.
    auto* ein = Platziere<r500ZocoEingang>(0);
    EXPECT_EQ(ein->GetBez(), "unbenutzt");
    EXPECT_EQ(ein->GetZocoLongBez(), "Eingang - unbenutzt");
    EXPECT_EQ(ein->GetEinAus(), nullptr);
    rgl->m_EingangListe[3].SetTyp(r500EinTyp::Analog);
    rgl->m_EingangListe[3].SetBez(0, 15, 0);
    auto* drei = Platziere<r500ZocoEingang>(3);
    EXPECT_EQ(drei->GetZocoLongBez(), "Eingang 3 - Temp.Aussen");
    EXPECT_EQ(drei->GetEinAus(), &rgl->m_EingangListe[3]);
    // 17 lies behind the real inputs and means all of them, so it has a text but, like 0, no
    // record.
    auto* alle = Platziere<r500ZocoSensorStatus>(17);
    EXPECT_EQ(alle->GetBez().utf8_string(), "alle Eingänge");
    EXPECT_EQ(alle->GetEinAus(), nullptr);

    rgl->m_AusgangListe[8].m_DigTyp.SetWert(r500AusDigTyp::Mischer);
    rgl->m_AusgangListe[8].SetBez(0, 1, 0);
    // A mixer covers two neighbouring outputs and stores the first: 8 gives 8 + 1 = 9 as the
    // second. Number 0 is the exception, its second number stays 0 and does not become 1.
    auto* mischer = Platziere<r500ZocoAusMischer>(8);
    EXPECT_EQ(mischer->GetNum2(), 9);
    EXPECT_EQ(mischer->GetZocoLongBez(), "Mischer 8/9 - Misch.Hzkr");
    auto* leer = Platziere<r500ZocoAusMischer>(0);
    EXPECT_EQ(leer->GetNum2Text(), "0");
    EXPECT_EQ(leer->GetZocoLongBez(), "Mischer - unbenutzt");
    EXPECT_EQ(Platziere<r500ZocoAusAnalog>(15)->GetZocoLongBez(), "Analogausgang 15 - Analog");
    EXPECT_EQ(Platziere<r500ZocoAusSchalt>(2)->GetChildObjectsCount(), 2u);
}

TEST_F(R500Elemente, DrawnIntoABuffer)
{
    using elementtest::HasColour;
    auto* ein = Platziere<r500ZocoEingang>(3);
    const wxImage bild = elementtest::DrawOnWhite(ein, 300, 0.1);
    const wxColour black(0, 0, 0), blue(0, 0, 255);
    // Lines and glyphs are looked for within small areas, as their exact pixels depend on font and
    // rendering. Only the empty spot below the box is checked at a single point.
    EXPECT_TRUE(HasColour(bild, 235, 13, 250, 17, black)) << "the pin stub";
    EXPECT_TRUE(HasColour(bild, 20, 3, 30, 30, blue)) << "the number";
    EXPECT_TRUE(HasColour(bild, 60, 8, 150, 22, black)) << "the designation";
    EXPECT_TRUE(elementtest::Like(elementtest::At(bild, 100, 35), wxColour(255, 255, 255)))
        << "below the box";

    auto* mischer = Platziere<r500ZocoAusMischer>(8);
    const wxImage misch = elementtest::DrawOnWhite(mischer, 300, 0.1);
    EXPECT_TRUE(HasColour(misch, 0, 28, 20, 32, black)) << "the input stub";
    EXPECT_TRUE(HasColour(misch, 90, 7, 110, 30, blue)) << "the second number";
}

TEST_F(R500Elemente, InputEditIsOneUndoStep)
{
    auto* ein = Platziere<r500ZocoEingang>(2);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) {
        auto* dlg = dynamic_cast<r500EingangDlg*>(d);
        EXPECT_NE(dlg, nullptr);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_EQ(dlg->GetTitle(), "Eingänge - Eingang 2");
        EXPECT_FALSE(dlg->GetBezBox()->GetGruppeCombo()->IsEnabled());
        // SetSelection on a wxComboBox sends no event, so the dialog would not notice the new
        // choice. The event is therefore sent by hand, with the same position in SetInt that the
        // combo box shows.
        wxCommandEvent ereignis(wxEVT_COMBOBOX, r500EingangDlg::IdZeichnungsobjekt);
        ereignis.SetInt(15);
        dlg->GetZeichnungsobjekt()->SetSelection(15);
        dlg->ProcessWindowEvent(ereignis);
        // The radio buttons of the type have consecutive ids from IdTyp on, so the id alone
        // carries the chosen type. Both enums are cast to int before they are added.
        wxCommandEvent typ(wxEVT_RADIOBUTTON, int(r500EingangDlg::IdTyp) + int(r500EinTyp::Impuls));
        dlg->ProcessWindowEvent(typ);
        // Changing the type also moves the quantity to one that fits it, here flow for pulses, and
        // that decides which of the fields below can be edited.
        EXPECT_EQ(dlg->GetGezeigt().m_Messgr.GetWert(), r500EinMessgr::Durchfluss);
        EXPECT_TRUE(dlg->GetMittelwert()->IsEnabled());
        EXPECT_TRUE(dlg->GetQuotient()->IsEnabled());
        EXPECT_FALSE(dlg->GetTeiler()->IsEnabled());
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(ein));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(ein->GetNum(), 15);
    EXPECT_EQ(rgl->m_EingangListe[15].m_Typ.GetWert(), r500EinTyp::Impuls);
    // Accepting writes the dialog's record back into the list, and the record must still belong to
    // this controller afterwards.
    EXPECT_EQ(rgl->m_EingangListe[15].GetRegler(), rgl.Get());
    ASSERT_TRUE(Processor()->CanUndo());
    // One undo has to take back both halves of the edit, the element's number from 15 to 2 and the
    // record of input 15 to unused. Were they two steps, the drawing could show a number whose
    // record was not yet set.
    Processor()->Undo();
    EXPECT_EQ(ein->GetNum(), 2);
    EXPECT_TRUE(rgl->m_EingangListe[15].Unbenutzt());
    EXPECT_FALSE(Processor()->CanUndo()) << "one step";
    Processor()->Redo();
    EXPECT_EQ(ein->GetNum(), 15);
}

// Analog inputs whose records name a quantity they cannot measure show
// that quantity checked, "dim.los" too, whose button shows for no other
// input; it cannot be chosen again once left, and accepting keeps it.
TEST_F(R500Elemente, InputDialogShowsTheQuantityReadOutsideTheInputsMask)
{
    for (const auto& [nr, byte0] : {std::pair{1, 0x42}, std::pair{3, 0x02}}) {
        // byte0 is an int from the pair, and a braced list of uint8_t accepts no narrowing, hence
        // the cast. The two records differ in this byte alone, and the checks below expect Strom
        // for input 1 and DimLos for input 3.
        std::vector<uint8_t> bytes{uint8_t(byte0), 0x01, 0x0A, 0x29, 0x00, 0x00, 0x64, 0xA0};
        bytes.resize(16, 0xA5);
        pelkotest::Image image(bytes);
        const char* pos = image.Start();
        rgl->m_EingangListe[size_t(nr)].LiesEeprom(image.image, pos);
    }
    auto* ein = Platziere<r500ZocoEingang>(1);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) {
        auto* dlg = dynamic_cast<r500EingangDlg*>(d);
        if (!dlg)
            return int(wxID_CANCEL);
        // Switches the open dialog to another input, as a user would in the combo box, so that one
        // dialog can show three inputs in turn.
        const auto zeige = [dlg](int nr) {
            dlg->GetZeichnungsobjekt()->SetSelection(nr);
            wxCommandEvent ereignis(wxEVT_COMBOBOX, r500EingangDlg::IdZeichnungsobjekt);
            ereignis.SetInt(nr);
            dlg->ProcessWindowEvent(ereignis);
        };
        r500WertRadioBox& box = *dlg->GetMessgrBox();
        EXPECT_TRUE(box.GetButton(r500EinMessgr::Strom)->GetValue());
        EXPECT_FALSE(box.GetButton(r500EinMessgr::Strom)->IsEnabled());
        EXPECT_FALSE(box.GetButton(r500EinMessgr::DimLos)->IsShown());
        zeige(3);
        EXPECT_TRUE(box.GetButton(r500EinMessgr::DimLos)->IsShown());
        EXPECT_TRUE(box.GetButton(r500EinMessgr::DimLos)->GetValue());
        EXPECT_FALSE(box.GetButton(r500EinMessgr::DimLos)->IsEnabled());
        zeige(2);
        EXPECT_FALSE(box.GetButton(r500EinMessgr::DimLos)->IsShown()) << "an unused input";
        // Accepts without having chosen a quantity. The dialog has shown 1, 3 and 2 by then, and
        // neither showing nor accepting may replace the quantities that were read for 1 and 3.
        return int(wxID_NO);
    });
    Bearbeite(ein);
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(rgl->m_EingangListe[1].m_Messgr.GetWert(), r500EinMessgr::Strom);
    EXPECT_EQ(rgl->m_EingangListe[3].m_Messgr.GetWert(), r500EinMessgr::DimLos);
}

TEST_F(R500Elemente, InputEditWithoutAssignmentAndCancel)
{
    auto* ein = Platziere<r500ZocoEingang>(1);
    ModalAnswers answers;
    auto waehle = [](int id) {
        // The return type is spelled out because wxID_CANCEL is an enumerator and id an int, from
        // which a lambda cannot deduce one common type.
        return [id](wxDialog* d) -> int {
            auto* dlg = dynamic_cast<r500EingangDlg*>(d);
            if (!dlg)
                return wxID_CANCEL;
            dlg->GetZeichnungsobjekt()->SetSelection(4);
            wxCommandEvent ereignis(wxEVT_COMBOBOX, r500EingangDlg::IdZeichnungsobjekt);
            ereignis.SetInt(4);
            dlg->ProcessWindowEvent(ereignis);
            wxCommandEvent typ(wxEVT_RADIOBUTTON, int(r500EingangDlg::IdTyp) + int(r500EinTyp::Digital));
            dlg->ProcessWindowEvent(typ);
            return id;
        };
    };
    // Answers are used in the order they were queued: the first Bearbeite gets Cancel, the second
    // the button that keeps the number. Both make the same changes to input 4, so the results
    // differ through the button alone.
    answers.Then(waehle(wxID_CANCEL)).Then(waehle(wxID_NO));
    Bearbeite(ein);
    EXPECT_FALSE(Processor()->CanUndo()) << "Cancel leaves no trace";
    EXPECT_TRUE(rgl->m_EingangListe[4].Unbenutzt());
    Bearbeite(ein);
    EXPECT_EQ(ein->GetNum(), 1) << "the element keeps its number";
    EXPECT_EQ(rgl->m_EingangListe[4].m_Typ.GetWert(), r500EinTyp::Digital);
    EXPECT_TRUE(Processor()->CanUndo());
}

TEST_F(R500Elemente, SensorStatusDialogOffersAllInputs)
{
    auto* status = Platziere<r500ZocoSensorStatus>(0);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) {
        auto* dlg = dynamic_cast<r500EingangDlg*>(d);
        if (!dlg)
            return wxID_CANCEL;
        // Positions 0 to 17 make 18 entries: unused, the inputs 1 to 16 and all inputs. Position
        // and number are therefore the same here.
        EXPECT_EQ(dlg->GetZeichnungsobjekt()->GetCount(), 18u);
        EXPECT_EQ(dlg->GetZeichnungsobjekt()->GetString(17).utf8_string(), "Alle Eingänge");
        // The type belongs to a single input's record. Neither 0 nor 17 has one, so the box stays
        // disabled before and after the choice.
        EXPECT_FALSE(dlg->GetTypBox()->IsBoxEnabled());
        dlg->GetZeichnungsobjekt()->SetSelection(17);
        wxCommandEvent ereignis(wxEVT_COMBOBOX, r500EingangDlg::IdZeichnungsobjekt);
        ereignis.SetInt(17);
        dlg->ProcessWindowEvent(ereignis);
        EXPECT_FALSE(dlg->GetTypBox()->IsBoxEnabled());
        return wxID_OK;
    });
    Bearbeite(status);
    EXPECT_EQ(status->GetNum(), 17);
    EXPECT_EQ(status->GetBez().utf8_string(), "alle Eingänge");
}

TEST_F(R500Elemente, OutputLinksNameTheBlocksMessagesAndAntiBlockingThatDriveIt)
{
    r500RegistriereTestFunks();
    r500TestFunk* funk = r500test::Platziere(*rgl);
    funk->SetBez(0, 1, 0);
    funk->m_Aus.SetAusgang(3, true);
    // A second block drives output 4. It must not turn up among the links of output 3, which the
    // count of three rows below makes sure of.
    r500test::Platziere(*rgl)->m_Aus.SetAusgang(4, true);
    auto* meld = new r500FunkMeldung(true);
    meld->SetRegler(rgl.Get());
    // The message goes in through a command, and the count is asserted because its row in the list
    // depends on the controller knowing it.
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_AddObject(rgl->GetDrawing()->GetRootObject(), meld)));
    ASSERT_EQ(rgl->m_Meldungen.GetAnz(), 1);
    meld->GetNEin().SetAusgang(3, true);
    rgl->m_AntiBlockierSchutz.m_AusVar.SetAusgang(3, true);

    auto* dlg = new r500AusgangDlg(nullptr);
    dlg->Set(rgl.Get(), 3, r500AusGruppe::Digital);
    wxBookCtrlEvent seite(wxEVT_NOTEBOOK_PAGE_CHANGED, r500AusgangDlg::IdNotebook, 0, 1);
    // The dialog is never shown, so no tab can be clicked; the page handler is called directly
    // before the list is read.
    dlg->OnSeite(seite);
    wxListCtrl* liste = dlg->GetVerknuepfungen();
    ASSERT_EQ(liste->GetItemCount(), 3);
    EXPECT_EQ(liste->GetItemText(0, 0), funk->GetBez());
    EXPECT_EQ(liste->GetItemText(0, 1), "Ausgang X");
    EXPECT_EQ(liste->GetItemText(1, 0), meld->GetBez());
    EXPECT_EQ(liste->GetItemText(1, 1), meld->GetNEin().GetName());
    EXPECT_EQ(liste->GetItemText(2, 0), "Antiblockierschutz");
    EXPECT_EQ(liste->GetItemBackgroundColour(0), *wxWHITE);
    EXPECT_EQ(liste->GetItemBackgroundColour(1), wxColour(232, 232, 232));
    // A wxWidgets top-level window is released with Destroy, not delete, so that events still
    // pending for it do not reach a dead object.
    dlg->Destroy();
}

TEST_F(R500Elemente, OutputDialogOffersTheElementsKind)
{
    struct Case {
        ZocoEinAus* element;
        std::vector<std::string> eintraege;
    };
    auto* schalt = Platziere<r500ZocoAusSchalt>(0);
    auto* analog = Platziere<r500ZocoAusAnalog>(0);
    auto* mischer = Platziere<r500ZocoAusMischer>(0);
    std::vector<std::string> digital{"unbenutzt"};
    for (int n = 1; n <= 14; ++n)
        digital.push_back("Ausgang " + std::to_string(n));
    // For analog outputs and mixers the position is not the output number: position 1 is output 15
    // in the one list and the pair 3/4 in the other.
    Case cases[] = {{schalt, digital},
                    {analog, {"unbenutzt", "Ausgang 15 (analog)", "Ausgang 16 (analog)"}},
                    {mischer, {"unbenutzt", "Ausgang 3/4", "Ausgang 8/9", "Ausgang 10/11", "Ausgang 12/13"}}};
    for (const Case& c : cases) {
        // A new object for each case lets Shown count from zero.
        ModalAnswers answers;
        answers.Then([&](wxDialog* d) {
            auto* dlg = dynamic_cast<r500AusgangDlg*>(d);
            if (!dlg)
                return wxID_CANCEL;
            std::vector<std::string> texte;
            for (unsigned i = 0; i < dlg->GetAusgangWahl()->GetCount(); ++i)
                texte.push_back(dlg->GetAusgangWahl()->GetString(i).utf8_string());
            EXPECT_EQ(texte, c.eintraege);
            return wxID_CANCEL;
        });
        if (auto* s = dynamic_cast<r500ZocoAusSchalt*>(c.element))
            Bearbeite(s);
        // The edit is skipped if the cast above yields null. Requiring one shown dialog keeps such
        // a case from passing unnoticed.
        EXPECT_EQ(answers.Shown(), 1u);
    }
    EXPECT_FALSE(Processor()->CanUndo());
}

// A confirmed output edit is one step: the switch output's in a group named
// after its element, the analog output's the change itself.
TEST_F(R500Elemente, OutputEditStepsOfTheSwitchAndTheAnalogElement)
{
    struct Case {
        r500ZocoAusSchalt* element;
        bool grouped;
    };
    const Case cases[] = {{Platziere<r500ZocoAusSchalt>(1), true}, {Platziere<r500ZocoAusAnalog>(15), false}};
    for (const Case& c : cases) {
        ModalAnswers answers;
        // A bare id closes the dialog as it opened. Even with no control touched, accepting counts
        // as an edit.
        answers.Then(wxID_OK);
        EXPECT_TRUE(Bearbeite(c.element));
        d2aCommand* step = Processor()->GetCurrentCommand();
        ASSERT_TRUE(step);
        // IsCommandGroup returns a pointer, null for a plain command. In the second case a group
        // left from the first would fail here, so the analog edit must have added its own step.
        EXPECT_EQ(step->IsCommandGroup() != nullptr, c.grouped) << step->GetName();
        if (c.grouped) {
            EXPECT_TRUE(step->GetName().StartsWith("r500ZocoAusSchalt edit")) << step->GetName();
        }
    }
}

TEST_F(R500Elemente, MixerPartnerAndOutputEdit)
{
    auto* schalt = Platziere<r500ZocoAusSchalt>(3);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) {
        auto* dlg = dynamic_cast<r500AusgangDlg*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_TRUE(dlg->GetTypBox()->GetButton(3)->IsEnabled());
        // Output 3 can lead the pair 3/4, so the mixer button is open to it, while the one for
        // mode 2 is not.
        EXPECT_FALSE(dlg->GetTypBox()->GetButton(2)->IsEnabled());
        wxCommandEvent modus(wxEVT_RADIOBUTTON, int(r500AusgangDlg::IdModus) + int(r500AusDigTyp::Mischer));
        dlg->GetTypBox()->SetIndex(3);
        dlg->ProcessWindowEvent(modus);
        dlg->GetAusgangWahl()->SetSelection(4);
        wxCommandEvent wahl(wxEVT_COMBOBOX, r500AusgangDlg::IdAusgang);
        wahl.SetInt(4);
        dlg->ProcessWindowEvent(wahl);
        // Making output 3 a mixer has turned output 4 into its partner within the dialog, before
        // anything is accepted. The partner follows output 3, so its own mode and designation are
        // locked.
        EXPECT_TRUE(dlg->GetAktuell().IsMischPartner());
        EXPECT_FALSE(dlg->GetTypBox()->GetButton(3)->IsEnabled());
        EXPECT_FALSE(dlg->GetBezBox()->GetBezCombo()->IsEnabled());
        dlg->GetTag(2)->SetValue(true);
        return wxID_NO;
    });
    Bearbeite(schalt);
    // The dialog closes while showing output 4, yet the element stays at 3. The changes to both
    // outputs are taken over all the same.
    EXPECT_EQ(schalt->GetNum(), 3) << "the second button keeps the number";
    EXPECT_EQ(rgl->m_AusgangListe[3].m_DigTyp.GetWert(), r500AusDigTyp::Mischer);
    EXPECT_TRUE(rgl->m_AusgangListe[4].IsMischPartner());
    // The days are a bit mask: ticking tag 2 sets 1 << 2 = 4.
    EXPECT_EQ(rgl->m_AntiBlockierSchutz.m_Tage.GetWert(), 4);
    // The mixer mode and the anti-blocking days were set in one dialog and so go back together in
    // one undo.
    Processor()->Undo();
    EXPECT_EQ(rgl->m_AusgangListe[3].m_DigTyp.GetWert(), 0);
    EXPECT_EQ(rgl->m_AntiBlockierSchutz.m_Tage.GetWert(), 0);
}

} // namespace

namespace
{

TEST_F(R500Elemente, UserDesignationsChangedInTheDialogStayWhenItIsCancelled)
{
    auto* ein = Platziere<r500ZocoEingang>(2);
    // An unused input has its group combo disabled, so the input needs a type before a group can
    // be chosen. Set directly on the record, the type leaves no undo step that would disturb the
    // count at the end.
    rgl->m_EingangListe[2].SetTyp(r500EinTyp::Digital);
    ModalAnswers answers;
    answers
        .Then([](wxDialog* d) {
            auto* dlg = dynamic_cast<r500EingangDlg*>(d);
            if (!dlg)
                return int(wxID_CANCEL);
            dlg->GetBezBox()->GetGruppeCombo()->SetSelection(1);
            wxCommandEvent gruppe(wxEVT_COMBOBOX, r500BezBox::IdGruppe);
            gruppe.SetInt(1);
            dlg->ProcessWindowEvent(gruppe);
            EXPECT_TRUE(dlg->GetBezBox()->GetBenDefButton()->IsEnabled());
            EXPECT_FALSE(dlg->GetBezBox()->GetIndexCombo()->IsEnabled()) << "designation 0 has no index";
            wxCommandEvent knopf(wxEVT_BUTTON, r500BezBox::IdBenDef);
            // This event opens the designation dialog while the first answer is still running. The
            // second answer closes it, and only then does the next line go on, with the new text
            // already in the combo box.
            dlg->ProcessWindowEvent(knopf);
            EXPECT_EQ(dlg->GetBezBox()->GetBezCombo()->GetString(1), "Neu");
            return int(wxID_CANCEL);
        })
        .Then([](wxDialog* d) {
            auto* bdb = dynamic_cast<r500BenDefBezDlg*>(d);
            EXPECT_NE(bdb, nullptr);
            if (bdb)
                bdb->GetFeld(1)->SetValue("Neu");
            return int(wxID_OK);
        });
    Bearbeite(ein);
    // Two dialogs for one Bearbeite: the input dialog and the one nested in it.
    EXPECT_EQ(answers.Shown(), 2u);
    // The user texts belong to the controller, not to the input. Accepting the inner dialog stores
    // them as a step of their own, so the outer Cancel drops the group chosen for the input but
    // not the text.
    EXPECT_EQ(rgl->m_BenDefBez.GetText(1), "Neu");
    EXPECT_EQ(rgl->m_EingangListe[2].GetBezGrp(), 0) << "the input edit was cancelled";
    ASSERT_TRUE(Processor()->CanUndo());
    Processor()->Undo();
    // Undo brings back the preset text of entry 1. No further step may remain, since the cancelled
    // input edit must not have left one.
    EXPECT_EQ(rgl->m_BenDefBez.GetText(1), " 1 - - - - -");
    EXPECT_FALSE(Processor()->CanUndo());
}

} // namespace
