// Deleting a device from its controller's drawing: the data-logging entries
// that name it are emptied, and a device past the id range hands its id on,
// all undone with the deletion.
#include "FunkTestSupport.h"
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/functions/Funktionen.h"
#include "Rgl700/devices/DataVexaGeraetCmd.h"
#include "TestSupport.h"
#include "VexaTestModelle.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <gtest/gtest.h>

using rgltest::TestVexaGe;
using rgltest::VexaTestRegler;

namespace
{

// A power-control block that may reference one heating rod.
class TestLeistung : public rgltest::NurFreigabe<r700FunkMitBetVexaGe>
{
public:
    // Both constructors call SetPins, so a copy made through DoClone sets up its pins just as a
    // new block does.
    TestLeistung() : NurFreigabe(43, "BetV", 1, 1) { SetPins(); }
    TestLeistung(const TestLeistung& src, d2aCloneOptions options, d2aRefMap* refs) : NurFreigabe(src, options, refs)
    {
        SetPins();
    }

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new TestLeistung(*this, options, refs);
    }
};

// A controller that answers with its own block list, through which a deletion can reach the blocks
// that reference a device. The heating rod test enters its block there with FunkAdded, besides
// appending it to the drawing.
class ReglerMitFunks : public VexaTestRegler
{
public:
    ReglerMitFunks() : VexaTestRegler(true) {}
    r700Funktionen* GetFunktionen() override { return &m_Funks; }
    const r700Funktionen* GetFunktionen() const override { return &m_Funks; }
    r700Funktionen m_Funks{this, 128};
};

struct Loeschen : ::testing::Test {
    Loeschen() { regler->SetDrawing(drawing.Get()); }
    // The command history is emptied while drawing and regler both still exist. The members are
    // destroyed only afterwards, in reverse order of declaration, so regler lets go before
    // drawing.
    ~Loeschen() override { drawing->GetCanvasCommandProcessor()->ClearCommands(); }

    TestVexaGe* Neu(int32_t typ = r700VexaGeTyp::Hzr)
    {
        TestVexaGe* g = regler->Neu(typ);
        // The device must be in the drawing as well as in the controller's list, because Loesche
        // releases it from the drawing's root object.
        drawing->Append(g);
        return g;
    }
    // Deletes the device and counts the device commands the deletion ran.
    int Loesche(r700VexaGeraet* g)
    {
        d2aCanvasCommandProcessor* p = drawing->GetCanvasCommandProcessor();
        d2aCommandGroup* group = p->CommandGroupStart("Delete");
        p->Submit(new d2aCommand_ReleaseObject(drawing->GetRootObject(), g), true);
        p->CommandGroupEnd(group);
        int geraete = 0;
        // The group is read after it was closed, so it also holds the commands that the deletion
        // added by itself. Command ids are compared by address.
        for (const auto& c : group->GetCommands())
            geraete += c->GetCommandId() == &d2aCommand_r700VexaGeraet::CommandId();
        return geraete;
    }
    bool Undo() { return drawing->GetCanvasCommandProcessor()->Undo(); }

    d2aSmrtPtr<d2aDrawing> drawing{new d2aDrawing};
    d2aSmrtPtr<ReglerMitFunks> regler{new ReglerMitFunks};
};

} // namespace

TEST_F(Loeschen, LoggedEntriesOfTheDeviceAreEmptiedUndoably)
{
    Neu();
    TestVexaGe* geloggt = Neu(r700VexaGeTyp::Vls);
    // The two devices have the ids 0 and 1. Entry 3 names the one to be deleted, entry 4 names id
    // 0 and must survive, which shows that entries are emptied by id and not by source type alone.
    regler->m_DatLog.GetAnalog(3).SetQuelle(r700EinVar::QVexaGe, 0, geloggt->GetId(), 0);
    regler->m_DatLog.GetAnalog(4).SetQuelle(r700EinVar::QVexaGe, 0, 0, 0);
    EXPECT_EQ(Loesche(geloggt), 0);
    EXPECT_FALSE(regler->m_DatLog.GetAnalog(3).IsBenutzt());
    EXPECT_TRUE(regler->m_DatLog.GetAnalog(4).IsBenutzt());
    ASSERT_TRUE(Undo());
    EXPECT_EQ(regler->m_DatLog.GetAnalog(3).GetQFunkId(), geloggt->GetId());
    EXPECT_EQ(regler->m_DatLog.GetAnalog(3).GetQTyp(), r700EinVar::QVexaGe);
}

TEST_F(Loeschen, NoIdMovesWithinTheIdRange)
{
    // Sixteen devices take the ids 0 to 15. Deleting id 2 leaves a hole that no other device
    // fills.
    for (int i = 0; i < 16; ++i)
        Neu();
    EXPECT_EQ(Loesche(regler->m_Vexa.Get(2)), 0);
    // The list follows the deletion: the last device is now at 14.
    EXPECT_EQ(Loesche(regler->m_Vexa.Get(regler->m_Vexa.GetAnz() - 1)), 0);
}

TEST_F(Loeschen, PastTheIdRangeTheLastIdTakesOverTheFreeOne)
{
    for (int i = 0; i < 17; ++i)
        Neu();
    // The seventeenth device has id 16, the first one past the range.
    r700VexaGeraet* letzter = regler->m_Vexa.Get(16);
    ASSERT_EQ(letzter->GetId(), 16);
    regler->m_DatLog.GetDigital(1).SetQuelle(r700EinVar::QVexaGe, 0, 16, 0);
    // Exactly one device command is expected: it moves id 16 to the freed id 3. The logged entry
    // follows to 3, and a single Undo takes back both because they belong to the same group.
    EXPECT_EQ(Loesche(regler->m_Vexa.Get(3)), 1);
    EXPECT_EQ(letzter->GetId(), 3);
    EXPECT_EQ(regler->m_DatLog.GetDigital(1).GetQFunkId(), 3);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(letzter->GetId(), 16);
    EXPECT_EQ(regler->m_DatLog.GetDigital(1).GetQFunkId(), 16);
}

TEST_F(Loeschen, BlocksDropTheDeletedHeatingRodUndoably)
{
    TestVexaGe* stab = Neu(r700VexaGeTyp::Hzr);
    TestVexaGe* sensor = Neu(r700VexaGeTyp::Vls);
    auto* block = new TestLeistung;
    block->SetRegler(regler.Get());
    drawing->Append(block);
    regler->m_Funks.FunkAdded(block, true);
    block->GetBetVexaGes().SetId(0, stab->GetId());
    ASSERT_TRUE(block->HatBetVexaGe(stab->GetId()));

    d2aCanvasCommandProcessor* p = drawing->GetCanvasCommandProcessor();
    d2aCommandGroup* group = p->CommandGroupStart("Delete");
    p->Submit(new d2aCommand_ReleaseObject(drawing->GetRootObject(), sensor), true);
    p->CommandGroupEnd(group);
    // Deleting the sensor must not add a block command, even though a block with a device
    // reference is present.
    for (const auto& c : group->GetCommands())
        EXPECT_NE(c->GetCommandId(), &d2aCommand_r700Funktion::CommandId()) << "a flow sensor is never referenced";
    ASSERT_TRUE(Undo());

    Loesche(stab);
    // The deleted device can still be asked for its id, since the deletion is kept for Undo.
    EXPECT_FALSE(block->HatBetVexaGe(stab->GetId()));
    ASSERT_TRUE(Undo());
    EXPECT_TRUE(block->HatBetVexaGe(stab->GetId()));
}
