/*
 * Collects the names in one folder that carry a given ending and returns them without it, in
 * whatever order readdir delivers; dot entries and subfolders are left out.
 */
#include "platform/ZoFolderFiles.h"

#include <wx/strconv.h>

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

namespace
{

bool ZoIsFolderEntry(const wxString& folder, const dirent& entry)
{
    // The kind readdir reports settles most entries without a stat call.
    if (entry.d_type == DT_DIR)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    // An entry of unknown kind or a link: what it points to decides; a link
    // that points nowhere is no folder.
    struct stat st;
    const wxString path = folder + "/" + wxString(entry.d_name, *wxConvFileName);
    return ::stat(path.fn_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

std::vector<wxString> ZoListFolderFiles(const wxString& folder, const wxString& ending)
{
    std::vector<wxString> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.fn_str()), &::closedir);
    // A folder that can't be opened gives the same empty list as one without a match.
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (entry->d_name[0] == '.')
            continue;
        const wxString name(entry->d_name, *wxConvFileName);
        // A name that is nothing but the ending would leave an empty string, hence "<=".
        if (name.length() <= ending.length() || !name.EndsWith(ending) || ZoIsFolderEntry(folder, *entry))
            continue;
        names.push_back(name.Left(name.length() - ending.length()));
    }
    return names;
}
