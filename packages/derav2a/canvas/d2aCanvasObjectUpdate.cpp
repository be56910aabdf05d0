// Bounding box, stroke extensions and pending state of canvas objects, and
// the child-list changes that affect them.
#include <derav2a/canvas/d2aCanvasGlobal.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aClipPathProperty.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aWalkers.h>
#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/general/d2aCachedCast.h>

#include <algorithm>
#include <cmath>
#include <vector>

// ---------------------------------------------------------------- drawing

namespace
{
// The walkers that set roots, one per nesting level (a walk that reaches a
// drawing sets the drawing's own roots inside it), made once: every append
// to a drawn object walks, and a walker is an object with a table of its
// own. They live as long as the program, as the walk's child lists do.
class RootWalkers
{
public:
    RootWalkers()
    {
        // Depth() counts the walks now open and so is also the index of the next free walker. The
        // pool grows only when nesting goes deeper than before: with two walks open and two
        // walkers made, 2 <= 2 adds a third and index 2 is taken.
        if (Pool().size() <= Depth())
            Pool().push_back(new d2aWalker_SetRoot);
        m_walker = Pool()[Depth()++];
    }
    ~RootWalkers() { --Depth(); }
    // A copy would lower the depth twice at its end, and a nested walk could then be given a
    // walker that an outer walk is still using.
    RootWalkers(const RootWalkers&) = delete;
    RootWalkers& operator=(const RootWalkers&) = delete;

    d2aWalker_SetRoot& Get() const { return *m_walker; }

private:
    static std::vector<d2aWalker_SetRoot*>& Pool()
    {
        static auto* pool = new std::vector<d2aWalker_SetRoot*>;
        return *pool;
    }
    static std::size_t& Depth()
    {
        static std::size_t depth = 0;
        return depth;
    }

    // Belongs to the pool. The pool holds pointers, so its growth during a nested walk does not
    // move the walker an outer walk is using.
    d2aWalker_SetRoot* m_walker;
};
} // namespace

bool d2aCanvasObject::PropertiesWalkAnObject() const
{
    const d2aNamedPropertyList& properties = GetPropertyList();
    return std::any_of(properties.begin(), properties.end(), [](const d2aNamedPropertyPtr& property) {
        return property && !property->WalksNoObject();
    });
}

void d2aCanvasObject::SetRootRecursive(d2aDrawing* root)
{
    // The walker also reaches the objects shown through properties and
    // those a class walks of its own. Where there are none, the walk would
    // set the root here and go on to the children that are not released:
    // every append of an object walks its tree, and the walker's visit costs
    // far more than setting a pointer.
    if (!WalksPropertiesAndChildrenOnly()) {
        const RootWalkers walkers;
        walkers.Get().Start(this, root);
        return;
    }
    // From here on each child chooses its own way again, so a child whose class walks more than
    // properties and children still gets a walker although its parent needed none.
    m_root = root;
    if (PropertiesWalkAnObject()) {
        const RootWalkers walkers;
        walkers.Get().WalkProperties(*this, root);
    }
    // Released children keep the root they had. When an object leaves a drawing,
    // LeaveDrawingReleasedChildren has to deal with them separately.
    if (HasChildren())
        for (const d2aCanvasObjectPtr& child : *GetChildObjectList())
            if (child && !child->GetRelease())
                child->SetRootRecursive(root);
}

void d2aCanvasObject::LeaveEndingDrawing()
{
    // Reached before through what another object walks (a reference to
    // it): its released children were passed by, and live on with it.
    if (!m_root) {
        // With null as the drawing only the children whose own root is ending can match, as the
        // test there asks for a root that is not null first.
        if (GetRefCount() > 1)
            LeaveDrawingReleasedChildren(nullptr);
        return;
    }
    // An object whose root is a drawing that goes on living keeps it, and so does everything below
    // it.
    if (!d2aDrawing::IsEnding(m_root))
        return;
    // Held beyond the one that lets it go: it may outlive the drawing.
    if (GetRefCount() > 1) {
        // The pointer is passed by value, so the second step still knows which drawing is being
        // left after the first has cleared m_root.
        LeaveDrawingWithReleased(m_root);
        return;
    }
    if (WalksPropertiesAndChildrenOnly() && !PropertiesWalkAnObject()) {
        m_root = nullptr;
        return;
    }
    // What the class and its properties reach is set as a root walk sets
    // it; the children are let go at this object's end.
    const RootWalkers walkers;
    walkers.Get().StartLeavingChildren(this);
}

void d2aCanvasObject::LeaveDrawingWithReleased(const d2aDrawing* drawing)
{
    // This must come first. The next call goes down only into children without a root, so live
    // children that still had theirs would stop it before it reached the released ones below them.
    SetRootRecursive(nullptr);
    LeaveDrawingReleasedChildren(drawing);
}

void d2aCanvasObject::LeaveDrawingReleasedChildren(const d2aDrawing* drawing)
{
    if (!HasChildren())
        return;
    for (const d2aCanvasObjectPtr& child : *GetChildObjectList()) {
        if (!child)
            continue;
        if (child->GetRelease() && child->m_root &&
            (child->m_root == drawing || d2aDrawing::IsEnding(child->m_root)))
            child->SetRootRecursive(nullptr);
        // Released children of a drawing that ends lose it as well: below a
        // survivor reached through a reference the drawing is not known.
        // One released that lies in another drawing keeps its subtree.
        if (!child->m_root)
            child->LeaveDrawingReleasedChildren(drawing);
    }
}

void d2aCanvasObject::SetRoot(d2aDrawing* root, bool recurse)
{
    if (recurse)
        SetRootRecursive(root);
    else
        m_root = root;
}

d2aHabitat* d2aCanvasObject::GetHabitat() const
{
    // A drawing's own habitat wins over the global one. The result is null when neither exists, so
    // callers have to test it.
    if (m_root && m_root->GetHabitat())
        return m_root->GetHabitat();
    return d2aCanvasGlobals ? d2aCanvasGlobals->GetHabitat() : nullptr;
}

d2aLayers* d2aCanvasObject::GetLayerSetup() const
{
    return m_root ? m_root->GetLayerSetup() : nullptr;
}

void d2aCanvasObject::SetPending(bool pending)
{
    // While PendingSuppressed is set the whole call is dropped, so the flag can be neither set nor
    // cleared.
    if (PendingSuppressed)
        return;
    m_flags.Set(d2aCanvasOFlags::Pending, pending);
    // Only setting the flag is passed on to the drawing; clearing it leaves the drawing's mark
    // alone. GetSuppressPendingNotify holds back just this message, and the object's own flag has
    // changed by then.
    if (pending && m_root && !GetSuppressPendingNotify())
        m_root->SetUpdatesPending(true);
}

void d2aCanvasObject::SetPendingSelect(bool pending)
{
    if (PendingSuppressed)
        return;
    m_flags.Set(d2aCanvasOFlags::PendingSelect, pending);
    if (pending && m_root && !GetSuppressPendingNotify())
        m_root->SetUpdatesPending(true);
}

// ---------------------------------------------------------------- children

void d2aCanvasObject::FreeEmptyChildList()
{
    // wxNullCanvasObjectList means "no list" and is compared by address; it must not be deleted,
    // and the pointer returns to it once the real list is gone. Iterators into the list are dead
    // after this call, so callers test m_childobjects again.
    if (m_childobjects != wxNullCanvasObjectList && m_childobjects->empty() && !GetAnyLayer()) {
        delete m_childobjects;
        m_childobjects = wxNullCanvasObjectList;
    }
}

void d2aCanvasObject::Insert(std::size_t index, d2aCanvasObject* object, bool skipReleased)
{
    wxCHECK_RET(object, "object must not be null");
    // The root is set before SetPending below, which reports to the drawing through it; in the
    // other order the drawing would not hear of the new child. If this object has no root, the
    // child keeps the one it had.
    if (m_root)
        object->SetRootRecursive(m_root);
    CreateChildObjectList()->Insert(index, object, skipReleased);
    object->SetPending(true);
    object->SetParent(this);
}

void d2aCanvasObject::Prepend(d2aCanvasObject* object)
{
    wxCHECK_RET(object, "object must not be null");
    if (m_root)
        object->SetRootRecursive(m_root);
    CreateChildObjectList()->push_front(object);
    object->SetPending(true);
    object->SetParent(this);
}

int d2aCanvasObject::IndexOf(const d2aCanvasObject* object) const
{
    if (m_childobjects == wxNullCanvasObjectList)
        return -1;
    // Null and released entries are counted too, so the result is a position in the list itself
    // and not among the live children.
    int index = 0;
    for (const d2aCanvasObjectPtr& child : *m_childobjects) {
        if (child.Get() == object)
            return index;
        ++index;
    }
    return -1;
}

bool d2aCanvasObject::PurgeReleasedChildren()
{
    if (m_childobjects == wxNullCanvasObjectList)
        return false;
    d2aLayers* layers = GetLayerSetup();
    bool removed = false;
    for (auto it = m_childobjects->begin(); it != m_childobjects->end();) {
        // Looked at before a reference is taken: most children stay.
        if (!*it || !(*it)->GetRelease()) {
            ++it;
            continue;
        }
        // This reference keeps the child alive past the erase below, as its layer is still read
        // afterwards.
        const d2aCanvasObjectPtr child = *it;
        // Done before the owner is looked at, so released objects below are removed even if this
        // child stays. Live children are passed by here and purge their own lists when Update
        // reaches them.
        child->PurgeReleasedChildren();
        // A child shown here but owned by another parent stays.
        const d2aCanvasObject* owner = PropIdParent->GetPropertyValue(child.Get()).Get();
        // A child with no recorded parent counts as belonging here and is removed.
        if (owner && owner != this) {
            ++it;
            continue;
        }
        if (child->HasChildren() && child->GetHasPins())
            child->DisConnectWith(nullptr, wxEmptyString, false);
        it = m_childobjects->erase(it);
        removed = true;
        if (layers) {
            const auto& index = layers->GetLayerIndex();
            const auto layer = index.find(child->GetLayer());
            // Balances the count that Update adds under UpdateCountLayer. A layer missing from the
            // table is passed over, as it is there.
            if (layer != index.end())
                layer->second->AddToObjectCount(-1);
        }
    }
    return removed;
}

int d2aCanvasObject::ReleaseChild(d2aCanvasObject* object, bool backwards, bool all, bool now, bool undo)
{
    if (!object || m_childobjects == wxNullCanvasObjectList)
        return 0;
    // The object is still asked for its pins after the list has let go of it, so it must not end
    // with the list's reference.
    const d2aCanvasObjectPtr keep(object);
    const int count = m_childobjects->Release(object, backwards, all, now);
    if (count != 0 && object->HasChildren() && object->GetHasPins())
        object->DisConnectWith(nullptr, wxEmptyString, undo);
    if (now)
        SetPending(true);
    FreeEmptyChildList();
    return count;
}

bool d2aCanvasObject::ReleaseChildObjects(d2aCanvasOFlagsMask mask)
{
    if (m_childobjects == wxNullCanvasObjectList)
        return false;
    const bool released = m_childobjects->Release(mask, wxEmptyString, nullptr, wxEmptyString, true) != 0;
    if (released)
        SetPending(true);
    FreeEmptyChildList();
    return released;
}

// ------------------------------------------------------------------- boxes

const d2aBoundingBox& d2aCanvasObject::GetBbox()
{
    // The box is worked out on demand, which is why this method is not const. The returned
    // reference is to m_bbox itself and changes with the next Update; a caller that wants to alter
    // or keep the box takes a copy, as GetMappedBbox does.
    if (!m_bbox.GetValid()) {
        Update(UpdateAll);
        SetPending(true);
    }
    return m_bbox;
}

d2aBoundingBox d2aCanvasObject::GetMappedBbox(const d2aAffineMatrix& matrix)
{
    d2aBoundingBox box = GetBbox();
    if (!matrix.IsIdentityFlagged() && box.GetValid())
        box.MapBbox(matrix);
    return box;
}

d2aBoundingBox d2aCanvasObject::DoGetUnTransformedBbox(int) const
{
    return d2aBoundingBox();
}

d2aBoundingBox d2aCanvasObject::GetUnTransformedBbox(int flags)
{
    d2aBoundingBox box = DoGetUnTransformedBbox(flags);
    // Bit 2 of flags adds the children. Their boxes are not mapped through m_lworld, so the result
    // stays in this object's own coordinates. Hidden children are updated but do not widen the
    // box.
    if ((flags & 2) && m_childobjects != wxNullCanvasObjectList && GetVisiblechilds()) {
        for (const d2aCanvasObjectPtr& child : *m_childobjects)
            if (child)
                child->Update(UpdateRememberOld);
        for (const d2aCanvasObjectPtr& child : *m_childobjects)
            if (child && child->GetVisible())
                box.Expand(child->GetBbox());
    }
    if (!box.GetValid())
        box.Expand(0, 0);
    return box;
}

bool d2aCanvasObject::DoUpdate(int, const d2aBoundingBox&, const d2aBoundingBox&, const d2aBoundingBox&)
{
    // Update clears the valid flag when anything has changed, so a box that is still valid here
    // needs no work.
    if (m_bbox.GetValid())
        return false;
    m_bbox = DoGetUnTransformedBbox(0);
    if (!m_bbox.GetValid())
        return false;
    m_bbox.MapBbox(m_lworld);
    return true;
}

void d2aCanvasObject::WidenByStroke(const d2aStroke& stroke)
{
    if (stroke.GetPixelStroke()) {
        // Pixel widths lose their fraction and are halved as whole numbers, so 5 gives 2, while a
        // world width of 5 gives 2.5 below. The two are kept in separate fields, and each only
        // ever grows here.
        const auto half = static_cast<std::uint16_t>(static_cast<unsigned>(stroke.GetWidth()) >> 1);
        m_pixelExtend = std::max(m_pixelExtend, half);
    } else {
        m_worldExtend = std::max(m_worldExtend, stroke.GetWidth() / 2);
    }
}

void d2aCanvasObject::RecomputeExtensions(d2aLayers* layers)
{
    m_flags.SetAt(d2aCanvasOFlags::PlaceEditingBelow, GetEditingRender());
    m_flags.Set(d2aCanvasOFlags::SelectedBelow, GetSelected());
    m_flags.Set(d2aCanvasOFlags::PlainEmpty, false);
    // WidenByStroke can only raise these values, so without the reset an object given a thinner
    // stroke would keep the old, wider margin.
    m_worldExtend = 0;
    m_pixelExtend = 0;
    const d2aStrokeRefData* transparent =
        d2aStockStrokeTransparent ? d2aStockStrokeTransparent->GetData() : nullptr;
    bool strokeFound = false;
    for (const d2aNamedPropertyPtr& property : GetPropertyList()) {
        if (const auto* stroke = d2aCachedCast<d2aStrokeProperty>(property.Get())) {
            // Set for a transparent stroke as well: that one adds no width, yet it still keeps the
            // layer's stroke from being used after the loop. A stroke without data takes the
            // layer's width instead.
            strokeFound = true;
            const d2aStroke& value = stroke->GetValue();
            if (value.GetData() && value.GetData() != transparent)
                WidenByStroke(value);
            else if (!value.GetData() && layers)
                WidenByStroke(layers->GetStroke(m_layer));
        } else if (GetToolOwned() &&
                   (property->GetId() == PropIdToolObject || property->GetId() == PropIdToolDecoration)) {
            m_flags.SetAt(d2aCanvasOFlags::PlaceEditingBelow, true);
        }
    }
    if (!strokeFound && layers)
        WidenByStroke(layers->GetStroke(m_layer));
}

void d2aCanvasObject::AddChildBoxes(d2aBoundingBox& childbox, d2aBoundingBox& translatebox)
{
    float worldExtend = 0;
    std::uint16_t pixelExtend = 0;
    for (const d2aCanvasObjectPtr& child : *m_childobjects) {
        if (!child || !child->GetVisible())
            continue;
        const d2aBoundingBox& box = child->GetBbox();
        if (child->GetChildOnlyTranslate()) {
            // Drawn with the parent's translation only, so its box goes
            // beside the children mapped through the whole matrix.
            d2aBoundingBox moved = box;
            moved.Translate(m_lworld.GetValue(2, 0), m_lworld.GetValue(2, 1));
            translatebox.Expand(moved);
        } else {
            childbox.Expand(box);
        }
        worldExtend = std::max(worldExtend, child->m_worldExtend);
        pixelExtend = std::max(pixelExtend, child->m_pixelExtend);
    }
    // The largest margin among the children is applied to the joined box: margins of 1 and 3
    // enlarge it by 3 on every side. Update maps this box through m_lworld later, so the margin is
    // scaled along with it.
    if (childbox.GetValid())
        childbox.Enlarge(worldExtend);
    if (translatebox.GetValid())
        translatebox.Enlarge(worldExtend);
    // Pixel margins are not put into a box but handed up as a maximum, so that each ancestor knows
    // the widest one below it.
    m_pixelExtend = std::max(m_pixelExtend, pixelExtend);
}

namespace
{

// The canvas object a property shows with its owner, or null.
d2aCanvasObject* ShownObject(const d2aNamedProperty& property)
{
    // Most properties draw nothing: they are told apart before the cast.
    if (!property.CanRender() || !property.IsVisible())
        return nullptr;
    auto* object = dynamic_cast<d2aCanvasObject*>(property.FindRefObject());
    if (!object || !object->GetVisible())
        return nullptr;
    return object;
}

} // namespace

void d2aCanvasObject::AddPropertyBoxes(int mode, d2aBoundingBox& clipbox, d2aBoundingBox& propbox,
                                       const d2aShadowStyleProperty*& shadow)
{
    for (const d2aNamedPropertyPtr& property : GetPropertyList()) {
        if (const auto* clip = d2aCachedCast<d2aClipPathProperty>(property.Get())) {
            // The box is cut to the clip; a visible clip outline also counts.
            if (d2aPolygonL* outline = clip->GetClipObject()) {
                // The outline lies in this object's coordinates and must be mapped before it can
                // be compared with m_bbox, which is already mapped.
                d2aBoundingBox box = outline->GetBbox();
                if (!m_lworld.IsIdentityFlagged())
                    box.MapBbox(m_lworld);
                clipbox.Expand(box);
                if (outline->GetVisible())
                    propbox.Expand(box);
            }
        } else if (const auto* style = d2aCachedCast<d2aShadowStyleProperty>(property.Get())) {
            // Only noted here, as the shadow is a shifted copy of a box that Update has not
            // finished yet. If there are several, the last one counts.
            shadow = style;
        } else if (d2aCanvasObject* shown = ShownObject(*property)) {
            d2aBoundingBox box = shown->GetBbox();
            if (!m_lworld.IsIdentityFlagged())
                box.MapBbox(m_lworld);
            propbox.Expand(box);
        } else if ((mode & UpdateAddOld) && property->GetId() == PropIdBoundingBox) {
            // The remembered box was copied from m_bbox and is therefore already mapped, so it is
            // added as it is.
            if (const auto* old = d2aCachedCast<d2aBoudingBoxProperty>(property.Get()))
                if (old->GetValue().GetValid())
                    propbox.Expand(old->GetValue());
        }
    }
}

bool d2aCanvasObject::Update(int mode)
{
    // Copied before anything below can invalidate or rebuild m_bbox; the end of the method
    // compares the two.
    const d2aBoundingBox old = m_bbox;
    d2aLayers* layers = GetLayerSetup();
    bool changed = false;
    bool childChanged = false;
    bool propertyChanged = false;

    if (m_childobjects != wxNullCanvasObjectList) {
        m_flags.Set(d2aCanvasOFlags::PlainEmpty,
                    m_childobjects->empty() && GetClassInfo() == wxCLASSINFO(d2aCanvasObject));
        changed = PurgeReleasedChildren();
        // The list may be gone after this, so the child loop further down tests m_childobjects
        // afresh.
        FreeEmptyChildList();
    }
    if ((mode & UpdateCountLayer) && layers) {
        // A layer missing from the table is not counted: the update pass
        // must not add layers behind the drawing's back.
        const auto& index = layers->GetLayerIndex();
        const auto layer = index.find(m_layer);
        if (layer != index.end())
            layer->second->AddToObjectCount(1);
    }
    // Compared as a whole value and not as a bit: other modes recompute the margins only for an
    // object that is pending or has no valid box.
    if (mode == UpdateAll || GetPending() || !m_bbox.GetValid()) {
        RecomputeExtensions(layers);
        changed = true;
    }
    if (m_childobjects != wxNullCanvasObjectList && GetVisiblechilds()) {
        // Starting from the current flags, the children can only turn these marks on.
        // RecomputeExtensions is what resets them to the object's own state.
        bool editingBelow = GetEditingBelow();
        bool selectedBelow = GetSelectedBelow();
        for (const d2aCanvasObjectPtr& child : *m_childobjects) {
            if (!child)
                continue;
            // The call must stand on the right of |= and not behind ||, or the children after the
            // first changed one would not be updated.
            childChanged |= child->Update(mode);
            editingBelow |= child->GetEditingBelow();
            selectedBelow |= child->GetSelectedBelow();
        }
        m_flags.SetAt(d2aCanvasOFlags::PlaceEditingBelow, editingBelow);
        m_flags.Set(d2aCanvasOFlags::SelectedBelow, selectedBelow);
    }
    for (const d2aNamedPropertyPtr& property : GetPropertyList()) {
        if (d2aCachedCast<d2aShadowStyleProperty>(property.Get()))
            propertyChanged = changed;
        else if (d2aCanvasObject* shown = ShownObject(*property))
            propertyChanged |= shown->Update(mode);
        else if ((mode & UpdateAddOld) && property->GetId() == PropIdBoundingBox)
            propertyChanged = true;
    }

    d2aBoundingBox childbox;
    d2aBoundingBox clipbox;
    d2aBoundingBox propbox;
    d2aBoundingBox translatebox;
    const d2aShadowStyleProperty* shadow = nullptr;
    if (changed || childChanged || propertyChanged) {
        // Makes DoUpdate build the box anew. When nothing has changed this block is skipped, the
        // four local boxes stay invalid, and the steps below leave m_bbox as it was.
        m_bbox.SetValid(false);
        changed = true;
        if (m_childobjects != wxNullCanvasObjectList && GetVisiblechilds())
            AddChildBoxes(childbox, translatebox);
        AddPropertyBoxes(mode, clipbox, propbox, shadow);
    }

    // DoUpdate stands first so that it runs even when changed is already true.
    bool result = DoUpdate(mode, childbox, clipbox, propbox) || changed;
    if (childbox.GetValid()) {
        childbox.MapBbox(m_lworld);
        m_bbox.Expand(childbox);
    }
    if (translatebox.GetValid())
        m_bbox.Expand(translatebox);
    // Taken after the children but before propbox is merged, so objects shown through properties
    // add no shadow. With angle 0 and depth 4, a box from 0 to 10 in x gives a shadow from 4 to
    // 14, and the union runs from 0 to 14. The angle is in radians.
    if (shadow && m_bbox.GetValid()) {
        d2aBoundingBox shadowBox = m_bbox;
        shadowBox.Translate(std::cos(shadow->GetAngle()) * shadow->GetDepth(),
                            std::sin(shadow->GetAngle()) * shadow->GetDepth());
        propbox.Expand(shadowBox);
    }
    if (propbox.GetValid())
        m_bbox.Expand(propbox);
    // The cut comes after all the expansions, so it also trims the shadow and the shown objects.
    // During editing the box stays whole.
    if (clipbox.GetValid() && !GetEditingRender())
        m_bbox.And(clipbox, 0);
    if ((mode & UpdateRememberOld) && old.GetValid() && old.GetWidth() != 0 && old.GetHeight() != 0 &&
        m_bbox.GetValid() && m_bbox.Intersect(old) != d2aBBOX_INSIDE) {
        // Keeps the former box as a property, which a later pass with UpdateAddOld joins to the
        // new one through AddPropertyBoxes. The result then covers both where the object was and
        // where it is.
        PropIdBoundingBox->SetValue(this, old);
        SetPending(true);
    }
    // An object with nothing to measure gets a box of no size at its own position, such as the
    // point (5, 7) for a translation by 5 and 7. The box is thus valid on return, and GetBbox does
    // not start an update at every call.
    if (!m_bbox.GetValid()) {
        m_bbox.Expand(m_lworld.GetValue(2, 0), m_lworld.GetValue(2, 1));
        result = true;
    }
    return result;
}
