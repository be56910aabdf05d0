// What the canvas menus add to the work they start: aligning 1,000 selected
// of 2,000 children through the menu event against submitting the same
// command directly, and saving a drawing of 10,000 objects to a file
// against writing it into memory and the bytes to the file atomically; each
// pair in the same iteration, in processor time.
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aTransformCommands.h>
#include <derav2a/general/d2aAtomicFile.h>
#include <derav2a/xmlparse/d2aIOHandlerCVG.h>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <wx/filename.h>

#include <ctime>
#include <sstream>

namespace
{

double CpuSeconds(std::clock_t from, std::clock_t to)
{
    return double(to - from) / CLOCKS_PER_SEC;
}

// A drawing of rectangles, every step-th selected, shown by an active part.
struct MenuScene {
    d2aSmrtPtr<d2aDrawing> drawing{new d2aDrawing};
    d2aSmrtPtr<d2aDrawingPart> part{new d2aDrawingPart(100, 100, nullptr)};

    MenuScene(int count, int step)
    {
        for (int n = 0; n < count; ++n) {
            auto* rect = new d2aRect(n * 3.0, (n % 7) * 5.0, 2, 2);
            drawing->Append(rect);
            rect->SetSelected(step && n % step == 0);
        }
        drawing->UpdatePendingObjects();
        part->SetShowObject(drawing->GetRootObject());
        d2aCanvasGlobals->SetActiveDrawingPart(part.Get());
    }
    ~MenuScene() { d2aCanvasGlobals->SetActiveDrawingPart(nullptr); }
    d2aCanvasCommandProcessor* Processor() const { return drawing->GetCanvasCommandProcessor(); }
};

void BM_AlignThroughMenu(benchmark::State& state)
{
    double menuTime = 0;
    double directTime = 0;
    {
        // The menu tables are made on the first event, once per run.
        MenuScene warm(10, 2);
        wxCommandEvent event(wxEVT_MENU, CmdMenu_Selected_Align_MinX().GetId());
        warm.Processor()->ProcessEvent(event);
    }
    for (auto _ : state) {
        MenuScene viaMenu(2000, 2);
        const std::clock_t m0 = std::clock();
        wxCommandEvent event(wxEVT_MENU, CmdMenu_Selected_Align_MinX().GetId());
        viaMenu.Processor()->ProcessEvent(event);
        const std::clock_t m1 = std::clock();
        menuTime += CpuSeconds(m0, m1);
        state.SetIterationTime(CpuSeconds(m0, m1));

        MenuScene direct(2000, 2);
        const std::clock_t d0 = std::clock();
        direct.Processor()->Submit(
            new d2aCommand_AlignMask(direct.drawing->GetRootObject(), 2, d2aCanvasOFlags::Selected, false));
        directTime += CpuSeconds(d0, std::clock());
    }
    state.counters["ratio_to_direct"] = menuTime / directTime;
}

void BM_SaveDrawingFile(benchmark::State& state)
{
    MenuScene scene(10000, 0);
    const wxString path = wxFileName::CreateTempFileName("menubench");
    double saveTime = 0;
    double plainTime = 0;
    for (auto _ : state) {
        const std::clock_t s0 = std::clock();
        d2aIOHandlerCVGOut writer;
        scene.drawing->SaveToFile(path, &writer);
        const std::clock_t s1 = std::clock();
        saveTime += CpuSeconds(s0, s1);
        state.SetIterationTime(CpuSeconds(s0, s1));

        const std::clock_t p0 = std::clock();
        std::ostringstream memory;
        d2aIOHandlerCVGOut plain;
        plain.SaveDrawing(memory, scene.drawing.Get());
        const std::string bytes = memory.str();
        d2aAtomicFile::WriteFile(path, bytes.data(), bytes.size());
        plainTime += CpuSeconds(p0, std::clock());
    }
    wxRemoveFile(path);
    state.counters["ratio_to_plain"] = saveTime / plainTime;
}

} // namespace

BENCHMARK(BM_AlignThroughMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_SaveDrawingFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
