// Scoped changes of the process environment and temporary folders for the
// tests of the base layer.
#pragma once

#include <wx/ffile.h>
#include <wx/filename.h>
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

// A fresh folder that is removed with everything in it at the end.
class TempFolder
{
public:
    TempFolder()
    {
        m_path = wxFileName::CreateTempFileName("d2atest");
        wxRemoveFile(m_path);
        wxFileName::Mkdir(m_path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    ~TempFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const wxString& Path() const { return m_path; }
    // Writes a small file, making its folders first.
    void Touch(const wxString& name, const char* content = "x") const
    {
        const wxString path = m_path + "/" + name;
        wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxFFile(path, "w").Write(content);
    }

private:
    wxString m_path;
};

} // namespace generaltest
