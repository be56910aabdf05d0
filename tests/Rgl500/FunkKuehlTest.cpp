// The cooling block: its record, the check of its differences on reading,
// documentation and the dialog that couples the differences.
#include "Rgl500/FunkKuehl.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataWertBox.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ModalAnswers;

namespace
{

// Each test places a fresh cooling block, writes it out as record bytes, reads bytes back into
// another block or opens its dialog, and compares the result with fixed bytes, messages or text.
// The reading tests start from the record of a new block and change only the bytes under test, so
// the rest stays valid and adds no messages.
struct R500FunkKuehl : r500test::FunkFixture {
};

TEST_F(R500FunkKuehl, RecordOfANewBlock)
{
    auto* k = Platziere<r500FunkKuehl>();
    const std::vector<uint8_t> slot = r500test::Slot(*k);
    // Differences are stored in tenths of a kelvin and times in steps of ten minutes. 0x32 is 50
    // and reads as 5.0 K, 0x24 is 36 steps or 06:00, 0x0F is the control value 15 and 0x5A the
    // maximum of 90 °C.
    EXPECT_EQ(std::vector<uint8_t>(slot.begin(), slot.begin() + 0x0E),
              (std::vector<uint8_t>{0x32, 0x00, 0x00, 0x24, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                                    0x00, 0x5A}));
    // The block owns only the first 14 bytes; any other value written behind them shows up here.
    for (size_t i = 0x0E; i < slot.size(); ++i)
        EXPECT_EQ(slot[i], 0xA5) << i;
    // Output 9 is bit 8 of a mask stored low byte first, so byte 0x05 stays 0 and byte 0x06
    // becomes 1.
    k->GetKuehl().SetAusgang(9, true);
    k->GetStGr().SetAusgang(16, true);
    k->GetMax().SetQuelle(r500QuelleTyp::Eingang, 4, 0);
    const std::vector<uint8_t> voll = r500test::Slot(*k);
    EXPECT_EQ(voll[0x05], 0x00);
    EXPECT_EQ(voll[0x06], 0x01);
    EXPECT_EQ(voll[0x07], 0x20);
    EXPECT_EQ(voll[0x0C], 0x01);
    EXPECT_EQ(voll[0x0D], 0x04) << "the source in place of the value";
}

TEST_F(R500FunkKuehl, ReadingChecksTheDifferences)
{
    auto* k = Platziere<r500FunkKuehl>();
    std::vector<uint8_t> slot = r500test::Slot(*k);
    struct Case {
        uint8_t ein, aus;
        std::vector<std::string> meldungen;
        uint8_t einGelesen, ausGelesen;
    };
    const std::string diff =
        "Adresse 0x0100: " + k->GetBez().utf8_string() + ": Diff. Ein nicht größer Diff. Aus";
    // Equal differences are reported but kept as read. A switch-on byte of 128 is rejected and
    // leaves the default 0x32, which is above 0, so no second message follows. For the switch-off,
    // 128 is a legal value that lies below every normal difference.
    for (const Case& c : {Case{0x00, 0x00, {diff}, 0x00, 0x00},
                          Case{0x80,
                               0x00,
                               {"Adresse 0x0100: Byte hat Wert 128, erlaubt 0 bis 127 oder 129 bis 255"},
                               0x32,
                               0x00},
                          Case{0x00, 0x80, {}, 0x00, 0x80}, Case{0x32, 0x14, {}, 0x32, 0x14}}) {
        slot[0x00] = c.ein;
        slot[0x01] = c.aus;
        auto* gelesen = Platziere<r500FunkKuehl>();
        EXPECT_EQ(r500test::Lies(*gelesen, slot), c.meldungen) << int(c.ein) << " " << int(c.aus);
        EXPECT_EQ(gelesen->GetDEin().GetWert(), c.einGelesen);
        EXPECT_EQ(gelesen->GetDAus().GetWert(), c.ausGelesen);
    }
    // The pair is checked right after its two bytes, before the window.
    std::vector<uint8_t> folge = slot;
    folge[0x00] = folge[0x01] = 0x00;
    folge[0x02] = 200;
    auto* gelesen = Platziere<r500FunkKuehl>();
    EXPECT_EQ(r500test::Lies(*gelesen, folge),
              (std::vector<std::string>{diff, "Adresse 0x0102: Byte hat Wert 200, erlaubt 0 bis 143"}));
    auto* minus = Platziere<r500FunkKuehl>();
    // The switch-off byte 128 does not follow the tenths scale; it stands for -90 K.
    slot[0x01] = 0x80;
    r500test::Lies(*minus, slot);
    EXPECT_EQ(minus->GetDAus().GetText().utf8_string(), "-90 K");
}

TEST_F(R500FunkKuehl, Documentation)
{
    auto* k = Platziere<r500FunkKuehl>();
    // 108 steps of ten minutes are 1080 minutes, the 18:00 expected below.
    k->GetZEin().SetWert(108);
    const std::string ende = "Ausgangsvariable:\n"
                             "    Stellgröße:\n"
                             "        Drehz.Ausg.: Keiner\n"
                             "    Kühlung:\n"
                             "        Ausgang: Keiner\n"
                             "Zeitfenster:\n"
                             "    18:00 Uhr - 06:00 Uhr\n"
                             "Referenztemperatur:\n"
                             "    T.Ref.Max: 90 °C\n"
                             "    Diff. Ein: 5.0 K\n"
                             "    Diff. Aus: 0.0 K\n"
                             "Stellgröße: 15\n";
    const std::string doku = r500test::Doku(*k);
    // Without this check a shorter text would make the unsigned subtraction wrap, and substr would
    // throw.
    ASSERT_GE(doku.size(), ende.size());
    EXPECT_EQ(doku.substr(doku.size() - ende.size()), ende) << doku;
    // Once an input feeds the maximum, the set value has no meaning and its line must vanish.
    k->GetMax().SetQuelle(r500QuelleTyp::Eingang, 2, 0);
    EXPECT_EQ(r500test::Doku(*k).find("T.Ref.Max"), std::string::npos);
}

TEST_F(R500FunkKuehl, DialogCouplesTheDifferencesBothWays)
{
    auto* k = Platziere<r500FunkKuehl>();
    k->GetMax().SetQuelle(r500QuelleTyp::Eingang, 2, 0);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgKuehl*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_FALSE(dlg->GetMaxZeile()->IsEnabled()) << "a fed maximum has no set value";
        const int ein = dlg->GetDEinZeile()->GetIndex();
        // Lowering "Diff. Ein" below "Diff. Aus" pulls "Diff. Aus" down.
        r500test::Waehle(*dlg, dlg->GetDAusZeile(), ein - 3, r500DlgKuehl::IdDAus);
        r500test::Waehle(*dlg, dlg->GetDEinZeile(), ein - 10, r500DlgKuehl::IdDEin);
        EXPECT_EQ(dlg->GetDAusZeile()->GetIndex(), ein - 10);
        // Raising "Diff. Aus" above "Diff. Ein" pulls "Diff. Ein" up.
        r500test::Waehle(*dlg, dlg->GetDAusZeile(), ein + 5, r500DlgKuehl::IdDAus);
        EXPECT_EQ(dlg->GetDEinZeile()->GetIndex(), ein + 5);
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(k));
    // The expectations inside the handler count only if it ran, which this confirms.
    EXPECT_EQ(answers.Shown(), 1u);
    // Equal rows in the two boxes are not equal values: the switch-off list lies one step of 0.1 K
    // lower. Row ein + 5 is 5.5 K for switching on and 5.4 K for switching off, so a pair pulled
    // to the same row still keeps the strict order that reading demands.
    EXPECT_GT(k->GetDEin().GetZahl(), k->GetDAus().GetZahl());
    EXPECT_EQ(k->GetDEin().GetText().utf8_string(), "5.5 K");
    EXPECT_EQ(k->GetDAus().GetText().utf8_string(), "5.4 K");
}

} // namespace
