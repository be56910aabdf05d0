// The RGL500's paste command: one undoable step installing inputs, outputs,
// network inputs and user designations.
#include "Rgl500/CopyPasteCmd.h"
#include "Rgl500/RGL500.h"
#include "TestSupport.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

namespace
{

// Checks that d2aCommand_r500CopyPasteIOs puts a complete set of lists into a controller, and that
// undo and redo switch between the old and the new set. CmdStand is a snapshot of the four lists:
// Von copies them, a test alters the copy and hands it to the command, and ErwarteIn compares the
// controller with it entry by entry. The snapshot holds values, so it stays as taken while the
// controller changes.
struct CmdStand {
    std::vector<r500Eingang> ein;
    std::vector<r500Ausgang> aus;
    std::vector<r500NWEingang> nw;
    r500BenDefBezListe bdb;

    static CmdStand Von(const RGL500& r)
    {
        return {r.m_EingangListe, r.m_AusgangListe, r.m_Netzwerk.m_Eingaenge, r.m_BenDefBez};
    }
    void ErwarteIn(const RGL500& r) const
    {
        // The sizes are asserted before the loops, because these index the controller's lists by
        // the snapshot's length.
        ASSERT_EQ(r.m_EingangListe.size(), ein.size());
        for (size_t i = 0; i < ein.size(); ++i)
            EXPECT_TRUE(r.m_EingangListe[i] == ein[i]) << "input " << i;
        ASSERT_EQ(r.m_AusgangListe.size(), aus.size());
        for (size_t i = 0; i < aus.size(); ++i)
            EXPECT_TRUE(r.m_AusgangListe[i] == aus[i]) << "output " << i;
        ASSERT_EQ(r.m_Netzwerk.m_Eingaenge.size(), nw.size());
        for (size_t i = 0; i < nw.size(); ++i)
            EXPECT_TRUE(r.m_Netzwerk.m_Eingaenge[i] == nw[i]) << "network input " << i;
        for (int n = 0; n < bdb.GetAnz(); ++n)
            EXPECT_EQ(r.m_BenDefBez.GetText(n), bdb.GetText(n)) << "designation " << n;
        // The owner is compared with the controller and not with the snapshot, whose own list may
        // name another one or none.
        EXPECT_EQ(r.m_BenDefBez.GetRegler(), &r);
    }
};

TEST(r500CopyPasteCmd, DoUndoRedoInstallTheWholeStateInPlace)
{
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
    ASSERT_NE(rgl->GetDrawing(), nullptr);
    d2aCanvasCommandProcessor* cp = rgl->GetDrawing()->GetCanvasCommandProcessor();
    ASSERT_NE(cp, nullptr);

    // The target's data before, with an occupied input the paste overwrites.
    rgl->m_EingangListe[2].m_Messgr.SetWert(2);
    const CmdStand vorher = CmdStand::Von(*rgl);

    CmdStand neu = CmdStand::Von(*rgl);
    neu.ein[2].m_Messgr.SetWert(3);
    neu.ein[7].m_Typ.SetWert(1);
    neu.aus[4].m_DigTyp.SetWert(2);
    neu.nw[20].m_Bus.SetWert(1);
    neu.nw[20].m_Knoten.SetWert(5);
    neu.bdb.SetText(5, "Kessel");
    // A list made for another controller: the target keeps itself as owner.
    neu.bdb.SetRegler(nullptr);

    // Others may hold pointers to the entries, so the command has to assign into the existing
    // elements; a replaced list would move them.
    const r500Eingang* adresse = &rgl->m_EingangListe[2];
    // Network outputs are not handed to the command, so their source has to read the same after
    // the undo.
    const std::string nwAusVorher = rgl->m_Netzwerk.m_Ausgaenge[3].GetQuelleText().utf8_string();
    rgl->SetModified(false);
    cp->Submit(new d2aCommand_r500CopyPasteIOs(rgl.Get(), neu.ein, neu.aus, neu.nw,
                                               std::make_unique<r500BenDefBezListe>(neu.bdb)));
    neu.ErwarteIn(*rgl);
    EXPECT_TRUE(rgl->IsModified());
    EXPECT_EQ(&rgl->m_EingangListe[2], adresse);

    // Both marks are cleared, so that finding them set afterwards proves the undo itself sets
    // them.
    rgl->SetModified(false);
    rgl->GetDrawing()->GetRootObject()->SetPending(false);
    cp->Undo();
    vorher.ErwarteIn(*rgl);
    EXPECT_TRUE(rgl->IsModified());
    EXPECT_TRUE(rgl->GetDrawing()->GetRootObject()->GetPending());
    EXPECT_EQ(&rgl->m_EingangListe[2], adresse);
    EXPECT_EQ(rgl->m_Netzwerk.m_Ausgaenge[3].GetQuelleText().utf8_string(), nwAusVorher);

    cp->Redo();
    neu.ErwarteIn(*rgl);

    // The command stays in the controller's own history and must not keep
    // the controller alive.
    d2aAutoZeroPtr<RGL500> watch = rgl.Get();
    // The watching pointer does not keep the controller alive; it reads as null once the last
    // owner has let go.
    rgl = nullptr;
    EXPECT_FALSE(watch);
}

TEST(r500CopyPasteCmd, UnchangedCopiesInstallTheSameState)
{
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
    d2aCanvasCommandProcessor* cp = rgl->GetDrawing()->GetCanvasCommandProcessor();
    const CmdStand vorher = CmdStand::Von(*rgl);
    cp->Submit(new d2aCommand_r500CopyPasteIOs(rgl.Get(), vorher.ein, vorher.aus, vorher.nw,
                                               std::make_unique<r500BenDefBezListe>(vorher.bdb)));
    vorher.ErwarteIn(*rgl);
    // A paste that changes nothing is still a step in the history.
    EXPECT_TRUE(cp->CanUndo());
    cp->Undo();
    vorher.ErwarteIn(*rgl);
}

} // namespace
