// Pasting elements of one RGL700 into another: what the paste model assigns
// by itself, what it leaves to the user, and the result the paste command
// carries into the target and takes back.
#include "Rgl700/CopyPaste.h"
#include "PasteTestSupport.h"
#include "Q9TestModell.h"
#include "Rgl700/CopyPasteCmd.h"
#include "common/ZOArrayString.h"

#include <gtest/gtest.h>

namespace
{

// Gives an input a used record. Called with the same messgr for both controllers it makes the
// identical pair the automatic assignment recognises; called for the source alone it makes an
// input that finds its number free in the target.
void CpAnalog(r700Eingang& e, int messgr)
{
    e.SetTyp(r700Eingang::Analog);
    e.SetMessgr(messgr);
}

// GoogleTest makes a new fixture object for each test, so the renumbering a result does to the
// source's element does not reach the next test.
class CopyPasteTest : public ::testing::Test, protected rgltest::PasteZeichnungen
{
};

} // namespace

// The model counts rows from 0, the records and elements count from 1: source row 1 is input 2 and
// target row 6 is input 7. Input 2 is taken in the target, so the model leaves it open and the
// wizard is needed, while the outputs are settled from the start.
TEST_F(CopyPasteTest, AnInputTakenInTheTargetIsPlacedByTheUserAndUndoneWhole)
{
    const std::vector<uint8_t> vorher = rgltest::Bild(ziel.Rgl());
    r700CopyPaste cp;
    cp.InitZuordnung(&ziel.Rgl(), &quelle.Rgl());
    ASSERT_TRUE(cp.IsWizardNoetig());
    EXPECT_FALSE(cp.IsErledigt(r700cp::Eingang));
    EXPECT_TRUE(cp.IsErledigt(r700cp::Ausgang));
    EXPECT_TRUE(cp.IsEinfuegen(r700cp::Eingang, 1));
    EXPECT_FALSE(cp.IsZugewiesen(r700cp::Eingang, 1));
    EXPECT_EQ(cp.GetAnzOffen(r700cp::Eingang), 1);
    ZOArrayString offen;
    cp.GetOffeneZeilen(offen);
    ASSERT_EQ(offen.size(), 2u);
    EXPECT_EQ(offen[0], r700cp::TypText(r700cp::Eingang) + ": ");
    EXPECT_EQ(offen[1], "    2 - " + (*quelle.Rgl().GetEingaenge())[2].GetBez());

    // Row 16 would be input 17, which the model refuses as a target; row 6 is accepted.
    EXPECT_FALSE(cp.CanZuweisen(r700cp::Eingang, 1, 16));
    ASSERT_TRUE(cp.CanZuweisen(r700cp::Eingang, 1, 6));
    EXPECT_EQ(cp.Zuweisen(r700cp::Eingang, 1, 6), -1);
    EXPECT_EQ(cp.GetPuState(r700cp::Eingang, 6), r700cp::PuFrei);
    // The column comes before the row in this call: column 3 of row 6 shows the source input now
    // placed there.
    EXPECT_EQ(cp.GetZeiText(r700cp::Eingang, 3, 6), (*quelle.Rgl().GetEingaenge())[2].GetBez());
    EXPECT_EQ(cp.GetZeiText(r700cp::Eingang, 4, 6), "???");
    // The result is written into copies of the target's records and into the map, so the target
    // itself stays as it was until the command runs. The source's element, however, has its new
    // number as soon as GetErgebnis returns.
    r700CPDaten kopien = r700CPDaten::Von(ziel.Rgl());
    r700cp::Map map;
    cp.GetErgebnis(kopien, map);
    EXPECT_EQ(element->GetNum(), 7);

    d2aCommandProcessor* processor = ziel.Rgl().GetDrawing()->GetCanvasCommandProcessor();
    ASSERT_TRUE(
        processor->Submit(new d2aCommand_r700CopyPasteIOs(&ziel.Rgl(), std::move(kopien), map), true));
    // The records are indexed by their number, so this is the input that the model calls row 6.
    const r700Eingang& e7 = (*ziel.Rgl().GetEingaenge())[7];
    EXPECT_EQ(e7.GetTyp().GetWert(), r700Eingang::Analog);
    EXPECT_EQ(e7.GetNr(), 7);
    EXPECT_EQ(e7.GetBez(), (*quelle.Rgl().GetEingaenge())[2].GetBez());
    EXPECT_EQ((*ziel.Rgl().GetEingaenge())[2].GetTyp().GetWert(), r700Eingang::Digital);
    // Kept before the undo, so that the redo can be held against the state the first run left.
    const std::vector<uint8_t> nachher = rgltest::Bild(ziel.Rgl());
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(rgltest::Bild(ziel.Rgl()), vorher);
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(rgltest::Bild(ziel.Rgl()), nachher);
}

TEST(CopyPasteCmd, ExchangingTheChangedRowsLeavesWhatTheWholeExchangeLeaves)
{
    // Two alike pairs of drawings; in each the user swaps target inputs 4
    // and 6 and places the source's input 2 on 7. One command exchanges the
    // rows the paste changed, the other every row.
    const auto paste = [](rgltest::PasteZeichnungen& z, bool ganz) {
        // The two inputs get different types, so that swapping them changes the target's records
        // and cannot pass unnoticed.
        rgltest::PasteZeichnungen::Eingang(z.ziel, 4).SetTyp(r700Eingang::Analog);
        rgltest::PasteZeichnungen::Eingang(z.ziel, 6).SetTyp(r700Eingang::Digital);
        r700CopyPaste cp;
        cp.InitZuordnung(&z.ziel.Rgl(), &z.quelle.Rgl());
        cp.ZeiVerschieben(r700cp::Eingang, 3, 5);
        EXPECT_EQ(cp.Zuweisen(r700cp::Eingang, 1, 6), -1);
        r700CPDaten kopien = r700CPDaten::Von(z.ziel.Rgl());
        r700cp::Map map;
        cp.GetErgebnis(kopien, map);
        // An empty row selection makes the command exchange every row instead of the changed ones.
        if (ganz)
            kopien.zeilen = {};
        return std::make_unique<d2aCommand_r700CopyPasteIOs>(&z.ziel.Rgl(), std::move(kopien), map);
    };
    // Each command needs its own pair, because both change the target they were made for and the
    // result renumbers the source's element.
    rgltest::PasteZeichnungen zeilen, ganz;
    const auto zeilenCmd = paste(zeilen, false);
    const auto ganzCmd = paste(ganz, true);
    const std::vector<uint8_t> vorher = rgltest::Bild(zeilen.ziel.Rgl());
    ASSERT_TRUE(zeilenCmd->Do());
    ASSERT_TRUE(ganzCmd->Do());
    EXPECT_EQ(zeilenCmd->GetDaten().eingaenge.size(), 3u) << "inputs 4, 6 and 7";
    EXPECT_EQ(rgltest::Bild(zeilen.ziel.Rgl()), rgltest::Bild(ganz.ziel.Rgl()));
    // Without this check, two commands that both did nothing would also count as equal.
    EXPECT_NE(rgltest::Bild(zeilen.ziel.Rgl()), vorher);
    ASSERT_TRUE(zeilenCmd->Undo());
    EXPECT_EQ(rgltest::Bild(zeilen.ziel.Rgl()), vorher);
    ASSERT_TRUE(zeilenCmd->Do());
    EXPECT_EQ(rgltest::Bild(zeilen.ziel.Rgl()), rgltest::Bild(ganz.ziel.Rgl()));
}

// A used input without a match goes to its own number if that is free, otherwise to the next free
// one, searched upwards and round the end; analog and digital input 2, both used but different,
// stay for the user.
TEST_F(CopyPasteTest, TheAutomaticAssignment)
{
    // Input 3 identical on both sides, input 4 free in the target, SX input
    // 32 taken in the target (next free wraps to 1), CAN input 5 whose node
    // and output the target already receives, CAN input 6 taken (next free
    // is 7).
    for (RGL700* r : {&quelle.Rgl(), &ziel.Rgl()})
        CpAnalog((*r->GetEingaenge())[3], 1);
    CpAnalog((*quelle.Rgl().GetEingaenge())[4], 1);
    quelle.Element<r700ZocoEingang>(3);
    quelle.Element<r700ZocoEingang>(4);
    r700SXEingang& sxZiel = ziel.Rgl().GetSXBus()->m_Eingaenge[32];
    sxZiel.SetNWTyp(r700NWEinAus::Analog);
    sxZiel.m_Adr = 5;
    quelle.Rgl().GetSXBus()->m_Eingaenge[32].SetNWTyp(r700NWEinAus::Analog);
    quelle.Element<r700ZocoSXEingang>(32);
    const auto can = [](RGL700& r, int nr, int knoten, int ausgang) {
        r700CANEingang& e = r.GetCANBus()->m_CanAnaEs[size_t(nr)];
        e.SetNWTyp(r700NWEinAus::Analog);
        e.m_Knoten = knoten;
        e.m_Ausgang = ausgang;
    };
    // Source input 5 and target input 9 both name node 3, output 1, so the source input gets no
    // row of its own. Target input 5 is taken by another node and must not be chosen for it
    // either.
    can(quelle.Rgl(), 5, 3, 1);
    can(ziel.Rgl(), 9, 3, 1);
    can(ziel.Rgl(), 5, 4, 4);
    // Both inputs 6 name output 2 but different nodes, 7 and 8, so they do not match and the
    // search goes on to input 7, which is row 6.
    can(quelle.Rgl(), 6, 7, 2);
    can(ziel.Rgl(), 6, 8, 2);
    quelle.CAN<r700ZocoCANEingang>(5, r700NWEinAus::Analog);
    quelle.CAN<r700ZocoCANEingang>(6, r700NWEinAus::Analog);

    r700CopyPaste cp;
    cp.InitZuordnung(&ziel.Rgl(), &quelle.Rgl());
    struct Fall {
        int kind;
        int quellZeile;
        int zielZeile;
        int state;
    };
    // Rows count from 0: SX input 32 is row 31 and wraps to row 0. A target row of -1 means that
    // the model placed nothing.
    const Fall faelle[] = {
        {r700cp::Eingang, 2, 2, r700cp::PuGleich},     {r700cp::Eingang, 3, 3, r700cp::PuFrei},
        {r700cp::Eingang, 1, -1, r700cp::PuLeer},      {r700cp::SXEin, 31, 0, r700cp::PuFrei},
        {r700cp::CANEinAnalog, 4, -1, r700cp::PuLeer}, {r700cp::CANEinAnalog, 5, 6, r700cp::PuFrei},
    };
    for (const Fall& f : faelle) {
        EXPECT_TRUE(cp.IsEinfuegen(f.kind, f.quellZeile)) << f.kind << "/" << f.quellZeile;
        EXPECT_EQ(cp.GetZielZei(f.kind, f.quellZeile), f.zielZeile) << f.kind << "/" << f.quellZeile;
        // Without a target row there is no state to ask for, so the PuLeer in those cases is not
        // compared.
        if (f.zielZeile != -1) {
            EXPECT_EQ(cp.GetPuState(f.kind, f.zielZeile), f.state) << f.kind << "/" << f.quellZeile;
        }
    }
    // The occupied input 2 is never overwritten by itself.
    EXPECT_EQ(cp.GetQuellZei(r700cp::Eingang, 1), -1);
}

TEST_F(CopyPasteTest, AssignmentOperationsKeepBothLinksInverse)
{
    r700CopyPaste cp;
    cp.InitZuordnung(&ziel.Rgl(), &quelle.Rgl());
    // Placing on an occupied row is allowed by hand and marks the row PuUeber. The -1 says that no
    // other source was there before.
    EXPECT_EQ(cp.Zuweisen(r700cp::Eingang, 1, 1), -1);
    EXPECT_EQ(cp.GetPuState(r700cp::Eingang, 1), r700cp::PuUeber);
    // A source already placed is not placed twice.
    EXPECT_EQ(cp.Zuweisen(r700cp::Eingang, 1, 5), -1);
    // The refused call returned -1 just as the successful one did, so only the empty link of row 5
    // shows that nothing was placed.
    EXPECT_EQ(cp.GetQuellZei(r700cp::Eingang, 5), -1);
    // Moving changes both directions: source row 1 now points to target row 5, and the row it left
    // falls back to PuLeer.
    EXPECT_EQ(cp.Verschieben(r700cp::Eingang, 1, 5), -1);
    EXPECT_EQ(cp.GetZielZei(r700cp::Eingang, 1), 5);
    EXPECT_EQ(cp.GetPuState(r700cp::Eingang, 1), r700cp::PuLeer);
    // Taking back from a row without a source gives -1; from row 5 it gives the source row that
    // was released, which can then be dragged again.
    EXPECT_EQ(cp.Zurueck(r700cp::Eingang, 4), -1);
    EXPECT_EQ(cp.Zurueck(r700cp::Eingang, 5), 1);
    EXPECT_FALSE(cp.IsZugewiesen(r700cp::Eingang, 1));
    EXPECT_TRUE(cp.CanDragEinfuegen(r700cp::Eingang, 1));
}

TEST_F(CopyPasteTest, KeepingTheTargetsInputStillRenumbersThePastedElement)
{
    // A copy, not a reference, so that it still holds the old record when the result is compared.
    const r700Eingang vorher = (*ziel.Rgl().GetEingaenge())[2];
    r700CopyPaste cp;
    cp.InitZuordnung(&ziel.Rgl(), &quelle.Rgl());
    cp.Zuweisen(r700cp::Eingang, 1, 1);
    // The state is set after the placement, which had marked the row PuUeber. The link to the
    // source row stays, and through it the element gets number 2 although the record is not
    // overwritten.
    cp.SetPuState(r700cp::Eingang, 1, r700cp::PuBehalten);
    r700CPDaten kopien = r700CPDaten::Von(ziel.Rgl());
    r700cp::Map map;
    cp.GetErgebnis(kopien, map);
    EXPECT_TRUE(kopien.eingaenge[2].IstGleich(vorher));
    EXPECT_EQ(element->GetNum(), 2);
    // An unplaced input to be pasted leaves its element unconnected.
    r700CopyPaste offen;
    // The element still carries the 2 from the first result, so the 0 expected below must come
    // from this second one.
    offen.InitZuordnung(&ziel.Rgl(), &quelle.Rgl());
    r700CPDaten k2 = r700CPDaten::Von(ziel.Rgl());
    offen.GetErgebnis(k2, map);
    EXPECT_EQ(element->GetNum(), 0);
}

// The target has no KNX rows at all, so the kind can never be settled by placing. The source's row
// still counts as one to be pasted, and the result has to cope with copies whose knxEin is null.
TEST_F(CopyPasteTest, KnxElementsIntoAControllerWithoutKnxAreLeftUnconnected)
{
    rgltest::Q9Ausstattung mitKnx;
    mitKnx.knx = true;
    mitKnx.drawing = true;
    d2aSmrtPtr<rgltest::Q9TestModell> knx(new rgltest::Q9TestModell(mitKnx));
    knx->GetKnx()->m_Eingaenge[3].SetNWTyp(r700NWEinAus::Analog);
    // This local hides the fixture's element of the same name; the number checked below belongs to
    // the KNX element.
    auto* element = rgltest::Platziere<r700ZocoKnxEingang>(*knx, 3);
    r700CopyPaste cp;
    cp.InitZuordnung(&ziel.Rgl(), knx.Get());
    EXPECT_EQ(cp.GetAnz(r700cp::KnxEin), 0);
    EXPECT_TRUE(cp.IsEinfuegen(r700cp::KnxEin, 2));
    EXPECT_FALSE(cp.IsErledigt(r700cp::KnxEin));
    r700CPDaten kopien = r700CPDaten::Von(ziel.Rgl());
    EXPECT_EQ(kopien.knxEin, nullptr);
    r700cp::Map map;
    cp.GetErgebnis(kopien, map);
    EXPECT_EQ(element->GetNum(), 0);
    // The command history is emptied while the controller and its drawing still exist.
    if (knx->GetDrawing())
        knx->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
}
