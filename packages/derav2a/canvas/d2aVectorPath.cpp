/*
 * Draws, measures, hit-tests and transforms a canvas object whose shape is a single owned list of
 * path segments. The segments stay in the object's own coordinates beside the local matrix
 * m_lworld, and two methods fold that matrix in: GetAsCanvasVpaths on a copy, EliminateMatrix on
 * the object itself. The contour width is applied while drawing and measuring, so the stored
 * segments remain the centre line.
 */
#include <derav2a/canvas/d2aVectorPath.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aShape.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aVectorPath, d2aCanvasObject);

d2aVectorPath::d2aVectorPath() : m_segments(new d2aVpath()) {}

// Replacing null by an empty path keeps m_segments set from construction on, which rendering,
// measuring and copying rely on when they dereference it unchecked. The caller must not delete the
// path it handed over.
d2aVectorPath::d2aVectorPath(d2aVpath* segments) : m_segments(segments ? segments : new d2aVpath()) {}

d2aVectorPath::d2aVectorPath(const d2aVectorPath& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_segments(new d2aVpath(*other.m_segments)),
      m_contourwidth(other.m_contourwidth), m_pathtype(other.m_pathtype)
{
}

d2aVectorPath::~d2aVectorPath() = default;

d2aObject* d2aVectorPath::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aVectorPath(*this, options, refs);
}

void d2aVectorPath::SetContourWidth(double width)
{
    m_contourwidth = width;
    SetPending(true);
}

void d2aVectorPath::SetPathType(std::int32_t pathType)
{
    m_pathtype = pathType;
    SetPending(true);
}

void d2aVectorPath::DoRender(d2aIterC& ic, int)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    if (m_contourwidth == 0) {
        drawer->DrawVpath(m_segments.get());
        return;
    }
    // Contour rewrites the path it is called on, so it works on a local copy; otherwise each
    // repaint would widen the stored path again. It takes the half width: a contour width of 4
    // passes 2.
    d2aVpath band(*m_segments);
    band.Contour(m_contourwidth / 2, m_pathtype);
    drawer->DrawVpath(&band);
}

d2aBoundingBox d2aVectorPath::DoGetUnTransformedBbox(int) const
{
    d2aBoundingBox box;
    const d2aVpath& path = *m_segments;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const d2aVpathSegment* seg = path[i];
        box.Expand(seg->m_x, seg->m_y);
        switch (seg->GetType()) {
        case d2aPATHSEG_QBCURVETO:
        case d2aPATHSEG_QBCURVETO_NOSTROKE: {
            const auto* qb = static_cast<const d2aVpathQBCurveSegment*>(seg);
            box.Expand(qb->m_ctrlX, qb->m_ctrlY);
            break;
        }
        case d2aPATHSEG_CBCURVETO:
        case d2aPATHSEG_CBCURVETO_NOSTROKE: {
            // A cubic lies in the hull of its four points.
            const auto* cb = static_cast<const d2aVpathCBCurveSegment*>(seg);
            box.Expand(cb->m_ctrl1X, cb->m_ctrl1Y);
            box.Expand(cb->m_ctrl2X, cb->m_ctrl2Y);
            break;
        }
        case d2aPATHSEG_ARCTO:
        case d2aPATHSEG_ARCTO_NOSTROKE: {
            const auto* arc = static_cast<const d2aVpathArcSegment*>(seg);
            d2aArcCircle circle;
            // The arc's start is the previous segment's end point. When no circle can be computed,
            // as for a flat arc, the end point added above is all that counts.
            if (arc->CalcCircle(*path[i == 0 ? 0 : i - 1], 1e-6, circle)) {
                // The whole circle: cheaper than finding the swept extremes.
                box.Expand(circle.centreX - circle.radius, circle.centreY - circle.radius);
                box.Expand(circle.centreX + circle.radius, circle.centreY + circle.radius);
                box.Expand(arc->m_midX, arc->m_midY);
            }
            break;
        }
        default:
            break;
        }
    }
    // An empty path still yields a valid box, a point at the origin.
    if (!box.GetValid())
        box.Expand(0, 0);
    box.Enlarge(m_contourwidth);
    return box;
}

bool d2aVectorPath::DoIsHitWorld(d2aIterC&, d2aHitEvent& hitEvent)
{
    d2aHitResult fill;
    fill.m_hit = d2aHitResult::HIT_FILL;
    hitEvent.SetHitResult(fill);
    return true;
}

d2aCanvasObjectList* d2aVectorPath::GetAsCanvasVpaths(bool transform) const
{
    auto* copy = new d2aVectorPath(*this, 7, nullptr);
    // The segments take the matrix first and the copy's matrix is reset after it. With transform
    // false the copy keeps both as they are.
    if (transform && !m_lworld.IsIdentityFlagged()) {
        copy->m_segments->Transform(m_lworld);
        copy->SetTransformMatrix(d2aAffineMatrix());
    }
    auto* list = new d2aCanvasObjectList();
    list->push_back(copy);
    return list;
}

// The vertices are tried first, then the base works on the same best point, and a move by either
// makes the result true. Features 0x2001, for example, reach the base as 0x0001.
bool d2aVectorPath::RestrictToObject(d2aIterC& ic, const wxPoint2DDouble& point, wxPoint2DDouble& best,
                                     std::uint32_t features, double threshold)
{
    constexpr std::uint32_t vertexes = 0x2000;
    bool moved = false;
    if ((features & vertexes) && m_segments)
        for (std::size_t i = 0; i < m_segments->size(); ++i)
            moved |= SetPointIfCloser(point, m_segments->Item(i)->GetPoint(), best, threshold);
    // Without the vertex bit the core cannot ask this path's outline again.
    return d2aCanvasObject::RestrictToObject(ic, point, best, features & ~vertexes, threshold) || moved;
}

bool d2aVectorPath::EliminateMatrix()
{
    if (!m_lworld.IsIdentityFlagged()) {
        // Must come before the mapping. An arc is stored as three points, which always describe a
        // circle: doubling x turns the arc (-1,0), (0,1), (1,0) into points whose circle has
        // radius 2.5, while the true image is half an ellipse.
        if (!d2aShape::KeepsCircles(m_lworld))
            m_segments->ConvertToLines(d2aShape::ArcAberration(*this));
        m_segments->MapPoints(m_lworld);
    }
    // The base comes last because the steps above still read m_lworld.
    return d2aCanvasObject::EliminateMatrix();
}
