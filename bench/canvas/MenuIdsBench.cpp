// The canvas menu vocabulary: the first access of all its items (made once
// per run, so measured once), and greying out the update events of every
// item without an active drawing against the same loop with a handler that
// does nothing. The goal is a constant-time lookup: within twice the empty
// loop's time.
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawingCommandSupport.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

using UpdateHandler = void (*)(wxUpdateUIEvent&);

[[gnu::noinline]] void EmptyHandler(wxUpdateUIEvent& event)
{
    benchmark::DoNotOptimize(&event);
}

// Registered first, so it is the first access of the items in the run.
void BM_FirstAccessOfAllItems(benchmark::State& state)
{
    for (auto _ : state)
        d2aMakeCanvasMenuIdItems();
    state.counters["items"] = static_cast<double>(d2aCanvasMenuIdAccessors().size());
}
BENCHMARK(BM_FirstAccessOfAllItems)->Iterations(1)->Unit(benchmark::kMillisecond);

void RunUpdates(benchmark::State& state, UpdateHandler handler)
{
    std::vector<wxUpdateUIEvent> events;
    for (const d2aMenuIdAccessor accessor : d2aCanvasMenuIdAccessors())
        events.emplace_back(accessor().GetId());
    // Called through a pointer the compiler cannot see through, as an event
    // table calls its handlers.
    benchmark::DoNotOptimize(handler);
    for (auto _ : state)
        for (wxUpdateUIEvent& event : events)
            handler(event);
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(events.size()));
}

void BM_UpdateEventsEmptyHandler(benchmark::State& state)
{
    RunUpdates(state, &EmptyHandler);
}
BENCHMARK(BM_UpdateEventsEmptyHandler);

void BM_UpdateEventsDisableCanvasMenuCommands(benchmark::State& state)
{
    RunUpdates(state, &DisableCanvasMenuCommands);
}
BENCHMARK(BM_UpdateEventsDisableCanvasMenuCommands);

} // namespace
