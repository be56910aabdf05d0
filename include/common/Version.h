// The program's version, shown in the About dialog and written into the
// parameter documentation.
#pragma once

#include <wx/string.h>

constexpr int PELKO_VERSION_MAJOR = 1;
constexpr int PELKO_VERSION_MINOR = 25;

// "major.minor" with two minor digits: "1.25".
wxString GetVersionString();
