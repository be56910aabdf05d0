// A current-generation controller keeps its function and device lists in
// step with the add and release commands of its drawing (done, undone and
// redone), prepares pasted modules for their target and says which device
// types it can link.
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/controller/DnDZocoInfo.h"
#include "TestSupport.h"
#include "VexaTestModelle.h"
#include "model/ZocoEinAus.h"

#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;
using rgltest::FunkVexaTestModell;
using rgltest::TestBetFunk;
using rgltest::TestFunk;
using rgltest::TestVexaGe;

namespace
{

// Drives the add and release commands of a drawing through the controller's command processor and
// compares the block and device lists with the expected ids and numbers. An id stays with its
// module, while the number is the place in the list and closes up when a module leaves. The paste
// tests fill the drawing of a transient controller, held in quelle, and MapPasteModuls then fits
// ids, numbers and references to a target controller. The last tests ask a controller directly
// which devices it accepts. TearDown checks that letting go of rgl frees the controller.
struct ModulListen : ::testing::Test {
    // Declared before rgl, so it is constructed before the controller and destroyed after it.
    const rgltest::TestFunksRegistriert m_TestFunks;
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(rgl)); }

    d2aCanvasObject* Root() const { return rgl->GetDrawing()->GetRootObject(); }
    // The change goes through a submitted command, so the tests can undo and redo it.
    bool Add(d2aCanvasObject* object) { return rgl->Processor()->Submit(new d2aCommand_AddObject(Root(), object)); }
    bool Release(d2aCanvasObject* object)
    {
        return rgl->Processor()->Submit(new d2aCommand_ReleaseObject(Root(), object));
    }
    TestFunk* NeuerBlock()
    {
        // The block gets neither id nor number here; both must come from the controller's reaction
        // to the add command.
        auto* funk = new TestFunk(9);
        EXPECT_TRUE(Add(funk));
        return funk;
    }
    std::vector<int> GeraeteIds() const
    {
        std::vector<int> ids;
        // Each device is packed as id * 10 + number: id 1 at number 2 gives 12, id 0 at number 1
        // gives 1. This is unambiguous as long as the numbers stay below 10.
        for (const auto& g : rgl->m_Vexa.GetListe())
            ids.push_back(g->GetId() * 10 + g->GetNr());
        return ids;
    }

    d2aSmrtPtr<FunkVexaTestModell> rgl{new FunkVexaTestModell};
};

TEST_F(ModulListen, DeletingUndoingAndAddingKeepNumbersGaplessAndIdsStable)
{
    NeuerBlock();
    TestFunk* zweiter = NeuerBlock();
    NeuerBlock();
    EXPECT_EQ(rgl->Ids(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(rgl->Nrn(), (std::vector<int>{1, 2, 3}));

    // The block with id 1 and number 2 leaves. The one with id 2 moves from number 3 to 2 but
    // keeps its id, since references between blocks go by id.
    ASSERT_TRUE(Release(zweiter));
    EXPECT_EQ(rgl->Ids(), (std::vector<int>{0, 2}));
    EXPECT_EQ(rgl->Nrn(), (std::vector<int>{1, 2}));

    // The next new block takes the free id 1 and the last number.
    NeuerBlock();
    EXPECT_EQ(rgl->Ids(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(rgl->Nrn(), (std::vector<int>{1, 2, 3}));

    // Undoing the addition and then the deletion brings id 1 back at 2.
    ASSERT_TRUE(rgl->Processor()->Undo());
    ASSERT_TRUE(rgl->Processor()->Undo());
    EXPECT_EQ(rgl->Ids(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(rgl->Nrn(), (std::vector<int>{1, 2, 3}));

    // Redoing the deletion takes it out again.
    ASSERT_TRUE(rgl->Processor()->Redo());
    EXPECT_EQ(rgl->Ids(), (std::vector<int>{0, 2}));
    ASSERT_TRUE(rgl->Processor()->Undo());
    // Asked on the object itself: undo brings back the same block, not a copy, at its old number.
    EXPECT_EQ(zweiter->GetNr(), 2);
}

TEST_F(ModulListen, SeveralObjectsAddedAtOnceLeaveInReverseAndComeBackInOrder)
{
    for (int i = 0; i < 3; ++i)
        NeuerBlock();
    d2aCanvasObjectList objekte;
    for (int i = 0; i < 3; ++i) {
        objekte.push_back(new TestFunk(9));
        // Objects that are no module change neither list.
        objekte.push_back(i == 1 ? static_cast<d2aCanvasObject*>(new ZocoEinAus) : new d2aRect(0, 0, 10, 10));
    }
    objekte.push_back(new TestVexaGe);
    // One command carries all seven objects, so a single undo takes the three blocks and the
    // device out together. The blocks continue with ids 3 to 5 and numbers 4 to 6; the device
    // starts its own list with id 0 and number 1.
    ASSERT_TRUE(rgl->Processor()->Submit(new d2aCommand_AddObjects(Root(), objekte)));
    EXPECT_EQ(rgl->Ids(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(rgl->Nrn(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(GeraeteIds(), (std::vector<int>{1}));

    // Taken out last to first, the blocks leave with numbers 6, 5 and 4, so no remaining one has
    // to move down and redo can append them in the old order.
    ASSERT_TRUE(rgl->Processor()->Undo());
    EXPECT_EQ(rgl->Ids(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(GeraeteIds().empty());

    ASSERT_TRUE(rgl->Processor()->Redo());
    EXPECT_EQ(rgl->Ids(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(rgl->Nrn(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(GeraeteIds(), (std::vector<int>{1}));
}

TEST_F(ModulListen, DevicesFollowTheirOwnListAndOtherObjectsNone)
{
    auto* erstes = new TestVexaGe;
    ASSERT_TRUE(Add(erstes));
    ASSERT_TRUE(Add(new TestVexaGe));
    ASSERT_TRUE(Add(new ZocoEinAus));
    ASSERT_TRUE(Add(new d2aRect(0, 0, 5, 5)));
    EXPECT_EQ(GeraeteIds(), (std::vector<int>{1, 12}));
    EXPECT_TRUE(rgl->Ids().empty());

    // The device with id 1 moves up to number 1, which reads 11. Undo puts id 0 back in front of
    // it, and its number is 2 again.
    ASSERT_TRUE(Release(erstes));
    EXPECT_EQ(GeraeteIds(), (std::vector<int>{11}));
    ASSERT_TRUE(rgl->Processor()->Undo());
    EXPECT_EQ(GeraeteIds(), (std::vector<int>{1, 12}));

    // A model without device list leaves a device alone.
    d2aSmrtPtr<rgltest::FunkTestModell> ohne(new rgltest::FunkTestModell);
    // No drawing takes this device, so the smart pointer holds it. The calls go to the controller
    // directly, without a command, and the number must stay at its initial 0.
    d2aSmrtPtr<TestVexaGe> geraet(new TestVexaGe);
    ohne->ModulAdded(geraet.Get(), true);
    ohne->ModulRemoved(geraet.Get());
    EXPECT_EQ(geraet->GetNr(), 0);
}

TEST_F(ModulListen, AComebackOutsideTheListIsReportedAndAppended)
{
    auto* a = new TestVexaGe;
    auto* b = new TestVexaGe;
    ASSERT_TRUE(Add(a));
    ASSERT_TRUE(Add(b));
    d2aSmrtPtr<TestVexaGe> fremd(new TestVexaGe);
    // With two devices in the list a returning one may have numbers 1 to 3, so 0 and 4 lie just
    // outside at either end.
    for (int nr : {0, 4}) {
        // Set again in each round, because the append in the round before gave the device number
        // 3.
        fremd->SetId(7);
        fremd->SetNr(nr);
        ExpectAsserts expect;
        // The false marks a module that comes back with a number of its own; true stands for a new
        // one that is given id and number. The bad number is reported, then the device goes to the
        // end with its id kept: 7 and 3 read as 73.
        rgl->ModulAdded(fremd.Get(), false);
        EXPECT_TRUE(expect.Saw("nr >= 1 && nr <= anz + 1")) << nr;
        EXPECT_EQ(GeraeteIds(), (std::vector<int>{1, 12, 73})) << nr;
        // Brings the list back to two devices, so that 4 is out of range in the second round; with
        // three devices it would be valid.
        rgl->ModulRemoved(fremd.Get());
    }
}

// ------------------------------------------------------------------- paste

struct PasteModuls : ModulListen {
    // The transient controller: blocks of the given ids on its drawing, not
    // registered, as the clipboard reader leaves them.
    template <class F = TestFunk> F* Gepastet(int id, int typ = 9)
    {
        // F needs a constructor taking the type. The number is not set here; MapPasteModuls has to
        // give it.
        auto* funk = new F(typ);
        funk->SetId(id);
        funk->SetRegler(quelle.Get());
        quelle->GetDrawing()->GetRootObject()->Append(funk);
        return funk;
    }
    d2aSmrtPtr<FunkVexaTestModell> quelle{new FunkVexaTestModell};
};

TEST_F(PasteModuls, PastedBlocksTakeTheLowestIdsTheTargetLeavesFree)
{
    // zielIds are the ids in use in the target, erwartet the new ids of the two pasted blocks.
    // With 0 and 2 in use, the gap 1 is filled first, then 3 follows. A free id is not reserved
    // for the block that had it: in the first case the block with id 3 gets 4, as the one before
    // it has taken 3.
    struct Fall {
        std::vector<int> zielIds;
        std::vector<int> erwartet;
    };
    for (const Fall& fall : {Fall{{0, 1, 2}, {3, 4}}, Fall{{0, 2}, {1, 3}}}) {
        d2aSmrtPtr<FunkVexaTestModell> ziel(new FunkVexaTestModell);
        for (int id : fall.zielIds)
            ziel->Neu(9)->SetId(id);
        d2aSmrtPtr<FunkVexaTestModell> transient(new FunkVexaTestModell);
        // Gepastet writes to quelle, so a new controller is swapped in per case; otherwise the
        // blocks of the case before would still be on the drawing and be mapped again.
        quelle = transient;
        Gepastet(0);
        Gepastet(3);
        quelle->MapPasteModuls(ziel.Get(), false);
        EXPECT_EQ(quelle->Ids(), fall.erwartet);
        const int n = int(fall.zielIds.size());
        // The numbers continue after the target's blocks: three there give 4 and 5, two give 3 and
        // 4.
        EXPECT_EQ(quelle->Nrn(), (std::vector<int>{n + 1, n + 2}));
        for (const auto& funk : quelle->m_Funks.GetListe())
            EXPECT_TRUE(funk->IsRefsUngeloest());
        ziel->ClearCommands();
    }
}

TEST_F(PasteModuls, ReferencesFollowTheCopiesOrStayOnlyForTheSameSource)
{
    d2aSmrtPtr<FunkVexaTestModell> ziel(new FunkVexaTestModell);
    for (int i = 0; i < 4; ++i)
        ziel->Neu(6);
    // Participating blocks 1 and 2 of the source; neither pasted along.
    auto* bet = Gepastet<TestBetFunk>(5, 7);
    // The first argument is the slot, the second the id of the block it refers to.
    bet->GetBetFunks().SetId(0, 1);
    bet->GetBetFunks().SetId(1, 2);
    // With true, source and target count as the same program: ids 1 and 2 mean the same blocks
    // there, so both references stay.
    quelle->MapPasteModuls(ziel.Get(), true);
    EXPECT_EQ(bet->GetBetFunks().GetId(0), 1);
    EXPECT_EQ(bet->GetBetFunks().GetId(1), 2);

    // -1 is a slot without a block. From another source, ids 1 and 2 would hit unrelated blocks of
    // the target, so both are dropped. Once a referenced block is pasted along, its slot follows
    // the copy to id 5, and the slot whose block was left behind is emptied, even with the same
    // source.
    struct Fall {
        bool gleicheQuelle;
        bool mitEinem;
        std::vector<int> erwartet;
    };
    // Block 2 pasted along as well gets id 5 (4 for the referring one).
    for (const Fall& fall : {Fall{false, false, {-1, -1}}, Fall{true, true, {-1, 5}}, Fall{false, true, {-1, 5}}}) {
        d2aSmrtPtr<FunkVexaTestModell> transient(new FunkVexaTestModell);
        quelle = transient;
        auto* b = Gepastet<TestBetFunk>(5, 7);
        b->GetBetFunks().SetId(0, 1);
        b->GetBetFunks().SetId(1, 2);
        // Appended after the referring block, so it gets the next free id, 5.
        if (fall.mitEinem)
            Gepastet(2, 6);
        quelle->MapPasteModuls(ziel.Get(), fall.gleicheQuelle);
        EXPECT_EQ(b->GetId(), 4);
        EXPECT_EQ(b->GetBetFunks().GetId(0), fall.erwartet[0]);
        EXPECT_EQ(b->GetBetFunks().GetId(1), fall.erwartet[1]);
    }
    ziel->ClearCommands();
}

TEST_F(PasteModuls, DevicesTakePartOnlyWhenTheTargetHasAList)
{
    auto* geraet = new TestVexaGe;
    geraet->SetId(3);
    quelle->GetDrawing()->GetRootObject()->Append(geraet);
    Gepastet(0);

    d2aSmrtPtr<rgltest::FunkTestModell> ohne(new rgltest::FunkTestModell);
    // The target has no device list, so the device keeps id 3 and is not listed in the source
    // either.
    quelle->MapPasteModuls(ohne.Get(), false);
    EXPECT_EQ(geraet->GetId(), 3);
    EXPECT_EQ(quelle->m_Vexa.GetAnz(), 0);

    d2aSmrtPtr<FunkVexaTestModell> mit(new FunkVexaTestModell);
    mit->ModulAdded(new TestVexaGe, true);
    // The same source is mapped again. The target already holds one device with id 0 and number 1,
    // so the pasted one gets id 1 and number 2.
    quelle->MapPasteModuls(mit.Get(), false);
    EXPECT_EQ(geraet->GetId(), 1);
    EXPECT_EQ(geraet->GetNr(), 2);
    EXPECT_TRUE(geraet->IsRefsUngeloest());
    ohne->ClearCommands();
    mit->ClearCommands();
}

// ------------------------------------------------------------- device links

TEST(CanLinkVexaTyp, ADeviceTypeNeedsALinkKindTheModelOffers)
{
    struct Fall {
        bool sx;
        bool funk;
        int typ;
        bool erwartet;
    };
    // Type 11 links by radio only, type 2 by SX-Bus only, type 1 by both.
    const Fall faelle[] = {
        {true, false, 11, false}, {true, false, 2, true},  {true, false, 1, true},   {false, true, 11, true},
        {false, true, 2, false},  {false, false, 1, false}, {true, true, 0, false}, {true, true, 12, false},
    };
    // Types 0 and 12 are refused although both link kinds are offered, and type 1, which either
    // kind would serve, is refused when the model has neither.
    for (const Fall& f : faelle) {
        rgltest::Q9Ausstattung a;
        a.sx = f.sx;
        a.funk = f.funk;
        rgltest::Q9TestModell rgl(a);
        EXPECT_EQ(rgl.CanLinkVexaTyp(f.typ), f.erwartet) << f.sx << f.funk << " typ " << f.typ;
    }
}

TEST(IsDnDCompatible, AsksTheRecordAboutThisController)
{
    // The record's own rules are tested with the record; here only that
    // the controller hands itself over (it links no radio-only device).
    rgltest::Q9TestModell rgl;
    r700DnDZocoInfo info;
    info.AddVexaGeraet(2);
    EXPECT_TRUE(rgl.IsDnDCompatible(info));
    // The same record is extended, so one entry the controller cannot link is enough to turn the
    // earlier yes into a no.
    info.AddVexaGeraet(1);
    EXPECT_FALSE(rgl.IsDnDCompatible(info));
}

} // namespace
