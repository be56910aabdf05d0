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

// Writes the text as UTF-16LE code units into a field of `bytes` bytes and
// fills the rest with zero bytes; pos moves on by `bytes`. Units that do not
// fit the field are cut whole characters at a time; false when that cut
// something.
bool BDBTextSchreib(char*& pos, const wxString& text, int32_t bytes);
// Reads UTF-16LE code units from a field of `bytes` bytes up to the first
// zero unit; pos moves on by `bytes` whatever the text's length. A lone
// surrogate reads as U+FFFD.
wxString BDBTextLies(const char*& pos, int32_t bytes);
// The same into text, whose buffer is kept: reading an image again
// allocates nothing.
void BDBTextLies(const char*& pos, int32_t bytes, wxString& text);
