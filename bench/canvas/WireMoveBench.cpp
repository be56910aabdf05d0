// Moves of 100, 1,000 and 4,000 elements, each wired to a fixed neighbour,
// by a masked step with wires (straight end segments): Do, Undo and Redo
// through the processor, against deep copies of the same elements and wires
// (goal: within 6 times, linear, allocations per element constant). The row
// of 4,000 shows whether the cost per element keeps growing once the row of
// 1,000 has outgrown the processor's near cache.
#include "../../tests/canvas/MoveWithWires.h"

#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{

// n selected elements in a row, each joined by a two-segment wire to a
// fixed neighbour below it.
struct WiredRow {
    d2aSmrtPtr<d2aDrawing> drawing{new d2aDrawing};
    d2aSmrtPtr<d2aConnectionGenerator> previous;
    d2aCanvasObjectList parts;

    explicit WiredRow(int n)
    {
        d2aHabitat* habitat = drawing->GetHabitat();
        previous = habitat->GetConnectionGenerator();
        d2aConnectionGenerator* generator = d2aPinClass::Standard->GetConnectionGenerator();
        generator->SetRouteMethod(d2aConnectionGenerator::StraightEndSegment);
        habitat->SetConnectionGenerator(generator);
        for (int i = 0; i < n; ++i) {
            const double x = 30.0 * i;
            auto* element = new d2aCanvasObject(x, 0);
            d2aPin* out = element->AddPin("out", 10, 5, 0, d2aPinClass::Standard);
            element->SetSelected(true);
            auto* neighbour = new d2aCanvasObject(x, 100);
            d2aPin* in = neighbour->AddPin("in", 10, 0, 0, d2aPinClass::Standard);
            auto* wire = new d2aWirePolylineL();
            wire->SetWireBeginPinClass(d2aPinClass::Standard);
            wire->SetWireEndPinClass(d2aPinClass::Standard);
            wire->AddPoint(x + 10, 5);
            wire->AddPoint(x + 20, 50);
            wire->AddPoint(x + 10, 100);
            out->ConnectTo(wire->AddPin("begin", x + 10, 5, 0, d2aPinClass::Standard));
            in->ConnectTo(wire->AddPin("end", x + 10, 100, 0, d2aPinClass::Standard));
            for (d2aCanvasObject* object : {element, neighbour, static_cast<d2aCanvasObject*>(wire)}) {
                drawing->Append(object);
                if (object != neighbour)
                    parts.push_back(object);
            }
        }
    }
    ~WiredRow() { drawing->GetHabitat()->SetConnectionGenerator(previous.Get()); }
};

void ReportMoveAllocs(benchmark::State& state, long long allocs, long long bytes)
{
    const double elements = double(state.iterations() * state.range(0));
    state.counters["allocs/element"] = double(allocs) / elements;
    state.counters["bytes/element"] = double(bytes) / elements;
}

// Not inlined, so that a profiler can count the timed steps alone.
[[gnu::noinline]] void MoveUndoRedo(d2aCanvasCommandProcessor* processor, d2aCanvasObject* root)
{
    processor->Submit(new wiretest::MoveWithWires(root, 5, -5));
    processor->Undo();
    processor->Redo();
}

// Writes a line of every 64 bytes of a buffer four times the size of the
// processor's own cache, so that what was touched before has left it.
void PushOutOfTheNearCache()
{
    static std::vector<char> buffer(8 << 20);
    for (size_t at = 0; at < buffer.size(); at += 64)
        ++buffer[at];
    benchmark::DoNotOptimize(buffer.data());
}

// Each round moves a fresh row with a fresh history, so that both sizes are
// measured alike: the same rounds, one step in the history; building and
// letting go of the row (and pushing it out of the cache) are not timed.
void MoveFreshRows(benchmark::State& state, bool pushOut)
{
    long long allocs = 0;
    long long bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto row = std::make_unique<WiredRow>(int(state.range(0)));
        d2aCanvasCommandProcessor* processor = row->drawing->GetCanvasCommandProcessor();
        if (pushOut)
            PushOutOfTheNearCache();
        state.ResumeTiming();
        const long long a0 = pelkobench::Allocations();
        const long long b0 = pelkobench::AllocatedBytes();
        MoveUndoRedo(processor, row->drawing->GetRootObject());
        allocs += pelkobench::Allocations() - a0;
        bytes += pelkobench::AllocatedBytes() - b0;
        state.PauseTiming();
        row.reset();
        state.ResumeTiming();
    }
    ReportMoveAllocs(state, allocs, bytes);
}

void BM_MoveWithWires(benchmark::State& state)
{
    MoveFreshRows(state, false);
}
BENCHMARK(BM_MoveWithWires)->Arg(100)->Arg(1000)->Arg(4000)->Iterations(40)->Unit(benchmark::kMillisecond);

// The same move, with the row's objects pushed out of the near cache after
// they were built, as other work does between a user's edits: above, a row
// of 100 is moved while every line of it is still in that cache from its
// building, which a row of 1,000 does not fit, so there the size of the
// cache shows besides the cost of the work.
void BM_MoveWithWiresAfterOtherWork(benchmark::State& state)
{
    MoveFreshRows(state, true);
}
BENCHMARK(BM_MoveWithWiresAfterOtherWork)->Arg(100)->Arg(1000)->Arg(4000)->Iterations(40)->Unit(benchmark::kMillisecond);

void BM_CloneElementsAndWires(benchmark::State& state)
{
    WiredRow row(int(state.range(0)));
    long long allocs = 0;
    long long bytes = 0;
    for (auto _ : state) {
        const long long a0 = pelkobench::Allocations();
        const long long b0 = pelkobench::AllocatedBytes();
        for (const d2aCanvasObjectPtr& part : row.parts)
            d2aSmrtPtr<d2aObject> copy = part->Clone(clone_deep);
        allocs += pelkobench::Allocations() - a0;
        bytes += pelkobench::AllocatedBytes() - b0;
    }
    ReportMoveAllocs(state, allocs, bytes);
}
BENCHMARK(BM_CloneElementsAndWires)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace
