/*
 * Pins down how d2aIterC behaves while a pass goes down an object tree, and which objects each
 * kind of filter lets the pass enter and draw. Levels are d2aIterCU objects on the stack, so
 * closing a C++ block pops them and their order of declaration is the order of the tree. The
 * filter tests build a small tree, walk it as a pass would and compare the listed names: a missing
 * name was refused, a name without a star was entered with drawing switched off. The drawers are
 * blind, so no pixels are looked at.
 */
#include "CanvasTestObjects.h"
#include "TestSupport.h"

#include <derav2a/artbase/d2aBlindDrawer2D.h>
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

using canvastest::Box;
using F = d2aCanvasOFlags;

namespace
{

// A blind part of 100 x 100 pixels at the given pixels per world unit.
d2aSmrtPtr<d2aDrawingPart> IterPart(double scale = 1.0)
{
    d2aSmrtPtr<d2aDrawingPart> part = new d2aDrawingPart(100, 100, new d2aBlindDrawer2D(100, 100));
    // The mapping is in world units per pixel, the inverse of scale: with scale 2 a pixel is 0.5
    // units wide and the 100 pixels span 50 units.
    part->GetDrawer2D()->SetMappingUpp(0, 0, 1 / scale, 1 / scale);
    return part;
}

wxPoint2DDouble Map(const d2aAffineMatrix& m, double x, double y)
{
    wxPoint2DDouble out;
    m.TransformPoint(wxPoint2DDouble(x, y), out);
    return out;
}

// Visits a tree as the passes do: filter, level, children, end of filter.
// Each visited object is listed, with a star when the drawer draws it.
void Walk(d2aIterC& ic, d2aCanvasObject* object, std::string& visited)
{
    // A refused object still gets its EndFilterObject call, so the calls stay paired, but neither
    // its name nor its children are listed.
    if (!ic.FilterObject(object)) {
        ic.EndFilterObject(object);
        return;
    }
    {
        // The level sits in a block of its own so that it is popped before EndFilterObject runs,
        // and so that the children are filtered while their parent is the current level.
        d2aIterCU level(ic, object);
        visited += object->GetName().ToStdString();
        // Read after FilterObject, which may have switched the drawer on or off for this object.
        if (!ic.GetDrawer2D()->GetDisableDrawing())
            visited += '*';
        visited += ' ';
        for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList())
            Walk(ic, child, visited);
    }
    ic.EndFilterObject(object);
}

std::string Walk(d2aIterC& ic, d2aCanvasObject* top)
{
    std::string visited;
    Walk(ic, top, visited);
    return visited;
}

} // namespace

TEST(IterC, LevelsAccumulateTransformsInnerFirst)
{
    d2aIterC ic(IterPart());
    EXPECT_TRUE(ic.GetTransform().IsIdentity());
    // The matrices are chosen so that their order shows. The object puts its origin at (0, 5), and
    // m then doubles that and moves it by 10 in x, giving (10, 10). Applied the other way round,
    // the origin would end elsewhere.
    const d2aAffineMatrix m(10, 0, 2, 2);
    d2aSmrtPtr<Box> object = new Box("o");
    object->SetTransformMatrix(d2aAffineMatrix(0, 5, 1, 1, 90));
    d2aIterCU matrixLevel(ic, m);
    EXPECT_EQ(ic.GetLevel(), 0); // matrix levels do not count
    {
        d2aIterCU objectLevel(ic, object);
        EXPECT_EQ(ic.GetLevel(), 1);
        wxPoint2DDouble local;
        object->GetTransformMatrix().TransformPoint(wxPoint2DDouble(1, 0), local);
        const wxPoint2DDouble expected = Map(m, local.m_x, local.m_y);
        const wxPoint2DDouble world = Map(ic.GetTransform(), 1, 0);
        EXPECT_NEAR(world.m_x, expected.m_x, 1e-9);
        EXPECT_NEAR(world.m_y, expected.m_y, 1e-9);
        const wxPoint2DDouble back = Map(ic.GetInverseTransform(), world.m_x, world.m_y);
        EXPECT_NEAR(back.m_x, 1, 1e-9);
        EXPECT_NEAR(back.m_y, 0, 1e-9);
        // The drawer follows the levels.
        EXPECT_EQ(ic.GetDrawer2D()->GetUserToWorld(), ic.GetTransform());
    }
    EXPECT_EQ(ic.GetLevel(), 0);
    // The matrix level is still open here: it is counted as an entry of the stack although
    // GetLevel leaves it out.
    EXPECT_EQ(ic.GetLevelCount(), 1u);
}

TEST(IterC, ParentAnswersFromTheThirdLevelOn)
{
    d2aIterC ic(IterPart());
    d2aSmrtPtr<Box> top = new Box("top", 0, 0);
    top->SetTransformMatrix(d2aAffineMatrix(0, 0, 2, 4));
    d2aSmrtPtr<Box> child = new Box("child", 3, 0);
    ic.SetHitMarginWorld(8);
    // A plain matrix level takes the first place, so the top object is the second level and has no
    // parent yet. The hit margin therefore stays at its world value of 8.
    d2aIterCU partLevel(ic, d2aAffineMatrix());
    d2aIterCU topLevel(ic, top);
    EXPECT_EQ(ic.GetParent(), nullptr);
    EXPECT_TRUE(ic.GetInverseParentTransform().IsIdentity());
    EXPECT_DOUBLE_EQ(ic.GetTransformedHitMargin(), 8);
    d2aIterCU childLevel(ic, child);
    // With the third level the margin is brought into the parent's coordinates. 8 / 2 would give 4
    // and 8 / 4 gives 2; the smaller one is expected.
    EXPECT_EQ(ic.GetParent(), top.Get());
    // The parent scales by 2 and 4: its inverse by a half and a quarter.
    EXPECT_DOUBLE_EQ(ic.GetTransformedHitMargin(), 2);
    EXPECT_DOUBLE_EQ(ic.GetInverseParentTransform().GetValue(1, 1), 0.25);
}

TEST(IterC, DisabledInversesStayIdentity)
{
    d2aIterC ic(IterPart());
    // With this switch on, a level that moves by 5 and scales by 3 changes the forward matrix
    // only. Code that needs GetInverseTransform would get the identity without any notice.
    ic.SetDisableInverse(true);
    d2aIterCU level(ic, d2aAffineMatrix(5, 5, 3, 3));
    EXPECT_FALSE(ic.GetTransform().IsIdentity());
    EXPECT_TRUE(ic.GetInverseTransform().IsIdentity());
}

TEST(IterC, HitMarginInWorldUnits)
{
    d2aSmrtPtr<d2aDrawingPart> part = IterPart(2);
    // Set in pixels, and before the iterator is made from the part. At 2 pixels per unit, 6 pixels
    // are 3 world units, and the 10 below are 5.
    part->SetHitMargin(6);
    d2aIterC ic(part);
    EXPECT_DOUBLE_EQ(ic.GetHitMarginWorld(), 3);
    ic.SetHitMarginDevice(10);
    EXPECT_DOUBLE_EQ(ic.GetHitMarginWorld(), 5);

    // Without a part: a blind one of its own and the habitat's margin.
    d2aIterC own;
    ASSERT_NE(own.GetDrawingPart(), nullptr);
    EXPECT_EQ(own.GetDrawingPart()->GetBufferWidth(), 100);
    EXPECT_NE(dynamic_cast<d2aBlindDrawer2D*>(own.GetDrawer2D()), nullptr);
    EXPECT_DOUBLE_EQ(own.GetHitMarginWorld(), d2aCanvasGlobals->GetHabitat()->GetHitMarginWorld());
}

TEST(IterC, ExtraReleaseOfALevelIsReported)
{
    d2aSmrtPtr<d2aIterPP> record = new d2aIterPP(nullptr, d2aAffineMatrix(), false);
    d2aIterPP* raw = record.Get();
    // The smart pointer holds one count and this adds a second, so the release that follows only
    // goes back to one and returns false: the record lives on.
    raw->SmrtPtrOwn();
    EXPECT_FALSE(raw->SmrtPtrRelease());
    pelkotest::ExpectAsserts expect;
    record = nullptr; // deletes the record
    // Lives on the stack with a count of zero, so a release must not delete it. The call reports
    // the mismatch, returns false and leaves the count at zero.
    d2aIterPP stray(nullptr, d2aAffineMatrix(), false);
    EXPECT_FALSE(stray.SmrtPtrRelease());
    EXPECT_TRUE(expect.Saw("d2aIterCU Own/Release not matched (extra Release calls)"));
    EXPECT_EQ(stray.GetRefCount(), 0);
}

TEST(IterC, ResetRestoresThePassSwitches)
{
    d2aIterC ic(IterPart());
    // Each of these four gets a value other than the one Reset brings back. The layer and the
    // render pass are checked below without having been changed first.
    ic.SetPerLayerMode(false);
    ic.SetRenderChildDerived(false);
    ic.SetStrokeWorldExtend(3);
    ic.SetUpdateHint(0x200);
    ic.Reset();
    EXPECT_TRUE(ic.GetPerLayerMode());
    EXPECT_TRUE(ic.GetRenderChildDerived());
    EXPECT_EQ(ic.GetStrokeWorldExtend(), 0);
    EXPECT_EQ(ic.GetUpdateHint(), 0);
    EXPECT_EQ(ic.GetLayer(), d2aIterC::AllLayers);
    EXPECT_EQ(ic.GetRenderPass(), 1);
}

// A group on layer 0 with a leaf on layer 5 and a leaf on layer 0.
struct LayerTree {
    // The only owning pointer. The raw pointers below stay valid as long as their objects hang in
    // this tree.
    d2aSmrtPtr<d2aCanvasObject> top = new d2aCanvasObject;
    d2aCanvasObject* group = new Box("g");
    d2aCanvasObject* five = new Box("5");
    d2aCanvasObject* zero = new Box("0");
    LayerTree()
    {
        top->SetName("t");
        top->Append(group);
        // The order of appending is the order of the visit, so "5" comes before "0" in the
        // expected texts.
        group->Append(five);
        group->Append(zero);
        five->SetLayer(5);
        group->SetVisiblechilds(true);
    }
};

TEST(CanvasObjectFilter, LayerMaskVisitsContainersThatMayHoldTheLayer)
{
    LayerTree tree;
    d2aIterC ic(IterPart());
    // t and g lie on layer 0 themselves and are entered because a child may lie on layer 5. The
    // leaf 0 has no children to offer and is left out.
    ic.SetObjectFilter(new d2aCanvasObjectFilterLayerMask(5, F::Visible));
    EXPECT_EQ(Walk(ic, tree.top), "t* g* 5* ");
    // Children on the parent's layer only: the group is left out.
    tree.group->SetChildrenOnSameLayer(true);
    EXPECT_EQ(Walk(ic, tree.top), "t* ");
    tree.group->SetChildrenOnSameLayer(false);
    // A leaf on another layer takes part when it belongs to every layer.
    tree.zero->SetAnyLayer(true);
    EXPECT_EQ(Walk(ic, tree.top), "t* g* 5* 0* ");
}

TEST(CanvasObjectFilter, MasksSpareTheTopObject)
{
    LayerTree tree;
    d2aIterC ic(IterPart());
    tree.top->SetSelected(false);
    tree.group->SetSelected(true);
    tree.zero->SetSelected(true);
    // The top is not selected and is entered all the same, while the unselected leaf 5 is refused.
    ic.SetObjectFilter(new d2aCanvasObjectFilterLayerMask(d2aIterC::AllLayers, F::Selected));
    EXPECT_EQ(Walk(ic, tree.top), "t* g* 0* ");
    // The third argument names flags that keep an object out. The selected group is refused and
    // takes the unselected leaf 5 with it, though the leaf alone would pass.
    ic.SetObjectFilter(new d2aCanvasObjectFilterLayerMask(d2aIterC::AllLayers, F::Visible, F::Selected));
    tree.top->SetSelected(true);
    EXPECT_EQ(Walk(ic, tree.top), "t* ");
}

TEST(CanvasObjectFilter, LayerVisibilityOfTheTableAndTheView)
{
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing("d");
    LayerTree tree;
    drawing->SetRootObject(tree.top);
    drawing->SetRootRecursive();
    d2aSmrtPtr<d2aDrawingPart> part = IterPart();
    d2aIterC ic(part);
    ic.SetObjectFilter(new d2aCanvasObjectFilterLayerMask(d2aIterC::AllLayers, F::Visible));
    drawing->GetLayerSetup()->GetLayerInfo(5)->SetVisible(false);
    EXPECT_EQ(Walk(ic, tree.top), "t* g* 0* ");
    // Asking for just the hidden layer refuses even the top object, which the flag masks let
    // through.
    ic.SetObjectFilter(new d2aCanvasObjectFilterLayerMask(5, F::Visible));
    EXPECT_EQ(Walk(ic, tree.top), "");
    drawing->GetLayerSetup()->GetLayerInfo(5)->SetVisible(true);
    // A reference into the part's own record, so the later change of shown reaches the filter
    // already set. renderMark stays false to the end, and the last walk still visits layer 5:
    // shown decides here.
    d2aLayerViewInfo& view = part->GetLayerRenderInfo(5);
    view.renderMark = false;
    view.shown = false;
    EXPECT_EQ(Walk(ic, tree.top), "");
    view.shown = true;
    EXPECT_EQ(Walk(ic, tree.top), "t* g* 5* ");
}

TEST(CanvasObjectFilter, NoToolNoEditLeavesOutEditedAndToolObjects)
{
    LayerTree tree;
    d2aIterC ic(IterPart());
    ic.SetObjectFilter(new d2aCanvasObjectFilterLayerMaskNoToolNoEdit(d2aIterC::AllLayers, F::Visible));
    tree.five->SetEditingRender(true);
    // The property holds an object as its value; here the leaf names itself, which is enough for
    // the filter to leave it out.
    d2aCanvasObject::PropIdToolObject->SetValue(tree.zero, tree.zero);
    EXPECT_EQ(Walk(ic, tree.top), "t* g* ");
}

// The show object t holds a selected group a (with child a1), an unselected
// leaf b, and an unselected group c holding the selected leaf c1.
struct SelectionTree {
    d2aSmrtPtr<d2aDrawingPart> part = IterPart();
    d2aSmrtPtr<d2aCanvasObject> top = new Box("t");
    d2aCanvasObject* a = new Box("a");
    d2aCanvasObject* a1 = new Box("a1");
    d2aCanvasObject* b = new Box("b");
    d2aCanvasObject* c = new Box("c");
    d2aCanvasObject* c1 = new Box("c1");
    SelectionTree()
    {
        top->Append(a), a->Append(a1), top->Append(b), top->Append(c), c->Append(c1);
        a->SetSelected(true);
        c1->SetSelected(true);
        part->SetShowObject(top);
    }
};

TEST(CanvasObjectFilter, SelectedPassDrawsChosenSubtreesOnly)
{
    SelectionTree tree;
    d2aIterC ic(tree.part);
    ic.SetObjectFilter(new d2aCanvasObjectFilterSelected(F::Visible));
    // Drawing starts switched off and the filter turns it on for a selected subtree: a1 is drawn
    // because a is selected. c1 is selected too but is not reached, since its unselected parent c
    // is refused.
    ic.GetDrawer2D()->SetDisableDrawing(true);
    EXPECT_EQ(Walk(ic, tree.top), "t a* a1* ");
    EXPECT_TRUE(ic.GetDrawer2D()->GetDisableDrawing());

    tree.a->SetSelected2(true);
    ic.SetObjectFilter(new d2aCanvasObjectFilterSelected2(F::Visible));
    EXPECT_EQ(Walk(ic, tree.top), "t a* a1* ");
    // a now carries both marks and is left out of this pass, so the two selection passes do not
    // draw it twice.
    ic.SetObjectFilter(new d2aCanvasObjectFilterSelected(F::Visible));
    EXPECT_EQ(Walk(ic, tree.top), "t ");
    tree.b->SetHighLight(true);
    ic.SetObjectFilter(new d2aCanvasObjectFilterHighLighted(F::Visible));
    EXPECT_EQ(Walk(ic, tree.top), "t b* ");
}

TEST(CanvasObjectFilter, BlindFilterDrawsMatchingSubtreesAndVisitsAll)
{
    SelectionTree tree;
    d2aIterC ic(tree.part);
    // This filter refuses nothing in the tree and only switches the drawer, so c1 is found and
    // drawn below the unselected c, unlike in the selected pass above.
    ic.SetObjectFilter(new d2aCanvasObjectFilterOnlyNoMaskBlind(F::Selected));
    ic.GetDrawer2D()->SetDisableDrawing(true);
    // After the end of a, its sibling b starts with drawing off.
    EXPECT_EQ(Walk(ic, tree.top), "t a* a1* b c c1* ");
    EXPECT_TRUE(ic.GetDrawer2D()->GetDisableDrawing());
}

TEST(CanvasObjectFilter, ToolObjectsAreFoundBelowEditedObjects)
{
    SelectionTree tree;
    d2aIterC ic(tree.part);
    d2aCanvasObject::PropIdToolObject->SetValue(tree.c1, tree.c1);
    tree.c1->SetToolOwned(true);
    ic.GetDrawer2D()->SetDisableDrawing(true);
    ic.SetObjectFilter(new d2aCanvasObjectFilterToolObjects(d2aCanvasObject::PropIdToolObject, F::Visible));
    // Nothing edited below: not even the top is visited.
    EXPECT_EQ(Walk(ic, tree.top), "");
    // The update makes the tool object below known to its parents. Then t and c are entered
    // without drawing, as the way to c1, while a and b are passed over.
    tree.top->Update(d2aCanvasObject::UpdateAll);
    EXPECT_EQ(Walk(ic, tree.top), "t c c1* ");
}

TEST(IterC, CorridorAlongTheLevels)
{
    SelectionTree tree;
    d2aIterC ic(tree.part);
    {
        d2aIterCU partLevel(ic, d2aAffineMatrix());
        d2aIterCU topLevel(ic, tree.top);
        d2aIterCU cLevel(ic, tree.c);
        // Set to true beforehand so that the check below shows the new path clearing it.
        ic.SetFoundCorridorEnd(true);
        // The path runs from the show object along the open levels, t and c, and on to c1, a child
        // of the current object that has no level of its own.
        ic.SetCorridorPathToObject(tree.c1);
        EXPECT_FALSE(ic.GetFoundCorridorEnd());
        EXPECT_EQ(tree.part->GetCorridorStartObject(), tree.top.Get());
        EXPECT_EQ(tree.part->GetCaptureObject(), tree.c1);
        EXPECT_TRUE(tree.c->GetIsOnCorridorPath());

        // Giving the mouse back: the corridor ends at the parent of c.
        ic.SetCorridorPath();
        EXPECT_EQ(tree.part->GetCaptureObject(), tree.top.Get());
        EXPECT_FALSE(tree.c->GetIsOnCorridorPath());

        // Collected from the iterator's open levels, not from the part, whose corridor now ends at
        // t. The matrix level holds no object and adds no name.
        d2aCorridor corridor(ic);
        EXPECT_EQ(canvastest::Names(corridor.GetObjects()), "t c");
    }
    pelkotest::ExpectAsserts expect;
    // A null target is reported once and leaves the part's corridor as it was, still ending at t.
    ic.SetCorridorPathToObject(nullptr);
    EXPECT_EQ(expect.Count(), 1u);
    EXPECT_EQ(tree.part->GetCaptureObject(), tree.top.Get());
    tree.part->ClearCorridor();
    EXPECT_EQ(tree.part->GetCorridorStartObject(), nullptr);
    EXPECT_FALSE(tree.top->GetIsOnCorridorPath());
}
