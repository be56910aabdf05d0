// The RGL500's connection check and import on a full drawing: 44 logic
// blocks and 8 messages, about 120 input, output, network and sensor-status
// elements and about 300 wires. The whole check as a ratio to one walk over
// every object and pin of the same drawing (goal within 10x, with the
// allocations per net); the check for one block (a double-click) as a
// ratio to one full render of the drawing into a 1920 x 1080 anti-aliased
// buffer (goal under 0.5x); importing the drawing's own file as a ratio to
// reading that file plus a deep copy of the controller (goal under 3x).
#include "BenchSupport.h"
#include "ConnCheckVsWalk.h"
#include "Rgl500/DataNetzwerk/ZocoNetzwerk.h"
#include "Rgl500/FunkLogik.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/RGL500.h"
#include "Rgl500/ZocoAusgang.h"
#include "Rgl500/ZocoEingang.h"
#include "codec/RGLDatDatei.h"
#include "model/ZoConnGraph.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawing.h"
#include "model/ZoHabitat.h"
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

constexpr int R500Breite = 1920, R500Hoehe = 1080;

// Returns the first direct child that is a P, or derived from it, and carries this variable index.
// Without a match it returns null, which Draht accepts.
template <class P> ZocoPin* R500Pin(const d2aCanvasObject& block, int var)
{
    for (const d2aCanvasObjectPtr& kind : *block.GetChildObjectList())
        if (auto* pin = wxDynamicCast(kind.Get(), P); pin && pin->GetVarIndex() == var)
            return pin;
    return nullptr;
}

template <class P> ZocoPin* R500ErsterPin(const d2aCanvasObject& block)
{
    for (const d2aCanvasObjectPtr& kind : *block.GetChildObjectList())
        if (auto* pin = wxDynamicCast(kind.Get(), P))
            return pin;
    return nullptr;
}

// Builds the wired drawing and its renderer in the constructor. Members are destroyed in reverse
// order, so part goes before the controller whose drawing it shows.
struct R500Zeichnung {
    d2aSmrtPtr<RGL500> rgl{new RGL500(0, 0, "R", true)};
    // Plain pointers for picking blocks by index; they are usable only as long as the controller
    // and its drawing hold the blocks.
    std::vector<r500Funktion*> funks, melds;
    d2aSmrtPtr<d2aDrawingPartTiled> part;
    double x = 0;

    d2aCanvasObject* Root() const { return rgl->GetDrawing()->GetRootObject(); }
    template <class T> T* Block(double bx, double by)
    {
        auto* funk = new T(true);
        funk->SetRegler(rgl.Get());
        funk->SetPosXY(bx, by);
        Root()->Append(funk);
        rgl->FunkAdded(funk, true);
        funk->Update(d2aCanvasObject::UpdateAll);
        return funk;
    }
    // x is a running position shared by all element kinds: the first element stands at 0, the
    // second at 3000, the third at 6000, all in one row above the blocks. The order of the calls
    // in the constructor therefore decides where an element lands.
    template <class T> ZocoEinAus* Element(int nr)
    {
        auto* element = new T(true);
        element->SetRegler(rgl.Get());
        element->SetNum(nr);
        element->SetPosXY(x, -4000);
        x += 3000;
        Root()->Append(element);
        element->Update(d2aCanvasObject::UpdateAll);
        return element;
    }
    // A missing pin drops the wire silently, so the number of calls is only an upper limit; the
    // wires counter reports what is really in the drawing.
    void Draht(ZocoPin* a, ZocoPin* b)
    {
        if (a && b)
            rgl->ConnectZocoPins(Root(), a, b, Root());
    }

    R500Zeichnung()
    {
        ZoInitConnectionRules();
        // The new drawing takes over the controller's drawing id and must be set before the first
        // Block or Element call, since both append to the root object that Root() fetches from it.
        // Its command processor is created here because the destructor later clears it.
        auto* drawing = new ZoDrawing(wxString(), ZoGetHabitatRgl());
        drawing->SetUnitsScale(0.01);
        drawing->SetDrawingId(rgl->GetDrawingId());
        drawing->CreateCommandProcessor();
        rgl->SetDrawing(drawing);
        // Every block, input and output of its own designation, as users
        // tell them apart.
        for (int i = 0; i < RGL500::AnzFunktionen; ++i) {
            // Eleven blocks to a row: index 25 gives column 3 and row 2, so it stands at 21000,
            // 12000.
            funks.push_back(Block<r500FunkLogik>(7000.0 * (i % 11), 6000.0 * (i / 11)));
            funks.back()->r500Bezeichnung::SetBez(0, 1, uint8_t(i + 1));
        }
        for (int m = 0; m < RGL500::AnzMeldungen; ++m)
            melds.push_back(Block<r500FunkMeldung>(7000.0 * m, 26000));
        const int n = int(funks.size());
        for (int e = 1; e <= 16; ++e) {
            rgl->GetEingang(e)->SetTyp(r500EinTyp::Digital);
            rgl->GetEingang(e)->SetBez(0, 1, uint8_t(e));
            ZocoPin* q = Element<r500ZocoEingang>(e)->GetPin(0);
            // Each input branches to three blocks, which gives nets with more than two pins: input
            // 1 goes to indices 0, 16 and 28, input 16 to 15, 31 and 43. The modulo keeps the
            // index inside the list.
            for (int k : {e - 1, e + 15, e + 27})
                Draht(q, R500Pin<FunkInPin>(*funks[size_t(k % n)], 1));
            Draht(Element<r500ZocoSensorStatus>(e)->GetPin(0), R500Pin<FunkInPin>(*funks[size_t(e - 1)], 6));
        }
        for (int a = 1; a <= 14; ++a) {
            rgl->GetAusgang(a)->m_AusTyp.SetWert(r500AusTyp::Digital);
            rgl->GetAusgang(a)->m_DigTyp.SetWert(r500AusDigTyp::Schalt);
            rgl->GetAusgang(a)->SetBez(0, 1, uint8_t(a));
            Draht(R500Pin<FunkOutPin>(*funks[size_t(a - 1)], 1), Element<r500ZocoAusSchalt>(a)->GetPin(0));
        }
        // A chain from each block to the next; it stops one short because the last block has no
        // successor.
        for (int k = 0; k + 1 < n; ++k)
            Draht(R500Pin<FunkOutPin>(*funks[size_t(k)], 1), R500Pin<FunkInPin>(*funks[size_t(k + 1)], 2));
        // A ring that skips one block: with 44 blocks, index 43 feeds (43 + 2) % 44 = 1, so every
        // block drives another.
        for (int k = 0; k < n; ++k)
            Draht(R500Pin<FunkOutPin>(*funks[size_t(k)], 2),
                  R500Pin<FunkInPin>(*funks[size_t((k + 2) % n)], 3));
        // Message m drives block 5 * m and is itself driven by block 20 + m. Message 7 thus
        // reaches up to index 35, so these fixed indices need at least 36 blocks.
        for (int m = 0; m < RGL500::AnzMeldungen; ++m) {
            Draht(R500ErsterPin<FunkOutPin>(*melds[size_t(m)]), R500Pin<FunkInPin>(*funks[size_t(5 * m)], 4));
            Draht(R500Pin<FunkOutPin>(*funks[size_t(20 + m)], 2),
                  R500ErsterPin<FunkInPin>(*melds[size_t(m)]));
        }
        // Network input c gets its own node number c, so no two of them share a source node, and
        // feeds block c + 4, which runs from index 5 to 36.
        for (int c = 1; c <= 32; ++c) {
            Draht(R500Pin<FunkOutPin>(*funks[size_t(c % n)], 2), Element<r500ZocoNWAusgang>(c)->GetPin(0));
            r500NWEingang& nwe = *rgl->m_Netzwerk.GetEingang(c);
            nwe.m_Bus.SetWert(1);
            nwe.m_Knoten.SetWert(uint8_t(c));
            Draht(Element<r500ZocoNWEingang>(c)->GetPin(0), R500Pin<FunkInPin>(*funks[size_t(c + 4)], 5));
        }
        // Pending updates and a first connection update are done here, and the drawing is rendered
        // once below, so that this first-time work falls into the setup and not into the measured
        // rounds.
        rgl->GetDrawing()->UpdatePendingObjects();
        rgl->ConnUpdateQuiet(false);

        auto* drawer = new d2aAggDrawer(R500Breite, R500Hoehe);
        drawer->SetMappingUpp(-2000, -6000, 60, 60);
        part = new d2aDrawingPartTiled(R500Breite, R500Hoehe, drawer);
        part->SetShowObject(Root());
        Rendere();
    }
    ~R500Zeichnung()
    {
        // This body runs while all members still exist: the renderer lets go of the root object
        // and the commands are cleared before the controller is released.
        part->SetShowObject(nullptr);
        rgl->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
    }

    void Rendere() { part->Update(d2aUPD_DRAWING | d2aUPD_ALL | d2aUPD_AREAS_NOBLIT); }
    // The report text and the two numbers are required by the call but dropped; only the result is
    // handed on.
    ConnErgebnis Pruefe(Zoco* focus)
    {
        wxString report;
        int a = 0, b = 0;
        return rgl->ConnUpdate(focus, report, a, b, false);
    }
    size_t Lauf() { return pelkobench::PinLauf(*Root()); }
};

// Adds the bool as 0 or 1 over the root's direct children, so 3 wires among 10 children give 3.
size_t Draehte(const d2aCanvasObject* root)
{
    size_t n = 0;
    for (const d2aCanvasObjectPtr& kind : *root->GetChildObjectList())
        n += kind->IsConnect();
    return n;
}

void BM_R500ConnCheck(benchmark::State& state)
{
    R500Zeichnung z;
    const size_t netze = pelkobench::Graphen(*z.rgl->GetDrawing());
    ConnErgebnis ergebnis;
    // Index 20 is a well-connected choice for the single-block check: its inputs 1 to 5 are wired
    // to input 5, block 19, block 18, message 4 and network input 16.
    const pelkobench::ConnCheckTimes t = pelkobench::MeasureConnCheck(state, z, z.funks[20], ergebnis);
    pelkobench::ConnCheckCounters(state, t, ergebnis);
    state.counters["nets"] = double(netze);
    state.counters["wires"] = double(Draehte(z.Root()));
    state.counters["objects"] = double(z.Root()->GetChildObjectList()->size());
    state.counters["allocs_per_net"] = double(t.allocs) / double(t.runden) / double(netze);
}

void BM_R500Import(benchmark::State& state)
{
    R500Zeichnung z;
    DatDatei dat;
    z.rgl->WriteDatDatei(dat);
    double nsImport = 0, nsLesen = 0;
    int64_t runden = 0;
    bool ok = true;
    for (auto _ : state) {
        // The basis for comparison: the same reading and deep copy as in the second half, without
        // the import. What the second half takes beyond this is the import itself, so a ratio of
        // 2.5 means the import costs 1.5 times the basis.
        nsLesen += pelkobench::ElapsedNs([&] {
            d2aSmrtPtr<RGL500> datei(static_cast<RGL500*>(z.rgl->CreateNewObject()));
            wxString fehler, warnungen;
            // The call stands before "&& ok" so that it still runs after an earlier failure;
            // otherwise later rounds would skip the work and look too fast. Once false, ok stays
            // false.
            ok = datei->InterpretDatDatei(dat, fehler, warnungen, z.rgl.Get()) == 0 && ok;
            d2aSmrtPtr<RGL500> kopie(static_cast<RGL500*>(z.rgl->Clone(clone_deep)));
            kopie->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
        });
        nsImport += pelkobench::ElapsedNs([&] {
            d2aSmrtPtr<RGL500> datei(static_cast<RGL500*>(z.rgl->CreateNewObject()));
            wxString fehler, warnungen;
            datei->InterpretDatDatei(dat, fehler, warnungen, z.rgl.Get());
            // The import changes a fresh copy in each round, so z.rgl stays as built and every
            // round starts from the same state.
            d2aSmrtPtr<RGL500> kopie(static_cast<RGL500*>(z.rgl->Clone(clone_deep)));
            ok = kopie->ImportIntoExisting(datei.Get()) && ok;
            kopie->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
        });
        ++runden;
    }
    state.counters["read_ok"] = ok;
    state.counters["ms_import"] = nsImport / double(runden) / 1e6;
    state.counters["ms_read_clone"] = nsLesen / double(runden) / 1e6;
    // Both sums cover the same rounds, so the number of rounds cancels out.
    state.counters["import_per_read_clone"] = nsImport / nsLesen;
}

} // namespace

BENCHMARK(BM_R500ConnCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_R500Import)->Unit(benchmark::kMillisecond);
