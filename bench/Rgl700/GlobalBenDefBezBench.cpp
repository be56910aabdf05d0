// The global user-defined designations dialog over a 20,000-entry memory in
// the twelve languages and a controller with 250 designations: Init with
// its Refresh (pending texts, percentages, count, notice) against one pass
// over the memory's texts, measured in the same run; the goal is under 5
// passes. Needs a display: run under xvfb-run -a.
#include "../../tests/Rgl700/Q9TestModell.h"
#include "Rgl700/designations/BDBSprachen.h"
#include "Rgl700/designations/DataGlobalBenDefBezDlg.h"
#include "common/ConfigPelko.h"

#include <benchmark/benchmark.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/strconv.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <unistd.h>

namespace
{

constexpr int GlobalBenchEintraege = 20000;

struct GlobalBench {
    std::string dir;
    std::unique_ptr<rgltest::Q9TestModell> rgl;
    std::unique_ptr<r700GlobalBenDefBezDlg> dlg;

    GlobalBench()
    {
        dir =
            (std::filesystem::temp_directory_path() / ("pelko-bench-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(dir);
        wxFile(dir + "/UseLocalCfg.ini", wxFile::write).Close();
        ConfigPelko::SetFolders({dir, dir + "/etc"});
        ConfigPelko::Create();
        ConfigPelko::Get()->SetLanguageIso639("de");
        ConfigPelko::Get()->m_translateBDB = true;

        // Every language a column, half of the entries translated.
        wxString text;
        for (const BDBSprache& s : BDBSprachen)
            text << s.code << (&s == &BDBSprachen.back() ? "\r\n" : "\t");
        for (int i = 0; i < GlobalBenchEintraege; ++i) {
            for (size_t k = 0; k < BDBSprachen.size(); ++k) {
                if (k == 0 || i % 2 == 0)
                    text << wxString::Format("%s %d", BDBSprachen[k].code, i);
                text << (k + 1 == BDBSprachen.size() ? "\r\n" : "\t");
            }
        }
        wxFile out(dir + "/LastDesignations.csv", wxFile::write);
        out.Write("\xFF\xFE", 2);
        out.Write(text, wxCSConv(wxFONTENCODING_UTF16LE));
        out.Close();

        rgl = std::make_unique<rgltest::Q9TestModell>();
        rgl->m_Geraet.SetSpracheBDB("de");
        // Half of them known to the memory, half pending.
        for (int n = 0; n < 250; ++n)
            rgl->m_BDB.SetText(n, wxString::Format(n % 2 ? "de %d" : "neu %d", n * 37));
        dlg = std::make_unique<r700GlobalBenDefBezDlg>(nullptr);
    }
    ~GlobalBench()
    {
        dlg.reset();
        ConfigPelko::Destroy();
        std::filesystem::remove_all(dir);
    }
};

// One pass over every text of the memory.
size_t SpeicherDurchlauf(const Uebersetzungsspeicher& speicher)
{
    size_t laenge = 0;
    for (int32_t i = 0; i < speicher.GetCount(); ++i)
        for (const wxString& code : speicher.GetColumns())
            laenge += speicher.GetText(i, code).length();
    return laenge;
}

double SpeicherDurchlaufNs(const Uebersetzungsspeicher& speicher)
{
    double best = 1e18;
    for (int runde = 0; runde < 10; ++runde) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(SpeicherDurchlauf(speicher));
        best = std::min(
            best, std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void GlobalDlgInitRefresh(benchmark::State& state)
{
    // Built and dropped within the run: the dialog must go before the
    // window system does.
    GlobalBench d;
    const double bloss = SpeicherDurchlaufNs(d.dlg->GetSpeicher());
    std::chrono::duration<double, std::nano> gesamt{0};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        d.dlg->Init(d.rgl.get());
        gesamt += std::chrono::steady_clock::now() - start;
    }
    state.counters["memory pass ns"] = bloss;
    state.counters["x memory pass"] =
        gesamt.count() / double(std::max<int64_t>(1, state.iterations())) / bloss;
    state.counters["pending"] = double(d.dlg->GetOffen().size());
}

} // namespace

BENCHMARK(GlobalDlgInitRefresh)->Unit(benchmark::kMillisecond);
