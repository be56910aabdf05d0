// The canvas settings dialog: filled from the view, the habitat and the
// process-wide drawing values on each showing; Apply writes what it
// shows, whichever page is shown.
#include "StToolTestSupport.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aGlobal.h>
#include <derav2a/canvas/src/settings/d2aSettings.h>

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <memory>

namespace
{

// Deleter for the dialog's unique_ptr. A wxWidgets top-level window is to go through Destroy(),
// which puts off the deletion until pending events are handled, rather than through a plain
// delete.
struct DestroySettings {
    void operator()(wxWindow* window) const { window->Destroy(); }
};

// Shows a settings dialog on the kit's drawing part. Apply writes process-wide values too, so the
// constructor notes three of them before the dialog exists and the destructor puts them back for
// the tests that follow.
class SettingsDialogTest : public sttooltest::StToolFixture
{
protected:
    SettingsDialogTest()
        : m_threshold(d2aGlobal::PrimitiveThreshold), m_drawRectangle(d2aGlobal::DrawRectangleAtThreshold),
          m_aberration(d2aHabitat::GetDisplayAberration())
    {
        // The part has to be active before Show(), because showing the dialog is what fills the
        // fields from it.
        d2aCanvasGlobals->SetActiveDrawingPart(Kit().Part());
        m_dialog.reset(new d2aSettings(Habitat(), nullptr));
        m_dialog->Show();
    }
    ~SettingsDialogTest() override
    {
        // The dialog goes first, while the active part it was filled from is still set; after that
        // the globals get their old values.
        m_dialog.reset();
        d2aGlobal::PrimitiveThreshold = m_threshold;
        d2aGlobal::DrawRectangleAtThreshold = m_drawRectangle;
        d2aHabitat::SetDisplayAberration(m_aberration);
        d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    }

    // Looks a control up by its window name. The cast gives null for an unknown name or another
    // control type, and the tests use the result unchecked, so a renamed control ends in a null
    // pointer here.
    wxTextCtrl* Field(const char* name) { return wxDynamicCast(m_dialog->FindWindow(name), wxTextCtrl); }
    wxCheckBox* Box(const char* name) { return wxDynamicCast(m_dialog->FindWindow(name), wxCheckBox); }
    wxChoice* Units() { return wxDynamicCast(m_dialog->FindWindow("Units"), wxChoice); }
    void Apply()
    {
        // Hands a button event straight to the Apply button's handler. ProcessEvent() returns
        // after the handlers have run, so the written values can be checked on the next line, and
        // the button need not be on screen or have the focus.
        wxCommandEvent press(wxEVT_BUTTON, d2aSettings::ID_APPLY);
        m_dialog->FindWindow(d2aSettings::ID_APPLY)->GetEventHandler()->ProcessEvent(press);
    }
    // Show() does nothing on a window that is already shown, so the dialog is hidden first to have
    // it filled again.
    void Reshow()
    {
        m_dialog->Hide();
        m_dialog->Show();
    }

    std::unique_ptr<d2aSettings, DestroySettings> m_dialog;
    std::uint16_t m_threshold;
    bool m_drawRectangle;
    double m_aberration;
};

// Apply writes what the dialog shows, edited or not; only a number finer
// than its text can show keeps its own value.
TEST_F(SettingsDialogTest, AnUntouchedApplyWritesWhatTheDialogShows)
{
    Habitat()->SetSnapFactor(d2aUnitValue(1e-7));
    Habitat()->SetRoundFactor(1.5);
    // The grid is kept here and set back in the last line, as the fixture's destructor does not
    // restore it.
    const double gridX = Habitat()->GetGridX(), gridY = Habitat()->GetGridY();
    Habitat()->SetGrid(40, 1.0 / 3);
    // The view's grid differs from the habitat's 40 and 1/3 on purpose: the fields must show the
    // habitat's, and Apply must replace the 7s.
    Kit().Part()->SetGridSpacing(7, 7);
    Kit().Part()->SetDrawStyle(0x40204);
    // The view says false and the global says true, which shows that this box is filled from the
    // global and that Apply then carries it to the view.
    Kit().Part()->GetDrawer2D()->SetDrawRectangleAtThreshold(false);
    d2aGlobal::DrawRectangleAtThreshold = true;
    Reshow();
    EXPECT_EQ(Field("snapFactor")->GetValue(), "0.000 m");
    EXPECT_EQ(Field("roundingFactor")->GetValue(), "1.5");
    EXPECT_EQ(Field("gridX")->GetValue(), "40");
    EXPECT_EQ(Field("gridY")->GetValue(), "0.333333");
    EXPECT_FALSE(Box("m_outline")->GetValue()) << "the box is not filled from the view";
    EXPECT_TRUE(Box("drawRectangle")->GetValue());
    const wxString units = Drawing()->GetUnits();
    Apply();
    // The field shows "0.000 m", yet 1e-7 survives; reading the text back would have stored 0.
    // Likewise gridY shows 0.333333 and keeps the full 1.0 / 3.
    EXPECT_EQ(Habitat()->GetSnapFactor().GetValue(), 1e-7);
    EXPECT_EQ(Habitat()->GetRoundFactor(), 1.5);
    EXPECT_EQ(Kit().Part()->GetGridX(), 40) << "the habitat's grid goes to the view";
    EXPECT_EQ(Kit().Part()->GetGridY(), 1.0 / 3);
    // With the outline box unchecked the style goes from 0x40204 to 0x40201: the low digit is
    // replaced and the 0x40200 part stays.
    EXPECT_EQ(Kit().Part()->GetDrawStyle(), 0x40201u);
    EXPECT_TRUE(Kit().Part()->GetDrawer2D()->GetDrawRectangleAtThreshold());
    EXPECT_EQ(Drawing()->GetUnits(), units);
    Habitat()->SetGrid(gridX, gridY);
}

TEST_F(SettingsDialogTest, EditedValuesAreWrittenFromAnyPage)
{
    m_dialog->GetNotebook()->SetSelection(1); // "Boolean Operations" shown
    Units()->SetStringSelection("inch");
    // ChangeValue() sends no text event, so Apply has to read the controls themselves and cannot
    // count on having been told of an edit.
    Field("gridX")->ChangeValue("25");
    Box("m_outline")->SetValue(true);
    Field("selectionDistance")->ChangeValue("7");
    Field("snapFactor")->ChangeValue("2 mm");
    Field("offsetAmount")->ChangeValue("5 furlong"); // no unit of the table
    Field("booleanGrid")->ChangeValue("250");
    Field("roundingFactor")->ChangeValue("round");
    // Flipped from the present value, so that the check fails if Apply leaves the rule alone.
    Box("windingRule")->SetValue(!Habitat()->GetWindingRule());
    const bool winding = Box("windingRule")->GetValue();
    const d2aUnitValue amount = Habitat()->GetOffsetAmount();
    Apply();
    EXPECT_EQ(Drawing()->GetUnits(), "inch");
    EXPECT_EQ(Habitat()->GetUnits(), "inch");
    EXPECT_EQ(Kit().Part()->GetGridX(), 25);
    EXPECT_EQ(Kit().Part()->GetDrawStyle(), 0x40204u);
    EXPECT_EQ(Kit().Part()->GetHitMargin(), 7);
    EXPECT_EQ(Habitat()->GetSelectionDistance(), 7);
    // Number and unit are stored apart: "2 mm" becomes 2 with the multiplier 0.001, not 0.002 with
    // 1.
    EXPECT_EQ(Habitat()->GetSnapFactor().GetNumber(), 2);
    EXPECT_EQ(Habitat()->GetSnapFactor().GetMultiplier(), 0.001);
    // A text with an unknown unit is dropped as a whole; the 5 is not taken as 5 m.
    EXPECT_EQ(Habitat()->GetOffsetAmount().GetValue(), amount.GetValue());
    EXPECT_EQ(Habitat()->GetBooleanGrid(), 250);
    EXPECT_EQ(Habitat()->GetRoundFactor(), 1.5);
    EXPECT_EQ(Habitat()->GetWindingRule(), winding);

    Box("m_outline")->SetValue(false);
    Apply();
    EXPECT_EQ(Kit().Part()->GetDrawStyle(), 0x40201u);
    // The unit is read back from the drawing.
    Units()->SetStringSelection("mm");
    Reshow();
    EXPECT_EQ(Units()->GetStringSelection(), "inch");
}

TEST_F(SettingsDialogTest, ThresholdsStayWithinSixteenBits)
{
    // Out of range numbers are held at the ends and fractions cut off. A bare conversion to 16
    // bits would turn 70000 into 4464 and -1 into 65535.
    struct Case {
        const char* text;
        std::uint16_t stored;
    } cases[] = {{"70000", 65535}, {"-1", 0}, {"2.9", 2}, {"12", 12}};
    for (const Case& c : cases) {
        Field("primThreshold")->ChangeValue(c.text);
        Apply();
        EXPECT_EQ(d2aGlobal::PrimitiveThreshold, c.stored) << c.text;
        EXPECT_EQ(Kit().Part()->GetDrawer2D()->GetPrimitiveThreshold(), c.stored) << c.text;
    }
}

// The view takes the box's value; the default of new views is set to true,
// so the next showing checks the box again.
TEST_F(SettingsDialogTest, DrawRectangleGoesToTheViewTheDefaultStaysOn)
{
    d2aGlobal::DrawRectangleAtThreshold = true;
    Reshow();
    ASSERT_TRUE(Box("drawRectangle")->GetValue());
    Box("drawRectangle")->SetValue(false);
    Apply();
    EXPECT_FALSE(Kit().Part()->GetDrawer2D()->GetDrawRectangleAtThreshold());
    EXPECT_TRUE(d2aGlobal::DrawRectangleAtThreshold);
    Reshow();
    EXPECT_TRUE(Box("drawRectangle")->GetValue());
}

TEST_F(SettingsDialogTest, IntersectionGridTakesTheLeadingWholeNumber)
{
    // Leading blanks and a sign are accepted, reading stops at the first other character, and too
    // large numbers stop at the limits of int. A text without a number stores 0 here, unlike the
    // rounding factor, which stays at 1.5 for "round".
    struct Case {
        const char* text;
        int stored;
    } cases[] = {{"12abc", 12},
                 {"250", 250},
                 {" -7", -7},
                 {"3.9", 3},
                 {"abc", 0},
                 {"99999999999", 2147483647},
                 {"-99999999999", -2147483648}};
    for (const Case& c : cases) {
        Field("booleanGrid")->ChangeValue(c.text);
        Apply();
        EXPECT_EQ(Habitat()->GetBooleanGrid(), c.stored) << c.text;
    }
}

TEST_F(SettingsDialogTest, ArcConversionPageWritesTheHabitatAndTheConversions)
{
    Habitat()->SetRadiusMin(d2aUnitValue(1));
    Habitat()->SetRadiusMax(d2aUnitValue(1));
    Habitat()->SetConversionAberration(d2aUnitValue(1));
    Habitat()->SetArcConversionAberration(d2aUnitValue(1));
    Reshow();
    EXPECT_EQ(Field("radiusMin")->GetValue(), "1.000 m");
    EXPECT_EQ(Field("arcConversionAberration")->GetValue(), "1.000 m");
    Field("radiusMin")->ChangeValue("2 mm");
    Field("radiusMax")->ChangeValue(""); // an emptied field is 0
    Field("conversionAberration")->ChangeValue("3 um");
    Field("arcConversionAberration")->ChangeValue("4 cm");
    Apply();
    EXPECT_EQ(Habitat()->GetRadiusMin().GetNumber(), 2);
    EXPECT_EQ(Habitat()->GetRadiusMin().GetMultiplier(), 0.001);
    // The emptied field also loses its unit: number 0 with multiplier 1.
    EXPECT_EQ(Habitat()->GetRadiusMax().GetNumber(), 0);
    EXPECT_EQ(Habitat()->GetRadiusMax().GetMultiplier(), 1);
    EXPECT_DOUBLE_EQ(Habitat()->GetConversionAberration().GetValue(), 3e-6);
    // Both aberrations are written twice, to the habitat and to the value the conversions read: 3
    // um is 3e-6 for polygon to arc, 4 cm is 0.04 for arc to line.
    EXPECT_DOUBLE_EQ(d2aHabitat::GetPolygonToArcAberration(), 3e-6);
    EXPECT_DOUBLE_EQ(Habitat()->GetArcConversionAberration().GetValue(), 0.04);
    EXPECT_DOUBLE_EQ(d2aGlobal::ArcToLineAberration, 0.04);
}

TEST_F(SettingsDialogTest, ApplyGivesTheHabitatTheUnitOfTheShownDrawing)
{
    const wxString before = Habitat()->GetUnits();
    Drawing()->SetUnits("inch", Drawing()->GetUnitsMeasure());
    // Habitat and drawing disagree here, so the check below shows that the drawing's unit is the
    // one displayed and applied.
    Habitat()->SetUnits("um");
    Reshow();
    ASSERT_EQ(Units()->GetStringSelection(), "inch");
    Apply();
    EXPECT_EQ(Habitat()->GetUnits(), "inch");
    EXPECT_EQ(Drawing()->GetUnits(), "inch");
    // A unit none of the entries names stays the drawing's until the user
    // picks one.
    Drawing()->SetUnits("km", Drawing()->GetUnitsMeasure());
    Reshow();
    Apply();
    EXPECT_EQ(Drawing()->GetUnits(), "km");
    Units()->SetStringSelection("mm");
    Apply();
    EXPECT_EQ(Drawing()->GetUnits(), "mm");
    EXPECT_EQ(Habitat()->GetUnits(), "mm");
    Habitat()->SetUnits(before);
}

TEST_F(SettingsDialogTest, WithoutAnActiveViewOnlyTheHabitatIsWritten)
{
    // These belong to the view, its drawing or the drawing defaults and are noted before the
    // edits, to prove that Apply leaves them alone while no view is active.
    const wxString units = Drawing()->GetUnits();
    const double gridX = Kit().Part()->GetGridX();
    const std::uint16_t threshold = d2aGlobal::PrimitiveThreshold;
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    Habitat()->SetSnapFactor(d2aUnitValue(2, "mm"));
    Reshow();
    // The habitat's own settings are still shown as they are.
    EXPECT_EQ(Field("snapFactor")->GetValue(), "2.000 mm");
    Units()->SetStringSelection("cm");
    Field("gridX")->ChangeValue("33");
    Field("primThreshold")->ChangeValue("9");
    Field("roundingFactor")->ChangeValue("2.5");
    Field("selectionDistance")->ChangeValue("9");
    // Read after the field was edited, which is fine: the edit changes the control's text, and the
    // habitat is not touched before Apply.
    const int margin = Habitat()->GetSelectionDistance();
    Apply();
    EXPECT_EQ(Habitat()->GetUnits(), "cm");
    EXPECT_EQ(Habitat()->GetSelectionDistance(), margin) << "the hit margin goes with the view";
    EXPECT_EQ(Habitat()->GetRoundFactor(), 2.5);
    EXPECT_EQ(Drawing()->GetUnits(), units);
    EXPECT_EQ(Kit().Part()->GetGridX(), gridX);
    EXPECT_EQ(d2aGlobal::PrimitiveThreshold, threshold);
}

} // namespace
