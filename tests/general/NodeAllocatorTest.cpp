#include <derav2a/general/d2aNodeAllocator.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <list>
#include <memory>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace nodeallocatortest
{

// A value that knows whether it is alive, so that a node handed out twice
// or freed too early shows as a changed or a dead value.
struct Tagged {
    explicit Tagged(int value) : value(value), alive(Alive) {}
    Tagged(const Tagged& other) : value(other.value), alive(other.alive) {}
    ~Tagged() { alive = 0; }
    static constexpr std::uint32_t Alive = 0x600dcafe;
    int value;
    std::uint32_t alive;
};

using Pooled = std::list<Tagged, d2aNodeAllocator<Tagged>>;

std::vector<int> Values(const Pooled& list)
{
    std::vector<int> values;
    for (const Tagged& entry : list) {
        EXPECT_EQ(entry.alive, Tagged::Alive);
        values.push_back(entry.value);
    }
    return values;
}

Pooled Counting(int first, int count)
{
    Pooled list;
    for (int value = first; value < first + count; ++value)
        list.emplace_back(value);
    return list;
}

// A list node holds two links and the value.
template <class T> constexpr std::uintptr_t NodeBytes = 2 * sizeof(void*) + sizeof(T);

TEST(NodeAllocator, NodesMadeOneAfterTheOtherLieSideBySide)
{
    if (!d2aPoolsNodes)
        GTEST_SKIP() << "this build leaves list nodes to the heap";
    // A size no other test takes, so the nodes come from fresh slabs.
    struct Wide {
        std::uint64_t words[4];
    };
    std::list<Wide, d2aNodeAllocator<Wide>> list(2000);
    int beside = 0;
    // Blocks given back are taken again last first: a list made from the
    // nodes of one freed before runs the other way.
    for (auto it = list.begin(), next = std::next(it); next != list.end(); ++it, ++next) {
        const std::uintptr_t a = reinterpret_cast<std::uintptr_t>(&*it),
                             b = reinterpret_cast<std::uintptr_t>(&*next);
        beside += std::max(a, b) - std::min(a, b) == NodeBytes<Wide>;
    }
    // Only where a slab ends does a node lie elsewhere.
    EXPECT_GE(beside, 1999 - int(2000 * NodeBytes<Wide> / d2aNodePool::SlabBytes) - 1);
}

TEST(NodeAllocator, ListsSpliceEraseAndEndInAnyOrderAsPlainLists)
{
    std::mt19937 random(139);
    std::vector<Pooled> lists(40);
    std::vector<std::list<int>> plain(40);
    int next = 0;
    for (int round = 0; round < 4000; ++round) {
        const std::size_t a = random() % lists.size(), b = random() % lists.size();
        switch (random() % 5) {
        case 0:
        case 1:
            for (int n = int(random() % 20); n > 0; --n, ++next)
                lists[a].emplace_back(next), plain[a].push_back(next);
            break;
        case 2: {
            // A part of one list moves into another (or within itself).
            const std::size_t from = lists[a].empty() ? 0 : random() % lists[a].size();
            const std::size_t count = a == b ? 0 : random() % (lists[a].size() - from + 1);
            const std::size_t at = lists[b].empty() ? 0 : random() % (lists[b].size() + 1);
            lists[b].splice(std::next(lists[b].begin(), long(at)), lists[a],
                            std::next(lists[a].begin(), long(from)),
                            std::next(lists[a].begin(), long(from + count)));
            plain[b].splice(std::next(plain[b].begin(), long(at)), plain[a],
                            std::next(plain[a].begin(), long(from)),
                            std::next(plain[a].begin(), long(from + count)));
            break;
        }
        case 3:
            if (!lists[a].empty()) {
                const long at = long(random() % lists[a].size());
                lists[a].erase(std::next(lists[a].begin(), at));
                plain[a].erase(std::next(plain[a].begin(), at));
            }
            break;
        default:
            lists[a] = lists[b];
            plain[a] = plain[b];
        }
    }
    for (std::size_t index = 0; index < lists.size(); ++index)
        EXPECT_EQ(Values(lists[index]), std::vector<int>(plain[index].begin(), plain[index].end()));
    std::shuffle(lists.begin(), lists.end(), random);
    lists.clear();
}

TEST(NodeAllocator, BlocksFreedOnAnotherThreadServeAgainAndNoneTwice)
{
    // Made here and freed on a thread that then ends; made there and freed
    // here.
    std::vector<Pooled> made;
    for (int list = 0; list < 20; ++list)
        made.push_back(Counting(list * 1000, 1000));
    Pooled theirs;
    std::thread worker([&made, &theirs] {
        made.clear();
        theirs = Counting(-5000, 5000);
    });
    worker.join();
    EXPECT_EQ(Values(theirs), Values(Counting(-5000, 5000)));
    theirs.clear();

    // What the ended thread held is taken again before any new slab.
    const std::size_t slabs = d2aNodePool::SlabsTaken();
    std::vector<Pooled> again;
    for (int list = 0; list < 20; ++list)
        again.push_back(Counting(list * 1000, 1000));
    EXPECT_EQ(d2aNodePool::SlabsTaken(), slabs);

    // Every living node is a block of its own.
    std::set<std::uintptr_t> starts;
    for (const Pooled& list : again)
        for (const Tagged& entry : list)
            starts.insert(reinterpret_cast<std::uintptr_t>(&entry));
    EXPECT_EQ(starts.size(), 20000u);
    const std::uintptr_t node = NodeBytes<Tagged>;
    EXPECT_TRUE(std::adjacent_find(starts.begin(), starts.end(), [node](std::uintptr_t a, std::uintptr_t b) {
                    return b - a < node;
                }) == starts.end());
    for (int list = 0; list < 20; ++list)
        EXPECT_EQ(Values(again[std::size_t(list)]), Values(Counting(list * 1000, 1000)));
}

// Thread-local objects end in the reverse order of their making: a list
// made before the thread's first node ends after the pool closed the
// thread's shelves, one made after it ends before. Both give their nodes
// back, and a destructor that runs after the close still takes new ones.
struct TakesAtTheEnd {
    ~TakesAtTheEnd()
    {
        Pooled late = Counting(7000, 300);
        *sound = Values(late) == Values(Counting(7000, 300));
    }
    bool* sound = nullptr;
};

TEST(NodeAllocator, ThreadLocalsEndingAroundTheThreadsCloseLeaveThePoolSound)
{
    bool sound = false;
    std::thread worker([&sound] {
        // Made before the pool knows the thread: they end after its close.
        thread_local TakesAtTheEnd taker;
        thread_local Pooled early;
        taker.sound = &sound;
        thread_local Pooled late = Counting(0, 3000);
        early = Counting(3000, 3000);
        late.erase(std::next(late.begin(), 1000), late.end());
    });
    worker.join();
    EXPECT_TRUE(sound);

    // Every block the thread gave back serves once, beside those still held.
    std::vector<Pooled> again;
    for (int list = 0; list < 10; ++list)
        again.push_back(Counting(list * 1000, 1000));
    std::set<std::uintptr_t> starts;
    for (const Pooled& list : again)
        for (const Tagged& entry : list)
            starts.insert(reinterpret_cast<std::uintptr_t>(&entry));
    EXPECT_EQ(starts.size(), 10000u);
    for (int list = 0; list < 10; ++list)
        EXPECT_EQ(Values(again[std::size_t(list)]), Values(Counting(list * 1000, 1000)));
}

TEST(NodeAllocator, ThreadsTakingAndGivingTogetherKeepEveryList)
{
    std::vector<std::thread> threads;
    std::vector<int> faults(4, 0);
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back([thread, &faults] {
            std::vector<Pooled> lists;
            for (int round = 0; round < 200; ++round) {
                lists.push_back(Counting(round, 100 + thread));
                if (lists.size() > 30)
                    lists.erase(lists.begin());
            }
            for (std::size_t index = 0; index < lists.size(); ++index)
                faults[std::size_t(thread)] +=
                    Values(lists[index]) != Values(Counting(int(170 + index), 100 + thread));
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(faults, std::vector<int>(4, 0));
}

// Free blocks are closed to the address sanitizer: a node read after its
// list gave it back is reported as from the heap, not read from the pool.
TEST(NodeAllocatorDeathTest, ANodeReadAfterItsListGaveItBackIsReported)
{
#if defined(D2A_BLOCK_POOL_ASAN)
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            const Tagged* freed = nullptr;
            {
                Pooled list = Counting(0, 3);
                freed = &*std::next(list.begin());
            }
            const volatile int value = freed->value;
            (void)value;
        },
        "use-after-poison|heap-use-after-free");
#else
    GTEST_SKIP() << "only the address sanitizer reports it";
#endif
}

TEST(NodeAllocator, OnlySingleNodesOfServedSizesComeFromThePool)
{
    EXPECT_TRUE(d2aNodePool::Serves(24, 8));
    EXPECT_FALSE(d2aNodePool::Serves(8, 8));
    EXPECT_FALSE(d2aNodePool::Serves(72, 8));
    EXPECT_FALSE(d2aNodePool::Serves(32, 16));
    // Arrays go to the heap and back.
    d2aNodeAllocator<Tagged> allocator;
    Tagged* many = allocator.allocate(100);
    allocator.deallocate(many, 100);
    EXPECT_TRUE(allocator == d2aNodeAllocator<int>());
}

} // namespace nodeallocatortest
