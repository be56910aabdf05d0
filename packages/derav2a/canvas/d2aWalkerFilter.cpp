#include <derav2a/canvas/d2aWalkerFilter.h>

#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aWalkers.h>

#include <algorithm>

wxIMPLEMENT_ABSTRACT_CLASS(d2aWalker_FilterCanvasObjects, d2aWalkerIOHandler);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_CollectCanvasObjects, d2aWalker_FilterCanvasObjects);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_CollectCanvasObjectsSet, d2aWalker_FilterCanvasObjects);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_SetSpecificFlagsCanvasObjects, d2aWalker_FilterCanvasObjects);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_SetPendingFlags, d2aWalker_SetSpecificFlagsCanvasObjects);
wxIMPLEMENT_DYNAMIC_CLASS(d2aWalker_ResetPendingFlags, d2aWalker_SetPendingFlags);

// ------------------------------------------------------------------ filter

d2aWalker_FilterCanvasObjects::d2aWalker_FilterCanvasObjects(d2aCanvasOFlagsMask mask)
{
    d2aWalker_FilterCanvasObjects::Initialize();
    m_mask = mask;
}

void d2aWalker_FilterCanvasObjects::Initialize()
{
    d2aWalkerIOHandler::Initialize();
    m_propertyIds.clear();
    m_mask = d2aCanvasOFlags::AllFlags;
    m_classNames.clear();
    m_classNamesAllow = true;
    m_objectName.clear();
    m_uniqueId = -1;
    m_maxDepth = INT_MAX;
    m_area = d2aBoundingBox();
    m_areaRelation = 1;
    m_skipStartObject = false;
}

bool d2aWalker_FilterCanvasObjects::ObjectAllowed(d2aCanvasObject* object) const
{
    if (!object)
        return false;
    if (!m_objectName.empty() && !m_objectName.Matches(object->GetName()))
        return false;
    if (m_uniqueId != -1 && object->GetUniqueId() != m_uniqueId)
        return false;
    if (!object->CheckMask(m_mask))
        return false;
    if (m_area.GetValid() && !(m_area.Intersect(object->GetBbox()) & m_areaRelation))
        return false;
    return std::all_of(m_propertyIds.begin(), m_propertyIds.end(), [object](const d2aPropertyId* id) {
        return object->HasPropertyValue(id, wxEmptyString);
    });
}

bool d2aWalker_FilterCanvasObjects::ClassAllowed(const wxObject* object) const
{
    if (m_classNames.empty())
        return true;
    const bool named = m_classNames.count(object->GetClassInfo()->GetClassName()) != 0;
    return named == m_classNamesAllow;
}

bool d2aWalker_FilterCanvasObjects::Allowed(d2aCanvasObject* object) const
{
    return ClassAllowed(object) && ObjectAllowed(object);
}

void d2aWalker_FilterCanvasObjects::StopLikeFlagWalker(int event)
{
    if (event == d2aWalkEvent_ObjectBodyStart || m_depth > m_maxDepth)
        m_stopWalking = true;
    else if (event == d2aWalkEvent_ObjectBodyEnd && m_depth < m_maxDepth)
        m_stopWalking = false;
}

d2aCanvasObject* d2aCanvasObjectBegun(wxObject* object, int event)
{
    return event == d2aWalkEvent_CanvasObjectBegin ? wxDynamicCast(object, d2aCanvasObject) : nullptr;
}

// ------------------------------------------------------------------ collect

d2aWalker_CollectCanvasObjects::d2aWalker_CollectCanvasObjects(d2aCanvasOFlagsMask mask)
    : d2aWalker_FilterCanvasObjects(mask)
{
}

void d2aWalker_CollectCanvasObjects::Initialize()
{
    d2aWalker_FilterCanvasObjects::Initialize();
    m_objects.clear();
}

bool d2aWalker_CollectCanvasObjects::WalkTask(wxObject*, wxObject* object, int event)
{
    StopLikeFlagWalker(event);
    if (d2aCanvasObject* o = d2aCanvasObjectBegun(object, event); o && Allowed(o)) {
        m_objects.push_back(o);
        m_result = true;
    }
    return d2aWalkPhaseAnswer(event);
}

bool d2aWalker_CollectCanvasObjects::Start(d2aObject* object)
{
    object->Walker(nullptr, *this);
    return m_result;
}

d2aWalker_CollectCanvasObjectsSet::d2aWalker_CollectCanvasObjectsSet(d2aCanvasOFlagsMask mask,
                                                                     bool withChildrenOnly, int sortOrder)
    : d2aWalker_FilterCanvasObjects(mask), m_withChildrenOnly(withChildrenOnly), m_sortOrder(sortOrder)
{
}

void d2aWalker_CollectCanvasObjectsSet::Initialize()
{
    d2aWalker_FilterCanvasObjects::Initialize();
    m_objects.clear();
    m_seen.clear();
    m_withChildrenOnly = false;
    m_sortOrder = NameAscending;
}

bool d2aWalker_CollectCanvasObjectsSet::WalkTask(wxObject*, wxObject* object, int event)
{
    StopLikeFlagWalker(event);
    d2aCanvasObject* o = d2aCanvasObjectBegun(object, event);
    if (o && Allowed(o) && (!m_withChildrenOnly || o->GetChildObjectList() != wxNullCanvasObjectList) &&
        m_seen.insert(o).second) {
        m_objects.push_back(o);
        m_result = true;
    }
    return d2aWalkPhaseAnswer(event);
}

bool d2aWalker_CollectCanvasObjectsSet::Start(d2aObject* object)
{
    object->Walker(nullptr, *this);
    Sort();
    return m_result;
}

void d2aWalker_CollectCanvasObjectsSet::Sort()
{
    // Objects are told apart by identity, so two of one name are both kept;
    // equals in the order stay in visiting order.
    const int order = m_sortOrder;
    auto byName = [](const d2aCanvasObjectPtr& a, const d2aCanvasObjectPtr& b) {
        return a->GetName() < b->GetName();
    };
    auto goesBefore = [order, byName](const d2aCanvasObjectPtr& a, const d2aCanvasObjectPtr& b) {
        switch (order) {
        case NameDescending:
            return byName(b, a);
        case MostChildrenFirst:
        case FewestChildrenFirst: {
            const std::size_t ca = a->GetChildObjectsCount();
            const std::size_t cb = b->GetChildObjectsCount();
            if (ca != cb)
                return order == MostChildrenFirst ? ca > cb : ca < cb;
            return byName(a, b);
        }
        default:
            return byName(a, b);
        }
    };
    std::stable_sort(m_objects.begin(), m_objects.end(), goesBefore);
}

// -------------------------------------------------------------------- flags

d2aWalker_SetSpecificFlagsCanvasObjects::d2aWalker_SetSpecificFlagsCanvasObjects(d2aCanvasOFlagsMask flags,
                                                                                 d2aCanvasOFlagsMask mask)
    : d2aWalker_FilterCanvasObjects(mask), m_flags(flags)
{
}

bool d2aWalker_SetSpecificFlagsCanvasObjects::WalkTask(wxObject*, wxObject* object, int event)
{
    StopLikeFlagWalker(event);
    d2aCanvasObject* o = d2aCanvasObjectBegun(object, event);
    if (o && !(m_skipStartObject && IsStartObject()) && Allowed(o)) {
        Apply(o);
        m_result = true;
    }
    return d2aWalkPhaseAnswer(event);
}

bool d2aWalker_SetSpecificFlagsCanvasObjects::Start(d2aObject* object, bool value)
{
    if (!object)
        return false;
    m_value = value;
    object->Walker(nullptr, *this);
    return m_result;
}

void d2aWalker_SetSpecificFlagsCanvasObjects::Apply(d2aCanvasObject* object)
{
    object->SetSpecificFlags(m_value, m_flags);
}

void d2aWalker_SetPendingFlags::Apply(d2aCanvasObject* object)
{
    object->SetPending(GetValue());
    object->SetPendingSelect(GetValue());
}

bool d2aWalker_ResetPendingFlags::Clear(d2aObject* tree)
{
    if (!tree)
        return false;
    SetValue(false);
    // A flag walker never enters properties.
    d2aWalkQuickly(*tree, nullptr, *this, d2aWalkEvent_CanvasObjectBegin, false);
    return m_result;
}

bool d2aWalker_ResetPendingFlags::WalkTask(wxObject*, wxObject* object, int event)
{
    StopLikeFlagWalker(event);
    d2aCanvasObject* o = d2aCanvasObjectBegun(object, event);
    if (o && (o->GetPending() || o->GetPendingSelect())) {
        Apply(o);
        m_result = true;
    }
    return d2aWalkPhaseAnswer(event);
}
