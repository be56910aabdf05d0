// The square grid a wire route is searched on: per node the number of
// vertical and horizontal wire segments or objects on it, and per node and
// direction the state of the current search. The search state is stamped
// with the number of the search that wrote it, so a new search costs
// nothing up front: a node a search has not touched reads as clear.
#pragma once

#include <derav2a/artbase/d2aBoundingBox.h>
#include <derav2a/canvas/d2aRouteQueue.h>

#include <wx/geometry.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

class d2aRouteGrid
{
public:
    // Directions of a step: towards +x, -x, +y, -y; Start marks the points
    // a search begins with.
    enum Direction : int { PlusX = 0, MinusX = 1, PlusY = 2, MinusY = 3, Start = 4 };
    enum Flag : std::uint16_t {
        FlagOnPath = 0x1,       // on the routed wire's previous path: cheap
        FlagOnEndWire = 0x2,    // on a wire the route may end on
        FlagTarget = 0x4,       // the target's own node
        FlagTargetCorner = 0x8, // a corner of the cell around an off-grid target
        FlagClosed = 0x10,      // expanded
        FlagResult = 0x20,      // on the found route
    };
    static constexpr std::uint16_t TargetFlags = FlagOnEndWire | FlagTarget | FlagTargetCorner;

    struct RoutePoint {
        std::int32_t cost = 0;
        std::uint16_t flags = 0;
        std::uint8_t direction = 0;
        std::uint8_t prevDirection = 0;
        std::uint16_t column = 0;
        std::uint16_t row = 0;
    };
    struct Node {
        int column = 0;
        int row = 0;
        int direction = 0;
    };

    // Largest width or height in cells.
    static constexpr int MaxCells = 10000;

private:
    // Everything of one node in one place, so that a search step touches
    // one cache line: the occupation counters, the stamp of the search the
    // rest belongs to, and per direction the cost and state.
    struct NodeData {
        std::uint32_t stamp;
        std::int16_t vertical;
        std::int16_t horizontal;
        std::int32_t cost[4];
        std::uint8_t state[4];
        std::uint8_t flags;
    };

public:
    static constexpr std::size_t BytesPerNode = sizeof(NodeData);
    // A grid of 3000 x 3000 cells fits, a larger one is refused before any
    // memory is taken.
    static constexpr std::size_t MaxBytes = std::size_t(3001) * 3001 * BytesPerNode;

    // Lays the grid over area (world units) with nodes every pitch; false,
    // and not valid, when it would be too large or there is no memory.
    bool Create(const d2aBoundingBox& area, double pitch);
    bool IsValid() const { return m_valid; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetMinX() const { return m_minX; }
    int GetMinY() const { return m_minY; }
    double GetPitch() const { return m_pitch; }

    // The nearest node of a world point (halves up); false when it lies
    // outside the grid.
    bool NodeOf(double x, double y, int& column, int& row) const;
    wxPoint2DDouble NodePosition(int column, int row) const;

    // Objects take the nodes from three quarters of a step inside their box's
    // sides outwards (rounded to nodes). A pin on the outline stays
    // reachable: a target counts before its occupation is asked, and a
    // start ignores it.
    void OccupyBox(const d2aBoundingBox& box, int delta);
    // Axis-parallel segments between the points take their nodes in their
    // own direction; slanted ones are left out.
    void OccupyPath(const std::vector<wxPoint2DDouble>& points, int delta);
    // Sets flag on every direction of the nodes of the path's segments.
    void MarkPath(const std::vector<wxPoint2DDouble>& points, std::uint16_t flag);
    void MarkNode(int column, int row, std::uint16_t flag);
    bool IsHorizontalOccupied(int column, int row) const;
    bool IsVerticalOccupied(int column, int row) const;

    // Forgets the previous search.
    void NewSearch();
    // Cheapest-first search from the node to a node with a target flag;
    // false when none can be reached.
    bool Search(int column, int row, Node& found);
    // The nodes at which the found route turns, from the found node back
    // to the start node (always the last), marking the route. lastDirection
    // is the direction of a segment already put after the found node, or
    // -1.
    std::vector<Node> TraceBack(const Node& found, int lastDirection);
    RoutePoint GetRoutePoint(int column, int row, int direction) const;

private:
    struct FreeDeleter {
        void operator()(void* memory) const { std::free(memory); }
    };
    // State bits of one node and direction.
    enum : std::uint8_t { StateClosed = 0x1, StateResult = 0x2, StateQueued = 0x4, PrevShift = 4 };

    bool Allocate(std::size_t nodes);
    bool InRange(int column, int row) const;
    std::size_t Index(int column, int row) const
    {
        return std::size_t(column) + std::size_t(row) * (m_width + 1);
    }
    // Makes the node's search state that of the current search.
    void Fresh(std::size_t index)
    {
        NodeData& node = m_nodes[index];
        if (node.stamp == m_search)
            return;
        node.stamp = m_search;
        node.flags = 0;
        for (int i = 0; i < 4; ++i) {
            node.state[i] = 0;
            node.cost[i] = 0;
        }
    }
    void AddBorderPoint(d2aRouteQueue& queue, const d2aRouteQueue::BorderPoint& e, const NodeData& here,
                        int column, int row, int direction);
    bool Current(std::size_t index) const { return m_nodes[index].stamp == m_search; }
    // Calls fn(vertical, fixed, low, high) for an axis-parallel segment, in
    // grid units relative to the grid's corner.
    template <typename Fn> void ForSegments(const std::vector<wxPoint2DDouble>& points, Fn fn) const;

    bool m_valid = false;
    int m_width = 0;
    int m_height = 0;
    int m_minX = 0;
    int m_minY = 0;
    double m_pitch = 1;
    double m_scale = 1;
    std::uint32_t m_search = 1;
    std::unique_ptr<NodeData[], FreeDeleter> m_nodes;
};
