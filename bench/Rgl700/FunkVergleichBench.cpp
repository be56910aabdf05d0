// 128 comparison blocks made by the factory with their pins, deep-cloned and
// released, against a bare canvas object with six pin children made, cloned
// and released as often in the same run: time and allocations per block as
// ratios to the bare object. The goal is a ratio under 3.
#include "BenchSupport.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "model/ZoPin.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace
{

constexpr int Anzahl = 128;

struct Messung {
    double ns = 0;
    long long allocs = 0;
};

template <class F> Messung Runde(F machen)
{
    std::vector<d2aSmrtPtr<d2aCanvasObject>> objekte;
    objekte.reserve(2 * Anzahl);
    const long long a0 = pelkobench::Allocations();
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < Anzahl; ++i) {
        d2aSmrtPtr<d2aCanvasObject> objekt(machen());
        objekte.emplace_back(dynamic_cast<d2aCanvasObject*>(objekt->Clone(clone_deep)));
        objekte.push_back(objekt);
    }
    objekte.clear();
    const auto t1 = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::nano>(t1 - t0).count(), pelkobench::Allocations() - a0};
}

d2aCanvasObject* BlossesObjekt()
{
    auto* objekt = new d2aCanvasObject;
    for (int i = 0; i < 6; ++i)
        objekt->Append(new ZocoPin(objekt, wxString::Format("P%d", i)));
    return objekt;
}

d2aCanvasObject* Vergleich()
{
    return r700Funktion::ErzeugeFunktion(r700FunkTyp("typ", r700FunkVergleich::Typ));
}

void BM_VergleichMachenKlonenFreigeben(benchmark::State& state)
{
    r700RegistriereFunktionen();
    Messung block, bloss;
    int64_t runden = 0;
    for (auto _ : state) {
        const Messung b = Runde(Vergleich);
        const Messung o = Runde(BlossesObjekt);
        block.ns += b.ns;
        block.allocs += b.allocs;
        bloss.ns += o.ns;
        bloss.allocs += o.allocs;
        ++runden;
    }
    const double n = double(runden) * Anzahl;
    state.counters["ns_per_block"] = block.ns / n;
    state.counters["allocs_per_block"] = double(block.allocs) / n;
    state.counters["ns_per_bare"] = bloss.ns / n;
    state.counters["allocs_per_bare"] = double(bloss.allocs) / n;
    state.counters["ratio_time"] = block.ns / bloss.ns;
    state.counters["ratio_allocs"] = double(block.allocs) / double(bloss.allocs);
}

} // namespace

BENCHMARK(BM_VergleichMachenKlonenFreigeben);
