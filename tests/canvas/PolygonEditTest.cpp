// Vertex editing of polygons: the handles of an edit copy in vertex mode,
// kept on their vertices, and the Tab key that switches the edit mode.
#include "EditTestSupport.h"

#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPolyHandleL.h>
#include <derav2a/canvas/d2aPolygonL.h>

#include <TestSupport.h>
#include <gtest/gtest.h>

#include <string>

using namespace canvastest;
using C = d2aCanvasObject;

namespace
{

class PolygonEditTest : public EditFixture
{
protected:
    // A square of side 10 whose third vertex is an arc.
    d2aPolygonL* Square()
    {
        auto* polygon = new d2aPolygonL();
        polygon->AddPoint(0, 0);
        polygon->AddPoint(10, 0);
        polygon->GetSegments()->push_back(new d2aArcSegment(10, 10, 12, 5));
        polygon->AddPoint(0, 10);
        Drawing()->Append(polygon);
        return polygon;
    }
    static std::string Handles(const C* copy)
    {
        std::string text;
        if (!copy->HasChildren())
            return text;
        for (const d2aCanvasObjectPtr& child : *copy->GetChildObjectList()) {
            if (child->GetRelease() || !wxDynamicCast(child.Get(), d2aPolyHandleL))
                continue;
            const wxPoint2DDouble at = child->GetPosition();
            text += wxString::Format("%s(%g,%g) ", child->GetName(), at.m_x, at.m_y).ToStdString();
        }
        return text;
    }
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
    auto* copy = wxDynamicCast(polygon->StartEdit(m_tool.Get(), 1, 0), d2aPolygonL);
    ASSERT_TRUE(copy);
    EXPECT_EQ(Handles(copy),
              "__index__(0,0) __index__(10,0) __index__(10,10) __indexarc__(12,5) __index__(0,10) ");
    // Each handle knows its vertex in the copy and in the edited polygon.
    auto* third = wxDynamicCast(copy->Find("__indexarc__"), d2aPolyHandleL);
    ASSERT_TRUE(third);
    EXPECT_TRUE(third->GetArcMid());
    EXPECT_EQ(copy->GetIndexSegment(third->GetSegment()), 2);
    EXPECT_EQ(polygon->GetIndexSegment(third->GetOriginalSegment()), 2);

    // Moved vertices take their handles along.
    d2aLineSegment* first = copy->GetFirstPoint();
    first->SetPoint(-3, -4);
    static_cast<d2aArcSegment*>(third->GetSegment())->m_midX = 13;
    copy->SyncHandlesWithSegments();
    EXPECT_EQ(Handles(copy),
              "__index__(-3,-4) __index__(10,0) __index__(10,10) __indexarc__(13,5) __index__(0,10) ");

    copy->SetHandleIndex(third, 3);
    EXPECT_EQ(polygon->GetIndexSegment(third->GetOriginalSegment()), 3);
}

TEST_F(PolygonEditTest, OtherModesAndStylesTakeNoVertexHandles)
{
    d2aPolygonL* polygon = Square();
    C::PropIdAllowrotation->SetValue(polygon, false);
    C* boxCopy = polygon->StartEdit(m_tool.Get(), 0, 0);
    ASSERT_TRUE(boxCopy);
    EXPECT_EQ(Handles(boxCopy), "");
    // The polygon always allows turning and skewing in box mode.
    EXPECT_TRUE(boxCopy->Find("rotate") && boxCopy->Find("skewx"));
    boxCopy->EndEdit();

    C* bare = polygon->StartEdit(m_tool.Get(), 1, 2);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->GetChildObjectsCount(), 0u);
}

TEST_F(PolygonEditTest, TabSwitchesBetweenBoxAndVertexMode)
{
    d2aPolygonL* polygon = Square();
    C* copy = polygon->StartEdit(m_tool.Get(), 0, 0);
    ASSERT_TRUE(copy);
    struct Step {
        std::uint16_t from;
        std::uint16_t to;
    } const steps[] = {{0, 1}, {1, 0}, {5, 0}};
    for (const Step& step : steps) {
        C::PropIdEditmode->SetValue(copy, step.from);
        Key(copy, WXK_TAB);
        EXPECT_EQ(C::PropIdEditmode->GetPropertyValue(copy), step.to) << step.from;
        EXPECT_EQ(!Handles(copy).empty(), step.to == 1) << step.from;
        EXPECT_EQ(polygon->GetEditing(), true);
    }
    // The edited polygon itself does not switch.
    Key(polygon, WXK_TAB);
    EXPECT_FALSE(polygon->FindLocalProperty(C::PropIdEditmode));
}

TEST_F(PolygonEditTest, VertexMarkersShowWhileTheMouseIsOver)
{
    d2aPolygonL* polygon = Square();
    d2aIterC ic(m_part.Get());
    d2aCanvasObjectMouseEvent enter(&ic, polygon, d2aEVT_OBJECT_ENTER, 1, 1);
    d2aCanvasObjectMouseEvent leave(&ic, polygon, d2aEVT_OBJECT_LEAVE, 1, 1);
    polygon->ProcessEvent(enter);
    EXPECT_FALSE(polygon->GetShowVertexMarkers());
    d2aPolygonL::VertexMarkersOnHover = true;
    polygon->ProcessEvent(enter);
    EXPECT_TRUE(polygon->GetShowVertexMarkers());
    polygon->ProcessEvent(leave);
    EXPECT_FALSE(polygon->GetShowVertexMarkers());
    d2aPolygonL::VertexMarkersOnHover = false;
}

// A press, drags to each point and a release on a vertex handle of the
// copy, with the context at the copy's level as the handle passes them on.
void DragHandle(d2aDrawingPart* part, C* copy, C* handle, std::initializer_list<wxPoint2DDouble> points,
                bool alt = false)
{
    d2aIterC ic(part);
    const d2aIterCU partLevel(ic, d2aAffineMatrix());
    const d2aIterCU copyLevel(ic, copy);
    auto send = [&](wxEventType type, const wxPoint2DDouble& at, bool down) {
        wxMouseEvent mouse(type);
        mouse.SetLeftDown(down);
        mouse.SetAltDown(alt);
        d2aHandleMouseEvent event(&ic, handle, at.m_x, at.m_y, mouse);
        copy->ProcessEvent(event);
    };
    const wxPoint2DDouble start = handle->GetPosition();
    send(wxEVT_LEFT_DOWN, start, true);
    wxPoint2DDouble last = start;
    for (const wxPoint2DDouble& point : points) {
        send(wxEVT_MOTION, point, true);
        last = point;
    }
    send(wxEVT_LEFT_UP, last, false);
}

std::string Points(const d2aPolygonL* polygon)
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
    copy->SetSnap(false);
    C* second = nullptr;
    for (const d2aCanvasObjectPtr& child : *copy->GetChildObjectList())
        if (child->GetPosition() == wxPoint2DDouble(10, 0))
            second = child.Get();
    ASSERT_TRUE(second);
    DragHandle(m_part.Get(), copy, second, {{12, 1}, {14, 2}, {15, -3}});
    EXPECT_EQ(Points(copy), "(0,0)(15,-3)(10,10)(0,10)");
    EXPECT_EQ(Points(polygon), "(0,0)(15,-3)(10,10)(0,10)");
    EXPECT_EQ(second->GetPosition(), wxPoint2DDouble(15, -3));
    // However many motions: one step, which undo takes back as a whole.
    Processor()->Undo();
    EXPECT_EQ(Points(polygon), "(0,0)(10,0)(10,10)(0,10)");
    EXPECT_FALSE(Processor()->CanUndo());
    Processor()->Redo();
    EXPECT_EQ(Points(polygon), "(0,0)(15,-3)(10,10)(0,10)");

    // A click toggles the selection and submits nothing.
    Processor()->Undo();
    DragHandle(m_part.Get(), copy, second, {});
    EXPECT_TRUE(second->GetSelected());
    EXPECT_FALSE(Processor()->CanUndo());
    DragHandle(m_part.Get(), copy, second, {});
    EXPECT_FALSE(second->GetSelected());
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
    Key(copy, WXK_DELETE);
    EXPECT_EQ(Points(copy), "(5,0)(10,10)(0,10)");
    EXPECT_EQ(Points(polygon), "(5,0)(10,10)(0,10)");
    EXPECT_EQ(Handles(copy), "__index__(5,0) __index__(10,10) __index__(0,10) ");
    Processor()->Undo();
    Processor()->Undo();
    EXPECT_EQ(Points(polygon), "(0,0)(10,0)(10,10)(0,10)");
    Processor()->Redo();
    Processor()->Redo();

    // Selected vertices go, but never the last two.
    pelkotest::LogCapture log;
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
    DragHandle(m_part.Get(), copy, first, {}, true);
    EXPECT_EQ(copy->GetSegments()->size(), 3u);
    EXPECT_EQ(polygon->GetSegments()->size(), 3u);
    EXPECT_TRUE(first->GetRelease());
    Processor()->Undo();
    EXPECT_EQ(polygon->GetSegments()->size(), 4u);
}

} // namespace
