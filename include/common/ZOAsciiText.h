// Narrow texts that are plain ASCII widened as they stand, which is what
// every conversion makes of ASCII, without the locale's conversion object:
// message ids and lookup contexts go through it for every translated text
// a new object asks for.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <iterator>

// Sets out to text widened byte by byte and gives true where text is plain
// ASCII; gives false, with out unspecified, for any other text, which its
// caller converts its own way.
inline bool ZOWidenAscii(const char* text, wxString& out)
{
    wchar_t wide[128];
    size_t length = 0;
    out.clear();
    for (const char* c = text; *c; ++c) {
        if (static_cast<unsigned char>(*c) >= 0x80)
            return false;
        if (length == std::size(wide)) {
            out.append(wide, length);
            length = 0;
        }
        wide[length++] = wchar_t(*c);
    }
    out.append(wide, length);
    return true;
}
