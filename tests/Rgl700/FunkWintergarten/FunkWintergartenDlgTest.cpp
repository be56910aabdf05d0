// The conservatory block's dialog under a display: the sensor rows and
// "E.V." by the inputs' sources, the differential pairs kept in order and
// the edit as one undo step or none.
#include "FunkBlockTestSupport.h"
#include "Rgl700/FunkWintergarten/FunkWintergarten.h"

#include <gtest/gtest.h>

namespace
{

using WgTDlgF = r700FunkWintergarten;
using WgTDlgD = r700DlgWintergarten;
using FunkWintergartenDlg = funktest::DlgTest<WgTDlgF, WgTDlgD>;

TEST_F(FunkWintergartenDlg, RowsBySources)
{
    std::unique_ptr<WgTDlgD> frei = Dlg(Neu());
    // One digit per row in the order listed. Without sources the setpoint can be edited and the
    // rain and wind rows cannot; a fed setpoint below turns its row off, and a fed rain sensor
    // turns only the rain rows on.
    EXPECT_EQ(funktest::Aktiv(*frei, {WgTDlgD::WSolltemp, WgTDlgD::WUmschAuto, WgTDlgD::WRegenschw,
                                      WgTDlgD::WRegenBlockierz, WgTDlgD::WWindDA}),
              "11000");
    EXPECT_EQ(frei->GetZeile(WgTDlgD::WRegenDE)->GetValueAsString(), "");
    std::unique_ptr<WgTDlgD> gespeist = Dlg(Neu({WgTDlgF::Sollt, WgTDlgF::Regens}));
    EXPECT_EQ(funktest::Aktiv(*gespeist, {WgTDlgD::WSolltemp, WgTDlgD::WUmschAuto, WgTDlgD::WRegenschw,
                                          WgTDlgD::WRegenBlockierz, WgTDlgD::WWindDA}),
              "01110");
    EXPECT_EQ(gespeist->GetZeile(WgTDlgD::WSolltemp)->GetValueAsString(), "E.V.");
    EXPECT_EQ(gespeist->GetZeile(WgTDlgD::WRegenDE - 2)->GetLabel(), "Regensensor");
}

TEST_F(FunkWintergartenDlg, DifferentialPairsStayInOrder)
{
    std::unique_ptr<WgTDlgD> dlg = Dlg(Neu({WgTDlgF::Regens, WgTDlgF::Winds}));
    // The value edited last wins and its partner follows. Lowering "Ein" to 2 pulls "Aus" down
    // from 5, raising "Aus" to 15 lifts "Ein" to the same.
    funktest::Aendere(*dlg, dlg->GetZeile(WgTDlgD::WRegenDA), "5");
    funktest::Aendere(*dlg, dlg->GetZeile(WgTDlgD::WRegenDE), "2");
    EXPECT_EQ(dlg->GetZeile(WgTDlgD::WRegenDA)->GetValueAsString(), "2");
    funktest::Aendere(*dlg, dlg->GetZeile(WgTDlgD::WWindDA), "15");
    EXPECT_EQ(dlg->GetZeile(WgTDlgD::WWindDE)->GetValueAsString(), "15");
    funktest::Aendere(*dlg, dlg->GetZeile(WgTDlgD::WRaumDE), "0.5");
    EXPECT_EQ(dlg->GetZeile(WgTDlgD::WRaumDA)->GetValueAsString(), "0.0") << "in order already";
    // An edit of a row outside the pairs must not move them either.
    funktest::Aendere(*dlg, dlg->GetZeile(WgTDlgD::WMotorlfz), "20");
    EXPECT_EQ(dlg->GetZeile(WgTDlgD::WRaumDE)->GetValueAsString(), "0.5");
}

TEST_F(FunkWintergartenDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    WgTDlgF* funk = Neu({WgTDlgF::Sollt});
    // The setpoint has a source, so the row shows "E.V." instead of this number; OK must not turn
    // that text into a new value.
    funk->GetEingang(WgTDlgF::Sollt).GetWert() = 230;
    const std::vector<uint8_t> vorher = funktest::Record(*funk, 1008);
    const auto aendern = [](WgTDlgD& dlg) {
        funktest::Aendere(dlg, dlg.GetZeile(WgTDlgD::WIntervZ), "00:10:00");
        funktest::Aendere(dlg, dlg.GetZeile(WgTDlgD::WFensterFrgAus), long(0));
    };
    // Cancel runs first, so the comparison with the saved record proves that the edit reached only
    // the dialog before the same edit is confirmed.
    EXPECT_TRUE(funktest::Edit<WgTDlgD>(*funk, wxID_CANCEL, std::function<void(WgTDlgD&)>(aendern)));
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(funktest::Edit<WgTDlgD>(*funk, wxID_OK, std::function<void(WgTDlgD&)>(aendern)));
    EXPECT_EQ(funk->GetIntvZt().GetWert(), 600);
    EXPECT_EQ(funk->GetFrgAus().GetWert(), 0);
    EXPECT_EQ(funk->GetEingang(WgTDlgF::Sollt).GetWert().GetWert(), 230) << "written back while fed";
    ASSERT_TRUE(regler->Processor()->CanUndo());
    // A single undo must restore the whole record, which shows that both changed rows went into
    // one step.
    regler->Processor()->Undo();
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
}

} // namespace
