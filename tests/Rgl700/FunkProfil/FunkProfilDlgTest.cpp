// The profile block's dialog under a display: the steps in use by their
// number, each step's value row in use for a user-defined source, "E.V."
// by the clock and set-value inputs, the quantity re-ranging every value,
// and the edit as one undo step or none.
#include "FunkBlockTestSupport.h"
#include "Rgl700/FunkProfil/FunkProfil.h"

#include <gtest/gtest.h>

namespace
{

using PrTDlgF = r700FunkProfil;
using PrTDlgD = r700DlgProfil;

// Holds the helpers that turn the state of a run of step rows into a string of 0s and 1s, so one
// comparison covers several rows and a failure shows which step differs.
struct FunkProfilDlg : funktest::DlgTest<PrTDlgF, PrTDlgD> {
    // The dialog is built without a parent and filled directly, not run modally, so a test can
    // read and change its rows before anything goes back into the block. A failed expectation here
    // is recorded, but the dialog is still returned.
    std::unique_ptr<PrTDlgD> Offen(PrTDlgF* funk)
    {
        auto dlg = std::make_unique<PrTDlgD>(nullptr);
        EXPECT_TRUE(dlg->SetFunktion(funk));
        EXPECT_TRUE(dlg->SetFunk(*funk));
        return dlg;
    }
    // "1" for each shown step, from step 1 on.
    static std::string Gezeigt(const PrTDlgD& dlg, int anz)
    {
        std::string s;
        for (int i = 0; i < anz; ++i)
            s += dlg.GetZeile(PrTDlgD::QuellZeile(i))->IsVisible() ? '1' : '0';
        return s;
    }
    // "1" for each step whose value row can be edited. This is independent of the row being shown,
    // so it complements Gezeigt.
    static std::string WerteAktiv(const PrTDlgD& dlg, int anz)
    {
        std::string s;
        for (int i = 0; i < anz; ++i)
            s += dlg.GetWertZeile(PrTDlgD::WertZeile(i))->IsContentEnabled() ? '1' : '0';
        return s;
    }
};

TEST_F(FunkProfilDlg, StepsInUseAndTheirValueRows)
{
    PrTDlgF* funk = Neu();
    // Index 3 is step 4, beyond the two steps a new block uses. Source 1 is the user-defined one,
    // and the stored 425 appears as 42.5 once the row is in use.
    funk->GetQuelle(3) = 1;
    funk->GetStufe(3) = 425;
    std::unique_ptr<PrTDlgD> dlg = Offen(funk);
    EXPECT_EQ(dlg->GetZeile(PrTDlgD::WIntTakt)->GetValueAsString(), "00:01:00");
    EXPECT_EQ(dlg->GetZeile(PrTDlgD::WFktGr)->GetValueAsString(), "Temperatur °C");
    EXPECT_EQ(dlg->GetEnumZeile(PrTDlgD::WFktGr)->GetChoices().GetCount(), 37u);
    EXPECT_EQ(dlg->GetZeile(PrTDlgD::QuellZeile(0))->GetLabel(), "Stufe 1");
    EXPECT_EQ(dlg->GetEnumZeile(PrTDlgD::QuellZeile(0))->GetChoices().GetCount(), 12u);
    EXPECT_EQ(Gezeigt(*dlg, 6), "110000");
    EXPECT_EQ(WerteAktiv(*dlg, 2), "00");
    EXPECT_EQ(dlg->GetZeile(PrTDlgD::WertZeile(0))->GetValueAsString(), "");

    // Raising the count to 5 brings step 4 into view with the source and value set above. The
    // other four steps have source 0, so theirs are the value rows that stay disabled.
    funktest::Aendere(*dlg, dlg->GetZeile(PrTDlgD::WAnzStufen), "5");
    EXPECT_EQ(Gezeigt(*dlg, 6), "111110");
    EXPECT_EQ(WerteAktiv(*dlg, 5), "00010");
    EXPECT_EQ(dlg->GetZeile(PrTDlgD::WertZeile(3))->GetValueAsString(), "42.5");

    // Choice 1 opens step 2's value row and choice 4 closes it again and blanks its text, while
    // step 4 is unaffected both times.
    funktest::Aendere(*dlg, dlg->GetZeile(PrTDlgD::QuellZeile(1)), long(1));
    EXPECT_EQ(WerteAktiv(*dlg, 5), "01010");
    funktest::Aendere(*dlg, dlg->GetZeile(PrTDlgD::QuellZeile(1)), long(4));
    EXPECT_EQ(WerteAktiv(*dlg, 5), "00010");
    EXPECT_EQ(dlg->GetZeile(PrTDlgD::WertZeile(1))->GetValueAsString(), "");

    funktest::Aendere(*dlg, dlg->GetZeile(PrTDlgD::WAnzStufen), "2");
    EXPECT_EQ(Gezeigt(*dlg, 6), "110000");
    // Hidden steps still go back into the block.
    ASSERT_TRUE(dlg->GetFunk(*funk));
    EXPECT_EQ(funk->GetAnz().GetWert(), 2);
    EXPECT_EQ(funk->GetQuelle(3).GetWert(), 1);
    EXPECT_EQ(funk->GetStufe(3).GetWert(), 425);
    EXPECT_EQ(funk->GetQuelle(1).GetWert(), 4);
}

TEST_F(FunkProfilDlg, ClockAndSetValueInputsDisableTheirRows)
{
    std::unique_ptr<PrTDlgD> frei = Offen(Neu());
    EXPECT_EQ(funktest::Aktiv(*frei, {PrTDlgD::WIntTakt, PrTDlgD::WEFgA}), "11");
    // The same two rows are checked on a block with both inputs fed. The block above, with nothing
    // fed, shows that the rows are otherwise editable.
    std::unique_ptr<PrTDlgD> dlg = Offen(Neu({PrTDlgF::Takt, PrTDlgF::EFgA}));
    EXPECT_EQ(funktest::Aktiv(*dlg, {PrTDlgD::WIntTakt, PrTDlgD::WEFgA}), "00");
    EXPECT_EQ(dlg->GetZeile(PrTDlgD::WIntTakt)->GetValueAsString(), "E.V.");
    EXPECT_EQ(dlg->GetZeile(PrTDlgD::WEFgA)->GetValueAsString(), "E.V.");
}

TEST_F(FunkProfilDlg, TheQuantityReRangesEveryValueCancelLeavesNoTrace)
{
    PrTDlgF* funk = Neu();
    // One value above the new range, one below it and one inside it. Index 63 is the last step,
    // far beyond the two in use, so it also proves that unused steps are handled.
    funk->GetStufe(0) = 20000;
    funk->GetStufe(1) = -2732;
    funk->GetStufe(63) = 500;
    funk->GetEingang(PrTDlgF::EFgA).GetWert() = 20000;
    const std::vector<uint8_t> vorher = funktest::Record(*funk, 1008);
    const auto aendern = [](PrTDlgD& dlg) {
        // "Solarstrahlung", the sixth quantity offered.
        funktest::Aendere(dlg, dlg.GetZeile(PrTDlgD::WFktGr), long(5));
        funktest::Aendere(dlg, dlg.GetZeile(PrTDlgD::WZyklisch), long(1));
    };
    // Cancel runs first on the same block, so the unchanged bytes and the empty undo history are
    // also the starting point for the OK run.
    EXPECT_TRUE(funktest::Edit<PrTDlgD>(*funk, wxID_CANCEL, std::function<void(PrTDlgD&)>(aendern)));
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
    EXPECT_FALSE(regler->Processor()->CanUndo());

    EXPECT_TRUE(funktest::Edit<PrTDlgD>(*funk, wxID_OK, std::function<void(PrTDlgD&)>(aendern)));
    EXPECT_EQ(funk->GetFGr().GetWert(), 5);
    EXPECT_EQ(funk->GetZykl().GetWert(), 1);
    // The new range runs from 0 to 2000: 20000 falls to 2000, -2732 rises to 0 and 500 stays.
    EXPECT_EQ(funk->GetStufe(0).GetWert(), 2000);
    EXPECT_EQ(funk->GetStufe(1).GetWert(), 0);
    EXPECT_EQ(funk->GetStufe(63).GetWert(), 500);
    EXPECT_EQ(funk->GetEingang(PrTDlgF::EFgA).GetWert().GetWert(), 2000);
    ASSERT_TRUE(regler->Processor()->CanUndo());
    // A single undo has to bring back the quantity, the cyclic flag and the clamped values
    // together, hence the comparison of the whole record.
    regler->Processor()->Undo();
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
}

} // namespace
