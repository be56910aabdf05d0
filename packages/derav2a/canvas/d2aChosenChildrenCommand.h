// The base of the commands that change the children of a parent that a
// flag mask chooses, each remembered with what it had before, for undo.
#pragma once

#include <derav2a/canvas/d2aCanvasOFlags.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aCommand.h>

#include <vector>

class d2aChosenChildrenCommand : public d2aCommand
{
protected:
    d2aChosenChildrenCommand(const d2aCommandId& id, d2aCanvasObject* parent, d2aCanvasOFlagsMask mask);

    // The chosen children (released ones left out), in their order,
    // recorded in m_objects.
    const std::vector<d2aCanvasObjectPtr>& Choose();

    d2aCanvasObjectPtr m_parent;
    d2aCanvasOFlagsMask m_mask;
    std::vector<d2aCanvasObjectPtr> m_objects;
};

// A command of this kind that carries nothing but its parent and mask:
// its copy is made from them again.
template <class Derived> class d2aChosenChildrenCommandT : public d2aChosenChildrenCommand
{
protected:
    using d2aChosenChildrenCommand::d2aChosenChildrenCommand;

    d2aObject* DoClone(d2aCloneOptions, d2aRefMap*) const override
    {
        return new Derived(m_parent.Get(), m_mask);
    }
};
