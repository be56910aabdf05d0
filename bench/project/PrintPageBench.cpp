// Printing a project drawing. One A4 page at 600 dpi (4961 x 7016) printed
// through the off-screen bitmap onto a DC that is no memory DC, against
// rendering the same page into a memory drawer of that size alone: time and
// peak memory as ratios, both in the same run (goal: under 1.3 each). And
// the page range of a 15 x 15 grid over 1,000 objects with only page 1
// used, against one bounding-box pass over the root's children (goal:
// under 3).
#include "../../tests/harness/MmHabitat.h"
#include "BenchSupport.h"

#include "model/ZoDrawing.h"
#include "project/ZoDrawingPart.h"
#include "project/ZoPrintOut.h"

#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRect.h>

#include <benchmark/benchmark.h>
#include <wx/cmndata.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>

namespace
{

using Clock = std::chrono::steady_clock;

constexpr int PageW = 4961, PageH = 7016;

// The peak resident size in kB since the last reset; -1 where the system
// does not let it be reset.
long PeakKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

bool ResetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

long CurrentKb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// One page of filled rectangles in a grid, as a plan's blocks stand.
d2aSmrtPtr<ZoDrawing> OnePageDrawing()
{
    d2aSmrtPtr<ZoDrawing> drawing = new ZoDrawing("bench", pelkotest::MmHabitat());
    drawing->SetPagesX(1);
    drawing->SetPagesY(1);
    for (int row = 0; row < 25; ++row)
        for (int column = 0; column < 16; ++column) {
            auto* rect = new d2aRect(column * 1200 + 100, row * 1100 + 100, 900, 700);
            rect->SetFill(wxColour(20 * (row % 10), 10 * column, 200), d2aFILL_SOLID);
            drawing->Append(rect);
        }
    return drawing;
}

struct Measured {
    double ns = 0;
    long kb = 0;
};

template <class F> Measured Measure(F&& run)
{
    // The least of three rounds: the first also touches the paper's pages.
    Measured best{1e18, -1};
    for (int round = 0; round < 3; ++round) {
        const bool resettable = ResetPeak();
        const long before = CurrentKb();
        const auto start = Clock::now();
        run();
        best.ns = std::min(best.ns, std::chrono::duration<double, std::nano>(Clock::now() - start).count());
        const long kb = resettable ? PeakKb() - before : -1;
        best.kb = best.kb < 0 ? kb : std::min(best.kb, kb);
    }
    return best;
}

void PrintA4PageThroughBitmap(benchmark::State& state)
{
    d2aSmrtPtr<ZoDrawing> drawing = OnePageDrawing();
    d2aSmrtPtr<ZoDrawingPart> shown = new ZoDrawingPart(400, 300);
    shown->SetShowObject(drawing->GetRootObject());
    wxPageSetupDialogData setup;
    // The paper the page goes onto; no memory DC, so the bitmap path runs.
    wxBitmap paper(PageW, PageH, 24);
    wxMemoryDC memory(paper);
    wxGCDC target(memory);

    Measured print, alone;
    for (auto _ : state) {
        print = Measure([&] {
            ZoDrawingPrintOut printout(&setup, shown.Get(), "bench", 20);
            printout.SetDC(&target);
            printout.SetPageSizePixels(PageW, PageH);
            printout.SetPaperRectPixels(wxRect(0, 0, PageW, PageH));
            printout.SetPPIPrinter(600, 600);
            printout.SetPPIScreen(96, 96);
            int a = 0, b = 0, c = 0, d = 0;
            printout.GetPageInfo(&a, &b, &c, &d);
            printout.OnPrintPage(1);
        });
        alone = Measure([&] {
            d2aSmrtPtr<ZoDrawingPart> part = new ZoDrawingPart(*shown);
            part->SetDrawer(new d2aMemDcDrawer(PageW, PageH));
            part->SetShowObjectQuiet(drawing->GetRootObject());
            part->SetGrid(false);
            part->GetDrawer2D()->SetMappingWidthHeight(0, 0, drawing->GetCellWidth(),
                                                       drawing->GetCellHeight());
            part->UpdateArea(0, 0, PageW, PageH);
            benchmark::DoNotOptimize(part->GetDrawer2D()->GetBuffer());
            part->SetShowObjectQuiet(nullptr);
        });
    }
    state.counters["print_ms"] = print.ns / 1e6;
    state.counters["alone_ms"] = alone.ns / 1e6;
    state.counters["time_ratio"] = print.ns / alone.ns;
    state.counters["print_peak_kB"] = double(print.kb);
    state.counters["alone_peak_kB"] = double(alone.kb);
    state.counters["memory_ratio"] = alone.kb > 0 ? double(print.kb) / alone.kb : -1;
    shown->SetShowObject(nullptr);
    memory.SelectObject(wxNullBitmap);
}
BENCHMARK(PrintA4PageThroughBitmap)->Iterations(1)->Unit(benchmark::kMillisecond);

void PageRangeOf15x15Grid(benchmark::State& state)
{
    d2aSmrtPtr<ZoDrawing> drawing = new ZoDrawing("grid", pelkotest::MmHabitat());
    drawing->SetPagesX(15);
    drawing->SetPagesY(15);
    for (int i = 0; i < 1000; ++i)
        drawing->Append(new d2aRect((i % 40) * 450, (i / 40) * 1000, 400, 900));
    double pass = 1e18, range = 1e18;
    std::int32_t pages = 0;
    for (auto _ : state) {
        for (int round = 0; round < 20; ++round) {
            auto start = Clock::now();
            for (const d2aCanvasObjectPtr& child : *drawing->GetRootObject()->GetChildObjectList())
                benchmark::DoNotOptimize(ZoDrawing::OwnBox(child.Get()));
            pass = std::min(pass, std::chrono::duration<double, std::nano>(Clock::now() - start).count());
            start = Clock::now();
            pages = drawing->GetLastUsedPage();
            range = std::min(range, std::chrono::duration<double, std::nano>(Clock::now() - start).count());
        }
    }
    state.counters["pages"] = pages;
    state.counters["range_us"] = range / 1e3;
    state.counters["pass_us"] = pass / 1e3;
    state.counters["ratio"] = range / pass;
}
BENCHMARK(PageRangeOf15x15Grid)->Iterations(1)->Unit(benchmark::kMicrosecond);

} // namespace
