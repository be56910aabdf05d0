// The export of a program page of 60 comparison blocks and 200 wires as a
// PNG of 3000 x 2000 pixels (render, encode, atomic write), against
// encoding an image of that size with the PNG handler alone in the same
// run. Goal: under 2x.
#include "BenchSupport.h"
#include "ComparisonPage.h"

#include "shell/ZoImageExport.h"

#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/editor/d2aCanvasDocument.h>

#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <chrono>

namespace
{

constexpr int exportWidth = 3000, exportHeight = 2000;

void BM_ImageExportAgainstPngAlone(benchmark::State& state)
{
    d2aImageFiles::RegisterHandlers();
    d2aSmrtPtr<d2aCanvasDocument> document = new d2aCanvasDocument;
    pelkobench::FillComparisonPage(*document->GetDrawing(), 60, 200);
    // CreateTempFileName also creates an empty file under the name it returns. With the suffix
    // added, the export writes a second file, so two files have to be removed at the end.
    const wxString path = wxFileName::CreateTempFileName("pelkobench") + ".png";
    // FindHandler finds registered handlers only and returns null otherwise, so RegisterHandlers
    // has to run first.
    wxImageHandler* png = wxImage::FindHandler(wxBITMAP_TYPE_PNG);
    double nsExport = 0, nsPng = 0;
    long long allocations = 0;
    int64_t rounds = 0;
    wxImage rendered;
    for (auto _ : state) {
        ZOCanvasDocumentIOHandlerImageOut writer;
        writer.SetArea(d2aBoundingBox(0, 0, 1600, 1000));
        writer.SetMaxSize(exportWidth, exportHeight);
        // Read before the clock starts and again after it stops, so that the loading and encoding
        // further down are not counted as allocations of the export.
        const long long a0 = pelkobench::Allocations();
        auto t0 = std::chrono::steady_clock::now();
        if (!ZoImageExportToFile(document.Get(), writer, path))
            state.SkipWithError("export failed");
        auto t1 = std::chrono::steady_clock::now();
        allocations += pelkobench::Allocations() - a0;
        nsExport += std::chrono::duration<double, std::nano>(t1 - t0).count();

        // Pausing affects the time the benchmark library reports; the counters rest on the clock
        // readings taken here.
        state.PauseTiming();
        // Loaded back in the first round and kept, so the handler alone encodes the same pixels
        // the export wrote.
        if (!rendered.IsOk())
            rendered.LoadFile(path, wxBITMAP_TYPE_PNG);
        // wxImage shares its pixel data by reference count, so this copies no pixels.
        wxImage copy = rendered;
        state.ResumeTiming();
        wxMemoryOutputStream encoded;
        t0 = std::chrono::steady_clock::now();
        png->SaveFile(&copy, encoded, false);
        t1 = std::chrono::steady_clock::now();
        nsPng += std::chrono::duration<double, std::nano>(t1 - t0).count();
        ++rounds;
    }
    wxRemoveFile(path);
    // Cuts off ".png" to get the name of the empty file made by CreateTempFileName.
    wxRemoveFile(path.BeforeLast('.'));
    // Nanoseconds per round become milliseconds: 2e9 ns over 5 rounds give 400.
    state.counters["ms_export"] = nsExport / double(rounds) / 1e6;
    state.counters["ms_png_alone"] = nsPng / double(rounds) / 1e6;
    state.counters["ratio"] = nsExport / nsPng;
    state.counters["allocs_export"] = double(allocations) / double(rounds);
}

} // namespace

BENCHMARK(BM_ImageExportAgainstPngAlone)->Unit(benchmark::kMillisecond)->Iterations(5);
