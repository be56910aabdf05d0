/*
 * Tests the undoable commands that add, remove, move and replace the vertices of a polyline, and
 * the one that creates a pin after asking for its name and angle. Commands run either through a
 * command processor or by calling Do, Undo and Redo directly. Besides comparing coordinates,
 * several tests compare vertex or list pointers, since undo and redo must bring back the same
 * object and not an equal copy. Expected assertion failures are caught by an ExpectAsserts object
 * that has to exist before the failing call, and dialogs are answered by a queue set up before the
 * command runs.
 */
#include "CanvasTestObjects.h"
#include "PolylineTestSupport.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCommand_NewPin.h>
#include <derav2a/canvas/src/drawing/d2aSegmentCommands.h>
#include <derav2a/general/d2aCommandProcessor.h>

#include <gtest/gtest.h>
#include <wx/spinctrl.h>
#include <wx/textdlg.h>

using pelkotest::ExpectAsserts;
using pelkotest::ModalAnswers;

using polylinetest::Line;
using polylinetest::Points;

namespace
{

// Returns the vertex itself, not its coordinates, so callers can compare identity across undo and
// redo.
d2aLineSegment* SegmentCommandsAt(const d2aPolygonL& polygon, std::size_t index)
{
    return polygon.GetSegments()->Item(index);
}

} // namespace

TEST(SegmentCommands, AddPointUndoRedoKeepTheSameVertex)
{
    // An index of -1 appends and 0 inserts before the first vertex; at is where the new vertex is
    // then found, 2 and 0 for the two-point line.
    struct Case {
        const char* name;
        int index;
        const char* done;
        std::size_t at;
    } cases[] = {
        {"appended", -1, "0,0 10,0 5,5", 2},
        {"before the first", 0, "5,5 0,0 10,0", 0},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<d2aCommandProcessor> processor = new d2aCommandProcessor;
        d2aSmrtPtr<d2aPolylineL> line = Line({{0, 0}, {10, 0}});
        // The raw pointer is still used after Submit, which relies on the processor keeping the
        // command in its history.
        auto* command = new d2aCommand_AddPoint(line.Get(), 5, 5, c.index, false);
        ASSERT_TRUE(processor->Submit(command)) << c.name;
        EXPECT_EQ(Points(*line), c.done) << c.name;
        d2aLineSegment* added = command->GetAddedSegment();
        EXPECT_EQ(SegmentCommandsAt(*line, c.at), added) << c.name;
        EXPECT_TRUE(processor->Undo());
        EXPECT_EQ(Points(*line), "0,0 10,0") << c.name;
        EXPECT_TRUE(processor->Redo());
        // Redo has to insert the vertex made the first time; a fresh one at the same coordinates
        // would fail this comparison.
        EXPECT_EQ(SegmentCommandsAt(*line, c.at), added) << c.name;
    }

    // In the parent's coordinates; an index that names no vertex fails.
    d2aSmrtPtr<d2aPolylineL> moved = Line({{0, 0}});
    moved->SetPosXY(10, 20);
    // With the last argument true the point is taken in the parent's coordinates: (15,25) less the
    // line's position (10,20) gives the vertex (5,5).
    d2aSmrtPtr<d2aCommand_AddPoint> inverted = new d2aCommand_AddPoint(moved.Get(), 15, 25, -1, true);
    EXPECT_TRUE(inverted->Do());
    EXPECT_EQ(Points(*moved), "0,0 5,5");
    ExpectAsserts asserts;
    d2aSmrtPtr<d2aCommand_AddPoint> beyond = new d2aCommand_AddPoint(moved.Get(), 1, 1, 7, false);
    EXPECT_FALSE(beyond->Do());
    EXPECT_EQ(Points(*moved), "0,0 5,5");
    EXPECT_GT(asserts.Count(), 0u);
}

TEST(SegmentCommands, RemoveSegmentPutsTheSameVertexBack)
{
    d2aSmrtPtr<d2aCommandProcessor> processor = new d2aCommandProcessor;
    d2aSmrtPtr<d2aPolylineL> line = Line({{0, 0}, {10, 0}, {10, 10}});
    d2aLineSegment* middle = SegmentCommandsAt(*line, 1);
    ASSERT_TRUE(processor->Submit(new d2aCommand_RemoveSegment(line.Get(), 1)));
    EXPECT_EQ(Points(*line), "0,0 10,10");
    EXPECT_TRUE(processor->Undo());
    EXPECT_EQ(SegmentCommandsAt(*line, 1), middle);

    // Without a vertex the last one goes, and comes back.
    d2aLineSegment* last = SegmentCommandsAt(*line, 2);
    // This form names the vertex by pointer instead of by index, and a null pointer selects the
    // last one, here (10,10).
    ASSERT_TRUE(
        processor->Submit(new d2aCommand_RemoveSegment(d2aCommand_RemoveSegment::Args{line, nullptr})));
    EXPECT_EQ(Points(*line), "0,0 10,0");
    EXPECT_TRUE(processor->Undo());
    EXPECT_EQ(SegmentCommandsAt(*line, 2), last);

    ExpectAsserts asserts;
    // Three vertices have the indexes 0 to 2, so 3 is the first one out of range. Do must return
    // false and leave the points alone.
    d2aSmrtPtr<d2aCommand_RemoveSegment> beyond = new d2aCommand_RemoveSegment(line.Get(), 3);
    EXPECT_FALSE(beyond->Do());
    EXPECT_EQ(Points(*line), "0,0 10,0 10,10");
}

TEST(SegmentCommands, MovingCommandsExchangeTheirValue)
{
    d2aSmrtPtr<d2aPolylineL> line = Line({{0, 0}, {10, 0}});
    line->GetSegments()->push_back(new d2aArcSegment(20, 0, 15, 5));
    line->SetPosXY(100, 0);
    // The line stands at (100,0), so (105,5) becomes (5,5) in its own coordinates. Do swaps this
    // with the vertex's old (10,0), and Undo swaps the two back.
    d2aSmrtPtr<d2aCommand_MoveSegment> move =
        new d2aCommand_MoveSegment({line, 105, 5, SegmentCommandsAt(*line, 1), true});
    EXPECT_TRUE(move->Do());
    EXPECT_EQ(Points(*line), "0,0 5,5 20,0");
    EXPECT_TRUE(move->Undo());
    EXPECT_EQ(Points(*line), "0,0 10,0 20,0");
    EXPECT_TRUE(move->Redo());
    EXPECT_EQ(Points(*line), "0,0 5,5 20,0");

    // The cast holds because index 2 is the arc segment pushed above; the commands change vertices
    // in place and do not reorder the list.
    auto* arc = static_cast<d2aArcSegment*>(SegmentCommandsAt(*line, 2));
    d2aSmrtPtr<d2aCommand_MoveMidSegment> mid = new d2aCommand_MoveMidSegment({line, 5, 0, arc, false});
    const wxPoint2DDouble before = arc->GetMidPoint();
    EXPECT_TRUE(mid->Do());
    EXPECT_NE(arc->GetMidPoint(), before);
    EXPECT_TRUE(mid->Undo());
    // The restored middle is compared with a tolerance, not for exact equality as the plain
    // vertices are.
    EXPECT_NEAR(arc->GetMidPoint().m_x, before.m_x, 1e-9);
    EXPECT_NEAR(arc->GetMidPoint().m_y, before.m_y, 1e-9);

    // A straight vertex has no middle: reported, nothing changes.
    ExpectAsserts asserts;
    d2aSmrtPtr<d2aCommand_MoveMidSegment> straight =
        new d2aCommand_MoveMidSegment({line, 1, 1, SegmentCommandsAt(*line, 0), false});
    // Do still returns true here: the wrong kind of vertex is signalled by the assertion alone,
    // not by a failed command.
    EXPECT_TRUE(straight->Do());
    EXPECT_TRUE(asserts.Saw("this is not an arc segment."));
    EXPECT_EQ(Points(*line), "0,0 5,5 20,0");
}

TEST(SegmentCommands, SetSegmentsSwapsTheListObjects)
{
    d2aSmrtPtr<d2aPolylineL> line = Line({{0, 0}, {10, 0}});
    line->SetPosXY(10, 0);
    // No smart pointer holds the old list here, so while the replacement is in the line it is up
    // to the command to keep the old one alive for Undo.
    d2aVertexList* old = line->GetSegments();
    d2aSmrtPtr<d2aVertexList> replacement = new d2aVertexList();
    // Given in the parent's coordinates; with the line at (10,0) the command turns it into (5,5)
    // when it is applied.
    replacement->AddPoint(15, 5);
    d2aSmrtPtr<d2aCommand_SetSegments> command =
        new d2aCommand_SetSegments(line.Get(), replacement.Get(), true);
    EXPECT_TRUE(command->Do());
    EXPECT_EQ(line->GetSegments(), replacement.Get());
    EXPECT_EQ(Points(*line), "5,5");
    EXPECT_TRUE(command->Undo());
    EXPECT_EQ(line->GetSegments(), old);
    EXPECT_TRUE(command->Redo());
    EXPECT_EQ(line->GetSegments(), replacement.Get());
}

TEST(SegmentCommands, ObjectsThatAreNoPolygonsAreLeftAlone)
{
    d2aSmrtPtr<canvastest::Box> box = new canvastest::Box("box");
    ExpectAsserts asserts;
    // The assertion comes from wxStaticCast while the command is being built, so it is checked
    // before Do is called. Do then succeeds without having a polygon to change.
    d2aSmrtPtr<d2aCommand_AddPoint> add = new d2aCommand_AddPoint(box.Get(), 1, 1, -1, false);
    EXPECT_TRUE(asserts.Saw("wxStaticCast() used incorrectly"));
    EXPECT_TRUE(add->Do());
    d2aSmrtPtr<d2aCommand_SetSegments> set =
        new d2aCommand_SetSegments(box.Get(), new d2aVertexList(), false);
    EXPECT_TRUE(set->Do());
    EXPECT_TRUE(asserts.Saw("0"));
}

namespace
{

// Sends the dialog the event a click on the button with this id would send. Handling is
// synchronous, so the dialog's handlers have finished when this returns.
void Press(wxDialog* dialog, int id)
{
    wxCommandEvent press(wxEVT_BUTTON, id);
    press.SetEventObject(dialog);
    dialog->ProcessWindowEvent(press);
}

ModalAnswers::Answer Name(const wxString& name)
{
    // The name is captured by value because the answer runs later, when the dialog opens and the
    // argument is gone. The text dialog takes the value through SetValue, so no button press is
    // needed.
    return [name](wxDialog* dialog) {
        static_cast<wxTextEntryDialog*>(dialog)->SetValue(name);
        return wxID_OK;
    };
}

// The number dialog takes its value when OK is pressed; its end of the
// modal loop is reported there, as no loop runs under the hook.
ModalAnswers::Answer Angle(int angle)
{
    return [angle](wxDialog* dialog) {
        // The spin control is not reachable by name, so the dialog's direct children are searched
        // for it by type.
        for (wxWindow* child : dialog->GetChildren())
            if (auto* spin = wxDynamicCast(child, wxSpinCtrl))
                spin->SetValue(angle);
        const ExpectAsserts notModal;
        Press(dialog, wxID_OK);
        return wxID_OK;
    };
}

} // namespace

TEST(SegmentCommands, NewPinAsksForNameAndAngle)
{
    d2aSmrtPtr<d2aCommandProcessor> processor = new d2aCommandProcessor;
    d2aSmrtPtr<canvastest::Box> box = new canvastest::Box("box");
    // This child is there first, so finding the pin at the front of the list proves that it was
    // put ahead of existing children.
    box->Append(new canvastest::Box("other"));
    {
        ModalAnswers answers;
        // The answers are used in the order queued, so this also fixes the order of the questions:
        // name first, then angle.
        answers.Then(Name("in1")).Then(Angle(90));
        auto* command = new d2aCommand_NewPin(box.Get(), {wxEmptyString, 3, 4});
        ASSERT_TRUE(processor->Submit(command));
        EXPECT_EQ(answers.Shown(), 2u);
        d2aPin* pin = command->GetPin();
        ASSERT_TRUE(pin);
        EXPECT_EQ(box->GetChildObjectList()->front().Get(), pin);
        EXPECT_EQ(pin->GetName(), "in1");
        EXPECT_EQ(pin->GetPosition(), wxPoint2DDouble(3, 4));
        // A pin built directly with the same position and angle gives the matrix to expect, which
        // tests rotation and translation together without writing out the numbers.
        const d2aSmrtPtr<d2aPin> turned = new d2aPin(nullptr, "turned", d2aPinClass::Standard, 3, 4, 90);
        EXPECT_EQ(pin->GetTransformMatrix(), turned->GetTransformMatrix());
        EXPECT_TRUE(processor->Undo());
        // Undo marks the pin as released and redo clears the mark. The pointer stays usable in
        // between, so the pin must outlive its removal from the box.
        EXPECT_TRUE(pin->GetRelease());
        EXPECT_TRUE(processor->Redo());
        EXPECT_FALSE(pin->GetRelease());
    }
    // A cancelled question adds nothing.
    for (int cancelled = 0; cancelled < 2; ++cancelled) {
        ModalAnswers answers;
        // Round 0 cancels the name question; round 1 answers it and cancels the angle question.
        // Either way Do fails and no pin is left behind.
        if (cancelled == 1)
            answers.Then(Name("in2"));
        answers.Then(wxID_CANCEL);
        d2aSmrtPtr<d2aCommand_NewPin> command = new d2aCommand_NewPin(box.Get(), {});
        EXPECT_FALSE(command->Do()) << cancelled;
        EXPECT_EQ(command->GetPin(), nullptr) << cancelled;
    }
    // The two are the child appended at the start and the pin from the first part, which was left
    // in place by the last Redo.
    EXPECT_EQ(box->GetChildObjectsCount(), 2u);
}
