// The connection-check benchmarks of both controller generations: per round
// the full check, one walk over every object and pin, the check narrowed to
// one element and one full render, with the allocations of the full check.
#pragma once

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace pelkobench {

struct ConnCheckTimes {
    double nsCheck = 0, nsLauf = 0, nsFokus = 0, nsRender = 0;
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
        ++t.runden;
    }
    return t;
}

} // namespace pelkobench
