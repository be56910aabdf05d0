// The heat request's dialog under a display: its groups, categories and
// rows; what it shares with the cooling request's dialog stands in
// FunkAnforderungDlgTest.
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

using FunkAnfHeizDlg = funktest::SelbstFuellendDlgTest<r700FunkAnfHeiz, r700DlgAnfHeiz>;

TEST_F(FunkAnfHeizDlg, NewBlockShowsTheRequestAndHidesTheOptionalParts)
{
    std::unique_ptr<r700DlgAnfHeiz> dlg = Dlg(Neu());
    EXPECT_EQ(dlg->GetEVP().size(), 10u);
    EXPECT_EQ(dlg->GetAVP().size(), 8u);
    const char* const kategorien[] = {"Anforderungstemperatur", "Abschalttemperatur", "Einmal Laden",
                                      "Sockeltemperatur",       "Erzeugertemperatur", "Ökobetrieb",
                                      "Mindestlaufzeit"};
    for (const char* k : kategorien)
        EXPECT_TRUE(
            dynamic_cast<wxPropertyCategory*>(dlg->GetPGParam()->GetPropertyByName(wxString::FromUTF8(k))))
            << k;
    EXPECT_EQ(dlg->GetZeile("WAnfS")->GetValueAsString(), "60.0");
    EXPECT_EQ(dlg->GetZeile("WBrML")->GetParent()->GetLabel(), "Mindestlaufzeit");
    EXPECT_EQ(dlg->GetZeile("SollEL")->GetParent()->GetLabel(), "Einmal Laden");
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgAnfHeiz"));
    EXPECT_TRUE(dynamic_cast<r700DlgAnfHeiz*>(byName.get()));
}

} // namespace
