// The polygon's hit test against the bare vertex-list test it wraps (goal:
// within 1.2 times, no allocation of its own), and the clip sequence of an
// element (a clipper from the null box, four points, push and pop on the
// anti-aliased drawer) against push and pop of a prepared vertex list (goal:
// within 1.5 times).
#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/artbase/d2aHitTest.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPolygonLClipper.h>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{

// A regular polygon of n straight vertices round (500, 500), radius 400.
d2aVertexList* Ring(int n)
{
    auto* list = new d2aVertexList();
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        list->AddPoint(500 + 400 * std::cos(a), 500 + 400 * std::sin(a));
    }
    return list;
}

// The point tested lies inside, so that every edge is looked at.
const wxPoint2DDouble inside(520, 530);

void BM_VertexListHitTestPolygon(benchmark::State& state)
{
    d2aSmrtPtr<d2aVertexList> list = Ring(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(list->HitTestPolygon(inside, 1.0));
}
BENCHMARK(BM_VertexListHitTestPolygon)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_VertexListHitTestNotingArcs(benchmark::State& state)
{
    d2aSmrtPtr<d2aVertexList> list = Ring(int(state.range(0)));
    bool arcs = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(d2aHitTestPolygonNotingArcs(*list, inside, 1.0, arcs));
}
BENCHMARK(BM_VertexListHitTestNotingArcs)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_PolygonIsHitWorld(benchmark::State& state)
{
    d2aSmrtPtr<d2aPolygonL> polygon = new d2aPolygonL(Ring(int(state.range(0))));
    polygon->Update(d2aCanvasObject::UpdateAll);
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(1000, 1000, new d2aBlindDrawer2D(1000, 1000));
    part->GetDrawer2D()->SetMappingUpp(0, 0, 1, 1);
    d2aIterC ic(part);
    ic.SetHitMarginWorld(1.0);
    long long allocs = 0;
    d2aCanvasObject* found = nullptr;
    for (auto _ : state) {
        const long long before = pelkobench::Allocations();
        d2aHitEvent hit(inside.m_x, inside.m_y);
        found = polygon->IsHitWorld(ic, hit);
        allocs += pelkobench::Allocations() - before;
        benchmark::DoNotOptimize(found);
    }
    if (!found)
        state.SkipWithError("the point hit nothing");
    // The allocations of a call are the pass's (its level record), not the
    // polygon's.
    state.counters["allocs_per_call"] = double(allocs) / double(state.iterations());
}
BENCHMARK(BM_PolygonIsHitWorld)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The polygon's own share of the hit test: no pass levels, no box test.
void BM_PolygonPointOnOutline(benchmark::State& state)
{
    d2aSmrtPtr<d2aPolygonL> polygon = new d2aPolygonL(Ring(int(state.range(0))));
    long long allocs = 0;
    for (auto _ : state) {
        const long long before = pelkobench::Allocations();
        d2aHitResult result;
        benchmark::DoNotOptimize(polygon->PointOnOutline(result, inside, 1.0));
        allocs += pelkobench::Allocations() - before;
    }
    state.counters["allocs_per_call"] = double(allocs) / double(state.iterations());
}
BENCHMARK(BM_PolygonPointOnOutline)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

constexpr int elements = 1000;

struct AggScene {
    d2aAggDrawer drawer{400, 400};
    AggScene()
    {
        if (!d2aStockFillBlack)
            d2aCreateStockStyles();
        drawer.SetMappingUpp(0, 0, 1, 1);
        drawer.BeginDraw();
    }
    ~AggScene() { drawer.EndDraw(); }
};

void BM_PreparedClipPushPop(benchmark::State& state)
{
    AggScene scene;
    d2aVertexList box;
    for (auto [x, y] : {std::pair{10, 10}, {10, 50}, {90, 50}, {90, 10}})
        box.AddPoint(x, y);
    for (auto _ : state) {
        for (int i = 0; i < elements; ++i) {
            scene.drawer.ExtendAndPushClippingRegion(&box, false, wxWINDING_RULE, wxRGN_AND);
            scene.drawer.PopClippingRegion();
        }
    }
    state.counters["time_per_element"] = benchmark::Counter(
        double(state.iterations()) * elements, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PreparedClipPushPop)->Unit(benchmark::kMillisecond);

void BM_ElementClipSequence(benchmark::State& state)
{
    AggScene scene;
    for (auto _ : state) {
        for (int i = 0; i < elements; ++i) {
            d2aPolygonLClipper clipper(d2aNullBoundingBox);
            clipper.AddPoint(10, 10, nullptr, true);
            clipper.AddPoint(10, 50, nullptr, true);
            clipper.AddPoint(90, 50, nullptr, true);
            clipper.AddPoint(90, 10, nullptr, true);
            scene.drawer.ExtendAndPushClippingRegion(clipper.GetSegments(), false, wxWINDING_RULE, wxRGN_AND);
            scene.drawer.PopClippingRegion();
        }
    }
    state.counters["time_per_element"] = benchmark::Counter(
        double(state.iterations()) * elements, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ElementClipSequence)->Unit(benchmark::kMillisecond);

} // namespace
