#include <derav2a/canvas/d2aHitTestRectangle.h>

#include <wx/debug.h>

#include <algorithm>

namespace
{

struct BorderRow {
    int place;
    int index;
};

// Indexed by the border bits: 1 near min x, 2 near max x, 4 near min y,
// 8 near max y. Where both opposite edges are near (a rectangle narrower
// than twice the margin), the edge at the maximum wins.
constexpr BorderRow borderRows[16] = {
    {d2aHitResult::PLACE_NONE, 0},       {d2aHitResult::PLACE_VERTICAL, 0},
    {d2aHitResult::PLACE_VERTICAL, 1},   {d2aHitResult::PLACE_VERTICAL, 1},
    {d2aHitResult::PLACE_HORIZONTAL, 2}, {d2aHitResult::PLACE_VERTEX, 0},
    {d2aHitResult::PLACE_VERTEX, 1},     {d2aHitResult::PLACE_VERTEX, 1},
    {d2aHitResult::PLACE_HORIZONTAL, 3}, {d2aHitResult::PLACE_VERTEX, 2},
    {d2aHitResult::PLACE_VERTEX, 3},     {d2aHitResult::PLACE_VERTEX, 3},
    {d2aHitResult::PLACE_HORIZONTAL, 2}, {d2aHitResult::PLACE_VERTEX, 0},
    {d2aHitResult::PLACE_VERTEX, 1},     {d2aHitResult::PLACE_VERTEX, 1},
};

} // namespace

d2aHitResult HitTestRectangle(double x, double y, double xa, double ya, double xb, double yb, double margin)
{
    const double xmin = std::min(xa, xb);
    const double xmax = std::max(xa, xb);
    const double ymin = std::min(ya, yb);
    const double ymax = std::max(ya, yb);
    wxASSERT_MSG(margin >= 0, "margin >= 0");

    d2aHitResult result;
    if (!(x < xmax + margin && y < ymax + margin && x > xmin - margin && y > ymin - margin))
        return result;

    const int bits = (x < xmin + margin ? 1 : 0) | (x > xmax - margin ? 2 : 0) | (y < ymin + margin ? 4 : 0) |
                     (y > ymax - margin ? 8 : 0);
    if (bits == 0) {
        result.m_hit = d2aHitResult::HIT_FILL;
        return result;
    }
    result.m_hit = d2aHitResult::HIT_STROKE;
    result.m_place = borderRows[bits].place;
    result.m_index = borderRows[bits].index;
    const bool inside = xmin < x && x < xmax && ymin < y && y < ymax;
    result.m_side = inside ? d2aHitResult::SIDE_INSIDE : d2aHitResult::SIDE_OUTSIDE;
    return result;
}
