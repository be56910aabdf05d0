// Calls that run for every object under the cursor must not allocate.
#include <derav2a/canvas/d2aHitTestRectangle.h>

#include "BenchSupport.h"

#include <gtest/gtest.h>

namespace
{
int* volatile kept = nullptr;
} // namespace

TEST(AllocationCount, RectangleHitTestAllocatesNothing)
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's own operator new takes the place of the counting one.
    GTEST_SKIP() << "AddressSanitizer replaces the counting operator new";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "AddressSanitizer replaces the counting operator new";
#endif
#endif
    int hits = 0;
    const long long before = pelkobench::Allocations();
    for (int i = 0; i < 1024; ++i) {
        const d2aHitResult result = HitTestRectangle((i * 37) % 140 - 20, (i * 53) % 90 - 20, 100, 50, 0, 0, 1);
        hits += result.m_hit != d2aHitResult::HIT_NONE;
    }
    EXPECT_EQ(pelkobench::Allocations() - before, 0);
    EXPECT_GT(hits, 0);
    // The counter counts: a buffer kept out of the optimiser's sight is one
    // allocation.
    const long long counted = pelkobench::Allocations();
    kept = new int[4];
    delete[] kept;
    EXPECT_EQ(pelkobench::Allocations() - counted, 1);
}
