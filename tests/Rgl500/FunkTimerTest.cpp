// The timer block: its record with mode, retrigger and edge in one byte,
// reading checks, the trigger's use kind by the mode, documentation by
// mode and the dialog's time rows.
#include "Rgl500/FunkTimer.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataEinVarBox.h"
#include "Rgl500/DataWertBox.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ModalAnswers;

namespace
{

// Shares the placing, dialog and undo support of the common fixture. The dialog tests rely on
// Bearbeite to carry the accepted copies back into the block.
struct R500FunkTimer : r500test::FunkFixture {
};

TEST_F(R500FunkTimer, RecordAndModeByte)
{
    auto* t = Platziere<r500FunkTimer>();
    std::vector<uint8_t> slot = r500test::Slot(*t);
    // The record is 13 bytes long; its last byte 0x64 is the duty cycle of 100 % that the
    // documentation test prints. The rest of the slot must keep the filler 0xA5.
    EXPECT_EQ(
        std::vector<uint8_t>(slot.begin(), slot.begin() + 13),
        (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x64}));
    for (size_t i = 13; i < slot.size(); ++i)
        EXPECT_EQ(slot[i], 0xA5) << i;
    EXPECT_EQ(t->GetTrig().GetBenTyp(), r500BenTyp::AusEin);

    t->GetMod().SetWert(r500WertTimerModus::Astabil);
    t->GetRetr().SetWert(1);
    t->GetFlank().SetWert(2);
    t->GetEin().SetWert(251);
    slot = r500test::Slot(*t);
    // 0x2E holds the edge 2 in bits 0-1, the retrigger flag in bit 2 and mode 5 (Astabil) in bits
    // 3-7: 2 + 4 + 5 * 8 = 46.
    EXPECT_EQ(slot[1], 0x2E);
    auto* gelesen = Platziere<r500FunkTimer>();
    EXPECT_TRUE(r500test::Lies(*gelesen, slot).empty());
    EXPECT_EQ(gelesen->GetMod().GetWert(), r500WertTimerModus::Astabil);
    EXPECT_EQ(gelesen->GetRetr().GetWert(), 1);
    EXPECT_EQ(gelesen->GetFlank().GetWert(), 2);
    // 251 is the highest time step the reading accepts. Steps are not proportional to time: 91 is
    // 2.0 Min, 107 is 10 Min and 251 is 48 hours.
    EXPECT_EQ(gelesen->GetEin().GetText().utf8_string(), "48.0 Std");
    // A new block's trigger has the kind AusEin, so reading a record in astable mode must also
    // derive the trigger's kind from that mode.
    EXPECT_EQ(gelesen->GetTrig().GetBenTyp(), r500BenTyp::Unbenutzt);
}

TEST_F(R500FunkTimer, ReadingRefusesTimesAndBitFieldsOutOfRange)
{
    // Each case starts from this untouched record, so exactly one byte is wrong and exactly one
    // message is due.
    const std::vector<uint8_t> neu = r500test::Slot(*Platziere<r500FunkTimer>());
    struct Case {
        size_t offset;
        uint8_t byte;
        const char* meldung;
    };
    // The values sit just past their limits: time step 252 after 251, mode 6 after 5 and edge 3
    // after 2. The two bit-field cases share byte 0x01, and the message names the bits to tell
    // them apart.
    for (const Case& c : {Case{0x00, 252, "Adresse 0x0100: Byte hat Wert 252, erlaubt 0 bis 251"},
                          Case{0x0A, 255, "Adresse 0x010A: Byte hat Wert 255, erlaubt 0 bis 251"},
                          Case{0x01, 6 << 3, "Adresse 0x0101: Bits 3-7 haben Wert 6, erlaubt 0 bis 5"},
                          Case{0x01, 0x03, "Adresse 0x0101: Bits 0-1 haben Wert 3, erlaubt 0 bis 2"}}) {
        std::vector<uint8_t> slot = neu;
        slot[c.offset] = c.byte;
        auto* gelesen = Platziere<r500FunkTimer>();
        EXPECT_EQ(r500test::Lies(*gelesen, slot), (std::vector<std::string>{c.meldung}));
        // Writing the block again compares the complete record at once: a refused value must leave
        // its own field and its neighbours at their defaults.
        EXPECT_EQ(r500test::Slot(*gelesen), neu) << "the values keep their content";
        EXPECT_EQ(gelesen->GetTrig().GetBenTyp(), r500BenTyp::AusEin);
    }
}

TEST_F(R500FunkTimer, DocumentationByMode)
{
    auto* t = Platziere<r500FunkTimer>();
    t->GetEin().SetWert(91);
    t->GetAusg().SetAusgang(3, true);
    std::string doku = r500test::Doku(*t);
    const std::string impuls = "Ausgangsvariable:\n"
                               "    Timerausgang:\n"
                               "        Ausgang: 3\n"
                               "    Inv.Ausgang:\n"
                               "        Ausgang: Keiner\n"
                               "Modus: Impuls\n"
                               "Flanke: Pos/Neg\n"
                               "Retriggern: Nein\n"
                               "Impulszeit: 2.0 Min\n"
                               "Tastverh.: 100 %\n";
    // This check must stay fatal: with a shorter text the unsigned subtraction below would wrap
    // and substr would throw.
    ASSERT_GE(doku.size(), impuls.size());
    EXPECT_EQ(doku.substr(doku.size() - impuls.size()), impuls) << doku;

    t->GetMod().SetWert(r500WertTimerModus::Astabil);
    t->GetAus().SetWert(107);
    // A fed duty cycle has no set value to print, so the text has to end with the two times. Edge
    // and retrigger lines are also gone, as "Impulszeit:" follows the mode directly.
    t->GetVerh().SetQuelle(r500QuelleTyp::Eingang, 4, 0);
    doku = r500test::Doku(*t);
    const std::string astabil = "Modus: Astabil\nImpulszeit:\n    Ein: 2.0 Min\n    Aus: 10 Min\n";
    ASSERT_GE(doku.size(), astabil.size());
    EXPECT_EQ(doku.substr(doku.size() - astabil.size()), astabil) << doku;

    // Mode 2 prints the retrigger line but no edge, and a single time instead of the Ein and Aus
    // pair.
    t->GetMod().SetWert(2);
    doku = r500test::Doku(*t);
    EXPECT_EQ(doku.find("Flanke"), std::string::npos) << doku;
    EXPECT_EQ(doku.find("    Ein:"), std::string::npos) << doku;
    EXPECT_NE(doku.find("Retriggern: Nein\nImpulszeit: 2.0 Min\n"), std::string::npos) << doku;
}

TEST_F(R500FunkTimer, DialogAstableTakesTheOnTimeFromEin)
{
    auto* t = Platziere<r500FunkTimer>();
    // The trigger needs a source here so that its loss on choosing the astable mode can be seen,
    // first in the dialog's copy and after OK in the block.
    t->GetTrig().SetQuelle(r500QuelleTyp::Eingang, 2, 0);
    t->GetEin().SetWert(10);
    t->GetVerh().SetQuelle(r500QuelleTyp::Eingang, 5, 0);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgTimer*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_TRUE(dlg->GetFlanke()->IsEnabled());
        EXPECT_TRUE(dlg->GetDauer()->IsEnabled());
        EXPECT_FALSE(dlg->GetEin()->IsEnabled());
        EXPECT_FALSE(dlg->GetTast()->IsEnabled()) << "a fed duty cycle";
        // The choice swaps the active rows: Dauer gives way to Ein and Aus, while edge, retrigger
        // and the trigger's input box are locked.
        r500test::Waehle(*dlg, dlg->GetModus(), r500WertTimerModus::Astabil, r500DlgTimer::IdModus);
        EXPECT_FALSE(dlg->GetFlanke()->IsEnabled());
        EXPECT_FALSE(dlg->GetRetr()->IsEnabled());
        EXPECT_FALSE(dlg->GetDauer()->IsEnabled());
        EXPECT_TRUE(dlg->GetEin()->IsEnabled());
        EXPECT_TRUE(dlg->GetAus()->IsEnabled());
        EXPECT_FALSE(dlg->GetEinVarBox(1)->IsEnabled());
        EXPECT_FALSE(dlg->GetEinVarBox(1)->GetKopie()->HatQuelle());
        // Dauer and Ein both feed the block's one on-time. Different values in the two rows reveal
        // which one is taken: 20 from Ein, not 50 from the locked Dauer.
        dlg->GetDauer()->SetIndex(50);
        dlg->GetEin()->SetIndex(20);
        dlg->GetAus()->SetIndex(30);
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(t));
    // The expectations inside the answer run only if the dialog opens, so the count proves that
    // they did.
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(t->GetMod().GetWert(), r500WertTimerModus::Astabil);
    EXPECT_EQ(t->GetEin().GetWert(), 20);
    EXPECT_EQ(t->GetAus().GetWert(), 30);
    EXPECT_FALSE(t->GetTrig().HatQuelle());
    EXPECT_EQ(t->GetTrig().GetBenTyp(), r500BenTyp::Unbenutzt);
    EXPECT_TRUE(Processor()->CanUndo());
}

TEST_F(R500FunkTimer, DialogOutsideAstableTakesTheOnTimeFromDauer)
{
    auto* t = Platziere<r500FunkTimer>();
    t->GetMod().SetWert(r500WertTimerModus::Astabil);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgTimer*>(d);
        if (!dlg)
            return wxID_CANCEL;
        // Leaving the astable mode reverses the choice: the on-time becomes 40 from Dauer, and the
        // 20 in Ein is ignored.
        r500test::Waehle(*dlg, dlg->GetModus(), 1, r500DlgTimer::IdModus);
        dlg->GetDauer()->SetIndex(40);
        dlg->GetEin()->SetIndex(20);
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(t));
    EXPECT_EQ(t->GetMod().GetWert(), 1);
    EXPECT_EQ(t->GetEin().GetWert(), 40);
    EXPECT_EQ(t->GetTrig().GetBenTyp(), r500BenTyp::AusEin);
}

} // namespace
