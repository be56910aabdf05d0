// The hot-water-demand block: its record with the time programs, the
// difference check on reading, what stays out of file and image, the
// documentation and the dialog's coupled differences and time programs.
#include "Rgl500/FunkAnfWW.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/DataZeitProgDlg.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using pelkotest::ExpectAsserts;
using pelkotest::ModalAnswers;

namespace
{

// Empty on purpose: it gives the tests below a suite name of their own on top of the shared
// fixture.
struct R500FunkAnfWW : r500test::FunkFixture {
};

// Pins the bytes of a new block, then the figures of GetRam with more time programs, and last the
// limits of the variable numbers.
TEST_F(R500FunkAnfWW, NewRecordGoldenAndBurnerOutputs)
{
    auto* ww = Platziere<r500FunkAnfWW>();
    std::vector<uint8_t> slot = r500test::Slot(*ww);
    EXPECT_EQ(std::vector<uint8_t>(slot.begin(), slot.begin() + 16),
              (std::vector<uint8_t>{0x22, 0x28, 0x00, 0x28, 0x64, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00,
                                    0x00, 0x32, 0x00, 0x00}));
    // Bytes 16 and 63 are untouched while 64 is written, so the time programs begin at 64; 114 and
    // 127 lie behind their data.
    for (size_t i : {16u, 40u, 63u, 114u, 127u})
        EXPECT_EQ(slot[i], 0xA5) << i;
    EXPECT_EQ(slot[64], 0x00) << "the programs' data";
    ww->GetBrAus().SetAusgang(6, true);
    ww->GetBrAus().SetAusgang(16, true);
    // Two outputs set two bits, 0x20 + 0x04. The bits do not have the numbers of the outputs, so
    // the byte cannot be built by shifting with 6 and 16.
    EXPECT_EQ(r500test::Slot(*ww)[7], 0x24);

    int a = 0, b = 0;
    EXPECT_TRUE(ww->GetRam(a, b));
    EXPECT_EQ(a, 8);
    EXPECT_EQ(b, 30);
    ww->GetZeitProg()->m_AnzZP.SetWert(5);
    ww->GetZeitProg()->m_AnzZF.SetWert(3);
    // Both are cleared first, so the 66 comes from this call alone. It was 30 before the counts of
    // the programs were raised.
    a = b = 0;
    ww->GetRam(a, b);
    EXPECT_EQ(b, 66);

    EXPECT_EQ(ww->GetAV(5)->GetXmlName(), "Spei");
    // Variable 3 exists but is unused, and is returned all the same; a number past the end gives
    // null without an assert.
    EXPECT_EQ(ww->GetAV(3)->GetTyp(), r500AusVarTyp::Unbenutzt);
    EXPECT_EQ(ww->GetAV(6), nullptr);
    EXPECT_EQ(ww->GetEV(4), nullptr);
    // Numbering starts at 1, so 0 is a caller's error that asserts as well as giving null. The
    // capture must be alive before the call.
    ExpectAsserts asserts;
    EXPECT_EQ(ww->GetAV(0), nullptr);
    EXPECT_TRUE(asserts.Saw("r500FunkAnfWW::GetAV"));
}

// Two independent errors in one record bring two messages, so the first does not end the reading.
// The differences are kept as read, 40 and 40, since each is valid by itself. The burner power of
// 10 is outside 20 to 100 and is not taken, which leaves the 100 of a new block.
TEST_F(R500FunkAnfWW, ReadingChecksTheDifferences)
{
    auto* ww = Platziere<r500FunkAnfWW>();
    std::vector<uint8_t> slot = r500test::Slot(*ww);
    slot[2] = 40;
    slot[4] = 10;
    auto* gelesen = Platziere<r500FunkAnfWW>();
    EXPECT_EQ(r500test::Lies(*gelesen, slot),
              (std::vector<std::string>{"Adresse 0x0102: " + gelesen->GetBez().utf8_string() +
                                            ": Diff. Ein nicht kleiner Diff. Aus",
                                        "Adresse 0x0104: Byte hat Wert 10, erlaubt 20 bis 100"}));
    EXPECT_EQ(gelesen->GetDEin().GetWert(), 40);
    EXPECT_EQ(gelesen->GetDAus().GetWert(), 40);
    EXPECT_EQ(gelesen->GetBr().GetWert(), 100);
}

// Once the set value is fed, its own number no longer applies and its line disappears from the
// text.
TEST_F(R500FunkAnfWW, DocumentationLeavesOutAFedSetValue)
{
    auto* ww = Platziere<r500FunkAnfWW>();
    const std::string ende = "Ausgangsvariable:\n"
                             "    Anforderung:\n"
                             "        Ausgang: Keiner\n"
                             "    Br.Leistung:\n"
                             "        Drehz.Ausg.: Keiner\n"
                             "Warmwassertemperatur:\n"
                             "    T.WW.Soll: 50 °C\n";
    std::string doku = r500test::Doku(*ww);
    EXPECT_NE(doku.find(ende), std::string::npos) << doku;
    EXPECT_NE(doku.find("    Diff. Aus: 4.0 K\nBr.Leistung: 100 %\n"), std::string::npos) << doku;
    EXPECT_EQ(doku.find("Anford.Aus"), std::string::npos) << doku;
    ww->GetSoll().SetQuelle(r500QuelleTyp::Eingang, 4, 0);
    doku = r500test::Doku(*ww);
    EXPECT_EQ(doku.find("T.WW.Soll"), std::string::npos) << doku;
}

// Three dialogs are answered: the block's own and, from inside it, the time programs twice. The
// first visit ends with OK and the second with Cancel, so the count chosen first must be the one
// that reaches the block.
TEST_F(R500FunkAnfWW, DialogCouplesTheDifferencesAndTakesThePrograms)
{
    auto* ww = Platziere<r500FunkAnfWW>();
    // Fed before the dialog opens, since this state decides whether its row is enabled.
    ww->GetSoll().SetQuelle(r500QuelleTyp::Eingang, 4, 0);
    ModalAnswers answers;
    answers
        .Then([](wxDialog* d) -> int {
            auto* dlg = dynamic_cast<r500DlgAnfWW*>(d);
            if (!dlg)
                return wxID_CANCEL;
            EXPECT_FALSE(dlg->GetSollZeile()->IsEnabled()) << "fed set value";
            const auto text = [](r500WertJitBox* zeile) {
                return zeile->GetKopie().GetText(zeile->GetAuswahlWert());
            };
            // 4.0 K for "Diff. Ein" while "Diff. Aus" shows 4.0 K.
            r500test::Waehle(*dlg, dlg->GetDEinZeile(), dlg->GetDAusZeile()->GetIndex() + 1,
                             r500DlgAnfWW::IdDEin);
            EXPECT_EQ(text(dlg->GetDEinZeile()), "4.0 K");
            EXPECT_EQ(text(dlg->GetDAusZeile()), "4.1 K");
            r500test::Waehle(*dlg, dlg->GetDAusZeile(), 0, r500DlgAnfWW::IdDAus);
            EXPECT_EQ(text(dlg->GetDEinZeile()), "-90 K");
            wxCommandEvent knopf(wxEVT_BUTTON, r500DlgRahmen::IdZeitProgramme);
            // The event opens the time-program dialog modally, so the second and third answers are
            // used up while this one is still running.
            dlg->ProcessWindowEvent(knopf);
            dlg->ProcessWindowEvent(knopf);
            return wxID_OK;
        })
        .Then([](wxDialog* d) -> int {
            auto* zp = dynamic_cast<r500ZeitProgDlg*>(d);
            // The entries count from 0, so index 4 is a count of 4.
            if (zp)
                zp->GetAnzZPRow()->SetIndex(4);
            return wxID_OK;
        })
        .Then([](wxDialog* d) -> int {
            auto* zp = dynamic_cast<r500ZeitProgDlg*>(d);
            // Chooses 0 and cancels; if the cancelled edit leaked through, the block would end
            // with 0 instead of 4.
            if (zp)
                zp->GetAnzZPRow()->SetIndex(0);
            return wxID_CANCEL;
        });
    EXPECT_TRUE(Bearbeite(ww));
    EXPECT_EQ(answers.Shown(), 3u);
    EXPECT_EQ(ww->GetDEin().GetText().utf8_string(), "-90 K");
    EXPECT_EQ(ww->GetZeitProg()->m_AnzZP.GetWert(), 4) << "the cancelled edit left the copy";
    ASSERT_TRUE(Processor()->CanUndo());
    // The time programs belong to the same undo step as the differences: one call restores the
    // count of 2 and the old "Diff. Ein".
    Processor()->Undo();
    EXPECT_EQ(ww->GetZeitProg()->m_AnzZP.GetWert(), 2);
    EXPECT_EQ(ww->GetDEin().GetWert(), 0);
}

} // namespace
