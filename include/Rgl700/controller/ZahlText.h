// The decimal text of a number as "%d" writes it, without the formatting
// machinery: the controller's text passes and its connection report write
// one for every entry.
#pragma once

#include <wx/string.h>

#include <charconv>

inline wxString r700ZahlText(int n)
{
    char text[16];
    const char* ende = std::to_chars(text, text + sizeof text, n).ptr;
    return wxString::FromAscii(text, size_t(ende - text));
}
