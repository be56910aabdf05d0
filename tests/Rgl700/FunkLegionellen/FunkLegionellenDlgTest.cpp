// The legionella protection's dialog under a display: the set temperature's
// row by the input's source, the switching differences kept in order, OK as
// one undo step and Cancel without a trace.
#include "EditTestSupport.h"
#include "FunkBlockTestSupport.h"
#include "FunkDlgSupport.h"
#include "FunkTestSupport.h"
#include "LetGoFrees.h"
#include "Rgl700/FunkLegionellen/FunkLegionellen.h"
#include "RglTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{

using rgltest::AendereZeile;
using rgltest::ZeilenZahl;

using FunkLegionellenDlg = funktest::SelbstFuellendDlgTest<r700FunkLegionellen, r700DlgLegionellen>;

TEST_F(FunkLegionellenDlg, SetTemperatureRowOnlyWhileItsInputIsUnfed)
{
    r700FunkLegionellen* funk = Neu();
    std::unique_ptr<r700DlgLegionellen> frei = Dlg(funk);
    EXPECT_TRUE(frei->GetZeile("WSolltemp")->IsContentEnabled());
    EXPECT_EQ(frei->GetZeile("WSolltemp")->GetValueAsString(), "60.0");
    // Compared with the value's own text, so the test does not tie itself to one time format.
    EXPECT_EQ(frei->GetZeile("WHaltez")->GetValueAsString(), funk->GetHaltz().GetTextZahl());
    EXPECT_TRUE(frei->GetZeile("m_WErzlst"));
    EXPECT_TRUE(frei->GetZeile("WIntervallz"));

    funk->GetSollt().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
    // A second dialog is filled after the source has changed. It takes in the own value, still 600
    // at this moment, although its row shows "E.V." in place of a number.
    std::unique_ptr<r700DlgLegionellen> gespeist = Dlg(funk);
    EXPECT_FALSE(gespeist->GetZeile("WSolltemp")->IsContentEnabled());
    EXPECT_EQ(gespeist->GetZeile("WSolltemp")->GetValueAsString(), "E.V.");
    // The own value goes back all the same.
    funk->GetSollt().GetWert() = 555;
    d2aSmrtPtr<r700FunkLegionellen> kopie(static_cast<r700FunkLegionellen*>(funk->Clone(clone_deep)));
    // The block's value became 555 after the dialog was filled. The 600 expected in the clone is
    // therefore the number the dialog kept, neither the block's present one nor anything read from
    // the text "E.V.".
    ASSERT_TRUE(gespeist->GetFunktion(*kopie));
    EXPECT_EQ(kopie->GetSollt().GetWert().GetWert(), 600);

    // Creation by name goes through the wxWidgets class table and the default constructor. Such a
    // dialog has no block yet, so its list of inputs must be empty rather than filled from
    // nothing.
    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("r700DlgLegionellen"));
    auto* leer = dynamic_cast<r700DlgLegionellen*>(byName.get());
    ASSERT_TRUE(leer);
    EXPECT_TRUE(leer->GetEVP().empty());
}

TEST_F(FunkLegionellenDlg, SwitchingDifferencesStayInOrder)
{
    std::unique_ptr<r700DlgLegionellen> dlg = Dlg(Neu());
    // The rule is Diff. Ein <= Diff. Aus, and the row just edited wins: raising Ein to 3.0 pulls
    // Aus along to 30, in tenths.
    AendereZeile(*dlg, dlg->GetZeile("WDiffEin"), "3.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WDiffAus")), 30);
    // Going back to 0.0 keeps the order and leaves Aus at 30. Lowering Aus to -1.0 then undercuts
    // Ein, which follows down to -10.
    AendereZeile(*dlg, dlg->GetZeile("WDiffEin"), "0.0");
    AendereZeile(*dlg, dlg->GetZeile("WDiffAus"), "-1.0");
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WDiffEin")), -10);
    // Not from another grid.
    AendereZeile(*dlg, dlg->GetZeile("WDiffEin"), "5.0", ID_R700_MODUL_PARAM_GRID + 1);
    // Had the handler ignored the grid's id, Aus would have followed Ein up to 50.
    EXPECT_EQ(ZeilenZahl(dlg->GetZeile("WDiffAus")), -10);
}

TEST_F(FunkLegionellenDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    r700FunkLegionellen* funk = Neu();
    d2aCanvasCommandProcessor* processor = regler->Processor();
    // Both runs make the same edit, so the button alone accounts for the different results.
    const auto aendern = [](wxDialog* shown) {
        auto* dlg = dynamic_cast<r700DlgLegionellen*>(shown);
        ASSERT_TRUE(dlg);
        AendereZeile(*dlg, dlg->GetZeile("WDiffEin"), "4.0");
        AendereZeile(*dlg, dlg->GetZeile("WHaltez"), "00:30:00");
    };
    // Cancel comes first, while the undo list is still empty. A step left by it, or by creating
    // the block, would show in CanUndo().
    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_CANCEL, aendern));
    EXPECT_EQ(funk->GetDfE().GetWert(), 0);
    EXPECT_FALSE(processor->CanUndo());

    EXPECT_TRUE(rgltest::Bearbeite(funk, wxID_OK, aendern));
    EXPECT_EQ(funk->GetDfE().GetWert(), 40);
    // Diff. Aus was not edited; the dialog's order rule raised it along with Diff. Ein.
    EXPECT_EQ(funk->GetDfA().GetWert(), 40);
    EXPECT_EQ(funk->GetHaltz().GetWert(), 1800);
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(funk->GetDfE().GetWert(), 0);
    EXPECT_EQ(funk->GetHaltz().GetWert(), 900);
    // One undo took back the difference and the hold time, from 1800 to 900 seconds, and nothing
    // is left to undo: the whole edit was one step.
    EXPECT_FALSE(processor->CanUndo());
}

} // namespace
