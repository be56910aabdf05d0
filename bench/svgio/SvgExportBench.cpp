// SVG export of 10,000 mixed shapes against writing the same drawing as
// CVG, in the same iteration.
#include <derav2a/aggdrawer/d2aAggDrawer.h>
#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aCircle.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/d2aText.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/svgio/d2aIOHandlerSVGOut.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

namespace
{

using Clock = std::chrono::steady_clock;

// Places the shapes on a grid of 100 per row, 10 apart, and changes the kind with n % 5. For n =
// 1234 that is a text at x 340, y 120.
void AddMixedShapes(d2aCanvasObject* root, int count)
{
    for (int n = 0; n < count; ++n) {
        const double x = n % 100 * 10, y = n / 100 * 10;
        d2aCanvasObject* shape = nullptr;
        switch (n % 5) {
        case 0:
            shape = new d2aRect(x, y, 8, 4);
            break;
        case 1:
            shape = new d2aCircle(x, y, 3);
            break;
        case 2:
            shape = new d2aArc(x, y, 4, 0, 120);
            break;
        // Six points in a zigzag, (0,0), (1,3), (2,0) up to (5,3), given around the shape's own
        // origin. SetPosXY then moves the polygon to its place on the grid.
        case 3: {
            auto* points = new d2aVertexList;
            for (int k = 0; k < 6; ++k)
                points->AddPoint(k, k % 2 * 3);
            shape = new d2aPolygonL(points);
            shape->SetPosXY(x, y);
            break;
        }
        default:
            shape = new d2aText("T", x, y,
                                d2aFont(3, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
            break;
        }
        // The remainder keeps the red part within 0 to 254, which fits a colour byte, and gives
        // neighbouring shapes different fills.
        shape->SetFill(d2aFill(wxColour(n % 255, 100, 50), d2aFILL_SOLID));
        shape->SetStroke(d2aStroke(*wxBLACK, 0.5, d2aSTROKE_SOLID));
        root->Append(shape);
    }
}

void BM_SvgExportAgainstCvg(benchmark::State& state)
{
    const d2aSmrtPtr<d2aCanvasDocument> document(new d2aCanvasDocument);
    d2aCanvasObject* root = document->GetDrawing()->GetRootObject();
    AddMixedShapes(root, 10000);
    // Done before the loop, so that this update of 10,000 new shapes is in neither of the two
    // times.
    root->Update(d2aCanvasObject::UpdateAll);
    auto* drawer = new d2aAggDrawer(1000, 1000);
    // The grid's positions run from 0 to 990 in both directions, within the 1000 by 1000 of drawer
    // and part.
    drawer->SetMappingUpp(0, 0, 1, 1);
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(1000, 1000, drawer);
    part->SetShowObject(root);
    double svgTime = 0, cvgTime = 0;
    size_t svgBytes = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::ostringstream svg;
        {
            d2aIOHandlerSVGOut writer;
            // The SVG writer works through an iterator on the part, while the CVG save needs the
            // document alone. The writer gets the address of ic, which must therefore live until
            // Save returns.
            d2aIterC ic(part.Get());
            writer.SetIterC(&ic);
            writer.Save(svg, document.Get());
        }
        // The block has closed by now, so ending the writer and the iterator counts as SVG time.
        const auto t1 = Clock::now();
        std::ostringstream cvg;
        document->SaveToStream(cvg, nullptr);
        const auto t2 = Clock::now();
        svgTime += std::chrono::duration<double>(t1 - t0).count();
        cvgTime += std::chrono::duration<double>(t2 - t1).count();
        // str() copies the whole text, so it is called after the last clock reading.
        svgBytes = svg.str().size();
        benchmark::DoNotOptimize(cvg.str().size());
    }
    // Above 1 means SVG is slower: 0.6 s against 0.4 s gives 1.5.
    state.counters["ratio_to_cvg"] = svgTime / cvgTime;
    state.counters["svg_bytes"] = double(svgBytes);
    // Lets go of the root before the locals end, the part first and the document last.
    part->SetShowObject(nullptr);
}
BENCHMARK(BM_SvgExportAgainstCvg)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
