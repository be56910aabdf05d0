#include <derav2a/canvas/d2aChosenChildrenCommand.h>

d2aChosenChildrenCommand::d2aChosenChildrenCommand(const d2aCommandId& id, d2aCanvasObject* parent,
                                                   d2aCanvasOFlagsMask mask)
    : d2aCommand(true, id, NoCommandTypeId), m_parent(parent), m_mask(mask)
{
}

const std::vector<d2aCanvasObjectPtr>& d2aChosenChildrenCommand::Choose()
{
    m_objects.clear();
    if (!m_parent->HasChildren())
        return m_objects;
    for (const d2aCanvasObjectPtr& child : *m_parent->GetChildObjectList())
        if (child && !child->GetRelease() && child->CheckMask(m_mask))
            m_objects.push_back(child);
    return m_objects;
}

bool d2aChosenChildrenCommand::Redo()
{
    m_choice.Again(m_parent.Get(), m_mask);
    return Do();
}
