// The layer properties dialog on a drawing's table: edits reach the
// records at once, Restore brings the handed-over table back every time,
// and a layer file that cannot be read changes nothing.
#include "CommandTestSupport.h"
#include "TempDir.h"

#include <TestSupport.h>
#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/dialogs/d2aLayerPropertiesDialog.h>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/ffile.h>

using namespace canvastest;

namespace
{

struct LayerDialogTest : CommandFixture {
    LayerDialogTest()
    {
        layers = new d2aLayers;
        layers->AddLayer("default");
        layers->AddLayer("walls");
        layers->AddLayer("pipes");
    }

    // A cell changed as the user changes it.
    static void Change(LayerPropertiesDialog& dialog, int row, int column, const wxVariant& value)
    {
        wxDataViewListCtrl* grid = dialog.GetGrid();
        grid->SetValue(value, unsigned(row), unsigned(column));
        wxDataViewEvent changed(wxEVT_DATAVIEW_ITEM_VALUE_CHANGED, grid, grid->GetColumn(unsigned(column)),
                                grid->RowToItem(row));
        grid->GetEventHandler()->ProcessEvent(changed);
    }
    static void Click(LayerPropertiesDialog& dialog, int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        dialog.GetEventHandler()->ProcessEvent(click);
    }
    std::string Names() const
    {
        std::string names;
        for (const d2aLayerInfoPtr& layer : layers->GetLayerSort())
            names += layer->GetName().utf8_string() + (layer->GetVisible() ? "" : "-") + " ";
        return names;
    }

    d2aSmrtPtr<d2aLayers> layers;
};

TEST_F(LayerDialogTest, EmptyTableLabelsTheButtonsForTheirFirstUse)
{
    d2aSmrtPtr<d2aLayers> empty(new d2aLayers);
    LayerPropertiesDialog dialog(nullptr, empty.Get(), "Layer of Document");
    EXPECT_EQ(dialog.GetGrid()->GetItemCount(), 0);
    EXPECT_EQ(dialog.GetButton(LayerPropertiesDialog::ID_HIDE_ALL)->GetLabel(), "Show All");
    EXPECT_EQ(dialog.GetButton(LayerPropertiesDialog::ID_SELECTABLE)->GetLabel(), "All Selectable");
    EXPECT_EQ(dialog.GetButton(LayerPropertiesDialog::ID_OUTLINE)->GetLabel(), "Outline All");
    EXPECT_EQ(dialog.GetButton(LayerPropertiesDialog::ID_READ)->GetLabel(), "Read All");
    EXPECT_EQ(dialog.GetButton(LayerPropertiesDialog::ID_SORT)->GetLabel(), "Sort Order");
}

TEST_F(LayerDialogTest, EditsGoIntoTheTableAndRestoreTakesThemBackEveryTime)
{
    LayerPropertiesDialog dialog(nullptr, layers.Get(), "Layer of Document");
    ASSERT_EQ(dialog.GetGrid()->GetItemCount(), 3);
    EXPECT_EQ(dialog.GetGrid()->GetTextValue(1, LayerPropertiesDialog::COL_NR), "001");
    const std::string before = Names();
    for (int round = 0; round < 2; ++round) {
        Change(dialog, 1, LayerPropertiesDialog::COL_NAME, wxVariant("doors"));
        Change(dialog, 2, LayerPropertiesDialog::COL_VISIBLE, wxVariant(false));
        EXPECT_EQ(Names(), "Layer 0 doors pipes- ") << round;
        Click(dialog, LayerPropertiesDialog::ID_RESTORE);
        EXPECT_EQ(Names(), before) << round;
    }
    Click(dialog, LayerPropertiesDialog::ID_HIDE_ALL);
    EXPECT_EQ(Names(), "Layer 0- walls- pipes- ");
    EXPECT_EQ(dialog.GetButton(LayerPropertiesDialog::ID_HIDE_ALL)->GetLabel(), "Show All");
}

TEST_F(LayerDialogTest, NumbersKeepTheirLowBitsAndOrderMovesTheRowInOrderSort)
{
    LayerPropertiesDialog dialog(nullptr, layers.Get(), "Layer of Document");
    Change(dialog, 0, LayerPropertiesDialog::COL_INMAP, wxVariant("65537"));
    Change(dialog, 0, LayerPropertiesDialog::COL_OUTMAP, wxVariant("x9"));
    EXPECT_EQ(layers->GetLayerInfo(0)->GetInMap(), 1);
    EXPECT_EQ(layers->GetLayerInfo(0)->GetOutMap(), 0);
    Click(dialog, LayerPropertiesDialog::ID_SORT);
    ASSERT_TRUE(dialog.GetSortByOrder());
    for (int row = 0; row < 3; ++row)
        Change(dialog, row, LayerPropertiesDialog::COL_ORDER,
               wxVariant(wxString::Format("%d", (row + 1) * 10)));
    Change(dialog, 0, LayerPropertiesDialog::COL_ORDER, wxVariant("99"));
    EXPECT_EQ(dialog.GetGrid()->GetTextValue(2, LayerPropertiesDialog::COL_ORDER), "99");
}

TEST_F(LayerDialogTest, UnreadableLayerFileLeavesTheDrawingsTable)
{
    d2aSmrtPtr<d2aDrawingPart> part(new d2aDrawingPart(100, 80, new d2aBlindDrawer2D(100, 80)));
    part->SetShowObject(Parent());
    d2aCanvasGlobals->SetActiveDrawingPart(part.Get());
    d2aLayers* table = Drawing()->GetLayerSetup();
    LayerPropertiesDialog dialog(nullptr, table, "Layer of Document");
    pelkotest::TempDir folder;
    const wxString path = folder.Path("broken.cvg");
    wxFFile(path, "w").Write("<?xml version=\"1.0\"?><cvg><layers><o classname=\"d2aLayerInfo\"");
    EXPECT_FALSE(dialog.ApplyLayerFile(path));
    EXPECT_EQ(Drawing()->GetLayerSetup(), table);
    EXPECT_EQ(dialog.GetLayers(), table);
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
}

} // namespace
