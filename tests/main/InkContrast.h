// How far apart two colours read: a text on its background, a greyed row
// beside an active one.
#pragma once

#include <wx/colour.h>

#include <cmath>
#include <string>

namespace programtest
{

// Two colours a text cannot be told apart on, or a greyed row from an
// active one: their luminances differ by less than this.
constexpr double LeastContrast = 50;
constexpr double LeastGreyedDifference = 25;

inline double Luminance(const wxColour& colour)
{
    return 0.299 * colour.Red() + 0.587 * colour.Green() + 0.114 * colour.Blue();
}

inline double Contrast(const wxColour& one, const wxColour& other)
{
    return std::abs(Luminance(one) - Luminance(other));
}

inline std::string ColourText(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_CSS_SYNTAX).utf8_string();
}

} // namespace programtest
