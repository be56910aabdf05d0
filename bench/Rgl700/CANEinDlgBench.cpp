// Switching channels in the CAN input dialog with all 64 analog inputs in
// use: one switch (the shown channel stored, the next loaded, the title and
// the number choice refilled, the row states with the scan for inputs of
// the same node and output) against setting as many value rows on a bare
// property grid of the program, measured in the same run. The goal is under
// 3 times. Runs under a display.
#include "../../tests/Rgl700/Q9TestModell.h"
#include "BenchSupport.h"
#include "Rgl700/bus/DataCANDlg.h"
#include "Rgl700/values/DataWertProperty.h"
#include "common/ZOComboBox.h"
#include "common/ZOPropertyGrid.h"
#include "common/ZoSprachSetup.h"

#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include <chrono>
#include <vector>

namespace
{

struct CANDlgDaten {
    rgltest::Q9TestModell rgl{{.drawing = true}};

    CANDlgDaten()
    {
        for (size_t nr = 1; nr < rgl.m_CAN.m_CanAnaEs.size(); ++nr) {
            rgl.m_CAN.m_CanAnaEs[nr].m_Knoten = 2;
            rgl.m_CAN.m_CanAnaEs[nr].m_Ausgang = int32_t(nr);
        }
    }
};

// The rows of the dialog's parameter grid that hold values.
int CANDlgWertZeilen(wxPropertyGrid& grid)
{
    int n = 0;
    for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_PROPERTIES); !it.AtEnd(); ++it)
        ++n;
    return n;
}

// Nanoseconds of setting n value rows on a bare grid, the best of many rounds.
double CANDlgBlankNs(int n)
{
    wxFrame frame(nullptr, wxID_ANY, "leer");
    auto* grid = new ZOPropertyGrid(&frame, wxID_ANY);
    std::vector<WertProperty*> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back(static_cast<WertProperty*>(grid->Append(
            new WertProperty(wxString::Format("Zeile %d", i), wxString::Format("z%d", i), wxString()))));
    Wert wert("w", 0, Einheit(1), {-500, 1500}, S16);
    double best = 1e18;
    for (int runde = 0; runde < 50; ++runde) {
        const auto start = std::chrono::steady_clock::now();
        for (WertProperty* row : rows) {
            wert = runde + 1;
            row->SetWert(wert);
        }
        const std::chrono::duration<double, std::nano> dauer = std::chrono::steady_clock::now() - start;
        best = std::min(best, dauer.count());
    }
    return best;
}

void BM_r700CANEinDlgKanalWechsel(benchmark::State& state)
{
    // The designation lists of the channels come from the language set-up.
    ZoSprachSetup::Run();
    CANDlgDaten daten;
    r700CANEinDlg dlg(nullptr);
    dlg.SetCANEin(&daten.rgl, 1, r700NWTyp("typ", r700NWEinAus::Analog));
    const int zeilen = CANDlgWertZeilen(*dlg.GetPGParam());
    int index = 0;
    std::chrono::duration<double, std::nano> gesamt{0};
    for (auto _ : state) {
        index = (index + 1) % 64;
        const auto start = std::chrono::steady_clock::now();
        // The user picks another number in the choice.
        dlg.GetNrChoice()->SetSelection(index);
        wxCommandEvent event(wxEVT_COMBOBOX, ID_R700_BUS_NR);
        event.SetEventObject(dlg.GetNrChoice());
        dlg.GetNrChoice()->GetEventHandler()->ProcessEvent(event);
        gesamt += std::chrono::steady_clock::now() - start;
    }
    const double iter = double(std::max<int64_t>(1, state.iterations()));
    state.counters["rows"] = zeilen;
    state.counters["x bare rows"] = gesamt.count() / iter / CANDlgBlankNs(zeilen);
}

} // namespace

BENCHMARK(BM_r700CANEinDlgKanalWechsel)->Iterations(2000)->Unit(benchmark::kMicrosecond);
