// A double-click on an RGL500 network output element up to its dialog
// shown: the dialog built with its working copy of the network settings,
// its value rows and input-variable box, loaded and laid out; against a
// bare dialog of the program with as many just-in-time combo boxes, in the
// same run. Also the allocations of one copy of the network settings, which
// the dialog makes once. Runs under a display.
#include "BenchSupport.h"
#include "Rgl500/DataNetzwerk/NetzwerkDlg.h"
#include "Rgl500/RGL500.h"
#include "common/ZOComboBox.h"

#include <benchmark/benchmark.h>
#include <wx/sizer.h>

#include <chrono>

namespace
{

// Node, release, automatic operation, the input-variable box's value row,
// three digital and twelve analog send rows, and the kind and number choices.
constexpr int r500NWDlgZeilen = 21;

double r500NWBlankNs(int runden)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runden; ++i) {
        ZODialog dlg(nullptr, wxID_ANY, "leer", true);
        for (int z = 0; z < r500NWDlgZeilen; ++z)
            dlg.GetMainSizer()->Add(new ZOJitComboBox(&dlg, wxID_ANY, 80, wxString()));
        dlg.GetMainSizer()->Add(dlg.GetButtonSizer());
        dlg.GetSizer()->Fit(&dlg);
        dlg.Show();
        dlg.Hide();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
           runden;
}

void BM_r500NWAusDlgOeffnen(benchmark::State& state)
{
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", false);
    rgl->m_Netzwerk.m_Ausgaenge[5].SetQuelle(1, 3, 0);
    int64_t runden = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        r500NWAusDlg dlg(nullptr);
        dlg.Set(rgl.Get(), 5);
        dlg.Show();
        dlg.Hide();
        ++runden;
    }
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    state.counters["ratio_to_bare_dialog"] = ns / double(runden) / r500NWBlankNs(20);

    const long long vorher = pelkobench::Allocations();
    const r500Netzwerk kopie = rgl->m_Netzwerk;
    benchmark::DoNotOptimize(&kopie);
    state.counters["allocations_of_working_copy"] = double(pelkobench::Allocations() - vorher);
}

} // namespace

BENCHMARK(BM_r500NWAusDlgOeffnen)->Iterations(50);
