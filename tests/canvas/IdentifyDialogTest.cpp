// The identify dialog lists the selected direct children of the shown
// object, sorted, and refills itself as the view changes.
#include "CanvasTestObjects.h"
#include "StToolTestSupport.h"

#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aCommand_SetShowObject.h>
#include <derav2a/canvas/src/drawing/d2aSharedDialogs.h>
#include <derav2a/canvas/src/identify/IdentifyDialog.h>

#include <gtest/gtest.h>
#include <wx/listbox.h>

namespace
{

// Makes the kit's part the active one and gives the drawing its own table with named layers 2 and
// 10, so the lines in the list have known names to show.
class IdentifyDialogTest : public sttooltest::StToolFixture
{
protected:
    IdentifyDialogTest()
    {
        d2aCanvasGlobals->SetActiveDrawingPart(Kit().Part());
        d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
        layers->Append(new d2aLayerInfo(2, "wires"));
        layers->Append(new d2aLayerInfo(10, "pumps"));
        Drawing()->SetLayerSetup(layers.Get());
    }
    ~IdentifyDialogTest() override
    {
        // The shared entry outlasts the fixture, so it is emptied here; otherwise the next test
        // could come upon this test's dialog.
        d2aSharedDialogs::Set(d2aSharedDialog::Identify, nullptr);
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    }

    // The parent's child list holds the new box; the returned pointer is for the test's use and is
    // not to be deleted.
    canvastest::Box* Add(d2aCanvasObject* parent, const char* name, int layer, double x, double y,
                         bool selected)
    {
        auto* box = new canvastest::Box(name, x, y);
        box->SetLayer(layer);
        box->SetSelected(selected);
        parent->Append(box);
        return box;
    }
    IdentifyDialog* Menu()
    {
        // Sends the command the menu entry would send, then fetches the dialog from the shared
        // table. The result is null if the entry is empty or of another class.
        wxCommandEvent event(wxEVT_MENU, CmdMenu_ShowDlgIdentify().GetId());
        Processor()->ProcessEvent(event);
        return wxDynamicCast(d2aSharedDialogs::Get(d2aSharedDialog::Identify), IdentifyDialog);
    }
    static std::vector<std::string> Lines(IdentifyDialog* dialog)
    {
        std::vector<std::string> lines;
        for (const wxString& line : dialog->GetList()->GetStrings())
            lines.push_back(line.ToStdString());
        return lines;
    }
};

TEST_F(IdentifyDialogTest, SelectedChildrenSortedByTheirText)
{
    // Opened once before any object exists, so the later call to Menu() has to refill a dialog
    // that is already there.
    IdentifyDialog* dialog = Menu();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_TRUE(Lines(dialog).empty()); // nothing selected

    Add(Root(), "pump", 2, 10, 20, true);
    canvastest::Box* group = Add(Root(), "valve", 10, 1.5, -4, true);
    Add(group, "inner", 2, 0, 0, true); // a grandchild: not listed
    Add(Root(), "loose", 2, 0, 0, false);
    Add(Root(), "odd", 7, 0, 0, true);
    EXPECT_EQ(Menu(), dialog);
    // Sorted as text and not by number: "layerId=10" comes before "layerId=2" because '1' is less
    // than '2'. Layer 7 is not in the table and shows an empty name.
    EXPECT_EQ(Lines(dialog), (std::vector<std::string>{
                                 "layerId=10 layer=pumps x=1.5, y=-4 name=valve class=canvastest::Box",
                                 "layerId=2 layer=wires x=10, y=20 name=pump class=canvastest::Box",
                                 "layerId=7 layer= x=0, y=0 name=odd class=canvastest::Box",
                             }));
    // The lookup of a missing layer adds nothing to the setup.
    EXPECT_EQ(Drawing()->GetLayerSetup()->GetLayerIndex().count(7), 0u);
}

TEST_F(IdentifyDialogTest, HidingEmptiesItAndTheViewRefillsIt)
{
    Add(Root(), "pump", 2, 10, 20, true);
    IdentifyDialog* dialog = Menu();
    wxCommandEvent hide(wxEVT_BUTTON, IdentifyDialog::ID_HIDE);
    dialog->GetEventHandler()->ProcessEvent(hide);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_TRUE(Lines(dialog).empty());
    Add(Root(), "valve", 10, 0, 0, true);
    // Hiding did not destroy the dialog: the same one comes back, with pump and the newly added
    // valve.
    EXPECT_EQ(Menu(), dialog);
    EXPECT_EQ(Lines(dialog).size(), 2u);

    // Another object shown lists that object's children.
    canvastest::Box* group = Add(Root(), "group", 0, 0, 0, false);
    Add(group, "inner", 2, 0, 0, true);
    // No button is pressed here; the change of the shown object alone must refill the list.
    Kit().Part()->SetShowObject(group);
    EXPECT_EQ(Lines(dialog),
              (std::vector<std::string>{"layerId=2 layer=wires x=0, y=0 name=inner class=canvastest::Box"}));
    EXPECT_EQ(dialog->GetObject(), group);
    // Update lists the kept object's selection anew.
    group->GetChildObjectList()->front()->SetSelected(false);
    // The box was deselected directly, so the button is used to have the selection read again.
    wxCommandEvent update(wxEVT_BUTTON, IdentifyDialog::ID_UPDATE);
    dialog->GetEventHandler()->ProcessEvent(update);
    EXPECT_TRUE(Lines(dialog).empty());
    Kit().Part()->SetShowObject(Root());
    // Back at the root, pump and valve are listed. The group is a direct child too but not
    // selected, so the count stays at 2.
    EXPECT_EQ(Lines(dialog).size(), 2u);
}

} // namespace
