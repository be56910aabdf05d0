// The surface as other objects: one vector path of all its rings, a polygon
// or polyline per ring, and its matrix folded into every ring.
#include <derav2a/canvas/d2aSurface.h>

#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aShape.h>

#include <type_traits>

bool d2aSurface::EliminateMatrix()
{
    if (!m_lworld.IsIdentityFlagged())
        for (const d2aSmrtPtr<d2aVertexList>& hole : m_holes)
            FoldMatrixInto(*hole);
    return d2aPolygonL::EliminateMatrix();
}

d2aCanvasObjectList* d2aSurface::GetAsCanvasVpaths(bool transform) const
{
    d2aVpath* segments = m_segments->ConvertToVpath(true, d2aPATHSEG_END_CLOSED);
    if (!segments->empty()) {
        // Every hole is entered from the outer ring's last point and left
        // back to it, unstroked, so that no edge joins rings on paper.
        const d2aVpathSegment& ringEnd = *segments->Item(segments->size() - 1);
        const double backX = ringEnd.m_x, backY = ringEnd.m_y;
        for (const d2aSmrtPtr<d2aVertexList>& hole : m_holes) {
            if (hole->size() < 2)
                continue;
            segments->Item(segments->size() - 1)->SetClose(d2aPATHSEG_END_OPEN);
            const d2aLineSegment& first = *hole->front();
            segments->LineTo(first.m_x, first.m_y, false);
            // Hole arcs go straight to their end points.
            for (const d2aLineSegmentPtr& seg : *hole)
                segments->LineTo(seg->m_x, seg->m_y);
            segments->LineTo(first.m_x, first.m_y);
            segments->LineTo(backX, backY, false);
            segments->Item(segments->size() - 1)->SetClose(d2aPATHSEG_END_CLOSED);
        }
    }
    d2aCanvasObjectList* list = d2aShape::OutlineList(*this, segments, transform);
    list->front()->SetRoot(GetRoot(), false);
    return list;
}

template <class Ring>
d2aCanvasObjectList* d2aSurface::RingsAs(bool transform) const
{
    auto* list = new d2aCanvasObjectList();
    const auto add = [&](const d2aVertexList& ring, bool fold) {
        auto* shape = new Ring(new d2aVertexList(ring));
        // An open line has no closing edge: the ring's last edge is drawn
        // back to its first vertex.
        if constexpr (std::is_same_v<Ring, d2aPolylineL>)
            d2aShape::CloseRun(*shape->GetSegments());
        shape->SetStroke(GetStroke());
        shape->SetFill(GetFill());
        shape->SetLayer(GetLayer());
        shape->SetContourWidth(GetContourWidth());
        shape->SetRoot(GetRoot(), false);
        shape->SetTransformMatrix(m_lworld);
        if (fold)
            shape->EliminateMatrix();
        list->push_back(shape);
    };
    add(*m_segments, transform);
    for (const d2aSmrtPtr<d2aVertexList>& hole : m_holes)
        add(*hole, true);
    return list;
}

d2aCanvasObjectList* d2aSurface::GetAsPolygons(bool transform) const
{
    return RingsAs<d2aPolygonL>(transform);
}

d2aCanvasObjectList* d2aSurface::GetAsPolylines(bool transform) const
{
    return RingsAs<d2aPolylineL>(transform);
}
