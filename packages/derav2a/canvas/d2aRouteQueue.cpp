/*
 * Hands out queue elements from a chain of blocks that live until the queue is destroyed, and
 * reports access to an empty queue.
 */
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
    // m_used starts at BlockSize, so the very first call allocates a block too.
    if (m_used == BlockSize) {
        m_block = new Block{m_block, {}};
        m_used = 0;
        ++m_blocks;
    }
    return &m_block->elements[m_used++];
}

const d2aRouteQueue::BorderPoint* d2aRouteQueue::Empty()
{
    wxFAIL_MSG("m_costring[ m_mincostindex ]");
    return nullptr;
}
