// The stage switch's dialog under a display: the rows of a new block, a
// mode change giving the mode's defaults, the limits kept apart, the forced
// and manual stage enabled by the sources and the operation, and the edit
// as one undo step or none.
#include "FunkBlockTestSupport.h"
#include "Rgl700/FunkStufen/FunkStufen.h"

#include <gtest/gtest.h>

namespace
{

using FunkStufenDlg = funktest::DlgTest<r700FunkStufen, r700DlgStufen>;

// Rows 3 to 7 and 10: quantity, minimum, maximum, step, forced and manual
// stage.
std::string StufenTexte(const r700DlgStufen& dlg)
{
    // Each text ends with a bar, so empty rows stay visible: "|0|3|||0|" is an empty quantity,
    // minimum 0, maximum 3, empty step and forced stage, manual stage 0.
    std::string s;
    for (int n : {3, 4, 5, 6, 7, 10})
        s += dlg.GetZeile(n)->GetValueAsString().utf8_string() + "|";
    return s;
}

TEST_F(FunkStufenDlg, ModeGivesItsDefaults)
{
    std::unique_ptr<r700DlgStufen> dlg = Dlg(Neu());
    EXPECT_EQ(StufenTexte(*dlg), "|0|3|||0|") << "the step and forced stage disabled and empty";
    // One digit per row asked for: of these four, only the manual stage in row 10 can be edited.
    EXPECT_EQ(funktest::Aktiv(*dlg, {3, 6, 7, 10}), "0001");
    EXPECT_TRUE(dlg->GetZeile(9)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_EQ(dlg->GetZeile(8)->GetLabel(), "Handbetrieb");

    // Mode 1 enables quantity and step. The forced stage stays disabled, as none of its inputs has
    // a source.
    funktest::Aendere(*dlg, dlg->GetZeile(2), long(1));
    EXPECT_EQ(StufenTexte(*dlg), "Temperatur °C|15.0|25.0|0.5||20.0|");
    EXPECT_EQ(funktest::Aktiv(*dlg, {3, 6, 7}), "110");
    // The limits are in °C but the step is a temperature difference, hence K.
    EXPECT_EQ(dlg->GetWertZeile(6)->GetEditWert().GetTextEh(), "[K]");
    funktest::Aendere(*dlg, dlg->GetZeile(2), long(0));
    EXPECT_EQ(StufenTexte(*dlg), "|0|3|||0|");
}

TEST_F(FunkStufenDlg, LimitsStayApartAndHoldTheStages)
{
    std::unique_ptr<r700DlgStufen> dlg = Dlg(Neu());
    // The order matters: minimum 1 and manual stage 3 are set first so that the maximum of 1
    // collides with both. The minimum gives way to 1 - 1 = 0, the manual stage falls to 1, and its
    // own upper limit follows.
    funktest::Aendere(*dlg, dlg->GetZeile(4), "1");
    funktest::Aendere(*dlg, dlg->GetZeile(10), "3");
    funktest::Aendere(*dlg, dlg->GetZeile(5), "1");
    EXPECT_EQ(dlg->GetZeile(4)->GetValueAsString(), "0");
    EXPECT_EQ(dlg->GetZeile(10)->GetValueAsString(), "1");
    EXPECT_EQ(dlg->GetWertZeile(10)->GetEditWert().GetMax(), 1);

    funktest::Aendere(*dlg, dlg->GetZeile(2), long(1));
    // The limit just edited wins and the other moves by the smallest unit, here a tenth: minimum
    // 25.0 pushes the maximum to 25.1, maximum 18.0 pulls the minimum to 17.9.
    funktest::Aendere(*dlg, dlg->GetZeile(4), "25.0");
    EXPECT_EQ(dlg->GetZeile(5)->GetValueAsString(), "25.1");
    funktest::Aendere(*dlg, dlg->GetZeile(5), "18.0");
    EXPECT_EQ(dlg->GetZeile(4)->GetValueAsString(), "17.9");
    EXPECT_EQ(dlg->GetZeile(10)->GetValueAsString(), "18.0");
}

TEST_F(FunkStufenDlg, SourcesEnableTheForcedAndManualStage)
{
    // The inputs that get a source, the expected state of the forced stage as "1" or "0" with the
    // text of a disabled row, and whether the manual stage can be edited.
    struct Fall {
        std::vector<int32_t> gespeist;
        std::string zwang;
        bool hand;
    } faelle[] = {
        {{3}, "1", true},
        {{3, 4}, "0E.V.", true},
        {{1}, "0", false},
    };
    for (const Fall& f : faelle) {
        r700FunkStufen* funk = Neu();
        // Sources are set before the dialog is made, because it is the state on opening that is
        // checked.
        for (int32_t ev : f.gespeist)
            funk->GetEV(ev)->SetQuelle(r700EinVar::QEingang, ev, 0, 0);
        std::unique_ptr<r700DlgStufen> dlg = Dlg(funk);
        WertProperty* zwang = dlg->GetWertZeile(7);
        const std::string text = zwang->IsContentEnabled() ? "" : zwang->GetValueAsString().utf8_string();
        EXPECT_EQ((zwang->IsContentEnabled() ? "1" : "0") + text, f.zwang) << f.gespeist.size();
        EXPECT_EQ(dlg->GetWertZeile(10)->IsContentEnabled(), f.hand);
        // Row 9 appears in the case with input 1 alone. There the manual stage is locked until row
        // 9 is set to 1.
        EXPECT_EQ(dlg->GetZeile(9)->HasFlag(wxPG_PROP_HIDDEN) != 0, f.gespeist != std::vector<int32_t>{1});
        if (f.gespeist == std::vector<int32_t>{1}) {
            funktest::Aendere(*dlg, dlg->GetZeile(9), long(1));
            EXPECT_TRUE(dlg->GetWertZeile(10)->IsContentEnabled());
        }
    }
}

TEST_F(FunkStufenDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    r700FunkStufen* funk = Neu();
    // The full image serves as the comparison, so a change to any stored parameter shows, not just
    // to those edited.
    const std::vector<uint8_t> vorher = funktest::Record(*funk, 1008);
    // The mode comes first: its change gives the step a default of 0.5, which would overwrite a
    // step entered earlier.
    const auto aendern = [](r700DlgStufen& dlg) {
        funktest::Aendere(dlg, dlg.GetZeile(2), long(1));
        funktest::Aendere(dlg, dlg.GetZeile(6), "1.5");
    };
    EXPECT_TRUE(
        funktest::Edit<r700DlgStufen>(*funk, wxID_CANCEL, std::function<void(r700DlgStufen&)>(aendern)));
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(funktest::Edit<r700DlgStufen>(*funk, wxID_OK, std::function<void(r700DlgStufen&)>(aendern)));
    EXPECT_EQ(funk->GetModus().GetWert(), 1);
    EXPECT_EQ(funk->GetFktGr().GetWert(), 4);
    // Raw values are tenths: 15 is the 1.5 entered, 200 the default of 20.0 that came with the
    // mode.
    EXPECT_EQ(funk->GetSchr().GetWert(), 15);
    EXPECT_EQ(funk->GetStHa().GetWert(), 200);
    ASSERT_TRUE(regler->Processor()->CanUndo());
    // A single undo has to take back the mode, everything it brought along and the step.
    regler->Processor()->Undo();
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
}

} // namespace
