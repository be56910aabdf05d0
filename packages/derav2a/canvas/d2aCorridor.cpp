/*
 * Gathers the objects flagged on a part's corridor path, or the objects of an iteration context's
 * levels, into a list and keeps a transform and its inverse beside it. Methods that change the
 * list run the base list's version and then Recompute, so that both matrices follow the objects.
 */
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/canvas/d2aDrawingPart.h>
#include <derav2a/canvas/d2aIterC.h>

namespace
{

// Parent before child, as a walk from the top reaches them.
void CollectOnCorridor(d2aCanvasObject* object, d2aCanvasObjectList& found)
{
    if (object->GetIsOnCorridorPath())
        found.push_back(object);
    // The walk also goes on below unflagged objects, so a flagged one is found even when its
    // parent has no flag.
    for (const d2aCanvasObjectPtr& child : *object->GetChildObjectList())
        if (child)
            CollectOnCorridor(child, found);
}

} // namespace

d2aCorridor::d2aCorridor(d2aDrawingPart* drawingPart)
{
    if (d2aCanvasObject* top = drawingPart ? drawingPart->GetShowObject() : nullptr) {
        d2aCanvasObjectList found;
        CollectOnCorridor(top, found);
        found.TakeOverTo(this);
    }
    Recompute();
}

d2aCorridor::d2aCorridor(const d2aIterC& ic)
{
    for (std::size_t i = 0; i < ic.GetLevelCount(); ++i)
        if (d2aCanvasObject* object = ic.GetLevelRecord(i)->GetObject())
            d2aCanvasObjectList::push_back(object);
    // The context's own transform is taken as it stands; a later push_back replaces it with the
    // product that Recompute builds.
    m_transform = ic.GetTransform();
    m_inverse = m_transform;
    m_inverse.Invert();
}

void d2aCorridor::push_back(d2aCanvasObject* object)
{
    d2aCanvasObjectList::push_back(object);
    Recompute();
}

void d2aCorridor::pop_back()
{
    if (empty())
        return;
    d2aCanvasObjectList::pop_back();
    Recompute();
}

void d2aCorridor::clear()
{
    d2aCanvasObjectList::clear();
    Recompute();
}

int d2aCorridor::ToTop(d2aCanvasOFlagsMask mask, bool check)
{
    const int count = d2aCanvasObjectList::ToTop(mask, check);
    Recompute();
    return count;
}

int d2aCorridor::ToBack(d2aCanvasOFlagsMask mask, bool check)
{
    const int count = d2aCanvasObjectList::ToBack(mask, check);
    Recompute();
    return count;
}

int d2aCorridor::Move(double dx, double dy, d2aCanvasOFlagsMask mask, int layer, bool check)
{
    const int count = d2aCanvasObjectList::Move(dx, dy, mask, layer, check);
    Recompute();
    return count;
}

void d2aCorridor::Recompute()
{
    // Starts from a default matrix and multiplies in list order, by A, then B, then C, so a
    // reordering through ToTop or ToBack can change the result.
    m_transform = d2aAffineMatrix();
    for (const d2aCanvasObjectPtr& object : *this)
        if (object)
            m_transform *= object->GetTransformMatrix();
    m_inverse = m_transform;
    m_inverse.Invert();
}
