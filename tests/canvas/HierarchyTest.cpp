/*
 * Checks operations that rebuild a tree of canvas objects: grouping selected children, flattening
 * a tree, pushing a matrix down into the children and handing the drawing down as root. Positions
 * are relative to the parent, so whenever an object changes its parent, or the parent its matrix,
 * the position must be recalculated for the object to stay where it was. The tests compare the
 * order of the children through Names() and their local positions through At().
 */
#include "CanvasTestObjects.h"
#include "TestSupport.h"

#include <derav2a/canvas/d2aClipPathProperty.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <gtest/gtest.h>

using canvastest::Box;
using canvastest::Names;
using C = d2aCanvasObject;
using F = d2aCanvasOFlags;

namespace
{

wxPoint2DDouble At(const d2aCanvasObject* object)
{
    return object->GetPosition();
}

} // namespace

TEST(Hierarchy, CreateHierarchyWithoutMatchLeavesTheChildren)
{
    d2aSmrtPtr<C> parent(new C);
    parent->Append(new Box("a", 1, 2));
    // Nothing is selected, so the result is null and no empty group is left among the children.
    EXPECT_EQ(parent->CreateHierarchy(F::Selected), nullptr);
    EXPECT_EQ(Names(*parent->GetChildObjectList()), "a");
    EXPECT_EQ(At(parent->GetChildObjectList()->front().Get()), wxPoint2DDouble(1, 2));
}

TEST(Hierarchy, CreateHierarchyPutsTheGroupAtTheMinimumCorner)
{
    d2aSmrtPtr<d2aDrawing> drawing(new d2aDrawing);
    d2aCanvasObject* parent = drawing->GetRootObject();
    auto* a = new Box("a", 10, 10);
    auto* b = new Box("b", 99, 99);
    auto* c = new Box("c", 30, 40);
    parent->Append(a);
    parent->Append(b);
    parent->Append(c);
    a->SetSelected(true);
    c->SetSelected(true);
    C* group = parent->CreateHierarchy(F::Selected);
    ASSERT_NE(group, nullptr);
    group->SetName("group");
    // The new group goes behind the children that stay, and its members keep their order.
    EXPECT_EQ(Names(*parent->GetChildObjectList()), "b group");
    EXPECT_EQ(Names(*group->GetChildObjectList()), "a c");
    // The smallest x and y of a and c are both 10. Taking that corner off gives a (0, 0) and c (30
    // - 10, 40 - 10) = (20, 30).
    EXPECT_EQ(At(group), wxPoint2DDouble(10, 10));
    EXPECT_EQ(At(a), wxPoint2DDouble(0, 0));
    EXPECT_EQ(At(c), wxPoint2DDouble(20, 30));
    EXPECT_TRUE(group->GetAnyLayer());
    EXPECT_EQ(group->GetRoot(), drawing.Get());
    // Nothing moved on the screen.
    const d2aBoundingBox box = group->GetBbox();
    EXPECT_EQ(box.GetMinX(), 10);
    // Group at 10, c at 30 within it and 10 high: 10 + 30 + 10 = 50, as before the grouping.
    EXPECT_EQ(box.GetMaxY(), 50);
}

TEST(Hierarchy, RemoveHierarchyFlattensAllLevels)
{
    d2aSmrtPtr<C> top(new C);
    auto* g1 = new C(100, 0);
    auto* g2 = new C(10, 0);
    auto* leaf1 = new Box("leaf1", 1, 0);
    auto* leaf2 = new Box("leaf2", 2, 0);
    auto* gone = new Box("gone", 3, 0);
    top->Append(g1);
    g1->Append(g2);
    g1->Append(leaf1);
    g2->Append(leaf2);
    g2->Append(gone);
    // The released child is passed over by the flattening: it stays in g2 while its sibling leaf2
    // moves up.
    gone->SetRelease(true);
    g1->SetName("g1");
    g2->SetName("g2");
    top->RemoveHierarchy();
    // Level by level: g1, then g1's own children g2 and leaf1, then leaf2 from the level below.
    EXPECT_EQ(Names(*top->GetChildObjectList()), "g1 g2 leaf1 leaf2");
    EXPECT_FALSE(g1->HasChildren());
    EXPECT_EQ(Names(*g2->GetChildObjectList()), "gone");
    // The offsets of the former parents are added up: 100 + 1 for leaf1 and 100 + 10 + 2 for
    // leaf2.
    EXPECT_EQ(At(leaf1), wxPoint2DDouble(101, 0));
    EXPECT_EQ(At(leaf2), wxPoint2DDouble(112, 0));
    EXPECT_TRUE(leaf2->GetPending());
}

TEST(Hierarchy, EliminateMatrixMovesItIntoTheChildren)
{
    d2aSmrtPtr<C> object(new C(5, 5));
    object->Rotate(0);
    auto* child = new Box("c", 1, 1);
    object->Append(child);
    // Cleared so that the pending state seen below can only come from EliminateMatrix().
    child->SetPending(false);
    EXPECT_TRUE(object->EliminateMatrix());
    EXPECT_EQ(At(child), wxPoint2DDouble(6, 6));
    EXPECT_TRUE(child->GetPending());
    // The parent's offset now sits in the child, 5 + 1 = 6, so the parent must keep none, or it
    // would count twice.
    EXPECT_TRUE(object->GetTransformMatrix().IsIdentity());
}

TEST(Hierarchy, AppendGivesTheRootToAllAWalkReaches)
{
    // Under a group appended to the drawing: a child with a child of its
    // own, a released child, and a line with an object at its end, which
    // only the line's own walk reaches; the group's clip path, which only
    // the property's walk reaches.
    static d2aPropertyIdClipPath* const rootClipId = [] {
        // Initialised once through the static, so repeating the test in one process does not
        // register the id again.
        auto* id = new d2aPropertyIdClipPath("rootclip", 0);
        d2aObject::AddPropertyId(id);
        return id;
    }();
    d2aSmrtPtr<d2aDrawing> drawing = new d2aDrawing;
    d2aSmrtPtr<C> group = new C;
    d2aSmrtPtr<d2aPolygonL> clip = new d2aPolygonL;
    clip->AddPoint(0, 0);
    clip->AddPoint(0, 5);
    clip->AddPoint(5, 5);
    group->SetProperty(new d2aClipPathProperty(rootClipId, clip.Get()));
    d2aSmrtPtr<C> child = new C;
    d2aSmrtPtr<C> grandchild = new C;
    d2aSmrtPtr<C> released = new C;
    d2aSmrtPtr<d2aPolylineL> line = new d2aPolylineL;
    line->AddPoint(0, 0);
    line->AddPoint(10, 0);
    d2aSmrtPtr<C> end = new C;
    line->SetEnd(end.Get());
    child->Append(grandchild.Get());
    group->Append(child.Get());
    group->Append(released.Get());
    group->Append(line.Get());
    // Released before the group joins the drawing, so the walk started by that Append() passes it
    // over and its root stays null.
    released->SetRelease(true);
    // This single call has to reach every level, since the group was put together outside any
    // drawing.
    drawing->GetRootObject()->Append(group.Get());
    // The casts give the list one element type, without which the loop would not compile.
    for (const C* object : {group.Get(), child.Get(), grandchild.Get(), static_cast<C*>(line.Get()),
                            end.Get(), static_cast<C*>(clip.Get())})
        EXPECT_EQ(object->GetRoot(), drawing.Get());
    EXPECT_EQ(released->GetRoot(), nullptr);
}
