// Where two texts of many lines part, for a failure message that shows the
// line instead of both whole texts.
#pragma once

#include <sstream>
#include <string>

namespace projecttest
{

// The number and both texts of the first line where the two part.
inline std::string FirstLineApart(const std::string& got, const std::string& want)
{
    std::istringstream a(got), b(want);
    std::string left, right;
    for (int line = 1;; ++line) {
        const bool more = bool(std::getline(a, left)), wanted = bool(std::getline(b, right));
        if (!more && !wanted)
            return "equal";
        if (left != right || more != wanted)
            return "line " + std::to_string(line) + "\n got: " + left + "\nwant: " + right;
    }
}

} // namespace projecttest
