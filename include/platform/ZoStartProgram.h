// Starting another program without waiting for it: its end, and the status
// it ended with, are told later from the event loop.
#pragma once

#include <wx/string.h>

#include <functional>
#include <vector>

// Called once when the started program ends, with its exit status.
using ZoProgramEnded = std::function<void(int status)>;

// Whether program can be started: an executable file where a path with a
// slash names it, else in a folder of the search path.
bool ZoProgramFound(const wxString& program);

// Starts the program (argument 0 is searched in the path) with the
// arguments as they stand, none split at blanks; ended is called when it
// ends. The process id, or 0 when it could not be started, or is not to be
// found (ended is then never called).
long ZoStartProgram(const std::vector<wxString>& args, ZoProgramEnded ended);

// Opens the file in the desktop's viewer for its kind: the desktop's
// launcher is started; failed is called, from the event loop, when the
// file or the launcher is not there, the launcher cannot be started or
// tells that it could not open the file
// (it ends with a failure status). The launcher returns at once on most
// desktops, so its status is the only word on the outcome.
void ZoOpenInViewer(const wxString& path, std::function<void()> failed);
