// A tree of 100,000 canvas objects in 1,000 groups: building it, copying it
// deeply and releasing it; time per object, and heap bytes and allocations
// per object counted by replacing the global allocation functions.
#include <derav2a/canvas/d2aCanvasObject.h>

#include <benchmark/benchmark.h>
#include <wx/init.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{

std::atomic<long long> allocations{0};
std::atomic<long long> allocatedBytes{0};

constexpr int groups = 1000;
constexpr int leavesPerGroup = 99; // with its group, 100 objects a group

d2aSmrtPtr<d2aCanvasObject> BuildTree()
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    for (int g = 0; g < groups; ++g) {
        auto* group = new d2aCanvasObject(g * 10.0, 0);
        root->Append(group);
        for (int l = 0; l < leavesPerGroup; ++l)
            group->Append(new d2aCanvasObject(l, l));
    }
    return root;
}

constexpr double objectsInTree = groups * (leavesPerGroup + 1.0);

void Report(benchmark::State& state, long long allocs, long long bytes)
{
    const double runs = static_cast<double>(state.iterations());
    state.counters["bytes_per_object"] = static_cast<double>(bytes) / runs / objectsInTree;
    state.counters["allocs_per_object"] = static_cast<double>(allocs) / runs / objectsInTree;
    state.counters["objects_per_s"] = benchmark::Counter(runs * objectsInTree, benchmark::Counter::kIsRate);
}

void BM_BuildTree(benchmark::State& state)
{
    long long allocs = 0;
    long long bytes = 0;
    for (auto _ : state) {
        const long long a0 = allocations.load();
        const long long b0 = allocatedBytes.load();
        d2aSmrtPtr<d2aCanvasObject> root = BuildTree();
        allocs += allocations.load() - a0;
        bytes += allocatedBytes.load() - b0;
        state.PauseTiming();
        root = nullptr;
        state.ResumeTiming();
    }
    Report(state, allocs, bytes);
}
BENCHMARK(BM_BuildTree)->Unit(benchmark::kMillisecond);

void BM_DeepCopyTree(benchmark::State& state)
{
    d2aSmrtPtr<d2aCanvasObject> root = BuildTree();
    long long allocs = 0;
    long long bytes = 0;
    for (auto _ : state) {
        const long long a0 = allocations.load();
        const long long b0 = allocatedBytes.load();
        d2aSmrtPtr<d2aObject> copy = root->Clone(clone_deep);
        allocs += allocations.load() - a0;
        bytes += allocatedBytes.load() - b0;
        state.PauseTiming();
        copy = nullptr;
        state.ResumeTiming();
    }
    Report(state, allocs, bytes);
}
BENCHMARK(BM_DeepCopyTree)->Unit(benchmark::kMillisecond);

void BM_ReleaseTree(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        d2aSmrtPtr<d2aCanvasObject> root = BuildTree();
        state.ResumeTiming();
        root = nullptr;
    }
    Report(state, 0, 0);
}
BENCHMARK(BM_ReleaseTree)->Unit(benchmark::kMillisecond);

} // namespace

// Counting replacements of the global allocation functions. GCC takes the
// free() in a replaced delete for a mismatch with new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    ++allocations;
    allocatedBytes += static_cast<long long>(size);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

#pragma GCC diagnostic pop

int main(int argc, char** argv)
{
    wxInitializer wx;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
