// A project of 10 RGL700s with 128 comparison blocks each: opening it
// against a bare expat parse of the same bytes (goal: within 3x), and saving
// it against writing the same bytes through the atomic file (goal: within
// 2x; processor time as "ratio", wall time as "ratio_wall"), with the
// allocations per block. The open series
// reads projects of 1, 10 and 100 such controllers: its cost per block must
// stay flat.
#include "BenchSupport.h"
#include "Rgl700Project.h"

#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/ReglerQ9.h"
#include "Rgl700/functions/FunkRahmen.h"
#include "Rgl700/functions/Funktionen.h"
#include "model/RGLGeneric.h"
#include "model/ZoDocument.h"
#include "model/ZoDrawing.h"
#include "model/d2aIOHandlerPelko.h"
#include "project/ZoNewDocumentDialog.h"
#include "project/ZoNotebookConnector.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aAtomicFile.h>

#include <benchmark/benchmark.h>
#include <expat.h>

#include <chrono>
#include <ctime>
#include <map>
#include <sstream>

#include <sys/resource.h>

namespace
{

constexpr int Regler10 = 10;
constexpr int Bloecke = 128;

d2aSmrtPtr<ZoDocument> ProjektMitBloecken(int regler = Regler10)
{
    return projecttest::ProjectOfControllers(regler, Bloecke);
}

d2aSmrtPtr<ZoDocument>& Projekt()
{
    static d2aSmrtPtr<ZoDocument> document = [] {
        pelkobench::BeimEnde([] { Projekt() = nullptr; });
        return ProjektMitBloecken();
    }();
    return document;
}

const std::string& ProjektBytes()
{
    static const std::string bytes = [] {
        std::ostringstream out;
        d2aIOHandlerPelkoOut writer;
        writer.Save(out, Projekt().Get());
        return out.str();
    }();
    return bytes;
}

void ProjectBenchStart(void* count, const char*, const char**)
{
    ++*static_cast<size_t*>(count);
}
void ProjectBenchEnd(void*, const char*) {}

size_t ExpatBloss(const std::string& bytes)
{
    XML_Parser parser = XML_ParserCreate(nullptr);
    size_t count = 0;
    XML_SetUserData(parser, &count);
    XML_SetElementHandler(parser, &ProjectBenchStart, &ProjectBenchEnd);
    XML_Parse(parser, bytes.data(), int(bytes.size()), XML_TRUE);
    XML_ParserFree(parser);
    return count;
}

// The bytes of a project of that many controllers, written once per count.
const std::string& ProjektBytes(int regler)
{
    // The documents stay until the runs are over, as the one of Projekt()
    // does: a document made points the cameleons at its drawing.
    using Projekte = std::map<int, std::pair<d2aSmrtPtr<ZoDocument>, std::string>>;
    static Projekte projekte = [] {
        pelkobench::BeimEnde([] { projekte.clear(); });
        return Projekte();
    }();
    auto& [document, text] = projekte[regler];
    if (!document) {
        document = ProjektMitBloecken(regler);
        std::ostringstream out;
        d2aIOHandlerPelkoOut writer;
        writer.Save(out, document.Get());
        text = out.str();
        d2aCameleon::SetCameleonRoot(Projekt()->GetDrawing()->GetRootObject());
    }
    return text;
}

double ProcessorNs(std::clock_t from, std::clock_t to)
{
    return double(to - from) * 1e9 / CLOCKS_PER_SEC;
}

struct Verbrauch {
    double systemNs;
    long faults;
};

Verbrauch JetztVerbraucht()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {double(usage.ru_stime.tv_sec) * 1e9 + double(usage.ru_stime.tv_usec) * 1e3,
            usage.ru_minflt + usage.ru_majflt};
}

// Opens the bytes as the program opens a project file. The caller lets the
// document go outside its timing: freeing a project is the work of closing
// it, and at 100 controllers it costs about as much as reading them.
d2aSmrtPtr<ZoDocument> Oeffne(const std::string& bytes)
{
    d2aSmrtPtr<ZoDocument> document = new ZoDocument;
    document->SetFilename(wxFileName("bench.pdw"));
    std::istringstream in(bytes);
    d2aIOHandlerPelkoIn reader;
    if (reader.CanLoad(in, document.Get()))
        document->LoadFromStream(in, &reader);
    benchmark::DoNotOptimize(document->GetLastError());
    d2aCameleon::SetCameleonRoot(Projekt()->GetDrawing()->GetRootObject());
    return document;
}

void BM_OpenProjectOverExpat(benchmark::State& state)
{
    const std::string& bytes = ProjektBytes();
    double ours = 0, bare = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = pelkobench::Allocations();
        const std::clock_t t0 = std::clock();
        d2aSmrtPtr<ZoDocument> document = Oeffne(bytes);
        const std::clock_t t1 = std::clock();
        allocations += pelkobench::Allocations() - before;
        document = nullptr;
        const std::clock_t t2 = std::clock();
        benchmark::DoNotOptimize(ExpatBloss(bytes));
        ours += ProcessorNs(t0, t1);
        bare += ProcessorNs(t2, std::clock());
    }
    state.counters["ratio"] = ours / bare;
    state.counters["allocs/block"] = double(allocations) / double(state.iterations()) / (Regler10 * Bloecke);
    state.counters["MB"] = double(bytes.size()) / 1e6;
}
BENCHMARK(BM_OpenProjectOverExpat)->Unit(benchmark::kMillisecond);

// The same comparison with the bare parses in a loop of their own, before
// the opens: above, each bare parse runs on the heap the open before it
// left behind, which can make it slower or faster than it is alone.
void BM_OpenProjectOverExpatApart(benchmark::State& state)
{
    const std::string& bytes = ProjektBytes();
    constexpr int Runs = 10;
    const std::clock_t b0 = std::clock();
    for (int run = 0; run < Runs; ++run)
        benchmark::DoNotOptimize(ExpatBloss(bytes));
    const double bare = ProcessorNs(b0, std::clock()) / Runs;
    double ours = 0;
    for (auto _ : state) {
        const std::clock_t t0 = std::clock();
        d2aSmrtPtr<ZoDocument> document = Oeffne(bytes);
        ours += ProcessorNs(t0, std::clock());
    }
    ours /= double(state.iterations());
    state.counters["ratio"] = ours / bare;
    state.counters["open_cpu_ms"] = ours / 1e6;
    state.counters["bare_cpu_ms"] = bare / 1e6;
}
BENCHMARK(BM_OpenProjectOverExpatApart)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_OpenProjectScaling(benchmark::State& state)
{
    const int regler = int(state.range(0));
    const std::string& bytes = ProjektBytes(regler);
    double ours = 0, system = 0, closing = 0;
    long faults = 0;
    for (auto _ : state) {
        const Verbrauch before = JetztVerbraucht();
        const std::clock_t t0 = std::clock();
        d2aSmrtPtr<ZoDocument> document = Oeffne(bytes);
        const std::clock_t t1 = std::clock();
        const Verbrauch after = JetztVerbraucht();
        ours += ProcessorNs(t0, t1);
        system += after.systemNs - before.systemNs;
        faults += after.faults - before.faults;
        document = nullptr;
        closing += ProcessorNs(t1, std::clock());
    }
    const double blocks = double(state.iterations()) * (regler * Bloecke);
    state.counters["us_per_block"] = ours / 1e3 / blocks;
    state.counters["close_us_per_block"] = closing / 1e3 / blocks;
    // The kernel's share: pages the open touches for the first time are
    // faulted in and cleared on its processor time.
    state.counters["sys_us_per_block"] = system / 1e3 / blocks;
    state.counters["faults_per_block"] = double(faults) / blocks;
    state.counters["MB"] = double(bytes.size()) / 1e6;
}
// Every size opens the same number of times: left to itself the library
// opens 100 controllers once, whose memory is then all touched for the
// first time, while it opens fewer controllers many times over.
BENCHMARK(BM_OpenProjectScaling)->Arg(1)->Arg(10)->Arg(100)->Iterations(6)->Unit(benchmark::kMillisecond);

void BM_SaveProjectOverAtomicFile(benchmark::State& state)
{
    using Wall = std::chrono::steady_clock;
    const std::string& bytes = ProjektBytes();
    const wxString path = wxFileName::CreateTempFileName("pelkobench") + ".pdw";
    double ours = 0, bare = 0, oursWall = 0, bareWall = 0, oursSystem = 0, bareSystem = 0;
    long oursFaults = 0, bareFaults = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = pelkobench::Allocations();
        const Wall::time_point w0 = Wall::now();
        const Verbrauch k0 = JetztVerbraucht();
        const std::clock_t t0 = std::clock();
        {
            d2aAtomicFile file(path);
            d2aAtomicFileBuf buffer(file);
            std::ostream stream(&buffer);
            d2aIOHandlerPelkoOut writer;
            Projekt()->SaveToStream(stream, &writer);
            stream.flush();
            benchmark::DoNotOptimize(file.Commit());
        }
        const std::clock_t t1 = std::clock();
        const Verbrauch k1 = JetztVerbraucht();
        const Wall::time_point w1 = Wall::now();
        allocations += pelkobench::Allocations() - before;
        benchmark::DoNotOptimize(d2aAtomicFile::WriteFile(path, bytes.data(), bytes.size()));
        const std::clock_t t2 = std::clock();
        const Verbrauch k2 = JetztVerbraucht();
        const Wall::time_point w2 = Wall::now();
        oursSystem += k1.systemNs - k0.systemNs;
        bareSystem += k2.systemNs - k1.systemNs;
        oursFaults += k1.faults - k0.faults;
        bareFaults += k2.faults - k1.faults;
        ours += ProcessorNs(t0, t1);
        bare += ProcessorNs(t1, t2);
        oursWall += double(std::chrono::nanoseconds(w1 - w0).count());
        bareWall += double(std::chrono::nanoseconds(w2 - w1).count());
    }
    wxRemoveFile(path);
    const double runs = double(state.iterations());
    // Both clocks side by side: processor time counts the work of every
    // thread, wall time holds the waits for the disk that the user sees.
    state.counters["ratio"] = ours / bare;
    state.counters["ratio_wall"] = oursWall / bareWall;
    state.counters["save_cpu_ms"] = ours / runs / 1e6;
    state.counters["save_wall_ms"] = oursWall / runs / 1e6;
    state.counters["bare_cpu_ms"] = bare / runs / 1e6;
    state.counters["bare_wall_ms"] = bareWall / runs / 1e6;
    // The kernel's share of each processor time: what the save itself
    // costs beyond the write of its bytes shows apart from the disk's work.
    state.counters["save_sys_ms"] = oursSystem / runs / 1e6;
    state.counters["bare_sys_ms"] = bareSystem / runs / 1e6;
    state.counters["save_faults"] = double(oursFaults) / runs;
    state.counters["bare_faults"] = double(bareFaults) / runs;
    state.counters["allocs/block"] = double(allocations) / runs / (Regler10 * Bloecke);
}
BENCHMARK(BM_SaveProjectOverAtomicFile)->Unit(benchmark::kMillisecond);

// Bytes that go nowhere: the save's own work apart from the system's.
class Nirgends : public std::streambuf
{
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// The save into no file, after the same bytes were written to one, as the
// save above meets the project: its processor time is the part of the save
// the program itself can make smaller.
void BM_SaveProjectIntoNothing(benchmark::State& state)
{
    const std::string& bytes = ProjektBytes();
    const wxString path = wxFileName::CreateTempFileName("pelkobench") + ".pdw";
    double ours = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d2aAtomicFile::WriteFile(path, bytes.data(), bytes.size()));
        const std::clock_t t0 = std::clock();
        Nirgends nirgends;
        std::ostream stream(&nirgends);
        d2aIOHandlerPelkoOut writer;
        Projekt()->SaveToStream(stream, &writer);
        ours += ProcessorNs(t0, std::clock());
    }
    wxRemoveFile(path);
    state.counters["save_cpu_ms"] = ours / double(state.iterations()) / 1e6;
}
BENCHMARK(BM_SaveProjectIntoNothing)->Unit(benchmark::kMillisecond);

} // namespace
