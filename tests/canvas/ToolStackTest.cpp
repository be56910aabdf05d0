/*
 * Drives a tool controller on a tiled drawing part that draws through a blind drawer, and checks
 * what happens to the stack, the undo history and the cursor count. Mouse presses enter through
 * the part and reach the tools from the top of the stack down, until one reports the event as
 * processed. Probe tools write to one shared log, so its text gives the order in which they were
 * asked. A tool that enters busy mode opens a command group; finishing keeps the edits as one undo
 * step, while aborting takes them back. Tests hold most tools in smart pointers, so that they can
 * still be examined after being popped.
 */
#include "CommandTestSupport.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aBaseTool.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/src/drawer/d2aDrawingPartTiled.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <gtest/gtest.h>

#include <functional>

using canvastest::Box;

namespace
{

// A tool whose reaction to a left press is given by the test; it notes the
// mouse events and signals it is offered.
class ProbeTool : public d2aBaseTool
{
public:
    ProbeTool(d2aToolContr* controller, std::string name, std::string& log)
        : d2aBaseTool(controller), m_name(std::move(name)), m_log(log)
    {
    }

    // Returns whether the press is processed.
    std::function<bool(ProbeTool&)> onPress;
    // Every signal offered to the tool, in order of arrival and whether or not it is then
    // processed. Tests read front() for the first and back() for the latest.
    std::vector<d2aSignal> signals;
    // When set, the tool answers the question sent before another tool is pushed over it by asking
    // to be popped.
    bool popBeforePush = false;

    bool ProcessEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_LEFT_DOWN) {
            // Logged before the callback runs, so a tool that the callback pushes always comes
            // later in the log.
            m_log += m_name + ' ';
            // A callback that returns false, or none at all, lets the press go on to the base
            // class below.
            if (onPress && onPress(*this))
                return true;
        }
        if (event.GetEventType() == d2aEVT_COM_EVENT) {
            auto& com = static_cast<d2aComEvent&>(event);
            signals.push_back(com.GetId());
            if (popBeforePush && com.GetId() == sig_toolBeforePush) {
                // The answer travels back inside the event. Returning true here keeps the base
                // class from handling the signal as well.
                com.SetReturnSignal(sig_toolPopBeforePush);
                return true;
            }
        }
        return d2aBaseTool::ProcessEvent(event);
    }

private:
    std::string m_name;
    // A reference to the fixture's string, so the entries of several tools end up in one sequence.
    std::string& m_log;
};

class ToolStackTest : public canvastest::CommandFixture
{
protected:
    ToolStackTest() { m_part->SetShowObject(Parent()); }
    ~ToolStackTest() override
    {
        // Tools are stopped while the part still has its show object, since taking that object
        // away is itself something tools react to.
        m_controller->StopAllTools(true);
        m_part->SetShowObject(nullptr);
    }

    // Returns a new tool that nobody owns yet; the caller puts it in a smart pointer or hands it
    // straight to PushTool.
    ProbeTool* Tool(const std::string& name) { return new ProbeTool(m_controller.Get(), name, m_log); }
    // Sends the press through the part and not to a tool directly, so the controller's dispatch is
    // tested too. The result tells whether the press was processed.
    bool Press()
    {
        wxMouseEvent press(wxEVT_LEFT_DOWN);
        return m_part->ProcessEvent(press);
    }
    std::size_t Depth() const { return m_controller->GetToolStack().size(); }
    // Submits the addition of a box as one edit.
    void AddBox(const wxString& name)
    {
        // While a tool is busy with a group, the box becomes part of that tool's undo step;
        // otherwise it is a step of its own.
        Processor()->Submit(new d2aCommand_AddObject(Parent(), new Box(name)));
    }

    // Members are destroyed in reverse order, so the log outlives the part, the controller and the
    // tools they hold. The part must also come before the controller, which is built from it.
    std::string m_log;
    d2aSmrtPtr<d2aDrawingPartTiled> m_part{new d2aDrawingPartTiled(200, 100, new d2aBlindDrawer2D(200, 100))};
    d2aSmrtPtr<d2aToolContr> m_controller{new d2aToolContr(m_part.Get())};
};

} // namespace

TEST_F(ToolStackTest, PushingOverABusyToolKeepsItBusyWithItsGroupOpen)
{
    d2aSmrtPtr<ProbeTool> below = Tool("below");
    ASSERT_TRUE(m_controller->PushTool(below.Get()));
    ASSERT_TRUE(below->EnterBusyMode());
    d2aCommandGroup* group = below->GetCommandGroup();
    ASSERT_TRUE(group);
    d2aSmrtPtr<ProbeTool> above = Tool("above");
    ASSERT_TRUE(m_controller->PushTool(above.Get()));
    EXPECT_TRUE(below->GetBusy());
    // Being covered takes away the active state but not the busy state, so an edit can go on
    // beneath another tool.
    EXPECT_FALSE(below->GetActive());
    EXPECT_EQ(Processor()->GetCurrentGroup(), group);
    // Not the first tool: its group stays open.
    below->CloseCommandGroup();
    EXPECT_EQ(below->GetCommandGroup(), group);
    d2aSmrtPtr<d2aBaseTool> popped;
    ASSERT_TRUE(m_controller->PopTool(popped, false));
    EXPECT_EQ(popped.Get(), above.Get());
    EXPECT_EQ(m_controller->GetFirstTool(), below.Get());
    // The tool that is uncovered gets this signal, not the one that was popped.
    EXPECT_EQ(below->signals.back(), sig_toolPopped);
    // The tool is first again, so its group can now be closed and the root group becomes current.
    below->FinishBusyMode();
    EXPECT_EQ(Processor()->GetCurrentGroup(), Processor()->GetRootGroup());
}

TEST_F(ToolStackTest, AStoppedOneShotToolIsPoppedBeforeTheNextToolSeesTheEvent)
{
    d2aSmrtPtr<ProbeTool> master = Tool("master");
    m_controller->PushTool(master.Get());
    d2aSmrtPtr<ProbeTool> once = Tool("once");
    once->SetOneShot();
    // Finishing marks a one-shot tool as stopped, and returning false leaves the press
    // unprocessed. The controller therefore pops the tool in the middle of dispatch and offers the
    // same press to the master. The depth falls from 2 to 1, and the one cursor left is the
    // master's.
    once->onPress = [](ProbeTool& tool) {
        tool.EnterBusyMode();
        tool.FinishBusyMode();
        return false;
    };
    m_controller->PushTool(once.Get());
    EXPECT_FALSE(Press());
    EXPECT_EQ(m_log, "once master ");
    EXPECT_EQ(Depth(), 1u);
    EXPECT_EQ(m_part->GetCursorCount(), 1u);
}

TEST_F(ToolStackTest, AToolPushedDuringDispatchGetsTheSameEvent)
{
    d2aSmrtPtr<ProbeTool> master = Tool("master");
    master->onPress = [this](ProbeTool&) {
        ProbeTool* pushed = Tool("pushed");
        pushed->onPress = [](ProbeTool&) { return true; };
        // The stack changes while the press is being dispatched. After the master declines, the
        // new top tool is asked, which gives the log "master pushed " and a processed press.
        m_controller->PushTool(pushed);
        return false;
    };
    m_controller->PushTool(master.Get());
    EXPECT_TRUE(Press());
    EXPECT_EQ(m_log, "master pushed ");
    EXPECT_EQ(Depth(), 2u);
}

TEST_F(ToolStackTest, AProcessedEventIsHiddenFromTheToolsBelowAndTheObjects)
{
    d2aSmrtPtr<ProbeTool> master = Tool("master");
    m_controller->PushTool(master.Get());
    d2aSmrtPtr<ProbeTool> top = Tool("top");
    top->onPress = [](ProbeTool&) { return true; };
    m_controller->PushTool(top.Get());
    EXPECT_TRUE(Press());
    EXPECT_EQ(m_log, "top ");
}

TEST_F(ToolStackTest, AbortingTheFirstEditLeavesNothingToUndoOrRedo)
{
    d2aSmrtPtr<ProbeTool> tool = Tool("tool");
    m_controller->PushTool(tool.Get());
    ASSERT_TRUE(tool->EnterBusyMode());
    AddBox("new");
    EXPECT_EQ(Live(), "new");
    tool->AbortBusyMode();
    EXPECT_EQ(Live(), "");
    // The group is undone and dropped, so the aborted box can't come back through redo either.
    EXPECT_FALSE(Processor()->CanUndo());
    EXPECT_FALSE(Processor()->CanRedo());
    EXPECT_EQ(m_part->GetCursorCount(), 1u);
}

TEST_F(ToolStackTest, AbortWithoutAGroupOfItsOwnKeepsThePreviousEdit)
{
    AddBox("earlier");
    d2aSmrtPtr<ProbeTool> tool = Tool("band");
    m_controller->PushTool(tool.Get());
    // Without a group there is nothing for the abort to undo. If it undid the latest command
    // regardless, the box "earlier" would be lost.
    ASSERT_TRUE(tool->EnterBusyModeNoGroup());
    tool->AbortBusyMode();
    EXPECT_EQ(Live(), "earlier");
    EXPECT_TRUE(Processor()->CanUndo());
}

TEST_F(ToolStackTest, OneEditIsOneNamedUndoStep)
{
    d2aSmrtPtr<ProbeTool> tool = Tool("tool");
    m_controller->PushTool(tool.Get());
    ASSERT_TRUE(tool->EnterBusyMode());
    AddBox("a");
    AddBox("b");
    tool->FinishBusyMode();
    EXPECT_EQ(Live(), "a b");
    // Two boxes were submitted separately, yet one undo removes both and leaves nothing more to
    // undo, because they share the tool's group.
    EXPECT_TRUE(Processor()->Undo());
    EXPECT_EQ(Live(), "");
    EXPECT_FALSE(Processor()->CanUndo());
}

TEST_F(ToolStackTest, TheCursorStackIsBalancedAfterEveryGesture)
{
    d2aSmrtPtr<ProbeTool> tool = Tool("tool");
    m_controller->PushTool(tool.Get());
    EXPECT_EQ(m_part->GetCursorCount(), 1u);
    tool->EnterBusyMode();
    EXPECT_EQ(m_part->GetCursorCount(), 2u);
    AddBox("a");
    tool->FinishBusyMode();
    EXPECT_EQ(m_part->GetCursorCount(), 1u);
    tool->StopTool();
    // The second call must change nothing. The count goes 1 when pushed, 2 when busy, 1 when
    // finished and 0 when stopped; neither a repeated stop nor the later pop may lower it again.
    tool->StopTool();
    EXPECT_EQ(m_part->GetCursorCount(), 0u);
    d2aSmrtPtr<d2aBaseTool> popped;
    m_controller->PopTool(popped, false);
    EXPECT_EQ(m_part->GetCursorCount(), 0u);
}

TEST_F(ToolStackTest, AHaltedOneShotToolStaysAfterFinishingButNotAfterAborting)
{
    d2aSmrtPtr<ProbeTool> tool = Tool("tool");
    tool->SetOneShot();
    // Halting holds back the stop that finishing would bring to a one-shot tool. Aborting stops
    // the tool all the same, as the second gesture shows.
    tool->SetHalted(true);
    m_controller->PushTool(tool.Get());
    tool->EnterBusyMode();
    tool->FinishBusyMode();
    EXPECT_FALSE(tool->GetStopTool());
    tool->EnterBusyMode();
    tool->AbortBusyMode();
    EXPECT_TRUE(tool->GetStopTool());
}

TEST_F(ToolStackTest, PopBeforePushAnswerPopsOnlyAStoppedTool)
{
    for (const bool stopped : {false, true}) {
        // Clears the tools of the previous round, so that the depth counts only this round's.
        m_controller->StopAllTools(true);
        d2aSmrtPtr<ProbeTool> first = Tool("first");
        first->popBeforePush = true;
        m_controller->PushTool(first.Get());
        if (stopped)
            first->StopTool();
        d2aSmrtPtr<ProbeTool> next = Tool("next");
        m_controller->PushTool(next.Get());
        // The request to be popped counts only if the tool has stopped. A running tool stays below
        // the new one, giving depth 2; a stopped one is replaced, giving depth 1.
        EXPECT_EQ(Depth(), stopped ? 1u : 2u) << stopped;
        EXPECT_EQ(next->signals.front(), sig_toolPushed);
    }
}

TEST_F(ToolStackTest, AToolRefusingToStartIsNotPushed)
{
    struct Refusing : ProbeTool {
        using ProbeTool::ProbeTool;
        bool StartTool(d2aBaseTool*) override { return false; }
    };
    d2aSmrtPtr<ProbeTool> first = Tool("first");
    m_controller->PushTool(first.Get());
    d2aSmrtPtr<Refusing> refusing = new Refusing(m_controller.Get(), "no", m_log);
    EXPECT_FALSE(m_controller->PushTool(refusing.Get()));
    EXPECT_EQ(Depth(), 1u);
    // The refused push must leave the earlier tool as it was, still active and alone on the stack.
    EXPECT_TRUE(first->GetActive());
    d2aSmrtPtr<d2aBaseTool> popped;
    EXPECT_TRUE(m_controller->PopTool(popped, false));
    // The stack is empty by now. The failed pop also has to clear the pointer, which still holds
    // the first tool from the pop before.
    EXPECT_FALSE(m_controller->PopTool(popped, false));
    EXPECT_FALSE(popped);
}

TEST_F(ToolStackTest, AnotherControllerAbortsTheToolsOfTheOldOne)
{
    d2aSmrtPtr<ProbeTool> tool = Tool("tool");
    m_controller->PushTool(tool.Get());
    tool->EnterBusyMode();
    AddBox("half");
    // Constructing a second controller on the same part is enough to replace the first. The old
    // one loses its part and its tools, and the half-done edit is taken back along with its group
    // and cursors.
    d2aSmrtPtr<d2aToolContr> other = new d2aToolContr(m_part.Get());
    EXPECT_EQ(m_part->GetCanvasToolContr(), other.Get());
    EXPECT_EQ(m_controller->GetDrawingPart(), nullptr);
    EXPECT_EQ(Depth(), 0u);
    EXPECT_EQ(Live(), "");
    EXPECT_EQ(Processor()->GetCurrentGroup(), Processor()->GetRootGroup());
    EXPECT_EQ(m_part->GetCursorCount(), 0u);
}

// Stopping every tool pops with the controller's own pop: the pop of a
// derived controller, which may push its top tool again, takes no part.
TEST_F(ToolStackTest, StopAllToolsPopsWithTheBasePop)
{
    struct CountingContr : d2aToolContr {
        using d2aToolContr::d2aToolContr;
        // Counts only the calls that arrive through the virtual function; a direct call of the
        // base version leaves the counter at 0.
        bool PopTool(d2aSmrtPtr<d2aBaseTool>& popped, bool abort) override
        {
            ++pops;
            return d2aToolContr::PopTool(popped, abort);
        }
        int pops = 0;
    };
    d2aSmrtPtr<CountingContr> counting = new CountingContr(m_part.Get());
    for (const char* name : {"lower", "upper"})
        counting->PushTool(new ProbeTool(counting.Get(), name, m_log));
    counting->StopAllTools(true);
    EXPECT_EQ(counting->GetToolStack().size(), 0u);
    EXPECT_EQ(counting->pops, 0);
}

TEST_F(ToolStackTest, AShowObjectBringsTheGridSpacingOfItsHabitat)
{
    d2aHabitat* habitat = Drawing()->GetHabitat();
    const double x = habitat->GetGridX(), y = habitat->GetGridY();
    habitat->SetGrid(25, 40);
    // The fixture has already set this show object, so it is removed and set again to make the
    // part take over the new spacing.
    m_part->SetShowObject(nullptr);
    m_part->SetShowObject(Parent());
    EXPECT_EQ(m_part->GetGridX(), 25);
    EXPECT_EQ(m_part->GetGridY(), 40);
    habitat->SetGrid(x, y);
}

TEST_F(ToolStackTest, ToolPropertiesAreFoundByName)
{
    d2aSmrtPtr<ProbeTool> tool = Tool("tool");
    for (const char* name : {"Oneshot", "Stop", "Layer", "Fill", "Stroke"})
        EXPECT_TRUE(tool->GetPropertyIdByName(name)) << name;
    // Values set through the property ids must arrive in the tool's ordinary getters.
    d2aBaseTool::PropIdOneshot->SetValue(tool.Get(), true);
    EXPECT_TRUE(tool->GetOneShot());
    d2aBaseTool::PropIdLayer->SetValue(tool.Get(), std::uint16_t(7));
    EXPECT_EQ(tool->GetLayer(), 7);
}

// Half the habitat's hit margin, in world units at the view's scale unless
// the framework works in world units throughout; the selection distance has
// no part in it.
TEST_F(ToolStackTest, TheHitMarginIsHalfTheHabitatsAtTheViewsScale)
{
    d2aHabitat* habitat = Drawing()->GetHabitat();
    ASSERT_TRUE(habitat);
    const double margin = habitat->GetHitMarginWorld();
    const int distance = habitat->GetSelectionDistance();
    habitat->SetHitMarginWorld(10);
    habitat->SetSelectionDistance(2);
    m_part->GetDrawer2D()->SetMappingUpp(0, 0, 0.5, 0.5);
    d2aSmrtPtr<ProbeTool> tool = Tool("tool");
    // Half of 10 is 5, and at 0.5 world units per pixel that gives 2.5. With WorldUnits on, the
    // scale is left out and the result is 5.
    EXPECT_DOUBLE_EQ(tool->GetHitMargin(), 2.5);
    d2aCanvasGlobal::WorldUnits = true;
    EXPECT_DOUBLE_EQ(tool->GetHitMargin(), 5);
    // The flag is global, so it is reset here before it can affect other tests.
    d2aCanvasGlobal::WorldUnits = false;
    // A habitat of world-sized pins gives its own margin, at every scale.
    habitat->SetToolHitMarginWorld(92.5);
    EXPECT_DOUBLE_EQ(tool->GetHitMargin(), 92.5);
    // At 8 units per pixel a scaled margin would change, but the habitat's own tool margin stays
    // at 92.5.
    m_part->GetDrawer2D()->SetMappingUpp(0, 0, 8, 8);
    EXPECT_DOUBLE_EQ(tool->GetHitMargin(), 92.5);
    habitat->SetToolHitMarginWorld(0);
    habitat->SetHitMarginWorld(margin);
    habitat->SetSelectionDistance(distance);
}

TEST_F(ToolStackTest, ANonEditableDrawingRefusesBusyMode)
{
    pelkotest::LogCapture log;
    Drawing()->SetMayEdit(false);
    d2aSmrtPtr<ProbeTool> tool = Tool("tool");
    m_controller->PushTool(tool.Get());
    // The refusal leaves the tool neither busy nor with a group, so there is nothing to finish or
    // abort afterwards.
    EXPECT_FALSE(tool->EnterBusyMode());
    EXPECT_FALSE(tool->GetBusy());
    EXPECT_FALSE(tool->GetCommandGroup());
    EXPECT_TRUE(log.Contains("You may not edit this drawing"));
    Drawing()->SetMayEdit(true);
}

TEST_F(ToolStackTest, ANewShowObjectRetargetsTheToolAndNoneStopsIt)
{
    d2aSmrtPtr<ProbeTool> tool = Tool("tool");
    m_controller->PushTool(tool.Get());
    Box* group = Add("group");
    // The tool stays on the stack and takes the new object as its parent; only a null show object
    // marks it as stopped.
    m_part->SetShowObject(group);
    EXPECT_EQ(tool->GetParentObject(), group);
    EXPECT_FALSE(tool->GetStopTool());
    m_part->SetShowObject(nullptr);
    EXPECT_TRUE(tool->GetStopTool());
}
