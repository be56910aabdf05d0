// Sets the art-root environment of the process for one scope and restores
// it afterwards.
#pragma once

#include <wx/string.h>
#include <wx/utils.h>

namespace generaltest
{

class EnvScope
{
public:
    // An empty value removes the variable for the scope.
    EnvScope(const wxString& name, const wxString& value) : m_name(name)
    {
        m_had = wxGetEnv(name, &m_old);
        if (value.empty())
            wxUnsetEnv(name);
        else
            wxSetEnv(name, value);
    }
    ~EnvScope()
    {
        if (m_had)
            wxSetEnv(m_name, m_old);
        else
            wxUnsetEnv(m_name);
    }
    EnvScope(const EnvScope&) = delete;
    EnvScope& operator=(const EnvScope&) = delete;

private:
    wxString m_name;
    wxString m_old;
    bool m_had;
};

// The art root comes from DERAV2A_ART alone while it lives.
class ArtRootScope
{
public:
    explicit ArtRootScope(const wxString& folder) : m_art("DERAV2A_ART", folder), m_base("DERAV2A", "") {}

private:
    EnvScope m_art;
    EnvScope m_base;
};

} // namespace generaltest
