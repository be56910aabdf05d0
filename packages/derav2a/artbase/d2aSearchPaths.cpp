#include <derav2a/artbase/d2aSearchPaths.h>

#include <derav2a/general/d2aGeneralGlobal.h>

#include <fontconfig/fontconfig.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/utils.h>

wxPathList& d2aFontPath()
{
    static wxPathList list;
    return list;
}

wxPathList& d2aImagePath()
{
    static wxPathList list;
    return list;
}

wxString& d2aPatternSaveFolder()
{
    static wxString folder;
    return folder;
}

namespace
{

wxString ArtRoot()
{
    wxString root;
    if (!wxGetEnv("DERAV2A_ART", &root) || root.empty()) {
        wxString base;
        if (wxGetEnv("DERAV2A", &base) && !base.empty())
            root = base + wxFILE_SEP_PATH + "art";
    }
    if (!root.empty() && !wxIsPathSeparator(root.Last()))
        root += wxFILE_SEP_PATH;
    return root;
}

// wxPathList::Add refuses folders that do not exist; a listed folder that
// does not exist simply yields nothing, so keep it as given.
void AddFolder(wxPathList& list, const wxString& folder)
{
    if (folder.empty())
        return;
    for (const wxString& present : list)
        if (present == folder)
            return;
    list.push_back(folder);
}

void AddFontconfigFolders(wxPathList& list)
{
    FcConfig* config = FcConfigGetCurrent();
    if (!config)
        return;
    FcStrList* dirs = FcConfigGetFontDirs(config);
    if (!dirs)
        return;
    while (FcChar8* dir = FcStrListNext(dirs))
        AddFolder(list, wxString::FromUTF8(reinterpret_cast<const char*>(dir)));
    FcStrListDone(dirs);
}

} // namespace

void d2aFillDefaultSearchPaths()
{
    wxPathList& fonts = d2aFontPath();
    wxPathList& images = d2aImagePath();
    for (const char* folder : {".", "./images", "..", "../common/images", "../../common/images"})
        AddFolder(images, folder);
    wxString trueType;
    if (wxGetEnv("TRUETYPE", &trueType))
        AddFolder(fonts, trueType);
    const wxString art = ArtRoot();
    if (!art.empty()) {
        AddFolder(fonts, art + "fonts");
        AddFolder(fonts, art + "fonts/liberation-fonts-ttf-2.00.1");
        AddFolder(images, art + "layers");
    }
    AddFolder(fonts, "./fonts");
    AddFontconfigFolders(fonts);
}

wxString d2aFindValidPath(const wxPathList& list, const wxString& name, bool report)
{
    if (name.empty())
        return wxString();
    const wxString expanded = wxExpandEnvVars(name);
    if (wxFileName::FileExists(expanded))
        return name;
    // Only the name part is looked for in the folders: a stored path of
    // another machine must not lead outside them.
    const wxString bare = wxFileName(expanded).GetFullName();
    for (const wxString& folder : list) {
        const wxString path = wxFileName(folder, bare).GetFullPath();
        if (!bare.empty() && wxFileName::FileExists(path))
            return path;
    }
    if (report)
        TheGeneralGlobal->ReportErrorF(d2aError_CouldNotEvaluatePath,
                                       "valid Path not found for: %s in path list: %s", name,
                                       d2aPathListAsString(list));
    return wxString();
}

wxString d2aPathListAsString(const wxPathList& list)
{
    wxString text;
    for (const wxString& folder : list) {
        if (!text.empty())
            text += wxPATH_SEP;
        text += folder;
    }
    return text;
}
