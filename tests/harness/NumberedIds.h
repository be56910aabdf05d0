#pragma once

#include <functional>
#include <map>
#include <regex>
#include <string>

namespace pelkotest {

// Object ids come from a counter that runs on from test to test, so a file
// is compared with its ids numbered by their first appearance: which object
// refers to which stays in the file. The pattern gives the text up to the
// number's opening quote as group 1 and the number as group 3; a match that
// drop accepts is left out of the file altogether.
inline std::string NumberedIds(const std::string& text, const std::regex& id,
                               const std::function<bool(const std::smatch&)>& drop = {})
{
    std::map<std::string, size_t> numbers;
    std::string file;
    auto from = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), id), end; it != end; ++it) {
        const std::smatch& match = *it;
        file.append(from, match[0].first);
        from = match[0].second;
        if (drop && drop(match))
            continue;
        const size_t number = numbers.emplace(match[3].str(), numbers.size() + 1).first->second;
        file += match[1].str() + std::to_string(number) + "\"";
    }
    file.append(from, text.cend());
    return file;
}

} // namespace pelkotest
