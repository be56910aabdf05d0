/*
 * Follows one tool through its whole range: a drag with its copy, the rerouting of wires, abort,
 * deletion by dropping outside, key input and refusal to start. The shapes come from the fixture,
 * Tool() pushes the tool, and Kit() sends the input. Apart from render mode two, the original
 * keeps its position until the release, and the visible motion belongs to a copy. The recurring
 * checks are therefore that one command results, that no group stays open and that the marks of
 * editing are gone.
 */
#include "MouseEditSupport.h"
#include "TestSupport.h"

#include <derav2a/canvas/src/sttool2/d2aDragTool.h>

using mouseedit::EditToolFixture;
using mouseedit::PinOf;
using mouseedit::Points;

namespace
{

class DragTool : public EditToolFixture
{
protected:
    // The shapes may be added before or after this call, but input has to come after it, since the
    // pushed tool is the one that handles it.
    d2aDragTool* Tool() { return Push(new d2aDragTool(Contr())); }
};

} // namespace

TEST_F(DragTool, ADragIsOneUndoStepThatLeavesNoCopyBehind)
{
    d2aRect* rect = AddRect("r", 50, 50);
    Tool();
    const std::size_t cursors = Cursors();
    Kit().Press(60, 60);
    Kit().Move(90, 75);
    Kit().Move(110, 90);
    // The original stays where it is until the release.
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(50, 50));
    // The field shows where the copy is: the motion from (60, 60) to (110, 90) is (50, 30), which
    // added to (50, 50) gives (100, 80).
    EXPECT_EQ(Contr()->GetStatusField(10), " 100.0   80.0");
    EXPECT_EQ(Contr()->GetStatusField(11), "width =   20.0 height =   20.0");
    Kit().Release(110, 90);
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(100, 80));
    EXPECT_EQ(Shapes().size(), 1u);
    EXPECT_EQ(History(), std::vector<wxString>{"Move object"});
    EXPECT_FALSE(GroupOpen());
    EXPECT_EQ(Cursors(), cursors);
    // The drag must leave the original unmarked as an edit copy and with snapping on, or its
    // effects would outlast the command.
    EXPECT_FALSE(d2aCanvasObject::PropIdEditcopy->GetPropertyValue(rect));
    EXPECT_TRUE(rect->GetSnapTo());

    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(50, 50));
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(100, 80));
}

TEST_F(DragTool, TheWiresFollowAndGoBackWithTheMove)
{
    d2aRect* a = AddRect("a", 0, 0, 20, 20, {{"p", {20, 10}}});
    d2aRect* b = AddRect("b", 100, 0, 20, 20, {{"p", {0, 10}}});
    d2aWirePolylineL* wire = AddWire(PinOf(a, "p"), PinOf(b, "p"), {{20, 10}, {100, 10}});
    Tool();
    Kit().Drag(10, 5, 10, 45);
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(0, 40));
    ASSERT_EQ(Wires().size(), 1u);
    EXPECT_EQ(wire->FindBeginPin()->GetAbsXY(), wxPoint2DDouble(20, 50));
    EXPECT_TRUE(PinOf(a, "p")->IsConnectedTo(wire->FindBeginPin()));
    EXPECT_EQ(History(), std::vector<wxString>{"Move object"});

    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(Points(*wire), "20,10 100,10");
    EXPECT_EQ(wire->FindBeginPin()->GetAbsXY(), wxPoint2DDouble(20, 10));
    // The connection has to survive the undo as well; matching coordinates alone would not show
    // that pin and wire are still joined.
    EXPECT_TRUE(PinOf(a, "p")->IsConnectedTo(wire->FindBeginPin()));
}

// A hidden wire is shown by the drag that reroutes it, within the drag's
// one step: undo hides it again, redo shows it.
TEST_F(DragTool, AHiddenWireShownByTheDragIsHiddenAgainByItsUndo)
{
    d2aRect* a = AddRect("a", 0, 0, 20, 20, {{"p", {20, 10}}});
    d2aRect* b = AddRect("b", 100, 0, 20, 20, {{"p", {0, 10}}});
    d2aWirePolylineL* wire = AddWire(PinOf(a, "p"), PinOf(b, "p"), {{20, 10}, {100, 10}});
    wire->SetVisible(false);
    Tool();
    Kit().Drag(10, 5, 10, 45);
    EXPECT_EQ(wire->FindBeginPin()->GetAbsXY(), wxPoint2DDouble(20, 50));
    EXPECT_TRUE(wire->GetVisible());
    EXPECT_EQ(History(), std::vector<wxString>{"Move object"});

    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(Points(*wire), "20,10 100,10");
    EXPECT_FALSE(wire->GetVisible());
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(wire->FindBeginPin()->GetAbsXY(), wxPoint2DDouble(20, 50));
    EXPECT_TRUE(wire->GetVisible());
}

TEST_F(DragTool, TouchingPinsAreJoinedByAWireThatUndoTakesAway)
{
    d2aRect* a = AddRect("a", 0, 0, 20, 20, {{"p", {20, 10}}});
    d2aRect* b = AddRect("b", 20, 0, 20, 20, {{"p", {0, 10}}});
    // Both pins lie at (20, 10), one on the right edge of a and one on the left edge of b, so they
    // can be joined without a wire. Moving a away forces one to be created.
    PinOf(a, "p")->ConnectTo(PinOf(b, "p"));
    Tool();
    Kit().Drag(10, 5, 10, 65);
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(0, 60));
    ASSERT_EQ(Wires().size(), 1u);
    d2aWirePolylineL* wire = Wires().front();
    EXPECT_TRUE(PinOf(a, "p")->IsConnectedTo(nullptr));
    EXPECT_FALSE(PinOf(a, "p")->IsConnectedTo(PinOf(b, "p")));
    EXPECT_TRUE(wire->IsConnected(false, a));
    EXPECT_TRUE(wire->IsConnected(false, b));

    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(Wires().empty());
    EXPECT_TRUE(PinOf(a, "p")->IsConnectedTo(PinOf(b, "p")));
}

TEST_F(DragTool, AReleaseOutsideTheViewLeavesNoTraceUnlessDroppingOutsideDeletes)
{
    // The dragged shape is placed between two others in the list, so that undoing a deletion has
    // to return it to index 1 and not just append it.
    AddRect("first", 200, 200);
    d2aRect* rect = AddRect("r", 50, 50);
    AddRect("last", 300, 200);
    d2aDragTool* tool = Tool();
    // The same gesture is used twice. With the setting at its default the release outside aborts
    // and records nothing; with it on, the shape is removed as a step that can be undone.
    Kit().Drag(60, 60, 500, 60);
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(50, 50));
    EXPECT_TRUE(History().empty());
    EXPECT_FALSE(GroupOpen());
    EXPECT_FALSE(d2aCanvasObject::PropIdEditcopy->GetPropertyValue(rect));

    tool->SetDropOutsideDeletes(true);
    Kit().Drag(60, 60, 500, 60);
    EXPECT_EQ(Shapes().size(), 2u);
    EXPECT_EQ(History(), std::vector<wxString>{"Move object"});
    ASSERT_TRUE(Processor()->Undo());
    ASSERT_EQ(Shapes().size(), 3u);
    EXPECT_EQ(Shapes()[1], rect);
    EXPECT_TRUE(rect->GetVisible());
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(50, 50));
}

TEST_F(DragTool, InRenderModeTwoTheOriginalFollowsAndUndoPutsItBack)
{
    d2aRect* rect = AddRect("r", 50, 50);
    Contr()->SetRenderMode(2);
    Tool();
    Kit().Press(60, 60);
    Kit().Move(80, 100);
    // The motion of (20, 40) is applied to the original at once, unlike in the tests above, so
    // abort and undo must actively move it back.
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(70, 90));
    Kit().Release(80, 100);
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(70, 90));
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(50, 50));

    // An abort puts it back too.
    Kit().Press(60, 60);
    Kit().Move(80, 100);
    Kit().Release(600, 100);
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(50, 50));
}

TEST_F(DragTool, KeysTurnAndStepTheCopyWhileDragging)
{
    d2aRect* rect = AddRect("r", 50, 50);
    Tool();
    Kit().Press(60, 60);
    Kit().Move(70, 60);
    Kit().Key('9');
    // An arrow key puts the copy's origin at the stepped drag point and
    // warps the pointer there; the pointer's motion then puts the copy back
    // at its distance from the pointer, one step on from where it was.
    Kit().Key(WXK_RIGHT);
    Kit().Release(71, 60);
    // Just the two off-diagonal elements of this matrix are compared, so it serves as a reference
    // for the turn; the position is checked separately.
    d2aAffineMatrix turned;
    turned.Translate(70, 60);
    turned.Rotate(90, 70, 60);
    // The release at x = 71 is 11 from the press at x = 60, which puts the shape at 50 + 11 = 61.
    // The turn does not shift its origin.
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(61, 50));
    EXPECT_NEAR(rect->GetTransformMatrix().GetValue(0, 1), turned.GetValue(0, 1), 1e-12);
    EXPECT_NEAR(rect->GetTransformMatrix().GetValue(1, 0), turned.GetValue(1, 0), 1e-12);
}

TEST_F(DragTool, NothingStartsOnEmptySpaceOrOnADrawingThatMayNotBeEdited)
{
    d2aRect* rect = AddRect("r", 50, 50);
    rect->SetDraggable(false);
    d2aDragTool* tool = Tool();
    // The first drag starts on empty space and the second on the shape, which is not draggable;
    // neither may make the tool busy.
    Kit().Drag(5, 5, 40, 40);
    Kit().Drag(60, 60, 90, 90);
    EXPECT_FALSE(tool->GetBusy());
    rect->SetDraggable(true);
    Drawing()->SetMayEdit(false);
    // The capture starts before the drag, because the refusal is logged while the input is
    // handled. The shape is draggable again by now, so the drawing's own edit permission is what
    // stops the tool.
    pelkotest::LogCapture log;
    Kit().Drag(60, 60, 90, 90);
    EXPECT_TRUE(log.Contains("You may not edit this drawing"));
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(50, 50));
    EXPECT_TRUE(History().empty());
}
