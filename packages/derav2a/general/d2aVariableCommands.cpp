/*
 * Each command takes its name and value from the argument object through the shared base, and Do
 * then works on the framework's variable map or the process environment. The reading commands put
 * what they find into m_value and raise m_found, so a caller looks at both after Do has returned
 * true.
 */
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableCommands.h>
#include <derav2a/general/d2aVariableMap.h>

#include <wx/intl.h>
#include <wx/utils.h>

// The class information defined here lets wxWidgets make the four concrete commands by class name,
// which runs their constructors with default, empty arguments.
wxIMPLEMENT_ABSTRACT_CLASS(d2aVariableCommand, d2aCommand);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_SetVariable, d2aVariableCommand);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_GetVariable, d2aVariableCommand);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_SetEnvironmentVariable, d2aVariableCommand);
wxIMPLEMENT_DYNAMIC_CLASS(d2aCommand_GetEnvVariable, d2aVariableCommand);

d2aVariableCommand::d2aVariableCommand(const d2aVariableCommandArgs& args)
    : d2aCommand(false, NoCommandId, NoCommandTypeId), m_name(args.GetName()), m_value(args.GetValue())
{
}

bool d2aCommand_SetVariable::Do()
{
    d2aGeneralGlobal::GetVariableMap().SetVariableString(m_name, m_value);
    return true;
}

bool d2aCommand_GetVariable::Do()
{
    const d2aNamedProperty* variable = d2aGeneralGlobal::GetVariableMap().GetVariable(m_name);
    if (!variable) {
        TheGeneralGlobal->ReportError(d2aError_GetVar, _("wrong variable name, variable does not exist"));
        return false;
    }
    // After a failed lookup m_value still holds the text given to the constructor, so a filled
    // m_value alone does not show that a variable was read.
    m_value = variable->StringValueRepresentation();
    m_found = true;
    return true;
}

bool d2aCommand_SetEnvironmentVariable::Do()
{
    if (wxSetEnv(m_name, m_value))
        return true;
    TheGeneralGlobal->ReportErrorF(
        d2aError_SetEnv, _(" SetEnv() Error: Could not set Environment variable %s = %s\n"), m_name, m_value);
    // Reported and failed: a variable that was not set must not count as a
    // done command, nor be stored for an undo that has nothing to take back.
    return false;
}

d2aCommand_GetEnvVariable::d2aCommand_GetEnvVariable(const d2aVariableCommandArgs& args)
    : d2aVariableCommand(args)
{
    // A value passed in the arguments is dropped, so that GetValue stays empty until Do has read
    // one.
    m_value.clear();
    // The report does not stop construction: the command exists all the same, and Do makes its own
    // lookup with the empty name.
    if (m_name.empty())
        TheGeneralGlobal->ReportError(d2aError_GetEnv, _("wrong variable name, variable may not be empty"));
}

bool d2aCommand_GetEnvVariable::Do()
{
    if (!wxGetEnv(m_name, &m_value)) {
        TheGeneralGlobal->ReportError(d2aError_GetEnv, _("environment variable does not exist"));
        return false;
    }
    m_found = true;
    return true;
}
