// The base of the commands that change the children of a parent that a
// flag mask chooses, each remembered with what it had before, for undo.
#pragma once

#include <derav2a/canvas/d2aCanvasOFlags.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/general/d2aCommand.h>

#include <vector>

// Before a redo: the mask's flags again on exactly those live children of
// the parent that the undone Do chose, and off on the others. The canvas
// command processor clears the selection before every redo, and Do chooses
// by these flags: without them a redo would find nothing to do.
template <class Objects>
void d2aChooseAgain(d2aCanvasObject& parent, d2aCanvasOFlagsMask mask, const Objects& chosen)
{
    // A mask of every flag names no state to give back.
    if (mask == d2aCanvasOFlags::AllFlags || mask == d2aCanvasOFlags::NoFlags || !parent.HasChildren())
        return;
    for (const d2aCanvasObjectPtr& child : *parent.GetChildObjectList()) {
        if (!child || child->GetRelease())
            continue;
        bool again = false;
        for (const d2aCanvasObjectPtr& object : chosen)
            again = again || object.Get() == child.Get();
        if (!again && !child->CheckMask(mask))
            continue;
        child->SetSpecificFlags(again, mask);
        child->SetPending(true);
    }
}

// The children an undone Do chose, for the redo that chooses them again.
class d2aChoiceForRedo
{
public:
    template <class Objects> void Keep(const Objects& chosen)
    {
        m_undone.assign(chosen.begin(), chosen.end());
    }
    void Again(d2aCanvasObject* parent, d2aCanvasOFlagsMask mask) const
    {
        if (parent)
            d2aChooseAgain(*parent, mask, m_undone);
    }

private:
    std::vector<d2aCanvasObjectPtr> m_undone;
};

class d2aChosenChildrenCommand : public d2aCommand
{
public:
    // Does again on the children the undone Do chose.
    bool Redo() override;

protected:
    d2aChosenChildrenCommand(const d2aCommandId& id, d2aCanvasObject* parent, d2aCanvasOFlagsMask mask);

    // The chosen children (released ones left out), in their order,
    // recorded in m_objects.
    const std::vector<d2aCanvasObjectPtr>& Choose();
    // For an undo, before it lets go of m_objects.
    void KeepChoiceForRedo() { m_choice.Keep(m_objects); }

    d2aCanvasObjectPtr m_parent;
    d2aCanvasOFlagsMask m_mask;
    std::vector<d2aCanvasObjectPtr> m_objects;

private:
    d2aChoiceForRedo m_choice;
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
