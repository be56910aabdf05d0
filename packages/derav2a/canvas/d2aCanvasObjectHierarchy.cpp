// Changes to the shape of a canvas tree: grouping children, dissolving
// groups and folding a matrix into the children.
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectReference.h>

#include <vector>

d2aCanvasObject* d2aCanvasObject::CreateHierarchy(d2aCanvasOFlagsMask mask, bool createRef)
{
    d2aCanvasObjectList* children = CreateChildObjectList();
    d2aSmrtPtr<d2aCanvasObject> group;
    for (auto it = children->begin(); it != children->end();) {
        if (!*it || !(*it)->CheckMask(mask)) {
            ++it;
            continue;
        }
        if (!group)
            group = new d2aCanvasObject;
        // The reference of the list moves to the group.
        const d2aCanvasObjectPtr child = *it;
        it = children->erase(it);
        group->Append(child.Get());
    }
    if (!group)
        return nullptr;
    group->SetRootRecursive(m_root);
    group->SetAnyLayer(true);
    group->Update(UpdateAll);
    // The group takes the minimum corner of its children as its position,
    // so that nothing moves on the screen.
    const d2aBoundingBox& box = group->GetBbox();
    const double x0 = box.GetMinX();
    const double y0 = box.GetMinY();
    for (const d2aCanvasObjectPtr& child : *group->GetChildObjectList())
        child->Translate(-x0, -y0);
    if (createRef) {
        auto* reference = new d2aCanvasObjectReference(x0, y0, group.Get());
        reference->SetRootRecursive(m_root);
        Append(reference);
    } else {
        group->SetPosXY(x0, y0);
        Append(group.Get());
    }
    Update(UpdateAll);
    return group.Get();
}

void d2aCanvasObject::RemoveHierarchy()
{
    if (m_childobjects == wxNullCanvasObjectList)
        return;
    // Grandchildren moved up land at the end of the list being walked, so
    // their own children are moved up in turn.
    for (auto it = m_childobjects->begin(); it != m_childobjects->end(); ++it) {
        const d2aCanvasObjectPtr child = *it;
        if (!child || child->m_childobjects == wxNullCanvasObjectList)
            continue;
        d2aCanvasObjectList& grandchildren = *child->m_childobjects;
        for (auto g = grandchildren.begin(); g != grandchildren.end();) {
            if (!*g || (*g)->GetRelease()) {
                ++g;
                continue;
            }
            const d2aCanvasObjectPtr moved = *g;
            moved->SetTransformMatrix(child->m_lworld * moved->m_lworld);
            Append(moved.Get());
            g = grandchildren.erase(g);
        }
    }
}

bool d2aCanvasObject::EliminateMatrix()
{
    if (m_childobjects != wxNullCanvasObjectList)
        for (const d2aCanvasObjectPtr& child : *m_childobjects)
            if (child)
                child->SetTransformMatrix(m_lworld * child->m_lworld);
    m_lworld = d2aAffineMatrix();
    SetPending(true);
    return true;
}
