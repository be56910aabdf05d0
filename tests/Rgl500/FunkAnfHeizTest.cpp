// The heating-demand block: its record with the difference byte chosen by
// the switch-off input, the differences checked or raised on reading, the
// set value's use following that input, documentation and the dialog's
// coupled differences.
#include "Rgl500/FunkAnfHeiz.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataWertBox.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ModalAnswers;

namespace
{

// Empty on purpose: it gives the tests below a suite name of their own on top of the shared
// fixture.
struct R500FunkAnfHeiz : r500test::FunkFixture {
};

// Byte 1 of the record serves two values: the demand's difference while the switch-off input is
// not fed, the switch-off difference once it is. Nothing else in the record tells a reader which
// of the two it holds, so writing and reading must both go by that input.
TEST_F(R500FunkAnfHeiz, RecordCarriesTheDifferenceOfTheUsedInput)
{
    auto* a = Platziere<r500FunkAnfHeiz>();
    const std::vector<uint8_t> slot = r500test::Slot(*a);
    // Byte 0 is "Diff. Ein" with 10, which is 1.0 K, and byte 1 is "Diff. Aus" with 90, which is
    // 9.0 K. The block writes these 17 bytes; the loop below shows that the rest of the slot is
    // left alone.
    EXPECT_EQ(std::vector<uint8_t>(slot.begin(), slot.begin() + 17),
              (std::vector<uint8_t>{0x0A, 0x5A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x06,
                                    0x00, 0x01, 0x00, 0x01, 0x00}));
    for (size_t i = 17; i < slot.size(); ++i)
        EXPECT_EQ(slot[i], 0xA5) << i;
    // Changing the switch-off difference has no effect on the record yet: byte 1 keeps 0x5A, the
    // demand's 90, until the input is fed.
    a->GetDAb().SetWert(70);
    EXPECT_EQ(r500test::Slot(*a)[1], 0x5A);
    a->GetAbT().SetQuelle(r500QuelleTyp::Eingang, 3, 0);
    EXPECT_EQ(r500test::Slot(*a)[1], 70);
}

// "Diff. Ein" has to be smaller than "Diff. Aus". When both values come from the record, a wrong
// pair is reported but kept as read; when the demand's difference is not in the record, it is
// adjusted silently.
TEST_F(R500FunkAnfHeiz, ReadingChecksOrRaisesTheDifferences)
{
    const std::string nichtKleiner = "Diff. Ein nicht kleiner Diff. Aus";
    // Without a switch-off temperature the pair is checked and kept.
    auto* ohne = Platziere<r500FunkAnfHeiz>();
    std::vector<uint8_t> slot = r500test::Slot(*ohne);
    // Equal values already break the rule, hence 90 and 90.
    slot[0] = 90;
    slot[1] = 90;
    auto* gelesen = Platziere<r500FunkAnfHeiz>();
    EXPECT_EQ(r500test::Lies(*gelesen, slot),
              (std::vector<std::string>{"Adresse 0x0100: " + gelesen->GetBez().utf8_string() + ": " +
                                        nichtKleiner}));
    EXPECT_EQ(gelesen->GetDEin().GetWert(), 90);
    EXPECT_EQ(gelesen->GetDAnf().GetWert(), 90);
    EXPECT_EQ(gelesen->GetSAb().GetBenTyp(), r500BenTyp::Unbenutzt);
    // 127 is the one byte outside both ranges. It draws the range message alone, without the
    // message about the pair.
    slot[0] = 127;
    EXPECT_EQ(
        r500test::Lies(*Platziere<r500FunkAnfHeiz>(), slot),
        (std::vector<std::string>{"Adresse 0x0100: Byte hat Wert 127, erlaubt 0 bis 126 oder 128 bis 255"}));

    // With one, byte 1 is the switch-off difference and the demand's
    // difference is raised above the switch-on one without a message.
    auto* mit = Platziere<r500FunkAnfHeiz>();
    mit->GetAbT().SetQuelle(r500QuelleTyp::Eingang, 3, 0);
    slot = r500test::Slot(*mit);
    // With the switch-off input fed, byte 1 is the 40 for the switch-off difference and the
    // demand's difference stays at its default of 90. That is not above the 100 read for "Diff.
    // Ein", so it becomes 100 + 1 = 101.
    slot[0] = 100;
    slot[1] = 40;
    gelesen = Platziere<r500FunkAnfHeiz>();
    EXPECT_TRUE(r500test::Lies(*gelesen, slot).empty());
    EXPECT_EQ(gelesen->GetDAb().GetWert(), 40);
    EXPECT_EQ(gelesen->GetDAnf().GetWert(), 101);
    // The scale is not even: 90 reads 9.0 K, but 101 is already 11 K.
    EXPECT_EQ(gelesen->GetDAnf().GetText().utf8_string(), "11 K");
    EXPECT_EQ(gelesen->GetSAb().GetBenTyp(), r500BenTyp::Sollwert);
}

// The use of the switch-off set value follows from whether its input is fed, so a contradictory
// state must not reach the project text nor survive a load.
TEST_F(R500FunkAnfHeiz, ProjectElementSetsTheSetValuesUse)
{
    auto* a = Platziere<r500FunkAnfHeiz>();
    a->GetAbT().SetQuelle(r500QuelleTyp::Eingang, 3, 0);
    // Sets the contradiction deliberately: the input is fed, yet its set value is marked unused.
    a->GetSAb().SetBenTyp(r500BenTyp::Unbenutzt);
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    d2aSmrtPtr<r500Funktion> kopie(static_cast<r500Funktion*>(a->Clone(0)));
    sheet->Append(kopie.Get());
    const std::string text = r500test::SaveText(*sheet);
    EXPECT_EQ(text.find("\"Unb\""), std::string::npos) << text;
    d2aSmrtPtr<d2aCanvasObject> gelesen;
    ASSERT_TRUE(r500test::LoadText(text, gelesen));
    auto* block = wxDynamicCast(gelesen->GetChildObjectList()->front().Get(), r500FunkAnfHeiz);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->GetSAb().GetBenTyp(), r500BenTyp::Sollwert);
    EXPECT_EQ(block->GetAV(2)->GetName(), "Anford.Aus");
    // Output variable 2 is the last one; asking for the next gives null.
    EXPECT_EQ(block->GetAV(3), nullptr);
}

// "Diff. Aus" is printed in one place: under the demand temperature while the switch-off input is
// open, under the switch-off temperature once it is fed. Both texts show 9.0 K because both
// differences start at 90.
TEST_F(R500FunkAnfHeiz, DocumentationShowsOneSwitchOffPart)
{
    auto* a = Platziere<r500FunkAnfHeiz>();
    const std::string ende = "Ausgangsvariable:\n"
                             "    Anforderung:\n"
                             "        Ausgang: Keiner\n"
                             "Anforderungstemperatur:\n"
                             "    T.Anf.Soll: 1 °C\n"
                             "    Diff. Ein: 1.0 K\n"
                             "    Diff. Aus: 9.0 K\n"
                             "Sockeltemperatur:\n"
                             "    T.Anf.Min: 0 °C\n"
                             "Mindestlaufzeit:\n"
                             "    Brenner: 0 Sek\n"
                             "Ökobetrieb:\n"
                             "    Unterdeckung: 0 %\n";
    std::string doku = r500test::Doku(*a);
    // Without this the start position for substr could wrap round and throw on a short text.
    ASSERT_GE(doku.size(), ende.size());
    EXPECT_EQ(doku.substr(doku.size() - ende.size()), ende) << doku;
    // The line breaks on both sides restrict the search to a heading that fills its line, so the
    // input of the same name does not count as a hit.
    EXPECT_EQ(doku.find("\nAbschalttemperatur:\n"), std::string::npos) << "only the input";
    a->GetAbT().SetQuelle(r500QuelleTyp::Eingang, 3, 0);
    // Feeding the set value of the demand removes its "T.Anf.Soll" line, which leaves "Diff. Ein"
    // alone under that heading.
    a->GetSAnf().SetQuelle(r500QuelleTyp::Eingang, 4, 0);
    doku = r500test::Doku(*a);
    EXPECT_NE(doku.find("Anforderungstemperatur:\n    Diff. Ein: 1.0 K\nAbschalttemperatur:\n"
                        "    T.Aus.Soll: 1 °C\n    Diff. Aus: 9.0 K\n"),
              std::string::npos)
        << doku;
}

// Choosing one difference moves the other row as far as needed to keep "Diff. Ein" below "Diff.
// Aus". Both directions are tried, upwards and then down to the ends of the lists.
TEST_F(R500FunkAnfHeiz, DialogKeepsSwitchOnBelowTheDemandsDifference)
{
    auto* a = Platziere<r500FunkAnfHeiz>();
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgAnfHeiz*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_TRUE(dlg->GetDAnfZeile()->IsEnabled());
        EXPECT_FALSE(dlg->GetSAbZeile()->IsEnabled()) << "no switch-off temperature";
        EXPECT_FALSE(dlg->GetDAbZeile()->IsEnabled());
        // 9.0 K for "Diff. Ein" while "Diff. Aus" shows 9.0 K.
        r500test::Waehle(*dlg, dlg->GetDEinZeile(), dlg->GetDAnfZeile()->GetIndex() + 1,
                         r500DlgAnfHeiz::IdDEin);
        EXPECT_EQ(dlg->GetDEinZeile()->GetKopie().GetText(dlg->GetDEinZeile()->GetAuswahlWert()), "9.0 K");
        EXPECT_EQ(dlg->GetDAnfZeile()->GetKopie().GetText(dlg->GetDAnfZeile()->GetAuswahlWert()), "9.1 K");
        // The lowest "Diff. Aus" pulls "Diff. Ein" to its lowest.
        r500test::Waehle(*dlg, dlg->GetDAnfZeile(), 0, r500DlgAnfHeiz::IdDAnf);
        EXPECT_EQ(dlg->GetDEinZeile()->GetKopie().GetText(dlg->GetDEinZeile()->GetAuswahlWert()), "-90 K");
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(a));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(a->GetDEin().GetText().utf8_string(), "-90 K");
    EXPECT_EQ(a->GetDAnf().GetText().utf8_string(), "-85 K");
    EXPECT_TRUE(Processor()->CanUndo());
}

} // namespace
