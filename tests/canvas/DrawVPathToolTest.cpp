/*
 * Drives the vector path drawing tool with simulated clicks, drags and keys and checks the path it
 * leaves in the drawing, the undo history and the journal. Each test pushes a fresh tool. From the
 * first click there are two paths: the kept one among the shapes, and the tool's edit copy, which
 * has one more rubber segment that follows the pointer. Unfinished state is therefore read from
 * the copy and results from the shapes.
 */
#include "StToolTestSupport.h"

#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/canvas/src/drawtools/d2aDrawVPathTool.h>

#include <wx/utils.h>

using sttooltest::StToolFixture;

namespace
{

class VPathTool : public StToolFixture
{
protected:
    d2aDrawVPathTool* Tool() { return Push(new d2aDrawVPathTool(Contr())); }
    // Takes the end point of each segment, the opening move-to included, and leaves out the
    // control points.
    static std::vector<wxPoint2DDouble> Ends(const d2aVectorPath& path)
    {
        std::vector<wxPoint2DDouble> ends;
        for (std::size_t i = 0; i < path.GetSegments()->size(); ++i)
            ends.push_back(path.GetSegments()->Item(i)->GetPoint());
        return ends;
    }
    // The last segment of the edit copy. Null when there is no copy, when it is empty or when its
    // last segment is no cubic, so callers assert on it before they read points.
    d2aVpathCBCurveSegment* Rubber(d2aDrawVPathTool* tool)
    {
        auto* copy = wxDynamicCast(tool->GetEditCopy(), d2aVectorPath);
        if (!copy || copy->GetSegments()->empty())
            return nullptr;
        return dynamic_cast<d2aVpathCBCurveSegment*>(
            copy->GetSegments()->Item(copy->GetSegments()->size() - 1));
    }
};

} // namespace

TEST_F(VPathTool, ClicksAndADoubleClickGiveAPathOfCubicSegments)
{
    Tool();
    // Counted after the push, so what the push itself changes belongs to the baseline and only
    // what the drawing adds must be gone at the end.
    const std::size_t cursors = Cursors();
    Kit().Click(0, 0);
    Kit().Move(10, 0);
    Kit().Click(10, 0);
    Kit().Move(20, 5);
    Kit().DoubleClick(20, 5);
    auto* path = OnlyShape<d2aVectorPath>();
    ASSERT_TRUE(path);
    // The double click gives one point, not two: (20, 5) appears once.
    EXPECT_EQ(Ends(*path), (std::vector<wxPoint2DDouble>{{0, 0}, {10, 0}, {20, 5}}));
    EXPECT_EQ(path->GetSegments()->Item(0)->GetType(), d2aPATHSEG_MOVETO);
    EXPECT_EQ(path->GetSegments()->Item(2)->GetType(), d2aPATHSEG_CBCURVETO);
    // Only the first point is journalled; the later clicks leave no entry of their own.
    EXPECT_EQ(m_journal, (std::vector<wxString>{"polygon", "addpoint 0.000000 0.000000", "end"}));
    EXPECT_EQ(History(), std::vector<wxString>{"Draw polygon"});
    EXPECT_FALSE(GroupOpen());
    EXPECT_EQ(Cursors(), cursors);
    // One undo takes the whole path away, not just its last segment.
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(Shapes().empty());
}

TEST_F(VPathTool, AReleaseNearTheLastPointAddsNothing)
{
    Tool();
    Kit().Click(0, 0);
    Kit().Move(2, 1);
    // (2, 1) is about 2.2 units from the start, too near to count, so the path keeps just its
    // move-to.
    Kit().Click(2, 1);
    auto* path = OnlyShape<d2aVectorPath>();
    ASSERT_TRUE(path);
    EXPECT_EQ(path->GetSegments()->size(), 1u);
}

TEST_F(VPathTool, DraggingPullsTheHandlesMirroredAboutThePress)
{
    d2aDrawVPathTool* tool = Tool();
    Kit().Click(0, 0);
    Kit().Move(30, 0);
    Kit().Press(30, 0);
    Kit().Move(35, 0);
    d2aVpathCBCurveSegment* rubber = Rubber(tool);
    ASSERT_TRUE(rubber);
    // The pointer is 5 right of the press at (30, 0): the second handle goes with it to 35, the
    // first is mirrored to 30 - 5 = 25.
    EXPECT_EQ(wxPoint2DDouble(rubber->m_ctrl1X, rubber->m_ctrl1Y), wxPoint2DDouble(25, 0));
    EXPECT_EQ(wxPoint2DDouble(rubber->m_ctrl2X, rubber->m_ctrl2Y), wxPoint2DDouble(35, 0));
    // While dragging, the end lies one unit past the pointer in both directions: 35 + 1 and 0 + 1.
    EXPECT_EQ(rubber->GetPoint(), wxPoint2DDouble(36, 1));
    // The guide shows the control polygon while dragging.
    Kit().Idle();
    EXPECT_EQ(Decorations(), 1u);
    Kit().Release(35, 0);
    // Escape also drops the point of the first click, and no history entry remains.
    Kit().Key(WXK_ESCAPE);
    EXPECT_TRUE(Shapes().empty());
    EXPECT_TRUE(History().empty());
}

TEST_F(VPathTool, ArrowKeysMoveTheCopyOrWithControlTheRubberEnd)
{
    d2aDrawVPathTool* tool = Tool();
    Kit().Click(0, 0);
    Kit().Move(20, 0);
    Kit().Key(WXK_RIGHT, wxMOD_CONTROL);
    ASSERT_TRUE(Rubber(tool));
    // With Control only the end moves, from 20 to 21. The plain arrow below shifts the whole copy,
    // so the end goes on to 22 and the start from 0 to 1.
    EXPECT_EQ(Rubber(tool)->GetPoint(), wxPoint2DDouble(21, 0));
    Kit().Key(WXK_RIGHT);
    EXPECT_EQ(Rubber(tool)->GetPoint(), wxPoint2DDouble(22, 0));
    auto* copy = wxDynamicCast(tool->GetEditCopy(), d2aVectorPath);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetSegments()->Item(0)->GetPoint(), wxPoint2DDouble(1, 0));
    // The path that is kept stays where it was drawn.
    auto* path = OnlyShape<d2aVectorPath>();
    ASSERT_TRUE(path);
    EXPECT_EQ(path->GetSegments()->Item(0)->GetPoint(), wxPoint2DDouble(0, 0));
    Kit().Key(WXK_ESCAPE);
}

TEST_F(VPathTool, TabCyclesTheGuides)
{
    d2aDrawVPathTool* tool = Tool();
    Kit().Click(0, 0);
    std::vector<int> modes;
    for (int i = 0; i < 3; ++i) {
        Kit().Key(WXK_TAB);
        modes.push_back(tool->GetMode());
    }
    EXPECT_EQ(modes, (std::vector<int>{1, 2, 0}));
    Kit().Key(WXK_ESCAPE);
}

TEST_F(VPathTool, EveryKeyWhileDrawingBringsThePointerToTheRubberEnd)
{
    // Tab, a key the tool has no use for and an arrow, pressed with the
    // pointer off the canvas: the pointer lands on the end of the segment
    // being drawn, the arrow's one step further.
    d2aDrawVPathTool* tool = Tool();
    Kit().Click(0, 0);
    Kit().Move(20, 30);
    wxWindow* canvas = Kit().Canvas();
    struct Case {
        int key;
        wxPoint2DDouble end;
    };
    // The cases share one rubber end, so the arrow comes last: its step stays and would shift the
    // end expected by a case after it.
    const Case cases[] = {{WXK_TAB, {20, 30}}, {'a', {20, 30}}, {WXK_RIGHT, {21, 30}}};
    for (const Case& c : cases) {
        // Moved off before each key, so a pointer left in place by the previous case can't pass
        // for this one.
        Kit().MoveOff();
        Kit().Key(c.key);
        ASSERT_TRUE(Rubber(tool));
        EXPECT_EQ(Rubber(tool)->GetPoint(), c.end) << c.key;
        EXPECT_EQ(canvas->ScreenToClient(wxGetMousePosition()), Kit().ToPixel(c.end.m_x, c.end.m_y)) << c.key;
    }
    Kit().Key(WXK_ESCAPE);
}

TEST_F(VPathTool, AnUndoWhileDrawingRebuildsTheCopyWithItsRubberSegment)
{
    d2aDrawVPathTool* tool = Tool();
    Kit().Click(0, 0);
    Kit().Move(10, 0);
    Kit().Click(10, 0);
    Kit().Move(20, 5);
    d2aCanvasObject* before = tool->GetEditCopy();
    // Only the event is sent and nothing is really undone, so the kept path still has its two
    // segments to rebuild from.
    d2aCommandProcessorEvent undone(d2aEVT_COMMAND_UNDONE);
    Kit().Part()->ProcessEvent(undone);
    auto* copy = wxDynamicCast(tool->GetEditCopy(), d2aVectorPath);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, before);
    // The kept path's two segments and the rubber segment after them.
    ASSERT_EQ(copy->GetSegments()->size(), 3u);
    // The new rubber segment ends at the last pointer position without another move.
    EXPECT_EQ(copy->GetSegments()->Item(2)->GetPoint(), wxPoint2DDouble(20, 5));
    Kit().DoubleClick(20, 5);
    auto* path = OnlyShape<d2aVectorPath>();
    ASSERT_TRUE(path);
    EXPECT_EQ(path->GetSegments()->size(), 3u);
}
