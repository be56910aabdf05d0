// Delete, copy and move of the selected half of 2,000 children through the
// canvas commands: Do, Undo and Redo, each timed against the bare list
// operation the command wraps (release by mask, Copy, Move) on a fresh tree
// in the same iteration, with heap allocations per selected object. The
// delete series grows the drawing with the selection (twice as many
// children as selected objects) and deletes through the drawing's own
// processor, as the program does; its cost per object must stay flat.
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aMaskCommands.h>
#include <derav2a/general/d2aCommandProcessor.h>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <utility>

namespace
{

using Clock = std::chrono::steady_clock;
using C = d2aCanvasOFlags;

constexpr int children = 2000;

enum class Op { Delete, Copy, Move };
enum class Phase { Do, Undo, Redo };

struct CommandScene {
    d2aSmrtPtr<d2aDrawing> drawing{new d2aDrawing};
    d2aSmrtPtr<d2aCommandProcessor> processor{new d2aCommandProcessor};

    // Every (count / selected)-th child is selected.
    explicit CommandScene(int selected, int count = children)
    {
        const int step = count / selected;
        for (int n = 0; n < count; ++n) {
            auto* object = new d2aCanvasObject(n, 0);
            drawing->Append(object);
            object->SetSelected(n % step == 0);
        }
    }
    d2aCanvasObject* Parent() const { return drawing->GetRootObject(); }
    d2aCanvasObjectList& List() const { return *Parent()->GetChildObjectList(); }
};

d2aCommand* NewCommand(Op op, d2aCanvasObject* parent)
{
    switch (op) {
    case Op::Delete:
        return new d2aCommand_DeleteMask(parent, C::Selected);
    case Op::Copy:
        return new d2aCommand_CopyMask(parent, 10, 0, 0, 0, C::Selected);
    default:
        return new d2aCommand_MoveMask(parent, 10, 0, 0, 0, C::Selected);
    }
}

void Bare(Op op, d2aCanvasObjectList& list)
{
    switch (op) {
    case Op::Delete:
        list.Release(C::Selected, wxEmptyString, nullptr, wxEmptyString, false);
        break;
    case Op::Copy:
        list.Copy(10, 0, C::Selected, -1, true);
        break;
    case Op::Move:
        list.Move(10, 0, C::Selected, -1, false);
        break;
    }
}

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

void Run(benchmark::State& state, Op op, Phase phase)
{
    const int selected = int(state.range(0));
    double commandTime = 0;
    double bareTime = 0;
    long long allocs = 0;
    for (auto _ : state) {
        CommandScene scene(selected);
        if (phase != Phase::Do)
            scene.processor->Submit(NewCommand(op, scene.Parent()));
        if (phase == Phase::Redo)
            scene.processor->Undo();
        const long long a0 = pelkobench::Allocations();
        const Clock::time_point t0 = Clock::now();
        switch (phase) {
        case Phase::Do:
            scene.processor->Submit(NewCommand(op, scene.Parent()));
            break;
        case Phase::Undo:
            scene.processor->Undo();
            break;
        case Phase::Redo:
            scene.processor->Redo();
            break;
        }
        const Clock::time_point t1 = Clock::now();
        allocs += pelkobench::Allocations() - a0;
        state.SetIterationTime(Seconds(t0, t1));
        commandTime += Seconds(t0, t1);

        CommandScene bare(selected);
        const Clock::time_point b0 = Clock::now();
        Bare(op, bare.List());
        bareTime += Seconds(b0, Clock::now());
    }
    const double runs = double(state.iterations());
    state.counters["ratio_to_bare"] = commandTime / bareTime;
    state.counters["allocs_per_object"] = double(allocs) / runs / selected;
    state.SetComplexityN(selected);
}

// The delete of a selection in a drawing twice its size, submitted to the
// drawing's processor, with a second delete in the same drawing after it
// (the second must cost no more than the first).
void BM_DeleteScaling(benchmark::State& state)
{
    const int selected = int(state.range(0));
    double first = 0, second = 0, bare = 0;
    for (auto _ : state) {
        CommandScene scene(selected, 2 * selected);
        d2aCommandProcessor* processor = scene.drawing->GetCanvasCommandProcessor();
        const Clock::time_point t0 = Clock::now();
        processor->Submit(NewCommand(Op::Delete, scene.Parent()));
        const Clock::time_point t1 = Clock::now();
        int n = 0;
        for (const d2aCanvasObjectPtr& child : scene.List())
            child->SetSelected(!child->GetRelease() && n++ % 2 == 0);
        const Clock::time_point t2 = Clock::now();
        processor->Submit(NewCommand(Op::Delete, scene.Parent()));
        const Clock::time_point t3 = Clock::now();
        state.SetIterationTime(Seconds(t0, t1));
        first += Seconds(t0, t1);
        second += Seconds(t2, t3);

        CommandScene plain(selected, 2 * selected);
        const Clock::time_point b0 = Clock::now();
        Bare(Op::Delete, plain.List());
        bare += Seconds(b0, Clock::now());
    }
    const double runs = double(state.iterations());
    state.counters["us_per_object"] = first / runs / selected * 1e6;
    state.counters["ratio_to_bare"] = first / bare;
    state.counters["second_per_object"] = second / first * 2;
    state.SetComplexityN(selected);
}

} // namespace

BENCHMARK(BM_DeleteScaling)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Complexity(benchmark::oN)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// Each command in each phase as BM_<command><phase>, in that order; delete
// done is run over growing selections to show it linear.
const bool CommandBenchmarks = [] {
    const std::pair<Op, const char*> ops[] = {{Op::Delete, "Delete"}, {Op::Copy, "Copy"}, {Op::Move, "Move"}};
    const std::pair<Phase, const char*> phases[] = {
        {Phase::Do, "Do"}, {Phase::Undo, "Undo"}, {Phase::Redo, "Redo"}};
    for (const auto& [op, opName] : ops)
        for (const auto& [phase, phaseName] : phases) {
            const std::string name = std::string("BM_") + opName + phaseName;
            benchmark::internal::Benchmark* b = benchmark::RegisterBenchmark(name.c_str(), Run, op, phase);
            if (op == Op::Delete && phase == Phase::Do)
                b->RangeMultiplier(2)->Range(250, 1000)->Complexity(benchmark::oN);
            else
                b->Arg(1000);
            b->UseManualTime()->Unit(benchmark::kMillisecond);
        }
    return true;
}();
