// Small shapes a view draws over and over on the same pixels, pin dots,
// crosses, short strokes and labels above all, kept with the pixels under
// them before and after they were drawn. The rasteriser's result inside a
// box depends only on the shape, the pen, the brush, the context's settings
// and the pixels under the box, and a shape moved by whole pixels gives the
// same coverage (labels are laid out on whole pixels anyway): drawing the
// same shape again over equal pixels anywhere in the buffer gives the
// pixels kept.
#pragma once

#include <wx/brush.h>
#include <wx/gdicmn.h>
#include <wx/pen.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// The kinds of shapes kept as stamps: each kind's values mean the same.
enum d2aStampKind {
    StampNone,
    StampLines,
    StampLine,
    StampCross,
    StampEllipse,
    StampRoundedRectangle,
    StampPolygon,
    StampText
};

// The shape and the context it is drawn in, in whole numbers: the kind of
// primitive, its points relative to the corner of the box it may touch, and
// whatever else the drawer adds (sizes, the context's settings).
struct d2aStampKey {
    int kind = StampNone;
    int count = 0;
    std::array<int, 24> values{};
    // A text's characters, for the stamps of text.
    std::wstring text;

    // False when the key has no room left: such a shape is drawn directly.
    bool Add(int value)
    {
        if (count == int(values.size()))
            return false;
        values[std::size_t(count++)] = value;
        return true;
    }
    bool operator==(const d2aStampKey& other) const;
};

class d2aShapeStamps
{
public:
    // Pixels are rows of 32-bit words of a box of the given size.
    using Pixels = std::vector<std::uint32_t>;

    // The pixels the shape left over the pixels before, where it was kept:
    // before are rows of the size's width, stride bytes apart.
    const Pixels* Find(const d2aStampKey& key, const wxPen& pen, const wxBrush& brush, const wxSize& size,
                       const unsigned char* before, int stride) const;
    void Store(const d2aStampKey& key, const wxPen& pen, const wxBrush& brush, const wxSize& size,
               const Pixels& before, const Pixels& after);
    void Clear();
    std::size_t Count() const { return m_entries.size(); }

private:
    struct Entry {
        d2aStampKey key;
        wxPen pen;
        wxBrush brush;
        wxSize size;
        Pixels before;
        Pixels after;
    };
    // Of the key alone: a shape is seldom kept over more than a few
    // different pixels, and rows compare faster than they hash.
    static std::size_t Hash(const d2aStampKey& key);

    std::unordered_multimap<std::size_t, Entry> m_entries;
    std::size_t m_bytes = 0;
};
