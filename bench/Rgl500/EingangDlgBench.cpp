// Opening the RGL500's input dialog (built, filled with a controller's
// inputs, laid out) against a bare dialog of the program with as many empty
// just-in-time combo boxes and radio buttons, in the same run; and that no
// choice list is built before a list is opened. Runs under a display.
#include "BenchSupport.h"
#include "Rgl500/DataEingangDlg.h"
#include "Rgl500/DataWertBox.h"
#include "Rgl500/RGL500.h"
#include "common/ZOComboBox.h"

#include <benchmark/benchmark.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include <chrono>

namespace
{

constexpr int r500DlgZeilen = 9;
constexpr int r500DlgKnoepfe = 27;

double r500BlankNs(int runden)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runden; ++i) {
        ZODialog dlg(nullptr, wxID_ANY, "leer", true);
        for (int z = 0; z < r500DlgZeilen; ++z)
            dlg.GetMainSizer()->Add(new ZOJitComboBox(&dlg, wxID_ANY, 80, wxString()));
        for (int k = 0; k < r500DlgKnoepfe; ++k)
            dlg.GetMainSizer()->Add(new wxRadioButton(&dlg, wxID_ANY, "x", wxDefaultPosition, wxDefaultSize,
                                                      k == 0 ? wxRB_GROUP : 0));
        dlg.GetMainSizer()->Add(dlg.GetButtonSizer());
        dlg.GetSizer()->Fit(&dlg);
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / runden;
}

void BM_r500EingangDlgOeffnen(benchmark::State& state)
{
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", false);
    for (int nr = 1; nr <= 16; ++nr)
        rgl->m_EingangListe[size_t(nr)].SetTyp(nr <= 8 ? r500EinTyp::Analog : r500EinTyp::Digital);
    int64_t runden = 0;
    bool gefuellt = false;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        r500EingangDlg dlg(nullptr);
        dlg.Set(rgl.Get(), 3, false);
        gefuellt = gefuellt || dlg.GetMittelwert()->GetCombo()->IsListFilled();
        ++runden;
    }
    const double ns = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    state.counters["ratio_to_bare_dialog"] = ns / double(runden) / r500BlankNs(20);
    state.counters["lists_built_before_focus"] = gefuellt ? 1 : 0;
}

} // namespace

BENCHMARK(BM_r500EingangDlgOeffnen)->Iterations(50);
