// The hot-water request's dialog under a display: its rows with the bottom
// sensor unwired and wired, the top pair kept in order, the bottom
// difference bound by no rule, and the edit as one undo step or none.
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "FunkTestSupport.h"
#include "Rgl700/FunkAnfWW/FunkAnfWW.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::AendereZeile;
using rgltest::ZeilenZahl;

using FunkAnfWWDlg = funktest::SelbstFuellendDlgTest<r700FunkAnfWW, r700DlgAnfWW>;

// Each row: what it shows and whether it may be edited.
struct AnfWWZeile {
    const char* name;
    const char* zeigt;
    bool offen;
    const char* kategorie;
};

void ErwarteAnfWWZeilen(const r700DlgAnfWW& dlg, const std::vector<AnfWWZeile>& zeilen)
{
    for (const AnfWWZeile& z : zeilen) {
        WertProperty* row = dlg.GetZeile(z.name);
        ASSERT_TRUE(row) << z.name;
        EXPECT_EQ(row->GetValueAsString().utf8_string(), z.zeigt) << z.name;
        EXPECT_EQ(row->IsContentEnabled(), z.offen) << z.name;
        if (z.kategorie) {
            EXPECT_EQ(row->GetParent()->GetLabel().utf8_string(), z.kategorie) << z.name;
        }
    }
}

TEST_F(FunkAnfWWDlg, NewBlockOpensWithTheBottomRowsOff)
{
    std::unique_ptr<r700DlgAnfWW> dlg = Dlg(Neu());
    EXPECT_EQ(dlg->GetEVP().size(), 14u);
    EXPECT_EQ(dlg->GetAVP().size(), 7u);
    ErwarteAnfWWZeilen(*dlg, {{"MinTO", "40.0", true, "T.Warmwasser oben"},
                              {"SollTO", "50.0", true, nullptr},
                              {"ODE", "-4.0", true, nullptr},
                              {"ODA", "0.0", true, "T.Warmwasser oben"},
                              {"MinTU", "", false, "T.Warmwasser unten"},
                              {"SollTU", "", false, nullptr},
                              {"UDA", "", false, nullptr},
                              {"SollEL", "5.0", true, "Einmal Laden"},
                              {"P", "0.0", true, "Erzeugereinstellungen"}});
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgAnfWW"));
    EXPECT_TRUE(dynamic_cast<r700DlgAnfWW*>(byName.get()));
}

TEST_F(FunkAnfWWDlg, WiredBottomSensorMovesTheSwitchOffDifference)
{
    r700FunkAnfWW* funk = Neu();
    funk->GetTU().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    ErwarteAnfWWZeilen(*Dlg(funk), {{"ODA", "", false, nullptr},
                                    {"UDA", "0.0", true, nullptr},
                                    {"MinTU", "40.0", true, nullptr},
                                    {"SollTU", "50.0", true, nullptr}});
    funk->GetMinTU().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    funk->GetSollTO().SetQuelle(r700EinVar::QEingang, 3, 0, 0);
    ErwarteAnfWWZeilen(*Dlg(funk), {{"MinTU", "E.V.", false, nullptr},
                                    {"SollTU", "50.0", true, nullptr},
                                    {"SollTO", "E.V.", false, nullptr}});
}

TEST_F(FunkAnfWWDlg, TopPairStaysInOrderAndTheBottomDifferenceIsFree)
{
    r700FunkAnfWW* funk = Neu();
    funk->GetTU().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    std::unique_ptr<r700DlgAnfWW> dlg = Dlg(funk);
    rgltest::ErwarteZuege(*dlg, {{"ODE", "2.0", "ODA", 20},
                                 {"ODA", "-6.0", "ODE", -60},
                                 // Equal values are left alone.
                                 {"ODE", "-6.0", "ODA", -60},
                                 {"UDA", "-9.0", "ODE", -60}});
    // Not from another grid.
    AendereZeile(*dlg, dlg->GetZeile("ODE"), "5.0", ID_R700_MODUL_PARAM_GRID + 1);
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("ODA")), -60);
}

TEST_F(FunkAnfWWDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    using F = r700FunkAnfWW;
    rgltest::ErwarteEinSchritt<r700DlgAnfWW>(Neu(), *regler->Processor(), {{"ODE", "2.0"}, {"P", "55.5"}},
                                             {{[](F& f) { return f.GetODE().GetWert(); }, 20, -40},
                                              {[](F& f) { return f.GetODA().GetWert(); }, 20, 0},
                                              {[](F& f) { return f.GetP().GetWert(); }, 555, 0}});
}

} // namespace
