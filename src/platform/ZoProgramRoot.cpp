/*
 * Works out the folder the program belongs to, recognised by an "art" subfolder, and keeps the
 * chosen one in a single static slot. ZoFindProgramRoot only computes a candidate;
 * ZoGetProgramRoot reports what ZoSetProgramRoot stored, or else the executable's folder.
 */
#include "platform/ZoProgramRoot.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace
{

wxString& ZoProgramRootSlot()
{
    static wxString root;
    return root;
}

bool ZoRootHasArt(const wxString& folder)
{
    return wxFileName::DirExists(folder + "art");
}

} // namespace

wxString ZoRootFolderForm(const wxString& folder)
{
    wxFileName name = wxFileName::DirName(folder);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    return name.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
}

wxString ZoFindProgramRoot(const wxString& exeFolder, const wxString& variable, bool& rootKnown)
{
    const wxString exe = ZoRootFolderForm(exeFolder);
    rootKnown = true;
    if (ZoRootHasArt(exe))
        return exe;
    if (variable.empty()) {
        // The one case with neither art nor a variable to go by; the executable's folder is then a
        // mere fallback.
        rootKnown = false;
        return exe;
    }
    // Both forms end with "/", so a text prefix is a prefix of whole folder
    // components: "/opt/pelko/" is no prefix of "/opt/pelko2/bin/".
    const wxString root = ZoRootFolderForm(variable);
    if (exe.StartsWith(root))
        return root;
    const wxArrayString rootDirs = wxFileName::DirName(root).GetDirs();
    if (rootDirs.empty())
        return root;
    const wxString parent = root.BeforeLast('/').BeforeLast('/') + "/";
    const wxArrayString exeDirs = wxFileName::DirName(exe).GetDirs();
    // Takes the executable's own folder beside the root: with root "/opt/a/" and executable in
    // "/opt/b/bin/", parent is "/opt/" and the candidate "/opt/b/".
    if (exe.StartsWith(parent) && exeDirs.size() > rootDirs.size() - 1) {
        const wxString sibling = parent + exeDirs[rootDirs.size() - 1] + "/";
        if (ZoRootHasArt(sibling))
            return sibling;
    }
    return root;
}

wxString ZoGetProgramRoot()
{
    const wxString& root = ZoProgramRootSlot();
    if (!root.empty())
        return root;
    return ZoRootFolderForm(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath());
}

void ZoSetProgramRoot(const wxString& root)
{
    // An empty root stays empty, which brings back the fallback in ZoGetProgramRoot.
    ZoProgramRootSlot() = root.empty() ? root : ZoRootFolderForm(root);
}
