// A vertex-handle drag on edit copies of 1,000 and 10,000 vertices against
// the bare vertex and handle moves it makes (goal: within 3 times, no
// allocation per motion event).
#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aBaseTool.h>
#include <derav2a/canvas/d2aCanvasObjectEvent.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPolyHandleL.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aToolContr.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace
{

// Events in one pass of the loop; the allocation counter divides by it, so 5 iterations stand for
// 5,000 events.
constexpr int motions = 1000;

// A drawing with one regular polygon of n vertices, shown in a view, and
// its edit copy in vertex mode.
struct VertexEdit {
    d2aSmrtPtr<d2aDrawing> drawing{new d2aDrawing};
    d2aSmrtPtr<d2aDrawingPart> part{new d2aDrawingPart(1000, 1000, new d2aBlindDrawer2D(1000, 1000))};
    d2aSmrtPtr<d2aToolContr> controller{new d2aToolContr(part.Get())};
    d2aSmrtPtr<d2aBaseTool> tool;
    d2aPolygonL* copy = nullptr;
    d2aPolyHandleL* handle = nullptr;

    explicit VertexEdit(int n)
    {
        auto* polygon = new d2aPolygonL();
        for (int i = 0; i < n; ++i) {
            // The vertices lie on a circle of radius 400 around (500, 500), which stays within the
            // 1000 x 1000 view. Vertex 0 is at (900, 500), where the drag positions start.
            const double a = 2 * M_PI * i / n;
            polygon->AddPoint(500 + 400 * std::cos(a), 500 + 400 * std::sin(a));
        }
        drawing->Append(polygon);
        part->SetShowObject(drawing->GetRootObject());
        tool = new d2aBaseTool(controller.Get());
        copy = wxDynamicCast(polygon->StartEdit(tool.Get(), 1, 0), d2aPolygonL);
        // With snapping off, a dragged position is not pulled elsewhere, so the drag and the bare
        // moves go to the same places.
        copy->SetSnap(false);
        handle = wxDynamicCast(copy->Find("__index__"), d2aPolyHandleL);
    }
    // This runs before the members are destroyed, so the part lets go of the root object while the
    // drawing still exists.
    ~VertexEdit() { part->SetShowObject(nullptr); }
};

void ReportDragAllocs(benchmark::State& state, long long allocs)
{
    state.counters["allocs/event"] = double(allocs) / double(state.iterations() * motions);
}

void BM_VertexHandleDrag(benchmark::State& state)
{
    VertexEdit edit(int(state.range(0)));
    d2aIterC ic(edit.part.Get());
    // Neither level is used by name again, but both have to be named locals: a temporary would be
    // gone before the first event. They are destroyed in reverse order, ahead of ic.
    const d2aIterCU partLevel(ic, d2aAffineMatrix());
    const d2aIterCU copyLevel(ic, edit.copy);
    // The motion carries a pressed left button, as in a drag. One event serves the whole run, so
    // building it is not timed.
    wxMouseEvent motion(wxEVT_MOTION);
    motion.SetLeftDown(true);
    long long allocs = 0;
    for (auto _ : state) {
        const long long a0 = pelkobench::Allocations();
        for (int i = 0; i < motions; ++i) {
            // The positions repeat after 35 motions and consecutive ones always differ, so no
            // event asks for the place just reached. Motion 8 goes to (901, 503).
            d2aHandleMouseEvent event(&ic, edit.handle, 900 + i % 7, 500 + i % 5, motion);
            edit.copy->ProcessEvent(event);
        }
        allocs += pelkobench::Allocations() - a0;
    }
    ReportDragAllocs(state, allocs);
}
BENCHMARK(BM_VertexHandleDrag)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_BareVertexMoves(benchmark::State& state)
{
    VertexEdit edit(int(state.range(0)));
    // Looked up once before the loop, so that only the two moves are timed.
    d2aLineSegment* segment = edit.handle->GetSegment();
    long long allocs = 0;
    for (auto _ : state) {
        const long long a0 = pelkobench::Allocations();
        for (int i = 0; i < motions; ++i) {
            edit.handle->SetPosXY(900 + i % 7, 500 + i % 5);
            edit.copy->SetPosXYSegment(segment, 900 + i % 7, 500 + i % 5, false);
        }
        allocs += pelkobench::Allocations() - a0;
    }
    ReportDragAllocs(state, allocs);
}
BENCHMARK(BM_BareVertexMoves)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
