// Vertex editing of polygons: the handles of an edit copy in vertex mode,
// kept on their vertices, and the Tab key that switches the edit mode.
#include "EditTestSupport.h"

#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPinCommands.h>
#include <derav2a/canvas/d2aPolyHandleL.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aPolylineL.h>

#include "PinTestObjects.h"

#include <TestSupport.h>
#include <gtest/gtest.h>

#include <string>

using namespace canvastest;
using C = d2aCanvasObject;

namespace
{

// Fixture for the vertex editing tests. It adds a sample shape, a one-line text form of a copy's
// vertex handles and a way to send keys. Comparing the handle text checks the kind, position and
// order of the handles in one go.
class PolygonEditTest : public EditFixture
{
protected:
    // A square of side 10 whose third vertex is an arc.
    d2aPolygonL* Square()
    {
        auto* polygon = new d2aPolygonL();
        polygon->AddPoint(0, 0);
        polygon->AddPoint(10, 0);
        // The arc ends at (10,10) and passes through (12,5), so it takes the place of the straight
        // edge that leaves (10,0). It is one segment at index 2, though it has two points that can
        // be dragged.
        polygon->GetSegments()->push_back(new d2aArcSegment(10, 10, 12, 5));
        polygon->AddPoint(0, 10);
        Drawing()->Append(polygon);
        return polygon;
    }
    // Lists the vertex handles in child order. Each entry ends with a blank, the last one too, so
    // expected strings must end with one. A copy without children gives an empty string before its
    // child list is touched.
    static std::string Handles(const C* copy)
    {
        std::string text;
        if (!copy->HasChildren())
            return text;
        for (const d2aCanvasObjectPtr& child : *copy->GetChildObjectList()) {
            // Handles already marked for release do not count, and neither do children of other
            // classes, such as the rotate and skew handles of box mode.
            if (child->GetRelease() || !wxDynamicCast(child.Get(), d2aPolyHandleL))
                continue;
            const wxPoint2DDouble at = child->GetPosition();
            text += wxString::Format("%s(%g,%g) ", child->GetName(), at.m_x, at.m_y).ToStdString();
        }
        return text;
    }
    // Hands a character event straight to the object's handlers. No window or focus is involved,
    // and the handlers have run when the call returns, so the result can be checked on the next
    // line.
    static void Key(C* copy, int code)
    {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = code;
        copy->ProcessEvent(key);
    }
};

TEST_F(PolygonEditTest, VertexModeHandlesEveryVertexAndArcMidPoint)
{
    d2aPolygonL* polygon = Square();
    // The second argument is the edit mode, where 1 is vertex mode and 0 is box mode. The third is
    // the style: 0 gives the usual handles and 2 gives none.
    auto* copy = wxDynamicCast(polygon->StartEdit(m_tool.Get(), 1, 0), d2aPolygonL);
    ASSERT_TRUE(copy);
    // Four vertices give five handles: the arc segment has one on its end point (10,10) and, right
    // after it, one on its mid point (12,5).
    EXPECT_EQ(Handles(copy),
              "__index__(0,0) __index__(10,0) __index__(10,10) __indexarc__(12,5) __index__(0,10) ");
    // Each handle knows its vertex in the copy and in the edited polygon.
    auto* third = wxDynamicCast(copy->Find("__indexarc__"), d2aPolyHandleL);
    ASSERT_TRUE(third);
    EXPECT_TRUE(third->GetArcMid());
    // The mid-point handle refers to the arc segment itself, which is at index 2 in both lists.
    // The copy and the polygon keep separate lists, so each side is looked up on its own.
    EXPECT_EQ(copy->GetIndexSegment(third->GetSegment()), 2);
    EXPECT_EQ(polygon->GetIndexSegment(third->GetOriginalSegment()), 2);

    // Moved vertices take their handles along.
    d2aLineSegment* first = copy->GetFirstPoint();
    // Both changes go straight into the segments, past any handle event. Only the sync call below
    // stands between them and the handle positions that are compared afterwards.
    first->SetPoint(-3, -4);
    static_cast<d2aArcSegment*>(third->GetSegment())->m_midX = 13;
    copy->SyncHandlesWithSegments();
    EXPECT_EQ(Handles(copy),
              "__index__(-3,-4) __index__(10,0) __index__(10,10) __indexarc__(13,5) __index__(0,10) ");

    // Binds the handle to another vertex of the edited polygon: index 3 is (0,10), no longer the
    // arc at index 2.
    copy->SetHandleIndex(third, 3);
    EXPECT_EQ(polygon->GetIndexSegment(third->GetOriginalSegment()), 3);
}

TEST_F(PolygonEditTest, OtherModesAndStylesTakeNoVertexHandles)
{
    d2aPolygonL* polygon = Square();
    // Turned off on purpose: finding the rotate and skew handles below shows that this setting
    // does not keep them away from a polygon.
    C::PropIdAllowrotation->SetValue(polygon, false);
    C* boxCopy = polygon->StartEdit(m_tool.Get(), 0, 0);
    ASSERT_TRUE(boxCopy);
    // The box copy does have children, but none is a vertex handle, so the text stays empty.
    EXPECT_EQ(Handles(boxCopy), "");
    // The polygon always allows turning and skewing in box mode.
    EXPECT_TRUE(boxCopy->Find("rotate") && boxCopy->Find("skewx"));
    boxCopy->EndEdit();

    // Vertex mode with the no-handles style. The child count is checked here rather than the
    // handle text, since handles of other kinds must be absent as well.
    C* bare = polygon->StartEdit(m_tool.Get(), 1, 2);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->GetChildObjectsCount(), 0u);
}

TEST_F(PolygonEditTest, TabSwitchesBetweenBoxAndVertexMode)
{
    d2aPolygonL* polygon = Square();
    C* copy = polygon->StartEdit(m_tool.Get(), 0, 0);
    ASSERT_TRUE(copy);
    // From box mode Tab leads to 1 and from vertex mode back to 0. A value that is neither, such
    // as 5, also goes to 0, so Tab always brings the copy back to a known mode.
    struct Step {
        std::uint16_t from;
        std::uint16_t to;
    } const steps[] = {{0, 1}, {1, 0}, {5, 0}};
    for (const Step& step : steps) {
        // The mode is set afresh in each pass, so a step does not depend on where the one before
        // it ended.
        C::PropIdEditmode->SetValue(copy, step.from);
        Key(copy, WXK_TAB);
        EXPECT_EQ(C::PropIdEditmode->GetPropertyValue(copy), step.to) << step.from;
        // Vertex handles must be there exactly when the new mode is 1. This catches a switch that
        // changes the property but leaves the old handles or makes no new ones.
        EXPECT_EQ(!Handles(copy).empty(), step.to == 1) << step.from;
        EXPECT_EQ(polygon->GetEditing(), true);
    }
    // The edited polygon itself does not switch.
    Key(polygon, WXK_TAB);
    // A local property would show that the mode had been written to the polygon, either by this
    // key or by the switches made on the copy above.
    EXPECT_FALSE(polygon->FindLocalProperty(C::PropIdEditmode));
}

TEST_F(PolygonEditTest, VertexMarkersShowWhileTheMouseIsOver)
{
    d2aPolygonL* polygon = Square();
    d2aIterC ic(m_part.Get());
    d2aCanvasObjectMouseEvent enter(&ic, polygon, d2aEVT_OBJECT_ENTER, 1, 1);
    d2aCanvasObjectMouseEvent leave(&ic, polygon, d2aEVT_OBJECT_LEAVE, 1, 1);
    polygon->ProcessEvent(enter);
    // Entering alone shows nothing while the hover flag is off. The same event is sent again below
    // with the flag on, so the flag is the only difference.
    EXPECT_FALSE(polygon->GetShowVertexMarkers());
    d2aPolygonL::VertexMarkersOnHover = true;
    polygon->ProcessEvent(enter);
    EXPECT_TRUE(polygon->GetShowVertexMarkers());
    polygon->ProcessEvent(leave);
    EXPECT_FALSE(polygon->GetShowVertexMarkers());
    // The flag is static and outlives the polygon, so left on it would change how later tests in
    // the same process behave.
    d2aPolygonL::VertexMarkersOnHover = false;
}

// A press, drags to each point and a release on a vertex handle of the
// copy, with the context at the copy's level as the handle passes them on.
void DragHandle(d2aDrawingPart* part, C* copy, C* handle, std::initializer_list<wxPoint2DDouble> points,
                bool alt = false)
{
    d2aIterC ic(part);
    // Both levels are named objects so that they last until the function returns. An unnamed one
    // would be destroyed at the end of its own statement, before any event is sent.
    const d2aIterCU partLevel(ic, d2aAffineMatrix());
    const d2aIterCU copyLevel(ic, copy);
    // Builds a new event for each step. The left button is down for the press and the motions,
    // which makes the motions drags, and up for the release.
    auto send = [&](wxEventType type, const wxPoint2DDouble& at, bool down) {
        wxMouseEvent mouse(type);
        mouse.SetLeftDown(down);
        mouse.SetAltDown(alt);
        d2aHandleMouseEvent event(&ic, handle, at.m_x, at.m_y, mouse);
        copy->ProcessEvent(event);
    };
    // Read before the press, because the handle may move during the drag. The press therefore
    // falls exactly on the vertex, with no offset to carry along.
    const wxPoint2DDouble start = handle->GetPosition();
    send(wxEVT_LEFT_DOWN, start, true);
    wxPoint2DDouble last = start;
    for (const wxPoint2DDouble& point : points) {
        send(wxEVT_MOTION, point, true);
        last = point;
    }
    // The release comes at the last point. With an empty point list that is the start, so the
    // gesture is a plain click.
    send(wxEVT_LEFT_UP, last, false);
}

// Lists the end points only. The mid point of an arc is left out, so the arc of the sample square
// shows up just as (10,10).
std::string PolygonEditPoints(const d2aPolygonL* polygon)
{
    std::string text;
    for (const d2aLineSegmentPtr& segment : *polygon->GetSegments())
        text += wxString::Format("(%g,%g)", segment->m_x, segment->m_y).ToStdString();
    return text;
}

TEST_F(PolygonEditTest, VertexDragIsOneStepAndAClickSelects)
{
    d2aPolygonL* polygon = Square();
    auto* copy = wxDynamicCast(polygon->StartEdit(m_tool.Get(), 1, 0), d2aPolygonL);
    ASSERT_TRUE(copy);
    // Without snapping, the vertex must land on exactly the coordinates that are sent.
    copy->SetSnap(false);
    C* second = nullptr;
    for (const d2aCanvasObjectPtr& child : *copy->GetChildObjectList())
        if (child->GetPosition() == wxPoint2DDouble(10, 0))
            second = child.Get();
    ASSERT_TRUE(second);
    // The vertex ends on the last point (15,-3). The points are absolute positions, so the steps
    // before it must not add up.
    DragHandle(m_part.Get(), copy, second, {{12, 1}, {14, 2}, {15, -3}});
    EXPECT_EQ(PolygonEditPoints(copy), "(0,0)(15,-3)(10,10)(0,10)");
    EXPECT_EQ(PolygonEditPoints(polygon), "(0,0)(15,-3)(10,10)(0,10)");
    EXPECT_EQ(second->GetPosition(), wxPoint2DDouble(15, -3));
    // However many motions: one step, which undo takes back as a whole.
    Processor()->Undo();
    EXPECT_EQ(PolygonEditPoints(polygon), "(0,0)(10,0)(10,10)(0,10)");
    // Nothing is left to undo after one step, so starting the edit submitted no command either.
    EXPECT_FALSE(Processor()->CanUndo());
    Processor()->Redo();
    EXPECT_EQ(PolygonEditPoints(polygon), "(0,0)(15,-3)(10,10)(0,10)");

    // A click toggles the selection and submits nothing.
    Processor()->Undo();
    // No points means press and release at the same place. The first click selects the handle and
    // the second one clears it again.
    DragHandle(m_part.Get(), copy, second, {});
    EXPECT_TRUE(second->GetSelected());
    EXPECT_FALSE(Processor()->CanUndo());
    DragHandle(m_part.Get(), copy, second, {});
    EXPECT_FALSE(second->GetSelected());
}

// The polygon's own handler of its handles' events: whether it leaves an
// event to the handlers after it.
struct HandleEventsOfPolygon : d2aPolygonL {
    using d2aPolygonL::OnHandleEvent;
};

// Calls the polygon's handler directly instead of ProcessEvent, so the skipped flag tells what
// this one handler decided. The using declaration makes the member reachable, while its pointer
// still has the type of a d2aPolygonL member and so fits the copy without a cast.
bool LeftToOthers(d2aPolygonL* copy, d2aIterC& ic, C* handle, wxEventType type, bool alt = false)
{
    // No button is set on the event, so a motion sent from here is mere hovering, not a drag.
    wxMouseEvent mouse(type);
    mouse.SetAltDown(alt);
    const wxPoint2DDouble at = handle->GetPosition();
    d2aHandleMouseEvent event(&ic, handle, at.m_x, at.m_y, mouse);
    (copy->*(&HandleEventsOfPolygon::OnHandleEvent))(event);
    return event.GetSkipped();
}

TEST_F(PolygonEditTest, AVertexHandleTakesOnlyItsOwnEvents)
{
    d2aPolygonL* polygon = Square();
    auto* copy = wxDynamicCast(polygon->StartEdit(m_tool.Get(), 1, 0), d2aPolygonL);
    ASSERT_TRUE(copy);
    copy->SetSnap(false);
    C* first = copy->Find("__index__");
    C* arc = copy->Find("__indexarc__");
    ASSERT_TRUE(first && arc);
    d2aIterC ic(m_part.Get());
    const d2aIterCU partLevel(ic, d2aAffineMatrix());
    const d2aIterCU copyLevel(ic, copy);
    // A vertex handle takes moving over it and anything with Alt held; the
    // arc's mid-point handle only its drags and releases.
    struct Case {
        C* handle;
        wxEventType type;
        bool alt;
        bool left;
    };
    // The last field is true when the handler passes the event on. A right press on the vertex
    // handle is passed on without Alt and taken with it, and hovering is taken by the vertex
    // handle but not by the arc's.
    const Case cases[] = {{first, wxEVT_RIGHT_DOWN, false, true},  {first, wxEVT_RIGHT_UP, false, true},
                          {first, wxEVT_MIDDLE_DOWN, false, true}, {first, wxEVT_MOUSEWHEEL, false, true},
                          {first, wxEVT_MOTION, false, false},     {first, wxEVT_RIGHT_DOWN, true, false},
                          {arc, wxEVT_RIGHT_DOWN, false, true},    {arc, wxEVT_LEFT_DOWN, false, true},
                          {arc, wxEVT_MOTION, false, true}};
    for (const Case& c : cases)
        EXPECT_EQ(LeftToOthers(copy, ic, c.handle, c.type, c.alt), c.left)
            << c.handle->GetName() << " " << c.type << " " << c.alt;
    // Taking an event must not mean acting on it: after the right press with Alt all four vertices
    // are still there.
    EXPECT_EQ(copy->GetSegments()->size(), 4u);
    EXPECT_FALSE(Processor()->CanUndo());

    // A click leaves a handle that may not be selected unselected.
    first->SetSelectable(false);
    DragHandle(m_part.Get(), copy, first, {});
    EXPECT_FALSE(first->GetSelected());
    EXPECT_FALSE(Processor()->CanUndo());
}

TEST_F(PolygonEditTest, DeleteCollapsesMarkedEdgesAndRemovesSelectedVertices)
{
    d2aPolygonL* polygon = new d2aPolygonL();
    for (const auto& [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}})
        polygon->AddPoint(x, y);
    Drawing()->Append(polygon);
    auto* copy = wxDynamicCast(polygon->StartEdit(m_tool.Get(), 1, 0), d2aPolygonL);
    ASSERT_TRUE(copy);
    // The edge from vertex 0 to vertex 1 is marked.
    copy->GetFirstPoint()->m_mark = 1;
    // Vertices 0 and 1, at (0,0) and (10,0), merge into their middle (5,0), which leaves three
    // vertices.
    Key(copy, WXK_DELETE);
    EXPECT_EQ(PolygonEditPoints(copy), "(5,0)(10,10)(0,10)");
    EXPECT_EQ(PolygonEditPoints(polygon), "(5,0)(10,10)(0,10)");
    EXPECT_EQ(Handles(copy), "__index__(5,0) __index__(10,10) __index__(0,10) ");
    // This deletion is taken back with two undo calls and brought back with two redo calls. The
    // second half of the test needs the state with three vertices, so the calls have to stay
    // paired.
    Processor()->Undo();
    Processor()->Undo();
    EXPECT_EQ(PolygonEditPoints(polygon), "(0,0)(10,0)(10,10)(0,10)");
    Processor()->Redo();
    Processor()->Redo();

    // Selected vertices go, but never the last two.
    pelkotest::LogCapture log;
    // All three vertices are selected, yet only one may go, since two have to remain.
    for (const d2aCanvasObjectPtr& child : *copy->GetChildObjectList())
        child->SetSelected(true);
    Key(copy, WXK_DELETE);
    EXPECT_EQ(copy->GetSegments()->size(), 2u);
    EXPECT_EQ(polygon->GetSegments()->size(), 2u);
}

TEST_F(PolygonEditTest, AltPressDeletesAVertexAtOnce)
{
    d2aPolygonL* polygon = Square();
    auto* copy = wxDynamicCast(polygon->StartEdit(m_tool.Get(), 1, 0), d2aPolygonL);
    ASSERT_TRUE(copy);
    C* first = copy->Find("__index__");
    // An Alt press with no drag, followed by its release. The press removes the vertex, so the
    // release arrives for a handle whose vertex is gone and must do no further harm.
    DragHandle(m_part.Get(), copy, first, {}, true);
    EXPECT_EQ(copy->GetSegments()->size(), 3u);
    EXPECT_EQ(polygon->GetSegments()->size(), 3u);
    // The handle is only marked for release at this point, and the test still reads it through the
    // plain pointer.
    EXPECT_TRUE(first->GetRelease());
    Processor()->Undo();
    EXPECT_EQ(polygon->GetSegments()->size(), 4u);
}

// A press on the outline of a copy at (x, y), hit as the routing of the
// view would report it, followed by drags to the points and a release on
// the handle the press made (or on none).
struct EdgeGesture {
    // Both pointers are borrowed: the part and the copy must outlive the gesture.
    d2aDrawingPart* part;
    C* copy;
    // Applies to the press, the drags and the release alike, so one gesture is either wholly with
    // Alt or wholly without.
    bool alt = false;

    C* Press(int place, int index, const wxPoint2DDouble& at) const
    {
        d2aIterC ic(part);
        // Only the part level is entered, because the press goes to the copy itself. Follow adds
        // the copy's level, since its events come from a child of the copy.
        const d2aIterCU partLevel(ic, d2aAffineMatrix());
        d2aHitEvent hit;
        d2aHitResult result;
        // A place of 0 stands for a press beside the outline. Any other place is reported as a hit
        // on the stroke, with the index naming the edge by its first vertex.
        result.m_hit = place == 0 ? d2aHitResult::HIT_NONE : d2aHitResult::HIT_STROKE;
        result.m_place = place;
        result.m_index = index;
        hit.SetHitResult(result);
        wxMouseEvent mouse(wxEVT_LEFT_DOWN);
        mouse.SetLeftDown(true);
        mouse.SetAltDown(alt);
        d2aCanvasObjectMouseEvent event(&ic, copy, hit.how, at.m_x, at.m_y, mouse);
        copy->ProcessEvent(event);
        // The new handle holds the capture.
        return part->GetCaptureObject();
    }
    // Starts from the handle's own position, so an empty list gives a release where the press was,
    // which is how the tests make a click on an edge.
    void Follow(C* handle, std::initializer_list<wxPoint2DDouble> points) const
    {
        d2aIterC ic(part);
        const d2aIterCU partLevel(ic, d2aAffineMatrix());
        const d2aIterCU copyLevel(ic, copy);
        wxPoint2DDouble last = handle->GetPosition();
        for (const wxPoint2DDouble& point : points) {
            wxMouseEvent motion(wxEVT_MOTION);
            motion.SetLeftDown(true);
            motion.SetAltDown(alt);
            d2aHandleMouseEvent event(&ic, handle, point.m_x, point.m_y, motion);
            copy->ProcessEvent(event);
            last = point;
        }
        wxMouseEvent up(wxEVT_LEFT_UP);
        up.SetAltDown(alt);
        d2aHandleMouseEvent event(&ic, handle, last.m_x, last.m_y, up);
        copy->ProcessEvent(event);
    }
};

// A square with straight edges only. Edge i runs from vertex i to the next one, and edge 3 closes
// the shape from (0,10) to (0,0).
d2aPolygonL* Square10(d2aDrawing* drawing)
{
    auto* polygon = new d2aPolygonL();
    for (const auto& [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}})
        polygon->AddPoint(x, y);
    drawing->Append(polygon);
    return polygon;
}

TEST_F(PolygonEditTest, EdgeDragInsertsOneVertexWhereItIsReleased)
{
    d2aPolygonL* polygon = Square10(Drawing());
    auto* copy = wxDynamicCast(polygon->StartEdit(m_tool.Get(), 1, 0), d2aPolygonL);
    ASSERT_TRUE(copy);
    copy->SetSnap(false);
    const EdgeGesture gesture{m_part.Get(), copy};
    // The edge from (10, 0) to (10, 10), and the closing edge back to (0, 0).
    C* handle = gesture.Press(d2aHitResult::PLACE_VERTICAL, 1, {10, 4});
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->GetName(), "__insert__");
    // Three drag points, but only one new vertex at the last of them, (14,6). It goes between
    // (10,0) and (10,10), so it gets index 2.
    gesture.Follow(handle, {{12, 4}, {13, 5}, {14, 6}});
    EXPECT_EQ(PolygonEditPoints(copy), "(0,0)(10,0)(14,6)(10,10)(0,10)");
    EXPECT_EQ(PolygonEditPoints(polygon), "(0,0)(10,0)(14,6)(10,10)(0,10)");
    // The handle stays as the new vertex's, bound to it on both sides.
    auto* added = wxDynamicCast(handle, d2aPolyHandleL);
    EXPECT_EQ(added->GetName(), "__index__");
    EXPECT_FALSE(added->GetRelease());
    EXPECT_EQ(polygon->GetIndexSegment(added->GetOriginalSegment()), 2);
    EXPECT_EQ(copy->GetIndexSegment(added->GetSegment()), 2);

    // With five vertices the closing edge now has index 4. A vertex inserted on it goes to the
    // front of the list, not the end, as the expected text shows.
    C* closing = gesture.Press(d2aHitResult::PLACE_VERTICAL, 4, {0, 5});
    gesture.Follow(closing, {{-2, 5}});
    EXPECT_EQ(PolygonEditPoints(polygon), "(-2,5)(0,0)(10,0)(14,6)(10,10)(0,10)");
    // Each insertion is one step, so two undo calls bring back the plain square.
    Processor()->Undo();
    Processor()->Undo();
    EXPECT_EQ(PolygonEditPoints(polygon), "(0,0)(10,0)(10,10)(0,10)");
}

TEST_F(PolygonEditTest, EdgeClickTogglesItsMarkAndLeavesNoHandle)
{
    d2aPolygonL* polygon = Square10(Drawing());
    auto* copy = wxDynamicCast(polygon->StartEdit(m_tool.Get(), 1, 0), d2aPolygonL);
    ASSERT_TRUE(copy);
    const EdgeGesture gesture{m_part.Get(), copy};
    // The first click sets the mark and the second clears it. The mark of an edge is kept in its
    // first vertex, here vertex 0.
    for (const bool marked : {true, false}) {
        C* handle = gesture.Press(d2aHitResult::PLACE_HORIZONTAL, 0, {5, 0});
        ASSERT_TRUE(handle);
        gesture.Follow(handle, {});
        EXPECT_TRUE(handle->GetRelease());
        EXPECT_EQ(bool(copy->GetFirstPoint()->m_mark), marked);
    }
    // Under the no-handles style a press on an edge makes nothing.
    C* bare = polygon->StartEdit(m_tool.Get(), 1, 2);
    ASSERT_TRUE(bare);
    EdgeGesture{m_part.Get(), bare}.Press(d2aHitResult::PLACE_HORIZONTAL, 0, {5, 0});
    EXPECT_EQ(bare->GetChildObjectsCount(), 0u);
    // Marks are no commands, so the clicks above leave nothing to undo.
    EXPECT_FALSE(Processor()->CanUndo());
}

TEST_F(PolygonEditTest, AltEdgeDragMovesBothEndsAsOneStep)
{
    d2aPolygonL* polygon = Square10(Drawing());
    auto* copy = wxDynamicCast(polygon->StartEdit(m_tool.Get(), 1, 0), d2aPolygonL);
    ASSERT_TRUE(copy);
    copy->SetSnap(false);
    const EdgeGesture gesture{m_part.Get(), copy, true};
    C* handle = gesture.Press(d2aHitResult::PLACE_VERTICAL, 1, {10, 5});
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->GetName(), "__segment__");
    // From the press at (10,5) to the release at (13,7) the offset is (3,2). It moves (10,0) to
    // (13,2) and (10,10) to (13,12), and the other two vertices stay.
    gesture.Follow(handle, {{12, 6}, {13, 7}});
    EXPECT_EQ(PolygonEditPoints(copy), "(0,0)(13,2)(13,12)(0,10)");
    EXPECT_EQ(PolygonEditPoints(polygon), "(0,0)(13,2)(13,12)(0,10)");
    EXPECT_TRUE(handle->GetRelease());
    EXPECT_EQ(Handles(copy), "__index__(0,0) __index__(13,2) __index__(13,12) __index__(0,10) ");
    Processor()->Undo();
    EXPECT_EQ(PolygonEditPoints(polygon), "(0,0)(10,0)(10,10)(0,10)");
    EXPECT_FALSE(Processor()->CanUndo());
}

TEST_F(PolygonEditTest, PressBesideTheOutlineEndsTheEdit)
{
    d2aPolygonL* polygon = Square10(Drawing());
    // Held counted: the press that ends the edit releases the copy.
    const d2aSmrtPtr<C> copy = polygon->StartEdit(m_tool.Get(), 1, 0);
    ASSERT_TRUE(copy);
    // Place 0 makes this a hit on nothing, at a point well away from the square.
    EdgeGesture{m_part.Get(), copy.Get()}.Press(0, 0, {50, 50});
    EXPECT_FALSE(polygon->GetEditing());
    EXPECT_FALSE(copy->GetEditingRender());
}

TEST_F(PolygonEditTest, PolylineDeleteKeepsTheMarkOfItsLastVertex)
{
    auto* line = new d2aPolylineL();
    for (const auto& [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}})
        line->AddPoint(x, y);
    Drawing()->Append(line);
    auto* copy = wxDynamicCast(line->StartEdit(m_tool.Get(), 1, 0), d2aPolylineL);
    ASSERT_TRUE(copy);
    // An open line has no edge after its last vertex.
    copy->GetSegments()->Item(3)->m_mark = 1;
    // The mark on vertex 3 must not be taken for a closing edge, so this key changes nothing.
    Key(copy, WXK_DELETE);
    EXPECT_EQ(PolygonEditPoints(line), "(0,0)(10,0)(10,10)(0,10)");
    copy->GetSegments()->Item(1)->m_mark = 1;
    // Edge 1 from (10,0) to (10,10) collapses to (10,5). The mark on the last vertex was never
    // cleared by the test, and (0,10) still stays.
    Key(copy, WXK_DELETE);
    EXPECT_EQ(PolygonEditPoints(line), "(0,0)(10,5)(0,10)");
    // Tab still reaches the polygon's mode switch.
    Key(copy, WXK_TAB);
    EXPECT_EQ(C::PropIdEditmode->GetPropertyValue(copy), 0);
}

// A polyline that keeps an "end" pin on its last vertex, as a wire does.
class PinnedLine : public d2aPolylineL
{
public:
    // Has to be declared, because the cloning constructor below suppresses the implicit default
    // one.
    PinnedLine() = default;
    PinnedLine(const PinnedLine& other, d2aCloneOptions options, d2aRefMap* refs)
        : d2aPolylineL(other, options, refs)
    {
    }
    // Puts the pin on the last vertex and returns false when there is no "end" pin. With a pin the
    // line must have at least one vertex, since the last segment is read by size minus one.
    bool UpdatePinPositions(bool) override
    {
        d2aPin* end = FindEndPin();
        if (!end)
            return false;
        const d2aLineSegment* last = GetSegments()->Item(GetSegments()->size() - 1);
        end->SetPosXY(last->m_x, last->m_y);
        return true;
    }

protected:
    // Keeps the class when the line is cloned, so a clone has the same pin behaviour.
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new PinnedLine(*this, options, refs);
    }
};

TEST_F(PolygonEditTest, DraggedLineEndLeavesItsPinAndJoinsThePinItIsDroppedOn)
{
    auto* line = new PinnedLine();
    for (const auto& [x, y] : {std::pair{0, 0}, {10, 0}, {20, 0}})
        line->AddPoint(x, y);
    d2aPin* end = line->AddPin("end", 20, 0, 0, d2aPinClass::Standard);
    Drawing()->Append(line);
    // The pin positions are relative to the blocks: p lies at (15+5, -5+5) = (20,0), on the line's
    // end, and q at (35+5, -5+5) = (40,0), where the end is dropped.
    d2aSmrtPtr<canvastest::Box> from = pintest::Block("from", 15, -5, {{"p", {5, 5}}});
    d2aSmrtPtr<canvastest::Box> to = pintest::Block("to", 35, -5, {{"q", {5, 5}}});
    Drawing()->Append(from.Get());
    Drawing()->Append(to.Get());
    d2aPin* p = pintest::PinOf(from.Get(), "p");
    d2aPin* q = pintest::PinOf(to.Get(), "q");
    end->ConnectTo(p);

    auto* copy = wxDynamicCast(line->StartEdit(m_tool.Get(), 1, 0), d2aPolylineL);
    ASSERT_TRUE(copy);
    copy->SetSnap(false);
    d2aPolyHandleL* handle = nullptr;
    for (const d2aCanvasObjectPtr& child : *copy->GetChildObjectList())
        if (auto* vertex = wxDynamicCast(child.Get(), d2aPolyHandleL);
            vertex && vertex->GetPosition() == wxPoint2DDouble(20, 0))
            handle = vertex;
    ASSERT_TRUE(handle);
    // Tells the handle which pin belongs to its vertex, so the drag can deal with the pin's
    // connection.
    handle->SetPin(end);
    // The first point (30,0) lies on neither block's pin, and the second is exactly on q.
    DragHandle(m_part.Get(), copy, handle, {{30, 0}, {40, 0}});
    EXPECT_EQ(PolygonEditPoints(line), "(0,0)(10,0)(40,0)");
    EXPECT_FALSE(end->IsConnectedTo(p));
    EXPECT_TRUE(end->IsConnectedTo(q));
    // Parting, moving and joining are one step.
    Processor()->Undo();
    EXPECT_EQ(PolygonEditPoints(line), "(0,0)(10,0)(20,0)");
    EXPECT_TRUE(end->IsConnectedTo(p));
    EXPECT_FALSE(end->IsConnectedTo(q));
    EXPECT_FALSE(Processor()->CanUndo());
}

} // namespace
