// Rearranging an RGL700's inputs, outputs and fixed values: the rows the
// model builds, the moves it allows, and the command that carries a new
// order into the controller, its drawing and its data logging and takes it
// back byte for byte.
#include "Rgl700/RearrangeIOs.h"
#include "ConnTestSupport.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/bus/DataCAN.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/fixed/DataDatLog.h"
#include "Rgl700/fixed/DataFixwert.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

// An RGL700 whose comparison block takes input 2 at its input A by a wire,
// input 2 analog with a designation of its own, input 5 digital, and a
// data-logging entry on input 2.
class RearrangeIOsTest : public ::testing::Test
{
protected:
    RearrangeIOsTest()
    {
        r700FunkVergleich::Registriere();
        // The controller's lists are indexed by number, so [2] is input 2. The model's rows count
        // from 0, which puts this input in row 1.
        r700Eingang& e2 = (*z.Rgl().GetEingaenge())[2];
        e2.SetTyp(r700Eingang::Analog);
        e2.SetMessgr(1);
        // The designation differs from the default so that it can be followed when the input
        // moves.
        e2.SetBez(0, 3, 0);
        (*z.Rgl().GetEingaenge())[5].SetTyp(r700Eingang::Digital);
        block = z.Block<r700FunkVergleich>();
        element = z.Element<r700ZocoEingang>(2);
        z.Draht(rgltest::ConnZeichnung::Pin(*element),
                rgltest::ConnZeichnung::Pin(*block, block->GetWertA()));
        z.Rgl().GetDatLog()->GetAnalog(1).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
        // The wire reaches the block's data only through the check, so every test starts with
        // input 2 already entered as the source of A.
        Pruefen();
    }

    // Carries the wires into the model and insists on no errors. Call it after a change to the
    // drawing, before reading a block's source or comparing images.
    void Pruefen()
    {
        const ConnErgebnis e = z.Pruefe();
        EXPECT_EQ(e.fehler, 0) << z.Report();
    }

    // The order of an untouched model. Tests alter single entries of it, so list sizes and unused
    // places are right without being spelled out.
    r700cp::Map Identitaet()
    {
        r700RearrangeIOs model;
        model.Init(&z.Rgl());
        r700cp::Map map;
        model.GetNeueOrdnung(map);
        return map;
    }

    rgltest::ConnZeichnung z;
    r700FunkVergleich* block = nullptr;
    r700ZocoEingang* element = nullptr;
};

} // namespace

TEST_F(RearrangeIOsTest, RowsAfterInitCarryTheirOwnElements)
{
    r700RearrangeIOs model;
    model.Init(&z.Rgl());
    ASSERT_EQ(model.GetAnz(r700cp::Eingang), 16);
    EXPECT_EQ(model.GetNrText(r700cp::Eingang, 1), "2");
    EXPECT_EQ(model.GetZeiBez(r700cp::Eingang, 1), (*z.Rgl().GetEingaenge())[2].GetBez());
    // The connected input is black, the others green.
    EXPECT_EQ(*model.GetZeiFarbe(r700cp::Eingang, 1), *wxBLACK);
    // Row 4 is input 5: it has a type but no wire, and the type alone does not make it count as
    // connected.
    EXPECT_EQ(*model.GetZeiFarbe(r700cp::Eingang, 4), wxColour(0, 159, 0));
    // Pair places at 1, 3, 6, 8, 10, 12 and 14.
    ASSERT_EQ(model.GetAnz(r700cp::AusPaar), 7);
    const char* paare[] = {"1/2", "3/4", "6/7", "8/9", "10/11", "12/13", "14/15"};
    for (int p = 0; p < 7; ++p)
        EXPECT_EQ(model.GetNrText(r700cp::AusPaar, p), paare[p]);
    // A row past the last one gives an empty text.
    EXPECT_EQ(model.GetNrText(r700cp::AusPaar, 7), "");
    r700cp::Map map;
    model.GetNeueOrdnung(map);
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(map[r700cp::Eingang][size_t(r)], r);
    // The pair list is indexed by the row of the pair's first output, not by pair row. Pair 6/7 is
    // pair row 2 but stands at index 5, and rows where no pair can begin hold -1.
    const std::vector<int> paarMap{0, -1, 2, -1, -1, 5, -1, 7, -1, 9, -1, 11, -1, 13, -1, -1};
    EXPECT_EQ(map[r700cp::AusPaar], paarMap);
    // Has to exist before the call below, whose assert it records.
    pelkotest::ExpectAsserts asserts;
    EXPECT_EQ(model.MischNrUmrechnen(0, 1), -1);
    ASSERT_EQ(asserts.Records().size(), 1u);
}

TEST_F(RearrangeIOsTest, MovesSwapInputsAndShiftFixedValues)
{
    r700RearrangeIOs model;
    model.Init(&z.Rgl());
    model.ZeiVerschieben(r700cp::Eingang, 1, 4);
    // GetOrdnung tells which original row now stands in the given row. For inputs a move exchanges
    // two rows and leaves the others alone.
    EXPECT_EQ(model.GetOrdnung(r700cp::Eingang, 1), 4);
    EXPECT_EQ(model.GetOrdnung(r700cp::Eingang, 4), 1);
    EXPECT_EQ(*model.GetZeiFarbe(r700cp::Eingang, 4), *wxBLACK);
    model.ZeiVerschieben(r700cp::Fixwert, 1, 4);
    // Fixed values shift instead: old row 1 goes to row 4, and old rows 2, 3 and 4 each move up by
    // one.
    const int erwartet[] = {0, 2, 3, 4, 1, 5};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(model.GetOrdnung(r700cp::Fixwert, r), erwartet[r]) << r;
    // Pair places 1/2 and 6/7 take their outputs along.
    model.ZeiVerschieben(r700cp::AusPaar, 0, 2);
    // Pair row 0 covers output rows 0 and 1, pair row 2 covers 5 and 6, so the move exchanges 0
    // with 5 and 1 with 6.
    EXPECT_EQ(model.GetOrdnung(r700cp::Ausgang, 0), 5);
    EXPECT_EQ(model.GetOrdnung(r700cp::Ausgang, 1), 6);
    EXPECT_EQ(model.GetOrdnung(r700cp::Ausgang, 5), 0);
    EXPECT_EQ(model.GetOrdnung(r700cp::Ausgang, 6), 1);
}

TEST_F(RearrangeIOsTest, OutputRulesFollowCapabilitiesAndPairs)
{
    (*z.Rgl().GetAusgaenge())[1].SetTyp(r700Ausgang::Drehzahlregelung);
    (*z.Rgl().GetAusgaenge())[3].SetTyp(r700Ausgang::Ausgangspaar);
    (*z.Rgl().GetAusgaenge())[4].PruefePaarTeil();
    r700RearrangeIOs model;
    // Built only after the types are set, as the rules below depend on them.
    model.Init(&z.Rgl());
    // Speed control only where the hardware has it (1, 2, 6, 7).
    EXPECT_TRUE(model.CanZeiVerschieben(r700cp::Ausgang, 0, 5));
    // Row 4 is output 5, which has no speed control, while row 5 above is output 6, which has.
    EXPECT_FALSE(model.CanZeiVerschieben(r700cp::Ausgang, 0, 4));
    // A pair output neither moves nor takes another output.
    EXPECT_TRUE(model.IsPaarAusgInZei(r700cp::Ausgang, 2));
    EXPECT_TRUE(model.IsPaarAusgInZei(r700cp::Ausgang, 3));
    // Row 3 is output 4, the second half of the pair, and it is as fixed as the first.
    EXPECT_FALSE(model.CanZeiVerschieben(r700cp::Ausgang, 4, 3));
    // A real pair shows the designation of its first output; a place with two single outputs joins
    // both with a slash.
    EXPECT_EQ(model.GetZeiBez(r700cp::AusPaar, 1), model.GetZeiBez(r700cp::Ausgang, 2));
    EXPECT_EQ(model.GetZeiBez(r700cp::AusPaar, 2),
              model.GetZeiBez(r700cp::Ausgang, 5) + " / " + model.GetZeiBez(r700cp::Ausgang, 6));
}

TEST_F(RearrangeIOsTest, ABusOutputWithoutSourceCountsOnlyWhenTheDrawingShowsIt)
{
    // Different numbers for the two signal kinds, so that a mix-up between them shows: analog 3 is
    // row 2, digital 4 is row 3.
    z.CAN<r700ZocoCANAusgang>(3, r700NWEinAus::Analog);
    z.CAN<r700ZocoCANAusgang>(4, r700NWEinAus::Digital);
    r700RearrangeIOs model;
    model.Init(&z.Rgl());
    const std::vector<r700CANAusgang>& analog = z.Rgl().GetCANBus()->m_CanAnaAs;
    struct Fall {
        int kind;
        int row;
        bool gezeigt;
    };
    const Fall faelle[] = {{r700cp::CANAusAnalog, 2, true},
                           {r700cp::CANAusAnalog, 3, false},
                           {r700cp::CANAusDigital, 3, true},
                           {r700cp::CANAusDigital, 2, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.kind << "/" << f.row);
        EXPECT_EQ(model.IsBelegt(f.kind, f.row), f.gezeigt);
        // Shown is not connected: the elements have no wire, so the output is in use but has no
        // source.
        EXPECT_FALSE(model.IsVerbunden(f.kind, f.row));
        EXPECT_EQ(model.GetZeiBez(f.kind, f.row) == _("unbenutzt"), !f.gezeigt);
    }
    EXPECT_EQ(model.GetZeiBez(r700cp::CANAusAnalog, 2), analog[3].GetBez());
}

TEST_F(RearrangeIOsTest, ExchangingTwoInputsKeepsTheirWiresAndUndoesByteForByte)
{
    const std::vector<uint8_t> vorher = rgltest::Bild(z.Rgl());
    // A copy, because place 2 holds another input after the exchange.
    const wxString bez2 = (*z.Rgl().GetEingaenge())[2].GetBez();
    r700RearrangeIOs model;
    model.Init(&z.Rgl());
    model.ZeiVerschieben(r700cp::Eingang, 1, 4);
    r700cp::Map map;
    model.GetNeueOrdnung(map);
    d2aCommandProcessor* processor = z.Rgl().GetDrawing()->GetCanvasCommandProcessor();
    // Submitted to the drawing's own processor so that Undo and Redo below go through the real
    // history.
    ASSERT_TRUE(processor->Submit(new d2aCommand_r700RearrangeIOs(&z.Rgl(), map), true));

    // The element is the same object with a new number, so its wire stays attached.
    EXPECT_EQ(element->GetNum(), 5);
    EXPECT_EQ(z.Draehte(), 1);
    const r700Eingang& e5 = (*z.Rgl().GetEingaenge())[5];
    EXPECT_EQ(e5.GetTyp().GetWert(), r700Eingang::Analog);
    EXPECT_EQ(e5.GetBez(), bez2);
    // The number belongs to the place, not to the content that moved there.
    EXPECT_EQ(e5.GetNr(), 5);
    EXPECT_EQ((*z.Rgl().GetEingaenge())[2].GetTyp().GetWert(), r700Eingang::Digital);
    // The data logging is adjusted by the command itself, already before the next check.
    EXPECT_EQ(z.Rgl().GetDatLog()->GetAnalog(1).GetQEANr(), 5);
    Pruefen();
    EXPECT_EQ(block->GetWertA().GetQEANr(), 5);
    // Taken after a check, as the first image was, so that the later comparisons set like against
    // like.
    const std::vector<uint8_t> nachher = rgltest::Bild(z.Rgl());
    EXPECT_NE(nachher, vorher);

    ASSERT_TRUE(processor->Undo());
    Pruefen();
    EXPECT_EQ(element->GetNum(), 2);
    EXPECT_EQ(rgltest::Bild(z.Rgl()), vorher);
    ASSERT_TRUE(processor->Redo());
    Pruefen();
    EXPECT_EQ(rgltest::Bild(z.Rgl()), nachher);
}

TEST_F(RearrangeIOsTest, ACyclicMoveAndAPairMoveAreUndoneExactly)
{
    r700Fixwert& f2 = (*z.Rgl().GetFixwerte())[2];
    f2.SetFktGrDigital(1);
    auto* fix = z.Element<r700ZocoFixwert>(2);
    auto* paar1 = z.Element<r700ZocoAusPaar>(1);
    auto* paar6 = z.Element<r700ZocoAusPaar>(6);
    const std::vector<uint8_t> vorher = rgltest::Bild(z.Rgl());
    r700cp::Map map = Identitaet();
    // An entry names the old row that moves into this row. Index 4 gets 1, so fixed value 2 ends
    // up as number 5; read the other way round it would become 3.
    map[r700cp::Fixwert][1] = 2;
    map[r700cp::Fixwert][2] = 3;
    map[r700cp::Fixwert][3] = 4;
    map[r700cp::Fixwert][4] = 1;
    std::swap(map[r700cp::Ausgang][0], map[r700cp::Ausgang][5]);
    std::swap(map[r700cp::Ausgang][1], map[r700cp::Ausgang][6]);
    // The pair entries use the rows of the first outputs, 0 and 5, and have to agree with the
    // output entries exchanged above.
    map[r700cp::AusPaar][0] = 5;
    map[r700cp::AusPaar][5] = 0;
    d2aCommand_r700RearrangeIOs cmd(&z.Rgl(), map);
    ASSERT_TRUE(cmd.Do());
    EXPECT_EQ(fix->GetNum(), 5);
    EXPECT_EQ(paar1->GetNum(), 6);
    EXPECT_EQ(paar6->GetNum(), 1);
    // A cycle of four is not its own inverse: applying the same map again would not restore the
    // order, so this tests a true reversal.
    ASSERT_TRUE(cmd.Undo());
    EXPECT_EQ(fix->GetNum(), 2);
    EXPECT_EQ(paar1->GetNum(), 1);
    EXPECT_EQ(rgltest::Bild(z.Rgl()), vorher);
}

TEST_F(RearrangeIOsTest, AMapThatIsNoPermutationIsRefused)
{
    const std::vector<uint8_t> vorher = rgltest::Bild(z.Rgl());
    // -1 is no input row, and 4 is already taken by row 4, so old row 1 would be lost and row 4
    // doubled.
    for (int falsch : {-1, 4}) {
        r700cp::Map map = Identitaet();
        map[r700cp::Eingang][1] = falsch;
        d2aCommand_r700RearrangeIOs cmd(&z.Rgl(), map);
        // Set up after the command is built, so the one recorded assert comes from Do.
        pelkotest::ExpectAsserts asserts;
        EXPECT_FALSE(cmd.Do());
        EXPECT_EQ(asserts.Records().size(), 1u);
        EXPECT_EQ(element->GetNum(), 2);
        // The refusal comes before any change: not even the valid entries of the map have been
        // applied.
        EXPECT_EQ(rgltest::Bild(z.Rgl()), vorher);
    }
}
