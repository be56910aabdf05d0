// The VEXA area of a controller image with 16 devices of the program's
// models (extension modules, heating rod, pump group, room sensor in
// turn): the writing passes and the reading passes (the definitions pass
// creates the devices) against a memcpy of the bytes the devices write,
// with the allocations per device.
#include "../../tests/Rgl700/VexaTestModelle.h"
#include "BenchSupport.h"
#include "Rgl700/devices/VexaGeRahmen.h"
#include "codec/DatEeprom.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace
{

constexpr int ModellAnz = 16;
constexpr int32_t ModellTypen[] = {r700VexaGeTyp::Kx310, r700VexaGeTyp::Zbn8, r700VexaGeTyp::Hzr,
                                   r700VexaGeTyp::Pgk, r700VexaGeTyp::RmfK9};
// Record bytes of the models in the order above.
constexpr uint32_t ModellRecord[] = {915, 195, 163, 171, 223};

uint32_t ModellBytes()
{
    uint32_t bytes = 0;
    for (int i = 0; i < ModellAnz; ++i)
        bytes += r700VexaGeraet::VexaGeDefEepromSize + ModellRecord[i % 5];
    return bytes;
}

struct ModellVexa {
    rgltest::VexaTestRegler regler;

    ModellVexa()
    {
        r700RegistriereVexaGeraete();
        for (int i = 0; i < ModellAnz; ++i) {
            r700VexaGeraet* g = r700VexaGeraet::ErzeugeVexaGeraet(ModellTypen[i % 5]);
            g->SetRegler(&regler);
            regler.m_Halter.emplace_back(g);
            regler.m_Vexa.AddVexaGe(*g, true);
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

ModellVexa& MV()
{
    static ModellVexa v;
    return v;
}

double ModellProIteration(long long anzahl, const benchmark::State& state)
{
    return double(anzahl) / double(std::max<int64_t>(1, state.iterations()));
}

void VexaModellMemcpy(benchmark::State& state)
{
    const uint32_t bytes = ModellBytes();
    std::vector<char> a(bytes, 1), b(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}

void VexaModellWrite(benchmark::State& state)
{
    ModellVexa& v = MV();
    DatEeprom image;
    image.Alloc(r700VexaGeraete::VexaGeAreaSize, 0xA5);
    const long long vorher = pelkobench::Allocations();
    for (auto _ : state) {
        v.Schreib(image.GetData());
        benchmark::DoNotOptimize(image.GetData());
    }
    state.counters["allocs/iter"] = ModellProIteration(pelkobench::Allocations() - vorher, state);
    state.SetBytesProcessed(int64_t(state.iterations()) * ModellBytes());
}

void VexaModellRead(benchmark::State& state)
{
    ModellVexa& v = MV();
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
        ModellProIteration(pelkobench::Allocations() - vorher, state) / double(ModellAnz);
    state.SetBytesProcessed(int64_t(state.iterations()) * ModellBytes());
}

} // namespace

BENCHMARK(VexaModellMemcpy);
BENCHMARK(VexaModellWrite);
BENCHMARK(VexaModellRead);
