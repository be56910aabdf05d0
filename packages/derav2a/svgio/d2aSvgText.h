// Number and colour texts of the SVG writer. Numbers never depend on the
// locale: SVG wants a full stop, whatever the user's settings.
#pragma once

#include <derav2a/artbase/d2aAffineMatrix.h>

#include <wx/colour.h>
#include <wx/string.h>

#include <charconv>
#include <cmath>
#include <string>

namespace d2aSvgText
{

// As "%f": six decimals. A value SVG cannot hold is written as 0.
inline std::string F(double value)
{
    if (!std::isfinite(value))
        return "0.000000";
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    if (result.ec != std::errc())
        return "0.000000";
    return std::string(buffer, result.ptr);
}

// As "%g", with as many digits as it takes to read the same value back.
inline std::string G(double value)
{
    if (!std::isfinite(value))
        return "0";
    char buffer[64];
    for (int precision = 6; precision <= 17; ++precision) {
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
        double back = 0;
        std::from_chars(buffer, result.ptr, back);
        if (back == value || precision == 17)
            return std::string(buffer, result.ptr);
    }
    return "0";
}

inline wxString W(const std::string& ascii)
{
    return wxString::FromAscii(ascii.c_str());
}

// "matrix( a b c d e f )" of the six values, columns first.
inline wxString Matrix(const d2aAffineMatrix& m)
{
    return W("matrix( " + G(m.GetValue(0, 0)) + " " + G(m.GetValue(0, 1)) + " " + G(m.GetValue(1, 0)) + " " +
             G(m.GetValue(1, 1)) + " " + G(m.GetValue(2, 0)) + " " + G(m.GetValue(2, 1)) + " )");
}

// Six upper-case hexadecimal digits of red, green and blue.
inline std::string Colour(const wxColour& colour)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (unsigned char c : {colour.Red(), colour.Green(), colour.Blue()}) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

} // namespace d2aSvgText
