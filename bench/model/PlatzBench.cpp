// Placing 64 inputs beside a column of 128 stacked blocks, each input taller
// than the blocks' spacing so that every one steps down past the one before:
// the time per input against one bounding-box pass over the drawing, both
// in the same run (goal: under 20 passes). The positions are checked
// against a literal search that moves down 10 units at a time and looks at
// every element again after each step.
#include "../../tests/harness/MmHabitat.h"
#include "BenchSupport.h"
#include "model/RGLGeneric.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoDrawing.h"
#include "model/ZoPin.h"
#include "model/ZocoEinAus.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aHabitat.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

constexpr int Bloecke = 128;
constexpr int Eingaenge = 64;
// With its block at x 20000, an input spans 16500 to 19500 and so stays left of the column: what
// blocks its place is the inputs set before it, not the blocks.
constexpr double InputW = 3000, InputH = 3000, Versatz = -3500;

struct PlatzSetup {
    d2aSmrtPtr<ZoDrawing> drawing{new ZoDrawing(wxString(), pelkotest::MmHabitat())};
    d2aSmrtPtr<Regler> regler{new Regler};
    std::vector<Zoco*> bloecke;

    PlatzSetup()
    {
        drawing->SetPagesX(2);
        drawing->SetPagesY(10);
        regler->SetDrawing(drawing.Get());
        for (int i = 0; i < Bloecke; ++i) {
            auto* block = new Zoco;
            block->SetBox(d2aBoundingBox(0, 0, 2000, 2000));
            block->SetPosXY(20000, 1000 + 2100.0 * i);
            auto* pin = new ZocoPin(block, "E1");
            block->Append(pin);
            // E1 sits at half the block's height. Woertlich adds the same 1000 by hand, so the two
            // must change together.
            pin->Set(FunctionPinIn, 0, 1000);
            drawing->Append(block);
            bloecke.push_back(block);
        }
    }

    static d2aSmrtPtr<ZocoEinAus> Eingang()
    {
        d2aSmrtPtr<ZocoEinAus> input = new ZocoEinAus;
        input->SetBox(d2aBoundingBox(0, 0, InputW, InputH));
        input->AddZocoPin("Out", SensorPinOut, InputW, InputH / 2);
        return input;
    }
    static ZocoPin* PinVon(Zoco* block)
    {
        // Relies on E1 being the block's first child; the cast gives null if a child of another
        // type stands there.
        return wxDynamicCast(block->GetChildObjectList()->front().Get(), ZocoPin);
    }
};

// The search as written: 10 down, then every element again.
wxPoint2DDouble Woertlich(PlatzSetup& s, Zoco* block, ZocoEinAus* element)
{
    const double x = block->GetPosition().m_x + Versatz;
    // Brings the input's Out pin level with E1. For the first block y is 1000 + 1000 - 1500 = 500,
    // which puts Out at 500 + 1500 = 2000, the height of E1.
    double y = block->GetPosition().m_y + 1000 - InputH / 2;
    for (bool neu = true; neu;) {
        neu = false;
        for (const d2aCanvasObjectPtr& kind : *s.drawing->GetRootObject()->GetChildObjectList()) {
            if (kind.Get() == element || !wxDynamicCast(kind.Get(), Zoco))
                continue;
            kind->Update(d2aCanvasObject::UpdateAll);
            const d2aBoundingBox& box = kind->GetBbox();
            // Boxes that just touch above or below do not count as overlapping, though the test
            // below uses <= and >=. Against a box from 500 to 3500, an input wanting y 2600 moves
            // down to 3500 and stays; without this exception it would go on to 3510.
            const bool kante = box.GetMaxY() == y || box.GetMinY() == y + InputH;
            if (!kante && box.GetMinX() <= x + InputW && box.GetMaxX() >= x && box.GetMinY() <= y + InputH &&
                box.GetMaxY() >= y) {
                y += 10;
                neu = true;
                // Starts over from the first child, since the new y may now hit an element already
                // passed. The search ends only after a full pass without a hit.
                break;
            }
        }
    }
    element->SetPosXY(x, y);
    // From here on the input is an obstacle for the next one, so the result depends on placing the
    // inputs in block order.
    s.drawing->Append(element);
    return {x, y};
}

double BboxDurchlaufNs(ZoDrawing& drawing)
{
    double best = 1e18;
    for (int runde = 0; runde < 10; ++runde) {
        const auto start = Clock::now();
        for (const d2aCanvasObjectPtr& kind : *drawing.GetRootObject()->GetChildObjectList()) {
            kind->Update(d2aCanvasObject::UpdateAll);
            benchmark::DoNotOptimize(kind->GetBbox());
        }
        best = std::min(best, std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    }
    return best;
}

void PlaceZocoEinAus64(benchmark::State& state)
{
    ZoInitConnectionRules();
    std::vector<wxPoint2DDouble> erwartet;
    {
        // The reference gets a drawing of its own, worked out once before the timed loop; only the
        // positions outlive this scope.
        PlatzSetup ref;
        for (int i = 0; i < Eingaenge; ++i)
            erwartet.push_back(Woertlich(ref, ref.bloecke[size_t(i)], PlatzSetup::Eingang().Get()));
    }
    std::chrono::duration<double, std::nano> gesamt{0};
    double durchlauf = 0;
    bool gleich = true;
    for (auto _ : state) {
        PlatzSetup s;
        std::vector<d2aSmrtPtr<ZocoEinAus>> inputs;
        for (int i = 0; i < Eingaenge; ++i)
            inputs.push_back(PlatzSetup::Eingang());
        double bottom = 0;
        // Starts once the drawing and the inputs exist. The benchmark's own time per iteration
        // also holds that setup and the bounding-box passes, so the counters are the figures to
        // read.
        const auto start = Clock::now();
        for (int i = 0; i < Eingaenge; ++i) {
            Zoco* block = s.bloecke[size_t(i)];
            s.regler->PlaceZocoEinAus(inputs[size_t(i)].Get(), i + 1, PlatzSetup::PinVon(block), block,
                                      Versatz, bottom);
        }
        gesamt += Clock::now() - start;
        // One differing position in any iteration leaves the flag false to the end; the run itself
        // goes on.
        for (int i = 0; i < Eingaenge; ++i)
            gleich &= inputs[size_t(i)]->GetPosition() == erwartet[size_t(i)];
        durchlauf = BboxDurchlaufNs(*s.drawing);
    }
    // Nanoseconds per input: 6.4 ms per iteration over 64 inputs is 100000 ns, and with a pass of
    // 10000 ns the ratio below is 10.
    const double jeEingang = gesamt.count() / double(std::max<int64_t>(1, state.iterations())) / Eingaenge;
    state.counters["bbox pass ns"] = durchlauf;
    state.counters["x bbox pass"] = jeEingang / durchlauf;
    state.counters["positions equal"] = gleich ? 1 : 0;
    state.counters["last y"] = erwartet.back().m_y;
}

} // namespace

BENCHMARK(PlaceZocoEinAus64)->Unit(benchmark::kMillisecond);
