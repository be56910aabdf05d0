// Lengths of user-defined designations. The controller and the designation
// files count a text in UTF-16 code units, so a character outside the basic
// plane counts twice.
#pragma once

#include <wx/string.h>

#include <cstdint>

// Longest user-defined designation, in UTF-16 code units.
inline constexpr int32_t BDBLengthMax = 24;

int32_t BDBTextLength(const wxString& text);
// The longest start of the text that has at most maxUnits UTF-16 units; a
// character that would be split in two is left out whole.
wxString BDBTextCut(const wxString& text, int32_t maxUnits);
