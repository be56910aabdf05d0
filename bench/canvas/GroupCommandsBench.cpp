// Rotating the selected half of 2n rectangles by 90 degrees about each box
// centre (no wires): Do, Undo and Redo against a bare loop that turns the
// same matrices about the same centres (goal: Do within 10 times, Undo and
// Redo within 3 times, allocations per object the same at 100 and 1,000).
// The points-at-distance group operation over 100 polygons of 10,000
// vertices against bare ConvertToEquidistant on the same lists (goal:
// within 1.5 times).
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/drawing/d2aGroupABCommand.h>
#include <derav2a/canvas/src/drawing/d2aTransformCommands.h>

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace
{

using TurnClock = std::chrono::steady_clock;

// Measures two canvas commands against bare loops doing the core of the same work, and reports the
// quotient of the summed times. The rotation part keeps one scene for the command and a twin for
// the bare loop; the points-at-distance part uses a single scene, undoing the command before the
// bare loop reads the polygons. Clock readings are taken by hand round the command alone, so
// preparing a phase and restoring the scene stay out of the reported time. Every iteration must
// therefore leave the command's scene as it found it.
double TurnSeconds(TurnClock::time_point from, TurnClock::time_point to)
{
    // In seconds, the unit SetIterationTime expects.
    return std::chrono::duration<double>(to - from).count();
}

// 2n rectangles in a row, every second one selected, boxes up to date.
struct TurnScene {
    d2aSmrtPtr<d2aDrawing> drawing{new d2aDrawing};

    explicit TurnScene(int selected)
    {
        for (int n = 0; n < 2 * selected; ++n) {
            auto* rect = new d2aRect(20.0 * n, 0, 10, 5);
            drawing->Append(rect);
            rect->SetSelected(n % 2 == 0);
        }
        drawing->UpdatePendingObjects();
    }
    d2aCanvasObject* Parent() const { return drawing->GetRootObject(); }
    d2aCanvasCommandProcessor* Processor() const { return drawing->GetCanvasCommandProcessor(); }
    d2aCommand* Turn() const
    {
        return new d2aCommand_RotateMask(Parent(), 90.0, 1, d2aCanvasOFlags::Selected);
    }
};

// What the command does to the matrices, without recording or grouping.
void BareTurn(d2aCanvasObject& parent)
{
    for (const d2aCanvasObjectPtr& child : *parent.GetChildObjectList()) {
        if (!child->GetSelected())
            continue;
        // The centre comes from the box, so the box must be current before each pass. Nothing
        // turns these rectangles back: every pass adds another 90 degrees, but about their own
        // centres, so they stay in place and the work per pass stays the same.
        const wxPoint2DDouble centre = child->GetBbox().GetCentre();
        d2aAffineMatrix matrix = child->GetTransformMatrix();
        matrix.Rotate(90.0, centre.m_x, centre.m_y);
        child->SetTransformMatrix(matrix);
    }
}

enum class TurnPhase { Do, Undo, Redo };

// Brings the scene to the state the phase needs, times one step, then restores it. Do starts from
// the unturned scene; Undo needs a submitted turn first; Redo needs one submitted and undone. Do
// and Redo end turned and are undone afterwards, while Undo already ends unturned.
void RunTurn(benchmark::State& state, TurnPhase phase)
{
    const int selected = int(state.range(0));
    TurnScene scene(selected);
    TurnScene bare(selected);
    double commandTime = 0;
    double bareTime = 0;
    long long allocs = 0;
    for (auto _ : state) {
        if (phase != TurnPhase::Do)
            scene.Processor()->Submit(scene.Turn());
        if (phase == TurnPhase::Redo)
            scene.Processor()->Undo();
        // Allocations are read outside the two clock readings, so reading them is not timed. For
        // Do the count includes creating the command itself.
        const long long a0 = pelkobench::Allocations();
        const TurnClock::time_point t0 = TurnClock::now();
        switch (phase) {
        case TurnPhase::Do:
            scene.Processor()->Submit(scene.Turn());
            break;
        case TurnPhase::Undo:
            scene.Processor()->Undo();
            break;
        case TurnPhase::Redo:
            scene.Processor()->Redo();
            break;
        }
        const TurnClock::time_point t1 = TurnClock::now();
        allocs += pelkobench::Allocations() - a0;
        state.SetIterationTime(TurnSeconds(t0, t1));
        commandTime += TurnSeconds(t0, t1);
        // Back to where it started, untimed.
        if (phase != TurnPhase::Undo)
            scene.Processor()->Undo();
        // Handles pending objects now, so that this work does not fall into the next timed step.
        scene.drawing->UpdatePendingObjects();

        const TurnClock::time_point b0 = TurnClock::now();
        BareTurn(*bare.Parent());
        bareTime += TurnSeconds(b0, TurnClock::now());
        bare.drawing->UpdatePendingObjects();
    }
    state.counters["ratio_to_bare"] = commandTime / bareTime;
    // For example, 20,000 allocations over 10 iterations with 100 selected would give 20 per
    // object.
    state.counters["allocs_per_object"] = double(allocs) / double(state.iterations()) / selected;
}

void BM_RotateDo(benchmark::State& state)
{
    RunTurn(state, TurnPhase::Do);
}
void BM_RotateUndo(benchmark::State& state)
{
    RunTurn(state, TurnPhase::Undo);
}
void BM_RotateRedo(benchmark::State& state)
{
    RunTurn(state, TurnPhase::Redo);
}
BENCHMARK(BM_RotateDo)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RotateUndo)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RotateRedo)->Arg(100)->Arg(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// 100 polygons of 10,000 vertices on circles, on layer 1.
struct OutlineScene {
    d2aSmrtPtr<d2aDrawing> drawing{new d2aDrawing};

    OutlineScene()
    {
        // The centres lie 2,500 apart and the radius is 1,000, so neighbouring outlines stay 500
        // clear of each other. Each outline is about 6,283 long with edges of about 0.63, so a
        // spacing of 10 leaves roughly 628 points of the 10,000.
        for (int n = 0; n < 100; ++n) {
            auto* vertices = new d2aVertexList();
            for (int i = 0; i < 10000; ++i) {
                const double a = 2 * M_PI * i / 10000;
                vertices->AddPoint(2500.0 * n + 1000 * std::cos(a), 1000 * std::sin(a));
            }
            auto* polygon = new d2aPolygonL(vertices);
            polygon->SetLayer(1);
            drawing->Append(polygon);
        }
        d2aHabitat* habitat = drawing->GetHabitat();
        habitat->GetGroupALayers() = {1};
        habitat->SetTarget(2);
        // Must match the 10 given to ConvertToEquidistant in the bare loop, or the ratio compares
        // different amounts of work.
        habitat->SetPointDistance(d2aUnitValue(10));
    }
    // The layer list belongs to the habitat and is changed through a reference. This body runs
    // before the drawing member is destroyed, so the habitat can still be reached through it.
    ~OutlineScene() { drawing->GetHabitat()->GetGroupALayers().clear(); }
};

void BM_GroupABPointsAtDistance(benchmark::State& state)
{
    OutlineScene scene;
    d2aCanvasCommandProcessor* processor = scene.drawing->GetCanvasCommandProcessor();
    double commandTime = 0;
    double bareTime = 0;
    for (auto _ : state) {
        d2aCommand_GroupAB::Args args;
        args.operation = d2aCommand_GroupAB::PointsAtDistance;
        const TurnClock::time_point t0 = TurnClock::now();
        processor->Submit(new d2aCommand_GroupAB(scene.drawing->GetRootObject(), args));
        const TurnClock::time_point t1 = TurnClock::now();
        state.SetIterationTime(TurnSeconds(t0, t1));
        commandTime += TurnSeconds(t0, t1);
        processor->Undo();

        const TurnClock::time_point b0 = TurnClock::now();
        for (const d2aCanvasObjectPtr& child : *scene.drawing->GetRootObject()->GetChildObjectList()) {
            const auto* polygon = wxDynamicCast(child.Get(), d2aPolygonL);
            if (!polygon || polygon->GetRelease())
                continue;
            // The spaced list is freed at the end of each pass, so the bare time includes building
            // and destroying it.
            const std::unique_ptr<d2aVertexList> spaced(
                polygon->GetSegments()->ConvertToEquidistant(10, true, false, true));
            benchmark::DoNotOptimize(spaced.get());
        }
        bareTime += TurnSeconds(b0, TurnClock::now());
    }
    state.counters["ratio_to_bare"] = commandTime / bareTime;
}
BENCHMARK(BM_GroupABPointsAtDistance)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
