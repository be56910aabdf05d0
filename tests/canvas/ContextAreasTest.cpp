/*
 * Checks how canvas objects turn into areas and counts of a view: the pixel rectangles to redraw,
 * the clip status, the objects on each layer and the transforms that depend on the view. The
 * drawing parts are 100 x 100 pixels with a known scale, so the expected numbers can be worked out
 * by hand. The tests of pending areas first update the tree and clear the pending flags, then mark
 * single objects, because building the tree may leave marks of its own. AddPending then fills the
 * part's areas and layer counts.
 */
#include "../artbase/RecordingDrawer.h"
#include "CanvasTestObjects.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aCanvasObjectReference.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aWalkerFilter.h>
#include <derav2a/canvas/d2aWalkers.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

#include <string>

using canvastest::Box;
using C = d2aCanvasObject;

namespace
{

// A blind part of 100 x 100 pixels at scale pixels a world unit, the y axis
// up when asked.
d2aSmrtPtr<d2aDrawingPart> ScaledPart(double scale, bool yUp = false)
{
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(100, 100, new d2aBlindDrawer2D(100, 100));
    part->GetDrawer2D()->SetYaxis(yUp);
    // The mapping takes world units a pixel, so the scale goes in as its inverse: 2 pixels a unit
    // become 0.5.
    part->GetDrawer2D()->SetMappingUpp(0, 0, 1 / scale, 1 / scale);
    return part;
}

std::string ContextAreaText(const d2aDrawingPart& part)
{
    std::string text;
    for (const d2aUpdateArea& a : part.GetPendingAreas())
        text += std::to_string(a.x) + "," + std::to_string(a.y) + " " + std::to_string(a.width) + "x" +
                std::to_string(a.height) + ";";
    return text;
}

} // namespace

TEST(ContextAreas, AbsoluteAreaUnderAFlippedScaledMapping)
{
    d2aSmrtPtr<Box> box(new Box("b", 0, 0, 10, 10));
    d2aIterC ic(ScaledPart(2, true));
    const wxRect plain = box->GetAbsoluteArea(ic, 0);
    // 10 units at 2 pixels a unit are 20 pixels, and the rectangle takes one more on each axis.
    EXPECT_EQ(plain.width, 21);
    EXPECT_EQ(plain.height, 21);
    // A pixel stroke of 2 gives a pixel extension of 1.
    box->SetStroke(*wxBLACK, 2, d2aSTROKE_SOLID);
    box->Update(C::UpdateAll);
    ASSERT_EQ(box->GetPixelExtend(), 1);
    const wxRect wide = box->GetAbsoluteArea(ic, 2);
    // Each side grows by the pixel extension 1 and the 2 asked for, so the corner moves by 3 and
    // the size becomes 21 + 6 = 27.
    EXPECT_EQ(wide, wxRect(plain.x - 3, plain.y - 3, 27, 27));
}

TEST(ContextAreas, ClipStatusLooksOnlyWhenTheParentOverlaps)
{
    // A drawer that keeps its clip box.
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(100, 100, new pelkotest::RecordingDrawer(100, 100));
    part->GetDrawer2D()->SetMappingUpp(0, 0, 1, 1);
    d2aIterC ic(part.Get());
    ic.GetDrawer2D()->SetClippingRegionDev(0, 0, 100, 100);
    d2aSmrtPtr<Box> far(new Box("far", 200, 200, 10, 10));
    // The box at 200 lies outside the clip, yet INSIDE comes back unchanged: a parent fully inside
    // or outside settles the answer, and the box is compared with the clip only when the parent
    // overlaps.
    EXPECT_EQ(far->GetClipStatus(ic, d2aBBOX_INSIDE), d2aBBOX_INSIDE);
    EXPECT_EQ(far->GetClipStatus(ic, d2aBBOX_OUTSIDE), d2aBBOX_OUTSIDE);
    EXPECT_EQ(far->GetClipStatus(ic, d2aBBOX_OVERLAP), d2aBBOX_OUTSIDE);
    d2aSmrtPtr<Box> edge(new Box("edge", 95, 0, 10, 10));
    EXPECT_EQ(edge->GetClipStatus(ic, d2aBBOX_OVERLAP), d2aBBOX_OVERLAP);
    d2aSmrtPtr<Box> near(new Box("near", 85, 5, 10, 10));
    EXPECT_EQ(near->GetClipStatus(ic, d2aBBOX_OVERLAP), d2aBBOX_INSIDE);
    // A pixel stroke of 12 widens it by 6 pixels, over the edge.
    near->SetStroke(*wxBLACK, 12, d2aSTROKE_SOLID);
    near->Update(C::UpdateAll);
    // The box of 85 to 95 by 5 to 15 grows to 79 to 101 by -1 to 21 and so crosses the edges at
    // 100 and 0.
    EXPECT_EQ(near->GetClipStatus(ic, d2aBBOX_OVERLAP), d2aBBOX_OVERLAP);
}

TEST(ContextAreas, AddPendingCountsAndCollectsAreas)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    C* top = drawing->GetRootObject();
    auto* still = new Box("still", 0, 20, 10, 10);
    auto* moved = new Box("moved", 20, 20, 10, 10);
    auto* changed = new Box("changed", 40, 20, 10, 10);
    auto* gone = new Box("gone", 60, 20, 10, 10);
    for (C* box : {still, moved, changed, gone}) {
        top->Append(box);
        box->SetLayer(3);
    }
    gone->SetLayer(7);
    top->Update(C::UpdateAll);
    d2aWalker_ResetPendingFlags().Start(top, false);
    // Set after Update, so that the stored box differs from where the object now is, as it does
    // after a move.
    C::PropIdBoundingBox->SetValue(moved, d2aBoundingBox(10, 20, 15, 25));
    moved->SetPending(true);
    changed->SetPending(true);
    gone->SetPending(true);
    gone->SetRelease(true);

    d2aSmrtPtr<d2aDrawingPart> part = ScaledPart(1);
    d2aIterC ic(part.Get());
    ic.SetUpdateHint(0x200);
    top->AddPending(ic);
    EXPECT_EQ(part->GetLayerRenderInfo(3).objectCount, 3);
    // Released in a pass that drops them: not counted, area still added.
    EXPECT_EQ(part->GetLayerRenderInfo(7).objectCount, 0);
    EXPECT_EQ(drawing->GetLayerSetup()->GetLayerInfo(7)->GetObjectCount(), 1);
    // The old box stands for the moved object (widened by 2); the others
    // give their device rectangles widened by 2.
    EXPECT_EQ(ContextAreaText(*part), "8,18 9x9;38,18 15x15;58,18 15x15;");
}

TEST(ContextAreas, AddPendingReachesPinsOfNestedObjectsAndWhatReferencesShow)
{
    // Leaves take their place from their parent's level; a reference has no
    // children of its own and still passes the walk on to what it shows.
    d2aSmrtPtr<C> top(new C);
    auto* group = new C;
    group->SetPosXY(30, 0);
    auto* inner = new Box("inner", 0, 40, 10, 10);
    group->Append(inner);
    top->Append(group);
    d2aSmrtPtr<Box> shared(new Box("shared", 0, 0, 10, 10));
    top->Append(new d2aCanvasObjectReference(60, 70, shared.Get()));
    top->Update(C::UpdateAll);
    shared->Update(C::UpdateAll);
    d2aWalker_ResetPendingFlags().Start(top.Get(), false);
    inner->SetPending(true);
    shared->SetPending(true);

    d2aSmrtPtr<d2aDrawingPart> part = ScaledPart(1);
    d2aIterC ic(part.Get());
    top->AddPending(ic);
    // The inner box sits at (30, 0) + (0, 40) and the shared box at the reference's (60, 70); both
    // areas start 2 pixels earlier and measure 11 + 4.
    EXPECT_EQ(ContextAreaText(*part), "28,38 15x15;58,68 15x15;");
    // These are top, the group, inner, the reference and the shared box: what a reference shows is
    // counted too.
    EXPECT_EQ(part->GetLayerRenderInfo(0).objectCount, 5);
}

TEST(ContextAreas, PendingWalkOfAViewCountsEachObjectOnItsOwnLayerAndSetup)
{
    // Neighbours on one layer, one on another, and one of the same layer
    // number that belongs to no drawing: each counts in the view, and on
    // the layer of its drawing's setup when it has one.
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    C* top = drawing->GetRootObject();
    const auto add = [top](C* object, std::uint16_t layer) {
        top->Append(object);
        object->SetLayer(layer);
    };
    add(new Box("a", 0, 20, 10, 10), 3);
    add(new Box("b", 20, 20, 10, 10), 3);
    d2aSmrtPtr<Box> loose(new Box("loose", 40, 40, 10, 10));
    loose->SetLayer(3);
    // Put straight into the list and not through Append, so the box shows up in the walk without
    // belonging to the drawing.
    top->GetChildObjectList()->push_back(loose.Get());
    ASSERT_EQ(loose->GetLayerSetup(), nullptr);
    add(new Box("c", 40, 20, 10, 10), 7);
    add(new Box("d", 60, 20, 10, 10), 3);
    top->Update(C::UpdateAll);

    d2aSmrtPtr<d2aDrawingPart> part = ScaledPart(1);
    part->SetShowObject(top);
    d2aLayers* layers = drawing->GetLayerSetup();
    for (std::uint16_t layer : {0, 3, 7}) {
        part->GetLayerRenderInfo(layer).objectCount = 0;
        layers->GetLayerInfo(layer)->SetObjectCount(0);
    }
    top->SetPending(true);
    ASSERT_TRUE(part->AddObjectPendingUpdates(0));
    // In the view a, b, loose and d are on layer 3. The box loose has no layer setup to be counted
    // in, so the drawing's count below is 3. It stands with c between b and d, so the walk has to
    // change setup and layer and come back.
    EXPECT_EQ(part->GetLayerRenderInfo(3).objectCount, 4);
    EXPECT_EQ(part->GetLayerRenderInfo(7).objectCount, 1);
    EXPECT_EQ(part->GetLayerRenderInfo(0).objectCount, 1);
    EXPECT_EQ(layers->GetLayerInfo(3)->GetObjectCount(), 3);
    EXPECT_EQ(layers->GetLayerInfo(7)->GetObjectCount(), 1);
    EXPECT_EQ(layers->GetLayerInfo(0)->GetObjectCount(), 1);
}

TEST(ContextAreas, SetAvailableMarksTheLayersOfAView)
{
    d2aSmrtPtr<C> top(new C);
    auto* box = new Box("b");
    top->Append(box);
    box->SetLayer(4);
    d2aSmrtPtr<d2aDrawingPart> part = ScaledPart(1);
    part->GetLayerRenderInfo(4).available = false;
    d2aWalker_SetAvailable walker(part.Get());
    EXPECT_TRUE(walker.Start(top.Get()));
    EXPECT_TRUE(part->GetLayerRenderInfo(4).available);
    EXPECT_TRUE(part->GetLayerRenderInfo(0).available);
}

TEST(ContextAreas, ViewDependentObjectsKeepTheirSizeInPixels)
{
    d2aSmrtPtr<d2aDrawingPart> part = ScaledPart(2);
    d2aIterC ic(part.Get());
    d2aSmrtPtr<C> marker(new Box("m"));
    // The transform of a plain object becomes one unit a pixel.
    marker->SetViewDependentTransform(ic);
    // At 2 pixels a unit, a factor of 0.5 makes one unit of the object one pixel.
    EXPECT_DOUBLE_EQ(marker->GetTransformMatrix().GetValue(0, 0), 0.5);
    EXPECT_DOUBLE_EQ(marker->GetTransformMatrix().GetValue(1, 1), 0.5);
    // One with its own view-dependent matrix is left to that matrix.
    d2aSmrtPtr<C> kept(new Box("k"));
    C::PropIdIntViewDependTransform->SetValue(kept.Get(), d2aAffineMatrix());
    kept->SetViewDependentTransform(ic);
    EXPECT_TRUE(kept->GetTransformMatrix().IsIdentity());
    d2aSmrtPtr<C> plain(new Box("p"));
    plain->SetPending(false);
    plain->UpdateViewDependentTransform(ic);
    EXPECT_FALSE(plain->GetPending());

    // Only objects of this view are placed, with their subtrees.
    d2aSmrtPtr<C> top(new C);
    auto* mine = new Box("mine");
    auto* other = new Box("other");
    top->Append(mine);
    top->Append(other);
    // The box mine gets both properties, other only the view-dependent one, so other has to keep
    // its identity matrix. The cast gives the list one element type.
    for (C* object : {top.Get(), static_cast<C*>(mine)})
        C::PropIdViewSpecific->SetValue(object, part.Get());
    C::PropIdViewDependent->SetValue(mine, part.Get());
    C::PropIdViewDependent->SetValue(other, part.Get());
    top->UpdateViewDependentObjects(ic);
    EXPECT_DOUBLE_EQ(mine->GetTransformMatrix().GetValue(0, 0), 0.5);
    EXPECT_TRUE(other->GetTransformMatrix().IsIdentity());
}

TEST(ContextAreas, WalkerWithContextPushesALevelPerObject)
{
    class Levels : public d2aWalkerIOHandler
    {
    public:
        bool WalkTaskWithContext(d2aIterC& ic, wxObject*, wxObject* object, int event) override
        {
            // Sends the object's origin through the transform of the current level, so the log
            // shows whether the level was pushed before the call.
            if (event == d2aWalkEvent_ChildrenPass) {
                double x = 0, y = 0;
                ic.GetTransform().TransformPoint(0, 0, x, y);
                log += static_cast<C*>(object)->GetName().ToStdString() + "@" + std::to_string(int(x)) + " ";
            }
            return event != d2aWalkEvent_SecondChildrenPass;
        }
        std::string log;
    };
    d2aSmrtPtr<C> top(new Box("top", 100, 0));
    auto* a = new Box("a", 10, 0);
    top->Append(a);
    a->Append(new Box("a1", 1, 0));
    auto* released = new Box("r", 5, 0);
    top->Append(released);
    released->SetRelease(true);
    d2aIterC ic(ScaledPart(1));
    Levels walker;
    top->WalkerWithContext(ic, nullptr, walker);
    // Offsets add up along the path: 100, 100 + 10, 100 + 10 + 1. The released r is left out.
    EXPECT_EQ(walker.log, "top@100 a@110 a1@111 ");
    EXPECT_EQ(walker.GetDepth(), 0);
}
