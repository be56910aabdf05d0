#include <derav2a/xmlparse/d2aHugePages.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace
{

constexpr std::uintptr_t Huge = d2aHugePageSize;

// Only whole huge pages inside the buffer are asked for: a page reaching
// past either end would change how the memory beside it is backed.
TEST(HugePages, OnlyWholePagesInsideTheBuffer)
{
    struct Case {
        std::uintptr_t start;
        std::size_t size;
        std::uintptr_t from;
        std::uintptr_t to;
    };
    const Case cases[] = {
        {10 * Huge, 3 * Huge, 10 * Huge, 13 * Huge},            // aligned both ends
        {10 * Huge + 1, 3 * Huge, 11 * Huge, 13 * Huge},        // starts just past a page
        {10 * Huge - 1, 3 * Huge, 10 * Huge, 12 * Huge},        // starts just before one
        {10 * Huge + 16, 2 * Huge + 100, 11 * Huge, 12 * Huge}, // one whole page inside
        {10 * Huge + 16, 2 * Huge - 100, 0, 0},                 // none whole inside
        {10 * Huge, Huge - 1, 0, 0},                            // smaller than a page
        {10 * Huge, 0, 0, 0},                                   // empty
        {UINTPTR_MAX - 3 * Huge + 2, 2 * Huge, UINTPTR_MAX - 2 * Huge + 1, UINTPTR_MAX - Huge + 1},
        {UINTPTR_MAX - Huge, 4 * Huge, 0, 0}, // past the address space
    };
    for (const Case& c : cases) {
        const d2aHugePageRange got = d2aHugePagesInside(reinterpret_cast<const void*>(c.start), c.size);
        if (c.from == c.to) {
            EXPECT_EQ(got.from, got.to) << c.start << " " << c.size;
            continue;
        }
        EXPECT_EQ(got.from, c.from) << c.start << " " << c.size;
        EXPECT_EQ(got.to, c.to) << c.start << " " << c.size;
        EXPECT_GE(got.from, c.start);
        EXPECT_LE(got.to - c.start, c.size);
    }
}

// Asking changes nothing a buffer holds, written before or after.
TEST(HugePages, AskingKeepsTheBytes)
{
    const std::size_t size = 5 * Huge + 12345;
    std::unique_ptr<char[]> buffer(new char[size]);
    for (std::size_t i = 0; i < size / 2; ++i)
        buffer[i] = char(i * 7);
    d2aAskHugePages(buffer.get(), size);
    for (std::size_t i = size / 2; i < size; ++i)
        buffer[i] = char(i * 7);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < size; ++i)
        wrong += buffer[i] != char(i * 7);
    EXPECT_EQ(wrong, 0u);
}

} // namespace
