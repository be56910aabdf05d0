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

// Runs RegisterIds during static initialisation. The id pointers above are constant-initialised to
// null before that, so the values assigned there are not overwritten later.
const bool d2aRect::sm_idsRegistered = d2aRect::RegisterIds();

d2aRect::d2aRect(double x, double y, double width, double height, double radius, double contourwidth)
    : d2aRadiusShape(radius, x, y, width, height), m_contourwidth(contourwidth)
{
}

d2aRect::d2aRect(const d2aRect& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aRadiusShape(other, options, refs), m_contourwidth(other.m_contourwidth),
      m_roundingRatio(other.m_roundingRatio)
{
}

d2aObject* d2aRect::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aRect(*this, options, refs);
}

void d2aRect::SetContourWidth(double width)
{
    m_contourwidth = width;
    SetPending(true);
}

// The base class takes part in each pass, while radius and contour width belong to the attribute
// pass alone. Whatever is written here must be read back under the same name in DoLoad.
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
    // Bit 1 of flags asks for the bare box, without rounding or contour band. An inward radius
    // cuts into the box and so adds nothing to it.
    if (!(flags & 1)) {
        if (m_radius > 0)
            box.Enlarge(m_radius);
        d2aShape::AddContourMargin(box, m_contourwidth);
    }
    return box;
}

bool d2aRect::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    // Sizes may be negative, so min and max with 0 put the corners in order before the outward
    // radius is added. A width of -40 with radius 5 gives x from -45 to 5.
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
    // The growth takes the sign of each size so that it points away from the box on both sides.
    // With width -40 and radius 5, rx is -5: drawing starts at x = 5 with width -50 and ends at
    // -45, the same range the hit test uses.
    const double rx = m_width < 0 ? -m_radius : m_radius;
    const double ry = m_height < 0 ? -m_radius : m_radius;
    drawer->DrawRoundedRectangle(-rx, -ry, m_width + 2 * rx, m_height + 2 * ry, m_radius);
}

d2aCanvasObjectList* d2aRect::GetAsCanvasVpaths(bool transform) const
{
    return d2aShape::RectOutline(*this, 0, 0, m_width, m_height, m_radius, m_contourwidth, transform);
}

bool d2aRect::GeneratePins(d2aPinClass* pinClass, int task, double, double, double)
{
    // The points run from the origin along x = 0, then y = h, x = w and back along y = 0,
    // alternating corners and edge midpoints. Their order decides the pin numbering, so it must
    // not change. The signed sizes keep them on the box when a size is negative.
    const double w = m_width, h = m_height;
    const wxPoint2DDouble outline[8] = {{0, 0}, {0, h / 2}, {0, h}, {w / 2, h},
                                        {w, h}, {w, h / 2}, {w, 0}, {w / 2, 0}};
    return d2aShape::GeneratePinsAt(*this, pinClass, task, {w / 2, h / 2}, outline);
}
