// The path settings dialog: it starts with its built-in width, takes the
// habitat's path type, writes width and path type on Apply only, and takes
// over those of a line an edit tool starts on.
#include "StToolTestSupport.h"

#include <TestSupport.h>
#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/pathsettings/d2aPathSettings.h>

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <memory>

namespace
{

// wxWidgets windows are closed down through Destroy, which lets a top-level window finish its
// pending events; a plain delete would skip that.
struct DestroyPathSettings {
    void operator()(wxWindow* window) const { window->Destroy(); }
};

class PathSettingsTest : public sttooltest::StToolFixture
{
protected:
    // The dialog is built before the habitat gets its values. A test that depends on what the
    // constructor reads has to build a new dialog, as the first one does.
    PathSettingsTest() : m_dialog(new d2aPathSettings(Habitat(), nullptr))
    {
        Habitat()->SetContourWidth(d2aUnitValue(2.5, "mm"));
        Habitat()->SetPathType(2);
    }

    d2aPathSettings& Dialog() { return *m_dialog; }
    // Gives null when no control has that name or it is of another class.
    template <class C> C* Control(const char* name) { return wxDynamicCast(m_dialog->FindWindow(name), C); }
    void Press(int id)
    {
        wxCommandEvent event(wxEVT_BUTTON, id);
        m_dialog->GetEventHandler()->ProcessEvent(event);
    }
    void Choose(const char* radio)
    {
        // Setting a radio button from code sends no event, so the dialog would not learn of the
        // choice without the one sent below.
        Control<wxRadioButton>(radio)->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, Control<wxRadioButton>(radio)->GetId());
        m_dialog->GetEventHandler()->ProcessEvent(event);
    }
    void Type(const char* width, const char* unit)
    {
        // Neither ChangeValue nor SetStringSelection sends an event; the dialog reads the new
        // width on Enter or Apply.
        Control<wxTextCtrl>("width")->ChangeValue(width);
        Control<wxChoice>("Units")->SetStringSelection(unit);
    }
    bool HabitatHas(double number, double multiplier, int pathType) const
    {
        // Number and multiplier are compared separately, so 3 mm and 0.003 m count as different.
        const d2aUnitValue& width = Habitat()->GetContourWidth();
        return width.GetNumber() == number && width.GetMultiplier() == multiplier &&
               Habitat()->GetPathType() == pathType;
    }

    std::unique_ptr<d2aPathSettings, DestroyPathSettings> m_dialog;
};

TEST_F(PathSettingsTest, AnApplyAtOnceWritesTheBuiltInWidthAndKeepsThePathType)
{
    // Made as the menu command makes it: from a habitat that has its values.
    m_dialog.reset(new d2aPathSettings(Habitat(), nullptr));
    Dialog().Show();
    EXPECT_EQ(Control<wxTextCtrl>("width")->GetValue(), "0");
    EXPECT_EQ(Control<wxChoice>("Units")->GetStringSelection(), "um");
    Press(d2aPathSettings::ID_APPLY);
    // The habitat's 2.5 mm gives way to the dialog's zero, while the path type 2 read from the
    // habitat survives.
    EXPECT_EQ(Habitat()->GetContourWidth().GetNumber(), 0);
    EXPECT_EQ(Habitat()->GetContourWidth().GetMultiplierString(), "um");
    EXPECT_EQ(Habitat()->GetPathType(), 2);
}

TEST_F(PathSettingsTest, OnlyApplyWritesTheHabitat)
{
    Dialog().Show();
    Type("3", "foot");
    Choose("rounded");
    wxCommandEvent enter(wxEVT_TEXT_ENTER, d2aPathSettings::ID_WIDTH);
    Dialog().GetEventHandler()->ProcessEvent(enter);
    // Enter has reached the dialog's own width, one foot being 0.3048 m, but the habitat keeps 2.5
    // mm after hiding.
    EXPECT_EQ(Dialog().GetContourWidth().GetMultiplier(), 0.3048);
    Press(d2aPathSettings::ID_HIDE);
    EXPECT_FALSE(Dialog().IsShown());
    EXPECT_TRUE(HabitatHas(2.5, 0.001, 2));

    // Shown again, the dialog still holds what was left in it.
    Dialog().Show();
    EXPECT_EQ(Control<wxTextCtrl>("width")->GetValue(), "3");
    EXPECT_EQ(Control<wxChoice>("Units")->GetStringSelection(), "foot");
    EXPECT_TRUE(Control<wxRadioButton>("rounded")->GetValue());
    Press(d2aPathSettings::ID_APPLY);
    // The choice "rounded" arrives as path type 1.
    EXPECT_TRUE(HabitatHas(3, 0.3048, 1));

    Type("2.5", "mm");
    Press(d2aPathSettings::ID_APPLY);
    EXPECT_TRUE(HabitatHas(2.5, 0.001, 1));

    // A width that is no number is refused, and said so.
    Type("wide", "mm");
    pelkotest::ModalAnswers answers;
    // The answer has to be waiting before Apply, because the message is modal and would otherwise
    // block the test.
    answers.Then(wxID_OK);
    Press(d2aPathSettings::ID_APPLY);
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_TRUE(HabitatHas(2.5, 0.001, 1));
}

TEST_F(PathSettingsTest, AnEditedLineShowsItsWidthAndEnds)
{
    Dialog().Show();
    auto* points = new d2aVertexList;
    points->push_back(new d2aLineSegment(10, 10));
    points->push_back(new d2aLineSegment(60, 10));
    auto* line = new d2aPolylineL(points);
    line->SetPathType(1);
    line->SetContourWidth(4);
    line->SetEditable(true);
    Root()->Append(line);
    auto* tool = Push(new d2aObjectEditTool(Contr(), 1, true));
    // Starting on the line replaces what the dialog held: width 4 appears in metres with three
    // decimals, and path type 1 selects "rounded".
    tool->StartToEdit(line);
    EXPECT_EQ(Control<wxTextCtrl>("width")->GetValue(), "4.000");
    EXPECT_EQ(Control<wxChoice>("Units")->GetStringSelection(), "m");
    EXPECT_TRUE(Control<wxRadioButton>("rounded")->GetValue());
    tool->StopTool(false);
}

} // namespace
