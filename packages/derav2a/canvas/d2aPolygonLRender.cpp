// Drawing a polygon: its area by the winding rule or its band by the
// odd-even rule, the vertex markers while hovered and, on an edit copy, the
// control polygon, the dashed box and the selected edges.
#include <derav2a/canvas/d2aPolygonL.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aHandle.h>
#include <derav2a/canvas/d2aIterC.h>

#include <memory>

namespace
{

// Radius of a vertex marker in device pixels.
constexpr double markerRadius = 2;

// The drawer's fill and stroke, given back when the scope ends.
class KeptDrawerStyle
{
public:
    explicit KeptDrawerStyle(d2aDrawer2D* drawer)
        : m_drawer(drawer), m_fill(drawer->GetDrawerFill()), m_stroke(drawer->GetDrawerStroke())
    {
    }
    ~KeptDrawerStyle()
    {
        m_drawer->SetDrawerFill(m_fill);
        m_drawer->SetDrawerStroke(m_stroke);
    }
    KeptDrawerStyle(const KeptDrawerStyle&) = delete;
    KeptDrawerStyle& operator=(const KeptDrawerStyle&) = delete;

private:
    d2aDrawer2D* m_drawer;
    d2aFill m_fill;
    d2aStroke m_stroke;
};

} // namespace

void d2aPolygonL::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    if (m_contourwidth == 0) {
        drawer->DrawPolygon(m_segments.Get(), m_spline, wxWINDING_RULE);
    } else {
        // The band's outline runs round both sides: odd-even leaves it hollow.
        const std::unique_ptr<d2aVertexList> band(Band());
        drawer->DrawPolygon(band.get(), m_spline, wxODDEVEN_RULE);
    }
    if (m_showVertexMarkers)
        DrawVertexMarkers(ic);
    if (GetEditingRender())
        DrawEditOverlay(ic);
}

void d2aPolygonL::DrawVertexMarkers(d2aIterC& ic)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    const KeptDrawerStyle kept(drawer);
    // Markers look like the edit handles of the habitat.
    if (d2aHabitat* habitat = GetHabitat()) {
        const d2aHandle* handle = habitat->GetHandle();
        drawer->SetDrawerStroke(handle->GetStroke());
        drawer->SetDrawerFill(handle->GetFill());
    }
    // Markers keep their size in pixels at any zoom.
    const d2aAffineMatrix toDevice = drawer->GetUserToDevice();
    drawer->PushIdentityTransform();
    for (const d2aLineSegmentPtr& seg : *m_segments) {
        double x = 0, y = 0;
        toDevice.TransformPoint(seg->m_x, seg->m_y, x, y);
        drawer->DrawCircle(x, y, markerRadius);
    }
    drawer->PopTransform();
}

void d2aPolygonL::DrawEditOverlay(d2aIterC& ic)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    drawer->SuspendFixedStyle();
    const bool closed = IsClosedOutline();
    if (m_spline && closed)
        drawer->DrawPolygon(m_segments.Get(), false, wxWINDING_RULE);
    else if (m_spline)
        drawer->DrawLines(m_segments.Get(), false);
    drawer->SetDrawerFill(*d2aStockFillTransparent);
    drawer->SetDrawerStroke(d2aStroke(wxColour(255, 0, 0), 1, d2aSTROKE_DOT_DASH));
    const d2aBoundingBox box = DoGetUnTransformedBbox(0);
    drawer->DrawRoundedRectangle(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0);
    if (const d2aHabitat* habitat = GetHabitat()) {
        drawer->SetDrawerFill(habitat->GetSelectFill());
        drawer->SetDrawerStroke(habitat->GetSelectStroke());
    }
    // A selected vertex marks the edge that leaves it; the last vertex of an
    // open line leaves none.
    for (auto it = m_segments->begin(); it != m_segments->end(); ++it) {
        const bool last = std::next(it) == m_segments->end();
        if (!(*it)->m_mark || (last && !closed))
            continue;
        const auto next = last ? m_segments->begin() : std::next(it);
        drawer->DrawLine((*it)->m_x, (*it)->m_y, (*next)->m_x, (*next)->m_y);
    }
    drawer->ResumeFixedStyle();
}
