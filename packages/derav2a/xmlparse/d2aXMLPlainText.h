// Texts that an attribute value holds as they are, without escaping.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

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

    static d2aXMLPlainText Of(std::string_view utf8)
    {
        d2aXMLPlainText plain;
        if (utf8.size() > Room)
            return plain;
        plain.bytes.fill(' ');
        for (size_t i = 0; i < utf8.size(); ++i) {
            const auto c = static_cast<unsigned char>(utf8[i]);
            if (c >= 0x80 || !d2aXMLPlainAscii[c])
                return {};
            plain.bytes[i] = char(c);
        }
        plain.length = std::uint8_t(utf8.size());
        return plain;
    }
    bool empty() const { return length == 0; }
};
