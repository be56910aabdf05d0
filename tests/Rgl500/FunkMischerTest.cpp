// The mixer block: its record, reading its difference and bit fields,
// documentation and the dialog's set-value row.
#include "Rgl500/FunkMischer.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataWertBox.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ModalAnswers;

namespace
{

// Runs the mixer block through its 128-byte record, its text documentation and its dialog. A block
// placed by the fixture is changed through its accessors and written to a slot. Altered slots are
// read into further new blocks, so that a rejected field shows its default. The dialog test queues
// its answer before the edit starts.
struct R500FunkMischer : r500test::FunkFixture {
};

TEST_F(R500FunkMischer, RecordOfANewAndAChangedBlock)
{
    auto* m = Platziere<r500FunkMischer>();
    const std::vector<uint8_t> slot = r500test::Slot(*m);
    EXPECT_EQ(std::vector<uint8_t>(slot.begin(), slot.begin() + 9),
              (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x1E, 0x00, 0x00}));
    for (size_t i = 9; i < slot.size(); ++i)
        EXPECT_EQ(slot[i], 0xA5) << i;
    m->GetPos().SetWert(2);
    m->GetInv().SetWert(1);
    m->GetMisch().SetAusgang(10, true);
    // The 0xFF filler shows which bits the block writes itself. Position 2 in bits 0-3 and
    // inversion 1 in bit 4 give 0x12, so the filler's upper bits must have been cleared.
    const std::vector<uint8_t> voll = r500test::Slot(*m, 0xFF);
    EXPECT_EQ(voll[1], 0x12) << "bits 5-7 are written as 0";
    EXPECT_EQ(voll[2], 10);
}

TEST_F(R500FunkMischer, ReadingChecksDifferenceAndPosition)
{
    const std::vector<uint8_t> neu = r500test::Slot(*Platziere<r500FunkMischer>());
    struct Case {
        uint8_t diff, byte1;
        std::vector<std::string> meldungen;
        uint8_t diffGelesen, pos;
    };
    // Slot byte 0 is reported as address 0x0100. With 0xF2 the position is 2 and the set bits 5-7
    // raise no message. With 0x03 the position is refused, yet the difference 10 beside it is
    // still taken over.
    for (const Case& c :
         {Case{129, 0x00, {"Adresse 0x0100: Byte hat Wert 129, erlaubt 0 bis 127 oder 131 bis 255"}, 0, 0},
          Case{130, 0x00, {"Adresse 0x0100: Byte hat Wert 130, erlaubt 0 bis 127 oder 131 bis 255"}, 0, 0},
          Case{131, 0xF2, {}, 131, 2},
          Case{10, 0x03, {"Adresse 0x0101: Bits 0-3 haben Wert 3, erlaubt 0 bis 2"}, 10, 0}}) {
        std::vector<uint8_t> slot = neu;
        slot[0] = c.diff;
        slot[1] = c.byte1;
        auto* gelesen = Platziere<r500FunkMischer>();
        EXPECT_EQ(r500test::Lies(*gelesen, slot), c.meldungen) << int(c.diff);
        EXPECT_EQ(gelesen->GetDiff().GetWert(), c.diffGelesen);
        EXPECT_EQ(gelesen->GetPos().GetWert(), c.pos);
    }
    std::vector<uint8_t> slot = neu;
    slot[0] = 131;
    auto* minus = Platziere<r500FunkMischer>();
    r500test::Lies(*minus, slot);
    // The byte is a code and not the number of kelvins: 131 reads as -75 K, where a plain signed
    // byte would be -125.
    EXPECT_EQ(minus->GetDiff().GetText().utf8_string(), "-75 K");
}

TEST_F(R500FunkMischer, Documentation)
{
    auto* m = Platziere<r500FunkMischer>();
    m->GetDiff().SetWert(116);
    m->GetPos().SetWert(1);
    const std::string ende = "Ausgangsvariable:\n"
                             "    Mischer:\n"
                             "        Ausgang: Keiner\n"
                             "Modus: Normal\n"
                             "Regeltemperatur:\n"
                             "    T.Reg.Soll: 30 °C\n"
                             "    Differenz: 30 K\n"
                             "Wenn Freig. = Aus, Mischer: Schließen\n";
    const std::string doku = r500test::Doku(*m);
    // The sizes are unsigned, so a shorter text would make the subtraction below wrap and substr
    // throw.
    ASSERT_GE(doku.size(), ende.size());
    EXPECT_EQ(doku.substr(doku.size() - ende.size()), ende) << doku;
    // A set value fed by an input has no fixed number to document, so its row must vanish.
    m->GetSoll().SetQuelle(r500QuelleTyp::Eingang, 2, 0);
    EXPECT_EQ(r500test::Doku(*m).find("T.Reg.Soll"), std::string::npos);
}

TEST_F(R500FunkMischer, DialogDisablesAFedSetValue)
{
    auto* m = Platziere<r500FunkMischer>();
    m->GetSoll().SetQuelle(r500QuelleTyp::Eingang, 2, 0);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgMischer*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_FALSE(dlg->GetSollZeile()->IsEnabled());
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(m));
    EXPECT_EQ(answers.Shown(), 1u);
}

} // namespace
