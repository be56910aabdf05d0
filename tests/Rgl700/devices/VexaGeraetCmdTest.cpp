// The undoable device edit and the rearranging of a controller's devices.
#include "LetGoFrees.h"
#include "Rgl700/devices/DataVexaGeraetCmd.h"
#include "TestSupport.h"
#include "VexaTestModelle.h"

#include <gtest/gtest.h>

using rgltest::TestVexaGe;
using rgltest::VexaTestRegler;

TEST(VexaGeraetCmd, EditUndoRedoSwapTheDataAndKeepTheSelection)
{
    VexaTestRegler regler;
    TestVexaGe* geraet = regler.Neu(r700VexaGeTyp::Hzr);
    geraet->SetSelectable(true);
    geraet->SetSelected(true);
    // The edit is made on a deep copy, as a dialog would do; the listed device changes first in
    // Do.
    d2aSmrtPtr<TestVexaGe> kopie(wxStaticCast(geraet->Clone(clone_deep), TestVexaGe));
    kopie->GetAnb().GetFuGeId() = 4711;
    kopie->m_Wert = 8;
    // The copy differs from the device in its selection, so a command that swapped the selection
    // too would show.
    kopie->SetSelected(false);
    // The flag is cleared so that the later check proves that Do itself marks the controller as
    // modified.
    regler.SetModified(false);

    d2aSmrtPtr<d2aCommand_r700VexaGeraet> cmd(new d2aCommand_r700VexaGeraet(geraet, kopie.Get()));
    EXPECT_EQ(cmd->GetCommandId()->GetName(), "r700VexaGeraet");
    EXPECT_TRUE(cmd->CanUndo());
    ASSERT_TRUE(cmd->Do());
    EXPECT_EQ(geraet->GetAnb().GetFuGeId().GetWert(), 4711);
    EXPECT_EQ(geraet->m_Wert.GetWert(), 8);
    EXPECT_TRUE(geraet->GetSelected());
    EXPECT_TRUE(regler.IsModified());

    ASSERT_TRUE(cmd->Undo());
    // Undo brings back both the link's id and the model's own value.
    EXPECT_EQ(geraet->GetAnb().GetFuGeId().GetWert(), 0);
    EXPECT_EQ(geraet->m_Wert.GetWert(), 0);
    EXPECT_TRUE(geraet->GetSelected());
    ASSERT_TRUE(cmd->Redo());
    EXPECT_EQ(geraet->GetAnb().GetFuGeId().GetWert(), 4711);
    // Data is swapped inside the object, so pointers to the device stay valid through do, undo and
    // redo.
    EXPECT_EQ(regler.m_Vexa.Get(0), geraet) << "the device itself stays in the list";
}

TEST(VexaGeraetCmd, RearrangingGivesNewNumbersAndKeepsIds)
{
    VexaTestRegler regler;
    std::vector<r700VexaGeraet*> vorher;
    for (int i = 0; i < 3; ++i)
        vorher.push_back(regler.Neu());
    // Entry i names the old position of the device that moves to i: {2, 0, 1} puts the third
    // device first, then the first and the second.
    d2aSmrtPtr<d2aCommand_r700RearrangeVexaGeraete> cmd(
        new d2aCommand_r700RearrangeVexaGeraete(&regler, {2, 0, 1}));
    EXPECT_EQ(cmd->GetCommandId()->GetName(), "r700RearrangeVexaGs");
    regler.SetModified(false);
    ASSERT_TRUE(cmd->Do());
    EXPECT_EQ(vorher[2]->GetNr(), 1);
    EXPECT_EQ(vorher[0]->GetNr(), 2);
    EXPECT_EQ(vorher[1]->GetNr(), 3);
    EXPECT_EQ(regler.m_Vexa.Get(0), vorher[2]);
    // The number follows the position, counted from 1, while the id stays: the former third device
    // has number 1 and still id 2.
    EXPECT_EQ(vorher[2]->GetId(), 2);
    EXPECT_TRUE(regler.IsModified());

    ASSERT_TRUE(cmd->Undo());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(regler.m_Vexa.Get(i), vorher[size_t(i)]);
        EXPECT_EQ(vorher[size_t(i)]->GetNr(), i + 1);
        EXPECT_EQ(vorher[size_t(i)]->GetId(), i);
    }

    // 0 appears twice and 2 is missing, so this is no rearrangement: Do must raise an assertion,
    // return false and leave the order alone.
    d2aSmrtPtr<d2aCommand_r700RearrangeVexaGeraete> falsch(
        new d2aCommand_r700RearrangeVexaGeraete(&regler, {0, 0, 1}));
    pelkotest::ExpectAsserts asserts;
    EXPECT_FALSE(falsch->Do());
    EXPECT_EQ(regler.m_Vexa.Get(0), vorher[0]);
}

TEST(VexaGeraetCmd, RearrangingLeavesItsControllerFreeToGo)
{
    // The command lives in the controller's own history: counting the
    // controller would make a ring that keeps both for good.
    d2aSmrtPtr<VexaTestRegler> regler(new VexaTestRegler(true));
    regler->Neu();
    regler->Neu();
    d2aSmrtPtr<d2aCommand_r700RearrangeVexaGeraete> cmd(
        new d2aCommand_r700RearrangeVexaGeraete(regler.Get(), {1, 0}));
    ASSERT_TRUE(cmd->Do());
    // Id 1 in first place shows that the swap took effect before the controller goes.
    EXPECT_EQ(regler->m_Vexa.Get(0)->GetId(), 1);
    // The command is still alive here, so a counted reference in it would keep the controller from
    // being freed.
    EXPECT_TRUE(pelkotest::LetGoFrees(regler));
    EXPECT_FALSE(cmd->Undo()) << "a controller gone leaves the command without effect";
}
