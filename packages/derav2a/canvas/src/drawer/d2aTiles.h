// A grid of 256 x 256 pixel tiles over a drawing part's buffer. Each tile
// keeps the bounding rectangle of what was marked dirty inside it, so that
// many small changes in one tile cost one redraw; collecting merges the
// tile rectangles of a row and of neighbouring rows into few update areas.
#pragma once

#include <derav2a/canvas/d2aDrawingPart.h>

#include <cstdint>
#include <vector>

struct d2aTile {
    bool filled = false;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // The area the rectangle of the tile above went into; only used while
    // collecting.
    d2aUpdateArea* link = nullptr;
};

class d2aTiles
{
public:
    static constexpr int TileSize = 256;

    d2aTiles(int width, int height, int id);

    void SmrtPtrOwn() { ++m_refcount; }
    bool SmrtPtrRelease();

    // New tile counts for the buffer size; tiles that stay keep their marks, new ones are empty.
    void SetSize(int width, int height);
    int GetTilesAcross() const { return m_across; }
    int GetTilesDown() const { return m_down; }
    int GetId() const { return m_id; }
    const d2aTile& GetTile(int column, int row) const
    {
        return m_tiles[std::size_t(row) * m_across + column];
    }
    bool AnyFilled() const;
    // Whether the marked rectangles fill a buffer of this size entirely.
    bool CoversAll(int width, int height) const;

    // Marks the rectangle dirty; without expand the tiles are cleared first.
    void MarkArea(int x, int y, int width, int height, bool expand = true);
    void ClearAll();
    // Appends the merged rectangles of the filled tiles to the list.
    void CollectAreas(d2aUpdateList& areas);

private:
    static int TileCount(int extent);
    d2aTile& At(int column, int row) { return m_tiles[std::size_t(row) * m_across + column]; }

    int m_across = 1;
    int m_down = 1;
    std::vector<d2aTile> m_tiles;
    int m_id;
    int m_refcount = 0;
};
