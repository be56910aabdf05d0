// Snapping a point against the children of one parent. RestrictPoint over
// 1,000 and 5,000 snap targets should stay within 3 times a bare loop over
// the children's cached boxes, grow linearly, and allocate nothing for the
// children it rejects. RestrictObject of an object with 100 and 1,000 snap
// vertices should stay within 1.2 times as many RestrictPoint calls.
#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{

class SnapSquare : public d2aCanvasObject
{
public:
    SnapSquare(double x, double y) : d2aCanvasObject(x, y) {}
    d2aBoundingBox DoGetUnTransformedBbox(int) const override { return d2aBoundingBox(0, 0, 8, 8); }

protected:
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }
};

struct Targets {
    d2aSmrtPtr<d2aCanvasObject> parent = new d2aCanvasObject;
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(1000, 1000, new d2aBlindDrawer2D(1000, 1000));
    d2aSmrtPtr<d2aRestrictionEngine> engine = new d2aRestrictionEngine;

    explicit Targets(int count)
    {
        for (int i = 0; i < count; ++i)
            parent->Append(new SnapSquare(i % 100 * 10.0, i / 100 * 10.0));
        parent->Update(d2aCanvasObject::UpdateAll);
        part->GetDrawer2D()->SetMappingUpp(0, 0, 1, 1);
        d2aCanvasGlobals->SetActiveDrawingPart(part.Get());
        engine->SetParentObject(parent.Get());
    }
    ~Targets() { d2aCanvasGlobals->SetActiveDrawingPart(nullptr); }
};

void BM_RestrictPoint(benchmark::State& state)
{
    Targets targets(int(state.range(0)));
    // Between the squares of the first row: every box is asked, none takes it.
    const bool hit = state.range(1) != 0;
    long long allocs = 0;
    for (auto _ : state) {
        double x = hit ? 10.5 : 9.0, y = hit ? 0.5 : -20.0;
        const long long a0 = pelkobench::Allocations();
        benchmark::DoNotOptimize(
            targets.engine->RestrictPoint(x, y, d2aRestrictionEngine::SnapObjectPosX, true));
        allocs += pelkobench::Allocations() - a0;
    }
    state.counters["allocs"] = double(allocs) / double(state.iterations());
    state.counters["per_child"] =
        benchmark::Counter(double(state.iterations()) * double(state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RestrictPoint)->Args({1000, 0})->Args({5000, 0})->Args({1000, 1})->Args({5000, 1});

// What the engine cannot beat: the box test of every child.
void BM_BareBoxLoop(benchmark::State& state)
{
    Targets targets(int(state.range(0)));
    const double threshold = targets.engine->GetThresholdWorld();
    for (auto _ : state) {
        int inside = 0;
        for (const d2aCanvasObjectPtr& child : *targets.parent->GetChildObjectList())
            inside += child->GetBbox().PointInBox(9.0, -20.0, threshold);
        benchmark::DoNotOptimize(inside);
    }
    state.counters["per_child"] =
        benchmark::Counter(double(state.iterations()) * double(state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareBoxLoop)->Arg(1000)->Arg(5000);

// A polygon of the given number of vertices on a circle far from the
// targets, so that every vertex is tried and none snaps.
d2aSmrtPtr<d2aPolygonL> Dragged(int vertices)
{
    auto* list = new d2aVertexList;
    for (int i = 0; i < vertices; ++i)
        list->push_back(new d2aLineSegment(2000 + 100 * std::cos(i * 0.01), 2000 + 100 * std::sin(i * 0.01)));
    return new d2aPolygonL(list);
}

void BM_RestrictObject(benchmark::State& state)
{
    Targets targets(1000);
    targets.engine->SetSnapSourceFeatures(d2aRestrictionEngine::SnapObjectVertexes);
    d2aSmrtPtr<d2aPolygonL> dragged = Dragged(int(state.range(0)));
    wxPoint2DDouble vertex;
    double dx = 0, dy = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(targets.engine->RestrictObject(dragged.Get(), vertex, dx, dy,
                                                                d2aRestrictionEngine::SnapObjectPosX, true));
}
BENCHMARK(BM_RestrictObject)->Arg(100)->Arg(1000);

// The same points snapped one by one.
void BM_RestrictPointsOneByOne(benchmark::State& state)
{
    Targets targets(1000);
    d2aSmrtPtr<d2aPolygonL> dragged = Dragged(int(state.range(0)));
    for (auto _ : state)
        for (const auto& segment : *dragged->GetSegments()) {
            double x = segment->m_x, y = segment->m_y;
            benchmark::DoNotOptimize(
                targets.engine->RestrictPoint(x, y, d2aRestrictionEngine::SnapObjectPosX, true));
        }
}
BENCHMARK(BM_RestrictPointsOneByOne)->Arg(100)->Arg(1000);

} // namespace
