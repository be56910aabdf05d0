// The property side of d2aObject: the class table of ids, the own property
// list, finding, setting, removing, collecting and editing properties, and
// the change notice.
#include <derav2a/general/d2aObject.h>

#include <wx/intl.h>

#include <memory>

#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aNumberText.h>
#include <derav2a/general/d2aProperty.h>
#include <derav2a/general/d2aPropertyEditEvent.h>
#include <derav2a/general/d2aPropertyIdTyped.h>

wxDEFINE_EVENT(d2aEVT_EDIT_PROPERTIES, d2aPropertyEditEvent);

namespace
{

// The ids d2aObject registers, made and registered together on first use so
// that no static initialiser depends on another file's.
struct ObjectPropertyIds {
    d2aPropertyIdTable table;
    d2aPropertyIdBool* check;
    d2aPropertyIdUri* uri;
    d2aPropertyIdString* name;
    d2aPropertyIdVoidPtr* autoZeroPtrList;

    ObjectPropertyIds()
        : check(new d2aPropertyIdBool("Check", d2aPropertyId::NotSaved | d2aPropertyId::NoRedraw,
                                      &d2aObject::GetCheck, &d2aObject::SetCheck)),
          uri(new d2aPropertyIdUri("URI", 0x400, wxURI())),
          name(new d2aPropertyIdString("Name", d2aPropertyId::NoRedraw | 0x400, wxString())),
          autoZeroPtrList(new d2aPropertyIdVoidPtr("autozeroptrlist", 0, nullptr))
    {
        table.Add(check);
        table.Add(uri);
        table.Add(name);
        table.Add(autoZeroPtrList);
    }
};

ObjectPropertyIds& ObjectIds()
{
    static ObjectPropertyIds ids;
    return ids;
}

} // namespace

d2aPropertyIdBool* d2aObject::PROPID_Check()
{
    return ObjectIds().check;
}

d2aPropertyIdUri* d2aObject::PROPID_URI()
{
    return ObjectIds().uri;
}

d2aPropertyIdString* d2aObject::PROPID_Name()
{
    return ObjectIds().name;
}

d2aPropertyIdVoidPtr* d2aObject::PROPID_autozeroptrlist()
{
    return ObjectIds().autoZeroPtrList;
}

bool d2aObject::TestPropertyIdFlag(const d2aPropertyId* id) const
{
    return id && id->CheckFlags(d2aPropertyId::MemberOnly);
}

bool d2aObject::AddPropertyId(d2aPropertyId* id)
{
    return ObjectIds().table.Add(id);
}

wxString d2aObject::GetName() const
{
    if (const d2aNamedProperty* name = FindLocalProperty(PROPID_Name(), 0))
        return name->GetString();
    char digits[24];
    const char* end = d2aPutDecimal(digits, std::int64_t(GetUniqueId()));
    return d2aAsciiToText(digits, size_t(end - digits));
}

void d2aObject::SetName(const wxString& name)
{
    PROPID_Name()->SetValue(this, name);
}

d2aNamedProperty* d2aObject::FindPropertyByName(const wxString& name)
{
    const d2aPropertyId* id = GetPropertyIdByName(name);
    return id ? FindProperty(id, 0).Get() : nullptr;
}

d2aNamedProperty* d2aObject::FindLocalProperty(const d2aPropertyId* id, uint32_t mask) const
{
    wxCHECK_MSG(id, nullptr, "property id must not be null");
    // Most objects hold no property of their own: a save asks each of them
    // for several, and the empty list answers before the counts are read.
    if (m_properties.empty() || !id->CheckFlags(mask) || NoneHolds(id))
        return nullptr;
    for (const d2aNamedPropertyPtr& property : m_properties)
        if (property->GetId() == id)
            return property.Get();
    return nullptr;
}

bool d2aObject::HasPropertyValue(const d2aPropertyId* id, const wxString& value)
{
    if (!HasPropertyId(id))
        return false;
    const d2aNamedPropertyPtr property = FindProperty(id, 0);
    if (!property)
        return false;
    return value.empty() || property->StringValueRepresentation() == value;
}

void d2aObject::OnPropertyChanged(const d2aPropertyId* id)
{
    if (!id || !id->CheckFlags(d2aPropertyId::NotifyChange))
        return;
    d2aComEvent event(this, id, d2aComEvent::sm_propertyChanged);
    ProcessEvent(event);
}

bool d2aObject::EditProperties(const d2aPropertyId* id, bool)
{
    d2aNamedPropertyList list;
    CollectProperties(list, id, 0);
    d2aPropertyEditEvent event(this, &list);
    ProcessEvent(event);
    if (!event.GetEdited() || list.empty())
        return false;
    for (const d2aNamedPropertyPtr& property : list)
        SetProperty(property.Get());
    return true;
}

bool d2aObject::RemoveProperty(const d2aPropertyId* id, bool all)
{
    if (NoneHolds(id))
        return false;
    bool removed = false;
    for (auto it = m_properties.begin(); it != m_properties.end();) {
        if ((*it)->GetId() == id && (all || !removed)) {
            CountHeld(it->Get(), -1);
            it = m_properties.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    if (removed)
        OnPropertyChanged(id);
    return removed;
}

bool d2aObject::AddProperty(d2aNamedProperty* property)
{
    m_properties.emplace_back(property);
    CountHeld(property, 1);
    return true;
}

void d2aObject::CountHoldersOf(const d2aPropertyId* id)
{
    wxCHECK_RET(id, "a counted property id must not be null");
    for (HeldCount& count : s_heldCounts) {
        if (count.id == id)
            return;
        if (!count.id) {
            count.id = id;
            return;
        }
    }
    wxFAIL_MSG("too many counted property ids");
}

void d2aObject::CountHeld(const d2aNamedProperty* property, int change)
{
    if (!property || !property->HasId())
        return;
    const d2aPropertyId* id = property->GetId();
    for (HeldCount& count : s_heldCounts)
        if (count.id == id) {
            count.held += change;
            return;
        }
}

const d2aPropertyId* d2aObject::GetPropertyIdByName(const wxString& name) const
{
    return ObjectIds().table.Find(name);
}

bool d2aObject::HasPropertyId(const d2aPropertyId* id) const
{
    return ObjectIds().table.Has(id);
}

void d2aObject::CollectProperties(d2aNamedPropertyList& list, const d2aPropertyId* id, uint32_t mask)
{
    ObjectIds().table.Collect(this, list, id, mask);
}

d2aNamedPropertyPtr d2aObject::FindProperty(const d2aPropertyId* id, uint32_t mask)
{
    // Callers that keep only a plain pointer rely on the result living until
    // the next search; callers that take the counted result keep it as long
    // as they hold it.
    static d2aNamedPropertyPtr lastFound;
    // One list per search in progress (a property made for the search may
    // search itself), each kept with its room: every property command
    // searches, and would allocate a list each time.
    static std::vector<std::unique_ptr<d2aNamedPropertyList>> lists;
    static std::size_t depth = 0;
    if (lists.size() <= depth)
        lists.push_back(std::make_unique<d2aNamedPropertyList>());
    d2aNamedPropertyList& list = *lists[depth];
    struct Level {
        std::size_t& depth;
        d2aNamedPropertyList& list;
        ~Level()
        {
            list.clear();
            --depth;
        }
    } level{++depth, list};
    CollectProperties(list, id, mask);
    lastFound = list.empty() ? nullptr : list.front().Get();
    return lastFound;
}

void d2aObject::SetProperty(d2aNamedProperty* property, uint32_t setFlags)
{
    // The object stores a copy; a property nobody holds yet was made for this
    // call and goes with it.
    const d2aNamedPropertyPtr given = property;
    if (property)
        SetProperty(*property, setFlags);
}

void d2aObject::SetProperty(d2aNamedProperty& property, uint32_t)
{
    wxASSERT(!m_recursion_active);
    const d2aPropertyId* id = property.GetId();
    if (!id)
        return;
    id->SetPropertyToObject(this, &property, 0);
    OnPropertyChanged(id);
}

void d2aObject::TakePropertiesFrom(d2aObject* source, const d2aPropertyIdList* ids)
{
    if (!source || !ids)
        return;
    for (const d2aPropertyId* id : *ids) {
        const d2aNamedPropertyPtr property = source->FindProperty(id, 0);
        if (property)
            SetProperty(property.Get());
    }
}

wxURI d2aObject::GetURI()
{
    return PROPID_URI()->GetPropertyValue(this);
}

void d2aObject::SetURI(const wxURI& uri)
{
    PROPID_URI()->SetValue(this, uri);
}

// ---------------------------------------------------------------- id table

bool d2aPropertyIdTable::Add(d2aPropertyId* id)
{
    const wxString& name = id->GetName();
    if (m_ids.count(name)) {
        wxFAIL_MSG(wxString(_("The property id name '")) + name + _("' already exists in #classname"));
        return true;
    }
    m_ids.emplace(name, id);
    return true;
}

d2aPropertyId* d2aPropertyIdTable::Find(const wxString& name) const
{
    const auto it = m_ids.find(name);
    return it == m_ids.end() ? nullptr : it->second.Get();
}

void d2aPropertyIdTable::Collect(d2aObject* object, d2aNamedPropertyList& list, const d2aPropertyId* id,
                                 uint32_t mask) const
{
    const auto collect = [&](const d2aPropertyId* registered) {
        if (!registered->CheckFlags(mask))
            return;
        if (d2aNamedProperty* property = registered->CreatePropertyFromObject(object))
            list.emplace_back(property);
    };
    if (id) {
        // One id: found by its name, taken only when it is the same id.
        const auto it = m_ids.find(id->GetName());
        if (it != m_ids.end() && it->second->IsSameId(id))
            collect(it->second.Get());
        return;
    }
    for (const auto& entry : m_ids)
        collect(entry.second.Get());
}
