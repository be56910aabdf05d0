// The charging pump's dialog under a display: its rows, "E.V." for fed
// setpoints, its three pair rules, and the edit as one undo step or none.
#include "EditTestSupport.h"
#include "FunkDlgSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/FunkLadepumpe/FunkLadepumpe.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::AendereZeile;
using rgltest::ZeilenZahl;

struct FunkLadepumpeDlg : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }

    r700FunkLadepumpe* Neu()
    {
        auto* funk = new r700FunkLadepumpe(true);
        funk->SetRegler(regler.Get());
        regler->GetDrawing()->GetRootObject()->Append(funk);
        regler->m_Funks.FunkAdded(funk, true);
        return funk;
    }
    std::unique_ptr<r700DlgLadepumpe> Dlg(r700FunkLadepumpe* funk)
    {
        auto dlg = std::make_unique<r700DlgLadepumpe>(nullptr);
        EXPECT_TRUE(dlg->SetFunktion(funk));
        return dlg;
    }

    d2aSmrtPtr<rgltest::DlgTestModell> regler{new rgltest::DlgTestModell};
};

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
    struct Case {
        const char* zeile;
        const char* text;
        const char* partner;
        int32_t erwartet;
    };
    const Case cases[] = {
        {"WZMinDE", "-1.0", "WZMinDA", -10}, // feed: Diff. Ein >= Diff. Aus
        {"WZMinDA", "4.0", "WZMinDE", 40},
        {"WRMaxDE", "2.0", "WRMaxDA", 20}, // reference: Diff. Ein <= Diff. Aus
        {"WRMaxDA", "-5.0", "WRMaxDE", -50},
        {"WZRDE", "1.0", "WZRDA", 10}, // feed - reference: Diff. Ein >= Diff. Aus
        {"WZRDA", "1.0", "WZRDE", 10}, // equal: left alone
    };
    for (const Case& c : cases) {
        AendereZeile(*dlg, dlg->GetZeile(c.zeile), c.text);
        EXPECT_EQ(ZeilenZahl(dlg->GetZeile(c.partner)), c.erwartet) << c.zeile << " " << c.text;
    }
    // Not from another grid.
    AendereZeile(*dlg, dlg->GetZeile("WZRDE"), "-3.0", ID_R700_MODUL_PARAM_GRID + 1);
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WZRDA")), 10);
}

TEST_F(FunkLadepumpeDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    r700FunkLadepumpe* funk = Neu();
    d2aCanvasCommandProcessor* processor = regler->Processor();
    const auto aendern = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700DlgLadepumpe&>(*shown);
        AendereZeile(dlg, dlg.GetZeile("WZMin"), "55.0");
        AendereZeile(dlg, dlg.GetZeile("WRMaxDE"), "3.0");
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    EXPECT_EQ(funk->GetMin().GetWert().GetWert(), 550);
    EXPECT_EQ(funk->GetDERef().GetWert(), 30);
    EXPECT_EQ(funk->GetDARef().GetWert(), 30);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(funk->GetMin().GetWert().GetWert(), 600);
    EXPECT_EQ(funk->GetDARef().GetWert(), 10);
    EXPECT_FALSE(processor->CanUndo());

    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    EXPECT_EQ(funk->GetMin().GetWert().GetWert(), 600);
    EXPECT_FALSE(processor->CanUndo());
}

} // namespace
