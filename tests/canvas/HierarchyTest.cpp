#include "CanvasTestObjects.h"
#include "TestSupport.h"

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
    EXPECT_EQ(Names(*parent->GetChildObjectList()), "b group");
    EXPECT_EQ(Names(*group->GetChildObjectList()), "a c");
    EXPECT_EQ(At(group), wxPoint2DDouble(10, 10));
    EXPECT_EQ(At(a), wxPoint2DDouble(0, 0));
    EXPECT_EQ(At(c), wxPoint2DDouble(20, 30));
    EXPECT_TRUE(group->GetAnyLayer());
    EXPECT_EQ(group->GetRoot(), drawing.Get());
    // Nothing moved on the screen.
    const d2aBoundingBox box = group->GetBbox();
    EXPECT_EQ(box.GetMinX(), 10);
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
    gone->SetRelease(true);
    g1->SetName("g1");
    g2->SetName("g2");
    top->RemoveHierarchy();
    EXPECT_EQ(Names(*top->GetChildObjectList()), "g1 g2 leaf1 leaf2");
    EXPECT_FALSE(g1->HasChildren());
    EXPECT_EQ(Names(*g2->GetChildObjectList()), "gone");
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
    child->SetPending(false);
    EXPECT_TRUE(object->EliminateMatrix());
    EXPECT_EQ(At(child), wxPoint2DDouble(6, 6));
    EXPECT_TRUE(child->GetPending());
    EXPECT_TRUE(object->GetTransformMatrix().IsIdentity());
}
