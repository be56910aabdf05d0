// The function-overview dialog under Xvfb: the two trees, adding with joins
// and splits, the limit of 128 lines, removing, the access level through
// the context menu's handler and the icons.
#include "R500TestBlocks.h"
#include "Rgl500/DataFunkUeberDlg.h"
#include "Rgl500/RGL500.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <wx/radiobox.h>

namespace
{

struct R500FunkUeberDlg : ::testing::Test {
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
    r500FunkUeberDlg* dlg = nullptr;
    r500TestFunk* heiz = nullptr;

    void SetUp() override
    {
        r500RegistriereTestFunks();
        heiz = r500test::Platziere(*rgl, 1);
        heiz->SetBez(0, 1, 0);
        dlg = new r500FunkUeberDlg(nullptr, 10114, "Funktionsübersicht");
    }
    void TearDown() override { dlg->Destroy(); }

    // The left item of a group (by label) and row (-1: the group itself).
    wxTreeItemId Links(const wxString& gruppe, int row = -1)
    {
        wxTreeCtrl* tree = dlg->GetParaTree();
        wxTreeItemIdValue c1, c2;
        for (wxTreeItemId g = tree->GetFirstChild(tree->GetRootItem(), c1); g.IsOk();
             g = tree->GetNextChild(tree->GetRootItem(), c1)) {
            if (tree->GetItemText(g) != gruppe)
                continue;
            if (row < 0)
                return g;
            wxTreeItemId k = tree->GetFirstChild(g, c2);
            for (int i = 0; i < row && k.IsOk(); ++i)
                k = tree->GetNextChild(g, c2);
            return k;
        }
        return wxTreeItemId();
    }
    // Selects line index of the right tree (the count: the end item).
    void Rechts(int index)
    {
        wxTreeCtrl* tree = dlg->GetUeberTree();
        std::vector<wxTreeItemId> items;
        wxTreeItemIdValue c1, c2;
        for (wxTreeItemId g = tree->GetFirstChild(tree->GetRootItem(), c1); g.IsOk();
             g = tree->GetNextChild(tree->GetRootItem(), c1)) {
            items.push_back(g);
            for (wxTreeItemId k = tree->GetFirstChild(g, c2); k.IsOk(); k = tree->GetNextChild(g, c2))
                items.push_back(k);
        }
        tree->SelectItem(items.at(size_t(index)));
    }
    bool Add(const wxTreeItemId& links)
    {
        dlg->GetParaTree()->SelectItem(links);
        return dlg->AddSelected();
    }
    std::vector<r500FUZeile> Zeilen() const { return dlg->GetArbeit()->m_Zeilen; }
    // Whether each group of a tree (a top-level item with lines) is open,
    // '1' or '0' in the tree's order.
    static std::string Offen(wxTreeCtrl* tree)
    {
        std::string offen;
        wxTreeItemIdValue c;
        for (wxTreeItemId g = tree->GetFirstChild(tree->GetRootItem(), c); g.IsOk();
             g = tree->GetNextChild(tree->GetRootItem(), c))
            if (tree->HasChildren(g))
                offen += tree->IsExpanded(g) ? '1' : '0';
        return offen;
    }
    std::string Offen() const { return Offen(dlg->GetUeberTree()); }
    // The right tree's heading of line index.
    wxTreeItemId Kopf(int index)
    {
        Rechts(index);
        return dlg->GetUeberTree()->GetSelection();
    }
};

TEST_F(R500FunkUeberDlg, TreesAddingJoiningAndSplitting)
{
    dlg->Set(rgl->m_FunkUeber);
    EXPECT_EQ(dlg->GetSelIndex(), 0) << "only the end item, selected";
    EXPECT_TRUE(Links("Eingang").IsOk());
    EXPECT_TRUE(Links("HEIZKR.", 21).IsOk()) << "22 values of a heating circuit";

    ASSERT_TRUE(Add(Links("HEIZKR.", 10)));
    EXPECT_EQ(Zeilen(), (std::vector<r500FUZeile>{{6, 3, 0}, {1, 3, 11}}));
    EXPECT_EQ(dlg->GetSelIndex(), 2) << "the end item stays selected";
    dlg->GetZugangBox()->SetSelection(3);
    ASSERT_TRUE(Add(Links("HEIZKR.", 11)));
    EXPECT_EQ(Zeilen().size(), 3u) << "joins the group";
    EXPECT_EQ(Zeilen()[2], (r500FUZeile{2, 3, 12}));

    // A value of another source at the group's first value.
    Rechts(1);
    dlg->GetZugangBox()->SetSelection(0);
    ASSERT_TRUE(Add(Links("Eingang", 2)));
    EXPECT_EQ(Zeilen(), (std::vector<r500FUZeile>{{6, 3, 0}, {6, 1, 0}, {1, 1, 3}, {6, 3, 0}, {1, 3, 11}, {2, 3, 12}}));
    EXPECT_EQ(dlg->GetSelIndex(), 2) << "the new value";

    // A heading between two values: itself and the copy.
    Rechts(5);
    ASSERT_TRUE(Add(Links("Ausgang")));
    EXPECT_EQ(Zeilen().size(), 8u);
    EXPECT_EQ(Zeilen()[5], (r500FUZeile{6, 2, 0}));
    EXPECT_EQ(Zeilen()[6], (r500FUZeile{6, 3, 0}));
    EXPECT_EQ(dlg->GetSelIndex(), 6) << "the heading copy";

    // Removing a heading takes its group; removing the last value keeps it.
    Rechts(3);
    dlg->RemoveSelected();
    EXPECT_EQ(Zeilen().size(), 6u);
    Rechts(2);
    dlg->RemoveSelected();
    EXPECT_EQ(Zeilen()[1], (r500FUZeile{6, 1, 0}));

    // The level through the menu changes only the type.
    Rechts(int(Zeilen().size()) - 1);
    wxCommandEvent menu(wxEVT_MENU, r500FunkUeberDlg::IdZugang + 4);
    dlg->OnZugangMenu(menu);
    EXPECT_EQ(Zeilen().back(), (r500FUZeile{3, 3, 12}));

    r500FunkUeber neu(rgl.Get());
    dlg->Get(neu);
    EXPECT_EQ(neu.m_Zeilen, Zeilen());
    EXPECT_TRUE(rgl->m_FunkUeber.m_Zeilen.empty()) << "the controller's overview is untouched";
}

TEST_F(R500FunkUeberDlg, LimitOf128Lines)
{
    rgl->m_FunkUeber.m_Zeilen.assign(127, r500FUZeile{6, 1, 0});
    dlg->Set(rgl->m_FunkUeber);
    Rechts(127);
    EXPECT_FALSE(Add(Links("HEIZKR.", 0))) << "a heading and its value need two lines";
    EXPECT_EQ(Zeilen().size(), 127u);
    rgl->m_FunkUeber.m_Zeilen.pop_back();
    dlg->Set(rgl->m_FunkUeber);
    Rechts(126);
    EXPECT_TRUE(Add(Links("HEIZKR.", 0)));
    EXPECT_EQ(Zeilen().size(), 128u);
}

TEST_F(R500FunkUeberDlg, Icons)
{
    const wxImage f = r500FunkUeberIcon(3, 16).ConvertToImage();
    EXPECT_TRUE(f.HasMask());
    EXPECT_EQ(wxColour(f.GetRed(0, 0), f.GetGreen(0, 0), f.GetBlue(0, 0)),
              wxColour(f.GetMaskRed(), f.GetMaskGreen(), f.GetMaskBlue()))
        << "the corner is transparent";
    EXPECT_EQ(wxColour(f.GetRed(2, 8), f.GetGreen(2, 8), f.GetBlue(2, 8)), wxColour(49, 97, 160));
    const wxImage ende = r500FunkUeberIcon(r500FunkUeberDlg::IconEnde, 16).ConvertToImage();
    EXPECT_EQ(wxColour(ende.GetRed(8, 7), ende.GetGreen(8, 7), ende.GetBlue(8, 7)), *wxWHITE);
    EXPECT_EQ(dlg->GetIcons()->GetImageCount(), 7);
}

// The groups start collapsed in both trees; a join or an insertion opens
// only the group the value goes into (or the heading copy of a split), and
// a group the user closed stays closed while lines come and go elsewhere.
TEST_F(R500FunkUeberDlg, OnlyTheGroupAValueGoesIntoOpens)
{
    rgl->m_FunkUeber.m_Zeilen = {{6, 1, 0},  {1, 1, 3}, {1, 1, 4}, {6, 3, 0},
                                 {1, 3, 11}, {6, 2, 0}, {1, 2, 5}};
    dlg->Set(rgl->m_FunkUeber);
    EXPECT_EQ(Offen(), "000");
    EXPECT_EQ(Offen(dlg->GetParaTree()), std::string(4, '0'));

    // The user opens the inputs and the heating circuit, then closes the
    // inputs again.
    dlg->GetUeberTree()->Expand(Kopf(0));
    dlg->GetUeberTree()->Expand(Kopf(3));
    dlg->GetUeberTree()->Collapse(Kopf(0));
    ASSERT_EQ(Offen(), "010");

    // A value that joins the outputs at the end opens them alone.
    Rechts(7);
    ASSERT_TRUE(Add(Links("Ausgang", 1)));
    ASSERT_EQ(Zeilen().size(), 8u);
    EXPECT_EQ(Offen(), "011");
    // Removing the heating circuit's value, then its group, leaves the
    // others as they are, the outputs closed by the user too. (Choosing a
    // line opens its group, as it does for the user.)
    Rechts(4);
    dlg->RemoveSelected();
    EXPECT_EQ(Offen(), "01");
    dlg->GetUeberTree()->Collapse(Kopf(4));
    Rechts(3);
    dlg->RemoveSelected();
    ASSERT_EQ(Zeilen().size(), 6u);
    EXPECT_EQ(Offen(), "00");

    // A value of a new source at the end comes with its heading, open.
    Rechts(6);
    ASSERT_TRUE(Add(Links("Benutzer", 0)));
    EXPECT_EQ(Offen(), "001");

    // A value inserted inside the inputs' group splits it: the new heading
    // and the heading copy over the rest open, the outputs stay closed.
    rgl->m_FunkUeber.m_Zeilen = {{6, 2, 0}, {1, 2, 5}, {6, 1, 0}, {1, 1, 3}, {1, 1, 4}};
    dlg->Set(rgl->m_FunkUeber);
    ASSERT_EQ(Offen(), "00");
    Rechts(4);
    ASSERT_TRUE(Add(Links("Benutzer", 0)));
    ASSERT_EQ(Zeilen().size(), 8u);
    EXPECT_EQ(Offen(), "0111");
}

} // namespace
