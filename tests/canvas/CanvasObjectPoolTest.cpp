// Canvas objects come from the pool of blocks of their own size.
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aBlockPool.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace canvasobjectpooltest
{

std::uintptr_t PoolAt(const void* object)
{
    return reinterpret_cast<std::uintptr_t>(object);
}

// Sizes no other class has, so that their blocks come from fresh slabs.
struct PooledOdd : d2aCanvasObject {
    char extra[200] = {};
};
struct PooledNamed : d2aCanvasObject {
    char extra[1000] = {};
};
struct PooledHuge : d2aCanvasObject {
    char extra[d2aObjectPool::Largest] = {};
};
struct alignas(64) PooledAligned : d2aCanvasObject {
    char extra[8] = {};
};

constexpr std::uintptr_t PoolBlock(std::size_t size)
{
    return (size + d2aObjectPool::Step - 1) / d2aObjectPool::Step * d2aObjectPool::Step;
}

// The distance between neighbours of a row in blocks of the size, or 0
// where it is not a whole number of them.
std::vector<long> PoolSteps(const std::vector<std::unique_ptr<d2aCanvasObject>>& row, std::size_t size)
{
    const long block = long(PoolBlock(size));
    std::vector<long> steps;
    for (size_t i = 1; i < row.size(); ++i) {
        const long distance = long(PoolAt(row[i].get())) - long(PoolAt(row[i - 1].get()));
        steps.push_back(distance % block == 0 ? distance / block : 0);
    }
    return steps;
}

TEST(CanvasObjectPool, ObjectsMadeOneAfterTheOtherLieSideBySide)
{
    if (!d2aPoolsObjects())
        GTEST_SKIP() << "canvas objects come from the heap under memory checkers";
    // Each object's name takes heap memory between the objects; from the
    // pool the objects still follow each other.
    std::vector<std::unique_ptr<d2aCanvasObject>> row;
    for (int i = 0; i < 40; ++i) {
        row.emplace_back(new PooledNamed);
        row.back()->SetName(wxString::Format("object number %d", i));
    }
    const std::vector<long> steps = PoolSteps(row, sizeof(PooledNamed));
    // Only where a slab ends may an object lie elsewhere.
    const long breaks = long(40 * PoolBlock(sizeof(PooledNamed)) / d2aObjectPool::SlabBytes) + 1;
    EXPECT_GE(std::count(steps.begin(), steps.end(), 1), 39 - breaks);
    // A row freed together is taken again last first: the next row lies
    // side by side as well, the other way.
    row.clear();
    for (int i = 0; i < 40; ++i)
        row.emplace_back(new PooledNamed);
    const std::vector<long> again = PoolSteps(row, sizeof(PooledNamed));
    EXPECT_GE(std::count(again.begin(), again.end(), -1), 39 - breaks);
}

TEST(CanvasObjectPool, AnObjectFreedThroughItsBaseServesItsOwnSizeAgain)
{
    if (!d2aPoolsObjects())
        GTEST_SKIP() << "canvas objects come from the heap under memory checkers";
    d2aCanvasObject* odd = new PooledOdd;
    const std::uintptr_t freed = PoolAt(odd);
    delete odd;
    // A plain canvas object is of another size and lies elsewhere; the next
    // object of the freed one's size takes its block.
    std::unique_ptr<d2aCanvasObject> plain(new d2aCanvasObject);
    EXPECT_NE(PoolAt(plain.get()), freed);
    std::unique_ptr<PooledOdd> again(new PooledOdd);
    EXPECT_EQ(PoolAt(again.get()), freed);
    // Every living object has a block of its own.
    std::vector<std::unique_ptr<PooledOdd>> many;
    std::set<std::uintptr_t> starts{PoolAt(again.get())};
    for (int i = 0; i < 500; ++i) {
        many.emplace_back(new PooledOdd);
        starts.insert(PoolAt(many.back().get()));
        many.back()->extra[199] = char(i);
    }
    EXPECT_EQ(starts.size(), 501u);
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(many[size_t(i)]->extra[199], char(i));
}

TEST(CanvasObjectPool, LargeAndOverAlignedObjectsTakeTheHeap)
{
    static_assert(!d2aObjectPool::Serves(sizeof(PooledHuge), alignof(std::max_align_t)));
    std::unique_ptr<d2aCanvasObject> huge(new PooledHuge);
    static_cast<PooledHuge&>(*huge).extra[d2aObjectPool::Largest - 1] = 1;
    std::vector<std::unique_ptr<PooledAligned>> aligned;
    for (int i = 0; i < 20; ++i) {
        aligned.emplace_back(new PooledAligned);
        EXPECT_EQ(PoolAt(aligned.back().get()) % 64, 0u);
    }
}

// Under the address sanitizer canvas objects come from the heap, so that
// an object read after its delete is reported as a use after free, not met
// in a pooled block.
TEST(CanvasObjectPoolDeathTest, AnObjectReadAfterItsDeleteIsReported)
{
#if defined(D2A_BLOCK_POOL_ASAN)
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            PooledOdd* freed = new PooledOdd;
            delete freed;
            const volatile char value = freed->extra[10];
            (void)value;
        },
        "heap-use-after-free");
#else
    GTEST_SKIP() << "only the address sanitizer reports it";
#endif
}

} // namespace canvasobjectpooltest
