// The cheapest-first search of the route grid and the way back from what it
// found. Steps along the previous path cost 1, other steps 3; a bend costs
// 10 unless it stays on the previous path, and so does stepping onto a node
// that something else occupies. A node is left only along axes on which it
// is free, so a route may cross another wire but never run along it.
#include <derav2a/canvas/d2aRouteGrid.h>
#include <derav2a/canvas/d2aRouteQueue.h>

#include <wx/debug.h>

namespace
{
constexpr int StepOnPath = 1;
constexpr int Step = 3;
constexpr int Bend = 10;
constexpr int Crossing = 10;

bool Horizontal(int direction)
{
    return direction == d2aRouteGrid::PlusX || direction == d2aRouteGrid::MinusX;
}
} // namespace

inline void d2aRouteGrid::AddBorderPoint(d2aRouteQueue& queue, const d2aRouteQueue::BorderPoint& e,
                                         const NodeData& here, int column, int row, int direction)
{
    // The callers step only to neighbours inside the grid.
    const std::size_t next = Index(column, row);
    Fresh(next);
    NodeData& there = m_nodes[next];
    std::uint8_t& queued = there.state[direction];
    if (queued & StateClosed)
        return;
    const bool onPath = (there.flags & FlagOnPath) != 0;
    int cost = e.cost + (onPath ? StepOnPath : Step);
    if (direction != e.direction && !(onPath && (here.flags & FlagOnPath)))
        cost += Bend;
    if (there.vertical > 0 || there.horizontal > 0)
        cost += Crossing;
    // A dearer point for a node and direction already queued cheaper could
    // only be taken after it: it is left out.
    if ((queued & StateQueued) && cost > there.cost[direction])
        return;
    queued |= StateQueued;
    there.cost[direction] = cost;
    queue.Add({cost, std::uint8_t(direction), e.direction, std::uint16_t(column), std::uint16_t(row)});
}

bool d2aRouteGrid::Search(int column, int row, Node& found)
{
    if (!m_valid || !InRange(column, row))
        return false;
    d2aRouteQueue queue;
    for (int direction = PlusX; direction <= MinusY; ++direction)
        queue.Add(
            {0, std::uint8_t(direction), std::uint8_t(Start), std::uint16_t(column), std::uint16_t(row)});

    while (!queue.IsEmpty()) {
        const d2aRouteQueue::BorderPoint e = *queue.GetBest();
        const std::size_t index = Index(e.column, e.row);
        Fresh(index);
        NodeData& here = m_nodes[index];
        std::uint8_t& state = here.state[e.direction];
        if (!(state & StateClosed)) {
            here.cost[e.direction] = e.cost;
            state = static_cast<std::uint8_t>(StateQueued | e.prevDirection << PrevShift);
            if (here.flags & TargetFlags) {
                found = {e.column, e.row, e.direction};
                return true;
            }
            const bool start = e.prevDirection == Start;
            const bool blocked = Horizontal(e.direction) ? here.horizontal > 0 : here.vertical > 0;
            if (start || !blocked) {
                state |= StateClosed;
                if (here.vertical <= 0 || start) {
                    if (e.row > 0 && e.direction != PlusY)
                        AddBorderPoint(queue, e, here, e.column, e.row - 1, MinusY);
                    if (e.row < m_height && e.direction != MinusY)
                        AddBorderPoint(queue, e, here, e.column, e.row + 1, PlusY);
                }
                if (here.horizontal <= 0 || start) {
                    if (e.column > 0 && e.direction != PlusX)
                        AddBorderPoint(queue, e, here, e.column - 1, e.row, MinusX);
                    if (e.column < m_width && e.direction != MinusX)
                        AddBorderPoint(queue, e, here, e.column + 1, e.row, PlusX);
                }
            }
        }
        queue.RmvBest();
    }
    return false;
}

std::vector<d2aRouteGrid::Node> d2aRouteGrid::TraceBack(const Node& found, int lastDirection)
{
    std::vector<Node> corners;
    if (!m_valid || !InRange(found.column, found.row))
        return corners;
    Node node = found;
    std::size_t index = Index(node.column, node.row);
    // A route visits every node and direction at most once; the bound only
    // guards against a state no search leaves.
    std::size_t steps = std::size_t(m_width + 1) * (m_height + 1) * 4;
    for (;;) {
        std::uint8_t& state = m_nodes[index].state[node.direction];
        state |= StateResult;
        const int previous = state >> PrevShift;
        if (previous == Start || previous > MinusY || steps-- == 0)
            break;
        if (node.direction != lastDirection) {
            corners.push_back(node);
            lastDirection = node.direction;
        }
        Node back{node.column, node.row, previous};
        switch (node.direction) {
        case PlusX:
            --back.column;
            break;
        case MinusX:
            ++back.column;
            break;
        case PlusY:
            --back.row;
            break;
        default:
            ++back.row;
            break;
        }
        if (!InRange(back.column, back.row) || !Current(Index(back.column, back.row)))
            break;
        node = back;
        index = Index(node.column, node.row);
    }
    corners.push_back(node);
    return corners;
}
