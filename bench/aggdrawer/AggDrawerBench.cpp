// Anti-aliased rendering: a 1920 x 1080 page of blocks, labels and wires,
// and a disc of radius 500, solid and with a linear gradient. Beside it the
// memory-DC drawer on the same work: 1000 x 600 gradients (goal: within 3x
// of the anti-aliased drawer) and the drawers' test page (within 2x).
#include "../../tests/aggdrawer/TestPage.h"

#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aMemDcDrawer.h>
#include <derav2a/artbase/d2aStockStyles.h>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>

namespace
{

// Measures the drawers on a synthetic page, on a large disc, on gradient rectangles and on the
// page shared with the tests. Each benchmark calls Prepare before it makes a drawer or a font,
// then repeats the drawing into one buffer that lives through all rounds. The comparisons between
// the two drawers go through templates, so both run the same calls with the same fill or font.
const char* const kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Sets up the global font library and stock styles if they are still unset, so every benchmark can
// call it, whichever runs first. The drawing code dereferences the stock pointers without a check
// of its own.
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
    // Covers the whole page, so each round starts from the same white ground.
    drawer.DrawRoundedRectangle(0, 0, 1920, 1080, 0);
    drawer.SetFont(font);
    for (int i = 0; i < 60; ++i) {
        // Ten columns and six rows by integer division: block 59 lands at x = 1705, y = 890 and
        // ends at 1845, 1000, still on the page.
        const double x = 40 + (i % 10) * 185, y = 40 + (i / 10) * 170;
        drawer.SetDrawerFill(blockFill);
        drawer.SetDrawerStroke(outline);
        drawer.DrawRoundedRectangle(x, y, 140, 110, 6);
        // The label is drawn with a transparent fill, which is why blockFill has to be set again
        // for each block.
        drawer.SetDrawerFill(*d2aStockFillTransparent);
        drawer.DrawText(wxString::Format("Heizkreis %d", i + 1), x + 8, y + 8);
    }
    drawer.SetDrawerStroke(wire);
    d2aVertexList points;
    for (int i = 0; i < 200; ++i) {
        // Wires start at the right edge of a column, 40 + 140 = 180, and end 45 further on at 225,
        // where the next column begins. The last of the 20 rows starts at y = 1010 and ends at
        // 1045.
        const double x = 180 + (i % 10) * 185, y = 60 + (i / 10) * 50;
        // The list is reused; without clearing, each wire would also draw all earlier ones.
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
    // Opened and closed outside the loop, unlike in DrawPage, so only the circle itself is timed.
    // It spans 50 to 1050 in both directions and is not clipped by the buffer.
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
    // Runs along the diagonal of the square around the disc.
    Disc(state, d2aFill(wxColour(200, 40, 40), wxColour(40, 40, 200), wxPoint2DDouble(50, 50),
                        wxPoint2DDouble(1050, 1050)));
}
BENCHMARK(BM_DiscLinearGradient)->Unit(benchmark::kMillisecond);

// A 1000 x 600 rectangle in a gradient, drawn again and again in one pass.
template <typename Drawer> void GradientRectangle(benchmark::State& state, const d2aFill& fill)
{
    // The body may use only calls that both drawer classes offer.
    Prepare();
    Drawer drawer(1000, 600);
    drawer.SetMapping(0, 0, 1000, 600, 0, 0, 1, 1);
    drawer.BeginDraw();
    drawer.SetDrawerStroke(*d2aStockStrokeTransparent);
    drawer.SetDrawerFill(fill);
    for (auto _ : state)
        drawer.DrawRoundedRectangle(0, 0, 1000, 600, 0);
    drawer.EndDraw();
}

d2aFill LinearFill()
{
    // Changes along x only, across the full width of the rectangle.
    return d2aFill(wxColour(200, 40, 40), wxColour(40, 40, 200), wxPoint2DDouble(0, 0),
                   wxPoint2DDouble(1000, 0));
}

d2aFill RadialFill()
{
    return d2aFill(wxColour(255, 255, 0), wxColour(0, 128, 0), 500, 300, 500, 300, 400);
}

void BM_LinearGradientAgg(benchmark::State& state)
{
    GradientRectangle<d2aAggDrawer>(state, LinearFill());
}
BENCHMARK(BM_LinearGradientAgg)->Unit(benchmark::kMillisecond);

void BM_LinearGradientMemDc(benchmark::State& state)
{
    GradientRectangle<d2aMemDcDrawer>(state, LinearFill());
}
BENCHMARK(BM_LinearGradientMemDc)->Unit(benchmark::kMillisecond);

void BM_RadialGradientAgg(benchmark::State& state)
{
    GradientRectangle<d2aAggDrawer>(state, RadialFill());
}
BENCHMARK(BM_RadialGradientAgg)->Unit(benchmark::kMillisecond);

void BM_RadialGradientMemDc(benchmark::State& state)
{
    GradientRectangle<d2aMemDcDrawer>(state, RadialFill());
}
BENCHMARK(BM_RadialGradientMemDc)->Unit(benchmark::kMillisecond);

template <typename Drawer> void TestPage(benchmark::State& state)
{
    Prepare();
    Drawer drawer(testpage::kWidth, testpage::kHeight);
    // Runs once before the loop, so whatever it sets on the drawer has to hold for all rounds.
    testpage::Prepare(drawer);
    const d2aFont font(wxString(testpage::FontFile()), 20);
    for (auto _ : state)
        testpage::Draw(drawer, font);
}

void BM_TestPageAgg(benchmark::State& state)
{
    TestPage<d2aAggDrawer>(state);
}
BENCHMARK(BM_TestPageAgg)->Unit(benchmark::kMillisecond);

void BM_TestPageMemDc(benchmark::State& state)
{
    TestPage<d2aMemDcDrawer>(state);
}
BENCHMARK(BM_TestPageMemDc)->Unit(benchmark::kMillisecond);

} // namespace
