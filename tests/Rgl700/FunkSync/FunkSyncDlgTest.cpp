// The synchronisation block's dialog under a display: a mode change
// re-units, resets and relabels every window row, and the edit is one undo
// step or none.
#include "FunkBlockTestSupport.h"
#include "Rgl700/FunkSync/FunkSync.h"

#include <gtest/gtest.h>

namespace
{

using SyTDlgF = r700FunkSync;
using SyTDlgD = r700DlgSync;
using FunkSyncDlg = funktest::DlgTest<SyTDlgF, SyTDlgD>;

TEST_F(FunkSyncDlg, ModeChangeResetsAndRelabelsTheWindows)
{
    std::unique_ptr<SyTDlgD> dlg = Dlg(Neu());
    EXPECT_EQ(dlg->GetZeile(SyTDlgD::Von(0))->GetLabel(), "von Minute");
    // Mode 2 comes before mode 1 on purpose: it leaves the raw value 1 in the windows, which mode
    // 1 would show as one minute past midnight if the change did not reset them.
    for (const auto& [modus, wert, von, bis] :
         {std::tuple{2L, "1", "von Tag", "bis Tag"}, std::tuple{1L, "00:00", "von", "bis"}}) {
        funktest::Aendere(*dlg, dlg->GetZeile(SyTDlgD::WMod), modus);
        // Runs over all windows, so a row left out of the reset or the relabelling is found by its
        // number.
        for (int i = 0; i < SyTDlgF::AnzZF; ++i) {
            EXPECT_EQ(dlg->GetZeile(SyTDlgD::Von(i))->GetValueAsString(), wert) << modus << " " << i;
            EXPECT_EQ(dlg->GetZeile(SyTDlgD::Bis(i))->GetValueAsString(), wert) << modus << " " << i;
            EXPECT_EQ(dlg->GetZeile(SyTDlgD::Von(i))->GetLabel(), von);
            EXPECT_EQ(dlg->GetZeile(SyTDlgD::Bis(i))->GetLabel(), bis);
        }
    }
}

TEST_F(FunkSyncDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    SyTDlgF* funk = Neu();
    const std::vector<uint8_t> vorher = funktest::Record(*funk, 1008);
    // The mode is changed first because that resets the windows; a time entered before it would be
    // lost.
    const auto aendern = [](SyTDlgD& dlg) {
        funktest::Aendere(dlg, dlg.GetZeile(SyTDlgD::WMod), long(1));
        funktest::Aendere(dlg, dlg.GetZeile(SyTDlgD::WEinm), long(1));
        funktest::Aendere(dlg, dlg.GetZeile(SyTDlgD::Von(3)), "06:30");
    };
    // Cancel must leave both the image and the history untouched, and is tried before OK fills the
    // history.
    EXPECT_TRUE(funktest::Edit<SyTDlgD>(*funk, wxID_CANCEL, std::function<void(SyTDlgD&)>(aendern)));
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(funktest::Edit<SyTDlgD>(*funk, wxID_OK, std::function<void(SyTDlgD&)>(aendern)));
    EXPECT_EQ(funk->GetMod().GetWert(), 1);
    EXPECT_EQ(funk->GetEinm().GetWert(), 1);
    // Times are kept as minutes of the day: 6 * 60 + 30 = 390.
    EXPECT_EQ(funk->GetEin(3).GetWert(), 390);
    EXPECT_EQ(funk->GetEin(3).GetEinheit(), Einheit(Einheit::Uhr));
    ASSERT_TRUE(regler->Processor()->CanUndo());
    // One undo brings back mode, single parameter and all windows together.
    regler->Processor()->Undo();
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
}

} // namespace
