// "Choose Font" over the fonts the test environment offers: the selections
// it opens with, sizes, anchors and text flags.
#include <TestSupport.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/dialogs/d2aTextPropDlg.h>
#include <derav2a/canvas/src/dialogs/fontdlg2.h>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <functional>
#include <memory>

namespace
{

// The path is fixed, but the tests look for the family in the dialog's own name list and skip
// where it is not offered.
d2aFont SansBold(double size)
{
    return d2aFont(d2aFontInfo("Freetype font", "Liberation Sans", "Bold", size,
                               "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"),
                   false);
}

// Acts as the user would on a control. wxListBox::SetSelection() sends no event, so the row is set
// first and the event sent after it; a handler then finds the same row in the control and in the
// event.
void Send(wxWindow* control, wxEventType type, int selection = -1)
{
    if (auto* list = dynamic_cast<wxListBox*>(control))
        list->SetSelection(selection);
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    // Buttons and check boxes are sent with -1, which wxCommandEvent::IsChecked() reads as true.
    // That suits a box being switched on; switching one off needs a selection of 0.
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
    // Formatted here rather than written as "10.000000", because "%f" uses the decimal sign of the
    // current locale.
    EXPECT_EQ(dialog.GetSizeField()->GetValue(), wxString::Format("%f", 10.0));
    EXPECT_DOUBLE_EQ(dialog.GetFont().GetFontInfo().GetSize(), 10);

    Send(dialog.GetSizeList(), wxEVT_LISTBOX, 4);
    EXPECT_EQ(dialog.GetSizeField()->GetValue(), "20.0");
    EXPECT_EQ(dialog.GetSizeList()->GetSelection(), 4);
    EXPECT_DOUBLE_EQ(dialog.GetFont().GetFontInfo().GetSize(), 20);
    // SetValue() of a text control sends wxEVT_TEXT by itself, so no Send() is needed. No row
    // matches the new text, which is why the list loses its selection.
    dialog.GetSizeField()->SetValue("groß");
    EXPECT_EQ(dialog.GetSizeList()->GetSelection(), wxNOT_FOUND);
    EXPECT_DOUBLE_EQ(dialog.GetFont().GetFontInfo().GetSize(), 20) << "not a size: the last one stays";
}

TEST(TextPropDlg, AnchorsAndFlagsFollowTheButtonsAndBoxes)
{
    d2aTextPropDlg dialog(nullptr, SansBold(10), 0x1a | 0x100, 9);
    if (dialog.GetNameList()->FindString("Liberation Sans") == wxNOT_FOUND)
        GTEST_SKIP() << "Liberation Sans is not on the font search path";
    // Anchor 4 gives a vertical flag alone, which means centred horizontally; anchor 5 in the same
    // row adds wxMAXX.
    Send(dialog.GetAnchor(4), wxEVT_BUTTON);
    EXPECT_EQ(dialog.GetAlignment(), wxBASELINE_CONTRA);
    EXPECT_EQ(dialog.GetSample()->GetFill().GetColour(), wxColour(240, 255, 0));
    Send(dialog.GetAnchor(5), wxEVT_BUTTON);
    EXPECT_EQ(dialog.GetAlignment(), wxMAXX | wxBASELINE_CONTRA);
    // The box changes the vertical flag from wxBASELINE_CONTRA to wxBASELINE and leaves wxMAXX as
    // it was. wxCheckBox::SetValue() sends no event, so Send() has to follow.
    dialog.GetAlignBbox()->SetValue(true);
    Send(dialog.GetAlignBbox(), wxEVT_CHECKBOX);
    EXPECT_EQ(dialog.GetAlignment(), wxMAXX | wxBASELINE);
    EXPECT_EQ(dialog.GetSample()->GetFill().GetStyle(), d2aFILL_TRANSPARENT);
    auto* frame = dynamic_cast<wxCheckBox*>(dialog.FindWindow(d2aTextPropDlg::ID_FRAME));
    ASSERT_TRUE(frame);
    frame->SetValue(true);
    Send(frame, wxEVT_CHECKBOX);
    // The frame box adds 0x80 and keeps the bits the dialog was opened with, 0x100 among them.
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
        // A reader that knew the point alone would stop at the comma and give 7.
        german.GetSizeField()->SetValue("7,5");
        EXPECT_DOUBLE_EQ(german.GetFont().GetFontInfo().GetSize(), 7.5);
    });
    // The expectations above count for nothing if the lambda was not run, so a locale that cannot
    // be set fails the test here.
    EXPECT_TRUE(ran);
}

} // namespace

namespace
{

// How many pixels of the column differ from its first one.
int Marked(const wxImage& image, int x)
{
    // Row 0 is the reference, so the column must start on plain background. Red and green alone
    // decide.
    int marked = 0;
    for (int y = 1; y < image.GetHeight(); ++y)
        marked += image.GetRed(x, y) != image.GetRed(x, 0) || image.GetGreen(x, y) != image.GetGreen(x, 0);
    return marked;
}

} // namespace

// Left of the sample's anchor only the horizontal arm of the cross crosses
// a column: a thin line, however small the text is in the drawing's units.
TEST(TextPropDlg, ThePreviewCrossIsOnePixelWideInBothDialogs)
{
    d2aFontInfoList fonts;
    fonts.push_back(std::make_unique<d2aFontInfo>(SansBold(10).GetFontInfo()));
    // Functions rather than finished dialogs, so that one dialog is gone before the next is made.
    // The second one gets a plain pointer to fonts, which therefore has to outlive it.
    const std::function<std::unique_ptr<wxDialog>()> dialogs[] = {
        [] { return std::make_unique<d2aTextPropDlg>(nullptr, SansBold(10), 0x1a, 9); },
        [&fonts] {
            auto dialog = std::make_unique<d2aTextPropDlgExt>(nullptr, nullptr, false, true, &fonts, false);
            // The values must be in m_textChanges before InitDialog(), which in wxWidgets starts
            // the transfer of data to the controls.
            dialog->m_textChanges.Set(SansBold(10), 0x1a, 9, false);
            dialog->InitDialog();
            return dialog;
        }};
    for (const auto& make : dialogs) {
        std::unique_ptr<wxDialog> dialog = make();
        auto* parts = dynamic_cast<d2aFontDialogParts*>(dialog.get());
        ASSERT_TRUE(parts && parts->GetPreview());
        SCOPED_TRACE(dialog->GetClassInfo()->GetClassName());
        dialog->Show();
        // About 100 ms of event handling, so that showing and sizing are done before the preview's
        // buffer is read.
        for (int i = 0; i < 20; ++i) {
            wxYield();
            wxMilliSleep(5);
        }
        d2aDrawingPart* part = parts->GetPreview()->GetDrawingPart();
        part->Update(d2aUPD_ALL | d2aUPD_AREAS);
        const wxImage shown = part->GetDrawer2D()->GetBuffer().ConvertToImage();
        ASSERT_GT(shown.GetWidth(), 10);
        EXPECT_GE(Marked(shown, 2), 1);
        // Two pixels are allowed because a thin line lying between two pixel rows touches both.
        EXPECT_LE(Marked(shown, 2), 2);
        dialog->Hide();
    }
}

