// The master tools driven through the gesture kit: what the hover decides
// (mode, cursor, hint), what a press and a drag push, and the keys every
// master tool shares.
#include "MouseEditSupport.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aArtProvider.h>
#include <derav2a/canvas/src/drawtools/d2aDrawRectangleTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawWirePolylineLTool.h>
#include <derav2a/canvas/src/edit/d2aMultiEditTool.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/mastertool/d2aGraphicsMasterTool.h>
#include <derav2a/canvas/src/mastertool/d2aMasterDrawSelectFirst.h>
#include <derav2a/canvas/src/mastertool/d2aMasterDrawZoomFirst.h>
#include <derav2a/canvas/src/mastertool/d2aMasterSingleClick.h>
#include <derav2a/canvas/src/mastertool/d2aMasterTagGroups.h>
#include <derav2a/canvas/src/mastertool/d2aMasterTagGroups3.h>
#include <derav2a/canvas/src/mastertool/d2aSimpleEditPolygonTool.h>
#include <derav2a/canvas/src/mastertool/d2aSubDrawMasterTool.h>
#include <derav2a/canvas/src/sttool/d2aZoomTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragMultiTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragTool.h>
#include <derav2a/canvas/src/sttool2/d2aSelectTool.h>

#include <wx/menu.h>

using mouseedit::EditToolFixture;
using mouseedit::PinOf;

namespace
{

// The master tool is made on the first call of Master() and not in the constructor. Pushing it
// clears the selection, so a test that needs selected objects calls Master() first and selects
// afterwards.
class MasterTool : public EditToolFixture
{
protected:
    d2aMasterTagGroups3* Master()
    {
        // Later calls return the same tool; pushing again would clear the selection in the middle
        // of a test.
        if (!m_master) {
            m_master = new d2aMasterTagGroups3(Contr());
            Contr()->SetTopTool(m_master.Get());
            Push(m_master.Get());
        }
        return m_master.Get();
    }
    d2aBaseTool* First() const { return Contr()->GetFirstTool(); }
    // The master tool decides on a hover at the point.
    void HoverAt(double x, double y, int modifiers = 0)
    {
        // Without the tool on the stack the motion would reach nobody, so it is made sure of here.
        Master();
        Kit().Move(x, y, modifiers);
    }
    // One row of a hover table: where, with which modifiers, and what the
    // tool decides (the hit object is checked when given).
    struct Hover {
        double x, y;
        int modifiers;
        int mode;
        int cursor;
        const char* hint;
        // Left null, the object is not compared, which is not the same as expecting no hit.
        d2aCanvasObject* hit = nullptr;
    };
    // Each row is a fresh hover and all its results are read from the tool afterwards. The hint is
    // checked twice, in the tool and in the controller's status field 3, where it must arrive as
    // well.
    void ExpectHovers(std::initializer_list<Hover> rows)
    {
        for (const Hover& row : rows) {
            // Names the failing row by its hint, as a line number inside the loop could not tell
            // the rows apart.
            SCOPED_TRACE(row.hint);
            HoverAt(row.x, row.y, row.modifiers);
            EXPECT_EQ(Master()->GetDecision(), row.mode);
            EXPECT_EQ(Master()->GetCursorId(), row.cursor);
            EXPECT_EQ(Master()->GetHint(), row.hint);
            EXPECT_EQ(Contr()->GetStatusField(3), row.hint);
            if (row.hit) {
                EXPECT_EQ(Master()->GetHitObject(), row.hit);
            }
        }
    }
    d2aSmrtPtr<d2aMasterTagGroups3> m_master;
};

using Base = d2aMasterDrawBase;

} // namespace

TEST_F(MasterTool, TheHoverDecidesModeCursorAndHint)
{
    d2aRect* free = AddRect("free", 0, 0, 40, 40);
    d2aRect* chosen = AddRect("chosen", 100, 0, 40, 40);
    // A pushed tool starts with the selection cleared.
    Master();
    chosen->SetSelected(true);
    d2aRect* fixed = AddRect("fixed", 200, 0, 40, 40);
    // An object that cannot be dragged is still offered for selection and for editing, with a hint
    // that says so.
    fixed->SetDraggable(false);
    AddRect("pinned", 0, 100, 40, 40, {{"p", {40, 20}}});
    Kit().Idle();
    // The pin row aims at (40, 120): the rectangle stands at (0, 100) and its pin at (40, 20)
    // within it. The row with Control and Shift together shows that Control wins over the selected
    // object: it is copied, not taken out of the selection.
    ExpectHovers({
        {300, 250, 0, Base::ModeSelect, d2aCURSOR_ARROW, "click on object, drag rectangle to select objects",
         nullptr},
        {20, 20, 0, Base::ModeSelect, d2aCURSOR_SELECT, "click to select object, double click to edit", free},
        {120, 20, 0, Base::ModeDragSelection, d2aCURSOR_DRAG,
         "drag to move selected objects, double click to edit", chosen},
        {120, 20, wxMOD_CONTROL | wxMOD_SHIFT, Base::ModeCopySelection, d2aCURSOR_COPY,
         "drag to copy selected objects", chosen},
        {220, 20, 0, Base::ModeSelect, d2aCURSOR_SELECT, "can not drag this object, double click to edit",
         fixed},
        {20, 20, wxMOD_SHIFT, Base::ModeSelect, d2aCURSOR_SELECT, "click to select, double click to edit",
         free},
        {300, 250, wxMOD_SHIFT, Base::ModeSelect, d2aCURSOR_ARROW,
         "click on object or drag rectangle to select extra objects", nullptr},
        {40, 120, 0, Base::ModeWire, d2aCURSOR_WIRESTART, "draw a wire from this pin", nullptr},
    });
}

// The mouse moves 4 in x and 4 in y, about 5.7 in a straight line, and it is still a click. The
// limit of five therefore does not go by the straight distance.
TEST_F(MasterTool, APressBelowFivePixelsIsAClickThatKeepsTheSelectionOfThePress)
{
    d2aRect* rect = AddRect("r", 50, 50);
    HoverAt(60, 60);
    const std::size_t cursors = Cursors();
    Kit().Press(60, 60);
    // Selection happens at the press already; the release of a click must not toggle it a second
    // time.
    EXPECT_TRUE(rect->GetSelected());
    Kit().Move(64, 64);
    EXPECT_EQ(First(), Master());
    Kit().Release(64, 64);
    EXPECT_TRUE(rect->GetSelected());
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(50, 50));
    EXPECT_TRUE(History().empty());
    // Every cursor pushed for the hover or the press has to be popped again, so the count equals
    // the one taken before.
    EXPECT_EQ(Cursors(), cursors);
}

// The press alone leaves the master in charge. The first motion that reaches the limit hands over
// to a d2aDragTool, which takes itself off the stack at the release.
TEST_F(MasterTool, ADragOfFivePixelsMovesTheObjectThroughAPoppedOneShotTool)
{
    d2aRect* rect = AddRect("r", 50, 50);
    HoverAt(60, 60);
    const std::size_t cursors = Cursors();
    Kit().Press(60, 60);
    Kit().Move(65, 60);
    // The drag tool took over and got the motion.
    EXPECT_TRUE(wxDynamicCast(First(), d2aDragTool));
    Kit().Move(80, 70);
    Kit().Release(80, 70);
    // The shift counts from the pressed point: (80,70) minus (60,60) is (20,10), so (50,50)
    // becomes (70,60). The first five units, spent before the drag tool existed, are not lost.
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(70, 60));
    EXPECT_EQ(History(), std::vector<wxString>{"Move object"});
    EXPECT_EQ(First(), Master());
    // The master was inactive while the drag tool was on top and must be active again, or it would
    // ignore the next hover.
    EXPECT_TRUE(Master()->GetActive());
    EXPECT_EQ(Cursors(), cursors);
}

// With Shift a press toggles at once. If the press turns into a drag, that toggle is taken back,
// because otherwise the object under the mouse would leave the selection just as the user starts
// to move it.
TEST_F(MasterTool, ShiftClickDeselectsAndADragAfterItGivesThePressStateBack)
{
    d2aRect* a = AddRect("a", 0, 0);
    d2aRect* b = AddRect("b", 100, 0);
    Master();
    a->SetSelected(true);
    b->SetSelected(true);
    HoverAt(110, 10, wxMOD_SHIFT);
    Kit().Click(110, 10, wxMOUSE_BTN_LEFT, wxMOD_SHIFT);
    EXPECT_FALSE(b->GetSelected());
    EXPECT_TRUE(a->GetSelected());

    HoverAt(10, 10, wxMOD_SHIFT);
    Kit().Press(10, 10, wxMOUSE_BTN_LEFT, wxMOD_SHIFT);
    // The state right after the press: the toggle has been done and the drag has not begun.
    EXPECT_FALSE(a->GetSelected());
    Kit().Move(30, 10, wxMOD_SHIFT);
    EXPECT_TRUE(a->GetSelected());
    Kit().Release(30, 10, wxMOUSE_BTN_LEFT, wxMOD_SHIFT);
}

TEST_F(MasterTool, InWireModeAPressSelectsWithoutToggling)
{
    d2aRect* rect = AddRect("r", 50, 50);
    Master();
    Kit().Key('W');
    EXPECT_TRUE(Master()->GetWireEditMode());
    EXPECT_EQ(Master()->GetToolName(), "Edit Mode Tag Groups Wires");
    // Two rounds are needed: the first click would select in either mode, and only the second
    // tells selecting from toggling.
    for (int i = 0; i < 2; ++i) {
        HoverAt(60, 60);
        Kit().Click(60, 60);
        EXPECT_TRUE(rect->GetSelected());
    }
    Kit().Key('W');
    // The object is still selected from the loop, so with wire mode off the same click now
    // deselects it.
    EXPECT_FALSE(Master()->GetWireEditMode());
    HoverAt(60, 60);
    Kit().Click(60, 60);
    EXPECT_FALSE(rect->GetSelected());
}

TEST_F(MasterTool, WithAModifierWDoesNotToggleWireMode)
{
    Master();
    // A PC keyboard's Meta is its Alt.
    for (int modifiers : {wxMOD_CONTROL, wxMOD_SHIFT, wxMOD_ALT}) {
        Kit().Key('W', modifiers);
        // Checked inside the loop, since two wrong toggles in a row would cancel out and go unseen
        // at the end.
        EXPECT_FALSE(Master()->GetWireEditMode()) << modifiers;
    }
}

// A click with no drag is enough: after the release the wire tool is first on the stack and busy
// with a wire begun at the pin at (20, 10). As a one-shot tool it gives way to the master when it
// is done.
TEST_F(MasterTool, AClickOnAPinStartsAWireThere)
{
    AddRect("a", 0, 0, 20, 20, {{"p", {20, 10}}});
    HoverAt(20, 10);
    ASSERT_EQ(Master()->GetDecision(), Base::ModeWire);
    Kit().Click(20, 10);
    auto* wireTool = wxDynamicCast(First(), d2aDrawWirePolylineLTool);
    ASSERT_TRUE(wireTool);
    EXPECT_TRUE(wireTool->GetBusy());
    EXPECT_TRUE(wireTool->GetOneShot());
    // The wire is still being drawn, so it is broken off before the fixture goes away.
    Kit().Key(WXK_ESCAPE);
}

// A press on empty space starts a band, and the drag from (10,10) to (150,150) encloses the
// rectangle, which is selected at the release.
TEST_F(MasterTool, AnEmptyPressPushesABandSelectionAndTheRightButtonAZoom)
{
    d2aRect* rect = AddRect("r", 50, 50);
    HoverAt(10, 10);
    Kit().Drag(10, 10, 150, 150);
    EXPECT_TRUE(rect->GetSelected());
    EXPECT_EQ(First(), Master());

    // The right button can pan as well; with that off, its press pushes a one-shot zoom tool.
    Contr()->SetRightButtonPanning(false);
    Kit().Press(200, 200, wxMOUSE_BTN_RIGHT);
    EXPECT_TRUE(wxDynamicCast(First(), d2aZoomTool));
    EXPECT_TRUE(First()->GetOneShot());
}

// R and T change the habitat's connection generator and not the master, so their effect holds for
// whatever tool draws or drags next.
TEST_F(MasterTool, TheSharedKeys)
{
    d2aConnectionGenerator* generator = Habitat()->GetConnectionGenerator();
    Master();
    const int method = generator->GetRouteMethod();
    Kit().Key('R');
    EXPECT_NE(generator->GetRouteMethod(), method);
    const bool reroute = generator->GetRerouteWhileDragging();
    Kit().Key('T');
    EXPECT_NE(generator->GetRerouteWhileDragging(), reroute);

    // P and O act only while held. The key-up has to clear the flag, or later hovers would go on
    // looking for vertices or pins to move.
    Kit().KeyDown('P');
    EXPECT_TRUE(Master()->GetVertexKeyDown());
    Kit().KeyUp('P');
    EXPECT_FALSE(Master()->GetVertexKeyDown());
    Kit().KeyDown('O');
    EXPECT_TRUE(Master()->GetMovePinKeyDown());
    Kit().KeyUp('O');
    EXPECT_FALSE(Master()->GetMovePinKeyDown());

    // Space makes any press a zoom.
    Kit().KeyDown(WXK_SPACE);
    // Decided at the key press itself, without any mouse motion.
    EXPECT_EQ(Master()->GetDecision(), Base::ModeZoom);
    Kit().KeyUp(WXK_SPACE);

    // The plain key Z starts a zoom, but with Control it belongs to undo and must not push the
    // zoom tool.
    Kit().Key('Z', wxMOD_CONTROL);
    EXPECT_EQ(First(), Master());
    Kit().Key('Z');
    EXPECT_TRUE(wxDynamicCast(First(), d2aZoomTool));
}

TEST_F(MasterTool, KeypadZoomOnlyWithoutModifiers)
{
    Master();
    // The world point under one fixed screen point serves as a probe: it stays the same as long as
    // the view is not zoomed, and changes with the first step of zoom.
    const wxPoint2DDouble before = Kit().ToWorld(wxPoint(400, 300));
    Kit().Key(WXK_NUMPAD_ADD, wxMOD_SHIFT);
    EXPECT_EQ(Kit().ToWorld(wxPoint(400, 300)), before);
    Kit().Key(WXK_NUMPAD_ADD);
    EXPECT_NE(Kit().ToWorld(wxPoint(400, 300)), before);
}

// The mouse is parked on empty space, so the arrow key acts on the selection and not on an object
// under the mouse. Shift does not block the key: x grows and y stays at 50. The size of the step
// is left open.
TEST_F(MasterTool, AnArrowKeyDragsTheSelectionByOneStepEvenWithModifiers)
{
    d2aRect* rect = AddRect("r", 50, 50);
    HoverAt(300, 250);
    rect->SetSelected(true);
    Kit().Key(WXK_RIGHT, wxMOD_SHIFT);
    EXPECT_GT(rect->GetPosition().m_x, 50);
    EXPECT_EQ(rect->GetPosition().m_y, 50);
}

// Two reasons can stop an arrow key, an object that is not draggable and a drawing that may not be
// edited. In both cases no drag tool may stay on the stack, since it would then swallow the hovers
// meant for the master.
TEST_F(MasterTool, AnArrowKeyThatCannotMoveTheSelectionLeavesTheMouseToTheMaster)
{
    d2aRect* fixed = AddRect("fixed", 50, 50);
    fixed->SetDraggable(false);
    HoverAt(300, 250);
    fixed->SetSelected(true);
    Kit().Key(WXK_RIGHT);
    EXPECT_EQ(fixed->GetPosition(), wxPoint2DDouble(50, 50));
    EXPECT_EQ(First(), Master());
    // The hover over the object still decides.
    HoverAt(60, 60);
    // The hint proves that the motion reached the master after the key, and not a leftover tool.
    EXPECT_EQ(Master()->GetHint(), "can not drag this object, double click to edit");

    fixed->SetDraggable(true);
    Drawing()->SetMayEdit(false);
    // Has to exist before the key is sent, as it catches just what is logged during its lifetime.
    pelkotest::LogCapture log;
    Kit().Key(WXK_RIGHT);
    EXPECT_TRUE(log.Contains("You may not edit this drawing"));
    EXPECT_EQ(fixed->GetPosition(), wxPoint2DDouble(50, 50));
    EXPECT_EQ(First(), Master());
    HoverAt(300, 250);
    EXPECT_EQ(Master()->GetHint(), "click on object, drag rectangle to select objects");
}

TEST_F(MasterTool, DeleteAndRotateWorkOnTheSelectionAsOneStepEach)
{
    d2aRect* keep = AddRect("keep", 0, 0);
    d2aRect* gone = AddRect("gone", 100, 0);
    Master();
    // Nothing is selected yet, so both rectangles must survive.
    Kit().Key(WXK_DELETE);
    EXPECT_EQ(Shapes().size(), 2u);
    gone->SetSelected(true);
    // Rotate reports whether there was something to turn, which the last call below uses with an
    // empty selection.
    EXPECT_TRUE(Master()->Rotate(true));
    Kit().Key(WXK_DELETE);
    EXPECT_EQ(Shapes(), std::vector<d2aCanvasObject*>{keep});
    EXPECT_EQ(History().size(), 3u);
    // Without a selection there is nothing to turn.
    EXPECT_FALSE(Master()->Rotate(true));
}

// Escape goes to the tool on top of the stack. The zoom tool ends and comes off, and the master
// below it is first again without being pushed anew.
TEST_F(MasterTool, EscapeStopsTheTopToolAndTheMasterComesBack)
{
    Master();
    Kit().Key('Z');
    ASSERT_TRUE(wxDynamicCast(First(), d2aZoomTool));
    Kit().Key(WXK_ESCAPE);
    EXPECT_EQ(First(), Master());
}

namespace
{

// A wire from a's pin right, down and right to b's pin.
class MasterOnWire : public MasterTool
{
protected:
    // The first and last points of the wire are exactly where the pins are: (0,0) + (20,10) and
    // (200,100) + (0,10) = (200,110). Indexes 0 to 3 in the tests below count these four points,
    // and the edges are numbered by their first point.
    MasterOnWire()
    {
        a = AddRect("a", 0, 0, 20, 20, {{"p", {20, 10}}});
        b = AddRect("b", 200, 100, 20, 20, {{"p", {0, 10}}});
        wire = AddWire(PinOf(a, "p"), PinOf(b, "p"), {{20, 10}, {100, 10}, {100, 110}, {200, 110}});
        Master();
    }
    // A single string for all vertices, so that a failed comparison shows the whole wire.
    std::string Vertices() const { return mouseedit::Points(*wire); }
    d2aRect* a = nullptr;
    d2aRect* b = nullptr;
    d2aWirePolylineL* wire = nullptr;
};

} // namespace

// On an edge Alt changes the mode from inserting a vertex to moving the edge, in the direction its
// orientation allows. On a vertex the mode and the cursor stay the same with Alt and just the hint
// differs, so a test of the mode alone would miss it.
TEST_F(MasterOnWire, TheHoverOverAWireDecidesByPartAndAlt)
{
    ExpectHovers({
        {60, 10, 0, Base::ModeInsertSegment, d2aCURSOR_INSERTSEGMENT, "drag to insert vertex on the wire",
         wire},
        {60, 10, wxMOD_ALT, Base::ModeDragHorizontalSegment, d2aCURSOR_DRAGSEGMENT_HORIZONTAL,
         "drag to move segment of the wire", wire},
        {100, 60, wxMOD_ALT, Base::ModeDragVerticalSegment, d2aCURSOR_DRAGSEGMENT_VERTICAL,
         "drag to move segment of the wire", wire},
        {100, 10, 0, Base::ModeDragVertex, d2aCURSOR_DRAGVERTEX, "drag to move vertex on the wire", wire},
        {100, 10, wxMOD_ALT, Base::ModeDragVertex, d2aCURSOR_DRAGVERTEX, "click to remove vertex from wire",
         wire},
    });
}

// The new vertex goes between the ends of the edge that was hit: dragging (60,10) to (60,40) puts
// 60,40 after 20,10 and leaves the other points alone.
TEST_F(MasterOnWire, DraggingASegmentInsertsAVertexAsOneStepAndPopsTheTool)
{
    HoverAt(60, 10);
    const std::string before = Vertices();
    const std::size_t cursors = Cursors();
    Kit().Drag(60, 10, 60, 40);
    EXPECT_EQ(First(), Master());
    EXPECT_EQ(Vertices(), "20,10 60,40 100,10 100,110 200,110");
    EXPECT_EQ(History(), std::vector<wxString>{"Edit polygon"});
    EXPECT_EQ(Cursors(), cursors);
    // Mouse events of the part must be on again once the edit tool is gone; if they stayed off,
    // objects would no longer react to the mouse.
    EXPECT_TRUE(Kit().Part()->GetMouseEvents());
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(Vertices(), before);
}

TEST_F(MasterOnWire, AWireEndDraggedOntoAPinIsConnectedThereInTheSameStep)
{
    // Puts the target pin at (300, 200), which is (300, 190) plus (0, 10).
    d2aRect* c = AddRect("c", 300, 190, 20, 20, {{"p", {0, 10}}});
    d2aPin* target = PinOf(c, "p");
    d2aPin* end = PinOf(wire, "end");
    ASSERT_TRUE(end && target);
    // As the master pushes it for the vertex under the mouse.
    Push(new d2aSimpleEditPolygonTool(Contr(), wire, 3, 0))->SetOneShot(true);
    Kit().Drag(200, 110, 300, 200);
    EXPECT_EQ(First(), Master());
    EXPECT_EQ(Vertices(), "20,10 100,10 100,110 300,200");
    // IsConnectedTo returns the pin it is connected to, or null. The connection is made in the
    // same command as the move, which is why a single Undo below removes both.
    EXPECT_EQ(end->IsConnectedTo(target), target);
    EXPECT_EQ(History(), std::vector<wxString>{"Edit polygon"});
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(end->IsConnectedTo(target), nullptr);
}

// Escape before the button comes up ends the drag where it got to, for a
// vertex, an edge and an inserted vertex: the drawing and its one step of
// history agree, and the release that follows changes nothing more.
TEST_F(MasterOnWire, EscapeDuringADragKeepsTheVertexWhereItWasDragged)
{
    // The index and the mode go straight to the tool: 0 drags a vertex, 1 an edge and 2 inserts a
    // vertex. The edge case moves both ends of edge 1 by 30, from x 100 to 130.
    struct Case {
        const char* name;
        int index, mode;
        double fromX, fromY, toX, toY;
        const char* dragged;
    } const cases[] = {
        {"vertex", 1, 0, 100, 10, 140, 10, "20,10 140,10 100,110 200,110"},
        {"edge", 1, 1, 100, 60, 130, 60, "20,10 130,10 130,110 200,110"},
        {"inserted vertex", 0, 2, 60, 10, 60, 40, "20,10 60,40 100,10 100,110 200,110"},
    };
    const std::string before = Vertices();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case expects exactly one entry in the history, so the steps of the case before have
        // to go.
        Processor()->ClearCommands();
        Push(new d2aSimpleEditPolygonTool(Contr(), wire, c.index, c.mode))->SetOneShot(true);
        Kit().Press(c.fromX, c.fromY);
        // Goes through a halfway point, so that the final position must replace an intermediate
        // one and not add to it.
        Kit().Move((c.fromX + c.toX) / 2, (c.fromY + c.toY) / 2);
        Kit().Move(c.toX, c.toY);
        Kit().Key(WXK_ESCAPE);
        EXPECT_EQ(First(), Master());
        EXPECT_EQ(Vertices(), c.dragged);
        EXPECT_EQ(History(), std::vector<wxString>{"Edit polygon"});
        // The tool is already off the stack, so this release reaches the master with no press of
        // its own. It must neither move the wire nor add a second step.
        Kit().Release(c.toX, c.toY);
        EXPECT_EQ(Vertices(), c.dragged);
        EXPECT_EQ(History(), std::vector<wxString>{"Edit polygon"});
        ASSERT_TRUE(Processor()->Undo());
        EXPECT_EQ(Vertices(), before);
        ASSERT_TRUE(Processor()->Redo());
        EXPECT_EQ(Vertices(), c.dragged);
        // Gives the wire its first shape back, from which the next case starts.
        ASSERT_TRUE(Processor()->Undo());
    }
}

// The edge from (100,10) to (100,110) moves by 30 as a whole, so the neighbouring edges stay
// horizontal. The same drag without Alt would insert a vertex.
TEST_F(MasterOnWire, WithAltASegmentMovesWithBothItsEnds)
{
    HoverAt(100, 60, wxMOD_ALT);
    Kit().Drag(100, 60, 130, 60, 4, wxMOD_ALT);
    EXPECT_EQ(Vertices(), "20,10 130,10 130,110 200,110");
    EXPECT_EQ(First(), Master());
}

namespace
{

// One fixture for several master tool classes, so that the same gestures can be tried on each. As
// in MasterTool, the tool is made and pushed on first use, and a selection made before that would
// be lost.
template <class Master> class MasterVariant : public EditToolFixture
{
protected:
    Master* Tool()
    {
        if (!m_tool) {
            m_tool = new Master(Contr());
            Contr()->SetTopTool(m_tool.Get());
            Push(m_tool.Get());
        }
        return m_tool.Get();
    }
    d2aBaseTool* First() const { return Contr()->GetFirstTool(); }
    // A rectangle on which no wire-start pins are made, so that a hover
    // over it offers the object, not a wire.
    d2aRect* AddBlock(const wxString& name, double x, double y)
    {
        d2aRect* rect = AddRect(name, x, y);
        rect->SetGeneratePins(false);
        return rect;
    }
    // A wire from a's pin right, down and right to b's pin.
    d2aWirePolylineL* AddBentWire()
    {
        d2aRect* a = AddRect("a", 0, 0, 20, 20, {{"p", {20, 10}}});
        d2aRect* b = AddRect("b", 200, 100, 20, 20, {{"p", {0, 10}}});
        return AddWire(PinOf(a, "p"), PinOf(b, "p"), {{20, 10}, {100, 10}, {100, 110}, {200, 110}});
    }
    d2aSmrtPtr<Master> m_tool;
};

using GraphicsMaster = MasterVariant<d2aGraphicsMasterTool>;
using PlainTagGroups = MasterVariant<d2aMasterTagGroups>;
using SelectFirst = MasterVariant<d2aMasterDrawSelectFirst>;
using SingleClick = MasterVariant<d2aMasterSingleClick>;
using SubDrawMaster = MasterVariant<d2aSubDrawMasterTool>;
using ZoomFirst = MasterVariant<d2aMasterDrawZoomFirst>;

} // namespace

// This tool shows no cursor of its own on empty space, hence the id 0, where the tag-group tool
// shows an arrow. The band tool it pushes must take over the master's selection fill and stroke,
// or the band would be drawn in another style.
TEST_F(SelectFirst, EmptySpaceOffersABandSelectionInTheSelectionStyle)
{
    Tool();
    Kit().Move(200, 200);
    EXPECT_EQ(Tool()->GetDecision(), Base::ModeSelect);
    EXPECT_EQ(Tool()->GetCursorId(), 0);
    Kit().Press(200, 200);
    auto* select = wxDynamicCast(First(), d2aSelectTool);
    ASSERT_TRUE(select);
    EXPECT_TRUE(select->GetOneShot());
    EXPECT_TRUE(select->GetFill().IsSameAs(Tool()->GetSelectFill()));
    EXPECT_TRUE(select->GetStroke().IsSameAs(Tool()->GetSelectStroke()));
    // A press and release on the spot is an empty band: the one-shot tool still has to leave the
    // stack.
    Kit().Release(200, 200);
    EXPECT_EQ(First(), Tool());
}

// The block under the mouse makes no difference while Space is held. Letting the key go does not
// decide the hover again, so the press that follows without a motion is still a zoom.
TEST_F(SelectFirst, SpaceMakesEveryPressAZoomAndItsReleaseKeepsIt)
{
    AddBlock("r", 50, 50);
    Tool();
    Kit().KeyDown(WXK_SPACE);
    Kit().Move(60, 60);
    EXPECT_EQ(Tool()->GetDecision(), Base::ModeZoom);
    EXPECT_EQ(Tool()->GetCursorId(), d2aCURSOR_ZOOM);
    Kit().KeyUp(WXK_SPACE);
    EXPECT_EQ(Tool()->GetDecision(), Base::ModeZoom);
    Kit().Press(60, 60);
    EXPECT_TRUE(wxDynamicCast(First(), d2aZoomTool));
}

// At one and the same point the held key decides: the pin at (20, 10) offers a wire, but with O
// down it offers to be moved. The hover is repeated after each key, as the decision is read after
// a motion.
TEST_F(SelectFirst, HeldKeysChooseWireVerticesAndPinMoves)
{
    d2aWirePolylineL* wire = AddBentWire();
    Tool();
    Kit().Move(20, 10);
    EXPECT_EQ(Tool()->GetDecision(), Base::ModeWire);
    Kit().KeyDown('O');
    Kit().Move(20, 10);
    EXPECT_EQ(Tool()->GetDecision(), Base::ModeMovePin);
    EXPECT_EQ(Tool()->GetCursorId(), d2aCURSOR_DRAG);
    Kit().KeyUp('O');
    Kit().KeyDown('P');
    // The bend, the horizontal edge and the vertical edge of the wire, each hit away from the
    // other two. With P held an edge is moved as a whole and no vertex is inserted.
    const std::pair<wxPoint2DDouble, int> parts[] = {{{100, 10}, Base::ModeDragVertex},
                                                     {{60, 10}, Base::ModeDragHorizontalSegment},
                                                     {{100, 60}, Base::ModeDragVerticalSegment}};
    for (const auto& [at, mode] : parts) {
        Kit().Move(at.m_x, at.m_y);
        EXPECT_EQ(Tool()->GetDecision(), mode) << at.m_x << "," << at.m_y;
        EXPECT_EQ(Tool()->GetHitObject(), wire);
    }
    Kit().KeyUp('P');
}

// The edit tool stays on top after the double click and works on the object that was hit, while
// the master below keeps ModeEdit as its last decision.
TEST_F(SelectFirst, ADoubleClickEditsTheObject)
{
    d2aRect* rect = AddBlock("r", 50, 50);
    Tool();
    Kit().Move(60, 60);
    Kit().DoubleClick(60, 60);
    auto* edit = wxDynamicCast(First(), d2aObjectEditTool);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->GetTargetObject(), rect);
    EXPECT_EQ(Tool()->GetDecision(), Base::ModeEdit);
}

TEST_F(SelectFirst, ADoubleClickWithSeveralSelectedEditsThemTogether)
{
    d2aRect* a = AddBlock("a", 50, 50);
    d2aRect* b = AddBlock("b", 150, 50);
    Tool();
    // Selected after Tool() has pushed the master, since the push clears the selection. With two
    // objects selected, a double click on one of them opens the tool for several objects.
    a->SetSelected(true);
    b->SetSelected(true);
    Kit().Move(60, 60);
    Kit().DoubleClick(60, 60);
    EXPECT_TRUE(wxDynamicCast(First(), d2aMultiEditTool));
    EXPECT_EQ(Tool()->GetDecision(), Base::ModeMultiEdit);
}

// An object that cannot be selected is passed over as if it were not there:
// the double click finds nothing to edit, or the object below it.
TEST_F(SelectFirst, AnObjectThatCannotBeSelectedIsNeitherOfferedNorEdited)
{
    d2aRect* fixed = AddBlock("fixed", 50, 50);
    fixed->SetSelectable(false);
    d2aRect* below = AddBlock("below", 150, 50);
    // Same place as the block before but added later, so it lies on top and would be hit first if
    // it could be selected.
    d2aRect* cover = AddBlock("cover", 150, 50);
    cover->SetSelectable(false);
    Tool();
    Kit().Move(60, 60);
    // No hit object and cursor id 0, just as on empty space.
    EXPECT_EQ(Tool()->GetHitObject(), nullptr);
    EXPECT_EQ(Tool()->GetCursorId(), 0);
    Kit().DoubleClick(60, 60);
    EXPECT_FALSE(wxDynamicCast(First(), d2aObjectEditTool));
    EXPECT_NE(Tool()->GetDecision(), Base::ModeEdit);

    Kit().Move(160, 60);
    Kit().DoubleClick(160, 60);
    auto* edit = wxDynamicCast(First(), d2aObjectEditTool);
    ASSERT_TRUE(edit);
    // The hit test goes on below the cover instead of stopping there.
    EXPECT_EQ(edit->GetTargetObject(), below);
}

// A click on the fixed block has the effect of a click on empty space: the selection made
// elsewhere is cleared. The block itself must not become selected by it either.
TEST_F(ZoomFirst, AClickOnAnObjectThatCannotBeSelectedDeselectsAll)
{
    d2aRect* fixed = AddBlock("fixed", 50, 50);
    fixed->SetSelectable(false);
    d2aRect* chosen = AddBlock("chosen", 250, 50);
    d2aRect* below = AddBlock("below", 150, 50);
    d2aRect* cover = AddBlock("cover", 150, 50);
    cover->SetSelectable(false);
    Tool();
    chosen->SetSelected(true);
    Kit().Move(60, 60);
    EXPECT_EQ(Tool()->GetHitObject(), nullptr);
    Kit().Click(60, 60);
    EXPECT_FALSE(chosen->GetSelected());
    EXPECT_FALSE(fixed->GetSelected());

    // The click reaches the object below the one that cannot be selected.
    Kit().Move(160, 60);
    EXPECT_EQ(Tool()->GetHitObject(), below);
    Kit().Click(160, 60);
    EXPECT_TRUE(below->GetSelected());
    EXPECT_FALSE(cover->GetSelected());
}

// In this tool a drag on an unselected object spans a zoom window; an object moves by dragging
// only when it is selected. Moving 4 on both axes is still a click, so it selects and leaves the
// zoom stack empty.
TEST_F(ZoomFirst, ADragOfFivePixelsSpansAZoomAndShorterIsAClick)
{
    d2aRect* rect = AddBlock("r", 50, 50);
    Tool();
    Kit().Move(60, 60);
    Kit().Drag(60, 60, 64, 64, 1);
    EXPECT_TRUE(rect->GetSelected());
    EXPECT_TRUE(Contr()->GetZoomStack().empty());
    // Clicked again it goes; a click on empty space clears all.
    Kit().Move(60, 60);
    Kit().Click(60, 60);
    EXPECT_FALSE(rect->GetSelected());
    rect->SetSelected(true);
    Kit().Move(300, 250);
    Kit().Click(300, 250);
    EXPECT_FALSE(rect->GetSelected());

    const wxPoint2DDouble before = Kit().ToWorld(wxPoint(0, 0));
    Kit().Move(200, 100);
    // Five in x is enough to make it a drag. The zoom then leaves one entry on the stack, and the
    // world point at the screen's corner has changed.
    Kit().Drag(200, 100, 205, 150, 2);
    EXPECT_EQ(Contr()->GetZoomStack().size(), 1u);
    EXPECT_NE(Kit().ToWorld(wxPoint(0, 0)), before);
    // The tool spans the zoom itself and pushes no other tool, so it has to end its own busy state
    // at the release.
    EXPECT_FALSE(Tool()->GetBusy());
    EXPECT_EQ(First(), Tool());
}

// Shift turns the window into a selection: the one from (40,40) to (100,100) holds the block at
// (50,50) and not the one at x 200.
TEST_F(ZoomFirst, ShiftDragSelectsInAWindowAsOneStep)
{
    d2aRect* inside = AddBlock("in", 50, 50);
    d2aRect* outside = AddBlock("out", 200, 50);
    Tool();
    Kit().Move(40, 40, wxMOD_SHIFT);
    Kit().Drag(40, 40, 100, 100, 4, wxMOD_SHIFT);
    EXPECT_TRUE(inside->GetSelected());
    EXPECT_FALSE(outside->GetSelected());
    EXPECT_FALSE(Tool()->GetBusy());
    // The rectangle drawn while dragging must not stay behind among the shapes of the drawing.
    EXPECT_EQ(Shapes().size(), 2u);
}

// Because the object is selected, the drag moves it and does not zoom. From the pressed point
// (60,60) to (90,60) is 30, so x goes from 50 to 80.
TEST_F(ZoomFirst, ADragOnTheSelectionMovesItFromThePressedPoint)
{
    d2aRect* rect = AddBlock("r", 50, 50);
    Tool();
    rect->SetSelected(true);
    Kit().Move(60, 60);
    EXPECT_EQ(Tool()->GetDecision(), Base::ModeDragSelection);
    Kit().Drag(60, 60, 90, 60);
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(80, 50));
    EXPECT_EQ(First(), Tool());
}

TEST_F(SingleClick, ItsHintsAndAnEditThatKeepsTheSelectionAsItIs)
{
    d2aRect* rect = AddBlock("r", 50, 50);
    Tool();
    Kit().Move(300, 250);
    EXPECT_EQ(Tool()->GetHint(), "move to object and click to select");
    Kit().Move(60, 60);
    EXPECT_EQ(Tool()->GetHint(), "click to select or deselect");
    // Called directly, with no click before it, so nothing but PushEditTool could have changed the
    // selection; the object stays unselected although it is being edited.
    Tool()->PushEditTool(rect);
    auto* edit = wxDynamicCast(First(), d2aObjectEditTool);
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->GetOneShot());
    EXPECT_EQ(edit->GetTargetObject(), rect);
    EXPECT_FALSE(rect->GetSelected());
}

TEST_F(SubDrawMaster, MadeByNameItTakesHoverAndPressesWithoutEffect)
{
    d2aRect* rect = AddBlock("r", 50, 50);
    // A tool made by name gets no controller as an argument. It takes the one of the active
    // drawing part, which must therefore be set before the tool is created.
    d2aCanvasGlobals->SetActiveDrawingPart(Kit().Part());
    d2aSmrtPtr<d2aSubDrawMasterTool> byName =
        wxDynamicCast(wxCreateDynamicObject("d2aSubDrawMasterTool"), d2aSubDrawMasterTool);
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->GetToolController(), Contr());
    ASSERT_TRUE(byName->GetToolMenu());
    // The three entries after the tool base's own.
    EXPECT_GE(byName->GetToolMenu()->GetMenuItemCount(), 3u);
    EXPECT_TRUE(byName->GetToolMenu()->FindItem(d2aSubDrawMasterTool_Drag));
    EXPECT_TRUE(byName->GetToolMenu()->FindItem(d2aSubDrawMasterTool_Edit));
    EXPECT_TRUE(byName->GetToolMenu()->FindItem(d2aSubDrawMasterTool_DrawRectangle));
    // The tool brings a rectangle tool of its own, which is set to draw its tool objects.
    ASSERT_TRUE(byName->GetRectangleTool());
    EXPECT_TRUE(byName->GetRectangleTool()->GetRenderToolObjects());

    Tool();
    Kit().Move(60, 60);
    // The motion counts as handled although the tool decides nothing, so it goes no further. The
    // click likewise neither selects the block nor leaves a step in the history.
    EXPECT_TRUE(Kit().LastProcessed());
    Kit().Click(60, 60);
    EXPECT_FALSE(rect->GetSelected());
    EXPECT_EQ(First(), Tool());
    EXPECT_TRUE(History().empty());
}

// Unlike the tag-group tool, this one offers to drag an object that is not selected. Control turns
// each drag into a copy, and an object that is not draggable can only be selected.
TEST_F(GraphicsMaster, TheHoverOffersDragCopyOrSelection)
{
    d2aRect* free = AddBlock("free", 0, 0);
    d2aRect* chosen = AddBlock("chosen", 100, 0);
    d2aRect* fixed = AddBlock("fixed", 200, 0);
    fixed->SetDraggable(false);
    Tool();
    chosen->SetSelected(true);
    const struct {
        double x;
        int modifiers;
        int mode;
        int cursor;
        d2aCanvasObject* hit;
    } rows[] = {
        {10, 0, Base::ModeDrag, d2aCURSOR_DRAG, free},
        {10, wxMOD_CONTROL, Base::ModeCopy, d2aCURSOR_COPY, free},
        {110, 0, Base::ModeDragSelection, d2aCURSOR_DRAG, chosen},
        {110, wxMOD_CONTROL, Base::ModeCopySelection, d2aCURSOR_COPY, chosen},
        {210, 0, Base::ModeSelect, d2aCURSOR_SELECT, fixed},
        {300, 0, Base::ModeSelect, 0, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.x);
        Kit().Move(row.x, 10, row.modifiers);
        EXPECT_EQ(Tool()->GetDecision(), row.mode);
        EXPECT_EQ(Tool()->GetCursorId(), row.cursor);
        EXPECT_EQ(Tool()->GetHitObject(), row.hit);
    }
}

// Without Shift a click leaves its object as the only one selected, so selecting a drops b. The
// motion of 3 on each axis stays below the limit of five.
TEST_F(GraphicsMaster, AClickSelectsAloneAndADragOfFivePixelsMovesAsOneStep)
{
    d2aRect* a = AddBlock("a", 0, 0);
    d2aRect* b = AddBlock("b", 100, 0);
    Tool();
    b->SetSelected(true);
    const std::size_t cursors = Cursors();
    Kit().Move(10, 10);
    Kit().Press(10, 10);
    Kit().Move(13, 13);
    EXPECT_EQ(First(), Tool());
    Kit().Release(13, 13);
    EXPECT_TRUE(a->GetSelected());
    EXPECT_FALSE(b->GetSelected());
    EXPECT_TRUE(History().empty());

    Kit().Move(110, 10);
    // b is not selected at this point, and a is. The drag still moves the object under the mouse
    // and leaves a where it is: b goes by (30, 10) from (100, 0) to (130, 10).
    Kit().Drag(110, 10, 140, 20);
    EXPECT_EQ(b->GetPosition(), wxPoint2DDouble(130, 10));
    EXPECT_EQ(a->GetPosition(), wxPoint2DDouble(0, 0));
    EXPECT_EQ(History(), std::vector<wxString>{"Move object"});
    EXPECT_EQ(First(), Tool());
    EXPECT_EQ(Cursors(), cursors);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(b->GetPosition(), wxPoint2DDouble(100, 0));
}

// The point (20, 10) is exactly on the pin, where the wiring tools offer a wire. Here the
// rectangle that has the pin is offered for dragging.
TEST_F(GraphicsMaster, PinsStartNoWiresAndADoubleClickEdits)
{
    d2aRect* rect = AddRect("r", 0, 0, 20, 20, {{"p", {20, 10}}});
    Tool();
    Kit().Move(20, 10);
    EXPECT_EQ(Tool()->GetDecision(), Base::ModeDrag);
    EXPECT_EQ(Tool()->GetHitObject(), rect);
    Kit().DoubleClick(10, 10);
    auto* edit = wxDynamicCast(First(), d2aObjectEditTool);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->GetTargetObject(), rect);
}

TEST_F(PlainTagGroups, APinOffersAWireAndWireModeTheWiresVertices)
{
    d2aWirePolylineL* wire = AddBentWire();
    Tool();
    Kit().Move(20, 10);
    EXPECT_EQ(Tool()->GetDecision(), Base::ModeWire);
    EXPECT_EQ(Tool()->GetCursorId(), d2aCURSOR_WIRESTART);
    // Control passes the pin by: the object is copied.
    Kit().Move(20, 10, wxMOD_CONTROL);
    EXPECT_EQ(Tool()->GetDecision(), Base::ModeCopy);

    Kit().Move(100, 10);
    // Outside wire mode a bend of the wire gets no special treatment, which makes the change after
    // W visible.
    EXPECT_NE(Tool()->GetDecision(), Base::ModeDragVertex);
    Kit().KeyDown('W');
    EXPECT_TRUE(Tool()->GetWireEditMode());
    EXPECT_EQ(Tool()->GetToolName(), "Edit Mode Tag Groups Wires");
    // W decided the hover again where the mouse is.
    EXPECT_EQ(Tool()->GetDecision(), Base::ModeDragVertex);
    EXPECT_EQ(Tool()->GetHitObject(), wire);
    Kit().KeyUp('W');
    Kit().Move(100, 60);
    EXPECT_EQ(Tool()->GetDecision(), Base::ModeDragVerticalSegment);
    // In wire mode the edge moves without Alt. Both its ends go from x 100 to 130, as one step in
    // the history.
    Kit().Drag(100, 60, 130, 60);
    EXPECT_EQ(mouseedit::Points(*wire), "20,10 130,10 130,110 200,110");
    EXPECT_EQ(History(), std::vector<wxString>{"Edit polygon"});
    EXPECT_EQ(First(), Tool());
}

// A modifier pressed while the mouse rests must change the decision at once, or the cursor would
// show a drag while the next press makes a copy.
TEST_F(PlainTagGroups, ModifierKeysDecideTheHoverAgainAtOnce)
{
    AddBlock("r", 50, 50);
    Tool();
    Kit().Move(60, 60);
    EXPECT_EQ(Tool()->GetDecision(), Base::ModeDrag);
    Kit().KeyDown(WXK_CONTROL);
    EXPECT_EQ(Tool()->GetDecision(), Base::ModeCopy);
    // The event for letting Control go still carries the Control modifier here. The tool has to
    // look at the key as well, since the modifier alone would keep it at ModeCopy.
    Kit().KeyUp(WXK_CONTROL, wxMOD_CONTROL);
    EXPECT_EQ(Tool()->GetDecision(), Base::ModeDrag);
    Kit().KeyDown(WXK_SHIFT);
    EXPECT_EQ(Tool()->GetDecision(), Base::ModeSelect);
    // Inactive, the tool lets every key pass and decides nothing.
    Tool()->SetActive(false);
    Kit().KeyDown('W');
    EXPECT_FALSE(Tool()->GetWireEditMode());
}
