// Dispatch of one event from a source to its subscribers: time per event
// and heap allocations per dispatch (none are expected once connected).
#include <derav2a/general/d2aObject.h>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace
{


wxDEFINE_EVENT(EVT_BENCH, wxCommandEvent);

// Serves as source and as subscriber; the event table leads each EVT_BENCH that reaches an object
// to OnEvent(), which counts it.
class Object : public d2aObject
{
public:
    Object() = default;
    Object(const Object& other, d2aCloneOptions options, d2aRefMap* refs) : d2aObject(other, options, refs) {}
    long long received = 0;

protected:
    d2aObject* DoClone(d2aCloneOptions options, d2aRefMap* refs) const override
    {
        return new Object(*this, options, refs);
    }

private:
    void OnEvent(wxCommandEvent&) { ++received; }
    wxDECLARE_EVENT_TABLE();
};

// clang-format off
wxBEGIN_EVENT_TABLE(Object, d2aObject)
    EVT_COMMAND(wxID_ANY, EVT_BENCH, Object::OnEvent)
wxEND_EVENT_TABLE()
    // clang-format on

    void BM_DispatchToSubscribers(benchmark::State& state)
{
    d2aSmrtPtr<Object> source = new Object;
    std::vector<d2aSmrtPtr<Object>> sinks;
    for (long n = 0; n < state.range(0); ++n) {
        sinks.emplace_back(new Object);
        source->ConnectEvent(EVT_BENCH, sinks.back());
    }
    wxCommandEvent event(EVT_BENCH);
    source->ProcessEvent(event); // lets the dispatch buffers grow once

    const long long before = pelkobench::Allocations();
    for (auto _ : state) {
        // A new event for each round, because an event object carries state from its handling,
        // such as the skipped flag. Building it is part of the measured time and allocations.
        wxCommandEvent fresh(EVT_BENCH);
        benchmark::DoNotOptimize(source->ProcessEvent(fresh));
    }
    const double dispatches = static_cast<double>(state.iterations());
    state.counters["allocs_per_dispatch"] = static_cast<double>(pelkobench::Allocations() - before) / dispatches;
    // Rate and invert together give seconds per delivery: 1,000 dispatches to 100 subscribers in 1
    // ms are 100,000 deliveries, shown as 10 ns.
    state.counters["subscriber_ns"] =
        benchmark::Counter(dispatches * static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The warm-up event may be counted too, so a sink can hold one more than the iterations; hence
    // less than, not unequal. Reading front() needs at least one sink, which holds for all
    // registered arguments.
    if (sinks.front()->received < state.iterations())
        state.SkipWithError("a subscriber missed events");
}
BENCHMARK(BM_DispatchToSubscribers)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);

} // namespace
