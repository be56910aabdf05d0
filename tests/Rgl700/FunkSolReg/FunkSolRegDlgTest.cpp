// The solar control's dialog under a display: the rows of a new block, the
// setpoint and limit rows by the inputs' sources, the five pairs kept in
// order, and the edit as one undo step or none.
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "FunkTestSupport.h"
#include "Rgl700/FunkSolReg/FunkSolReg.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::AendereZeile;
using rgltest::ZeilenZahl;

using FunkSolRegDlg = funktest::SelbstFuellendDlgTest<r700FunkSolReg, r700DlgSolReg>;

// The limit rows depend on the limit temperature input, which has no source in a new block. The
// setpoint rows "WKMin" and "WRMax" do not depend on it and are there from the start.
TEST_F(FunkSolRegDlg, NewBlockOpensWithoutTheLimitRows)
{
    std::unique_ptr<r700DlgSolReg> dlg = Dlg(Neu());
    EXPECT_EQ(dlg->GetEVP().size(), 7u);
    EXPECT_EQ(dlg->GetAVP().size(), 11u);
    EXPECT_EQ(dlg->GetZeile("WKMax")->GetValueAsString(), "130.0");
    EXPECT_EQ(dlg->GetZeile("WKMaxDE")->GetValueAsString(), "-10.0");
    EXPECT_EQ(dlg->GetZeile("WKMaxDA")->GetValueAsString(), "0.0");
    EXPECT_EQ(dlg->GetZeile("WKMin")->GetValueAsString(), "0.0");
    EXPECT_EQ(dlg->GetZeile("WRMax")->GetValueAsString(), "70.0");
    EXPECT_EQ(dlg->GetZeile("WSb")->GetParent()->GetLabel(), "Stabilisierungszeit");
    EXPECT_EQ(dlg->GetZeile("WKoReDA")->GetParent()->GetLabel(), "Differenz Koll. - Ref.");
    rgltest::ErwarteZeilen(
        *dlg, {{"WKMin", nullptr}, {"WRMax", nullptr}, {"WBMax", ""}, {"WBMaxDE", ""}, {"WBMaxDA", ""}});
    // Shown before the limit temperature, though held after it.
    wxPropertyGrid& grid = *dlg->GetPGParam();
    EXPECT_LT(grid.GetPropertyByName(wxString::FromUTF8("Differenz Koll. - Ref."))->GetIndexInParent(),
              grid.GetPropertyByName("Begrenzungstemperatur")->GetIndexInParent());

    // This needs the class registered under its name for wxWidgets' dynamic creation; without that
    // the pointer is null.
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgSolReg"));
    EXPECT_TRUE(dynamic_cast<r700DlgSolReg*>(byName.get()));
}

// Inputs 4, 5 and 6 are the setpoints behind "WKMin", "WRMax" and "WBMax"; input 3 is the limit
// temperature that brings up the limit rows. Feeding 6 without 3 changes nothing, because the
// limit as a whole is still not in use.
TEST_F(FunkSolRegDlg, FedInputsDecideTheSetpointAndLimitRows)
{
    struct Case {
        std::vector<int32_t> gespeist;
        rgltest::ZeilenZustand zeilen;
    };
    const Case cases[] = {
        {{4, 5}, {{"WKMin", "E.V."}, {"WRMax", "E.V."}, {"WBMax", ""}}},
        {{3}, {{"WBMax", nullptr}, {"WBMaxDE", nullptr}, {"WBMaxDA", nullptr}}},
        {{3, 6}, {{"WBMax", "E.V."}, {"WBMaxDE", nullptr}, {"WBMaxDA", nullptr}}},
        {{6}, {{"WBMax", ""}, {"WBMaxDE", ""}}},
    };
    for (const Case& c : cases) {
        // A fresh block for each case keeps the sources of one case out of the next, and they are
        // set before the dialog is built from it.
        r700FunkSolReg* funk = Neu();
        for (int32_t ev : c.gespeist)
            funk->GetEV(ev)->SetQuelle(r700EinVar::QEingang, ev, 0, 0);
        std::unique_ptr<r700DlgSolReg> dlg = Dlg(funk);
        SCOPED_TRACE(c.gespeist.front());
        rgltest::ErwarteZeilen(*dlg, c.zeilen);
    }
}

// The maximum pairs keep "DE" at or below "DA", the pairs "WKoRe" and "WKMin" keep it at or above.
TEST_F(FunkSolRegDlg, PairsPullEachOther)
{
    std::unique_ptr<r700DlgSolReg> dlg = Dlg(Neu());
    // The steps run in one dialog and build on each other. "WKMaxDE" 2.0 lifts "WKMaxDA" from 0 to
    // 20, then "WKMaxDA" -5.0 drags "WKMaxDE" from 20 down to -50. The last step enters the -50
    // that both already hold, so nothing moves. The limit pair obeys its rule too, although no
    // limit temperature is fed here.
    rgltest::ErwarteZuege(*dlg, {
                                    {"WKMaxDE", "2.0", "WKMaxDA", 20},
                                    {"WKMaxDA", "-5.0", "WKMaxDE", -50},
                                    {"WKoReDE", "3.0", "WKoReDA", 30},
                                    {"WKoReDA", "6.0", "WKoReDE", 60},
                                    {"WKMinDA", "8.0", "WKMinDE", 80},
                                    {"WRMaxDE", "1.0", "WRMaxDA", 10},
                                    {"WBMaxDA", "-4.0", "WBMaxDE", -40},
                                    {"WKMaxDE", "-5.0", "WKMaxDA", -50},
                                });
    // Only the parameter grid's changes reach the rules.
    AendereZeile(*dlg, dlg->GetZeile("WKMaxDE"), "9.0", ID_R700_MODUL_PARAM_GRID + 1);
    // From the parameter grid, 9.0 would have pulled the partner to 90. Sent under another grid's
    // id, the change leaves it at the -50 of the last step.
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WKMaxDA")), -50);
}

TEST_F(FunkSolRegDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    using F = r700FunkSolReg;
    // The triples give a value after OK and after the undo. Entering 3.0 for "WKoReDE" drops it
    // from 70 to 30 and drags the partner from 40 to 30, so a value not entered belongs to the
    // same step; 06:30 is stored as 390 minutes.
    rgltest::ErwarteEinSchritt<r700DlgSolReg>(Neu(), *regler->Processor(),
                                              {{"WKoReDE", "3.0"}, {"WSv", "06:30"}},
                                              {{[](F& f) { return f.GetDKRE().GetWert(); }, 30, 70},
                                               {[](F& f) { return f.GetDKRA().GetWert(); }, 30, 40},
                                               {[](F& f) { return f.GetSZfv().GetWert(); }, 390, 0}});
}

} // namespace
