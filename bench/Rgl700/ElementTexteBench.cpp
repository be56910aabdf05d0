// The element texts of a controller with 128 blocks, 16 devices and 1,500
// channel elements on its drawing: all three results (find categories,
// selected texts, element index), and the element index alone as every
// project save builds it, each against a bare walk over the same drawing
// that does only the class tests, measured in the same run.
#include "../../tests/Rgl700/ElementTexteModell.h"
#include "BenchSupport.h"
#include "model/FindCategory.h"
#include "Rgl700/controller/ElementIndex.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace
{

using rgltest::TexteModell;

struct Zeichnung {
    TexteModell rgl{{.mbus = true, .modbus = true}};

    Zeichnung()
    {
        static const rgltest::TestFunksRegistriert testFunks;
        for (int i = 0; i < 128; ++i)
            rgl.Funk()->SetSelected(i % 16 == 0);
        for (int i = 0; i < 16; ++i)
            rgl.Geraet(r700VexaGeTyp::Hzr);
        // Channel elements of every kind in turn, numbers running through
        // each kind's range; every tenth one selected.
        for (int i = 0; i < 1500; ++i) {
            Zoco* e = Kanal(i);
            e->SetSelected(i % 10 == 0);
        }
    }

    Zoco* Kanal(int i)
    {
        const int n = i / 12;
        switch (i % 12) {
        case 0:
            return rgl.Setze<r700ZocoEingang>(1 + n % 16);
        case 1:
            return rgl.Setze<r700ZocoAusgang>(1 + n % 16);
        case 2:
            return rgl.Setze<r700ZocoFixwert>(1 + n % 64);
        case 3:
            return rgl.CANEin(1 + n % 64, r700NWEinAus::Analog);
        case 4:
            return rgl.CANEin(1 + n % 64, r700NWEinAus::Digital);
        case 5:
            return rgl.CANAus(1 + n % 64, r700NWEinAus::Analog);
        case 6:
            return rgl.CANAus(1 + n % 64, r700NWEinAus::Digital);
        case 7:
            return rgl.Setze<r700ZocoSXEingang>(1 + n % 32);
        case 8:
            return rgl.Setze<r700ZocoSXAusgang>(1 + n % 16);
        case 9:
            return rgl.Setze<r700ZocoMBusEingang>(1 + n % 8);
        case 10:
            return rgl.Setze<r700ZocoModbusEingang>(1 + n % 8);
        default:
            return rgl.Setze<r700ZocoSystemwert>(1 + n % 4, wxString::Format("Wert %d", n % 4));
        }
    }
};

Zeichnung& TexteDaten()
{
    return pelkobench::Behalten<Zeichnung>();
}

// The pass over the drawing's top elements with the class tests alone.
int BlosserDurchlauf(const TexteModell& rgl)
{
    int zoco = 0;
    for (const d2aCanvasObjectPtr& kind : *rgl.GetDrawing()->GetRootObject()->GetChildObjectList())
        if (!kind->GetRelease() && r700GetZocoArt(kind.Get()) != r700ZocoArt::KeinZoco)
            ++zoco;
    return zoco;
}

// Nanoseconds of the bare walk, the best of many rounds, taken now.
double BlosserDurchlaufNs()
{
    const TexteModell& rgl = TexteDaten().rgl;
    double best = 1e18;
    for (int runde = 0; runde < 200; ++runde) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(BlosserDurchlauf(rgl));
        const std::chrono::duration<double, std::nano> dauer = std::chrono::steady_clock::now() - start;
        best = std::min(best, dauer.count());
    }
    return best;
}

void Verhaeltnis(benchmark::State& state, double bloss, std::chrono::duration<double, std::nano> gesamt)
{
    const double proLauf = gesamt.count() / double(std::max<int64_t>(1, state.iterations()));
    state.counters["bare walk ns"] = bloss;
    state.counters["x bare walk"] = proLauf / bloss;
}

void ElementTexteBareWalk(benchmark::State& state)
{
    const TexteModell& rgl = TexteDaten().rgl;
    for (auto _ : state)
        benchmark::DoNotOptimize(BlosserDurchlauf(rgl));
}

void ElementTexteAll(benchmark::State& state)
{
    const TexteModell& rgl = TexteDaten().rgl;
    const double bloss = BlosserDurchlaufNs();
    std::chrono::duration<double, std::nano> gesamt{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::vector<FindCategory> kategorien;
        wxArrayString selektiert;
        r700ElementIndex index;
        rgl.GetElementTexte(&kategorien, &selektiert, &index);
        benchmark::DoNotOptimize(kategorien.data());
        gesamt += std::chrono::steady_clock::now() - start;
    }
    Verhaeltnis(state, bloss, gesamt);
}

void ElementTexteIndex(benchmark::State& state)
{
    const TexteModell& rgl = TexteDaten().rgl;
    const double bloss = BlosserDurchlaufNs();
    std::chrono::duration<double, std::nano> gesamt{0};
    const long long vorher = pelkobench::Allocations();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        r700ElementIndex index;
        rgl.GetElementTexte(nullptr, nullptr, &index);
        benchmark::DoNotOptimize(index.GetAnzArten());
        gesamt += std::chrono::steady_clock::now() - start;
    }
    state.counters["allocs/iter"] =
        double(pelkobench::Allocations() - vorher) / double(std::max<int64_t>(1, state.iterations()));
    Verhaeltnis(state, bloss, gesamt);
}

BENCHMARK(ElementTexteBareWalk)->Unit(benchmark::kMicrosecond);
BENCHMARK(ElementTexteAll)->Unit(benchmark::kMicrosecond);
BENCHMARK(ElementTexteIndex)->Unit(benchmark::kMicrosecond);

} // namespace
