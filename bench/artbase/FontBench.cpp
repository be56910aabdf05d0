// Font matching on the machine's font set, the first time (the matcher opens
// every font file of the font folders) and from the cache, and the outline
// of a 100-character line. Goal: a cached match under 1 us.
#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/artbase/d2aFontFreetype.h>
#include <derav2a/artbase/d2aVpath.h>

#include <benchmark/benchmark.h>

namespace
{

const d2aFontInfo wanted("Freetype font", "liberation sans", "Regular", 12, "");

void BM_FontMatchFirstUse(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        d2aFontCache().erase(wanted.CreateString());
        state.ResumeTiming();
        const d2aFont font(wanted, false);
        benchmark::DoNotOptimize(font.GetData());
    }
}
BENCHMARK(BM_FontMatchFirstUse)->Unit(benchmark::kMillisecond);

void BM_FontMatchCached(benchmark::State& state)
{
    const d2aFont first(wanted, false);
    if (!first.Ok())
        state.SkipWithError("no font matches the record");
    for (auto _ : state) {
        const d2aFont font(wanted, false);
        benchmark::DoNotOptimize(font.GetData());
    }
}
BENCHMARK(BM_FontMatchCached);

void BM_OutlineOf100Characters(benchmark::State& state)
{
    const d2aFont font(wanted, true);
    wxString line;
    for (int i = 0; i < 100; ++i)
        line += wxChar('A' + i % 58);
    for (auto _ : state) {
        d2aVpath path;
        font.GetVpath(line, path, 0, 0, wxMINX | wxMINY, true, d2aAffineMatrix());
        benchmark::DoNotOptimize(path.size());
    }
}
BENCHMARK(BM_OutlineOf100Characters)->Unit(benchmark::kMicrosecond);

} // namespace
