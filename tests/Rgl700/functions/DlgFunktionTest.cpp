// The dialog base of the function blocks and the edit every block runs:
// title and multiple-use marking of the designation, the show-pin buttons,
// and OK as one undo step, Cancel without a trace.
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/functions/DataDlg.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ModalAnswers;
using rgltest::FunkTestModell;
using DlgModell = rgltest::DlgTestModell;
using rgltest::TestFunk;

namespace
{

// A block dialog with the designation rows as its only parameter rows.
std::unique_ptr<r700DlgFunktion> FreigabeDlg()
{
    auto dlg = std::make_unique<r700DlgFunktion>(nullptr);
    dlg->GetBezPropGroup()->AppendTo(*dlg->GetPGParam());
    return dlg;
}

struct DlgFunktion : ::testing::Test {
    const rgltest::TestFunksRegistriert m_TestFunks;
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }

    static ModalAnswers::Answer RunAndEnd(int code)
    {
        return [code](wxDialog* dlg) {
            dlg->CallAfter([dlg, code] { dlg->EndModal(code); });
            return static_cast<int>(wxID_NONE);
        };
    }
    // The edit of a block whose dialog switches the enable input's pin off
    // and sets the designation index to 2.
    bool Edit(TestFunk& funk, int code)
    {
        d2aSmrtPtr<TestFunk> editCopy(static_cast<TestFunk*>(funk.Clone(d2aCanvasObject::CloneSetOriginal)));
        r700FunkEditSchritte schritte;
        schritte.create = FreigabeDlg;
        schritte.fill = [](r700DlgFunktion& dlg, const r700Funktion& f) {
            dlg.NeueEinVarPropGrp(0, *dlg.GetPGEinVar(), f.GetFreigabe());
            dlg.GetEVP()[0]->SetShowPin(false);
        };
        schritte.writeBack = [](r700DlgFunktion& dlg, r700Funktion& kopie) {
            kopie.r700Bezeichnung::SetBez(kopie.GetBezGrp(), kopie.GetBezNr(), 2);
            return dlg.GetEVP()[0]->GetEinVar(kopie.GetFreigabe());
        };
        ModalAnswers answers;
        answers.Then(RunAndEnd(code));
        return r700EditFunktion(*editCopy, schritte);
    }

    d2aSmrtPtr<DlgModell> regler{new DlgModell};
};

TEST_F(DlgFunktion, TitleIsTypeNameAndDesignation)
{
    TestFunk* funk = regler->Neu(1);
    funk->r700Bezeichnung::SetBez(0, 1, 1);
    std::unique_ptr<r700DlgFunktion> dlg = FreigabeDlg();
    EXPECT_TRUE(dlg->SetFunktion(funk));
    EXPECT_EQ(dlg->GetTitle(), "Heizkreisregelung - Heizkreis 1");
    EXPECT_EQ(dlg->GetNotebook()->GetSelection(), 1);
}

TEST_F(DlgFunktion, SameDesignationAsAnotherBlockIsMarked)
{
    TestFunk* eins = regler->Neu(1);
    TestFunk* zwei = regler->Neu(1);
    eins->r700Bezeichnung::SetBez(0, 1, 0);
    zwei->r700Bezeichnung::SetBez(0, 1, 0);
    std::unique_ptr<r700DlgFunktion> dlg = FreigabeDlg();
    dlg->SetFunktion(zwei);
    r700BezPropGroup& rows = *dlg->GetBezPropGroup();
    EXPECT_EQ(rows.GetPropBez()->GetCell(0).GetBgCol(), wxColour(255, 250, 150));
    zwei->r700Bezeichnung::SetBez(0, 2, 0);
    dlg->SetFunktion(zwei);
    EXPECT_EQ(rows.GetPropBez()->GetCell(0).GetBgCol(), *wxWHITE);
}

TEST_F(DlgFunktion, ShowPinButtonsTickAndClearEveryInputGroup)
{
    TestFunk* funk = regler->Neu(9);
    r700DlgFunktion dlg(nullptr);
    dlg.SetFunktion(funk);
    EXPECT_FALSE(dlg.GetEinVarPinRow()->IsShown(size_t(0)));
    dlg.NeueEinVarPropGrp(0, *dlg.GetPGEinVar(), funk->GetFreigabe());
    EXPECT_TRUE(dlg.GetEinVarPinRow()->IsShown(size_t(0)));
    wxBoolProperty* showPin = dlg.GetEVP()[0]->GetShowPinRow();
    wxCommandEvent keine(wxEVT_BUTTON, ID_R700_MODUL_EV_KEINE);
    dlg.ProcessWindowEvent(keine);
    EXPECT_FALSE(showPin->GetValue().GetBool());
    wxCommandEvent alle(wxEVT_BUTTON, ID_R700_MODUL_EV_ALLE);
    dlg.ProcessWindowEvent(alle);
    EXPECT_TRUE(showPin->GetValue().GetBool());
    pelkotest::ExpectAsserts expect;
    EXPECT_EQ(dlg.NeueEinVarPropGrp(2, *dlg.GetPGEinVar(), funk->GetFreigabe()), nullptr);
    EXPECT_TRUE(expect.Saw("idx == m_EVP.Count()"));
}

TEST_F(DlgFunktion, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    TestFunk* funk = regler->Neu(1);
    d2aCanvasCommandProcessor* processor = regler->Processor();
    EXPECT_FALSE(Edit(*funk, wxID_CANCEL));
    EXPECT_FALSE(processor->CanUndo());
    EXPECT_TRUE(funk->GetFreigabe().IsShowPin());

    EXPECT_TRUE(Edit(*funk, wxID_OK));
    EXPECT_FALSE(funk->GetFreigabe().IsShowPin());
    EXPECT_EQ(funk->GetBezIdx(), 2);
    ASSERT_TRUE(processor->Undo());
    EXPECT_TRUE(funk->GetFreigabe().IsShowPin());
    EXPECT_EQ(funk->GetBezIdx(), 0);
    EXPECT_FALSE(processor->CanUndo());
}

// The dialog edits the edit copy the tool made, not the drawn block: what
// only the copy holds (a block's start of edit may bring it up to date) is
// what the dialog shows and what OK hands to the block, rows and members the
// dialog leaves alone included; one undo takes it back, redo brings it again.
TEST_F(DlgFunktion, TheDialogShowsAndOkKeepsWhatTheEditCopyHolds)
{
    TestFunk* funk = regler->Neu(1);
    d2aCanvasCommandProcessor* processor = regler->Processor();
    d2aSmrtPtr<TestFunk> editCopy(static_cast<TestFunk*>(funk->Clone(d2aCanvasObject::CloneSetOriginal)));
    editCopy->r700Bezeichnung::SetBez(0, 1, 1);
    editCopy->m_W = 42;
    r700FunkEditSchritte schritte;
    schritte.create = FreigabeDlg;
    schritte.writeBack = [](r700DlgFunktion&, r700Funktion&) { return true; };
    wxString title;
    ModalAnswers answers;
    answers.Then([&title](wxDialog* dlg) {
        title = dlg->GetTitle();
        dlg->CallAfter([dlg] { dlg->EndModal(wxID_OK); });
        return static_cast<int>(wxID_NONE);
    });
    EXPECT_TRUE(r700EditFunktion(*editCopy, schritte));
    EXPECT_EQ(title, "Heizkreisregelung - Heizkreis 1");
    EXPECT_EQ(funk->GetBezIdx(), 1);
    EXPECT_EQ(funk->m_W.GetWert(), 42);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(funk->GetBezIdx(), 0);
    EXPECT_EQ(funk->m_W.GetWert(), 5);
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(funk->GetBezIdx(), 1);
    EXPECT_EQ(funk->m_W.GetWert(), 42);
}

TEST_F(DlgFunktion, DuringARunTheSimulationKnowsTheOpenDialog)
{
    TestFunk* funk = regler->Neu(1);
    regler->sim.state = Q9SimulationAccess::Running;
    wxDialog* gezeigt = nullptr;
    {
        std::unique_ptr<r700DlgFunktion> dlg = FreigabeDlg();
        dlg->SetFunktion(funk);
        gezeigt = dlg.get();
        ModalAnswers answers;
        answers.Then(RunAndEnd(wxID_CANCEL));
        EXPECT_EQ(dlg->ShowModal(), wxID_CANCEL);
    }
    EXPECT_EQ(regler->sim.offen, (std::vector<wxDialog*>{gezeigt, nullptr}));
}

TEST_F(DlgFunktion, EditCopyWithoutItsBlockDoesNothing)
{
    d2aSmrtPtr<TestFunk> lose(new TestFunk(1));
    r700FunkEditSchritte schritte;
    schritte.create = FreigabeDlg;
    EXPECT_FALSE(r700EditFunktion(*lose, schritte));
}

} // namespace
