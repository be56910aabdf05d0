// The menu commands' way to the dialogs: shared dialogs toggled and handed
// their table, a chosen layer reaching the habitat, and the extended text
// dialog's OK as one step over the selected texts.
#include "CommandTestSupport.h"

#include <ModalDrive.h>
#include <TestSupport.h>
#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/dialogs/d2aDialogOpeners.h>
#include <derav2a/canvas/src/dialogs/d2aLayerDialogs.h>
#include <derav2a/canvas/src/dialogs/d2aLayerPropertiesDialog.h>
#include <derav2a/canvas/src/dialogs/d2aStyleComboBoxes.h>
#include <derav2a/canvas/src/dialogs/fontdlg2.h>
#include <derav2a/canvas/src/drawing/d2aSharedDialogs.h>

#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/tglbtn.h>

using namespace canvastest;

namespace
{

using DialogOpenersTest = CommandFixture;

TEST_F(DialogOpenersTest, SharedLayerDialogIsToggledAndHandedTheTable)
{
    // The two calls return opposite values: true with the dialog in its shared slot, then false
    // with it hidden. The slot is read between them, because the pointer found there is needed for
    // the table check and for IsShown afterwards.
    EXPECT_TRUE(d2aToggleLayersDialog(*Processor(), true));
    auto* dialog = dynamic_cast<LayerPropertiesDialog*>(d2aSharedDialogs::Get(d2aSharedDialog::Layers));
    ASSERT_TRUE(dialog);
    // This compares pointers, so the dialog has to work on the habitat's own layer table; a copy
    // with equal contents would fail here.
    EXPECT_EQ(dialog->GetLayers(), Drawing()->GetHabitat()->GetLayerSetup());
    EXPECT_FALSE(d2aToggleLayersDialog(*Processor(), false));
    EXPECT_FALSE(dialog->IsShown());
    // The slot is reached through static calls and would otherwise keep an entry tied to this
    // fixture's drawing after the test has ended.
    d2aSharedDialogs::Set(d2aSharedDialog::Layers, nullptr);
}

TEST_F(DialogOpenersTest, ChosenLayerBecomesTheCurrentOne)
{
    d2aHabitat* habitat = Drawing()->GetHabitat();
    const std::uint16_t before = habitat->GetLayer();
    // The result is dropped. The dialog is expected to list a line for layer 3, and the search
    // below looks for exactly that line.
    Drawing()->GetLayerSetup()->GetLayerInfo(3);
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<d2aLayerDlg>(
        answers,
        [](d2aLayerDlg& dialog) {
            // The line is found by its four-digit prefix rather than by a fixed index, so the test
            // does not depend on how many layers come before it. Without a match the loop ends
            // with line equal to the count.
            int line = 0;
            while (line < int(dialog.GetList()->GetCount()) &&
                   !dialog.GetList()->GetString(unsigned(line)).StartsWith("0003"))
                ++line;
            pelkotest::Choose(dialog.GetList(), wxEVT_LISTBOX, line);
            // The mark must appear as soon as the line is chosen, before the dialog is accepted,
            // and the line must keep its index while its text changes.
            EXPECT_TRUE(dialog.GetList()->GetString(unsigned(line)).EndsWith(" <="));
            // The accepting button has an id of the dialog's own, not wxID_OK, so its event is
            // sent by hand. The driver itself is given wxID_CANCEL, yet d2aChooseLayer must return
            // true: this event is what accepts the choice.
            wxCommandEvent oke(wxEVT_BUTTON, d2aLayerDlg::ID_FIRST);
            dialog.GetEventHandler()->ProcessEvent(oke);
        },
        wxID_CANCEL);
    ASSERT_TRUE(d2aChooseLayer(*Processor(), false));
    EXPECT_EQ(habitat->GetLayer(), 3);
    habitat->SetLayer(before, false);
}

TEST_F(DialogOpenersTest, ExtendedTextDialogChangesTheSelectedTextsInOneStep)
{
    // Two texts get selected and the third stays out as the control. All start at alignment 9, so
    // both a missed change and a change too many show up in the checks.
    auto* a = new d2aText("a");
    auto* b = new d2aText("b");
    auto* other = new d2aText("c");
    for (d2aText* text : {a, b, other}) {
        Drawing()->Append(text);
        text->SetAlignment(9);
    }
    a->SetSelected(true);
    b->SetSelected(true);
    // This opener takes a drawing part instead of the command processor, so one is built here and
    // kept alive by the smart pointer until the test ends.
    d2aSmrtPtr<d2aDrawingPart> part(new d2aDrawingPart(100, 80, new d2aBlindDrawer2D(100, 80)));
    part->SetShowObject(Parent());
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<d2aTextPropDlgExt>(
        answers,
        [](d2aTextPropDlgExt& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Font");
            // Toggling this anchor is the one change made in the dialog; after OK it has to arrive
            // in the selected texts as wxBASELINE_CONTRA.
            pelkotest::Choose(dialog.GetAnchor(6013), wxEVT_TOGGLEBUTTON);
        },
        wxID_OK);
    ASSERT_TRUE(d2aEditSelectedTextChanges(part.Get()));
    EXPECT_EQ(a->GetAlignment(), wxBASELINE_CONTRA);
    EXPECT_EQ(b->GetAlignment(), wxBASELINE_CONTRA);
    EXPECT_EQ(other->GetAlignment(), 9);
    // One Undo brings the old alignment back and leaves nothing more to undo, so both texts were
    // changed by a single command. It also means that the Append and SetAlignment calls of the
    // setup recorded no step.
    Processor()->Undo();
    EXPECT_EQ(a->GetAlignment(), 9);
    EXPECT_FALSE(Processor()->CanUndo());
}

} // namespace

namespace
{

// A style without a shown text is not offered, and reported once however
// many descriptions carry it.
TEST(TextPropDlgExt, UnknownStyleIsReportedOnce)
{
    // The dialog receives this list by address, so the list is declared first and outlives it.
    // Three descriptions go in: one known style and the same unknown style twice.
    d2aFontInfoList fonts;
    for (const char* style : {"Regular", "Wobbly", "Wobbly"})
        fonts.push_back(std::make_unique<d2aFontInfo>("Freetype font", "Liberation Sans", style, 0,
                                                      "/usr/share/fonts/truetype/liberation2/"
                                                      "LiberationSans-Regular.ttf"));
    d2aTextChanges changes;
    changes.Set(d2aFont(*fonts[0], false), 0x1a, 9, false);
    // The collector has to exist before InitDialog runs, since the report about the unknown style
    // is raised while the lists are being filled.
    pelkotest::ExpectAsserts asserts;
    d2aTextPropDlgExt dialog(nullptr, nullptr, false, true, &fonts, false);
    // The changes are assigned before InitDialog, which sets the controls up without showing the
    // dialog modally.
    dialog.m_textChanges = changes;
    dialog.InitDialog();
    EXPECT_EQ(dialog.GetStyleList()->GetCount(), 1u);
    ASSERT_EQ(asserts.Records().size(), 1u);
    EXPECT_NE(asserts.Records()[0].msg.find("Wobbly"), std::string::npos);
}

// Builds two descriptions that differ in style and file. Their order matters to callers: Regular
// is at index 0, where one test takes its starting font, and Bold comes last, which is the one
// picked when a name is given without a style.
d2aFontInfoList SansFonts()
{
    d2aFontInfoList fonts;
    for (const char* style : {"Regular", "Bold"})
        fonts.push_back(std::make_unique<d2aFontInfo>(
            "Freetype font", "Liberation Sans", style, 0,
            wxString::Format("/usr/share/fonts/truetype/liberation2/LiberationSans-%s.ttf", style)));
    return fonts;
}

// Nothing in common: nothing chosen, and the sample in its neutral look;
// OK with a name but no style takes the last font of that name.
TEST(TextPropDlgExt, NothingSharedOpensEmptyAndOkTakesTheLastFontOfTheName)
{
    d2aFontInfoList fonts = SansFonts();
    pelkotest::ModalAnswers answers;
    // The answer is registered before the dialog is run, because ShowModal does not return until
    // something has closed it.
    pelkotest::Drive<d2aTextPropDlgExt>(
        answers,
        [](d2aTextPropDlgExt& dialog) {
            EXPECT_EQ(dialog.GetTypeList()->GetSelection(), wxNOT_FOUND);
            EXPECT_EQ(dialog.GetNameList()->GetSelection(), wxNOT_FOUND);
            EXPECT_EQ(dialog.GetStyleList()->GetSelection(), wxNOT_FOUND);
            for (int id = d2aTextPropDlgExt::ID_ALIGN_FIRST; id <= d2aTextPropDlgExt::ID_ALIGN_LAST; ++id)
                EXPECT_FALSE(dialog.GetAnchor(id)->GetValue()) << id;
            EXPECT_FALSE(dialog.GetColourBox()->IsEnabled()) << "no line in common";
            EXPECT_EQ(dialog.GetSample()->GetAlignment(), 41);
            EXPECT_EQ(dialog.GetSample()->GetTextFlags(), 0x40);
            // The type is chosen before the name, and neither choice may select a style by itself;
            // the case under test is OK with the style still open.
            pelkotest::Choose(dialog.GetTypeList(), wxEVT_LISTBOX,
                              dialog.GetTypeList()->FindString("Freetype font"));
            pelkotest::Choose(dialog.GetNameList(), wxEVT_LISTBOX,
                              dialog.GetNameList()->FindString("Liberation Sans"));
            EXPECT_EQ(dialog.GetStyleList()->GetSelection(), wxNOT_FOUND);
            dialog.GetSizeField()->SetValue("12.5");
        },
        wxID_OK);
    d2aTextPropDlgExt dialog(nullptr, nullptr, false, true, &fonts, false);
    ASSERT_EQ(dialog.ShowModal(), wxID_OK);
    const d2aFontInfo chosen = dialog.m_textChanges.GetFont().GetFontInfo();
    EXPECT_EQ(chosen.GetName(), "Liberation Sans");
    EXPECT_EQ(chosen.GetStyle(), "Bold") << "the last that fits";
    EXPECT_EQ(chosen.GetSize(), 4) << "12.5 points in whole drawing units";
    // OK turns the empty start into a set font, but the style was never chosen, so it must not be
    // reported as common to the texts.
    EXPECT_TRUE(dialog.m_textChanges.GetFontSet());
    EXPECT_FALSE(dialog.m_textChanges.GetSameStyle());
}

// Texts of different sizes open with the size off; a size typed for them
// is taken as their common size, as a size picked from the list is.
TEST(TextPropDlgExt, ATypedSizeIsTakenForTextsOfDifferentSizes)
{
    d2aFontInfoList fonts = SansFonts();
    d2aTextChanges changes;
    changes.Set(d2aFont(*fonts[0], false), 0x1a, 9, false);
    // Starting from one complete font and clearing just this flag leaves the size as the one thing
    // the texts do not share.
    changes.SetSameSize(false);
    pelkotest::ModalAnswers answers;
    pelkotest::Drive<d2aTextPropDlgExt>(
        answers, [](d2aTextPropDlgExt& dialog) { dialog.GetSizeField()->SetValue("12.5"); }, wxID_OK);
    d2aTextPropDlgExt dialog(nullptr, nullptr, false, true, &fonts, false);
    dialog.m_textChanges = changes;
    ASSERT_EQ(dialog.ShowModal(), wxID_OK);
    // No size was picked from the list, so the typed text alone must have turned this flag from
    // false to true.
    EXPECT_TRUE(dialog.m_textChanges.GetSameSize());
    EXPECT_EQ(dialog.m_textChanges.GetFont().GetFontInfo().GetSize(), 4);
}

} // namespace

namespace
{

using StyleOpenersTest = canvastest::CommandFixture;

TEST_F(StyleOpenersTest, SelectedObjectsTakeTheHabitatsStyleInOneStep)
{
    canvastest::CommandBox* box = Add("a", 0, 0, 10, 10, true);
    d2aHabitat* habitat = Drawing()->GetHabitat();
    // The stroke is copied by value before the habitat's is replaced, so that it can be put back
    // at the end; Undo is expected to restore the box, not the habitat.
    const d2aStroke before = habitat->GetOwnStroke();
    habitat->SetStroke(d2aStroke(wxColour(1, 2, 3), 1.0, d2aSTROKE_SOLID));
    ASSERT_TRUE(d2aSetSelectedStyle(*Processor()));
    EXPECT_TRUE(d2aSharedDialogs::Get(d2aSharedDialog::Style)->IsShown());
    EXPECT_EQ(box->GetStroke().GetColour(), wxColour(1, 2, 3));
    // The left operand runs first, so IsShown is read after the toggle. The check fails just when
    // the toggle returns true and the dialog is still shown.
    EXPECT_FALSE(d2aToggleStyleDialog(*Processor()) &&
                 d2aSharedDialogs::Get(d2aSharedDialog::Style)->IsShown());
    // This has to take back the style change itself, so the toggle before it must not add an undo
    // step of its own.
    Processor()->Undo();
    EXPECT_NE(box->GetStroke().GetColour(), wxColour(1, 2, 3));
    habitat->SetStroke(before);
    d2aSharedDialogs::Set(d2aSharedDialog::Style, nullptr);
}

} // namespace
