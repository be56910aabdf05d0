// Commands that read or set a framework variable or an environment
// variable, so the same operations run through the command machinery. They
// are created by class name and cannot be undone.
#pragma once

#include <derav2a/general/d2aCommand.h>

#include <wx/string.h>

// The construction arguments: an optional name and an optional value.
// Absent items count as empty texts.
class d2aVariableCommandArgs
{
public:
    d2aVariableCommandArgs& Name(const wxString& name)
    {
        m_name = name;
        m_nameGiven = true;
        return *this;
    }
    d2aVariableCommandArgs& Value(const wxString& value)
    {
        m_value = value;
        m_valueGiven = true;
        return *this;
    }

    const wxString& GetName() const { return m_name; }
    const wxString& GetValue() const { return m_value; }
    bool HasName() const { return m_nameGiven; }
    bool HasValue() const { return m_valueGiven; }

private:
    wxString m_name;
    wxString m_value;
    bool m_nameGiven = false;
    bool m_valueGiven = false;
};

// The state the four commands share.
class d2aVariableCommand : public d2aCommand
{
public:
    explicit d2aVariableCommand(const d2aVariableCommandArgs& args);

    // These commands change nothing that could be taken back.
    bool Undo() override { return false; }

    const wxString& GetVariableName() const { return m_name; }
    // The value to set, or the value a get command found.
    const wxString& GetValue() const { return m_value; }
    // Whether a get command found a value.
    bool GetFound() const { return m_found; }

protected:
    wxString m_name;
    wxString m_value;
    bool m_found = false;

    wxDECLARE_ABSTRACT_CLASS(d2aVariableCommand);
};

// Sets a framework variable to a text.
class d2aCommand_SetVariable : public d2aVariableCommand
{
public:
    explicit d2aCommand_SetVariable(const d2aVariableCommandArgs& args = d2aVariableCommandArgs())
        : d2aVariableCommand(args)
    {
    }
    bool Do() override;

private:
    wxDECLARE_DYNAMIC_CLASS(d2aCommand_SetVariable);
};

// Reads a framework variable as text.
class d2aCommand_GetVariable : public d2aVariableCommand
{
public:
    explicit d2aCommand_GetVariable(const d2aVariableCommandArgs& args = d2aVariableCommandArgs())
        : d2aVariableCommand(args)
    {
    }
    bool Do() override;

private:
    wxDECLARE_DYNAMIC_CLASS(d2aCommand_GetVariable);
};

// Sets an environment variable of the process.
class d2aCommand_SetEnvironmentVariable : public d2aVariableCommand
{
public:
    explicit d2aCommand_SetEnvironmentVariable(const d2aVariableCommandArgs& args = d2aVariableCommandArgs())
        : d2aVariableCommand(args)
    {
    }
    // False, after a report, when the environment refused the variable.
    bool Do() override;

private:
    wxDECLARE_DYNAMIC_CLASS(d2aCommand_SetEnvironmentVariable);
};

// Reads an environment variable of the process. Made without a name it
// reports that at once.
class d2aCommand_GetEnvVariable : public d2aVariableCommand
{
public:
    explicit d2aCommand_GetEnvVariable(const d2aVariableCommandArgs& args = d2aVariableCommandArgs());
    bool Do() override;

private:
    wxDECLARE_DYNAMIC_CLASS(d2aCommand_GetEnvVariable);
};
