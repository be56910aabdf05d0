// The canvas dialogs that follow the view: refilling the identify dialog
// for 1,000 selected objects against filling a sorted list box with the
// same lines, and the snap dialog's idle-time update pass against a bare
// dialog's; each pair in the same iteration, in processor time.
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aRestrictionEngine.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/identify/IdentifyDialog.h>
#include <derav2a/canvas/src/snap/d2aSnapSettings.h>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <ctime>

namespace
{

double DialogSeconds(std::clock_t from, std::clock_t to)
{
    return double(to - from) / CLOCKS_PER_SEC;
}

void BM_IdentifyRefill(benchmark::State& state)
{
    if (!wxTheApp || !wxTheApp->IsGUI()) {
        state.SkipWithError("needs a display");
        return;
    }
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    for (int n = 0; n < 1000; ++n) {
        auto* rect = new d2aRect(n * 3.0, (n % 7) * 5.0, 2, 2);
        rect->SetName(wxString::Format("rect%d", n));
        rect->SetLayer(std::uint16_t(n % 5));
        rect->SetSelected(true);
        drawing->Append(rect);
    }
    d2aCanvasObject* root = drawing->GetRootObject();
    auto* dialog = new IdentifyDialog(nullptr, -1, "Identify Selected");
    wxArrayString lines;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList())
        lines.Add(IdentifyDialog::Line(*child));
    auto* bare = new wxListBox(dialog, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxLB_SORT);
    double refillTime = 0;
    double bareTime = 0;
    for (auto _ : state) {
        const std::clock_t r0 = std::clock();
        dialog->Init(root);
        const std::clock_t r1 = std::clock();
        refillTime += DialogSeconds(r0, r1);
        state.SetIterationTime(DialogSeconds(r0, r1));

        const std::clock_t b0 = std::clock();
        bare->Clear();
        bare->Append(lines);
        bareTime += DialogSeconds(b0, std::clock());
    }
    state.counters["ratio_to_list_box"] = refillTime / bareTime;
    dialog->Destroy();
}

} // namespace

BENCHMARK(BM_IdentifyRefill)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

namespace
{

// One update-interface pass over the open snap dialog with nothing
// changed, against the same pass over a bare dialog of as many controls
// without handlers; the pass must neither rewrite a field nor allocate.
void BM_SnapDialogUpdatePass(benchmark::State& state)
{
    if (!wxTheApp || !wxTheApp->IsGUI()) {
        state.SkipWithError("needs a display");
        return;
    }
    d2aSmrtPtr<d2aHabitat> habitat(new d2aHabitat);
    habitat->SetRestrictionEngine(new d2aRestrictionEngine);
    auto* snap = new d2aSnapSettings(habitat.Get(), nullptr, wxID_ANY, "Snap");
    snap->Show();
    auto* bare = new wxDialog(nullptr, wxID_ANY, "bare");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    for (int n = 0; n < 13; ++n)
        sizer->Add(new wxCheckBox(bare, wxID_ANY, wxString::Format("box %d", n)));
    for (int n = 0; n < 8; ++n)
        sizer->Add(new wxTextCtrl(bare, wxID_ANY, "1.000 m"));
    bare->SetSizer(sizer);
    bare->Show();
    long long texts = 0;
    snap->Bind(wxEVT_TEXT, [&texts](wxCommandEvent& event) {
        ++texts;
        event.Skip();
    });
    snap->UpdateWindowUI(wxUPDATE_UI_RECURSE); // the first pass fills the fields
    texts = 0;
    double snapTime = 0;
    double bareTime = 0;
    long long allocations = 0;
    for (auto _ : state) {
        const long long a0 = pelkobench::Allocations();
        const std::clock_t s0 = std::clock();
        for (int n = 0; n < 100; ++n)
            snap->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        const std::clock_t s1 = std::clock();
        allocations += pelkobench::Allocations() - a0;
        snapTime += DialogSeconds(s0, s1);
        state.SetIterationTime(DialogSeconds(s0, s1) / 100);

        const std::clock_t b0 = std::clock();
        for (int n = 0; n < 100; ++n)
            bare->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        bareTime += DialogSeconds(b0, std::clock());
    }
    state.counters["ratio_to_bare"] = snapTime / bareTime;
    state.counters["text_events"] = double(texts);
    state.counters["allocations_per_pass"] = double(allocations) / (100.0 * double(state.iterations()));
    snap->Destroy();
    bare->Destroy();
}

} // namespace

BENCHMARK(BM_SnapDialogUpdatePass)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);
