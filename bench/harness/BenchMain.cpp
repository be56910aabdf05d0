// The main of every benchmark binary: starts the toolkit (as a GUI
// application when a display is there, else its base alone) and runs the
// registered benchmarks. Binaries with the drawing styles need the GUI:
// run them under xvfb-run -a.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/debug.h>
#include <wx/init.h>

#include "BenchSupport.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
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

// CSV with one column per counter any benchmark of the run has: the
// library's own CSV output stops the program when a later benchmark brings
// a counter the first did not. The rows wait until the run is over, when
// every counter is known; a benchmark without a counter leaves its field
// empty.
class CsvMitAllenZaehlern : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context& context) override
    {
        PrintBasicContext(&GetErrorStream(), context);
        return true;
    }
    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports) {
            m_laeufe.push_back(run);
            for (const auto& [name, counter] : run.counters)
                if (name != "bytes_per_second" && name != "items_per_second")
                    m_zaehler.insert(name);
        }
    }
    void Finalize() override
    {
        std::ostream& out = GetOutputStream();
        out << "name,iterations,real_time,cpu_time,time_unit,bytes_per_second,items_per_second,label,"
               "error_occurred,error_message";
        for (const std::string& name : m_zaehler)
            out << "," << Quoted(name);
        out << "\n";
        for (const Run& run : m_laeufe) {
            out << Quoted(run.benchmark_name()) << ",";
            if (run.error_occurred) {
                out << ",,,,,,,"
                    << "true," << Quoted(run.error_message);
            } else {
                if (!run.report_big_o && !run.report_rms)
                    out << run.iterations;
                out << "," << run.GetAdjustedRealTime() << "," << run.GetAdjustedCPUTime() << ","
                    << (run.report_rms ? "" : benchmark::GetTimeUnitString(run.time_unit)) << ","
                    << Wert(run, "bytes_per_second") << "," << Wert(run, "items_per_second") << ","
                    << Quoted(run.report_label) << ",,";
            }
            for (const std::string& name : m_zaehler)
                out << "," << Wert(run, name);
            out << "\n";
        }
        out.flush();
    }

private:
    static std::string Quoted(const std::string& text)
    {
        std::string quoted = "\"";
        for (char c : text)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + "\"";
    }
    static std::string Wert(const Run& run, const std::string& name)
    {
        const auto found = run.counters.find(name);
        if (found == run.counters.end())
            return std::string();
        std::ostringstream text;
        text << double(found->second);
        return text.str();
    }

    std::vector<Run> m_laeufe;
    std::set<std::string> m_zaehler;
};

// An assertion of the program under a benchmark is written out and fails
// the run at its end: the toolkit's own handler would wait in a dialog that
// nobody answers on a virtual display, and a figure measured past a broken
// assumption is no figure of the program.
int& BenchAsserts()
{
    static int asserts = 0;
    return asserts;
}

void BenchAssertHandler(const wxString& file, int line, const wxString& func, const wxString& cond,
                        const wxString& msg)
{
    ++BenchAsserts();
    std::fprintf(stderr, "assertion failed: %s:%d in %s: %s %s\n", file.utf8_string().c_str(), line,
                 func.utf8_string().c_str(), cond.utf8_string().c_str(), msg.utf8_string().c_str());
}

bool WillCsv(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--benchmark_format=csv") == 0)
            return true;
    return false;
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
    const bool csv = WillCsv(argc, argv);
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
    wxSetAssertHandler(BenchAssertHandler);
    if (csv) {
        CsvMitAllenZaehlern reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    GibFrei();
    benchmark::Shutdown();
    if (gui)
        wxEntryCleanup();
    else
        wxUninitialize();
    if (BenchAsserts() > 0) {
        std::fprintf(stderr, "%d assertion(s) failed during the run\n", BenchAsserts());
        return 1;
    }
    return 0;
}
