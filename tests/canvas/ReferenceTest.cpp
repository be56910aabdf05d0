// References: objects that draw, hit and walk another object they share.
#include "CanvasTestObjects.h"
#include "PassTestObjects.h"

#include <TestSupport.h>
#include <derav2a/canvas/d2aCanvasObjectReference.h>
#include <derav2a/canvas/d2aHierarchyWalkers.h>

#include <gtest/gtest.h>

using namespace canvastest;
using passtest::Rect;
using passtest::trace;
using C = d2aCanvasObject;

namespace
{

// The names of what a render of the top draws.
std::string Render(C* top, bool renderDerived = true)
{
    // Builds a fresh drawing part per call and empties the shared trace, so the returned names
    // belong to this one render.
    d2aSmrtPtr<d2aDrawingPart> part = passtest::RecordingPart();
    trace.clear();
    d2aIterC ic(part.Get());
    ic.SetDisableInverse(true);
    ic.SetRenderChildDerived(renderDerived);
    // Boxes have to be brought up to date before the render, since the tests build their objects
    // without updating them.
    top->Update(C::UpdateAll);
    passtest::RenderTop(ic, top);
    return trace;
}

// An array repeats one shared cell by columns and rows: 3 columns times 2 rows draw the same
// object 6 times, so its name comes up 6 times in the trace.
TEST(CanvasReference, ArrayCoversItsGridAndDrawsEveryCell)
{
    d2aSmrtPtr<Rect> cell = new Rect("cell", 0, 0, 5, 5);
    d2aSmrtPtr<d2aCanvasObjectArrayReference> array =
        new d2aCanvasObjectArrayReference(0, 0, 3, 2, 10, 20, cell.Get());
    // The last cell starts at ((3 - 1) * 10, (2 - 1) * 20) = (20, 20), and its own size of 5 by 5
    // takes the box to (25, 25).
    EXPECT_TRUE(SameBox(array->GetUnTransformedBbox(1), 0, 0, 25, 25));
    EXPECT_TRUE(array->GetAnyLayer());
    EXPECT_EQ(Render(array.Get()), "cell cell cell cell cell cell ");
    // The array ignores the switch that hides what plain references show.
    EXPECT_EQ(Render(array.Get(), false), "cell cell cell cell cell cell ");

    // With 0 rows nothing is drawn, yet the box is not empty. The far corner is still reckoned
    // from rows - 1 = -1, so the cell's box is joined with one moved by (20, -20).
    d2aSmrtPtr<d2aCanvasObjectArrayReference> empty =
        new d2aCanvasObjectArrayReference(0, 0, 3, 0, 10, 20, cell.Get());
    EXPECT_EQ(Render(empty.Get()), "");
    // Built from moves by -1 rows of spacing.
    EXPECT_TRUE(SameBox(empty->GetUnTransformedBbox(1), 0, -20, 25, 5));
}

TEST(CanvasReference, ReferenceDrawsSharedObjectUnlessSwitchedOff)
{
    // The shared object lies at the origin and the reference at (50, 0). The reference's box is
    // therefore the shared box moved by 50, from (50, 0) to (55, 5).
    d2aSmrtPtr<Rect> shared = new Rect("shared", 0, 0, 5, 5);
    d2aSmrtPtr<d2aCanvasObjectReference> reference = new d2aCanvasObjectReference(50, 0, shared.Get());
    EXPECT_EQ(Render(reference.Get()), "shared ");
    // A plain reference obeys the switch, unlike the array above: with it off, the shared object
    // is left out.
    EXPECT_EQ(Render(reference.Get(), false), "");
    EXPECT_TRUE(SameBox(reference->GetBbox(), 50, 0, 55, 5));

    // A clone shares the object: changing it changes both.
    d2aSmrtPtr<d2aCanvasObjectReference> copy =
        static_cast<d2aCanvasObjectReference*>(reference->Clone(clone_deep));
    EXPECT_EQ(copy->GetCanvasObject(), shared.Get());
    // Pushing into a reference leads to the object behind it, here the very same pointer the
    // original refers to.
    EXPECT_EQ(copy->PushInto(nullptr), shared.Get());

    // A reference to nothing is allowed. Its box shrinks to the point (0, 0), and pushing into it
    // gives the reference itself instead of null, so callers always get an object here.
    d2aSmrtPtr<d2aCanvasObjectReference> none = new d2aCanvasObjectReference(0, 0, nullptr);
    EXPECT_TRUE(SameBox(none->GetUnTransformedBbox(1), 0, 0, 0, 0));
    EXPECT_EQ(none->PushInto(nullptr), none.Get());
}

// Covers the ways a ring could arise: direct, to itself, by LinkReference, through a second
// reference, and from a file.
TEST(CanvasReference, AReferenceIntoItselfIsRefused)
{
    d2aSmrtPtr<Box> group = new Box("group");
    group->SetVisiblechilds(true);
    // The reference starts out empty and becomes a child of the group first. Referring to the
    // group would then make the group contain itself.
    auto* reference = new d2aCanvasObjectReference(0, 0, nullptr);
    group->Append(reference);
    pelkotest::LogCapture log;
    EXPECT_FALSE(reference->SetCanvasObject(group.Get()));
    EXPECT_FALSE(reference->SetCanvasObject(reference));
    EXPECT_FALSE(reference->LinkReference(group.Get()));
    // A refused call leaves the reference as it was, which is empty here.
    EXPECT_EQ(reference->GetCanvasObject(), nullptr);

    // Nor through another reference: the ring would draw without end and
    // keep both alive.
    d2aSmrtPtr<Box> other = new Box("other");
    // This link is legal, because the group's own reference is still empty. It prepares the longer
    // ring: group, reference, other, back, group. The next attempt would close it.
    auto* back = new d2aCanvasObjectReference(0, 0, group.Get());
    other->Append(back);
    EXPECT_FALSE(reference->SetCanvasObject(other.Get()));
    // The render has to come to an end, and with the reference still empty it reaches nothing that
    // writes to the trace.
    EXPECT_EQ(Render(group.Get()), "");

    // Nor when the file writes the ring inside the reference.
    d2aSmrtPtr<d2aCanvasObject> read = LoadText<d2aCanvasObject>(
        "<o classname=\"d2aCanvasObject\" id=\"5\"><o classname=\"d2aCanvasObjectReference\" object=\"7\">"
        "<derived><o classname=\"d2aCanvasObject\" id=\"7\">"
        "<o classname=\"d2aCanvasObjectReference\" object=\"5\"/></o></derived></o></o>");
    // Object 5 is the one returned by the load. Its first child is the reference to 7, and the
    // first child of 7 is the reference back to 5.
    auto* outer = dynamic_cast<d2aCanvasObjectReference*>(read->GetChildObjectList()->front().Get());
    ASSERT_TRUE(outer);
    const d2aCanvasObject* inner = outer->GetCanvasObject();
    const auto* back2 =
        inner ? dynamic_cast<const d2aCanvasObjectReference*>(inner->GetChildObjectList()->front().Get())
              : nullptr;
    // The test does not fix where the ring is cut: the outer reference may be empty, or the inner
    // one may fail to lead back to object 5. It fails when both links hold.
    EXPECT_FALSE(inner && back2 && back2->GetCanvasObject() == read.Get());
}

TEST(CanvasReference, FileFormWritesTheObjectOnceAndLinksIt)
{
    // Two references of different classes share one object, so the file needs a way to write it
    // once and find it again on loading.
    d2aSmrtPtr<Box> top = new Box("top");
    d2aSmrtPtr<Box> shared = new Box("shared", 1, 2, 3, 4);
    top->Append(new d2aCanvasObjectReference(5, 5, shared.Get()));
    top->Append(new d2aCanvasObjectArrayReference(0, 0, 2, 3, 4, 5, shared.Get()));
    const std::string text = SaveText(*top);
    // The first reference writes the object, the second only names it.
    EXPECT_EQ(text.find("<derived>"), text.rfind("<derived>")) << text;
    EXPECT_NE(text.find("columns=\"2\""), std::string::npos) << text;

    d2aSmrtPtr<Box> read = LoadText<Box>(text);
    auto* first = wxDynamicCast(read->Find("", "d2aCanvasObjectReference"), d2aCanvasObjectReference);
    auto* second =
        wxDynamicCast(read->Find("", "d2aCanvasObjectArrayReference"), d2aCanvasObjectArrayReference);
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->GetCanvasObject());
    EXPECT_EQ(first->GetCanvasObject()->GetName(), "shared");
    // Compared by pointer: after loading, both references share one object again instead of
    // holding two equal copies.
    EXPECT_EQ(second->GetCanvasObject(), first->GetCanvasObject());
    EXPECT_EQ(second->GetRows(), 3);
}

// The counts decide how many cells are drawn, so a file must not set them freely. 2000000000
// columns come down to MaxCount, and -4 rows come up to 0.
TEST(CanvasReference, CountsFromFilesAreBounded)
{
    pelkotest::LogCapture log;
    d2aSmrtPtr<d2aCanvasObjectArrayReference> read = LoadText<d2aCanvasObjectArrayReference>(
        "<o classname=\"d2aCanvasObjectArrayReference\" columns=\"2000000000\" rows=\"-4\" horzspace=\"1\" "
        "vertspace=\"1\"></o>");
    EXPECT_EQ(read->GetColumns(), d2aCanvasObjectArrayReference::MaxCount);
    EXPECT_EQ(read->GetRows(), 0);
}

TEST(CanvasReference, DissolvingKeepsThePicture)
{
    // The cell stands off the origin at (1, 1), so a dissolve that lost the cell's own position
    // would show in the boxes below.
    d2aSmrtPtr<Box> cell = new Box("cell", 1, 1, 2, 2);
    d2aSmrtPtr<d2aCanvasObjectArrayReference> array =
        new d2aCanvasObjectArrayReference(0, 0, 2, 1, 10, 0, cell.Get());
    array->RemoveHierarchy();
    // The link to the shared cell is gone after dissolving; the array now holds ordinary children,
    // 2 columns times 1 row.
    EXPECT_EQ(array->GetCanvasObject(), nullptr);
    ASSERT_EQ(array->GetChildObjectsCount(), 2u);
    // The copies stand where the cells were drawn.
    EXPECT_TRUE(SameBox(array->GetChildObjectList()->front()->GetBbox(), 1, 1, 3, 3));
    // The second copy is moved by one column of spacing: 1 + 10 = 11, and its width of 2 takes it
    // to 13.
    EXPECT_TRUE(SameBox(array->GetChildObjectList()->back()->GetBbox(), 11, 1, 13, 3));

    d2aSmrtPtr<d2aCanvasObjectReference> reference = new d2aCanvasObjectReference(0, 0, cell.Get());
    reference->RemoveHierarchy();
    // One place needs no copy: a plain reference takes in the shared object itself, as the same
    // pointer shows.
    EXPECT_EQ(reference->GetChildObjectList()->front().Get(), cell.Get());
}

TEST(CanvasReference, DissolvingAGroupTurnsItsArrayIntoCopies)
{
    d2aSmrtPtr<C> root = new C;
    auto* group = new C;
    group->SetVisiblechilds(true);
    d2aSmrtPtr<Box> cell = new Box("cell", 1, 2, 2, 2);
    group->Append(new d2aCanvasObjectArrayReference(0, 0, 3, 2, 10, 5, cell.Get()));
    root->Append(group);
    // The walker works on the children of the root. The group dissolves and the array inside it
    // ends up as separate cells directly under the root.
    d2aWalker_RemoveHierarchy walker;
    EXPECT_TRUE(walker.Start(root.Get()));
    root->Update(C::UpdateAll);
    std::string places;
    for (const d2aCanvasObjectPtr& child : *root->GetChildObjectList()) {
        // Released objects can still stand in the list and are no part of the picture. The name
        // keeps any other leftover out of the result.
        if (child->GetRelease() || child->GetName() != "cell")
            continue;
        const wxPoint2DDouble at = child->GetPosition();
        places += wxString::Format("(%g,%g)", at.m_x, at.m_y).ToStdString();
    }
    // Cells come row by row with columns running fastest. From the cell's (1, 2), the columns add
    // 0, 10 and 20 to x, and the second row adds 5 to y.
    EXPECT_EQ(places, "(1,2)(11,2)(21,2)(1,7)(11,7)(21,7)");
}

TEST(CanvasReference, GroupingCanLeaveAReferenceInPlace)
{
    d2aSmrtPtr<C> parent = new C;
    auto* a = new Box("a", 10, 10);
    a->SetSelected(true);
    parent->Append(a);
    // With true as the second argument the parent receives a reference to the new group, which the
    // test finds as the parent's last child.
    C* group = parent->CreateHierarchy(d2aCanvasOFlags::Selected, true);
    ASSERT_TRUE(group);
    auto* reference = wxDynamicCast(parent->GetChildObjectList()->back().Get(), d2aCanvasObjectReference);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->GetCanvasObject(), group);
    EXPECT_EQ(reference->GetPosition(), wxPoint2DDouble(10, 10));
    // The reference carries the position (10, 10) and the group's content starts at its own
    // origin, so the picture stays where the selected object was.
    EXPECT_TRUE(SameBox(reference->GetBbox(), 10, 10, 20, 20));
}

// An empty text makes the object's name show; a given text wins over the name. The link to the
// object is the same in both cases, so PushInto still leads to it.
TEST(CanvasReference, NameReferenceNamesItsObject)
{
    d2aSmrtPtr<Box> named = new Box("pump");
    d2aSmrtPtr<d2aNameReference> byName = new d2aNameReference(0, 0, named.Get(), "", 0, d2aFont());
    EXPECT_EQ(byName->GetText(), "pump");
    d2aSmrtPtr<d2aNameReference> byText = new d2aNameReference(0, 0, named.Get(), "P1", 0, d2aFont());
    EXPECT_EQ(byText->GetText(), "P1");
    EXPECT_EQ(byText->PushInto(nullptr), named.Get());
    // Linking is refused even for the object it already names.
    EXPECT_FALSE(byText->LinkReference(named.Get()));
}

} // namespace
