// The solar priority's dialog under a display: only the controller's solar
// control blocks offered, a lower count hiding slots and their priorities
// with "Ab Vorrangstufe" held to it, the threshold by the radiation input,
// and the edit as one undo step or none.
#include "EditTestSupport.h"
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/FunkSolReg/FunkSolReg.h"
#include "Rgl700/FunkSolVor/FunkSolVor.h"

#include <gtest/gtest.h>

namespace
{

struct FunkSolVorDlg : funktest::SelbstFuellendDlgTest<r700FunkSolVor, r700DlgSolVor> {
    // Gives a row's choices as plain strings in their order, so that a whole list can be compared
    // at once.
    static std::vector<std::string> Labels(const wxEnumProperty* row)
    {
        return pelkotest::Utf8(row->GetChoices().GetLabels());
    }
};

TEST_F(FunkSolVorDlg, OnlySolarControlBlocksAreOffered)
{
    r700FunkSolVor* funk = funktest::ImRegler<r700FunkSolVor>(*regler);
    EXPECT_EQ(Labels(Dlg(funk)->GetBetGroup().GetSelector(0)), (std::vector<std::string>{"-------"}));

    r700FunkSolReg* solar = funktest::ImRegler<r700FunkSolReg>(*regler);
    // Adds a block that is no solar control; it must not turn up in the choices below.
    regler->Neu(1);
    funk->GetBetFunks().SetId(1, solar->GetId());
    std::unique_ptr<r700DlgSolVor> dlg = Dlg(funk);
    r700BetModulPropGroup& bet = dlg->GetBetGroup();
    EXPECT_EQ(Labels(bet.GetSelector(0)),
              (std::vector<std::string>{"-------", solar->GetBez().utf8_string()}));
    // This is the position in the choice list: 0 stands for no participant and 1 for the only
    // solar control block.
    EXPECT_EQ(bet.GetSelector(1)->GetChoiceSelection(), 1);
    // Unlike the solar start, this block needs at least two participants, so the count list begins
    // at 2 and a choice index is the count minus 2.
    EXPECT_EQ(Labels(bet.GetAnzRow()).front(), "2");
    EXPECT_EQ(Labels(bet.GetAnzRow()).back(), "12");
    // The priorities on offer end at the current count, after an entry for none.
    EXPECT_EQ(Labels(bet.GetPrioRow(0)), (std::vector<std::string>{"Aus", "1", "2"}));
    EXPECT_TRUE(bet.GetSelector(1)->IsVisible());
    EXPECT_FALSE(bet.GetSelector(2)->IsVisible());
    EXPECT_EQ(bet.GetSelector(0)->GetParent()->GetLabel(), "Beteiligte Funktionen / Vorrangzuordnung");
    EXPECT_EQ(dlg->GetZeile("WSpd")->GetParent()->GetLabel(), "Nachrangzeitglied");

    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgSolVor"));
    EXPECT_TRUE(dynamic_cast<r700DlgSolVor*>(byName.get()));
}

// Going from 4 to 2 participants touches three things at once: the slots behind the count,
// priorities above it, and the level "Ab Vorrangstufe".
TEST_F(FunkSolVorDlg, LoweringTheCountClearsTheSlotsBehindIt)
{
    r700FunkSolReg* solar = funktest::ImRegler<r700FunkSolReg>(*regler);
    r700FunkSolVor* funk = funktest::ImRegler<r700FunkSolVor>(*regler);
    funk->GetBetF() = 4;
    for (int i = 0; i < 4; ++i)
        funk->GetBetFunks().SetId(i, solar->GetId());
    // The values are chosen around the new count of 2: 3 no longer fits in a slot that stays, 2
    // just fits, and 4 sits in a slot that goes.
    funk->GetPrio(0) = 3;
    funk->GetPrio(1) = 2;
    funk->GetPrio(2) = 4;
    funk->GetVorr() = 3;
    std::unique_ptr<r700DlgSolVor> dlg = Dlg(funk);
    r700BetModulPropGroup& bet = dlg->GetBetGroup();
    EXPECT_EQ(dlg->GetZeile("WVorr")->GetValueAsString(), "3");

    // Index 0 is the lowest count, 2.
    funktest::Aendere(*dlg, bet.GetAnzRow(), wxVariant(long(0)));
    EXPECT_FALSE(bet.GetSelector(2)->IsVisible());
    EXPECT_FALSE(bet.GetPrioRow(3)->IsVisible());
    // A priority above the count falls back to "Aus", whereas the level below is lowered to the
    // count: both were 3, and they become 0 and 2.
    EXPECT_EQ(bet.GetPrioRow(0)->GetChoiceSelection(), 0) << "3 became Aus";
    EXPECT_EQ(bet.GetPrioRow(1)->GetChoiceSelection(), 2);
    EXPECT_EQ(dlg->GetZeile("WVorr")->GetValueAsString(), "2");
    EXPECT_EQ(dlg->GetZeile("WVorr")->GetEditWert().GetMax(), 2);

    ASSERT_TRUE(dlg->GetFunktion(*funk));
    EXPECT_EQ(funk->GetBetF().GetWert(), 2);
    EXPECT_EQ(funk->GetVorr().GetWert(), 2);
    EXPECT_EQ(funk->GetPrio(0).GetWert(), 0);
    EXPECT_EQ(funk->GetPrio(1).GetWert(), 2);
    // The write-back clears the hidden slots in the block as well, both id and priority, so
    // nothing of them reaches a later record.
    for (int i = 2; i < 12; ++i) {
        EXPECT_EQ(funk->GetBetFunks().GetId(i), -1) << i;
        EXPECT_EQ(funk->GetPrio(i).GetWert(), 0) << i;
    }
    EXPECT_EQ(funk->GetBetFunks().GetId(1), solar->GetId());
}

TEST_F(FunkSolVorDlg, PriorityLevelAboveTheCountOpensAtTheCount)
{
    r700FunkSolVor* funk = funktest::ImRegler<r700FunkSolVor>(*regler);
    // The block itself accepts 5 with a count of 2; it is the dialog that holds the level to the
    // count on opening.
    funk->GetVorr() = 5;
    std::unique_ptr<r700DlgSolVor> dlg = Dlg(funk);
    EXPECT_EQ(dlg->GetZeile("WVorr")->GetValueAsString(), "2");
    // Index 3 is the count 5. This raises the maximum again but does not bring back the 5 that was
    // cut on opening, so 2 is written to the block.
    funktest::Aendere(*dlg, dlg->GetBetGroup().GetAnzRow(), wxVariant(long(3)));
    EXPECT_EQ(dlg->GetZeile("WVorr")->GetEditWert().GetMax(), 5);
    EXPECT_EQ(Labels(dlg->GetBetGroup().GetPrioRow(0)).back(), "5");
    EXPECT_TRUE(dlg->GetBetGroup().GetSelector(4)->IsVisible());
    ASSERT_TRUE(dlg->GetFunktion(*funk));
    EXPECT_EQ(funk->GetVorr().GetWert(), 2);
}

TEST_F(FunkSolVorDlg, ThresholdFollowsTheRadiationInput)
{
    r700FunkSolVor* funk = funktest::ImRegler<r700FunkSolVor>(*regler);
    funk->GetSchw() = 300;
    std::unique_ptr<r700DlgSolVor> frei = Dlg(funk);
    EXPECT_FALSE(frei->GetZeile("WSchw")->IsContentEnabled());
    EXPECT_EQ(frei->GetZeile("WSchw")->GetValueAsString(), "");
    // The row is empty while the radiation input has no source. Writing back must then leave the
    // stored 300 alone instead of taking a value from the empty row.
    ASSERT_TRUE(frei->GetFunktion(*funk));
    EXPECT_EQ(funk->GetSchw().GetWert(), 300);

    // The source is set on the block, so a newly filled dialog is needed to see its effect.
    funk->GetStr().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    EXPECT_TRUE(Dlg(funk)->GetZeile("WSchw")->IsContentEnabled());
}

TEST_F(FunkSolVorDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    r700FunkSolVor* funk = funktest::ImRegler<r700FunkSolVor>(*regler);
    d2aCanvasCommandProcessor* processor = regler->Processor();
    const auto aendern = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700DlgSolVor&>(*shown);
        // Index 1 is the count 3.
        funktest::Aendere(dlg, dlg.GetBetGroup().GetAnzRow(), wxVariant(long(1)));
        rgltest::AendereZeile(dlg, dlg.GetZeile("WLfz"), "00:10:00");
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    EXPECT_EQ(funk->GetBetF().GetWert(), 3);
    // The time is held in seconds: "00:10:00" is 10 * 60 = 600. The single undo below must restore
    // both this and the count.
    EXPECT_EQ(funk->GetLauf().GetWert(), 600);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(funk->GetBetF().GetWert(), 2);
    EXPECT_EQ(funk->GetLauf().GetWert(), 1200);
    EXPECT_FALSE(processor->CanUndo());

    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    EXPECT_EQ(funk->GetBetF().GetWert(), 2);
    EXPECT_FALSE(processor->CanUndo());
    // The redo step of the undone edit is still there, so the cancelled edit submitted nothing.
    EXPECT_TRUE(processor->CanRedo());
}

} // namespace
