// 1,000 circles, ellipses and arcs drawn as objects on the anti-aliased
// drawer against the same drawer calls made directly (goal: within 1.3
// times), and 100 embedded 256 x 256 PNG images read as image objects
// against decoding their Base64 and loading the bytes directly (goal:
// within 1.2 times, allocations per image constant).
#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aImage.h>
#include <derav2a/canvas/d2aImageFiles.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <wx/base64.h>
#include <wx/mstream.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{

// With 40 shapes to a row these fill 25 rows, so the last centre is at (987, 980), still inside
// the 1000 x 1000 drawer.
constexpr int roundShapes = 1000;

struct RoundScreen {
    RoundScreen() : part(new d2aDrawingPart(1000, 1000, new d2aAggDrawer(1000, 1000)))
    {
        part->GetDrawer2D()->SetMappingUpp(0, 0, 1, 1);
    }
    d2aSmrtPtr<d2aDrawingPart> part;
};

double RoundX(int i)
{
    return (i % 40) * 25 + 12;
}

// The division is between integers and drops the rest: shapes 0 to 39 share y = 20, and shape 41
// lies in column 1 of row 1, at (37, 60).
double RoundY(int i)
{
    return (i / 40) * 40 + 20;
}

void BM_RoundShapesAsObjects(benchmark::State& state)
{
    RoundScreen screen;
    d2aDrawer2D* drawer = screen.part->GetDrawer2D();
    d2aSmrtPtr<d2aCanvasObject> page = new d2aCanvasObject();
    for (int i = 0; i < roundShapes; ++i) {
        // The remainder picks the kind, which gives 334 circles, 333 ellipses and 333 arcs. The
        // loop on the bare drawer has to keep the same order and sizes, or the two times no longer
        // compare.
        if (i % 3 == 0)
            page->Append(new d2aCircle(RoundX(i), RoundY(i), 10));
        else if (i % 3 == 1)
            page->Append(new d2aEllipse(RoundX(i), RoundY(i), 20, 12));
        else
            page->Append(new d2aArc(RoundX(i), RoundY(i), 10, 0, 135));
    }
    // The shapes do not change afterwards, so one update before the loop is enough and its cost
    // stays out of the timed frames.
    page->Update(d2aCanvasObject::UpdateAll);
    d2aIterC ic(screen.part.Get());
    for (auto _ : state) {
        drawer->BeginDraw();
        page->Render(ic, d2aBBOX_OVERLAP);
        drawer->EndDraw();
    }
    state.SetItemsProcessed(state.iterations() * roundShapes);
}
BENCHMARK(BM_RoundShapesAsObjects)->Unit(benchmark::kMillisecond);

void BM_RoundShapesOnTheDrawer(benchmark::State& state)
{
    RoundScreen screen;
    d2aDrawer2D* drawer = screen.part->GetDrawer2D();
    // The arc object is given angles, 0 and 135 degrees, but the drawer call takes points. The end
    // lies about (-7.07, 7.07) from the centre; working it out here keeps the trigonometry out of
    // the timed loop.
    const double endX = 10 * std::cos(135 * M_PI / 180), endY = 10 * std::sin(135 * M_PI / 180);
    for (auto _ : state) {
        drawer->BeginDraw();
        for (int i = 0; i < roundShapes; ++i) {
            const double x = RoundX(i), y = RoundY(i);
            if (i % 3 == 0)
                drawer->DrawCircle(x, y, 10);
            else if (i % 3 == 1)
                drawer->DrawEllipse(x, y, 20, 12);
            else
                drawer->DrawArc(x + 10, y, x + endX, y + endY, x, y, false);
        }
        drawer->EndDraw();
    }
    state.SetItemsProcessed(state.iterations() * roundShapes);
}
BENCHMARK(BM_RoundShapesOnTheDrawer)->Unit(benchmark::kMillisecond);

constexpr int embeddedImages = 100;

// Base64 of a 256 x 256 PNG with a pattern that does not compress away.
const std::string& EmbeddedPng()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Both image benchmarks make that call before their loops, which leaves the encoding
    // untimed.
    static const std::string data = [] {
        // wxImage handles PNG only through a registered handler, so this comes before encoding.
        // The plain loading benchmark registers nothing itself and relies on its call of this
        // function.
        d2aImageFiles::RegisterHandlers();
        wxImage image(256, 256);
        // The casts keep the low eight bits: at x = 20, y = 30 red is 600 - 512 = 88, green is 10
        // and blue is 110.
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                image.SetRGB(x, y, static_cast<unsigned char>(x * y), static_cast<unsigned char>(x ^ y),
                             static_cast<unsigned char>(x + 3 * y));
        return wxBase64Encode(d2aImageFiles::Encode(image, wxBITMAP_TYPE_PNG)).ToStdString();
    }();
    return data;
}

void BM_EmbeddedImagesRead(benchmark::State& state)
{
    const std::string text = "<o classname=\"d2aImage\" width=\"256\" height=\"256\" type=\"15\" filedata=\"" +
                             EmbeddedPng() + "\" opacityfactor=\"255\"/>";
    long long allocs = 0;
    for (auto _ : state) {
        const long long before = pelkobench::Allocations();
        for (int i = 0; i < embeddedImages; ++i) {
            // Reading uses the stream up, so each image gets a fresh one, and its construction
            // counts in the time and the allocations.
            std::istringstream stream(text);
            d2aIOHandlerXmlSerIn in;
            d2aSmrtPtr<d2aImage> image = new d2aImage();
            in.Load(stream, image.Get());
            benchmark::DoNotOptimize(image->GetImage().GetData());
        }
        allocs += pelkobench::Allocations() - before;
    }
    state.SetItemsProcessed(state.iterations() * embeddedImages);
    state.counters["allocs_per_image"] = double(allocs) / double(state.iterations() * embeddedImages);
}
BENCHMARK(BM_EmbeddedImagesRead)->Unit(benchmark::kMillisecond);

void BM_Base64AndImageLoad(benchmark::State& state)
{
    const wxString data = wxString::FromUTF8(EmbeddedPng());
    for (auto _ : state)
        for (int i = 0; i < embeddedImages; ++i) {
            const wxMemoryBuffer bytes = wxBase64Decode(data, wxBase64DecodeMode_Strict);
            // The stream reads from the buffer without copying it, so the buffer is declared first
            // and outlives it.
            wxMemoryInputStream stream(bytes.GetData(), bytes.GetDataLen());
            wxImage image;
            image.LoadFile(stream, wxBITMAP_TYPE_PNG);
            benchmark::DoNotOptimize(image.GetData());
        }
    state.SetItemsProcessed(state.iterations() * embeddedImages);
}
BENCHMARK(BM_Base64AndImageLoad)->Unit(benchmark::kMillisecond);

} // namespace
