/*
 * Both checks turn one stat call into a three-way kind and differ in whether a missing path
 * passes; a refusal writes its reason through error when the caller gave one.
 */
#include <derav2a/general/d2aRegularFile.h>

#include <wx/intl.h>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

namespace
{

// 1 for a regular file, 0 for something else, -1 when stat failed.
int Kind(const wxString& path, int& err)
{
    struct stat st;
    if (::stat(path.fn_str(), &st) != 0) {
        // Saved at once, before a later call can overwrite errno.
        err = errno;
        return -1;
    }
    return S_ISREG(st.st_mode) ? 1 : 0;
}

} // namespace

bool d2aIsRegularFile(const wxString& path, wxString* error)
{
    int err = 0;
    const int kind = Kind(path, err);
    if (kind == 1)
        return true;
    if (error)
        *error = kind == 0 ? wxString(_("not a regular file")) : wxString::FromUTF8(std::strerror(err));
    return false;
}

bool d2aIsRegularFileOrNone(const wxString& path, wxString* error)
{
    int err = 0;
    const int kind = Kind(path, err);
    // A link whose target is missing also gives ENOENT, as stat follows links, so it passes as
    // nothing there.
    if (kind == 1 || (kind == -1 && err == ENOENT))
        return true;
    if (error)
        *error = kind == 0 ? wxString(_("not a regular file")) : wxString::FromUTF8(std::strerror(err));
    return false;
}
