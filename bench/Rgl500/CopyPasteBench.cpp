// Pasting a full RGL500 program (44 blocks with 16 input, 16 output, 32
// network-input and 32 network-output elements) into a busy RGL500: the
// paste model's analysis and result and the paste command done and undone,
// against submitting and undoing the bare add command of the same objects
// in the same run (goal: under 2x), with the allocations per element.
#include "../../tests/Rgl500/R500TestBlocks.h"
#include "PasteVsAdd.h"
#include "Rgl500/CopyPaste.h"
#include "Rgl500/CopyPasteCmd.h"
#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/RGL500.h"
#include "Rgl500/ZocoAusgang.h"
#include "Rgl500/ZocoEingang.h"
#include "model/ZoConnectionRules.h"

#include <ctime>

namespace
{

constexpr int r500PasteBlocks = 44;
constexpr int r500PasteInputs = 16;
constexpr int r500PasteOutputs = 16;
constexpr int r500PasteNW = 32;
constexpr int r500PasteElements = r500PasteBlocks + r500PasteInputs + r500PasteOutputs + 2 * r500PasteNW;

template <class T> void r500PasteElement(RGL500& rgl, int nr, double x)
{
    auto* e = new T(true);
    e->SetRegler(&rgl);
    e->SetNum(nr);
    e->SetPosXY(x, 20000);
    rgl.GetDrawing()->GetRootObject()->Append(e);
}

void r500PasteBlocksOn(RGL500& rgl, int count)
{
    d2aCanvasObject* root = rgl.GetDrawing()->GetRootObject();
    for (int b = 0; b < count; ++b) {
        auto* block = new r500TestFunk(1, true);
        block->SetPosXY(3000 * (b % 10), 4000 * (b / 10));
        block->SetRegler(&rgl);
        root->Append(block);
        rgl.FunkAdded(block, true);
    }
}

void r500PasteEmpfange(r500NWEingang& e, uint8_t knoten, uint8_t ausgang)
{
    e.m_Bus.SetWert(1);
    e.m_Knoten.SetWert(knoten);
    e.m_Ausgang.SetWert(ausgang);
}

// The copy: blocks with every input, output and network element placed,
// the inputs analog temperatures, the network inputs received from node 2.
d2aSmrtPtr<RGL500> r500PasteQuelle()
{
    d2aSmrtPtr<RGL500> rgl(new RGL500(0, 0, "Q", true));
    r500PasteBlocksOn(*rgl, r500PasteBlocks);
    for (int n = 1; n <= r500PasteInputs; ++n) {
        rgl->m_EingangListe[size_t(n)].SetTyp(r500EinTyp::Analog);
        rgl->m_EingangListe[size_t(n)].SetMessgr(r500EinMessgr::Temperatur);
        r500PasteElement<r500ZocoEingang>(*rgl, n, 1000.0 * n);
    }
    for (int n = 1; n <= r500PasteOutputs; ++n) {
        if (n <= 14)
            r500PasteElement<r500ZocoAusSchalt>(*rgl, n, 1000.0 * n);
        else
            r500PasteElement<r500ZocoAusAnalog>(*rgl, n, 1000.0 * n);
    }
    for (int n = 1; n <= r500PasteNW; ++n) {
        r500PasteEmpfange(rgl->m_Netzwerk.m_Eingaenge[size_t(n)], 2, uint8_t(n));
        r500PasteElement<r500ZocoNWEingang>(*rgl, n, 1000.0 * n);
        r500PasteElement<r500ZocoNWAusgang>(*rgl, n, 1000.0 * n);
    }
    return rgl;
}

// A busy target: blocks of its own, inputs 1-8 taken with other settings,
// network inputs 1-20 received from another node.
d2aSmrtPtr<RGL500> r500PasteZiel()
{
    d2aSmrtPtr<RGL500> rgl(new RGL500(0, 0, "Z", true));
    r500PasteBlocksOn(*rgl, 20);
    for (int n = 1; n <= 8; ++n) {
        rgl->m_EingangListe[size_t(n)].SetTyp(r500EinTyp::Analog);
        rgl->m_EingangListe[size_t(n)].SetMessgr(r500EinMessgr::Spannung);
    }
    for (int n = 1; n <= 20; ++n)
        r500PasteEmpfange(rgl->m_Netzwerk.m_Eingaenge[size_t(n)], 5, uint8_t(n));
    return rgl;
}

void BM_R500PasteIOsOverAddCommand(benchmark::State& state)
{
    ZoInitConnectionRules();
    d2aSmrtPtr<RGL500> ziel = r500PasteZiel();
    pelkobench::PasteGegenAdd(state, *ziel->GetDrawing(), r500PasteElements, r500PasteQuelle,
                              [&ziel](RGL500& quelle) {
                                  r500CopyPaste model;
                                  model.InitZuordnung(ziel.Get(), &quelle);
                                  const std::clock_t analyse = std::clock();
                                  std::vector<r500Eingang> eingaenge = ziel->m_EingangListe;
                                  std::vector<r500Ausgang> ausgaenge = ziel->m_AusgangListe;
                                  std::vector<r500NWEingang> nwEingaenge = ziel->m_Netzwerk.m_Eingaenge;
                                  auto benDefBez = std::make_unique<r500BenDefBezListe>(ziel->m_BenDefBez);
                                  model.GetErgebnis(eingaenge, ausgaenge, nwEingaenge, *benDefBez);
                                  const pelkobench::PasteMarken marken{analyse, std::clock()};
                                  d2aCommand_r500CopyPasteIOs cmd(ziel.Get(), eingaenge, ausgaenge,
                                                                  nwEingaenge, std::move(benDefBez));
                                  benchmark::DoNotOptimize(cmd.Do());
                                  benchmark::DoNotOptimize(cmd.Undo());
                                  return marken;
                              });
}
BENCHMARK(BM_R500PasteIOsOverAddCommand)->Unit(benchmark::kMillisecond);

} // namespace
