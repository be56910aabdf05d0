// The shading block's dialog under a display: the slat rows following
// "Lamellen", "E.V." while input 5 has a source, the window's differences
// kept in order and the edit as one undo step or none.
#include "FunkBlockTestSupport.h"
#include "Rgl700/FunkBeschattung/FunkBeschattung.h"

#include <gtest/gtest.h>

namespace
{

using F = r700FunkBeschattung;
using D = r700DlgBeschattung;
using FunkBeschattungDlg = funktest::DlgTest<F, D>;

TEST_F(FunkBeschattungDlg, SlatRowsFollowLamellen)
{
    std::unique_ptr<D> dlg = Dlg(Neu());
    EXPECT_EQ(dlg->GetZeile(D::WLam)->GetValueAsString(), "Ja");
    EXPECT_EQ(dlg->GetZeile(D::WMaxBeschatth)->GetValueAsString(), "100.0");
    const std::initializer_list<int> lamellen = {D::WLamBreite, D::WLamAbstand, D::WLamWaagrBei,
                                                 D::WNeigObersch};
    EXPECT_EQ(funktest::Aktiv(*dlg, lamellen), "1111");
    funktest::Aendere(*dlg, dlg->GetZeile(D::WLam), long(0));
    EXPECT_EQ(funktest::Aktiv(*dlg, lamellen), "0000");
    EXPECT_EQ(dlg->GetZeile(D::WLamBreite)->GetValueAsString(), "");
    funktest::Aendere(*dlg, dlg->GetZeile(D::WLam), long(1));
    EXPECT_EQ(funktest::Aktiv(*dlg, lamellen), "1111");
    EXPECT_EQ(dlg->GetZeile(D::WLamBreite)->GetValueAsString(), "90.0");
    EXPECT_EQ(dlg->GetZeile(D::WWMaxSonnenh - 4)->GetLabel(), "Schaltbedingungen");

    std::unique_ptr<D> gespeist = Dlg(Neu({F::MaxBH}));
    EXPECT_EQ(gespeist->GetZeile(D::WMaxBeschatth)->GetValueAsString(), "E.V.");
}

TEST_F(FunkBeschattungDlg, DifferencesStayInOrder)
{
    std::unique_ptr<D> dlg = Dlg(Neu());
    funktest::Aendere(*dlg, dlg->GetZeile(D::WRichtungDE), "90.0");
    EXPECT_EQ(dlg->GetZeile(D::WRichtungDA)->GetValueAsString(), "90.0");
    funktest::Aendere(*dlg, dlg->GetZeile(D::WRichtungDA), "10.0");
    EXPECT_EQ(dlg->GetZeile(D::WRichtungDE)->GetValueAsString(), "10.0");
    funktest::Aendere(*dlg, dlg->GetZeile(D::WRichtungDE), "-20.0");
    EXPECT_EQ(dlg->GetZeile(D::WRichtungDA)->GetValueAsString(), "10.0");
}

TEST_F(FunkBeschattungDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    F* funk = Neu({F::MaxBH});
    funk->GetEingang(F::MaxBH).GetWert() = 600;
    const std::vector<uint8_t> vorher = funktest::Record(*funk, 1008);
    const auto aendern = [](D& dlg) {
        funktest::Aendere(dlg, dlg.GetZeile(D::WLam), long(0));
        funktest::Aendere(dlg, dlg.GetZeile(D::WHimmelsr), "90.5");
        funktest::Aendere(dlg, dlg.GetZeile(D::WFgAus), long(3));
    };
    EXPECT_TRUE(funktest::Edit<D>(*funk, wxID_CANCEL, std::function<void(D&)>(aendern)));
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(funktest::Edit<D>(*funk, wxID_OK, std::function<void(D&)>(aendern)));
    EXPECT_EQ(funk->GetLam().GetWert(), 0);
    EXPECT_EQ(funk->GetHiR().GetWert(), 905);
    EXPECT_EQ(funk->GetFGAus().GetWert(), 3);
    EXPECT_EQ(funk->GetEingang(F::MaxBH).GetWert().GetWert(), 600) << "written back while fed";
    ASSERT_TRUE(regler->Processor()->CanUndo());
    regler->Processor()->Undo();
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
}

} // namespace
