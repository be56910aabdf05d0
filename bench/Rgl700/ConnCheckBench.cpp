// The connection check of a full RGL700: 128 comparison blocks wired to
// every input, output, fixed value and CAN and SX-Bus channel, and 16
// devices shaped like the KX310 extension module. The whole check as a
// ratio to one walk over every object and pin of the same drawing (goal
// within 10x, with the allocations per graph), and the check for one block
// (a double-click) and the whole check as a ratio to one full render of the
// drawing into a 1920 x 1080 anti-aliased buffer (goal under 0.5x).
#include "../../tests/Rgl700/VexaTestModelle.h"
#include "../../tests/Rgl700/ZocoTestSupport.h"
#include "BenchSupport.h"
#include "ConnCheckVsWalk.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/RGLReglerQ9Conn.h"
#include "Rgl700/controller/ConnUpdateSeam.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/functions/Funktionen.h"
#include "model/ZoPin.h"

#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/canvas/src/drawer/d2aDrawingPartTiled.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace
{

constexpr int ConnBreite = 1920, ConnHoehe = 1080;

// The pin of a block variable's row.
ZocoPin* ConnPin(const std::vector<FPinData>& rows, size_t rank)
{
    return rank < rows.size() ? rows[rank].m_Pin : nullptr;
}

ZocoPin* ErsterPin(d2aCanvasObject* element, d2aPinClass* klasse)
{
    for (const d2aCanvasObjectPtr& kind : *element->GetChildObjectList())
        if (auto* pin = wxDynamicCast(kind.Get(), ZocoPin); pin && pin->GetPinClass() == klasse)
            return pin;
    return nullptr;
}

struct VolleZeichnung {
    d2aSmrtPtr<RGL700> rgl{static_cast<RGL700*>(RGL700().CreateNewObject())};
    std::vector<r700FunkVergleich*> funks;
    d2aSmrtPtr<d2aDrawingPartTiled> part;

    VolleZeichnung()
    {
        ZoInitConnectionRules();
        d2aCanvasObject* root = rgl->GetDrawing()->GetRootObject();
        for (int i = 0; i < 128; ++i) {
            auto* f = new r700FunkVergleich(true);
            f->SetRegler(rgl.Get());
            f->SetPosXY(3000.0 * (i % 16), 4000.0 * (i / 16));
            root->Append(f);
            rgl->GetFunktionen()->FunkAdded(f, true);
            f->Update(d2aCanvasObject::UpdateAll);
            funks.push_back(f);
        }
        for (int d = 0; d < 16; ++d) {
            auto* g = new rgltest::TestKx310;
            g->SetRegler(rgl.Get());
            g->SetPosXY(3000.0 * d, 40000);
            root->Append(g);
            g->SetAnbindungSuitableFor(*rgl);
            rgl->GetVexaGeraete()->AddVexaGe(*g, true);
        }
        // Every channel in use, so that the report holds only real findings.
        for (int n = 1; n <= 16; ++n) {
            (*rgl->GetEingaenge())[size_t(n)].SetTyp(2);
            (*rgl->GetAusgaenge())[size_t(n)].SetTyp(1);
        }
        for (int n = 1; n <= 64; ++n) {
            (*rgl->GetFixwerte())[size_t(n)].m_Typ = 2;
            for (auto* kanaele : {&rgl->GetCANBus()->m_CanAnaEs, &rgl->GetCANBus()->m_CanDigEs}) {
                (*kanaele)[size_t(n)].m_Knoten = 1;
                (*kanaele)[size_t(n)].m_Ausgang = n;
            }
        }
        for (int n = 1; n <= 16; ++n)
            rgl->GetSXBus()->m_Ausgaenge[size_t(n)].m_Adr = n;
        for (int n = 1; n <= 32; ++n) {
            r700SXEingang& sx = rgl->GetSXBus()->m_Eingaenge[size_t(n)];
            sx.SetNWTyp(r700NWEinAus::Analog);
            sx.m_Adr = n;
        }
        // Sources into the blocks' inputs A and B, in turn.
        std::vector<ZocoPin*> quellen;
        double x = 0;
        const auto platz = [&](auto* element) {
            element->SetPosXY(x, -3000);
            x += 1500;
            return element;
        };
        for (int n = 1; n <= 16; ++n)
            quellen.push_back(ErsterPin(platz(rgltest::Platziere<r700ZocoEingang>(*rgl, n)), SensorPinOut));
        for (int n = 1; n <= 64; ++n)
            quellen.push_back(ErsterPin(platz(rgltest::Platziere<r700ZocoFixwert>(*rgl, n)), SensorPinOut));
        for (int typ : {r700NWEinAus::Analog, r700NWEinAus::Digital})
            for (int n = 1; n <= 64; ++n)
                quellen.push_back(
                    ErsterPin(platz(rgltest::PlatziereCAN<r700ZocoCANEingang>(*rgl, n, typ)), NetworkPinOut));
        for (int n = 1; n <= 32; ++n)
            quellen.push_back(
                ErsterPin(platz(rgltest::Platziere<r700ZocoSXEingang>(*rgl, n)), NetworkPinOut));
        // Targets fed by the blocks' outputs, in turn.
        std::vector<ZocoPin*> ziele;
        for (int n = 1; n <= 16; ++n)
            ziele.push_back(ErsterPin(platz(rgltest::Platziere<r700ZocoAusgang>(*rgl, n)), OutputPinIn));
        for (int typ : {r700NWEinAus::Analog, r700NWEinAus::Digital})
            for (int n = 1; n <= 64; ++n)
                ziele.push_back(
                    ErsterPin(platz(rgltest::PlatziereCAN<r700ZocoCANAusgang>(*rgl, n, typ)), NetworkPinIn));
        for (int n = 1; n <= 16; ++n)
            ziele.push_back(ErsterPin(platz(rgltest::Platziere<r700ZocoSXAusgang>(*rgl, n)), NetworkPinIn));

        // Inputs A of every block first (it is mandatory), then inputs B.
        for (size_t q = 0; q < quellen.size(); ++q) {
            r700FunkVergleich* f = funks[q % funks.size()];
            rgl->ConnectZocoPins(root, quellen[q], ConnPin(f->GetFipDatas(), 1 + q / funks.size()), root);
        }
        for (size_t z = 0; z < ziele.size(); ++z) {
            r700FunkVergleich* f = funks[(z / 3) % funks.size()];
            rgl->ConnectZocoPins(root, ConnPin(f->GetFopDatas(), z % 3), ziele[z], root);
        }
        rgl->GetDrawing()->UpdatePendingObjects();

        auto* drawer = new d2aAggDrawer(ConnBreite, ConnHoehe);
        drawer->SetMappingUpp(-2000, -6000, 30, 30);
        part = new d2aDrawingPartTiled(ConnBreite, ConnHoehe, drawer);
        part->SetShowObject(root);
        Rendere();
    }
    ~VolleZeichnung()
    {
        part->SetShowObject(nullptr);
        rgl->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
    }

    void Rendere() { part->Update(d2aUPD_DRAWING | d2aUPD_ALL | d2aUPD_AREAS_NOBLIT); }
    ConnErgebnis Pruefe(Zoco* focus)
    {
        wxString report;
        int a = 0, b = 0;
        return RGLReglerQ9Conn::ConnUpdate(*rgl, focus, report, a, b, false);
    }
    size_t Lauf() { return pelkobench::PinLauf(*rgl->GetDrawing()->GetRootObject()); }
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
