// A tree of 100,000 canvas objects in 1,000 groups: building it, copying it
// deeply and releasing it; time per object, and heap bytes and allocations
// per object counted by replacing the global allocation functions.
#include <derav2a/canvas/d2aCanvasObject.h>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{

constexpr int treeGroups = 1000;
constexpr int treeLeavesPerGroup = 99; // with its group, 100 objects a group

// Each group joins the root before its leaves are added, so the leaves are appended to a group
// already in the tree. The returned pointer is what the benchmarks set to null to release the
// tree.
d2aSmrtPtr<d2aCanvasObject> BuildTree()
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    for (int g = 0; g < treeGroups; ++g) {
        auto* group = new d2aCanvasObject(g * 10.0, 0);
        root->Append(group);
        for (int l = 0; l < treeLeavesPerGroup; ++l)
            group->Append(new d2aCanvasObject(l, l));
    }
    return root;
}

// Comes to 100,000; the root is left out, though building and copying create it too. The 1.0 makes
// the product a double, so the divisions per object keep their fractions.
constexpr double treeObjectsInTree = treeGroups * (treeLeavesPerGroup + 1.0);

// Takes totals over the whole run and divides by iterations and objects: 600,000 allocations in 3
// iterations give 2 per object.
void ReportTreeCost(benchmark::State& state, long long allocs, long long bytes)
{
    const double runs = static_cast<double>(state.iterations());
    state.counters["bytes_per_object"] = static_cast<double>(bytes) / runs / treeObjectsInTree;
    state.counters["allocs_per_object"] = static_cast<double>(allocs) / runs / treeObjectsInTree;
    state.counters["objects_per_s"] =
        benchmark::Counter(runs * treeObjectsInTree, benchmark::Counter::kIsRate);
}

void BM_BuildTree(benchmark::State& state)
{
    long long allocs = 0;
    long long bytes = 0;
    for (auto _ : state) {
        // The counters keep running, so only the difference across the build counts. It is taken
        // before the tree is released.
        const long long a0 = pelkobench::Allocations();
        const long long b0 = pelkobench::AllocatedBytes();
        d2aSmrtPtr<d2aCanvasObject> root = BuildTree();
        allocs += pelkobench::Allocations() - a0;
        bytes += pelkobench::AllocatedBytes() - b0;
        state.PauseTiming();
        // Released while the timer is paused; left to the end of the loop body, the teardown would
        // be timed as part of the build.
        root = nullptr;
        state.ResumeTiming();
    }
    ReportTreeCost(state, allocs, bytes);
}
BENCHMARK(BM_BuildTree)->Unit(benchmark::kMillisecond);

void BM_DeepCopyTree(benchmark::State& state)
{
    // The source tree is built once, outside the loop, so its allocations and time stay out of the
    // figures for the copy.
    d2aSmrtPtr<d2aCanvasObject> root = BuildTree();
    long long allocs = 0;
    long long bytes = 0;
    for (auto _ : state) {
        const long long a0 = pelkobench::Allocations();
        const long long b0 = pelkobench::AllocatedBytes();
        d2aSmrtPtr<d2aObject> copy = root->Clone(clone_deep);
        allocs += pelkobench::Allocations() - a0;
        bytes += pelkobench::AllocatedBytes() - b0;
        state.PauseTiming();
        copy = nullptr;
        state.ResumeTiming();
    }
    ReportTreeCost(state, allocs, bytes);
}
BENCHMARK(BM_DeepCopyTree)->Unit(benchmark::kMillisecond);

// The reverse of the build benchmark: the timer is paused for building and runs only while the
// pointer is cleared.
void BM_ReleaseTree(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        d2aSmrtPtr<d2aCanvasObject> root = BuildTree();
        state.ResumeTiming();
        root = nullptr;
    }
    // Nothing is counted here, so both per-object counters show zero and only objects_per_s
    // carries a result.
    ReportTreeCost(state, 0, 0);
}
BENCHMARK(BM_ReleaseTree)->Unit(benchmark::kMillisecond);

} // namespace
