// The two-dimensional characteristic's dialog filled from a block of 120
// pairs and one count change (the 120 input-value rows rewritten and the
// pairs beyond the count hidden) against appending and setting 240 value
// rows on a bare property grid of the program, measured in the same run.
// The goal is under 3 times. Runs under a display.
#include "../../tests/Rgl700/Q9TestModell.h"
#include "BenchSupport.h"
#include "Rgl700/FunkKennlin2d/FunkKennlin2d.h"
#include "common/ZOPropertyGrid.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include <chrono>
#include <vector>

namespace
{

constexpr int Kl2dBenchZeilen = 2 * r700FunkKennlin2d::AnzMax;

// Nanoseconds of appending and setting n value rows on a bare grid, the
// best of several rounds.
double Kl2dBlankNs(int n)
{
    wxFrame frame(nullptr, wxID_ANY, "leer");
    Wert wert("w", 0, Einheit(1), {-2732, 20000}, S32);
    double best = 1e18;
    for (int runde = 0; runde < 10; ++runde) {
        auto* grid = new ZOPropertyGrid(&frame, wxID_ANY);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < n; ++i) {
            auto* row =
                new WertProperty(wxString::Format("Zeile %d", i), wxString::Format("z%d", i), wxString());
            grid->Append(row);
            wert = i;
            row->SetWert(wert);
        }
        const std::chrono::duration<double, std::nano> dauer = std::chrono::steady_clock::now() - start;
        best = std::min(best, dauer.count());
        grid->Destroy();
    }
    return best;
}

void BM_r700DlgKennlin2dFuellen(benchmark::State& state)
{
    d2aSmrtPtr<r700FunkKennlin2d> funk(new r700FunkKennlin2d(true));
    funk->GetAnz() = r700FunkKennlin2d::AnzMax;
    funk->SetzeAnzahl();
    r700DlgKennlin2d dlg(nullptr);
    dlg.SetFunktion(funk.Get());
    int anz = 0;
    std::chrono::duration<double, std::nano> gesamt{0};
    for (auto _ : state) {
        anz = anz == 60 ? 119 : 60;
        const auto start = std::chrono::steady_clock::now();
        dlg.FunkToDlg(*funk);
        // The user enters another count.
        dlg.GetPGParam()->ChangePropertyValue(dlg.GetZeileAnz(), wxString::Format("%d", anz));
        wxPropertyGridEvent event(wxEVT_PG_CHANGED, ID_R700_MODUL_PARAM_GRID);
        event.SetEventObject(dlg.GetPGParam());
        event.SetProperty(dlg.GetZeileAnz());
        dlg.GetPGParam()->GetEventHandler()->ProcessEvent(event);
        gesamt += std::chrono::steady_clock::now() - start;
    }
    const double iter = double(std::max<int64_t>(1, state.iterations()));
    state.counters["rows"] = Kl2dBenchZeilen;
    state.counters["x bare rows"] = gesamt.count() / iter / Kl2dBlankNs(Kl2dBenchZeilen);
}

} // namespace

BENCHMARK(BM_r700DlgKennlin2dFuellen)->Iterations(200)->Unit(benchmark::kMicrosecond);
