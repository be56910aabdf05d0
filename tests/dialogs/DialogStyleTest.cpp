// The program's line-and-fill dialog on a drawing: which objects it takes,
// its titles, the global style and the settings it writes.
#include <ModalDrive.h>
#include <TestSupport.h>

#include "common/ConfigPelko.h"
#include "dialogs/DialogStyle.h"
#include "dialogs/StyleComboBoxes.h"
#include "model/ZoConnectionRules.h"
#include "model/Zoco.h"

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

#include <wx/gbsizer.h>
#include <wx/spinctrl.h>

using pelkotest::Drive;

namespace
{

const wxColour red(255, 0, 0), blue(0, 0, 255);

// Shows a fresh drawing in a part for the style command. Rect, Element and Wire add selected
// objects of the kinds the command tells apart, and Edit runs it with one colour change.
struct DialogStyleFixture : ::testing::Test {
    DialogStyleFixture()
        : drawing(new d2aDrawing), part(new d2aDrawingPart(100, 80, new d2aBlindDrawer2D(100, 80)))
    {
        ZoInitPinClasses();
        if (!ConfigPelko::Exists())
            ConfigPelko::Create();
        part->SetShowObject(drawing->GetRootObject());
    }

    // Hands back the object with its own type, so that callers can go on setting it up. It is
    // selected unless told otherwise, as the command looks at the selection.
    template <class T> T* Add(T* object, bool selected = true)
    {
        drawing->Append(object);
        object->SetSelected(selected);
        return object;
    }
    // Stroke and fill start red and the stroke 20 units wide, so a change to blue can be told from
    // the width that has to stay.
    d2aRect* Rect()
    {
        auto* rect = Add(new d2aRect(0, 0, 10, 10));
        rect->SetStroke(d2aStroke(red, 20.0, d2aSTROKE_SOLID));
        rect->SetFill(d2aFill(red, d2aFILL_SOLID));
        return rect;
    }
    // An element whose style the program sets, fixed style or not.
    Zoco* Element()
    {
        Zoco* element = Add(new Zoco);
        element->SetFixedStyle(false);
        return element;
    }
    // A signal wire differs from a plain one only in the pin class at its beginning; both get the
    // same red stroke.
    d2aWirePolylineL* Wire(bool signal)
    {
        auto* wire = Add(new d2aWirePolylineL);
        wire->SetStroke(d2aStroke(red, 20.0, d2aSTROKE_SOLID));
        if (signal)
            wire->SetWireBeginPinClass(ZoWirePin);
        return wire;
    }

    // Runs the command; the dialog's title and its stroke colour box set to
    // colour before OK.
    bool Edit(const wxColour& colour, int button = wxID_OK)
    {
        pelkotest::ModalAnswers answers;
        Drive<DialogStyle>(
            answers,
            [&](DialogStyle& dialog) {
                // Title and fill state are copied into the fixture while the dialog is open, so
                // that tests can check them after the command has returned.
                title = dialog.GetTitle();
                withFill = dialog.GetFillBox()->IsEnabled();
                EXPECT_TRUE(dynamic_cast<ColorComboBox*>(dialog.GetColourBox()));
                dialog.GetColourBox()->SetColour(colour);
                // Slot 2 is set whichever button closes the dialog; the cancel test relies on it.
                dialog.m_customColors.Set(2, colour);
            },
            button);
        const bool applied = ZoEditSelectedExtStyle(part.Get());
        EXPECT_EQ(answers.Remaining(), 0u);
        return applied;
    }

    d2aSmrtPtr<d2aDrawing> drawing;
    d2aSmrtPtr<d2aDrawingPart> part;
    wxString title;
    bool withFill = false;
};

// All four objects are selected, yet two strokes and one fill are counted. The counts alone don't
// say which objects were taken, so the mark read by GetBin2 is checked too: rectangle and plain
// wire have it, element and signal wire do not.
TEST_F(DialogStyleFixture, ElementsAndSignalWiresKeepTheProgramsStyle)
{
    d2aRect* rect = Rect();
    Zoco* element = Element();
    d2aWirePolylineL* signal = Wire(true);
    d2aWirePolylineL* plain = Wire(false);
    d2aExtStroke stroke;
    d2aExtFill fill;
    const d2aCanvasObjectList& children = *drawing->GetRootObject()->GetChildObjectList();
    EXPECT_EQ(CollectExtStroke(stroke, children, d2aCanvasOFlags::Selected, nullptr), 2);
    EXPECT_EQ(CollectExtFill(fill, children, d2aCanvasOFlags::Selected, nullptr), 1);
    EXPECT_TRUE(rect->GetBin2());
    EXPECT_TRUE(plain->GetBin2());
    EXPECT_FALSE(element->GetBin2());
    EXPECT_FALSE(signal->GetBin2());
}

TEST_F(DialogStyleFixture, TextsAreDeselectedAndOnlyTheShapesChange)
{
    d2aRect* rect = Rect();
    auto* text = Add(new d2aText("Pumpe"));
    // Taken before the command runs and compared by its data below, so even replacing the text's
    // stroke by an equal one would show.
    const d2aStroke textStroke = text->GetStroke();
    ASSERT_TRUE(Edit(blue));
    EXPECT_EQ(title, wxGetTranslation("Linie und Füllung"));
    EXPECT_TRUE(withFill);
    EXPECT_EQ(rect->GetStroke().GetColour(), blue);
    // Only the colour was chosen in the dialog, so the width stays at 20.
    EXPECT_FLOAT_EQ(rect->GetStroke().GetWidth(), 20);
    EXPECT_FALSE(text->GetSelected());
    EXPECT_EQ(text->GetStroke().GetData(), textStroke.GetData());
    drawing->GetCanvasCommandProcessor()->Undo();
    EXPECT_EQ(rect->GetStroke().GetColour(), red);
}

// With no freely styled object in the selection the command edits the drawing's global style
// instead. The result goes to the habitat and to the settings, and it leaves no undo step.
TEST_F(DialogStyleFixture, ElementsAloneGiveTheGlobalStyleAndTheSettings)
{
    Element();
    Wire(true);
    d2aHabitat* habitat = drawing->GetHabitat();
    const d2aStroke before = habitat->GetOwnStroke();
    // A red start makes the change to blue visible; the habitat's former stroke is put back at the
    // end.
    habitat->SetStroke(d2aStroke(red, 1.0, d2aSTROKE_SOLID));
    ASSERT_TRUE(Edit(blue));
    EXPECT_EQ(title, wxGetTranslation("Globale Linie und Füllung"));
    EXPECT_EQ(habitat->GetOwnStroke().GetColour(), blue);
    EXPECT_EQ(ConfigPelko::Get()->m_globalStroke.GetColour(), blue);
    EXPECT_FALSE(drawing->GetCanvasCommandProcessor()->CanUndo());
    habitat->SetStroke(before);
}

TEST_F(DialogStyleFixture, ALineSwitchedOnGetsTheWidthTheFieldShows)
{
    // A program drawing: a hundredth of a millimetre per unit, so the base
    // stroke's 0.3 units show as the field's least width, 0.1 mm.
    drawing->SetUnitsScale(0.01);
    d2aRect* rect = Rect();
    rect->SetStroke(d2aStroke(red, 20.0, d2aSTROKE_TRANSPARENT));
    wxString shown;
    pelkotest::ModalAnswers answers;
    // Queued directly and not through Edit, which would also set a colour.
    Drive<DialogStyle>(
        answers,
        [&](DialogStyle& dialog) {
            pelkotest::Choose(dialog.GetStyleBox(), wxEVT_COMBOBOX, 0);
            shown = dialog.GetWidthControl()->GetTextValue();
            // Off and on again: still the shown width.
            pelkotest::Choose(dialog.GetStyleBox(), wxEVT_COMBOBOX, 4);
            // The stroke ends up solid and 10 units wide: 10 x 0.01 is the 0.1 mm on display. The
            // 20 units of the transparent stroke, 0.2 mm, are not taken up again.
            pelkotest::Choose(dialog.GetStyleBox(), wxEVT_COMBOBOX, 0);
        },
        wxID_OK);
    ASSERT_TRUE(ZoEditSelectedExtStyle(part.Get()));
    EXPECT_EQ(answers.Remaining(), 0u);
    EXPECT_EQ(shown, "0.1");
    EXPECT_EQ(rect->GetStroke().GetStyle(), d2aSTROKE_SOLID);
    EXPECT_FLOAT_EQ(rect->GetStroke().GetWidth(), 10) << "0.1 mm, as shown";
}

// The dialog is only built, never shown: its layout can be read from the sizer that holds the
// style box.
TEST(DialogStyleLayout, StrokeRowsStandCloseWithSmallEmptyCells)
{
    DialogStyle dialog(nullptr, false, true, false);
    auto* grid = dynamic_cast<wxGridBagSizer*>(dialog.GetStyleBox()->GetContainingSizer());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->GetHGap(), 0);
    EXPECT_EQ(grid->GetVGap(), 0);
    // The expected size is converted like the dialog's own, so the check also holds on a scaled
    // display.
    EXPECT_EQ(grid->GetEmptyCellSize(), dialog.FromDIP(wxSize(10, 10)));
    EXPECT_EQ(grid->GetItemPosition(dialog.GetColourBox()), wxGBPosition(1, 1));
}

// The custom colours are written to the settings although the dialog is cancelled, while the
// rectangle keeps its red stroke and the history stays empty.
TEST_F(DialogStyleFixture, CustomColoursReachTheSettingsEvenOnCancel)
{
    d2aRect* rect = Rect();
    EXPECT_FALSE(Edit(blue, wxID_CANCEL));
    EXPECT_EQ(ConfigPelko::Get()->m_customColors.Get(2), blue);
    EXPECT_EQ(rect->GetStroke().GetColour(), red);
    EXPECT_FALSE(drawing->GetCanvasCommandProcessor()->CanUndo());
}

} // namespace
