// The charging-pump block: its record, the order checks of its three
// difference pairs on reading, documentation and the dialog's coupling.
#include "Rgl500/FunkLadepumpe.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataWertBox.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ModalAnswers;

namespace
{

// The tests take a fresh charging-pump block through its record, its documentation and its dialog.
// The three difference pairs do not share one direction: for the feeder and the difference pair
// the switch-on must lie above the switch-off, for the reference pair below it. Both the reading
// checks and the dialog's coupling have to respect this.
struct R500FunkLadepumpe : r500test::FunkFixture {
};

TEST_F(R500FunkLadepumpe, RecordOfANewBlock)
{
    auto* l = Platziere<r500FunkLadepumpe>();
    const std::vector<uint8_t> slot = r500test::Slot(*l);
    // Bytes 0 to 5 hold the three pairs in tenths of a kelvin, switch-on first: 5.0 and 0.0 K for
    // the feeder, 1.0 and 5.0 K for the reference, 6.0 and 3.0 K for the difference. 0x3C at 0x0F
    // is the minimum of 60 °C, 0x5A at 0x11 the maximum of 90 °C.
    EXPECT_EQ(std::vector<uint8_t>(slot.begin(), slot.begin() + 18),
              (std::vector<uint8_t>{0x32, 0x00, 0x0A, 0x32, 0x3C, 0x1E, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                                    0x00, 0x00, 0x00, 0x3C, 0x00, 0x5A}));
    for (size_t i = 18; i < slot.size(); ++i)
        EXPECT_EQ(slot[i], 0xA5) << i;
    // Outputs 2 and 10 both land on bit 1, one in the low byte at 6 and one in the high byte at 7,
    // so swapped or merged bytes would be noticed.
    l->GetPump().SetAusgang(2, true);
    l->GetPump().SetAusgang(10, true);
    const std::vector<uint8_t> voll = r500test::Slot(*l);
    EXPECT_EQ(voll[6], 0x02);
    EXPECT_EQ(voll[7], 0x02);
}

TEST_F(R500FunkLadepumpe, ReadingChecksTheOrderOfEachPair)
{
    auto* l = Platziere<r500FunkLadepumpe>();
    const std::vector<uint8_t> neu = r500test::Slot(*l);
    struct Case {
        size_t at;
        uint8_t ein, aus;
        // The message after "<designation>", or a whole message.
        std::string nachBez, meldung;
    };
    // Equal values already break the order, as the first and third case show. The last two cases
    // mark the edge of the byte's range: 127 is refused, while 128 is legal and far enough below
    // 5.0 K to pass the order check.
    const Case cases[] = {
        {0, 20, 20, ", Zubringertemperatur: Diff. Ein nicht größer Diff. Aus", ""},
        {2, 60, 50, ", Referenztemperatur: Diff. Ein nicht kleiner Diff. Aus", ""},
        {4, 30, 30, ", Differenz Zub. - Ref.: Diff. Ein nicht größer Diff. Aus", ""},
        {0, 50, 127, "", "Byte hat Wert 127, erlaubt 0 bis 126 oder 128 bis 255"},
        {0, 50, 128, "", ""},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> slot = neu;
        slot[c.at] = c.ein;
        slot[c.at + 1] = c.aus;
        auto* gelesen = Platziere<r500FunkLadepumpe>();
        std::vector<std::string> erwartet;
        // An order message carries the address of the pair's first byte, a range message that of
        // the bad byte itself. For 127 this is the second byte of the pair, 0x0101.
        const std::string adresse =
            c.aus == 127 ? "Adresse 0x0101: "
                         : wxString::Format("Adresse 0x%04X: ", 0x100 + int(c.at)).utf8_string();
        if (!c.nachBez.empty()) {
            erwartet.push_back(adresse + gelesen->GetBez().utf8_string() + c.nachBez);
        } else if (!c.meldung.empty()) {
            erwartet.push_back(adresse + c.meldung);
        }
        EXPECT_EQ(r500test::Lies(*gelesen, slot), erwartet) << c.at << " " << int(c.aus);
        if (!c.nachBez.empty()) {
            // A wrong order is only reported; writing the block again gives the very bytes that
            // were read, including the faulty pair.
            EXPECT_EQ(r500test::Slot(*gelesen), slot) << "the values stay as read";
        }
    }
    // Each pair is checked right after its two bytes: the feeder pair's
    // message comes before that of the reference pair's first byte.
    std::vector<uint8_t> slot = neu;
    slot[0] = slot[1] = 20;
    // A refused first byte gives a range message but no order message for the reference pair.
    slot[2] = 127;
    auto* folge = Platziere<r500FunkLadepumpe>();
    EXPECT_EQ(
        r500test::Lies(*folge, slot),
        (std::vector<std::string>{"Adresse 0x0100: " + folge->GetBez().utf8_string() +
                                      ", Zubringertemperatur: Diff. Ein nicht größer Diff. Aus",
                                  "Adresse 0x0102: Byte hat Wert 127, erlaubt 0 bis 126 oder 128 bis 255"}));
    auto* minus = Platziere<r500FunkLadepumpe>();
    slot = neu;
    // 128 is the one value here that is not tenths of a kelvin.
    slot[1] = 128;
    r500test::Lies(*minus, slot);
    EXPECT_EQ(minus->GetDAZub().GetText().utf8_string(), "-90 K");
}

TEST_F(R500FunkLadepumpe, Documentation)
{
    auto* l = Platziere<r500FunkLadepumpe>();
    const std::string ende = "Ausgangsvariable:\n"
                             "    Ladepumpe:\n"
                             "        Ausgang: Keiner\n"
                             "Zubringertemperatur:\n"
                             "    T.Zub.Min: 60 °C\n"
                             "    Diff. Ein: 5.0 K\n"
                             "    Diff. Aus: 0.0 K\n"
                             "Referenztemperatur:\n"
                             "    T.Ref.Max: 90 °C\n"
                             "    Diff. Ein: 1.0 K\n"
                             "    Diff. Aus: 5.0 K\n"
                             "Differenz Zub. - Ref.:\n"
                             "    Diff. Ein: 6.0 K\n"
                             "    Diff. Aus: 3.0 K\n";
    const std::string doku = r500test::Doku(*l);
    ASSERT_GE(doku.size(), ende.size());
    EXPECT_EQ(doku.substr(doku.size() - ende.size()), ende) << doku;
    // With inputs feeding both limits, neither set value may be documented any more.
    l->GetMin().SetQuelle(r500QuelleTyp::Eingang, 3, 0);
    l->GetMax().SetQuelle(r500QuelleTyp::Eingang, 4, 0);
    const std::string ohne = r500test::Doku(*l);
    EXPECT_EQ(ohne.find("T.Zub.Min"), std::string::npos);
    EXPECT_EQ(ohne.find("T.Ref.Max"), std::string::npos);
}

TEST_F(R500FunkLadepumpe, DialogKeepsEachPairInOrder)
{
    auto* l = Platziere<r500FunkLadepumpe>();
    // Only the minimum gets a source, so the dialog must lock that row and leave the maximum open.
    l->GetMin().SetQuelle(r500QuelleTyp::Eingang, 3, 0);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgLadepumpe*>(d);
        if (!dlg)
            return wxID_CANCEL;
        using D = r500DlgLadepumpe;
        EXPECT_FALSE(dlg->GetMinZeile()->IsEnabled());
        EXPECT_TRUE(dlg->GetMaxZeile()->IsEnabled());
        // Feed: a switch-on below the switch-off pulls the switch-off down.
        const int aus = dlg->GetZeile(D::IdDAZub)->GetIndex();
        // The feeder starts at 5.0 K on and 0.0 K off, so this choice jumps across the switch-off
        // and forces it to follow.
        r500test::Waehle(*dlg, dlg->GetZeile(D::IdDEZub), aus - 5, D::IdDEZub);
        EXPECT_EQ(dlg->GetZeile(D::IdDAZub)->GetIndex(), aus - 5);
        // Reference: a switch-off below the switch-on pulls the switch-on down.
        const int refEin = dlg->GetZeile(D::IdDERef)->GetIndex();
        // The reference pair runs the other way round: 1.0 K on and 5.0 K off are in order, and it
        // is lowering the switch-off past the switch-on that makes the other box move.
        r500test::Waehle(*dlg, dlg->GetZeile(D::IdDARef), refEin - 3, D::IdDARef);
        EXPECT_EQ(dlg->GetZeile(D::IdDERef)->GetIndex(), refEin - 3);
        // Difference: a switch-off above the switch-on pulls it up.
        const int zrEin = dlg->GetZeile(D::IdDEZR)->GetIndex();
        r500test::Waehle(*dlg, dlg->GetZeile(D::IdDAZR), zrEin + 2, D::IdDAZR);
        EXPECT_EQ(dlg->GetZeile(D::IdDEZR)->GetIndex(), zrEin + 2);
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(l));
    EXPECT_EQ(answers.Shown(), 1u);
    // The boxes ended on equal rows, yet the stored values must differ strictly and in each pair's
    // own direction, or the record would be reported on its next reading.
    EXPECT_GT(l->GetDEZub().GetZahl(), l->GetDAZub().GetZahl());
    EXPECT_LT(l->GetDERef().GetZahl(), l->GetDARef().GetZahl());
    EXPECT_GT(l->GetDEZR().GetZahl(), l->GetDAZR().GetZahl());
    // The accepted dialog must reach the block through the command processor, so that it can be
    // undone.
    EXPECT_TRUE(Processor()->CanUndo());
}

} // namespace
