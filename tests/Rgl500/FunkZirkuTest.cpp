// The circulation block: its record, the difference check on reading, the
// documentation by mode and fed inputs, and the dialog's mode rule.
#include "Rgl500/FunkZirku.h"
#include "R500FunkSupport.h"
#include "Rgl500/DataWertBox.h"
#include "TestSupport.h"
#include "common/ZOComboBox.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/radiobut.h>

#include <gtest/gtest.h>

using pelkotest::ModalAnswers;

namespace
{

// Adds nothing to the shared fixture; the tests take Platziere, Bearbeite and Processor from it,
// and this name gives them their own suite.
struct R500FunkZirku : r500test::FunkFixture {
};

TEST_F(R500FunkZirku, NewRecordGolden)
{
    auto* z = Platziere<r500FunkZirku>();
    std::vector<uint8_t> slot = r500test::Slot(*z);
    // Pins the 21 bytes the block writes for its defaults. A changed default or a shifted field
    // shows here before stored images stop matching.
    EXPECT_EQ(std::vector<uint8_t>(slot.begin(), slot.begin() + 21),
              (std::vector<uint8_t>{0x22, 0x00, 0x00, 0x32, 0x14, 0x5A, 0x0A, 0x00, 0x00, 0x00, 0x01,
                                    0x00, 0x00, 0x00, 0x01, 0x00, 0x32, 0x00, 0x01, 0x50, 0x1E}));
    // Bytes from 21 on are not part of this record and must keep the 0xA5 fill, so writing may not
    // clear the rest of the 128-byte slot.
    for (size_t i : {21u, 63u, 114u, 127u})
        EXPECT_EQ(slot[i], 0xA5) << i;
    // Output n is bit n-1 of a two-byte mask: output 2 gives 0x02 in one byte, output 10 gives bit
    // 9, which is 0x02 in the other.
    z->GetStat().SetAusgang(2, true);
    z->GetStat().SetAusgang(10, true);
    slot = r500test::Slot(*z);
    EXPECT_EQ(slot[7], 0x02);
    EXPECT_EQ(slot[8], 0x02);
    int a = 0, b = 0;
    EXPECT_TRUE(z->GetRam(a, b));
    EXPECT_EQ(a, 9);
    EXPECT_EQ(b, 35);
}

TEST_F(R500FunkZirku, ReadingChecksTheDifferences)
{
    auto* z = Platziere<r500FunkZirku>();
    std::vector<uint8_t> slot = r500test::Slot(*z);
    // Byte 2 is "Diff. Ein" in tenths of a kelvin. At 50 it equals the default 50 of "Diff. Aus"
    // in byte 3, and equal already counts as not smaller.
    slot[2] = 50;
    // The pair is checked right after "Diff. Aus", before the run time.
    slot[5] = 200;
    auto* gleich = Platziere<r500FunkZirku>();
    EXPECT_EQ(r500test::Lies(*gleich, slot),
              (std::vector<std::string>{"Adresse 0x0102: " + gleich->GetBez().utf8_string() +
                                            ": Diff. Ein nicht kleiner Diff. Aus",
                                        "Adresse 0x0105: Byte hat Wert 200, erlaubt 0 bis 127"}));
    // The pair is reported but not corrected: the value read stays in the block.
    EXPECT_EQ(gleich->GetDEin().GetWert(), 50);
    // Byte 5 goes back to its default and 49 lies just below 50, so the mode byte is the one thing
    // left to report.
    slot[5] = 90;
    slot[2] = 49;
    slot[1] = 3;
    auto* kleiner = Platziere<r500FunkZirku>();
    EXPECT_EQ(r500test::Lies(*kleiner, slot),
              (std::vector<std::string>{"Adresse 0x0101: Byte hat Wert 3, erlaubt 0 bis 2"}));
}

TEST_F(R500FunkZirku, DocumentationFollowsModeAndInputs)
{
    auto* z = Platziere<r500FunkZirku>();
    std::string doku = r500test::Doku(*z);
    EXPECT_NE(doku.find("    Zirkulation:\n        Ausgang: Keiner\nBetrieb: Zeit\nZirku.Rücklauf:\n"
                        "    T.Zrl.Soll: 50 °C\n    Zeitprogramme:\n"),
              std::string::npos)
        << doku;
    EXPECT_EQ(doku.find("Pulsbetrieb"), std::string::npos);
    EXPECT_EQ(doku.find("Vermisch. Schutz"), std::string::npos);
    EXPECT_EQ(doku.find("ZRLSolltemp"), std::string::npos);
    // Two independent switches: the mode swaps the time programmes for the pulse section, and a
    // source for the store temperature brings in the mixing protection.
    z->GetMod().SetWert(r500ZirkModus::Puls);
    z->GetSpei().SetQuelle(r500QuelleTyp::Eingang, 5, 0);
    doku = r500test::Doku(*z);
    EXPECT_EQ(doku.find("Zeitprogramme"), std::string::npos) << doku;
    EXPECT_NE(doku.find("Pulsbetrieb:\n    dDiff.Ein: 2.0 K\n"), std::string::npos) << doku;
    EXPECT_NE(doku.find("Vermisch. Schutz:\n    T.Sp.Min: 30 °C\n    Diff. Verm.: 8.0 K\n"),
              std::string::npos)
        << doku;
}

TEST_F(R500FunkZirku, DialogModeRule)
{
    auto* z = Platziere<r500FunkZirku>();
    // With a hot water source the pulse mode can be chosen. The store temperature gets none, which
    // keeps the mixing rows disabled even in pulse mode.
    z->GetWW().SetQuelle(r500QuelleTyp::Eingang, 6, 0);
    z->GetMod().SetWert(r500ZirkModus::Puls);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgZirku*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_FALSE(dlg->GetZeitProgKnopf()->IsEnabled());
        EXPECT_TRUE(dlg->GetPulsZeilen()[0]->IsEnabled());
        EXPECT_FALSE(dlg->GetVermZeilen()[0]->IsEnabled()) << "no store temperature";
        EXPECT_TRUE(dlg->GetSollZeile()->IsEnabled());
        // SetValue on a radio button sends no event in wxWidgets, so the mode rule runs once the
        // event is handed to the dialog below.
        dlg->GetBetriebBox()->GetButton(0)->SetValue(true);
        wxCommandEvent zeit(wxEVT_RADIOBUTTON, r500DlgZirku::IdBetrieb);
        dlg->ProcessWindowEvent(zeit);
        EXPECT_TRUE(dlg->GetZeitProgKnopf()->IsEnabled());
        EXPECT_FALSE(dlg->GetPulsZeilen()[2]->IsEnabled());
        // 5.0 K for "Diff. Ein" while "Diff. Aus" shows 5.0 K.
        r500test::Waehle(*dlg, dlg->GetDEinZeile(), dlg->GetDAusZeile()->GetIndex() + 1,
                         r500DlgZirku::IdDEin);
        // "Diff. Ein" must stay below "Diff. Aus", so choosing 5.0 K pushes the other row up by
        // one step of 0.1 K.
        EXPECT_EQ(dlg->GetDAusZeile()->GetKopie().GetText(dlg->GetDAusZeile()->GetAuswahlWert()), "5.1 K");
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(z));
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(z->GetMod().GetWert(), r500ZirkModus::Zeit);
    EXPECT_EQ(z->GetDAus().GetText().utf8_string(), "5.1 K");
    EXPECT_TRUE(Processor()->CanUndo());
}

TEST_F(R500FunkZirku, PulseRowsHaveTheDurationWidth)
{
    // The text widths are measured on a window and must be set before the dialog is built, as its
    // rows take their minimum size from them.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "f");
    ZOInitTextWidths(frame);
    frame->Destroy();
    r500DlgZirku dlg(nullptr);
    for (r500WertJitBox* zeile : dlg.GetPulsZeilen())
        EXPECT_EQ(zeile->GetCombo()->GetMinSize().x, ZOTextWidth(ZOTW_ZEIT));
    EXPECT_EQ(dlg.GetDEinZeile()->GetCombo()->GetMinSize().x, ZOTextWidth(ZOTW_TEMPERATUR));
}

TEST_F(R500FunkZirku, WithoutHotWaterOnlyTimeIsOffered)
{
    auto* z = Platziere<r500FunkZirku>();
    // 2 is the highest mode a record may hold. No hot water source is set here, so the dialog
    // cannot keep it and falls back to time.
    z->GetMod().SetWert(2);
    z->GetZeitProg()->m_MitSollwert.SetWert(1);
    ModalAnswers answers;
    answers.Then([](wxDialog* d) -> int {
        auto* dlg = dynamic_cast<r500DlgZirku*>(d);
        if (!dlg)
            return wxID_CANCEL;
        EXPECT_TRUE(dlg->GetBetriebBox()->GetButton(0)->GetValue());
        EXPECT_FALSE(dlg->GetBetriebBox()->GetButton(1)->IsEnabled());
        EXPECT_FALSE(dlg->GetBetriebBox()->GetButton(2)->IsEnabled());
        EXPECT_FALSE(dlg->GetPulsZeilen()[0]->IsEnabled()) << "forcing the mode applies its rule";
        EXPECT_FALSE(dlg->GetSollZeile()->IsEnabled()) << "the windows carry set values";
        return wxID_OK;
    });
    EXPECT_TRUE(Bearbeite(z));
    // OK stores the forced mode too, so confirming without touching a control still changes the
    // block from 2 to time.
    EXPECT_EQ(z->GetMod().GetWert(), r500ZirkModus::Zeit);
}

} // namespace
