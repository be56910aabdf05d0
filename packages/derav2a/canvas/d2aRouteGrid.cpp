/*
 * Stores, for every node of a rectangular grid, how many objects block it horizontally and
 * vertically, together with the flags and costs of the current search. Create must succeed first;
 * on an invalid grid the occupying and marking calls do nothing. Occupancy is counted and stays
 * from one search to the next, so each +1 needs a -1 with the same geometry to undo it. Flags and
 * costs count only while the node's stamp matches the current search number, which lets NewSearch
 * drop them without visiting the nodes.
 */
#include <derav2a/canvas/d2aRouteGrid.h>

#include <wx/debug.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Grid units of a world coordinate, kept within [low, high] before any
// conversion to int, so that far or broken coordinates stay defined.
int Clamped(double value, int low, int high)
{
    // Written as a negation so that NaN, for which every comparison is false, also ends up at low.
    if (!(value >= low))
        return low;
    if (value > high)
        return high;
    return static_cast<int>(value);
}

// A counter stops at its limit: 32767 + 1 stays 32767. Wrapping round would make it negative, and
// a heavily occupied node would read as free.
void Saturate(std::int16_t& counter, int delta)
{
    const int value = counter + delta;
    counter = static_cast<std::int16_t>(std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                                                        std::numeric_limits<std::int16_t>::max()));
}
} // namespace

// Rejects an area before anything is allocated, and m_valid stays false until the nodes exist. The
// negated comparisons also refuse NaN.
bool d2aRouteGrid::Create(const d2aBoundingBox& area, double pitch)
{
    m_valid = false;
    if (!area.GetValid() || !(pitch > 0) || !std::isfinite(pitch))
        return false;
    m_pitch = pitch;
    m_scale = 1.0 / pitch;
    // Rounding outward makes the nodes enclose the area. With a pitch of 4, an extent of 5 to 17
    // gives grid units 1 to 5: a width of 4 cells, thus 5 nodes.
    const double minX = std::floor(area.GetMinX() * m_scale);
    const double maxX = std::ceil(area.GetMaxX() * m_scale);
    const double minY = std::floor(area.GetMinY() * m_scale);
    const double maxY = std::ceil(area.GetMaxY() * m_scale);
    const double width = maxX - minX;
    const double height = maxY - minY;
    // The limits are checked on doubles, before the node count is multiplied out and before the
    // conversions to int, which are undefined for values out of range.
    if (!(width <= MaxCells) || !(height <= MaxCells) || !(std::fabs(minX) < 1e9) || !(std::fabs(minY) < 1e9))
        return false;
    const std::size_t nodes = std::size_t(width + 1) * std::size_t(height + 1);
    if (nodes > MaxBytes / BytesPerNode)
        return false;
    m_minX = static_cast<int>(minX);
    m_minY = static_cast<int>(minY);
    m_width = static_cast<int>(width);
    m_height = static_cast<int>(height);
    m_valid = Allocate(nodes);
    return m_valid;
}

bool d2aRouteGrid::Allocate(std::size_t nodes)
{
    // Counters and stamps must read as zero; calloc gets large blocks from
    // pages the system zeroes when they are first touched. The rest of a
    // node is only read under a current stamp.
    m_nodes.reset(static_cast<NodeData*>(std::calloc(nodes, sizeof(NodeData))));
    // Must differ from the zero in the fresh stamps, so that no node counts as current before it
    // is first used.
    m_search = 1;
    return m_nodes != nullptr;
}

bool d2aRouteGrid::InRange(int column, int row) const
{
    return column >= 0 && column <= m_width && row >= 0 && row <= m_height;
}

// Rounds to the nearest node, halves upward: with a pitch of 4 and an origin of 0, x = 9.9 gives
// column 2 and x = 10 gives column 3. A point beyond the grid is refused, not pulled to the edge,
// and column and row keep their old values.
bool d2aRouteGrid::NodeOf(double x, double y, int& column, int& row) const
{
    const double half = m_pitch / 2;
    const double cx = std::floor((x + half) * m_scale) - m_minX;
    const double cy = std::floor((y + half) * m_scale) - m_minY;
    if (!(cx >= 0 && cx <= m_width && cy >= 0 && cy <= m_height))
        return false;
    column = static_cast<int>(cx);
    row = static_cast<int>(cy);
    return true;
}

// Adds the origin back: column 2 in a grid starting at -3 with a pitch of 4 lies at x = -4.
wxPoint2DDouble d2aRouteGrid::NodePosition(int column, int row) const
{
    return {(column + m_minX) * m_pitch, (row + m_minY) * m_pitch};
}

void d2aRouteGrid::OccupyBox(const d2aBoundingBox& box, int delta)
{
    if (!m_valid || !box.GetValid())
        return;
    // With this inset a node lying less than a quarter pitch outside an edge is still covered. At
    // a pitch of 4 a box from 0 to 16 covers grid units 0 to 4, and one from 1 to 15 covers 1 to
    // 3. A box from 9 to 11 holds no node: it gives first 3 and last 2, and the loop does not run.
    const double inset = 0.75 * m_pitch;
    const int c0 = Clamped(std::floor((box.GetMinX() + inset) * m_scale) - m_minX, 0, m_width);
    const int c1 = Clamped(std::ceil((box.GetMaxX() - inset) * m_scale) - m_minX, 0, m_width);
    const int r0 = Clamped(std::floor((box.GetMinY() + inset) * m_scale) - m_minY, 0, m_height);
    const int r1 = Clamped(std::ceil((box.GetMaxY() - inset) * m_scale) - m_minY, 0, m_height);
    for (int row = r0; row <= r1; ++row)
        for (int column = c0; column <= c1; ++column) {
            NodeData& node = m_nodes[Index(column, row)];
            Saturate(node.vertical, delta);
            Saturate(node.horizontal, delta);
        }
}

// Calls fn with the fixed column or row and the inclusive range along it. At a pitch of 4 and an
// origin of 0, (1, 8) to (17, 8) becomes row 2, columns 0 to 4. A segment whose ends round to
// different columns and different rows is skipped, so a slanting line neither blocks nor marks
// anything. One that shrinks to a single node is reported as vertical.
template <typename Fn> void d2aRouteGrid::ForSegments(const std::vector<wxPoint2DDouble>& points, Fn fn) const
{
    const double half = m_pitch / 2;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const wxPoint2DDouble& a = points[i - 1];
        const wxPoint2DDouble& b = points[i];
        const int x0 = Clamped(std::floor((std::min(a.m_x, b.m_x) + half) * m_scale) - m_minX, 0, m_width);
        const int x1 = Clamped(std::ceil((std::max(a.m_x, b.m_x) - half) * m_scale) - m_minX, 0, m_width);
        const int y0 = Clamped(std::floor((std::min(a.m_y, b.m_y) + half) * m_scale) - m_minY, 0, m_height);
        const int y1 = Clamped(std::ceil((std::max(a.m_y, b.m_y) - half) * m_scale) - m_minY, 0, m_height);
        if (x0 == x1)
            fn(true, x0, y0, y1);
        else if (y0 == y1)
            fn(false, y0, x0, x1);
    }
}

// The ranges include both ends, so a bend raises both counters of its node. Removing a path needs
// the same points that entered it.
void d2aRouteGrid::OccupyPath(const std::vector<wxPoint2DDouble>& points, int delta)
{
    if (!m_valid)
        return;
    ForSegments(points, [&](bool vertical, int fixed, int low, int high) {
        for (int i = low; i <= high; ++i) {
            if (vertical)
                Saturate(m_nodes[Index(fixed, i)].vertical, delta);
            else
                Saturate(m_nodes[Index(i, fixed)].horizontal, delta);
        }
    });
}

void d2aRouteGrid::MarkPath(const std::vector<wxPoint2DDouble>& points, std::uint16_t flag)
{
    if (!m_valid)
        return;
    ForSegments(points, [&](bool vertical, int fixed, int low, int high) {
        for (int i = low; i <= high; ++i)
            MarkNode(vertical ? fixed : i, vertical ? i : fixed, flag);
    });
}

void d2aRouteGrid::MarkNode(int column, int row, std::uint16_t flag)
{
    if (!m_valid || !InRange(column, row))
        return;
    const std::size_t index = Index(column, row);
    // Must run before the flag is set, because GetRoutePoint ignores the flags of a node that is
    // not current.
    Fresh(index);
    // A node keeps eight flag bits, and flags add up. FlagClosed and FlagResult are not stored
    // here; GetRoutePoint derives them from the state.
    m_nodes[index].flags |= static_cast<std::uint8_t>(flag);
}

bool d2aRouteGrid::IsHorizontalOccupied(int column, int row) const
{
    wxCHECK_MSG(column >= 0 && column <= m_width, false, "nextx >= 0 && nextx <= m_width");
    wxCHECK_MSG(row >= 0 && row <= m_height, false, "nexty >= 0 && nexty <= m_height");
    // A node is occupied from a count of one; zero and negative counts read as free.
    return m_valid && m_nodes[Index(column, row)].horizontal > 0;
}

bool d2aRouteGrid::IsVerticalOccupied(int column, int row) const
{
    wxCHECK_MSG(column >= 0 && column <= m_width, false, "nextx >= 0 && nextx <= m_width");
    wxCHECK_MSG(row >= 0 && row <= m_height, false, "nexty >= 0 && nexty <= m_height");
    return m_valid && m_nodes[Index(column, row)].vertical > 0;
}

void d2aRouteGrid::NewSearch()
{
    if (!m_valid)
        return;
    // Raising the number makes every stamp stale at once while the occupancy counters stay as they
    // are.
    if (++m_search == 0) {
        // After four billion searches the stamps come round again.
        const std::size_t nodes = std::size_t(m_width + 1) * (m_height + 1);
        // Without clearing, a stamp left from an early search would match the restarted number and
        // its old flags would count again.
        for (std::size_t i = 0; i < nodes; ++i)
            m_nodes[i].stamp = 0;
        m_search = 1;
    }
}

d2aRouteGrid::RoutePoint d2aRouteGrid::GetRoutePoint(int column, int row, int direction) const
{
    RoutePoint point;
    wxCHECK_MSG(column >= 0 && column <= m_width, point, "nextx >= 0 && nextx <= m_width");
    wxCHECK_MSG(row >= 0 && row <= m_height, point, "nexty >= 0 && nexty <= m_height");
    wxCHECK_MSG(direction >= PlusX && direction <= MinusY, point, "prevdir >= dir_min && prevdir <= dir_max");
    point.column = static_cast<std::uint16_t>(column);
    point.row = static_cast<std::uint16_t>(row);
    const std::size_t index = Index(column, row);
    // A node the current search has not touched returns only its position; its other fields may
    // hold leftovers.
    if (!m_valid || !Current(index))
        return point;
    const NodeData& node = m_nodes[index];
    // Each direction has its own state byte: flag bits below, and the previous direction from
    // PrevShift upward.
    const std::uint8_t state = node.state[direction];
    point.cost = node.cost[direction];
    point.flags = node.flags;
    if (state & StateClosed)
        point.flags |= FlagClosed;
    if (state & StateResult)
        point.flags |= FlagResult;
    // With neither state nor cost this direction was not reached, so both direction fields keep
    // their defaults.
    if (state != 0 || point.cost != 0) {
        point.direction = static_cast<std::uint8_t>(direction);
        point.prevDirection = static_cast<std::uint8_t>(state >> PrevShift);
    }
    return point;
}
