// The time-switch block: its record around the time programs, the memory
// its programs take, the documentation by set values and blocking input,
// and the dialog's rows following the time programs and the blocking input.
#include "Rgl500/FunkSchaltuhr.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/DataZeitProgDlg.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/panel.h>

using pelkotest::ModalAnswers;

namespace
{

// Tests the time switch, whose record holds fixed fields in front and five time programs from 0x40
// on. Program and window counts decide the memory, and the documentation drops what is not in use.
// In the dialog, the set-value row depends on the time programs and the blocking rows on the
// blocking input. The programs have a dialog of their own, opened from the block's dialog, and its
// result becomes final with the outer OK.
struct R500FunkSchaltuhr : r500test::FunkFixture {
};

TEST_F(R500FunkSchaltuhr, RecordAroundTheTimePrograms)
{
    auto* uhr = Platziere<r500FunkSchaltuhr>();
    const std::vector<uint8_t> satz = r500test::Slot(*uhr);
    EXPECT_EQ(std::vector<uint8_t>(satz.begin(), satz.begin() + 12),
              (std::vector<uint8_t>{0x11, 0x00, 0x00, 0x00, 0x01, 0x05, 0x00, 0x00, 0x3C, 0x00, 0x3C, 0x00}));
    EXPECT_EQ(std::vector<uint8_t>(satz.begin() + 0x0C, satz.begin() + 0x40), std::vector<uint8_t>(52, 0xA5));
    // Each program: no weekdays, then three windows 00:00 - 00:00 at 5 °C.
    const std::vector<uint8_t> programm = {0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x05, 0x00, 0x00, 0x05};
    for (size_t p = 0; p < 5; ++p)
        EXPECT_EQ(
            std::vector<uint8_t>(satz.begin() + 0x40 + 10 * long(p), satz.begin() + 0x4A + 10 * long(p)),
            programm)
            << p;
    // Five programs of 10 bytes end at 0x71, which leaves 14 untouched bytes up to the end of the
    // slot.
    EXPECT_EQ(std::vector<uint8_t>(satz.begin() + 0x72, satz.end()), std::vector<uint8_t>(14, 0xA5));

    struct Fall {
        int programme, fenster, ramB;
    };
    // The memory is 12 + programs * (1 + 3 * windows): 12 + 1 * 4 = 16 and 12 + 5 * 10 = 62.
    // Without a program the window count has no effect and 12 remain.
    for (const Fall& f : {Fall{1, 1, 16}, Fall{5, 3, 62}, Fall{0, 2, 12}}) {
        uhr->GetZeitProg()->m_AnzZP.SetWert(uint8_t(f.programme));
        uhr->GetZeitProg()->m_AnzZF.SetWert(uint8_t(f.fenster));
        int a = 0, b = 0;
        EXPECT_TRUE(uhr->GetRam(a, b));
        EXPECT_EQ(a, 7);
        EXPECT_EQ(b, f.ramB) << f.programme << " x " << f.fenster;
    }
}

TEST_F(R500FunkSchaltuhr, DocumentationBySetValuesAndBlockingInput)
{
    auto* uhr = Platziere<r500FunkSchaltuhr>();
    uhr->GetStat().SetAusgang(4, true);
    std::string doku = r500test::Doku(*uhr);
    EXPECT_NE(doku.find("Ausgangsvariable:\n    Zeitbed. erfüllt:\n        Ausgang: 4\n"), std::string::npos)
        << doku;
    EXPECT_NE(doku.find("ZP1"), std::string::npos) << doku;
    EXPECT_EQ(doku.find("Sollwert wenn ZP"), std::string::npos) << doku;
    EXPECT_EQ(doku.find("Blockadebed."), std::string::npos) << doku;

    uhr->GetZeitProg()->m_MitSollwert.SetWert(1);
    uhr->GetBlock().SetQuelle(r500QuelleTyp::Eingang, 3, 0);
    uhr->GetBlT().SetWert(2);
    uhr->GetZeitProg()->m_AnzZP.SetWert(0);
    doku = r500test::Doku(*uhr);
    // The line breaks on both sides make sure that a complete line is matched, not a part of a
    // longer one.
    EXPECT_NE(doku.find("\nSollwert wenn ZP nicht erfüllt: 5 °C\n"), std::string::npos) << doku;
    // The two durations must follow each other directly. The 2 set as BlT appears as days in the
    // second one.
    EXPECT_NE(doku.find("\nMin.Zeit Blockadebed.: 0 Tage 60 Sek\nBlockierz. Schaltuhr: 2 Tage 60 Sek\n"),
              std::string::npos)
        << doku;
    // With a program count of 0 the heading goes too, instead of standing above an empty list.
    EXPECT_EQ(doku.find("Zeitprogramme"), std::string::npos) << doku;
}

TEST_F(R500FunkSchaltuhr, DialogRowsFollowSetValuesAndBlockingInput)
{
    auto* uhr = Platziere<r500FunkSchaltuhr>();
    ModalAnswers answers;
    // The two answers are nested. The first handler is still running when it opens the program
    // dialog, which the second handler then answers.
    answers
        .Then([](wxDialog* d) -> int {
            auto* dlg = dynamic_cast<r500DlgSchaltuhr*>(d);
            if (!dlg)
                return wxID_CANCEL;
            EXPECT_FALSE(dlg->GetSollZeile()->IsEnabled());
            for (int i = 0; i < 4; ++i)
                EXPECT_FALSE(dlg->GetBlockZeile(i)->IsEnabled()) << i;
            wxCommandEvent knopf(wxEVT_BUTTON, r500DlgRahmen::IdZeitProgramme);
            // Returns after the program dialog has been closed, so the row can be checked directly
            // afterwards.
            dlg->ProcessWindowEvent(knopf);
            EXPECT_TRUE(dlg->GetSollZeile()->IsEnabled()) << "at once after the program dialog";
            return wxID_CANCEL;
        })
        .Then([](wxDialog* d) -> int {
            auto* zp = dynamic_cast<r500ZeitProgDlg*>(d);
            if (zp)
                zp->GetMitSollwertRow()->SetIndex(1);
            return wxID_OK;
        });
    EXPECT_TRUE(Bearbeite(uhr));
    EXPECT_EQ(answers.Shown(), 2u);
    // The OK of the program dialog reached no further than the outer dialog, whose Cancel discards
    // it.
    EXPECT_EQ(uhr->GetZeitProg()->m_MitSollwert.GetWert(), 0) << "cancel keeps the programs";
    EXPECT_FALSE(Processor()->CanUndo());

    // Set directly on the block and not by an edit, so the undo step found at the end comes from
    // the dialog.
    uhr->GetBlock().SetQuelle(r500QuelleTyp::Eingang, 3, 0);
    ModalAnswers zweite;
    zweite.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgSchaltuhr*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_TRUE(dlg->GetBlockZeile(3)->IsEnabled());
        dlg->GetBlockZeile(0)->SetIndex(7);
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(uhr));
    EXPECT_EQ(uhr->GetBedT().GetWert(), 7);
    EXPECT_TRUE(Processor()->CanUndo());
}

TEST_F(R500FunkSchaltuhr, ProgramButtonHeadsTheParameterColumnCentred)
{
    r500DlgSchaltuhr dlg(nullptr);
    wxPanel* seite = dlg.GetPanel(r500DlgFunktion::SeiteParameter);
    // The dialog is not shown here, so the page must be sized and laid out by hand before
    // positions can be measured.
    seite->SetSize(seite->GetBestSize());
    seite->Layout();
    auto* knopf = wxDynamicCast(dlg.FindWindow(r500DlgRahmen::IdZeitProgramme), wxButton);
    ASSERT_TRUE(knopf);
    EXPECT_EQ(knopf->GetLabel().utf8_string(), "Zeitprogramme...");
    wxSizer* spalte = knopf->GetContainingSizer();
    ASSERT_TRUE(spalte);
    const wxRect rahmen(spalte->GetPosition(), spalte->GetSize());
    // A button as wide as its column would count as centred in any case, so the column has to be
    // clearly wider.
    ASSERT_GT(rahmen.width, knopf->GetSize().x + 20) << "the rows are wider than the button";
    const wxRect k = knopf->GetRect();
    // Both rectangles are in the coordinates of the same parent window. The tolerance of 2 pixels
    // takes up the rounding of the halved widths.
    EXPECT_NEAR(k.x + k.width / 2, rahmen.x + rahmen.width / 2, 2) << "centred in its column";
}

} // namespace
