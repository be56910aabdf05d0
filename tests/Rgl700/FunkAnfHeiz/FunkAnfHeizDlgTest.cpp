// The heat request's dialog under a display: its categories and rows, the
// rows enabled by the inputs' sources with "E.V." or an empty text, both
// difference pairs kept in order from the parameter grid only, and the edit
// as one undo step or none.
#include "EditTestSupport.h"
#include "FunkDlgSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/FunkAnfHeiz/FunkAnfHeiz.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::AendereZeile;
using rgltest::ZeilenZahl;

struct FunkAnfHeizDlg : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }

    r700FunkAnfHeiz* Neu()
    {
        auto* funk = new r700FunkAnfHeiz(true);
        funk->SetRegler(regler.Get());
        regler->GetDrawing()->GetRootObject()->Append(funk);
        regler->m_Funks.FunkAdded(funk, true);
        return funk;
    }
    std::unique_ptr<r700DlgAnfHeiz> Dlg(r700FunkAnfHeiz* funk)
    {
        auto dlg = std::make_unique<r700DlgAnfHeiz>(nullptr);
        EXPECT_TRUE(dlg->SetFunktion(funk));
        return dlg;
    }

    d2aSmrtPtr<rgltest::DlgTestModell> regler{new rgltest::DlgTestModell};
};

// Rows enabled (true) or disabled, by name, and the texts disabled rows show.
void ErwarteZeilen(const r700DlgAnfHeiz& dlg,
                   std::initializer_list<std::pair<const char*, const char*>> zeilen)
{
    for (const auto& [name, text] : zeilen) {
        WertProperty* row = dlg.GetZeile(name);
        ASSERT_TRUE(row) << name;
        EXPECT_EQ(row->IsContentEnabled(), text == nullptr) << name;
        if (text) {
            EXPECT_EQ(row->GetValueAsString().utf8_string(), text) << name;
        }
    }
}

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
    ErwarteZeilen(*dlg, {{"WAnfS", nullptr},
                         {"WAnfDE", nullptr},
                         {"WAnfDA", nullptr},
                         {"WAbsS", ""},
                         {"WAbsDA", ""},
                         {"SollEL", nullptr},
                         {"WSockT", nullptr},
                         {"WErzMx", ""},
                         {"WErzDE", ""},
                         {"WErzDA", ""},
                         {"WUntrd", nullptr},
                         {"WBrML", nullptr}});

    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgAnfHeiz"));
    EXPECT_TRUE(dynamic_cast<r700DlgAnfHeiz*>(byName.get()));
}

TEST_F(FunkAnfHeizDlg, FedInputsEnableTheirPartsAndShowEV)
{
    struct Case {
        std::vector<int32_t> gespeist;
        std::vector<std::pair<const char*, const char*>> zeilen;
    };
    const Case cases[] = {
        {{2}, {{"WAnfDA", ""}, {"WAbsS", nullptr}, {"WAbsDA", nullptr}}},
        {{2, 4}, {{"WAbsS", "E.V."}, {"WAbsDA", nullptr}}},
        {{3, 5, 9}, {{"WAnfS", "E.V."}, {"WUntrd", "E.V."}, {"SollEL", "E.V."}, {"WAnfDA", nullptr}}},
        {{6}, {{"WErzMx", nullptr}, {"WErzDE", nullptr}, {"WErzDA", nullptr}}},
        {{6, 7}, {{"WErzMx", "E.V."}, {"WErzDE", nullptr}}},
        {{7}, {{"WErzMx", ""}, {"WErzDE", ""}}},
    };
    for (const Case& c : cases) {
        r700FunkAnfHeiz* funk = Neu();
        for (int32_t ev : c.gespeist)
            funk->GetEV(ev)->SetQuelle(r700EinVar::QEingang, ev, 0, 0);
        std::unique_ptr<r700DlgAnfHeiz> dlg = Dlg(funk);
        for (const auto& [name, text] : c.zeilen) {
            WertProperty* row = dlg->GetZeile(name);
            EXPECT_EQ(row->IsContentEnabled(), text == nullptr) << name << " " << c.gespeist.size();
            if (text) {
                EXPECT_EQ(row->GetValueAsString().utf8_string(), text) << name;
            }
        }
    }
}

TEST_F(FunkAnfHeizDlg, DifferencePairsPullEachOther)
{
    std::unique_ptr<r700DlgAnfHeiz> dlg = Dlg(Neu());
    AendereZeile(*dlg, dlg->GetZeile("WAnfDE"), "10.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WAnfDA")), 100);
    AendereZeile(*dlg, dlg->GetZeile("WAnfDA"), "0.5");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WAnfDE")), 5);
    AendereZeile(*dlg, dlg->GetZeile("WErzDE"), "1.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WErzDA")), 10);
    AendereZeile(*dlg, dlg->GetZeile("WErzDA"), "-12.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WErzDE")), -120);
    // The switch-off temperature's difference has no partner.
    AendereZeile(*dlg, dlg->GetZeile("WAbsDA"), "-50.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WAnfDE")), 5);
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WAnfDA")), 5);
    // Only the parameter grid's changes reach the rule.
    AendereZeile(*dlg, dlg->GetZeile("WAnfDE"), "8.0", ID_R700_MODUL_PARAM_GRID + 1);
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WAnfDA")), 5);
}

TEST_F(FunkAnfHeizDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    r700FunkAnfHeiz* funk = Neu();
    d2aCanvasCommandProcessor* processor = regler->Processor();
    const auto aendern = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700DlgAnfHeiz&>(*shown);
        AendereZeile(dlg, dlg.GetZeile("WAnfDE"), "10.0");
        AendereZeile(dlg, dlg.GetZeile("WBrML"), "01:00:00");
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    EXPECT_EQ(funk->GetDEin().GetWert(), 100);
    EXPECT_EQ(funk->GetDAnf().GetWert(), 100);
    EXPECT_EQ(funk->GetBr().GetWert(), 3600);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(funk->GetDEin().GetWert(), 10);
    EXPECT_EQ(funk->GetDAnf().GetWert(), 90);
    EXPECT_EQ(funk->GetBr().GetWert(), 0);
    EXPECT_FALSE(processor->CanUndo());

    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    EXPECT_EQ(funk->GetDEin().GetWert(), 10);
    EXPECT_FALSE(processor->CanUndo());
    EXPECT_TRUE(processor->CanRedo());
}

} // namespace
