// The view's master tool over a program drawing of 1,000 comparison blocks
// and 2,000 wires: the hover decision of one mouse move against one bare
// hit test of the drawing at the same point (goal: under 3 times, with the
// allocations per move not growing with the drawing), and dropping a paste
// of 50 blocks with 100 wires against deep-cloning the same objects (goal:
// under 5 times). The drop is given with the redraw of the view on the next
// idle pass (ratio) and up to the release of the button alone
// (ratio_no_redraw). Needs a display: run under xvfb-run -a.
#include "BenchSupport.h"
#include "Rgl700/FunkVergleich/FunkVergleich.h"
#include "Rgl700/controller/RGL700.h"
#include "Rgl700/elements/ZocoModul.h"
#include "editing/ZoMasterTools/ZoDragMultiNewTool.h"
#include "editing/ZoMasterTools/ZoMaster12.h"
#include "model/ZoConnectionRules.h"
#include "model/ZoPin.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aWirePolylineL.h>
#include <derav2a/canvas/src/canvas/d2aCanvas.h>
#include <derav2a/canvas/src/drawing/d2aCanvasCommandProcessor.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/canvas/src/sttool/d2aStToolContr.h>
#include <derav2a/general/d2aRefMap.h>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>

#include <chrono>

namespace
{

using MasterClock = std::chrono::steady_clock;

constexpr double MasterUnitsPerPixel = 20;

// A wire from pin to pin, joined to both.
d2aSmrtPtr<d2aWirePolylineL> MasterWire(d2aPin* from, d2aPin* to)
{
    d2aSmrtPtr<d2aWirePolylineL> wire = new d2aWirePolylineL;
    wire->SetWireBeginPinClass(ZoWirePin);
    wire->SetWireEndPinClass(ZoWirePin);
    const wxPoint2DDouble a = from->GetAbsXY();
    const wxPoint2DDouble b = to->GetAbsXY();
    wire->AddPoint(a.m_x, a.m_y);
    wire->AddPoint(b.m_x, b.m_y);
    wire->AddPin("begin", a.m_x, a.m_y, 0, ZoWirePin);
    wire->AddPin("end", b.m_x, b.m_y, 0, ZoWirePin);
    from->ConnectTo(wire->FindBeginPin());
    to->ConnectTo(wire->FindEndPin());
    return wire;
}

// Blocks in a grid, each output wired to the first two inputs of the next
// two blocks: as many wires as twice the blocks, less the last two.
std::vector<d2aCanvasObjectPtr> MasterBlocksAndWires(Regler* regler, int blocks)
{
    std::vector<d2aCanvasObjectPtr> objects;
    std::vector<r700FunkVergleich*> made;
    for (int i = 0; i < blocks; ++i) {
        d2aSmrtPtr<r700FunkVergleich> block = new r700FunkVergleich(true);
        block->SetRegler(regler);
        block->SetPosXY(9000.0 * (i % 40), 6000.0 * (i / 40));
        block->Update(d2aCanvasObject::UpdateAll);
        made.push_back(block.Get());
        objects.push_back(block.Get());
    }
    for (int i = 0; i < blocks; ++i)
        for (int k = 1; k <= 2 && i + k < blocks; ++k) {
            const auto& inputs = made[i + k]->GetFipDatas();
            if (inputs.size() >= 2)
                objects.push_back(
                    MasterWire(made[i]->GetFopDatas().front().m_Pin, inputs[k - 1].m_Pin).Get());
        }
    return objects;
}

struct MasterPage {
    d2aSmrtPtr<RGL700> regler;
    wxFrame* frame;
    d2aCanvas* canvas;
    d2aSmrtPtr<d2aStToolContr> contr;
    d2aSmrtPtr<ZoMaster12> master;

    explicit MasterPage(int blocks)
    {
        ZoInitConnectionRules();
        regler = static_cast<RGL700*>(RGL700().CreateNewObject());
        for (const d2aCanvasObjectPtr& object : MasterBlocksAndWires(regler.Get(), blocks))
            regler->GetDrawing()->GetRootObject()->Append(object.Get());
        frame = new wxFrame(nullptr, wxID_ANY, "bench");
        frame->SetClientSize(800, 600);
        canvas = new d2aCanvas(frame, wxID_ANY, wxDefaultPosition, wxSize(800, 600));
        // The drawer as the program's views set it up: texts up to 100
        // pixels high are drawn from glyphs of their own size.
        d2aDrawer2D* drawer = canvas->GetDrawingPart()->GetDrawer2D();
        drawer->SetSplineAberration(1000.0);
        drawer->SetFontHeightThreshold(100);
        frame->Show();
        for (int i = 0; i < 5 && canvas->GetClientSize() != wxSize(800, 600); ++i)
            wxYield();
        canvas->SetDrawing(regler->GetDrawing());
        canvas->SetMappingUpp(0, 0, MasterUnitsPerPixel, MasterUnitsPerPixel);
        contr = new d2aStToolContr(canvas->GetDrawingPart());
        master = ZoMaster12::InstallForView(contr.Get());
        Idle();
    }
    ~MasterPage()
    {
        contr->StopAllTools(true);
        regler->GetDrawing()->GetCanvasCommandProcessor()->ClearCommands();
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
    }
    void Send(wxEvent& event)
    {
        event.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(event);
    }
    void Mouse(wxEventType type, const wxPoint& at)
    {
        wxMouseEvent event(type);
        event.SetPosition(at);
        Send(event);
    }
    void Idle()
    {
        wxIdleEvent idle;
        Send(idle);
    }
};

void BM_HoverHint(benchmark::State& state)
{
    if (!wxTheApp || !wxTheApp->IsGUI()) {
        state.SkipWithError("needs a display");
        return;
    }
    MasterPage page(static_cast<int>(state.range(0)));
    d2aDrawingPart* part = page.canvas->GetDrawingPart();
    // Over the body of the first block and beside its output pin, in turn.
    const wxPoint points[] = {part->WorldToDevice(4000, 1200), part->WorldToDevice(300, 1500)};
    double hoverNs = 0;
    double hitNs = 0;
    long long allocs = 0;
    long long hitAllocs = 0;
    int n = 0;
    for (auto _ : state) {
        const wxPoint at = points[n++ % 2];
        const long long before = pelkobench::Allocations();
        auto start = MasterClock::now();
        page.Mouse(wxEVT_MOTION, at);
        hoverNs += std::chrono::duration<double, std::nano>(MasterClock::now() - start).count();
        allocs += pelkobench::Allocations() - before;

        const wxPoint2DDouble world = part->DeviceToWorld(at.x, at.y);
        const long long hitBefore = pelkobench::Allocations();
        start = MasterClock::now();
        d2aHitEvent hit(world.m_x, world.m_y);
        hit.recordNested = true;
        benchmark::DoNotOptimize(part->IsHitWorld(hit));
        hitNs += std::chrono::duration<double, std::nano>(MasterClock::now() - start).count();
        hitAllocs += pelkobench::Allocations() - hitBefore;
    }
    state.counters["hover_ns"] = hoverNs / n;
    state.counters["hit_ns"] = hitNs / n;
    state.counters["ratio"] = hitNs > 0 ? hoverNs / hitNs : 0;
    state.counters["allocs_per_move"] = static_cast<double>(allocs) / n;
    state.counters["hit_allocs"] = static_cast<double>(hitAllocs) / n;
}

void BM_DropPaste(benchmark::State& state)
{
    if (!wxTheApp || !wxTheApp->IsGUI()) {
        state.SkipWithError("needs a display");
        return;
    }
    MasterPage page(0);
    d2aCanvasObjectList templates;
    for (const d2aCanvasObjectPtr& object : MasterBlocksAndWires(page.regler.Get(), 50))
        templates.push_back(object);
    d2aCanvasCommandProcessor* processor = page.regler->GetDrawing()->GetCanvasCommandProcessor();
    const wxPoint at = page.canvas->GetDrawingPart()->WorldToDevice(1000, 1000);
    double dropNs = 0;
    double redrawNs = 0;
    double cloneNs = 0;
    int n = 0;
    for (auto _ : state) {
        ++n;
        auto start = MasterClock::now();
        auto* tool = new ZoDragMultiNewTool(page.contr.Get(), templates, page.regler.Get());
        tool->SetConnectAfterDrop(false);
        tool->SetOneShot();
        page.contr->PushTool(tool);
        tool->OpenCommandGroupNamed("paste objects and merge IOs");
        page.Mouse(wxEVT_MOTION, at);
        page.Mouse(wxEVT_LEFT_DOWN, at);
        page.Mouse(wxEVT_LEFT_UP, at);
        const auto dropped = MasterClock::now();
        page.Idle();
        const auto redrawn = MasterClock::now();
        dropNs += std::chrono::duration<double, std::nano>(dropped - start).count();
        redrawNs += std::chrono::duration<double, std::nano>(redrawn - dropped).count();

        start = MasterClock::now();
        d2aSmrtPtr<d2aRefMap> refs = new d2aRefMap;
        d2aCanvasObjectList clones;
        for (const d2aCanvasObjectPtr& object : templates)
            clones.push_back(wxDynamicCast(object->Clone(clone_deep, refs.Get()), d2aCanvasObject));
        refs->LinkReferences(true);
        cloneNs += std::chrono::duration<double, std::nano>(MasterClock::now() - start).count();

        state.PauseTiming();
        processor->Undo();
        processor->ClearCommands();
        state.ResumeTiming();
    }
    state.counters["drop_ns"] = (dropNs + redrawNs) / n;
    state.counters["redraw_ns"] = redrawNs / n;
    state.counters["clone_ns"] = cloneNs / n;
    state.counters["ratio"] = cloneNs > 0 ? (dropNs + redrawNs) / cloneNs : 0;
    state.counters["ratio_no_redraw"] = cloneNs > 0 ? dropNs / cloneNs : 0;
}

} // namespace

BENCHMARK(BM_HoverHint)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DropPaste)->Unit(benchmark::kMillisecond);
