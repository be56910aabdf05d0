/*
 * Provides a folder owned by the current user with access for nobody else, and builds socket paths
 * inside it. An empty string means failure throughout, so callers must test for it.
 */
#include "platform/ZoRuntimeDir.h"

#include <wx/utils.h>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/un.h>

namespace
{

bool MakeFolder(const wxString& path)
{
    // EEXIST also comes for a plain file or a link; the lstat in ZoGetRuntimeDir sorts those out.
    return ::mkdir(path.fn_str(), 0700) == 0 || errno == EEXIST;
}

} // namespace

wxString ZoGetRuntimeDir()
{
    wxString dir;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/') {
        dir = wxString(runtime, wxConvFile) + "/Pelko2";
    } else {
        const wxString cache = wxGetHomeDir() + "/.cache";
        if (!MakeFolder(cache))
            return wxString();
        dir = cache + "/Pelko2-run";
    }
    if (!MakeFolder(dir))
        return wxString();
    struct stat st;
    // lstat: a symbolic link here could lead anywhere.
    if (::lstat(dir.fn_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        (st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return wxString();
    // Mode 0755 is narrowed to 0700 here, while 0775 was already refused for its group write bit.
    if ((st.st_mode & 077) != 0 && ::chmod(dir.fn_str(), 0700) != 0)
        return wxString();
    return dir;
}

wxString ZoGetSocketPath(const wxString& name)
{
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of(wxString("/\0", 2)) != wxString::npos)
        return wxString();
    const wxString dir = ZoGetRuntimeDir();
    if (dir.empty())
        return wxString();
    const wxString path = dir + "/" + name;
    // Counted in bytes, not characters; ">=" keeps room for the terminating zero.
    if (std::string(path.fn_str()).size() >= sizeof(sockaddr_un::sun_path))
        return wxString();
    return path;
}
