/*
 * Checks the base behaviour of d2aCanvasObject on small trees that are cloned, extended or marked
 * and then read back through flags, properties, pointers and owner counts. Objects are reference
 * counted and a parent's child list counts as one owner of each child, so a child can stand in
 * several lists at once. The clone tests depend on this: a plain clone adds an owner to the same
 * children, a deep one makes new children. Release is a mark rather than a deletion, which is why
 * a released child still exists but is left out of copies.
 */
#include "CanvasTestObjects.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace canvastest;
using C = d2aCanvasObject;
using F = d2aCanvasOFlags;

namespace
{

// A parent box with children "a" and "b" and a released child "gone".
d2aSmrtPtr<Box> Family()
{
    // The boxes go in as raw pointers and the parent's list then keeps them alive. "gone" is
    // marked after it was appended, so the tree really holds three children, of which a clone may
    // take only two.
    d2aSmrtPtr<Box> parent = new Box("p");
    parent->Append(new Box("a"));
    parent->Append(new Box("b"));
    Box* gone = new Box("gone");
    parent->Append(gone);
    gone->SetRelease(true);
    return parent;
}

C* Ref(C* object, d2aPropertyIdCanvasObject* id)
{
    // The result is a plain pointer and adds no owner, so the object must be held elsewhere while
    // the caller uses it. An object without the property gives nullptr, which the clone test
    // relies on.
    return id->GetPropertyValue(object).Get();
}

} // namespace

TEST(CanvasObject, LeavesShareTheOneEmptyList)
{
    // A leaf is recognised by its list being the shared wxNullCanvasObjectList. After
    // CreateChildObjectList the list is the object's own and no longer compares equal although it
    // is empty, so HasChildren and the count must still report no children.
    d2aSmrtPtr<C> object = new C(3, 4);
    EXPECT_EQ(object->GetChildObjectList(), wxNullCanvasObjectList);
    EXPECT_EQ(object->GetChildObjectsCount(), 0u);
    EXPECT_EQ(object->GetPosition(), wxPoint2DDouble(3, 4));
    object->CreateChildObjectList();
    EXPECT_NE(object->GetChildObjectList(), wxNullCanvasObjectList);
    EXPECT_EQ(object->GetChildObjectsCount(), 0u);
    EXPECT_FALSE(object->HasChildren());
    EXPECT_EQ(object->Find("x"), nullptr);
}

TEST(CanvasObject, CloneOptionsTable)
{
    // Each row gives the clone options and what must follow from them. childrenShared says whether
    // the copy lists the same child objects, original and editcopy which links join source and
    // copy, and childOriginal whether a copied child refers back to its source. Only the row that
    // copies deeply and sets the original link, 0x34, expects the last.
    struct Case {
        d2aCloneOptions options;
        bool childrenShared;
        bool original;
        bool editcopy;
        bool childOriginal;
    } cases[] = {
        {0, true, false, false, false},
        {C::CloneDeep, false, false, false, false},
        {C::CloneSetOriginal, true, true, false, false},
        {C::CloneSetEditcopy, true, false, true, false},
        {0x30, true, true, true, false},
        {0x34, false, true, true, true},
    };
    for (const Case& c : cases) {
        d2aSmrtPtr<Box> source = Family();
        C* a = source->GetChildObjectList()->front();
        // Read before cloning, as the count depends on who holds the child at this moment. A plain
        // clone must raise it by exactly one, for the copy's list; the raw pointer a adds nothing.
        const int aOwners = a->GetRefCount();
        d2aSmrtPtr<C> copy = static_cast<C*>(source->Clone(c.options));
        ASSERT_EQ(copy->GetChildObjectsCount(), 2u) << "released child skipped, options " << c.options;
        C* copiedA = copy->GetChildObjectList()->front();
        EXPECT_EQ(copiedA == a, c.childrenShared) << c.options;
        if (c.childrenShared) {
            EXPECT_EQ(a->GetRefCount(), aOwners + 1);
        } else {
            // A deep copy has to point its new children at the copy. Had they kept the source as
            // parent, walking upwards from them would end in the wrong tree.
            EXPECT_EQ(copiedA->GetParent(), copy.Get()) << c.options;
            EXPECT_EQ(copiedA->GetName(), "a");
        }
        EXPECT_EQ(Ref(copy, C::PropIdOriginal) == source.Get(), c.original) << c.options;
        EXPECT_EQ(Ref(source, C::PropIdEditcopy) == copy.Get(), c.editcopy) << c.options;
        if (!c.childrenShared) {
            EXPECT_EQ(Ref(copiedA, C::PropIdOriginal) == a, c.childOriginal) << c.options;
            EXPECT_EQ(Ref(a, C::PropIdEditcopy), nullptr) << "children never give their source an edit copy";
        }
        // The edit-copy links hold each other; the editing code removes them.
        source->RemoveProperty(C::PropIdEditcopy, true);
        // With 0x34 the copied child refers to its source as well, so that link is removed too.
        // When children are shared, copiedA is a itself and was given no link, hence the test
        // before the last removal.
        copy->RemoveProperty(C::PropIdOriginal, true);
        if (copiedA != a)
            copiedA->RemoveProperty(C::PropIdOriginal, true);
    }
}

TEST(CanvasObject, CopyKeepsStateButInvalidatesTheBoxAndShowsShadow)
{
    d2aSmrtPtr<Box> source = new Box("s", 5, 6, 10, 20);
    source->SetShowshadow(false);
    source->SetSelected(true);
    source->SetLayer(7);
    source->SetHitFlags(d2aHitFill | d2aHitStroke);
    // Asking for the box computes it and marks the source pending, so pending is cleared after
    // this line and not before. Otherwise the flag comparison further down would start from a
    // pending source.
    EXPECT_TRUE(source->GetBbox().GetValid());
    source->SetPending(false);

    d2aSmrtPtr<C> copy = static_cast<C*>(source->Clone(0));
    EXPECT_TRUE(copy->GetShowshadow());
    // Showshadow is the one flag expected to differ: it was switched off in the source and is on
    // in the copy. The comparison must come before the copy's GetBbox, which changes its pending
    // flag; the box then ends at 6 + 20 = 26.
    F expected = source->GetFlags();
    expected.Set(F::Showshadow, true);
    EXPECT_EQ(copy->GetFlags(), expected);
    EXPECT_FALSE(copy->GetPending()) << "a copy does not set pending";
    EXPECT_EQ(copy->GetLayer(), 7);
    EXPECT_EQ(copy->GetHitFlags(), d2aHitFill | d2aHitStroke);
    EXPECT_EQ(copy->GetPosition(), wxPoint2DDouble(5, 6));
    EXPECT_NE(copy->GetUniqueId(), source->GetUniqueId());
    EXPECT_EQ(copy->GetName(), "s");
    // An invalid box is recomputed on demand, which marks the object pending.
    EXPECT_EQ(copy->GetBbox().GetMaxY(), 26);
    EXPECT_TRUE(copy->GetPending());
}

TEST(CanvasObject, AppendMarksPendingAndTellsTheParent)
{
    d2aSmrtPtr<Box> parent = new Box("p");
    Box* child = new Box("c");
    // Cleared first so that the pending flag seen afterwards can only come from Append.
    child->SetPending(false);
    parent->Append(child);
    EXPECT_TRUE(child->GetPending());
    EXPECT_EQ(child->GetParent(), parent.Get());
    EXPECT_EQ(parent->Find(child), child);
    EXPECT_EQ(parent->Find("c"), child);
    EXPECT_TRUE(parent->HasChildren());
    EXPECT_EQ(parent->GetPinCount(), 0);
}

TEST(CanvasObject, ChildrenDieWithTheirLastOwner)
{
    // The difference from this count is tested, so boxes left by other tests do not matter. Family
    // makes four boxes, released one included, and the deep clone three, because it skips "gone":
    // 4 + 3. Leaving the block drops both trees.
    const int before = Box::alive;
    {
        d2aSmrtPtr<Box> parent = Family();
        d2aSmrtPtr<C> deep = static_cast<C*>(parent->Clone(clone_deep));
        EXPECT_EQ(Box::alive, before + 4 + 3);
    }
    EXPECT_EQ(Box::alive, before);
}

TEST(CanvasObject, MakeChildrenUniqueReplacesSharedChildren)
{
    d2aSmrtPtr<Box> parent = Family();
    d2aSmrtPtr<C> other = static_cast<C*>(parent->Clone(0)); // shares a and b
    C* a = parent->GetChildObjectList()->front();
    parent->MakeChildrenUnique();
    EXPECT_EQ(parent->GetChildObjectList()->front().Get(), a) << "two owners are not too many";
    // The two lists are two owners of a, which MakeChildrenUnique accepts. This pointer makes a
    // third, so the next call puts a copy into the parent's list while the other tree keeps the
    // original.
    const d2aCanvasObjectPtr third = a;
    parent->MakeChildrenUnique();
    EXPECT_NE(parent->GetChildObjectList()->front().Get(), a);
    EXPECT_EQ(other->GetChildObjectList()->front().Get(), a);
}

TEST(CanvasObject, TemporaryWhenMarkedOrToolOwned)
{
    d2aSmrtPtr<C> object = new C;
    EXPECT_FALSE(object->IsTemporary());
    // Three separate causes make an object temporary: the property, the editing flag and a tool
    // property. The first two are reset before the next is set, so each answer rests on one cause
    // alone.
    C::PropIdTemporaryObject->SetValue(object, true);
    EXPECT_TRUE(object->IsTemporary());
    C::PropIdTemporaryObject->SetValue(object, false);
    object->SetEditingRender(true);
    EXPECT_TRUE(object->IsTemporary());
    object->SetEditingRender(false);
    int tool = 0;
    C::PropIdToolObject->SetValue(object, &tool);
    EXPECT_TRUE(object->IsTemporary());
}

TEST(CanvasObject, FillColourOutsideADrawing)
{
    d2aSmrtPtr<C> object = new C;
    EXPECT_EQ(object->GetFillColour(), wxColour(0, 0, 0, 255));
    EXPECT_EQ(object->GetStrokeColour(), wxColour(0, 0, 0, 255));
    object->SetFill(wxColour(10, 20, 30), d2aFILL_SOLID);
    EXPECT_EQ(object->GetFillColour(), wxColour(10, 20, 30));
    // An empty fill together with the filled flag off must no longer give the opaque black that an
    // object outside a drawing starts with.
    object->SetFill(d2aFill());
    object->SetFilled(false);
    EXPECT_NE(object->GetFillColour(), wxColour(0, 0, 0, 255));
}

TEST(CanvasObject, BaseAnswersOfTheHooks)
{
    d2aSmrtPtr<C> object = new C;
    // The request kinds with bit 2 or bit 3.
    const struct {
        // The answer is true when kind & 0xc is not zero. 0x13 has bits 0, 1 and 4 and gives
        // false, while 0x1c has bits 2, 3 and 4 and gives true, so the other bits must not matter.
        std::uint32_t kind;
        bool answer;
    } cases[] = {{0, false}, {1, false},  {2, false},    {4, true},
                 {8, true},  {0xc, true}, {0x13, false}, {0x1c, true}};
    for (const auto& c : cases)
        EXPECT_EQ(object->SpareHookH(c.kind), c.answer) << c.kind;
    EXPECT_TRUE(object->SpareHookD());
    EXPECT_EQ(object->SpareHookB(), nullptr);
    EXPECT_FALSE(object->GeneratePins(nullptr, 1, 0, 0, 1));
    EXPECT_EQ(object->GetAsCanvasVpaths(), wxNullCanvasObjectList);
    EXPECT_EQ(object->GetAsPolygons(), wxNullCanvasObjectList);
    EXPECT_EQ(object->GetAsPolylines(), wxNullCanvasObjectList);
    // Starts as true so that a base method which wrote false here would be noticed.
    bool isPolygon = true;
    EXPECT_EQ(object->GetAsVertexList(isPolygon), nullptr);
    EXPECT_TRUE(isPolygon);
}
