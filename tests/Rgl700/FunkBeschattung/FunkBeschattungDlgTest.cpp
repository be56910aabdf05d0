// The shading block's dialog under a display: the slat rows following
// "Lamellen", "E.V." while input 5 has a source, the window's differences
// kept in order and the edit as one undo step or none.
#include "FunkBlockTestSupport.h"
#include "Rgl700/FunkBeschattung/FunkBeschattung.h"

#include <gtest/gtest.h>

namespace
{

using BsTDlgF = r700FunkBeschattung;
using BsTDlgD = r700DlgBeschattung;
using FunkBeschattungDlg = funktest::DlgTest<BsTDlgF, BsTDlgD>;

// The dialog is a snapshot filled by FunkToDlg in Dlg, so a second block with another input state
// needs a second dialog.
TEST_F(FunkBeschattungDlg, SlatRowsFollowLamellen)
{
    std::unique_ptr<BsTDlgD> dlg = Dlg(Neu());
    EXPECT_EQ(dlg->GetZeile(BsTDlgD::WLam)->GetValueAsString(), "Ja");
    EXPECT_EQ(dlg->GetZeile(BsTDlgD::WMaxBeschatth)->GetValueAsString(), "100.0");
    const std::initializer_list<int> lamellen = {BsTDlgD::WLamBreite, BsTDlgD::WLamAbstand,
                                                 BsTDlgD::WLamWaagrBei, BsTDlgD::WNeigObersch};
    // Aktiv gives one digit per row in the order of the list, so "1111" means that width,
    // distance, the horizontal setting and the rail inclination can all be edited.
    EXPECT_EQ(funktest::Aktiv(*dlg, lamellen), "1111");
    funktest::Aendere(*dlg, dlg->GetZeile(BsTDlgD::WLam), long(0));
    EXPECT_EQ(funktest::Aktiv(*dlg, lamellen), "0000");
    // A disabled slat row shows an empty text, but its number survives: switching "Lamellen" on
    // again below brings back 90.0.
    EXPECT_EQ(dlg->GetZeile(BsTDlgD::WLamBreite)->GetValueAsString(), "");
    funktest::Aendere(*dlg, dlg->GetZeile(BsTDlgD::WLam), long(1));
    EXPECT_EQ(funktest::Aktiv(*dlg, lamellen), "1111");
    EXPECT_EQ(dlg->GetZeile(BsTDlgD::WLamBreite)->GetValueAsString(), "90.0");
    // Row numbers count headings too. The heading sits four numbers before WWMaxSonnenh, so a row
    // inserted between them breaks this check.
    EXPECT_EQ(dlg->GetZeile(BsTDlgD::WWMaxSonnenh - 4)->GetLabel(), "Schaltbedingungen");

    // With a source on MaxBH the row shows "E.V." instead of the block's own 100.0.
    std::unique_ptr<BsTDlgD> gespeist = Dlg(Neu({BsTDlgF::MaxBH}));
    EXPECT_EQ(gespeist->GetZeile(BsTDlgD::WMaxBeschatth)->GetValueAsString(), "E.V.");
}

TEST_F(FunkBeschattungDlg, DifferencesStayInOrder)
{
    std::unique_ptr<BsTDlgD> dlg = Dlg(Neu());
    // The new block starts at -80.0 for DE and 80.0 for DA. Raising DE to 90.0 would pass DA, so
    // DA is pulled up to 90.0.
    funktest::Aendere(*dlg, dlg->GetZeile(BsTDlgD::WRichtungDE), "90.0");
    EXPECT_EQ(dlg->GetZeile(BsTDlgD::WRichtungDA)->GetValueAsString(), "90.0");
    // The pull works the other way too: DA lowered to 10.0 drags DE down from 90.0.
    funktest::Aendere(*dlg, dlg->GetZeile(BsTDlgD::WRichtungDA), "10.0");
    EXPECT_EQ(dlg->GetZeile(BsTDlgD::WRichtungDE)->GetValueAsString(), "10.0");
    // -20.0 is already below 10.0, so the partner row stays as it is.
    funktest::Aendere(*dlg, dlg->GetZeile(BsTDlgD::WRichtungDE), "-20.0");
    EXPECT_EQ(dlg->GetZeile(BsTDlgD::WRichtungDA)->GetValueAsString(), "10.0");
}

TEST_F(FunkBeschattungDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    BsTDlgF* funk = Neu({BsTDlgF::MaxBH});
    funk->GetEingang(BsTDlgF::MaxBH).GetWert() = 600;
    // All 1008 parameter bytes are compared, including those the block leaves at 0xA5, so a change
    // in a field not named here shows as well.
    const std::vector<uint8_t> vorher = funktest::Record(*funk, 1008);
    const auto aendern = [](BsTDlgD& dlg) {
        funktest::Aendere(dlg, dlg.GetZeile(BsTDlgD::WLam), long(0));
        funktest::Aendere(dlg, dlg.GetZeile(BsTDlgD::WHimmelsr), "90.5");
        funktest::Aendere(dlg, dlg.GetZeile(BsTDlgD::WFgAus), long(3));
    };
    // Edit returns whether the edit ran, not whether it was accepted, hence true for Cancel too.
    // Cancel goes first, while the undo history is still empty.
    EXPECT_TRUE(funktest::Edit<BsTDlgD>(*funk, wxID_CANCEL, std::function<void(BsTDlgD&)>(aendern)));
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(funktest::Edit<BsTDlgD>(*funk, wxID_OK, std::function<void(BsTDlgD&)>(aendern)));
    EXPECT_EQ(funk->GetLam().GetWert(), 0);
    // Values are held in tenths: the text "90.5" becomes 905.
    EXPECT_EQ(funk->GetHiR().GetWert(), 905);
    EXPECT_EQ(funk->GetFGAus().GetWert(), 3);
    // The row of a fed input shows "E.V.", which is no number to store; the 600 set before the
    // edit has to outlast OK.
    EXPECT_EQ(funk->GetEingang(BsTDlgF::MaxBH).GetWert().GetWert(), 600) << "written back while fed";
    ASSERT_TRUE(regler->Processor()->CanUndo());
    regler->Processor()->Undo();
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
}

} // namespace
