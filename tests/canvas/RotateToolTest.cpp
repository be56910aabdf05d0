/*
 * Drives the rotate and property tools with simulated mouse and key input and checks the matrix,
 * the undo history and the tool state they leave. The fixture supplies one rectangle, 40 by 20,
 * with its origin at (100, 100). A test pushes a tool onto the controller, sends input through
 * Kit() and then reads the rectangle's matrix and History(). The tool has to be pushed before the
 * press, or the input would not reach it.
 */
#include "MouseEditSupport.h"

#include <derav2a/canvas/src/edit/d2aPropertyTool.h>
#include <derav2a/canvas/src/edit/d2aRotateTool.h>
#include <derav2a/general/d2aPropertyEditEvent.h>

#include <cmath>
#include <numbers>

using mouseedit::EditToolFixture;

namespace
{

class RotateTool : public EditToolFixture
{
protected:
    RotateTool() { m_rect = AddRect("r", 100, 100, 40, 20); }
    d2aRect* m_rect = nullptr;
};

} // namespace

TEST_F(RotateTool, ShiftTurnsAboutTheOriginAndTheReleaseIsOneStep)
{
    d2aRotateTool* tool = Push(new d2aRotateTool(Contr()));
    const std::size_t cursors = Cursors();
    // The press lies 30 to the right of the origin and the move ends 30 below it, so the pointer's
    // ray turns by 90 degrees.
    Kit().Press(130, 100, wxMOUSE_BTN_LEFT, wxMOD_SHIFT);
    ASSERT_TRUE(tool->GetBusy());
    EXPECT_EQ(tool->GetCentre(), wxPoint2DDouble(100, 100));
    Kit().Move(100, 130);
    Kit().Idle();
    EXPECT_EQ(tool->GetAnnotationText(), "angle 90.000");
    Kit().Release(100, 130);
    const d2aAffineMatrix& m = m_rect->GetTransformMatrix();
    // A quarter turn has cos 90 = 0 on the diagonal and sin 90 = 1 beside it; fabs leaves the
    // sense of the turn open.
    EXPECT_NEAR(m.GetValue(0, 0), 0, 1e-9);
    EXPECT_NEAR(std::fabs(m.GetValue(0, 1)), 1, 1e-9);
    // The origin is the centre: it stays.
    EXPECT_NEAR(m.GetValue(2, 0), 100, 1e-9);
    EXPECT_NEAR(m.GetValue(2, 1), 100, 1e-9);
    EXPECT_EQ(History(), std::vector<wxString>{"Rotate object"});
    EXPECT_FALSE(GroupOpen());
    EXPECT_EQ(Cursors(), cursors);
    ASSERT_TRUE(Processor()->Undo());
    d2aAffineMatrix start;
    start.Translate(100, 100);
    EXPECT_TRUE(m_rect->GetTransformMatrix() == start);
}

// The object follows the pointer: the point pressed on it stays under the
// pointer's ray from the centre, whether the pointer or an arrow key turns it.
TEST_F(RotateTool, ThePressedPointFollowsThePointerByMouseAndByArrowKeys)
{
    d2aRotateTool* tool = Push(new d2aRotateTool(Contr()));
    const auto pressedPoint = [this] {
        // Before any turn, (30, 0) in the rectangle's own coordinates is (130, 100) in the world,
        // the point pressed below.
        wxPoint2DDouble point(30, 0);
        m_rect->GetTransformMatrix().TransformPoint(point);
        return point;
    };
    Kit().Press(130, 100, wxMOUSE_BTN_LEFT, wxMOD_SHIFT);
    Kit().Move(100, 130);
    EXPECT_NEAR(pressedPoint().m_x, 100, 1e-9);
    EXPECT_NEAR(pressedPoint().m_y, 130, 1e-9);
    Kit().Release(100, 130);
    EXPECT_NEAR(pressedPoint().m_x, 100, 1e-9);
    EXPECT_NEAR(pressedPoint().m_y, 130, 1e-9);

    // Undo takes the rectangle back, so that (30, 0) lies under the second press at (130, 100)
    // again.
    Processor()->Undo();
    Kit().Press(130, 100, wxMOUSE_BTN_LEFT, wxMOD_SHIFT);
    for (const int key : {WXK_UP, WXK_LEFT, WXK_DOWN, WXK_RIGHT, WXK_UP}) {
        Kit().Key(key);
        const wxPoint2DDouble point = pressedPoint();
        const double degrees = std::atan2(point.m_y - 100, point.m_x - 100) * 180 / std::numbers::pi;
        // The two angles may differ by whole turns: -90 and 270 mean the same direction, and the
        // remainder of -360 by 360 is 0.
        EXPECT_NEAR(std::remainder(degrees - tool->GetAngle(), 360), 0, 1e-6) << "key " << key;
        EXPECT_NEAR(std::hypot(point.m_x - 100, point.m_y - 100), 30, 1e-9);
    }
}

TEST_F(RotateTool, WithoutShiftThePressedPointIsTheCentre)
{
    d2aRotateTool* tool = Push(new d2aRotateTool(Contr()));
    Kit().Press(120, 110);
    EXPECT_EQ(tool->GetCentre(), wxPoint2DDouble(120, 110));
    // The press is on the centre itself and gives no direction. The two moves lie 20 to the right
    // of it and 20 below it, a quarter turn apart.
    Kit().Move(140, 110);
    Kit().Move(120, 130);
    Kit().Release(120, 130);
    EXPECT_FALSE(tool->GetBusy());
    const d2aAffineMatrix& m = m_rect->GetTransformMatrix();
    EXPECT_NEAR(std::fabs(m.GetValue(0, 1)), 1, 1e-9);
    // The origin turned about the pressed point.
    EXPECT_NEAR(std::hypot(m.GetValue(2, 0) - 120, m.GetValue(2, 1) - 110), std::hypot(20.0, 10.0), 1e-9);
    EXPECT_EQ(History(), std::vector<wxString>{"Rotate object"});
}

TEST_F(RotateTool, SpaceGivesTheObjectBackItsOrientationAtThePress)
{
    d2aRotateTool* tool = Push(new d2aRotateTool(Contr()));
    // A copy, not a reference: it has to keep the matrix of this moment while the object turns.
    const d2aAffineMatrix start = m_rect->GetTransformMatrix();
    Kit().Press(120, 110);
    Kit().Move(140, 110);
    Kit().Move(120, 130);
    ASSERT_FALSE(m_rect->GetTransformMatrix() == start);
    const d2aAffineMatrix turned = m_rect->GetTransformMatrix();
    // Space comes in the middle of the drag, with no release, and ends the operation by itself.
    Kit().Key(WXK_SPACE);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_TRUE(m_rect->GetTransformMatrix() == start);
    EXPECT_TRUE(m_rect->GetVisible());
    // One undoable step: undo turns the object to where Space found it.
    EXPECT_EQ(History(), std::vector<wxString>{"Rotate object"});
    EXPECT_FALSE(GroupOpen());
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(m_rect->GetTransformMatrix() == turned);
}

TEST_F(RotateTool, ThePropertyToolEditsTheClickedObjectOnly)
{
    int asked = 0;
    m_rect->Bind(d2aEVT_EDIT_PROPERTIES, [&asked](d2aPropertyEditEvent& event) {
        ++asked;
        EXPECT_FALSE(event.GetPropertyList()->empty());
    });
    d2aPropertyTool* tool = Push(new d2aPropertyTool(Contr()));
    tool->SetOneShot(true);
    // A click that misses the rectangle does not use up the one-shot tool: the next click still
    // reaches it.
    Kit().Click(10, 10);
    EXPECT_EQ(asked, 0);
    Kit().Click(110, 110);
    EXPECT_EQ(asked, 1);
    // Nothing was changed: no empty step.
    EXPECT_TRUE(History().empty());
    EXPECT_FALSE(GroupOpen());
    EXPECT_NE(Contr()->GetFirstTool(), tool);
}

TEST_F(RotateTool, EditPropertiesOfTheMenuEditsTheObjectUnderTheMouse)
{
    int asked = 0;
    m_rect->Bind(d2aEVT_EDIT_PROPERTIES, [&asked](d2aPropertyEditEvent&) { ++asked; });
    // The menu event carries no position, so the mouse has to be over the object beforehand.
    Kit().Move(110, 110);
    wxCommandEvent menu(wxEVT_MENU, d2aStToolContr::MENU_EDITPROPERTIES);
    Contr()->ProcessEvent(menu);
    EXPECT_EQ(asked, 1);
    Kit().Idle();
    EXPECT_FALSE(wxDynamicCast(Contr()->GetFirstTool(), d2aPropertyTool));
    EXPECT_TRUE(History().empty());
}
