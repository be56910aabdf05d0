#include "MouseEditSupport.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aEndsLine.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aShapeCommands.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/edit/d2aObjectEditTool.h>
#include <derav2a/canvas/src/sttool/d2aStToolEvtHandler.h>
#include <derav2a/canvas/src/sttool/d2aZoomTool.h>
#include <derav2a/canvas/src/sttool2/d2aDragTool.h>

using mouseedit::EditToolFixture;

namespace
{

class ObjectEditTool : public EditToolFixture
{
protected:
    ObjectEditTool()
    {
        m_rect = AddRect("r", 50, 50);
        m_rect->SetEditable(true);
        m_rect->SetSelected(true);
    }
    d2aObjectEditTool* Edit(d2aCanvasObject* object, bool stopOnClickOutside = true)
    {
        auto* tool = Push(new d2aObjectEditTool(Contr(), 1, stopOnClickOutside));
        tool->StartToEdit(object);
        Kit().Idle();
        return tool;
    }
    bool Stopped(d2aObjectEditTool* tool) const { return Contr()->GetFirstTool() != tool; }

    d2aRect* m_rect = nullptr;
};

} // namespace

TEST_F(ObjectEditTool, AnEditIsOneStepAndEscapeKeepsIt)
{
    d2aObjectEditTool* tool = Edit(m_rect);
    ASSERT_TRUE(tool->GetBusy());
    ASSERT_TRUE(tool->GetEditCopy());
    // In the controller's default render mode the original stays in sight
    // beneath its copy, deselected while the copy is edited.
    EXPECT_TRUE(m_rect->GetVisible());
    EXPECT_FALSE(m_rect->GetSelected());
    EXPECT_TRUE(m_rect->GetEditing());
    Kit().Key(WXK_DOWN);
    EXPECT_TRUE(tool->GetBusy());
    Kit().Key(WXK_ESCAPE);
    EXPECT_TRUE(Stopped(tool));
    EXPECT_TRUE(m_rect->GetVisible());
    EXPECT_TRUE(m_rect->GetSelected());
    EXPECT_FALSE(m_rect->GetEditing());
    EXPECT_EQ(m_rect->GetPosition(), wxPoint2DDouble(50, 51));
    EXPECT_EQ(Shapes().size(), 1u);
    EXPECT_EQ(History(), std::vector<wxString>{"Edit object"});
    EXPECT_FALSE(GroupOpen());
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(m_rect->GetPosition(), wxPoint2DDouble(50, 50));
}

// Only the render modes that show the copy alone hide the original, and
// only while it is edited.
TEST_F(ObjectEditTool, TheRenderModeDecidesWhetherTheOriginalStaysInSight)
{
    struct Case {
        int mode;
        bool visible;
        bool asserts;
    };
    for (const Case& c : {Case{0, true, false}, Case{1, false, false}, Case{2, false, true},
                          Case{3, true, false}}) {
        SCOPED_TRACE(c.mode);
        Contr()->SetRenderMode(c.mode);
        pelkotest::ExpectAsserts asserts;
        d2aObjectEditTool* tool = Edit(m_rect);
        ASSERT_TRUE(tool->GetEditCopy());
        EXPECT_EQ(m_rect->GetVisible(), c.visible);
        EXPECT_EQ(asserts.Saw("m_renderEditcopy is not yet implemented, m_renderEditcopyOnTop used instead"),
                  c.asserts);
        Kit().Key(WXK_ESCAPE);
        EXPECT_TRUE(Stopped(tool));
        EXPECT_TRUE(m_rect->GetVisible());
    }
}

TEST_F(ObjectEditTool, ShiftTabCyclesTheEditModes)
{
    d2aObjectEditTool* tool = Edit(m_rect);
    std::vector<int> modes;
    for (int i = 0; i < 3; ++i) {
        Kit().Key(WXK_TAB, wxMOD_SHIFT);
        modes.push_back(tool->GetEditMode());
        ASSERT_TRUE(tool->GetEditCopy());
        EXPECT_EQ(d2aCanvasObject::PropIdEditmode->GetPropertyValue(tool->GetEditCopy()), modes.back());
    }
    EXPECT_EQ(modes, (std::vector<int>{2, 0, 1}));
}

TEST_F(ObjectEditTool, ArrowKeysMoveADraggableCopyCommittedOnRelease)
{
    d2aObjectEditTool* tool = Edit(m_rect);
    Kit().Key(WXK_RIGHT);
    Kit().Key(WXK_RIGHT);
    EXPECT_EQ(m_rect->GetPosition(), wxPoint2DDouble(52, 50));
    tool->StopTool(false);
    EXPECT_EQ(History(), std::vector<wxString>{"Edit object"});
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(m_rect->GetPosition(), wxPoint2DDouble(50, 50));

    // A copy that may not be dragged stays; nothing is submitted.
    m_rect->SetDraggable(false);
    d2aObjectEditTool* fixed = Edit(m_rect);
    ASSERT_TRUE(fixed->GetEditCopy());
    fixed->GetEditCopy()->SetDraggable(false);
    Kit().Key(WXK_RIGHT);
    fixed->StopTool(false);
    EXPECT_EQ(m_rect->GetPosition(), wxPoint2DDouble(50, 50));
}

TEST_F(ObjectEditTool, AClickOutsideStopsOnlyWhenAskedOrOnAnotherObject)
{
    d2aRect* other = AddRect("o", 200, 200);
    d2aObjectEditTool* keeps = Edit(m_rect, false);
    Kit().Click(150, 20);
    EXPECT_FALSE(Stopped(keeps));
    Kit().Click(210, 210);
    EXPECT_TRUE(Stopped(keeps));
    (void)other;

    d2aObjectEditTool* stops = Edit(m_rect, true);
    Kit().Click(150, 20);
    EXPECT_TRUE(Stopped(stops));
    // Nothing changed: the edits leave empty steps or none.
    EXPECT_EQ(m_rect->GetWidth(), 20);
}

TEST_F(ObjectEditTool, AToolPushedOnTopHaltsTheEditUntilItIsPoppedAgain)
{
    d2aObjectEditTool* tool = Edit(m_rect);
    d2aSmrtPtr<d2aZoomTool> zoom = new d2aZoomTool(Contr());
    ASSERT_TRUE(Contr()->PushTool(zoom.Get()));
    EXPECT_TRUE(tool->GetHalted());
    EXPECT_FALSE(tool->GetEditCopy());
    EXPECT_TRUE(GroupOpen());
    d2aSmrtPtr<d2aBaseTool> popped;
    ASSERT_TRUE(Contr()->PopTool(popped, false));
    EXPECT_FALSE(tool->GetHalted());
    ASSERT_TRUE(tool->GetEditCopy());
    Kit().Key(WXK_RIGHT);
    tool->StopTool(false);
    EXPECT_EQ(m_rect->GetPosition(), wxPoint2DDouble(51, 50));
    EXPECT_EQ(History(), std::vector<wxString>{"Edit object"});
    EXPECT_FALSE(GroupOpen());
}

TEST_F(ObjectEditTool, AnUndoneTextChangeShowsInTheCopy)
{
    d2aSmrtPtr<d2aText> text = new d2aText("abc", 100, 100, d2aFont(), 0, true, 9);
    text->SetEditable(true);
    Drawing()->Append(text.Get());
    Kit().Idle();
    d2aObjectEditTool* tool = Edit(text.Get());
    ASSERT_TRUE(tool->GetEditCopy());
    Processor()->Submit(new d2aCommand_ChangeText(text.Get(), "abcd", 4, text->GetFont(), 0, 0), true);
    Processor()->Submit(new d2aCommand_ChangeText(text.Get(), "abcdef", 6, text->GetFont(), 0, 0), true);
    ASSERT_TRUE(Processor()->Undo());
    auto* copy = wxDynamicCast(tool->GetEditCopy(), d2aText);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetText(), "abcd");
    EXPECT_EQ(copy->GetCaret(), text->GetCaret());
    tool->StopTool(false);
}

TEST_F(ObjectEditTool, AnObjectThatCannotBeEditedIsSaidSo)
{
    pelkotest::ModalAnswers answers;
    answers.Then(wxID_OK);
    m_rect->SetEditable(false);
    d2aObjectEditTool* tool = Edit(m_rect);
    EXPECT_EQ(answers.Shown(), 1u);
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_TRUE(History().empty());
    EXPECT_FALSE(GroupOpen());
}

// The edit copy of a line carries copies of its end objects; once the edit
// ends, the line's own arrow is linked to none of them and held by no more
// owners than before, so the copies die with the edit copy.
TEST_F(ObjectEditTool, AnEditedLineLeavesItsEndObjectNoLinkToItsCopy)
{
    // The habitat keeps its own line ends, so that only the edit holds more.
    auto* handler = wxDynamicCast(Contr()->GetDefaultToolEventHandler(), d2aStToolEvtHandler);
    ASSERT_TRUE(handler);
    handler->SetStyleOptions(0);
    d2aSmrtPtr<d2aEndsLine> ends = new d2aEndsLine(0, 100, 40, 100);
    d2aSmrtPtr<d2aPolylineL> polyline = new d2aPolylineL();
    polyline->AddPoint(0, 150);
    polyline->AddPoint(40, 150);
    for (d2aCanvasObject* line : std::initializer_list<d2aCanvasObject*>{ends.Get(), polyline.Get()}) {
        SCOPED_TRACE(line->GetClassInfo()->GetClassName());
        d2aSmrtPtr<d2aRect> arrow = new d2aRect(0, 0, 2, 2);
        if (auto* withEnds = wxDynamicCast(line, d2aEndsLine))
            withEnds->SetEnd(arrow.Get());
        else
            static_cast<d2aPolylineL*>(line)->SetEnd(arrow.Get());
        line->SetEditable(true);
        Drawing()->Append(line);
        Kit().Idle();
        const int owners = arrow->GetRefCount();
        d2aObjectEditTool* tool = Edit(line);
        ASSERT_TRUE(tool->GetEditCopy());
        Kit().Key(WXK_ESCAPE);
        ASSERT_TRUE(Stopped(tool));
        Kit().Idle();
        EXPECT_EQ(d2aCanvasObject::PropIdEditcopy->GetPropertyValue(arrow.Get()).Get(), nullptr);
        EXPECT_EQ(arrow->GetRefCount(), owners);
    }
}

TEST_F(ObjectEditTool, TheControllerStartsEditsAndForwardsRestarts)
{
    ASSERT_TRUE(Contr()->StartEditingObject(m_rect));
    auto* tool = wxDynamicCast(Contr()->GetFirstTool(), d2aObjectEditTool);
    ASSERT_TRUE(tool);
    ASSERT_TRUE(tool->GetEditCopy());
    const d2aCanvasObject* before = tool->GetEditCopy();
    EXPECT_TRUE(Contr()->ForwardToEditTool(1));
    Kit().Idle();
    ASSERT_TRUE(tool->GetEditCopy());
    EXPECT_NE(tool->GetEditCopy(), before);
    tool->StopTool(false);
    Kit().Idle();
    EXPECT_FALSE(Contr()->ForwardToEditTool(1));
}

TEST_F(ObjectEditTool, ControlHeldDragsWhatThePressHits)
{
    Contr()->RestoreTopTool(true);
    Kit().KeyDown(WXK_CONTROL, wxMOD_CONTROL);
    ASSERT_TRUE(wxDynamicCast(Contr()->GetFirstTool(), d2aDragTool));
    Kit().Drag(60, 60, 100, 90, 4, wxMOD_CONTROL);
    EXPECT_EQ(m_rect->GetPosition(), wxPoint2DDouble(90, 80));
    EXPECT_EQ(History(), std::vector<wxString>{"Move object"});
    Kit().KeyUp(WXK_CONTROL);
    EXPECT_FALSE(wxDynamicCast(Contr()->GetFirstTool(), d2aDragTool));

    // Control pressed and released again without a drag takes its tool away.
    Kit().KeyDown(WXK_CONTROL, wxMOD_CONTROL);
    Kit().KeyUp(WXK_CONTROL);
    EXPECT_FALSE(wxDynamicCast(Contr()->GetFirstTool(), d2aDragTool));
    EXPECT_EQ(History().size(), 1u);
}

TEST_F(ObjectEditTool, DraggingAHandleOfTheCopyResizesTheObjectInOneStep)
{
    d2aObjectEditTool* tool = Edit(m_rect);
    ASSERT_TRUE(tool->GetEditCopy());
    // The copy is shown and takes the mouse, and a press on its corner
    // handle, a little beside the corner itself, goes to the handle.
    EXPECT_TRUE(tool->GetEditCopy()->GetVisible());
    Kit().Move(72, 72);
    Kit().Drag(72, 72, 90, 95);
    EXPECT_TRUE(tool->GetBusy());
    EXPECT_EQ(m_rect->GetWidth(), 40);
    EXPECT_EQ(m_rect->GetHeight(), 45);
    EXPECT_EQ(m_rect->GetPosition(), wxPoint2DDouble(50, 50));
    tool->StopTool(false);
    EXPECT_EQ(History(), std::vector<wxString>{"Edit object"});
    EXPECT_FALSE(GroupOpen());
    EXPECT_EQ(Cursors(), 1u);
    ASSERT_TRUE(Processor()->Undo());
    EXPECT_EQ(m_rect->GetWidth(), 20);
    EXPECT_EQ(m_rect->GetHeight(), 20);
    ASSERT_TRUE(Processor()->Redo());
    EXPECT_EQ(m_rect->GetWidth(), 40);
}

TEST_F(ObjectEditTool, AHandleOfAShapeInAMovedGroupIsDraggedWhereItIsShown)
{
    // The group stands 100 right and 50 down: its rectangle (20, 20, 20 x 20)
    // is shown from (120, 70) to (140, 90), and so are the copy's handles.
    d2aSmrtPtr<d2aCanvasObject> group = new d2aCanvasObject();
    group->SetPosXY(100, 50);
    d2aSmrtPtr<d2aRect> inner = new d2aRect(20, 20, 20, 20);
    inner->SetEditable(true);
    group->Append(inner.Get());
    Drawing()->Append(group.Get());
    Kit().Idle();

    // Edited both ways the program reaches a shape inside a group: through
    // a corridor to the group, and from a walk that stands on the group.
    for (const bool fromWalk : {false, true}) {
        SCOPED_TRACE(fromWalk ? "from a walk" : "through a corridor");
        d2aObjectEditTool* tool = nullptr;
        if (fromWalk) {
            d2aIterC ic(Kit().Part());
            const d2aIterCU level(ic, group.Get());
            ASSERT_TRUE(Contr()->StartEditingObject(inner.Get(), ic));
            tool = wxDynamicCast(Contr()->GetFirstTool(), d2aObjectEditTool);
            Kit().Idle();
        } else {
            Kit().Part()->SetCorridor({group.Get()});
            tool = Edit(inner.Get());
        }
        ASSERT_TRUE(tool && tool->GetEditCopy());
        Kit().Move(142, 92);
        Kit().Drag(142, 92, 160, 115);
        EXPECT_TRUE(tool->GetBusy());
        EXPECT_EQ(inner->GetWidth(), 40);
        EXPECT_EQ(inner->GetHeight(), 45);
        EXPECT_EQ(inner->GetPosition(), wxPoint2DDouble(20, 20));
        tool->StopTool(false);
        Kit().Idle();
        ASSERT_TRUE(Processor()->Undo());
        EXPECT_EQ(inner->GetWidth(), 20);
    }
}
