// Replacing a controller's program as one undoable step, against a deep
// copy of its drawing alone: a controller of 128 elements, each with four
// pins, wired in a chain.
#include "../../tests/model/TestController.h"
#include "BenchSupport.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"
#include "model/ZocoEinAus.h"

#include <derav2a/canvas/d2aWirePolylineL.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace
{

using Clock = std::chrono::steady_clock;

// The first block has no predecessor, so the chain has 127 links of two wires each, 254 wires in
// all.
constexpr int Elements = 128;

class Block : public ZocoEinAus
{
public:
    Block()
    {
        SetSize(2500, 2100);
        // Must be called here: while the base class is being constructed, a virtual call does not
        // reach this override.
        SetPins();
    }
    void SetPins() override
    {
        // Program looks these pins up as "in" or "out" plus "1" or "2" and uses the result
        // unchecked, so the names must stay in step with it.
        AddZocoPin("in1", FunctionPinIn, 0, 900);
        AddZocoPin("in2", FunctionPinIn, 0, 1200);
        AddZocoPin("out1", FunctionPinOut, 2500, 900);
        AddZocoPin("out2", FunctionPinOut, 2500, 1200);
    }
};

// Each block's outputs wired to the next block's inputs.
d2aSmrtPtr<TestController> Program(int program)
{
    d2aSmrtPtr<TestController> controller = new TestController;
    controller->m_program = program;
    Block* previous = nullptr;
    for (int i = 0; i < Elements; ++i) {
        auto* block = new Block;
        // Sixteen blocks to a row, with i / 16 as whole-number division: block 17 of program 1
        // stands at x 3000, y 3000 + 100 = 3100. The last term sets program 2 lower by 100, so the
        // two programs differ in every block's position.
        block->SetPosXY(3000.0 * (i % 16), 3000.0 * (i / 16) + 100 * program);
        controller->GetDrawing()->Append(block);
        for (const char* pins : {"1", "2"})
            if (previous) {
                auto* wire = new d2aWirePolylineL();
                wire->SetWireBeginPinClass(ZoWirePin);
                wire->SetWireEndPinClass(ZoWirePin);
                wire->AddPoint(0, 0);
                wire->AddPoint(100, 100);
                previous->HasPinNamed(wxString("out") + pins)->ConnectTo(wire->AddPin("begin", 0, 0, 0, ZoWirePin));
                block->HasPinNamed(wxString("in") + pins)->ConnectTo(wire->AddPin("end", 100, 100, 0, ZoWirePin));
                controller->GetDrawing()->Append(wire);
            }
        previous = block;
    }
    return controller;
}

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The fastest of a few deep copies of the drawing's root.
double CloneSeconds(TestController& controller)
{
    double best = 1e9;
    for (int i = 0; i < 10; ++i) {
        const auto t0 = Clock::now();
        d2aSmrtPtr<d2aObject> copy = controller.Root()->Clone(clone_deep);
        // The time is taken while the copy is still alive, so freeing it is not counted.
        best = std::min(best, Seconds(Clock::now() - t0));
    }
    return best;
}

// step 0 times Do, step 1 Undo; the other runs untimed in between.
void ReplaceStep(benchmark::State& state, int step)
{
    ZoInitConnectionRules();
    d2aSmrtPtr<TestController> controller = Program(1);
    d2aCanvasCommandProcessor* processor = controller->Processor();
    const double clone = CloneSeconds(*controller);
    double total = 0;
    for (auto _ : state) {
        // The command takes the new program over: one for every run.
        d2aSmrtPtr<TestController> changed = Program(2);
        const auto t0 = Clock::now();
        processor->Submit(new d2aCommand_ReglerReplaceProgram(controller.Get(), changed.Get()), true);
        const auto t1 = Clock::now();
        // Runs for both steps: it is what step 1 measures, and after step 0 it takes the
        // replacement back before the next run submits another.
        processor->Undo();
        const auto t2 = Clock::now();
        const double seconds = Seconds(step == 0 ? t1 - t0 : t2 - t1);
        // Takes effect through UseManualTime at the registrations below; without that the reported
        // time would also include building the new program.
        state.SetIterationTime(seconds);
        total += seconds;
    }
    // The mean step against the fastest copy: a mean of 12 ms over a copy of 4 ms gives 3.
    state.counters["ratio_to_clone"] = total / double(state.iterations()) / clone;
}

void BM_ReplaceProgramDo(benchmark::State& state)
{
    ReplaceStep(state, 0);
}
BENCHMARK(BM_ReplaceProgramDo)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReplaceProgramUndo(benchmark::State& state)
{
    ReplaceStep(state, 1);
}
BENCHMARK(BM_ReplaceProgramUndo)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_CloneProgramDrawing(benchmark::State& state)
{
    ZoInitConnectionRules();
    d2aSmrtPtr<TestController> controller = Program(1);
    for (auto _ : state) {
        // The copy dies at the end of each iteration, so this time includes freeing it, unlike the
        // figure from CloneSeconds.
        d2aSmrtPtr<d2aObject> copy = controller->Root()->Clone(clone_deep);
        benchmark::DoNotOptimize(copy.Get());
    }
}
BENCHMARK(BM_CloneProgramDrawing)->Unit(benchmark::kMillisecond);

} // namespace
