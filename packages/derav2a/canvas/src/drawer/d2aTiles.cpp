/*
 * Keeps one dirty rectangle per tile, relative to that tile's corner, and merges them into update
 * areas in buffer coordinates. MarkArea splits a rectangle over the tiles it touches; CollectAreas
 * joins tiles of a row into runs and matching runs of successive rows into taller areas.
 * Collecting leaves the marks in place, so the caller has to clear them afterwards. The object
 * counts its owners and deletes itself when the last one releases it.
 */
#include <derav2a/canvas/src/drawer/d2aTiles.h>

#include <wx/debug.h>

#include <algorithm>

d2aTiles::d2aTiles(int width, int height, int id) : m_id(id)
{
    SetSize(width, height);
}

bool d2aTiles::SmrtPtrRelease()
{
    --m_refcount;
    if (m_refcount < 0) {
        wxFAIL_MSG("d2aTiles Own/Release not matched (extra Release calls)");
        m_refcount = 0;
        return false;
    }
    if (m_refcount > 0)
        return false;
    delete this;
    return true;
}

int d2aTiles::TileCount(int extent)
{
    // An empty extent still gets one tile, so the grid is never empty. The upper limit is the
    // largest extent to which 255 can be added without overflowing an int. Otherwise the count is
    // rounded up: 256 gives 1 tile, 257 gives 2 and 1000 gives 4.
    if (extent <= 0 || extent > 0x7fffff00)
        return 1;
    return (extent + TileSize - 1) / TileSize;
}

void d2aTiles::SetSize(int width, int height)
{
    const int across = TileCount(width), down = TileCount(height);
    std::vector<d2aTile> tiles(std::size_t(across) * down);
    // A change still waiting for its redraw keeps its mark in the tiles that
    // stay, cut to the new buffer: the resize keeps those pixels where they
    // are and draws only what the buffer gained.
    const int keepAcross = m_tiles.empty() ? 0 : std::min(across, m_across);
    // The counts start at 1 while the vector is still empty, hence the test for emptiness.
    const int keepDown = m_tiles.empty() ? 0 : std::min(down, m_down);
    for (int row = 0; row < keepDown; ++row)
        for (int column = 0; column < keepAcross; ++column) {
            d2aTile tile = At(column, row);
            tile.link = nullptr;
            if (width > 0 && height > 0) {
                // If the width shrinks from 1000 to 600, column 2 starts at 512 and its right edge
                // is cut to 88. A mark that began at 100 in that tile is then empty and is dropped
                // below.
                tile.right = std::min(tile.right, width - column * TileSize);
                tile.bottom = std::min(tile.bottom, height - row * TileSize);
            }
            tile.filled = tile.filled && tile.right > tile.left && tile.bottom > tile.top;
            tiles[std::size_t(row) * across + column] = tile;
        }
    // At still needs the old column count while copying, so the counts change only now.
    m_tiles.swap(tiles);
    m_across = across;
    m_down = down;
}

bool d2aTiles::AnyFilled() const
{
    return std::any_of(m_tiles.begin(), m_tiles.end(), [](const d2aTile& tile) { return tile.filled; });
}

bool d2aTiles::CoversAll(int width, int height) const
{
    if (width <= 0 || height <= 0 || TileCount(width) != m_across || TileCount(height) != m_down)
        return false;
    for (int row = 0; row < m_down; ++row)
        for (int column = 0; column < m_across; ++column) {
            const d2aTile& tile = GetTile(column, row);
            // A tile at the edge only has to be marked up to the end of the buffer: with a width
            // of 1000, column 3 starts at 768 and needs a right edge of at least 232.
            if (!tile.filled || tile.left != 0 || tile.top != 0 ||
                tile.right < std::min(TileSize, width - column * TileSize) ||
                tile.bottom < std::min(TileSize, height - row * TileSize))
                return false;
        }
    return true;
}

void d2aTiles::ClearAll()
{
    for (d2aTile& tile : m_tiles) {
        tile.filled = false;
        tile.link = nullptr;
    }
}

void d2aTiles::MarkArea(int x, int y, int width, int height, bool expand)
{
    // An empty area returns before the clearing, so it leaves earlier marks alone even without
    // expand.
    if (width == 0 || height == 0)
        return;
    if (!expand)
        ClearAll();
    if (!d2aDrawingPart::ClipToBuffer(x, y, width, height, m_across * TileSize, m_down * TileSize))
        return;
    // Right and bottom are exclusive, hence the -1 below. An area from x 200 with width 100 marks
    // 200 to 256 in column 0 and 0 to 44 in column 1.
    const int right = x + width, bottom = y + height;
    for (int row = y / TileSize; row <= (bottom - 1) / TileSize; ++row)
        for (int column = x / TileSize; column <= (right - 1) / TileSize; ++column) {
            const int left = std::max(x - column * TileSize, 0);
            const int top = std::max(y - row * TileSize, 0);
            const int tileRight = std::min(right - column * TileSize, TileSize);
            const int tileBottom = std::min(bottom - row * TileSize, TileSize);
            d2aTile& tile = At(column, row);
            if (tile.filled) {
                tile.left = std::min(tile.left, left);
                tile.top = std::min(tile.top, top);
                tile.right = std::max(tile.right, tileRight);
                tile.bottom = std::max(tile.bottom, tileBottom);
            } else {
                tile.left = left;
                tile.top = top;
                tile.right = tileRight;
                tile.bottom = tileBottom;
            }
            tile.filled = tile.right != tile.left && tile.bottom != tile.top;
        }
}

void d2aTiles::CollectAreas(d2aUpdateList& areas)
{
    // Links of an earlier collection may point into another list.
    for (d2aTile& tile : m_tiles)
        tile.link = nullptr;
    for (int row = 0; row < m_down; ++row) {
        for (int column = 0; column < m_across; ++column) {
            d2aTile& first = At(column, row);
            if (!first.filled)
                continue;
            int last = column;
            // Runs join tiles whose rectangles touch across the tile border
            // with the same vertical extent.
            while (last + 1 < m_across && At(last, row).right == TileSize && At(last + 1, row).left == 0 &&
                   At(last + 1, row).top == first.top && At(last + 1, row).bottom == first.bottom)
                ++last;
            const d2aTile& end = At(last, row);
            const int left = column * TileSize + first.left;
            const int right = last * TileSize + end.right;
            const int top = row * TileSize + first.top;
            const int bottom = row * TileSize + first.bottom;
            const int runColumn = column;
            // The loop goes on after the run; its first column is kept for the link below.
            column = last;
            if (right == left && bottom == top)
                continue;
            d2aUpdateArea* area = first.link;
            // A run extends the area above if both edges agree and it starts where that area ends.
            // A full mark of 600 by 400 gives 600 by 256 from the first row, and the second row
            // raises the height to 400.
            if (area && area->x == left && area->x + area->width == right && area->y + area->height == top) {
                area->height = bottom - area->y;
            } else {
                areas.push_back(
                    {left, top, right - left, bottom - top, false, static_cast<std::uint8_t>(m_id)});
                // The pointer is used again for the next row, so the list must not move its
                // elements when it grows.
                area = &areas.back();
            }
            if (row + 1 < m_down)
                At(runColumn, row + 1).link = area;
        }
    }
}
