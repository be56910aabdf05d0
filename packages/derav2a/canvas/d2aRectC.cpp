/*
 * Stores, measures, hit-tests and draws a rectangle whose local origin is its centre, so half of
 * each size lies on either side and the placement is held by the matrix alone. The bounding box
 * and the hit test both rest on OuterBox, so they agree on the extent including an outward radius.
 * The outline has a route of its own: a plain closed path when there is no radius or a size is
 * zero, otherwise the outline helper also used by d2aRect. Properties, saving and loading work on
 * the same width, height and radius.
 */
#include <derav2a/canvas/d2aRectC.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aHitTestRectangle.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aRectC, d2aCanvasObject);
D2A_IMPLEMENT_SHAPE_PROPERTY_IDS(d2aRectC, d2aCanvasObject)

d2aPropertyIdDouble* d2aRectC::PropIdWidth = nullptr;
d2aPropertyIdDouble* d2aRectC::PropIdHeight = nullptr;
d2aPropertyIdDouble* d2aRectC::PropIdRadius = nullptr;

bool d2aRectC::RegisterIds()
{
    PropIdWidth = new d2aPropertyIdDouble("Width", 0, &d2aRectC::GetWidth, &d2aRectC::SetWidth);
    PropIdHeight = new d2aPropertyIdDouble("Height", 0, &d2aRectC::GetHeight, &d2aRectC::SetHeight);
    PropIdRadius = new d2aPropertyIdDouble("Radius", 0, &d2aRectC::GetRadius, &d2aRectC::SetRadius);
    for (d2aPropertyIdDouble* id : {PropIdWidth, PropIdHeight, PropIdRadius})
        AddPropertyId(id);
    return true;
}

const bool d2aRectC::sm_idsRegistered = d2aRectC::RegisterIds();

d2aRectC::d2aRectC(double xc, double yc, double width, double height, double angle, double radius)
    : d2aRadiusShape(radius), m_width(width), m_height(height)
{
    // The rotation comes first, while the centre still lies on the parent's origin, so the shape
    // turns in place and the translation then puts its centre exactly at (xc, yc).
    Rotate(angle);
    m_lworld.Translate(xc, yc);
}

d2aRectC::d2aRectC(const d2aRectC& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aRadiusShape(other, options, refs), m_width(other.m_width), m_height(other.m_height)
{
}

d2aObject* d2aRectC::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aRectC(*this, options, refs);
}

void d2aRectC::SetWidth(double width)
{
    m_width = width;
    SetPending(true);
}

void d2aRectC::SetHeight(double height)
{
    m_height = height;
    SetPending(true);
}

void d2aRectC::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                      d2aObjectList* towrite)
{
    d2aCanvasObject::DoSave(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    // Width and height are written unconditionally because DoLoad requires both; only the radius
    // may be left out.
    d2aShape::WriteLength(out, "width", m_width);
    d2aShape::WriteLength(out, "height", m_height);
    d2aShape::WriteOptionalLength(out, "radius", m_radius);
}

void d2aRectC::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObject::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    m_width = d2aShape::RequireLength(in, "width");
    m_height = d2aShape::RequireLength(in, "height");
    m_radius = d2aShape::ReadLength(in, "radius");
}

d2aBoundingBox d2aRectC::OuterBox() const
{
    // Magnitudes make the sign of a size irrelevant here. Width -40, height 20 and radius 5 give
    // half extents of 25 and 15, so the box runs from (-25, -15) to (25, 15).
    const double grow = m_radius > 0 ? m_radius : 0;
    const double w = std::fabs(m_width) / 2 + grow, h = std::fabs(m_height) / 2 + grow;
    d2aBoundingBox box;
    box.Expand(-w, -h);
    box.Expand(w, h);
    return box;
}

d2aBoundingBox d2aRectC::DoGetUnTransformedBbox(int) const
{
    // The flags are ignored: unlike in d2aRect, an outward radius is part of the box for every
    // caller.
    return OuterBox();
}

bool d2aRectC::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    const d2aBoundingBox box = OuterBox();
    const double margin = ic.GetStrokeWorldExtend() + std::fabs(ic.GetTransformedHitMargin());
    const d2aHitResult result = HitTestRectangle(hitEvent.x, hitEvent.y, box.GetMinX(), box.GetMinY(),
                                                 box.GetMaxX(), box.GetMaxY(), margin);
    // The result is stored in the event on a miss too, so it doesn't keep the result of an earlier
    // test.
    hitEvent.SetHitResult(result);
    return result.m_hit != d2aHitResult::HIT_NONE;
}

void d2aRectC::DoRender(d2aIterC& ic, int)
{
    // The drawer takes a centre and full sizes, so an outward radius is added twice, once for each
    // side: width 40 with radius 5 is drawn 50 wide. An inward radius leaves the sizes alone and
    // is passed with its sign reversed.
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    if (m_radius <= 0)
        drawer->DrawCenterRoundedRectangle(0, 0, m_width, m_height, -m_radius);
    else
        drawer->DrawCenterRoundedRectangle(0, 0, m_width + 2 * m_radius, m_height + 2 * m_radius, m_radius);
}

d2aCanvasObjectList* d2aRectC::GetAsCanvasVpaths(bool transform) const
{
    const double w = std::fabs(m_width) / 2, h = std::fabs(m_height) / 2;
    // Without a radius, or with a size of zero, there are no corners to round, and four straight
    // sides describe the shape. In the other case a width of -40 starts at x = 20 and runs to -20,
    // which is centred again.
    if (m_radius == 0 || m_width == 0 || m_height == 0) {
        auto* path = new d2aVpath();
        path->MoveTo(-w, -h);
        path->LineTo(-w, h);
        path->LineTo(w, h);
        path->LineTo(w, -h);
        path->Close();
        return d2aShape::OutlineList(*this, path, transform);
    }
    // The rectangle's own outline, centred: a negative size runs from its
    // far side, so half of it (not of its magnitude) centres it.
    return d2aShape::RectOutline(*this, -m_width / 2, -m_height / 2, m_width, m_height, m_radius, 0, transform);
}

d2aVertexList* d2aRectC::GetAsVertexList(bool& isPolygon) const
{
    return d2aShape::VertexListFromOutline(*this, isPolygon);
}
