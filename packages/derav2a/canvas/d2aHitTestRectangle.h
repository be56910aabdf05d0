// Classifies a point against an axis-parallel rectangle with a margin: no
// hit, the border (which edge or corner, from which side) or the inside.
// Every rectangle-like object under the cursor goes through this, so it is
// four comparisons and a table lookup, with nothing allocated.
#pragma once

#include <derav2a/artbase/d2aVertexList.h>

// The corners (xa, ya) and (xb, yb) may be given in either order; the margin
// must not be negative. Edges are indexed 0 at min x, 1 at max x, 2 at min y,
// 3 at max y; corners 0 (min, min), 1 (max, min), 2 (min, max), 3 (max, max).
d2aHitResult HitTestRectangle(double x, double y, double xa, double ya, double xb, double yb, double margin);
