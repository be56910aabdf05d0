#include <derav2a/general/d2aGeneralGlobal.h>
#include <derav2a/general/d2aPathList.h>
#include <derav2a/general/d2aVariableMap.h>

#include <wx/intl.h>
#include <wx/utils.h>

namespace
{

bool BeginsName(wxUniChar c)
{
    return wxIsalnum(c) || c == '_' || c == '-';
}

bool ContinuesName(wxUniChar c)
{
    return wxIsalnum(c) || c == '_';
}

bool EndsText(wxUniChar c)
{
    return c == '\0' || c == '\n' || c == ';' || c == '\t';
}

} // namespace

wxUniChar d2aPathList::Current(const wxString& text) const
{
    return m_position < text.length() ? text[m_position] : wxUniChar('\0');
}

bool d2aPathList::Fail(const wxString& message)
{
    m_error = message;
    return false;
}

bool d2aPathList::ExpandPath(wxString& path, wxPathFormat format, Expand expand)
{
    wxString text = path;
    for (int pass = 0;; ++pass) {
        if (pass == max_passes)
            return Fail(_("variables refer to each other without end"));
        bool expanded = false;
        if (!ExpandPass(text, expand, expanded))
            return false;
        text = m_output;
        if (!expanded)
            break;
    }
    path = wxFileName(m_output).GetFullPath(format);
    return true;
}

bool d2aPathList::ExpandPass(const wxString& text, Expand expand, bool& expanded)
{
    m_output.clear();
    m_error.clear();
    m_name.clear();
    for (m_position = 0; m_position < text.length();) {
        const wxUniChar c = text[m_position];
        if (EndsText(c))
            break;
        if (c == '$' || c == '%' || c == '@') {
            if (!ExpandReference(text, expand))
                return false;
            expanded = true;
        } else {
            m_output += c;
            ++m_position;
        }
        if (m_output.length() > max_length)
            return Fail(_("expanded path too long"));
    }
    return true;
}

bool d2aPathList::ExpandReference(const wxString& text, Expand expand)
{
    const wxUniChar prefix = text[m_position++];
    if (Current(text) == '{') {
        ++m_position;
        if (!ReadName(text))
            return false;
        if (Current(text) != '}')
            return Fail(_("wrong environment name, end brace missing"));
        ++m_position;
    } else if (!ReadName(text)) {
        return false;
    }

    wxString value;
    if (prefix == '$') {
        if (expand == VariablesOnly || !wxGetEnv(m_name, &value))
            return Fail(_("wrong environment Variable, environment does not exist"));
    } else {
        const d2aNamedProperty* variable = d2aGeneralGlobal::GetVariableMap().GetVariable(m_name);
        if (!variable)
            return Fail(_("wrong Variable name, Variable does not exist"));
        value = variable->StringValueRepresentation();
    }
    m_output += value;
    return true;
}

bool d2aPathList::ReadName(const wxString& text)
{
    m_name.clear();
    if (!BeginsName(Current(text)))
        return Fail(_("wrong name"));
    m_name += text[m_position++];
    while (ContinuesName(Current(text)))
        m_name += text[m_position++];
    return true;
}

wxString d2aPathList::FindValidPath(const wxString& name, bool report, Expand expand)
{
    const wxString normalised = wxFileName(name).GetFullPath();
    wxString expanded = normalised;
    if (ExpandPath(expanded, wxPATH_NATIVE, expand) && wxFileExists(expanded))
        return m_output;

    const wxFileName asFile(normalised);
    const wxString part = asFile.IsAbsolute() ? asFile.GetFullName() : normalised;
    for (const wxString& folder : *this) {
        wxString candidate = wxFileName::DirName(folder).GetFullPath();
        if (!candidate.empty() && !wxFileName::IsPathSeparator(candidate.Last()))
            candidate += '/';
        candidate += part;
        if (ExpandPath(candidate, wxPATH_NATIVE, expand) && wxFileExists(candidate))
            return m_output;
    }
    if (report)
        TheGeneralGlobal->ReportErrorF(d2aError_FileCouldNotOpen,
                                       _("valid Path not found for: %s in path list: %s"), name,
                                       GetAsString());
    return wxString();
}

wxString d2aPathList::GetAsString() const
{
    wxString text;
    for (const wxString& folder : *this)
        text << folder << ';';
    return text;
}
