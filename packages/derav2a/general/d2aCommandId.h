// Command ids name the kinds of commands. Two ids are the same kind only
// when they are the same object: code compares their addresses, never their
// names. The process-wide table of names exists to keep the names unique.
#pragma once

#include <wx/string.h>

class d2aCommandId
{
public:
    // Registers the name; a name given twice is a programming error, and the
    // first id keeps the name in the table.
    explicit d2aCommandId(const wxString& name);
    virtual ~d2aCommandId() = default;

    d2aCommandId(const d2aCommandId&) = delete;
    d2aCommandId& operator=(const d2aCommandId&) = delete;

    virtual wxString GetIdClassName() const { return "d2aCommandId"; }
    const wxString& GetName() const { return m_name; }

private:
    wxString m_name;
};

// The ids of the base layer. They are inline so that a static initialiser in
// any file that includes this header finds them constructed.

// Every command without an id of its own.
inline const d2aCommandId NoCommandId{"NoCommandId"};
// The type id every command of the system passes.
inline const d2aCommandId NoCommandTypeId{"NoCommandTypeId"};
// Given to the command base of a named group until the group's own id
// replaces it.
inline const d2aCommandId GroupCommandId{"GroupCommandId"};
// The id of the property command.
inline const d2aCommandId SetPropertyCommandId{"SetProperty"};
// Kept beside the variable commands; none of them carries one.
inline const d2aCommandId SetVariableCommandId{"SetVariable"};
inline const d2aCommandId GetVariableCommandId{"GetVariable"};
inline const d2aCommandId SetEnvCommandId{"SetEnv"};
