// "Choose Font" over the fonts the test environment offers: the selections
// it opens with, sizes, anchors and text flags.
#include <TestSupport.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/dialogs/d2aTextPropDlg.h>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

namespace
{

d2aFont SansBold(double size)
{
    return d2aFont(d2aFontInfo("Freetype font", "Liberation Sans", "Bold", size,
                               "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"),
                   false);
}

void Send(wxWindow* control, wxEventType type, int selection = -1)
{
    if (auto* list = dynamic_cast<wxListBox*>(control))
        list->SetSelection(selection);
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(selection);
    control->GetEventHandler()->ProcessEvent(event);
}

TEST(TextPropDlg, OpensOnTheGivenFontAndKeepsTheLastValidSize)
{
    d2aTextPropDlg dialog(nullptr, SansBold(10), 0x1a, 9);
    if (dialog.GetNameList()->FindString("Liberation Sans") == wxNOT_FOUND)
        GTEST_SKIP() << "Liberation Sans is not on the font search path";
    EXPECT_EQ(dialog.GetTypeList()->GetStringSelection(), "Freetype font");
    EXPECT_EQ(dialog.GetNameList()->GetStringSelection(), "Liberation Sans");
    EXPECT_EQ(dialog.GetStyleList()->GetStringSelection(), "Bold");
    EXPECT_EQ(dialog.GetSizeField()->GetValue(), wxString::Format("%f", 10.0));
    EXPECT_DOUBLE_EQ(dialog.GetFont().GetFontInfo().GetSize(), 10);

    Send(dialog.GetSizeList(), wxEVT_LISTBOX, 4);
    EXPECT_EQ(dialog.GetSizeField()->GetValue(), "20.0");
    EXPECT_EQ(dialog.GetSizeList()->GetSelection(), 4);
    EXPECT_DOUBLE_EQ(dialog.GetFont().GetFontInfo().GetSize(), 20);
    dialog.GetSizeField()->SetValue("groß");
    EXPECT_EQ(dialog.GetSizeList()->GetSelection(), wxNOT_FOUND);
    EXPECT_DOUBLE_EQ(dialog.GetFont().GetFontInfo().GetSize(), 20) << "not a size: the last one stays";
}

TEST(TextPropDlg, AnchorsAndFlagsFollowTheButtonsAndBoxes)
{
    d2aTextPropDlg dialog(nullptr, SansBold(10), 0x1a | 0x100, 9);
    if (dialog.GetNameList()->FindString("Liberation Sans") == wxNOT_FOUND)
        GTEST_SKIP() << "Liberation Sans is not on the font search path";
    Send(dialog.GetAnchor(4), wxEVT_BUTTON);
    EXPECT_EQ(dialog.GetAlignment(), wxBASELINE_CONTRA);
    EXPECT_EQ(dialog.GetSample()->GetFill().GetColour(), wxColour(240, 255, 0));
    Send(dialog.GetAnchor(5), wxEVT_BUTTON);
    EXPECT_EQ(dialog.GetAlignment(), wxMAXX | wxBASELINE_CONTRA);
    dialog.GetAlignBbox()->SetValue(true);
    Send(dialog.GetAlignBbox(), wxEVT_CHECKBOX);
    EXPECT_EQ(dialog.GetAlignment(), wxMAXX | wxBASELINE);
    EXPECT_EQ(dialog.GetSample()->GetFill().GetStyle(), d2aFILL_TRANSPARENT);
    auto* frame = dynamic_cast<wxCheckBox*>(dialog.FindWindow(d2aTextPropDlg::ID_FRAME));
    ASSERT_TRUE(frame);
    frame->SetValue(true);
    Send(frame, wxEVT_CHECKBOX);
    EXPECT_EQ(dialog.GetTextFlags(), 0x1a | 0x100 | 0x80);
}

TEST(TextPropDlg, SizeIsTheNumberTheFieldStartsWithInTheUsersFormat)
{
    d2aTextPropDlg dialog(nullptr, SansBold(10), 0x1a, 9);
    if (dialog.GetNameList()->FindString("Liberation Sans") == wxNOT_FOUND)
        GTEST_SKIP() << "Liberation Sans is not on the font search path";
    dialog.GetSizeField()->SetValue("12pt");
    EXPECT_DOUBLE_EQ(dialog.GetFont().GetFontInfo().GetSize(), 12);

    const bool ran = pelkotest::WithLocale("de_DE.UTF-8", [] {
        d2aTextPropDlg german(nullptr, SansBold(10), 0x1a, 9);
        EXPECT_EQ(german.GetSizeField()->GetValue(), "10,000000");
        EXPECT_DOUBLE_EQ(german.GetFont().GetFontInfo().GetSize(), 10);
        // The list's entries still give their whole sizes.
        Send(german.GetSizeList(), wxEVT_LISTBOX, 4);
        EXPECT_DOUBLE_EQ(german.GetFont().GetFontInfo().GetSize(), 20);
        german.GetSizeField()->SetValue("7,5");
        EXPECT_DOUBLE_EQ(german.GetFont().GetFontInfo().GetSize(), 7.5);
    });
    EXPECT_TRUE(ran);
}

} // namespace
