// Element pins in project files against the canvas framework's own pin
// form, and the connection test over every pair of the program's classes.
#include "BenchSupport.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"
#include "model/Zoco.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aPinClass.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <vector>

namespace
{

// Measures two separate things: saving and reloading a sheet of pins in two file forms, and
// testing which pin classes may connect. Sheet builds the same layout of pins and connections for
// both forms, and WriteAndRead passes each through a string in memory, so no disk time enters. The
// program's form is then reported beside the framework's as ratios. The connection test and the
// bare loop both take their pins from OnePinPerClass, so their rates compare directly.
constexpr int PinCount = 10000;

// A sheet of two objects: every pin of the first joined to one, two or
// three pins of the second, each pin made by make.
template <class Parent, class Make> d2aSmrtPtr<d2aCanvasObject> Sheet(Make make)
{
    d2aSmrtPtr<d2aCanvasObject> sheet = new d2aCanvasObject;
    auto* from = new Parent;
    auto* to = new Parent;
    sheet->Append(from);
    sheet->Append(to);
    std::vector<d2aPin*> targets;
    for (int i = 0; i < PinCount / 2; ++i) {
        targets.push_back(make(to, i));
        to->Append(targets.back());
    }
    for (int i = 0; i < PinCount / 2; ++i) {
        d2aPin* pin = make(from, i);
        from->Append(pin);
        // Pin i starts at the target with its own index and takes i % 3 more: pin 5 goes to
        // targets 5, 6 and 7. The modulo over the targets matters for the last pin only: 4999 % 3
        // is 1, so it goes to targets 4999 and 0.
        for (int k = 0; k <= i % 3; ++k)
            pin->ConnectTo(targets[(i + k) % targets.size()]);
    }
    return sheet;
}

struct RoundTrip {
    double seconds = 0;
    std::size_t bytes = 0;
};

template <class In, class Out> RoundTrip WriteAndRead(d2aCanvasObject* sheet)
{
    const auto start = std::chrono::steady_clock::now();
    std::ostringstream stream;
    Out out;
    out.Save(stream, sheet);
    const std::string text = stream.str();
    std::istringstream input(text);
    In in;
    d2aSmrtPtr<d2aCanvasObject> read = new d2aCanvasObject;
    in.Load(input, read.Get());
    benchmark::DoNotOptimize(read.Get());
    // The clock stops before the return, so freeing the sheet just read is not counted, while
    // copying the text between the two streams is.
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return {took.count(), text.size()};
}

void BM_ElementPinFileAgainstFrameworkForm(benchmark::State& state)
{
    ZoInitConnectionRules();
    const d2aSmrtPtr<d2aCanvasObject> program = Sheet<Zoco>(
        [](d2aCanvasObject* parent, int i) -> d2aPin* { return new ZocoPin(parent, wxString::Format("p%d", i)); });
    const d2aSmrtPtr<d2aCanvasObject> framework = Sheet<d2aCanvasObject>([](d2aCanvasObject* parent, int i) {
        return new d2aPin(parent, wxString::Format("p%d", i), d2aPinClass::Standard, 0, 300.0 * i, 0, 185, 185);
    });
    RoundTrip own, theirs;
    for (auto _ : state) {
        const RoundTrip a = WriteAndRead<d2aIOHandlerPelkoIn, d2aIOHandlerPelkoOut>(program.Get());
        const RoundTrip b = WriteAndRead<d2aIOHandlerXmlSerIn, d2aIOHandlerXmlSerOut>(framework.Get());
        own.seconds += a.seconds;
        theirs.seconds += b.seconds;
        own.bytes = a.bytes;
        theirs.bytes = b.bytes;
    }
    const double runs = static_cast<double>(state.iterations());
    // PinCount covers both objects' pins, so 0.05 s per run gives 0.05 / 10000 * 1e6 = 5 us to
    // write and read one pin, its share of the connections included.
    state.counters["us_per_pin"] = own.seconds / runs / PinCount * 1e6;
    state.counters["bytes_per_pin"] = static_cast<double>(own.bytes) / PinCount;
    state.counters["time_ratio"] = own.seconds / theirs.seconds;
    state.counters["bytes_ratio"] = static_cast<double>(own.bytes) / static_cast<double>(theirs.bytes);
}
BENCHMARK(BM_ElementPinFileAgainstFrameworkForm)->Unit(benchmark::kMillisecond);

std::vector<d2aSmrtPtr<ZoPin>> OnePinPerClass()
{
    ZoInitConnectionRules();
    std::vector<d2aSmrtPtr<ZoPin>> pins;
    for (d2aPinClass* pinClass : {AnyPin, SensorPinOut, OutputPinIn, OutputPinOut, FunctionPinIn, FunctionPinOut,
                                  NetworkPinIn, NetworkPinOut, ZoWirePin, WaterPin, ElectricPin})
        pins.push_back(new ZoPin(nullptr, "p", pinClass, 0, 0));
    return pins;
}

void BM_MayConnectToAllPairs(benchmark::State& state)
{
    const std::vector<d2aSmrtPtr<ZoPin>> pins = OnePinPerClass();
    // Read after the pins are made, so that their own allocations stay out of the count.
    const long long allocations = pelkobench::Allocations();
    for (auto _ : state)
        for (const auto& a : pins)
            for (const auto& b : pins)
                benchmark::DoNotOptimize(a->MayConnectTo(b.Get()));
    // Eleven classes give 121 ordered pairs, with both directions and each class against itself:
    // 1000 iterations are 121000 calls. The benchmark's own time is per iteration, so it stands
    // for 121 calls.
    const double calls = static_cast<double>(state.iterations()) * pins.size() * pins.size();
    state.counters["allocs_per_call"] = static_cast<double>(pelkobench::Allocations() - allocations) / calls;
    state.counters["calls"] = benchmark::Counter(calls, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MayConnectToAllPairs);

// The same pairs compared by address only: the floor of the loop.
void BM_BareLoopAllPairs(benchmark::State& state)
{
    const std::vector<d2aSmrtPtr<ZoPin>> pins = OnePinPerClass();
    for (auto _ : state)
        for (const auto& a : pins)
            for (const auto& b : pins)
                benchmark::DoNotOptimize(a->GetPinClass() == b->GetPinClass());
    const double calls = static_cast<double>(state.iterations()) * pins.size() * pins.size();
    state.counters["calls"] = benchmark::Counter(calls, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BareLoopAllPairs);

} // namespace
