// The switch-output box: one check box per controller output, in rows of
// seven, showing and taking the switched outputs of an output variable.
#include "FakeReglerQ9.h"
#include "Rgl700/values/DataAusSchaltBox.h"
#include "Rgl700/values/DataAusVar.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>

using pelkotest::FakeReglerQ9;

namespace
{

TEST(AusSchaltBox, OneBoxPerOutputInRowsOfSeven)
{
    FakeReglerQ9 rgl;
    r700AusVar var(&rgl, r700AusVarTyp::Schaltend, "abs", "Blockierschutz");
    var.SetAlle(0x8001);

    wxDialog dlg(nullptr, wxID_ANY, "d");
    auto* box = new r700AusSchaltBox(&dlg, var, "Blockierschutz");
    dlg.SetSizer(box);
    EXPECT_EQ(box->GetStaticBox()->GetLabel(), "Blockierschutz (Schaltausg.)");
    const auto& checks = box->GetCheckBoxes();
    ASSERT_EQ(checks.size(), 16u);
    EXPECT_EQ(checks[0]->GetLabel(), "A1");
    EXPECT_EQ(checks[15]->GetLabel(), "A16");
    EXPECT_EQ(checks[3]->GetName(), "check");
    auto* grid = dynamic_cast<wxGridSizer*>(box->GetItem(size_t(0))->GetSizer());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->GetRows(), 3);
    EXPECT_EQ(grid->GetCols(), 7);
    EXPECT_TRUE(checks[0]->GetValue());
    EXPECT_TRUE(checks[15]->GetValue());
    EXPECT_FALSE(checks[1]->GetValue());

    checks[0]->SetValue(false);
    checks[2]->SetValue(true);
    r700AusVar out(&rgl, r700AusVarTyp::Schaltend, "abs", "Blockierschutz");
    box->GetAusVar(out);
    EXPECT_EQ(out.GetAusgaenge(), 0x8004u);

    // A controller with more than 16 outputs still gets 16 boxes.
    rgl.anz[FakeReglerQ9::Ausgaenge] = 20;
    r700AusSchaltBox viele(&dlg, var, "x");
    EXPECT_EQ(viele.GetCheckBoxes().size(), 16u);
}

} // namespace
