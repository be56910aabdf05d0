// Readers of user files ask here first: a FIFO or a device named as a file
// would block them or never end, and a folder cannot be read as one.
#pragma once

#include <wx/string.h>

// True when path names a regular file (links followed). False otherwise,
// with the reason in error when given: "not a regular file" for a FIFO, a
// device or a folder, the system's text when it cannot be looked at.
bool d2aIsRegularFile(const wxString& path, wxString* error = nullptr);
// True when nothing is at path or a regular file is; a reader that may
// start from nothing refuses only what is there and no file.
bool d2aIsRegularFileOrNone(const wxString& path, wxString* error = nullptr);
