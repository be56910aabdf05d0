// The range block: its 183-byte record, the reversed differentials reported
// without type label, the binary decoder without quantity, the count of
// thresholds following the fed ones, its documentation by mode, and its
// dialog's count choices, mode states and hidden threshold rows.
#include "Rgl700/FunkBereich/FunkBereich.h"
#include "FunkBlockTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/values/DataEinVarPropGroup.h"

#include <gtest/gtest.h>

#include <regex>

namespace
{

using FunkBereichTest = funktest::MitDlg<r700FunkBereich>;

TEST_F(FunkBereichTest, NewBlockRecord)
{
    d2aSmrtPtr<r700FunkBereich> funk = Neu();
    std::vector<uint8_t> erwartet = funktest::NeuerSatz(184); // "Fg" on
    erwartet[137] = 0x04; // "FktGr"; "DEin", "DAus" 0 at 132, 134, "Mode" 0 at 136
    erwartet[138] = 0x02; // "Anz"
    erwartet[183] = 0xA5;
    EXPECT_EQ(funktest::Record(*funk, 184), erwartet);
    EXPECT_EQ(funk->GetSchwelle(0).GetWert().GetRange().Min, -2732);
    EXPECT_EQ(funk->GetFipDatas()[11].m_Label, "Schwelle J");
    EXPECT_EQ(funk->GetFopDatas()[10].m_Label, "Status > J");
}

TEST_F(FunkBereichTest, ReversedDifferentialsReportedWithoutTypeLabel)
{
    d2aSmrtPtr<r700FunkBereich> funk = Neu();
    funk->GetDEin() = 10;
    funk->GetDAus() = 20;
    funktest::RecordImage image(funktest::Record(*funk, 183));
    d2aSmrtPtr<r700FunkBereich> gelesen = Neu();
    image.Lies(*gelesen);
    EXPECT_EQ(image.Errors(), (std::vector<std::string>{"Adresse 0x0196: " + gelesen->GetBez().utf8_string() +
                                                        ": Diff. Ein nicht größer oder gleich Diff. Aus"}));
    EXPECT_EQ(gelesen->GetDEin().GetWert(), 10);
    EXPECT_EQ(gelesen->GetDAus().GetWert(), 20);
}

TEST_F(FunkBereichTest, BinaryDecoderDropsTheQuantitySilently)
{
    d2aSmrtPtr<r700FunkBereich> funk = Neu();
    funk->GetSchwelle(0).GetWert() = 1500;
    std::vector<uint8_t> record = funktest::Record(*funk, 183);
    record[136] = 5;
    funktest::RecordImage image(record);
    d2aSmrtPtr<r700FunkBereich> gelesen = Neu();
    image.Lies(*gelesen);
    EXPECT_TRUE(image.Errors().empty());
    EXPECT_EQ(gelesen->GetFktGr().GetWert(), 0);
    const r700WertFktGr ohne("FktGr", 0, U8);
    EXPECT_EQ(gelesen->GetSchwelle(0).GetWert().GetEinheit(), r700GetFktGrEinh(ohne));
    EXPECT_EQ(gelesen->GetSchwelle(0).GetWert().GetWert(),
              std::clamp(1500, r700GetFktGrRange(ohne).Min, r700GetFktGrRange(ohne).Max));

    funk->GetModus() = 5;
    d2aSmrtPtr<r700FunkBereich> geladen = funktest::Geladen<r700FunkBereich>(funktest::Gespeichert(*funk));
    ASSERT_TRUE(geladen);
    EXPECT_EQ(geladen->GetFktGr().GetWert(), 0);
}

TEST_F(FunkBereichTest, CountFollowsTheFedThresholds)
{
    d2aSmrtPtr<r700FunkBereich> funk = Neu();
    funk->UpdateEinVarStates();
    EXPECT_EQ(funk->GetSchwelle(1).GetBenTyp().GetWert(), 3);
    EXPECT_EQ(funk->GetSchwelle(2).GetBenTyp().GetWert(), 1);
    funk->GetAnz() = 3;
    funk->GetSchwelle(5).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->GetSchwelle(1).GetWert() = 123;
    funk->UpdateEinVarStates();
    EXPECT_EQ(funk->GetAnz().GetWert(), 6);
    for (size_t k = 0; k < 10; ++k)
        EXPECT_EQ(funk->GetSchwelle(k).GetBenTyp().GetWert(), k < 6 ? 3 : 1) << k;

    const std::string doku = funktest::Doku(*funk);
    const std::regex zeile("Schwelle ([A-J])[^\n]*\\[");
    std::string mitWert;
    for (auto it = std::sregex_iterator(doku.begin(), doku.end(), zeile); it != std::sregex_iterator(); ++it)
        mitWert += (*it)[1].str();
    EXPECT_EQ(mitWert, "ABCDE") << "own values of the unfed thresholds in use";
}

TEST_F(FunkBereichTest, DocumentationByMode)
{
    d2aSmrtPtr<r700FunkBereich> funk = Neu();
    funk->GetModus() = 6;
    std::string doku = funktest::Doku(*funk);
    EXPECT_NE(doku.find("Schwelle = Wert"), std::string::npos);
    EXPECT_NE(doku.find("Funktionsgröße"), std::string::npos);
    EXPECT_EQ(doku.find("Diff. Ein"), std::string::npos);
    funk->GetModus() = 5;
    doku = funktest::Doku(*funk);
    EXPECT_EQ(doku.find("Funktionsgröße"), std::string::npos);
    funk->GetModus() = 0;
    doku = funktest::Doku(*funk);
    EXPECT_LT(doku.find("Diff. Ein"), doku.find("Diff. Aus"));
}

TEST_F(FunkBereichTest, DialogCountChoicesStartAtTheHighestFedThreshold)
{
    auto* funk = funktest::ImRegler<r700FunkBereich>(*dlgRegler);
    std::unique_ptr<r700DlgBereich> dlg = funktest::Dlg<r700DlgBereich>(*funk);
    EXPECT_EQ(dlg->GetPropAnzahl()->GetChoices().GetCount(), 9u);
    EXPECT_EQ(dlg->GetPropAnzahl()->GetValueAsString(), "2");
    EXPECT_FALSE(dlg->GetPropSchwelle(1)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_TRUE(dlg->GetPropSchwelle(2)->HasFlag(wxPG_PROP_HIDDEN));
    // The status row of a threshold's group says whether it is in use.
    const auto status = [&dlg](size_t k) { return dlg->GetEVP()[k + 2]->GetQTypRow()->GetValueAsString(); };
    EXPECT_NE(status(1), "unbenutzt");
    EXPECT_EQ(status(2), "unbenutzt");

    funktest::Aendere(*dlg, dlg->GetPropAnzahl(), 2L);
    EXPECT_FALSE(dlg->GetPropSchwelle(3)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_TRUE(dlg->GetPropSchwelle(4)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_NE(status(3), "unbenutzt");
    EXPECT_EQ(status(4), "unbenutzt");

    funk->GetSchwelle(0).SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    EXPECT_EQ(funktest::Dlg<r700DlgBereich>(*funk)->GetPropAnzahl()->GetChoices().GetCount(), 9u);
    funk->GetSchwelle(9).SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    funk->UpdateEinVarStates();
    std::unique_ptr<r700DlgBereich> voll = funktest::Dlg<r700DlgBereich>(*funk);
    ASSERT_EQ(voll->GetPropAnzahl()->GetChoices().GetCount(), 1u);
    EXPECT_EQ(voll->GetPropAnzahl()->GetValueAsString(), "10");
    EXPECT_FALSE(voll->GetPropSchwelle(9)->IsContentEnabled());
}

TEST_F(FunkBereichTest, DialogModesAndDifferentials)
{
    auto* funk = funktest::ImRegler<r700FunkBereich>(*dlgRegler);
    std::unique_ptr<r700DlgBereich> dlg = funktest::Dlg<r700DlgBereich>(*funk);
    funktest::Aendere(*dlg, dlg->GetPropModus(), 6L);
    EXPECT_TRUE(dlg->GetPropFktGr()->IsContentEnabled());
    EXPECT_FALSE(dlg->GetPropDEin()->IsContentEnabled());
    funktest::Aendere(*dlg, dlg->GetPropModus(), 5L);
    EXPECT_FALSE(dlg->GetPropFktGr()->IsContentEnabled());
    funktest::Aendere(*dlg, dlg->GetPropModus(), 0L);
    EXPECT_TRUE(dlg->GetPropDAus()->IsContentEnabled());
    r700WertFktGr fktGr("FktGr", 4, U8);
    ASSERT_TRUE(dlg->GetPropFktGr()->GetWert(fktGr));
    EXPECT_EQ(fktGr.GetWert(), 0) << "the quantity stays at 0";

    funktest::Aendere(*dlg, dlg->GetPropDAus(), "5"); // no decimals without quantity
    EXPECT_EQ(dlg->GetPropDEin()->GetEditWert().GetWert(), 5);
    funktest::Aendere(*dlg, dlg->GetPropDEin(), "2");
    EXPECT_EQ(dlg->GetPropDAus()->GetEditWert().GetWert(), 2);
}

TEST_F(FunkBereichTest, OkWritesTheChosenCount)
{
    auto* funk = funktest::ImRegler<r700FunkBereich>(*dlgRegler);
    EXPECT_TRUE(funktest::Edit<r700DlgBereich>(
        *funk, wxID_OK, [](r700DlgBereich& dlg) { funktest::Aendere(dlg, dlg.GetPropAnzahl(), 5L); }));
    EXPECT_EQ(funk->GetAnz().GetWert(), 7);
    ASSERT_TRUE(dlgRegler->Processor()->Undo());
    EXPECT_EQ(funk->GetAnz().GetWert(), 2);
}

} // namespace
