// The layer properties dialog on a drawing's table: edits reach the
// records at once, Restore brings the handed-over table back every time,
// and a layer file that cannot be read changes nothing.
#include "CommandTestSupport.h"
#include "TempDir.h"

#include <TestSupport.h>
#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/dialogs/d2aLayerPropertiesDialog.h>
#include <derav2a/canvas/src/dialogs/d2aPatternDialog.h>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dataview.h>
#include <wx/ffile.h>
#include <wx/filename.h>

using namespace canvastest;

namespace
{

struct LayerDialogTest : CommandFixture {
    LayerDialogTest()
    {
        layers = new d2aLayers;
        // On an empty table the first AddLayer makes layer 0 under the name "Layer 0" and does not
        // use the name passed in. That is why the tests expect "Layer 0" and not "default" in the
        // first row; walls and pipes become layers 1 and 2.
        layers->AddLayer("default");
        layers->AddLayer("walls");
        layers->AddLayer("pipes");
    }

    // A cell changed as the user changes it.
    static void Change(LayerPropertiesDialog& dialog, int row, int column, const wxVariant& value)
    {
        // The value is put into the cell before the event is sent, so the dialog's handler finds
        // the new value in the grid when it runs.
        wxDataViewListCtrl* grid = dialog.GetGrid();
        grid->SetValue(value, unsigned(row), unsigned(column));
        wxDataViewEvent changed(wxEVT_DATAVIEW_ITEM_VALUE_CHANGED, grid, grid->GetColumn(unsigned(column)),
                                grid->RowToItem(row));
        grid->GetEventHandler()->ProcessEvent(changed);
    }
    // ProcessEvent runs the handler directly, so its effects on table and labels are in place when
    // Click returns.
    static void Click(LayerPropertiesDialog& dialog, int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        dialog.GetEventHandler()->ProcessEvent(click);
    }
    // Names in layer order, each followed by a blank, with a minus behind the layers that are
    // hidden: "Layer 0 doors pipes- " has pipes switched off. One string thus covers renaming and
    // visibility together.
    std::string Names() const
    {
        std::string names;
        for (const d2aLayerInfoPtr& layer : layers->GetLayerSort())
            names += layer->GetName().utf8_string() + (layer->GetVisible() ? "" : "-") + " ";
        return names;
    }

    // The dialogs are given the bare pointer; the fixture keeps the table alive while a test looks
    // into it beside the dialog.
    d2aSmrtPtr<d2aLayers> layers;
};

TEST_F(LayerDialogTest, EmptyTableLabelsTheButtonsForTheirFirstUse)
{
    // A table of its own, because the fixture's already has three layers. With no layers in it,
    // each switch offers to turn its property on.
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
    // The grid shows the number with three digits, unlike the four of the layer order dialog.
    EXPECT_EQ(dialog.GetGrid()->GetTextValue(1, LayerPropertiesDialog::COL_NR), "001");
    const std::string before = Names();
    // One round would not be enough: if Restore handed out its kept table instead of a copy, the
    // edits of the second round would change the kept one too, and the second Restore would bring
    // back nothing.
    for (int round = 0; round < 2; ++round) {
        Change(dialog, 1, LayerPropertiesDialog::COL_NAME, wxVariant("doors"));
        Change(dialog, 2, LayerPropertiesDialog::COL_VISIBLE, wxVariant(false));
        EXPECT_EQ(Names(), "Layer 0 doors pipes- ") << round;
        Click(dialog, LayerPropertiesDialog::ID_RESTORE);
        EXPECT_EQ(Names(), before) << round;
    }
    Click(dialog, LayerPropertiesDialog::ID_HIDE_ALL);
    EXPECT_EQ(Names(), "Layer 0- walls- pipes- ");
    // The label names what the next click does, so it turns to "Show All" once all layers are
    // hidden.
    EXPECT_EQ(dialog.GetButton(LayerPropertiesDialog::ID_HIDE_ALL)->GetLabel(), "Show All");
}

TEST_F(LayerDialogTest, NumbersKeepTheirLowBitsAndOrderMovesTheRowInOrderSort)
{
    LayerPropertiesDialog dialog(nullptr, layers.Get(), "Layer of Document");
    // 65537 is 65536 + 1 and keeps its lower 16 bits, which leaves 1. The text "x9" does not start
    // with a digit and counts as 0.
    Change(dialog, 0, LayerPropertiesDialog::COL_INMAP, wxVariant("65537"));
    Change(dialog, 0, LayerPropertiesDialog::COL_OUTMAP, wxVariant("x9"));
    EXPECT_EQ(layers->GetLayerInfo(0)->GetInMap(), 1);
    EXPECT_EQ(layers->GetLayerInfo(0)->GetOutMap(), 0);
    Click(dialog, LayerPropertiesDialog::ID_SORT);
    ASSERT_TRUE(dialog.GetSortByOrder());
    // In this sort a row number is a place and not a layer: an edited order can move its row at
    // once, so the next round may meet another layer than the listing before suggests.
    for (int row = 0; row < 3; ++row)
        Change(dialog, row, LayerPropertiesDialog::COL_ORDER,
               wxVariant(wxString::Format("%d", (row + 1) * 10)));
    // 99 is above the 10, 20 and 30 entered before, so the row edited at the top has to turn up at
    // the bottom, in row 2.
    Change(dialog, 0, LayerPropertiesDialog::COL_ORDER, wxVariant("99"));
    EXPECT_EQ(dialog.GetGrid()->GetTextValue(2, LayerPropertiesDialog::COL_ORDER), "99");
}

TEST_F(LayerDialogTest, UnreadableLayerFileLeavesTheDrawingsTable)
{
    d2aSmrtPtr<d2aDrawingPart> part(new d2aDrawingPart(100, 80, new d2aBlindDrawer2D(100, 80)));
    part->SetShowObject(Parent());
    // The active part is global state, set here so that the dialog works with a drawing part on
    // the fixture's drawing while the file is tried.
    d2aCanvasGlobals->SetActiveDrawingPart(part.Get());
    d2aLayers* table = Drawing()->GetLayerSetup();
    LayerPropertiesDialog dialog(nullptr, table, "Layer of Document");
    pelkotest::TempDir folder;
    const wxString path = folder.Path("broken.cvg");
    // The text starts as proper XML but breaks off inside a tag, so the error shows up after
    // reading has begun. The unnamed wxFFile is closed at the end of this statement, and the text
    // is on disk before the dialog opens the file.
    wxFFile(path, "w").Write("<?xml version=\"1.0\"?><cvg><layers><o classname=\"d2aLayerInfo\"");
    EXPECT_FALSE(dialog.ApplyLayerFile(path));
    // Pointers are compared: drawing and dialog must both hold the very same table, not an equal
    // one put in its place.
    EXPECT_EQ(Drawing()->GetLayerSetup(), table);
    EXPECT_EQ(dialog.GetLayers(), table);
    // The part ends with this test, so the global must stop pointing to it. The checks above are
    // EXPECT and not ASSERT, so this line is reached even if one of them fails.
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
}

TEST_F(LayerDialogTest, PatternChoiceGivesTheLayerItsFillAndKeepsAMaskStyle)
{
    wxFileName folder = wxFileName::DirName(wxString(PELKO_TEST_DATA_DIR) + "/../../art/bitmaps");
    folder.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    d2aImagePath().Add(folder.GetPath());
    const wxColour red(255, 0, 0), blue(0, 0, 255);
    const PatternList patterns;
    // Pattern 0 makes the fill transparent and 1 makes it solid. Pattern 8 brings a bitmap and the
    // transparent mask style, unless the layer already has a mask style, as in the last case,
    // which then stays.
    struct Case {
        int before; // the layer's fill style
        int chosen; // the pattern clicked
        int style;  // the layer's new fill style
    } cases[] = {{d2aFILL_SOLID, 0, d2aFILL_TRANSPARENT},
                 {d2aFILL_SOLID, 1, d2aFILL_SOLID},
                 {d2aFILL_SOLID, 8, d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT},
                 {d2aFILL_STIPPLE, 8, d2aFILL_STIPPLE_MASK_OPAQUE_TRANSPARENT},
                 {d2aFILL_STIPPLE_MASK_OPAQUE, 8, d2aFILL_STIPPLE_MASK_OPAQUE}};
    for (const Case& c : cases) {
        // The stipple styles need a bitmap, so those fills are built from pattern 3, another one
        // than the patterns chosen below. Both colours are set afterwards to tell whether they
        // outlast the choice.
        d2aFill before = c.before == d2aFILL_SOLID ? d2aFill(red, d2aFILL_SOLID)
                                                   : d2aFill(*patterns.GetPattern(3), c.before);
        before.SetColour(red);
        before.SetColour2(blue);
        layers->SetFill(1, before);
        LayerPropertiesDialog dialog(nullptr, layers.Get(), "Layer of Document");
        pelkotest::ModalAnswers answers;
        // The click is put off with CallAfter, so it is handled when the dialog gets to its events
        // and not while the answer is still being asked for. The references stay good, since c is
        // an element of cases, which outlives the dialog.
        answers.Then([&c](wxDialog* shown) {
            shown->CallAfter([shown, &c] {
                wxCommandEvent click(wxEVT_BUTTON, PatternDialog::ID_FIRST + c.chosen);
                shown->GetEventHandler()->ProcessEvent(click);
            });
            return int(wxID_NONE);
        });
        wxDataViewListCtrl* grid = dialog.GetGrid();
        // Activating the pattern cell of row 1, the layer whose fill was set above, opens the
        // pattern dialog. The call returns after that dialog has closed, so the new fill can be
        // read right behind it.
        wxDataViewEvent activated(wxEVT_DATAVIEW_ITEM_ACTIVATED, grid,
                                  grid->GetColumn(LayerPropertiesDialog::COL_PATTERN), grid->RowToItem(1));
        grid->GetEventHandler()->ProcessEvent(activated);
        // Makes sure that the pattern dialog was really shown. Without this the case that goes
        // from solid to solid would also pass if nothing had happened.
        EXPECT_EQ(answers.Remaining(), 0u);
        const d2aFill& after = layers->GetLayerInfo(1)->GetFill();
        EXPECT_EQ(after.GetStyle(), c.style) << c.before << " " << c.chosen;
        EXPECT_EQ(after.GetColour(), red) << c.before << " " << c.chosen;
        // The second colour is checked where a stippled fill is given another bitmap; for the
        // layers that were solid before, it is left open.
        if (c.chosen > 1 && c.before != d2aFILL_SOLID) {
            EXPECT_EQ(after.GetColour2(), blue) << c.before;
        }
    }
}

} // namespace
