/*
 * Tests the cost-ordered queue of the route search and the grid that the search runs on. A grid is
 * created from an area and a pitch, boxes and paths are entered as occupied, and a target node is
 * marked; Search then finds the cheapest way from a start node and TraceBack lists its turning
 * points from the target to the start. NewSearch clears the marks and costs of the last search but
 * keeps the occupation, so targets have to be marked after it. World coordinates are divided by
 * the pitch to get nodes.
 */
#include "TestSupport.h"

#include <derav2a/canvas/d2aRouteGrid.h>
#include <derav2a/canvas/d2aRouteQueue.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

using G = d2aRouteGrid;

// A grid of pitch 4 whose node (0, 0) lies at the world origin.
G Grid(int cells = 20, double pitch = 4)
{
    // 20 cells give nodes 0 to 20 on each axis. The check is an EXPECT because the fatal ASSERT
    // cannot be used in a function that returns a value.
    G grid;
    EXPECT_TRUE(grid.Create(d2aBoundingBox(0, 0, cells * pitch, cells * pitch), pitch));
    grid.NewSearch();
    return grid;
}

// Drops the direction of the nodes, so that a route can be compared with a plain list of column
// and row pairs.
std::vector<std::vector<int>> RouteGridCorners(const std::vector<G::Node>& nodes)
{
    std::vector<std::vector<int>> corners;
    for (const G::Node& node : nodes)
        corners.push_back({node.column, node.row});
    return corners;
}

// Nodes between the turning points, inclusive.
std::vector<std::vector<int>> RouteGridWalk(const std::vector<G::Node>& corners)
{
    std::vector<std::vector<int>> nodes;
    // Writing i + 1 < size() keeps an empty list from wrapping round, as size() - 1 would.
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        int c = corners[i].column, r = corners[i].row;
        const int c1 = corners[i + 1].column, r1 = corners[i + 1].row;
        while (c != c1 || r != r1) {
            nodes.push_back({c, r});
            // The difference of the two comparisons is the sign of the way left: +1, -1, or 0 once
            // the column is reached. The walk stops short of each leg's end, since the next leg
            // begins with that node.
            c += (c1 > c) - (c1 < c);
            r += (r1 > r) - (r1 < r);
        }
    }
    // The end of the last leg has no leg after it and is added here.
    if (!corners.empty())
        nodes.push_back({corners.back().column, corners.back().row});
    return nodes;
}

std::vector<wxPoint2DDouble> GridLine(std::initializer_list<wxPoint2DDouble> points)
{
    return points;
}

} // namespace

TEST(RouteQueue, CheapestFirstLastAddedFirstAmongEqual)
{
    d2aRouteQueue queue;
    // Added as a search adds them: never below the cheapest one held.
    const int costs[] = {3, 3, 5, 7, 3};
    for (int i = 0; i < 5; ++i)
        queue.Add({costs[i], std::uint8_t(i), 0, 0, 0});
    std::vector<int> order;
    while (!queue.IsEmpty()) {
        // The direction field carries the index of insertion, so the order of equal costs can be
        // seen.
        order.push_back(queue.GetBest()->direction);
        queue.RmvBest();
    }
    // The points of cost 3 were added as 0, 1 and 4 and come out as 4, 1, 0; then follow cost 5
    // (index 2) and cost 7 (index 3).
    EXPECT_EQ(order, (std::vector<int>{4, 1, 0, 2, 3}));

    pelkotest::ExpectAsserts asserts;
    EXPECT_EQ(queue.GetBest(), nullptr);
    queue.RmvBest();
    EXPECT_TRUE(asserts.Saw("m_costring[ m_mincostindex ]"));
}

TEST(RouteQueue, CostsWrapRoundTheRingAndElementsAreReused)
{
    d2aRouteQueue queue;
    // A search whose costs pass 1024 several times.
    int cost = 0;
    queue.Add({0, 0, 0, 0, 0});
    // The steps rise from 1 to 23 again and again, so the cost ends at 35935, about 35 times round
    // 1024. One point is live at a time.
    for (int step = 0; step < 3000; ++step) {
        ASSERT_EQ(queue.GetBest()->cost, cost);
        queue.RmvBest();
        cost += 1 + step % 23;
        queue.Add({cost, 0, 0, 0, 0});
    }
    EXPECT_EQ(queue.GetBlockCount(), 1);
    // More live points than a block holds take further blocks.
    for (int i = 0; i < 2500; ++i)
        queue.Add({cost + 1 + i % 20, 0, 0, 0, 0});
    // One point is left from the loop above, so 2501 are live here.
    EXPECT_EQ(queue.GetBlockCount(), 3);
}

TEST(RouteGrid, SizeAndBudget)
{
    struct Case {
        const char* what;
        d2aBoundingBox area;
        double pitch;
        bool valid;
        int width, height, minX, minY;
    };
    // Minimum nodes are rounded down and the far side up: -150 to 1020 at pitch 100 becomes -2 to
    // 11, a width of 13. A side may have 10000 cells but not 10001. The grid of 5000 x 5000 cells
    // keeps to that limit and is refused for its total size. The zeros of refused cases are not
    // compared.
    const Case cases[] = {
        {"framework pitch", d2aBoundingBox(0, 0, 100, 60), 4, true, 25, 15, 0, 0},
        {"application pitch", d2aBoundingBox(-150, -20, 1020, 480), 100, true, 13, 6, -2, -1},
        {"10000 cells", d2aBoundingBox(0, 0, 40000, 8), 4, true, 10000, 2, 0, 0},
        {"10001 cells", d2aBoundingBox(0, 0, 40004, 8), 4, false, 0, 0, 0, 0},
        {"3000 x 3000 cells", d2aBoundingBox(0, 0, 300000, 300000), 100, true, 3000, 3000, 0, 0},
        {"over the byte budget", d2aBoundingBox(0, 0, 500000, 500000), 100, false, 0, 0, 0, 0},
        {"far away", d2aBoundingBox(1e300, 0, 1e300, 8), 4, false, 0, 0, 0, 0},
        {"no pitch", d2aBoundingBox(0, 0, 8, 8), 0, false, 0, 0, 0, 0},
        {"no area", d2aBoundingBox(), 4, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        G grid;
        EXPECT_EQ(grid.Create(c.area, c.pitch), c.valid) << c.what;
        EXPECT_EQ(grid.IsValid(), c.valid) << c.what;
        if (!c.valid)
            continue;
        EXPECT_EQ(grid.GetWidth(), c.width) << c.what;
        EXPECT_EQ(grid.GetHeight(), c.height) << c.what;
        EXPECT_EQ(grid.GetMinX(), c.minX) << c.what;
        EXPECT_EQ(grid.GetMinY(), c.minY) << c.what;
    }
    // With at most 32 bytes per node, the 3001 x 3001 nodes of the largest accepted case take no
    // more than about 288 million bytes.
    EXPECT_LE(G::BytesPerNode, 32u);
}

TEST(RouteGrid, PointsRoundToTheNearestNode)
{
    G grid;
    ASSERT_TRUE(grid.Create(d2aBoundingBox(-8, -8, 40, 40), 4));
    struct Case {
        double x, y;
        bool inside;
        int column, row;
    };
    // The grid starts at node -2, so a column is round(x / 4) + 2: 2 gives 0.5, rounded up to 1,
    // and column 3; 1.9 gives 0.475 and column 2. The point -10.1 rounds to node -3, one before
    // the first, and 42 to node 11, one past the last.
    const Case cases[] = {
        {0, 0, true, 2, 2},      {2, 2, true, 3, 3},   {1.9, 6.1, true, 2, 4}, {-8, 40, true, 0, 12},
        {-10.1, 0, false, 0, 0}, {0, 42, false, 0, 0}, {NAN, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        int column = -1, row = -1;
        EXPECT_EQ(grid.NodeOf(c.x, c.y, column, row), c.inside) << c.x << "," << c.y;
        if (c.inside) {
            EXPECT_EQ(column, c.column) << c.x;
            EXPECT_EQ(row, c.row) << c.y;
        }
    }
    EXPECT_EQ(grid.NodePosition(2, 4), wxPoint2DDouble(0, 8));
}

TEST(RouteGrid, OccupationOfBoxesAndPaths)
{
    G grid = Grid();
    // Three quarters of a step in from each side, rounded out to nodes.
    grid.OccupyBox(d2aBoundingBox(10, 10, 30, 20), 1);
    for (int c = 0; c <= 20; ++c)
        for (int r = 0; r <= 20; ++r) {
            // At pitch 4 the inset is 3: x runs from 13 to 27, or 3.25 to 6.75 steps, which gives
            // columns 3 to 7; y runs from 13 to 17 and gives rows 3 to 5.
            const bool inside = c >= 3 && c <= 7 && r >= 3 && r <= 5;
            EXPECT_EQ(grid.IsHorizontalOccupied(c, r), inside) << c << "," << r;
            EXPECT_EQ(grid.IsVerticalOccupied(c, r), inside) << c << "," << r;
        }
    // Entering the same box with -1 takes back what +1 added.
    grid.OccupyBox(d2aBoundingBox(10, 10, 30, 20), -1);
    EXPECT_FALSE(grid.IsVerticalOccupied(5, 4));

    // A vertical, a horizontal and a slanted segment.
    grid.OccupyPath(GridLine({{40, 8}, {40, 20}, {60, 20}, {70, 30}}), 1);
    // The first leg covers column 10, rows 2 to 5, both ends included. A leg occupies its own
    // direction only, so that other routes can still cross it; the slanted leg occupies nothing.
    EXPECT_TRUE(grid.IsVerticalOccupied(10, 2));
    EXPECT_TRUE(grid.IsVerticalOccupied(10, 5));
    EXPECT_FALSE(grid.IsHorizontalOccupied(10, 3));
    EXPECT_TRUE(grid.IsHorizontalOccupied(12, 5));
    EXPECT_FALSE(grid.IsVerticalOccupied(12, 5));
    EXPECT_FALSE(grid.IsHorizontalOccupied(16, 6));
    EXPECT_FALSE(grid.IsVerticalOccupied(17, 7));
}

TEST(RouteGrid, CountersSaturateInsteadOfWrapping)
{
    G grid = Grid(2);
    const d2aBoundingBox box(-4, -4, 12, 12);
    // 32768 is one more than a signed 16-bit counter can hold. The box reaches past the grid on
    // all sides, and the part beyond it is cut off.
    for (int i = 0; i < 32768; ++i)
        grid.OccupyBox(box, 1);
    EXPECT_TRUE(grid.IsVerticalOccupied(1, 1));
    grid.OccupyBox(box, -1);
    EXPECT_TRUE(grid.IsHorizontalOccupied(1, 1));
}

TEST(RouteGrid, AccessorsCheckTheirRange)
{
    G grid = Grid(4);
    pelkotest::ExpectAsserts asserts;
    // Four cells have columns 0 to 4 and the directions run from 0 to 3, so 5 and 4 are the first
    // values out of range. Each call breaks one limit, which makes three asserts in all.
    grid.GetRoutePoint(5, 0, 0);
    EXPECT_TRUE(asserts.Saw("nextx >= 0 && nextx <= m_width"));
    grid.IsVerticalOccupied(0, -1);
    EXPECT_TRUE(asserts.Saw("nexty >= 0 && nexty <= m_height"));
    grid.GetRoutePoint(0, 0, 4);
    EXPECT_TRUE(asserts.Saw("prevdir >= dir_min && prevdir <= dir_max"));
    EXPECT_EQ(asserts.Count(), 3u);
}

TEST(RouteGrid, StartOnTheTarget)
{
    G grid = Grid();
    grid.MarkNode(4, 4, G::FlagTarget);
    G::Node found;
    ASSERT_TRUE(grid.Search(4, 4, found));
    // The start direction taken first is -y.
    EXPECT_EQ(found.direction, G::MinusY);
    const G::RoutePoint point = grid.GetRoutePoint(4, 4, G::MinusY);
    // No step is taken: the cost stays 0 and the trace is the single node.
    EXPECT_EQ(point.cost, 0);
    EXPECT_EQ(point.prevDirection, G::Start);
    EXPECT_EQ(RouteGridCorners(grid.TraceBack(found, -1)), (std::vector<std::vector<int>>{{4, 4}}));
}

TEST(RouteGrid, StraightAndBentRoutesWithTheirCosts)
{
    G grid = Grid();
    grid.MarkNode(9, 2, G::FlagTarget);
    G::Node found;
    ASSERT_TRUE(grid.Search(2, 2, found));
    // Seven steps at 3 each, with no bend.
    EXPECT_EQ(grid.GetRoutePoint(9, 2, found.direction).cost, 7 * 3);
    EXPECT_EQ(RouteGridCorners(grid.TraceBack(found, -1)), (std::vector<std::vector<int>>{{9, 2}, {2, 2}}));
    // TraceBack marks the nodes of the route it follows, also those between the turning points.
    EXPECT_TRUE(grid.GetRoutePoint(5, 2, G::PlusX).flags & G::FlagResult);

    // One bend costs 10; steps on the previous path cost 1.
    grid.NewSearch();
    grid.MarkNode(6, 5, G::FlagTarget);
    ASSERT_TRUE(grid.Search(2, 2, found));
    // Four columns and three rows make 7 steps, and one bend adds 10: 31. Either corner would do,
    // so the number of turning points is checked and not their place.
    EXPECT_EQ(grid.GetRoutePoint(6, 5, found.direction).cost, 7 * 3 + 10);
    EXPECT_EQ(grid.TraceBack(found, -1).size(), 3u);

    grid.NewSearch();
    EXPECT_EQ(grid.GetRoutePoint(6, 5, found.direction).flags, 0);
    grid.MarkPath(GridLine({{8, 8}, {8, 20}, {24, 20}}), G::FlagOnPath);
    grid.MarkNode(6, 5, G::FlagTarget);
    ASSERT_TRUE(grid.Search(2, 2, found));
    // The old path runs through the nodes (2, 2), (2, 5) and (6, 5). Its bend is free too: the
    // cost is 7, not 17.
    EXPECT_EQ(grid.GetRoutePoint(6, 5, found.direction).cost, 7 * 1);
    EXPECT_EQ(RouteGridCorners(grid.TraceBack(found, -1)),
              (std::vector<std::vector<int>>{{6, 5}, {2, 5}, {2, 2}}));
}

TEST(RouteGrid, RoutesGoAroundObjectsAndCrossWiresButNeverRunAlongThem)
{
    G grid = Grid();
    // A wall from row 0 to row 14 between start and target.
    grid.OccupyBox(d2aBoundingBox(36, -10, 44, 56), 1);
    // Another wire across the way back, horizontal at row 16.
    grid.OccupyPath(GridLine({{0, 64}, {80, 64}}), 1);
    grid.MarkNode(14, 2, G::FlagTarget);
    G::Node found;
    ASSERT_TRUE(grid.Search(2, 2, found));
    const auto corners = grid.TraceBack(found, -1);
    int crossings = 0;
    for (const auto& node : RouteGridWalk(corners)) {
        const int c = node[0], r = node[1];
        EXPECT_FALSE(grid.IsVerticalOccupied(c, r) && grid.IsHorizontalOccupied(c, r)) << c << "," << r;
        // A node may be occupied in one direction, which is a crossing, but not in both, which is
        // the inside of an object.
        crossings += grid.IsHorizontalOccupied(c, r);
    }
    // Round the wall's lower end without touching the wire at row 16.
    EXPECT_EQ(crossings, 0);
    EXPECT_EQ(RouteGridCorners(corners), (std::vector<std::vector<int>>{{14, 2}, {14, 15}, {2, 15}, {2, 2}}));
    // 13 rows down, 12 columns across and 13 rows up at 3 each, plus two bends: 114 + 20 = 134.
    EXPECT_EQ(grid.GetRoutePoint(14, 2, found.direction).cost, (13 + 12 + 13) * 3 + 2 * 10);
}

TEST(RouteGrid, CrossingAWireCostsTen)
{
    G grid = Grid();
    // The wire fills column 6 over the full height, so there is no way round it.
    grid.OccupyPath(GridLine({{24, 0}, {24, 80}}), 1);
    grid.MarkNode(10, 4, G::FlagTarget);
    G::Node found;
    ASSERT_TRUE(grid.Search(2, 4, found));
    EXPECT_EQ(grid.GetRoutePoint(10, 4, found.direction).cost, 8 * 3 + 10);
    // The crossing adds 10 to the cost but no turning point.
    EXPECT_EQ(grid.TraceBack(found, -1).size(), 2u);
}

TEST(RouteGrid, EnclosedTargetHasNoRoute)
{
    G grid = Grid();
    // The box occupies nodes 5 to 15 on both axes, with the target in the middle; the occupation
    // outlasts the NewSearch below.
    grid.OccupyBox(d2aBoundingBox(20, 20, 60, 60), 1);
    grid.NewSearch();
    grid.MarkNode(10, 10, G::FlagTarget);
    G::Node found;
    EXPECT_FALSE(grid.Search(2, 2, found));
}
