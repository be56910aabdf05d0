#include "Rgl700/designations/BDBText.h"

#include <cstring>

namespace
{

int32_t Units(wxUniChar ch)
{
    return ch.GetValue() >= 0x10000 ? 2 : 1;
}

} // namespace

int32_t BDBTextLength(const wxString& text)
{
    const wchar_t* const zeichen = text.wc_str();
    const size_t anz = text.length();
    int32_t units = 0;
    for (size_t i = 0; i < anz; ++i)
        units += static_cast<uint32_t>(zeichen[i]) >= 0x10000 ? 2 : 1;
    return units;
}

wxString BDBTextCut(const wxString& text, int32_t maxUnits)
{
    int32_t units = 0;
    size_t count = 0;
    for (wxUniChar ch : text) {
        if (units + Units(ch) > maxUnits)
            break;
        units += Units(ch);
        ++count;
    }
    return text.Left(count);
}

bool BDBTextSchreib(char*& pos, const wxString& text, int32_t bytes)
{
    char* const ende = pos + bytes;
    auto unit = [&pos](uint32_t u) {
        *pos++ = char(u & 0xFF);
        *pos++ = char(u >> 8);
    };
    // Cut as BDBTextCut does, without a copy of the text and straight on the
    // characters: every user-defined designation of an image passes here.
    const wchar_t* const zeichen = text.wc_str();
    const size_t anz = text.length();
    int32_t units = 0;
    bool ganz = true;
    for (size_t i = 0; i < anz; ++i) {
        const auto c = static_cast<uint32_t>(zeichen[i]);
        units += c >= 0x10000 ? 2 : 1;
        if (units > bytes / 2) {
            ganz = false;
            break;
        }
        if (c >= 0x10000) {
            unit(0xD800 + ((c - 0x10000) >> 10));
            unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unit(c);
        }
    }
    std::memset(pos, 0, size_t(ende - pos));
    pos = ende;
    return ganz;
}

wxString BDBTextLies(const char*& pos, int32_t bytes)
{
    wxString text;
    BDBTextLies(pos, bytes, text);
    return text;
}

void BDBTextLies(const char*& pos, int32_t bytes, wxString& text)
{
    const char* const ende = pos + bytes;
    const auto* p = reinterpret_cast<const uint8_t*>(pos);
    const auto* const e = p + (bytes & ~1);
    text.clear();
    text.reserve(size_t(bytes / 2));
    while (p < e) {
        const uint32_t u = p[0] | (uint32_t(p[1]) << 8);
        p += 2;
        if (u == 0)
            break;
        if (u >= 0xD800 && u < 0xDC00 && p < e) {
            const uint32_t lo = p[0] | (uint32_t(p[1]) << 8);
            if (lo >= 0xDC00 && lo < 0xE000) {
                p += 2;
                text += wxUniChar(0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
                continue;
            }
        }
        text += (u >= 0xD800 && u < 0xE000) ? wxUniChar(0xFFFD) : wxUniChar(u);
    }
    pos = ende;
}
