// The main of every benchmark binary: starts the toolkit (as a GUI
// application when a display is there, else its base alone) and runs the
// registered benchmarks. Binaries with the drawing styles need the GUI:
// run them under xvfb-run -a.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>

#include "BenchSupport.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace
{

std::vector<std::function<void()>>& Freigaben()
{
    static std::vector<std::function<void()>> freigaben;
    return freigaben;
}

void GibFrei()
{
    std::vector<std::function<void()>>& freigaben = Freigaben();
    while (!freigaben.empty()) {
        const std::function<void()> freigabe = std::move(freigaben.back());
        freigaben.pop_back();
        freigabe();
    }
}

} // namespace

void pelkobench::BeimEnde(std::function<void()> freigabe)
{
    Freigaben().push_back(std::move(freigabe));
}

double pelkobench::MemcpyNs(unsigned long bytes, int runden)
{
    std::vector<char> quelle(bytes, 1), ziel(bytes);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runden; ++i) {
        std::memcpy(ziel.data(), quelle.data(), bytes);
        benchmark::DoNotOptimize(ziel.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
           runden;
}

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // As in the tests: the program's module finds its resources in the
    // source tree (a root set by the caller stays).
    ::setenv("PELKO2_ROOT", PELKO_BENCH_PROGRAM_ROOT, 0);
    const bool gui = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (gui) {
        wxApp::SetInstance(new wxApp);
        if (!wxEntryStart(argc, argv))
            return 1;
    } else if (!wxInitialize()) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    GibFrei();
    benchmark::Shutdown();
    if (gui)
        wxEntryCleanup();
    else
        wxUninitialize();
    return 0;
}
