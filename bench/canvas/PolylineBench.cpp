// Moving a dynamic pin along a polyline against one bare nearest-point loop
// over the same edges (goal: within 2.5 times, as the move runs two
// searches; no allocation without spline), and removing redundant vertices
// with doubles (goal: linear, 10 times the vertices within 15 times the
// time).
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPolylineL.h>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// A zigzag of n vertices, 10 apart in x, alternately 0 and 5 in y.
d2aVertexList* Zigzag(int n)
{
    auto* list = new d2aVertexList();
    for (int i = 0; i < n; ++i)
        list->AddPoint(10.0 * i, i % 2 ? 5.0 : 0.0);
    return list;
}

// Two points the pin is moved between, so that every move changes it.
wxPoint2DDouble Target(int n, bool first)
{
    return {first ? 10.0 * n / 3 : 10.0 * n * 2 / 3, 2.5};
}

void BM_BareNearestPointLoop(benchmark::State& state)
{
    const int n = int(state.range(0));
    d2aSmrtPtr<d2aVertexList> list = Zigzag(n);
    bool first = true;
    for (auto _ : state) {
        const wxPoint2DDouble p = Target(n, first);
        first = !first;
        double best = std::numeric_limits<double>::infinity(), bx = 0, by = 0;
        for (auto a = list->begin(), b = std::next(a); b != list->end(); ++a, ++b) {
            const double dx = (*b)->m_x - (*a)->m_x, dy = (*b)->m_y - (*a)->m_y;
            const double l2 = dx * dx + dy * dy;
            const double t =
                l2 == 0 ? 0
                        : std::clamp(((p.m_x - (*a)->m_x) * dx + (p.m_y - (*a)->m_y) * dy) / l2, 0.0, 1.0);
            const double fx = (*a)->m_x + t * dx, fy = (*a)->m_y + t * dy;
            const double d = (p.m_x - fx) * (p.m_x - fx) + (p.m_y - fy) * (p.m_y - fy);
            if (d < best) {
                best = d;
                bx = fx;
                by = fy;
            }
        }
        benchmark::DoNotOptimize(bx);
        benchmark::DoNotOptimize(by);
    }
}
BENCHMARK(BM_BareNearestPointLoop)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_MoveDynamicPinCloseTo(benchmark::State& state)
{
    const int n = int(state.range(0));
    d2aSmrtPtr<d2aPolylineL> line = new d2aPolylineL(Zigzag(n));
    d2aPin* pin = line->AddPin("dynamic", 0, 0, d2aPin::FlagDynamic, d2aPinClass::Standard);
    bool first = true;
    long long allocs = 0;
    for (auto _ : state) {
        const long long before = pelkobench::Allocations();
        const bool moved = line->MoveDynamicPinCloseTo(pin, Target(n, first), false);
        allocs += pelkobench::Allocations() - before;
        first = !first;
        if (!moved)
            state.SkipWithError("the pin did not move");
    }
    state.counters["allocs_per_call"] = double(allocs) / double(state.iterations());
}
BENCHMARK(BM_MoveDynamicPinCloseTo)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Every other vertex repeats its predecessor; the doubles go.
void BM_RemoveRedundantPoints(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        d2aSmrtPtr<d2aPolylineL> line = new d2aPolylineL();
        for (int i = 0; i < n; ++i)
            line->GetSegments()->AddPoint(10.0 * (i / 2), (i / 2) % 2 ? 5.0 : 0.0);
        state.ResumeTiming();
        line->RemoveRedundantPoints(nullptr, true);
        state.PauseTiming();
        if (line->GetSegments()->size() != std::size_t(n / 2))
            state.SkipWithError("doubles were left");
        line = nullptr;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveRedundantPoints)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
