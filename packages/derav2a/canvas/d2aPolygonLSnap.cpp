// Snapping to and of polygons: their edges offer the nearest point, their
// midpoints and their vertices; a dragged polygon offers its pins, its
// position and its closed outline.
#include <derav2a/canvas/d2aPolygonL.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aVertexList.h>
#include <derav2a/canvas/d2aCanvasObjectPasses.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aPin.h>
#include <derav2a/canvas/d2aVectorPath.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// Each value is a separate bit of the features mask, so one call can ask for several kinds of snap
// point at once.
constexpr std::uint32_t PolygonSnapVertexes = 0x2000;
constexpr std::uint32_t SnapMidpoints = 0x4000;
constexpr std::uint32_t SnapNearest = 0x8000;

// Half the width of the stroke drawn, in world units.
double HalfStroke(const d2aIterC& ic, const d2aStroke& stroke, d2aLayers* layers, std::uint16_t layer)
{
    const d2aStroke* drawn = &stroke;
    // A stroke without data falls back to the layer's stroke; with no layers either, the width
    // counts as 0.
    if (!stroke.GetData()) {
        if (!layers)
            return 0;
        drawn = &layers->GetStroke(layer);
    } else if (d2aPasses::Shares(stroke, d2aStockStrokeInherit)) {
        return 0;
    }
    double half = drawn->GetWidth() / 2.0;
    // A pixel stroke keeps its width on screen, so its world width shrinks as the zoom grows: 4
    // pixels wide at scale 2 gives a half width of 2 / 2 = 1. A zero scale yields 0 and avoids the
    // division.
    const double scale = std::fabs(ic.GetMappingTransform().GetValue(0, 0));
    if (drawn->GetPixelStroke())
        half = scale != 0 ? half / scale : 0;
    return half;
}

// Projects p onto the line and clamps to the edge. From (0,0) to (10,0), p = (3,4) gives t = 30 /
// 100 = 0.3 and so (3,0); p = (15,2) gives t = 1.5, clamped to 1, hence the end (10,0).
wxPoint2DDouble NearestOnEdge(const wxPoint2DDouble& a, const wxPoint2DDouble& b, const wxPoint2DDouble& p)
{
    const wxPoint2DDouble d = b - a;
    const double length2 = d.m_x * d.m_x + d.m_y * d.m_y;
    // Repeated vertices make an edge of no length, which would divide by zero.
    if (length2 == 0)
        return a;
    const double t = std::clamp(((p.m_x - a.m_x) * d.m_x + (p.m_y - a.m_y) * d.m_y) / length2, 0.0, 1.0);
    return {a.m_x + t * d.m_x, a.m_y + t * d.m_y};
}

} // namespace

bool d2aPolygonL::RestrictToObject(d2aIterC& ic, const wxPoint2DDouble& point, wxPoint2DDouble& best,
                                   std::uint32_t features, double threshold)
{
    if (!GetSnapTo())
        return false;
    const double half = HalfStroke(ic, GetStroke(), GetLayerSetup(), GetLayer());
    // The extend is set on the shared context while the edges are tested and must be back at 0
    // before any return below.
    ic.SetStrokeWorldExtend(half);
    bool moved = false;
    if ((features & (PolygonSnapVertexes | SnapMidpoints | SnapNearest)) && m_segments &&
        !m_segments->empty()) {
        // Vertices are mapped to world coordinates first, because the point and the threshold are
        // compared there.
        std::vector<wxPoint2DDouble> vertices;
        for (const auto& segment : *m_segments) {
            wxPoint2DDouble mapped;
            m_lworld.TransformPoint(segment->GetPoint(), mapped);
            vertices.push_back(mapped);
        }
        // The closing edge first, then from the first vertex on; an open
        // outline has no closing edge.
        const std::size_t count = vertices.size();
        const bool closed = IsClosedOutline();
        for (std::size_t i = closed ? 0 : 1; i < count; ++i) {
            const wxPoint2DDouble& from = vertices[i == 0 ? count - 1 : i - 1];
            const wxPoint2DDouble& to = vertices[i];
            if (features & SnapNearest) {
                const wxPoint2DDouble nearest = NearestOnEdge(from, to, point);
                // The stroke's half width is added so that a thick line attracts from its visible
                // border; midpoints and vertices use the plain threshold.
                if (nearest.GetDistance(point) < half + threshold)
                    moved |= SetPointIfCloser(point, nearest, best, half + threshold);
            }
            if (features & SnapMidpoints)
                moved |= SetPointIfCloser(point, (from + to) / 2, best, threshold);
            if (features & PolygonSnapVertexes)
                moved |= SetPointIfCloser(point, to, best, threshold);
        }
        // The loop offers the far end of each edge, so an open outline has not yet offered its
        // first vertex.
        if (!closed && (features & PolygonSnapVertexes))
            moved |= SetPointIfCloser(point, vertices.front(), best, threshold);
    }
    ic.SetStrokeWorldExtend(0);
    if (moved)
        return true;
    // Reached only when no edge point was taken. The vertex bit is removed because the vertices
    // have been handled above.
    return d2aCanvasObject::RestrictToObject(ic, point, best, features & ~PolygonSnapVertexes, threshold);
}

d2aCanvasObjectList* d2aPolygonL::GetSnapVpath(std::uint32_t features)
{
    // The canvas object's first path: pins and position (no box corners).
    d2aCanvasObjectList* list = d2aCanvasObject::GetSnapVpath(features & (0x400 | 0x800 | 0x1 | 0x2));
    if ((features & PolygonSnapVertexes) && m_segments) {
        // The outline is converted as closed even for an open line, then moved to world
        // coordinates before it is wrapped as a path.
        d2aVpath* outline = m_segments->ConvertToVpath(true, d2aPATHSEG_END_CLOSED);
        outline->Transform(m_lworld);
        list->push_back(new d2aVectorPath(outline));
    }
    return list;
}
