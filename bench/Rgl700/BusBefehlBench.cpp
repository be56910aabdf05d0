// The bus command of a CAN channel element on a CAN bus with every channel in
// use: one Do (the swap of the whole bus and the element's state) against
// one assignment of the same bus, measured in the same run, with the
// allocations of a swap. The goal is under 4 assignments: three bus
// assignments and one element clone.
#include "../../tests/Rgl700/ZocoTestSupport.h"
#include "BenchSupport.h"
#include "Rgl700/elements/ZocoBefehl.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace
{

struct BefehlDaten {
    rgltest::Q9TestModell rgl{{.drawing = true}};
    r700ZocoCANEingang* element = nullptr;
    std::unique_ptr<d2aCommand_r700ZocoCAN> befehl;

    BefehlDaten()
    {
        for (auto* v : {&rgl.m_CAN.m_CanAnaEs, &rgl.m_CAN.m_CanDigEs})
            for (size_t nr = 1; nr < v->size(); ++nr)
                (*v)[nr].m_Knoten = 2;
        for (auto* v : {&rgl.m_CAN.m_CanAnaAs, &rgl.m_CAN.m_CanDigAs})
            for (size_t nr = 1; nr < v->size(); ++nr)
                (*v)[nr].GetEinVar().SetQuelle(r700EinVar::QEingang, 1, 0, 0);
        element = rgltest::PlatziereCAN<r700ZocoCANEingang>(rgl, 5, r700NWEinAus::Analog);
        d2aSmrtPtr<r700ZocoCANEingang> kopie(static_cast<r700ZocoCANEingang*>(element->Clone(0)));
        auto* neu = new r700CANBus(rgl.m_CAN);
        neu->m_Settings.m_Knoten = 7;
        befehl = std::make_unique<d2aCommand_r700ZocoCAN>(element, kopie.Get(), neu);
    }
};

BefehlDaten& BusBefehlDaten()
{
    return pelkobench::Behalten<BefehlDaten>();
}

// Nanoseconds of one assignment of the bus, the best of many rounds.
double BusZuweisungNs()
{
    BefehlDaten& d = BusBefehlDaten();
    r700CANBus ziel(d.rgl.m_CAN);
    double best = 1e18;
    for (int runde = 0; runde < 200; ++runde) {
        const auto start = std::chrono::steady_clock::now();
        ziel = d.rgl.m_CAN;
        benchmark::DoNotOptimize(ziel.m_CanAnaEs.data());
        const std::chrono::duration<double, std::nano> dauer = std::chrono::steady_clock::now() - start;
        best = std::min(best, dauer.count());
    }
    return best;
}

void BusBefehlZuweisung(benchmark::State& state)
{
    BefehlDaten& d = BusBefehlDaten();
    r700CANBus ziel(d.rgl.m_CAN);
    for (auto _ : state) {
        ziel = d.rgl.m_CAN;
        benchmark::DoNotOptimize(ziel.m_CanAnaEs.data());
    }
}

void BusBefehlDoUndo(benchmark::State& state)
{
    BefehlDaten& d = BusBefehlDaten();
    const double zuweisung = BusZuweisungNs();
    std::chrono::duration<double, std::nano> gesamt{0};
    const long long vorher = pelkobench::Allocations();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Do and Undo are one and the same swap.
        benchmark::DoNotOptimize(d.befehl->Do());
        gesamt += std::chrono::steady_clock::now() - start;
    }
    const double iter = double(std::max<int64_t>(1, state.iterations()));
    state.counters["assignment ns"] = zuweisung;
    state.counters["x assignment"] = gesamt.count() / iter / zuweisung;
    state.counters["allocs/iter"] = double(pelkobench::Allocations() - vorher) / iter;
}

} // namespace

BENCHMARK(BusBefehlZuweisung)->Unit(benchmark::kMicrosecond);
BENCHMARK(BusBefehlDoUndo)->Unit(benchmark::kMicrosecond);
