// How walkers visit a canvas object: the object phases of every object, then
// the children in the passes the walker asks for.
#include <derav2a/canvas/d2aCanvasObject.h>

#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <deque>
#include <vector>

// Taken once from the toolkit's id counter; compared by identity only.
const int d2aWalkEvent_CanvasObjectBegin = wxNewId();
const int d2aWalkEvent_CanvasObjectDone = wxNewId();

namespace
{

enum class Which { Containers, All, AllButContainers };

// The live children of a pass. A task may change the child list, so the
// pass runs over the children it had when it began, each kept alive. The
// lists are kept per nesting depth with their capacity, so that a walk
// allocates nothing once they have grown.
class PassChildren
{
public:
    PassChildren(const d2aCanvasObjectList& list, Which which) : m_depth(Depth()++)
    {
        if (Pool().size() <= m_depth)
            Pool().emplace_back();
        std::vector<d2aCanvasObjectPtr>& children = Pool()[m_depth];
        for (const d2aCanvasObjectPtr& child : list) {
            if (!child || child->GetRelease())
                continue;
            if (which != Which::All && child->HasChildren() != (which == Which::Containers))
                continue;
            children.push_back(child);
        }
    }
    ~PassChildren()
    {
        Pool()[m_depth].clear();
        --Depth();
    }
    PassChildren(const PassChildren&) = delete;
    PassChildren& operator=(const PassChildren&) = delete;

    const std::vector<d2aCanvasObjectPtr>& Get() const { return Pool()[m_depth]; }

private:
    // A deque: lists of outer passes stay where they are while it grows.
    static std::deque<std::vector<d2aCanvasObjectPtr>>& Pool()
    {
        static std::deque<std::vector<d2aCanvasObjectPtr>> pool;
        return pool;
    }
    static std::size_t& Depth()
    {
        static std::size_t depth = 0;
        return depth;
    }

    std::size_t m_depth;
};

// The children passes of a visit: containers first when the walker asks,
// then the passes the walker answers true for.
template <class Ask, class Visit>
void WalkChildren(const d2aCanvasObject& object, d2aWalkerIOHandler& walker, Ask ask, Visit visit)
{
    const bool containersFirst = walker.GetContainersFirst();
    auto pass = [&](Which which) {
        const PassChildren children(*object.GetChildObjectList(), which);
        for (const d2aCanvasObjectPtr& child : children.Get())
            visit(child.Get());
    };
    // Stop is looked at once before each pass, not between children.
    if (containersFirst && object.HasChildren() && !walker.GetStopWalking())
        pass(Which::Containers);
    const Which rest = containersFirst ? Which::AllButContainers : Which::All;
    if (ask(d2aWalkEvent_ChildrenPass) && object.HasChildren() && !walker.GetStopWalking())
        pass(rest);
    if (ask(d2aWalkEvent_SecondChildrenPass) && object.HasChildren() && !walker.GetStopWalking())
        pass(rest);
}

} // namespace

void d2aCanvasObject::DoWalker(wxObject* parent, d2aWalkerIOHandler& walker)
{
    walker.WalkTask(parent, this, d2aWalkEvent_CanvasObjectBegin);
    d2aObject::DoWalker(parent, walker);
    WalkChildren(
        *this, walker, [&](int phase) { return walker.WalkTask(parent, this, phase); },
        [&](d2aCanvasObject* child) { child->Walker(this, walker); });
    walker.WalkTask(parent, this, d2aWalkEvent_CanvasObjectDone);
}

void d2aCanvasObject::DoWalkerWithContext(d2aIterC& ic, wxObject* parent, d2aWalkerIOHandler& walker)
{
    WalkChildren(
        *this, walker, [&](int phase) { return walker.WalkTaskWithContext(ic, parent, this, phase); },
        [&](d2aCanvasObject* child) { child->WalkerWithContext(ic, this, walker); });
}

void d2aCanvasObject::WalkerWithContext(d2aIterC& ic, wxObject* parent, d2aWalkerIOHandler& walker)
{
    if (walker.GetSkipReleased() && GetRelease())
        return;
    walker.IncDepth();
    walker.WalkTaskWithContext(ic, parent, this, d2aWalkEvent_ObjectStart);
    {
        d2aIterCU level(ic, this);
        DoWalkerWithContext(ic, parent, walker);
    }
    walker.WalkTaskWithContext(ic, parent, this, d2aWalkEvent_ObjectEnd);
    walker.DecDepth();
}

void d2aCanvasObject::DependencyPending(d2aWalkerIOHandler& walker)
{
    // Most objects are not pending: the parent's class is asked only then,
    // by the toolkit's class check (a dynamic_cast from wxObject compares
    // type names along the deep class chains of the elements).
    if (!GetPending())
        return;
    auto* parent = wxDynamicCast(walker.GetCurrentParent(), d2aCanvasObject);
    if (parent && parent->GetHighLight() && !parent->GetPending())
        parent->SetPending(true);
}
