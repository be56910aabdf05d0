// The measure of the controller pastes: a paste of a fresh copy's elements
// into a target (analysis, result, command done and undone) against
// submitting and undoing the bare add command of the same objects in the
// same run, with the share of each step and the allocations per element.
#pragma once

#include "BenchSupport.h"

#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aObjectListCommands.h>

#include <benchmark/benchmark.h>

#include <ctime>

namespace pelkobench
{

// When the paste's analysis and its result were done.
struct PasteMarken {
    std::clock_t analyse;
    std::clock_t ergebnis;
};

inline double PasteNs(std::clock_t from, std::clock_t to)
{
    return double(to - from) * 1e9 / CLOCKS_PER_SEC;
}

// neu() makes the copy (a controller holding the objects to paste);
// paste(copy) pastes them into ziel and returns its marks.
template <class Neu, class Paste>
void PasteGegenAdd(benchmark::State& state, d2aDrawing& ziel, int elemente, Neu&& neu, Paste&& paste)
{
    d2aCommandProcessor* processor = ziel.GetCanvasCommandProcessor();
    double ours = 0, bare = 0, tInit = 0, tErg = 0, tCmd = 0;
    long long allocs = 0;
    int runden = 0;
    for (auto _ : state) {
        auto quelle = neu();
        d2aCanvasObjectList objekte = *quelle->GetDrawing()->GetRootObject()->GetChildObjectList();
        const long long a0 = Allocations();
        const std::clock_t t0 = std::clock();
        const PasteMarken marken = paste(*quelle);
        const std::clock_t t1 = std::clock();
        allocs += Allocations() - a0;
        tInit += PasteNs(t0, marken.analyse);
        tErg += PasteNs(marken.analyse, marken.ergebnis);
        tCmd += PasteNs(marken.ergebnis, t1);
        quelle->GetDrawing()->GetRootObject()->GetChildObjectList()->clear();
        const std::clock_t t2 = std::clock();
        processor->Submit(new d2aCommand_AddObjects(ziel.GetRootObject(), objekte), true);
        processor->Undo();
        const std::clock_t t3 = std::clock();
        processor->ClearCommands();
        ours += PasteNs(t0, t1);
        bare += PasteNs(t2, t3);
        ++runden;
    }
    state.counters["init"] = tInit / bare;
    state.counters["erg"] = tErg / bare;
    state.counters["cmd"] = tCmd / bare;
    state.counters["ratio"] = ours / bare;
    state.counters["allocs/element"] = double(allocs) / runden / elemente;
}

} // namespace pelkobench
