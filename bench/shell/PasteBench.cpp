// A paste of 100 elements with 150 wires copied from one RGL700 into
// another up to the placing tool: the clipboard bytes read back into a
// controller, its blocks given ids the target does not use, the paste
// model with the wizard (answered through the modal-dialog hook) and the
// paste command built, and the templates cloned as the placing tool clones
// them; against cloning the same objects with a reference map alone, in the
// same run (goal: under 5x), with the allocations per element. The bytes
// are the ones the copy before the loop wrote, so the paste takes the copy's
// controller as the program does for its own clipboard; the second
// benchmark pastes the same bytes once no copy of the program holds them,
// as bytes of another program are pasted, and reads them.
#include "BenchSupport.h"
#include "ComparisonPage.h"

#include "Rgl700/CopyPasteWiz.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/functions/Funktionen.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"
#include "shell/ZoDnD/d2aDnDRglObjectData.h"

#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/general/d2aRefMap.h>

#include <benchmark/benchmark.h>
#include <wx/modalhook.h>

#include <ctime>
#include <memory>
#include <vector>

namespace
{

constexpr int PasteBlocks = 70;
constexpr int PasteInputs = 15;
constexpr int PasteFixed = 15;
constexpr int PasteWires = 150;
constexpr int PasteElements = PasteBlocks + PasteInputs + PasteFixed;
// The placing tool's clone options.
constexpr d2aCloneOptions PasteCloneOptions = 0xF7;

double PasteNs(std::clock_t from, std::clock_t to)
{
    return double(to - from) * 1e9 / CLOCKS_PER_SEC;
}

// Finishes every wizard at once, as a user who takes the proposal.
class PasteWizardAnswer : public wxModalDialogHook
{
public:
    PasteWizardAnswer() { Register(); }
    ~PasteWizardAnswer() override { Unregister(); }

protected:
    int Enter(wxDialog*) override { return wxID_OK; }
    void Exit(wxDialog*) override {}
};

d2aSmrtPtr<RGL700> PasteController(bool quelle)
{
    d2aSmrtPtr<RGL700> rgl(new RGL700(0, 0, "RGL700", true));
    d2aCanvasObject* root = rgl->GetDrawing()->GetRootObject();
    pelkobench::AppendSelectedBlocks(*rgl, PasteBlocks, 3000, 4000);
    // The target's inputs and fixed values are taken with other settings,
    // so the wizard has rows to show.
    for (int n = 1; n <= PasteInputs; ++n)
        (*rgl->GetEingaenge())[size_t(n)].SetTyp(quelle ? r700Eingang::Analog : r700Eingang::Digital);
    for (int n = 1; n <= PasteFixed; ++n)
        (*rgl->GetFixwerte())[size_t(n)].SetFktGrDigital(quelle ? 1 : 2);
    if (!quelle)
        return rgl;
    for (int n = 1; n <= PasteInputs; ++n) {
        auto* e = new r700ZocoEingang(true);
        e->SetRegler(rgl.Get());
        e->SetNum(n);
        e->SetPosXY(1000.0 * n, 60000);
        e->SetSelected(true);
        root->Append(e);
    }
    for (int n = 1; n <= PasteFixed; ++n) {
        auto* e = new r700ZocoFixwert(true);
        e->SetRegler(rgl.Get());
        e->SetNum(n);
        e->SetPosXY(1000.0 * n, 64000);
        e->SetSelected(true);
        root->Append(e);
    }
    pelkobench::AppendSelectedWires(*root, PasteWires);
    return rgl;
}

d2aCanvasObjectList PasteClones(const d2aCanvasObjectList& templates)
{
    d2aSmrtPtr<d2aRefMap> refs = new d2aRefMap();
    d2aCanvasObjectList clones;
    for (const d2aCanvasObjectPtr& t : templates)
        clones.push_back(wxDynamicCast(t->Clone(PasteCloneOptions, refs.Get()), d2aCanvasObject));
    return clones;
}

void PasteOverClones(benchmark::State& state, bool eigene)
{
    ZoInitConnectionRules();
    r700RegistriereFunktionen();
    d2aSmrtPtr<RGL700> quelle = PasteController(true);
    d2aSmrtPtr<RGL700> ziel = PasteController(false);
    d2aSmrtPtr<d2aDrawingPart> quellPart = new d2aDrawingPart(800, 600);
    quellPart->SetShowObject(quelle->GetDrawing()->GetRootObject());
    d2aSmrtPtr<d2aDrawingPart> zielPart = new d2aDrawingPart(800, 600);
    zielPart->SetShowObject(ziel->GetDrawing()->GetRootObject());
    Regler* holder = quelle->CreateNewLike();
    holder->SetTransfer(true);
    holder->GetDrawing()->RemoveCommandProcessor();
    auto copy = std::make_unique<d2aDnDRglObjectData>(quellPart.Get(), holder);
    std::vector<char> bytes(copy->GetDataSize(copy->GetObjectsFormat()));
    copy->GetDataHere(copy->GetObjectsFormat(), bytes.data());
    if (!eigene)
        copy.reset();
    PasteWizardAnswer answer;
    double ours = 0, bare = 0, lesen = 0, mischen = 0;
    long long allocs = 0;
    int runden = 0;
    for (auto _ : state) {
        const long long a0 = pelkobench::Allocations();
        const std::clock_t t0 = std::clock();
        // The clones still name the pasted controller's drawing as theirs,
        // as the placing tool's templates do until the paste sets the target
        // drawing: the controller is kept until they are gone, and its end
        // is still counted as part of the paste.
        d2aCanvasObjectList templates;
        d2aSmrtPtr<Regler> pasted;
        {
            d2aDnDRglObjectData paste(zielPart.Get(), wxT("Rgl700"));
            paste.SetData(wxDataFormat("Rgl700"), bytes.size(), bytes.data());
            auto* von = wxDynamicCast(paste.GetRegler(), ReglerQ9);
            const std::clock_t ta = std::clock();
            von->MapPasteModuls(ziel.Get(), false);
            std::unique_ptr<d2aCommand> merge = r700PasteIOs(nullptr, *ziel, *von);
            const std::clock_t tb = std::clock();
            lesen += PasteNs(t0, ta);
            mischen += PasteNs(ta, tb);
            benchmark::DoNotOptimize(merge.get());
            templates = PasteClones(*von->GetDrawing()->GetRootObject()->GetChildObjectList());
            pasted = von;
        }
        const std::clock_t t1 = std::clock();
        allocs += pelkobench::Allocations() - a0;
        benchmark::DoNotOptimize(PasteClones(templates).size());
        const std::clock_t t2 = std::clock();
        templates.clear();
        const std::clock_t t3 = std::clock();
        pasted = nullptr;
        ours += PasteNs(t0, t1) + PasteNs(t3, std::clock());
        bare += PasteNs(t1, t2);
        ++runden;
    }
    state.counters["read"] = lesen / bare;
    state.counters["merge"] = mischen / bare;
    state.counters["ratio"] = ours / bare;
    state.counters["allocs/element"] = double(allocs) / runden / (PasteElements + PasteWires);
}
void BM_PasteFromAnotherControllerOverClones(benchmark::State& state)
{
    PasteOverClones(state, true);
}
BENCHMARK(BM_PasteFromAnotherControllerOverClones)->Unit(benchmark::kMillisecond);

void BM_PasteOfBytesReadOverClones(benchmark::State& state)
{
    PasteOverClones(state, false);
}
BENCHMARK(BM_PasteOfBytesReadOverClones)->Unit(benchmark::kMillisecond);

} // namespace
