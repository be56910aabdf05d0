// The one message of every save that failed: the file, then the system's
// reason (a full disk, a file-size limit, a folder without write
// permission), so that the user knows what to mend.
#pragma once

#include <wx/string.h>

// "Die Datei <path> konnte nicht gespeichert werden." and the reason on a
// line of its own; without a reason the first line alone.
wxString ZoSaveFailed(const wxString& path, const wxString& reason);
