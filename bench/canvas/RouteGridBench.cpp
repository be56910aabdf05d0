// The grid router against a plain breadth-first search over the same
// occupation, from the same start to the same target, in the same run. The
// grids have 100, 1,000 and 3,000 cells a side with square blocks over
// about a fifth of the area and 10 or 100 wires from the left side to the
// right. Goal: the router within 10 times the search at every size and
// count, and at most 32 bytes per grid node.
#include <derav2a/canvas/d2aRouteGrid.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

struct Field {
    int cells;
    d2aRouteGrid grid;
    std::vector<std::uint8_t> blocked;
    std::vector<std::uint32_t> visited;
    std::vector<std::uint32_t> queue;
    std::uint32_t search = 0;
    std::vector<std::pair<int, int>> rows; // start and target row of each wire

    Field(int size, int wires) : cells(size)
    {
        grid.Create(d2aBoundingBox(0, 0, size, size), 1.0);
        // Blocks of a tenth of the side, staggered, a fifth of the area.
        const double side = size / 10.0;
        const double period = side / std::sqrt(0.2);
        for (int j = 0; j * period < size; ++j)
            for (int i = 0;; ++i) {
                const double x = 3 + i * period + (j % 2 ? period / 2 : 0);
                const double y = j * period;
                if (x + side > size - 3)
                    break;
                grid.OccupyBox(d2aBoundingBox(x, y, x + side, std::min(y + side, double(size))), 1);
            }
        const std::size_t nodes = std::size_t(size + 1) * (size + 1);
        blocked.resize(nodes);
        visited.assign(nodes, 0);
        queue.resize(nodes);
        for (int r = 0; r <= size; ++r)
            for (int c = 0; c <= size; ++c)
                blocked[std::size_t(c) + std::size_t(r) * (size + 1)] =
                    grid.IsVerticalOccupied(c, r) && grid.IsHorizontalOccupied(c, r);
        for (int k = 0; k < wires; ++k) {
            // Each wire a little lower at its end, so that most cross a
            // block or two and none has to cross the others.
            const int a = int((k + 0.5) * size / wires);
            rows.emplace_back(a, std::min(size, a + size / (2 * wires)));
        }
    }

    // Breadth-first over the free nodes; visited marks are stamped with the
    // search number, so nothing is cleared between searches.
    int Bfs(int c0, int r0, int c1, int r1)
    {
        const int columns = cells + 1;
        ++search;
        std::size_t head = 0, tail = 0;
        const std::uint32_t start = std::uint32_t(c0 + r0 * columns);
        const std::uint32_t target = std::uint32_t(c1 + r1 * columns);
        visited[start] = search;
        queue[tail++] = start;
        while (head < tail) {
            const std::uint32_t n = queue[head++];
            if (n == target)
                return int(tail);
            const int c = int(n % columns), r = int(n / columns);
            auto visit = [&](int cc, int rr) {
                const std::uint32_t m = std::uint32_t(cc + rr * columns);
                if (visited[m] != search && !blocked[m]) {
                    visited[m] = search;
                    queue[tail++] = m;
                }
            };
            if (r > 0)
                visit(c, r - 1);
            if (r < cells)
                visit(c, r + 1);
            if (c > 0)
                visit(c - 1, r);
            if (c < cells)
                visit(c + 1, r);
        }
        return -1;
    }

    // Routes one wire and enters it into the grid, as rerouting does.
    std::vector<wxPoint2DDouble> Route(int r0, int r1)
    {
        std::vector<wxPoint2DDouble> points;
        grid.NewSearch();
        grid.MarkNode(cells, r1, d2aRouteGrid::FlagTarget);
        d2aRouteGrid::Node found;
        if (!grid.Search(0, r0, found))
            return points;
        for (const d2aRouteGrid::Node& node : grid.TraceBack(found, -1))
            points.push_back(grid.NodePosition(node.column, node.row));
        grid.OccupyPath(points, 1);
        return points;
    }
};

void BM_RouteWires(benchmark::State& state)
{
    const int size = int(state.range(0));
    const int wires = int(state.range(1));
    Field field(size, wires);
    double router = 0, bfs = 0;
    long long routed = 0;
    for (auto _ : state) {
        std::vector<std::vector<wxPoint2DDouble>> paths;
        for (const auto& [r0, r1] : field.rows) {
            const auto t0 = Clock::now();
            paths.push_back(field.Route(r0, r1));
            const auto t1 = Clock::now();
            benchmark::DoNotOptimize(field.Bfs(0, r0, size, r1));
            const auto t2 = Clock::now();
            router += std::chrono::duration<double>(t1 - t0).count();
            bfs += std::chrono::duration<double>(t2 - t1).count();
            routed += !paths.back().empty();
        }
        // The next round starts from the same occupation.
        for (const auto& path : paths)
            field.grid.OccupyPath(path, -1);
    }
    const double n = double(state.iterations()) * wires;
    state.counters["router_us_per_wire"] = router / n * 1e6;
    state.counters["bfs_us_per_wire"] = bfs / n * 1e6;
    state.counters["ratio"] = bfs > 0 ? router / bfs : 0;
    state.counters["routed"] = double(routed) / n;
    state.counters["bytes_per_node"] = double(d2aRouteGrid::BytesPerNode);
}
BENCHMARK(BM_RouteWires)
    ->Args({100, 10})
    ->Args({100, 100})
    ->Args({1000, 10})
    ->Args({1000, 100})
    ->Args({3000, 10})
    ->Args({3000, 100})
    ->Unit(benchmark::kMillisecond);

} // namespace
