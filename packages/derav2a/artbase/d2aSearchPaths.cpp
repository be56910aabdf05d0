/*
 * Hands out process-wide folder lists, each a function-local static made on first use, and fills
 * them with the standard folders. Folders are appended in order and one already listed is skipped,
 * so filling twice adds no duplicates and keeps earlier entries in front.
 */
#include <derav2a/artbase/d2aSearchPaths.h>

#include <derav2a/artbase/d2aGlobal.h>

#include <derav2a/general/d2aGeneralGlobal.h>

#include <wx/filename.h>
#include <wx/utils.h>

d2aPathList& d2aFontPath()
{
    static d2aPathList list;
    return list;
}

d2aPathList& d2aImagePath()
{
    static d2aPathList list;
    return list;
}

wxString& d2aPatternSaveFolder()
{
    static wxString folder;
    return folder;
}

namespace
{

// wxPathList::Add refuses folders that do not exist; a listed folder that
// does not exist simply yields nothing, so keep it as given.
void AddFolder(wxPathList& list, const wxString& folder)
{
    if (folder.empty())
        return;
    // Compares the text as given: "./fonts" and "fonts" count as two folders.
    for (const wxString& present : list)
        if (present == folder)
            return;
    list.push_back(folder);
}

} // namespace

void d2aFillDefaultSearchPaths()
{
    wxPathList& fonts = d2aFontPath();
    wxPathList& images = d2aImagePath();
    for (const char* folder : {".", "./icon", "..", "../common/icons", "../../common/icons"})
        AddFolder(d2aGlobal::IconPath, folder);
    for (const char* folder : {".", "./images", "..", "../common/images", "../../common/images"})
        AddFolder(images, folder);
    wxString trueType;
    if (wxGetEnv("TRUETYPE", &trueType))
        AddFolder(fonts, trueType);
    // TheGeneralGlobal must be set before this runs. The names below are joined without a
    // separator, so the root has to end in one.
    const wxString art = TheGeneralGlobal->d2aGetArtRoot(true, true);
    if (!art.empty()) {
        AddFolder(fonts, art + "fonts");
        AddFolder(fonts, art + "fonts/liberation-fonts-ttf-2.00.1");
        AddFolder(images, art + "layers");
    }
    AddFolder(fonts, "./fonts");
    for (const wxString& folder : d2aGlobal::SystemFontFolders())
        AddFolder(fonts, folder);
}
