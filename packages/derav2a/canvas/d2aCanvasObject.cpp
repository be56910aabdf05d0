/*
 * Makes, copies and destroys the nodes of a drawing's tree and changes their children, flags and
 * selection. An object without children points at the shared list wxNullCanvasObjectList, so the
 * methods here test for it before they read the list, and CreateChildObjectList swaps in an own
 * list before the first child is added. The static mark counts are shared by all objects: a mark
 * that comes or goes by a setter, by copying or by destruction has to be counted at that spot, or
 * searches and undo draw wrong conclusions from them. Flag changes that affect the picture also go
 * through SetPending.
 */
#include <derav2a/canvas/d2aCanvasObject.h>

#include <derav2a/canvas/src/drawing/d2aDrawing.h>

#include <derav2a/general/d2aBlockPool.h>
#include <derav2a/general/d2aRefMap.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCanvasObject, d2aObject);

// New objects start unselected: SelectedHeld counts from the setters on.
static_assert(!(d2aCanvasOFlags::DefaultMask & (d2aCanvasOFlags::Selected | d2aCanvasOFlags::Selected2)));

d2aCanvasObject::d2aCanvasObject(double x, double y) : m_flags(d2aCanvasOFlags::Default())
{
    // The position has no field of its own; it is the translation part of the local matrix.
    m_lworld.Translate(x, y);
    // The flag is written directly, not by SetPending: a new object has no root yet, so there is
    // no drawing to tell.
    if (!PendingSuppressed)
        m_flags.Set(d2aCanvasOFlags::Pending, true);
}

// The child list is left out of the initializers, so a copy starts on the shared empty list and
// gets an own one only when the source has one.
d2aCanvasObject::d2aCanvasObject(const d2aCanvasObject& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aObject(other, options, refs), m_root((options & CloneNoRoot) ? nullptr : other.m_root),
      m_flags(other.m_flags), m_hitflags(other.m_hitflags), m_bbox(other.m_bbox),
      m_worldExtend(other.m_worldExtend), m_pixelExtend(other.m_pixelExtend), m_layer(other.m_layer),
      m_lworld(other.m_lworld)
{
    // The marks came over with m_flags, past the setters, so they are counted here. Copying one
    // selected object takes SelectedHeld from 1 to 2, and the destructors bring it back to 0.
    if (m_flags.Get(d2aCanvasOFlags::Bin)) {
        ++BinMarksMade;
        ++BinMarksHeld;
    }
    if (GetSelected())
        ++SelectedHeld;
    if (GetSelected2())
        ++Selected2Held;
    // A copy has Showshadow on even where the source has it off.
    m_flags.Set(d2aCanvasOFlags::Showshadow, true);
    // The copied box stays in place but counts as invalid, so the next GetBbox computes it again.
    m_bbox.SetValid(false);
    if (other.m_childobjects != wxNullCanvasObjectList) {
        d2aCanvasObjectList* children = CreateChildObjectList();
        for (const d2aCanvasObjectPtr& child : *other.m_childobjects) {
            if (!child || child->GetRelease())
                continue;
            // The edit copy link is meant for the top object alone, so its option is taken away
            // for the children. CloneSetOriginal stays in the options and is passed down to them.
            if (options & CloneDeep) {
                auto* copy = static_cast<d2aCanvasObject*>(child->Clone(options & ~CloneSetEditcopy, refs));
                copy->SetParent(this);
                children->push_back(copy);
            } else {
                // Without CloneDeep both lists hold the same child; SetParent is not called, so
                // the child is not told of its second holder.
                children->push_back(child);
            }
        }
    }
    // The source is const for the copy, but the edit copy link belongs to it.
    if (options & CloneSetEditcopy)
        PropIdEditcopy->SetValue(const_cast<d2aCanvasObject*>(&other), this);
    // The opposite direction to the edit copy link: this property sits on the copy and names the
    // source, and GetOriginal reads it.
    if (options & CloneSetOriginal)
        PropIdOriginal->SetValue(this, const_cast<d2aCanvasObject*>(&other));
}

d2aCanvasObject::~d2aCanvasObject()
{
    // Only the counts of marks held go down; BinMarksMade counts marks ever set and is left alone.
    if (GetBin())
        --BinMarksHeld;
    if (GetSelected())
        --SelectedHeld;
    if (GetSelected2())
        --Selected2Held;
    if (m_childobjects != wxNullCanvasObjectList) {
        // Released children too: one held by an undo step of another
        // drawing, or by the clipboard, must not keep the ending root.
        if (d2aDrawing::AnyEnding())
            for (const d2aCanvasObjectPtr& child : *m_childobjects)
                if (child)
                    child->LeaveEndingDrawing();
        // Only an own list may be deleted; the shared one still serves the other childless
        // objects.
        delete m_childobjects;
    }
}

d2aObject* d2aCanvasObject::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    // A derived class needs its own DoClone, or its clones would be plain d2aCanvasObjects without
    // the derived part.
    return new d2aCanvasObject(*this, options, refs);
}

// ------------------------------------------------------------------- children

d2aCanvasObjectList* d2aCanvasObject::CreateChildObjectList()
{
    // Code that adds children has to come through here: a child pushed onto the shared list would
    // show up in every childless object.
    if (m_childobjects == wxNullCanvasObjectList) {
        m_childobjects = new d2aCanvasObjectList;
        m_childobjects->CountChanges();
    }
    return m_childobjects;
}

std::size_t d2aCanvasObject::GetChildObjectsCount() const
{
    // Released children count too as long as they are in the list, unlike in GetPinCount.
    return m_childobjects == wxNullCanvasObjectList ? 0 : m_childobjects->size();
}

bool d2aCanvasObject::HasChildren() const
{
    return m_childobjects != wxNullCanvasObjectList && !m_childobjects->empty();
}

void d2aCanvasObject::Append(d2aCanvasObject* child)
{
    wxCHECK_RET(child, "child must not be null");
    // The root comes first, so that SetPending below can reach the drawing. Without a root here,
    // the child keeps the one it had.
    if (m_root)
        child->SetRootRecursive(m_root);
    CreateChildObjectList()->push_back(child);
    child->SetPending(true);
    child->SetParent(this);
}

d2aCanvasObject* d2aCanvasObject::Find(const wxString& name, const wxString& className,
                                       d2aCanvasOFlagsMask mask, const d2aPropertyId* id,
                                       const wxString& value, std::int64_t uniqueId) const
{
    if (m_childobjects == wxNullCanvasObjectList)
        return nullptr;
    return m_childobjects->Find(name, className, mask, id, value, uniqueId);
}

d2aCanvasObject* d2aCanvasObject::Find(const d2aCanvasObject* object) const
{
    if (m_childobjects == wxNullCanvasObjectList)
        return nullptr;
    return m_childobjects->Find(object);
}

int d2aCanvasObject::CollectObjects(d2aCanvasObjectList* result, const wxString& className,
                                    d2aCanvasOFlagsMask mask, const d2aPropertyId* id,
                                    const d2aBoundingBox& area) const
{
    if (m_childobjects == wxNullCanvasObjectList)
        return 0;
    return m_childobjects->CollectObjects(result, className, mask, id, area);
}

int d2aCanvasObject::GetPinCount() const
{
    // Pins are a class of their own package; counted by class information so
    // that this base needs no knowledge of them.
    static const wxClassInfo* pinClass = wxClassInfo::FindClass("d2aPin");
    // The class is looked up once, on the first call; if it was not registered by then, the result
    // stays 0.
    if (m_childobjects == wxNullCanvasObjectList || !pinClass)
        return 0;
    int count = 0;
    for (const d2aCanvasObjectPtr& child : *m_childobjects)
        if (child && !child->GetRelease() && child->IsKindOf(pinClass))
            ++count;
    return count;
}

void d2aCanvasObject::MakeChildrenUnique()
{
    if (m_childobjects == wxNullCanvasObjectList)
        return;
    m_childobjects->MakeUnique();
}

// ---------------------------------------------------------------------- flags

#define D2A_PLAIN_FLAG(Name)                                                                                 \
    void d2aCanvasObject::Set##Name(bool value)                                                              \
    {                                                                                                        \
        m_flags.Set(d2aCanvasOFlags::Name, value);                                                           \
    }
// These setters touch neither Pending nor the mark counts, so Bin, Selected and Selected2 must not
// be added to this list. Pushin is stored as a whole byte: SetPushin(true) turns a stored 5 into
// 1.
D2A_PLAIN_FLAG(Selectable)
D2A_PLAIN_FLAG(SubEdit)
D2A_PLAIN_FLAG(SubEditAsChild)
D2A_PLAIN_FLAG(Draggable)
D2A_PLAIN_FLAG(Showshadow)
D2A_PLAIN_FLAG(Bin2)
D2A_PLAIN_FLAG(Snap)
D2A_PLAIN_FLAG(SnapTo)
D2A_PLAIN_FLAG(Pushin)
D2A_PLAIN_FLAG(Prerenderaschild)
D2A_PLAIN_FLAG(Visiblechilds)
D2A_PLAIN_FLAG(Editable)
D2A_PLAIN_FLAG(FixedStyle)
D2A_PLAIN_FLAG(Editing)
D2A_PLAIN_FLAG(EditingRender)
D2A_PLAIN_FLAG(SuppressPendingNotify)
D2A_PLAIN_FLAG(DoConnect)
D2A_PLAIN_FLAG(IsOnCorridorPath)
D2A_PLAIN_FLAG(HasPins)
D2A_PLAIN_FLAG(MouseInObject)
D2A_PLAIN_FLAG(HighLight)
D2A_PLAIN_FLAG(ToolOwned)
D2A_PLAIN_FLAG(ChildOnlyTranslate)
D2A_PLAIN_FLAG(AnyLayer)
D2A_PLAIN_FLAG(PlainEmpty)
D2A_PLAIN_FLAG(SelectedBelow)
D2A_PLAIN_FLAG(Reserved35)
#undef D2A_PLAIN_FLAG

// Flags that change what group operations and pin generation see: the
// object is pending on every store, even an unchanged one.
#define D2A_PENDING_FLAG(Name)                                                                               \
    void d2aCanvasObject::Set##Name(bool value)                                                              \
    {                                                                                                        \
        SetFlagPendingFirst(d2aCanvasOFlags::Name, value, false);                                            \
    }
D2A_PENDING_FLAG(GroupA)
D2A_PENDING_FLAG(GroupB)
D2A_PENDING_FLAG(GeneratePins)
D2A_PENDING_FLAG(ChildrenOnSameLayer)
D2A_PENDING_FLAG(IsProperty)
#undef D2A_PENDING_FLAG

void d2aCanvasObject::SetFlagPendingFirst(d2aCanvasOFlagsMask mask, bool value, bool onlyOnChange)
{
    if (onlyOnChange && m_flags.Get(mask) == value)
        return;
    // SetPending runs while the flag still has its old value; SetVisible does it the other way
    // round.
    SetPending(true);
    // ChangeFlagsCounted keeps only the counts of marks held, so the count of marks made is raised
    // here, even for an object already marked.
    if (value && (mask & d2aCanvasOFlags::Bin))
        ++BinMarksMade;
    ChangeFlagsCounted([&](d2aCanvasOFlags& flags) { flags.Set(mask, value); });
}

void d2aCanvasObject::SetFilled(bool value)
{
    SetFlagPendingFirst(d2aCanvasOFlags::Filled, value, true);
}

void d2aCanvasObject::SetVisible(bool value)
{
    if (m_flags.Get(d2aCanvasOFlags::Visible) == value)
        return;
    m_flags.Set(d2aCanvasOFlags::Visible, value);
    SetPending(true);
}

void d2aCanvasObject::SetSelected(bool value)
{
    // An object that is not selectable ignores both values. Returning on an unchanged value keeps
    // SelectedHeld exact: selecting twice adds 1, not 2.
    if (!GetSelectable() || GetSelected() == value)
        return;
    SetPendingSelect(true);
    m_flags.Set(d2aCanvasOFlags::Selected, value);
    SelectedHeld += value ? 1 : -1;
}

void d2aCanvasObject::SetSelected2(bool value)
{
    // Unlike SetSelected, this mark ignores Selectable and sets nothing pending.
    if (GetSelected2() == value)
        return;
    m_flags.Set(d2aCanvasOFlags::Selected2, value);
    Selected2Held += value ? 1 : -1;
}

// --------------------------------------------------------------------- values

d2aCanvasObject* d2aCanvasObject::GetOriginal()
{
    return PropIdOriginal->GetPropertyValue(this).Get();
}

bool d2aCanvasObject::IsTemporary() const
{
    auto* self = const_cast<d2aCanvasObject*>(this);
    return PropIdTemporaryObject->GetPropertyValue(self) || FindLocalProperty(PropIdToolObject, 0) ||
           GetEditingRender();
}

d2aCanvasObject* d2aCanvasObject::PushInto(d2aCanvasObject*)
{
    // The base does not look at the parent; any nonzero Pushin byte is a yes.
    return GetPushin() ? this : nullptr;
}

namespace
{

bool Pooled(std::size_t size)
{
    // Both operator new and operator delete ask this, so the answer for a size must not change
    // while an object of that size lives, or its block would go back to the wrong allocator.
    return d2aObjectPool::Serves(size, alignof(std::max_align_t)) && d2aPoolsObjects();
}

} // namespace

void* d2aCanvasObject::operator new(std::size_t size)
{
    if (Pooled(size))
        return d2aObjectPool::Take(size);
    return ::operator new(size);
}

void d2aCanvasObject::operator delete(void* object, std::size_t size) noexcept
{
    if (Pooled(size))
        d2aObjectPool::Give(object, size);
    else
        ::operator delete(object, size);
}
