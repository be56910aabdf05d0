// The update pass and the canvas XML of a tree of 100,000 objects in 1,000
// groups. An update of an unchanged tree should cost at most half of a full
// recomputation and allocate nothing; writing and reading objects that carry
// a layer, flags, a transform, a fill and a stroke should cost at most 1.5
// times as much as objects with five plain properties.
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <sstream>

namespace
{

constexpr int updateGroups = 1000;
constexpr int updateLeavesPerGroup = 99;
constexpr double updateObjectsInTree = updateGroups * (updateLeavesPerGroup + 1.0);

using Decorate = std::function<void(d2aCanvasObject&, int)>;

d2aSmrtPtr<d2aCanvasObject> CanvasUpdateBuildTree(const Decorate& decorate)
{
    d2aSmrtPtr<d2aCanvasObject> root = new d2aCanvasObject;
    int n = 0;
    for (int g = 0; g < updateGroups; ++g) {
        auto* group = new d2aCanvasObject(g * 10.0, 0);
        decorate(*group, n++);
        root->Append(group);
        for (int l = 0; l < updateLeavesPerGroup; ++l) {
            auto* leaf = new d2aCanvasObject(l, l);
            decorate(*leaf, n++);
            group->Append(leaf);
        }
    }
    return root;
}

void Plain(d2aCanvasObject&, int) {}

// What the canvas object itself writes: layer, flags, transform, styles.
void Styled(d2aCanvasObject& object, int n)
{
    object.SetLayer(static_cast<std::uint16_t>(n % 20 + 1));
    object.SetSelectable(n % 2 == 0);
    object.SetGroupA(true);
    object.Rotate(n % 90);
    object.SetFill(wxColour(n % 256, 10, 20), d2aFILL_SOLID);
    object.SetStroke(wxColour(0, n % 256, 0), 1, d2aSTROKE_SOLID);
}

// Five properties kept in the object's property list.
void FiveProperties(d2aCanvasObject& object, int n)
{
    d2aCanvasObject::PropIdEditmode->SetValue(&object, static_cast<std::uint16_t>(n % 7));
    d2aCanvasObject::PropIdEditstyle->SetValue(&object, static_cast<std::uint16_t>(n % 5));
    d2aCanvasObject::PropIdIndex->SetValue(&object, static_cast<std::uint16_t>(n % 1000));
    d2aCanvasObject::PropIdRefDesCount->SetValue(&object, static_cast<std::uint32_t>(n));
    d2aCanvasObject::PropIdRefDesNr->SetValue(&object, static_cast<std::uint32_t>(n * 3));
}

void ClearPending(d2aCanvasObject& object)
{
    object.SetPending(false);
    if (object.GetChildObjectList() != wxNullCanvasObjectList)
        for (const d2aCanvasObjectPtr& child : *object.GetChildObjectList())
            ClearPending(*child);
}

void ReportTreeUpdate(benchmark::State& state, long long allocs)
{
    const double runs = static_cast<double>(state.iterations());
    state.counters["allocs_per_run"] = static_cast<double>(allocs) / runs;
    state.counters["objects_per_s"] =
        benchmark::Counter(runs * updateObjectsInTree, benchmark::Counter::kIsRate);
}

void BM_Update(benchmark::State& state, Decorate decorate)
{
    const int mode = static_cast<int>(state.range(0));
    d2aSmrtPtr<d2aCanvasObject> root = CanvasUpdateBuildTree(decorate);
    root->Update(d2aCanvasObject::UpdateAll);
    ClearPending(*root);
    long long allocs = 0;
    for (auto _ : state) {
        const long long a0 = pelkobench::Allocations();
        benchmark::DoNotOptimize(root->Update(mode));
        allocs += pelkobench::Allocations() - a0;
    }
    ReportTreeUpdate(state, allocs);
}
// Plain objects have nothing to recompute; styled ones have strokes to
// measure and a transform to map their children through.
BENCHMARK_CAPTURE(BM_Update, plain, Plain)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Update, styled, Styled)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

std::string Write(d2aCanvasObject& root)
{
    std::ostringstream stream;
    d2aIOHandlerXmlSerOut out;
    out.Save(stream, &root);
    return stream.str();
}

void BM_CvgWrite(benchmark::State& state, Decorate decorate)
{
    d2aSmrtPtr<d2aCanvasObject> root = CanvasUpdateBuildTree(decorate);
    size_t bytes = 0;
    for (auto _ : state)
        bytes = Write(*root).size();
    state.counters["file_bytes"] = static_cast<double>(bytes);
    ReportTreeUpdate(state, 0);
}
BENCHMARK_CAPTURE(BM_CvgWrite, styled, Styled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CvgWrite, five_properties, FiveProperties)->Unit(benchmark::kMillisecond);

void BM_CvgRead(benchmark::State& state, Decorate decorate)
{
    d2aSmrtPtr<d2aCanvasObject> root = CanvasUpdateBuildTree(decorate);
    const std::string text = Write(*root);
    for (auto _ : state) {
        std::istringstream stream(text);
        d2aIOHandlerXmlSerIn in;
        d2aSmrtPtr<d2aCanvasObject> read = new d2aCanvasObject;
        benchmark::DoNotOptimize(in.Load(stream, read.Get()));
        state.PauseTiming();
        read = nullptr;
        state.ResumeTiming();
    }
    ReportTreeUpdate(state, 0);
}
BENCHMARK_CAPTURE(BM_CvgRead, styled, Styled)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CvgRead, five_properties, FiveProperties)->Unit(benchmark::kMillisecond);

} // namespace
