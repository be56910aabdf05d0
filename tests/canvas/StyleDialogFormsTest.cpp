// The fill patterns, their chooser and the style dialog in its shared and
// its modal form: what reaches the habitat, when, and which drawing the
// shared form follows.
#include "CommandTestSupport.h"

#include <ModalDrive.h>
#include <TestSupport.h>
#include <UserKeys.h>
#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/artbase/d2aSearchPaths.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/src/dialogs/d2aPatternDialog.h>
#include <derav2a/canvas/src/dialogs/d2aStyleDialog.h>
#include <derav2a/canvas/src/drawing/d2aSharedDialogs.h>

#include <gtest/gtest.h>
#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>

using namespace canvastest;

namespace
{

// The program's own patterns, in the source tree.
void AddPatternFolder()
{
    // The folder is two levels above the test data directory. Normalizing takes out the ".." steps
    // and makes the path absolute, so a later change of the working directory cannot break a
    // lookup.
    wxFileName folder = wxFileName::DirName(wxString(PELKO_TEST_DATA_DIR) + "/../../art/bitmaps");
    folder.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    d2aImagePath().Add(folder.GetPath());
}

struct PatternsFixture : ::testing::Test {
    // The folder has to be in the search path before a test body makes its PatternList, so it is
    // added in the constructor.
    PatternsFixture() { AddPatternFolder(); }
};

TEST_F(PatternsFixture, SeventyTwoMaskedPatternsInFileOrder)
{
    PatternList patterns;
    for (short i = 0; i < PatternList::count; ++i) {
        // An image that did not load ends the test here, since its mask and pixels would say
        // nothing; the streamed index tells which pattern it was.
        ASSERT_TRUE(patterns.GetPattern(i)->IsOk()) << i;
        EXPECT_TRUE(patterns.GetPattern(i)->GetMask()) << i;
    }
    // pat01 inks every second row, pat07 (the first of the vertical
    // family) every second column.
    const wxImage first = patterns.GetPattern(0)->ConvertToImage();
    // Pixels are addressed as (x, y): in column 5, row 0 is ink and row 1 shows through. The
    // second pattern below is checked with the coordinates turned round, so swapped rows and
    // columns would fail.
    EXPECT_EQ(first.GetRed(5, 0), 255);
    EXPECT_TRUE(first.IsTransparent(5, 1));
    // Patterns are counted from 0, so index 6 is pat07.
    const wxImage seventh = patterns.GetPattern(6)->ConvertToImage();
    EXPECT_EQ(seventh.GetRed(0, 5), 255);
    EXPECT_TRUE(seventh.IsTransparent(1, 5));
}

TEST_F(PatternsFixture, ChooserReturnsTheClickedPatternAndIgnoresTheCloseBox)
{
    PatternList patterns;
    PatternDialog chooser(nullptr, &patterns, "Patterns", wxDEFAULT_DIALOG_STYLE, "main_pattern_dlg");
    // The buttons stand in rows of six, 40 pixels apart. Button 8 is in column 8 % 6 = 2 and row 8
    // / 6 = 1, so at (80, 40); button 71 is in column 5 and row 11, so at (200, 440), the last
    // place of twelve rows.
    EXPECT_EQ(chooser.GetButton(8)->GetPosition(), wxPoint(80, 40));
    EXPECT_EQ(chooser.GetButton(71)->GetPosition(), wxPoint(200, 440));
    pelkotest::ModalAnswers answers;
    bool openAfterClose = false;
    answers.Then([&](wxDialog* shown) {
        // The calls are queued because the modal loop does not run yet at this point. The answer
        // wxID_NONE lets the dialog open as usual, and the queued part then acts on it from inside
        // its loop.
        shown->CallAfter([&, shown] {
            shown->Close();
            // Noted right after Close and checked after ShowModal has returned: the result 8 alone
            // would not show that the dialog was still modal between the close and the click.
            openAfterClose = shown->IsModal();
            wxCommandEvent click(wxEVT_BUTTON, PatternDialog::ID_FIRST + 8);
            click.SetEventObject(chooser.GetButton(8));
            shown->GetEventHandler()->ProcessEvent(click);
        });
        return int(wxID_NONE);
    });
    // ShowModal returns the index of the pattern, the button's id less ID_FIRST, and not a window
    // id.
    EXPECT_EQ(chooser.ShowModal(), 8);
    EXPECT_TRUE(openAfterClose);
}

// Keeps the fill and stroke the habitat had before the test and puts them back afterwards, because
// the dialogs under test write into the habitat itself.
struct StyleDialogFixture : CommandFixture {
    StyleDialogFixture()
    {
        AddPatternFolder();
        habitat = Drawing()->GetHabitat();
        fill = habitat->GetOwnFill();
        stroke = habitat->GetOwnStroke();
    }
    ~StyleDialogFixture() override
    {
        // This runs after the dialogs local to the test body are gone and before CommandFixture is
        // taken down, so no dialog reacts to the restored styles and the drawing is still there.
        habitat->SetFill(fill);
        habitat->SetStroke(stroke);
    }

    // Sends the scroll event alone, without moving the thumb; the position travels in the event. A
    // scroll event is a command event, so it climbs from the slider to the dialog, and it has been
    // handled when this returns.
    static void Scroll(wxSlider* slider, wxEventType type, int position)
    {
        wxScrollEvent event(type, slider->GetId(), position);
        event.SetEventObject(slider);
        slider->GetEventHandler()->ProcessEvent(event);
    }

    d2aHabitat* habitat;
    d2aFill fill;
    d2aStroke stroke;
};

TEST_F(StyleDialogFixture, SharedFormWritesTheHabitatWhenTheThumbIsReleased)
{
    d2aStyleDialog dialog(habitat, nullptr, wxDEFAULT_DIALOG_STYLE, false, true);
    dialog.SetFill(d2aFill(wxColour(0, 0, 0), d2aFILL_SOLID));
    // No event loop runs in this test, so RunIdle does the idle work by hand. Without it the
    // checks would look at the habitat before the dialog had its chance to write.
    dialog.RunIdle();
    Scroll(dialog.GetSlider(0), wxEVT_SCROLL_THUMBTRACK, 200);
    dialog.RunIdle();
    EXPECT_EQ(dialog.EditedColour().Red(), 200);
    EXPECT_NE(habitat->GetOwnFill().GetColour().Red(), 200) << "dragging changes only the colour";
    // The release carries the same position as the drag before it, so what reaches the habitat now
    // is due to the release and not to a new value.
    Scroll(dialog.GetSlider(0), wxEVT_SCROLL_THUMBRELEASE, 200);
    dialog.RunIdle();
    EXPECT_EQ(habitat->GetOwnFill().GetColour().Red(), 200);
    EXPECT_EQ(dialog.GetFill().GetColour().Red(), 200);

    // "Layer" gives the layer's (empty) fill, which the choice then shows as
    // no fill; a stipple enables the pattern button.
    pelkotest::Choose(dialog.GetFillStyleChoice(), wxEVT_CHOICE, d2aFILL_LAYER);
    // The style constants serve as entry indices of the choice. Entry d2aFILL_LAYER is picked, the
    // habitat's fill loses its data, and the selection moves on to entry 0 by itself.
    dialog.RunIdle();
    EXPECT_FALSE(habitat->GetOwnFill().GetData());
    EXPECT_EQ(dialog.GetFillStyleChoice()->GetSelection(), 0);
    EXPECT_FALSE(dialog.GetStippleButton()->IsEnabled());
    pelkotest::Choose(dialog.GetFillStyleChoice(), wxEVT_CHOICE, d2aFILL_STIPPLE);
    dialog.RunIdle();
    EXPECT_TRUE(dialog.GetStippleButton()->IsEnabled());
    EXPECT_EQ(habitat->GetOwnFill().GetStyle(), d2aFILL_STIPPLE);
}

// Colour components and the stroke width are whole numbers: a comma typed
// into one is refused with a message that the control takes whole numbers
// within its range, never 2,5 as 25. The control keeps the digits typed
// before the mark, with its text selected, so the 5 typed next replaces
// them, and the dialog takes that.
TEST_F(StyleDialogFixture, DecimalMarkTypedIntoAWholeNumberIsRefused)
{
    d2aStyleDialog dialog(habitat, nullptr, wxDEFAULT_DIALOG_STYLE, false, true);
    // Red starts at 10 and alpha at 40, so a 5 found at the end can come only from the keys typed
    // below.
    dialog.SetFill(d2aFill(wxColour(10, 20, 30, 40), d2aFILL_SOLID));
    dialog.Show();
    dialog.RunIdle();
    struct Case {
        const char* what;
        wxSpinCtrl* spin;
        // A function and not a value, because it has to read the dialog after the typing; the
        // table is built before it.
        std::function<int()> taken;
        const char* range;
    };
    const Case cases[] = {
        {"red", dialog.GetChannelSpin(0), [&] { return int(dialog.EditedColour().Red()); },
         "Only whole numbers between 0 and 255."},
        {"alpha", dialog.GetChannelSpin(3), [&] { return int(dialog.EditedColour().Alpha()); },
         "Only whole numbers between 0 and 255."},
        {"stroke width", wxDynamicCast(dialog.FindWindow(d2aStyleDialog::ID_STROKE_WIDTH), wxSpinCtrl),
         [&] { return int(dialog.GetStroke().GetWidth()); }, "Only whole numbers between 0 and 1000."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.spin);
        ASSERT_TRUE(pelkotest::UserKeys::Focus(*c.spin));
        // Selects the whole text, so that the first key replaces the old number instead of being
        // added to it.
        c.spin->SetSelection(-1, -1);
        wxString afterMark;
        const std::string message = pelkotest::MessageOf(
            [&] {
                pelkotest::UserKeys::Type("2,");
                pelkotest::UserKeys::Settle();
                // Read before the 5 is typed, to show that the mark was dropped and the 2 kept.
                afterMark = c.spin->GetTextValue();
            },
            "Invalid input");
        EXPECT_EQ(message, c.range);
        EXPECT_EQ(afterMark, "2");
        pelkotest::UserKeys::Type("5");
        // Tab leaves the field, which confirms the number before the dialog is asked for it.
        pelkotest::UserKeys::Press(WXK_TAB);
        pelkotest::UserKeys::Settle();
        dialog.RunIdle();
        EXPECT_EQ(c.spin->GetValue(), 5);
        EXPECT_EQ(c.taken(), 5);
    }
}

// A channel typed past its range is never applied as the toolkit's clamped
// 255: the 30 typed on the way to 300 is, as the form applies what is
// typed, and Ok refuses the 300 with the range, the 30 shown again.
TEST_F(StyleDialogFixture, AChannelOutOfItsRangeIsRefusedNotClamped)
{
    d2aStyleDialog dialog(habitat, nullptr, wxDEFAULT_DIALOG_STYLE, false, true);
    // Red starts at 10, which is none of the values the test tells apart: 30, 255 and 300.
    dialog.SetFill(d2aFill(wxColour(10, 20, 30, 40), d2aFILL_SOLID));
    dialog.Show();
    dialog.RunIdle();
    wxSpinCtrl& red = *dialog.GetChannelSpin(0);
    ASSERT_TRUE(pelkotest::UserKeys::Focus(red));
    red.SetSelection(-1, -1);
    pelkotest::UserKeys::Type("300");
    dialog.RunIdle();
    EXPECT_EQ(red.GetTextValue(), "300");
    // The field shows 300 while the colour stays at 30. The cast makes a failure print a number,
    // as Red() gives an unsigned char.
    EXPECT_EQ(int(dialog.EditedColour().Red()), 30);
    const std::string message = pelkotest::MessageOf(
        [&] {
            wxCommandEvent ok(wxEVT_BUTTON, d2aStyleDialog::ID_OK);
            // The event is sent without a real click, so the focus stays in the field and Ok
            // itself has to check the text still standing there.
            dialog.ProcessWindowEvent(ok);
        },
        "Invalid input");
    EXPECT_EQ(message, "Only whole numbers between 0 and 255.");
    EXPECT_EQ(red.GetTextValue(), "30");
    EXPECT_EQ(int(dialog.EditedColour().Red()), 30);
}

TEST_F(StyleDialogFixture, InheritAndLayerShowAsTheStylesTheyGive)
{
    d2aStyleDialog dialog(habitat, nullptr, wxDEFAULT_DIALOG_STYLE, false, true);
    struct Case {
        bool fill;
        // The entry picked, the style the dialog then returns, and the entry shown in the end.
        // Picking Layer for the stroke, for example, returns the null stroke and shows
        // Transparent. The rows share one dialog, so each starts where the one before it ended.
        int chosen, style, shown;
    } cases[] = {{true, d2aFILL_INHERIT, d2aFILL_SOLID, d2aFILL_SOLID},
                 {true, d2aFILL_LAYER, d2aFILL_NULLFILL, d2aFILL_TRANSPARENT},
                 {false, d2aSTROKE_INHERIT, d2aSTROKE_SOLID, d2aSTROKE_SOLID},
                 {false, d2aSTROKE_LAYER, d2aSTROKE_NULLSTROKE, d2aSTROKE_TRANSPARENT}};
    for (const Case& c : cases) {
        wxChoice* choice = c.fill ? dialog.GetFillStyleChoice() : dialog.GetStrokeStyleChoice();
        pelkotest::Choose(choice, wxEVT_CHOICE, c.chosen);
        dialog.RunIdle();
        EXPECT_EQ(c.fill ? dialog.GetFill().GetStyle() : dialog.GetStroke().GetStyle(), c.style) << c.chosen;
        EXPECT_EQ(choice->GetSelection(), c.shown) << c.chosen;
    }
}

TEST_F(StyleDialogFixture, ChangesMadeByCanvasEventsAreNotWrittenBack)
{
    d2aStyleDialog dialog(habitat, nullptr, wxDEFAULT_DIALOG_STYLE, false, true);
    const d2aStroke given(wxColour(10, 20, 30), 1.0, d2aSTROKE_SOLID);
    habitat->SetStroke(given);
    // Comparing the data and not the attributes is the stricter test: a stroke written back with
    // equal values but data of its own would fail below. The dialog follows at once, while a write
    // would come with the idle pass.
    EXPECT_EQ(dialog.GetStroke().GetData(), given.GetData()) << "the dialog follows";
    dialog.RunIdle();
    EXPECT_EQ(habitat->GetOwnStroke().GetData(), given.GetData()) << "and writes nothing back";
}

TEST_F(StyleDialogFixture, ModalFormEditsForItsCallerAndTheHabitatAndEndsWithOk)
{
    d2aSmrtPtr<d2aDrawingPart> part(new d2aDrawingPart(100, 80, new d2aBlindDrawer2D(100, 80)));
    part->SetShowObject(Parent());
    const d2aFill before = habitat->GetOwnFill();
    pelkotest::ModalAnswers answers;
    // The steps are queued first, because d2aEditBackgroundStyle blocks until its dialog has
    // ended. The dialog is ended by its own Ok; the wxID_CANCEL given here must not turn the
    // result into a refusal.
    pelkotest::Drive<d2aStyleDialog>(
        answers,
        [](d2aStyleDialog& dialog) {
            pelkotest::Choose(dialog.GetFillStyleChoice(), wxEVT_CHOICE, d2aFILL_CROSS_HATCH);
            dialog.RunIdle();
            wxCommandEvent ok(wxEVT_BUTTON, d2aStyleDialog::ID_OK);
            dialog.GetEventHandler()->ProcessEvent(ok);
        },
        wxID_CANCEL);
    ASSERT_TRUE(d2aEditBackgroundStyle(part.Get()));
    EXPECT_EQ(part->GetBackgroundFill().GetStyle(), d2aFILL_CROSS_HATCH);
    // The modal form writes to the habitat as the user works, as the shared one does.
    EXPECT_NE(habitat->GetOwnFill().GetData(), before.GetData());
    EXPECT_EQ(habitat->GetOwnFill().GetStyle(), d2aFILL_CROSS_HATCH);
}

TEST_F(StyleDialogFixture, ProcessorShowsAndHidesTheSharedDialogAndItFollowsTheActiveDrawing)
{
    d2aCanvasCommandProcessor* processor = Processor();
    EXPECT_TRUE(processor->ShowDlgStyle(true));
    // The return value tells whether anything changed: the dialog is shown already, so the second
    // call gives false.
    EXPECT_FALSE(processor->ShowDlgStyle(true));
    auto* dialog = dynamic_cast<d2aStyleDialog*>(d2aSharedDialogs::Get(d2aSharedDialog::Style));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->IsShown());

    d2aSmrtPtr<d2aDrawingPart> part(new d2aDrawingPart(100, 80, new d2aBlindDrawer2D(100, 80)));
    part->SetShowObject(Parent());
    d2aCanvasGlobals->SetActiveDrawingPart(part.Get());
    EXPECT_EQ(dialog->GetFollowedDrawing(), Drawing());
    // Cleared while the part is still alive, so that no later test starts with the part of this
    // one as the active one.
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);

    EXPECT_TRUE(processor->ShowDlgStyle(false));
    // Hiding keeps the dialog, so the pointer can still be asked here. Emptying the shared slot
    // afterwards lets the next user start without this dialog.
    EXPECT_FALSE(dialog->IsShown());
    d2aSharedDialogs::Set(d2aSharedDialog::Style, nullptr);
}

} // namespace
