// An element chosen in the library comes into the drawing with the mouse:
// centred on it, owned by the drawing's controller, one undo step.
#include "editing/ZoMasterTools/ZoPlaceElement.h"
#include "ProgramCanvas.h"
#include "Rgl500/FunkMeldung.h"
#include "Rgl500/RGL500.h"
#include "editing/ZoMasterTools/ZoDragMultiNewTool.h"
#include "editing/ZoMasterTools/ZoMaster12.h"

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCameleon.h>
#include <derav2a/canvas/d2aCameleonInst.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aDrawingId.h>
#include <derav2a/canvas/d2aRect.h>
#include <derav2a/canvas/src/drawing/d2aCanvasMenuIds.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <wx/image.h>

namespace
{

using ZoPlaceElementTest = editingtest::ProgramCanvas;

} // namespace

// Drives ZoPlaceElement with simulated mouse input: it puts ZoDragMultiNewTool in front of the
// installed ZoMaster12, moves carry the element, and the click drops it and brings ZoMaster12 back
// to the front. ZoMaster12 has to be installed before anything is placed. The tests check the
// result by position, by undo steps, by the pixels in the drawing buffer and by the lists of the
// controller. ZoPlacedObjects is also called directly, as it decides which objects of an element
// may enter a drawing.
TEST_F(ZoPlaceElementTest, ALibraryElementIsPlacedCentredOnTheMouse)
{
    ZoMaster12::InstallForView(Contr());
    d2aSmrtPtr<r700FunkVergleich> block = Comparison(0, 0);
    // Taken before the drag moves the block; later its width alone is compared.
    const d2aBoundingBox box = block->GetBbox();
    const std::size_t steps = Steps();
    ASSERT_TRUE(ZoPlaceElement(Contr(), block.Get()));
    EXPECT_TRUE(wxDynamicCast(Contr()->GetFirstTool(), ZoDragMultiNewTool));
    // The block belongs to the controller while it is still being dragged, before any click.
    EXPECT_EQ(block->GetRegler(), &Rgl());
    Kit().Move(6000, 4000);
    Kit().Click(6000, 4000);
    // One live block in all: the drag leaves no second copy beside the dropped one.
    ASSERT_EQ(Live<r700FunkVergleich>().size(), 1u);
    r700FunkVergleich* placed = Live<r700FunkVergleich>().front();
    EXPECT_EQ(placed->GetRegler(), &Rgl());
    const d2aBoundingBox at = placed->GetBbox();
    // The middle is the minimum plus half the size: a block 2000 wide would have to start at 5000.
    EXPECT_NEAR(at.GetMinX() + at.GetWidth() / 2, 6000, 1e-6);
    EXPECT_NEAR(at.GetMinY() + at.GetHeight() / 2, 4000, 1e-6);
    EXPECT_NEAR(at.GetWidth(), box.GetWidth(), 1e-6);
    EXPECT_EQ(Steps(), steps + 1);
    EXPECT_TRUE(wxDynamicCast(Contr()->GetFirstTool(), ZoMaster12));
}

// Zoomed in twice as from the tool bar, in a view kept inside its scroll
// area as a project view is: the element placed is drawn where it lies, as
// a full redraw draws it.
TEST_F(ZoPlaceElementTest, AnElementPlacedAfterZoomingIsDrawnWhereItLies)
{
    ZoMaster12::InstallForView(Contr());
    // Makes the test's view the active one for the zoom commands; it is cleared again below so
    // that the global does not outlast the view.
    d2aCanvasGlobals->SetActiveDrawingPart(Kit().Part());
    d2aCanvas* canvas = Kit().Canvas();
    canvas->SetLimitToScrollMaximum(true);
    canvas->SetScrollMaximum(-1000, -1000, 60000, 40000);
    canvas->SetMappingWidthHeight(-1000, -1000, 61000, 41000);
    Processor()->SetZoomFactor(2);
    for (int i = 0; i < 2; ++i) {
        wxCommandEvent zoom(wxEVT_MENU, CmdMenu_ZoomIn2CondSelected().GetId());
        Processor()->ProcessEvent(zoom);
        // Lets the view settle after each zoom step before the next one, and before the visible
        // area is read.
        Kit().Idle();
    }
    d2aDrawer2D* drawer = Kit().Part()->GetDrawer2D();
    // Read after zooming, because the target is the middle of what is visible now, wherever the
    // scroll limits have put the view.
    const d2aBoundingBox visible = drawer->GetVisibleBbox();
    const double x = (visible.GetMinX() + visible.GetMaxX()) / 2,
                 y = (visible.GetMinY() + visible.GetMaxY()) / 2;
    ASSERT_TRUE(ZoPlaceElement(Contr(), Comparison(0, 0).Get()));
    // A first stop away from the target, drawn by the idle call that follows, so that traces left
    // there or a wrong offset would show in the comparison.
    Kit().Move(x - 3000, y - 2000);
    Kit().Idle();
    Kit().Move(x, y);
    Kit().Click(x, y);
    Kit().Idle();
    d2aCanvasGlobals->SetActiveDrawingPart(nullptr);
    ASSERT_EQ(Live<r700FunkVergleich>().size(), 1u);

    // A copy of the buffer as the drag and the drop left it; the full redraw below does not change
    // it.
    const wxImage shown = drawer->GetBuffer().ConvertToImage();
    const d2aBoundingBox box = Live<r700FunkVergleich>().front()->GetBbox();
    const wxPoint from = Kit().ToPixel(box.GetMinX(), box.GetMinY());
    const wxPoint to = Kit().ToPixel(box.GetMaxX(), box.GetMaxY());
    // Cut to the image, since reading a pixel outside it is not allowed.
    const wxRect area = wxRect(from, to).Intersect(wxRect(shown.GetSize()));
    // Counts pixels whose red and green add up to less than 400: white with 510 is left out, black
    // with 0 counts, and so does pure blue.
    int inked = 0;
    for (int py = area.GetTop(); py <= area.GetBottom(); ++py)
        for (int px = area.GetLeft(); px <= area.GetRight(); ++px)
            if (shown.GetRed(px, py) + shown.GetGreen(px, py) < 400)
                ++inked;
    // Guards the comparison below, which two equally blank images would also pass.
    EXPECT_GT(inked, 100) << "nothing drawn where the block lies";
    Kit().Part()->Update(d2aUPD_ALL | d2aUPD_AREAS);
    const wxImage full = drawer->GetBuffer().ConvertToImage();
    ASSERT_EQ(full.GetSize(), shown.GetSize());
    // An image holds three bytes for each pixel, 720000 for 600 by 400. The sizes were compared
    // first, so both buffers are this long.
    EXPECT_TRUE(std::equal(shown.GetData(), shown.GetData() + 3 * shown.GetWidth() * shown.GetHeight(),
                           full.GetData()))
        << "the placed block is drawn elsewhere than a full redraw draws it";
}

// The same saved group is offered to a controller's program and to an outside drawing, and the
// outcome depends on the target.
TEST_F(ZoPlaceElementTest, ASavedGroupComesWholeIntoTheOutsideWorldOnly)
{
    ZoMaster12::InstallForView(Contr());
    d2aSmrtPtr<d2aCameleon> saved = new d2aCameleon("saved");
    saved->SetTemplate(true);
    d2aDiagram* diagram = saved->GetDiagram(true);
    auto* rect = new d2aRect(0, 0, 400, 200);
    diagram->GetDrawing()->Append(rect);
    d2aSmrtPtr<d2aCameleonInst> element = new d2aCameleonInst(0, 0, diagram);
    // Into a controller's program nothing of it is placed: it holds no
    // controller.
    ZoPlacement objects;
    // The same ZoPlacement is passed again further down, where a size of 1 shows that nothing from
    // this refused call remains in it.
    EXPECT_FALSE(ZoPlacedObjects(*Rgl().GetDrawing(), *element, objects));
    EXPECT_FALSE(ZoPlaceElement(Contr(), element.Get()));
    EXPECT_TRUE(wxDynamicCast(Contr()->GetFirstTool(), ZoMaster12));
    // The outside world takes the objects of its diagram, not the instance.
    d2aSmrtPtr<d2aDrawing> outside = new d2aDrawing;
    // Nothing else is set on this drawing, so its id is what makes it the outside world.
    outside->SetDrawingId(d2aDrawingId_physical());
    ASSERT_TRUE(ZoPlacedObjects(*outside, *element, objects));
    ASSERT_EQ(objects.objects.size(), 1u);
    EXPECT_EQ(objects.objects.front().Get(), rect);
    // No controller's program is merged here, so there is no source.
    EXPECT_FALSE(objects.source);
    // Any other element is placed itself.
    d2aSmrtPtr<r700FunkVergleich> block = Comparison(0, 0);
    ZoPlacement plain;
    ASSERT_TRUE(ZoPlacedObjects(*outside, *block, plain));
    EXPECT_EQ(plain.objects.front().Get(), block.Get());
}

// An RGL500 program takes a placed message into its message list and any
// other block into its function list; undo takes it out again.
TEST(ZoPlaceElementRgl500, AMessageJoinsTheMessageListAndABlockTheFunctionList)
{
    r500RegistriereFunktionen();
    const struct {
        const char* what;
        bool meldung;
    } cases[] = {{"message", true}, {"block", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Controller, canvas and tools are made anew for each case, so one case cannot disturb the
        // counts of the other.
        d2aSmrtPtr<RGL500> rgl = new RGL500(0, 0, "RGL500", true);
        canvastest::CanvasGestureKit kit(canvastest::CanvasGestureKit::Options{false, wxSize(600, 400)});
        kit.Canvas()->SetDrawing(rgl->GetDrawing());
        // With 20 units to a pixel, the 600 by 400 canvas shows 12000 by 8000 units, which puts
        // the click at (6000, 4000) in its middle.
        kit.Canvas()->SetMappingUpp(0, 0, 20, 20);
        d2aSmrtPtr<d2aStToolContr> contr = new d2aStToolContr(kit.Part());
        ZoMaster12::InstallForView(contr.Get());
        d2aSmrtPtr<r500Funktion> block = c.meldung ? static_cast<r500Funktion*>(new r500FunkMeldung(true))
                                                   : r500Funktion::ErzeugeFunktion(r500FunkTyp(11), true);
        ASSERT_TRUE(block);
        // Both counts are kept because the other list must stay as it was: a message gives melds +
        // 1 and funks + 0, a block the reverse.
        const int melds = rgl->m_Meldungen.GetAnz(), funks = rgl->m_Funktionen.GetAnz();
        ASSERT_TRUE(ZoPlaceElement(contr.Get(), block.Get()));
        kit.Move(6000, 4000);
        kit.Click(6000, 4000);
        EXPECT_EQ(rgl->m_Meldungen.GetAnz(), melds + (c.meldung ? 1 : 0));
        EXPECT_EQ(rgl->m_Funktionen.GetAnz(), funks + (c.meldung ? 0 : 1));
        d2aCanvasCommandProcessor* processor = rgl->GetDrawing()->GetCanvasCommandProcessor();
        processor->Undo();
        EXPECT_EQ(rgl->m_Meldungen.GetAnz(), melds);
        EXPECT_EQ(rgl->m_Funktionen.GetAnz(), funks);
        // Tools and commands are cleared while the canvas and the drawing they work on still
        // exist.
        contr->StopAllTools(true);
        processor->ClearCommands();
    }
}
