// The pixel size of an exported image: in the proportion of the area,
// within its limits, and remembered for the next dialog of the run.
#include "ModalDrive.h"
#include "TestSupport.h"
#include "UserKeys.h"

#include "project/ImageResolutionDlg.h"

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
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

// The click as the button sends it, on its way up to the dialog.
bool PressOk(ImageResolutionDlg& dialog)
{
    wxWindow* button = dialog.FindWindow(wxID_OK);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(ok);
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
        // Each side's range is the one OK checks.
        EXPECT_EQ(dialog.GetWidthControl()->GetMin(), 3);
        EXPECT_EQ(dialog.GetHeightControl()->GetMin(), 10);
        // Too small: refused once with the least image the area's
        // proportion gives, the dialog stays and the side shows the height
        // it keeps; by OK and by Enter in the side. A side of 0 is too small
        // in the same way.
        wxSpinCtrl& height = *dialog.GetHeightControl();
        for (const char* typed : {"4", "0"}) {
            const bool byEnter = typed[0] == '0';
            ASSERT_TRUE(pelkotest::UserKeys::Focus(height));
            height.SetSelection(-1, -1);
            pelkotest::UserKeys::Type(typed);
            for (int i = 0; i < 100 && height.GetTextValue() != typed; ++i)
                pelkotest::UserKeys::Settle();
            pelkotest::ModalAnswers answers;
            wxString message, caption;
            answers.Then([&](wxDialog* box) {
                if (auto* shown = dynamic_cast<wxMessageDialog*>(box)) {
                    message = shown->GetMessage();
                    caption = shown->GetTitle();
                }
                return int(wxID_OK);
            });
            dialog.SetReturnCode(0);
            if (byEnter) {
                pelkotest::UserKeys::Press(WXK_RETURN);
                for (int i = 0; i < 400 && answers.Shown() == 0; ++i)
                    pelkotest::UserKeys::Settle();
                EXPECT_NE(dialog.GetReturnCode(), wxID_OK);
            } else {
                EXPECT_FALSE(PressOk(dialog)) << typed;
            }
            EXPECT_EQ(answers.Shown(), 1u) << typed;
            EXPECT_EQ(message.utf8_string(), "Das Bild muss mindestes 3 x 10 Pixel groß sein.") << typed;
            EXPECT_EQ(caption, "Pelko2") << typed;
            EXPECT_EQ(height.GetTextValue(), "300") << typed;
            EXPECT_EQ(dialog.GetImageWidth(), 75) << typed;
        }
    }
    ImageResolutionDlg::ResetLastEntry();
}

// A side is a whole number of pixels: the comma of 2,5 typed with the keys
// is refused, never dropped to make 25. The side keeps the 2 typed before
// it, the user is told that it takes whole numbers within its range, and
// its text is selected, so the 5 typed next replaces it.
TEST(ImageResolutionDlg, DecimalMarkTypedIntoASideIsRefused)
{
    ImageResolutionDlg::ResetLastEntry();
    ImageResolutionDlg dialog(nullptr, wxID_ANY, "Bildschirmausschnitt exportieren");
    // Wide: the height may be a single pixel.
    dialog.SetAreaSize(10000, 1000);
    ASSERT_EQ(dialog.GetImageHeight(), 102);
    wxString afterMark, message;
    int widthAfterMark = -1;
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<ImageResolutionDlg>(
        answers,
        [&](ImageResolutionDlg& shown) {
            wxSpinCtrl& height = *shown.GetHeightControl();
            ASSERT_TRUE(pelkotest::UserKeys::Focus(height));
            height.SetSelection(-1, -1);
            pelkotest::UserKeys::Type("2,");
            // The display server hands the keys back when it gets to them:
            // on a busy machine the refusal and the focus coming back to
            // the side take a while.
            for (int i = 0; i < 400 && answers.Shown() < 2; ++i)
                pelkotest::UserKeys::Settle();
            for (int i = 0; i < 100 && wxWindow::FindFocus() != &height; ++i)
                pelkotest::UserKeys::Settle();
            pelkotest::UserKeys::Settle();
            afterMark = height.GetTextValue();
            widthAfterMark = shown.GetImageWidth();
            pelkotest::UserKeys::Type("5");
            for (int i = 0; i < 400 && height.GetTextValue() != "5"; ++i)
                pelkotest::UserKeys::Settle();
            pelkotest::UserKeys::Press(WXK_TAB);
            for (int i = 0; i < 400 && (wxWindow::FindFocus() == &height || shown.GetImageHeight() != 5); ++i)
                pelkotest::UserKeys::Settle();
            pelkotest::UserKeys::Settle();
        },
        wxID_OK);
    answers.Then([&](wxDialog* box) {
        if (auto* shown = dynamic_cast<wxMessageDialog*>(box))
            message = shown->GetMessage();
        return int(wxID_OK);
    });
    ASSERT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(answers.Shown(), 2u) << "the refusal is told";
    // The least height the image can have, up to the greatest.
    EXPECT_EQ(message, "Only whole numbers between 1 and 1000.");
    EXPECT_EQ(afterMark, "2");
    EXPECT_EQ(widthAfterMark, 20) << "the width follows the height kept";
    EXPECT_EQ(dialog.GetImageHeight(), 5);
    EXPECT_EQ(dialog.GetImageWidth(), 50);
    ImageResolutionDlg::ResetLastEntry();
}
