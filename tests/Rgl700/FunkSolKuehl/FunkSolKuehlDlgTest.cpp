// The solar cooling's dialog under a display: its rows, the minimum's row
// by its input's source, the pair kept "Diff. Ein" >= "Diff. Aus", and the
// edit as one undo step or none.
#include "EditTestSupport.h"
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/FunkSolKuehl/FunkSolKuehl.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::AendereZeile;
using rgltest::ZeilenZahl;

using FunkSolKuehlDlg = funktest::SelbstFuellendDlgTest<r700FunkSolKuehl, r700DlgSolKuehl>;

// The row "Ref" holds the minimum's own value, 900 in tenths, shown as 90.0. It can be edited
// until the minimum gets a source, and then shows "E.V." instead.
TEST_F(FunkSolKuehlDlg, RowsAndTheMinimumBySource)
{
    r700FunkSolKuehl* funk = funktest::ImRegler<r700FunkSolKuehl>(*regler);
    std::unique_ptr<r700DlgSolKuehl> dlg = Dlg(funk);
    EXPECT_EQ(dlg->GetEVP().size(), 4u);
    EXPECT_EQ(dlg->GetAVP().size(), 5u);
    EXPECT_EQ(dlg->GetZeile("ZAus")->GetValueAsString(), "06:00");
    EXPECT_EQ(dlg->GetZeile("Ref")->GetValueAsString(), "90.0");
    EXPECT_TRUE(dlg->GetZeile("Ref")->IsContentEnabled());
    EXPECT_EQ(dlg->GetZeile("StGr")->GetParent()->GetLabel().utf8_string(), "Stellgröße");
    funk->GetMin().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    // A second dialog is built after the source is set, since the first one was filled while the
    // minimum was still free.
    std::unique_ptr<r700DlgSolKuehl> gespeist = Dlg(funk);
    EXPECT_FALSE(gespeist->GetZeile("Ref")->IsContentEnabled());
    EXPECT_EQ(gespeist->GetZeile("Ref")->GetValueAsString(), "E.V.");
    // Creating the dialog by its class name works only while the class is registered with the
    // wxWidgets run-time type information; otherwise the result is null and the cast fails.
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgSolKuehl"));
    EXPECT_TRUE(dynamic_cast<r700DlgSolKuehl*>(byName.get()));
}

// A new block has "DEin" 0 and "DAus" -50 in tenths. Entering -6.0 for "DEin" drops below -50 and
// drags "DAus" to -60; entering 2.0 for "DAus" then rises above -60 and lifts "DEin" to 20. The
// row just edited keeps its value, the partner gives way.
TEST_F(FunkSolKuehlDlg, PairPullsEachOther)
{
    std::unique_ptr<r700DlgSolKuehl> dlg = Dlg(funktest::ImRegler<r700FunkSolKuehl>(*regler));
    AendereZeile(*dlg, dlg->GetZeile("DEin"), "-6.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("DAus")), -60);
    AendereZeile(*dlg, dlg->GetZeile("DAus"), "2.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("DEin")), 20);
    AendereZeile(*dlg, dlg->GetZeile("DEin"), "2.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("DAus")), 20) << "equal values are left alone";
}

TEST_F(FunkSolKuehlDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    r700FunkSolKuehl* funk = funktest::ImRegler<r700FunkSolKuehl>(*regler);
    d2aCanvasCommandProcessor* processor = regler->Processor();
    const auto aendern = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700DlgSolKuehl&>(*shown);
        AendereZeile(dlg, dlg.GetZeile("DAus"), "1.0");
        AendereZeile(dlg, dlg.GetZeile("StGr"), "40");
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    // "DEin" was never entered: "DAus" at 1.0 pulled it up from 0 to 10. The undo must therefore
    // take back the pulled value together with the two entered ones.
    EXPECT_EQ(funk->GetDEin().GetWert(), 10);
    EXPECT_EQ(funk->GetStGr().GetWert(), 40);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(funk->GetDEin().GetWert(), 0);
    EXPECT_EQ(funk->GetDAus().GetWert(), -50);
    EXPECT_FALSE(processor->CanUndo());

    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    EXPECT_EQ(funk->GetDAus().GetWert(), -50);
    EXPECT_FALSE(processor->CanUndo());
    // A command submitted on cancel would have cleared the redo list, so the step undone above
    // still being there shows that none was.
    EXPECT_TRUE(processor->CanRedo());
}

} // namespace
