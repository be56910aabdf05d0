#include "Rgl700/values/WertKey.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <deque>
#include <mutex>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace
{

// The kept key texts, looked up by their characters. The texts live in a
// deque, which never moves an element, so the views into them stay valid.
// Never destroyed: values in static objects may outlive any order of
// static destruction.
class WertKeyPool
{
public:
    static WertKeyPool& Instance()
    {
        static WertKeyPool* pool = new WertKeyPool;
        return *pool;
    }

    const WertKey::Kept& Find(std::wstring_view chars, const wxString* text)
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        if (const auto it = m_Index.find(chars); it != m_Index.end())
            return *it->second;
        WertKey::Kept& kept = m_Texte.emplace_back();
        kept.text = text ? *text : wxString(chars.data(), chars.size());
        const wxScopedCharBuffer utf8 = kept.text.utf8_str();
        kept.utf8.assign(utf8.data(), utf8.length());
        kept.plain = d2aXMLPlainText::Of(kept.utf8);
        m_Index.emplace(std::wstring_view(kept.text.wc_str(), kept.text.length()), &kept);
        return kept;
    }

private:
    std::mutex m_Mutex;
    std::deque<WertKey::Kept> m_Texte;
    std::unordered_map<std::wstring_view, const WertKey::Kept*> m_Index;
};

const WertKey::Kept& WertKeyOf(const wxString& text)
{
    return WertKeyPool::Instance().Find(std::wstring_view(text.wc_str(), text.length()), &text);
}

// Most keys are literals, named again at the same address for every value
// of their kind: each thread remembers the kept text of the last ASCII text
// seen at an address. A remembered text is taken only when the characters
// there still read the same, so a buffer used again for another key finds
// its own.
struct WertKeyTreffer {
    const char* m_Adresse = nullptr;
    const WertKey::Kept* m_Kept = nullptr;
};

WertKeyTreffer& WertKeyZuletzt(const char* adresse)
{
    thread_local std::array<WertKeyTreffer, 1024> zuletzt;
    const auto bits = reinterpret_cast<std::uintptr_t>(adresse);
    return zuletzt[(bits ^ (bits >> 10)) % zuletzt.size()];
}

bool WertKeyGleich(const char* text, const WertKey::Kept& kept)
{
    const wchar_t* zeichen = kept.text.wc_str();
    const size_t laenge = kept.text.length();
    for (size_t i = 0; i < laenge; ++i)
        if (static_cast<unsigned char>(text[i]) != static_cast<std::make_unsigned_t<wchar_t>>(zeichen[i]))
            return false;
    return text[laenge] == '\0';
}

} // namespace

const WertKey::Kept& WertKey::Leer()
{
    static const Kept* leer = new Kept;
    return *leer;
}

WertKey::WertKey(const char* text) : m_Kept(&Leer())
{
    if (!text || !*text)
        return;
    WertKeyTreffer& treffer = WertKeyZuletzt(text);
    if (treffer.m_Adresse == text && WertKeyGleich(text, *treffer.m_Kept)) {
        m_Kept = treffer.m_Kept;
        return;
    }
    // Keys are short ASCII names; anything else goes the way wxString takes
    // a narrow text.
    wchar_t wide[64];
    size_t n = 0;
    for (; text[n]; ++n) {
        const auto c = static_cast<unsigned char>(text[n]);
        if (c >= 0x80 || n == std::size(wide)) {
            m_Kept = &WertKeyOf(wxString(text));
            return;
        }
        wide[n] = static_cast<wchar_t>(c);
    }
    m_Kept = &WertKeyPool::Instance().Find(std::wstring_view(wide, n), nullptr);
    treffer = {text, m_Kept};
}

WertKey::WertKey(const wchar_t* text) : m_Kept(&Leer())
{
    if (text && *text)
        m_Kept = &WertKeyPool::Instance().Find(std::wstring_view(text), nullptr);
}

WertKey::WertKey(const wxString& text) : m_Kept(text.empty() ? &Leer() : &WertKeyOf(text)) {}

WertKey WertKey::Nummer(const char* prefix, int n)
{
    char text[48];
    const size_t laenge = std::strlen(prefix);
    if (laenge + 12 > sizeof text)
        return WertKey(wxString::Format("%s%d", prefix, n));
    std::memcpy(text, prefix, laenge);
    *std::to_chars(text + laenge, text + sizeof text - 1, n).ptr = '\0';
    return WertKey(text);
}
