// The layer group dialog over the active drawing's layers: what it shows
// from the habitat and what OK writes back.
#include "CommandTestSupport.h"

#include <ModalDrive.h>
#include <TestSupport.h>
#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/dialogs/d2aGroupDlg.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <wx/listctrl.h>

using namespace canvastest;

namespace
{

// Puts a part showing Parent() in place as the active one and keeps the group lists and target as
// found, so that a test may overwrite the habitat's values and the destructor can put them back.
struct GroupDlgTest : CommandFixture {
    GroupDlgTest() : part(new d2aDrawingPart(100, 80, new d2aBlindDrawer2D(100, 80)))
    {
        part->SetShowObject(Parent());
        d2aCanvasGlobals->SetActiveDrawingPart(part.Get());
        habitat = Drawing()->GetHabitat();
        // The pair holds the vectors by value, so later writes through GetGroupALayers() and
        // GetGroupBLayers() leave the kept lists alone.
        saved = {habitat->GetGroupALayers(), habitat->GetGroupBLayers()};
        target = habitat->GetTarget();
        for (std::uint16_t layer = 0; layer < 4; ++layer)
            Drawing()->GetLayerSetup()->GetLayerInfo(layer);
    }
    ~GroupDlgTest() override
    {
        habitat->GetGroupALayers() = saved.first;
        habitat->GetGroupBLayers() = saved.second;
        habitat->SetTarget(target);
        // The destructor body runs before the members are released, so the globals let go of the
        // part while it still exists.
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    }

    static void Press(d2aGroupDlg& dialog, int id)
    {
        // The event goes straight to the handler and is processed before Press() returns, so the
        // next line of a test sees its effect.
        wxCommandEvent click(wxEVT_BUTTON, id);
        dialog.GetEventHandler()->ProcessEvent(click);
    }
    // The item of the layer in the layers list.
    static long Item(d2aGroupDlg& dialog, int layer)
    {
        // Layer 2 is looked up as "0002". The last argument asks for a match at the start of the
        // text, so the item may go on after the number.
        return dialog.GetLayersList()->FindItem(-1, wxString::Format("%04d", layer), true);
    }

    d2aSmrtPtr<d2aDrawingPart> part;
    d2aHabitat* habitat;
    std::pair<std::vector<std::uint16_t>, std::vector<std::uint16_t>> saved;
    std::uint16_t target;
};

TEST_F(GroupDlgTest, GroupsAreShownHighestFirstAndOkWritesThem)
{
    habitat->GetGroupALayers() = {2};
    habitat->GetGroupBLayers().clear();
    habitat->SetTarget(3);
    pelkotest::ModalAnswers answers;
    std::vector<std::uint16_t> shown;
    // The steps are handed over before ShowModal() and run while the dialog is open. The locals
    // they capture by reference therefore have to outlive that call.
    pelkotest::Drive<d2aGroupDlg>(
        answers,
        [&](d2aGroupDlg& dialog) {
            shown = d2aGroupDlg::Numbers(*dialog.GetLayersList());
            EXPECT_EQ(d2aGroupDlg::Numbers(*dialog.GetGroupList(false)), std::vector<std::uint16_t>{2});
            for (int layer : {0, 1, 2})
                dialog.GetLayersList()->SetItemState(Item(dialog, layer), wxLIST_STATE_SELECTED,
                                                     wxLIST_STATE_SELECTED);
            Press(dialog, d2aGroupDlg::ID_ADD_B);
            // The second press with the same selection must add nothing: group B ends as 0, 1, 2,
            // each layer once.
            Press(dialog, d2aGroupDlg::ID_ADD_B);
            EXPECT_EQ(dialog.GetTarget(), 3);
            Press(dialog, d2aGroupDlg::ID_OK);
        },
        wxID_CANCEL);
    d2aGroupDlg dialog(habitat, nullptr, "choose layer groups");
    dialog.ShowModal();
    // Stops here on an empty list, as back() below needs at least one element.
    ASSERT_FALSE(shown.empty());
    // Read from the back, the numbers must rise, which means 3, 2, 1, 0 from the front.
    EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend())) << "highest number first";
    EXPECT_EQ(shown.back(), 0);
    // Each added line goes to the top: the reverse of the layers list, once.
    EXPECT_EQ(habitat->GetGroupBLayers(), (std::vector<std::uint16_t>{0, 1, 2}));
    // Layer 2 is now in both groups: adding it to B does not take it out of A.
    EXPECT_EQ(habitat->GetGroupALayers(), std::vector<std::uint16_t>{2});
    EXPECT_EQ(habitat->GetTarget(), 3);
}

TEST_F(GroupDlgTest, CancelLeavesTheHabitat)
{
    habitat->GetGroupALayers() = {1};
    d2aGroupDlg dialog(habitat, nullptr, "choose layer groups");
    pelkotest::ModalAnswers cancel;
    cancel.Then([](wxDialog* shown) {
        // CallAfter puts the clicks off until the dialog's event loop runs, so they arrive at an
        // open dialog.
        shown->CallAfter([shown] {
            // Clearing group A first gives the cancel something to discard; without it the last
            // check would prove nothing.
            wxCommandEvent click(wxEVT_BUTTON, d2aGroupDlg::ID_CLEAR_A);
            shown->GetEventHandler()->ProcessEvent(click);
            wxCommandEvent abandon(wxEVT_BUTTON, d2aGroupDlg::ID_CANCEL);
            shown->GetEventHandler()->ProcessEvent(abandon);
        });
        return int(wxID_NONE);
    });
    EXPECT_EQ(dialog.ShowModal(), 1);
    EXPECT_EQ(habitat->GetGroupALayers(), std::vector<std::uint16_t>{1});
}

} // namespace
