// The main gestures with the real pointer, through the window system's
// event queue; when another window lies under the pointer the test stops
// rather than click into it.
#include "MouseEditSupport.h"

#include <derav2a/canvas/src/drawtools/d2aDrawWirePolylineLTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragTool.h>
#include <derav2a/canvas/src/sttool2/d2aSelectTool.h>

#include <wx/uiaction.h>
#include <wx/utils.h>

using mouseedit::EditToolFixture;
using mouseedit::PinOf;

namespace
{

// Drives the tools with wxUIActionSimulator on top of the shared fixture. Points are given in
// drawing coordinates; MoveTo turns them into canvas pixels and then screen positions, and the
// gestures report false if the canvas isn't under the pointer at their start.
class RealPointer : public EditToolFixture
{
protected:
    RealPointer() { Kit().Frame()->Raise(); }
    // Simulated input arrives through the event queue, so each step has to be followed by time to
    // handle it: 20 rounds with 5 ms each, at least 100 ms.
    static void Settle()
    {
        for (int i = 0; i < 20; ++i) {
            wxYield();
            wxMilliSleep(5);
        }
    }
    // False when the pointer is not over the canvas there.
    bool MoveTo(double x, double y)
    {
        m_mouse.MouseMove(Kit().Canvas()->ClientToScreen(Kit().ToPixel(x, y)));
        Settle();
        wxPoint pointer;
        return wxFindWindowAtPointer(pointer) == Kit().Canvas();
    }
    bool ClickAt(double x, double y)
    {
        // Checked before the button is pressed, so no click goes to another window.
        if (!MoveTo(x, y))
            return false;
        m_mouse.MouseClick();
        Settle();
        return true;
    }
    bool DragFromTo(double fromX, double fromY, double toX, double toY)
    {
        if (!MoveTo(fromX, fromY))
            return false;
        m_mouse.MouseDown();
        Settle();
        // Goes by way of the midpoint, so the tool sees movement before the end point: from 60,60
        // to 120,100 that is 90,80. The results of these moves aren't used, and the button is
        // released in any case.
        MoveTo((fromX + toX) / 2, (fromY + toY) / 2);
        MoveTo(toX, toY);
        m_mouse.MouseUp();
        Settle();
        return true;
    }

    wxUIActionSimulator m_mouse;
};

} // namespace

TEST_F(RealPointer, AWireFromPinToPin)
{
    d2aRect* a = AddRect("a", 0, 0, 20, 20, {{"p", {20, 10}}});
    d2aRect* b = AddRect("b", 100, 0, 20, 20, {{"p", {0, 10}}});
    Push(new d2aDrawWirePolylineLTool(Contr()));
    // If the first click fails, the second is not tried.
    if (!ClickAt(20, 10) || !ClickAt(100, 10))
        GTEST_SKIP() << "another window is under the pointer";
    ASSERT_EQ(Wires().size(), 1u);
    // With a null pointer the question is whether the pin is connected to anything at all.
    EXPECT_TRUE(PinOf(a, "p")->IsConnectedTo(nullptr));
    EXPECT_TRUE(PinOf(b, "p")->IsConnectedTo(nullptr));
    EXPECT_EQ(History(), std::vector<wxString>{"create connection"});
}

TEST_F(RealPointer, ADragWithUndo)
{
    d2aRect* rect = AddRect("r", 50, 50);
    Push(new d2aDragTool(Contr()));
    if (!DragFromTo(60, 60, 120, 100))
        GTEST_SKIP() << "another window is under the pointer";
    // The pointer moves by 60,40, which takes 50,50 to 110,90. One unit of tolerance allows for
    // rounding to whole pixels.
    EXPECT_NEAR(rect->GetPosition().m_x, 110, 1);
    EXPECT_NEAR(rect->GetPosition().m_y, 90, 1);
    EXPECT_EQ(History(), std::vector<wxString>{"Move object"});
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(rect->GetPosition(), wxPoint2DDouble(50, 50));
}

TEST_F(RealPointer, ABandSelects)
{
    d2aRect* inside = AddRect("in", 50, 50);
    d2aRect* outside = AddRect("out", 200, 200);
    Push(new d2aSelectTool(Contr()));
    // The band from 40,40 to 90,90 encloses the 20 by 20 rectangle at 50,50 and stays clear of the
    // one at 200,200.
    if (!DragFromTo(40, 40, 90, 90))
        GTEST_SKIP() << "another window is under the pointer";
    EXPECT_TRUE(inside->GetSelected());
    EXPECT_FALSE(outside->GetSelected());
    // Selecting is not an undoable step.
    EXPECT_TRUE(History().empty());
}
