// The rectangle's model: storage, box, hit test, drawing, outline and pins.
#include <derav2a/canvas/d2aRect.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aHitTestRectangle.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aRect, d2aWH);
D2A_IMPLEMENT_SHAPE_PROPERTY_IDS(d2aRect, d2aWH)

d2aPropertyIdDouble* d2aRect::PropIdRadius = nullptr;
d2aPropertyIdBool* d2aRect::PropIdAllowRounding = nullptr;

bool d2aRect::RegisterIds()
{
    PropIdRadius = new d2aPropertyIdDouble("Radius", 0, &d2aRect::GetRadius, &d2aRect::SetRadius);
    PropIdAllowRounding = new d2aPropertyIdBool("AllowRounding", 0, false);
    AddPropertyId(PropIdRadius);
    AddPropertyId(PropIdAllowRounding);
    return true;
}

const bool d2aRect::sm_idsRegistered = d2aRect::RegisterIds();

d2aRect::d2aRect(double x, double y, double width, double height, double radius, double contourwidth)
    : d2aWH(x, y, width, height), m_radius(radius), m_contourwidth(contourwidth)
{
}

d2aRect::d2aRect(const d2aRect& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aWH(other, options, refs), m_radius(other.m_radius), m_contourwidth(other.m_contourwidth),
      m_roundingRatio(other.m_roundingRatio)
{
}

d2aObject* d2aRect::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aRect(*this, options, refs);
}

void d2aRect::SetRadius(double radius)
{
    m_radius = radius;
    SetPending(true);
}

void d2aRect::SetContourWidth(double width)
{
    m_contourwidth = width;
    SetPending(true);
}

void d2aRect::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                     d2aObjectList* towrite)
{
    d2aWH::DoSave(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    d2aShape::WriteOptionalLength(out, "radius", m_radius);
    d2aShape::WriteOptionalLength(out, "contourwidth", m_contourwidth);
}

void d2aRect::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aWH::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    m_radius = d2aShape::ReadLength(in, "radius");
    m_contourwidth = d2aShape::ReadLength(in, "contourwidth");
}

d2aBoundingBox d2aRect::DoGetUnTransformedBbox(int flags) const
{
    d2aBoundingBox box = d2aWH::DoGetUnTransformedBbox(flags);
    if (!(flags & 1)) {
        if (m_radius > 0)
            box.Enlarge(m_radius);
        d2aShape::AddContourMargin(box, m_contourwidth);
    }
    return box;
}

bool d2aRect::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    const double grow = m_radius > 0 ? m_radius : 0;
    const double margin =
        ic.GetStrokeWorldExtend() + std::fabs(ic.GetTransformedHitMargin()) + m_contourwidth;
    const d2aHitResult result = HitTestRectangle(
        hitEvent.x, hitEvent.y, std::min(0.0, m_width) - grow, std::min(0.0, m_height) - grow,
        std::max(0.0, m_width) + grow, std::max(0.0, m_height) + grow, margin);
    hitEvent.SetHitResult(result);
    return result.m_hit != d2aHitResult::HIT_NONE;
}

void d2aRect::DoRender(d2aIterC& ic, int clipparent)
{
    if (m_contourwidth != 0) {
        d2aShape::RenderVpaths(*this, ic, clipparent);
        return;
    }
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    if (m_radius <= 0) {
        drawer->DrawRoundedRectangle(0, 0, m_width, m_height, -m_radius);
        return;
    }
    const double rx = m_width < 0 ? -m_radius : m_radius;
    const double ry = m_height < 0 ? -m_radius : m_radius;
    drawer->DrawRoundedRectangle(-rx, -ry, m_width + 2 * rx, m_height + 2 * ry, m_radius);
}

namespace
{

// A quarter circle from the path's last point around (cx, cy), ending in
// the direction of (ex, ey) and passing the direction of (mx, my).
void QuarterTo(d2aVpath& path, double cx, double cy, double ex, double ey, double mx, double my,
               d2aPATHSEG_ENDSTATE close = d2aPATHSEG_END_OPEN)
{
    path.push_back(
        new d2aVpathArcSegment(*path[path.size() - 1], cx, cy, ex, ey, mx, my, d2aPATHSEG_ARCTO, close));
}

} // namespace

d2aCanvasObjectList* d2aRect::GetAsCanvasVpaths(bool transform) const
{
    auto* path = new d2aVpath();
    const double w = m_width, h = m_height;
    if (m_radius == 0 && m_contourwidth == 0) {
        path->MoveTo(0, 0);
        path->LineTo(0, h);
        path->LineTo(w, h);
        path->LineTo(w, 0);
        path->Close();
        return d2aShape::OutlineList(*this, path, transform);
    }
    if (m_radius == 0) {
        // The band as two rectangles joined by unstroked moves.
        const double c = m_contourwidth / 2;
        path->MoveTo(-c, -c);
        path->LineTo(-c, h + c);
        path->LineTo(w + c, h + c);
        path->LineTo(w + c, -c);
        path->LineTo(-c, -c);
        path->LineTo(c, c, false);
        path->LineTo(w - c, c);
        path->LineTo(w - c, h - c);
        path->LineTo(c, h - c);
        path->LineTo(c, c);
        path->LineTo(-c, -c, false);
        path->Close();
        return d2aShape::OutlineList(*this, path, transform);
    }
    const double r = std::fabs(m_radius);
    const double rx = w < 0 ? -r : r, ry = h < 0 ? -r : r;
    if (m_radius < 0) {
        path->MoveTo(rx, 0);
        QuarterTo(*path, rx, ry, 0, ry, 0, 0);
        path->LineTo(0, h - ry);
        QuarterTo(*path, rx, h - ry, rx, h, 0, h);
        path->LineTo(w - rx, h);
        QuarterTo(*path, w - rx, h - ry, w, h - ry, w, h);
        path->LineTo(w, ry);
        QuarterTo(*path, w - rx, ry, w - rx, 0, w, 0, d2aPATHSEG_END_CLOSED);
    } else {
        path->MoveTo(0, -ry);
        QuarterTo(*path, 0, 0, -rx, 0, -rx, -ry);
        path->LineTo(-rx, h);
        QuarterTo(*path, 0, h, 0, h + ry, -rx, h + ry);
        path->LineTo(w, h + ry);
        QuarterTo(*path, w, h, w + rx, h, w + rx, h + ry);
        path->LineTo(w + rx, 0);
        QuarterTo(*path, w, 0, w, -ry, w + rx, -ry, d2aPATHSEG_END_CLOSED);
    }
    d2aCanvasObjectList* list = d2aShape::OutlineList(*this, path, transform);
    auto* outline = static_cast<d2aVectorPath*>(list->front().Get());
    outline->SetContourWidth(m_contourwidth);
    outline->SetPathType(2);
    return list;
}

bool d2aRect::GeneratePins(d2aPinClass* pinClass, int task, double, double, double)
{
    const double w = m_width, h = m_height;
    const wxPoint2DDouble outline[8] = {{0, 0}, {0, h / 2}, {0, h}, {w / 2, h},
                                        {w, h}, {w, h / 2}, {w, 0}, {w / 2, 0}};
    return d2aShape::GeneratePinsAt(*this, pinClass, task, {w / 2, h / 2}, outline);
}
