// The hot-water request's dialog under a display: its rows with the bottom
// sensor unwired and wired, the top pair kept in order, the bottom
// difference bound by no rule, and the edit as one undo step or none.
#include "EditTestSupport.h"
#include "FunkDlgSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/FunkAnfWW/FunkAnfWW.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::AendereZeile;
using rgltest::ZeilenZahl;

struct FunkAnfWWDlg : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }

    r700FunkAnfWW* Neu()
    {
        auto* funk = new r700FunkAnfWW(true);
        funk->SetRegler(regler.Get());
        regler->GetDrawing()->GetRootObject()->Append(funk);
        regler->m_Funks.FunkAdded(funk, true);
        return funk;
    }
    std::unique_ptr<r700DlgAnfWW> Dlg(r700FunkAnfWW* funk)
    {
        auto dlg = std::make_unique<r700DlgAnfWW>(nullptr);
        EXPECT_TRUE(dlg->SetFunktion(funk));
        return dlg;
    }

    d2aSmrtPtr<rgltest::DlgTestModell> regler{new rgltest::DlgTestModell};
};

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
    AendereZeile(*dlg, dlg->GetZeile("ODE"), "2.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("ODA")), 20);
    AendereZeile(*dlg, dlg->GetZeile("ODA"), "-6.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("ODE")), -60);
    AendereZeile(*dlg, dlg->GetZeile("ODE"), "-6.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("ODA")), -60) << "equal values are left alone";
    AendereZeile(*dlg, dlg->GetZeile("UDA"), "-9.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("ODE")), -60);
    // Not from another grid.
    AendereZeile(*dlg, dlg->GetZeile("ODE"), "5.0", ID_R700_MODUL_PARAM_GRID + 1);
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("ODA")), -60);
}

TEST_F(FunkAnfWWDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    r700FunkAnfWW* funk = Neu();
    d2aCanvasCommandProcessor* processor = regler->Processor();
    const auto aendern = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700DlgAnfWW&>(*shown);
        AendereZeile(dlg, dlg.GetZeile("ODE"), "2.0");
        AendereZeile(dlg, dlg.GetZeile("P"), "55.5");
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    EXPECT_EQ(funk->GetODE().GetWert(), 20);
    EXPECT_EQ(funk->GetODA().GetWert(), 20);
    EXPECT_EQ(funk->GetP().GetWert(), 555);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(funk->GetODE().GetWert(), -40);
    EXPECT_EQ(funk->GetP().GetWert(), 0);
    EXPECT_FALSE(processor->CanUndo());

    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    EXPECT_EQ(funk->GetODE().GetWert(), -40);
    EXPECT_FALSE(processor->CanUndo());
}

} // namespace
