// The solar control's dialog under a display: the rows of a new block, the
// setpoint and limit rows by the inputs' sources, the five pairs kept in
// order, and the edit as one undo step or none.
#include "EditTestSupport.h"
#include "FunkDlgSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/FunkSolReg/FunkSolReg.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::AendereZeile;
using rgltest::ZeilenZahl;

struct FunkSolRegDlg : ::testing::Test {
    void SetUp() override { r700RegistriereFunktionen(); }
    void TearDown() override { EXPECT_TRUE(pelkotest::LetGoFrees(regler)); }

    r700FunkSolReg* Neu()
    {
        auto* funk = new r700FunkSolReg(true);
        funk->SetRegler(regler.Get());
        regler->GetDrawing()->GetRootObject()->Append(funk);
        regler->m_Funks.FunkAdded(funk, true);
        return funk;
    }
    std::unique_ptr<r700DlgSolReg> Dlg(r700FunkSolReg* funk)
    {
        auto dlg = std::make_unique<r700DlgSolReg>(nullptr);
        EXPECT_TRUE(dlg->SetFunktion(funk));
        return dlg;
    }
    // Rows enabled (text none) or disabled showing the text.
    static void Erwarte(const r700DlgSolReg& dlg,
                        const std::vector<std::pair<const char*, const char*>>& zeilen)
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

    d2aSmrtPtr<rgltest::DlgTestModell> regler{new rgltest::DlgTestModell};
};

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
    Erwarte(*dlg, {{"WKMin", nullptr}, {"WRMax", nullptr}, {"WBMax", ""}, {"WBMaxDE", ""}, {"WBMaxDA", ""}});
    // Shown before the limit temperature, though held after it.
    wxPropertyGrid& grid = *dlg->GetPGParam();
    EXPECT_LT(grid.GetPropertyByName(wxString::FromUTF8("Differenz Koll. - Ref."))->GetIndexInParent(),
              grid.GetPropertyByName("Begrenzungstemperatur")->GetIndexInParent());

    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgSolReg"));
    EXPECT_TRUE(dynamic_cast<r700DlgSolReg*>(byName.get()));
}

TEST_F(FunkSolRegDlg, FedInputsDecideTheSetpointAndLimitRows)
{
    struct Case {
        std::vector<int32_t> gespeist;
        std::vector<std::pair<const char*, const char*>> zeilen;
    };
    const Case cases[] = {
        {{4, 5}, {{"WKMin", "E.V."}, {"WRMax", "E.V."}, {"WBMax", ""}}},
        {{3}, {{"WBMax", nullptr}, {"WBMaxDE", nullptr}, {"WBMaxDA", nullptr}}},
        {{3, 6}, {{"WBMax", "E.V."}, {"WBMaxDE", nullptr}, {"WBMaxDA", nullptr}}},
        {{6}, {{"WBMax", ""}, {"WBMaxDE", ""}}},
    };
    for (const Case& c : cases) {
        r700FunkSolReg* funk = Neu();
        for (int32_t ev : c.gespeist)
            funk->GetEV(ev)->SetQuelle(r700EinVar::QEingang, ev, 0, 0);
        std::unique_ptr<r700DlgSolReg> dlg = Dlg(funk);
        SCOPED_TRACE(c.gespeist.front());
        Erwarte(*dlg, c.zeilen);
    }
}

TEST_F(FunkSolRegDlg, PairsPullEachOther)
{
    std::unique_ptr<r700DlgSolReg> dlg = Dlg(Neu());
    const struct {
        const char* row;
        const char* text;
        const char* partner;
        int32_t erwartet;
    } schritte[] = {
        {"WKMaxDE", "2.0", "WKMaxDA", 20},   {"WKMaxDA", "-5.0", "WKMaxDE", -50},
        {"WKoReDE", "3.0", "WKoReDA", 30},   {"WKoReDA", "6.0", "WKoReDE", 60},
        {"WKMinDA", "8.0", "WKMinDE", 80},   {"WRMaxDE", "1.0", "WRMaxDA", 10},
        {"WBMaxDA", "-4.0", "WBMaxDE", -40}, {"WKMaxDE", "-5.0", "WKMaxDA", -50},
    };
    for (const auto& s : schritte) {
        AendereZeile(*dlg, dlg->GetZeile(s.row), s.text);
        EXPECT_EQ(ZeilenZahl(dlg->GetZeile(s.partner)), s.erwartet) << s.row << " " << s.text;
    }
    // Only the parameter grid's changes reach the rules.
    AendereZeile(*dlg, dlg->GetZeile("WKMaxDE"), "9.0", ID_R700_MODUL_PARAM_GRID + 1);
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WKMaxDA")), -50);
}

TEST_F(FunkSolRegDlg, OkIsOneUndoStepAndCancelLeavesNoTrace)
{
    r700FunkSolReg* funk = Neu();
    d2aCanvasCommandProcessor* processor = regler->Processor();
    const auto aendern = [](wxDialog* shown) {
        auto& dlg = dynamic_cast<r700DlgSolReg&>(*shown);
        AendereZeile(dlg, dlg.GetZeile("WKoReDE"), "3.0");
        AendereZeile(dlg, dlg.GetZeile("WSv"), "06:30");
    };
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    EXPECT_EQ(funk->GetDKRE().GetWert(), 30);
    EXPECT_EQ(funk->GetDKRA().GetWert(), 30);
    EXPECT_EQ(funk->GetSZfv().GetWert(), 390);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(funk->GetDKRE().GetWert(), 70);
    EXPECT_EQ(funk->GetDKRA().GetWert(), 40);
    EXPECT_FALSE(processor->CanUndo());

    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    EXPECT_EQ(funk->GetDKRE().GetWert(), 70);
    EXPECT_FALSE(processor->CanUndo());
    EXPECT_TRUE(processor->CanRedo());
}

} // namespace
