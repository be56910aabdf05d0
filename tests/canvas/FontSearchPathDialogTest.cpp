// The font search path dialog: its list edits reach the search path only
// through OK.
#include <ModalDrive.h>
#include <TestSupport.h>
#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/canvas/src/dialogs/d2aFontSearchPathDialog.h>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

namespace
{

// Drives the dialog from inside its modal loop and compares the global font path before and after.
// The fixture copies that path at construction and puts it back at destruction, so a test may
// change it freely. Each test hands its steps and a closing button to Drive first and shows the
// dialog afterwards; the steps press buttons through Click, which delivers the event
// synchronously.
struct FontSearchPathTest : ::testing::Test {
    FontSearchPathTest() : saved(d2aFontPath()) {}
    ~FontSearchPathTest() override { d2aFontPath() = saved; }

    static void Click(wxWindow& dialog, int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(dialog.FindWindow(id));
        dialog.GetEventHandler()->ProcessEvent(click);
    }

    d2aPathList saved;
};

TEST_F(FontSearchPathTest, FolderAddedTwiceIsStoredOnceAfterOk)
{
    d2aFontPath().Clear();
    d2aFontPath().Add("/tmp");
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<d2aFontSearchPathDialog>(
        answers,
        [](d2aFontSearchPathDialog& dialog) {
            EXPECT_EQ(dialog.GetFolderList()->GetCount(), 1u);
            dialog.GetFolderText()->SetValue("/usr");
            Click(dialog, wxID_NEW);
            Click(dialog, wxID_NEW);
            // The list accepts the repeated folder: /tmp, /usr, /usr makes three rows. Deleting
            // row 0 leaves two equal rows, which OK stores as one entry.
            EXPECT_EQ(dialog.GetFolderList()->GetCount(), 3u);
            // A click shows the entry and keeps it selected; Delete removes it.
            pelkotest::Choose(dialog.GetFolderList(), wxEVT_LISTBOX, 0);
            // Filling the field from the list must not count as typing, since typing drops the
            // selection that Delete needs.
            EXPECT_EQ(dialog.GetFolderList()->GetSelection(), 0);
            EXPECT_EQ(dialog.GetFolderText()->GetValue(), dialog.GetFolderList()->GetString(0));
            Click(dialog, wxID_DELETE);
            EXPECT_EQ(dialog.GetFolderText()->GetValue(), "");
            EXPECT_EQ(dialog.GetFolderList()->GetCount(), 2u);
        },
        wxID_OK);
    d2aFontSearchPathDialog dialog(nullptr);
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    ASSERT_EQ(d2aFontPath().GetCount(), 1u);
    EXPECT_TRUE(d2aFontPath()[0].StartsWith("/usr"));
}

TEST_F(FontSearchPathTest, CancelLeavesThePath)
{
    const wxString before = d2aFontPath().GetAsString();
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<d2aFontSearchPathDialog>(
        answers,
        [](d2aFontSearchPathDialog& dialog) {
            Click(dialog, wxID_NEW);
            // SetSelection sends no event, so the dialog first reacts at SetValue, which does send
            // one, as typing would.
            dialog.GetFolderList()->SetSelection(0);
            dialog.GetFolderText()->SetValue("x");
            EXPECT_EQ(dialog.GetFolderList()->GetSelection(), wxNOT_FOUND) << "typing removes the selection";
        },
        wxID_CANCEL);
    d2aFontSearchPathDialog dialog(nullptr);
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_EQ(d2aFontPath().GetAsString(), before);
}

} // namespace
