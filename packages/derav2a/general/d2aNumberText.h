// Numbers as text in files: always the C notation, whatever the user's
// locale, and integers checked against the range of the field they fill.
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Longest text d2aFormatDouble writes ("-1.2345678901234567e-308" and the
// like), with room to spare.
constexpr size_t d2aDoubleTextMax = 32;

// Writes the shortest "%.*g" form (precision 6 to 17, full stop) that reads
// back as the same double; values that "%g" shows exactly keep its text
// (1.5, 1e+06, 1.23457e+06 for 1234570). Returns the number of characters,
// without a terminating zero. Infinities and NaN give "inf", "-inf", "nan".
size_t d2aFormatDouble(double value, char* buffer, size_t size = d2aDoubleTextMax);
// The same for a float: the shortest precision from 6 to 9 that reads back
// as the same float (0.1f is 0.1, not the digits of its double).
size_t d2aFormatFloat(float value, char* buffer, size_t size = d2aDoubleTextMax);
std::string d2aDoubleToString(double value);
wxString d2aDoubleToText(double value);
// Puts the decimal digits of value at at, as std::to_chars writes them, and
// returns their end. at must have room for 24 characters: the digits go
// eight at a time, and bytes after the end may be overwritten.
char* d2aPutDecimal(char* at, std::uint64_t value);
char* d2aPutDecimal(char* at, std::int64_t value);
// A text of ASCII bytes (digits, words of a file format), widened byte by
// byte: wxString::FromAscii goes through a conversion object, which costs
// more than the text itself where a save makes one per object.
wxString d2aAsciiToText(const char* ascii, size_t length);

// How much of the text a number must take.
enum class d2aNumberEnd {
    // The whole text, blanks around it allowed ("12px" fails).
    Whole,
    // As much of the start as forms a number; the rest is ignored, as C's
    // strtol and strtod do ("12px" gives 12, "1,5" gives 1).
    Prefix
};

// Reads a number written in the C notation: leading blanks, an optional
// sign, decimal digits (integers; "0x10" is 0), for doubles with a full stop
// and an optional exponent. Fails, leaving the value untouched, when the
// text does not start with a number or the number does not fit the type
// (a minus sign on an unsigned type, 70000 for 16 bits, 1e999 for double).
// Infinities and NaN are not numbers here, so a value read from a file is
// always finite.
bool d2aTextToNumber(std::string_view text, int16_t& value, d2aNumberEnd end = d2aNumberEnd::Whole);
bool d2aTextToNumber(std::string_view text, uint16_t& value, d2aNumberEnd end = d2aNumberEnd::Whole);
bool d2aTextToNumber(std::string_view text, int32_t& value, d2aNumberEnd end = d2aNumberEnd::Whole);
bool d2aTextToNumber(std::string_view text, uint32_t& value, d2aNumberEnd end = d2aNumberEnd::Whole);
bool d2aTextToNumber(std::string_view text, int64_t& value, d2aNumberEnd end = d2aNumberEnd::Whole);
bool d2aTextToNumber(std::string_view text, uint64_t& value, d2aNumberEnd end = d2aNumberEnd::Whole);
bool d2aTextToNumber(std::string_view text, double& value, d2aNumberEnd end = d2aNumberEnd::Whole);

// The same for toolkit texts (a number is ASCII; other characters simply end
// it or make it fail).
template <typename T>
bool d2aTextToNumber(const wxString& text, T& value, d2aNumberEnd end = d2aNumberEnd::Whole)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return d2aTextToNumber(std::string_view(utf8.data(), utf8.length()), value, end);
}
template <typename T> bool d2aTextToNumber(const char* text, T& value, d2aNumberEnd end = d2aNumberEnd::Whole)
{
    return d2aTextToNumber(std::string_view(text ? text : ""), value, end);
}
