// Drawing, boxes and the hit test of a polyline: the thin line or its band,
// the markers and edit overlay it shares with the polygon, and the begin
// and end objects placed at its ends.
#include <derav2a/canvas/d2aPolylineL.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aShape.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

// Band ends drawn as circles on every vertex.
constexpr int roundedPathType = 1;

} // namespace

// ------------------------------------------------------------------ drawing

void d2aPolylineL::DoRender(d2aIterC& ic, int clipparent)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    // Contour width 0 means a plain line drawn straight from the vertex list; any other width is
    // filled as a band. Half the width goes to the contour, since it is laid out to both sides of
    // the line.
    if (m_contourwidth == 0) {
        drawer->DrawLines(m_segments.Get(), m_spline);
    } else if (m_pathtype == roundedPathType) {
        RenderRoundedBand(ic);
    } else {
        const std::unique_ptr<d2aVertexList> band(
            m_segments->ConvertToContour(m_contourwidth / 2, m_pathtype, false));
        drawer->DrawPolygon(band.get(), m_spline, wxODDEVEN_RULE);
    }
    if (m_showVertexMarkers)
        DrawVertexMarkers(ic);
    if (GetEditingRender())
        DrawEditOverlay(ic);
    // The end objects are drawn last and so lie over the line, its markers and the edit overlay.
    if (GetBegin())
        RenderEndObject(ic, GetBegin(), GetBeginPlacement(), clipparent);
    if (GetEnd())
        RenderEndObject(ic, GetEnd(), GetEndPlacement(), clipparent);
}

// A circle on every vertex and a quadrangle along every edge: round joints
// and ends without the cost of a contour.
void d2aPolylineL::RenderRoundedBand(d2aIterC& ic)
{
    // The loop and the final circle both need at least one vertex: std::next(begin) and back() are
    // undefined on an empty list.
    if (m_segments->empty())
        return;
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    const double half = m_contourwidth / 2;
    // ConvertToLines replaces arcs in place, so it works on a copy and the polyline keeps its
    // arcs.
    d2aVertexList lines(*m_segments);
    lines.ConvertToLines(d2aShape::ArcAberration(*this));
    d2aVertexArray quad;
    for (auto it = lines.begin(); std::next(it) != lines.end(); ++it) {
        const d2aLineSegment& a = **it;
        const d2aLineSegment& b = **std::next(it);
        const double dx = b.m_x - a.m_x, dy = b.m_y - a.m_y;
        const double length = std::hypot(dx, dy);
        // Skipping a repeated vertex avoids a division by zero and loses nothing: the same spot
        // gets its circle from the next edge or from the final call.
        if (length == 0)
            continue;
        drawer->DrawCircle(a.m_x, a.m_y, half);
        // The edge's normal, scaled to half the band width. An edge from (0, 0) to (10, 0) with
        // half = 2 gives (0, 2), hence the corners (0, -2), (0, 2), (10, 2) and (10, -2).
        const double nx = -dy / length * half, ny = dx / length * half;
        quad.Clear();
        quad.AddPoint(a.m_x - nx, a.m_y - ny);
        quad.AddPoint(a.m_x + nx, a.m_y + ny);
        quad.AddPoint(b.m_x + nx, b.m_y + ny);
        quad.AddPoint(b.m_x - nx, b.m_y - ny);
        drawer->DrawPolygon(&quad, false, wxODDEVEN_RULE);
    }
    // The loop draws circles at edge starts, so the last vertex still lacks one. For a line of a
    // single vertex this is the whole drawing.
    drawer->DrawCircle(lines.back()->m_x, lines.back()->m_y, half);
}

void d2aPolylineL::RenderEndObject(d2aIterC& ic, d2aCanvasObject* object, const d2aAffineMatrix& placement,
                                   int clipparent)
{
    // The placement holds for as long as this scope object lives, so it must be declared before
    // the Render call and stay alive through it.
    const d2aIterCU placed(ic, placement);
    object->Render(ic, clipparent);
}

// -------------------------------------------------------------------- boxes

d2aBoundingBox d2aPolylineL::OutlineBox(bool spline) const
{
    // The box starts from the curve or the vertices, is widened for the band, and then takes in
    // the end objects, which may reach beyond both.
    d2aBoundingBox box;
    if (spline) {
        const std::unique_ptr<d2aVertexList> curve(
            m_segments->ConvertToSplinedPolyline(d2aShape::SplineAberration(*this)));
        box = curve->GetBbox();
    } else {
        box = m_segments->GetBbox();
    }
    d2aShape::AddContourMargin(box, m_contourwidth);
    m_ends.AddBoxes(box, GetBeginPlacement(), GetEndPlacement());
    return box;
}

bool d2aPolylineL::DoUpdate(int mode, const d2aBoundingBox&, const d2aBoundingBox&, const d2aBoundingBox&)
{
    // The end objects are updated before the early return: a change in one of them makes the
    // line's box stale even while it is still marked valid.
    const bool changed = m_ends.Update(mode);
    if (m_bbox.GetValid() && !changed)
        return false;
    SetBoxFromOutline(m_lworld);
    return true;
}

// ----------------------------------------------------------------- hit test

d2aVertexList* d2aPolylineL::FlatLine(double aberration) const
{
    // The caller owns the returned list. The spline is tested first, so a splined line yields its
    // curve whether or not it has arcs.
    if (m_spline)
        return m_segments->ConvertToSplinedPolyline(aberration);
    if (!m_segments->HasArcs())
        return nullptr;
    auto* lines = new d2aVertexList(*m_segments);
    lines->ConvertToLines(aberration);
    return lines;
}

bool d2aPolylineL::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    const d2aHabitat* habitat = GetHabitat();
    // A thin line without hit margin is still met on its points.
    const double least = habitat ? habitat->ACCUR() : 1e-10;
    // Half the band width is part of the margin, so a hit anywhere across the band counts. With a
    // stroke extent of 0.5, a hit margin of 1 and a width of 4, points up to 3.5 from the line are
    // hits.
    const double margin =
        std::max(ic.GetStrokeWorldExtend() + ic.GetTransformedHitMargin() + m_contourwidth / 2, least);
    const std::unique_ptr<d2aVertexList> flat(FlatLine(d2aShape::ArcAberration(*this)));
    const d2aVertexList& line = flat ? *flat : *m_segments;
    const d2aHitResult result = line.HitTestPolyline(wxPoint2DDouble(hitEvent.x, hitEvent.y), margin);
    // The line takes precedence: once it is hit the end objects are not tested.
    if (result.m_hit != d2aHitResult::HIT_NONE) {
        hitEvent.SetHitResult(result);
        return true;
    }
    bool hit = GetBegin() && HitEndObject(ic, hitEvent, GetBegin(), GetBeginPlacement(), 0);
    // After a hit on the begin object the end object is tried only with ContinueAfterHit, and a
    // hit there then replaces the result. Its index is that of the last vertex, 3 for four
    // vertices; max keeps it at 0 for an empty list.
    if (GetEnd() && (!hit || (hitEvent.options & d2aHitEvent::ContinueAfterHit)))
        hit |= HitEndObject(ic, hitEvent, GetEnd(), GetEndPlacement(),
                            std::max(0, static_cast<int>(m_segments->size()) - 1));
    return hit;
}

bool d2aPolylineL::HitEndObject(d2aIterC& ic, d2aHitEvent& hitEvent, d2aCanvasObject* object,
                                const d2aAffineMatrix& placement, int index)
{
    if (!d2aEndObjects::HitAt(ic, hitEvent, object, placement))
        return false;
    // The end object counts as the end vertex; the kind says it was the
    // object that was met.
    d2aHitResult result = hitEvent.GetHitResult();
    // Side, place and index are overwritten; the other fields stay as the event holds them.
    result.m_side = d2aHitResult::SIDE_OUTSIDE;
    result.m_place = d2aHitResult::PLACE_VERTEX;
    result.m_index = index;
    hitEvent.SetHitResult(result);
    hitEvent.how[0] |= d2aHitEvent::HowEndObject;
    return true;
}
