#include <derav2a/canvas/d2aRouteQueue.h>

#include <wx/debug.h>

d2aRouteQueue::~d2aRouteQueue()
{
    while (m_block) {
        Block* previous = m_block->previous;
        delete m_block;
        m_block = previous;
    }
}

d2aRouteQueue::Element* d2aRouteQueue::NewElement()
{
    if (m_used == BlockSize) {
        m_block = new Block{m_block, {}};
        m_used = 0;
        ++m_blocks;
    }
    return &m_block->elements[m_used++];
}

const d2aRouteQueue::BorderPoint* d2aRouteQueue::GetBest() const
{
    const Element* best = m_costring[m_mincostindex];
    wxCHECK_MSG(best, nullptr, "m_costring[ m_mincostindex ]");
    return &best->point;
}

void d2aRouteQueue::RmvBest()
{
    Element* best = m_costring[m_mincostindex];
    wxCHECK_RET(best, "m_costring[ m_mincostindex ]");
    m_costring[m_mincostindex] = best->next;
    best->next = m_free;
    m_free = best;
    if (--m_count == 0) {
        m_mincostindex = 0;
        return;
    }
    while (!m_costring[m_mincostindex])
        m_mincostindex = (m_mincostindex + 1) & (Buckets - 1);
}
