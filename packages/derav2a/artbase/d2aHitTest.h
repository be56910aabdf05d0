// The polygon hit test of a vertex list for callers that must treat arcs as
// arcs: it also tells whether the list has any, found in the same walk, so
// that a list of straight edges is walked once.
#pragma once

#include <derav2a/artbase/d2aVertexList.h>

// As d2aVertexList::HitTestPolygon (arcs tested as straight edges);
// sawArcs tells whether any vertex, the first included, is an arc.
d2aHitResult d2aHitTestPolygonNotingArcs(const d2aVertexList& list, const wxPoint2DDouble& point,
                                         double margin, bool& sawArcs);
