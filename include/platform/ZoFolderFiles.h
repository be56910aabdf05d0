// The files of a folder with a given ending, listed in one pass: where the
// file system tells an entry's kind in the listing no file is looked at
// one by one, as a generic listing does.
#pragma once

#include <wx/string.h>

#include <vector>

// The names, without the ending, of the entries of folder whose names end
// with ending and that are no folders (a symbolic link counts by what it
// points to), in the order the file system gives them. Hidden entries
// (a leading ".") are left out. Empty when the folder cannot be read.
std::vector<wxString> ZoListFolderFiles(const wxString& folder, const wxString& ending);
