/*
 * Checks the basics every d2aObject relies on: unique ids, the name, cloning, the check flag and
 * the lifetime rules of counted and auto-zero pointers. The id generator, the count of checked
 * objects and Thing::alive are shared by the whole process, so tests compare with a value taken at
 * their start or move the clock well ahead. Failed assertions are caught by ExpectAsserts, which
 * lets a test provoke wrong counts and go on.
 */
#include "TestObjects.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace generaltest;
using pelkotest::ExpectAsserts;

TEST(Object, NameIsTheIdUntilOneIsSet)
{
    Thing thing;
    EXPECT_EQ(thing.GetName(), wxString::Format("%lld", static_cast<long long>(thing.GetUniqueId())));
    thing.SetName("Kessel");
    EXPECT_EQ(thing.GetName(), "Kessel");
}

TEST(Object, IdsStrictlyIncreaseWhateverTheClockDoes)
{
    struct Case {
        const char* what;
        std::vector<std::int64_t> clock;
    };
    // 2^52 is about 4.5e15, well ahead of present-day ids counted in microseconds, so ids made
    // earlier from the real clock do not get in the way.
    const std::int64_t base = std::int64_t(1) << 52;
    const Case cases[] = {
        {"same microsecond", {base, base, base}},
        {"clock set back", {base + 100, base - 5000, base - 4999, base}},
        {"clock ahead", {base, base + 10, base + 1000}},
    };
    for (const Case& c : cases) {
        size_t tick = 0;
        // Each reading is used once and the last one repeats, so an extra look at the clock cannot
        // run past the end of the vector.
        ClockScope clock([&] { return c.clock[std::min(tick++, c.clock.size() - 1)]; });
        std::vector<std::int64_t> ids;
        // The temporary is gone at the end of the statement, yet its id must not be used again.
        for (size_t n = 0; n < c.clock.size(); ++n)
            ids.push_back(Thing().GetUniqueId());
        for (size_t n = 1; n < ids.size(); ++n)
            EXPECT_GT(ids[n], ids[n - 1]) << c.what;
    }
    // Two objects of one microsecond differ by one; a later clock reading is
    // taken as it is.
    const std::int64_t later = base + 5'000'000;
    // The lambda holds a reference, so assigning to this variable moves the clock. The start lies
    // above the ids of the cases, which end near base + 1000, and is therefore taken unchanged.
    std::int64_t now = later;
    ClockScope clock([&] { return now; });
    const std::int64_t first = Thing().GetUniqueId();
    EXPECT_EQ(first, later);
    EXPECT_EQ(Thing().GetUniqueId(), later + 1);
    now = later + 50;
    // The last id was later + 1, so the reading later + 50 is ahead again and no longer needs
    // raising.
    EXPECT_EQ(Thing().GetUniqueId(), later + 50);
}

TEST(Object, ReservedIdsAreNeverHandedOutAgain)
{
    // An id far ahead of the generator, as a loaded file may bring. Without the reservation the
    // generator would reach it in time and give it out twice.
    const std::int64_t fromFile = d2aNewUniqueId() + 1'000'000'000;
    d2aReserveUniqueId(fromFile);
    EXPECT_GT(d2aNewUniqueId(), fromFile);
}

TEST(Object, CloneCopiesNameButNotIdOrCount)
{
    d2aSmrtPtr<Thing> source = new Thing;
    source->SetName("Pumpe");
    source->SetCheck(true);
    d2aSmrtPtr<d2aObject> copy = source->Clone(clone_deep);
    ASSERT_NE(copy.Get(), nullptr);
    EXPECT_NE(copy->GetUniqueId(), source->GetUniqueId());
    EXPECT_EQ(copy->GetName(), "Pumpe");
    EXPECT_EQ(copy->GetRefCount(), 1); // only our pointer
    // The check flag stays with the source, so cloning does not raise the number of checked
    // objects.
    EXPECT_FALSE(copy->GetCheck());
}

TEST(Object, CheckedObjectsCountsTheLiveObjectsThatCarryTheFlag)
{
    // A save clears the flags of its tree only while this count is above 0:
    // it must not reach 0 while a live object still carries the flag.
    const std::ptrdiff_t before = d2aObject::CheckedObjects();
    d2aSmrtPtr<Thing> a = new Thing;
    d2aSmrtPtr<Thing> b = new Thing;
    a->SetCheck(true);
    // Only a change of the flag counts: setting it twice adds one, and clearing it twice takes one
    // away.
    a->SetCheck(true);
    b->SetCheck(true);
    EXPECT_EQ(d2aObject::CheckedObjects(), before + 2);
    b->SetCheck(false);
    b->SetCheck(false);
    EXPECT_EQ(d2aObject::CheckedObjects(), before + 1);
    a = nullptr; // dies with the flag set
    EXPECT_EQ(d2aObject::CheckedObjects(), before);
}

TEST(Object, CloneWithMapCopiesAnObjectOnce)
{
    const int before = Thing::alive;
    d2aSmrtPtr<Thing> source = new Thing;
    d2aRefMap refs;
    d2aSmrtPtr<d2aObject> first = source->Clone(clone_deep, &refs);
    d2aSmrtPtr<d2aObject> second = source->Clone(clone_deep, &refs);
    EXPECT_EQ(first.Get(), second.Get());
    // The map files the copy under the source's id written as text.
    EXPECT_EQ(refs.FindObject(wxString::Format("%lld", static_cast<long long>(source->GetUniqueId()))),
              first.Get());

    // A copy that died meanwhile is not handed out again: a fresh one is made.
    first = nullptr;
    // The map does not keep the copy alive: with both pointers gone it is deleted, which leaves
    // the source and the third object as the two alive.
    second = nullptr;
    d2aSmrtPtr<d2aObject> third = source->Clone(clone_deep, &refs);
    ASSERT_NE(third.Get(), nullptr);
    EXPECT_EQ(Thing::alive, before + 2);
}

TEST(Object, CountedPointersOwnAndDelete)
{
    const int before = Thing::alive;
    {
        d2aSmrtPtr<Thing> a = new Thing;
        d2aSmrtPtr<Thing> b = a;
        EXPECT_EQ(a->GetRefCount(), 2);
        a = a; // self-assignment keeps the object
        // Assigning the raw pointer of the object already held must not drop and retake the count
        // in a way that frees it; the count stays 2.
        a = a.Get();
        EXPECT_EQ(a->GetRefCount(), 2);
        b = nullptr;
        EXPECT_EQ(Thing::alive, before + 1);
        // Moving to a pointer of the base class hands the reference over: the count stays 1 and
        // the source becomes null.
        d2aSmrtPtr<d2aObject> base = std::move(a);
        EXPECT_EQ(a.Get(), nullptr);
        EXPECT_EQ(base->GetRefCount(), 1);
    }
    EXPECT_EQ(Thing::alive, before);
}

TEST(Object, NonDynamicObjectIsNeverDeletedByPointers)
{
    ExpectAsserts expect;
    {
        Thing onStack;
        // Has to come before any pointer takes the object. The count is then a fixed marker which
        // owning and releasing leave alone, so the stack object is not deleted.
        onStack.SetNonDynamic();
        d2aSmrtPtr<Thing> p = &onStack;
        p = nullptr;
        EXPECT_EQ(onStack.GetRefCount(), d2aObject::refcount_nondynamic);
    }
    EXPECT_EQ(expect.Count(), 0u);

    Thing referenced;
    // The object already has a count of 1 when it is made non-dynamic, which is reported. The
    // release then returns false: nothing was deleted.
    referenced.SmrtPtrOwn();
    referenced.SetNonDynamic();
    EXPECT_TRUE(expect.Saw("Setting a referenced d2aObject to non-dynamic"));
    EXPECT_FALSE(referenced.SmrtPtrRelease());
}

TEST(Object, MismatchedCountsAreReported)
{
    ExpectAsserts expect;
    auto* unowned = new Thing;
    unowned->SmrtPtrOwn();
    unowned->SmrtPtrRelease(); // deletes at 0
    EXPECT_EQ(expect.Count(), 0u);

    // This pointer does not count, so the object is still at 0 and one release is already too
    // many. It also shows the deletion by becoming null.
    d2aAutoZeroPtr<Thing> watch = new Thing;
    EXPECT_TRUE(watch->SmrtPtrRelease()); // count 0 -> -1: deleted and reported
    EXPECT_EQ(watch.Get(), nullptr);
    EXPECT_TRUE(expect.Saw("d2aObject Own/Release not matched (extra Release calls)"));

    auto* held = new Thing;
    held->SmrtPtrOwn();
    delete held;
    EXPECT_TRUE(expect.Saw("deleting d2aObject while referenced"));
}

TEST(Object, AutoZeroPointersFollowTheirTargets)
{
    auto* a = new Thing;
    d2aSmrtPtr<Thing> b = new Thing;
    d2aAutoZeroPtr<Thing> p1 = a, p2 = a, p3 = a;
    d2aAutoZeroPtr<Thing> copy = p2;
    p2 = b.Get(); // re-aimed from the middle of a's list
    EXPECT_EQ(copy.Get(), a);
    // Auto-zero pointers add no count, so a plain delete is in order here. It clears the three
    // pointers still aimed at a, while p2, aimed at b by now, keeps its target.
    delete a;
    EXPECT_EQ(p1.Get(), nullptr);
    EXPECT_EQ(p3.Get(), nullptr);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_EQ(p2.Get(), b.Get());
    {
        d2aAutoZeroPtr<Thing> shortLived = b.Get();
    } // unlinks itself; b's death must not touch it
    b = nullptr;
    EXPECT_EQ(p2.Get(), nullptr);
}
