// The PID block's dialog under a display: the rows of a new block, "E.V."
// and empty rows by the inputs' sources, the threshold's differences kept
// in order, a quantity change re-ranging the set values and the edit as
// one undo step or none.
#include "FunkBlockTestSupport.h"
#include "Rgl700/FunkPID/FunkPID.h"

#include <gtest/gtest.h>

namespace
{

using FunkPIDDlg = funktest::DlgTest<r700FunkPID, r700DlgPID>;

TEST_F(FunkPIDDlg, RowsOfANewBlockAndBySources)
{
    std::unique_ptr<r700DlgPID> dlg = Dlg(Neu());
    EXPECT_EQ(dlg->GetZeile(2)->GetValueAsString().utf8_string(), "Temperatur °C");
    EXPECT_EQ(dlg->GetEnumZeile(2)->GetChoices().GetCount(), 35u);
    EXPECT_EQ(dlg->GetZeile(4)->GetValueAsString(), "Ja");
    EXPECT_EQ(dlg->GetZeile(7)->GetValueAsString(), "50.0");
    EXPECT_EQ(funktest::Aktiv(*dlg, {4, 7, 10, 14, 17, 19, 20, 21, 23, 24}), "1111111111");
    EXPECT_EQ(dlg->GetZeile(18)->GetLabel(), "Regelparameter");

    // Row 7 is the set value and says "E.V." once ASoll is fed. Row 4, the reset, turns empty and
    // inactive with StStart fed, and row 21 goes inactive with D. Rows 10 and 19 belong to none of
    // these inputs and stay active.
    std::unique_ptr<r700DlgPID> gespeist =
        Dlg(Neu({r700FunkPID::ASoll, r700FunkPID::StStart, r700FunkPID::D}));
    EXPECT_EQ(funktest::Aktiv(*gespeist, {4, 7, 10, 19, 21}), "00110");
    EXPECT_EQ(gespeist->GetZeile(7)->GetValueAsString(), "E.V.");
    EXPECT_EQ(gespeist->GetZeile(4)->GetValueAsString(), "");
}

TEST_F(FunkPIDDlg, DifferencesStayInOrderAndQuantityReRanges)
{
    r700FunkPID* funk = Neu();
    // Both differences start at 1.0, the limit case: the one for on, row 15, may equal the one for
    // off, row 16, but not fall below it.
    funk->GetESchwDE() = 10;
    funk->GetESchwDA() = 10;
    std::unique_ptr<r700DlgPID> dlg = Dlg(funk);
    // The row just edited wins and pulls the other along: raising off to 2.0 lifts on to 2.0, and
    // lowering on to 0.5 brings off down to 0.5.
    funktest::Aendere(*dlg, dlg->GetZeile(16), "2.0");
    EXPECT_EQ(dlg->GetZeile(15)->GetValueAsString(), "2.0");
    funktest::Aendere(*dlg, dlg->GetZeile(15), "0.5");
    EXPECT_EQ(dlg->GetZeile(16)->GetValueAsString(), "0.5");

    // The set value's raw 500 is not converted, just shown in the new quantity: "500" without
    // decimals at index 0 and "50.0" again at index 4.
    funktest::Aendere(*dlg, dlg->GetZeile(2), long(0));
    EXPECT_EQ(dlg->GetZeile(7)->GetValueAsString(), "500");
    EXPECT_EQ(dlg->GetZeile(19)->GetValueAsString(), "10.0") << "the parts keep their unit";
    funktest::Aendere(*dlg, dlg->GetZeile(2), long(4));
    EXPECT_EQ(dlg->GetZeile(7)->GetValueAsString(), "50.0");
}

TEST_F(FunkPIDDlg, OkIsOneUndoStepCancelLeavesNoTrace)
{
    r700FunkPID* funk = Neu();
    // The whole record serves as a snapshot, so a change in any recorded field would show after
    // Cancel or Undo, not just in the two edited here.
    const std::vector<uint8_t> vorher = funktest::Record(*funk, 1008);
    const auto aendern = [](r700DlgPID& dlg) {
        funktest::Aendere(dlg, dlg.GetZeile(6), long(1));
        funktest::Aendere(dlg, dlg.GetZeile(3), "1.5");
    };
    EXPECT_TRUE(funktest::Edit<r700DlgPID>(*funk, wxID_CANCEL, std::function<void(r700DlgPID&)>(aendern)));
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
    EXPECT_FALSE(regler->Processor()->CanUndo());
    EXPECT_TRUE(funktest::Edit<r700DlgPID>(*funk, wxID_OK, std::function<void(r700DlgPID&)>(aendern)));
    EXPECT_EQ(funk->GetAMod().GetWert(), 1);
    // The cycle time has one decimal, so the entry "1.5" is held as 15.
    EXPECT_EQ(funk->GetZykl().GetWert(), 15);
    ASSERT_TRUE(regler->Processor()->CanUndo());
    regler->Processor()->Undo();
    EXPECT_EQ(funktest::Record(*funk, 1008), vorher);
}

} // namespace
