// Helpers of the row groups of the parameter dialogs: row names carrying the
// group number, read-only rows, and freeing rows that never reached a grid.
#pragma once

#include <wx/propgrid/props.h>

#include <initializer_list>

namespace r700rows
{

inline wxString Name(const char* prefix, int n)
{
    return wxString::Format("%s%d", prefix, n);
}

inline wxStringProperty* ReadOnly(const wxString& label, const wxString& name)
{
    auto* row = new wxStringProperty(label, name);
    row->SetFlagRecursively(wxPG_PROP_READONLY, true);
    return row;
}

// Rows in a grid belong to the grid.
inline void DeleteFree(std::initializer_list<wxPGProperty*> rows)
{
    for (wxPGProperty* row : rows)
        if (row && !row->GetParentState())
            delete row;
}

} // namespace r700rows
