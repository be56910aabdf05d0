// The names the status bar shows for the tools: a class without a row of
// its own shows the name of the nearest base that has one.
#pragma once

#include <wx/string.h>

class wxClassInfo;

// Translated; empty for a class outside the tools.
wxString d2aToolNameOf(const wxClassInfo* tool);
