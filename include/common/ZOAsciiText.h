// Narrow texts that are plain ASCII widened as they stand, which is what
// every conversion makes of ASCII, without the locale's conversion object:
// message ids and lookup contexts go through it for every translated text
// a new object asks for. Message ids in UTF-8 are decoded the same way.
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

// Sets out to text decoded from UTF-8 and gives true where text is well
// formed (no overlong form, no surrogate, nothing past U+10FFFF, no byte
// out of place); gives false, with out unspecified, for any other text,
// which its caller converts its own way.
inline bool ZOWidenUtf8(const char* text, wxString& out)
{
    static_assert(sizeof(wchar_t) == 4, "a code point is one wide character");
    wchar_t wide[128];
    size_t length = 0;
    out.clear();
    // A continuation byte within lo..hi; a terminating zero is none.
    const auto folge = [](unsigned char b, unsigned lo = 0x80, unsigned hi = 0xBF) {
        return b >= lo && b <= hi;
    };
    for (const auto* c = reinterpret_cast<const unsigned char*>(text); *c;) {
        const unsigned b = c[0];
        char32_t code;
        if (b < 0x80) {
            code = b;
            c += 1;
        } else if (b >= 0xC2 && b <= 0xDF) {
            if (!folge(c[1]))
                return false;
            code = ((b & 0x1F) << 6) | (c[1] & 0x3F);
            c += 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            if (!folge(c[1], b == 0xE0 ? 0xA0 : 0x80, b == 0xED ? 0x9F : 0xBF) || !folge(c[2]))
                return false;
            code = ((b & 0x0F) << 12) | ((c[1] & 0x3F) << 6) | (c[2] & 0x3F);
            c += 3;
        } else if (b >= 0xF0 && b <= 0xF4) {
            if (!folge(c[1], b == 0xF0 ? 0x90 : 0x80, b == 0xF4 ? 0x8F : 0xBF) || !folge(c[2]) ||
                !folge(c[3]))
                return false;
            code = ((b & 0x07) << 18) | ((c[1] & 0x3F) << 12) | ((c[2] & 0x3F) << 6) | (c[3] & 0x3F);
            c += 4;
        } else {
            return false;
        }
        if (length == std::size(wide)) {
            out.append(wide, length);
            length = 0;
        }
        wide[length++] = wchar_t(code);
    }
    out.append(wide, length);
    return true;
}
