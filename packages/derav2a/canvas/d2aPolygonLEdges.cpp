// The edges of polygons and polylines as separate line objects.
#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aPolylineL.h>

#include <derav2a/canvas/d2aSLine.h>

d2aCanvasObjectList* d2aPolygonL::GetAsLinesArcs(bool transform) const
{
    return EdgeLines(transform, true);
}

d2aCanvasObjectList* d2aPolylineL::GetAsLinesArcs(bool transform) const
{
    return EdgeLines(transform, false);
}

// The caller gets a new list, empty rather than null when there are too few vertices. An edge
// belongs to the vertex it ends in: A, B, C gives C-A, A-B, B-C when closed and A-B, B-C when
// open.
d2aCanvasObjectList* d2aPolygonL::EdgeLines(bool transform, bool closed) const
{
    auto* list = new d2aCanvasObjectList();
    // Also guards back() and front() below, which need a vertex. A closed outline of one vertex
    // gives one edge from that vertex to itself.
    if (m_segments->size() < (closed ? 1u : 2u))
        return list;
    const d2aAffineMatrix matrix = transform ? m_lworld : d2aAffineMatrix();
    wxPoint2DDouble previous;
    // A closed outline starts from its last vertex, so the first pass of the loop makes the
    // closing edge.
    matrix.TransformPoint((closed ? m_segments->back() : m_segments->front())->GetPoint(), previous);
    bool first = true;
    for (const d2aLineSegmentPtr& seg : *m_segments) {
        wxPoint2DDouble point;
        matrix.TransformPoint(seg->GetPoint(), point);
        // An open outline has no edge into its first vertex.
        const bool edge = closed || !first;
        first = false;
        if (edge) {
            d2aCanvasObject* piece = nullptr;
            if (const auto* arc = dynamic_cast<const d2aArcSegment*>(seg.Get())) {
                // The open arc through the previous point, the arc's mid
                // point and the vertex.
                wxPoint2DDouble middle;
                matrix.TransformPoint(arc->GetMidPoint(), middle);
                auto* shape = new d2aArc();
                shape->SetFromThreePoints(previous, middle, point);
                shape->SetChord(true);
                piece = shape;
            } else {
                piece = new d2aSLine(previous.m_x, previous.m_y, point.m_x, point.m_y, 0);
            }
            piece->SetStroke(GetStroke());
            piece->SetFill(GetFill());
            piece->SetLayer(GetLayer());
            piece->SetContourWidth(m_contourwidth);
            piece->SetRoot(GetRoot(), false);
            list->push_back(piece);
        }
        // Kept already transformed, so each point goes through the matrix once as a vertex.
        previous = point;
    }
    return list;
}
