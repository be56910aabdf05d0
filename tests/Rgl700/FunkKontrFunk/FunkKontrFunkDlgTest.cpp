// The control function's dialog under a display: the groups by mode, both
// difference pairs kept in order, a quantity change re-ranging both groups,
// "E.V." for a fed limit and the edit as one undo step or none.
#include "FunkBlockTestSupport.h"
#include "Rgl700/FunkKontrFunk/FunkKontrFunk.h"

#include <gtest/gtest.h>

namespace
{

using FunkKontrFunkDlg = funktest::DlgTest<r700FunkKontrFunk, r700DlgKontrFunk>;

// Rows 4 to 7 belong to the lower limit and rows 9 to 12 to the upper one, each with its value
// first and its two differences last. Choice 1 in row 2 leaves only the first group visible,
// choice 2 only the second, choice 0 both.
TEST_F(FunkKontrFunkDlg, ModeHidesTheGroupItDoesNotUse)
{
    // Input 3 is fed in this block, so row 5 shows "E.V." and is locked, while row 10 keeps its
    // own value.
    std::unique_ptr<r700DlgKontrFunk> dlg = Dlg(Neu({3}));
    EXPECT_EQ(dlg->GetZeile(3)->GetChoices().GetCount(), 40u);
    EXPECT_FALSE(dlg->GetWertZeile(5)->IsContentEnabled());
    EXPECT_EQ(dlg->GetWertZeile(5)->GetValueAsString(), "E.V.");
    EXPECT_EQ(dlg->GetWertZeile(10)->GetValueAsString(), "100.0");
    funktest::Aendere(*dlg, dlg->GetZeile(2), long(1));
    EXPECT_FALSE(dlg->GetZeile(4)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_TRUE(dlg->GetZeile(9)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_TRUE(dlg->GetZeile(12)->HasFlag(wxPG_PROP_HIDDEN));
    funktest::Aendere(*dlg, dlg->GetZeile(2), long(2));
    EXPECT_TRUE(dlg->GetZeile(4)->HasFlag(wxPG_PROP_HIDDEN));
    EXPECT_FALSE(dlg->GetZeile(9)->HasFlag(wxPG_PROP_HIDDEN));
    funktest::Aendere(*dlg, dlg->GetZeile(2), long(0));
    EXPECT_FALSE(dlg->GetZeile(4)->HasFlag(wxPG_PROP_HIDDEN));
    // The row was hidden for a while; hiding must not cost it its value.
    EXPECT_EQ(dlg->GetWertZeile(12)->GetValueAsString(), "-1.0");
}

// Whichever row of a pair is edited keeps its new value and the partner follows. Row 7 starts at
// 1.0 and rises to 2.0 with row 6; then row 6 is pulled down to -1.0 by row 7.
TEST_F(FunkKontrFunkDlg, DifferencePairsStayInOrder)
{
    std::unique_ptr<r700DlgKontrFunk> dlg = Dlg(Neu());
    funktest::Aendere(*dlg, dlg->GetZeile(6), "2.0");
    EXPECT_EQ(dlg->GetZeile(7)->GetValueAsString(), "2.0");
    funktest::Aendere(*dlg, dlg->GetZeile(7), "-1.0");
    EXPECT_EQ(dlg->GetZeile(6)->GetValueAsString(), "-1.0");
    // The upper pair runs the other way round: row 11 may not be below row 12, so raising row 12
    // from -1.0 to 1.0 lifts row 11 as well.
    funktest::Aendere(*dlg, dlg->GetZeile(12), "1.0");
    EXPECT_EQ(dlg->GetZeile(11)->GetValueAsString(), "1.0");
}

TEST_F(FunkKontrFunkDlg, QuantityReRangesBothGroups)
{
    std::unique_ptr<r700DlgKontrFunk> dlg = Dlg(Neu());
    // "Prozent" is the ninth quantity offered.
    r700WertFktGr prozent("FGr", 6, U8);
    // The edit passes the zero-based place in the list, 8, which is not the quantity's own value,
    // 6.
    funktest::Aendere(*dlg, dlg->GetZeile(3), long(8));
    const Einheit eh = r700GetFktGrEinh(prozent), offset = r700GetFktGrOffsetEinh(prozent);
    EXPECT_EQ(dlg->GetWertZeile(5)->GetEditWert().GetEinheit(), eh);
    EXPECT_EQ(dlg->GetWertZeile(10)->GetEditWert().GetEinheit(), eh);
    // Differences take the quantity's offset unit, not the unit of the limits, so both have to
    // change with the quantity.
    for (int n : {6, 7, 11, 12})
        EXPECT_EQ(dlg->GetWertZeile(n)->GetEditWert().GetEinheit(), offset) << n;
    // The upper limit stood at 100.0, raw 1000. It stays if the new range allows it and is
    // otherwise cut to the range's maximum.
    EXPECT_EQ(dlg->GetWertZeile(10)->GetEditWert().GetWert(), std::min(1000, r700GetFktGrRange(prozent).Max));
}

TEST_F(FunkKontrFunkDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    r700FunkKontrFunk* funk = Neu();
    const std::vector<uint8_t> vorher = funktest::Record(*funk, 1008);
    // Cancel and OK run the very same edit, so only the way the dialog is closed can make the
    // difference.
    const auto aendern = [](r700DlgKontrFunk& dlg) {
        funktest::Aendere(dlg, dlg.GetZeile(2), long(2));
        funktest::Aendere(dlg, dlg.GetZeile(13), "00:02:00");
    };
    EXPECT_TRUE(funktest::Edit<r700DlgKontrFunk>(*funk, wxID_CANCEL,
                                                 std::function<void(r700DlgKontrFunk&)>(aendern)));
    // Comparing whole records also catches a change in a field the edit did not touch.
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(
        funktest::Edit<r700DlgKontrFunk>(*funk, wxID_OK, std::function<void(r700DlgKontrFunk&)>(aendern)));
    EXPECT_EQ(funk->GetMod().GetWert(), 2);
    EXPECT_EQ(funk->GetZtMax().GetWert(), 120);
    ASSERT_TRUE(regler->Processor()->CanUndo());
    // One Undo has to take back the mode and the time together; the record equals the first one
    // only if both went into a single step.
    regler->Processor()->Undo();
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
}

} // namespace
