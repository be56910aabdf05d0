// The cooling request's dialog under a display: its setpoint and category;
// what it shares with the heat request's dialog (the rows by the inputs'
// sources, both difference pairs kept "Diff. Ein" >= "Diff. Aus", the edit
// as one undo step) stands in FunkAnforderungDlgTest.
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "Rgl700/FunkAnfKuehl/FunkAnfKuehl.h"

#include <gtest/gtest.h>

namespace
{

using FunkAnfKuehlDlg = funktest::SelbstFuellendDlgTest<r700FunkAnfKuehl, r700DlgAnfKuehl>;

TEST_F(FunkAnfKuehlDlg, NewBlockShowsItsSetpointAndCategories)
{
    std::unique_ptr<r700DlgAnfKuehl> dlg = Dlg(Neu());
    EXPECT_EQ(dlg->GetZeile("WAnfS")->GetValueAsString(), "20.0");
    EXPECT_EQ(dlg->GetZeile("WSockT")->GetParent()->GetLabel(), "Sockeltemperatur");
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgAnfKuehl"));
    EXPECT_TRUE(dynamic_cast<r700DlgAnfKuehl*>(byName.get()));
}

// The rows are filled and read back in this order, the one-time charge's
// setpoint last although it stands sixth in the grid: a row that fails
// stops the transfer before it.
TEST_F(FunkAnfKuehlDlg, TheOneTimeChargeRowIsTransferredLast)
{
    std::unique_ptr<r700DlgAnfKuehl> dlg = Dlg(Neu());
    const std::vector<wxString> erwartet = {"WAnfS",  "WAnfDE", "WAnfDA", "WAbsS", "WAbsDA", "WSockT",
                                            "WErzMin", "WErzDE", "WErzDA", "WBrML", "SollEL"};
    EXPECT_EQ(dlg->GetZeilen().Reihenfolge(), erwartet);
    EXPECT_EQ(dlg->GetZeile("SollEL")->GetParent()->GetLabel(), "Einmal Laden");
}

} // namespace
