// The RGL500's lists follow the drawing's adding and releasing commands, and
// deleting a block cleans up what refers to it inside the deletion's undo
// step.
#include "LetGoFrees.h"
#include "R500TestBlocks.h"
#include "Rgl500/RGL500.h"
#include "TestSupport.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <gtest/gtest.h>

namespace
{

// Holds one controller and submits adding and deleting through its drawing's command processor, so
// the block lists are updated by the commands and not by the tests.
struct R500FunkBefehl : ::testing::Test {
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);

    void SetUp() override { r500RegistriereTestFunks(); }
    // The commands stay in the controller's history: none may count it.
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(rgl)); }

    d2aCanvasCommandProcessor* Processor() { return rgl->GetDrawing()->GetCanvasCommandProcessor(); }
    d2aCanvasObject* Root() { return rgl->GetDrawing()->GetRootObject(); }
    // The controller is set before the command runs. The returned pointer is a plain one: after a
    // deletion the block lives on just through the undo history. The check is an EXPECT because an
    // ASSERT needs a function returning void.
    template <class T = r500TestFunk> T* Add(uint8_t typ = 1)
    {
        auto* funk = new T(typ, true);
        funk->SetRegler(rgl.Get());
        EXPECT_TRUE(Processor()->Submit(new d2aCommand_AddObject(Root(), funk)));
        return funk;
    }
    // A deletion as the delete tool makes it: one group.
    bool Release(d2aCanvasObject* object)
    {
        // The result is held back until the group is closed, so that a refused deletion does not
        // leave the group open for later commands.
        d2aCommandGroup* group = Processor()->CommandGroupStart("delete");
        const bool ok = Processor()->Submit(new d2aCommand_ReleaseObject(Root(), object));
        Processor()->CommandGroupEnd(group);
        return ok;
    }
    // Packs a block's id and number into one figure, in list order: 12 is id 1 with number 2. This
    // works while the numbers stay below 10.
    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const auto& f : rgl->m_Funktionen.GetListe())
            ids.push_back(f->GetFunkId() * 10 + f->GetNr());
        return ids;
    }
};

// Numbers stay gapless while ids are kept. Deleting the second of three turns the third from 23
// into 22: number 3 becomes 2 and the id stays 2. The next new block takes the freed id 1 and the
// number 3, which gives 13.
TEST_F(R500FunkBefehl, ListsFollowAddReleaseUndoAndRedo)
{
    Add();
    r500TestFunk* zweiter = Add();
    Add();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 12, 23}));
    ASSERT_TRUE(Release(zweiter));
    EXPECT_EQ(Ids(), (std::vector<int>{1, 22}));
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(Ids(), (std::vector<int>{1, 12, 23}));
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(Ids(), (std::vector<int>{1, 22}));
    Add();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 22, 13}));
}

// Adds two blocks with one command behind four existing ones. The numbers they bring, 5 and 2,
// decide their order among each other and not their final place: the group continues after 4.
TEST_F(R500FunkBefehl, AddedGroupsAreUndoneFromTheirHighestNumber)
{
    Add();
    Add();
    Add();
    Add();
    auto* fuenf = new r500TestFunk(1, true);
    auto* zwei = new r500TestFunk(1, true);
    fuenf->SetNr(5);
    zwei->SetNr(2);
    d2aCanvasObjectList liste;
    // Put into the list against the order of their numbers, so that the result shows the sorting.
    liste.push_back(d2aCanvasObjectPtr(fuenf));
    liste.push_back(d2aCanvasObjectPtr(zwei));
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_AddObjects(Root(), liste)));
    // Added in ascending order of their numbers: 2 first, then 5.
    EXPECT_EQ(zwei->GetNr(), 5);
    EXPECT_EQ(fuenf->GetNr(), 6);
    // Remembered because Redo has to give the blocks the same ids again; references elsewhere are
    // stored by id.
    const int idZwei = zwei->GetFunkId(), idFuenf = fuenf->GetFunkId();
    {
        // Removing the lower one first would move the other's number.
        pelkotest::ExpectAsserts keine;
        // Undo takes number 6 away before number 5, so no remaining block has to be renumbered on
        // the way.
        ASSERT_TRUE(Processor()->Undo());
        EXPECT_EQ(keine.Count(), 0u);
    }
    EXPECT_EQ(Ids(), (std::vector<int>{1, 12, 23, 34}));
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(rgl->m_Funktionen.GetAnz(), 6);
    EXPECT_EQ(zwei->GetFunkId(), idZwei);
    EXPECT_EQ(fuenf->GetFunkId(), idFuenf);
}

// Deleting a block can move the id of another one. Here the last block takes over the freed id 3,
// and whatever refers to either block has to follow, all within one undo step.
TEST_F(R500FunkBefehl, DeletionCleansUpInsideItsUndoStep)
{
    // Gives the ids 0 to 44; the last block differs in type.
    for (int i = 0; i < 45; ++i)
        Add(i == 44 ? 6 : 1);
    r500Funktion* drei = rgl->m_Funktionen.GetFunkById(3);
    r500Funktion* letzter = rgl->m_Funktionen.GetFunkById(44);
    auto* bet = new r500TestBetFunk(13, true);
    bet->SetRegler(rgl.Get());
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_AddObject(Root(), bet)));
    // The list now holds 46 blocks: the ids go up to 45.
    ASSERT_TRUE(Release(bet));
    // The block has left the drawing, so the pointer is cleared to keep it from being used again.
    bet = nullptr;

    // One entry refers to the block to be deleted and one to the block whose id will move.
    rgl->m_CanDatLog.m_Analog[0][0].SetQuelle(3, 1, 3);
    rgl->m_CanDatLog.m_Analog[0][1].SetQuelle(3, 1, 44);
    rgl->m_FunkUeber.m_Zeilen = {{6, 6, 0}, {2, 6, 1}, {6, 47, 0}};
    ASSERT_EQ(rgl->m_Funktionen.GetAnz(), 45);

    ASSERT_TRUE(Release(drei));
    EXPECT_EQ(letzter->GetFunkId(), 3);
    // The reference to the deleted block is cleared, while the one to 44 now reads 3. References
    // to the old 3 have to be dealt with before 44 is renamed, since afterwards both would carry
    // the same id.
    EXPECT_EQ(rgl->m_CanDatLog.m_Analog[0][0].GetQuelleTyp(), 0);
    EXPECT_EQ(rgl->m_CanDatLog.m_Analog[0][1].GetFunkId(), 3);
    ASSERT_EQ(rgl->m_FunkUeber.m_Zeilen.size(), 1u);
    EXPECT_EQ(rgl->m_FunkUeber.m_Zeilen[0].m_Quelle, 6);

    // A single Undo restores the ids, both references and the three rows.
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(letzter->GetFunkId(), 44);
    EXPECT_EQ(rgl->m_CanDatLog.m_Analog[0][0].GetFunkId(), 3);
    EXPECT_EQ(rgl->m_CanDatLog.m_Analog[0][1].GetFunkId(), 44);
    EXPECT_EQ(rgl->m_FunkUeber.m_Zeilen.size(), 3u);
    EXPECT_EQ(rgl->m_Funktionen.GetAnz(), 45);
}

// A participating block stores ids, with -1 for a free place. On a deletion a place is freed if
// the deleted type can take part; an entry for type 4 is left as it is.
TEST_F(R500FunkBefehl, ParticipatingReferencesFollowOnlyTheirTypes)
{
    r500TestFunk* solar = Add(6);
    r500TestFunk* heiz = Add(1);
    auto* bet = Add<r500TestBetFunk>(7);
    // A block of a type that never takes part, last so that no id moves.
    r500TestFunk* fremd = Add(4);
    const int fremdId = fremd->GetFunkId();
    bet->GetBetFunks() = {solar->GetFunkId(), heiz->GetFunkId(), fremdId, -1, -1, -1, -1, -1, -1, -1};
    ASSERT_TRUE(Release(fremd));
    EXPECT_EQ(bet->GetBetFunks()[2], fremdId) << "type 4 is no participating function";
    ASSERT_TRUE(Release(heiz));
    EXPECT_EQ(bet->GetBetFunks()[1], -1) << "type 1 can be a participating function";
    ASSERT_TRUE(Release(solar));
    EXPECT_EQ(bet->GetBetFunks()[0], -1);
    // Takes back the last deletion, that of the solar block, whose id was 0.
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(bet->GetBetFunks()[0], 0);
}

} // namespace
