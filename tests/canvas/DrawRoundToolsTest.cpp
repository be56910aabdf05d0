/*
 * Checks the tools for circles, ellipses and arcs, first the plain geometry functions and then the
 * tools that draw with simulated input. A mode number decides how the start point and the pointer
 * define the figure, and Tab steps through the modes. Arcs are drawn in stages for size, start
 * angle and end angle, which Return advances; the angles carry over to the next arc.
 */
#include "StToolTestSupport.h"

#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/src/drawtools/d2aDrawArcTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawCircleTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawEllipseTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawEllipticArcTool.h>
#include <derav2a/canvas/src/drawtools/d2aRoundToolGeometry.h>

using sttooltest::StToolFixture;

TEST(RoundToolGeometry, ConstructionModes)
{
    struct Case {
        int mode;
        double x, y;
        double cx, cy, r;
    };
    // From the start at 0,0, mode 0 fits a square whose side is the longer distance: 10,-4 gives
    // side 10, centre 5,-5 and radius 5. Mode 1 centres on the start, so 3,4 gives radius 5. Mode
    // 2 takes both points as a diameter: 6,8 is 10 long, with its middle at 3,4.
    const Case cases[] = {
        {0, 10, -4, 5, -5, 5},
        // Equal distances take the vertical branch.
        {0, -6, 6, -3, 3, 3},
        {1, 3, 4, 0, 0, 5},
        {2, 6, 8, 3, 4, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const d2aCircleFit fit = d2aFitCircle(c.mode, 0, 0, c.x, c.y);
        EXPECT_DOUBLE_EQ(fit.x, c.cx);
        EXPECT_DOUBLE_EQ(fit.y, c.cy);
        EXPECT_DOUBLE_EQ(fit.radius, c.r);
    }
    const d2aEllipseFit about = d2aFitEllipse(0, 0, 0, 3, -2);
    // Mode 0 takes the pointer offset as half axes, so 3,-2 gives 6 by 4. Mode 1 takes it as the
    // whole box, with width 3 and its centre at x = 1.5.
    EXPECT_DOUBLE_EQ(about.width, 6);
    EXPECT_DOUBLE_EQ(about.height, 4);
    const d2aEllipseFit box = d2aFitEllipse(1, 0, 0, 3, -2);
    EXPECT_DOUBLE_EQ(box.x, 1.5);
    EXPECT_DOUBLE_EQ(box.width, 3);
    // A mode past the maximum wraps to 0, which closes the Tab cycle, while a negative mode passes
    // through unchanged.
    EXPECT_EQ(d2aClampToolMode(3, 2), 0);
    EXPECT_EQ(d2aClampToolMode(-1, 2), -1);
}

namespace
{

// Guides are made at idle time after a change.
class DrawRoundTools : public StToolFixture
{
};

} // namespace

TEST_F(DrawRoundTools, ACircleInTheSquareFromTheStart)
{
    d2aDrawCircleTool* tool = Push(new d2aDrawCircleTool(Contr()));
    Kit().Click(0, 0);
    EXPECT_EQ(Decorations(), 0u);
    Kit().Move(10, -4);
    Kit().Idle();
    // The guides appear once a motion and an idle call have followed the start, and they must be
    // gone when the circle is finished.
    EXPECT_EQ(Decorations(), 3u);
    EXPECT_EQ(tool->GetAnnotationText(), "radius  5.000");
    EXPECT_EQ(Contr()->GetStatusField(11), "radius =    5.0");
    Kit().Click(10, -4);
    auto* circle = OnlyShape<d2aCircle>();
    ASSERT_TRUE(circle);
    EXPECT_DOUBLE_EQ(circle->GetRadius(), 5);
    EXPECT_EQ(circle->GetPosition(), wxPoint2DDouble(5, -5));
    EXPECT_EQ(Decorations(), 0u);
    EXPECT_EQ(m_journal, std::vector<wxString>{"circle 5.000000 -5.000000 5.000000"});
    EXPECT_EQ(History(), std::vector<wxString>{"d2aDrawCircleTool"});
}

TEST_F(DrawRoundTools, TabCyclesTheModes)
{
    d2aDrawCircleTool* circle = Push(new d2aDrawCircleTool(Contr()));
    Kit().Click(0, 0);
    std::vector<int> modes;
    for (int i = 0; i < 3; ++i) {
        Kit().Key(WXK_TAB);
        modes.push_back(circle->GetMode());
    }
    // The circle has three modes and the ellipse two, so they return to 0 after the third and the
    // second Tab.
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 0}));
    Kit().Key(WXK_ESCAPE);
    d2aDrawEllipseTool* ellipse = Push(new d2aDrawEllipseTool(Contr()));
    Kit().Click(0, 0);
    modes.clear();
    for (int i = 0; i < 2; ++i) {
        Kit().Key(WXK_TAB);
        modes.push_back(ellipse->GetMode());
    }
    EXPECT_EQ(modes, (std::vector<int>{1, 0}));
}

TEST_F(DrawRoundTools, AnEllipseAboutItsStart)
{
    Push(new d2aDrawEllipseTool(Contr()));
    Kit().Click(0, 0);
    Kit().Move(3, -2);
    Kit().Click(3, -2);
    auto* ellipse = OnlyShape<d2aEllipse>();
    ASSERT_TRUE(ellipse);
    // The start is the centre, and the downward offset of -2 still gives a positive height of 4.
    EXPECT_EQ(ellipse->GetPosition(), wxPoint2DDouble(0, 0));
    EXPECT_DOUBLE_EQ(ellipse->GetWidth(), 6);
    EXPECT_DOUBLE_EQ(ellipse->GetHeight(), 4);
    EXPECT_EQ(m_journal, std::vector<wxString>{"ellipse 0.000000 0.000000 6.000000 4.000000"});
}

TEST_F(DrawRoundTools, AnArcKeepsItsAnglesForTheNextArc)
{
    d2aDrawArcTool* tool = Push(new d2aDrawArcTool(Contr()));
    // A click right after the start: the tiny radius and the default angles.
    Kit().Click(50, 50);
    Kit().Click(50, 50);
    auto* first = OnlyShape<d2aArc>();
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->GetRadius(), 1e-5, 1e-12);
    // The journal writes angles in degrees, as the tool does, while the arc shape returns radians;
    // hence the comparisons with M_PI / 2 below.
    EXPECT_EQ(m_journal.back(), "arc 50.000000 50.000000 0.000010 45.000000 315.000000");
    EXPECT_EQ(History(), std::vector<wxString>{"Draw Arc"});

    // Size, then Return for the start angle, straight up from the centre.
    Kit().Click(100, 100);
    Kit().Move(120, 100);
    Kit().Key(WXK_RETURN);
    EXPECT_EQ(tool->GetStage(), 1);
    // The size motion from 100,100 to 120,100 gave a centre at 110,100 and radius 10, so 110,150
    // lies straight above the centre, at 90 degrees.
    Kit().Move(110, 150);
    EXPECT_DOUBLE_EQ(tool->GetStartAngle(), 90);
    Kit().Click(110, 150);
    // A click finishes the arc from the start angle stage and sets the stage back to 0.
    EXPECT_EQ(tool->GetStage(), 0);
    auto* second = wxDynamicCast(Shapes().back(), d2aArc);
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->GetStartAngle(), M_PI / 2, 1e-12);
    EXPECT_NEAR(second->GetRadius(), 10, 1e-9);
    // The next arc starts with that angle.
    Kit().Click(10, 10);
    Kit().Key(WXK_SPACE);
    auto* third = wxDynamicCast(Shapes().back(), d2aArc);
    ASSERT_TRUE(third);
    EXPECT_NEAR(third->GetStartAngle(), M_PI / 2, 1e-12);
    EXPECT_EQ(History().size(), 3u);
}

TEST_F(DrawRoundTools, AnArcFinishedWithSpaceInTheEndStageKeepsTheStage)
{
    d2aDrawEllipticArcTool* tool = Push(new d2aDrawEllipticArcTool(Contr()));
    Kit().Click(0, 0);
    Kit().Move(20, 10);
    Kit().Key(WXK_RETURN);
    // The second Return skips the start angle, which keeps its default of 45, and goes on to the
    // end angle.
    Kit().Key(WXK_RETURN);
    Kit().Move(0, -30);
    Kit().Key(WXK_SPACE);
    EXPECT_EQ(tool->GetStage(), 2);
    auto* arc = OnlyShape<d2aEllipticArc>();
    ASSERT_TRUE(arc);
    EXPECT_DOUBLE_EQ(arc->GetWidth(), 40);
    // The pointer at 0,-30 is straight below the centre, which gives -90; this shape returns
    // degrees.
    EXPECT_DOUBLE_EQ(arc->GetEnd(), -90);
    EXPECT_EQ(m_journal.back(), "ellipticArc 0.000000 0.000000 40.000000 20.000000 45.000000 -90.000000");
    // The next arc's motion sets its end angle at once.
    Kit().Click(100, 100);
    Kit().Move(100, 150);
    // The stage is still 2, so the motion straight up turns the end angle to 90 instead of setting
    // the size.
    EXPECT_DOUBLE_EQ(tool->GetEndAngle(), 90);
    Kit().Key(WXK_ESCAPE);
}
