// Ordered lists of counted canvas objects with the bulk operations of the
// canvas commands, and the corridor: the nested objects from a view's top
// down to the object being edited.
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/artbase/d2aBoundingBox.h>
#include <derav2a/canvas/d2aCanvasOFlags.h>
#include <derav2a/general/d2aNodeAllocator.h>
#include <derav2a/general/d2aObject.h>
#include <derav2a/general/d2aRevision.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <list>
#include <vector>

class d2aCanvasObject;
class d2aPropertyId;
class d2aFill;
class d2aStroke;

using d2aCanvasObjectPtr = d2aSmrtPtr<d2aCanvasObject>;
using d2aIndexList = std::vector<int>;

// The first entry is drawn first (at the back), the last on top. The same
// object may stand in the list more than once. Null entries are passed over
// by every operation.
//
// The entries are read in order and changed only through the members
// below: a list that is an object's child list raises the revision
// (d2aRevision) with every change, so that results derived from a drawing
// know when its structure changed. No member hands out a way to replace an
// entry in place.
class d2aCanvasObjectList : private std::list<d2aCanvasObjectPtr, d2aNodeAllocator<d2aCanvasObjectPtr>>
{
public:
    // The nodes lie together, so a walk over the entries waits for the
    // objects rather than for the nodes as well.
    using Base = std::list<d2aCanvasObjectPtr, d2aNodeAllocator<d2aCanvasObjectPtr>>;
    // True when the first object goes before the second.
    using Compare = std::function<bool(const d2aCanvasObjectPtr&, const d2aCanvasObjectPtr&)>;
    using Base::const_iterator;
    using Base::const_reference;
    using Base::const_reverse_iterator;
    using Base::size_type;
    using Base::value_type;
    using iterator = Base::const_iterator;
    using reverse_iterator = Base::const_reverse_iterator;
    using reference = Base::const_reference;

    d2aCanvasObjectList() = default;
    d2aCanvasObjectList(const d2aCanvasObjectList& other) : Base(other) {}
    d2aCanvasObjectList(std::initializer_list<d2aCanvasObjectPtr> objects) : Base(objects) {}
    virtual ~d2aCanvasObjectList() { Touch(); }

    // Empties this list, then refers to each object of the other in order.
    d2aCanvasObjectList& operator=(const d2aCanvasObjectList& other);

    // Reading.
    const_iterator begin() const { return Base::cbegin(); }
    const_iterator end() const { return Base::cend(); }
    using Base::cbegin;
    using Base::cend;
    using Base::crbegin;
    using Base::crend;
    const_reverse_iterator rbegin() const { return Base::crbegin(); }
    const_reverse_iterator rend() const { return Base::crend(); }
    using Base::empty;
    using Base::max_size;
    using Base::size;
    const d2aCanvasObjectPtr& front() const { return Base::front(); }
    const d2aCanvasObjectPtr& back() const { return Base::back(); }

    // Changing.
    void push_back(const d2aCanvasObjectPtr& object) { Touch(), Base::push_back(object); }
    void push_front(const d2aCanvasObjectPtr& object) { Touch(), Base::push_front(object); }
    void pop_back() { Touch(), Base::pop_back(); }
    void pop_front() { Touch(), Base::pop_front(); }
    const_iterator insert(const_iterator at, const d2aCanvasObjectPtr& object)
    {
        return Touch(), Base::insert(at, object);
    }
    template <class It> const_iterator insert(const_iterator at, It first, It last)
    {
        return Touch(), Base::insert(at, first, last);
    }
    const_iterator erase(const_iterator at) { return Touch(), Base::erase(at); }
    const_iterator erase(const_iterator first, const_iterator last)
    {
        return Touch(), Base::erase(first, last);
    }
    void clear() { Touch(), Base::clear(); }
    void splice(const_iterator at, d2aCanvasObjectList& other)
    {
        Touch(), other.Touch(), Base::splice(at, other);
    }
    void splice(const_iterator at, d2aCanvasObjectList& other, const_iterator it)
    {
        Touch(), other.Touch(), Base::splice(at, other, it);
    }
    void splice(const_iterator at, d2aCanvasObjectList& other, const_iterator first, const_iterator last)
    {
        Touch(), other.Touch(), Base::splice(at, other, first, last);
    }
    void remove(const d2aCanvasObjectPtr& object) { Touch(), Base::remove(object); }
    template <class P> void remove_if(P predicate) { Touch(), Base::remove_if(predicate); }
    void reverse() { Touch(), Base::reverse(); }
    void swap(d2aCanvasObjectList& other) { Touch(), other.Touch(), Base::swap(other); }
    // The entry at becomes object.
    void Replace(const_iterator at, const d2aCanvasObjectPtr& object)
    {
        Touch();
        *Base::erase(at, at) = object;
    }

    // Marks the list as the child list of an object: from now on every
    // change raises the revision. Other lists (results of searches, the
    // selection, the corridor) change without it.
    void CountChanges() { m_counted = true; }
    // Whether every change of the list raises the revision, so that what is
    // worked out from its entries holds while the revision stands.
    bool CountsChanges() const { return m_counted; }

    // Moves the matching objects to the end, keeping their order.
    int ToTop(d2aCanvasOFlagsMask mask, bool check = false);
    // Moves the matching objects to the front one after the other, so they
    // end up first in the reverse of their former order.
    int ToBack(d2aCanvasOFlagsMask mask, bool check = false);
    bool ChangeLayer(std::uint16_t layer, d2aCanvasOFlagsMask mask);
    void SetFillStroke(const d2aFill& fill, const d2aStroke& stroke, d2aCanvasOFlagsMask mask);
    int Move(double dx, double dy, d2aCanvasOFlagsMask mask, int layer = -1, bool check = false);
    // Copies the matching objects to the front (reverse order), moved by
    // (dx, dy); references between the copies lead to copies.
    int Copy(double dx, double dy, d2aCanvasOFlagsMask mask, int layer = -1, bool check = false);
    // A new list (owned by the caller), or this very list when this is the
    // shared empty list.
    d2aCanvasObjectList* Clone(d2aCanvasOFlagsMask mask, d2aCloneOptions options,
                               d2aIndexList* indexes = nullptr,
                               const d2aBoundingBox& area = d2aBoundingBox()) const;
    d2aCanvasObjectList* CloneChecked(d2aCloneOptions options, d2aIndexList* indexes = nullptr) const;
    int CollectObjects(d2aCanvasObjectList* target, const wxString& className = wxEmptyString,
                       d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags,
                       const d2aPropertyId* id = nullptr,
                       const d2aBoundingBox& area = d2aBoundingBox()) const;
    // The first object whose name matches the wildcard pattern (any when
    // empty) and that fits the other filters.
    d2aCanvasObject* Find(const wxString& objectName, const wxString& className = wxEmptyString,
                          d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags,
                          const d2aPropertyId* id = nullptr, const wxString& value = wxEmptyString,
                          std::int64_t uniqueId = 0) const;
    d2aCanvasObject* Find(const d2aCanvasObject* object) const;
    d2aBoundingBox GetBBox(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags) const;
    void Insert(std::size_t index, d2aCanvasObject* object, bool ignoreReleased = false);
    int Release(d2aCanvasObject* object, bool backwards = false, bool all = false, bool now = true,
                const d2aPropertyId* id = nullptr);
    int Release(d2aCanvasOFlagsMask mask, const wxString& className = wxEmptyString,
                const d2aPropertyId* id = nullptr, const wxString& objectName = wxEmptyString,
                bool now = true);
    int TakeOverTo(d2aCanvasObjectList* target, const wxString& className = wxEmptyString,
                   d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags, const d2aPropertyId* id = nullptr);
    int TakeOverFrom(d2aCanvasObjectList* source, const wxString& className = wxEmptyString,
                     d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags, const d2aPropertyId* id = nullptr);
    bool SetSpecificFlags(bool value, d2aCanvasOFlagsMask flags, const wxString& className = wxEmptyString,
                          d2aCanvasOFlagsMask filter = d2aCanvasOFlags::AllFlags,
                          const d2aBoundingBox& area = d2aBoundingBox(),
                          const d2aAffineMatrix& matrix = d2aAffineMatrix());
    // Replaces objects also held elsewhere by deep clones.
    void MakeUnique();
    bool RemoveDuplicates(const wxString& className = wxEmptyString);
    // Stable: objects the comparison does not order keep their order.
    void SortOn(const Compare& goesBefore);

private:
    bool IsNull() const;
    void Touch() const
    {
        if (m_counted)
            d2aRevision::Bump();
    }
    Base& Entries() { return Touch(), *this; }

    bool m_counted = false;
};

// The one shared list that stands for "no children"; never written.
extern d2aCanvasObjectList* const wxNullCanvasObjectList;

class d2aDrawingPart;
class d2aIterC;

// The list is held privately: every change goes through an operation that
// keeps the two matrices right, and callers read the objects in order.
class d2aCorridor : private d2aCanvasObjectList
{
public:
    using const_iterator = d2aCanvasObjectList::const_iterator;

    d2aCorridor() = default;
    // The objects flagged on the corridor path below the part's show object,
    // parent before child.
    explicit d2aCorridor(d2aDrawingPart* drawingPart);
    // The objects of the context's levels, with its current matrices.
    explicit d2aCorridor(const d2aIterC& ic);

    const_iterator begin() const { return cbegin(); }
    const_iterator end() const { return cend(); }
    using d2aCanvasObjectList::empty;
    using d2aCanvasObjectList::size;
    d2aCanvasObject* front() const { return empty() ? nullptr : d2aCanvasObjectList::front().Get(); }
    d2aCanvasObject* back() const { return empty() ? nullptr : d2aCanvasObjectList::back().Get(); }
    const d2aCanvasObjectList& GetObjects() const { return *this; }
    using d2aCanvasObjectList::Find;
    using d2aCanvasObjectList::GetBBox;

    // Appends the innermost object and recomputes both matrices.
    void push_back(d2aCanvasObject* object);
    void pop_back();
    void clear();
    // The bulk operations of the list, followed by a recomputation where
    // they change order or placement.
    int ToTop(d2aCanvasOFlagsMask mask, bool check = false);
    int ToBack(d2aCanvasOFlagsMask mask, bool check = false);
    int Move(double dx, double dy, d2aCanvasOFlagsMask mask, int layer = -1, bool check = false);
    using d2aCanvasObjectList::ChangeLayer;
    using d2aCanvasObjectList::SetFillStroke;

    const d2aAffineMatrix& GetTransform() const { return m_transform; }
    const d2aAffineMatrix& GetInverseTransform() const { return m_inverse; }

private:
    void Recompute();

    // From the innermost object's coordinates to those of the first object's
    // parent, and back.
    d2aAffineMatrix m_transform;
    d2aAffineMatrix m_inverse;
};
