// Opening the RGL500's function-overview dialog on a full controller (44
// blocks of type 8 with their 24 display texts each, 128 overview lines)
// up to shown, against filling bare tree controls with the same labels in
// the same run. Runs under a display.
#include "../../tests/Rgl500/R500TestBlocks.h"
#include "BenchSupport.h"
#include "Rgl500/DataFunkUeberDlg.h"

#include <benchmark/benchmark.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include <chrono>
#include <utility>
#include <vector>

namespace
{

// Each label with its depth below the root, in tree order.
using r500FuLabels = std::vector<std::pair<int, wxString>>;

void r500FuSammle(wxTreeCtrl* tree, const wxTreeItemId& item, int tiefe, r500FuLabels& labels)
{
    labels.emplace_back(tiefe, tree->GetItemText(item));
    wxTreeItemIdValue cookie;
    for (wxTreeItemId k = tree->GetFirstChild(item, cookie); k.IsOk(); k = tree->GetNextChild(item, cookie))
        r500FuSammle(tree, k, tiefe + 1, labels);
}

void r500FuFuelle(wxTreeCtrl* tree, const r500FuLabels& labels)
{
    std::vector<wxTreeItemId> eltern;
    for (const auto& [tiefe, text] : labels) {
        eltern.resize(size_t(tiefe));
        const wxTreeItemId item = tiefe == 0 ? tree->AddRoot(text) : tree->AppendItem(eltern.back(), text);
        eltern.push_back(item);
    }
}

double r500FuBlankNs(const r500FuLabels& links, const r500FuLabels& rechts, int runden)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runden; ++i) {
        auto* dlg = new wxDialog(nullptr, wxID_ANY, "leer");
        auto* sizer = new wxBoxSizer(wxHORIZONTAL);
        for (const r500FuLabels* labels : {&links, &rechts}) {
            auto* tree = new wxTreeCtrl(dlg, wxID_ANY);
            r500FuFuelle(tree, *labels);
            sizer->Add(tree, 1, wxEXPAND);
        }
        dlg->SetSizerAndFit(sizer);
        dlg->Show();
        dlg->Hide();
        dlg->Destroy();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() /
           runden;
}

void BM_r500FunkUeberDlgOeffnen(benchmark::State& state)
{
    r500RegistriereTestFunks();
    d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "R", true);
    for (int i = 0; i < RGL500::AnzFunktionen; ++i)
        r500test::Platziere(*rgl, 8);
    // Eight headings of eight blocks, each with fifteen value lines.
    r500FunkUeber& ueber = rgl->m_FunkUeber;
    ueber.m_Zeilen.clear();
    for (int k = 0; k < 8; ++k) {
        const int32_t quelle = rgl->m_Funktionen.GetFunk(k)->GetFunkId() + 3;
        ueber.m_Zeilen.push_back({r500FUZeilenTyp::FU_QUELLE, quelle, 0});
        for (int32_t id = 1; id <= 15; ++id)
            ueber.m_Zeilen.push_back({r500FUZeilenTyp::FU_ANWENDER_A, quelle, id});
    }

    r500FuLabels links, rechts;
    int64_t runden = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        auto* dlg = new r500FunkUeberDlg(nullptr, 10114, "Funktionsübersicht");
        dlg->Set(ueber);
        dlg->Show();
        if (links.empty()) {
            r500FuSammle(dlg->GetParaTree(), dlg->GetParaTree()->GetRootItem(), 0, links);
            r500FuSammle(dlg->GetUeberTree(), dlg->GetUeberTree()->GetRootItem(), 0, rechts);
        }
        dlg->Hide();
        dlg->Destroy();
        ++runden;
    }
    const double ns =
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    state.counters["ratio_to_bare_trees"] = ns / double(runden) / r500FuBlankNs(links, rechts, 20);
    state.counters["labels"] = double(links.size() + rechts.size());
}

} // namespace

BENCHMARK(BM_r500FunkUeberDlgOeffnen)->Iterations(20);
