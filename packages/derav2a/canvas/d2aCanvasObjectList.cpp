/*
 * Implements ordered object lists: entries are chosen by flags, class name, property, name or
 * area, then reordered, copied, moved between lists, flagged or dropped. Selection goes through
 * the small helpers at the top, so most operations differ only in what they do with a chosen
 * entry. An operation called with check set leaves marks on the objects, which CloneChecked reads
 * afterwards. Release can either erase an entry at once or only flag its object; ListOfPassing,
 * GetBBox and, on request, Insert then treat flagged objects as absent. Helpers that work on Base
 * do not raise the revision themselves, so their callers obtain the list through Entries(), which
 * does.
 */
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <derav2a/general/d2aRefMap.h>

#include <wx/filefn.h>

#include <algorithm>
#include <unordered_set>

namespace
{

d2aCanvasObjectList nullListObject;

// An empty className lets every class pass. Otherwise only the object's own class name is
// compared, not those of its base classes.
bool ClassMatches(const d2aCanvasObject& object, const wxString& className)
{
    return className.empty() || className == object.GetClassInfo()->GetClassName();
}

// Without an id every object passes and value is not looked at.
bool CarriesProperty(d2aCanvasObject& object, const d2aPropertyId* id, const wxString& value = wxEmptyString)
{
    return !id || object.HasPropertyValue(id, value);
}

// Class, property and mask filters of the bulk operations.
bool Matches(d2aCanvasObject& object, const wxString& className, d2aCanvasOFlagsMask mask,
             const d2aPropertyId* id)
{
    return ClassMatches(object, className) && CarriesProperty(object, id) && object.CheckMask(mask);
}

// The selection step of the bulk list operations. With check set, every
// object's check flag is cleared first, so that afterwards it marks exactly
// the objects the operation took.
bool Selected(d2aCanvasObject* object, d2aCanvasOFlagsMask mask, bool check)
{
    if (!object)
        return false;
    if (check)
        object->SetCheck(false);
    return object->CheckMask(mask);
}

// Takes the chosen objects out of list into target, each marked for redraw
// (and checked): at target's end, or at its front, each before the one
// taken before it. The number taken.
int TakeChosen(d2aCanvasObjectList::Base& list, d2aCanvasObjectList::Base& target, bool front,
               d2aCanvasOFlagsMask mask, bool check)
{
    // The iterator is advanced by it++ before the node is relinked, because afterwards the node
    // belongs to its new place. With front set, list and target may be the same list: nodes go
    // ahead of the walk and are not met again. Taking B and D from A B C D gives B A C D, then D B
    // A C. Taking to the end of the same list would meet the moved nodes again and never finish.
    int count = 0;
    for (auto it = list.begin(); it != list.end();) {
        d2aCanvasObject* object = it->Get();
        if (!Selected(object, mask, check)) {
            ++it;
            continue;
        }
        if (check)
            object->SetCheck(true);
        object->SetPending(true);
        ++count;
        target.splice(front ? target.begin() : target.end(), list, it++);
    }
    return count;
}

// A valid area takes only objects whose box lies wholly inside it.
bool InArea(const d2aBoundingBox& area, const d2aBoundingBox& box)
{
    if (!area.GetValid())
        return true;
    // An object without a valid box is refused once an area is given, and so is one that only
    // partly overlaps it.
    return box.GetValid() && area.Intersect(box) == d2aBBOX_INSIDE;
}

// A new list of the live objects that pass, copied as the options ask
// (the objects themselves without a copy option), with their places among
// the live objects.
template <class Passes>
d2aCanvasObjectList* ListOfPassing(const d2aCanvasObjectList& list, d2aCloneOptions options,
                                   d2aIndexList* indexes, Passes passes)
{
    auto* result = new d2aCanvasObjectList;
    // Null and released entries do not advance position. With A, a released B, C and D in the
    // list, where C and D pass, the indexes are 1 and 2, not 2 and 3.
    int position = 0;
    for (const d2aCanvasObjectPtr& object : list) {
        if (!object || object->GetRelease())
            continue;
        if (passes(*object)) {
            // Without a copy option both lists refer to the same object, so a change made through
            // one shows in the other.
            result->push_back((options & 7) ? static_cast<d2aCanvasObject*>(object->Clone(options))
                                            : object.Get());
            // Indexes are appended; whatever the caller's vector held before stays in front of
            // them.
            if (indexes)
                indexes->push_back(position);
        }
        ++position;
    }
    return result;
}

} // namespace

d2aCanvasObjectList* const wxNullCanvasObjectList = &nullListObject;

// The shared list is recognised by its address, so an ordinary list that happens to be empty is
// not null.
bool d2aCanvasObjectList::IsNull() const
{
    return this == wxNullCanvasObjectList;
}

d2aCanvasObjectList& d2aCanvasObjectList::operator=(const d2aCanvasObjectList& other)
{
    wxCHECK_MSG(!IsNull(), *this, "this != wxNullCanvasObjectList");
    // Only the entries are assigned. m_counted stays as it was, so a child list goes on raising
    // the revision whatever kind of list it is assigned from. Self-assignment leaves the revision
    // alone.
    if (&other != this)
        Entries() = other;
    return *this;
}

int d2aCanvasObjectList::ToTop(d2aCanvasOFlagsMask mask, bool check)
{
    // The chosen nodes wait in a separate list, so that the walk cannot meet them again at the
    // end. Taking A and C from A B C D leaves B D and gathers A C, which joins up as B D A C.
    Base moved;
    Base& entries = Entries();
    const int count = TakeChosen(entries, moved, false, mask, check);
    entries.splice(entries.end(), moved);
    return count;
}

int d2aCanvasObjectList::ToBack(d2aCanvasOFlagsMask mask, bool check)
{
    // Entries() raises the revision once for the whole call, even when no object turns out to
    // match.
    Base& entries = Entries();
    return TakeChosen(entries, entries, true, mask, check);
}

// Only the objects' layer changes; the entries keep their places in the list.
bool d2aCanvasObjectList::ChangeLayer(std::uint16_t layer, d2aCanvasOFlagsMask mask)
{
    bool any = false;
    for (const d2aCanvasObjectPtr& object : *this) {
        if (object && object->CheckMask(mask)) {
            object->SetLayer(layer);
            any = true;
        }
    }
    return any;
}

void d2aCanvasObjectList::SetFillStroke(const d2aFill& fill, const d2aStroke& stroke,
                                        d2aCanvasOFlagsMask mask)
{
    for (const d2aCanvasObjectPtr& object : *this) {
        if (object && object->CheckMask(mask)) {
            object->SetFill(fill);
            object->SetStroke(stroke);
        }
    }
}

int d2aCanvasObjectList::Move(double dx, double dy, d2aCanvasOFlagsMask mask, int layer, bool check)
{
    int count = 0;
    for (const d2aCanvasObjectPtr& object : *this) {
        if (!Selected(object.Get(), mask, check))
            continue;
        object->Translate(dx, dy);
        // A layer of -1 keeps each object's own layer. Other values are narrowed to 16 bits.
        if (layer != -1)
            object->SetLayer(std::uint16_t(layer));
        if (check)
            object->SetCheck(true);
        ++count;
    }
    return count;
}

int d2aCanvasObjectList::Copy(double dx, double dy, d2aCanvasOFlagsMask mask, int layer, bool check)
{
    // The shared empty list must not reach push_front, which would write to it.
    if (IsNull())
        return 0;
    // One map serves all the clones, and linking waits until the loop is done, since an object may
    // refer to one that is copied only later in the pass.
    d2aRefMap refs;
    int count = 0;
    // Copies go in front of the first entry, behind the pass.
    for (auto it = begin(); it != end(); ++it) {
        d2aCanvasObject* object = it->Get();
        if (!Selected(object, mask, check))
            continue;
        d2aCanvasObjectPtr copy = static_cast<d2aCanvasObject*>(object->Clone(clone_deep, &refs));
        // Inserting into a list leaves its iterators valid, and the new node lies behind the walk,
        // so copies are not copied again. A B becomes A' A B, then B' A' A B.
        push_front(copy);
        copy->Translate(dx, dy);
        // The copy loses the flags named in mask, while the original keeps them.
        copy->SetSpecificFlags(false, mask);
        if (layer != -1)
            copy->SetLayer(std::uint16_t(layer));
        // Selected cleared the mark on the original, so after the call the copies are the checked
        // objects, not their sources.
        if (check)
            copy->SetCheck(true);
        ++count;
    }
    // References to objects outside the copied set stay as they were.
    refs.LinkReferences(true);
    return count;
}

d2aCanvasObjectList* d2aCanvasObjectList::Clone(d2aCanvasOFlagsMask mask, d2aCloneOptions options,
                                                d2aIndexList* indexes, const d2aBoundingBox& area) const
{
    if (IsNull())
        return wxNullCanvasObjectList;
    return ListOfPassing(*this, options, indexes, [mask, &area](d2aCanvasObject& object) {
        return object.CheckMask(mask) && InArea(area, object.GetBbox());
    });
}

// Relies on check marks left by an earlier call, such as Move with check set. The marks are read
// and not cleared, so repeated calls choose the same objects until something changes them.
d2aCanvasObjectList* d2aCanvasObjectList::CloneChecked(d2aCloneOptions options, d2aIndexList* indexes) const
{
    if (IsNull())
        return wxNullCanvasObjectList;
    return ListOfPassing(*this, options, indexes, [](d2aCanvasObject& object) { return object.GetCheck(); });
}

int d2aCanvasObjectList::CollectObjects(d2aCanvasObjectList* target, const wxString& className,
                                        d2aCanvasOFlagsMask mask, const d2aPropertyId* id,
                                        const d2aBoundingBox& area) const
{
    int count = 0;
    // Without an area no box is asked for: asking brings every object whose
    // box is out of date up to date, which a move has just made all of them.
    const bool anywhere = !area.GetValid();
    for (const d2aCanvasObjectPtr& object : *this) {
        if (!object || (!anywhere && !InArea(area, object->GetBbox())) ||
            !Matches(*object, className, mask, id))
            continue;
        // With no target, or with the shared empty list as target, the call only counts the
        // matches. Matches are added after what target already holds.
        if (target && target != wxNullCanvasObjectList)
            target->push_back(object);
        ++count;
    }
    return count;
}

d2aCanvasObject* d2aCanvasObjectList::Find(const wxString& objectName, const wxString& className,
                                           d2aCanvasOFlagsMask mask, const d2aPropertyId* id,
                                           const wxString& value, std::int64_t uniqueId) const
{
    for (const d2aCanvasObjectPtr& object : *this) {
        if (!object)
            continue;
        // The object's name is the pattern: an object named "pin*" answers
        // every name that begins with "pin".
        if (!objectName.empty() && !wxMatchWild(object->GetName(), objectName))
            continue;
        // A uniqueId of 0 means that any id will do.
        if (!ClassMatches(*object, className) || (uniqueId && object->GetUniqueId() != uniqueId))
            continue;
        if (CarriesProperty(*object, id, value) && object->CheckMask(mask))
            return object.Get();
    }
    return nullptr;
}

// Tests membership by address. A null argument finds nothing, because null entries are skipped.
d2aCanvasObject* d2aCanvasObjectList::Find(const d2aCanvasObject* object) const
{
    for (const d2aCanvasObjectPtr& entry : *this)
        if (entry && entry.Get() == object)
            return entry.Get();
    return nullptr;
}

// Released objects do not widen the box. When nothing matches, the result is a default-constructed
// box.
d2aBoundingBox d2aCanvasObjectList::GetBBox(d2aCanvasOFlagsMask mask) const
{
    d2aBoundingBox box;
    for (const d2aCanvasObjectPtr& object : *this)
        if (object && !object->GetRelease() && object->CheckMask(mask))
            box.Expand(object->GetBbox());
    return box;
}

void d2aCanvasObjectList::Insert(std::size_t index, d2aCanvasObject* object, bool ignoreReleased)
{
    wxCHECK_RET(!IsNull(), "this != wxNullCanvasObjectList");
    auto it = begin();
    // Finds the entry to insert before; an index past the last counted entry appends. With
    // ignoreReleased and the entries A, released R, B, index 1 passes over R and stops at B,
    // giving A R new B. Null entries do count as places.
    for (std::size_t counted = 0; it != end(); ++it) {
        if (ignoreReleased && *it && (*it)->GetRelease())
            continue;
        if (counted++ == index)
            break;
    }
    insert(it, object);
    if (object)
        object->SetPending(true);
}

int d2aCanvasObjectList::Release(d2aCanvasObject* object, bool backwards, bool all, bool now,
                                 const d2aPropertyId* id)
{
    // The entries are gathered before any is erased. The property test has to read the object
    // while it surely exists, as erasing its last reference may destroy it. Erasing one list node
    // leaves the other gathered iterators valid.
    std::vector<iterator> found;
    for (auto it = begin(); it != end(); ++it)
        if (it->Get() == object && object && CarriesProperty(*object, id))
            found.push_back(it);
    if (backwards)
        std::reverse(found.begin(), found.end());
    // After the optional reversal the first element is the one to keep. For an object at places 0,
    // 2 and 5 that is place 0, or place 5 with backwards; with all set, the three entries go.
    if (!all && found.size() > 1)
        found.resize(1);
    for (iterator it : found) {
        if (now) {
            erase(it);
        } else {
            // The flag belongs to the object, so its other entries in any list count as released
            // too, even if only one was asked for.
            object->SetRelease(true);
            object->SetPending(true);
        }
    }
    return int(found.size());
}

int d2aCanvasObjectList::Release(d2aCanvasOFlagsMask mask, const wxString& className, const d2aPropertyId* id,
                                 const wxString& objectName, bool now)
{
    int count = 0;
    for (auto it = begin(); it != end();) {
        d2aCanvasObject* object = it->Get();
        // Here the name must be equal, unlike in Find, where wildcards apply.
        if (!object || !Matches(*object, className, mask, id) ||
            (!objectName.empty() && object->GetName() != objectName)) {
            ++it;
            continue;
        }
        ++count;
        if (now) {
            it = erase(it);
        } else {
            object->SetRelease(true);
            object->SetPending(true);
            ++it;
        }
    }
    return count;
}

int d2aCanvasObjectList::TakeOverTo(d2aCanvasObjectList* target, const wxString& className,
                                    d2aCanvasOFlagsMask mask, const d2aPropertyId* id)
{
    // Without a usable target the matches are counted and stay put. Moving to the list itself is
    // ruled out because the walk would keep meeting the entries it had just appended.
    const bool move = target && target != wxNullCanvasObjectList && target != this;
    int count = 0;
    for (auto it = begin(); it != end();) {
        d2aCanvasObject* object = it->Get();
        if (!object || !Matches(*object, className, mask, id)) {
            ++it;
            continue;
        }
        ++count;
        // The node itself changes lists, so no reference is added or dropped, and the splice
        // raises the revision for whichever of the two lists counts its changes.
        if (move)
            target->splice(target->end(), *this, it++);
        else
            ++it;
    }
    return count;
}

// The matches are appended to this list in their order in source; a null source yields 0.
int d2aCanvasObjectList::TakeOverFrom(d2aCanvasObjectList* source, const wxString& className,
                                      d2aCanvasOFlagsMask mask, const d2aPropertyId* id)
{
    return source ? source->TakeOverTo(this, className, mask, id) : 0;
}

bool d2aCanvasObjectList::SetSpecificFlags(bool value, d2aCanvasOFlagsMask flags, const wxString& className,
                                           d2aCanvasOFlagsMask filter, const d2aBoundingBox& area,
                                           const d2aAffineMatrix& matrix)
{
    bool any = false;
    for (const d2aCanvasObjectPtr& object : *this) {
        if (!object || !ClassMatches(*object, className) || !object->CheckMask(filter))
            continue;
        // The area is compared with the box mapped through matrix, so it has to be given in the
        // coordinates matrix leads to. Without a valid area no box is worked out.
        if (area.GetValid() && !InArea(area, object->GetMappedBbox(matrix)))
            continue;
        object->SetSpecificFlags(value, flags);
        any = true;
    }
    return any;
}

void d2aCanvasObjectList::MakeUnique()
{
    // Each replacement drops one reference, which the next test sees. An object with a count of 3
    // that stands here twice is cloned for its first entry; the count is then 2 and the second
    // entry keeps the original. The clones are made separately, without a shared reference map as
    // in Copy.
    for (d2aCanvasObjectPtr& object : Entries())
        if (object && object->GetRefCount() > 2)
            object = static_cast<d2aCanvasObject*>(object->Clone(clone_deep));
}

bool d2aCanvasObjectList::RemoveDuplicates(const wxString& className)
{
    // Duplicates are entries for the same object, not objects that look alike. The first entry
    // stays and keeps the object alive while its address is in the set: A B A C B becomes A B C.
    std::unordered_set<const d2aCanvasObject*> seen;
    bool removed = false;
    for (auto it = begin(); it != end();) {
        const d2aCanvasObject* object = it->Get();
        if (!object || !ClassMatches(*object, className) || seen.insert(object).second) {
            ++it;
            continue;
        }
        it = erase(it);
        removed = true;
    }
    return removed;
}

// The comparison must be a strict weak ordering, and it is handed null entries as well if the list
// holds any.
void d2aCanvasObjectList::SortOn(const Compare& goesBefore)
{
    // The list's own merge sort is stable and takes the comparison with it,
    // so sorts need no shared slot and may nest.
    Entries().sort(goesBefore);
}
