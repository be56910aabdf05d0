// The comparison block's dialog under a display: its groups and rows, the
// quantity choices, a quantity change that takes the rows into the new
// units and ranges, the differentials kept in order, "E.V." while B has a
// source, and the edit as one undo step or none.
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "ModalDrive.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "TestSupport.h"

#include "FunkBlockTestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ModalAnswers;

namespace
{

using funktest::Aendere;

// The fixture's own Edit runs the complete edit on a copy of the block, while Zahl reads the
// number held in a dialog row. Tests can therefore compare the row's state with the block's before
// anything is written back.
struct FunkVergleichDlg : funktest::SelbstFuellendDlgTest<r700FunkVergleich, r700DlgVergleich> {
    static int32_t Zahl(const WertProperty* row) { return row->GetEditWert().GetWert(); }

    // The edit of the block: the dialog's rows changed by aendern, then
    // closed with code.
    bool Edit(r700FunkVergleich& funk, int code, std::function<void(r700DlgVergleich&)> aendern)
    {
        // The edit runs on a clone that knows its original. The tests check the original
        // afterwards, since that is where an accepted edit has to arrive.
        d2aSmrtPtr<r700FunkVergleich> editCopy(
            static_cast<r700FunkVergleich*>(funk.Clone(d2aCanvasObject::CloneSetOriginal)));
        ModalAnswers answers;
        // The answer must be queued before DoStartEdit, which does not return until the modal
        // dialog is closed.
        answers.Then([code, aendern](wxDialog* shown) {
            auto* dlg = dynamic_cast<r700DlgVergleich*>(shown);
            if (dlg && aendern)
                aendern(*dlg);
            // EndModal needs a running modal loop, so the call is deferred with CallAfter and
            // carried out by that loop.
            shown->CallAfter([shown, code] { shown->EndModal(code); });
            return static_cast<int>(wxID_NONE);
        });
        return editCopy->DoStartEdit(0, 0);
    }
};

TEST_F(FunkVergleichDlg, GroupsRowsAndQuantityChoices)
{
    std::unique_ptr<r700DlgVergleich> dlg = Dlg(Neu());
    EXPECT_EQ(dlg->GetEVP().size(), 3u);
    EXPECT_EQ(dlg->GetAVP().size(), 3u);
    EXPECT_EQ(dlg->GetPropFktGr()->GetLabel().utf8_string(), "Funktionsgröße");
    EXPECT_EQ(dlg->GetPropWertB()->GetValueAsString(), "60.0");
    EXPECT_EQ(dlg->GetPropDEin()->GetValueAsString(), "5.0");
    EXPECT_EQ(dlg->GetPropDAus()->GetLabel(), "Diff. Aus");
    const wxPGChoices& choices = dlg->GetPropFktGr()->GetChoices();
    // Asserted first because the next line reads a label by position.
    ASSERT_EQ(choices.GetCount(), 48u);
    EXPECT_EQ(choices.GetLabel(6), "CO2-Gehalt ppm");
    // These quantities are looked up by text, since gaps in the list make a choice's position
    // differ from its quantity number.
    for (int fehlt : {37, 46, 47, 48})
        EXPECT_EQ(choices.Index(r700WertFktGr::GetText(fehlt)), wxNOT_FOUND) << fehlt;
    EXPECT_EQ(dlg->GetPropFktGr()->GetValueAsString().utf8_string(), "Temperatur °C");

    // Creation by name works only if the class is registered with wxWidgets and can be default
    // constructed.
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgVergleich"));
    EXPECT_TRUE(dynamic_cast<r700DlgVergleich*>(byName.get()));
}

TEST_F(FunkVergleichDlg, QuantityChangeTakesTheRowsIntoItsUnitsAndRanges)
{
    r700FunkVergleich* funk = Neu();
    funk->GetWertB().GetWert() = 20000;
    funk->GetDEin() = 1500;
    funk->GetDAus() = -1500;
    std::unique_ptr<r700DlgVergleich> dlg = Dlg(funk);
    // A copy of the block's quantity is changed, not the block's own. It serves to ask for the
    // expected units and ranges.
    r700WertFktGr prozent = funk->GetFktGr();
    prozent = 6;
    // The row expects the position in the mask's list, so quantity 6 is translated into its index.
    Aendere(*dlg, dlg->GetPropFktGr(), long(r700FktGrMaske().GetIndex(6)));

    const WertRange b = r700GetFktGrRange(prozent), d = r700GetFktGrOffsetRange(prozent);
    EXPECT_EQ(dlg->GetPropWertB()->GetEditWert().GetEinheit(), r700GetFktGrEinh(prozent));
    // The expected numbers are clamped with the ranges of the new quantity, so the test follows
    // these ranges should they change.
    EXPECT_EQ(Zahl(dlg->GetPropWertB()), std::clamp(20000, b.Min, b.Max));
    EXPECT_EQ(dlg->GetPropDEin()->GetEditWert().GetEinheit(), r700GetFktGrOffsetEinh(prozent));
    EXPECT_EQ(Zahl(dlg->GetPropDEin()), std::clamp(1500, d.Min, d.Max));
    EXPECT_EQ(Zahl(dlg->GetPropDAus()), std::clamp(-1500, d.Min, d.Max));
    EXPECT_EQ(dlg->GetPropDAus()->GetEditWert().GetRange().Max, d.Max);
    EXPECT_EQ(funk->GetDEin().GetWert(), 1500) << "the block changes on OK only";
}

TEST_F(FunkVergleichDlg, EachDifferentialRowPullsTheOther)
{
    std::unique_ptr<r700DlgVergleich> dlg = Dlg(Neu());
    // The rows must keep "Diff. Ein" at or above "Diff. Aus". Starting from 50 and 0, an off value
    // of 80 lifts the on value to 80, then an on value of -15 pulls the off value down to -15.
    // With 30 over -15 the order holds and the other row stays.
    Aendere(*dlg, dlg->GetPropDAus(), "8.0");
    EXPECT_EQ(Zahl(dlg->GetPropDEin()), 80);
    EXPECT_EQ(Zahl(dlg->GetPropDAus()), 80);
    Aendere(*dlg, dlg->GetPropDEin(), "-1.5");
    EXPECT_EQ(Zahl(dlg->GetPropDAus()), -15);
    Aendere(*dlg, dlg->GetPropDEin(), "3.0");
    EXPECT_EQ(Zahl(dlg->GetPropDAus()), -15) << "in order: nothing to pull";
}

TEST_F(FunkVergleichDlg, WertBShowsEVWhileBHasASource)
{
    r700FunkVergleich* funk = Neu();
    std::unique_ptr<r700DlgVergleich> frei = Dlg(funk);
    EXPECT_TRUE(frei->GetPropWertB()->IsContentEnabled());
    funk->GetWertB().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    // A second dialog is built because the first was filled before B had its source.
    std::unique_ptr<r700DlgVergleich> verbunden = Dlg(funk);
    EXPECT_FALSE(verbunden->GetPropWertB()->IsContentEnabled());
    EXPECT_EQ(verbunden->GetPropWertB()->GetValueAsString(), "E.V.");
}

TEST_F(FunkVergleichDlg, OkIsOneUndoStepAndCancelLeavesTheHistoryAsItWas)
{
    r700FunkVergleich* funk = Neu();
    d2aCanvasCommandProcessor* processor = regler->Processor();
    // Only one row is edited: 7.5 lies above the on differential of 5.0, so that row is pulled
    // along to 75, and one Undo must restore both.
    const auto diffAus = [](r700DlgVergleich& dlg) { Aendere(dlg, dlg.GetPropDAus(), "7.5"); };

    EXPECT_TRUE(Edit(*funk, wxID_OK, diffAus));
    EXPECT_EQ(funk->GetDAus().GetWert(), 75);
    EXPECT_EQ(funk->GetDEin().GetWert(), 75);
    EXPECT_FALSE(funk->GetEditing());
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(funk->GetDAus().GetWert(), 0);
    EXPECT_EQ(funk->GetDEin().GetWert(), 50);
    EXPECT_FALSE(processor->CanUndo());
    ASSERT_TRUE(processor->CanRedo());

    EXPECT_TRUE(Edit(*funk, wxID_CANCEL, diffAus));
    EXPECT_EQ(funk->GetDAus().GetWert(), 0);
    EXPECT_FALSE(processor->CanUndo());
    // The step undone above must still be there to redo, which shows that cancelling left the
    // history alone.
    EXPECT_TRUE(processor->CanRedo());
}

TEST_F(FunkVergleichDlg, WriteBackThatFailsSubmitsNothing)
{
    r700FunkVergleich* funk = Neu();
    d2aSmrtPtr<r700FunkVergleich> editCopy(
        static_cast<r700FunkVergleich*>(funk->Clone(d2aCanvasObject::CloneSetOriginal)));
    // The three steps of an edit are supplied by hand so that the last one can fail while creating
    // and filling stay as usual.
    r700FunkRahmen::EditSchritte schritte;
    schritte.create = [](wxWindow* parent) -> std::unique_ptr<r700DlgFunktion> {
        return std::make_unique<r700DlgVergleich>(parent);
    };
    schritte.fill = [](r700DlgFunktion& dlg, const r700Funktion& f) {
        return static_cast<r700DlgVergleich&>(dlg).Fuellen(static_cast<const r700FunkVergleich&>(f));
    };
    schritte.writeBack = [](r700DlgFunktion& dlg, r700Funktion& f) {
        // The values are written into the copy before failure is returned. The original must keep
        // its 50 even though the copy already holds 90.
        static_cast<r700DlgVergleich&>(dlg).GetFunktion(static_cast<r700FunkVergleich&>(f));
        return false;
    };
    ModalAnswers answers;
    answers.Then([](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700DlgVergleich&>(*shown);
        Aendere(dlg, dlg.GetPropDEin(), "9.0");
        shown->CallAfter([shown] { shown->EndModal(wxID_OK); });
        return static_cast<int>(wxID_NONE);
    });
    // The result is true even though nothing is submitted, just as for a cancelled dialog, so it
    // does not tell whether the block changed.
    EXPECT_TRUE(r700FunkRahmen::StartEdit(*editCopy, schritte));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(funk->GetDEin().GetWert(), 50);
    EXPECT_FALSE(regler->Processor()->CanUndo());
}

TEST_F(FunkVergleichDlg, BlockThatMayNotBeEditedShowsNoDialog)
{
    r700FunkVergleich* funk = Neu();
    d2aSmrtPtr<r700FunkVergleich> editCopy(
        static_cast<r700FunkVergleich*>(funk->Clone(d2aCanvasObject::CloneSetOriginal)));
    editCopy->SetEditable(false);
    ModalAnswers answers;
    // Here the result is false, unlike after a cancel: the edit never began, and the count below
    // confirms that no dialog came up.
    EXPECT_FALSE(editCopy->DoStartEdit(0, 0));
    EXPECT_EQ(answers.Shown(), 0u);
}

} // namespace
