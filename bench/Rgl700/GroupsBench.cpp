// A block dialog's grid as the largest blocks fill it: 20 input groups, 10
// output groups and 60 parameter rows, filled from the variables and values
// and read back, against creating, setting and reading as many plain text
// rows in the same grid. Needs a display: run under xvfb-run -a.
#include "../../tests/Rgl700/FakeReglerQ9.h"
#include "Rgl700/values/DataAusVarPropGroup.h"
#include "Rgl700/values/DataEinVarPropGroup.h"
#include "common/ZOPropertyGrid.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <memory>
#include <vector>

namespace
{

constexpr int GroupsAnzEin = 20, GroupsAnzAus = 10, GroupsAnzParam = 60;
// Eight rows per input group, four per output group.
constexpr int AnzZeilen = GroupsAnzEin * 8 + GroupsAnzAus * 4 + GroupsAnzParam;

struct Dialog {
    pelkotest::FakeReglerQ9 rgl;
    pelkotest::FakeZoco block{&rgl};
    std::vector<r700EinVar> einVars;
    std::vector<r700AusVar> ausVars;
    std::vector<Wert> params;
    wxFrame* frame;
    // The dialog's input, parameter and output pages each have a grid; the
    // rows of one grid need names of their own.
    ZOPropertyGrid* grid;
    ZOPropertyGrid* ausGrid;

    Dialog()
    {
        for (int i = 0; i < GroupsAnzEin; ++i) {
            einVars.emplace_back(&block, i, wxString::Format("e%d", i), "Eingang", true,
                                 r700EinVarTyp("", 1, U8), false, r700BenTyp("", 2, U8),
                                 WertAusEin("w", 1, S32));
            if (i % 2)
                einVars.back().SetQuelle(r700EinVar::QEingang, 1 + i % 16, 0, 0);
        }
        for (int i = 0; i < GroupsAnzAus; ++i)
            ausVars.emplace_back(&block, i, r700AusVarTyp::Schaltend, wxString::Format("a%d", i), "Ausgang",
                                 true);
        for (int i = 0; i < GroupsAnzParam; ++i)
            params.emplace_back(wxString::Format("p%d", i), 215 + i, Einheit(1), WertRange{-500, 1500}, S16);
        frame = new wxFrame(nullptr, wxID_ANY, "bench");
        grid = new ZOPropertyGrid(frame);
        ausGrid = new ZOPropertyGrid(frame);
    }
    ~Dialog() { frame->Destroy(); }
};

void BM_BlockDialogGroups(benchmark::State& state)
{
    if (!wxTheApp || !wxTheApp->IsGUI()) {
        state.SkipWithError("needs a display");
        return;
    }
    Dialog d;
    for (auto _ : state) {
        {
            std::vector<std::unique_ptr<r700EinVarPropGroup>> ein;
            std::vector<std::unique_ptr<r700AusVarPropGroup>> aus;
            std::vector<WertProperty*> rows;
            for (int i = 0; i < GroupsAnzEin; ++i) {
                ein.push_back(std::make_unique<r700EinVarPropGroup>(i));
                ein.back()->AppendTo(*d.grid);
                ein.back()->SetEinVar(d.einVars[size_t(i)]);
            }
            for (int i = 0; i < GroupsAnzAus; ++i) {
                aus.push_back(std::make_unique<r700AusVarPropGroup>(i));
                aus.back()->AppendTo(*d.ausGrid);
                aus.back()->SetAusVar(d.ausVars[size_t(i)]);
            }
            for (int i = 0; i < GroupsAnzParam; ++i) {
                rows.push_back(new WertProperty("Parameter", wxString::Format("P%d", i), "E.V."));
                d.grid->Append(rows.back());
                rows.back()->SetWert(d.params[size_t(i)]);
            }
            for (int i = 0; i < GroupsAnzEin; ++i)
                ein[size_t(i)]->GetEinVar(d.einVars[size_t(i)]);
            for (int i = 0; i < GroupsAnzAus; ++i)
                aus[size_t(i)]->GetAusVar(d.ausVars[size_t(i)]);
            for (int i = 0; i < GroupsAnzParam; ++i)
                rows[size_t(i)]->GetWert(d.params[size_t(i)]);
        }
        d.grid->Clear();
        d.ausGrid->Clear();
    }
    state.counters["rows"] = AnzZeilen;
}
BENCHMARK(BM_BlockDialogGroups)->Unit(benchmark::kMicrosecond);

// The same number of rows as plain text rows, set and read back.
void BM_PlainStringRows(benchmark::State& state)
{
    if (!wxTheApp || !wxTheApp->IsGUI()) {
        state.SkipWithError("needs a display");
        return;
    }
    Dialog d;
    for (auto _ : state) {
        std::vector<wxStringProperty*> rows;
        for (int i = 0; i < AnzZeilen; ++i) {
            rows.push_back(new wxStringProperty("Zeile", wxString::Format("S%d", i)));
            d.grid->Append(rows.back());
            rows.back()->SetValue(wxString::Format("%d", i));
        }
        size_t len = 0;
        for (wxStringProperty* row : rows)
            len += row->GetValueAsString().size();
        benchmark::DoNotOptimize(len);
        d.grid->Clear();
    }
    state.counters["rows"] = AnzZeilen;
}
BENCHMARK(BM_PlainStringRows)->Unit(benchmark::kMicrosecond);

} // namespace
