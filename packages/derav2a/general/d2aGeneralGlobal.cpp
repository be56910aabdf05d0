/*
 * Keeps error and warning reports in one static list and logs each as it arrives, sends command
 * text out as events, and works out the art folder from the variable table or the environment.
 * Because the list is static, reports made through one global are seen through another, and the
 * destruction of one empties the list for all. The module at the end puts a global in place at
 * start-up and drops it at exit.
 */
#include <derav2a/general/d2aCommandProcessor.h>
#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aVariableMap.h>

#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

wxIMPLEMENT_CLASS(d2aGeneralGlobal, d2aObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aGeneralModule, wxModule);

wxDEFINE_EVENT(d2aEVT_COMMAND_TEXT, d2aCommandProcessorEvent);

std::vector<d2aError>& d2aGeneralGlobal::ErrorList()
{
    static std::vector<d2aError> errors;
    return errors;
}

d2aGeneralGlobal::d2aGeneralGlobal()
{
    // The list is made before the first global, so it outlives every global
    // destroyed at program end.
    ErrorList();
}

d2aGeneralGlobal::~d2aGeneralGlobal()
{
    ErrorList().clear();
}

void d2aGeneralGlobal::DoSave(wxObject*, d2aIOHandlerXmlSerOut&, d2aXmlSerIOMode, d2aObjectList*)
{
    wxLogMessage("%s", _("Not implemented"));
}

void d2aGeneralGlobal::DoLoad(wxObject*, d2aIOHandlerXmlSerIn&, d2aXmlSerIOMode)
{
    wxLogMessage("%s", _("Not implemented"));
}

d2aObject* d2aGeneralGlobal::DoClone(d2aCloneOptions, d2aRefMap*) const
{
    wxLogMessage("%s", _("Not implemented"));
    return nullptr;
}

void d2aGeneralGlobal::SendCommandText(d2aObject* sender, const wxString& text)
{
    // The general global's event carries its text as well: without it a
    // listener (the tools' journal) would learn nothing from the event.
    d2aCommandProcessorEvent event(d2aEVT_COMMAND_TEXT, nullptr);
    // Set before ProcessEvent, which runs the handlers before it returns.
    event.SetCommandText(text);
    event.SetEventObject(sender ? sender : this);
    ProcessEvent(event);
}

d2aVariableMap& d2aGeneralGlobal::GetVariableMap()
{
    static d2aVariableMap variables;
    return variables;
}

void d2aGeneralGlobal::ClearErrors()
{
    ErrorList().clear();
}

void d2aGeneralGlobal::ReportError(const d2aError& error, const wxString& text)
{
    d2aError entry(error);
    // With no text, the copy keeps the message that error came with.
    if (!text.empty())
        entry.m_message = text;
    ErrorList().push_back(entry);
    wxLogError("%s", entry.GetErrorMessage());
}

void d2aGeneralGlobal::ReportWarning(const d2aError& error, const wxString& text)
{
    d2aError entry(error);
    entry.m_message = text.empty() ? error.GetErrorMessage() : text;
    entry.m_warning = true;
    ErrorList().push_back(entry);
    // The message goes through "%s", so a percent sign in it is not read as a format.
    wxLogWarning("%s", entry.m_message);
}

d2aError d2aGeneralGlobal::GetLastError() const
{
    const std::vector<d2aError>& errors = ErrorList();
    // The check comes first because back() on an empty vector is undefined.
    return errors.empty() ? d2aError_NoError : errors.back();
}

void d2aGeneralGlobal::SendToLogTarget()
{
    ClearErrors();
}

wxString d2aGeneralGlobal::d2aGetArtRoot(bool withSeparator, bool silent) const
{
    // An unset variable and an empty one both fall through to the environment. With only
    // DERAV2A=/opt/d set, the result is /opt/d/art, or /opt/d/art/ with the separator.
    wxString root = GetVariableMap().GetVariableString("DERAV2A_ART").value_or(wxString());
    if (root.empty()) {
        wxGetEnv("DERAV2A_ART", &root);
        if (root.empty() && wxGetEnv("DERAV2A", &root) && !root.empty())
            root << "/art";
    }
    if (root.empty()) {
        if (!silent)
            wxMessageBox(
                _("DERAV2A_ART or DERAV2A variable not set\nPlease set the DERAV2A environment string "
                  "to the correct dir.\n\nExample : DERAV2A=c:\\deRav2A\n\n"),
                _("environment error"), wxOK, nullptr);
        // Returns before the separator is added, so a failed lookup stays empty and never becomes
        // "/".
        return root;
    }
    if (withSeparator)
        root << '/';
    return root;
}

bool d2aGeneralModule::OnInit()
{
    TheGeneralGlobal = new d2aGeneralGlobal;
    return true;
}

void d2aGeneralModule::OnExit()
{
    // The pointer is null from here on, so later shut-down code must not report through it.
    TheGeneralGlobal = nullptr;
}
