// The decimal text of a number as "%d" writes it, without the formatting
// machinery: the controller's text passes and its connection report write
// one for every entry. The digits go in as wide characters, since widening
// a narrow text goes through the conversion machinery for every call.
#pragma once

#include <wx/string.h>

#include <charconv>
#include <cstddef>
#include <cstring>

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

// The text wxString::Format(format, n) gives, for the formats of names and
// labels that hold one "%d" among plain ASCII characters ("S%d", "Input %d"):
// a controller formats such a name for every pin and channel it reads, and
// the formatting machinery costs a microsecond a call. Any other format goes
// through Format itself.
inline wxString r700ZahlFormat(const char* format, int n)
{
    const char* at = std::strchr(format, '%');
    bool einfach = at && at[1] == 'd' && !std::strchr(at + 2, '%');
    for (const char* c = format; einfach && *c; ++c)
        einfach = static_cast<unsigned char>(*c) < 0x80;
    if (!einfach)
        return wxString::Format(format, n);
    wxString text;
    for (const char* c = format; c != at; ++c)
        text.append(1, wchar_t(*c));
    r700ZahlAnhaengen(text, n);
    for (const char* c = at + 2; *c; ++c)
        text.append(1, wchar_t(*c));
    return text;
}
