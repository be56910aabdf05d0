/*
 * Dissolves groups in two passes over the same start object. The first, d2aWalker_MakeTree, gives
 * the chosen children contents of their own; the second, d2aWalker_RemoveHierarchy, moves the
 * children of each group up into its parent and marks the group for release. Both use the check
 * mark to choose an object once, so Start has to clear the marks between the passes and after
 * them.
 */
#include <derav2a/canvas/d2aHierarchyWalkers.h>

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectReference.h>
#include <derav2a/canvas/d2aPin.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_MakeTree, d2aWalker_FilterCanvasObjects);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_RemoveHierarchy, d2aWalker_FilterCanvasObjects);

// ------------------------------------------------------------ make tree

d2aWalker_MakeTree::d2aWalker_MakeTree(d2aCanvasOFlagsMask mask) : d2aWalker_FilterCanvasObjects(mask)
{
    d2aWalker_MakeTree::Initialize();
    // Set after Initialize, so that the mask given by the caller is the one that stays.
    m_mask = mask;
}

void d2aWalker_MakeTree::Initialize()
{
    d2aWalker_FilterCanvasObjects::Initialize();
    m_containersFirst = true;
    m_useCheck = true;
    m_chosen = false;
}

bool d2aWalker_MakeTree::WalkTask(wxObject*, wxObject* object, int event)
{
    auto* canvasObject = dynamic_cast<d2aCanvasObject*>(object);
    // Depth 2 is a direct child of the start object; m_chosen then stays set for all that is
    // walked beneath it.
    if (event == d2aWalkEvent_ObjectStart && m_depth == 2 && canvasObject && !canvasObject->GetCheck() &&
        Allowed(canvasObject)) {
        m_chosen = true;
        canvasObject->SetCheck(true);
    } else if (event == d2aWalkEvent_CanvasObjectDone && m_chosen && canvasObject) {
        // References inside chosen objects become copies of what they show.
        if (auto* reference = dynamic_cast<d2aCanvasObjectReference*>(canvasObject))
            reference->CopyReferencedIntoChildren();
        // Comes after the reference has been filled, so that the children just copied in are made
        // unique as well.
        canvasObject->MakeChildrenUnique();
        canvasObject->SetCheck(true);
    } else if (event == d2aWalkEvent_ObjectEnd && m_depth <= 2) {
        m_chosen = false;
    }
    return d2aWalkPhaseAnswer(event);
}

// ---------------------------------------------------------- dissolving

d2aWalker_RemoveHierarchy::d2aWalker_RemoveHierarchy(d2aCanvasOFlagsMask mask)
    : d2aWalker_FilterCanvasObjects(mask)
{
    d2aWalker_RemoveHierarchy::Initialize();
    m_mask = mask;
}

void d2aWalker_RemoveHierarchy::Initialize()
{
    d2aWalker_FilterCanvasObjects::Initialize();
    m_containersFirst = true;
    m_useCheck = true;
    m_selectMoved = true;
    m_chosen = false;
    m_stack.clear();
}

void d2aWalker_RemoveHierarchy::Dissolve(d2aCanvasObject* group, d2aCanvasObject* parent)
{
    // The group is only marked here and stays in its parent's list.
    group->SetRelease(true);
    d2aCanvasObjectList* children = group->GetChildObjectList();
    while (!children->empty()) {
        // This pointer keeps the child alive between leaving the group's list and joining the
        // parent's.
        const d2aCanvasObjectPtr child = children->front();
        children->pop_front();
        if (!child || child->GetRelease())
            continue;
        // A pin leaves its object: it cannot stay joined as the object's.
        if (auto* pin = dynamic_cast<d2aPin*>(child.Get()))
            pin->Disconnect(nullptr);
        parent->CreateChildObjectList()->push_back(child);
        child->SetParent(parent);
        // Adding the group's transform keeps the child in place: a child at (5, 0) in a group
        // moved by (10, 0) ends at (15, 0) in the parent.
        child->Transform(group->GetTransformMatrix());
        if (child->GetSelectable() && m_selectMoved)
            child->SetSelected(true);
    }
}

bool d2aWalker_RemoveHierarchy::WalkTask(wxObject* parent, wxObject* object, int event)
{
    auto* canvasObject = dynamic_cast<d2aCanvasObject*>(object);
    if (event == d2aWalkEvent_ObjectStart) {
        m_stack.push_back(object);
        // The object has just been pushed, so a size of 2 means the start object and one of its
        // direct children.
        if (m_stack.size() == 2 && canvasObject && !canvasObject->GetCheck() && Allowed(canvasObject)) {
            m_chosen = true;
            canvasObject->SetCheck(true);
        }
    } else if (event == d2aWalkEvent_CanvasObjectDone && m_chosen && canvasObject &&
               !canvasObject->GetBin()) {
        auto* canvasParent = dynamic_cast<d2aCanvasObject*>(parent);
        if (auto* reference = dynamic_cast<d2aCanvasObjectReference*>(canvasObject))
            wxASSERT_MSG(reference->GetCanvasObject() == nullptr, "No references allowed at this stage");
        // The chosen objects are level 1; deeper groups only down to the
        // depth limit.
        const bool withinDepth = int(m_stack.size()) - 1 <= m_maxDepth;
        // With a depth limit of 1, a chosen group (stack size 2) is dissolved, while a group
        // inside it (size 3) stays whole.
        if (canvasParent && canvasObject->HasChildren() && withinDepth)
            Dissolve(canvasObject, canvasParent);
    } else if (event == d2aWalkEvent_ObjectEnd) {
        if (!m_stack.empty())
            m_stack.pop_back();
        // Leaving a grandchild brings the stack back to 2 and the choice holds; leaving the chosen
        // child brings it to 1 and ends it.
        if (m_stack.size() < 2)
            m_chosen = false;
    }
    return d2aWalkPhaseAnswer(event);
}

bool d2aWalker_RemoveHierarchy::Start(d2aCanvasObject* object)
{
    if (!object)
        return false;
    d2aWalker_MakeTree makeTree(m_mask);
    d2aWalker_SetCheck(false).Start(object);
    object->Walker(nullptr, makeTree);
    // The first pass has checked the chosen objects, and WalkTask passes over checked ones, so
    // without this nothing would be dissolved.
    d2aWalker_SetCheck(false).Start(object);
    // WalkTask also leaves alone objects with the Bin flag, so flags from earlier work are cleared
    // first.
    d2aWalker_SetSpecificFlagsCanvasObjects clearBin(d2aCanvasOFlags::Bin);
    clearBin.SetSkipCameleonDrawings(true);
    clearBin.Start(object, false);
    m_stack.clear();
    object->Walker(nullptr, *this);
    // Marks left behind would make the next save write references.
    d2aWalker_SetCheck(false).Start(object);
    return true;
}
