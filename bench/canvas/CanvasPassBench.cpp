// Render and hit test over a drawing of 10,000 objects in 100 groups, on a
// blind drawer. A render should cost under 1 µs an object with at most one
// allocation an object (its level record); a hit test of one point should
// cost under a twentieth of a render, since the group boxes that miss the
// point cull whole subtrees.
#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

namespace
{

constexpr int passGroups = 100;
constexpr int passLeavesPerGroup = 99;
constexpr double passObjectsInTree = passGroups * (passLeavesPerGroup + 1.0);

// An 8 x 8 square: enough to pass the primitive threshold at one pixel a
// unit, and a shape the hit test can find.
class PassSquare : public d2aCanvasObject
{
public:
    PassSquare(double x, double y) : d2aCanvasObject(x, y) {}

    d2aBoundingBox DoGetUnTransformedBbox(int) const override { return d2aBoundingBox(0, 0, 8, 8); }
    void DoRender(d2aIterC& ic, int) override { ic.GetDrawer2D()->DrawRoundedRectangle(0, 0, 8, 8, 0); }
    bool DoIsHitWorld(d2aIterC&, d2aHitEvent& hit) override
    {
        if (hit.x < 0 || hit.y < 0 || hit.x > 8 || hit.y > 8)
            return false;
        hit.how[0] |= d2aHitEvent::HowFill;
        return true;
    }

protected:
    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override { return nullptr; }
};

struct PassScene {
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing("bench");
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(1000, 1000, new d2aBlindDrawer2D(1000, 1000));
    d2aCanvasObject* root = nullptr;

    PassScene()
    {
        root = drawing->GetRootObject();
        root->SetVisiblechilds(true);
        for (int g = 0; g < passGroups; ++g) {
            auto* group = new d2aCanvasObject(g % 10 * 100.0, g / 10 * 100.0);
            group->SetVisiblechilds(true);
            root->Append(group);
            for (int l = 0; l < passLeavesPerGroup; ++l)
                group->Append(new PassSquare(l % 10 * 10.0, l / 10 * 10.0));
        }
        drawing->SetRootRecursive();
        root->Update(d2aCanvasObject::UpdateAll);
        part->GetDrawer2D()->SetMappingUpp(0, 0, 1, 1);
        part->GetDrawer2D()->DestroyClippingRegion();
        part->SetShowObject(root);
    }
};

void BM_BlindRender(benchmark::State& state)
{
    PassScene scene;
    long long allocs = 0;
    for (auto _ : state) {
        const long long a0 = pelkobench::Allocations();
        d2aIterC ic(scene.part);
        ic.SetDisableInverse(true);
        const d2aIterCU partLevel(ic, d2aAffineMatrix());
        scene.root->Render(ic, d2aBBOX_OVERLAP);
        allocs += pelkobench::Allocations() - a0;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["allocs_per_object"] = static_cast<double>(allocs) / runs / passObjectsInTree;
    state.counters["time_per_object"] = benchmark::Counter(
        runs * passObjectsInTree, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BlindRender)->Unit(benchmark::kMillisecond);

void BM_HitTest(benchmark::State& state)
{
    PassScene scene;
    d2aCanvasObject* found = nullptr;
    for (auto _ : state) {
        d2aIterC ic(scene.part);
        ic.SetObjectFilter(new d2aCanvasObjectFilterLayerMask(
            d2aIterC::AllLayers, d2aCanvasOFlags::Visible | d2aCanvasOFlags::Selectable));
        // Group 55 lies at (500, 500); its leaf 44 at (40, 40) within it.
        d2aHitEvent hit(544, 544);
        const d2aIterCU partLevel(ic, d2aAffineMatrix());
        found = scene.root->IsHitWorld(ic, hit);
        benchmark::DoNotOptimize(found);
    }
    if (!found)
        state.SkipWithError("the point hit nothing");
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

} // namespace
