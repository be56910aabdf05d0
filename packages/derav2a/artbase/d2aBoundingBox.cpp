/*
 * Keeps a rectangle as two corners plus a flag that tells whether it holds anything yet. Boxes
 * usually start invalid, grow through the Expand calls, and are then measured, compared or mapped
 * through a matrix. The first growing or setting call on an invalid box replaces the stored
 * corners instead of merging with them, so the zeros of a fresh box do not leak into the result.
 */
#include <derav2a/artbase/d2aAffineMatrix.h>
#include <derav2a/artbase/d2aBoundingBox.h>

#include <wx/debug.h>

#include <algorithm>
#include <cmath>

// Invalid boxes are reported but the operation goes on with the stored
// corners, so a caller that forgot to grow a box still gets a result.
#define D2A_ASSERT_VALID() wxASSERT_MSG(m_validbbox, "invalid bbox")

// The corners may come in any order: (5, 1) and (2, 8) are stored as minimum (2, 1) and maximum
// (5, 8).
d2aBoundingBox::d2aBoundingBox(double ax, double ay, double bx, double by)
    : m_minx(std::min(ax, bx)), m_miny(std::min(ay, by)), m_maxx(std::max(ax, bx)), m_maxy(std::max(ay, by)),
      m_validbbox(true)
{
}

bool d2aBoundingBox::Apart(const d2aBoundingBox& o, double margin) const
{
    // The margin counts for both boxes. With x ranges 0 to 10 and 14 to 20, a margin of 2 gives 12
    // > 12, which is false, so the boxes still count as touching; a margin of 1 gives 13 > 11 and
    // they are apart.
    return m_minx - margin > o.m_maxx + margin || o.m_minx - margin > m_maxx + margin ||
           o.m_miny - margin > m_maxy + margin || m_miny - margin > o.m_maxy + margin;
}

bool d2aBoundingBox::And(const d2aBoundingBox* bbox, double margin)
{
    D2A_ASSERT_VALID();
    wxASSERT_MSG(bbox->m_validbbox, "invalid bbox");
    // Without an overlap this box stays as it was, so look at the result before using the corners.
    if (Apart(*bbox, margin))
        return false;
    if (bbox->m_minx >= m_minx && bbox->m_maxx <= m_maxx && bbox->m_maxy <= m_maxy &&
        bbox->m_miny >= m_miny) {
        m_minx = bbox->m_minx;
        m_miny = bbox->m_miny;
        m_maxx = bbox->m_maxx;
        m_maxy = bbox->m_maxy;
        return true;
    }
    m_minx = std::max(m_minx, bbox->m_minx);
    m_maxx = std::min(m_maxx, bbox->m_maxx);
    m_miny = std::max(m_miny, bbox->m_miny);
    m_maxy = std::min(m_maxy, bbox->m_maxy);
    return true;
}

d2aOVERLAP d2aBoundingBox::Intersect(const d2aBoundingBox& other, double margin) const
{
    D2A_ASSERT_VALID();
    wxASSERT_MSG(other.m_validbbox, "invalid bbox");
    if (Apart(other, margin))
        return d2aBBOX_OUTSIDE;
    // Inside means that the other box lies within this one, not the reverse; a small box tested
    // against a larger one around it gives an overlap.
    if (m_minx <= other.m_minx + margin && m_maxx >= other.m_maxx - margin &&
        m_maxy >= other.m_maxy - margin && m_miny <= other.m_miny + margin)
        return d2aBBOX_INSIDE;
    return d2aBBOX_OVERLAP;
}

void d2aBoundingBox::Enlarge(double margin)
{
    Enlarge(margin, margin);
}

void d2aBoundingBox::Enlarge(double marginX, double marginY)
{
    // An invalid box grows from the origin: Enlarge(5) turns it into -5 to 5 on both axes.
    if (!m_validbbox) {
        *this = d2aBoundingBox();
        m_validbbox = true;
    }
    m_minx -= marginX;
    m_miny -= marginY;
    m_maxx += marginX;
    m_maxy += marginY;
}

void d2aBoundingBox::Expand(const d2aBoundingBox& other)
{
    if (!m_validbbox) {
        *this = other;
        return;
    }
    m_minx = std::min(m_minx, other.m_minx);
    m_miny = std::min(m_miny, other.m_miny);
    m_maxx = std::max(m_maxx, other.m_maxx);
    m_maxy = std::max(m_maxy, other.m_maxy);
}

void d2aBoundingBox::Expand(double x, double y)
{
    if (!m_validbbox) {
        *this = d2aBoundingBox(x, y, x, y);
        return;
    }
    m_minx = std::min(m_minx, x);
    m_miny = std::min(m_miny, y);
    m_maxx = std::max(m_maxx, x);
    m_maxy = std::max(m_maxy, y);
}

double d2aBoundingBox::GetMinX() const
{
    D2A_ASSERT_VALID();
    return m_minx;
}

double d2aBoundingBox::GetMinY() const
{
    D2A_ASSERT_VALID();
    return m_miny;
}

double d2aBoundingBox::GetMaxX() const
{
    D2A_ASSERT_VALID();
    return m_maxx;
}

double d2aBoundingBox::GetMaxY() const
{
    D2A_ASSERT_VALID();
    return m_maxy;
}

wxPoint2DDouble d2aBoundingBox::GetMin() const
{
    D2A_ASSERT_VALID();
    return {m_minx, m_miny};
}

wxPoint2DDouble d2aBoundingBox::GetMax() const
{
    D2A_ASSERT_VALID();
    return {m_maxx, m_maxy};
}

wxPoint2DDouble d2aBoundingBox::GetCentre() const
{
    D2A_ASSERT_VALID();
    return {(m_maxx + m_minx) * 0.5, (m_maxy + m_miny) * 0.5};
}

double d2aBoundingBox::GetWidth() const
{
    D2A_ASSERT_VALID();
    // SetMin and SetMax do not sort the corners of a valid box, so the difference can be negative.
    return std::fabs(m_maxx - m_minx);
}

double d2aBoundingBox::GetHeight() const
{
    D2A_ASSERT_VALID();
    return std::fabs(m_maxy - m_miny);
}

void d2aBoundingBox::Reset()
{
    *this = d2aBoundingBox();
}

void d2aBoundingBox::SetMin(double x, double y)
{
    if (!m_validbbox) {
        *this = d2aBoundingBox(x, y, x, y);
        return;
    }
    m_minx = x;
    m_miny = y;
}

void d2aBoundingBox::SetMax(double x, double y)
{
    if (!m_validbbox) {
        *this = d2aBoundingBox(x, y, x, y);
        return;
    }
    m_maxx = x;
    m_maxy = y;
}

d2aBoundingBox& d2aBoundingBox::Translate(double dx, double dy)
{
    D2A_ASSERT_VALID();
    m_minx += dx;
    m_maxx += dx;
    m_miny += dy;
    m_maxy += dy;
    return *this;
}

void d2aBoundingBox::MapBbox(const d2aAffineMatrix& matrix)
{
    D2A_ASSERT_VALID();
    if (matrix.IsIdentityFlagged())
        return;
    // A rotation can make any corner the new extreme, so all four are mapped. Turned by 90
    // degrees, the box (0, 0) to (2, 1) becomes (-1, 0) to (0, 2).
    const double xs[4] = {m_minx, m_minx, m_maxx, m_maxx};
    const double ys[4] = {m_miny, m_maxy, m_maxy, m_miny};
    d2aBoundingBox mapped;
    for (int i = 0; i < 4; ++i) {
        double x, y;
        matrix.TransformPoint(xs[i], ys[i], x, y);
        mapped.Expand(x, y);
    }
    *this = mapped;
}

bool d2aBoundingBox::PointInBox(double x, double y, double margin) const
{
    return x >= m_minx - margin && x <= m_maxx + margin && y >= m_miny - margin && y <= m_maxy + margin;
}

bool d2aBoundingBox::PointOnBox(double x, double y, double margin) const
{
    // The margin works to both sides of the border: with a margin of 1 on a box from 0 to 10, x =
    // 1 and x = -1 are hits, while the point (5, 5) is not.
    return PointInBox(x, y, margin) &&
           (x <= m_minx + margin || x >= m_maxx - margin || y <= m_miny + margin || y >= m_maxy - margin);
}
