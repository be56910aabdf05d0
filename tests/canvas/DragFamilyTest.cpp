/*
 * Plays mouse and key input to the dragging, placing and copying tools and checks what they leave
 * in the drawing and in the undo history. A test builds its shapes, pushes one tool, sends input
 * through Kit() and then compares positions, wire ends and command names. Expected positions
 * follow from the distance between press and release added to the starting position. Undo is used
 * as a second check, since a tool may move shapes while dragging but has to leave a step that
 * restores them.
 */
#include "MouseEditSupport.h"

#include <derav2a/canvas/src/sttool2/d2aCopyTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragMultiTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragNewTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragOrgTool.h>

using mouseedit::EditToolFixture;
using mouseedit::PinOf;
using mouseedit::Points;

namespace
{

class DragFamily : public EditToolFixture
{
protected:
    // Wires are shapes too, so they are filtered out here. The order of Shapes() is kept, which
    // lets tests compare originals and later additions by place in the list.
    std::vector<wxPoint2DDouble> Positions() const
    {
        std::vector<wxPoint2DDouble> at;
        for (d2aCanvasObject* shape : Shapes())
            if (wxDynamicCast(shape, d2aRect))
                at.push_back(shape->GetPosition());
        return at;
    }
};

} // namespace

TEST_F(DragFamily, TheDragOriginalToolMovesTheObjectItselfAndUndoPutsItBack)
{
    d2aRect* a = AddRect("a", 0, 0, 20, 20, {{"p", {20, 10}}});
    d2aRect* b = AddRect("b", 100, 0, 20, 20, {{"p", {0, 10}}});
    d2aWirePolylineL* wire = AddWire(PinOf(a, "p"), PinOf(b, "p"), {{20, 10}, {100, 10}});
    Push(new d2aDragOrgTool(Contr()));
    Kit().Press(10, 5);
    // The pointer has gone 20 down from the press at y = 5, so the object is expected at y = 20
    // before the button is released.
    Kit().Move(10, 25);
    // No copy: the object itself follows.
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(0, 20));
    Kit().Move(10, 45);
    Kit().Release(10, 45);
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(0, 40));
    // The pin lies at (20, 10) inside the object, which is now at (0, 40), so the wire's end
    // belongs at (20, 50).
    EXPECT_EQ(wire->FindBeginPin()->GetAbsXY(), wxPoint2DDouble(20, 50));
    // Two moves and a release still make one command; intermediate positions must not be recorded.
    EXPECT_EQ(History(), std::vector<wxString>{"Move object"});
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(0, 0));
    EXPECT_EQ(Points(*wire), "20,10 100,10");
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(0, 40));
}

TEST_F(DragFamily, ANewObjectAppearsWithoutAPressAndIsAddedOnlyByAReleaseInside)
{
    // The template is held here because it is examined again after the placement; what enters the
    // drawing is a different object.
    d2aSmrtPtr<d2aRect> shape = new d2aRect(0, 0, 20, 10);
    d2aDragNewTool* tool = Push(new d2aDragNewTool(Contr(), shape.Get(), CmdMenu_NoDragMenu()));
    Kit().Move(100, 100);
    ASSERT_TRUE(tool->GetBusy());
    ASSERT_TRUE(tool->GetEditCopy());
    // While the tool is busy the shape exists as its edit copy and is not yet part of the drawing.
    EXPECT_TRUE(Shapes().empty());
    Kit().Move(150, 120);
    Kit().Key('9');
    Kit().Click(150, 120);
    ASSERT_EQ(Shapes().size(), 1u);
    d2aCanvasObject* placed = Shapes().front();
    EXPECT_EQ(placed->GetPosition(), wxPoint2DDouble(150, 120));
    // A quarter turn puts 1 or -1 in this matrix element, where an unturned shape has 0. The
    // absolute value leaves the direction of the turn open.
    EXPECT_NEAR(std::fabs(placed->GetTransformMatrix().GetValue(0, 1)), 1, 1e-12);
    // The template turned with it, so the next placement starts turned.
    EXPECT_NEAR(std::fabs(shape->GetTransformMatrix().GetValue(0, 1)), 1, 1e-12);
    EXPECT_EQ(History(), std::vector<wxString>{"Create new object"});
    EXPECT_FALSE(GroupOpen());

    // The next placement starts with the next mouse event; outside the view
    // nothing is added.
    Kit().Move(200, 200);
    ASSERT_TRUE(tool->GetBusy());
    // At x = 900 the release is outside the view, so both the shape count and the history must
    // stay at one.
    Kit().Release(900, 200);
    EXPECT_EQ(Shapes().size(), 1u);
    EXPECT_EQ(History().size(), 1u);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(Shapes().empty());
}

TEST_F(DragFamily, TheSelectionMovesWithItsWiresInOneTransform)
{
    d2aRect* a = AddRect("a", 0, 0, 20, 20, {{"q", {20, 10}}});
    d2aRect* b = AddRect("b", 40, 0, 20, 20, {{"p", {20, 10}}, {"r", {0, 10}}});
    d2aRect* c = AddRect("c", 200, 0, 20, 20, {{"p", {0, 10}}});
    d2aWirePolylineL* inside = AddWire(PinOf(a, "q"), PinOf(b, "r"), {{20, 10}, {40, 10}});
    d2aWirePolylineL* outside = AddWire(PinOf(b, "p"), PinOf(c, "p"), {{60, 10}, {200, 10}});
    a->SetSelected(true);
    b->SetSelected(true);
    Push(new d2aDragMultiTool(Contr()));
    // The count is taken after the tool is pushed, so the later comparison shows whether the drag
    // gave back every cursor it set.
    const std::size_t cursors = Cursors();
    // The drag covers (40, 50). Objects a and b and both ends of the inner wire shift by that
    // much, for example its start from (20, 10) to (60, 60).
    Kit().Drag(10, 10, 50, 60);
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(40, 50));
    EXPECT_EQ(b->GetPosition(), wxPoint2DDouble(80, 50));
    EXPECT_EQ(c->GetPosition(), wxPoint2DDouble(200, 0));
    // The wire between two selected objects was selected, moved with them
    // and its translation folded into its points.
    EXPECT_TRUE(inside->GetSelected());
    EXPECT_TRUE(inside->GetTransformMatrix().IsIdentity());
    EXPECT_EQ(Points(*inside), "60,60 80,60");
    EXPECT_TRUE(PinOf(a, "q")->IsConnectedTo(inside->FindBeginPin()));
    // The wire to an object outside the selection follows at one end.
    EXPECT_FALSE(outside->GetSelected());
    // This end hangs on b and goes from (60, 10) to (100, 60); the other end hangs on c, which is
    // not selected, and stays at (200, 10).
    EXPECT_EQ(outside->FindBeginPin()->GetAbsXY(), wxPoint2DDouble(100, 60));
    EXPECT_EQ(outside->FindEndPin()->GetAbsXY(), wxPoint2DDouble(200, 10));
    EXPECT_TRUE(PinOf(c, "p")->IsConnectedTo(outside->FindEndPin()));
    EXPECT_EQ(History(), std::vector<wxString>{"Move multiple objects"});
    EXPECT_FALSE(GroupOpen());
    EXPECT_EQ(Cursors(), cursors);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(0, 0));
    EXPECT_EQ(b->GetPosition(), wxPoint2DDouble(40, 0));
    EXPECT_EQ(Points(*inside), "20,10 40,10");
    EXPECT_EQ(Points(*outside), "60,10 200,10");
}

TEST_F(DragFamily, EveryArrowKeyIsOneMoveOfTheSelection)
{
    d2aRect* a = AddRect("a", 0, 0);
    a->SetSelected(true);
    AddRect("b", 100, 0);
    Push(new d2aDragMultiTool(Contr()))->SetKeyboardOnly(true);
    Kit().Key(WXK_RIGHT);
    Kit().Key(WXK_RIGHT);
    Kit().Key(WXK_DOWN);
    // A key press moves the selection by one unit, so two to the right and one down give (2, 1).
    // The unselected object keeps its place.
    EXPECT_EQ(Positions(), (std::vector<wxPoint2DDouble>{{2, 1}, {100, 0}}));
    EXPECT_EQ(History().size(), 3u);
    // A click does nothing to a keyboard-only tool.
    Kit().Drag(10, 10, 80, 80);
    EXPECT_EQ(History().size(), 3u);
    ASSERT_TRUE(Processor()->Undo());
    // Undo takes back the last key alone, the step down, which shows that key presses are not
    // merged into one command.
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(2, 0));
}

TEST_F(DragFamily, APasteFollowsTheMouseAndIsAddedByTheRelease)
{
    d2aCanvasObjectList paste;
    paste.push_back(new d2aRect(0, 0, 10, 10));
    paste.push_back(new d2aRect(20, 0, 10, 10));
    d2aDragMultiNewTool* tool = Push(new d2aDragMultiNewTool(Contr(), paste));
    // No button is pressed: the first motion makes the tool busy, and the pasted objects stay out
    // of the drawing until the click.
    Kit().Move(100, 100);
    ASSERT_TRUE(tool->GetBusy());
    EXPECT_TRUE(Shapes().empty());
    Kit().Move(120, 110);
    Kit().Click(120, 110);
    // The first object lands with its origin on the pointer and the second keeps its distance of
    // 20 from it.
    EXPECT_EQ(Positions(), (std::vector<wxPoint2DDouble>{{120, 110}, {140, 110}}));
    EXPECT_EQ(History(), std::vector<wxString>{"Create new object"});
    EXPECT_FALSE(GroupOpen());
    // What entered the drawing refers to nothing outside it: not to the
    // clipboard's objects it was cloned from.
    for (d2aCanvasObject* shape : Shapes())
        EXPECT_FALSE(shape->GetOriginal());
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(Shapes().empty());
}

// A drag inside a group shown on its own: the tool's search for the wires to
// take along reaches a wire at the top, outside the group. Its mark is
// written into files as the bin flag and hides the wire from the next
// search, which leaves the wire's end behind.
TEST_F(DragFamily, ADragInsideAGroupLeavesNoMarkOnAWireOutsideIt)
{
    // The counter is static and may already hold marks from elsewhere, so the test compares with
    // its value at the start instead of with zero.
    const std::int64_t held = d2aCanvasObject::BinMarksHeld;
    d2aSmrtPtr<d2aCanvasObject> group = new d2aCanvasObject(0, 0);
    group->SetName("G");
    Root()->Append(group.Get());
    d2aSmrtPtr<d2aRect> a = new d2aRect(0, 0, 20, 20);
    a->AddPin("q", 20, 10, 0, d2aPinClass::Standard);
    group->Append(a.Get());
    d2aRect* c = AddRect("c", 200, 0, 20, 20, {{"p", {0, 10}}});
    // The group sits at (0, 0), so the pin inside it has the same coordinates as seen from the
    // top, and the wire can start at (20, 10).
    d2aWirePolylineL* wire = AddWire(PinOf(a.Get(), "q"), PinOf(c, "p"), {{20, 10}, {200, 10}});
    // From here on the view shows the group alone, while the wire and c remain outside it at the
    // top of the drawing.
    ASSERT_TRUE(Kit().Part()->SetShowObject(group.Get()));
    Kit().Idle();
    a->SetSelected(true);
    Push(new d2aDragMultiTool(Contr()));
    Kit().Drag(10, 10, 10, 50);
    ASSERT_EQ(a->GetPosition(), wxPoint2DDouble(0, 40));
    EXPECT_EQ(wire->FindBeginPin()->GetAbsXY(), wxPoint2DDouble(20, 50));
    EXPECT_FALSE(wire->GetBin());
    EXPECT_FALSE(wire->FindBeginPin()->GetBin());
    EXPECT_FALSE(wire->FindEndPin()->GetBin());
    EXPECT_EQ(d2aCanvasObject::BinMarksHeld, held);
    Kit().Idle();
    // The object now lies 40 lower, so the second drag presses at y = 50 to hit it again. Another
    // 40 takes the wire's end from y = 50 to 90, provided the first drag left the wire findable.
    Kit().Drag(10, 50, 10, 90);
    EXPECT_EQ(wire->FindBeginPin()->GetAbsXY(), wxPoint2DDouble(20, 90)) << "second drag";
}

TEST_F(DragFamily, ACopyLiesAtLeastTheMinimumDistanceFromItsSource)
{
    struct Case {
        const char* name;
        wxPoint2DDouble to;
        wxPoint2DDouble copy;
    };
    // The source is at (50, 50). A motion of (3, 0) is too short and becomes (5, 0); one of (30,
    // 40) is used as it is; a click has no direction and gets the offset (5, 2.5).
    const Case cases[] = {
        {"a click", {60, 60}, {55, 52.5}},
        {"a motion of 3", {63, 60}, {55, 50}},
        {"a motion of 30", {90, 100}, {80, 90}},
    };
    d2aRect* source = AddRect("s", 50, 50);
    Push(new d2aCopyTool(Contr()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kit().Drag(60, 60, c.to.m_x, c.to.m_y);
        ASSERT_EQ(Shapes().size(), 2u);
        EXPECT_EQ(Shapes().back()->GetPosition(), c.copy);
        EXPECT_EQ(source->GetPosition(), wxPoint2DDouble(50, 50));
        EXPECT_EQ(History(), std::vector<wxString>{"Copy"});
        ASSERT_TRUE(Processor()->Undo());
        // Undo alone would leave the command available for redo. Clearing the list lets the next
        // case start with one shape and an empty history.
        Processor()->ClearCommands();
    }
}

TEST_F(DragFamily, AMultiCopySelectsTheDuplicatesAndUndoesAsOne)
{
    d2aRect* a = AddRect("a", 0, 0);
    d2aRect* b = AddRect("b", 40, 0);
    a->SetSelected(true);
    b->SetSelected(true);
    Push(new d2aCopyMultiTool(Contr()));
    Kit().Click(10, 10);
    ASSERT_EQ(Shapes().size(), 4u);
    // Both duplicates get the same click offset of (5, 2.5), so their spacing of 40 is kept. They
    // follow the originals in the list, which is why the checks below use the indices 2 and 3.
    EXPECT_EQ(Positions(), (std::vector<wxPoint2DDouble>{{0, 0}, {40, 0}, {5, 2.5}, {45, 2.5}}));
    EXPECT_FALSE(a->GetSelected());
    EXPECT_FALSE(b->GetSelected());
    EXPECT_TRUE(Shapes()[2]->GetSelected());
    EXPECT_TRUE(Shapes()[3]->GetSelected());
    EXPECT_EQ(History(), std::vector<wxString>{"Copy multiple objects"});
    EXPECT_FALSE(GroupOpen());
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(Shapes().size(), 2u);
}

// A drag parts the pins of a dragged object that are joined to each other,
// and undo joins them again; pins joined to a wire stay joined.
TEST_F(DragFamily, ADraggedObjectIsPartedFromItselfOnly)
{
    d2aRect* a = AddRect("a", 0, 0, 20, 20, {{"p", {0, 10}}, {"q", {20, 10}}, {"r", {10, 0}}});
    d2aRect* b = AddRect("b", 40, 0, 20, 20, {{"p", {0, 10}}});
    d2aWirePolylineL* wire = AddWire(PinOf(a, "r"), PinOf(b, "p"), {{10, 0}, {40, 10}});
    // Joins two pins of the same object. This is the connection the drag has to part, while pin r,
    // joined to the wire, serves as the one it must keep.
    PinOf(a, "p")->ConnectTo(PinOf(a, "q"));
    ASSERT_TRUE(PinOf(a, "p")->IsConnectedTo(PinOf(a, "q")));
    a->SetSelected(true);
    Push(new d2aDragMultiTool(Contr()));
    Kit().Drag(10, 10, 50, 60);
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(40, 50));
    // The parting is checked from both pins, since a link left on one side would still count as a
    // connection there.
    EXPECT_FALSE(PinOf(a, "p")->IsConnectedTo(PinOf(a, "q")));
    EXPECT_FALSE(PinOf(a, "q")->IsConnectedTo(PinOf(a, "p")));
    EXPECT_TRUE(PinOf(a, "r")->IsConnectedTo(wire->FindBeginPin()));
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(0, 0));
    EXPECT_TRUE(PinOf(a, "p")->IsConnectedTo(PinOf(a, "q")));
    EXPECT_TRUE(PinOf(a, "r")->IsConnectedTo(wire->FindBeginPin()));
}
