// The edges of polygons and polylines as separate line objects.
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

d2aCanvasObjectList* d2aPolygonL::EdgeLines(bool transform, bool closed) const
{
    auto* list = new d2aCanvasObjectList();
    if (m_segments->size() < (closed ? 1u : 2u))
        return list;
    const d2aAffineMatrix matrix = transform ? m_lworld : d2aAffineMatrix();
    wxPoint2DDouble previous;
    matrix.TransformPoint((closed ? m_segments->back() : m_segments->front())->GetPoint(), previous);
    bool first = true;
    for (const d2aLineSegmentPtr& seg : *m_segments) {
        wxPoint2DDouble point;
        matrix.TransformPoint(seg->GetPoint(), point);
        // An open outline has no edge into its first vertex.
        const bool edge = closed || !first;
        first = false;
        // An arc edge becomes an arc object; the arc shape is not part of
        // this library yet, so such edges are left out.
        if (edge && !seg->GetArc()) {
            auto* line = new d2aSLine(previous.m_x, previous.m_y, point.m_x, point.m_y, 0);
            line->SetStroke(GetStroke());
            line->SetFill(GetFill());
            line->SetLayer(GetLayer());
            line->SetContourWidth(m_contourwidth);
            line->SetRoot(GetRoot(), false);
            list->push_back(line);
        }
        previous = point;
    }
    return list;
}
