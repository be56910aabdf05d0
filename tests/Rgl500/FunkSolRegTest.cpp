// The solar-control block: its record, the check of its differences on
// reading, documentation and the dialog's coupled differences.
#include "Rgl500/FunkSolReg.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataWertBox.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ModalAnswers;

namespace
{

// Empty on purpose: TEST_F takes the suite's name from its fixture class, so the shared fixture
// needs a subclass of its own here.
struct R500FunkSolReg : r500test::FunkFixture {
};

TEST_F(R500FunkSolReg, RecordOfANewBlock)
{
    auto* s = Platziere<r500FunkSolReg>();
    const std::vector<uint8_t> slot = r500test::Slot(*s);
    // Values stand in their smallest step: 0x46 is 70 tenths for "Diff. Ein" 7.0 K, 0x28 is 40 for
    // "Diff. Aus" 4.0 K, while the collector limit 0x82 is 130 in whole degrees.
    EXPECT_EQ(std::vector<uint8_t>(slot.begin(), slot.begin() + 18),
              (std::vector<uint8_t>{0x46, 0x28, 0x82, 0x64, 0x46, 0x1E, 0x46, 0x1E, 0x00, 0x00, 0x00, 0x01,
                                    0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
    // The filler has to survive here, which shows that the block writes its first 18 bytes and
    // leaves the rest of the slot alone.
    for (size_t i = 18; i < slot.size(); ++i)
        EXPECT_EQ(slot[i], 0xA5) << i;
    // Outputs are single bits, lowest first and eight to a byte: output 1 is bit 0 of byte 8,
    // output 9 is bit 0 of byte 9. Setting the second keeps the first.
    s->GetSol().SetAusgang(1, true);
    s->GetSol().SetAusgang(9, true);
    const std::vector<uint8_t> voll = r500test::Slot(*s);
    EXPECT_EQ(voll[8], 0x01);
    EXPECT_EQ(voll[9], 0x01);
}

TEST_F(R500FunkSolReg, ReadingChecksTheDifferences)
{
    const std::vector<uint8_t> neu = r500test::Slot(*Platziere<r500FunkSolReg>());
    struct Case {
        uint8_t ein, aus;
        bool meldung;
    };
    // Equal differences are already refused. 0 against 255 passes although the raw byte is
    // smaller, which fits a signed reading where 255 is -1, so the check must not compare raw
    // bytes.
    for (const Case& c : {Case{40, 40, true}, Case{41, 40, false}, Case{0, 255, false}}) {
        std::vector<uint8_t> slot = neu;
        slot[0] = c.ein;
        slot[1] = c.aus;
        auto* gelesen = Platziere<r500FunkSolReg>();
        const std::vector<std::string> erwartet =
            c.meldung ? std::vector<std::string>{"Adresse 0x0100: " + gelesen->GetBez().utf8_string() +
                                                 ": Diff. Ein nicht größer Diff. Aus"}
                      : std::vector<std::string>{};
        EXPECT_EQ(r500test::Lies(*gelesen, slot), erwartet) << int(c.ein) << " " << int(c.aus);
        // The message only reports: both values are taken as read, even for the pair 40/40.
        EXPECT_EQ(gelesen->GetDKRE().GetWert(), c.ein);
        EXPECT_EQ(gelesen->GetDKRA().GetWert(), c.aus);
    }
    // The pair is checked right after its two bytes, before the next value.
    std::vector<uint8_t> slot = neu;
    slot[0] = slot[1] = 40;
    slot[2] = 255;
    auto* folge = Platziere<r500FunkSolReg>();
    const std::vector<std::string> meldungen = r500test::Lies(*folge, slot);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0],
              "Adresse 0x0100: " + folge->GetBez().utf8_string() + ": Diff. Ein nicht größer Diff. Aus");
    // A find from the end limited to position 0 tests for a prefix, so the rest of the message
    // stays open.
    EXPECT_EQ(meldungen[1].rfind("Adresse 0x0102: Byte hat Wert 255", 0), 0u) << meldungen[1];
    slot = neu;
    // 128 is the one byte value refused for a difference. No message about the pair follows it.
    slot[0] = 128;
    EXPECT_EQ(
        r500test::Lies(*Platziere<r500FunkSolReg>(), slot),
        (std::vector<std::string>{"Adresse 0x0100: Byte hat Wert 128, erlaubt 0 bis 127 oder 129 bis 255"}));
}

TEST_F(R500FunkSolReg, DocumentationShowsTheLimitationOnlyWhenFed)
{
    auto* s = Platziere<r500FunkSolReg>();
    const std::string ende = "Ausgangsvariable:\n"
                             "    Solarkreis:\n"
                             "        Ausgang: Keiner\n"
                             "Kollektortemperatur:\n"
                             "    T.Koll.Max: 130 °C\n"
                             "    Hysterese: 10 K\n"
                             "Referenztemperatur:\n"
                             "    T.Ref.Max: 70 °C\n"
                             "    Hysterese: 3.0 K\n"
                             "Differenz Koll. - Ref.:\n"
                             "    Diff. Ein: 7.0 K\n"
                             "    Diff. Aus: 4.0 K\n";
    std::string doku = r500test::Doku(*s);
    ASSERT_GE(doku.size(), ende.size());
    // Comparing the end of the text also proves that no limitation section follows the differences
    // while its sensor has no source.
    EXPECT_EQ(doku.substr(doku.size() - ende.size()), ende) << doku;
    s->GetBeg().SetQuelle(r500QuelleTyp::Eingang, 5, 0);
    doku = r500test::Doku(*s);
    EXPECT_NE(doku.find("\nBegrenzungstemperatur:\n    T.Beg.Max: 70 °C\n    Hysterese: 3.0 K\n"),
              std::string::npos)
        << doku;
    EXPECT_EQ(doku.find("Max. Begr."), std::string::npos);
}

TEST_F(R500FunkSolReg, DialogKeepsTheSwitchOnDifferenceAbove)
{
    auto* s = Platziere<r500FunkSolReg>();
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgSolReg*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_FALSE(dlg->GetBTMaxZeile()->IsEnabled()) << "no limitation sensor";
        EXPECT_FALSE(dlg->GetBTMHyZeile()->IsEnabled());
        const int aus = dlg->GetDKRAZeile()->GetIndex();
        // Choosing "Ein" four steps below "Aus" must pull "Aus" down to the same index. Equal
        // indices are in order here, because the value behind "Ein" is then still the larger one,
        // as the check after the dialog confirms.
        r500test::Waehle(*dlg, dlg->GetDKREZeile(), aus - 4, r500DlgSolReg::IdDKRE);
        EXPECT_EQ(dlg->GetDKRAZeile()->GetIndex(), aus - 4);
        const int ein = dlg->GetDKREZeile()->GetIndex();
        // The other direction: raising "Aus" by six takes "Ein" along, so both rows end two steps
        // above where "Aus" began.
        r500test::Waehle(*dlg, dlg->GetDKRAZeile(), ein + 6, r500DlgSolReg::IdDKRA);
        EXPECT_EQ(dlg->GetDKREZeile()->GetIndex(), ein + 6);
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(s));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_GT(s->GetDKRE().GetZahl(), s->GetDKRA().GetZahl());
    EXPECT_TRUE(Processor()->CanUndo());
}

} // namespace
