// The rectangle hit test against a bare point-in-box loop (goal: within 3
// times, no allocation), and 500 value displays, one-line texts changed
// before every frame, updated and drawn on the anti-aliased drawer, against
// drawing the same strings with the drawer directly (goal: within 1.5
// times).
#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aHitTestRectangle.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aText.h>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace
{

// Points spread over and around the box (0, 0)-(100, 50).
std::vector<wxPoint2DDouble> Points()
{
    std::vector<wxPoint2DDouble> points;
    // The x values run from -20 to 119 and the y values from -20 to 69. They repeat after 140 and
    // 90 steps, the pair only after 1,260, so all 1,024 points differ. Point 1 is (17, 33), inside
    // the box; point 2 is (54, -4), outside.
    for (int i = 0; i < 1024; ++i)
        points.emplace_back((i * 37) % 140 - 20, (i * 53) % 90 - 20);
    return points;
}

void BM_PointInBoxLoop(benchmark::State& state)
{
    const std::vector<wxPoint2DDouble> points = Points();
    for (auto _ : state)
        for (const wxPoint2DDouble& p : points) {
            // The box is grown by 1 on each side and its edges are excluded: x = -0.5 can pass, x
            // = -1 cannot.
            bool in = p.m_x > -1 && p.m_x < 101 && p.m_y > -1 && p.m_y < 51;
            benchmark::DoNotOptimize(in);
        }
    state.SetItemsProcessed(state.iterations() * std::int64_t(points.size()));
}
BENCHMARK(BM_PointInBoxLoop);

void BM_HitTestRectangle(benchmark::State& state)
{
    const std::vector<wxPoint2DDouble> points = Points();
    long long allocs = 0;
    for (auto _ : state) {
        // The counter is read around the whole pass, not around each call, so that reading it
        // hardly weighs on the time.
        const long long before = pelkobench::Allocations();
        for (const wxPoint2DDouble& p : points)
            benchmark::DoNotOptimize(HitTestRectangle(p.m_x, p.m_y, 100, 50, 0, 0, 1));
        allocs += pelkobench::Allocations() - before;
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(points.size()));
    state.counters["allocs_per_call"] = double(allocs) / double(state.iterations() * points.size());
}
BENCHMARK(BM_HitTestRectangle);

constexpr int displays = 500;

d2aFont DisplayFont()
{
    return d2aFont(wxString("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"), 10);
}

wxString Value(int display, std::int64_t frame)
{
    // Display 3 in frame 12 shows (21 + 12) % 100 = 33 and 12 % 10 = 2, so "33.2 C". The last
    // digit differs between consecutive frames, so no display keeps its string. The remainders are
    // taken in 64 bits and then cast, because %d expects an int.
    return wxString::Format("%d.%d C", int((display * 7 + frame) % 100), int(frame % 10));
}

struct Screen {
    Screen() : part(new d2aDrawingPart(1000, 1000, new d2aAggDrawer(1000, 1000)))
    {
        part->GetDrawer2D()->SetMappingUpp(0, 0, 1, 1);
    }
    d2aSmrtPtr<d2aDrawingPart> part;
};

void BM_ValueDisplaysAsTexts(benchmark::State& state)
{
    Screen screen;
    d2aDrawer2D* drawer = screen.part->GetDrawer2D();
    // The displays are children of one object, as on a drawing's page.
    d2aSmrtPtr<d2aCanvasObject> page = new d2aCanvasObject();
    // Plain pointers for changing the texts later; the objects themselves hang on the page, which
    // is declared earlier and so outlives this list.
    std::vector<d2aText*> texts;
    const d2aFont font = DisplayFont();
    for (int i = 0; i < displays; ++i) {
        // Twenty displays to a row: display 27 is at (350, 40) and the last one at (950, 960).
        texts.push_back(new d2aText("0", (i % 20) * 50, (i / 20) * 40, font));
        page->Append(texts.back());
    }
    d2aIterC ic(screen.part.Get());
    std::int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < displays; ++i)
            texts[i]->SetText(Value(i, frame));
        // The strings have just changed, so the update belongs to every timed frame and comes
        // before the drawing.
        page->Update(d2aCanvasObject::UpdateAll);
        drawer->BeginDraw();
        page->Render(ic, d2aBBOX_OVERLAP);
        drawer->EndDraw();
    }
    state.SetItemsProcessed(state.iterations() * displays);
}
BENCHMARK(BM_ValueDisplaysAsTexts)->Unit(benchmark::kMillisecond);

void BM_ValueStringsOnTheDrawer(benchmark::State& state)
{
    Screen screen;
    d2aDrawer2D* drawer = screen.part->GetDrawer2D();
    // Every string uses the same font, so it is set once, outside the timed loop.
    drawer->SetFont(DisplayFont());
    std::int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        drawer->BeginDraw();
        // Formatting the values is timed here as well, with the same frame numbers from 1 upwards,
        // so it weighs on both sides of the comparison.
        for (int i = 0; i < displays; ++i)
            drawer->DrawText(Value(i, frame), (i % 20) * 50, (i / 20) * 40, wxMINX | wxMAXY, false);
        drawer->EndDraw();
    }
    state.SetItemsProcessed(state.iterations() * displays);
}
BENCHMARK(BM_ValueStringsOnTheDrawer)->Unit(benchmark::kMillisecond);

} // namespace
