/*
 * Tests the commands that change selection flags, object properties and the cursor position. The
 * fixture's children are set up with a position, size and selected state, a command is submitted,
 * and Flags() gives the outcome as text in which * stands for selected and + for the second
 * selection. At most one visible child is expected to hold the second selection after a select
 * command, and undo must restore the flags as they were recorded. Further tests bind unbound
 * prototype commands to objects and check what a command holds after swapping its value.
 */
#include "CommandTestSupport.h"

#include <derav2a/artbase/d2aMatrixProperty.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandIds.h>
#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>

#include "TestSupport.h"

using canvastest::CommandFixture;
using OF = d2aCanvasOFlags;
using Select = d2aCommand_Select;

namespace
{

// Fills in the mode and rectangle and leaves the other fields at their defaults, so tests that
// need a layer filter set those fields on the result. The zero rectangle serves the modes that
// take no rectangle.
Select::Args Mode(std::int32_t mode, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 0)
{
    Select::Args args;
    args.mode = mode;
    args.x1 = x1;
    args.y1 = y1;
    args.x2 = x2;
    args.y2 = y2;
    return args;
}

} // namespace

// B and C share the left edge x 2, ahead of A at 5. The tie goes to B because it reaches only to y
// 4 while C reaches to 7.
TEST_F(CommandFixture, SelectAllGivesTheSecondSelectionToTheLeftmostLowest)
{
    Add("A", 5, 0, 10, 9);
    Add("B", 2, 0, 10, 4);
    Add("C", 2, 0, 10, 7, true);
    ASSERT_TRUE(Processor()->Submit(new Select(Parent(), Mode(Select::SelectAll))));
    EXPECT_EQ(Flags(), "A* B*+ C*");
    // Undo gives back the selection there was: C stays selected.
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(Flags(), "A B C*");
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(Flags(), "A* B*+ C*");
}

TEST_F(CommandFixture, SelectAllClearsTheSecondSelectionOfHiddenChildrenAndUndoReturnsIt)
{
    Add("A", 0, 0, 10, 10, true)->SetSelected2(true);
    // H is the leftmost child at -5, but being hidden it is neither selected nor allowed to keep
    // the second selection, which stays with A at 0.
    Add("H", -5, 0);
    Child("H")->SetSelected2(true);
    Child("H")->SetVisible(false);
    Add("B", 3, 0);
    ASSERT_TRUE(Processor()->Submit(new Select(Parent(), Mode(Select::SelectAll))));
    EXPECT_EQ(Flags(), "A*+ H B*");
    // The flags are changed behind the command's back before Undo. The old state comes back all
    // the same, so Undo must write the recorded values and not merely flip the current ones.
    Child("A")->SetSelected2(false);
    Child("B")->SetSelected2(true);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(Flags(), "A*+ H+ B");
}

TEST_F(CommandFixture, SelectInsideTakesOnlyWhollyCoveredChildren)
{
    Add("A", 0, 0, 10, 10);
    Add("P", 20, 0, 10, 10);
    Add("T", 40, 0, 10, 10, true)->SetSelected2(true);
    // The rectangle reaches from -1 to 25 in x. A spans 0 to 10 and is covered; P spans 20 to 30
    // and sticks out, so it stays unselected. T keeps its selection but hands the second one to A.
    ASSERT_TRUE(Processor()->Submit(new Select(Parent(), Mode(Select::SelectInRect, -1, -1, 25, 11))));
    EXPECT_EQ(Flags(), "A*+ P T*");
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(Flags(), "A P T*+");
    // Nothing inside: the target keeps its flag.
    ASSERT_TRUE(Processor()->Submit(new Select(Parent(), Mode(Select::SelectInRect, 100, 100, 120, 120))));
    EXPECT_EQ(Flags(), "A P T*+");
}

TEST_F(CommandFixture, DeselectInsidePassesTheTargetToASelectedChild)
{
    Add("A", 0, 0, 10, 10, true)->SetSelected2(true);
    Add("B", 20, 0, 10, 10, true);
    Add("C", 40, 0, 10, 10, true);
    // Only A lies within the rectangle, and it holds the second selection. Losing its selection,
    // it passes the target on to B at 20, not to C at 40.
    ASSERT_TRUE(Processor()->Submit(new Select(Parent(), Mode(Select::DeselectInRect, -1, -1, 11, 11))));
    EXPECT_EQ(Flags(), "A B*+ C*");
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(Flags(), "A*+ B* C*");
}

TEST_F(CommandFixture, DeselectAllSkipsLockedLayersAndHonoursOnlyThisLayer)
{
    Add("A", 0, 0, 10, 10, true);
    Add("L", 20, 0, 10, 10, true)->SetLayer(2);
    Add("M", 40, 0, 10, 10, true)->SetLayer(3);
    // Locks layer 2, so L keeps its selection when everything else is deselected.
    Drawing()->GetLayerSetup()->GetLayerInfo(2)->SetSelectable(false);
    ASSERT_TRUE(Processor()->Submit(new Select(Parent(), Mode(Select::DeselectAll))));
    EXPECT_EQ(Flags(), "A L* M");
    ASSERT_TRUE(Processor()->Undo());
    // Starts from the restored state with all three selected; the filter then touches M on layer 3
    // and nothing else.
    Select::Args onlyThree = Mode(Select::DeselectAll);
    onlyThree.onlyThisLayer = true;
    onlyThree.layer = 3;
    ASSERT_TRUE(Processor()->Submit(new Select(Parent(), onlyThree)));
    EXPECT_EQ(Flags(), "A* L* M");
    // Without the layer checks locked layers count too.
    Select::Args unchecked = Mode(Select::DeselectAll);
    // This runs on the state the layer 3 command left, with A and L still selected, and now clears
    // L on its locked layer too.
    unchecked.checkLayerSelectable = false;
    ASSERT_TRUE(Processor()->Submit(new Select(Parent(), unchecked)));
    EXPECT_EQ(Flags(), "A L M");
}

TEST_F(CommandFixture, UnknownSelectModeFails)
{
    Add("A");
    // The command is called directly, so the return values of Do and Undo can be checked one by
    // one; with an unknown mode both report failure.
    d2aSmrtPtr<Select> select(new Select(Parent(), Mode(5)));
    EXPECT_FALSE(select->Do());
    EXPECT_FALSE(select->Undo());
    EXPECT_EQ(Flags(), "A");
}

TEST_F(CommandFixture, SetSelectFlagTogglesAndRespectsLockedLayers)
{
    auto* a = Add("A");
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_SetSelectFlag(a, true)));
    EXPECT_TRUE(a->GetSelected());
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_FALSE(a->GetSelected());
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_TRUE(a->GetSelected());

    auto* locked = Add("L", 20, 0, 10, 10, true);
    locked->SetLayer(4);
    Drawing()->GetLayerSetup()->GetLayerInfo(4)->SetSelectable(false);
    // Submitting succeeds although the locked layer keeps the flag from changing, and Undo of such
    // a command must leave the flag alone as well.
    ASSERT_TRUE(Processor()->Submit(new d2aCommand_SetSelectFlag(locked, false)));
    EXPECT_TRUE(locked->GetSelected());
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(locked->GetSelected());
}

TEST_F(CommandFixture, SetFlagSwapsAndTemplatesBindToEachObject)
{
    auto* a = Add("A");
    auto* b = Add("B", 20);
    // A prototype has no object of its own. CloneAndBind makes a new command for the object passed
    // in, so the prototype can be used again for others.
    d2aSmrtPtr<d2aCommand_SetFlag> prototype(new d2aCommand_SetFlag(nullptr, OF::Selected, true));
    d2aSmrtPtr<d2aCommand> bound(prototype->CloneAndBind(a));
    ASSERT_TRUE(Processor()->Submit(bound.Get()));
    EXPECT_TRUE(a->GetSelected());
    EXPECT_FALSE(b->GetSelected());
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_FALSE(a->GetSelected());
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_TRUE(a->GetSelected());

    pelkotest::ExpectAsserts asserts;
    // The command is already bound to A, and binding asserts that its source has no object yet;
    // the prototype is what should be cloned.
    d2aSmrtPtr<d2aCommand> again(bound->CloneAndBind(b));
    EXPECT_TRUE(asserts.Saw("!m_canvasobject"));
    d2aSmrtPtr<d2aCommand_SetSelectFlag> select(new d2aCommand_SetSelectFlag(nullptr, true));
    // The processor is not a canvas object, so binding raises the second assertion. A command
    // still comes back, but with nothing to act on, and its Do fails.
    d2aSmrtPtr<d2aCommand> unbound(select->CloneAndBind(Processor()));
    EXPECT_EQ(asserts.Count(), 2u);
    EXPECT_FALSE(unbound->Do());
}

TEST_F(CommandFixture, SetCanvasPropertySwapsTheMatrixAndClonesItsValue)
{
    auto* a = Add("A", 1, 2);
    d2aAffineMatrix moved;
    moved.Translate(7, 8);
    // The matrix value has to travel with the clone: the bound command moves A to (7,8), though
    // the value was given to the prototype.
    d2aSmrtPtr<d2aCommand_SetCanvasProperty> prototype(
        new d2aCommand_SetCanvasProperty(nullptr, d2aCanvasObject::PropIdTransformMatrix, moved));
    d2aSmrtPtr<d2aCommand> bound(prototype->CloneAndBind(a));
    // The identifier is compared by address, so the clone must return the very same id object.
    EXPECT_EQ(bound->GetCommandId(), &SetPropertyCommandId);
    ASSERT_TRUE(Processor()->Submit(bound.Get()));
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(7, 8));
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(1, 2));
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(7, 8));
}

// After each swap the command holds the position the object had as a plain
// point: no index and no inversion flag, whatever the point it was given.
TEST_F(CommandFixture, SetCanvasPropertyHoldsTheFormerPositionAsAPlainPoint)
{
    auto* a = Add("A", 1, 2);
    d2aSmrtPtr<d2aCommand_SetCanvasProperty> move(
        new d2aCommand_SetCanvasProperty(a, d2aCanvasObject::PropIdPosition, 7, 8, -1, true));
    // A lambda fetches the property anew at each check, as a swap may put a different property
    // object into the command.
    const auto held = [&] { return wxDynamicCast(move->GetProperty(), d2aPoint2DProperty); };
    ASSERT_TRUE(Processor()->Submit(move.Get()));
    // The second round repeats the checks after Redo, so the stored value has to stay correct over
    // more than one swap.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(7, 8));
        ASSERT_TRUE(held());
        EXPECT_EQ(held()->GetValue(), wxPoint2DDouble(1, 2));
        EXPECT_EQ(held()->GetIndex(), 0);
        EXPECT_FALSE(held()->GetAfterInversion());
        ASSERT_TRUE(Processor()->Undo());
        EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(1, 2));
        ASSERT_TRUE(held());
        EXPECT_EQ(held()->GetValue(), wxPoint2DDouble(7, 8));
        // The command was given index -1, yet after Undo it holds (7,8) with index 0, as the value
        // was read back from the object.
        EXPECT_EQ(held()->GetIndex(), 0);
        ASSERT_TRUE(Processor()->Redo());
    }
}

TEST(CanvasCursorCommand, PolarRelativeMoveFromTheLastPosition)
{
    d2aHabitat* habitat = d2aCanvasGlobals->GetHabitat();
    // The habitat is global and keeps its cursor between tests, so the starting point is set
    // explicitly.
    habitat->SetCursorPosition(wxPoint2DDouble(1, 1));
    d2aCommand_SetCursor::Args args;
    // In polar mode x is the angle in degrees and y the distance. From (1,1), 90 degrees and 10
    // give x = 1 + 10 cos 90 = 1 and y = 1 + 10 sin 90 = 11; the tolerance covers rounding in the
    // cosine.
    args.x = 90;
    args.y = 10;
    args.polar = true;
    args.relative = true;
    d2aSmrtPtr<d2aCommand_SetCursor> cursor(new d2aCommand_SetCursor(args));
    EXPECT_FALSE(cursor->CanUndo());
    ASSERT_TRUE(cursor->Do());
    EXPECT_NEAR(habitat->GetCursorPosition().m_x, 1, 1e-12);
    EXPECT_NEAR(habitat->GetCursorPosition().m_y, 11, 1e-12);
    // Undo reports success but leaves the cursor at y 11, in line with CanUndo being false.
    ASSERT_TRUE(cursor->Undo());
    EXPECT_NEAR(habitat->GetCursorPosition().m_y, 11, 1e-12);

    // Creating the command by class name goes through the wxWidgets class table and its default
    // constructor. An unregistered name or wrong type would give null, which is caught before the
    // default arguments are read.
    d2aSmrtPtr<d2aCommand_SetCursor> created(
        dynamic_cast<d2aCommand_SetCursor*>(wxCreateDynamicObject("d2aCommand_SetCursor")));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->GetArgs().x, 0);
    EXPECT_FALSE(created->GetArgs().polar);
}
