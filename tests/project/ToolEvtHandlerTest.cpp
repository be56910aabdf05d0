// The project views' tool event handler: the style of pushed tools and of
// what they draw, the selection before a push, and undo on the keyboard.
#include "StToolTestSupport.h"
#include "project/ZoToolEvtHandler.h"

#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>
#include <derav2a/canvas/src/drawtools/d2aDrawLineTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawPolygonLTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawRectangleTool.h>
#include <derav2a/canvas/src/drawtools/d2aDrawTextTool.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/sttool2/d2aCopyTool.h>

namespace
{

// Installs the handler under test as the controller's default tool event handler. It does so in
// the constructor, before a test body pushes its first tool, so the tools the tests push meet it.
// All three style options are on.
class ZoToolEvtHandlerTest : public sttooltest::StToolFixture
{
protected:
    ZoToolEvtHandlerTest()
    {
        auto* handler = new ZoToolEvtHandler(Contr());
        handler->SetOptions(ZoToolEvtHandler::StyleOnPop | ZoToolEvtHandler::StyleOnPush |
                            ZoToolEvtHandler::StyleOfNewObject);
        Contr()->SetDefaultToolEventHandler(handler);
    }
    d2aRect* SelectedRect()
    {
        auto* rect = new d2aRect(0, 0, 10, 10);
        Drawing()->Append(rect);
        rect->SetSelected(true);
        return rect;
    }
};

} // namespace

// The fill is set once before the push and once after it. Green has to arrive with the push, while
// blue can only come from following the habitat, since no tool is pushed after that change.
TEST_F(ZoToolEvtHandlerTest, APushedDrawToolTakesTheHabitatsStyleAndFollowsItsChanges)
{
    Habitat()->SetFill(d2aFill(*wxGREEN, d2aFILL_SOLID));
    auto* tool = Push(new d2aDrawRectangleTool(Contr()));
    EXPECT_EQ(tool->GetFill().GetColour(), *wxGREEN);
    Habitat()->SetFill(d2aFill(*wxBLUE, d2aFILL_SOLID));
    EXPECT_EQ(tool->GetFill().GetColour(), *wxBLUE);
}

TEST_F(ZoToolEvtHandlerTest, AnActiveTextToolTakesTheHabitatsTextFont)
{
    auto* tool = Push(new d2aDrawTextTool(Contr()));
    ASSERT_TRUE(tool->GetTemplateObject());
    const d2aFont font(7, wxFONTFAMILY_ROMAN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD);
    Habitat()->SetTextFont(font);
    EXPECT_TRUE(tool->GetTemplateObject()->GetFont().GetFontInfo() == font.GetFontInfo());
}

// The copy tool has to go first. It must leave the selection standing, and the rectangle tool then
// clears that same selection; in the other order the copy tool would find nothing to keep.
TEST_F(ZoToolEvtHandlerTest, OnlyToolsThatWorkOnTheSelectionKeepIt)
{
    d2aRect* rect = SelectedRect();
    Push(new d2aCopyMultiTool(Contr()));
    EXPECT_TRUE(rect->GetSelected());
    Push(new d2aDrawRectangleTool(Contr()));
    EXPECT_FALSE(rect->GetSelected());
}

TEST_F(ZoToolEvtHandlerTest, CtrlZUndoesInTheDrawing)
{
    Push(new d2aDrawRectangleTool(Contr()));
    // The rectangle is read again after the undo, so the test relies on the undone command still
    // holding it.
    auto* added = new d2aRect(0, 0, 5, 5);
    Drawing()->GetCanvasCommandProcessor()->Submit(
        new d2aCommand_AddObject(Drawing()->GetRootObject(), added));
    ASSERT_FALSE(added->GetRelease());
    // The event is handed straight to the handler, so neither a window nor the keyboard focus is
    // needed. An event that is not skipped was consumed.
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = 'Z';
    key.m_controlDown = true;
    Contr()->GetDefaultToolEventHandler()->ProcessEvent(key);
    EXPECT_FALSE(key.GetSkipped());
    EXPECT_TRUE(added->GetRelease());
}

TEST_F(ZoToolEvtHandlerTest, AnIdleEditToolFollowsTheCurrentStyleAndATextToolOnlyItsTextStyle)
{
    auto* edit = Push(new d2aObjectEditTool(Contr(), 0, false));
    Habitat()->SetFill(d2aFill(*wxGREEN, d2aFILL_SOLID));
    Habitat()->SetStroke(d2aStroke(*wxBLUE, 1, d2aSTROKE_SOLID));
    EXPECT_EQ(edit->GetFill().GetColour(), *wxGREEN);
    EXPECT_EQ(edit->GetStroke().GetColour(), *wxBLUE);
    auto* text = Push(new d2aDrawTextTool(Contr()));
    // The fill is kept before the change, so the check compares the tool with itself and needs no
    // knowledge of its default.
    const d2aFill before = text->GetFill();
    Habitat()->SetFill(d2aFill(*wxRED, d2aFILL_SOLID));
    EXPECT_TRUE(text->GetFill().IsSameAs(before)) << "a text tool takes only the text fill";
}

TEST_F(ZoToolEvtHandlerTest, LineAndPolylineToolsFollowTheHabitatsLineSettings)
{
    auto* polyline = Push(new d2aDrawPolylineLTool(Contr()));
    ASSERT_TRUE(polyline->GetPolylineTemplate());
    // Negating the template's own value guarantees a real change, whatever the default is.
    Habitat()->SetSpline(!polyline->GetPolylineTemplate()->GetSpline());
    Habitat()->SetEndScaleX(2);
    // The path type is set to the value it already has. The checks come after this call, so they
    // do not show whether the earlier setters alone reach the tool.
    Habitat()->SetPathType(Habitat()->GetPathType());
    EXPECT_EQ(polyline->GetPolylineTemplate()->GetSpline(), Habitat()->GetSpline());
    EXPECT_EQ(polyline->GetPolylineTemplate()->GetEndScaleX(), 2);

    auto* line = Push(new d2aDrawLineTool(Contr()));
    ASSERT_TRUE(line->GetTemplateObject());
    Habitat()->SetEndScaleY(3);
    Habitat()->SetPathType(Habitat()->GetPathType());
    EXPECT_EQ(line->GetTemplateObject()->GetEndScaleY(), 3);
}
