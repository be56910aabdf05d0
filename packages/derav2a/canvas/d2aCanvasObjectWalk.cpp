// How walkers visit a canvas object: the object phases of every object, then
// the children in the passes the walker asks for.
#include <derav2a/canvas/d2aCanvasObject.h>

#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <vector>

// Taken once from the toolkit's id counter; compared by identity only.
const int d2aWalkEvent_CanvasObjectBegin = wxNewId();
const int d2aWalkEvent_ChildrenPass = wxNewId();
const int d2aWalkEvent_SecondChildrenPass = wxNewId();
const int d2aWalkEvent_CanvasObjectDone = wxNewId();

namespace
{

enum class Which { Containers, All, AllButContainers };

// The live children of the pass. A task may change the child list, so the
// pass runs over the children it had when it began, each kept alive.
std::vector<d2aCanvasObjectPtr> PassChildren(const d2aCanvasObjectList& list, Which which)
{
    std::vector<d2aCanvasObjectPtr> children;
    children.reserve(list.size());
    for (const d2aCanvasObjectPtr& child : list) {
        if (!child || child->GetRelease())
            continue;
        const bool container = child->HasChildren();
        if ((which == Which::Containers && !container) || (which == Which::AllButContainers && container))
            continue;
        children.push_back(child);
    }
    return children;
}

} // namespace

void d2aCanvasObject::DoWalker(wxObject* parent, d2aWalkerIOHandler& walker)
{
    walker.WalkTask(parent, this, d2aWalkEvent_CanvasObjectBegin);
    d2aObject::DoWalker(parent, walker);
    const bool containersFirst = walker.GetContainersFirst();
    auto walkChildren = [&](Which which) {
        for (const d2aCanvasObjectPtr& child : PassChildren(*m_childobjects, which))
            child->Walker(this, walker);
    };
    // Stop is looked at once before each pass, not between children.
    if (containersFirst && HasChildren() && !walker.GetStopWalking())
        walkChildren(Which::Containers);
    const Which rest = containersFirst ? Which::AllButContainers : Which::All;
    if (walker.WalkTask(parent, this, d2aWalkEvent_ChildrenPass) && HasChildren() && !walker.GetStopWalking())
        walkChildren(rest);
    if (walker.WalkTask(parent, this, d2aWalkEvent_SecondChildrenPass) && HasChildren() &&
        !walker.GetStopWalking())
        walkChildren(rest);
    walker.WalkTask(parent, this, d2aWalkEvent_CanvasObjectDone);
}

void d2aCanvasObject::DependencyPending(d2aWalkerIOHandler& walker)
{
    auto* parent = wxDynamicCast(walker.GetCurrentParent(), d2aCanvasObject);
    if (parent && parent->GetHighLight() && !parent->GetPending() && GetPending())
        parent->SetPending(true);
}
