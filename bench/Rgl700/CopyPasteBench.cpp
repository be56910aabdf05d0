// Pasting 100 elements of one RGL700 into a busy one: the paste model's
// analysis and result and the paste command done and undone, against
// submitting and undoing the bare add command of the same 100 objects in
// the same run (goal: under 2x), with the allocations per element.
#include "PasteVsAdd.h"
#include "Rgl700/CopyPaste.h"
#include "Rgl700/CopyPasteCmd.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/elements/ZocoAusgang.h"
#include "Rgl700/elements/ZocoBusKanal.h"
#include "Rgl700/elements/ZocoEingang.h"
#include "Rgl700/elements/ZocoFixwert.h"
#include "Rgl700/functions/Funktionen.h"
#include "model/ZoConnectionRules.h"

#include <ctime>

namespace
{

constexpr int PasteBlocks = 40;
constexpr int PasteInputs = 15;
constexpr int PasteOutputs = 10;
constexpr int PasteFixed = 20;
constexpr int PasteCan = 15;
constexpr int PasteElements = PasteBlocks + PasteInputs + PasteOutputs + PasteFixed + PasteCan;

template <class T> T* PasteElement(RGL700& rgl, int nr, double x)
{
    auto* e = new T(true);
    e->SetRegler(&rgl);
    if constexpr (std::is_same_v<T, r700ZocoCANEingang>)
        e->SetNWTyp(r700NWEinAus::Analog);
    e->SetNum(nr);
    e->SetPosXY(x, 20000);
    rgl.GetDrawing()->GetRootObject()->Append(e);
    return e;
}

void PasteBlocksOn(RGL700& rgl, int count)
{
    d2aCanvasObject* root = rgl.GetDrawing()->GetRootObject();
    for (int b = 0; b < count; ++b) {
        r700Funktion* block = r700Funktion::ErzeugeFunktion(r700FunkTyp("typ", r700FunkVergleich::Typ));
        block->SetPosXY(3000 * (b % 10), 4000 * (b / 10));
        block->SetRegler(&rgl);
        root->Append(block);
        rgl.GetFunktionen()->FunkAdded(block, true);
    }
}

// The copy: blocks with the inputs, outputs, fixed values and CAN inputs
// they use, each record set up as the copy takes it over.
d2aSmrtPtr<RGL700> PasteQuelle()
{
    d2aSmrtPtr<RGL700> rgl(new RGL700(0, 0, "RGL700", true));
    PasteBlocksOn(*rgl, PasteBlocks);
    for (int n = 1; n <= PasteInputs; ++n) {
        (*rgl->GetEingaenge())[size_t(n)].SetTyp(r700Eingang::Analog);
        PasteElement<r700ZocoEingang>(*rgl, n, 1000.0 * n);
    }
    for (int n = 1; n <= PasteOutputs; ++n) {
        (*rgl->GetAusgaenge())[size_t(n)].SetTyp(r700Ausgang::Schaltausgang);
        PasteElement<r700ZocoAusgang>(*rgl, n, 1000.0 * n);
    }
    for (int n = 1; n <= PasteFixed; ++n) {
        (*rgl->GetFixwerte())[size_t(n)].SetFktGrDigital(1);
        PasteElement<r700ZocoFixwert>(*rgl, n, 1000.0 * n);
    }
    for (int n = 1; n <= PasteCan; ++n) {
        r700CANEingang& e = rgl->GetCANBus()->m_CanAnaEs[size_t(n)];
        e.SetNWTyp(r700NWEinAus::Analog);
        e.m_Knoten = 2;
        e.m_Ausgang = n;
        PasteElement<r700ZocoCANEingang>(*rgl, n, 1000.0 * n);
    }
    return rgl;
}

// A busy target: blocks of its own, inputs 1-8, fixed values 1-30 and CAN
// inputs 1-20 taken with other settings.
d2aSmrtPtr<RGL700> PasteZiel()
{
    d2aSmrtPtr<RGL700> rgl(new RGL700(0, 0, "RGL700", true));
    PasteBlocksOn(*rgl, 60);
    for (int n = 1; n <= 8; ++n)
        (*rgl->GetEingaenge())[size_t(n)].SetTyp(r700Eingang::Digital);
    for (int n = 1; n <= 30; ++n)
        (*rgl->GetFixwerte())[size_t(n)].SetFktGrDigital(2);
    for (int n = 1; n <= 20; ++n) {
        r700CANEingang& e = rgl->GetCANBus()->m_CanAnaEs[size_t(n)];
        e.SetNWTyp(r700NWEinAus::Analog);
        e.m_Knoten = 5;
        e.m_Ausgang = n;
    }
    return rgl;
}

void BM_PasteIOsOverAddCommand(benchmark::State& state)
{
    ZoInitConnectionRules();
    r700RegistriereFunktionen();
    d2aSmrtPtr<RGL700> ziel = PasteZiel();
    pelkobench::PasteGegenAdd(state, *ziel->GetDrawing(), PasteElements, PasteQuelle,
                              [&ziel](RGL700& quelle) {
                                  r700CopyPaste model;
                                  model.InitZuordnung(ziel.Get(), &quelle);
                                  const std::clock_t analyse = std::clock();
                                  r700CPDaten kopien = r700CPDaten::Von(*ziel, model.GeaenderteArten());
                                  r700cp::Map map;
                                  model.GetErgebnis(kopien, map);
                                  const pelkobench::PasteMarken marken{analyse, std::clock()};
                                  d2aCommand_r700CopyPasteIOs cmd(ziel.Get(), std::move(kopien), map);
                                  benchmark::DoNotOptimize(cmd.Do());
                                  benchmark::DoNotOptimize(cmd.Undo());
                                  return marken;
                              });
}
BENCHMARK(BM_PasteIOsOverAddCommand)->Unit(benchmark::kMillisecond);

} // namespace
