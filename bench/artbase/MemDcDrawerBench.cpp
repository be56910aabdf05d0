// The memory drawer's buffer work per frame: scrolling a full-HD buffer and
// copying it out, and a screenful of text labels in a FreeType font.
#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/artbase/d2aStockStyles.h>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <cstdio>

namespace
{

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

void BM_ShiftAndBlit(benchmark::State& state)
{
    d2aMemDcDrawer drawer(kWidth, kHeight);
    wxBitmap window(kWidth, kHeight);
    wxMemoryDC dc(window);
    for (auto _ : state) {
        drawer.ShiftBuffer(16, true);
        drawer.BlitBuffer(&dc, wxRect(0, 0, kWidth, kHeight));
    }
}
BENCHMARK(BM_ShiftAndBlit)->Unit(benchmark::kMillisecond);

// 1000 labels of ten characters, 12 pixels high, in rows over the buffer.
void BM_TextLabels(benchmark::State& state)
{
    if (!d2aFreetypeLibrary())
        FT_Init_FreeType(&d2aFreetypeLibrary());
    if (!d2aStockFillBlack)
        d2aCreateStockStyles();
    d2aMemDcDrawer drawer(kWidth, kHeight);
    drawer.SetMapping(0, 0, kWidth, kHeight, 0, 0, 1, 1);
    // Glyphs at their pixel size, so that the labels take the strip path.
    drawer.SetFontHeightThreshold(100);
    drawer.SetFont(d2aFont(wxString("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"), 12));
    drawer.SetDrawerStroke(d2aStroke(*wxBLACK, 1, d2aSTROKE_SOLID));
    drawer.SetDrawerFill(*d2aStockFillTransparent);
    for (auto _ : state) {
        drawer.BeginDraw();
        for (int i = 0; i < 1000; ++i)
            drawer.DrawText("Vorlauf 42", (i % 20) * 95, (i / 20) * 20 + 5, wxMINX | wxMINY, false);
        drawer.EndDraw();
    }
}
BENCHMARK(BM_TextLabels)->Unit(benchmark::kMillisecond);

} // namespace
