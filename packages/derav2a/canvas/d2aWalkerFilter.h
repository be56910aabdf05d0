// Walkers over trees of canvas objects that pick their objects through a
// filter: by flags, class, name, id, properties and area. The flag walkers
// never look into properties; the structural ones go into every object but
// descend only down to their maximum depth.
#pragma once

#include <derav2a/artbase/d2aBoundingBox.h>
#include <derav2a/canvas/d2aCanvasOFlags.h>
#include <derav2a/canvas/d2aCanvasObjectList.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <climits>
#include <cstdint>
#include <set>
#include <unordered_set>
#include <vector>

class d2aCanvasObject;
class d2aPropertyId;

// The canvas object a CanvasObjectBegin phase is about, else null.
d2aCanvasObject* d2aCanvasObjectBegun(wxObject* object, int event);

class d2aWalker_FilterCanvasObjects : public d2aWalkerIOHandler
{
    wxDECLARE_ABSTRACT_CLASS(d2aWalker_FilterCanvasObjects);

public:
    explicit d2aWalker_FilterCanvasObjects(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags);

    // Resets the walk state and every filter to let all objects pass.
    void Initialize() override;

    // Objects must have a property of every id added.
    void AddPropertyId(const d2aPropertyId* id) { m_propertyIds.push_back(id); }
    d2aCanvasOFlagsMask GetMask() const { return m_mask; }
    void SetMask(d2aCanvasOFlagsMask mask) { m_mask = mask; }
    // With allow, only the classes named pass; without, all but those.
    void AddClassName(const wxString& name) { m_classNames.insert(name); }
    void SetClassNamesAllow(bool allow) { m_classNamesAllow = allow; }
    // The object's name is the wildcard pattern this name must match.
    void SetObjectName(const wxString& name) { m_objectName = name; }
    // Only the object of this unique id passes (-1: any).
    void SetUniqueId(std::int64_t id) { m_uniqueId = id; }
    int GetMaxDepth() const { return m_maxDepth; }
    void SetMaxDepth(int depth) { m_maxDepth = depth; }
    // An object passes when its box's overlap with the area (1 inside,
    // 2 partly, 4 outside) has a bit of the relation.
    void SetArea(const d2aBoundingBox& area, std::uint16_t relation = 1)
    {
        m_area = area;
        m_areaRelation = relation;
    }
    void SetSkipStartObject(bool skip) { m_skipStartObject = skip; }

    // The property-id, mask, name, id and area tests.
    bool ObjectAllowed(d2aCanvasObject* object) const;
    // The class-name test.
    bool ClassAllowed(const wxObject* object) const;
    bool Allowed(d2aCanvasObject* object) const;

protected:
    // Flag walkers: properties are never walked, and children only of
    // objects above the maximum depth.
    void StopLikeFlagWalker(int event);
    // Structural walkers: everything down to the maximum depth is entered,
    // deeper objects are visited but not entered.
    void StopLikeStructureWalker() { m_stopWalking = m_depth > m_maxDepth; }
    bool IsStartObject() const { return m_depth == 1; }

    std::vector<const d2aPropertyId*> m_propertyIds;
    d2aCanvasOFlagsMask m_mask = d2aCanvasOFlags::AllFlags;
    std::set<wxString> m_classNames;
    bool m_classNamesAllow = true;
    wxString m_objectName;
    std::int64_t m_uniqueId = -1;
    int m_maxDepth = INT_MAX;
    d2aBoundingBox m_area;
    std::uint16_t m_areaRelation = 1;
    bool m_skipStartObject = false;
};

// Collects the objects that pass the filter, in visiting order.
class d2aWalker_CollectCanvasObjects : public d2aWalker_FilterCanvasObjects
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_CollectCanvasObjects);

public:
    explicit d2aWalker_CollectCanvasObjects(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags);
    void Initialize() override;
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
    bool Start(d2aObject* object);

    d2aCanvasObjectList& GetResultList() { return m_objects; }

private:
    d2aCanvasObjectList m_objects;
};

// Collects the objects that pass the filter once each, sorted by name or by
// their number of children.
class d2aWalker_CollectCanvasObjectsSet : public d2aWalker_FilterCanvasObjects
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_CollectCanvasObjectsSet);

public:
    enum SortOrder : int {
        NameAscending = 0,
        NameDescending = 1,
        MostChildrenFirst = 2,
        FewestChildrenFirst = 3,
    };

    explicit d2aWalker_CollectCanvasObjectsSet(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags,
                                               bool withChildrenOnly = false, int sortOrder = NameAscending);
    void Initialize() override;
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
    // Collects and sorts; the order belongs to this set alone.
    bool Start(d2aObject* object);

    void SetWithChildrenOnly(bool only) { m_withChildrenOnly = only; }
    void SetSortOrder(int order) { m_sortOrder = order; }
    const std::vector<d2aCanvasObjectPtr>& GetResultSet() const { return m_objects; }

private:
    void Sort();

    std::vector<d2aCanvasObjectPtr> m_objects;
    std::unordered_set<const d2aCanvasObject*> m_seen;
    bool m_withChildrenOnly = false;
    int m_sortOrder = NameAscending;
};

// Sets or clears flags on every object that passes the filter.
class d2aWalker_SetSpecificFlagsCanvasObjects : public d2aWalker_FilterCanvasObjects
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_SetSpecificFlagsCanvasObjects);

public:
    explicit d2aWalker_SetSpecificFlagsCanvasObjects(d2aCanvasOFlagsMask flags = d2aCanvasOFlags::NoFlags,
                                                     d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags);
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
    // False for a null object.
    bool Start(d2aObject* object, bool value);

protected:
    // The change made to one object that passed.
    virtual void Apply(d2aCanvasObject* object);
    bool GetValue() const { return m_value; }
    void SetValue(bool value) { m_value = value; }

private:
    d2aCanvasOFlagsMask m_flags;
    bool m_value = false;
};

// Sets the pending state (and pending selection) of the objects that pass.
class d2aWalker_SetPendingFlags : public d2aWalker_SetSpecificFlagsCanvasObjects
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_SetPendingFlags);

public:
    explicit d2aWalker_SetPendingFlags(d2aCanvasOFlagsMask mask = d2aCanvasOFlags::AllFlags)
        : d2aWalker_SetSpecificFlagsCanvasObjects(d2aCanvasOFlags::NoFlags, mask)
    {
    }

protected:
    void Apply(d2aCanvasObject* object) override;
};

// Gives every object that is pending (or pending in its selection) the
// value, whatever the filter; the drawing clears the tree with it.
class d2aWalker_ResetPendingFlags : public d2aWalker_SetPendingFlags
{
    wxDECLARE_DYNAMIC_CLASS(d2aWalker_ResetPendingFlags);

public:
    d2aWalker_ResetPendingFlags() = default;
    bool WalkTask(wxObject* parent, wxObject* object, int event) override;
    // Clears the marks in the tree, as a start with false would; false for
    // a null tree or one where nothing was pending.
    bool Clear(d2aObject* tree);
};
