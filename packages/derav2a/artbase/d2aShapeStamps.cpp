/*
 * Keeps drawn shapes in a multimap hashed by the key alone; Find then compares size, pen, brush
 * and the pixels underneath to pick among entries with the same hash. Store adds to it and keeps
 * the byte count that decides when everything is dropped.
 */
#include <derav2a/artbase/d2aShapeStamps.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>

namespace
{

// What the kept pixels may take up before they are let go all at once: a
// view's stamps are a few kinds of small shapes, far below it.
constexpr std::size_t kStampBytesKept = 8u << 20;

} // namespace

bool d2aStampKey::operator==(const d2aStampKey& other) const
{
    // Equal counts are checked first, so only the values in use are compared.
    return kind == other.kind && count == other.count &&
           std::equal(values.begin(), values.begin() + count, other.values.begin()) && text == other.text;
}

std::size_t d2aShapeStamps::Hash(const d2aStampKey& key)
{
    const std::size_t shape = std::hash<std::string_view>()(std::string_view(
        reinterpret_cast<const char*>(key.values.data()), std::size_t(key.count) * sizeof(int)));
    const std::size_t text = std::hash<std::wstring>()(key.text);
    return (shape ^ text) * 1000003u + std::size_t(key.kind);
}

const d2aShapeStamps::Pixels* d2aShapeStamps::Find(const d2aStampKey& key, const wxPen& pen,
                                                   const wxBrush& brush, const wxSize& size,
                                                   const unsigned char* before, int stride) const
{
    const std::size_t rowBytes = std::size_t(size.x) * sizeof(std::uint32_t);
    // Kept rows are packed, the caller's lie stride bytes apart: at width 5, row 2 starts at word
    // 10 here and at byte 2 * stride there.
    auto sameRows = [&](const Pixels& kept) {
        for (int row = 0; row < size.y; ++row)
            if (std::memcmp(kept.data() + std::size_t(row) * size.x, before + std::size_t(row) * stride,
                            rowBytes))
                return false;
        return true;
    };
    const auto [first, last] = m_entries.equal_range(Hash(key));
    for (auto it = first; it != last; ++it) {
        const Entry& entry = it->second;
        // The size must match before sameRows runs, which reads size.y rows of size.x words from
        // the entry. The returned pointer lasts until Clear, which Store may call.
        if (entry.size == size && entry.key == key && entry.pen == pen && entry.brush == brush &&
            sameRows(entry.before))
            return &entry.after;
    }
    return nullptr;
}

void d2aShapeStamps::Store(const d2aStampKey& key, const wxPen& pen, const wxBrush& brush, const wxSize& size,
                           const Pixels& before, const Pixels& after)
{
    // A 10 by 10 box counts 800 bytes of pixels plus the entry itself.
    const std::size_t bytes = (before.size() + after.size()) * sizeof(std::uint32_t) + sizeof(Entry);
    if (m_bytes + bytes > kStampBytesKept)
        Clear();
    m_entries.emplace(Hash(key), Entry{key, pen, brush, size, before, after});
    m_bytes += bytes;
}

void d2aShapeStamps::Clear()
{
    m_entries.clear();
    m_bytes = 0;
}
