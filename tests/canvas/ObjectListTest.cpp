/*
 * Runs the canvas object list's bulk operations on short lists of named boxes and compares the
 * outcome as a string of names in list order. A test fills a list, often marks some objects with
 * GroupA, passes that flag as the mask and checks the returned count along with the new order.
 * Order, object identity and the flags left behind are checked separately, because an operation
 * can get one right and another wrong. The global wxNullCanvasObjectList is the one object shared
 * between tests, so it has to stay empty. A last group of matrices checks how a corridor of nested
 * objects maps a point.
 */
#include "CanvasTestObjects.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

using namespace canvastest;
using F = d2aCanvasOFlags;
using pelkotest::ExpectAsserts;

namespace
{

// Marks the named objects with GroupA.
void Mark(d2aCanvasObjectList& list, const std::string& names)
{
    // The object's name is looked up inside names, not the other way round: "BD" marks B and D,
    // and an object with an empty name would match too. Entries must not be null.
    for (const d2aCanvasObjectPtr& object : list)
        if (names.find(object->GetName().ToStdString()) != std::string::npos)
            object->SetGroupA(true);
}

} // namespace

TEST(CanvasObjectList, ToBackToTopAndCopyOrders)
{
    struct Case {
        const char* op;
        std::string marked;
        // ToBack and Copy put the taken objects in front one after another, which reverses them: B
        // then D gives D B A C. ToTop appends and so keeps their order.
        std::string expected;
        int count;
    } cases[] = {
        {"ToBack", "BD", "D B A C", 2},
        {"ToTop", "BD", "A C B D", 2},
        {"Copy", "AC", "C A A B C", 2},
    };
    for (const Case& c : cases) {
        d2aCanvasObjectList list;
        // Copy lengthens the list and starts from three objects: the copies of A and C make it
        // five.
        Fill(list, c.op == std::string("Copy") ? "ABC" : "ABCD");
        Mark(list, c.marked);
        int count = 0;
        // op is a plain char pointer, so it is compared through std::string to compare text rather
        // than addresses.
        if (c.op == std::string("ToBack"))
            count = list.ToBack(F::GroupA);
        else if (c.op == std::string("ToTop"))
            count = list.ToTop(F::GroupA);
        else
            count = list.Copy(5, 0, F::GroupA);
        EXPECT_EQ(Names(list), c.expected) << c.op;
        EXPECT_EQ(count, c.count) << c.op;
    }
}

TEST(CanvasObjectList, CopyMakesFreshMovedCopiesWithTheMaskCleared)
{
    d2aCanvasObjectList list;
    Fill(list, "ABC");
    Mark(list, "AC");
    // Held before the call, since the copies go in front and front() then yields another object.
    const d2aCanvasObjectPtr a = list.front();
    // The offset 5, 7 is added to the position 0, 0. The copies lose GroupA, so a second call with
    // this mask would take the originals again and not the copies.
    list.Copy(5, 7, F::GroupA, 3, true);
    // The list now reads C copy, A copy, A, B, C.
    auto it = list.begin();
    const d2aCanvasObjectPtr cCopy = *it++;
    const d2aCanvasObjectPtr aCopy = *it++;
    EXPECT_EQ(it->Get(), a.Get());
    EXPECT_NE(aCopy.Get(), a.Get());
    EXPECT_FALSE(aCopy->GetGroupA());
    EXPECT_TRUE(a->GetGroupA());
    EXPECT_EQ(aCopy->GetPosition(), wxPoint2DDouble(5, 7));
    EXPECT_EQ(aCopy->GetLayer(), 3);
    EXPECT_TRUE(aCopy->GetCheck());
    EXPECT_FALSE(a->GetCheck());

    // Every object present before the call is copied exactly once.
    d2aCanvasObjectList all;
    Fill(all, "XYZ");
    // NoFlags as the mask sets no condition. The list doubles during the call, and the count of 3
    // shows that new copies are not copied in turn.
    EXPECT_EQ(all.Copy(0, 0, F::NoFlags), 3);
    EXPECT_EQ(Names(all), "Z Y X X Y Z");
}

TEST(CanvasObjectList, CopiesReferToCopies)
{
    d2aCanvasObjectList list;
    Fill(list, "AB");
    d2aCanvasObject* a = list.front();
    d2aCanvasObject* b = list.back();
    // B is in the copied set while the object set as the end below is not; the two references must
    // come out differently.
    d2aCanvasObject::PropIdBegin->SetValue(a, b);
    d2aSmrtPtr<d2aCanvasObject> outside = new Box("O");
    d2aCanvasObject::PropIdEnd->SetValue(a, outside.Get());
    list.Copy(0, 0, F::NoFlags);
    d2aCanvasObject* bCopy = list.front();
    d2aCanvasObject* aCopy = *std::next(list.begin());
    // A's copy points to B's copy, although the order shows that A was copied before B's copy
    // existed. The outside object has no copy, so that reference stays as it was.
    EXPECT_EQ(d2aCanvasObject::PropIdBegin->GetPropertyValue(aCopy).Get(), bCopy);
    EXPECT_EQ(d2aCanvasObject::PropIdEnd->GetPropertyValue(aCopy).Get(), outside.Get());
    EXPECT_EQ(d2aCanvasObject::PropIdBegin->GetPropertyValue(a).Get(), b);
}

TEST(CanvasObjectList, CloneSharesOrCopiesAndCountsPositionsWithoutReleased)
{
    d2aCanvasObjectList list;
    Fill(list, "ABCD");
    Mark(list, "BD");
    (*std::next(list.begin()))->SetCheck(true);
    // With A released, positions count from B: B is 0, C is 1 and D is 2.
    list.front()->SetRelease(true);
    d2aIndexList indexes;
    // Without clone_deep the new list holds the same objects; only the list itself belongs to the
    // caller.
    std::unique_ptr<d2aCanvasObjectList> shared(list.Clone(F::GroupA, 0, &indexes));
    EXPECT_EQ(Names(*shared), "B D");
    EXPECT_EQ(shared->front().Get(), std::next(list.begin())->Get());
    EXPECT_EQ(indexes, (d2aIndexList{0, 2}));

    std::unique_ptr<d2aCanvasObjectList> copies(list.Clone(F::GroupA, clone_deep));
    EXPECT_NE(copies->front().Get(), std::next(list.begin())->Get());

    d2aIndexList checked;
    std::unique_ptr<d2aCanvasObjectList> byCheck(list.CloneChecked(0, &checked));
    EXPECT_EQ(Names(*byCheck), "B");
    EXPECT_EQ(checked, d2aIndexList{0});

    // The shared empty list returns itself, even for a deep clone, so this result must not go into
    // a deleting pointer.
    EXPECT_EQ(wxNullCanvasObjectList->Clone(F::NoFlags, clone_deep), wxNullCanvasObjectList);
}

TEST(CanvasObjectList, InsertReleaseAndTakeOver)
{
    d2aCanvasObjectList list;
    Fill(list, "ABC");
    list.front()->SetRelease(true);
    // Position 1 counted without A lies between B, at 0, and C.
    list.Insert(1, new Box("X"), true); // A does not count
    EXPECT_EQ(Names(list), "A B X C");
    // A position past the end appends.
    list.Insert(99, new Box("Y"));
    EXPECT_EQ(Names(list), "A B X C Y");
    EXPECT_TRUE(list.back()->GetPending());

    d2aCanvasObject* b = *std::next(list.begin());
    // With the last argument false the object is only flagged and keeps its place; the same call
    // with true takes it out.
    EXPECT_EQ(list.Release(b, false, false, false), 1);
    EXPECT_EQ(Names(list), "A B X C Y");
    EXPECT_TRUE(b->GetRelease());
    // Keeps B alive when the list drops its own reference.
    d2aSmrtPtr<d2aCanvasObject> keep = b;
    EXPECT_EQ(list.Release(b, false, false, true), 1);
    EXPECT_EQ(Names(list), "A X C Y");

    // Y is now in the list twice, and both entries are removed and counted.
    list.push_back(list.back());
    EXPECT_EQ(list.Release(list.back().Get(), true, true, true), 2);
    EXPECT_EQ(Names(list), "A X C");

    Mark(list, "XC");
    // Without a target the call only counts: X and C match, and nothing moves.
    EXPECT_EQ(list.TakeOverTo(nullptr, "", F::GroupA), 2);
    EXPECT_EQ(Names(list), "A X C");
    d2aCanvasObjectList target;
    EXPECT_EQ(target.TakeOverFrom(&list, "", F::GroupA), 2);
    EXPECT_EQ(Names(target), "X C");
    EXPECT_EQ(Names(list), "A");
    // The remaining A counts even though its release flag is set, yet the shared list takes
    // nothing in.
    EXPECT_EQ(list.TakeOverTo(wxNullCanvasObjectList), 1);
    EXPECT_TRUE(wxNullCanvasObjectList->empty());

    // X carries GroupA as well, so it is the name that narrows the release to C.
    EXPECT_EQ(target.Release(F::GroupA, "", nullptr, "C", true), 1);
    EXPECT_EQ(Names(target), "X");
}

TEST(CanvasObjectList, FindCollectAndBox)
{
    d2aCanvasObjectList list;
    list.push_back(new Box("Kessel1", 0, 0));
    list.push_back(new Box("Pumpe", 20, 0));
    list.push_back(new Box("Kessel2", 100, 100));
    list.push_back(new Box("Ventil*", 0, 50));
    // The searches and boxes below have to get past a null entry.
    list.push_back(nullptr);
    // The names in the list are the patterns, the name asked for is the text
    // they must match.
    EXPECT_EQ(list.Find("Kessel2")->GetName(), "Kessel2");
    EXPECT_EQ(list.Find("Kessel?"), nullptr);
    EXPECT_EQ(list.Find("*2"), nullptr);
    EXPECT_EQ(list.Find("Ventil12")->GetName(), "Ventil*");
    const std::int64_t pumpe = (*std::next(list.begin()))->GetUniqueId();
    // An empty name sets no condition, so the id decides.
    EXPECT_EQ(list.Find("", "canvastest::Box", F::AllFlags, nullptr, "", pumpe)->GetName(), "Pumpe");
    // The class name is compared exactly; a base class of Box finds nothing.
    EXPECT_EQ(list.Find("Pumpe", "d2aCanvasObject"), nullptr);
    EXPECT_EQ(list.Find(list.front().Get()), list.front().Get());

    d2aCanvasObjectList found;
    // Ventil* starts at y 50 and reaches 60, beyond the rectangle, so it is not collected.
    EXPECT_EQ(list.CollectObjects(&found, "", F::AllFlags, nullptr, d2aBoundingBox(-1, -1, 50, 50)), 2);
    EXPECT_EQ(Names(found), "Kessel1 Pumpe");

    d2aBoundingBox box = list.GetBBox();
    // Kessel2 starts at 100 and is 10 wide. Once it is released, Pumpe sets the limit with 20 + 10
    // = 30.
    EXPECT_EQ(box.GetMaxX(), 110);
    (*std::next(list.begin(), 2))->SetRelease(true);
    box = list.GetBBox();
    EXPECT_EQ(box.GetMaxX(), 30);
    EXPECT_FALSE(list.GetBBox(F::Selected).GetValid());
}

TEST(CanvasObjectList, FlagsUniqueDuplicatesAndSort)
{
    d2aCanvasObjectList list;
    Fill(list, "CAB");
    // An object has to lie wholly inside: a box of 10 by 10 does not fit into the first rectangle
    // but does into the second.
    EXPECT_TRUE(list.SetSpecificFlags(true, F::Bin, "", F::AllFlags, d2aBoundingBox(-1, -1, 5, 5)) == false);
    EXPECT_TRUE(list.SetSpecificFlags(true, F::Bin, "", F::AllFlags, d2aBoundingBox(-1, -1, 11, 11)));
    EXPECT_TRUE(list.front()->GetBin());

    // These outside references make C a shared object, which MakeUnique replaces in the list by a
    // copy.
    const d2aCanvasObjectPtr heldElsewhere = list.front();
    const d2aCanvasObjectPtr again = list.front();
    list.MakeUnique();
    EXPECT_NE(list.front().Get(), heldElsewhere.Get());

    list.push_back(list.back());
    EXPECT_TRUE(list.RemoveDuplicates());
    EXPECT_EQ(Names(list), "C A B");

    list.front()->SetLayer(1);
    list.back()->SetLayer(1);
    // Only the layer orders; equal layers keep their order.
    list.SortOn([](const d2aCanvasObjectPtr& a, const d2aCanvasObjectPtr& b) {
        return a->GetLayer() < b->GetLayer();
    });
    EXPECT_EQ(Names(list), "A C B");
}

TEST(CanvasObjectList, SharedEmptyListIsNeverWritten)
{
    d2aCanvasObjectList list;
    Fill(list, "A");
    // Has to exist before the assignment, so that the assert is recorded.
    ExpectAsserts expect;
    *wxNullCanvasObjectList = list;
    EXPECT_TRUE(expect.Saw("this != wxNullCanvasObjectList"));
    EXPECT_TRUE(wxNullCanvasObjectList->empty());
    d2aCanvasObjectList copy;
    copy = list;
    // Assigning a list to itself must not empty it first.
    copy = copy;
    EXPECT_EQ(Names(copy), "A");
}

TEST(CanvasCorridor, TransformIsTheProductOfTheLocalMatrices)
{
    d2aSmrtPtr<Box> outer = new Box("o", 10, 0);
    d2aSmrtPtr<Box> inner = new Box("i", 0, 5);
    // The inner matrix maps 1, 1 to 2, 7 and the outer one adds 10 to x, giving 12, 7. The
    // opposite order would give x = 22.
    inner->SetTransformMatrix(d2aAffineMatrix(0, 5, 2, 2));
    d2aCorridor corridor;
    corridor.push_back(outer);
    corridor.push_back(inner);
    double x = 0, y = 0;
    corridor.GetTransform().TransformPoint(1, 1, x, y);
    EXPECT_DOUBLE_EQ(x, 12);
    EXPECT_DOUBLE_EQ(y, 7);
    corridor.GetInverseTransform().TransformPoint(x, y, x, y);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 1);
}

// The check flag is left on exactly the objects an operation took, so undo
// can find them.
TEST(CanvasObjectList, BulkChangesMarkWhatTheyTook)
{
    const std::string marked = "BD";
    d2aCanvasObjectList list;
    Fill(list, "ABCD");
    Mark(list, marked);
    // Move has to clear this mark, or A would show up among the objects it took.
    list.front()->SetCheck(true); // a stale mark of an earlier operation
    auto checked = [&list] {
        std::string names;
        for (const d2aCanvasObjectPtr& object : list)
            if (object->GetCheck())
                names += object->GetName().ToStdString();
        return names;
    };
    EXPECT_EQ(list.Move(3, 4, F::GroupA, 7, true), 2);
    EXPECT_EQ(checked(), "BD");
    for (const d2aCanvasObjectPtr& object : list) {
        const bool moved = marked.find(object->GetName().ToStdString()) != std::string::npos;
        EXPECT_EQ(object->GetPosition(), moved ? wxPoint2DDouble(3, 4) : wxPoint2DDouble(0, 0));
        EXPECT_EQ(object->GetLayer(), moved ? 7 : 0);
        // Pending is set on the unmoved A and C too, so it cannot tell which objects were taken.
        EXPECT_EQ(object->GetPending(), true);
    }
    EXPECT_EQ(list.ToTop(F::GroupA, true), 2);
    EXPECT_EQ(Names(list), "A C B D");
    EXPECT_EQ(checked(), "BD");
    list.front()->SetCheck(true);
    EXPECT_EQ(list.ToBack(F::GroupA, true), 2);
    EXPECT_EQ(Names(list), "D B A C");
    EXPECT_EQ(checked(), "DB");

    // The result tells whether an object matched the mask; nothing here carries GroupB.
    EXPECT_TRUE(list.ChangeLayer(9, F::GroupA));
    EXPECT_FALSE(list.ChangeLayer(9, F::GroupB));
    EXPECT_EQ(list.front()->GetLayer(), 9);
    EXPECT_EQ(list.back()->GetLayer(), 0);
    const d2aFill fill(wxColour(255, 0, 0), d2aFILL_SOLID);
    const d2aStroke stroke(wxColour(0, 0, 255), 2, d2aSTROKE_SOLID);
    list.SetFillStroke(fill, stroke, F::GroupA);
    EXPECT_EQ(list.front()->GetFill().GetColour(), wxColour(255, 0, 0));
    EXPECT_EQ(list.front()->GetStroke().GetColour(), wxColour(0, 0, 255));
    EXPECT_FALSE(list.back()->GetFill().GetData());
}
