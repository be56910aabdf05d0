// The benchmarks that write a record's function-data image: every round
// writes it into the same block, filled with 0xA5 once at the start.
#pragma once

#include "BenchSupport.h"
#include "codec/DatEeprom.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

namespace pelkobench
{

// record.Schreib(start) in each round into a block of blockBytes; the
// counters are the allocations a round and the bytes written.
template <class Record>
void ImageWriteRounds(benchmark::State& state, const Record& record, uint32_t blockBytes, uint32_t bytes)
{
    DatEeprom image;
    image.Alloc(blockBytes, 0xA5);
    const long long vorher = Allocations();
    for (auto _ : state) {
        record.Schreib(image.GetData());
        benchmark::DoNotOptimize(image.GetData());
    }
    state.counters["allocs/iter"] =
        double(Allocations() - vorher) / double(std::max<int64_t>(1, state.iterations()));
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
}

} // namespace pelkobench
