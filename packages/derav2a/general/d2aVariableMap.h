// The framework's table of named variables, beside the process environment.
// Each name maps to one named property the table owns; in practice the
// values are texts such as folders and file names.
#pragma once

#include <derav2a/general/d2aNamedProperty.h>
#include <derav2a/general/d2aSmrtPtr.h>

#include <wx/string.h>

#include <optional>
#include <unordered_map>

class d2aVariableMap
{
public:
    d2aVariableMap();
    d2aVariableMap(const d2aVariableMap&) = delete;
    d2aVariableMap& operator=(const d2aVariableMap&) = delete;

    // The property stored under the name, or null.
    d2aNamedProperty* GetVariable(const wxString& name) const;
    // The text of a string variable; none for an unknown name or a variable
    // of another kind.
    std::optional<wxString> GetVariableString(const wxString& name) const;
    // Replaces the variable by a string property holding value; true when
    // the name existed before.
    bool SetVariableString(const wxString& name, const wxString& value);
    // Replaces the variable by the property, which the table takes over
    // (null removes it); true when the name existed before.
    bool SetVariable(const wxString& name, d2aNamedProperty* property);
    // Removes the variable; true when it existed.
    bool RemoveVariable(const wxString& name);

private:
    struct NameHash {
        size_t operator()(const wxString& name) const;
    };
    std::unordered_map<wxString, d2aSmrtPtr<d2aNamedProperty>, NameHash> m_variables;
};
