// Opening a canvas document of 1,000 instances of 10 cameleons (diagrams of
// three ports), against a bare expat parse of the same bytes, and an update
// pass over those instances with nothing changed, against the same pass
// over plain groups of equal size.
#include "BenchSupport.h"

#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aPinClass.h>
#include <derav2a/canvas/d2aPort.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/editor/d2aCanvasDocument.h>

#include <benchmark/benchmark.h>
#include <expat.h>

#include <chrono>
#include <sstream>

namespace
{

constexpr int Cameleons = 10;
constexpr int Instances = 1000;

d2aSmrtPtr<d2aCanvasDocument> MakeDocument()
{
    d2aSmrtPtr<d2aCanvasDocument> document = new d2aCanvasDocument;
    std::vector<d2aDiagram*> diagrams;
    for (int c = 0; c < Cameleons; ++c) {
        auto* cameleon = new d2aCameleon(wxString::Format("cam%d", c));
        document->GetDrawing()->Append(cameleon);
        d2aDiagram* diagram = cameleon->GetDiagram(true);
        diagram->GetDrawing()->Append(new d2aRect(0, 0, 30, 10));
        for (int p = 0; p < 3; ++p)
            diagram->GetDrawing()->Append(
                new d2aPort(nullptr, 0, 3 * p, wxString(), d2aPinClass::Standard, d2aPinClass::Standard));
        diagrams.push_back(diagram);
    }
    for (int i = 0; i < Instances; ++i)
        document->GetDrawing()->Append(
            new d2aCameleonInst(40 * (i % 40), 20 * (i / 40), diagrams[size_t(i % Cameleons)]));
    return document;
}

const std::string& DocumentBytes()
{
    static const std::string bytes = [] {
        d2aSmrtPtr<d2aCanvasDocument> document = MakeDocument();
        std::ostringstream out;
        document->SaveToStream(out, nullptr);
        d2aCameleon::SetCameleonRoot(nullptr);
        return out.str();
    }();
    return bytes;
}

void Open(const std::string& bytes)
{
    d2aSmrtPtr<d2aCanvasDocument> document = new d2aCanvasDocument;
    std::istringstream in(bytes);
    document->LoadFromStream(in, nullptr);
    benchmark::DoNotOptimize(document->GetLastError());
}

void OnStart(void* count, const char*, const char**)
{
    ++*static_cast<size_t*>(count);
}
void OnEnd(void*, const char*) {}

size_t ParseBare(const std::string& bytes)
{
    XML_Parser parser = XML_ParserCreate(nullptr);
    size_t count = 0;
    XML_SetUserData(parser, &count);
    XML_SetElementHandler(parser, &OnStart, &OnEnd);
    XML_Parse(parser, bytes.data(), int(bytes.size()), XML_TRUE);
    XML_ParserFree(parser);
    return count;
}

// Our open over bare expat on the same bytes (goal: below 2), with the
// allocations per instance.
void BM_OpenCameleonDocumentOverExpat(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const std::string& bytes = DocumentBytes();
    Clock::duration ours{}, bare{};
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = pelkobench::Allocations();
        const auto t0 = Clock::now();
        Open(bytes);
        const auto t1 = Clock::now();
        allocations += pelkobench::Allocations() - before;
        benchmark::DoNotOptimize(ParseBare(bytes));
        ours += t1 - t0;
        bare += Clock::now() - t1;
    }
    state.counters["ratio"] = double(ours.count()) / double(bare.count());
    state.counters["allocs/instance"] = double(allocations) / double(state.iterations()) / Instances;
    state.counters["MB"] = double(bytes.size()) / 1e6;
}
BENCHMARK(BM_OpenCameleonDocumentOverExpat)->Unit(benchmark::kMillisecond);

// Groups of the size of an instance: the same number of children (three
// pins' worth of plain objects) under a plain canvas object.
d2aSmrtPtr<d2aDrawing> MakeGroups()
{
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing;
    for (int i = 0; i < Instances; ++i) {
        auto* group = new d2aCanvasObject(40 * (i % 40), 20 * (i / 40));
        for (int p = 0; p < 3; ++p)
            group->Append(new d2aRect(0, 3 * p, 1, 1));
        drawing->Append(group);
    }
    return drawing;
}

// An update pass with nothing changed over the instances, over the same
// pass over plain groups (goal: below 1.5, no allocation).
void BM_UpdatePassInstancesOverGroups(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    d2aSmrtPtr<d2aCanvasDocument> document = MakeDocument();
    d2aDrawing* instances = document->GetDrawing();
    d2aSmrtPtr<d2aDrawing> groups = MakeGroups();
    instances->GetRootObject()->Update(d2aCanvasObject::UpdateAll);
    groups->GetRootObject()->Update(d2aCanvasObject::UpdateAll);
    instances->UpdatePendingObjects();
    groups->UpdatePendingObjects();
    Clock::duration ours{}, plain{};
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = pelkobench::Allocations();
        const auto t0 = Clock::now();
        instances->PropagatePendingDependencies();
        benchmark::DoNotOptimize(instances->GetRootObject()->Update(d2aCanvasObject::UpdateAll));
        const auto t1 = Clock::now();
        allocations += pelkobench::Allocations() - before;
        groups->PropagatePendingDependencies();
        benchmark::DoNotOptimize(groups->GetRootObject()->Update(d2aCanvasObject::UpdateAll));
        ours += t1 - t0;
        plain += Clock::now() - t1;
    }
    state.counters["ratio"] = double(ours.count()) / double(plain.count());
    state.counters["allocs/pass"] = double(allocations) / double(state.iterations());
    d2aCameleon::SetCameleonRoot(nullptr);
}
BENCHMARK(BM_UpdatePassInstancesOverGroups)->Unit(benchmark::kMicrosecond);

} // namespace
