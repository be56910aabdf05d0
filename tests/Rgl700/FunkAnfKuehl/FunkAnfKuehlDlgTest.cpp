// The cooling request's dialog under a display: its rows enabled by the
// inputs' sources with "E.V." or an empty text, both difference pairs kept
// "Diff. Ein" >= "Diff. Aus", and the edit as one undo step or none.
#include "EditTestSupport.h"
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/FunkAnfKuehl/FunkAnfKuehl.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::AendereZeile;
using rgltest::ZeilenZahl;

struct FunkAnfKuehlDlg : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }

    static std::unique_ptr<r700DlgAnfKuehl> Dlg(r700FunkAnfKuehl* funk)
    {
        auto dlg = std::make_unique<r700DlgAnfKuehl>(nullptr);
        EXPECT_TRUE(dlg->SetFunktion(funk));
        return dlg;
    }

    d2aSmrtPtr<rgltest::DlgTestModell> regler{new rgltest::DlgTestModell};
};

TEST_F(FunkAnfKuehlDlg, SourcesDecideTheRows)
{
    struct Case {
        std::vector<int32_t> gespeist;
        // Rows enabled (text none) or disabled showing the text.
        std::vector<std::pair<const char*, const char*>> zeilen;
    };
    const Case cases[] = {
        {{},
         {{"WAnfS", nullptr},
          {"WAnfDE", nullptr},
          {"WAnfDA", nullptr},
          {"WAbsS", ""},
          {"WAbsDA", ""},
          {"SollEL", nullptr},
          {"WSockT", nullptr},
          {"WErzMin", ""},
          {"WErzDE", ""},
          {"WErzDA", ""},
          {"WBrML", nullptr}}},
        {{2}, {{"WAnfDA", ""}, {"WAbsS", nullptr}, {"WAbsDA", nullptr}}},
        {{2, 4}, {{"WAbsS", "E.V."}, {"WAbsDA", nullptr}}},
        {{3, 8}, {{"WAnfS", "E.V."}, {"SollEL", "E.V."}}},
        {{5}, {{"WErzMin", nullptr}, {"WErzDE", nullptr}, {"WErzDA", nullptr}}},
        {{5, 6}, {{"WErzMin", "E.V."}, {"WErzDE", nullptr}}},
    };
    for (const Case& c : cases) {
        r700FunkAnfKuehl* funk = funktest::ImRegler<r700FunkAnfKuehl>(*regler);
        for (int32_t ev : c.gespeist)
            funk->GetEV(ev)->SetQuelle(r700EinVar::QEingang, ev, 0, 0);
        std::unique_ptr<r700DlgAnfKuehl> dlg = Dlg(funk);
        for (const auto& [name, text] : c.zeilen) {
            WertProperty* row = dlg->GetZeile(name);
            ASSERT_TRUE(row) << name;
            EXPECT_EQ(row->IsContentEnabled(), text == nullptr) << name << " " << c.gespeist.size();
            if (text) {
                EXPECT_EQ(row->GetValueAsString().utf8_string(), text) << name;
            }
        }
    }
    std::unique_ptr<r700DlgAnfKuehl> dlg = Dlg(funktest::ImRegler<r700FunkAnfKuehl>(*regler));
    EXPECT_EQ(dlg->GetZeile("WAnfS")->GetValueAsString(), "20.0");
    EXPECT_EQ(dlg->GetZeile("WSockT")->GetParent()->GetLabel(), "Sockeltemperatur");
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgAnfKuehl"));
    EXPECT_TRUE(dynamic_cast<r700DlgAnfKuehl*>(byName.get()));
}

TEST_F(FunkAnfKuehlDlg, DifferencePairsPullEachOther)
{
    std::unique_ptr<r700DlgAnfKuehl> dlg = Dlg(funktest::ImRegler<r700FunkAnfKuehl>(*regler));
    AendereZeile(*dlg, dlg->GetZeile("WAnfDE"), "0.5");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WAnfDA")), 5);
    AendereZeile(*dlg, dlg->GetZeile("WAnfDA"), "12.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WAnfDE")), 120);
    AendereZeile(*dlg, dlg->GetZeile("WErzDA"), "3.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WErzDE")), 30);
    AendereZeile(*dlg, dlg->GetZeile("WErzDE"), "-1.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WErzDA")), -10);
    // The switch-off temperature's difference has no partner.
    AendereZeile(*dlg, dlg->GetZeile("WAbsDA"), "50.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WAnfDE")), 120);
    AendereZeile(*dlg, dlg->GetZeile("WAnfDE"), "1.0", ID_R700_MODUL_PARAM_GRID + 1);
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WAnfDA")), 120);
}

TEST_F(FunkAnfKuehlDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    r700FunkAnfKuehl* funk = funktest::ImRegler<r700FunkAnfKuehl>(*regler);
    d2aCanvasCommandProcessor* processor = regler->Processor();
    const auto aendern = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700DlgAnfKuehl&>(*shown);
        AendereZeile(dlg, dlg.GetZeile("WAnfDE"), "0.5");
        AendereZeile(dlg, dlg.GetZeile("WBrML"), "01:00:00");
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    EXPECT_EQ(funk->GetDEin().GetWert(), 5);
    EXPECT_EQ(funk->GetDAnf().GetWert(), 5);
    EXPECT_EQ(funk->GetBr().GetWert(), 3600);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(funk->GetDEin().GetWert(), 90);
    EXPECT_EQ(funk->GetDAnf().GetWert(), 10);
    EXPECT_FALSE(processor->CanUndo());

    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    EXPECT_EQ(funk->GetDEin().GetWert(), 90);
    EXPECT_FALSE(processor->CanUndo());
    EXPECT_TRUE(processor->CanRedo());
}

} // namespace
