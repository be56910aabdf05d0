// The border of a grid search: points still to expand, taken cheapest first.
// Costs are small integers that grow by at most a few per step, so one ring
// of 1024 buckets holds every live cost without two of them sharing a
// bucket; elements come from blocks of 1024 and go back to a free list, so
// a search allocates nothing per step.
#pragma once

#include <cstdint>

class d2aRouteQueue
{
public:
    struct BorderPoint {
        std::int32_t cost = 0;
        std::uint8_t direction = 0;
        std::uint8_t prevDirection = 0;
        std::uint16_t column = 0;
        std::uint16_t row = 0;
    };
    static constexpr int Buckets = 1024;
    static constexpr int BlockSize = 1024;

    d2aRouteQueue() = default;
    d2aRouteQueue(const d2aRouteQueue&) = delete;
    d2aRouteQueue& operator=(const d2aRouteQueue&) = delete;
    ~d2aRouteQueue();

    void Add(const BorderPoint& point)
    {
        Element* element = m_free;
        if (element)
            m_free = element->next;
        else
            element = NewElement();
        element->point = point;
        const int bucket = point.cost & (Buckets - 1);
        element->next = m_costring[bucket];
        m_costring[bucket] = element;
        if (!m_costring[m_mincostindex])
            m_mincostindex = bucket;
        ++m_count;
    }
    // The cheapest point; of equal costs the one added last. Null (and a
    // failed check) when the queue is empty.
    const BorderPoint* GetBest() const
    {
        const Element* best = m_costring[m_mincostindex];
        if (!best)
            return Empty();
        return &best->point;
    }
    void RmvBest()
    {
        Element* best = m_costring[m_mincostindex];
        if (!best) {
            Empty();
            return;
        }
        m_costring[m_mincostindex] = best->next;
        best->next = m_free;
        m_free = best;
        if (--m_count == 0)
            m_mincostindex = 0;
        else
            while (!m_costring[m_mincostindex])
                m_mincostindex = (m_mincostindex + 1) & (Buckets - 1);
    }
    bool IsEmpty() const { return m_count == 0; }
    // Blocks taken so far (for the memory figures).
    int GetBlockCount() const { return m_blocks; }

private:
    struct Element {
        BorderPoint point;
        Element* next;
    };
    struct Block {
        Block* previous;
        Element elements[BlockSize];
    };
    // Reports the empty queue; null.
    static const BorderPoint* Empty();
    // An element of the current block, or of a new one.
    Element* NewElement();

    int m_mincostindex = 0;
    Element* m_costring[Buckets] = {};
    Element* m_free = nullptr;
    Block* m_block = nullptr;
    int m_used = BlockSize;
    int m_blocks = 0;
    int m_count = 0;
};
