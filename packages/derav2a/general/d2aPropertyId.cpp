/*
 * Supplies the steps of storing a property that do not depend on its value type. A typed id first
 * runs CheckSetTarget, then stores the value itself or hands it to StoreInList, which assigns or
 * clones, so the caller keeps its own property. CloneOwnProperty goes the other way and gives the
 * caller a new copy. Own and release calls on an id must balance, as the last release deletes it.
 */
#include <derav2a/general/d2aPropertyId.h>

#include <derav2a/general/d2aNamedProperty.h>

d2aNamedProperty* d2aPropertyId::CreatePropertyFromString(const wxString&) const
{
    return nullptr;
}

d2aNamedProperty* d2aPropertyId::CreatePropertyFromObject(d2aObject*) const
{
    return nullptr;
}

void d2aPropertyId::SetPropertyToObject(d2aObject*, d2aNamedProperty*, uint32_t) const {}

bool d2aPropertyId::AcceptsProperty(const d2aNamedProperty*) const
{
    return true;
}

// True means the id has just deleted itself, so the caller must not touch it again.
bool d2aPropertyId::SmrtPtrRelease()
{
    --m_refcount;
    wxASSERT_MSG(m_refcount >= 0, "d2aPropertyId Own/Release not matched (extra Release calls)");
    if (m_refcount > 0)
        return false;
    delete this;
    return true;
}

void d2aPropertyId::WrongClass()
{
    wxFAIL_MSG("wxStaticCast() used incorrectly");
}

bool d2aPropertyId::CheckSetTarget(d2aObject* object, d2aNamedProperty* property, uint32_t setFlags) const
{
    const d2aPropertyId* id = property->GetId();
    if (!id) {
        wxFAIL_MSG("id not set in property");
        return false;
    }
    if (!id->IsSameId(this)) {
        wxLogWarning(_("d2aNamedProperty Id with name %s does not fit propertyId to set with name: %s"),
                     id->GetName(), GetName());
        return false;
    }
    if (!object->HasPropertyId(this)) {
        wxLogWarning(_("object with name %s does not have propertyId with name: %s"), object->GetName(),
                     GetName());
        return false;
    }
    // Comes last, so that a property refused by the checks above leaves the existing one in place.
    if (setFlags & SetRemoveExisting)
        object->RemoveProperty(this, true);
    return true;
}

void d2aPropertyId::StoreInList(d2aObject* object, d2aNamedProperty* property) const
{
    if (!CheckFlags(Multiple)) {
        // Assigning keeps the listed property object itself; only its value changes.
        if (d2aNamedProperty* existing = object->FindLocalProperty(this, 0)) {
            existing->Assign(*property);
            object->OnPropertyChanged(this);
            return;
        }
    }
    object->AddProperty(property->Clone(0, nullptr));
    object->OnPropertyChanged(this);
}

d2aNamedProperty* d2aPropertyId::CloneOwnProperty(d2aObject* object) const
{
    const d2aNamedProperty* own = object->FindLocalProperty(this, 0);
    if (!own)
        return nullptr;
    d2aNamedProperty* copy = own->Clone(clone_deep, nullptr);
    if (!AcceptsProperty(copy)) {
        WrongClass();
        delete copy;
        return nullptr;
    }
    return copy;
}
