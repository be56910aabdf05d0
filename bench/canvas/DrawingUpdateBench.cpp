// The drawing's update pass and idle handler over drawings of 1,000 and
// 10,000 objects in groups of 100. A pass with one pending object visits
// the tree four times (three walks and the update itself), so it should
// cost within 10 times one Update(2) of the same tree and allocate the same
// at both sizes. An idle event with nothing pending must not walk the tree:
// the same cost at both sizes and no allocation.
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int perGroup = 100;

struct UpdateScene {
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing("bench");
    d2aCanvasObject* leaf = nullptr;

    explicit UpdateScene(int objects)
    {
        d2aCanvasObject* root = drawing->GetRootObject();
        for (int g = 0; g < objects / perGroup; ++g) {
            auto* group = new d2aCanvasObject(g * 10.0, 0);
            root->Append(group);
            for (int l = 0; l < perGroup - 1; ++l) {
                leaf = new d2aCanvasObject(l, l);
                group->Append(leaf);
            }
        }
        drawing->SetRootRecursive();
        root->Update(d2aCanvasObject::UpdateAll);
        drawing->UpdatePendingObjects();
        drawing->UpdatePendingObjects();
    }
};

void ReportUpdateAllocs(benchmark::State& state, long long allocs)
{
    state.counters["allocs_per_run"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
}

void BM_UpdatePass(benchmark::State& state)
{
    UpdateScene scene(static_cast<int>(state.range(0)));
    const long long before = pelkobench::Allocations();
    for (auto _ : state) {
        scene.leaf->SetPending(true);
        benchmark::DoNotOptimize(scene.drawing->UpdatePendingObjects());
    }
    ReportUpdateAllocs(state, pelkobench::Allocations() - before);
}
BENCHMARK(BM_UpdatePass)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The yardstick: one update of the same tree with the same pending object.
void BM_RootUpdate(benchmark::State& state)
{
    UpdateScene scene(static_cast<int>(state.range(0)));
    d2aCanvasObject* root = scene.drawing->GetRootObject();
    const long long before = pelkobench::Allocations();
    for (auto _ : state) {
        scene.leaf->SetPending(true);
        benchmark::DoNotOptimize(root->Update(2));
    }
    ReportUpdateAllocs(state, pelkobench::Allocations() - before);
}
BENCHMARK(BM_RootUpdate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_IdleNothingPending(benchmark::State& state)
{
    UpdateScene scene(static_cast<int>(state.range(0)));
    wxIdleEvent idle;
    const long long before = pelkobench::Allocations();
    for (auto _ : state) {
        // Never the periodic propagation: only the idle path is measured.
        scene.drawing->SetLastCheckTime(wxDateTime::UNow());
        benchmark::DoNotOptimize(scene.drawing->ProcessEvent(idle));
    }
    ReportUpdateAllocs(state, pelkobench::Allocations() - before);
}
BENCHMARK(BM_IdleNothingPending)->Arg(1000)->Arg(10000)->Unit(benchmark::kNanosecond);

} // namespace
