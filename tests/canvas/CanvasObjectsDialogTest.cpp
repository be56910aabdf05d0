// Choosing one canvas object from a list, equal names included, and the
// structure list of a drawing.
#include "CommandTestSupport.h"

#include <ModalDrive.h>
#include <TestSupport.h>
#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/dialogs/d2aCanvasObjectsDialogs.h>

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/stattext.h>

using namespace canvastest;

namespace
{

d2aCanvasObject* ObjectNamed(d2aCanvasObjectList& list, const char* name)
{
    // The list keeps the object alive. The returned pointer is for comparing results and is valid
    // as long as the list holds the object.
    auto* object = new d2aCanvasObject;
    object->SetName(name);
    list.push_back(object);
    return object;
}

// Rows 0 and 2 carry the same name but stand for different objects. Choosing row 2 must give the
// second RGL700, so the dialog has to map the row number to the object; a search by name would
// stop at row 0.
TEST(CanvasObjectsChooseDialog, EqualNamesCanEachBeChosenInTheGivenOrder)
{
    d2aCanvasObjectList controllers;
    ObjectNamed(controllers, "RGL700");
    ObjectNamed(controllers, "RGL500");
    d2aCanvasObject* second = ObjectNamed(controllers, "RGL700");
    pelkotest::ModalAnswers answers;
    // The action is registered before ShowModal, which blocks until the dialog ends; the action
    // runs while the dialog is open.
    pelkotest::Drive<d2aCanvasObjectsChooseDialog>(
        answers,
        [](d2aCanvasObjectsChooseDialog& dialog) {
            dialog.GetList()->SetSelection(2);
            // The button event is handed straight to the dialog's handler, without a real click,
            // and the dialog answers it by ending with wxID_OK.
            wxCommandEvent ok(wxEVT_BUTTON, 10093);
            dialog.GetEventHandler()->ProcessEvent(ok);
        },
        wxID_CANCEL);
    d2aCanvasObjectsChooseDialog dialog(nullptr, &controllers);
    EXPECT_EQ(dialog.GetList()->GetString(0), "RGL700");
    EXPECT_EQ(dialog.GetList()->GetString(2), "RGL700");
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(dialog.GetChosenObject(), second);
}

TEST(CanvasObjectsChooseDialog, CancelChoosesNothing)
{
    d2aCanvasObjectList objects;
    ObjectNamed(objects, "a");
    pelkotest::ModalAnswers answers;
    // The action is empty, so nothing is selected or confirmed and the dialog ends with the
    // wxID_CANCEL given here. The chosen object must then stay null, which callers can test
    // instead of the return code.
    pelkotest::Drive<d2aCanvasObjectsChooseDialog>(answers, {}, wxID_CANCEL);
    d2aCanvasObjectsChooseDialog dialog(nullptr, &objects);
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(dialog.GetChosenObject(), nullptr);
}

using StructureDialogTest = CommandFixture;

TEST_F(StructureDialogTest, StructuresBelowTheRootAreCountedAndTheRootMarked)
{
    CommandBox* group = Add("group");
    // A child makes the group a structure. "inner" and "plain" have no children and must not get a
    // row.
    group->Append(new CommandBox("inner"));
    Add("plain");
    d2aCanvasObjectsDialog dialog(nullptr, Drawing(), true);
    int marked = 0;
    // Counting the suffix over all rows checks that exactly one is marked, without fixing where
    // the root stands in the list. The label counts 1 although there are two rows, because it
    // leaves the root out.
    for (unsigned i = 0; i < dialog.GetList()->GetCount(); ++i)
        marked += dialog.GetList()->GetString(i).EndsWith("=>top") ? 1 : 0;
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(dialog.GetList()->GetCount(), 2u) << "the root and the group";
    EXPECT_EQ(dialog.GetCountLabel()->GetLabel(), "Number of structures: 1");
}

TEST_F(StructureDialogTest, ADoubleClickShowsTheStructureAndOkShowsItAndEnds)
{
    CommandBox* group = Add("group");
    group->Append(new CommandBox("inner"));
    d2aSmrtPtr<d2aDrawingPart> part(new d2aDrawingPart(100, 80, new d2aBlindDrawer2D(100, 80)));
    part->SetShowObject(Parent());
    // The dialog is not given the part; it reaches it through this global, so the part must be the
    // active one before a structure is shown.
    d2aCanvasGlobals->SetActiveDrawingPart(part.Get());
    d2aCanvasObjectsDialog dialog(nullptr, Drawing(), true);
    pelkotest::ModalAnswers answers;
    // Filled in by the action while ShowModal runs and checked after it returns, so they are
    // declared outside and captured by reference.
    bool openAfterDoubleClick = false;
    d2aCanvasObject* shownAfterDoubleClick = nullptr;
    pelkotest::Drive<d2aCanvasObjectsDialog>(
        answers,
        [&](d2aCanvasObjectsDialog& shown) {
            const int line = shown.GetList()->FindString("group");
            // A failed ASSERT leaves only this lambda, not the test. The checks after ShowModal
            // still run and fail in turn.
            ASSERT_NE(line, wxNOT_FOUND);
            pelkotest::Choose(shown.GetList(), wxEVT_LISTBOX_DCLICK, line);
            openAfterDoubleClick = shown.IsModal();
            shownAfterDoubleClick = part->GetShowObject();
            // Puts the parent back on show. Without this the group would already be shown from the
            // double click, and the last check could not tell whether OK shows it too.
            part->SetShowObject(Parent());
            shown.GetList()->SetSelection(line);
            wxCommandEvent ok(wxEVT_BUTTON, 10003);
            shown.GetEventHandler()->ProcessEvent(ok);
        },
        wxID_CANCEL);
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_TRUE(openAfterDoubleClick);
    EXPECT_EQ(shownAfterDoubleClick, group) << "a double click shows it at once";
    EXPECT_EQ(dialog.GetChosenObject(), group);
    EXPECT_EQ(part->GetShowObject(), group);
    // Later tests must not find this test's part as the active one, since it goes away with the
    // smart pointer.
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
}

} // namespace
