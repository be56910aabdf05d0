// A small stroke-font file built in memory, in the layout the stroke-font
// reader expects, for tests that need one on disk.
#pragma once

#include <wx/file.h>
#include <wx/filename.h>

#include <cstdint>
#include <string>
#include <vector>

namespace strokefont
{

// One stroke command: 'm' move, 'd' draw, 's' scan, 'e' end.
struct Command {
    char op;
    // Both coordinates are stored in 7 bits, so they must lie in -64 to 63; -7 becomes 0x79.
    int x;
    int y;
};

// The commands must finish with 'e', since neither a length nor an end mark is added when the
// glyph is written.
struct Glyph {
    uint8_t width;
    std::vector<Command> commands;
};

// Glyph i belongs to the character first + i, so the list may have no gaps.
struct Font {
    std::string internalName = "GOTH";
    uint8_t first = ' ';
    int8_t top = 40;
    int8_t baseline = 0;
    int8_t descender = -7;
    char signature = '+';
    std::vector<Glyph> glyphs;
};

// Low byte first: 0x1234 is written as 0x34, 0x12. Bits above the 16th are dropped.
inline void Put16(std::vector<unsigned char>& out, size_t value)
{
    out.push_back(static_cast<unsigned char>(value & 0xff));
    out.push_back(static_cast<unsigned char>((value >> 8) & 0xff));
}

inline std::vector<unsigned char> Bytes(const Font& font)
{
    // Strokes are encoded first because the offset table, which precedes them in the file, needs
    // each glyph's start.
    std::vector<unsigned char> strokes;
    std::vector<size_t> offsets;
    for (const Glyph& glyph : font.glyphs) {
        offsets.push_back(strokes.size());
        for (const Command& c : glyph.commands) {
            // The top bits of the two bytes carry the command: 'm' is 1 and 0, 'd' 1 and 1, 's' 0
            // and 1, 'e' 0 and 0. Drawing to (10, 40) gives 0x8a, 0xa8.
            const int op1 = c.op == 'm' || c.op == 'd';
            const int op2 = c.op == 'd' || c.op == 's';
            strokes.push_back(static_cast<unsigned char>((op1 << 7) | (c.x & 0x7f)));
            strokes.push_back(static_cast<unsigned char>((op2 << 7) | (c.y & 0x7f)));
        }
    }
    std::vector<unsigned char> out = {'P', 'K', 8, 8, 'B', 'G', 'I', ' '};
    for (char c : std::string("Test font"))
        out.push_back(static_cast<unsigned char>(c));
    out.push_back(26);
    const size_t headerSize = 0x80;
    Put16(out, headerSize);
    for (char c : font.internalName)
        out.push_back(static_cast<unsigned char>(c));
    Put16(out, 0);
    out.insert(out.end(), {1, 0, 1, 0});
    // Pads the header to the size already written into it. The default font uses 30 bytes; a text
    // longer than the header would be cut.
    out.resize(headerSize, 0);
    const size_t count = font.glyphs.size();
    // Counted from the signature byte: 16 fixed bytes, then 2 offset bytes and 1 width byte per
    // glyph. The 91 glyphs of Sample give 16 + 273 = 289. Changing the fixed block means changing
    // the 16.
    const size_t strokeOffset = 16 + 3 * count;
    out.push_back(static_cast<unsigned char>(font.signature));
    Put16(out, count);
    out.push_back(0);
    out.push_back(font.first);
    Put16(out, strokeOffset);
    out.push_back(0);
    out.push_back(static_cast<unsigned char>(font.top));
    out.push_back(static_cast<unsigned char>(font.baseline));
    out.push_back(static_cast<unsigned char>(font.descender));
    out.insert(out.end(), 5, 0);
    for (size_t offset : offsets)
        Put16(out, offset);
    for (const Glyph& glyph : font.glyphs)
        out.push_back(glyph.width);
    out.insert(out.end(), strokes.begin(), strokes.end());
    return out;
}

inline void Write(const wxString& path, const std::vector<unsigned char>& bytes)
{
    wxFile file(path, wxFile::write);
    file.Write(bytes.data(), bytes.size());
}

// Characters ' ' to 'z': the blank has no strokes, '?' and 'm' have one
// line each, 'A' two strokes.
inline Font Sample()
{
    Font font;
    for (int code = ' '; code <= 'z'; ++code) {
        // Widths run from 10 to 16, so neighbours differ: 'A' is 65, 65 % 7 = 2, width 12.
        Glyph glyph{static_cast<uint8_t>(10 + code % 7), {{'e', 0, 0}}};
        if (code == 'A')
            glyph.commands = {{'m', 0, 0},  {'d', 10, 40}, {'d', 20, 0},
                              {'m', 5, 20}, {'d', 15, 20}, {'e', 0, 0}};
        else if (code != ' ')
            glyph.commands = {{'m', 0, 0}, {'s', 1, 1}, {'d', 8, 0}, {'e', 0, 0}};
        font.glyphs.push_back(glyph);
    }
    // A width outside the range of the others, so 'm' can be told apart; its index is 109 - 32 =
    // 77.
    font.glyphs['m' - ' '].width = 30;
    return font;
}

} // namespace strokefont
