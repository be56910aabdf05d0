// The circulation's dialog under a display: the mode offered by the
// hot-water temperature's source (a block read with "Puls" and no such
// source shows "Zeit" only, OK stores it and Cancel keeps "Puls"), the pulse
// rows following the mode at once, the mixing protection's rows following
// the store temperature, the return's pair in order.
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "FunkTestSupport.h"
#include "Rgl700/FunkZirku/FunkZirku.h"
#include "RglTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::AendereZeile;
using rgltest::ZeilenZahl;

// The helpers read an open dialog, not the block, so a test can hold what is offered against what
// is stored.
struct FunkZirkuDlg : funktest::SelbstFuellendDlgTest<r700FunkZirku, r700DlgZirku> {
    // Keeps the order of the choices, so comparing the result with a list also checks their order
    // and number.
    static std::vector<std::string> Modi(const r700DlgZirku& dlg)
    {
        std::vector<std::string> modi;
        const wxPGChoices& choices = dlg.GetPropModus()->GetChoices();
        for (unsigned i = 0; i < choices.GetCount(); ++i)
            modi.push_back(choices.GetLabel(i).utf8_string());
        return modi;
    }
    // Takes "dDEin" as the reference and expects "Lauf" and "Pause" to agree with it, so a row
    // that lags behind fails the test even when the returned value is the one the caller wants.
    static bool PulsOffen(const r700DlgZirku& dlg)
    {
        const bool on = dlg.GetZeile("dDEin")->IsContentEnabled();
        EXPECT_EQ(dlg.GetZeile("Lauf")->IsContentEnabled(), on);
        EXPECT_EQ(dlg.GetZeile("Pause")->IsContentEnabled(), on);
        return on;
    }
};

TEST_F(FunkZirkuDlg, PulseModeWithoutHotWaterShowsTimeOnlyOkStoresItCancelKeepsPulse)
{
    r700FunkZirku* funk = Neu();
    // 1 is the index of "Puls" among "Zeit", "Puls" and "Zeit/Puls".
    funk->GetModus() = 1;
    {
        std::unique_ptr<r700DlgZirku> dlg = Dlg(funk);
        EXPECT_EQ(Modi(*dlg), (std::vector<std::string>{"Zeit"}));
        EXPECT_EQ(dlg->GetPropModus()->GetValueAsString(), "Zeit");
        EXPECT_FALSE(PulsOffen(*dlg));
        // The disabled row shows no text at all instead of the stored number.
        EXPECT_EQ(dlg->GetZeile("dDEin")->GetValueAsString(), "");
        EXPECT_EQ(funk->GetModus().GetWert(), 1) << "filling leaves the block as it is";
    }
    d2aCanvasCommandProcessor* processor = regler->Processor();
    // The call returns true on Cancel as well as on OK, so only the block's state and the undo
    // stack tell the two apart.
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL));
    EXPECT_EQ(funk->GetModus().GetWert(), 1);
    // An empty mask shows that the dialog's restriction to "Zeit" has not reached the block.
    EXPECT_EQ(funk->GetModus().GetMask().GetSize(), 0);
    EXPECT_FALSE(processor->CanUndo());

    // OK stores the restricted labels together with the value: the mode goes from 1 to 0 and the
    // block itself then offers "Zeit" alone. One undo step brings the 1 back.
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK));
    EXPECT_EQ(funk->GetModus().GetWert(), 0);
    EXPECT_EQ(pelkotest::Utf8(funk->GetModus().GetTexte()), (std::vector<std::string>{"Zeit"}));
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(funk->GetModus().GetWert(), 1);
}

TEST_F(FunkZirkuDlg, WithHotWaterThePulseModesEnableTheirRowsAtOnce)
{
    r700FunkZirku* funk = Neu();
    // Must come before the dialog is built, because its choices are read straight afterwards.
    funk->GetWWT().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    std::unique_ptr<r700DlgZirku> dlg = Dlg(funk);
    EXPECT_EQ(Modi(*dlg), (std::vector<std::string>{"Zeit", "Puls", "Zeit/Puls"}));
    EXPECT_FALSE(PulsOffen(*dlg));
    // No OK lies between the changes, so the rows have to follow each new mode inside the open
    // dialog.
    AendereZeile(*dlg, dlg->GetPropModus(), "Puls");
    EXPECT_TRUE(PulsOffen(*dlg));
    EXPECT_EQ(dlg->GetZeile("Pause")->GetValueAsString().utf8_string(),
              funk->GetPause().GetTextZahl().utf8_string());
    AendereZeile(*dlg, dlg->GetPropModus(), "Zeit");
    EXPECT_FALSE(PulsOffen(*dlg));
    AendereZeile(*dlg, dlg->GetPropModus(), "Zeit/Puls");
    EXPECT_TRUE(PulsOffen(*dlg));

    // A reference to the same block, so GetFunktion writes the dialog's values into funk itself.
    r700FunkZirku& kopie = *funk;
    ASSERT_TRUE(dlg->GetFunktion(kopie));
    EXPECT_EQ(kopie.GetModus().GetWert(), 2);
}

TEST_F(FunkZirkuDlg, SourcesOfSetpointAndStoreDecideTheirRows)
{
    r700FunkZirku* funk = Neu();
    std::unique_ptr<r700DlgZirku> frei = Dlg(funk);
    EXPECT_TRUE(frei->GetZeile("Soll")->IsContentEnabled());
    EXPECT_EQ(frei->GetZeile("Soll")->GetValueAsString(), "40.0");
    EXPECT_FALSE(frei->GetZeile("SpMin")->IsContentEnabled());
    EXPECT_FALSE(frei->GetZeile("DVerm")->IsContentEnabled());

    funk->GetSoll().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    funk->GetSpT().SetQuelle(r700EinVar::QEingang, 2, 0, 0);
    // Built anew on the same block, after both sources are set; the first dialog is not asked
    // again.
    std::unique_ptr<r700DlgZirku> gespeist = Dlg(funk);
    EXPECT_EQ(gespeist->GetZeile("Soll")->GetValueAsString(), "E.V.");
    EXPECT_EQ(gespeist->GetZeile("SpMin")->GetValueAsString(), "30.0");
    EXPECT_TRUE(gespeist->GetZeile("DVerm")->IsContentEnabled());
    // Creation by name gives null for a class unknown to wxWidgets' run-time type information, and
    // the cast then fails the check.
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgZirku"));
    EXPECT_TRUE(dynamic_cast<r700DlgZirku*>(byName.get()));
}

TEST_F(FunkZirkuDlg, ReturnPairStaysInOrder)
{
    std::unique_ptr<r700DlgZirku> dlg = Dlg(Neu());
    // Each move names the row changed, its new text, the partner row and the partner's number in
    // tenths: "1.0" in "DEin" takes "DAus" to 10, then "-7.0" in "DAus" takes "DEin" to -70.
    rgltest::ErwarteZuege(*dlg, {{"DEin", "1.0", "DAus", 10}, {"DAus", "-7.0", "DEin", -70}});
    // Not from another grid.
    AendereZeile(*dlg, dlg->GetZeile("DEin"), "5.0", ID_R700_MODUL_PARAM_GRID + 1);
    // "DAus" still has the -70 from the second move; had the 5.0 in "DEin" been accepted as a
    // move, "DAus" would have had to follow it upwards.
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("DAus")), -70);
}

} // namespace
