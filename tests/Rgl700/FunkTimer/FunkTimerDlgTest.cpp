// The timer block's dialog under a display: the rows in use and the
// retrigger choices by mode, "E.V." by the time inputs, the time taken back
// from the row the mode uses and the edit as one undo step or none.
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "Rgl700/FunkTimer/FunkTimer.h"

#include <gtest/gtest.h>

namespace
{

using F = r700FunkTimer;
using D = r700DlgTimer;
using FunkTimerDlg = funktest::DlgTest<F, D>;

TEST_F(FunkTimerDlg, RowsInUseFollowTheMode)
{
    F* funk = Neu({F::EinZ});
    funk->GetRetr() = 2;
    std::unique_ptr<D> dlg = Dlg(funk);
    const std::initializer_list<int> zeilen = {D::WFlanke, D::WRetriggern, D::WDauer, D::WImpEin, D::WImpAus};
    EXPECT_EQ(dlg->GetEnumZeile(D::WRetriggern)->GetChoices().GetCount(), 3u);
    EXPECT_EQ(dlg->GetZeile(D::WRetriggern)->GetValueAsString(), "Stoppen");
    EXPECT_EQ(funktest::Aktiv(*dlg, zeilen), "11000");
    EXPECT_EQ(dlg->GetZeile(D::WDauer)->GetValueAsString(), "E.V.");
    EXPECT_EQ(dlg->GetZeile(D::WImpAus)->GetValueAsString(), "");

    funktest::Aendere(*dlg, dlg->GetZeile(D::WModus), long(2));
    EXPECT_EQ(dlg->GetEnumZeile(D::WRetriggern)->GetChoices().GetCount(), 2u);
    EXPECT_EQ(dlg->GetZeile(D::WRetriggern)->GetValueAsString(), "Ja");
    EXPECT_EQ(funktest::Aktiv(*dlg, zeilen), "01000");

    funktest::Aendere(*dlg, dlg->GetZeile(D::WModus), long(5));
    EXPECT_EQ(funktest::Aktiv(*dlg, zeilen), "00001");
    EXPECT_EQ(dlg->GetZeile(D::WImpEin)->GetValueAsString(), "E.V.");
    EXPECT_EQ(dlg->GetZeile(D::WDauer)->GetValueAsString(), "");
}

TEST_F(FunkTimerDlg, TheTimeComesFromTheRowTheModeUses)
{
    F* funk = Neu();
    for (const auto& [modus, ein] : {std::pair{5L, 70}, std::pair{1L, 30}}) {
        const auto aendern = [modus = modus](D& dlg) {
            funktest::Aendere(dlg, dlg.GetZeile(D::WModus), modus);
            funktest::Aendere(dlg, dlg.GetZeile(D::WDauer), "3.0");
            funktest::Aendere(dlg, dlg.GetZeile(D::WImpEin), "7.0");
        };
        EXPECT_TRUE(funktest::Edit<D>(*funk, wxID_OK, std::function<void(D&)>(aendern)));
        EXPECT_EQ(funk->GetEin().GetWert(), ein) << modus;
    }
}

TEST_F(FunkTimerDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    F* funk = Neu();
    funk->GetRetr() = 2;
    const std::vector<uint8_t> vorher = funktest::Record(*funk, 1008);
    const auto aendern = [](D& dlg) {
        funktest::Aendere(dlg, dlg.GetZeile(D::WModus), long(3));
        funktest::Aendere(dlg, dlg.GetZeile(D::WFgA), long(2));
        funktest::Aendere(dlg, dlg.GetZeile(D::WTastverh), "50.0");
    };
    EXPECT_TRUE(funktest::Edit<D>(*funk, wxID_CANCEL, std::function<void(D&)>(aendern)));
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(funktest::Edit<D>(*funk, wxID_OK, std::function<void(D&)>(aendern)));
    EXPECT_EQ(funk->GetMod().GetWert(), 3);
    EXPECT_EQ(funk->GetRetr().GetWert(), 1);
    EXPECT_EQ(funk->GetFgA().GetWert(), 2);
    EXPECT_EQ(funk->GetEingang(F::Verh).GetWert().GetWert(), 500);
    ASSERT_TRUE(regler->Processor()->CanUndo());
    regler->Processor()->Undo();
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
}

} // namespace
