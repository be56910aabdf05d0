// The simulation command: what it does, undoes and redoes on a run, and the
// stop and restart pair that the data dialogs submit around a change.
#include "Rgl700/simulation/SimulationCommand.h"
#include "LetGoFrees.h"
#include "TestSupport.h"

#include <derav2a/general/d2aCommandProcessor.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A simulation whose state the test sets; it records the calls it gets.
class CommandFakeSimulation : public Q9SimulationAccess
{
public:
    int GetState() const override { return state; }
    bool IsWithGui() const override { return withGui; }
    bool Start(bool gui, int delayMs) override
    {
        calls.push_back("start " + std::to_string(gui) + " " + std::to_string(delayMs));
        if (delayMs < 1 && starts)
            state = Running;
        return starts;
    }
    void Stop(int mode) override { calls.push_back("stop " + std::to_string(mode)); }
    void SetOpenModuleDialog(wxDialog*) override {}

    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    int state = Halted;
    bool withGui = false;
    // Whether a start succeeds (the simulator is there).
    bool starts = true;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST(SimulationCommand, StartStopsOnUndoAndStartsAgainOnRedo)
{
    CommandFakeSimulation sim;
    d2aSmrtPtr<d2aCommandProcessor> processor(new d2aCommandProcessor());
    auto* start = new d2aCommand_r700Simulation(nullptr, &sim, d2aCommand_r700Simulation::START, true);
    EXPECT_FALSE(start->GetModifies());
    EXPECT_EQ(start->GetCommandId()->GetName(), "r700Simulation");
    ASSERT_TRUE(processor->Submit(start));
    EXPECT_EQ(sim.Take(), Calls{"start 1 0"});
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(sim.Take(), Calls{"stop 0"});
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(sim.Take(), Calls{"start 1 0"});

    pelkotest::ExpectAsserts asserts;
    EXPECT_EQ(start->Restart(), nullptr);
    EXPECT_TRUE(asserts.Saw("m_operation == STOP"));
}

TEST(SimulationCommand, StopOnlyWhenRunningAndItsRestartStartsLater)
{
    CommandFakeSimulation sim;
    for (int state : {Q9SimulationAccess::Halted, Q9SimulationAccess::StartPending}) {
        sim.state = state;
        EXPECT_EQ(d2aCommand_r700Simulation::CreateStopIfRunning(nullptr, &sim), nullptr) << state;
    }
    EXPECT_EQ(d2aCommand_r700Simulation::CreateStopIfRunning(nullptr, nullptr), nullptr);

    sim.state = Q9SimulationAccess::Running;
    sim.withGui = true;
    d2aSmrtPtr<d2aCommandProcessor> processor(new d2aCommandProcessor());
    d2aSmrtPtr<d2aCommand_r700Simulation> stop(d2aCommand_r700Simulation::CreateStopIfRunning(nullptr, &sim));
    ASSERT_NE(stop.Get(), nullptr);
    EXPECT_EQ(stop->GetOperation(), d2aCommand_r700Simulation::STOP);
    EXPECT_TRUE(stop->IsWithGui());
    ASSERT_TRUE(processor->Submit(stop.Get(), false));
    EXPECT_EQ(sim.Take(), Calls{"stop 0"});

    d2aCommand_r700Simulation* restart = stop->Restart();
    ASSERT_NE(restart, nullptr);
    ASSERT_TRUE(processor->Submit(restart));
    EXPECT_EQ(sim.Take(), Calls{"start 1 50"});
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(sim.Take(), Calls{"stop 0"});

    // Undoing a stop leaves the run stopped.
    auto* stored = new d2aCommand_r700Simulation(nullptr, &sim, d2aCommand_r700Simulation::STOP, false);
    ASSERT_TRUE(processor->Submit(stored));
    sim.Take();
    ASSERT_TRUE(processor->Undo());
    EXPECT_TRUE(sim.Take().empty());
}

// The play button's start: a run that starts is one step of the history;
// one that cannot start (no simulator) leaves the history as it was, the
// step that could be redone included.
TEST(SimulationCommand, AStartThatFailsLeavesTheHistoryAsItWas)
{
    d2aSmrtPtr<d2aCommandProcessor> processor(new d2aCommandProcessor());
    CommandFakeSimulation earlier;
    ASSERT_TRUE(processor->Submit(
        new d2aCommand_r700Simulation(nullptr, &earlier, d2aCommand_r700Simulation::STOP, false)));
    ASSERT_TRUE(processor->Undo());
    const d2aCommand* current = processor->GetCurrentCommand();

    CommandFakeSimulation missing;
    missing.starts = false;
    EXPECT_FALSE(d2aCommand_r700Simulation::SubmitStart(*processor, nullptr, &missing, false));
    EXPECT_EQ(missing.Take(), Calls{"start 0 0"});
    EXPECT_EQ(processor->GetRootGroup()->GetCount(), 1u);
    EXPECT_EQ(processor->GetCurrentCommand(), current);
    EXPECT_TRUE(processor->CanRedo());

    CommandFakeSimulation sim;
    EXPECT_TRUE(d2aCommand_r700Simulation::SubmitStart(*processor, nullptr, &sim, true));
    EXPECT_EQ(sim.Take(), Calls{"start 1 0"});
    EXPECT_EQ(processor->GetRootGroup()->GetCount(), 1u) << "the start replaces the step undone";
    EXPECT_FALSE(processor->CanRedo());
    ASSERT_TRUE(processor->Undo());
    EXPECT_EQ(sim.Take(), Calls{"stop 0"});
    ASSERT_TRUE(processor->Redo());
    EXPECT_EQ(sim.Take(), Calls{"start 1 0"});
}

TEST(SimulationCommand, LeavesItsControllerFreeToGo)
{
    // The commands live in the controller's own history: counting the
    // controller would make a ring that keeps both for good.
    CommandFakeSimulation sim;
    struct Controller : d2aObject {
        d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }
    };
    d2aSmrtPtr<d2aObject> controller(new Controller);
    d2aSmrtPtr<d2aCommand_r700Simulation> command(
        new d2aCommand_r700Simulation(controller.Get(), &sim, d2aCommand_r700Simulation::STOP, false));
    d2aSmrtPtr<d2aCommand_r700Simulation> restart(command->Restart());
    ASSERT_NE(restart.Get(), nullptr);
    EXPECT_TRUE(restart->Do());
    EXPECT_EQ(sim.Take(), Calls{"start 0 50"});

    EXPECT_TRUE(pelkotest::LetGoFrees(controller));
    // The simulation went with its controller: nothing reaches it.
    EXPECT_FALSE(restart->Undo());
    EXPECT_FALSE(command->Do());
    EXPECT_EQ(command->Restart(), nullptr);
    EXPECT_TRUE(sim.Take().empty());
}

} // namespace
