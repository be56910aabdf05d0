// The timer block's dialog under a display: the rows in use and the
// retrigger choices by mode, "E.V." by the time inputs, the time taken back
// from the row the mode uses and the edit as one undo step or none.
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "Rgl700/FunkTimer/FunkTimer.h"

#include <gtest/gtest.h>

namespace
{

using TiTDlgF = r700FunkTimer;
using TiTDlgD = r700DlgTimer;
using FunkTimerDlg = funktest::DlgTest<TiTDlgF, TiTDlgD>;

// One block and one dialog go through three modes in turn, so each check also covers what the
// earlier mode left behind in the rows.
TEST_F(FunkTimerDlg, RowsInUseFollowTheMode)
{
    // EinZ is fed here, so whichever row shows the on time in the current mode reads "E.V."
    // instead of a number.
    TiTDlgF* funk = Neu({TiTDlgF::EinZ});
    funk->GetRetr() = 2;
    std::unique_ptr<TiTDlgD> dlg = Dlg(funk);
    const std::initializer_list<int> zeilen = {TiTDlgD::WFlanke, TiTDlgD::WRetriggern, TiTDlgD::WDauer,
                                               TiTDlgD::WImpEin, TiTDlgD::WImpAus};
    EXPECT_EQ(dlg->GetEnumZeile(TiTDlgD::WRetriggern)->GetChoices().GetCount(), 3u);
    EXPECT_EQ(dlg->GetZeile(TiTDlgD::WRetriggern)->GetValueAsString(), "Stoppen");
    // One digit per entry of zeilen, in that order: flank and retrigger are in use, the duration
    // row is off because its input is fed, and the two pulse rows are off because mode 0 does not
    // use them.
    EXPECT_EQ(funktest::Aktiv(*dlg, zeilen), "11000");
    EXPECT_EQ(dlg->GetZeile(TiTDlgD::WDauer)->GetValueAsString(), "E.V.");
    EXPECT_EQ(dlg->GetZeile(TiTDlgD::WImpAus)->GetValueAsString(), "");

    // Mode 2 offers two retrigger choices, so index 2 ("Stoppen") no longer exists and the row
    // falls back to "Ja".
    funktest::Aendere(*dlg, dlg->GetZeile(TiTDlgD::WModus), long(2));
    EXPECT_EQ(dlg->GetEnumZeile(TiTDlgD::WRetriggern)->GetChoices().GetCount(), 2u);
    EXPECT_EQ(dlg->GetZeile(TiTDlgD::WRetriggern)->GetValueAsString(), "Ja");
    EXPECT_EQ(funktest::Aktiv(*dlg, zeilen), "01000");

    // Mode 5 moves the on time from WDauer to WImpEin: "E.V." moves with it, WDauer goes blank,
    // and the off time is the one row left to edit.
    funktest::Aendere(*dlg, dlg->GetZeile(TiTDlgD::WModus), long(5));
    EXPECT_EQ(funktest::Aktiv(*dlg, zeilen), "00001");
    EXPECT_EQ(dlg->GetZeile(TiTDlgD::WImpEin)->GetValueAsString(), "E.V.");
    EXPECT_EQ(dlg->GetZeile(TiTDlgD::WDauer)->GetValueAsString(), "");
}

TEST_F(FunkTimerDlg, TheTimeComesFromTheRowTheModeUses)
{
    TiTDlgF* funk = Neu();
    // Both time rows are filled in each pass, so reading the wrong one shows: mode 5 must take 7.0
    // as 70, mode 1 must take 3.0 as 30.
    for (const auto& [modus, ein] : {std::pair{5L, 70}, std::pair{1L, 30}}) {
        const auto aendern = [modus = modus](TiTDlgD& dlg) {
            funktest::Aendere(dlg, dlg.GetZeile(TiTDlgD::WModus), modus);
            funktest::Aendere(dlg, dlg.GetZeile(TiTDlgD::WDauer), "3.0");
            funktest::Aendere(dlg, dlg.GetZeile(TiTDlgD::WImpEin), "7.0");
        };
        EXPECT_TRUE(funktest::Edit<TiTDlgD>(*funk, wxID_OK, std::function<void(TiTDlgD&)>(aendern)));
        EXPECT_EQ(funk->GetEin().GetWert(), ein) << modus;
    }
}

TEST_F(FunkTimerDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    TiTDlgF* funk = Neu();
    // Retrigger 2 is valid in the starting mode 0. The edit never touches its row, yet mode 3 must
    // turn it into 1.
    funk->GetRetr() = 2;
    const std::vector<uint8_t> vorher = funktest::Record(*funk, 1008);
    const auto aendern = [](TiTDlgD& dlg) {
        funktest::Aendere(dlg, dlg.GetZeile(TiTDlgD::WModus), long(3));
        funktest::Aendere(dlg, dlg.GetZeile(TiTDlgD::WFgA), long(2));
        funktest::Aendere(dlg, dlg.GetZeile(TiTDlgD::WTastverh), "50.0");
    };
    // Edit returns true on cancel as well, so the unchanged record and the empty undo history are
    // what prove the cancel. It runs before the OK pass, which leaves an undo step behind.
    EXPECT_TRUE(funktest::Edit<TiTDlgD>(*funk, wxID_CANCEL, std::function<void(TiTDlgD&)>(aendern)));
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(funktest::Edit<TiTDlgD>(*funk, wxID_OK, std::function<void(TiTDlgD&)>(aendern)));
    EXPECT_EQ(funk->GetMod().GetWert(), 3);
    EXPECT_EQ(funk->GetRetr().GetWert(), 1);
    EXPECT_EQ(funk->GetFgA().GetWert(), 2);
    EXPECT_EQ(funk->GetEingang(TiTDlgF::Verh).GetWert().GetWert(), 500);
    ASSERT_TRUE(regler->Processor()->CanUndo());
    // A single Undo has to bring back mode, retrigger, release choice and duty cycle together.
    // Comparing the whole record also catches a field not checked by name.
    regler->Processor()->Undo();
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
}

} // namespace
