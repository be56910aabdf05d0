#include <derav2a/general/d2aSmallVector.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace
{

using Small = d2aSmallVector<int, 2>;

std::vector<int> Items(const Small& v)
{
    return std::vector<int>(v.begin(), v.end());
}

// Elements 1..count, each pushed at the back.
Small Filled(int count)
{
    Small v;
    for (int i = 1; i <= count; ++i)
        v.push_back(i);
    return v;
}

} // namespace

TEST(SmallVector, TakesNoMoreRoomThanAVectorOfPointers)
{
    EXPECT_EQ(sizeof(d2aSmallVector<int*, 2>), sizeof(std::vector<int*>));
}

// Every size around the change from inside to the heap, with what the
// standard vector does as the expected answer.
TEST(SmallVector, GrowsAndErasesAsAStandardVectorDoes)
{
    struct Case {
        int count;
        int eraseAt; // -1: nothing erased
        bool onHeap;
    };
    const Case cases[] = {
        {0, -1, false}, {1, -1, false}, {2, -1, false}, {3, -1, true}, {4, -1, true},
        {5, -1, true},  {9, -1, true},  {1, 0, false},  {2, 0, false}, {2, 1, false},
        {3, 1, true},   {5, 2, true},   {5, 4, true},   {9, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "count " << c.count << " erase at " << c.eraseAt);
        Small v = Filled(c.count);
        std::vector<int> expected;
        for (int i = 1; i <= c.count; ++i)
            expected.push_back(i);
        if (c.eraseAt >= 0) {
            const auto it = v.erase(v.begin() + c.eraseAt);
            expected.erase(expected.begin() + c.eraseAt);
            EXPECT_EQ(it - v.begin(), c.eraseAt);
        }
        EXPECT_EQ(Items(v), expected);
        EXPECT_EQ(v.size(), expected.size());
        EXPECT_EQ(v.empty(), expected.empty());
        EXPECT_EQ(v.OnHeap(), c.onHeap);
        EXPECT_GE(v.capacity(), v.size());
        if (!expected.empty()) {
            EXPECT_EQ(v.front(), expected.front());
            EXPECT_EQ(v.back(), expected.back());
            EXPECT_EQ(v[v.size() - 1], expected.back());
        }
    }
}

TEST(SmallVector, RemovesARangeAndKeepsTheOrderOfTheRest)
{
    for (int count : {2, 3, 6}) {
        SCOPED_TRACE(count);
        Small v = Filled(count);
        for (int& x : v)
            if (x % 2 == 0)
                x = 0;
        v.erase(std::remove(v.begin(), v.end(), 0), v.end());
        std::vector<int> odd;
        for (int i = 1; i <= count; i += 2)
            odd.push_back(i);
        EXPECT_EQ(Items(v), odd);
        v.clear();
        EXPECT_TRUE(v.empty());
        v.push_back(7);
        EXPECT_EQ(Items(v), std::vector<int>{7});
    }
}

// Copies and moves between every pair of sizes inside and on the heap: the
// target holds the source's elements, a copy's source keeps them, a move's
// source is left empty and usable, and neither shares storage afterwards.
TEST(SmallVector, CopiesAndMovesBetweenInsideAndHeap)
{
    const int sizes[] = {0, 1, 2, 3, 6};
    for (int from : sizes)
        for (int to : sizes) {
            SCOPED_TRACE(testing::Message() << from << " into " << to);
            const Small source = Filled(from);
            Small copied = Filled(to);
            copied = source;
            EXPECT_EQ(copied, source);
            copied.push_back(99);
            EXPECT_EQ(Items(source), Items(Filled(from)));

            Small moving = Filled(from);
            Small moved = Filled(to);
            moved = std::move(moving);
            EXPECT_EQ(moved, source);
            EXPECT_TRUE(moving.empty());
            moving.push_back(5);
            EXPECT_EQ(Items(moving), std::vector<int>{5});
            EXPECT_EQ(moved, source);

            Small constructed(source);
            EXPECT_EQ(constructed, source);
            Small taken(std::move(constructed));
            EXPECT_EQ(taken, source);
            EXPECT_TRUE(constructed.empty());
        }
}

TEST(SmallVector, AssignedToItselfKeepsItsElements)
{
    for (int count : {0, 2, 5}) {
        SCOPED_TRACE(count);
        Small v = Filled(count);
        Small& same = v;
        v = same;
        EXPECT_EQ(Items(v), Items(Filled(count)));
        v = std::move(same);
        EXPECT_EQ(Items(v), Items(Filled(count)));
    }
}

// An element of the vector itself pushed at the moment it moves to the heap.
TEST(SmallVector, PushesItsOwnElementWhileGrowing)
{
    Small v = Filled(2);
    v.push_back(v.front());
    v.push_back(v.back());
    EXPECT_EQ(Items(v), (std::vector<int>{1, 2, 1, 1}));
}
