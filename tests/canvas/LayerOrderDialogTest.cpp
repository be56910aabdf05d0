// Layer lines, moving lines by drag and by the buttons, and writing the
// order back.
#include <ModalDrive.h>
#include <TestSupport.h>
#include <derav2a/artbase/d2aFill.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/dialogs/d2aLayerDialogs.h>

#include <gtest/gtest.h>
#include <wx/button.h>

namespace
{

// Joins the lines into one string so that content and order are compared at once. Each line is
// followed by a bar, the last one too, and an empty list gives an empty string.
std::string Lines(const wxListBox& list)
{
    std::string lines;
    for (unsigned i = 0; i < list.GetCount(); ++i)
        lines += list.GetString(i).utf8_string() + "|";
    return lines;
}

TEST(LayerLines, NumberNameAndMark)
{
    // One number shorter than four digits and one longer: 7 is filled up with zeros to 0007, while
    // 12345 keeps all its digits.
    d2aSmrtPtr<d2aLayerInfo> grid(new d2aLayerInfo(7, "grid")), big(new d2aLayerInfo(12345, "big"));
    EXPECT_EQ(d2aLayerLine(*grid, false), "0007  grid");
    EXPECT_EQ(d2aLayerLine(*grid, true), "0007  grid <=");
    EXPECT_EQ(d2aLayerLine(*big, false), "12345  big");
    // The number is read back out of the line's text, so the format made by d2aLayerLine and the
    // reading here have to change together.
    EXPECT_EQ(d2aLayerOfLine("12345  big"), 12345);
}

TEST(DragListBox, DraggedLineLandsOnItsTarget)
{
    wxDialog dialog(nullptr, wxID_ANY, "drag");
    // The target is the index the line has after the move. Taking a from 0 to 3 shifts the others
    // up and gives b, c, d, a; equal indexes change nothing.
    const struct {
        int from, to;
        const char* lines;
    } cases[] = {{0, 3, "b|c|d|a|"}, {3, 0, "d|a|b|c|"}, {1, 1, "a|b|c|d|"}};
    for (const auto& c : cases) {
        const wxString texts[] = {"a", "b", "c", "d"};
        // A new list for each case, since a move changes it for good. It is a local object below a
        // dialog that lives longer; its destructor takes it out of the dialog's children, so it is
        // not deleted twice.
        d2aDragListBox list(&dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, 4, texts);
        list.MoveLine(c.from, c.to);
        EXPECT_EQ(Lines(list), c.lines) << c.from << " to " << c.to;
    }
}

TEST(LayerOrderDlg, ButtonsMoveTheSelectionAndApplyWritesTensInLineOrder)
{
    d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    for (const auto& [number, name] : {std::pair{3, "c"}, {0, "a"}, {5, "e"}})
        layers->GetLayerInfo(std::uint16_t(number))->SetName(name);
    // These orders list the layers as 3, 0, 5, which differs from their order by number. A dialog
    // that sorted by number would be caught by the first check.
    layers->GetLayerInfo(3)->SetOrder(1);
    layers->GetLayerInfo(0)->SetOrder(2);
    layers->GetLayerInfo(5)->SetOrder(3);
    // The orders were set on the records and not through the table, so the table is marked pending
    // before the dialog asks it for the layers in order.
    layers->SetPending(true);
    d2aLayerOrderDlg dialog(nullptr, nullptr, layers.Get(), "Layer of Document");
    EXPECT_EQ(Lines(*dialog.GetList()), "0003  c|0000  a|0005  e|");

    dialog.GetList()->SetSelection(1);
    wxCommandEvent up(wxEVT_BUTTON, d2aLayerOrderDlg::ID_UP);
    dialog.GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(dialog.GetList()->GetSelection(), 0);
    EXPECT_FALSE(dialog.GetButton(d2aLayerOrderDlg::ID_UP)->IsEnabled());
    EXPECT_EQ(Lines(*dialog.GetList()), "0000  a|0003  c|0005  e|");
    dialog.GetList()->SetSelection(1);
    wxCommandEvent down(wxEVT_BUTTON, d2aLayerOrderDlg::ID_DOWN);
    dialog.GetEventHandler()->ProcessEvent(down);
    EXPECT_FALSE(dialog.GetButton(d2aLayerOrderDlg::ID_DOWN)->IsEnabled());

    // Back to 3, 0, 5 and written.
    dialog.Init(layers.Get());
    dialog.Apply();
    EXPECT_EQ(layers->GetLayerInfo(3)->GetOrder(), 0);
    EXPECT_EQ(layers->GetLayerInfo(0)->GetOrder(), 10);
    EXPECT_EQ(layers->GetLayerInfo(5)->GetOrder(), 20);
}

TEST(LayerOrderDlg, UpWithoutSelectionOnlyTellsSo)
{
    d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    // Asking for a layer that is not there makes it, so these calls fill the table with two lines
    // that could be moved.
    layers->GetLayerInfo(0);
    layers->GetLayerInfo(1);
    d2aLayerOrderDlg dialog(nullptr, nullptr, layers.Get(), "Layer of Document");
    const std::string before = Lines(*dialog.GetList());
    pelkotest::ModalAnswers answers;
    // One answer is lined up for the message box that "Up" brings up without a selection, so the
    // test does not wait for a user.
    answers.Then(wxID_OK);
    wxCommandEvent up(wxEVT_BUTTON, d2aLayerOrderDlg::ID_UP);
    dialog.GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_EQ(Lines(*dialog.GetList()), before);
}

TEST(LayerOrderDlg, CurrentLayerIsMarkedAClickMakesItsLayerCurrentAndCancelWritesNothing)
{
    d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    for (const auto& [number, name] : {std::pair{7, "grid"}, {2, "b"}, {9, "c"}}) {
        layers->GetLayerInfo(std::uint16_t(number))->SetName(name);
        // Orders 1, 2 and 9 for the layers 7, 2 and 9, so layer 7 comes first although its number
        // is not the lowest.
        layers->GetLayerInfo(std::uint16_t(number))->SetOrder(std::uint16_t(number == 7 ? 1 : number));
    }
    d2aSmrtPtr<d2aHabitat> habitat(new d2aHabitat);
    habitat->SetLayer(7, false);
    habitat->SetTextTemplateInUse(false);
    // A solid red fill is set first so that the later change to the layer's own fill can be seen.
    habitat->SetFill(d2aFill(*wxRED, d2aFILL_SOLID));
    d2aLayerOrderDlg dialog(habitat.Get(), nullptr, layers.Get(), "Layer of Document");
    wxListBox* list = dialog.GetList();
    ASSERT_EQ(list->GetCount(), 3u);
    EXPECT_EQ(list->GetString(0), "0007  grid <=");
    EXPECT_FALSE(list->GetString(1).EndsWith(" <="));

    // The last line: its layer becomes current with the layer's style, and
    // only "Up" is left enabled.
    pelkotest::Choose(list, wxEVT_LISTBOX, 2);
    EXPECT_EQ(habitat->GetLayer(), 9);
    EXPECT_EQ(habitat->GetFill().GetType(), d2aFILL_NULL);
    EXPECT_TRUE(dialog.GetButton(d2aLayerOrderDlg::ID_UP)->IsEnabled());
    EXPECT_FALSE(dialog.GetButton(d2aLayerOrderDlg::ID_DOWN)->IsEnabled());
    // Choosing the first line also makes layer 7 current again, which is why the final listing has
    // the mark on it.
    pelkotest::Choose(list, wxEVT_LISTBOX, 0);
    EXPECT_FALSE(dialog.GetButton(d2aLayerOrderDlg::ID_UP)->IsEnabled());
    EXPECT_TRUE(dialog.GetButton(d2aLayerOrderDlg::ID_DOWN)->IsEnabled());

    // Moved, then cancelled: the orders stay and the next opening lists them.
    wxCommandEvent down(wxEVT_BUTTON, d2aLayerOrderDlg::ID_DOWN);
    dialog.GetEventHandler()->ProcessEvent(down);
    // The line with layer 7 is still selected, so "Down" takes it from index 0 to 1. The layer is
    // read from the line's text.
    EXPECT_EQ(d2aLayerOfLine(list->GetString(1)), 7);
    wxCommandEvent cancel(wxEVT_BUTTON, d2aLayerOrderDlg::ID_CANCEL);
    dialog.GetEventHandler()->ProcessEvent(cancel);
    EXPECT_FALSE(dialog.IsShown());
    // Nothing is written before Apply, so cancelling has no orders to take back. Init then lists
    // the layers as 7, 2, 9 again.
    EXPECT_EQ(layers->GetLayerInfo(7)->GetOrder(), 1);
    EXPECT_EQ(layers->GetLayerInfo(2)->GetOrder(), 2);
    EXPECT_EQ(layers->GetLayerInfo(9)->GetOrder(), 9);
    dialog.Init(layers.Get());
    EXPECT_EQ(Lines(*list), "0007  grid <=|0002  b|0009  c|");
}

} // namespace
