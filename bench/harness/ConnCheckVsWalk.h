// The connection-check benchmarks of both controller generations: per round
// the full check, one walk over every object and pin, the check narrowed to
// one element and one full render, with the allocations of the full check.
// The full check follows the render of the round before, so it meets the
// drawing out of the cache, while the walk follows the check; the same walk
// right after a render is given beside it. A drawing that can be edited
// gives the full check after one small edit too.
#pragma once

#include "BenchSupport.h"
#include "model/RGLGeneric.h"
#include "model/ZoConnGraph.h"
#include "model/ZoPin.h"

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <benchmark/benchmark.h>

#include <cstdint>

namespace pelkobench
{

struct ConnCheckTimes {
    double nsCheck = 0, nsLauf = 0, nsFokus = 0, nsRender = 0, nsLaufKalt = 0, nsNachAenderung = 0;
    long long allocs = 0;
    int64_t runden = 0;
};

// Z gives Pruefe(element or null), Lauf() and Rendere(); the result of the
// last full check lands in ergebnis.
template <class Z, class E, class R>
ConnCheckTimes MeasureConnCheck(benchmark::State& state, Z& z, E* fokus, R& ergebnis)
{
    ConnCheckTimes t;
    for (auto _ : state) {
        const long long a0 = Allocations();
        t.nsCheck += ElapsedNs([&] { ergebnis = z.Pruefe(nullptr); });
        t.allocs += Allocations() - a0;
        t.nsLauf += ElapsedNs([&] { benchmark::DoNotOptimize(z.Lauf()); });
        t.nsFokus += ElapsedNs([&] { z.Pruefe(fokus); });
        t.nsRender += ElapsedNs([&] { z.Rendere(); });
        // The walk as the check meets the drawing; the render after it
        // leaves the next check as it was.
        t.nsLaufKalt += ElapsedNs([&] { benchmark::DoNotOptimize(z.Lauf()); });
        z.Rendere();
        // Where Z gives Aendere(on): the full check after one small edit
        // since the check before, timed after a render as the first; then
        // the edit is taken back and the drawing checked once more,
        // untimed, so that the next round's full check again meets a
        // drawing checked as it stands.
        if constexpr (requires { z.Aendere(true); }) {
            z.Aendere(true);
            z.Rendere();
            t.nsNachAenderung += ElapsedNs([&] { z.Pruefe(nullptr); });
            z.Aendere(false);
            z.Pruefe(nullptr);
            z.Rendere();
        }
        ++t.runden;
    }
    return t;
}

// The yardstick: one walk over every object under root and every pin of
// theirs, counting the pins with a class and no mark.
inline size_t PinLauf(const d2aCanvasObject& root)
{
    size_t pins = 0;
    for (const d2aCanvasObjectPtr& objekt : *root.GetChildObjectList())
        if (const d2aCanvasObjectList* kinder = objekt->GetChildObjectList())
            for (const d2aCanvasObjectPtr& kind : *kinder)
                if (auto* pin = wxDynamicCast(kind.Get(), d2aPin))
                    pins += pin->GetPinClass() != nullptr && !pin->GetBin();
    return pins;
}

// The connected graphs (nets) the connection walk finds on drawing.
inline size_t Graphen(d2aDrawing& drawing)
{
    size_t graphen = 0;
    ZoConnGraph::Walk(
        drawing, [&](ZoConnGraph::GraphView) { return ++graphen, true; }, false);
    return graphen;
}

// The counters both generations report: the findings of the last full
// check, the times per round and the ratios.
inline void ConnCheckCounters(benchmark::State& state, const ConnCheckTimes& t, const ConnErgebnis& ergebnis)
{
    const double runden = double(t.runden);
    state.counters["errors"] = ergebnis.fehler;
    state.counters["warnings"] = ergebnis.warnungen;
    state.counters["ms_check"] = t.nsCheck / runden / 1e6;
    state.counters["ms_focus"] = t.nsFokus / runden / 1e6;
    state.counters["check_per_walk"] = t.nsCheck / t.nsLauf;
    state.counters["ms_walk_cold"] = t.nsLaufKalt / runden / 1e6;
    state.counters["check_per_cold_walk"] = t.nsCheck / t.nsLaufKalt;
    state.counters["focus_per_render"] = t.nsFokus / t.nsRender;
    if (t.nsNachAenderung > 0) {
        state.counters["ms_check_after_edit"] = t.nsNachAenderung / runden / 1e6;
        state.counters["after_edit_per_walk"] = t.nsNachAenderung / t.nsLauf;
    }
}

} // namespace pelkobench
