/*
 * Feeds drags, clicks and keys to a canvas and checks what part of the drawing becomes visible.
 * The fixture puts the zoom tool in front, so a test can drag at once; a finished band changes the
 * drawer's visible box, adds to the controller's zoom stack and writes a journal line. Going back
 * consumes that stack until it is empty, after which the whole drawing is shown.
 */
#include "StToolTestSupport.h"
#include "UserKeys.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawtools/d2aImageTool.h>
#include <derav2a/canvas/src/sttool/d2aZoomTool.h>
#include <derav2a/canvas/src/sttool2/d2aSelectTool.h>

#include <functional>

using sttooltest::StToolFixture;

namespace
{

class ZoomTool : public StToolFixture
{
protected:
    ZoomTool() { Contr()->RestoreTopTool(true); }
    d2aDrawer2D* Drawer() { return Kit().Part()->GetDrawer2D(); }
    d2aBoundingBox Visible() { return Drawer()->GetVisibleBbox(); }
    // A key pressed on the keyboard, as the toolkit delivers it.
    void PressOnTheCanvas(int key)
    {
        // A failed assertion leaves only this helper, so the calling test goes on without the key
        // having been pressed.
        ASSERT_TRUE(pelkotest::UserKeys::Focus(*Kit().Canvas()));
        pelkotest::UserKeys::Press(key);
    }
};

// The view starts at the minimum and holds the box; the scroll bars the
// canvas shows after a zoom take a few pixels, so the view is a little
// larger than the box.
void ExpectZoomedView(const d2aBoundingBox& box, double minX, double minY, double maxX, double maxY)
{
    SCOPED_TRACE(wxString::Format("%g %g %g %g", box.GetMinX(), box.GetMinY(), box.GetMaxX(), box.GetMaxY())
                     .ToStdString());
    EXPECT_NEAR(box.GetMinX(), minX, 1e-9);
    EXPECT_NEAR(box.GetMinY(), minY, 1e-9);
    // For a band from 40 to 200 in x, the right edge must be at least 200 and below 208, as 160 *
    // 1.05 is 168.
    EXPECT_GE(box.GetMaxX(), maxX - 1e-9);
    EXPECT_GE(box.GetMaxY(), maxY - 1e-9);
    EXPECT_LT(box.GetMaxX() - minX, (maxX - minX) * 1.05);
    EXPECT_LT(box.GetMaxY() - minY, (maxY - minY) * 1.05);
}

} // namespace

TEST_F(ZoomTool, ADraggedRectangleIsShownEitherWayAndLeavesNoHistory)
{
    for (const bool backwards : {false, true}) {
        SCOPED_TRACE(backwards);
        // Without the reset the second pass would start from the view it expects, and would pass
        // even if the backward drag did nothing.
        Kit().ResetMapping();
        if (backwards)
            Kit().Drag(200, 150, 40, 30);
        else
            Kit().Drag(40, 30, 200, 150);
        // The window's aspect is kept: the band's 160 x 120 fits exactly.
        ExpectZoomedView(Visible(), 40, 30, 200, 150);
    }
    EXPECT_TRUE(History().empty());
    EXPECT_FALSE(GroupOpen());
    // The last drag ran from (200, 150) to (40, 30), so the journal holds the sorted corners, not
    // the order of dragging.
    EXPECT_EQ(m_journal.back(), "zoom 40.000000 30.000000 200.000000 150.000000");
    // Both passes count here: resetting the mapping does not empty the zoom stack.
    EXPECT_EQ(Contr()->GetZoomStack().size(), 2u);
}

TEST_F(ZoomTool, OneSizeOfThreePixelsIsEnoughAndLessIsAClick)
{
    // The band is 2 wide and 100 tall. Its height decides the scale and the window's aspect widens
    // the view, so only the height is compared.
    Kit().Drag(10, 10, 12, 110);
    EXPECT_NEAR(Visible().GetHeight(), 100, 1e-9);
    EXPECT_EQ(Contr()->GetZoomStack().size(), 1u);
    const d2aBoundingBox before = Visible();
    Kit().Drag(50, 50, 50.5, 50.5);
    ExpectZoomedView(Visible(), before.GetMinX(), before.GetMinY(), before.GetMaxX(), before.GetMaxY());
    EXPECT_EQ(Contr()->GetZoomStack().size(), 1u);
}

TEST_F(ZoomTool, ZoomUndoGoesBackInReverseOrderThenShowsAll)
{
    const d2aBoundingBox first = Visible();
    Kit().Drag(0, 0, 200, 150);
    const d2aBoundingBox second = Visible();
    Kit().Drag(0, 0, 100, 75);
    Contr()->ZoomUndo();
    ExpectZoomedView(Visible(), second.GetMinX(), second.GetMinY(), second.GetMaxX(), second.GetMaxY());
    // The numeric-pad minus key of the zoom tool goes back too.
    Contr()->SetSwitches(d2aStToolContr::IgnoreKeys);
    PressOnTheCanvas(WXK_NUMPAD_SUBTRACT);
    ExpectZoomedView(Visible(), first.GetMinX(), first.GetMinY(), first.GetMaxX(), first.GetMaxY());
    // Two zooms have been undone, so the stack is empty; clearing the journal leaves only the
    // entry of the next undo.
    m_journal.clear();
    Contr()->ZoomUndo();
    EXPECT_EQ(m_journal, std::vector<wxString>{"zoomout"});
}

// The tools that leave the keys to the view take the numeric-pad minus as
// the keyboard sends it: a key down of the keypad code, then '-'.
TEST_F(ZoomTool, TheKeypadMinusOfEachViewingToolGoesBackOneZoom)
{
    Contr()->SetSwitches(d2aStToolContr::IgnoreKeys);
    const std::pair<const char*, std::function<d2aStTool*()>> tools[] = {
        {"select", [this] { return new d2aSelectTool(Contr()); }},
        {"image", [this] { return new d2aImageTool(Contr()); }},
    };
    for (const auto& [name, make] : tools) {
        SCOPED_TRACE(name);
        Kit().ResetMapping();
        const d2aBoundingBox before = Visible();
        // The drag has to come before the push, while the zoom tool is still the one receiving the
        // mouse.
        Kit().Drag(0, 0, 200, 150);
        Push(make());
        PressOnTheCanvas(WXK_NUMPAD_SUBTRACT);
        ExpectZoomedView(Visible(), before.GetMinX(), before.GetMinY(), before.GetMaxX(), before.GetMaxY());
        d2aSmrtPtr<d2aBaseTool> popped;
        // Takes the pushed tool off again so that the next pass drags with the zoom tool.
        Contr()->PopTool(popped, false);
    }
}

TEST_F(ZoomTool, DoubleClickAndReturnShowTheWholeDrawing)
{
    Root()->Append(new d2aRect(1000, 1000, 500, 100));
    Kit().DoubleClick(10, 10);
    EXPECT_GE(Visible().GetMaxX(), 1500);
    // Return must reach 1000 + 500 by itself, not inherit the view left by the double click.
    Kit().ResetMapping();
    Kit().Key(WXK_RETURN);
    EXPECT_GE(Visible().GetMaxX(), 1500);
}

TEST_F(ZoomTool, TheAnnotationShowsTheBandSizeBesideTheMouse)
{
    auto* tool = wxDynamicCast(Contr()->GetFirstTool(), d2aZoomTool);
    ASSERT_TRUE(tool);
    Kit().Press(10, 10);
    Kit().Move(41, 30);
    Kit().Idle();
    // The sizes are the distances from the press: 41 - 10 and 30 - 10.
    EXPECT_EQ(tool->GetAnnotationText(), "w 31.000 h 20.000");
    const wxPoint mouse = Kit().ToPixel(41, 30);
    EXPECT_GT(tool->GetAnnotationPosition().x, mouse.x);
    EXPECT_EQ(tool->GetAnnotationPosition().x - mouse.x, tool->GetAnnotationPosition().y - mouse.y);
    Kit().Release(41, 30);
}

TEST_F(ZoomTool, WorksOnADrawingThatMayNotBeEdited)
{
    Drawing()->SetMayEdit(false);
    Kit().Drag(0, 0, 100, 75);
    ExpectZoomedView(Visible(), 0, 0, 100, 75);
}

TEST_F(ZoomTool, TheZKeyPushesAOneShotZoom)
{
    // With no top tool and an empty tool stack, the key has to be answered by the controller
    // itself.
    Contr()->SetTopTool(nullptr);
    Contr()->StopAllTools(true);
    Kit().Key('z');
    auto* zoom = wxDynamicCast(Contr()->GetFirstTool(), d2aZoomTool);
    ASSERT_TRUE(zoom);
    EXPECT_NE(zoom, Contr()->GetZoomTool());
    Kit().Drag(0, 0, 100, 75);
    // One drag uses the tool up, and with no top tool set nothing takes its place.
    EXPECT_EQ(Contr()->GetFirstTool(), nullptr);
}
