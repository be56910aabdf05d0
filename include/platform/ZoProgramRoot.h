// The program root: the folder that holds "art", "config" and
// "share/locale". Always absolute and ending with "/", so that sub-folders
// are appended without a separator.
#pragma once

#include <wx/string.h>

// The root for an executable in exeFolder and the value of PELKO2_ROOT
// (empty when unset): the executable's folder when it holds "art"; else the
// variable's folder when the executable lies inside it; else the sibling of
// that folder on the executable's path when the sibling holds "art"; else
// the variable's folder. With neither "art" nor a variable, the
// executable's folder, and rootKnown is false.
wxString ZoFindProgramRoot(const wxString& exeFolder, const wxString& variable, bool& rootKnown);

// The folder as the root form: absolute, dots resolved, ending with "/".
wxString ZoRootFolderForm(const wxString& folder);

// The root the canvas set-up found; before that the executable's folder.
wxString ZoGetProgramRoot();
void ZoSetProgramRoot(const wxString& root);
