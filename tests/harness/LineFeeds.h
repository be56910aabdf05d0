// Saved texts as tests expect them.
#pragma once

#include <string>

namespace pelkotest
{

// The text with CR LF turned into LF, for readable expectations.
inline std::string Lf(const std::string& text)
{
    std::string result;
    for (char c : text)
        if (c != '\r')
            result += c;
    return result;
}

} // namespace pelkotest
