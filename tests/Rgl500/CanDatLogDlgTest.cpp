// The CAN data-logging dialog under Xvfb: the tree of loggable values, the
// buttons, the rows of both pages, keys that clear rows and drops.
#include "R500TestBlocks.h"
#include "Rgl500/DataCanDatLogDlg.h"
#include "Rgl500/RGL500.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/propgrid/propgrid.h>

namespace
{

// Drives the dialog the way a user would, through tree selection, button and key events and drops,
// and then reads the rows from GetAnalog and GetDigital, which take a page number from 0. Set
// gives the dialog the controller's settings to work on, and changes leave it only through Get.
// The test block is placed before Set, so that its group is in the tree.
struct R500CanDatLogDlg : ::testing::Test {
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
    r500CanDatLogDlg* dlg = nullptr;

    void SetUp() override
    {
        r500RegistriereTestFunks();
        r500test::Platziere(*rgl, 1)->SetBez(0, 1, 0);
        dlg = new r500CanDatLogDlg(nullptr, 10119, "CAN Datenlogging");
        dlg->Set(rgl->m_CanDatLog);
    }
    void TearDown() override { dlg->Destroy(); }

    wxPGProperty* Row(int page, const char* name) { return dlg->GetGrid(page)->GetPropertyByName(name); }
    void Click(int id)
    {
        // The event goes straight to the dialog, so a disabled button would not stop it; the
        // enabled state is tested separately.
        wxCommandEvent ereignis(wxEVT_BUTTON, id);
        dlg->ProcessWindowEvent(ereignis);
    }
    // ChangeSelection switches the page without sending page-change events.
    void Seite(int page) { dlg->GetNotebook()->ChangeSelection(size_t(page)); }
};

TEST_F(R500CanDatLogDlg, TreeAndButtons)
{
    EXPECT_FALSE(dlg->GetInsertButton()->IsEnabled());
    EXPECT_FALSE(dlg->GetDeleteButton()->IsEnabled());
    // Tree items count from 0, so item 13 is output 14.
    EXPECT_TRUE(dlg->FindItem("Ausgang", 13).IsOk());
    EXPECT_FALSE(dlg->FindItem("Ausgang", 14).IsOk()) << "outputs 1 to 14";
    EXPECT_TRUE(dlg->FindItem("NW-Status", 32).IsOk());
    EXPECT_FALSE(dlg->FindItem("Netzwerk", 32).IsOk());
    EXPECT_TRUE(dlg->FindItem("HEIZKR.", 5).IsOk());
    EXPECT_FALSE(dlg->FindItem("Meldung", 0).IsOk()) << "no messages, no group";
    EXPECT_EQ(Row(0, "A:1")->GetValueAsString(), "Eingang 1 - " + rgl->m_EingangListe[1].GetBez());

    // "<=" needs a tree item; "=>" one with a value.
    dlg->GetGrid(0)->SelectProperty(Row(0, "A:16"), false);
    dlg->UpdateButtons();
    EXPECT_FALSE(dlg->GetDeleteButton()->IsEnabled());
    dlg->GetTree()->SelectItem(dlg->FindItem("HEIZKR.", 1));
    dlg->UpdateButtons();
    EXPECT_TRUE(dlg->GetInsertButton()->IsEnabled());
    Click(r500CanDatLogDlg::IdInsert);
    // The insert goes to the selected row, A:16, which is element 15 of the analog rows.
    EXPECT_EQ(dlg->GetAnalog(0)[15].GetQuelleTyp(), 3);
    // The stored index counts from 1, so tree item 1 gives index 2.
    EXPECT_EQ(dlg->GetAnalog(0)[15].GetIndex(), 2);
    // Moving on after each insert lets repeated clicks fill one row after another.
    EXPECT_EQ(dlg->GetGrid(0)->GetSelection(), Row(0, "D:1")) << "the next row, past the category";
    dlg->GetGrid(0)->SelectProperty(dlg->GetGrid(0)->GetPropertyByLabel("Digital"), false);
    dlg->UpdateButtons();
    EXPECT_FALSE(dlg->GetInsertButton()->IsEnabled());
    EXPECT_FALSE(dlg->GetDeleteButton()->IsEnabled());

    r500CanDatLog neu(rgl.Get());
    dlg->Get(neu);
    EXPECT_EQ(neu.m_Analog[0][15].GetQuelleTyp(), 3);
    EXPECT_EQ(rgl->m_CanDatLog.m_Analog[0][15].GetQuelleTyp(), 1) << "the controller's stays";
}

TEST_F(R500CanDatLogDlg, PagesClearAndDefaults)
{
    Seite(1);
    Click(r500CanDatLogDlg::IdAlleLoeschen2);
    for (const r500EinVar& e : dlg->GetAnalog(1))
        EXPECT_FALSE(e.HatQuelle());
    EXPECT_TRUE(dlg->GetAnalog(0)[0].HatQuelle()) << "the other page stays";
    Click(r500CanDatLogDlg::IdStandard2);
    // The second page goes on where the first ends: its first analog row has index 17.
    EXPECT_EQ(dlg->GetAnalog(1)[0].GetIndex(), 17);
    EXPECT_EQ(dlg->GetDigital(1)[12].GetIndex(), 13);
    EXPECT_EQ(dlg->GetDigital(1)[12].GetQuelleTyp(), 7);

    // A letter clears the selected rows, an arrow key does not; a category
    // in the selection stops the clearing there.
    wxPropertyGrid* grid = dlg->GetGrid(1);
    grid->SelectProperty(Row(1, "D:2"), false);
    wxKeyEvent pfeil(wxEVT_CHAR);
    pfeil.m_keyCode = WXK_DOWN;
    grid->ProcessWindowEvent(pfeil);
    EXPECT_TRUE(dlg->GetDigital(1)[1].HatQuelle());
    wxKeyEvent buchstabe(wxEVT_CHAR);
    // An event built by hand needs both codes, since no real key press fills them in.
    buchstabe.m_keyCode = 'x';
    buchstabe.m_uniChar = 'x';
    grid->ProcessWindowEvent(buchstabe);
    EXPECT_FALSE(dlg->GetDigital(1)[1].HatQuelle());
    // Rows are handled in the order given: A:16 is cleared, the category ends the run with false,
    // and D:3 keeps its source.
    EXPECT_FALSE(dlg->DeletePara({Row(1, "A:16"), grid->GetPropertyByLabel("Digital"), Row(1, "D:3")}));
    EXPECT_FALSE(dlg->GetAnalog(1)[15].HatQuelle());
    EXPECT_TRUE(dlg->GetDigital(1)[2].HatQuelle());
}

TEST_F(R500CanDatLogDlg, DropsOnlyFromItsOwnDrag)
{
    Seite(1);
    wxPropertyGrid* grid = dlg->GetGrid(1);
    // The row has to be scrolled into view before its rectangle gives a point that a drop can hit.
    grid->EnsureVisible(Row(1, "D:5"));
    const wxRect rect = grid->GetPropertyRect(Row(1, "D:5"), Row(1, "D:5"));
    // Five pixels in and half the row's height down, clear of the borders.
    const wxPoint punkt = rect.GetPosition() + wxPoint(5, rect.height / 2);
    const auto* data = dynamic_cast<r500CanDLTreeItemData*>(dlg->GetTree()->GetItemData(dlg->FindItem("Sensorstatus", 16)));
    ASSERT_TRUE(data);
    // The same point and item are accepted further down, so only the drag flag makes the
    // difference here.
    EXPECT_FALSE(dlg->Drop(punkt, dlg->IndexOf(data))) << "no drag of this dialog runs";
    dlg->SetZiehtGerade(true);
    // The index comes from the dragged data and is checked against the table before use.
    EXPECT_FALSE(dlg->Drop(punkt, 100000)) << "an index beyond the table";
    ASSERT_TRUE(dlg->Drop(punkt, dlg->IndexOf(data)));
    // D:5 is element 4, and tree item 16 becomes index 17.
    EXPECT_EQ(dlg->GetDigital(1)[4].GetQuelleTyp(), 5);
    EXPECT_EQ(dlg->GetDigital(1)[4].GetIndex(), 17);
}

} // namespace
