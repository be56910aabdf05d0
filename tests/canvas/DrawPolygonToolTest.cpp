/*
 * Draws polygons and polylines click by click and checks the figure, the rubber band, the overlays
 * and the undo steps. While drawing, the target object holds the vertices set so far, and the edit
 * copy adds the pointer position as a last, loose vertex. Undo and redo then work on single
 * vertices or moves. Once a double click or a right click ends the figure, the whole drawing
 * counts as one history step.
 */
#include "MouseEditSupport.h"

#include <derav2a/canvas/src/drawing/d2aSelectCommands.h>
#include <derav2a/canvas/src/drawtools/d2aDrawPolygonLTool.h>

using mouseedit::EditToolFixture;
using mouseedit::Points;

namespace
{

class DrawPolygonTool : public EditToolFixture
{
protected:
    d2aDrawPolygonLTool* Tool() { return Push(new d2aDrawPolygonLTool(Contr())); }
    // Gives the vertices of the tool's edit copy as text, the pointer position last. A dash stands
    // for a copy that is absent or not a polygon.
    std::string RubberBand(d2aDrawPolygonLTool* tool) const
    {
        auto* copy = wxDynamicCast(tool->GetEditCopy(), d2aPolygonL);
        return copy ? Points(*copy) : "-";
    }
};

} // namespace

TEST_F(DrawPolygonTool, EachPressIsAVertexAndADoubleClickEndsInOneUndoStep)
{
    Tool();
    const std::size_t cursors = Cursors();
    Kit().Click(10, 10);
    Kit().Move(60, 20);
    // Field 10 shows the last vertex and field 11 the pointer's distance from it: 60 - 10 = 50 and
    // 20 - 10 = 10.
    EXPECT_EQ(Contr()->GetStatusField(10), "Lpx  10.0 Lpy  10.0");
    EXPECT_EQ(Contr()->GetStatusField(11), "dx =   50.0 dy =   10.0");
    Kit().Click(100, 10);
    // A press closer than 3 pixels to the last vertex adds nothing.
    Kit().Click(102, 12);
    // The double click's first press adds its vertex.
    Kit().DoubleClick(100, 100);
    auto* polygon = OnlyShape<d2aPolygonL>();
    ASSERT_TRUE(polygon);
    EXPECT_EQ(Points(*polygon), "10,10 100,10 100,100");
    EXPECT_EQ(History(), std::vector<wxString>{"Draw polygon"});
    EXPECT_FALSE(GroupOpen());
    EXPECT_EQ(Cursors(), cursors);
    // The text is compared to the character: each addpoint entry after the first ends with a
    // space.
    EXPECT_EQ(m_journal, (std::vector<wxString>{"polygon", "addpoint 10.000000 10.000000",
                                                "addpoint 100.000000 10.000000 ",
                                                "addpoint 100.000000 100.000000 ", "end"}));
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(Shapes().empty());
    ASSERT_TRUE(Processor()->Redo());
    // The shape is looked up again after the redo instead of relying on the earlier pointer.
    EXPECT_EQ(Points(*OnlyShape<d2aPolygonL>()), "10,10 100,10 100,100");
}

TEST_F(DrawPolygonTool, ARightReleaseEndsAndEscapeLeavesNothing)
{
    Tool();
    Kit().Click(10, 10);
    Kit().Click(50, 10);
    // The right click ends the figure without adding its own point, so 80,80 does not appear among
    // the vertices.
    Kit().Click(80, 80, wxMOUSE_BTN_RIGHT);
    auto* polygon = OnlyShape<d2aPolygonL>();
    ASSERT_TRUE(polygon);
    EXPECT_EQ(Points(*polygon), "10,10 50,10");

    Kit().Click(200, 200);
    Kit().Click(250, 200);
    Kit().Key(WXK_ESCAPE);
    // Escape drops the second figure with both its vertices; the first figure and its history step
    // stay.
    EXPECT_EQ(Shapes().size(), 1u);
    EXPECT_EQ(History(), std::vector<wxString>{"Draw polygon"});
    EXPECT_FALSE(GroupOpen());
}

TEST_F(DrawPolygonTool, UndoWhileDrawingTakesBackVerticesButNeverTheFirst)
{
    d2aDrawPolygonLTool* tool = Tool();
    Kit().Click(10, 10);
    Kit().Click(50, 10);
    Kit().Click(50, 50);
    Kit().Move(70, 70);
    EXPECT_EQ(RubberBand(tool), "10,10 50,10 50,50 70,70");
    ASSERT_TRUE(Processor()->CanUndo());
    // Takes back 50,50, the last vertex set, and not the loose end at 70,70 that follows the
    // pointer.
    ASSERT_TRUE(Processor()->Undo());
    auto* polygon = wxDynamicCast(tool->GetTargetObject(), d2aPolygonL);
    ASSERT_TRUE(polygon);
    EXPECT_EQ(Points(*polygon), "10,10 50,10");
    // The rubber band starts again from the vertex before.
    EXPECT_EQ(RubberBand(tool), "10,10 50,10 70,70");
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(Points(*polygon), "10,10 50,10 50,50");
    ASSERT_TRUE(Processor()->Undo());
    ASSERT_TRUE(Processor()->Undo());
    // The first vertex stays because it began the figure. The tool remains busy, and the two
    // vertices taken back can still be redone.
    EXPECT_EQ(Points(*polygon), "10,10");
    // The processor's queries, which the undo keys and menus ask first.
    EXPECT_FALSE(Processor()->CanUndo());
    EXPECT_TRUE(Processor()->CanRedo());
    EXPECT_TRUE(tool->GetBusy());
}

// The overlay count goes 0, 1, 2 and back to 0 with each Tab. Every count is read after an Idle
// call, since a key or a motion alone does not yet show the new overlays.
TEST_F(DrawPolygonTool, TabCyclesTheOverlaysShownAtIdleTime)
{
    Habitat()->SetSpline(true);
    Tool();
    Kit().Click(10, 10);
    Kit().Click(50, 10);
    Kit().Move(50, 50);
    Kit().Idle();
    EXPECT_EQ(Decorations(), 0u);
    Kit().Key(WXK_TAB);
    Kit().Idle();
    EXPECT_EQ(Decorations(), 1u);
    // The control polygon of the splined figure and its box.
    Kit().Key(WXK_TAB);
    Kit().Move(50, 60);
    Kit().Idle();
    EXPECT_EQ(Decorations(), 2u);
    Kit().Key(WXK_TAB);
    Kit().Move(50, 70);
    Kit().Idle();
    EXPECT_EQ(Decorations(), 0u);
}

TEST_F(DrawPolygonTool, ArrowsMoveTheLastVertexOrWithControlTheWholeFigureAsAStepOfItsOwn)
{
    d2aDrawPolygonLTool* tool = Tool();
    Kit().Click(10, 10);
    Kit().Click(50, 10);
    Kit().Move(60, 30);
    Kit().Key(WXK_RIGHT);
    // No grid is set here, so one arrow press moves the loose end by 1, from 60 to 61.
    EXPECT_EQ(RubberBand(tool), "10,10 50,10 61,30");
    Kit().Key(WXK_RIGHT, wxMOD_CONTROL);
    // Control shifts the fixed vertices and the loose end together: 10, 50 and 61 become 11, 51
    // and 62.
    EXPECT_EQ(RubberBand(tool), "11,10 51,10 62,30");
    auto* polygon = wxDynamicCast(tool->GetTargetObject(), d2aPolygonL);
    ASSERT_TRUE(polygon);
    EXPECT_EQ(Points(*polygon), "11,10 51,10");

    // Undo while drawing takes back the move alone, with the vertex the
    // status measures from; redo moves the figure again.
    ASSERT_TRUE(Processor()->CanUndo());
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(Points(*polygon), "10,10 50,10");
    // The loose end stays at 62 because it belongs to the pointer and not to the command taken
    // back.
    EXPECT_EQ(RubberBand(tool), "10,10 50,10 62,30");
    Kit().Move(70, 30);
    EXPECT_EQ(Contr()->GetStatusField(10), "Lpx  50.0 Lpy  10.0");
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(Points(*polygon), "11,10 51,10");
    EXPECT_EQ(RubberBand(tool), "11,10 51,10 70,30");

    // The figure ends where it was moved to, in one step of the history
    // that undo and redo take back and forth whole.
    Kit().DoubleClick(100, 100);
    polygon = OnlyShape<d2aPolygonL>();
    ASSERT_TRUE(polygon);
    EXPECT_EQ(Points(*polygon), "11,10 51,10 100,100");
    EXPECT_EQ(History(), std::vector<wxString>{"Draw polygon"});
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_TRUE(Shapes().empty());
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(Points(*OnlyShape<d2aPolygonL>()), "11,10 51,10 100,100");
}

TEST_F(DrawPolygonTool, CursorCommandsDrawAsTheMouseDoes)
{
    d2aDrawPolygonLTool* tool = Tool();
    d2aCommand_SetCursor::Args at;
    at.x = 20;
    at.y = 30;
    // The first cursor command acts like the first click and starts the figure; the second, with y
    // still 30, adds the next vertex.
    Processor()->Submit(new d2aCommand_SetCursor(at), true);
    ASSERT_TRUE(tool->GetBusy());
    at.x = 80;
    Processor()->Submit(new d2aCommand_SetCursor(at), true);
    auto* polygon = wxDynamicCast(tool->GetTargetObject(), d2aPolygonL);
    ASSERT_TRUE(polygon);
    EXPECT_EQ(Points(*polygon), "20,30 80,30");
}

TEST_F(DrawPolygonTool, PolylinesTakeTheirEndObjectsNormalizedOnceAndFollowTheContourWidth)
{
    d2aSmrtPtr<d2aPolylineL> line = new d2aPolylineL();
    d2aSmrtPtr<d2aRect> arrow = new d2aRect(0, 0, 2, 2);
    arrow->SetSpecificFlags(true, d2aCanvasOFlags::Reserved35);
    line->SetEnd(arrow.Get());
    d2aDrawPolylineLTool* tool = Push(new d2aDrawPolylineLTool(Contr(), line.Get()));
    Kit().Click(10, 10);
    Kit().Click(60, 10);
    // The new width is set in the middle of the drawing and must reach the unfinished polyline,
    // not just the next one.
    Habitat()->SetContourWidth(d2aUnitValue(4));
    auto* drawn = wxDynamicCast(tool->GetTargetObject(), d2aPolylineL);
    ASSERT_TRUE(drawn);
    EXPECT_DOUBLE_EQ(drawn->GetContourWidth(), 4);
    Kit().DoubleClick(60, 60);
    drawn = OnlyShape<d2aPolylineL>();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(Points(*drawn), "10,10 60,10 60,60");
    ASSERT_TRUE(drawn->GetEnd());
    // The drawn polyline gets its own end object with the flag cleared, while the template's arrow
    // keeps it for the next polyline.
    EXPECT_FALSE(drawn->GetEnd()->CheckMask(d2aCanvasOFlags::Reserved35));
    EXPECT_TRUE(arrow->CheckMask(d2aCanvasOFlags::Reserved35));
    EXPECT_EQ(History(), std::vector<wxString>{"Draw polygon"});
}
