// Classifies a point against an axis-parallel rectangle with a margin: no
// hit, the border (which edge or corner, from which side) or the inside.
// Every rectangle-like object under the cursor goes through this, so it is
// four comparisons and a table lookup, with nothing allocated, and inline so
// that a caller's loop does not pay for a call per object.
#pragma once

#include <derav2a/artbase/d2aVertexList.h>

#include <wx/debug.h>

#include <algorithm>

namespace d2aHitTestRectangleDetail
{

struct Row {
    int hit;
    int place;
    int index;
    // 1 on the border: the side then tells inside from outside.
    int border;
};

// Rows 0 to 15 are indexed by the border bits: 1 near min x, 2 near max x,
// 4 near min y, 8 near max y; row 0 is the inside, row 16 a miss. Where
// both opposite edges are near (a rectangle narrower than twice the
// margin), the edge at the maximum wins.
inline constexpr int S = d2aHitResult::HIT_STROKE;
inline constexpr Row rows[17] = {
    {d2aHitResult::HIT_FILL, d2aHitResult::PLACE_NONE, 0, 0},
    {S, d2aHitResult::PLACE_VERTICAL, 0, 1},
    {S, d2aHitResult::PLACE_VERTICAL, 1, 1},
    {S, d2aHitResult::PLACE_VERTICAL, 1, 1},
    {S, d2aHitResult::PLACE_HORIZONTAL, 2, 1},
    {S, d2aHitResult::PLACE_VERTEX, 0, 1},
    {S, d2aHitResult::PLACE_VERTEX, 1, 1},
    {S, d2aHitResult::PLACE_VERTEX, 1, 1},
    {S, d2aHitResult::PLACE_HORIZONTAL, 3, 1},
    {S, d2aHitResult::PLACE_VERTEX, 2, 1},
    {S, d2aHitResult::PLACE_VERTEX, 3, 1},
    {S, d2aHitResult::PLACE_VERTEX, 3, 1},
    {S, d2aHitResult::PLACE_HORIZONTAL, 2, 1},
    {S, d2aHitResult::PLACE_VERTEX, 0, 1},
    {S, d2aHitResult::PLACE_VERTEX, 1, 1},
    {S, d2aHitResult::PLACE_VERTEX, 1, 1},
    {d2aHitResult::HIT_NONE, d2aHitResult::PLACE_NONE, 0, 0},
};

} // namespace d2aHitTestRectangleDetail

// The corners (xa, ya) and (xb, yb) may be given in either order; the margin
// must not be negative. Edges are indexed 0 at min x, 1 at max x, 2 at min y,
// 3 at max y; corners 0 (min, min), 1 (max, min), 2 (min, max), 3 (max, max).
inline d2aHitResult HitTestRectangle(double x, double y, double xa, double ya, double xb, double yb,
                                     double margin)
{
    const double xmin = std::min(xa, xb);
    const double xmax = std::max(xa, xb);
    const double ymin = std::min(ya, yb);
    const double ymax = std::max(ya, yb);
    wxASSERT_MSG(margin >= 0, "margin >= 0");

    // Every test is made and the answer looked up: points under a moving
    // cursor fall any way, and branches on them would mostly be mispredicted.
    // A NaN coordinate fails every comparison and misses.
    const bool within = (x < xmax + margin) & (y < ymax + margin) & (x > xmin - margin) & (y > ymin - margin);
    const int bits = (x < xmin + margin) | (x > xmax - margin) << 1 | (y < ymin + margin) << 2 |
                     (y > ymax - margin) << 3;
    const bool inside = (xmin < x) & (x < xmax) & (ymin < y) & (y < ymax);
    const d2aHitTestRectangleDetail::Row& row = d2aHitTestRectangleDetail::rows[within ? bits : 16];
    d2aHitResult result;
    result.m_hit = row.hit;
    result.m_place = row.place;
    result.m_index = row.index;
    result.m_side = row.border * (inside ? d2aHitResult::SIDE_INSIDE : d2aHitResult::SIDE_OUTSIDE);
    return result;
}
