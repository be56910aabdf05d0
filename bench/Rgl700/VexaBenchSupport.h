// What the VEXA-area benchmarks share: 16 devices on a controller, made by
// the benchmark's factory, the bytes they write (definitions and
// records), and the three passes measured against each other: a memcpy of
// those bytes, both writing passes, and both reading passes (the
// definitions pass creates the devices) with the allocations per device.
#pragma once

#include "../../tests/Rgl700/VexaTestModelle.h"
#include "BenchSupport.h"
#include "ImageWriteBench.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "codec/DatEeprom.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace vexabench
{

constexpr int AnzGeraete = 16;

struct Bereich {
    rgltest::VexaTestRegler regler;
    // Definition and record bytes of all devices.
    uint32_t bytes = 0;

    // Device i (0 to 15) and the bytes of its record.
    Bereich(const std::function<r700VexaGeraet*(int)>& neu, const std::function<uint32_t(int)>& recordBytes)
    {
        for (int i = 0; i < AnzGeraete; ++i) {
            r700VexaGeraet* g = neu(i);
            g->SetRegler(&regler);
            regler.m_Halter.emplace_back(g);
            regler.m_Vexa.AddVexaGe(*g, true);
            bytes += r700VexaGeraet::VexaGeDefEepromSize + recordBytes(i);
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

inline double ProIteration(long long anzahl, const benchmark::State& state)
{
    return double(anzahl) / double(std::max<int64_t>(1, state.iterations()));
}

inline void Memcpy(benchmark::State& state, const Bereich& b)
{
    std::vector<char> von(b.bytes, 1), nach(b.bytes);
    for (auto _ : state) {
        std::memcpy(nach.data(), von.data(), b.bytes);
        benchmark::DoNotOptimize(nach.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * b.bytes);
}

inline void Schreiben(benchmark::State& state, const Bereich& b)
{
    pelkobench::ImageWriteRounds(state, b, r700VexaGeraete::VexaGeAreaSize, b.bytes);
}

inline void Lesen(benchmark::State& state, const Bereich& b)
{
    DatEeprom image;
    image.Alloc(r700VexaGeraete::VexaGeAreaSize, 0xA5);
    image.SetDataFormatVersion(21);
    b.Schreib(image.GetData());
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
    state.SetBytesProcessed(int64_t(state.iterations()) * b.bytes);
}

} // namespace vexabench
