#include <derav2a/general/d2aAheadLines.h>

#include <gtest/gtest.h>

#include <vector>

// The lines noted for a step: one per started 64 bytes, none for null, at
// most as many as it holds; asking for a step outside the walk does nothing.
TEST(AheadLines, NotesTheLinesOfWhatItIsGiven)
{
    static char block[64 * 64];
    struct Case {
        const void* p;
        std::size_t bytes;
        int lines;
    } cases[] = {
        {nullptr, 200, 0},
        {block, 0, 0},
        {block, 1, 1},
        {block, 64, 1},
        {block, 65, 2},
        {block, 200, 4},
        {block, sizeof block, d2aAheadLines::GetMost()},
    };
    for (const Case& c : cases) {
        d2aAheadLines lines;
        lines.Add(c.p, c.bytes);
        EXPECT_EQ(lines.GetCount(), c.lines) << c.bytes;
    }
    d2aAheadLines two;
    two.Add(block, 64);
    two.Add(block + 128, 64);
    EXPECT_EQ(two.GetCount(), 2);

    const std::vector<d2aAheadLines> steps(3, two);
    for (std::ptrdiff_t at : {-1, 0, 2, 3, 100})
        d2aAheadLines::AskFor(steps, at);
    d2aAheadLines::AskFor({}, 0);
}
