// PNG export of a drawing at 4000 x 2000 pixels against rendering the same
// view into an anti-aliased buffer of that size and saving it as PNG with
// the toolkit alone; type detection of a 50 MB image file against one read
// of that file.
#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/canextobj/d2aCanvasDocumentIOHandlerImageIn.h>
#include <derav2a/canextobj/d2aCanvasDocumentIOHandlerImageOut.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/editor/d2aCanvasDocument.h>

#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/mstream.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace
{

using Clock = std::chrono::steady_clock;

// Takes the end time itself, so a call gives the seconds from start up to that call. The clock is
// steady, so a change of system time cannot distort a measurement.
double Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Each iteration times both ways over the same tree and adds up the seconds separately. The time
// the library reports covers both halves, so the comparison is in ratio_to_bare.
void BM_PngExportAgainstBareRender(benchmark::State& state)
{
    d2aImageFiles::RegisterHandlers();
    const d2aSmrtPtr<d2aCanvasDocument> document(new d2aCanvasDocument);
    d2aCanvasObject* root = document->GetDrawing()->GetRootObject();
    // Shapes stand in 40 rows of 50, 80 units apart across and 50 down: n = 1234 gives column 34,
    // row 24, so x = 2720 and y = 1200. Even n makes a rectangle, odd n a circle.
    for (int n = 0; n < 2000; ++n) {
        // The cast gives both branches a common type; a circle pointer and a rectangle pointer
        // have none of their own.
        d2aCanvasObject* shape =
            n % 2 ? static_cast<d2aCanvasObject*>(new d2aCircle(n % 50 * 80, n / 50 * 50, 20))
                  : new d2aRect(n % 50 * 80, n / 50 * 50, 60, 30);
        shape->SetFill(d2aFill(wxColour(n % 255, 120, 40), d2aFILL_SOLID));
        root->Append(shape);
    }
    // Updated once ahead of the loop, so the first pass over the new shapes falls in neither timed
    // half.
    root->Update(d2aCanvasObject::UpdateAll);
    // 4000 by 2000 units, which at the export's size makes one unit a pixel. The bare render's
    // mapping has to keep the same origin and scale, or the two halves would draw different views.
    const d2aBoundingBox area(-10, -10, 3990, 1990);
    double exportTime = 0, bareTime = 0;
    for (auto _ : state) {
        auto t = Clock::now();
        d2aCanvasDocumentIOHandlerImageOut writer(wxBITMAP_TYPE_PNG);
        writer.SetMaxSize(4000, 2000);
        writer.SetYaxis(false);
        writer.SetArea(area);
        std::ostringstream file;
        writer.Save(file, document.Get());
        exportTime += Since(t);

        t = Clock::now();
        auto* drawer = new d2aAggDrawer(4000, 2000);
        d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(4000, 2000, drawer);
        part->SetShowOrigin(false);
        part->SetShowObjectQuiet(root);
        drawer->SetMappingUpp(-10, -10, 1, 1);
        part->Update(d2aUPD_DRAWING | d2aUPD_ALL);
        part->UpdateArea(0, 0, 4000, 2000);
        wxImage image = drawer->GetBuffer().ConvertToImage();
        wxMemoryOutputStream bare;
        image.SaveFile(bare, wxBITMAP_TYPE_PNG);
        // The tree outlives this part and is shown again in the next iteration, so it is detached
        // before the part goes out of scope.
        part->SetShowObjectQuiet(nullptr);
        bareTime += Since(t);
        benchmark::DoNotOptimize(file.str().size() + bare.GetSize());
    }
    // A ratio of the summed times, not a mean of the ratios of single iterations.
    state.counters["ratio_to_bare"] = exportTime / bareTime;
}
BENCHMARK(BM_PngExportAgainstBareRender)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DetectTypeOf50MbAgainstOneRead(benchmark::State& state)
{
    d2aImageFiles::RegisterHandlers();
    wxImage small(16, 16);
    wxMemoryOutputStream png;
    small.SaveFile(png, wxBITMAP_TYPE_PNG);
    std::string bytes(png.GetSize(), '\0');
    png.CopyTo(bytes.data(), bytes.size());
    // Pads the small PNG with zero bytes to 52,428,800, leaving its header at the front of a large
    // file.
    bytes.resize(50u << 20, '\0');
    const std::string path = wxFileName::CreateTempFileName("pelkobench").ToStdString();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loop opens it.
    std::ofstream(path, std::ios::binary) << bytes;
    double detectTime = 0, readTime = 0;
    for (auto _ : state) {
        auto t = Clock::now();
        {
            std::ifstream stream(path, std::ios::binary);
            d2aCanvasDocumentIOHandlerImageIn reader;
            reader.SetStream(&stream);
            benchmark::DoNotOptimize(reader.DetectImageType());
        }
        detectTime += Since(t);
        t = Clock::now();
        {
            std::ifstream stream(path, std::ios::binary);
            std::string read;
            char block[10000];
            // The last read comes up short and fails the stream, yet gcount still holds its bytes.
            // Here 5,242 full blocks are followed by one of 8,800, and the read after that gets
            // nothing and ends the loop.
            while (stream.read(block, sizeof block) || stream.gcount() > 0)
                read.append(block, size_t(stream.gcount()));
            benchmark::DoNotOptimize(read.size());
        }
        readTime += Since(t);
    }
    state.counters["ratio_to_read"] = detectTime / readTime;
    wxRemoveFile(path);
}
BENCHMARK(BM_DetectTypeOf50MbAgainstOneRead)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
