// Shared by the benchmark binaries: their main (in BenchMain.cpp) and heap
// allocation counters. Linking a call to Allocations() or AllocatedBytes()
// pulls in the counting replacements of the global allocation functions.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace pelkobench
{

// Heap allocations made through operator new since the start.
long long Allocations();
// Bytes requested through operator new since the start.
long long AllocatedBytes();
// Nanoseconds of one memcpy of that many bytes, measured now over that many
// rounds: the yardstick of the image passes, taken in the same run.
double MemcpyNs(unsigned long bytes, int runden);
// Lets go what a benchmark keeps for all its runs once they are over (the
// last given first), while the toolkit and the thread still stand: kept
// documents left to the destruction of static objects would end after the
// thread's own objects, which their drawings still use as they go.
void BeimEnde(std::function<void()> freigabe);

// A T made at the first call, kept for all runs and let go by BeimEnde.
template <class T> T& Behalten()
{
    static T* behalten = [] {
        BeimEnde([] {
            delete behalten;
            behalten = nullptr;
        });
        return new T();
    }();
    return *behalten;
}

// Nanoseconds that one call of f takes.
template <class F> double ElapsedNs(F&& f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count();
}

// What the rounds of a benchmark's loop came to: their number, the heap
// allocations their steps made, and the time of the whole loop.
struct Runden {
    int64_t anzahl = 0;
    long long allocs = 0;
    double ns = 0;

    double NsJe() const { return ns / double(anzahl); }
    double AllocsJe() const { return double(allocs) / double(anzahl); }
};

// Runs schritt() once a round of state's loop.
template <class State, class F> Runden MissRunden(State& state, F&& schritt)
{
    Runden r;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const long long a0 = Allocations();
        schritt();
        r.allocs += Allocations() - a0;
        ++r.anzahl;
    }
    r.ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    return r;
}

// The counters of a pass over an image of that many bytes: its time against
// a memcpy of them, the allocations a round, and the bytes it processed.
template <class State>
void ZaehleGegenMemcpy(State& state, const Runden& r, unsigned long bytes, int memcpyRunden)
{
    state.counters["ratio_to_memcpy"] = r.NsJe() / MemcpyNs(bytes, memcpyRunden);
    state.counters["allocs_per_iter"] = r.AllocsJe();
    state.SetBytesProcessed(r.anzahl * int64_t(bytes));
}

} // namespace pelkobench
