// The RGL500's network dialogs opened from their elements: moving between
// entries keeps every edit, the entry shown on "OK" becomes the element's,
// "OK, ohne Zuweisen" keeps the element's number, and Cancel leaves no
// trace; the status mode offers all network inputs.
#include "Rgl500/DataNetzwerk/NetzwerkDlg.h"
#include "R500ElementSupport.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/DataWertBox.h"
#include "TestSupport.h"
#include "common/ZOComboBox.h"
#include "model/ZoConnectionRules.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/stattext.h>

using pelkotest::ModalAnswers;

namespace
{

// Runs the dialogs through the shared element fixture: Platziere puts an element with a given
// number on the controller, Bearbeite opens its dialog, and the answers queued beforehand act as
// the user inside it. The name differs only by its capital R from r500NWDlg, the dialog class
// under test.
struct R500NWDlg : r500test::ElementFixture {
};

// Selects entry n as a user would. SetSelection alone sends no event, so the event is built with
// the box's id and handed to the dialog, whose handlers have finished by the time this returns.
void Waehle(wxDialog* dlg, ZOComboBox* box, int n)
{
    box->SetSelection(n);
    wxCommandEvent e(wxEVT_COMBOBOX, box->GetId());
    e.SetInt(n);
    dlg->ProcessWindowEvent(e);
}

// The same for a value row: the event has to carry the id of the combo box inside the row. n is
// the list position, not the raw value.
void Waehle(wxDialog* dlg, r500WertJitBox* row, int n)
{
    row->SetIndex(n);
    wxCommandEvent e(wxEVT_COMBOBOX, row->GetCombo()->GetId());
    e.SetInt(n);
    dlg->ProcessWindowEvent(e);
}

TEST_F(R500NWDlg, EntryNumbers)
{
    // Entry 0 is unused, 1 to 16 are digital, 17 to 32 analog, and 33 stands for all inputs.
    // Analog number 5 is therefore 16 + 5 = 21.
    struct Case {
        int n, art, nummer;
    };
    for (const Case c :
         {Case{0, 0, 1}, Case{1, 1, 1}, Case{16, 1, 16}, Case{17, 2, 1}, Case{32, 2, 16}, Case{33, 3, 1}}) {
        EXPECT_EQ(r500NWDlg::ArtVon(c.n), c.art) << c.n;
        EXPECT_EQ(r500NWDlg::NummerVon(c.n), c.nummer) << c.n;
        // Only digital and analog entries are converted back, since the number means nothing for
        // the other two kinds.
        if (c.art == 1 || c.art == 2) {
            EXPECT_EQ(r500NWDlg::Eintrag(c.art, c.nummer), c.n);
        }
    }
}

TEST_F(R500NWDlg, OutputDialogBrowsesAndAssigns)
{
    auto* aus = Platziere<r500ZocoNWAusgang>(0);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) {
        auto* dlg = dynamic_cast<r500NWAusDlg*>(d);
        EXPECT_NE(dlg, nullptr);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_EQ(dlg->GetTitle(), "Netzwerk Ausgänge - unbenutzt");
        EXPECT_EQ(dlg->GetTypWahl()->GetSelection(), 0);
        EXPECT_EQ(dlg->GetNummerWahl()->GetSelection(), wxNOT_FOUND);
        EXPECT_FALSE(dlg->GetNummerWahl()->IsEnabled());
        EXPECT_EQ(dlg->GetNotebook()->GetSelection(), 1) << "opens on \"Parameter\"";
        EXPECT_EQ(dlg->GetEinVarBox()->GetKopie()->GetXmlName(), "NWAA0") << "the placeholder";

        Waehle(dlg, dlg->GetTypWahl(), 1);
        // Position 4 is number 5, as the list starts at 1.
        Waehle(dlg, dlg->GetNummerWahl(), 4);
        EXPECT_EQ(dlg->GetAktuell(), 5);
        EXPECT_EQ(dlg->GetTitle(), "Netzwerk Ausgänge - Digital 5");
        Waehle(dlg, dlg->GetAnaZeile(2, 0), 0); // threshold of group 9..12 to its minimum
        // Switching from digital 5 to analog keeps number 5, which is entry 21.
        Waehle(dlg, dlg->GetTypWahl(), 2);
        EXPECT_EQ(dlg->GetAktuell(), 21) << "the number stays";
        EXPECT_EQ(dlg->GetNummerWahl()->GetSelection(), 4);
        // Unused has no number of its own, so the 5 is forgotten here and the next change of type
        // begins at 1.
        Waehle(dlg, dlg->GetTypWahl(), 0);
        EXPECT_EQ(dlg->GetAktuell(), 0);
        Waehle(dlg, dlg->GetTypWahl(), 1);
        EXPECT_EQ(dlg->GetAktuell(), 1) << "back from unused at number 1";
        Waehle(dlg, dlg->GetKnoten(), 6); // node 7
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(aus));
    EXPECT_EQ(answers.Shown(), 1u);
    // The element takes the entry that was showing on OK, digital 1, and not the digital 5 visited
    // earlier.
    EXPECT_EQ(aus->GetNum(), 1);
    EXPECT_EQ(aus->GetBez(), "Digital 1");
    EXPECT_EQ(aus->GetNWInfo(), "CAN / 7 / 1");
    EXPECT_EQ(rgl->m_Netzwerk.m_Knoten.GetWert(), 7);
    // The threshold was edited while digital 5 was showing and must survive the later changes of
    // entry. It went from 30 to 10.
    EXPECT_EQ(rgl->m_Netzwerk.m_AnaGruppen[6].GetWert(), 10);
    ASSERT_TRUE(Processor()->CanUndo());
    // Node, threshold and the element's number were changed in one dialog, so a single undo has to
    // restore all three.
    Processor()->Undo();
    EXPECT_FALSE(Processor()->CanUndo()) << "one step";
    EXPECT_EQ(aus->GetNum(), 0);
    EXPECT_EQ(rgl->m_Netzwerk.m_Knoten.GetWert(), 1);
    EXPECT_EQ(rgl->m_Netzwerk.m_AnaGruppen[6].GetWert(), 30);
    Processor()->Redo();
    EXPECT_EQ(aus->GetNum(), 1);
    EXPECT_EQ(rgl->m_Netzwerk.m_Knoten.GetWert(), 7);
}

// A network output has no mode: its box shows the source and its index
// alone, digital or analog, and OK sends the source as it is.
TEST_F(R500NWDlg, AnOutputWithASourceOffersNoMode)
{
    // Entries 2 and 18 are number 2 as digital and as analog output. Giving both the same source
    // lets one loop check both kinds.
    rgl->m_Netzwerk.m_Ausgaenge[2].SetQuelle(1, 4, 0);
    rgl->m_Netzwerk.m_Ausgaenge[18].SetQuelle(1, 4, 0);
    auto* aus = Platziere<r500ZocoNWAusgang>(2);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) {
        auto* dlg = dynamic_cast<r500NWAusDlg*>(d);
        if (!dlg)
            return wxID_CANCEL;
        for (const int eintrag : {2, 18}) {
            // The dialog opens on the element's entry 2. Changing the type keeps number 2 and so
            // leads to 18.
            if (eintrag == 18)
                Waehle(dlg, dlg->GetTypWahl(), 2);
            EXPECT_EQ(dlg->GetAktuell(), eintrag);
            const r500EinVarBox& box = *dlg->GetEinVarBox();
            EXPECT_EQ(box.GetQuelleText()->GetLabel(), "Eingang") << eintrag;
            EXPECT_FALSE(box.IsWertGezeigt()) << eintrag << ": a mode row";
            EXPECT_FALSE(box.GetWertBox()->GetCombo()->IsShown()) << eintrag;
            EXPECT_EQ(box.GetWertLabel()->GetLabel(), "") << eintrag;
        }
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(aus));
    EXPECT_EQ(answers.Shown(), 1u);
    // Without a mode row there is nothing to invert, and OK must not add an inversion to the
    // source by itself.
    EXPECT_FALSE(rgl->m_Netzwerk.m_Ausgaenge[2].IsInvers());
    EXPECT_EQ(rgl->m_Netzwerk.m_Ausgaenge[2].GetQuelleTyp(), 1);
}

TEST_F(R500NWDlg, InputDialogWithoutAssignmentKeepsTheNumberAndEveryEdit)
{
    auto* ein = Platziere<r500ZocoNWEingang>(3);
    ModalAnswers answers;
    // Builds an answer that makes the same edits each time and closes with the given result, first
    // Cancel and then wxID_NO, the button that does not assign.
    auto bearbeite = [](int ergebnis) {
        // The return type is spelled out because the two returns, an enumerator and an int, would
        // otherwise deduce different types. The result is captured by value, as the answer runs
        // after the outer call has returned.
        return [ergebnis](wxDialog* d) -> int {
            auto* dlg = dynamic_cast<r500NWEinDlg*>(d);
            if (!dlg)
                return wxID_CANCEL;
            EXPECT_EQ(dlg->GetTypWahl()->GetCount(), 3u) << "no \"Alle Eing.\" outside status mode";
            EXPECT_FALSE(dlg->GetNWKnoten()->IsEnabled());
            EXPECT_FALSE(dlg->GetNWAusgang()->IsEnabled());
            EXPECT_EQ(dlg->GetNWAusgang()->GetLabel()->GetLabel(), "Digital Ausg.:");
            Waehle(dlg, dlg->GetBus(), 2); // SX
            EXPECT_TRUE(dlg->GetNWKnoten()->IsEnabled()) << "\"NW.Knoten\" follows \"Quelle\"";
            // Positions count from 0, so 61 is node 62 and the 15 below is output 16.
            Waehle(dlg, dlg->GetNWKnoten(), 61);
            Waehle(dlg, dlg->GetNWAusgang(), 15);
            Waehle(dlg, dlg->GetTypWahl(), 2);
            // The element's number 3 as an analog input is entry 16 + 3 = 19.
            EXPECT_EQ(dlg->GetAktuell(), 19);
            EXPECT_EQ(dlg->GetNWAusgang()->GetLabel()->GetLabel(), "Analog Ausg.:");
            // The bus belongs to the single entry: digital 3 was just set to SX, but analog 3 is
            // still unused, so its node is locked.
            EXPECT_FALSE(dlg->GetNWKnoten()->IsEnabled());
            Waehle(dlg, dlg->GetBus(), 1);
            // The first position stands for 5, which is expected in the fourth analog timeout
            // after closing.
            Waehle(dlg, dlg->GetTimeout(true, 3), 0);
            return ergebnis;
        };
    };
    answers.Then(bearbeite(wxID_CANCEL)).Then(bearbeite(wxID_NO));
    Bearbeite(ein);
    EXPECT_FALSE(Processor()->CanUndo()) << "Cancel leaves no trace";
    // The edits of the cancelled run must not have reached the controller, or the second run would
    // start from changed entries.
    EXPECT_EQ(rgl->m_Netzwerk.m_Eingaenge[3].m_Bus.GetWert(), 0);
    Bearbeite(ein);
    EXPECT_EQ(answers.Shown(), 2u);
    EXPECT_EQ(ein->GetNum(), 3) << "the element keeps its number";
    // Entry 19 was showing on closing, yet the element still reports entry 3, with the edits made
    // before moving on.
    EXPECT_EQ(ein->GetNWInfo(), "SX / 62 / 16");
    EXPECT_EQ(rgl->m_Netzwerk.m_Eingaenge[19].m_Bus.GetWert(), 1);
    EXPECT_EQ(rgl->m_Netzwerk.m_TimeoutAna[3].GetWert(), 5);
    // Edits to two entries and a timeout form a single step, so nothing is left to undo
    // afterwards.
    Processor()->Undo();
    EXPECT_EQ(ein->GetNWInfo(), "unbenutzt");
    EXPECT_EQ(rgl->m_Netzwerk.m_Eingaenge[19].m_Bus.GetWert(), 0);
    EXPECT_FALSE(Processor()->CanUndo());
}

TEST_F(R500NWDlg, StatusModeOffersAllInputs)
{
    auto* status = Platziere<r500ZocoNWStatus>(5);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) {
        auto* dlg = dynamic_cast<r500NWEinDlg*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_TRUE(dlg->IsStatusModus());
        // The status mode adds a fourth kind, all inputs, to the three offered otherwise.
        EXPECT_EQ(dlg->GetTypWahl()->GetCount(), 4u);
        EXPECT_EQ(dlg->GetTitle(), "Netzwerk-Status - Digital 5");
        Waehle(dlg, dlg->GetTypWahl(), 3);
        EXPECT_EQ(dlg->GetAktuell(), 33);
        // Entry 33 covers the inputs as a whole, so there is no single number to choose and no
        // single bus to set.
        EXPECT_FALSE(dlg->GetNummerWahl()->IsEnabled());
        EXPECT_FALSE(dlg->GetBus()->IsEnabled());
        EXPECT_EQ(dlg->GetTitle().utf8_string(), "Netzwerk-Status - Alle NW-Eingänge");
        return wxID_OK;
    });
    Bearbeite(status);
    EXPECT_EQ(status->GetNum(), 33);
    EXPECT_EQ(status->GetBez().utf8_string(), "Alle NW-Eingänge");
}

TEST_F(R500NWDlg, ElementNumbersOutsideTheDialogsListOpenUnused)
{
    // An input element can never show the entry of all inputs.
    auto* ein = Platziere<r500ZocoNWEingang>(0);
    // Number 33 is valid only for the status element. Set here directly, it must open the input
    // dialog on entry 0 and not on an entry its type list lacks.
    ein->SetNum(33);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) {
        auto* dlg = dynamic_cast<r500NWEinDlg*>(d);
        if (dlg) {
            EXPECT_EQ(dlg->GetAktuell(), 0);
        }
        return wxID_CANCEL;
    });
    Bearbeite(ein);
    EXPECT_EQ(answers.Shown(), 1u);
}

} // namespace
