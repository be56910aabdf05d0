/*
 * Draws lines through simulated clicks, motions and keys and checks the shape, the undo history
 * and the journal text. A first click fixes the start, motion drags the end, and a second click or
 * Space finishes the line as one undo step. Further tests cover arrow keys on a snap grid, a line
 * without length and end objects copied from a template.
 */
#include "StToolTestSupport.h"

#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aEndsLine.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/drawtools/d2aDrawLineTool.h>

using sttooltest::StToolFixture;

namespace
{

class DrawLineTool : public StToolFixture
{
protected:
    d2aDrawLineTool* Tool() { return Push(new d2aDrawLineTool(Contr())); }
    void Grid(double step)
    {
        // The arrow key test needs this engine, since the grid step sets how far one key press
        // goes there.
        auto* engine = new d2aRestrictionEngine;
        engine->SetSnapGrid(d2aUnitValue(step), d2aUnitValue(step));
        Habitat()->SetRestrictionEngine(engine);
    }
};

} // namespace

TEST_F(DrawLineTool, ClickMoveClickDrawsOneLineAndShowsItsLength)
{
    d2aDrawLineTool* tool = Tool();
    // Counted with the tool already pushed, so the later comparison shows whether drawing itself
    // left a cursor behind.
    const std::size_t cursors = Cursors();
    Kit().Click(0, 0);
    Kit().Move(3, 4);
    Kit().Idle();
    EXPECT_EQ(tool->GetAnnotationText(), "x  3.000 y  4.000 l  5.000");
    const wxPoint end = Kit().ToPixel(3, 4);
    // Pixel y grows downwards, so a greater x and a smaller y put the annotation to the right of
    // the end point and above it.
    EXPECT_GT(tool->GetAnnotationPosition().x, end.x);
    EXPECT_LT(tool->GetAnnotationPosition().y, end.y);
    Kit().Click(3, 4);
    auto* line = OnlyShape<d2aEndsLine>();
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->GetLength(), 5);
    EXPECT_EQ(History(), std::vector<wxString>{"d2aDrawLineTool"});
    EXPECT_EQ(m_journal, std::vector<wxString>{"line 0.000000 0.000000 3.000000 4.000000"});
    EXPECT_EQ(Cursors(), cursors);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(Shapes().empty());
}

TEST_F(DrawLineTool, ArrowKeysMoveTheLineOrWithControlItsEnd)
{
    // Each line on a row of its own: the pointer warped along snaps, and an
    // earlier line's middle and ends on the same row would catch it.
    struct Case {
        int modifiers;
        double y, xs, xe;
    };
    // Three presses at a grid step of 10 shift by 30. Without a modifier the line from 10 to 40
    // becomes 40 to 70; with Control the start stays at 10 and the end alone goes to 70.
    const Case cases[] = {{0, 20, 40, 70}, {wxMOD_CONTROL, 120, 10, 70}};
    Grid(10);
    Tool();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modifiers);
        Kit().Click(10, c.y);
        Kit().Move(40, c.y);
        for (int i = 0; i < 3; ++i)
            Kit().Key(WXK_RIGHT, c.modifiers);
        Kit().Key(WXK_SPACE);
        // The earlier line is still in the drawing, so the newest shape is taken instead of asking
        // for a single one.
        auto* line = wxDynamicCast(Shapes().back(), d2aEndsLine);
        ASSERT_TRUE(line);
        EXPECT_DOUBLE_EQ(line->GetPosX1(), c.xs);
        EXPECT_DOUBLE_EQ(line->GetPosX2(), c.xe);
        EXPECT_EQ(m_journal.back(), wxString::Format("line %f %f %f %f", c.xs, c.y, c.xe, c.y));
    }
    EXPECT_EQ(History().size(), 2u);
}

// The second click finishes the line even without any motion, so an empty line is kept, recorded
// and journaled like any other.
TEST_F(DrawLineTool, TwoClicksOnOnePointGiveALineOfLengthZero)
{
    Tool();
    Kit().Click(7, 8);
    Kit().Click(7, 8);
    auto* line = OnlyShape<d2aEndsLine>();
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line->GetLength(), 0);
    EXPECT_EQ(m_journal, std::vector<wxString>{"line 7.000000 8.000000 7.000000 8.000000"});
}

TEST_F(DrawLineTool, FlaggedEndObjectsAreScaledOnceByTheNormalizeScale)
{
    // The smart pointer keeps the template alive to the end of the test, where the flag of its
    // begin object is read once more.
    d2aSmrtPtr<d2aEndsLine> pattern = new d2aEndsLine(0, 0, 1, 0);
    auto* flagged = new d2aCircle(0, 0, 1);
    flagged->SetReserved35(true);
    pattern->SetBegin(flagged);
    pattern->SetEnd(new d2aCircle(0, 0, 1));
    Push(new d2aDrawLineTool(Contr(), pattern.Get()));
    Kit().Click(0, 0);
    Kit().Click(20, 0);
    auto* line = OnlyShape<d2aEndsLine>();
    ASSERT_TRUE(line);
    ASSERT_TRUE(line->GetBegin());
    // The new line must have an end object of its own. If it shared the template's, clearing the
    // flag for this line would clear it for later ones too.
    EXPECT_NE(line->GetBegin(), flagged);
    EXPECT_FALSE(line->GetBegin()->GetReserved35());
    // The template keeps its flag for the next line.
    EXPECT_TRUE(flagged->GetReserved35());
}
