// The designation rows of the data dialogs: filling them from a designation,
// the choices kept consistent while the user edits them, the dialog title
// that follows them, the multiple-use marking and writing them back.
#include "FakeReglerQ9.h"
#include "GridTestSupport.h"
#include "Rgl700/designations/DataBezPropGroup.h"
#include "Rgl700/functions/DataDlg.h"
#include "TestSupport.h"
#include "common/ZOPropertyGrid.h"

#include <gtest/gtest.h>
#include <wx/frame.h>

#include <array>

using pelkotest::ExpectAsserts;
using pelkotest::FakeReglerQ9;

namespace
{

// A designation with two standard groups and the user-defined group.
class PropGroupBez : public r700Bezeichnung
{
public:
    // Composes from a fresh Listen() and not from m_BezListen, which stays empty until
    // GetBezListe() has run, so a designation that was only given its numbers by SetBez can
    // already be read. The group indexes the vector unchecked and must be 0 to 2.
    wxString GetBez() const override
    {
        return ComposeBez(Listen()[m_BezGrp].GetBezShortList(), m_BezNr, m_BezIdx);
    }
    int GetBezListIdx() const override { return m_BezGrp == 2 ? m_BezNr : -1; }
    const wxArrayString& GetBezGruppen() const override
    {
        // The order must match that of Listen(): a group number indexes both, and GetBezListIdx()
        // relies on 2 being the user-defined group.
        static const wxArrayString gruppen{
            3, std::array<wxString, 3>{"Heizung", "Solar", "Benutzerdef."}.data()};
        return gruppen;
    }
    const std::vector<r700BezList>& GetBezListe() override
    {
        // Each call replaces the member's contents, so references to single lists from an earlier
        // call no longer hold.
        m_BezListen = Listen();
        return m_BezListen;
    }

private:
    static std::vector<r700BezList> Listen()
    {
        static const r700BezList::Paar heizung[] = {{"Heizkreis", ""}, {"Kessel", ""}};
        static const r700BezList::Paar solar[] = {
            {"Kollektor", ""}, {"Speicher", ""}, {"Pumpe", ""}, {"Ventil", ""}, {"Puffer", ""}};
        // The counts 2 and 5 are given by hand and have to follow the arrays above when entries
        // are added or removed.
        return {r700BezList(heizung, 2, "22"), r700BezList(solar, 5, "22"),
                r700BezList(wxArrayString{2, std::array<wxString, 2>{"Kamin", ""}.data()})};
    }
};

// A data dialog whose button opens the designation dialog for the rows, as
// the override of every dialog with designation rows does.
class BezRowsDlg : public r700DataDlg
{
public:
    using r700DataDlg::r700DataDlg;
    void ShowBezDlg(r700BezPropGroup* group) override { DoShowBezDlg(nullptr, group); }
};

struct BezRows : ::testing::Test {
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "f");
        dlg = new BezRowsDlg(frame, false, false);
        grid = new ZOPropertyGrid(dlg);
        dlg->GetBezPropGroup()->AppendTo(*grid);
    }
    void TearDown() override
    {
        // The dialog goes before its parent: wxWidgets deletes a frame's children along with it,
        // which would leave dlg dangling. The grid is a child of the dialog and needs no call of
        // its own.
        dlg->Destroy();
        frame->Destroy();
    }

    r700BezPropGroup& Rows() const { return *dlg->GetBezPropGroup(); }
    // Takes group, text number within the group and index, the first two counted from 0. An index
    // of 0 adds no number to the text: (2, 0, 0) reads "Kamin", (1, 4, 2) reads "Puffer 2".
    PropGroupBez Bez(int grp, int nr, int idx)
    {
        PropGroupBez bez;
        bez.SetBez(grp, nr, idx);
        return bez;
    }

    FakeReglerQ9 rgl;
    wxFrame* frame = nullptr;
    r700DataDlg* dlg = nullptr;
    ZOPropertyGrid* grid = nullptr;
};

TEST_F(BezRows, RowsShowTheDesignationAndTheTitleFollowsThem)
{
    EXPECT_EQ(Rows().GetSelGrp(), -1);
    EXPECT_EQ(grid->GetProperty("BezGrp"), Rows().GetPropGrp());
    EXPECT_EQ(grid->GetProperty("BezBez"), Rows().GetPropBez());
    EXPECT_EQ(grid->GetProperty("BezIdx"), Rows().GetPropIdx());
    // Entries 0 to 16, so a choice's position is also the index it stands for.
    EXPECT_EQ(Rows().GetPropIdx()->GetChoices().GetCount(), 17u);
    EXPECT_EQ(Rows().GetPropIdx()->GetChoices().GetLabel(16), "16");

    PropGroupBez bez = Bez(1, 4, 2);
    ASSERT_TRUE(Rows().LoadBez(&rgl, bez));
    EXPECT_EQ(Rows().GetRegler(), &rgl);
    EXPECT_EQ(Rows().GetBezText(), "Puffer 2");
    EXPECT_EQ(Rows().GetPropGrp()->GetValueAsString(), "Solar");
    EXPECT_EQ(Rows().GetPropBez()->GetChoices().GetCount(), 5u);
    EXPECT_EQ(Rows().GetPropBez()->GetEditorClass(), wxPGEditor_ChoiceAndButton);

    PropGroupBez heizkreis = Bez(0, 0, 1);
    Rows().LoadBez(&rgl, heizkreis);
    // This name becomes the part of the title before the dash; the part after it comes from the
    // rows.
    dlg->SetRegler(nullptr, "Heizkreisregelung");
    dlg->UpdateTitle();
    EXPECT_EQ(dlg->GetTitle(), "Heizkreisregelung - Heizkreis 1");

    // The user's choices reach the rows through the dialog's change handler.
    ASSERT_TRUE(grid->ChangePropertyValue(Rows().GetPropBez(), 1L));
    // No UpdateTitle() is needed from here on: unlike SetPropertyValue, ChangePropertyValue also
    // sends the grid's change event, which the dialog handles.
    EXPECT_EQ(dlg->GetTitle(), "Heizkreisregelung - Kessel 1");
    ASSERT_TRUE(grid->ChangePropertyValue(Rows().GetPropIdx(), 3L));
    EXPECT_EQ(Rows().GetSelIdx(), 3);
    // The same group again changes nothing; another starts at its first text.
    ASSERT_TRUE(grid->ChangePropertyValue(Rows().GetPropGrp(), 0L));
    // Text 1 and index 3 both survive choosing group 0 again.
    EXPECT_EQ(Rows().GetBezText(), "Kessel 3");
    ASSERT_TRUE(grid->ChangePropertyValue(Rows().GetPropGrp(), 2L));
    // Changing the group resets the index as well, from 3 to 0, which is why the title ends in
    // "Kamin" without a number.
    EXPECT_EQ(Rows().GetSelNr(), 0);
    EXPECT_EQ(Rows().GetPropIdx()->GetChoiceSelection(), 0);
    EXPECT_EQ(Rows().GetPropBez()->GetValueAsString(), "Kamin");
    EXPECT_EQ(dlg->GetTitle(), "Heizkreisregelung - Kamin");

    // Starts in group 0, so the 2 read back below can only come from SaveBez.
    PropGroupBez out = Bez(0, 0, 0);
    ASSERT_TRUE(Rows().SaveBez(out));
    EXPECT_EQ(out.GetBezGrp(), 2);
    EXPECT_EQ(out.GetBezNr(), 0);
    EXPECT_EQ(out.GetBezIdx(), 0);
    EXPECT_EQ(out.GetBez(), "Kamin");
}

TEST_F(BezRows, MultipleUseMarksTheRowsAndPrefixesKeepNamesApart)
{
    PropGroupBez bez = Bez(0, 1, 0);
    Rows().LoadBez(&rgl, bez);
    Rows().MarkMultipleUse(2);
    // Column 1 is the value cell. A count of 2 colours it, and a count of 1 takes the colour away
    // again.
    EXPECT_EQ(Rows().GetPropBez()->GetCell(1).GetBgCol(), wxColour(255, 250, 150));
    EXPECT_EQ(Rows().GetPropIdx()->GetCell(1).GetBgCol(), wxColour(255, 250, 150));
    Rows().MarkMultipleUse(1);
    EXPECT_EQ(Rows().GetPropBez()->GetCell(1).GetBgCol(), *wxWHITE);

    // Rows not yet on a grid keep the marking until they are appended.
    r700BezPropGroup ausgang(dlg, 'A', 3), eingang(dlg, 'E', 3);
    ausgang.MarkMultipleUse(3);
    ausgang.AppendTo(*grid);
    EXPECT_EQ(ausgang.GetPropBez()->GetCell(1).GetBgCol(), wxColour(255, 250, 150));
    eingang.AppendTo(*grid);
    // Property names have to be unique within a grid, and this one now holds three groups. Letter
    // and number are appended to the base name, giving "BezGrpA3" beside the dialog's own
    // "BezGrp".
    EXPECT_EQ(grid->GetProperty("BezGrpA3"), ausgang.GetPropGrp());
    EXPECT_EQ(grid->GetProperty("BezIdxE3"), eingang.GetPropIdx());

    Rows().Enable(false);
    EXPECT_FALSE(Rows().GetPropBez()->IsEnabled());
    // Both groups sit on the same grid, so membership is decided by the group and not by the grid.
    EXPECT_FALSE(Rows().HasProperty(ausgang.GetPropBez()));
    EXPECT_TRUE(ausgang.IsPropertyBez(ausgang.GetPropBez()));
}

TEST_F(BezRows, ButtonOutsideTheParameterGridOpensNothing)
{
    PropGroupBez bez = Bez(0, 0, 0);
    Rows().LoadBez(&rgl, bez);
    dlg->Show();
    ExpectAsserts expect;
    // The fixture made this grid itself as a mere child of the dialog, so it is not m_PGParam. The
    // click still reaches DoShowBezDlg through the override, where the condition fails. The assert
    // catcher has to exist before the click.
    pelkotest::ClickButton(grid, Rows().GetPropBez());
    EXPECT_TRUE(expect.Saw(
        "m_PGParam && bezPropGrp && bezPropGrp->IsPropertyBez( m_PGParam->GetSelectedProperty() )"));
}

TEST(BezPropGroup, RowsOutsideAGridBelongToTheGroup)
{
    // Without a dialog and without AppendTo no grid takes over the rows, and GetBezText() has to
    // cope with no group being selected.
    r700BezPropGroup rows(nullptr);
    EXPECT_EQ(rows.GetBezText(), "") << "nothing chosen before the rows are filled";
}

} // namespace
