// The comparison block: its twelve process quantities, the check of its
// switching differences on reading, documentation, and the dialog that
// couples the differences and re-types them with the quantity.
#include "Rgl500/FunkVergleich.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ModalAnswers;

namespace
{

// Uses the common fixture for blocks that need a controller, a record or a dialog. The first test
// does without it and holds its blocks in smart pointers.
struct R500FunkVergleich : r500test::FunkFixture {
};

// Compares values by their displayed text, which shows raw number, scaling and unit together.
// UTF-8 keeps the degree sign comparable with the literals below.
std::string Text(const r500Wert& wert)
{
    return wert.GetText().utf8_string();
}

TEST_F(R500FunkVergleich, NewBlockAndItsQuantities)
{
    d2aSmrtPtr<r500FunkVergleich> v = new r500FunkVergleich;
    EXPECT_EQ(Text(v->GetPGr()), "Temperatur");
    EXPECT_EQ(Text(v->GetWb().GetWert()), "60 °C");
    EXPECT_EQ(Text(v->GetDEin()), "5.0 K");
    EXPECT_EQ(Text(v->GetDAus()), "0.0 K");
    EXPECT_TRUE(v->GetWa().IsPflicht());
    struct Case {
        uint8_t pgr;
        const char *wb, *ein, *aus;
    };
    // From the defaults (raw 60, 50, 0) each time.
    for (const Case& c :
         {Case{11, "6.0 bar", "2.50 bar", "0.00 bar"}, Case{8, "3000 l/h", "250 l/h", "0 l/h"},
          Case{0, "60", "50", "0"}, Case{10, "60 %", "5.0 %", "0.0 %"}}) {
        d2aSmrtPtr<r500FunkVergleich> b = new r500FunkVergleich;
        // Changing the quantity keeps the raw numbers and alters their scale and unit. Raw 60
        // reads as 6.0 bar or 3000 l/h, and raw 50 as 2.50 bar or 250 l/h.
        b->SetProzgr(r500WertVerglPrGr("PGr", c.pgr));
        EXPECT_EQ(Text(b->GetWb().GetWert()), c.wb) << int(c.pgr);
        EXPECT_EQ(Text(b->GetDEin()), c.ein) << int(c.pgr);
        EXPECT_EQ(Text(b->GetDAus()), c.aus) << int(c.pgr);
    }
}

TEST_F(R500FunkVergleich, RecordChecksItsDifferences)
{
    auto* v = Platziere<r500FunkVergleich>();
    v->SetProzgr(r500WertVerglPrGr("PGr", 4));
    std::vector<uint8_t> slot = r500test::Slot(*v);
    // The quantity is the record's last byte, so the filler has to start at 0x0D.
    EXPECT_EQ(slot[0x0C], 4);
    for (size_t i = 0x0D; i < slot.size(); ++i)
        EXPECT_EQ(slot[i], 0xA5) << i;

    slot[0x0C] = 1;
    struct Case {
        uint8_t ein, aus;
        bool meldung;
    };
    // "Diff. Ein" must be strictly greater: 20 against 30 and the equal pair 20 and 20 are
    // reported, 30 against 20 is not. The check only reports and corrects neither value.
    for (const Case& c : {Case{20, 30, true}, Case{20, 20, true}, Case{30, 20, false}}) {
        slot[0x00] = c.ein;
        slot[0x01] = c.aus;
        auto* gelesen = Platziere<r500FunkVergleich>();
        const std::vector<std::string> meldungen = r500test::Lies(*gelesen, slot);
        if (c.meldung) {
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(meldungen[0], "Adresse 0x0100: " + gelesen->GetBez().utf8_string() +
                                        ": Diff. Ein nicht größer Diff. Aus");
        } else {
            EXPECT_TRUE(meldungen.empty());
        }
        EXPECT_EQ(gelesen->GetDEin().GetWert(), c.ein) << "both stay as read";
        EXPECT_EQ(gelesen->GetDAus().GetWert(), c.aus);
    }
    // The pair is checked right after its two bytes, before the inputs.
    {
        std::vector<uint8_t> folge = slot;
        // Two faults in one record show the order of the messages: the equal pair at 0x00 and 0x01
        // must come before the input byte at 0x06.
        folge[0x00] = folge[0x01] = 20;
        folge[0x06] = 0x7F;
        auto* gelesen = Platziere<r500FunkVergleich>();
        const std::vector<std::string> meldungen = r500test::Lies(*gelesen, folge);
        ASSERT_EQ(meldungen.size(), 2u);
        EXPECT_EQ(meldungen[0], "Adresse 0x0100: " + gelesen->GetBez().utf8_string() +
                                    ": Diff. Ein nicht größer Diff. Aus");
        // rfind with position 0 tests the beginning of the text only, leaving the wording after
        // the address open.
        EXPECT_EQ(meldungen[1].rfind("Adresse 0x0106: ", 0), 0u) << meldungen[1];
    }
    // A stored quantity types the differences read: 150 is no pressure.
    slot[0x0C] = 11;
    // The quantity at 0x0C lies behind the differences, yet it has to be known before they are
    // checked. For quantity 11 the second difference ends at 198, one below the 199 possible for
    // the first, which leaves room for a greater "Diff. Ein". So the first message concerns 199 at
    // 0x0101.
    slot[0x00] = 150;
    slot[0x01] = 199;
    auto* druck = Platziere<r500FunkVergleich>();
    const std::vector<std::string> meldungen = r500test::Lies(*druck, slot);
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen[0], "Adresse 0x0101: Byte hat Wert 199, erlaubt 0 bis 198");
    EXPECT_EQ(druck->GetDEin().GetEinheit(), 16);
}

TEST_F(R500FunkVergleich, DocumentsTheSetValueOnlyWithoutSource)
{
    auto* v = Platziere<r500FunkVergleich>();
    const std::string ende = "Funk.gr.: Temperatur\nWert b: 60 °C\nDiff. Ein: 5.0 K\nDiff. Aus: 0.0 K\n";
    const std::string doku = r500test::Doku(*v);
    // Comparing the end of the text keeps the test independent of the lines for inputs and outputs
    // before it.
    EXPECT_EQ(doku.substr(doku.size() - ende.size()), ende) << doku;
    EXPECT_NE(doku.find("    Wa > Wb + diff:\n        Ausgang: Keiner\n    Wa < Wb + diff:\n"),
              std::string::npos)
        << doku;
    v->GetWb().SetQuelle(r500QuelleTyp::Eingang, 2, 0);
    EXPECT_EQ(r500test::Doku(*v).find("Wert b: "), std::string::npos);
}

TEST_F(R500FunkVergleich, DialogCouplesTheDifferences)
{
    auto* v = Platziere<r500FunkVergleich>();
    // Without a dimension the displayed numbers equal the raw ones, which keeps the coupling easy
    // to follow.
    v->SetProzgr(r500WertVerglPrGr("PGr", r500WertVerglPrGr::DimLos));
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgVergleich*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_TRUE(dlg->GetWbZeile()->IsEnabled());
        // Raising "Diff. Aus" to 7 leaves "Diff. Ein" at its default of 50, since a partner moves
        // only when the order would be broken.
        r500test::Waehle(*dlg, dlg->GetDAusZeile(), 7, r500DlgVergleich::IdDAus);
        EXPECT_EQ(dlg->GetDEinZeile()->GetAuswahlWert(), 50) << "already above";
        // "Diff. Ein" 5 while "Diff. Aus" shows 7: "Diff. Aus" follows to 4.
        r500test::Waehle(*dlg, dlg->GetDEinZeile(), 4, r500DlgVergleich::IdDEin);
        // Waehle takes the position in the list. The list of "Diff. Ein" starts at 1, as it must
        // exceed at least 0, so position 4 is the value 5; in "Diff. Aus" position and value
        // agree.
        EXPECT_EQ(dlg->GetDEinZeile()->GetAuswahlWert(), 5);
        EXPECT_EQ(dlg->GetDAusZeile()->GetAuswahlWert(), 4);
        // "Diff. Aus" 9 while "Diff. Ein" shows 5: "Diff. Ein" follows to 10.
        r500test::Waehle(*dlg, dlg->GetDAusZeile(), 9, r500DlgVergleich::IdDAus);
        // The row the user changed keeps its choice and the other one moves: 9 is not below 5, so
        // "Diff. Ein" becomes 9 + 1 = 10.
        EXPECT_EQ(dlg->GetDEinZeile()->GetAuswahlWert(), 10);
        EXPECT_EQ(dlg->GetDAusZeile()->GetAuswahlWert(), 9);
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(v));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(v->GetDEin().GetWert(), 10);
    EXPECT_EQ(v->GetDAus().GetWert(), 9);

    v->GetWb().SetQuelle(r500QuelleTyp::Eingang, 1, 0);
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgVergleich*>(d);
        if (dlg) {
            EXPECT_FALSE(dlg->GetWbZeile()->IsEnabled()) << "a fed value b has no set value";
        }
        return wxID_CANCEL;
    });
    // Bearbeite returns true after a cancel as well, so its result does not tell whether values
    // were taken over. That is why the first dialog is judged by the block's values.
    EXPECT_TRUE(Bearbeite(v));
    EXPECT_EQ(answers.Shown(), 2u);
}

TEST_F(R500FunkVergleich, DialogRetypesWithTheQuantity)
{
    auto* v = Platziere<r500FunkVergleich>();
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgVergleich*>(d);
        if (!dlg)
            return wxID_CANCEL;
        r500test::Waehle(*dlg, dlg->GetPGrZeile(), r500WertVerglPrGr::Druck, r500DlgVergleich::IdPGr);
        // The rows' own copies are retyped as soon as the quantity is chosen, before OK. Their raw
        // 60, 50 and 0 stay the same.
        EXPECT_EQ(Text(dlg->GetWbZeile()->GetKopie()), "6.0 bar");
        EXPECT_EQ(Text(dlg->GetDEinZeile()->GetKopie()), "2.50 bar");
        EXPECT_EQ(Text(dlg->GetDAusZeile()->GetKopie()), "0.00 bar");
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(v));
    EXPECT_EQ(v->GetPGr().GetWert(), r500WertVerglPrGr::Druck);
    EXPECT_EQ(Text(v->GetWb().GetWert()), "6.0 bar");
    EXPECT_EQ(Text(v->GetDEin()), "2.50 bar");
    // The raw value is 50 before and after the dialog, so only text and range can show that the
    // new type reached the block.
    EXPECT_EQ(v->GetDEin().GetMax1(), 199) << "the values arrive typed";
    Processor()->Undo();
    // Undo has to restore the type along with the number: raw 50 must read as 5.0 K again, not as
    // 2.50 bar.
    EXPECT_EQ(Text(v->GetDEin()), "5.0 K");
}

} // namespace
