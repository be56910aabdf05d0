// The blind block's dialog under a display: the slat rows following
// "Lamellen", "E.V." for a fed return time kept through OK, the closing
// conditions' choices and the edit as one undo step or none.
#include "FunkBlockTestSupport.h"
#include "Rgl700/FunkJalousie/FunkJalousie.h"

#include <gtest/gtest.h>

namespace
{

using JaTDlgF = r700FunkJalousie;
using JaTDlgD = r700DlgJalousie;
using FunkJalousieDlg = funktest::DlgTest<JaTDlgF, JaTDlgD>;

TEST_F(FunkJalousieDlg, SlatRowsFollowLamellen)
{
    JaTDlgF* funk = Neu();
    // Set before the dialog is built, so the first checks show the state from opening and the
    // later ones the reaction to a change.
    funk->GetLam() = 0;
    std::unique_ptr<JaTDlgD> dlg = Dlg(funk);
    const std::initializer_list<int> lamellen = {JaTDlgD::WLammellenZt, JaTDlgD::WTotztLamelle,
                                                 JaTDlgD::WLamWaagrBei, JaTDlgD::WHandNeigung};
    EXPECT_EQ(funktest::Aktiv(*dlg, lamellen), "0000");
    // A disabled row shows blank but keeps its value: "1.0" is back as soon as the slats are
    // switched on.
    EXPECT_EQ(dlg->GetZeile(JaTDlgD::WLammellenZt)->GetValueAsString(), "");
    funktest::Aendere(*dlg, dlg->GetZeile(JaTDlgD::WLam), long(1));
    EXPECT_EQ(funktest::Aktiv(*dlg, lamellen), "1111");
    EXPECT_EQ(dlg->GetZeile(JaTDlgD::WLammellenZt)->GetValueAsString(), "1.0");
    EXPECT_EQ(dlg->GetEnumZeile(JaTDlgD::WWennSicherh)->GetChoices().GetCount(), 3u);
    EXPECT_EQ(dlg->GetZeile(JaTDlgD::WFgAus)->GetValueAsString(), "Unverändert");
    EXPECT_EQ(dlg->GetZeile(JaTDlgD::WWennSicherh)->GetValueAsString(), "Öffnen");
}

TEST_F(FunkJalousieDlg, FedReturnTimeShowsEVAndSurvivesOk)
{
    JaTDlgF* funk = Neu({JaTDlgF::UmschA});
    // The own value stays stored behind the source. The dialog hides it under "E.V.", so OK must
    // not overwrite it with what the row shows.
    funk->GetEingang(JaTDlgF::UmschA).GetWert() = 1200;
    std::unique_ptr<JaTDlgD> dlg = Dlg(funk);
    EXPECT_EQ(dlg->GetZeile(JaTDlgD::WUmschAuto)->GetValueAsString(), "E.V.");
    // The first dialog is closed before Edit opens one of its own on the same block.
    dlg.reset();
    EXPECT_TRUE(funktest::Edit<JaTDlgD>(*funk, wxID_OK));
    EXPECT_EQ(funk->GetEingang(JaTDlgF::UmschA).GetWert().GetWert(), 1200);
}

TEST_F(FunkJalousieDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    JaTDlgF* funk = Neu();
    // The whole record is compared before and after, so a change to any stored field would show,
    // not just to the three edited ones.
    const std::vector<uint8_t> vorher = funktest::Record(*funk, 1008);
    const auto aendern = [](JaTDlgD& dlg) {
        funktest::Aendere(dlg, dlg.GetZeile(JaTDlgD::WLam), long(0));
        funktest::Aendere(dlg, dlg.GetZeile(JaTDlgD::WDKlickDauer), "2.5");
        funktest::Aendere(dlg, dlg.GetZeile(JaTDlgD::WFgAutoAus), long(1));
    };
    // Edit is expected to return true for Cancel as well, so its result does not tell whether
    // anything was taken over. The record and CanUndo do.
    EXPECT_TRUE(funktest::Edit<JaTDlgD>(*funk, wxID_CANCEL, std::function<void(JaTDlgD&)>(aendern)));
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(funktest::Edit<JaTDlgD>(*funk, wxID_OK, std::function<void(JaTDlgD&)>(aendern)));
    EXPECT_EQ(funk->GetLam().GetWert(), 0);
    // The row takes 2.5 as text and the block stores tenths, hence 25.
    EXPECT_EQ(funk->GetDKlDa().GetWert(), 25);
    EXPECT_EQ(funk->GetFrgAAus().GetWert(), 1);
    ASSERT_TRUE(regler->Processor()->CanUndo());
    regler->Processor()->Undo();
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
}

} // namespace
