// Dissolving groups: the chosen children of a start object are replaced in
// it by their own children, all the way down. The make-tree pass first
// turns what the chosen objects share into copies of their own, so that
// dissolving one group cannot change another.
#pragma once

#include <derav2a/canvas/d2aWalkerFilter.h>

#include <vector>

class d2aWalker_MakeTree : public d2aWalker_FilterCanvasObjects
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_MakeTree);

public:
    explicit d2aWalker_MakeTree(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags);
    void Initialize() override;
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;

private:
    bool m_chosen = false;
};

class d2aWalker_RemoveHierarchy : public d2aWalker_FilterCanvasObjects
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_RemoveHierarchy);

public:
    explicit d2aWalker_RemoveHierarchy(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags);
    void Initialize() override;
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
    // Dissolves the children of object that pass the filter; always true.
    bool Start(d2aCanvasObject* object);

    // Moved objects are selected (when selectable).
    void SetSelectMoved(bool select) { m_selectMoved = select; }

private:
    void Dissolve(d2aCanvasObject* group, d2aCanvasObject* parent);

    bool m_selectMoved = true;
    bool m_chosen = false;
    std::vector<wxObject*> m_stack;
};
