// The two-dimensional characteristic's dialog under a display: the count
// hiding pairs that keep their values, input values kept rising, output
// values taken as entered, the quantities' units, "E.V." for a fed result
// and the edit as one undo step or none.
#include "FunkBlockTestSupport.h"
#include "Rgl700/FunkKennlin2d/FunkKennlin2d.h"

#include <gtest/gtest.h>

namespace
{

using FunkKennlin2dDlg = funktest::DlgTest<r700FunkKennlin2d, r700DlgKennlin2d>;

// Joins the shown texts of the first anz rows, X or Y, with a blank after each one, so a single
// comparison covers the values and their order. The expected strings therefore end in a blank.
std::string Kl2dTexte(const r700DlgKennlin2d& dlg, bool x, int32_t anz)
{
    std::string s;
    for (int32_t i = 0; i < anz; ++i)
        s += (x ? dlg.GetZeileX(i) : dlg.GetZeileY(i))->GetValueAsString().utf8_string() + " ";
    return s;
}

TEST_F(FunkKennlin2dDlg, CountHidesPairsThatKeepTheirValues)
{
    r700FunkKennlin2d* funk = Neu();
    // Index 7 lies within the ten pairs of a new block but beyond the count of 4 entered below, so
    // this value belongs to a pair that is hidden when the dialog is read back.
    funk->GetWerteY()[7] = 77;
    std::unique_ptr<r700DlgKennlin2d> dlg = Dlg(funk);
    EXPECT_EQ(dlg->GetZeileX(0)->GetLabel(), "Eingangswert 1");
    EXPECT_EQ(dlg->GetZeileY(119)->GetLabel(), "Ausgangswert 120");
    EXPECT_EQ(dlg->GetZeileY(0)->GetParent(), dlg->GetZeileX(0));
    EXPECT_FALSE(dlg->GetZeileX(9)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_TRUE(dlg->GetZeileX(10)->HasFlag(wxPG_PROP_HIDDEN));
    funktest::Aendere(*dlg, dlg->GetZeileAnz(), "4");
    EXPECT_FALSE(dlg->GetZeileY(3)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_TRUE(dlg->GetZeileX(4)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_TRUE(dlg->GetZeileY(4)->HasFlag(wxPG_PROP_HIDDEN));
    // A second block receives the data, so the 77 found in it can only have come through the
    // dialog, not from the block that was edited.
    d2aSmrtPtr<r700FunkKennlin2d> ziel(new r700FunkKennlin2d(true));
    ASSERT_TRUE(dlg->DlgToFunk(*ziel));
    EXPECT_EQ(ziel->GetAnz().GetWert(), 4);
    EXPECT_EQ(ziel->GetWerteY()[7].GetWert(), 77);
    EXPECT_EQ(ziel->GetWerteX()[119].GetWert(), 119);
}

TEST_F(FunkKennlin2dDlg, InputValuesRiseOutputValuesAsEntered)
{
    std::unique_ptr<r700DlgKennlin2d> dlg = Dlg(Neu());
    // Starting from 0.0 0.1 0.2 0.3 0.4, the 0.1 in the fourth row pushes the three rows before it
    // down in steps of 0.1, while 0.4 already lies above it and stays.
    funktest::Aendere(*dlg, dlg->GetZeileX(3), "0.1");
    EXPECT_EQ(Kl2dTexte(*dlg, true, 5), "-0.2 -0.1 0.0 0.1 0.4 ");
    // Here the push goes upwards: 0.0, 0.1 and 0.4 after the new 0.5 become 0.6, 0.7 and 0.8, and
    // the first row is left alone.
    funktest::Aendere(*dlg, dlg->GetZeileX(1), "0.5");
    EXPECT_EQ(Kl2dTexte(*dlg, true, 5), "-0.2 0.5 0.6 0.7 0.8 ");
    funktest::Aendere(*dlg, dlg->GetZeileY(2), "9.0");
    funktest::Aendere(*dlg, dlg->GetZeileY(3), "-9.0");
    EXPECT_EQ(Kl2dTexte(*dlg, false, 5), "0.0 0.0 9.0 -9.0 0.0 ");
}

TEST_F(FunkKennlin2dDlg, OutputQuantityReUnitsOutputsAndResult)
{
    std::unique_ptr<r700DlgKennlin2d> dlg = Dlg(Neu({1}));
    EXPECT_FALSE(dlg->GetZeileEFgA()->IsContentEnabled());
    EXPECT_EQ(dlg->GetZeileEFgA()->GetValueAsString(), "E.V.");
    funktest::Aendere(*dlg, dlg->GetZeileFktGrY(), long(r700FktGrMaskeOhneWinkel().GetIndex(6)));
    const Einheit prozent = dlg->GetZeileY(0)->GetEditWert().GetEinheit();
    // Without this check the next comparison would also hold if the change of quantity had done
    // nothing at all.
    EXPECT_NE(prozent, Einheit(1));
    EXPECT_EQ(dlg->GetZeileEFgA()->GetEditWert().GetEinheit(), prozent);
    EXPECT_EQ(dlg->GetZeileX(0)->GetEditWert().GetEinheit(), Einheit(1));
    // The same step for the input side; the outputs must keep the unit captured above.
    funktest::Aendere(*dlg, dlg->GetZeileFktGrX(), long(r700FktGrMaskeOhneWinkel().GetIndex(9)));
    EXPECT_NE(dlg->GetZeileX(0)->GetEditWert().GetEinheit(), Einheit(1));
    EXPECT_EQ(dlg->GetZeileY(0)->GetEditWert().GetEinheit(), prozent);
}

TEST_F(FunkKennlin2dDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    r700FunkKennlin2d* funk = Neu();
    const std::vector<uint8_t> vorher = funktest::Record(*funk, 1008);
    // Both edits run the same changes, so they differ only in the button. Row index 2 is the last
    // one still shown with a count of 3.
    const auto aendern = [](r700DlgKennlin2d& dlg) {
        funktest::Aendere(dlg, dlg.GetZeileAnz(), "3");
        funktest::Aendere(dlg, dlg.GetZeileY(2), "5.5");
    };
    // The cancelled edit has to come first: CanUndo can only prove that it left no step while no
    // accepted edit has added one.
    EXPECT_TRUE(funktest::Edit<r700DlgKennlin2d>(*funk, wxID_CANCEL,
                                                 std::function<void(r700DlgKennlin2d&)>(aendern)));
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(
        funktest::Edit<r700DlgKennlin2d>(*funk, wxID_OK, std::function<void(r700DlgKennlin2d&)>(aendern)));
    EXPECT_EQ(funk->GetAnz().GetWert(), 3);
    EXPECT_EQ(funk->GetWerteY().GetAnz(), 3);
    EXPECT_EQ(funk->GetWerteY()[2].GetWert(), 55);
    ASSERT_TRUE(regler->Processor()->CanUndo());
    // Two rows were changed, yet a single Undo must bring back the whole record, which shows that
    // they form one step.
    regler->Processor()->Undo();
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
}

} // namespace
