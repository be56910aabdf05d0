// The pixel size of an exported image: in the proportion of the area,
// within its limits, and remembered for the next dialog of the run.
#include "TestSupport.h"

#include "project/ImageResolutionDlg.h"

#include <gtest/gtest.h>
#include <wx/spinctrl.h>

namespace
{

void Enter(wxSpinCtrl* control, int value)
{
    control->SetValue(value);
    wxSpinEvent event(wxEVT_SPINCTRL, control->GetId());
    event.SetEventObject(control);
    event.SetPosition(value);
    control->GetParent()->GetEventHandler()->ProcessEvent(event);
}

bool PressOk(ImageResolutionDlg& dialog)
{
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.GetEventHandler()->ProcessEvent(ok);
    return dialog.GetReturnCode() == wxID_OK;
}

} // namespace

TEST(ImageResolutionDlg, KeepsTheAreasProportionAndRemembersTheSideSetLast)
{
    ImageResolutionDlg::ResetLastEntry();
    {
        ImageResolutionDlg dialog(nullptr, wxID_ANY, "Bildschirmausschnitt exportieren");
        dialog.SetAreaSize(2000, 1000);
        EXPECT_EQ(dialog.GetImageWidth(), 1024);
        EXPECT_EQ(dialog.GetImageHeight(), 512);
        EXPECT_EQ(dialog.GetMinWidth(), 10);
        EXPECT_EQ(dialog.GetMinHeight(), 5);
        EXPECT_EQ(dialog.GetWidthControl()->GetMax(), 10000);
        EXPECT_EQ(dialog.GetHeightControl()->GetMax(), 5000);
        Enter(dialog.GetHeightControl(), 300);
        EXPECT_EQ(dialog.GetImageWidth(), 600);
        EXPECT_TRUE(PressOk(dialog));
    }
    {
        // The next dialog starts from the height set last.
        ImageResolutionDlg dialog(nullptr, wxID_ANY, "Bildschirmausschnitt exportieren");
        dialog.SetAreaSize(1000, 4000);
        EXPECT_EQ(dialog.GetImageHeight(), 300);
        EXPECT_EQ(dialog.GetImageWidth(), 75);
        EXPECT_EQ(dialog.GetMinWidth(), 3);
        EXPECT_EQ(dialog.GetMinHeight(), 10);
        // Too small: refused with the message, the dialog stays.
        Enter(dialog.GetHeightControl(), 4);
        pelkotest::ModalAnswers answers;
        answers.Then(wxID_OK);
        dialog.SetReturnCode(0);
        EXPECT_FALSE(PressOk(dialog));
        EXPECT_EQ(answers.Shown(), 1u);
    }
    ImageResolutionDlg::ResetLastEntry();
}
