#include <derav2a/general/d2aPropertyCommand.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_SetProperty, d2aCommand);

d2aCommand_SetProperty::d2aCommand_SetProperty() : d2aCommand(true, SetPropertyCommandId, NoCommandTypeId) {}

d2aCommand_SetProperty::d2aCommand_SetProperty(d2aObject* object, const d2aPropertyId* id)
    : d2aCommand(true, SetPropertyCommandId, NoCommandTypeId), m_object(object), m_id(id)
{
}

d2aCommand_SetProperty::d2aCommand_SetProperty(d2aObject* object, d2aNamedProperty* property)
    : d2aCommand(true, SetPropertyCommandId, NoCommandTypeId), m_object(object), m_property(property),
      m_id(property ? property->GetId() : nullptr)
{
}

d2aCommand_SetProperty::d2aCommand_SetProperty(d2aObject* object, const d2aPropertyId* id, double value)
    : d2aCommand(true, SetPropertyCommandId, NoCommandTypeId, id ? id->GetName() : wxString()),
      m_object(object), m_property(new d2aDoubleProperty(id, value)), m_id(id)
{
}

bool d2aCommand_SetProperty::Do()
{
    wxCHECK_MSG(!m_object || m_property, true, "d2aCommand_SetProperty: no property to set");
    Swap();
    return true;
}

bool d2aCommand_SetProperty::Undo()
{
    Swap();
    return true;
}

void d2aCommand_SetProperty::Swap(d2aObject* object, const d2aPropertyId* id,
                                  d2aSmrtPtr<d2aNamedProperty>& held)
{
    if (!object)
        return;
    if (held && id && id->SwapWithObject(object, *held))
        return;
    d2aNamedPropertyPtr previous = object->FindProperty(id, 0);
    if (held)
        object->SetProperty(held.Get());
    else
        object->RemoveProperty(id, true);
    held = std::move(previous);
}
