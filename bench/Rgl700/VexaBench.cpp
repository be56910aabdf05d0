// The VEXA area of a controller image with 16 devices shaped like the
// extension module KX310: both writing passes and both reading passes (the
// definitions pass creates the devices) against a memcpy of the bytes the
// devices write, with the allocations per pass.
#include "../../tests/Rgl700/VexaTestModelle.h"
#include "BenchSupport.h"
#include "codec/DatEeprom.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/devices/DataVexaUniv.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace
{

constexpr int AnzGeraete = 16;
// Definition and parameter bytes of all devices.
constexpr uint32_t VexaBytes = AnzGeraete * (r700VexaGeraet::VexaGeDefEepromSize + rgltest::TestKx310::Bytes);

struct Vexa {
    rgltest::ModelleRegistriert modelle{{r700VexaGeTyp::Kx310}};
    rgltest::VexaTestRegler regler;

    Vexa()
    {
        for (int i = 0; i < AnzGeraete; ++i) {
            auto* g = new rgltest::TestKx310;
            g->SetRegler(&regler);
            regler.m_Halter.emplace_back(g);
            regler.m_Vexa.AddVexaGe(*g, true);
            for (r700VexaAusgang& aus : *g->GetAusgaenge())
                aus.SetTyp(r700VexaAusgang::Schaltausgang);
        }
    }
    void Schreib(char* start) const
    {
        char* pos = start;
        regler.m_Vexa.SchreibEepromDefs(pos);
        pos = start;
        regler.m_Vexa.SchreibEeprom(pos);
    }
};

Vexa& V()
{
    static Vexa v;
    return v;
}

double ProIteration(long long anzahl, const benchmark::State& state)
{
    return double(anzahl) / double(std::max<int64_t>(1, state.iterations()));
}

void VexaMemcpy(benchmark::State& state)
{
    std::vector<char> a(VexaBytes, 1), b(VexaBytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), VexaBytes);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * VexaBytes);
}

void VexaImageWrite(benchmark::State& state)
{
    Vexa& v = V();
    DatEeprom image;
    image.Alloc(r700VexaGeraete::VexaGeAreaSize, 0xA5);
    const long long vorher = pelkobench::Allocations();
    for (auto _ : state) {
        v.Schreib(image.GetData());
        benchmark::DoNotOptimize(image.GetData());
    }
    state.counters["allocs/iter"] = ProIteration(pelkobench::Allocations() - vorher, state);
    state.SetBytesProcessed(int64_t(state.iterations()) * VexaBytes);
}

void VexaImageRead(benchmark::State& state)
{
    Vexa& v = V();
    DatEeprom image;
    image.Alloc(r700VexaGeraete::VexaGeAreaSize, 0xA5);
    image.SetDataFormatVersion(21);
    v.Schreib(image.GetData());
    rgltest::VexaTestRegler gelesen;
    const long long vorher = pelkobench::Allocations();
    for (auto _ : state) {
        const char* pos = image.GetData();
        gelesen.m_Vexa.LiesEepromDefs(image, pos);
        pos = image.GetData();
        gelesen.m_Vexa.LiesEeprom(image, pos);
    }
    state.counters["allocs/device"] =
        ProIteration(pelkobench::Allocations() - vorher, state) / double(AnzGeraete);
    state.SetBytesProcessed(int64_t(state.iterations()) * VexaBytes);
}

} // namespace

BENCHMARK(VexaMemcpy);
BENCHMARK(VexaImageWrite);
BENCHMARK(VexaImageRead);
