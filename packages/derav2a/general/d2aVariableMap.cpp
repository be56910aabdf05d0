/*
 * Stores properties under text names in a hash table and hands them out by name. Setting a text
 * wraps it in a string property and passes through SetVariable, which drops the name when given
 * null. Reading a text passes through GetVariable and then checks the kind of property found.
 */
#include <derav2a/general/d2aPropertyIdTyped.h>
#include <derav2a/general/d2aVariableMap.h>

#include <functional>
#include <string>

namespace
{

// One id serves every string variable; its name is never looked at.
const d2aPropertyIdString& VariableStringId()
{
    static const d2aPropertyIdString id("__dummy__", 0, wxString());
    return id;
}

} // namespace

size_t d2aVariableMap::NameHash::operator()(const wxString& name) const
{
    return std::hash<std::wstring>()(name.ToStdWstring());
}

d2aVariableMap::d2aVariableMap() : m_variables(100) {}

d2aNamedProperty* d2aVariableMap::GetVariable(const wxString& name) const
{
    const auto found = m_variables.find(name);
    return found == m_variables.end() ? nullptr : found->second.Get();
}

std::optional<wxString> d2aVariableMap::GetVariableString(const wxString& name) const
{
    // dynamic_cast hands a null pointer on as null, so an unknown name and a property of another
    // kind both end at nullopt.
    if (const auto* text = dynamic_cast<const d2aStringProperty*>(GetVariable(name)))
        return text->GetValue();
    return std::nullopt;
}

bool d2aVariableMap::SetVariableString(const wxString& name, const wxString& value)
{
    return SetVariable(name, new d2aStringProperty(&VariableStringId(), value));
}

bool d2aVariableMap::SetVariable(const wxString& name, d2aNamedProperty* property)
{
    if (!property)
        return RemoveVariable(name);
    // operator[] adds an empty slot for a new name, so the slot must be tested before the
    // assignment fills it.
    d2aSmrtPtr<d2aNamedProperty>& slot = m_variables[name];
    const bool existed = slot.Get() != nullptr;
    slot = property;
    return existed;
}

bool d2aVariableMap::RemoveVariable(const wxString& name)
{
    return m_variables.erase(name) != 0;
}
