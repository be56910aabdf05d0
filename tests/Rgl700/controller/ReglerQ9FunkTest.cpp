// The function blocks of a current-generation controller as the controller
// sees them: the numbering of blocks read from older files, the function
// list rebuilt from the drawing, the records' questions about blocks and
// the collections over blocks and bus channels.
#include "FunkTestSupport.h"
#include "TestSupport.h"
#include "VexaTestModelle.h"

#include <gtest/gtest.h>

using rgltest::FunkTestModell;
using rgltest::TestBetFunk;
using rgltest::TestFunk;
using rgltest::TestVexaGe;

namespace
{

// A block with two output variables beside its enable input.
class FunkMitAusgaengen : public TestFunk
{
public:
    explicit FunkMitAusgaengen(int typ) : TestFunk(typ)
    {
        for (int32_t i : {0, 1})
            m_AV.push_back(std::make_unique<r700AusVar>(this, i, r700AusVarTyp::Schaltend,
                                                        wxString::Format("a%d", i),
                                                        wxString::Format("Ausgang %d", i), true));
    }
    r700AusVar* GetAV(int32_t index) const override
    {
        return index >= 0 && size_t(index) < m_AV.size() ? m_AV[size_t(index)].get() : nullptr;
    }

    std::vector<std::unique_ptr<r700AusVar>> m_AV;
};

// Blocks placed on the drawing with the given numbers, unregistered, as a
// project reader leaves them.
std::vector<TestFunk*> Platziere(FunkTestModell& rgl, std::initializer_list<int> nummern)
{
    std::vector<TestFunk*> funks;
    for (int nr : nummern) {
        auto* funk = new TestFunk(9);
        funk->SetRegler(&rgl);
        funk->SetNr(nr);
        rgl.GetDrawing()->GetRootObject()->Append(funk);
        funks.push_back(funk);
    }
    return funks;
}

// A controller with blocks and a list of 16 devices.
class MitGeraeten : public rgltest::FunkVexaTestModell
{
public:
    // A device on the drawing with its number and id, as a project reader
    // leaves it.
    TestVexaGe* Platziere(int nr, int id)
    {
        auto* geraet = new TestVexaGe;
        geraet->SetRegler(this);
        geraet->SetNr(nr);
        geraet->SetId(id);
        GetDrawing()->GetRootObject()->Append(geraet);
        return geraet;
    }
};

std::vector<int> Nummern(const std::vector<TestFunk*>& funks)
{
    std::vector<int> nrn;
    for (const TestFunk* funk : funks)
        nrn.push_back(funk->GetNr());
    return nrn;
}

} // namespace

TEST(ReglerQ9Funk, RenumberFunksKeepsValidFirstNumbersAndFillsTheGaps)
{
    struct Case {
        std::initializer_list<int> vorher;
        std::vector<int> nachher;
    };
    const Case cases[] = {
        {{3, 3, 0}, {3, 1, 2}}, {{7}, {1}},       {{2, 1}, {2, 1}}, {{0, 0, -4}, {1, 2, 3}},
        {{1, 5, 1}, {1, 2, 3}}, {{0, 1}, {1, 2}}, // a later valid number gives way to an earlier gap
    };
    for (const Case& c : cases) {
        FunkTestModell rgl;
        // Other objects of the drawing are no blocks and keep out of it.
        rgl.GetDrawing()->GetRootObject()->Append(new d2aCanvasObject(0, 0));
        std::vector<TestFunk*> funks = Platziere(rgl, c.vorher);
        rgl.RenumberFunks();
        EXPECT_EQ(Nummern(funks), c.nachher);
    }
}

// Released elements (deleted, kept for undo) are no part of the program.
TEST(ReglerQ9Funk, DrawingListsLeaveReleasedElementsOut)
{
    MitGeraeten rgl;
    std::vector<TestFunk*> funks = Platziere(rgl, {1, 2});
    TestVexaGe* geraet = rgl.Platziere(1, 0);
    TestVexaGe* weg = rgl.Platziere(2, 1);
    funks[0]->SetRelease(true);
    weg->SetRelease(true);
    EXPECT_EQ(rgl.GetDrawingFunks(), std::vector<r700Funktion*>{funks[1]});
    EXPECT_EQ(rgl.GetDrawingVexaGes(), std::vector<r700VexaGeraet*>{geraet});
}

TEST(ReglerQ9Funk, ModulsLoadedPutsEveryBlockAtItsNumber)
{
    FunkTestModell rgl;
    std::vector<TestFunk*> funks = Platziere(rgl, {3, 3, 0});
    funks[0]->SetId(5);
    funks[1]->SetId(0);
    funks[2]->SetId(9);
    rgl.RenumberFunks();
    rgl.ModulsLoaded();
    ASSERT_EQ(rgl.m_Funks.GetAnz(), 3);
    EXPECT_EQ(rgl.m_Funks.GetFunk(0), funks[1]);
    EXPECT_EQ(rgl.m_Funks.GetFunk(1), funks[2]);
    EXPECT_EQ(rgl.m_Funks.GetFunk(2), funks[0]);
    EXPECT_EQ(rgl.Ids(), (std::vector<int>{0, 9, 5}));

    // Rebuilding replaces the list: a block taken off the drawing is gone.
    funks[0]->SetNr(3);
    rgl.GetDrawing()->GetRootObject()->ReleaseChild(funks[0], false, false, true);
    rgl.ModulsLoaded();
    EXPECT_EQ(rgl.m_Funks.GetAnz(), 2);
    EXPECT_EQ(rgl.Ids(), (std::vector<int>{0, 9}));
}

TEST(ReglerQ9Funk, RecordsAskAboutBlocksByTheirIds)
{
    FunkTestModell rgl;
    auto* erster = rgl.Neu(9);
    auto* bet = rgl.Neu<TestBetFunk>(7);
    auto* dritter = rgl.Neu<FunkMitAusgaengen>(9);
    ReglerQ9Access& sicht = rgl;

    EXPECT_TRUE(sicht.HatFunkId(bet->GetId()));
    EXPECT_EQ(sicht.GetFunkNr(bet->GetId()), 2);
    EXPECT_EQ(sicht.GetFunkBez(erster->GetId()), erster->GetBez());
    const wxArrayString texte = sicht.GetFunkAusVarBez(dritter->GetId());
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[1], dritter->GetAusVarBez(1));
    EXPECT_TRUE(sicht.GetFunkAusVarBez(erster->GetId()).IsEmpty());
    EXPECT_EQ(sicht.GetFunkIdsVonKlasse("r700FunkMitBetFunk"), std::vector<int>{bet->GetId()});
    EXPECT_EQ(sicht.GetFunkIdsVonKlasse("r700Funktion").size(), 3u);
    EXPECT_TRUE(sicht.GetFunkIdsVonKlasse("keine Klasse").empty());

    // An id no block has: nothing, and no report.
    EXPECT_FALSE(sicht.HatFunkId(77));
    EXPECT_EQ(sicht.GetFunkNr(77), 0);
    EXPECT_EQ(sicht.GetFunkBez(77), "");
    EXPECT_TRUE(sicht.GetFunkAusVarBez(77).IsEmpty());
    rgl.ClearCommands();
}

TEST(ReglerQ9Funk, CollectionsTakeTheBlocksFirstAndSkipUnusedVariables)
{
    FunkTestModell rgl;
    auto* erster = rgl.Neu(9);
    auto* zweiter = rgl.Neu<FunkMitAusgaengen>(9);
    rgl.m_CAN.m_CanAnaAs[2].GetEinVar().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    zweiter->GetFreigabe().SetQuelle(r700EinVar::QEingang, 4, 0, 0);

    // Input variables: only those with a source, blocks before channels.
    std::vector<r700EinVar*> ein;
    EXPECT_EQ(rgl.CollectEinVars(ein), 2);
    EXPECT_EQ(ein, (std::vector<r700EinVar*>{&zweiter->GetFreigabe(), &rgl.m_CAN.m_CanAnaAs[2].GetEinVar()}));
    erster->GetFreigabe().SetQuelle(r700EinVar::QFixwert, 1, 0, 0);
    EXPECT_EQ(rgl.CollectEinVars(ein), 3);
    EXPECT_EQ(ein[0], &erster->GetFreigabe());

    // Output variables: every one of every block.
    std::vector<r700AusVar*> aus{nullptr};
    EXPECT_EQ(rgl.CollectAusVars(aus), 2);
    EXPECT_EQ(aus, (std::vector<r700AusVar*>{zweiter->GetAV(0), zweiter->GetAV(1)}));

    // Designated elements: the blocks in list order after all channels.
    std::vector<r700Bezeichnung*> quellen;
    ASSERT_EQ(rgl.CollectQuellen(quellen), 402);
    EXPECT_EQ(quellen[399], &rgl.m_SX->m_Ausgaenge[16]);
    EXPECT_EQ(quellen[400], static_cast<r700Bezeichnung*>(erster));
    EXPECT_EQ(quellen[401], static_cast<r700Bezeichnung*>(zweiter));
    BDBErsatz::Halter halter;
    rgl.GetBezHalter(BDBErsatz::Funktion, halter);
    EXPECT_EQ(halter, (BDBErsatz::Halter{erster, zweiter}));
    rgl.ClearCommands();
}

TEST(ReglerQ9Funk, DevicesAreListedByNumberAndCollectedAfterTheBlocks)
{
    MitGeraeten rgl;
    auto* funk = rgl.Neu<FunkMitAusgaengen>(9);
    TestVexaGe* zweites = rgl.Platziere(2, 4);
    TestVexaGe* erstes = rgl.Platziere(1, 7);
    rgl.ModulsLoaded();
    ASSERT_EQ(rgl.m_Vexa.GetAnz(), 2);
    EXPECT_EQ(rgl.m_Vexa.Get(0), erstes);
    EXPECT_EQ(rgl.m_Vexa.Get(1), zweites);
    ASSERT_EQ(rgl.m_Funks.GetAnz(), 1);
    EXPECT_EQ(rgl.m_Funks.GetFunk(0), funk);
    EXPECT_EQ(rgl.GetVexaGeNr(4), 2);

    std::vector<r700AusVar*> aus;
    EXPECT_EQ(rgl.CollectAusVars(aus), 4);
    EXPECT_EQ(
        aus, (std::vector<r700AusVar*>{funk->GetAV(0), funk->GetAV(1), erstes->GetAV(0), zweites->GetAV(0)}));

    std::vector<r700Bezeichnung*> quellen;
    ASSERT_EQ(rgl.CollectQuellen(quellen), 403);
    EXPECT_EQ(quellen[400], static_cast<r700Bezeichnung*>(funk));
    EXPECT_EQ(quellen[401], static_cast<r700Bezeichnung*>(erstes));
    EXPECT_EQ(quellen[402], static_cast<r700Bezeichnung*>(zweites));
    rgl.ClearCommands();
}

TEST(ReglerQ9Funk, AssignTakesOverTheProgramAndTheDataOfAnotherController)
{
    FunkTestModell src;
    src.m_Ausstattung.mbus = true;
    src.m_MBus = std::make_unique<r700MBus>(&src);
    src.m_MBus->m_Settings.m_Intzt = 600;
    src.m_Eingaenge[2].SetBez(0, 4, 0);
    auto* erster = src.Neu(9);
    auto* zweiter = src.Neu<FunkMitAusgaengen>(9);
    zweiter->GetFreigabe().SetQuelle(r700EinVar::QEingang, 2, 0, 0);

    // Into a controller without M-Bus and without a drawing yet.
    FunkTestModell ziel;
    ziel.SetDrawing(nullptr);
    ziel.Assign(src, nullptr);

    d2aDrawing* drawing = ziel.GetDrawing();
    ASSERT_TRUE(drawing);
    EXPECT_EQ(drawing->GetName(), "RGL Diagram");
    EXPECT_EQ(drawing->GetDrawingId().GetName(), "d2aDrawingId_programming");
    EXPECT_EQ(drawing->GetParent(), &ziel);
    EXPECT_NE(drawing->GetRootObject(), src.GetDrawing()->GetRootObject());
    // The blocks are copies of the source's, owned by the target and listed
    // at their numbers with their ids.
    ASSERT_EQ(ziel.m_Funks.GetAnz(), 2);
    EXPECT_NE(ziel.m_Funks.GetFunk(0), erster);
    EXPECT_EQ(ziel.Ids(), src.Ids());
    EXPECT_EQ(ziel.Nrn(), (std::vector<int>{1, 2}));
    for (const r700Funktion* funk : ziel.GetDrawingFunks())
        EXPECT_EQ(funk->GetRegler(), &ziel);
    std::vector<r700EinVar*> vars;
    EXPECT_EQ(ziel.CollectEinVars(vars), 1);
    // The data areas come along, the M-Bus the target lacks does not.
    EXPECT_EQ(ziel.m_Eingaenge[2].GetBezNr(), 4);
    EXPECT_FALSE(ziel.m_MBus);
    // The source keeps its own program.
    EXPECT_EQ(src.m_Funks.GetFunk(0), erster);
    EXPECT_EQ(erster->GetRegler(), &src);

    // With a root given, the drawing keeps that root.
    d2aSmrtPtr<d2aCanvasObject> alt(new d2aCanvasObject(0, 0));
    ziel.Assign(src, alt.Get());
    EXPECT_EQ(ziel.GetDrawing(), drawing);
    EXPECT_EQ(drawing->GetRootObject(), alt.Get());
    EXPECT_EQ(ziel.m_Funks.GetAnz(), 0);
    src.ClearCommands();
}

TEST(ReglerQ9Funk, AssignFromAnotherKindOfControllerChangesNothing)
{
    FunkTestModell ziel;
    ziel.Neu(9);
    d2aCanvasObject* root = ziel.GetDrawing()->GetRootObject();
    d2aSmrtPtr<Regler> fremd(new Regler);
    {
        pelkotest::ExpectAsserts asserts;
        ziel.Assign(*fremd, nullptr);
        EXPECT_TRUE(asserts.Saw("Wrong type of Regler"));
    }
    EXPECT_EQ(ziel.GetDrawing()->GetRootObject(), root);
    EXPECT_EQ(ziel.m_Funks.GetAnz(), 1);
    ziel.ClearCommands();
}
