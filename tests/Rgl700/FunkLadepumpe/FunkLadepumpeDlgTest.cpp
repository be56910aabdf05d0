// The charging pump's dialog under a display: its rows, "E.V." for fed
// setpoints, its three pair rules, and the edit as one undo step or none.
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "FunkTestSupport.h"
#include "Rgl700/FunkLadepumpe/FunkLadepumpe.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::AendereZeile;
using rgltest::ZeilenZahl;

using FunkLadepumpeDlg = funktest::SelbstFuellendDlgTest<r700FunkLadepumpe, r700DlgLadepumpe>;

TEST_F(FunkLadepumpeDlg, RowsAndFedSetpoints)
{
    r700FunkLadepumpe* funk = Neu();
    std::unique_ptr<r700DlgLadepumpe> dlg = Dlg(funk);
    EXPECT_EQ(dlg->GetEVP().size(), 5u);
    EXPECT_EQ(dlg->GetAVP().size(), 4u);
    EXPECT_EQ(dlg->GetZeile("WZMin")->GetValueAsString(), "60.0");
    EXPECT_EQ(dlg->GetZeile("WRMax")->GetValueAsString(), "90.0");
    EXPECT_EQ(dlg->GetZeile("WZRDA")->GetParent()->GetLabel(), "Differenz Zub. - Ref.");
    EXPECT_TRUE(dlg->GetZeile("WZMin")->IsContentEnabled());

    funk->GetMin().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    std::unique_ptr<r700DlgLadepumpe> gespeist = Dlg(funk);
    EXPECT_FALSE(gespeist->GetZeile("WZMin")->IsContentEnabled());
    EXPECT_EQ(gespeist->GetZeile("WZMin")->GetValueAsString(), "E.V.");
    EXPECT_TRUE(gespeist->GetZeile("WRMax")->IsContentEnabled());
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgLadepumpe"));
    EXPECT_TRUE(dynamic_cast<r700DlgLadepumpe*>(byName.get()));
}

TEST_F(FunkLadepumpeDlg, EachPairKeepsItsOrder)
{
    std::unique_ptr<r700DlgLadepumpe> dlg = Dlg(Neu());
    rgltest::ErwarteZuege(*dlg, {
                                    {"WZMinDE", "-1.0", "WZMinDA", -10}, // feed: Diff. Ein >= Diff. Aus
                                    {"WZMinDA", "4.0", "WZMinDE", 40},
                                    {"WRMaxDE", "2.0", "WRMaxDA", 20}, // reference: Diff. Ein <= Diff. Aus
                                    {"WRMaxDA", "-5.0", "WRMaxDE", -50},
                                    {"WZRDE", "1.0", "WZRDA", 10}, // feed - reference: Diff. Ein >= Diff. Aus
                                    {"WZRDA", "1.0", "WZRDE", 10}, // equal: left alone
                                });
    // Not from another grid.
    AendereZeile(*dlg, dlg->GetZeile("WZRDE"), "-3.0", ID_R700_MODUL_PARAM_GRID + 1);
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WZRDA")), 10);
}

TEST_F(FunkLadepumpeDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    using F = r700FunkLadepumpe;
    rgltest::ErwarteEinSchritt<r700DlgLadepumpe>(
        Neu(), *regler->Processor(), {{"WZMin", "55.0"}, {"WRMaxDE", "3.0"}},
        {{[](F& f) { return f.GetMin().GetWert().GetWert(); }, 550, 600},
         {[](F& f) { return f.GetDERef().GetWert(); }, 30, -30},
         {[](F& f) { return f.GetDARef().GetWert(); }, 30, 10}});
}

} // namespace
