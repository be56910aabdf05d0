// The decimal text of a number as "%d" writes it, without the formatting
// machinery: the controller's text passes and its connection report write
// one for every entry. The digits go in as wide characters, since widening
// a narrow text goes through the conversion machinery for every call.
#pragma once

#include <wx/string.h>

#include <charconv>
#include <cstddef>

// Appends the text of n to out.
inline void r700ZahlAnhaengen(wxString& out, int n)
{
    char text[16];
    const char* ende = std::to_chars(text, text + sizeof text, n).ptr;
    wchar_t breit[16];
    size_t anz = 0;
    for (const char* c = text; c != ende; ++c)
        breit[anz++] = wchar_t(*c);
    out.append(breit, anz);
}

inline wxString r700ZahlText(int n)
{
    wxString text;
    r700ZahlAnhaengen(text, n);
    return text;
}
