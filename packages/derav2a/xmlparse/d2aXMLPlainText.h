// Texts that an attribute value holds as they are, without escaping.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

// Printable ASCII that escaping leaves as it is, by character: one load
// tells it.
inline constexpr std::array<bool, 128> d2aXMLPlainAscii = [] {
    std::array<bool, 128> plain{};
    for (unsigned c = 0x20; c < 0x80; ++c)
        plain[c] = c != '"' && c != '&' && c != '<' && c != '>';
    return plain;
}();

// A text that escaping leaves as it is (plain ASCII, at most 32 bytes), kept
// for texts written over and over, as the keys of a block's members: padded
// with blanks, it is copied into the output in one go. An empty one stands
// for a text that is not plain or too long, which must then be escaped.
struct d2aXMLPlainText {
    static constexpr size_t Room = 32;
    std::array<char, Room> bytes{};
    std::uint8_t length = 0;

    static d2aXMLPlainText Of(std::string_view utf8) { return Of<unsigned char>(utf8); }
    static d2aXMLPlainText Of(std::wstring_view text) { return Of<std::make_unsigned_t<wchar_t>>(text); }
    bool empty() const { return length == 0; }

private:
    template <class Unit, class Text> static d2aXMLPlainText Of(const Text& text)
    {
        d2aXMLPlainText plain;
        if (text.size() > Room)
            return plain;
        plain.bytes.fill(' ');
        for (size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<Unit>(text[i]);
            if (c >= 0x80 || !d2aXMLPlainAscii[c])
                return {};
            plain.bytes[i] = char(c);
        }
        plain.length = std::uint8_t(text.size());
        return plain;
    }
};

// Plain texts kept by number for the program's life, for objects that keep
// the form their text is written in beside it (the name of a pin) in a
// number of two bytes rather than in the text's own room. Number 0 is the
// empty plain text: the text has no plain form, or the table is full.
class d2aXMLPlainTexts
{
public:
    static constexpr std::uint16_t Most = 4096;
    // What an object keeps until it has asked for its text's number.
    static constexpr std::uint16_t Unknown = 0xFFFF;

    static std::uint16_t NumberOf(std::wstring_view text);
    static const d2aXMLPlainText& Text(std::uint16_t number);
};
