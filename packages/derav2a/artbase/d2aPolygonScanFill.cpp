/*
 * Fills a polygon row by row under the non-zero winding rule and hands each visible span to a sink
 * as a plain fill, one colour or single pixels. Fill prepares bounds and gradient, collects the
 * vertices where the outline turns from falling to rising y, then goes down the rows. On a row,
 * edges already in m_aet are moved on first, new ones enter from m_criticalPoints, and the table
 * is sorted by x before spans are drawn between neighbours. The points are borrowed, so the
 * caller's array must stay unchanged until Fill returns.
 */
#include <derav2a/artbase/d2aPolygonScanFill.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// Truncates toward zero like a plain cast, but a coordinate far outside
// any device stays a far integer instead of being undefined.
int32_t Truncate(double v)
{
    // Half the int32 range, so 5e9 becomes 1073741823 and a row counter started there can still be
    // incremented without overflow.
    constexpr double limit = std::numeric_limits<int32_t>::max() / 2;
    return static_cast<int32_t>(std::clamp(v, -limit, limit));
}

// The gradient's two colours as plain numbers, read once per span rather
// than once per pixel.
struct Channels {
    explicit Channels(const d2aScanGradient& g)
        : r1(g.m_colour1.Red()), g1(g.m_colour1.Green()), b1(g.m_colour1.Blue()), r2(g.m_colour2.Red()),
          g2(g.m_colour2.Green()), b2(g.m_colour2.Blue())
    {
    }
    void At(double t, unsigned char& r, unsigned char& g, unsigned char& b) const
    {
        // The fraction is dropped: from 10 to 20 at t = 0.25 gives 12.5, stored as 12. With t
        // between 0 and 1 the result stays between the two channel values, so the mask changes
        // nothing.
        auto channel = [t](int a, int z) { return static_cast<unsigned char>(int(t * (z - a) + a) & 0xFF); };
        r = channel(r1, r2);
        g = channel(g1, g2);
        b = channel(b1, b2);
    }
    int r1, g1, b1, r2, g2, b2;
};

} // namespace

// Needs at least one point, because the bounds start from points[0] and the centre divides by
// count. The gradient is copied before its ends are adjusted, so the caller's stays as it was.
void d2aPolygonScanFill::Prepare(const wxPoint2DDouble* points, int count, const d2aScanGradient& gradient)
{
    m_points = points;
    m_count = count;
    m_gradient = gradient;
    m_fillMinX = m_fillMaxX = points[0].m_x;
    m_fillMinY = m_fillMaxY = points[0].m_y;
    double sumX = 0, sumY = 0;
    for (int i = 0; i < count; ++i) {
        m_fillMinX = std::min(m_fillMinX, points[i].m_x);
        m_fillMaxX = std::max(m_fillMaxX, points[i].m_x);
        m_fillMinY = std::min(m_fillMinY, points[i].m_y);
        m_fillMaxY = std::max(m_fillMaxY, points[i].m_y);
        sumX += points[i].m_x;
        sumY += points[i].m_y;
    }
    const double centreX = sumX / count;
    const double centreY = sumY / count;
    d2aScanGradient& g = m_gradient;
    const bool coincide = g.m_startX == g.m_endX && g.m_startY == g.m_endY;
    if (g.m_kind == d2aScanGradient::LINEAR) {
        // Without a direction the gradient runs down over the polygon.
        if (coincide) {
            g.m_startX = g.m_endX = centreX;
            g.m_startY = m_fillMinY;
            g.m_endY = m_fillMaxY;
            // A flat polygon would leave both ends equal again; moving one sideways keeps
            // m_gradientLength above zero, which LinearT divides by.
            if (m_fillMinY == m_fillMaxY)
                g.m_endX = g.m_startX + 100;
        }
        m_gradientLength = std::hypot(g.m_startX - g.m_endX, g.m_startY - g.m_endY);
    } else if (g.m_kind == d2aScanGradient::RADIAL && coincide) {
        g.m_startX = centreX;
        g.m_startY = centreY;
        g.m_endX = centreX;
        g.m_endY = m_fillMaxY;
        if (centreY == m_fillMaxY)
            g.m_endX = g.m_startX + 10;
    }
}

// Keeps the list in ascending y, equal rows in order of arrival, because AddEdges looks only at
// the front to decide whether anything starts yet.
void d2aPolygonScanFill::InsertCriticalPoint(int32_t index)
{
    // A minimum found by both passes enters once.
    if (std::find(m_criticalPoints.begin(), m_criticalPoints.end(), index) != m_criticalPoints.end())
        return;
    const double y = m_points[index].m_y;
    auto at = std::find_if(m_criticalPoints.begin(), m_criticalPoints.end(),
                           [&](int32_t i) { return m_points[i].m_y > y; });
    m_criticalPoints.insert(at, index);
}

// Finds the local minima of y. On a level bottom the last vertex is taken: y values 5, 2, 2, 7
// give index 2, and Walk later crosses the level piece in the other direction. With 2, 7, 5 the
// descent runs over the array's end, so index 0 is found only in the second pass.
void d2aPolygonScanFill::CollectCriticalPoints()
{
    bool descending = false;
    for (int32_t pass = 0; pass < 2; ++pass) {
        for (int32_t i = 0; i < m_count; ++i) {
            const double y = m_points[i].m_y;
            const double next = m_points[Wrap(i + 1)].m_y;
            if (y > next)
                descending = true;
            else if (y < next && descending) {
                InsertCriticalPoint(i);
                descending = false;
                // The second pass only finishes a descent across the end.
                if (pass == 1)
                    return;
            }
        }
        if (!descending)
            return;
    }
}

// Moves c along the outline in direction d until the edge from c to its neighbour reaches row y.
// False means the chain turned back to smaller y before that row, so it has no crossing left; c
// may have moved by then. An edge that ends exactly on the row still counts, unless it is level.
bool d2aPolygonScanFill::Walk(int32_t& c, int32_t d, int y) const
{
    int32_t e = Wrap(c + d);
    // A level piece that lies on the row is walked past too: it has no
    // crossing of its own, and stopping there would leave the row empty.
    auto passed = [&](int32_t from, int32_t to) {
        return y > m_points[to].m_y || (y == m_points[to].m_y && m_points[to].m_y == m_points[from].m_y);
    };
    // The step limit ends the walk on an outline with no turn to stop at, such as one whose points
    // all share one y.
    for (int32_t steps = 0; steps < m_count && passed(c, e); ++steps) {
        if (m_points[e].m_y < m_points[c].m_y)
            return false;
        c = e;
        e = Wrap(e + d);
    }
    return true;
}

// Stores the line so that x = -m_b - m_a * y. From start (4, 0) to far (10, 12), m_a is -0.5 and
// m_b is -4, so row 6 gives x = 7. A level edge would divide by zero and is flagged instead; SetX
// then takes the start vertex's x.
void d2aPolygonScanFill::SetSegment(d2aAETEntry& edge, int32_t far, int32_t start) const
{
    const wxPoint2DDouble& a = m_points[far];
    const wxPoint2DDouble& b = m_points[start];
    edge.m_startVertex = start;
    edge.m_horizontal = a.m_y == b.m_y;
    if (edge.m_horizontal) {
        edge.m_a = edge.m_b = 0;
        return;
    }
    edge.m_a = (a.m_x - b.m_x) / (b.m_y - a.m_y);
    edge.m_b = (a.m_y * b.m_x - a.m_x * b.m_y) / (b.m_y - a.m_y);
}

void d2aPolygonScanFill::SetX(d2aAETEntry& edge, int y) const
{
    edge.m_x =
        edge.m_horizontal ? Truncate(m_points[edge.m_startVertex].m_x) : Truncate(-edge.m_b - edge.m_a * y);
}

// Each x is computed afresh from the line equation, not stepped from the row above, so rounding
// does not build up. Erasing moves the next edge into slot i, hence no increment there.
void d2aPolygonScanFill::UpdateEdges(int y)
{
    for (size_t i = 0; i < m_aet.size();) {
        d2aAETEntry& edge = m_aet[i];
        int32_t c = edge.m_startVertex;
        if (!Walk(c, edge.m_direction, y)) {
            m_aet.erase(m_aet.begin() + i);
            continue;
        }
        if (c != edge.m_startVertex)
            SetSegment(edge, Wrap(c + edge.m_direction), c);
        SetX(edge, y);
        ++i;
    }
}

// Each minimum opens two chains, one per direction along the outline. If the clip starts below the
// minimum, Walk first carries the chain down to this row, and a chain that ended above it is
// skipped. Runs after UpdateEdges, so that the new x is compared with positions of the same row.
void d2aPolygonScanFill::AddEdges(int y)
{
    while (!m_criticalPoints.empty() && m_points[m_criticalPoints.front()].m_y <= y) {
        for (int32_t d : {-1, +1}) {
            int32_t c = m_criticalPoints.front();
            if (!Walk(c, d, y))
                continue;
            d2aAETEntry edge;
            edge.m_direction = d;
            SetSegment(edge, Wrap(c + d), c);
            SetX(edge, y);
            auto at = std::find_if(m_aet.begin(), m_aet.end(),
                                   [&](const d2aAETEntry& e) { return e.m_x > edge.m_x; });
            m_aet.insert(at, edge);
        }
        m_criticalPoints.erase(m_criticalPoints.begin());
    }
}

// Projects the point onto the gradient's direction. From (0, 0) to (30, 40) the length is 50; the
// point (30, 0) lies 900 / 50 = 18 along it, so t is 0.36.
double d2aPolygonScanFill::LinearT(double x, double y) const
{
    // The position along the gradient, the colours held before the start
    // and after the stop.
    const d2aScanGradient& g = m_gradient;
    const double dx = g.m_endX - g.m_startX;
    const double dy = g.m_endY - g.m_startY;
    const double along = ((x - g.m_startX) * dx + (y - g.m_startY) * dy) / m_gradientLength;
    return std::clamp(along, 0.0, m_gradientLength) / m_gradientLength;
}

void d2aPolygonScanFill::Colour(double t, unsigned char& r, unsigned char& g, unsigned char& b) const
{
    const wxColour& c1 = m_gradient.m_colour1;
    const wxColour& c2 = m_gradient.m_colour2;
    auto channel = [t](int a, int z) { return static_cast<unsigned char>(int(t * (z - a) + a) & 0xFF); };
    r = channel(c1.Red(), c2.Red());
    g = channel(c1.Green(), c2.Green());
    b = channel(c1.Blue(), c2.Blue());
}

void d2aPolygonScanFill::DrawSpan(int left, int y, int right, d2aScanlineSink& sink) const
{
    unsigned char r, g, b;
    const d2aScanGradient& grad = m_gradient;
    const Channels colours(grad);
    switch (grad.m_kind) {
    case d2aScanGradient::LINEAR:
        if (grad.m_startX == grad.m_endX) {
            // Colour changes from row to row only. It follows the gradient's
            // own ends like every other linear gradient; only ends without a
            // direction were spread over the polygon (Prepare).
            Colour(LinearT(left, y), r, g, b);
            sink.ColourSpan(left, y, right, r, g, b);
            return;
        }
        // Pixels left .. right - 1, the pixels a span's device line covers
        // (it leaves out its end pixel), so gradient and solid fills of one
        // polygon are equally wide.
        for (int x = left; x < right; ++x) {
            colours.At(LinearT(x, y), r, g, b);
            sink.Pixel(x, y, r, g, b);
        }
        return;
    case d2aScanGradient::RADIAL:
        for (int x = left; x < right; ++x) {
            const double dx = x - grad.m_startX, dy = y - grad.m_startY;
            const double d = std::sqrt(dx * dx + dy * dy);
            // Radius zero is tested first to avoid the division and gives the first colour
            // throughout. With radius 20, distance 15 gives 0.75 and distance 25 gives 1, the
            // second colour.
            const double t = grad.m_radius == 0 ? 0.0 : grad.m_radius < d ? 1.0 : d / grad.m_radius;
            colours.At(t, r, g, b);
            sink.Pixel(x, y, r, g, b);
        }
        return;
    case d2aScanGradient::NONE:
        sink.FillSpan(left, y, right);
        return;
    }
}

void d2aPolygonScanFill::DrawSpans(int y, const wxRect& clip, d2aScanlineSink& sink) const
{
    int winding = 0;
    // Writing i + 1 < size keeps an empty table from underflowing the unsigned size; the last edge
    // only closes a span.
    for (size_t i = 0; i + 1 < m_aet.size(); ++i) {
        // Directions are -1 or +1, so the sum is zero outside the outline. Four edges -1, -1, +1,
        // +1 give -1, -2, -1, and all three gaps are filled, overlap included.
        winding += m_aet[i].m_direction;
        if (winding == 0)
            continue;
        // Edges at 3 and 8 with a clip starting at 5 give pixels 5, 6 and 7; the right end is left
        // out, so adjoining spans do not overlap.
        const int left = std::max(int(m_aet[i].m_x), clip.x);
        const int right = std::min(clip.x + clip.width, int(m_aet[i + 1].m_x));
        if (left < right)
            DrawSpan(left, y, right, sink);
    }
}

void d2aPolygonScanFill::Fill(const wxPoint2DDouble* points, int count, const wxRect& clip,
                              const d2aScanGradient& gradient, d2aScanlineSink& sink)
{
    if (count < 3)
        return;
    Prepare(points, count, gradient);
    CollectCriticalPoints();
    // For y from 2.7 to 6.4 the rows are 2 to 5. Row 2 stays empty, since AddEdges admits a
    // minimum only once the row has reached it.
    const int first = Truncate(std::max(m_fillMinY, double(clip.y)));
    const int last = Truncate(std::min(m_fillMaxY, double(clip.y) + clip.height));
    for (int y = first; y < last; ++y) {
        UpdateEdges(y);
        AddEdges(y);
        // Edges of a self-crossing outline can swap places between rows, and DrawSpans needs them
        // from left to right.
        std::stable_sort(m_aet.begin(), m_aet.end(),
                         [](const d2aAETEntry& a, const d2aAETEntry& b) { return a.m_x < b.m_x; });
        DrawSpans(y, clip, sink);
    }
    // A clip that ends above the polygon's lower end can leave entries in both lists, and their
    // indices would be wrong for the next polygon.
    m_criticalPoints.clear();
    m_aet.clear();
}
