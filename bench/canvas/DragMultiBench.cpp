// The selection dragged through the real event chain: 100 selected
// rectangles with two pins each, 50 of them wired to rectangles outside the
// selection. The time of one mouse move, the idle redraw included, against
// moving the selection by the bare masked transform (submitted and undone)
// in the same run. Goal: within 3 times, and allocations per move not
// growing with the moves. Needs a display: run under xvfb-run -a.
#include <derav2a/canvas/d2aConnectionGenerator.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aTransformCommands.h>
#include <derav2a/canvas/src/sttool2/d2aDragMultiTool.h>

#include "BenchSupport.h"
#include "CanvasBenchPage.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{

// Times a drag of many selected rectangles by two routes in turn and reports each as counters. Two
// pages with the same content are built: one gets a button press, then a motion event and an idle
// pass per iteration; the other gets a translate command submitted, undone and followed by an idle
// pass. Separate pages keep either route from working on objects the other has moved. The press
// must precede the loop and the release follow it, so that only moves are timed.
struct DragMultiPage : pelkobench::CanvasBenchPage {
    DragMultiPage() : CanvasBenchPage(800, 600)
    {
        d2aDrawing* drawing = canvas->GetDrawing();
        drawing->GetHabitat()->SetConnectionGenerator(d2aPinClass::Standard->GetConnectionGenerator());
        for (int i = 0; i < 100; ++i) {
            // Ten boxes to a row, 30 apart: i = 12 gives x = 60 and y = 30, so its partner stands
            // at 460, 30 and the wire runs from 70, 35 to 460, 35, exactly where the two pins it
            // joins lie.
            const double x = (i % 10) * 30.0;
            const double y = (i / 10) * 30.0;
            auto* box = Block(x, y);
            box->SetSelected(true);
            drawing->Append(box);
            if (i % 2)
                continue;
            // A partner outside the selection, wired to the box's right pin.
            auto* partner = Block(x + 400, y);
            drawing->Append(partner);
            d2aSmrtPtr<d2aWirePolylineL> wire = new d2aWirePolylineL();
            wire->SetWireBeginPinClass(d2aPinClass::Standard);
            wire->SetWireEndPinClass(d2aPinClass::Standard);
            wire->AddPoint(x + 10, y + 5);
            wire->AddPoint(x + 400, y + 5);
            wire->AddPin("begin", x + 10, y + 5, 0, d2aPinClass::Standard);
            wire->AddPin("end", x + 400, y + 5, 0, d2aPinClass::Standard);
            drawing->Append(wire.Get());
            box->HasPinNamed("r")->ConnectTo(wire->FindBeginPin());
            partner->HasPinNamed("l")->ConnectTo(wire->FindEndPin());
        }
        StartTools();
    }
    static d2aRect* Block(double x, double y)
    {
        auto* box = new d2aRect(x, y, 10, 10);
        box->SetFill(*wxLIGHT_GREY, d2aFILL_SOLID);
        box->AddPin("l", 0, 5, 0, d2aPinClass::Standard);
        box->AddPin("r", 10, 5, 0, d2aPinClass::Standard);
        return box;
    }
};

using DragMultiClock = std::chrono::steady_clock;

void BM_DragMultiMove(benchmark::State& state)
{
    if (!wxTheApp || !wxTheApp->IsGUI()) {
        state.SkipWithError("needs a display");
        return;
    }
    DragMultiPage page;
    d2aSmrtPtr<d2aDragMultiTool> tool = new d2aDragMultiTool(page.contr.Get());
    page.contr->PushTool(tool.Get());
    page.Mouse(wxEVT_LEFT_DOWN, 5, 5, true);
    page.Idle();

    DragMultiPage direct;
    d2aCanvasCommandProcessor* processor = direct.canvas->GetDrawing()->GetCanvasCommandProcessor();
    double toolNs = 0;
    double directNs = 0;
    long long toolAllocs = 0;
    long long firstAllocs = -1;
    int n = 0;
    for (auto _ : state) {
        // Alternates between 20 and 30, so the pointer goes to 25, 25, then 35, 35 and back; no
        // motion repeats the position of the one before it.
        const int dx = 20 + (n % 2) * 10;
        ++n;
        const long long before = pelkobench::Allocations();
        auto start = DragMultiClock::now();
        page.Mouse(wxEVT_MOTION, 5 + dx, 5 + dx, true);
        page.Idle();
        toolNs += std::chrono::duration<double, std::nano>(DragMultiClock::now() - start).count();
        const long long allocs = pelkobench::Allocations() - before;
        toolAllocs += allocs;
        // The -1 means no move has been counted yet, so only the first iteration of a run is
        // stored, to be set beside the average.
        if (firstAllocs < 0)
            firstAllocs = allocs;

        start = DragMultiClock::now();
        d2aAffineMatrix move;
        move.Translate(dx, dx);
        // The previous command was undone, so dx is the whole offset from the starting layout
        // here, while the tool's later motions are 10 apart in x and y.
        processor->Submit(new d2aCommand_TransformMask(direct.canvas->GetDrawingPart()->GetShowObject(), move,
                                                       d2aCanvasOFlags::Selected, true),
                          true);
        processor->Undo();
        direct.Idle();
        directNs += std::chrono::duration<double, std::nano>(DragMultiClock::now() - start).count();
    }
    page.Mouse(wxEVT_LEFT_UP, 5, 5, false);
    // The time printed by the library spans both routes, as the loop is timed as a whole; these
    // counters separate them.
    state.counters["tool_ns_per_move"] = toolNs / n;
    state.counters["direct_ns_per_move"] = directNs / n;
    state.counters["ratio"] = directNs > 0 ? toolNs / directNs : 0;
    state.counters["allocs_per_move"] = static_cast<double>(toolAllocs) / n;
    state.counters["first_move_allocs"] = static_cast<double>(firstAllocs);
}

} // namespace

BENCHMARK(BM_DragMultiMove)->Unit(benchmark::kMicrosecond);
