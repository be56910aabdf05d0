#include <derav2a/canvas/d2aCanvasOFlags.h>

#include <derav2a/general/d2aNumberText.h>
#include <derav2a/xmlparse/d2aXMLTag.h>

#include <wx/debug.h>
#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <array>
#include <bit>
#include <string>

namespace
{

constexpr const auto& placeOfBit = d2aCanvasOFlags::PlacesOfMaskBits;

static_assert(placeOfBit[std::countr_zero(d2aCanvasOFlags::Bin)] == d2aCanvasOFlags::PlaceBin);

// Mask bits each operation covers.
constexpr d2aCanvasOFlagsMask lowBits = 0x7fffffff; // bits 0-30
constexpr d2aCanvasOFlagsMask setFlagsCover = lowBits | 0xff00000000;
constexpr d2aCanvasOFlagsMask setSpecificCover = lowBits | d2aCanvasOFlags::SnapTo |
                                                 d2aCanvasOFlags::Reserved35 | d2aCanvasOFlags::FixedStyle |
                                                 d2aCanvasOFlags::Selected2 | d2aCanvasOFlags::PendingSelect;
constexpr d2aCanvasOFlagsMask checkCover = lowBits | 0xfc00000000;

constexpr std::uint64_t Bit(int place)
{
    return std::uint64_t(1) << place;
}

// Places that SetSpecificFlags(value, AllFlags) writes: every flag but
// FixedStyle, ChildOnlyTranslate, AnyLayer, Used, EditingBelow and
// PlainEmpty, plus the spare place 55; Pushin is written as a byte.
constexpr std::uint64_t AllSpecificPlaces()
{
    std::uint64_t places = Bit(55) | Bit(49) | Bit(50);
    for (int place : placeOfBit)
        if (place >= 0 && place != 24)
            places |= Bit(place);
    return places & ~(Bit(35) | Bit(47) | Bit(48) | Bit(51) | Bit(52) | Bit(53));
}

// Places that SetFlags(AllFlags) sets: every flag but ChildOnlyTranslate,
// AnyLayer, Used and EditingBelow.
constexpr std::uint64_t AllSetFlagsPlaces()
{
    std::uint64_t places = Bit(49) | Bit(50);
    for (int place : placeOfBit)
        if (place >= 0 && place != 24)
            places |= Bit(place);
    return places & ~(Bit(47) | Bit(48));
}

struct SavedWord {
    d2aCanvasOFlagsMask mask;
    const char* word;
};

// Saved flags in file order. Showshadow is written as "showshadow"; older
// files that say "shadow" are read too.
constexpr std::array<SavedWord, 17> savedWords = {{
    {d2aCanvasOFlags::Selected, "selected"},
    {d2aCanvasOFlags::Selected2, "selected2"},
    {d2aCanvasOFlags::Selectable, "selectable"},
    {d2aCanvasOFlags::SubEdit, "subedit"},
    {d2aCanvasOFlags::SubEditAsChild, "subeditaschild"},
    {d2aCanvasOFlags::Visible, "visible"},
    {d2aCanvasOFlags::Draggable, "draggable"},
    {d2aCanvasOFlags::Showshadow, "showshadow"},
    {d2aCanvasOFlags::Filled, "filled"},
    {d2aCanvasOFlags::GroupA, "a"},
    {d2aCanvasOFlags::GroupB, "b"},
    {d2aCanvasOFlags::FixedStyle, "fixedStyle"},
    {d2aCanvasOFlags::GeneratePins, "generatePins"},
    {d2aCanvasOFlags::Bin, "bin"},
    {d2aCanvasOFlags::Snap, "snap"},
    {d2aCanvasOFlags::Pushin, "pushin"},
    {d2aCanvasOFlags::ChildOnlyTranslate, "ChildOnlyTranslate"},
}};

// One word of a flags attribute: a name, optionally followed by "(digits)";
// "(0)" clears the flag, any other digits (or none) set it. False, with the
// reason, for a word whose parenthesis is missing.
bool ParseFlagWord(const wxString& word, wxString& name, bool& value, wxString& error)
{
    size_t at = 0;
    const size_t size = word.length();
    const auto skipBlanks = [&] {
        while (at < size && wxIsspace(word[at]))
            ++at;
    };
    skipBlanks();
    const size_t start = at;
    while (at < size && (wxIsalnum(word[at]) || word[at] == '_'))
        ++at;
    name = word.substr(start, at - start);
    skipBlanks();
    value = true;
    if (at == size)
        return true;
    if (word[at] != '(') {
        error = _("CVG parsing error: missing");
        return false;
    }
    ++at;
    skipBlanks();
    wxString digits;
    for (; at < size && word[at] != ')'; ++at)
        if (wxIsdigit(word[at]))
            digits += word[at];
    if (at == size) {
        error = _("CVG parsing error: missing");
        return false;
    }
    value = digits != "0";
    return true;
}

} // namespace

void d2aCanvasOFlags::SetFlags(d2aCanvasOFlagsMask mask)
{
    if (mask == AllFlags) {
        Bits(m_bits | AllSetFlagsPlaces());
        SetPushinByte(1);
        return;
    }
    for (int bit = 0; bit < 40; ++bit)
        if (setFlagsCover & Bit(bit))
            Assign(PlaceOfBit(bit), (mask & Bit(bit)) != 0);
}

void d2aCanvasOFlags::SetSpecificFlags(bool value, d2aCanvasOFlagsMask mask)
{
    if (mask == AllFlags) {
        const std::uint64_t places = AllSpecificPlaces();
        Bits(value ? (m_bits | places) : (m_bits & ~places));
        SetPushinByte(value ? 1 : 0);
        return;
    }
    for (d2aCanvasOFlagsMask rest = mask & setSpecificCover; rest; rest &= rest - 1)
        Assign(PlaceOfBit(std::countr_zero(rest)), value);
}

bool d2aCanvasOFlags::CheckMask(d2aCanvasOFlagsMask mask) const
{
    if (mask == NoFlags || mask == AllFlags)
        return true;
    for (d2aCanvasOFlagsMask rest = mask & checkCover; rest; rest &= rest - 1)
        if (!Test(PlaceOfBit(std::countr_zero(rest))))
            return false;
    return true;
}

bool d2aCanvasOFlags::GetFlag(d2aCanvasOFlagsMask mask) const
{
    const int place = (mask & checkCover) == mask ? PlaceOf(mask) : -1;
    if (place < 0) {
        wxFAIL_MSG("This Flag not implemented");
        return false;
    }
    return Test(place);
}

const d2aCanvasOFlags& d2aCanvasOFlags::Default()
{
    static const d2aCanvasOFlags defaults(DefaultMask);
    return defaults;
}

wxString d2aCanvasOFlags::ToText() const
{
    const std::string text = ToAscii();
    return d2aAsciiToText(text.data(), text.size());
}

std::string d2aCanvasOFlags::ToAscii() const
{
    // A drawing holds objects of few kinds of flags, and a save asks for the
    // words of each object: each thread keeps its last answers by the bits.
    struct Known {
        bool made = false;
        std::uint64_t bits = 0;
        std::string text;
    };
    thread_local std::array<Known, 8> known;
    Known& entry = known[(m_bits * 0x9E3779B97F4A7C15u) >> 61];
    if (!entry.made || entry.bits != m_bits)
        entry = {true, m_bits, MakeAscii()};
    return entry.text;
}

std::string d2aCanvasOFlags::MakeAscii() const
{
    const d2aCanvasOFlags& defaults = Default();
    std::string text;
    for (const SavedWord& saved : savedWords) {
        const bool value = Get(saved.mask);
        if (value == defaults.Get(saved.mask))
            continue;
        text.append(1, ' ').append(saved.word);
        if (!value)
            text.append("(0)");
    }
    return text;
}

namespace
{
// What a text of words does to any flags: the bits it leaves as they were
// and those it sets. The objects of a file repeat a few such texts.
struct FlagTextEffect {
    wxString text;
    std::uint64_t keep = 0;
    std::uint64_t set = 0;
};
} // namespace

void d2aCanvasOFlags::ApplyText(const wxString& text, const FlagError& onError)
{
    // Most objects are read without flags.
    if (text.empty())
        return;
    constexpr size_t Kept = 8;
    thread_local std::array<FlagTextEffect, Kept> effects;
    thread_local size_t next = 0;
    for (const FlagTextEffect& effect : effects)
        if (!effect.text.empty() && effect.text == text) {
            Bits((m_bits & effect.keep) | effect.set);
            return;
        }
    // The words are applied to these flags and to two of all bits clear
    // and all set: a bit both end the same in is set to that by the text,
    // a bit they end apart in is left: no word looks at the bits before it.
    d2aCanvasOFlags clear, full;
    clear.m_bits = 0;
    full.m_bits = ~std::uint64_t(0);
    bool readable = true;
    auto apply = [&](auto&& change) {
        change(*this);
        change(clear);
        change(full);
    };
    wxStringTokenizer words(text, L" \t\r\n", wxTOKEN_STRTOK);
    while (words.HasMoreTokens()) {
        const wxString word = words.GetNextToken();
        wxString name;
        wxString error;
        bool value = true;
        if (!ParseFlagWord(word, name, value, error)) {
            readable = false;
            if (onError)
                onError(word, error);
            continue;
        }
        if (d2aXMLSameText(name, "shadow")) {
            apply([value](d2aCanvasOFlags& flags) { flags.Set(Showshadow, value); });
            continue;
        }
        if (d2aXMLSameText(name, "snap_to")) {
            apply([value](d2aCanvasOFlags& flags) { flags.Set(SnapTo, value); });
            continue;
        }
        if (d2aXMLSameText(name, "pushin")) {
            apply([value](d2aCanvasOFlags& flags) { flags.SetPushinByte(value ? 1 : 0); });
            continue;
        }
        for (const SavedWord& saved : savedWords)
            if (d2aXMLSameText(name, saved.word))
                apply([&saved, value](d2aCanvasOFlags& flags) { flags.Set(saved.mask, value); });
    }
    // A text with a word that cannot be read is read again each time, so
    // that every object names the word.
    if (readable)
        effects[next++ % Kept] = {text, clear.m_bits ^ full.m_bits, clear.m_bits & full.m_bits};
}
