// The counter block: its record with the four copies of the reading and
// the pair rule on reading, the input count, the project element's number
// elements, documentation by mode and the dialog's reading fields.
#include "Rgl500/FunkZaehler.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataWertBox.h"
#include "TestSupport.h"

#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtest/gtest.h>

#include <regex>

using pelkotest::ModalAnswers;

namespace
{

// Gives the counter tests a name and the common fixture of their own. As above, blocks are placed
// with Platziere and compared through r500test::Slot, r500test::Lies and the project text.
struct R500FunkZaehler : r500test::FunkFixture {
};

// Writes one copy of the reading as it stands in the record: the minutes byte, then the hours low
// byte first. 1000 hours are 0x03E8 and become 0xE8, 0x03. The other copies are left alone, so a
// test can make them disagree.
void SetzeKopie(std::vector<uint8_t>& slot, size_t kopie, uint8_t minuten, uint16_t stunden)
{
    const size_t at = size_t(r500FunkZaehler::Kopien[kopie]);
    slot[at] = minuten;
    slot[at + 1] = uint8_t(stunden & 0xFF);
    slot[at + 2] = uint8_t(stunden >> 8);
}

TEST_F(R500FunkZaehler, RecordOfANewAndAChangedBlock)
{
    auto* z = Platziere<r500FunkZaehler>();
    std::vector<uint8_t> slot = r500test::Slot(*z);
    // Byte 0 is the number of inputs and byte 6 the divider, both 1 in a new block.
    EXPECT_EQ(std::vector<uint8_t>(slot.begin(), slot.begin() + 7),
              (std::vector<uint8_t>{0x01, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01}));
    for (const int32_t kopie : r500FunkZaehler::Kopien)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(slot[size_t(kopie + i)], 0x00) << kopie;
    // Samples of places outside the head and the copies, which would change if a field were
    // written too far.
    EXPECT_EQ(slot[0x07], 0xA5);
    EXPECT_EQ(slot[0x4C], 0xA5);
    EXPECT_EQ(slot[0x53], 0xA5);

    z->GetRes().SetWert(1);
    z->GetStImp().SetWert(r500ModusZaehler::Impulse);
    z->SetStand(0x1234, 0x56);
    slot = r500test::Slot(*z);
    // Resolution and mode share byte 1, which was 0 in the new block, so writing one must not wipe
    // out the other.
    EXPECT_EQ(slot[1], 0x81);
    // One of the four copies: 0x56 minutes, then 0x1234 hours with the low byte first.
    EXPECT_EQ(std::vector<uint8_t>(slot.begin() + 0x78, slot.begin() + 0x7B),
              (std::vector<uint8_t>{0x56, 0x34, 0x12}));
    auto* gelesen = Platziere<r500FunkZaehler>();
    EXPECT_TRUE(r500test::Lies(*gelesen, slot).empty());
    EXPECT_EQ(gelesen->GetRes().GetWert(), 1);
    // Comparing the whole record of the block read back covers the mode, the reading and all four
    // copies at once.
    EXPECT_EQ(r500test::Slot(*gelesen), slot);
}

// The first two copies form one pair and the last two another. A pair is valid when its halves
// agree in hours and minutes. Of two valid pairs the one with more hours wins, wherever it stands:
// 1001 h 15 min beats 1000 h 30 min. A broken pair loses even to a lower reading, and with both
// broken the reading stays at 0.
TEST_F(R500FunkZaehler, ReadingTakesTheHigherValidPair)
{
    const std::vector<uint8_t> neu = r500test::Slot(*Platziere<r500FunkZaehler>());
    struct Kopie {
        uint8_t minuten;
        uint16_t stunden;
    };
    struct Case {
        std::array<Kopie, 4> kopien;
        int32_t stunden, minuten;
    };
    for (const Case& c : {Case{{{{30, 1000}, {30, 1000}, {15, 1001}, {15, 1001}}}, 1001, 15},
                          Case{{{{15, 1001}, {15, 1001}, {30, 1000}, {30, 1000}}}, 1001, 15},
                          Case{{{{30, 1000}, {31, 1000}, {10, 5}, {10, 5}}}, 5, 10},
                          Case{{{{10, 5}, {10, 5}, {30, 1000}, {30, 1001}}}, 5, 10},
                          Case{{{{1, 2}, {1, 3}, {4, 5}, {5, 5}}}, 0, 0}}) {
        std::vector<uint8_t> slot = neu;
        for (size_t i = 0; i < 4; ++i)
            SetzeKopie(slot, i, c.kopien[i].minuten, c.kopien[i].stunden);
        auto* gelesen = Platziere<r500FunkZaehler>();
        // Pairs that disagree are passed over without an error, even when neither can be used.
        EXPECT_TRUE(r500test::Lies(*gelesen, slot).empty());
        EXPECT_EQ(gelesen->GetStunden(), c.stunden);
        EXPECT_EQ(gelesen->GetMinuten(), c.minuten);
    }
}

TEST_F(R500FunkZaehler, ReadingChecksAndCountsTheInputs)
{
    std::vector<uint8_t> slot = r500test::Slot(*Platziere<r500FunkZaehler>());
    // 6 is within the allowed range, so it is accepted without an error, but the block then counts
    // its own inputs anew and arrives at 1.
    slot[0] = 6;
    auto* gelesen = Platziere<r500FunkZaehler>();
    EXPECT_TRUE(r500test::Lies(*gelesen, slot).empty());
    EXPECT_EQ(gelesen->GetAnz().GetWert(), 1) << "no counting input has a source";
    // Both bytes are just outside their ranges. The second message shows that reading goes on
    // after the first error, and the divider keeps its default 1.
    slot[0] = 7;
    slot[6] = 0;
    auto* falsch = Platziere<r500FunkZaehler>();
    EXPECT_EQ(r500test::Lies(*falsch, slot),
              (std::vector<std::string>{"Adresse 0x0100: Byte hat Wert 7, erlaubt 0 bis 6",
                                        "Adresse 0x0106: Byte hat Wert 0, erlaubt 1 bis 250"}));
    EXPECT_EQ(falsch->GetTeil().GetWert(), 1);

    auto* z = Platziere<r500FunkZaehler>();
    // A single source at input 4 gives a count of 4, not 1: the count reaches up to the highest
    // input in use and includes the unused ones below it.
    z->GetEingang(4).SetQuelle(r500QuelleTyp::Eingang, 2, 0);
    z->AnzUpdate();
    EXPECT_EQ(z->GetAnz().GetWert(), 4);
    int a = 0, b = 0;
    EXPECT_TRUE(z->GetRam(a, b));
    EXPECT_EQ(b, 15);
}

TEST_F(R500FunkZaehler, ProjectElementKeepsTheReading)
{
    auto* z = Platziere<r500FunkZaehler>();
    z->SetStand(4711, 42);
    z->GetRes().SetWert(1);
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    sheet->Append(static_cast<r500Funktion*>(z->Clone(0)));
    const std::string text = r500test::SaveText(*sheet);
    EXPECT_NE(text.find("<int zae_std=\"4711\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("<int zae_min=\"42\"/>"), std::string::npos) << text;

    // Hours must fit 16 bits and minutes one byte. A value outside becomes 0 without stopping the
    // load, and each is judged alone: with "7" and "256" the hours stay 7 while the minutes fall
    // to 0.
    struct Case {
        std::string std, min;
        int32_t stunden, minuten;
    };
    for (const Case& c : {Case{"4711", "42", 4711, 42}, Case{"65536", "-1", 0, 0}, Case{"7", "256", 7, 0}}) {
        std::string geaendert =
            std::regex_replace(text, std::regex("zae_std=\"4711\""), "zae_std=\"" + c.std + "\"");
        geaendert = std::regex_replace(geaendert, std::regex("zae_min=\"42\""), "zae_min=\"" + c.min + "\"");
        // Holds the loaded sheet, and with it the block looked at below, until the end of this
        // pass.
        d2aSmrtPtr<d2aCanvasObject> read;
        ASSERT_TRUE(r500test::LoadText(geaendert, read)) << c.std;
        auto* gelesen = dynamic_cast<r500FunkZaehler*>(read->GetChildObjectList()->front().Get());
        ASSERT_TRUE(gelesen);
        EXPECT_EQ(gelesen->GetStunden(), c.stunden) << c.std;
        EXPECT_EQ(gelesen->GetMinuten(), c.minuten) << c.min;
        EXPECT_EQ(gelesen->GetRes().GetWert(), 1);
    }
    // A missing element is treated more strictly than a bad number: without the minutes the whole
    // text fails to load.
    const std::string ohne = std::regex_replace(text, std::regex("<int zae_min=\"42\"/>"), "");
    d2aSmrtPtr<d2aCanvasObject> read;
    EXPECT_FALSE(r500test::LoadText(ohne, read));
}

TEST_F(R500FunkZaehler, DocumentationByMode)
{
    auto* z = Platziere<r500FunkZaehler>();
    z->SetStand(12, 34);
    std::string doku = r500test::Doku(*z);
    EXPECT_EQ(doku.find("Ausgangsvariable"), std::string::npos) << doku;
    const std::string stunden = "Modus: Betriebsstdz.\nBetriebsdauer: 12 Std 34 Min\n";
    // Needed before the substring is taken, as the unsigned subtraction would wrap for a text
    // shorter than the ending.
    ASSERT_GE(doku.size(), stunden.size());
    EXPECT_EQ(doku.substr(doku.size() - stunden.size()), stunden) << doku;
    EXPECT_NE(doku.find("    Eingangsvariable 6:\n"), std::string::npos) << doku;

    z->GetStImp().SetWert(r500ModusZaehler::Impulse);
    z->GetTeil().SetWert(25);
    // The largest 16-bit reading. In pulse mode the hours value is printed as the number of
    // pulses, the divider is added and the minutes are left out.
    z->SetStand(65535, 0);
    doku = r500test::Doku(*z);
    const std::string impulse = "Modus: Impulszähler\nTeiler: 25\nImpulse: 65535 Imp\n";
    ASSERT_GE(doku.size(), impulse.size());
    EXPECT_EQ(doku.substr(doku.size() - impulse.size()), impulse) << doku;
}

TEST_F(R500FunkZaehler, DialogSwitchesToPulsesAndValidatesItsFields)
{
    auto* z = Platziere<r500FunkZaehler>();
    z->SetStand(100, 20);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgZaehler*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_EQ(dlg->GetStundenFeld()->GetValue(), "100");
        EXPECT_EQ(dlg->GetMinutenFeld()->GetValue(), "20");
        // The divider belongs to the pulse mode and is locked while the block counts hours.
        EXPECT_FALSE(dlg->GetTeiler()->IsEnabled());
        EXPECT_TRUE(dlg->GetMinutenFeld()->IsShown());
        dlg->GetMinutenFeld()->ChangeValue("75");
        EXPECT_FALSE(dlg->Pruefe());
        // The switch to pulses would hide a minutes text the field does not
        // take: it is refused with the field's message, the mode and the
        // text stay for the user to mend, never replaced by 0.
        const auto impulse = [dlg] {
            // Selecting a radio button from code sends no event, so the click that makes the
            // dialog switch is sent by hand.
            dlg->GetModus()->GetButton(1)->SetValue(true);
            wxCommandEvent klick(wxEVT_RADIOBUTTON, r500DlgZaehler::IdImpulse);
            dlg->ProcessWindowEvent(klick);
        };
        impulse();
        EXPECT_EQ(dlg->GetMinutenFeld()->GetValue(), "75");
        EXPECT_TRUE(dlg->GetMinutenFeld()->IsShown());
        EXPECT_TRUE(dlg->GetModus()->GetButton(0)->GetValue()) << "the mode changed over a refused text";
        EXPECT_FALSE(dlg->GetTeiler()->IsEnabled());
        // With a valid minutes text the same click now goes through. The field is hidden but keeps
        // its 45, which OK later takes over into the block.
        dlg->GetMinutenFeld()->ChangeValue("45");
        impulse();
        EXPECT_EQ(dlg->GetMinutenFeld()->GetValue(), "45");
        EXPECT_FALSE(dlg->GetMinutenFeld()->IsShown());
        EXPECT_TRUE(dlg->GetTeiler()->IsEnabled());
        EXPECT_EQ(dlg->GetStandBox()->GetStaticBox()->GetLabel(), "Impulse");
        EXPECT_EQ(dlg->GetEinheit()->GetLabel(), "Imp");
        // A text the pulses field does not take stops OK with its message;
        // it is never dropped at the take-over.
        for (const char* refused : {"65536", "+5", "5 ", "x"}) {
            // One past the 16-bit limit, a sign, a trailing blank and a letter: the field takes
            // plain digits up to 65535.
            dlg->GetStundenFeld()->ChangeValue(refused);
            EXPECT_FALSE(dlg->Pruefe()) << refused;
        }
        dlg->GetStundenFeld()->ChangeValue("65535");
        EXPECT_TRUE(dlg->Pruefe());
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(z));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_TRUE(z->IstImpulsZaehler());
    EXPECT_EQ(z->GetStunden(), 65535);
    // The minutes survive in pulse mode although that mode shows them neither in the dialog nor in
    // the documentation.
    EXPECT_EQ(z->GetMinuten(), 45);
    EXPECT_TRUE(Processor()->CanUndo());
}

} // namespace
