// The program's font dialog on real FreeType descriptions: what it shows
// of a selection, the sizes in points and world units, the anchor values
// and the one undo step its command makes.
#include <ModalDrive.h>
#include <TestSupport.h>

#include "common/ConfigPelko.h"
#include "dialogs/DialogFont.h"
#include "shell/FrameAppServices.h"

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aTextChanges.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/tglbtn.h>

using pelkotest::Choose;
using pelkotest::Drive;

namespace
{

const wxString folder = "/usr/share/fonts/truetype/liberation2/";

// Builds a font description whose file name is the style without its spaces: "Bold Italic" gives
// LiberationSans-BoldItalic.ttf, while the style in the description keeps its space. The font list
// uses size 0, the texts a real size.
d2aFontInfo Sans(const wxString& style, double size = 0)
{
    wxString file = style;
    file.Replace(" ", "");
    return d2aFontInfo("Freetype font", "Liberation Sans", style, size,
                       folder + "LiberationSans-" + file + ".ttf");
}

TEST(DialogFontSizes, PointsAndWorldUnits)
{
    EXPECT_EQ(DialogFont::ToUnits(12, 1), 4) << "12 / 72 x 25.4 + 0.5 truncated";
    // The scale goes in before the rounding: 12 / 72 x 25.4 / 0.01 is 423.33, and adding 0.5 and
    // truncating gives 423.
    EXPECT_EQ(DialogFont::ToUnits(12, 0.01), 423);
    const struct {
        double points;
        const char* text;
    } shown[] = {{DialogFont::ToPoints(4, 1), "11.3"},
                 {10.5, "10.5"},
                 {11.96, "12"},
                 {12, "12"},
                 {DialogFont::ToPoints(10, 1), "28.3"}};
    // One decimal is kept and a trailing zero dropped: 4 units are 11.34 points and show as 11.3,
    // while 11.96 rounds to 12.0 and shows as 12.
    for (const auto& c : shown)
        EXPECT_EQ(DialogFont::SizeText(c.points), c.text) << c.points;
}

// Shows a fresh drawing in a part and swaps the global font list for a known one. The tests select
// texts in the drawing, run the command through Edit and then look at the texts and the undo
// history.
struct DialogFontTest : ::testing::Test {
    DialogFontTest()
        : drawing(new d2aDrawing), part(new d2aDrawingPart(100, 80, new d2aBlindDrawer2D(100, 80)))
    {
        // The settings outlive the fixture, so they are created only where no earlier test has
        // done it.
        if (!ConfigPelko::Exists())
            ConfigPelko::Create();
        part->SetShowObject(drawing->GetRootObject());
        // saved is still empty here, so this swap also empties the global list. The destructor's
        // second swap brings the former list back for later tests.
        saved.swap(d2aAllFontInfos);
        for (const char* style : {"Regular", "Bold", "Italic", "Bold Italic"})
            d2aAllFontInfos.push_back(std::make_unique<d2aFontInfo>(Sans(style)));
        // A font of another type, which the dialog has to leave out: its name list is expected to
        // hold one entry.
        d2aAllFontInfos.push_back(std::make_unique<d2aFontInfo>("Stroke font", "Simplex", "Regular", 0, ""));
    }
    ~DialogFontTest() override { saved.swap(d2aAllFontInfos); }

    // The text is selected at once because the command works on the selection. The size is in
    // world units, not points.
    d2aText* Text(const wxString& style, double size, int alignment = 9)
    {
        auto* text = new d2aText("T", 0, 0, d2aFont(Sans(style, size), false));
        text->SetAlignment(alignment);
        drawing->Append(text);
        text->SetSelected(true);
        return text;
    }

    // Queues the drive and the closing button before the command runs, since the command stays in
    // its modal dialog until that is answered. An answer left over would mean that no dialog came
    // up. The result is the command's own.
    bool Edit(std::function<void(DialogFont&)> drive, int button = wxID_OK)
    {
        pelkotest::ModalAnswers answers;
        Drive<DialogFont>(answers, drive, button);
        const bool applied = ZoEditSelectedTextChanges(part.Get());
        EXPECT_EQ(answers.Remaining(), 0u);
        return applied;
    }

    d2aFontInfoList saved;
    d2aSmrtPtr<d2aDrawing> drawing;
    d2aSmrtPtr<d2aDrawingPart> part;
};

TEST_F(DialogFontTest, OneBoldTextShowsItsNameStyleAndSize)
{
    d2aText* text = Text("Bold", 4);
    ASSERT_TRUE(text->GetFont().Ok()) << "Liberation Sans Bold from fonts-liberation2";
    ASSERT_TRUE(Edit([](DialogFont& dialog) {
        EXPECT_EQ(dialog.GetTitle(), wxGetTranslation("Schriftart"));
        EXPECT_FALSE(dialog.GetTypeList()->IsShown());
        EXPECT_EQ(dialog.GetNameList()->GetStringSelection(), "Liberation Sans");
        EXPECT_EQ(dialog.GetNameList()->GetCount(), 1u) << "FreeType fonts only";
        EXPECT_EQ(dialog.GetStyleList()->GetStringSelection(), wxGetTranslation("Fett"));
        EXPECT_EQ(dialog.GetStyleList()->GetCount(), 4u);
        EXPECT_EQ(dialog.GetSizeField()->GetValue(), "11.3");
        // 11.3 is not among the sizes on offer, so no entry is selected until 12 is chosen below.
        EXPECT_EQ(dialog.GetSizeList()->GetSelection(), wxNOT_FOUND);
        EXPECT_TRUE(dialog.m_fontFound);
        EXPECT_TRUE(dialog.m_textChanges.GetFontSet());
        // A choice from the list: 12 points are 4 world units at scale 1.
        Choose(dialog.GetSizeList(), wxEVT_LISTBOX, 7);
        EXPECT_EQ(dialog.GetSizeField()->GetValue(), "12");
        EXPECT_EQ(dialog.GetSizeList()->GetSelection(), 7);
        // 12 points come to 4 whole units, the size the text already had. The field still shows
        // the chosen 12, not the 11.3 that 4 units would convert back to.
        EXPECT_DOUBLE_EQ(dialog.m_textChanges.GetFont().GetFontInfo().GetSize(), 4);
        Choose(dialog.GetStyleList(), wxEVT_LISTBOX,
               dialog.GetStyleList()->FindString(wxGetTranslation("Kursiv")));
    }));
    EXPECT_EQ(text->GetFont().GetFontInfo().GetStyle(), "Italic");
    EXPECT_DOUBLE_EQ(text->GetFont().GetFontInfo().GetSize(), 4);
}

// The opened value's bit 0x10 carries over into the stored one: 0x19 has it and so has 0x10, while
// 9 lacks it and so does 0x26.
TEST_F(DialogFontTest, AnchorsStoreTheirValueWithTheBaselineBitOfTheRecord)
{
    const struct {
        int opened, anchor, stored;
    } cases[] = {{9, 6017, 0x26}, {0x19, 6013, 0x10}};
    for (const auto& c : cases) {
        // Removes the text of the previous pass. It would still be selected, and the dialog would
        // then collect two texts instead of one.
        drawing->GetRootObject()->ReleaseChildObjects(d2aCanvasOFlags::AllFlags);
        drawing->GetRootObject()->PurgeReleasedChildren();
        d2aText* text = Text("Regular", 10, c.opened);
        ASSERT_TRUE(Edit([&](DialogFont& dialog) {
            Choose(dialog.GetAnchor(c.anchor), wxEVT_TOGGLEBUTTON);
            // The nine buttons act as one group: choosing one has to leave the other eight up.
            for (int id = 6009; id <= 6017; ++id)
                EXPECT_EQ(dialog.GetAnchor(id)->GetValue(), id == c.anchor) << id;
            EXPECT_EQ(dialog.m_textChanges.GetAlignmentValue(), c.stored);
        }));
        EXPECT_EQ(text->GetAlignment(), c.stored);
    }
}

TEST_F(DialogFontTest, TypedSizeReachesTextsOfDifferentSizesInOneStep)
{
    d2aText* a = Text("Regular", 10);
    d2aText* b = Text("Bold", 20);
    ASSERT_TRUE(Edit([](DialogFont& dialog) {
        EXPECT_EQ(dialog.GetSizeField()->GetValue(), "");
        EXPECT_FALSE(dialog.m_textChanges.GetSameSize());
        // SetValue sends a text event, as typing does, so the dialog takes the 12 as an entry by
        // the user.
        dialog.GetSizeField()->SetValue("12");
    }));
    EXPECT_DOUBLE_EQ(a->GetFont().GetFontInfo().GetSize(), 4);
    EXPECT_DOUBLE_EQ(b->GetFont().GetFontInfo().GetSize(), 4);
    EXPECT_EQ(b->GetFont().GetFontInfo().GetStyle(), "Bold") << "the styles differed and stay";
    d2aCanvasCommandProcessor* processor = drawing->GetCanvasCommandProcessor();
    // A single undo has to bring back both sizes, 10 and 20. Nothing may be left to undo after it,
    // or the command would have made more than one step.
    processor->Undo();
    EXPECT_DOUBLE_EQ(a->GetFont().GetFontInfo().GetSize(), 10);
    EXPECT_DOUBLE_EQ(b->GetFont().GetFontInfo().GetSize(), 20);
    EXPECT_FALSE(processor->CanUndo());
}

// Both choices are really made in the dialog before it is cancelled, so this shows that they stay
// in the dialog's own data until OK.
TEST_F(DialogFontTest, CancelLeavesTheTextsAndTheHistory)
{
    d2aText* a = Text("Regular", 10);
    EXPECT_FALSE(Edit(
        [](DialogFont& dialog) {
            Choose(dialog.GetSizeList(), wxEVT_LISTBOX, 0);
            Choose(dialog.GetAnchor(6013), wxEVT_TOGGLEBUTTON);
        },
        wxID_CANCEL));
    EXPECT_DOUBLE_EQ(a->GetFont().GetFontInfo().GetSize(), 10);
    EXPECT_EQ(a->GetAlignment(), 9);
    EXPECT_FALSE(drawing->GetCanvasCommandProcessor()->CanUndo());
}

// A colour made in the colour chooser: the editing tools keep it in the
// settings, the main window's text command leaves the settings' colours as
// they were.
TEST_F(DialogFontTest, OnlyTheToolsKeepTheColoursMadeInTheDialog)
{
    Text("Regular", 10);
    const auto& command = ZoFrameAppServices().editTextChanges;
    ASSERT_TRUE(command) << "the main window's text command is not installed";
    CustomColors& kept = ConfigPelko::Get()->m_customColors;
    const wxColour made(10, 20, 30);
    for (const bool fromFrame : {true, false}) {
        SCOPED_TRACE(fromFrame ? "main window" : "editing tool");
        // The settings are shared by both passes, so the slot is emptied first. Reset leaves it
        // white, which is what the main window's pass expects to find again.
        kept.Reset();
        pelkotest::ModalAnswers answers;
        Drive<DialogFont>(
            answers, [&](DialogFont& dialog) { dialog.m_customColors.Set(3, made); }, wxID_OK);
        if (fromFrame)
            command(part.Get(), nullptr);
        else
            ZoEditSelectedTextChanges(part.Get());
        EXPECT_EQ(answers.Remaining(), 0u);
        EXPECT_EQ(kept.Get(3), fromFrame ? *wxWHITE : made);
    }
}

// Abbrechen stands before OK, as in the program's other dialogs.
TEST_F(DialogFontTest, CancelStandsBeforeOk)
{
    Text("Regular", 10);
    EXPECT_FALSE(Edit(
        [](DialogFont& dialog) {
            auto* ok = wxDynamicCast(dialog.FindWindow(wxID_OK), wxButton);
            auto* cancel = wxDynamicCast(dialog.FindWindow(wxID_CANCEL), wxButton);
            // In a lambda this assertion leaves only the lambda. The dialog is still closed by the
            // queued button.
            ASSERT_TRUE(ok && cancel);
            // The sizers place the buttons here, so that the positions compared below are the
            // final ones.
            dialog.Layout();
            EXPECT_LT(cancel->GetPosition().x, ok->GetPosition().x);
            EXPECT_EQ(cancel->GetPosition().y, ok->GetPosition().y);
        },
        wxID_CANCEL));
}

} // namespace
