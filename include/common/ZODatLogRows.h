// What the data-logging dialogs of both controller generations share about
// their entry rows: the row names that tie a row to its entry ("A:5" for
// analog entry 5, "D:13" for digital entry 13) and the keys that empty the
// selected rows.
#pragma once

#include <wx/string.h>

class wxKeyEvent;

// Splits a row name into its kind letter ("A" or "D") and number; false for
// any other name.
bool ParseDatLogKey(const wxString& name, wxString& art, int& nr);

// The rows are read-only: Delete, Backspace and printable characters empty
// them; arrows, Tab and the other keys move as usual.
bool IsDatLogDeleteKey(const wxKeyEvent& event);
