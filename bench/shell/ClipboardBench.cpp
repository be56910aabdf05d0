// The clipboard data objects against the readers and writers they use,
// each pair in the same run: a copy of 100 comparison blocks and 200 wires
// (clone, size, data) against the project writer saving the same
// controller (goal: within 1.3x); its paste against the project reader on
// the same bytes (within 1.2x); the 5000 x 2500 picture of 500 objects
// with its PNG encoding against a plain render of the same root into a
// memory drawer of that size and the same encoding (within 1.2x).
#include "BenchSupport.h"
#include "ComparisonPage.h"

#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/functions/Funktionen.h"
#include "model/ZoConnectionRules.h"
#include "model/d2aIOHandlerPelko.h"
#include "shell/ZoDnD/d2aDnDNonRglObjectData.h"
#include "shell/ZoDnD/d2aDnDRglObjectData.h"

#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <benchmark/benchmark.h>
#include <wx/mstream.h>

#include <ctime>
#include <sstream>
#include <vector>

namespace
{

constexpr int ClipBlocks = 100;
constexpr int ClipWires = 200;
constexpr int PictureObjects = 500;

// The conversion to double comes before the division, so no fraction is lost to integer
// arithmetic: 3 ticks at 1000 ticks per second give 3e6 ns.
double ClipNs(std::clock_t from, std::clock_t to)
{
    return double(to - from) * 1e9 / CLOCKS_PER_SEC;
}

// Holds the source controller and a part that shows its root. Members are destroyed in reverse
// order, so the part goes first, while the root it shows still exists.
struct ClipScene {
    ClipScene()
    {
        ZoInitConnectionRules();
        r700RegistriereFunktionen();
        regler = new RGL700(0, 0, "RGL700", true);
        pelkobench::AppendSelectedBlocks(*regler, ClipBlocks, 2000, 3000);
        d2aCanvasObject* root = regler->GetDrawing()->GetRootObject();
        pelkobench::AppendSelectedWires(*root, ClipWires);
        part = new d2aDrawingPart(800, 600);
        part->SetShowObject(root);
    }
    // Makes a new empty controller for one copy, marked for transfer and without a command
    // processor. The result is a raw pointer that nothing here keeps; both callers hand it to the
    // constructor of a d2aDnDRglObjectData.
    Regler* Holder() const
    {
        Regler* like = regler->CreateNewLike();
        like->SetTransfer(true);
        like->GetDrawing()->RemoveCommandProcessor();
        return like;
    }
    d2aSmrtPtr<RGL700> regler;
    d2aSmrtPtr<d2aDrawingPart> part;
};

// The copy and the paste benchmark work on this scene; the picture benchmark builds its own
// drawing.
ClipScene& Scene()
{
    return pelkobench::Behalten<ClipScene>();
}

void BM_CopyOverProjectWriter(benchmark::State& state)
{
    ClipScene& scene = Scene();
    double ours = 0, bare = 0;
    size_t bytes = 0;
    for (auto _ : state) {
        // The main window makes the empty holder before the copy starts.
        Regler* holder = scene.Holder();
        const std::clock_t t0 = std::clock();
        // Declared outside the block so that the copied controller outlives the data object. The
        // writer then saves the very objects that were just copied, which keeps the two times
        // comparable.
        d2aSmrtPtr<Regler> copied;
        {
            d2aDnDRglObjectData copy(scene.part.Get(), holder);
            // The size has to be asked for first, because GetDataHere writes into a buffer the
            // caller has made large enough. Both calls lie inside the timed span.
            std::vector<char> data(copy.GetDataSize(copy.GetObjectsFormat()));
            copy.GetDataHere(copy.GetObjectsFormat(), data.data());
            bytes = data.size();
            copied = copy.GetRegler();
        }
        // Taken after the block has closed, so the end of the data object counts as part of the
        // copy.
        const std::clock_t t1 = std::clock();
        std::ostringstream stream;
        d2aIOHandlerPelkoOut writer;
        writer.SaveController(stream, copied.Get());
        benchmark::DoNotOptimize(stream.str().size());
        ours += ClipNs(t0, t1);
        bare += ClipNs(t1, std::clock());
    }
    // Divides the sums over all rounds, not the mean of single ratios: 26 ms against 20 ms gives
    // 1.3.
    state.counters["ratio"] = ours / bare;
    state.counters["KB"] = double(bytes) / 1e3;
}
BENCHMARK(BM_CopyOverProjectWriter)->Unit(benchmark::kMillisecond);

void BM_PasteOverProjectReader(benchmark::State& state)
{
    ClipScene& scene = Scene();
    // Lives until the function returns, so the copy that wrote the bytes still exists during the
    // pastes in the loop.
    d2aDnDRglObjectData copy(scene.part.Get(), scene.Holder());
    std::vector<char> data(copy.GetDataSize(copy.GetObjectsFormat()));
    copy.GetDataHere(copy.GetObjectsFormat(), data.data());
    // Built from a char pointer, so the text ends at the first zero byte and the buffer must
    // contain one. The paste gets the whole buffer with its size instead.
    const std::string text(data.data());
    double ours = 0, bare = 0;
    for (auto _ : state) {
        const std::clock_t t0 = std::clock();
        {
            d2aDnDRglObjectData paste(scene.part.Get(), wxT("Rgl700"));
            benchmark::DoNotOptimize(paste.SetData(wxDataFormat("Rgl700"), data.size(), data.data()));
        }
        const std::clock_t t1 = std::clock();
        {
            // Making and freeing this controller falls inside the reader's time, just as making
            // and ending the data object falls inside the paste's time.
            d2aSmrtPtr<Regler> read = new RGL700(0, 0, "RGL700", true);
            std::istringstream stream(text);
            d2aIOHandlerPelkoIn reader;
            benchmark::DoNotOptimize(reader.LoadController(stream, read.Get()));
        }
        ours += ClipNs(t0, t1);
        bare += ClipNs(t1, std::clock());
    }
    state.counters["ratio"] = ours / bare;
}
BENCHMARK(BM_PasteOverProjectReader)->Unit(benchmark::kMillisecond);

void BM_PictureOverPlainRender(benchmark::State& state)
{
    d2aImageFiles::RegisterHandlers();
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing("picture");
    for (int i = 0; i < PictureObjects; ++i) {
        // Lays the objects out in rows of 25, 80 apart across and 40 apart down. The integer
        // division picks the row: i = 499 is column 24 of row 19, at x 1920 and y 760.
        auto* rect = new d2aRect(80.0 * (i % 25), 80.0 * (i / 25) * 0.5, 60, 30);
        rect->SetSelected(true);
        drawing->Append(rect);
    }
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(800, 600);
    part->SetShowObject(drawing->GetRootObject());
    const wxDataFormat png(wxDF_BITMAP);
    double ours = 0, bare = 0;
    for (auto _ : state) {
        const std::clock_t t0 = std::clock();
        {
            d2aDnDNonRglObjectData copy(part.Get(), wxDataObject::Get);
            // Matches the longer side of the plain render below, so both sides draw and encode a
            // picture of comparable size. It is set before the data is first asked for.
            copy.SetMaxRenderSize(5000);
            std::vector<char> bytes(copy.GetDataSize(png));
            copy.GetDataHere(png, bytes.data());
            benchmark::DoNotOptimize(bytes.data());
        }
        const std::clock_t t1 = std::clock();
        {
            // A new part and drawer in each round, so the cost of the large pixel buffer is
            // counted for the plain render too.
            d2aSmrtPtr<d2aDrawingPart> plain = new d2aDrawingPart(5000, 2500, new d2aMemDcDrawer(5000, 2500));
            plain->SetShowObject(drawing->GetRootObject());
            // The order matters: the root must be set before the mapping is fitted to it, and the
            // area must be drawn before the buffer is turned into an image.
            plain->SetMappingShowAll();
            plain->UpdateArea(0, 0, 5000, 2500);
            wxMemoryOutputStream out;
            plain->GetDrawer2D()->GetBuffer().ConvertToImage().SaveFile(out, wxBITMAP_TYPE_PNG);
            benchmark::DoNotOptimize(out.GetSize());
            // Detaches the drawing's root, which the next round shows again, before this part is
            // dropped.
            plain->SetShowObject(nullptr);
        }
        ours += ClipNs(t0, t1);
        bare += ClipNs(t1, std::clock());
    }
    part->SetShowObject(nullptr);
    state.counters["ratio"] = ours / bare;
}
BENCHMARK(BM_PictureOverPlainRender)->Unit(benchmark::kMillisecond);

} // namespace
