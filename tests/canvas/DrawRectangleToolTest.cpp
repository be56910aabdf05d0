/*
 * Tests the rectangle tool from simulated clicks up to the real mouse pointer. The first click
 * puts a rectangle into the drawing at once, motion resizes it, and a second click or Space closes
 * the command group, so that one undo removes it. Around this path the tests check what Escape,
 * undo, arrow keys, style changes, render modes and a locked drawing do while the tool is idle or
 * busy. They read the drawing, the command history, the journal and the cursor count.
 */
#include "StToolTestSupport.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/drawtools/d2aDrawRectangleTool.h>

#include <wx/uiaction.h>
#include <wx/utils.h>

using sttooltest::StToolFixture;

namespace
{

class DrawRectangleTool : public StToolFixture
{
protected:
    d2aDrawRectangleTool* Tool() { return Push(new d2aDrawRectangleTool(Contr())); }
};

} // namespace

TEST_F(DrawRectangleTool, ClickMoveClickIsOneUndoStepWithTheSizeOfTheLastMotion)
{
    Tool();
    const std::size_t cursors = Cursors();
    Kit().Click(100, 100);
    Kit().Move(60, 70);
    // The finishing click does not resize.
    Kit().Click(20, 20);
    auto* rect = OnlyShape<d2aRect>();
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(100, 100));
    // Sizes keep their sign: 60 - 100 = -40 and 70 - 100 = -30, with the position left at the
    // first corner. Had the click at 20,20 resized, the width would be -80.
    EXPECT_DOUBLE_EQ(rect->GetWidth(), -40);
    EXPECT_DOUBLE_EQ(rect->GetHeight(), -30);
    EXPECT_EQ(History(), std::vector<wxString>{"Draw Rectangle"});
    EXPECT_FALSE(GroupOpen());
    EXPECT_EQ(Cursors(), cursors);
    EXPECT_EQ(m_journal, std::vector<wxString>{"rect 100.000000 100.000000 -40.000000 -30.000000"});
    // The finishing click still moves the habitat's cursor, although it leaves the size alone.
    EXPECT_EQ(Habitat()->GetCursorPosition(), wxPoint2DDouble(20, 20));

    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(Shapes().empty());
    ASSERT_TRUE(Processor()->Redo());
    // Redo brings back the same object, not a copy, so the pointer from before the undo is good
    // for the next check.
    ASSERT_EQ(OnlyShape<d2aRect>(), rect);
    EXPECT_DOUBLE_EQ(rect->GetWidth(), -40);
}

TEST_F(DrawRectangleTool, TwoClicksOnOnePointGiveAnEmptyRectangle)
{
    Tool();
    Kit().Click(30, 40);
    Kit().Click(30, 40);
    auto* rect = OnlyShape<d2aRect>();
    ASSERT_TRUE(rect);
    EXPECT_DOUBLE_EQ(rect->GetWidth(), 0);
    EXPECT_EQ(m_journal, std::vector<wxString>{"rect 30.000000 40.000000 0.000000 0.000000"});
}

TEST_F(DrawRectangleTool, EscapeWhileDrawingLeavesNothingToUndoOrRedo)
{
    // With the controller's keys the controller pops the tool; without them
    // the tool aborts itself and stays.
    for (const bool controllerKeys : {true, false}) {
        SCOPED_TRACE(controllerKeys ? "controller" : "tool");
        Contr()->SetSwitches(controllerKeys ? 0 : d2aStToolContr::IgnoreKeys);
        d2aDrawRectangleTool* tool = Tool();
        const std::size_t cursors = Cursors();
        Kit().Click(10, 10);
        Kit().Move(50, 50);
        // The unfinished rectangle is already part of the drawing, so Escape has something to
        // remove.
        ASSERT_EQ(Shapes().size(), 1u);
        Kit().Key(WXK_ESCAPE);
        EXPECT_TRUE(Shapes().empty());
        EXPECT_FALSE(Processor()->CanUndo());
        EXPECT_FALSE(Processor()->CanRedo());
        EXPECT_FALSE(GroupOpen());
        EXPECT_FALSE(tool->GetBusy());
        EXPECT_EQ(Contr()->GetFirstTool() == tool, !controllerKeys);
        // The count was taken with the tool on the stack, so it can be compared only where the
        // tool stays there.
        if (!controllerKeys) {
            EXPECT_EQ(Cursors(), cursors);
        }
        // Clears the tool that the second round leaves in place; in the first round the controller
        // has already popped it.
        Contr()->StopAllTools(true);
    }
}

TEST_F(DrawRectangleTool, KeysAreSwallowedWhileDrawingAndPassedOnWhenIdle)
{
    // The canvas scrolls on an arrow key that no tool took.
    d2aDrawer2D* drawer = Kit().Part()->GetDrawer2D();
    Tool();
    // A change in the visible minimum x shows that the canvas scrolled, which means that the tool
    // passed the key on.
    double before = drawer->GetVisibleMinX();
    Kit().Key(WXK_RIGHT);
    EXPECT_NE(drawer->GetVisibleMinX(), before);
    Kit().Click(10, 10);
    before = drawer->GetVisibleMinX();
    Kit().Key(WXK_RIGHT);
    EXPECT_EQ(drawer->GetVisibleMinX(), before);
    Kit().Key(WXK_SPACE);
    EXPECT_EQ(Shapes().size(), 1u);
    EXPECT_EQ(History(), std::vector<wxString>{"Draw Rectangle"});
}

TEST_F(DrawRectangleTool, UndoIsVetoedWhileDrawingUnlessTheToolIsHalted)
{
    d2aDrawRectangleTool* tool = Tool();
    Kit().Click(10, 10);
    Kit().Click(20, 20);
    // The first two clicks complete one rectangle and this one starts another. There is a step to
    // undo, but the running drawing vetoes it.
    Kit().Click(50, 50);
    EXPECT_FALSE(Processor()->CanUndo());
    tool->RequestStop();
    EXPECT_TRUE(tool->GetHalted());
    EXPECT_TRUE(Processor()->CanUndo());
    tool->SetHalted(false);
    Kit().Click(60, 60);
    // Undo being allowed again shows that the last click finished the second rectangle, since a
    // drawing in progress would still veto.
    EXPECT_TRUE(Processor()->CanUndo());
}

TEST_F(DrawRectangleTool, ShiftReachesTheEngineBeforeThePointSnaps)
{
    auto* engine = new d2aRestrictionEngine;
    Habitat()->SetRestrictionEngine(engine);
    Tool();
    Kit().Move(5, 5, wxMOD_SHIFT);
    EXPECT_TRUE(engine->GetShiftDown());
    Kit().Click(10, 10);
    // The plain click must clear the state left by the Shift motion, so each event hands its own
    // modifiers to the engine.
    EXPECT_FALSE(engine->GetShiftDown());
    Kit().Move(20, 20, wxMOD_SHIFT);
    EXPECT_TRUE(engine->GetShiftDown());
    // Without an engine the raw point is used.
    Habitat()->SetRestrictionEngine(nullptr);
    Kit().Move(33, 44);
    Kit().Click(33, 44);
    auto* rect = OnlyShape<d2aRect>();
    ASSERT_TRUE(rect);
    // 33 - 10 = 23, the unsnapped distance from the start that was set while the engine was still
    // there.
    EXPECT_DOUBLE_EQ(rect->GetWidth(), 23);
}

TEST_F(DrawRectangleTool, TheHabitatsStyleReachesTheToolAndTheNewRectangle)
{
    const d2aFill blue(*wxBLUE, d2aFILL_SOLID);
    Habitat()->SetFill(blue);
    d2aDrawRectangleTool* tool = Tool();
    EXPECT_TRUE(tool->GetFill().IsSameAs(blue));
    Kit().Click(10, 10);
    Kit().Move(40, 30);
    // The rectangle can be fetched in the middle of the drawing because it joins the drawing with
    // the first click.
    auto* rect = OnlyShape<d2aRect>();
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->GetFill().GetColour(), *wxBLUE);

    // A new habitat fill while drawing: one undoable style command.
    const d2aFill green(*wxGREEN, d2aFILL_SOLID);
    Habitat()->SetFill(green);
    EXPECT_EQ(rect->GetFill().GetColour(), *wxGREEN);
    EXPECT_TRUE(tool->GetFill().IsSameAs(green));
    Kit().Click(40, 30);
    const d2aCommandGroup* group = Processor()->GetRootGroup()->GetNewest()->IsCommandGroup();
    ASSERT_TRUE(group);
    // The group holds two commands, the new rectangle and the change to green, and the single undo
    // below takes back both.
    EXPECT_EQ(group->GetCount(), 2u);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(Shapes().empty());
}

TEST_F(DrawRectangleTool, RenderModesChooseHowTheCopyIsShown)
{
    struct Case {
        int mode;
        bool showTarget, objects, styled, boxes;
    };
    // Mode 0 shows boxes, mode 1 the tool's own copy, mode 2 the target itself, and mode 3 the
    // target together with the styled copy.
    const Case cases[] = {
        {0, false, false, false, true},
        {1, false, true, false, false},
        {2, true, false, false, false},
        {3, true, false, true, false},
    };
    d2aDrawRectangleTool* tool = Tool();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Contr()->SetRenderMode(c.mode);
        Kit().Click(10, 10);
        Kit().Move(60, 40);
        Kit().Idle();
        EXPECT_EQ(tool->GetShowTarget(), c.showTarget);
        EXPECT_EQ(tool->GetRenderToolObjects(), c.objects);
        EXPECT_EQ(tool->GetRenderToolObjectsStyled(), c.styled);
        EXPECT_EQ(tool->GetRenderToolBoxes(), c.boxes);
        ASSERT_TRUE(tool->GetTargetObject());
        // The target exists in every mode, but is hidden where the copy or the box stands in for
        // it.
        EXPECT_EQ(tool->GetTargetObject()->GetVisible(), c.showTarget);
        ASSERT_TRUE(tool->GetEditCopy());
        EXPECT_EQ(tool->GetEditCopy()->GetToolOwned(), true);
        Kit().Click(60, 40);
        // Finishing must make the shape visible again, or rectangles drawn in modes 0 and 1 would
        // stay hidden.
        EXPECT_TRUE(Shapes().back()->GetVisible());
    }
    EXPECT_EQ(Shapes().size(), 4u);
}

// The first click must be refused outright: no busy state, no shape, no history step and no extra
// cursor.
TEST_F(DrawRectangleTool, ADrawingThatMayNotBeEditedGetsNothing)
{
    Drawing()->SetMayEdit(false);
    d2aDrawRectangleTool* tool = Tool();
    const std::size_t cursors = Cursors();
    Kit().Click(10, 10);
    Kit().Move(30, 30);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_TRUE(Shapes().empty());
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(Cursors(), cursors);
}

TEST_F(DrawRectangleTool, SelectNewObjectsLeavesOnlyTheNewRectangleSelected)
{
    Contr()->SetSelectNewObjects(true);
    Contr()->SetRecordSelection(true);
    Tool();
    Kit().Click(10, 10);
    Kit().Click(20, 20);
    Kit().Click(50, 50);
    Kit().Click(70, 70);
    const std::vector<d2aCanvasObject*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_FALSE(shapes[0]->GetSelected());
    EXPECT_TRUE(shapes[1]->GetSelected());
    // Selection is recorded here, yet it adds no steps of its own: two rectangles give two steps,
    // and one undo removes a whole rectangle.
    EXPECT_EQ(History().size(), 2u);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(Shapes().size(), 1u);
}

namespace
{

class DrawRectangleToolScaled : public StToolFixture
{
protected:
    DrawRectangleToolScaled() : StToolFixture({false, 2.0}) {}
};

} // namespace

TEST_F(DrawRectangleToolScaled, StatusFieldsShowTheStartAndSizeInDrawingUnits)
{
    Push(new d2aDrawRectangleTool(Contr()));
    Kit().Click(10, 20);
    Kit().Move(40, 25);
    // Pointer coordinates are doubled by the scale of 2: the start 10,20 reads 20,40, the width is
    // (40 - 10) * 2 = 60 and the height (25 - 20) * 2 = 10.
    EXPECT_EQ(Contr()->GetStatusField(10), "  20.0   40.0");
    EXPECT_EQ(Contr()->GetStatusField(11), "width =   60.0 height =   10.0");
    EXPECT_EQ(Contr()->GetStatusField(1), "  80.0 :   50.0");
}

// The real pointer through the display server. This binary runs on a
// display of its own; should another window still lie under the pointer,
// the test stops rather than click into it.
TEST_F(DrawRectangleTool, DrawnWithTheRealMouse)
{
    Tool();
    Kit().Frame()->Raise();
    wxUIActionSimulator mouse;
    // Simulated input arrives through the event queue, so this runs events for about 20 times 5 ms
    // before anything is checked.
    const auto settle = [] {
        for (int i = 0; i < 20; ++i) {
            wxYield();
            wxMilliSleep(5);
        }
    };
    const auto clickAt = [&](double x, double y) {
        mouse.MouseMove(Kit().Canvas()->ClientToScreen(Kit().ToPixel(x, y)));
        settle();
        wxPoint pointer;
        // Returns false instead of skipping here, because GTEST_SKIP returns without a value and
        // so has to stand in the test body.
        if (wxFindWindowAtPointer(pointer) != Kit().Canvas())
            return false;
        mouse.MouseClick();
        settle();
        return true;
    };
    if (!clickAt(20, 20))
        GTEST_SKIP() << "another window is under the pointer";
    if (!clickAt(80, 60))
        GTEST_SKIP() << "another window is under the pointer";
    auto* rect = OnlyShape<d2aRect>();
    ASSERT_TRUE(rect);
    // The pointer sits on whole pixels, so the size may differ slightly from the exact 60 by 40.
    EXPECT_NEAR(rect->GetWidth(), 60, 1);
    EXPECT_NEAR(rect->GetHeight(), 40, 1);
    EXPECT_EQ(History(), std::vector<wxString>{"Draw Rectangle"});
}
