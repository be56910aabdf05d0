// The connection check of a full RGL700: 128 comparison blocks wired to
// every input, output, fixed value and CAN and SX-Bus channel, and 16
// devices shaped like the KX310 extension module. The whole check as a
// ratio to one walk over every object and pin of the same drawing (goal
// within 10x, with the allocations per graph), and the check for one block
// (a double-click) and the whole check as a ratio to one full render of the
// drawing into a 1920 x 1080 anti-aliased buffer (goal under 0.5x); the
// whole check after one wire moved and one designation edited as well.
#include "../../tests/Rgl700/ConnVollesRgl700.h"
#include "BenchSupport.h"
#include "ConnCheckVsWalk.h"
#include "Rgl700/RGLReglerQ9Conn.h"

#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/canvas/src/drawer/d2aDrawingPartTiled.h>

#include <benchmark/benchmark.h>

#include <utility>

namespace
{

constexpr int ConnBreite = 1920, ConnHoehe = 1080;

struct VolleZeichnung : rgltest::VollesRgl700 {
    d2aSmrtPtr<d2aDrawingPartTiled> part;

    VolleZeichnung()
    {
        d2aCanvasObject* root = Root();
        auto* drawer = new d2aAggDrawer(ConnBreite, ConnHoehe);
        drawer->SetMappingUpp(-2000, -6000, 30, 30);
        part = new d2aDrawingPartTiled(ConnBreite, ConnHoehe, drawer);
        part->SetShowObject(root);
        Rendere();
    }
    ~VolleZeichnung() { part->SetShowObject(nullptr); }

    void Rendere() { part->Update(d2aUPD_DRAWING | d2aUPD_ALL | d2aUPD_AREAS_NOBLIT); }
    ConnErgebnis Pruefe(Zoco* focus)
    {
        wxString report;
        int a = 0, b = 0;
        return RGLReglerQ9Conn::ConnUpdate(*rgl, focus, report, a, b, false);
    }
    size_t Lauf() { return pelkobench::PinLauf(*rgl->GetDrawing()->GetRootObject()); }
    // One small edit: the wire into the first block's input B moved to the
    // free input B of a later block, and one block's designation number
    // changed; with an off both go back.
    void Aendere(bool an)
    {
        ZocoPin* von = Zeile(funks[0]->GetFipDatas(), 2);
        ZocoPin* nach = Zeile(funks[120]->GetFipDatas(), 2);
        if (!an)
            std::swap(von, nach);
        d2aPin* draht = von->IsConnectedTo();
        draht->Disconnect(von);
        draht->ConnectTo(nach);
        funks[5]->SetBezNr(funks[5]->GetBezNr() + (an ? 1 : -1));
    }
};

void BM_ConnCheckGegenLauf(benchmark::State& state)
{
    VolleZeichnung z;
    const size_t graphen = pelkobench::Graphen(*z.rgl->GetDrawing());
    ConnErgebnis ergebnis;
    const pelkobench::ConnCheckTimes t = pelkobench::MeasureConnCheck(state, z, z.funks[64], ergebnis);
    const double runden = double(t.runden);
    pelkobench::ConnCheckCounters(state, t, ergebnis);
    state.counters["graphs"] = double(graphen);
    state.counters["ms_walk"] = t.nsLauf / runden / 1e6;
    state.counters["ms_render"] = t.nsRender / runden / 1e6;
    state.counters["check_per_render"] = t.nsCheck / t.nsRender;
    state.counters["allocs_per_graph"] = double(t.allocs) / runden / double(graphen);
}

} // namespace

BENCHMARK(BM_ConnCheckGegenLauf)->Unit(benchmark::kMillisecond);
