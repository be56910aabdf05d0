// The cache lines one step of a walk over many objects will read, noted
// where they were read just before (by a check that went through the same
// objects), so that the walk can ask the memory for them a few steps ahead
// without going through the pointers that lead there. A move of a thousand
// wired objects finds every wire's data long out of the cache when it
// reroutes the wire; chasing its pointers a step ahead only waits for them
// earlier, while the noted addresses are asked for all at once. Asking
// reads and changes nothing, and an address that is gone by then costs
// nothing.
#pragma once

#include <cstddef>
#include <vector>

class d2aAheadLines
{
public:
    // Notes the lines of the first `bytes` bytes at p (nothing for null);
    // past the most it holds, no more.
    void Add(const void* p, std::size_t bytes)
    {
        const auto* at = static_cast<const char*>(p);
        for (std::size_t offset = 0; at && offset < bytes && m_count < Most; offset += CacheLine)
            m_at[m_count++] = at + offset;
    }
    void Ask() const
    {
        for (int n = 0; n < m_count; ++n)
            __builtin_prefetch(m_at[n]);
    }
    int GetCount() const { return m_count; }
    static constexpr int GetMost() { return Most; }

    // Asks for the lines of step `at` of a walk over the noted steps, when
    // there is one.
    static void AskFor(const std::vector<d2aAheadLines>& steps, std::ptrdiff_t at)
    {
        if (at >= 0 && at < std::ptrdiff_t(steps.size()))
            steps[std::size_t(at)].Ask();
    }

private:
    static constexpr std::size_t CacheLine = 64;
    static constexpr int Most = 40;
    const void* m_at[Most] = {};
    int m_count = 0;
};
