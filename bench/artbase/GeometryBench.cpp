// Hit tests on large outlines and arc fitting on long point runs.
#include <derav2a/artbase/d2aVertexList.h>

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{

// A star-like ring of n vertices: radius alternating so that edges run in
// every direction.
d2aVertexList Ring(int n)
{
    d2aVertexList list;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        const double r = i % 2 ? 1000 : 990;
        list.AddPoint(r * std::cos(a), r * std::sin(a));
    }
    return list;
}

void BM_HitTestPolygon(benchmark::State& state)
{
    const d2aVertexList ring = Ring(static_cast<int>(state.range(0)));
    const wxPoint2DDouble probes[] = {{0, 0}, {995, 0}, {2000, 0}, {0, -994}};
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ring.HitTestPolygon(probes[i++ % 4], 2.0));
}
BENCHMARK(BM_HitTestPolygon)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_HitTestPolyline(benchmark::State& state)
{
    const d2aVertexList ring = Ring(static_cast<int>(state.range(0)));
    const wxPoint2DDouble probes[] = {{0, 0}, {995, 0}, {2000, 0}, {0, -994}};
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ring.HitTestPolyline(probes[i++ % 4], 2.0));
}
BENCHMARK(BM_HitTestPolyline)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_HitTestArrayPolygon(benchmark::State& state)
{
    d2aVertexArray array;
    for (const auto& seg : Ring(static_cast<int>(state.range(0))))
        array.AddPoint(seg->GetPoint());
    for (auto _ : state)
        benchmark::DoNotOptimize(array.HitTestPolygon({995, 0}, 2.0));
}
BENCHMARK(BM_HitTestArrayPolygon)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Waves: half circles of 200 points turning alternately left and right, so
// the fitting finds many runs and breaks between them.
d2aVertexList Waves(int n)
{
    d2aVertexList list;
    const int perArc = 200;
    const double r = 100;
    for (int i = 0; i < n; ++i) {
        const int arc = i / perArc;
        const double t = M_PI * (i % perArc) / perArc;
        const double cx = arc * 2 * r + r;
        const double y = (arc % 2 ? -1 : 1) * r * std::sin(t);
        list.AddPoint(cx - r * std::cos(t), y);
    }
    return list;
}

// One circle sampled densely: a single run over all points.
d2aVertexList Circle(int n)
{
    d2aVertexList list;
    for (int i = 0; i < n; ++i)
        list.AddPoint(1e4 * std::cos(1.9 * M_PI * i / n), 1e4 * std::sin(1.9 * M_PI * i / n));
    return list;
}

template <d2aVertexList (*Make)(int)> void BM_ArcFitting(benchmark::State& state)
{
    const d2aVertexList source = Make(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        d2aVertexList list(source);
        state.ResumeTiming();
        list.ConvertPolylineToArcs(0.5, 1, 1e9);
        benchmark::DoNotOptimize(list.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK_TEMPLATE(BM_ArcFitting, Waves)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_TEMPLATE(BM_ArcFitting, Circle)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
