// A rectangle drawn through the real event chain on a page of many objects:
// the time of one mouse move, the idle redraw included, against setting
// the width and height of a rectangle directly and redrawing the same two
// areas in the same run. Goal: within 2 times, and allocations per move
// not growing with the number of objects. Needs a display: run under
// xvfb-run -a.
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawtools/d2aDrawRectangleTool.h>

#include "BenchSupport.h"
#include "CanvasBenchPage.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

struct DrawToolPage : pelkobench::CanvasBenchPage {
    explicit DrawToolPage(int objects) : CanvasBenchPage(400, 300)
    {
        // A grid of small boxes over the page, most of them outside the
        // band's areas.
        for (int i = 0; i < objects; ++i) {
            auto* box = new d2aRect((i % 50) * 8.0, (i / 50) * 8.0, 5, 5);
            box->SetFill(*wxLIGHT_GREY, d2aFILL_SOLID);
            canvas->GetDrawing()->Append(box);
        }
        StartTools();
    }
};

using DrawToolClock = std::chrono::steady_clock;

void BM_DrawRectangleMove(benchmark::State& state)
{
    if (!wxTheApp || !wxTheApp->IsGUI()) {
        state.SkipWithError("needs a display");
        return;
    }
    const int objects = static_cast<int>(state.range(0));
    DrawToolPage page(objects);
    d2aSmrtPtr<d2aDrawRectangleTool> tool = new d2aDrawRectangleTool(page.contr.Get());
    page.contr->PushTool(tool.Get());
    page.Mouse(wxEVT_LEFT_DOWN, 100, 100, true);
    page.Mouse(wxEVT_LEFT_UP, 100, 100, false);
    page.Idle();

    // The same rectangle set directly, redrawn by the same idle pass.
    DrawToolPage direct(objects);
    d2aSmrtPtr<d2aRect> rect = new d2aRect(100, 100, 0, 0);
    direct.canvas->GetDrawing()->Append(rect.Get());
    direct.Idle();

    double toolNs = 0;
    double directNs = 0;
    long long toolAllocs = 0;
    long long directAllocs = 0;
    int n = 0;
    for (auto _ : state) {
        const int x = 150 + (n % 2) * 20;
        const int y = 140 + (n % 2) * 10;
        ++n;
        long long before = pelkobench::Allocations();
        auto start = DrawToolClock::now();
        page.Mouse(wxEVT_MOTION, x, y, false);
        page.Idle();
        toolNs += std::chrono::duration<double, std::nano>(DrawToolClock::now() - start).count();
        toolAllocs += pelkobench::Allocations() - before;

        before = pelkobench::Allocations();
        start = DrawToolClock::now();
        rect->SetWidth(x - 100);
        rect->SetHeight(y - 100);
        rect->SetPending(true);
        direct.Idle();
        directNs += std::chrono::duration<double, std::nano>(DrawToolClock::now() - start).count();
        directAllocs += pelkobench::Allocations() - before;
    }
    page.Mouse(wxEVT_LEFT_DOWN, 150, 140, true);
    state.counters["tool_ns_per_move"] = toolNs / n;
    state.counters["direct_ns_per_move"] = directNs / n;
    state.counters["ratio"] = directNs > 0 ? toolNs / directNs : 0;
    state.counters["allocs_per_move"] = static_cast<double>(toolAllocs) / n;
    state.counters["direct_allocs_per_move"] = static_cast<double>(directAllocs) / n;
}

} // namespace

BENCHMARK(BM_DrawRectangleMove)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);
