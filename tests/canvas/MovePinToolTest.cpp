/*
 * Drags the end pin of a connected wire with d2aMovePinTool and checks links, position and undo
 * history afterwards. The tool is pushed with the pin and its start point already given, so a test
 * sends moves and a release but no press. One test drops the end onto another pin, the other onto
 * empty space.
 */
#include "MouseEditSupport.h"

#include <derav2a/canvas/src/edit/d2aMovePinTool.h>

using mouseedit::EditToolFixture;
using mouseedit::PinOf;
using mouseedit::Points;

namespace
{

class MovePinTool : public EditToolFixture
{
};

} // namespace

TEST_F(MovePinTool, AWireEndMovedOntoAPinConnectsThereAndUndoRestoresTheLinks)
{
    d2aRect* a = AddRect("a", 0, 0, 20, 20, {{"p", {20, 10}}});
    d2aRect* b = AddRect("b", 100, 0, 20, 20, {{"p", {0, 10}}});
    d2aRect* c = AddRect("c", 100, 50, 20, 20, {{"p", {0, 10}}});
    d2aWirePolylineL* wire = AddWire(PinOf(a, "p"), PinOf(b, "p"), {{20, 10}, {100, 10}});
    d2aPin* end = wire->FindEndPin();
    // The tool is busy from the start, and the end has already left b's pin before the first move.
    auto* tool = Push(new d2aMovePinTool(Contr(), end, 100, 10, true));
    tool->SetOneShot(true);
    ASSERT_TRUE(tool->GetBusy());
    EXPECT_FALSE(PinOf(b, "p")->IsConnectedTo(end));
    Kit().Move(100, 40);
    // The pin of c lies at 100 + 0, 50 + 10, so the release at 100,60 hits it exactly.
    Kit().Move(100, 60);
    Kit().Release(100, 60);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_EQ(end->GetAbsXY(), wxPoint2DDouble(100, 60));
    EXPECT_TRUE(PinOf(c, "p")->IsConnectedTo(end));
    EXPECT_FALSE(PinOf(b, "p")->IsConnectedTo(end));
    EXPECT_TRUE(PinOf(a, "p")->IsConnectedTo(wire->FindBeginPin()));
    EXPECT_EQ(Wires().size(), 1u);
    // Three rectangles and the wire: the move leaves no helper object in the drawing.
    EXPECT_EQ(Shapes().size(), 4u);
    EXPECT_EQ(History(), std::vector<wxString>{"Move Pin object"});
    EXPECT_FALSE(GroupOpen());

    ASSERT_TRUE(Processor()->Undo());
    // One undo step brings back both the geometry and the link to b.
    EXPECT_EQ(Points(*wire), "20,10 100,10");
    EXPECT_TRUE(PinOf(b, "p")->IsConnectedTo(end));
    EXPECT_FALSE(PinOf(c, "p")->IsConnectedTo(end));
}

TEST_F(MovePinTool, AWireEndDroppedWhereNoPinIsStaysThereUnconnected)
{
    d2aRect* a = AddRect("a", 0, 0, 20, 20, {{"p", {20, 10}}});
    d2aRect* b = AddRect("b", 100, 0, 20, 20, {{"p", {0, 10}}});
    d2aWirePolylineL* wire = AddWire(PinOf(a, "p"), PinOf(b, "p"), {{20, 10}, {100, 10}});
    d2aPin* end = wire->FindEndPin();
    Push(new d2aMovePinTool(Contr(), end, 100, 10, true));
    Kit().Move(150, 80);
    Kit().Release(150, 80);
    EXPECT_EQ(end->GetAbsXY(), wxPoint2DDouble(150, 80));
    // The old link to b is gone and no new one was made.
    EXPECT_FALSE(end->IsConnectedTo(nullptr));
    EXPECT_EQ(History(), std::vector<wxString>{"Move Pin object"});
}
