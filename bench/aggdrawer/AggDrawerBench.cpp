// Anti-aliased rendering: a 1920 x 1080 page of blocks, labels and wires,
// and a disc of radius 500, solid and with a linear gradient.
#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aStockStyles.h>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

namespace
{

const char* const kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

void Prepare()
{
    if (!d2aFreetypeLibrary())
        FT_Init_FreeType(&d2aFreetypeLibrary());
    if (!d2aStockFillBlack)
        d2aCreateStockStyles();
}

// 60 outlined blocks with a label each, and 200 wires of three segments.
void DrawPage(d2aAggDrawer& drawer, const d2aFont& font)
{
    const d2aFill blockFill(wxColour(255, 255, 200), d2aFILL_SOLID);
    const d2aStroke outline(wxColour(0, 0, 0), 2, d2aSTROKE_SOLID);
    const d2aStroke wire(wxColour(0, 0, 160), 1, d2aSTROKE_SOLID);
    const d2aFill white(*wxWHITE, d2aFILL_SOLID);
    drawer.BeginDraw();
    drawer.SetDrawerStroke(*d2aStockStrokeTransparent);
    drawer.SetDrawerFill(white);
    drawer.DrawRoundedRectangle(0, 0, 1920, 1080, 0);
    drawer.SetFont(font);
    for (int i = 0; i < 60; ++i) {
        const double x = 40 + (i % 10) * 185, y = 40 + (i / 10) * 170;
        drawer.SetDrawerFill(blockFill);
        drawer.SetDrawerStroke(outline);
        drawer.DrawRoundedRectangle(x, y, 140, 110, 6);
        drawer.SetDrawerFill(*d2aStockFillTransparent);
        drawer.DrawText(wxString::Format("Heizkreis %d", i + 1), x + 8, y + 8);
    }
    drawer.SetDrawerStroke(wire);
    d2aVertexList points;
    for (int i = 0; i < 200; ++i) {
        const double x = 180 + (i % 10) * 185, y = 60 + (i / 10) * 50;
        points.Clear();
        points.AddPoint(x, y);
        points.AddPoint(x + 20, y);
        points.AddPoint(x + 20, y + 35);
        points.AddPoint(x + 45, y + 35);
        drawer.DrawLines(&points);
    }
    drawer.EndDraw();
}

void BM_Page(benchmark::State& state)
{
    Prepare();
    d2aAggDrawer drawer(1920, 1080);
    const d2aFont font(wxString(kFontFile), 14);
    for (auto _ : state) {
        DrawPage(drawer, font);
        benchmark::DoNotOptimize(drawer.GetImageBuffer().GetData());
    }
}
BENCHMARK(BM_Page)->Unit(benchmark::kMillisecond);

void Disc(benchmark::State& state, const d2aFill& fill)
{
    Prepare();
    d2aAggDrawer drawer(1100, 1100);
    drawer.BeginDraw();
    drawer.SetDrawerStroke(*d2aStockStrokeTransparent);
    drawer.SetDrawerFill(fill);
    for (auto _ : state) {
        drawer.DrawCircle(550, 550, 500);
        benchmark::DoNotOptimize(drawer.GetImageBuffer().GetData());
    }
    drawer.EndDraw();
}

void BM_DiscSolid(benchmark::State& state)
{
    Disc(state, d2aFill(wxColour(200, 40, 40), d2aFILL_SOLID));
}
BENCHMARK(BM_DiscSolid)->Unit(benchmark::kMillisecond);

void BM_DiscLinearGradient(benchmark::State& state)
{
    Disc(state, d2aFill(wxColour(200, 40, 40), wxColour(40, 40, 200), wxPoint2DDouble(50, 50),
                        wxPoint2DDouble(1050, 1050)));
}
BENCHMARK(BM_DiscLinearGradient)->Unit(benchmark::kMillisecond);

} // namespace
