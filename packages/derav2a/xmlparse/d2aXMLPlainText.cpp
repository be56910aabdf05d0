#include <derav2a/xmlparse/d2aXMLPlainText.h>

#include <mutex>
#include <string>
#include <unordered_map>

namespace
{

// The kept texts by number, never moved and never destroyed: objects that
// outlive any order of static destruction may still name theirs. Number 0
// stands for no plain form.
struct PlainTexts {
    std::mutex mutex;
    std::unordered_map<std::wstring, std::uint16_t> numbers;
    d2aXMLPlainText texts[d2aXMLPlainTexts::Most];
    std::uint16_t count = 1;
};

PlainTexts& Kept()
{
    static PlainTexts* kept = new PlainTexts;
    return *kept;
}

} // namespace

std::uint16_t d2aXMLPlainTexts::NumberOf(std::wstring_view text)
{
    const d2aXMLPlainText plain = d2aXMLPlainText::Of(text);
    if (plain.empty())
        return 0;
    PlainTexts& kept = Kept();
    const std::lock_guard<std::mutex> lock(kept.mutex);
    const std::wstring key(text);
    if (const auto it = kept.numbers.find(key); it != kept.numbers.end())
        return it->second;
    // Once full, further texts go without: they are written from their text.
    if (kept.count == Most)
        return 0;
    const std::uint16_t number = kept.count++;
    kept.texts[number] = plain;
    kept.numbers.emplace(key, number);
    return number;
}

const d2aXMLPlainText& d2aXMLPlainTexts::Text(std::uint16_t number)
{
    return Kept().texts[number < Most ? number : 0];
}
