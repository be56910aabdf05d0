// The boolean state of a canvas object, and the 64-bit masks that name sets
// of it for the operations that filter or change many objects at once.
#pragma once

#include <derav2a/general/d2aRevision.h>

#include <wx/string.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>

using d2aCanvasOFlagsMask = std::uint64_t;

// Eight bytes of flags. The mask bit of a flag and its place in the set are
// different numbers: masks grew as flags were added, places follow the
// declared order, and Pushin takes a whole byte.
class d2aCanvasOFlags
{
public:
    // Mask values, one bit per flag; NoFlags and AllFlags select every object.
    static constexpr d2aCanvasOFlagsMask NoFlags = 0;
    static constexpr d2aCanvasOFlagsMask Selected = 0x1;
    static constexpr d2aCanvasOFlagsMask Selectable = 0x2;
    static constexpr d2aCanvasOFlagsMask SelectedBelow = 0x4;
    static constexpr d2aCanvasOFlagsMask SubEdit = 0x8;
    static constexpr d2aCanvasOFlagsMask SubEditAsChild = 0x10;
    static constexpr d2aCanvasOFlagsMask Visible = 0x20;
    static constexpr d2aCanvasOFlagsMask Draggable = 0x40;
    static constexpr d2aCanvasOFlagsMask Showshadow = 0x80;
    static constexpr d2aCanvasOFlagsMask Filled = 0x100;
    static constexpr d2aCanvasOFlagsMask GroupA = 0x200;
    static constexpr d2aCanvasOFlagsMask GroupB = 0x400;
    static constexpr d2aCanvasOFlagsMask GeneratePins = 0x800;
    static constexpr d2aCanvasOFlagsMask Bin = 0x1000;
    static constexpr d2aCanvasOFlagsMask Bin2 = 0x2000;
    static constexpr d2aCanvasOFlagsMask Pending = 0x4000;
    static constexpr d2aCanvasOFlagsMask Snap = 0x8000;
    static constexpr d2aCanvasOFlagsMask Pushin = 0x10000;
    static constexpr d2aCanvasOFlagsMask Prerenderaschild = 0x20000;
    static constexpr d2aCanvasOFlagsMask Visiblechilds = 0x40000;
    static constexpr d2aCanvasOFlagsMask Editable = 0x80000;
    static constexpr d2aCanvasOFlagsMask ChildrenOnSameLayer = 0x100000;
    static constexpr d2aCanvasOFlagsMask DoConnect = 0x200000;
    static constexpr d2aCanvasOFlagsMask IsOnCorridorPath = 0x400000;
    static constexpr d2aCanvasOFlagsMask HasPins = 0x800000;
    static constexpr d2aCanvasOFlagsMask Editing = 0x1000000;
    static constexpr d2aCanvasOFlagsMask EditingRender = 0x2000000;
    static constexpr d2aCanvasOFlagsMask IsProperty = 0x4000000;
    static constexpr d2aCanvasOFlagsMask MouseInObject = 0x8000000;
    static constexpr d2aCanvasOFlagsMask HighLight = 0x10000000;
    static constexpr d2aCanvasOFlagsMask ToolOwned = 0x20000000;
    static constexpr d2aCanvasOFlagsMask SuppressPendingNotify = 0x40000000;
    // Declared for old callers; selects no flag in any operation.
    static constexpr d2aCanvasOFlagsMask Bit31 = 0x80000000;
    static constexpr d2aCanvasOFlagsMask ChildOnlyTranslate = 0x100000000;
    static constexpr d2aCanvasOFlagsMask AnyLayer = 0x200000000;
    static constexpr d2aCanvasOFlagsMask SnapTo = 0x400000000;
    static constexpr d2aCanvasOFlagsMask Reserved35 = 0x800000000;
    static constexpr d2aCanvasOFlagsMask PlainEmpty = 0x1000000000;
    static constexpr d2aCanvasOFlagsMask FixedStyle = 0x2000000000;
    static constexpr d2aCanvasOFlagsMask Selected2 = 0x4000000000;
    static constexpr d2aCanvasOFlagsMask PendingSelect = 0x8000000000;
    static constexpr d2aCanvasOFlagsMask AllFlags = ~d2aCanvasOFlagsMask(0);

    // Places in the set of the flags that have no mask.
    enum Place : std::uint8_t {
        PlaceTemplate = 49,
        PlaceExternal = 50,
        PlaceUsed = 51,
        PlaceEditingBelow = 52,
        // The place of the Bin flag.
        PlaceBin = 13,
    };

    // The mask of the flags every new canvas object starts with.
    static constexpr d2aCanvasOFlagsMask DefaultMask = Selectable | Visible | Draggable | Showshadow |
                                                       Filled | GeneratePins | Snap | SnapTo | Pushin |
                                                       Visiblechilds | Editable | DoConnect;

    d2aCanvasOFlags() = default;
    explicit d2aCanvasOFlags(d2aCanvasOFlagsMask mask) { SetFlags(mask); }

    // Every flag the operation covers takes the value of its mask bit.
    void SetFlags(d2aCanvasOFlagsMask mask);
    // Sets or clears the covered flags whose mask bit is 1.
    void SetSpecificFlags(bool value, d2aCanvasOFlagsMask mask);
    // True when every covered flag named by the mask is set; NoFlags and
    // AllFlags are true whatever the flags.
    bool CheckMask(d2aCanvasOFlagsMask mask) const;
    // The one flag the mask names; any other mask is an internal error.
    bool GetFlag(d2aCanvasOFlagsMask mask) const;

    // A flag by its place; Pushin reads its whole byte.
    bool Get(d2aCanvasOFlagsMask mask) const { return Test(PlaceOf(mask)); }
    void Set(d2aCanvasOFlagsMask mask, bool value) { Assign(PlaceOf(mask), value); }
    bool GetAt(Place place) const { return Test(place); }
    void SetAt(Place place, bool value) { Assign(place, value); }
    // The Bin flag, which searches read and write for every object they
    // visit: without looking up its place.
    bool GetBin() const { return (m_bits >> PlaceBin) & 1; }
    void SetBin(bool value)
    {
        m_bits =
            value ? (m_bits | (std::uint64_t(1) << PlaceBin)) : (m_bits & ~(std::uint64_t(1) << PlaceBin));
    }
    // Copies raise the revision where they change a flag that counts.
    d2aCanvasOFlags(const d2aCanvasOFlags& other) = default;
    d2aCanvasOFlags& operator=(const d2aCanvasOFlags& other)
    {
        Bits(other.m_bits);
        return *this;
    }
    std::uint8_t GetPushinByte() const { return std::uint8_t(m_bits >> PushinPlace); }
    void SetPushinByte(std::uint8_t value)
    {
        Bits((m_bits & ~PushinByteBits) | (std::uint64_t(value) << PushinPlace));
    }

    std::uint64_t GetBits() const { return m_bits; }
    bool operator==(const d2aCanvasOFlags& other) const = default;

    // The flags attribute of a file: the words of the saved flags that
    // differ from the default set, "(0)" after a cleared one.
    wxString ToText() const;
    // The same words as ASCII bytes, for writers that put them straight
    // into a file.
    std::string ToAscii() const;
    // Applies each known word of a flags attribute; unknown words are
    // skipped, and a word that cannot be parsed is handed to onError.
    using FlagError = std::function<void(const wxString& word, const wxString& message)>;
    void ApplyText(const wxString& text, const FlagError& onError = {});

    // The shared default set.
    static const d2aCanvasOFlags& Default();

    // Place in the set of the flag of each mask bit 0..39 (-1: bit 31 names
    // none).
    static constexpr std::array<std::int8_t, 40> PlacesOfMaskBits = {
        0,  2,  54, 4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 24, 32, 33, 34,
        39, 40, 41, 42, 36, 37, 43, 44, 45, 46, 38, -1, 47, 48, 17, 56, 53, 35, 1,  3,
    };

private:
    static constexpr int PushinPlace = 24;
    static constexpr std::uint64_t PushinByteBits = std::uint64_t(0xff) << PushinPlace;
    std::string MakeAscii() const;

    // Every flag read and write of every object goes through these: they
    // stay in the header, so that a flag named by a constant mask becomes
    // a plain bit test.
    static constexpr int PlaceOfBit(int bit)
    {
        return bit >= 0 && bit < int(PlacesOfMaskBits.size()) ? PlacesOfMaskBits[std::size_t(bit)] : -1;
    }
    // The place of the flag of a single-bit mask below bit 40; -1 for none.
    static constexpr int PlaceOf(d2aCanvasOFlagsMask mask)
    {
        if (mask == 0 || (mask & (mask - 1)) != 0)
            return -1;
        return PlaceOfBit(std::countr_zero(mask));
    }
    bool Test(int place) const
    {
        if (place == PushinPlace)
            return (m_bits & PushinByteBits) != 0;
        return place >= 0 && (m_bits & (std::uint64_t(1) << place)) != 0;
    }
    void Assign(int place, bool value)
    {
        if (place == PushinPlace)
            SetPushinByte(value ? 1 : 0);
        else if (place >= 0)
            Bits(value ? (m_bits | (std::uint64_t(1) << place)) : (m_bits & ~(std::uint64_t(1) << place)));
    }
    // Every write of the bits passes here: a change of a flag that is not
    // one of the passing marks raises the revision.
    void Bits(std::uint64_t bits);
    // The places of the marks that searches, selection, the mouse and the
    // redraw set and clear as they pass, which no derived result reads.
    static constexpr std::uint64_t PassingMarkBits()
    {
        std::uint64_t bits = 0;
        for (const d2aCanvasOFlagsMask mask :
             {Selected, Selected2, SelectedBelow, Bin, Bin2, Pending, PendingSelect, Editing, EditingRender,
              IsOnCorridorPath, MouseInObject, HighLight, PlainEmpty})
            bits |= std::uint64_t(1) << PlaceOf(mask);
        return bits | (std::uint64_t(1) << PlaceEditingBelow);
    }

    std::uint64_t m_bits = 0;
};

static_assert(sizeof(d2aCanvasOFlags) == 8);

inline void d2aCanvasOFlags::Bits(std::uint64_t bits)
{
    constexpr std::uint64_t passing = PassingMarkBits();
    if ((bits ^ m_bits) & ~passing)
        d2aRevision::Bump();
    m_bits = bits;
}
