// A page of 60 comparison blocks and 200 wires between their pins, drawn by
// a tiled drawing part with the anti-aliased drawer into 1600 x 1000 pixels,
// the whole page in view. One block moves by a tenth of its width; the part
// redraws what changed. Time of that
// incremental redraw as a ratio to a full redraw of the same page in the
// same run (goal: under 0.2), the pixels that differ from the full redraw
// (goal: none) and the allocations of each redraw.
#include "BenchSupport.h"
#include "ComparisonPage.h"

#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/canvas/src/drawer/d2aDrawingPartTiled.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

namespace
{

constexpr int RedrawBreite = 1600, RedrawHoehe = 1000, RedrawBloecke = 60, RedrawDraehte = 200;

struct RedrawSeite {
    d2aSmrtPtr<d2aDrawing> drawing{new d2aDrawing("Seite")};
    d2aSmrtPtr<d2aDrawingPartTiled> part;
    std::vector<d2aCanvasObject*> bloecke;
    // A tenth of a block's width.
    double schritt = 10;

    RedrawSeite()
    {
        bloecke = pelkobench::FillComparisonPage(*drawing, RedrawBloecke, RedrawDraehte);
        auto* drawer = new d2aAggDrawer(RedrawBreite, RedrawHoehe);
        part = new d2aDrawingPartTiled(RedrawBreite, RedrawHoehe, drawer);
        part->SetShowObject(drawing->GetRootObject());
        // The whole page in view, with a margin of 20 pixels.
        drawing->GetRootObject()->Update(d2aCanvasObject::UpdateAll);
        const d2aBoundingBox seite = drawing->GetRootObject()->GetBbox();
        const double upp =
            std::max(seite.GetWidth() / (RedrawBreite - 40), seite.GetHeight() / (RedrawHoehe - 40));
        drawer->SetMappingUpp(seite.GetMinX() - 20 * upp, seite.GetMinY() - 20 * upp, upp, upp);
        schritt = pelkobench::ComparisonBlockBox().GetWidth() / 10;
        Voll();
    }
    ~RedrawSeite() { part->SetShowObject(nullptr); }

    void Voll() { part->Update(d2aUPD_DRAWING | d2aUPD_ALL | d2aUPD_AREAS_NOBLIT); }
    // Moves one block and redraws what changed.
    void Schritt(int n)
    {
        bloecke[n % RedrawBloecke]->Translate(n % 2 ? -schritt : schritt, 0);
        drawing->UpdatePendingObjects();
        part->Update(d2aUPD_AREAS_NOBLIT);
    }
    std::vector<unsigned char> Pixel() const
    {
        const wxImage& image = static_cast<d2aAggDrawer*>(part->GetDrawer2D())->GetImageBuffer();
        return std::vector<unsigned char>(image.GetData(),
                                          image.GetData() + size_t(RedrawBreite) * RedrawHoehe * 3);
    }
};

void BM_InkrementellGegenVoll(benchmark::State& state)
{
    RedrawSeite seite;
    double nsInkrement = 0, nsVoll = 0;
    long long allocsInkrement = 0, allocsVoll = 0;
    long long abweichend = 0;
    int64_t runden = 0;
    for (auto _ : state) {
        long long a0 = pelkobench::Allocations();
        auto t0 = std::chrono::steady_clock::now();
        seite.Schritt(int(runden));
        auto t1 = std::chrono::steady_clock::now();
        allocsInkrement += pelkobench::Allocations() - a0;
        nsInkrement += std::chrono::duration<double, std::nano>(t1 - t0).count();
        state.PauseTiming();
        const std::vector<unsigned char> inkrementell = seite.Pixel();
        state.ResumeTiming();
        a0 = pelkobench::Allocations();
        t0 = std::chrono::steady_clock::now();
        seite.Voll();
        t1 = std::chrono::steady_clock::now();
        allocsVoll += pelkobench::Allocations() - a0;
        nsVoll += std::chrono::duration<double, std::nano>(t1 - t0).count();
        state.PauseTiming();
        const std::vector<unsigned char> voll = seite.Pixel();
        for (size_t i = 0; i < voll.size(); i += 3)
            abweichend += std::memcmp(&voll[i], &inkrementell[i], 3) != 0;
        state.ResumeTiming();
        ++runden;
    }
    state.counters["ms_incremental"] = nsInkrement / double(runden) / 1e6;
    state.counters["ms_full"] = nsVoll / double(runden) / 1e6;
    state.counters["ratio"] = nsInkrement / nsVoll;
    state.counters["differing_pixels"] = double(abweichend);
    state.counters["allocs_incremental"] = double(allocsInkrement) / double(runden);
    state.counters["allocs_full"] = double(allocsVoll) / double(runden);
}

} // namespace

BENCHMARK(BM_InkrementellGegenVoll)->Unit(benchmark::kMillisecond);
