// Shared by the benchmark binaries: their main (in BenchMain.cpp) and heap
// allocation counters. Linking a call to Allocations() or AllocatedBytes()
// pulls in the counting replacements of the global allocation functions.
#pragma once

#include <chrono>

namespace pelkobench {

// Heap allocations made through operator new since the start.
long long Allocations();
// Bytes requested through operator new since the start.
long long AllocatedBytes();
// Nanoseconds of one memcpy of that many bytes, measured now over that many
// rounds: the yardstick of the image passes, taken in the same run.
double MemcpyNs(unsigned long bytes, int runden);

// Nanoseconds that one call of f takes.
template <class F> double ElapsedNs(F&& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace pelkobench
