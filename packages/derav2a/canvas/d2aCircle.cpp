// The circle's and the ellipse's model: storage, boxes, hit tests, drawing,
// outlines and pins.
#include <derav2a/canvas/d2aCircle.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(d2aCircle, d2aCanvasObject);
wxIMPLEMENT_DYNAMIC_CLASS(d2aEllipse, d2aWHCenter);
D2A_IMPLEMENT_SHAPE_PROPERTY_IDS(d2aCircle, d2aCanvasObject)

d2aPropertyIdDouble* d2aCircle::PropIdRadius = nullptr;

bool d2aCircle::RegisterIds()
{
    PropIdRadius = new d2aPropertyIdDouble("Radius", 0, &d2aCircle::m_radius);
    AddPropertyId(PropIdRadius);
    return true;
}

const bool d2aCircle::sm_idsRegistered = d2aCircle::RegisterIds();

namespace
{

// The closed ellipse outline has this many points.
constexpr int ellipseOutlinePoints = 128;

// The box of the whole ellipse of half-axes a and b mapped through the
// matrix: its four extreme points.
d2aBoundingBox MappedEllipseBox(const d2aAffineMatrix& m, double a, double b)
{
    double thetaX = 0, thetaY = 0;
    d2aShape::EllipseExtremeAngles(m, a, b, thetaX, thetaY);
    d2aBoundingBox box;
    for (double angle : {thetaX, thetaX + M_PI, thetaY, thetaY + M_PI}) {
        const wxPoint2DDouble p = d2aShape::MappedEllipsePoint(m, a, b, angle);
        box.Expand(p.m_x, p.m_y);
    }
    return box;
}

d2aBoundingBox CentredBox(double halfWidth, double halfHeight, double contourwidth, int flags)
{
    d2aBoundingBox box;
    box.Expand(-halfWidth, -halfHeight);
    box.Expand(halfWidth, halfHeight);
    if (!(flags & 1))
        d2aShape::AddContourMargin(box, contourwidth);
    return box;
}

// Pins round an ellipse of half-axes a and b, clockwise from the top.
bool RoundPins(d2aCanvasObject& shape, d2aPinClass* pinClass, int task, double a, double b)
{
    const double k = std::sqrt(0.5);
    const wxPoint2DDouble outline[8] = {{0, b},  {k * a, k * b},   {a, 0},  {k * a, -k * b},
                                        {0, -b}, {-k * a, -k * b}, {-a, 0}, {-k * a, k * b}};
    return d2aShape::GeneratePinsAt(shape, pinClass, task, {0, 0}, outline, d2aShape::PinReuse::AnyOnOutline);
}

} // namespace

// ------------------------------------------------------------------ circle

d2aCircle::d2aCircle(double x, double y, double radius, double contourwidth)
    : d2aRadiusShape(radius), m_contourwidth(contourwidth)
{
    m_lworld.Translate(x, y);
}

d2aCircle::d2aCircle(const d2aCircle& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aRadiusShape(other, options, refs), m_contourwidth(other.m_contourwidth)
{
}

d2aObject* d2aCircle::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aCircle(*this, options, refs);
}

void d2aCircle::SetContourWidth(double width)
{
    m_contourwidth = width;
    SetPending(true);
}

void d2aCircle::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                       d2aObjectList* towrite)
{
    d2aCanvasObject::DoSave(parent, out, part, towrite);
    if (part != d2aXmlSer_attrib)
        return;
    d2aShape::WriteLength(out, "radius", m_radius);
    d2aShape::WriteOptionalLength(out, "contourwidth", m_contourwidth);
}

void d2aCircle::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObject::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    m_radius = d2aShape::RequireLength(in, "radius");
    m_contourwidth = d2aShape::ReadLength(in, "contourwidth");
}

d2aBoundingBox d2aCircle::DoGetUnTransformedBbox(int flags) const
{
    return CentredBox(m_radius, m_radius, m_contourwidth, flags);
}

bool d2aCircle::DoUpdate(int, const d2aBoundingBox&, const d2aBoundingBox&, const d2aBoundingBox&)
{
    if (m_bbox.GetValid())
        return false;
    const double r = m_radius + m_contourwidth / 2;
    m_bbox = MappedEllipseBox(m_lworld, r, r);
    return true;
}

bool d2aCircle::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    using d2aShape::RoundHit;
    const double margin = ic.GetStrokeWorldExtend() + ic.GetTransformedHitMargin();
    const double d = std::hypot(hitEvent.x, hitEvent.y);
    const double r = m_radius;
    if (m_contourwidth == 0) {
        if (!(d < r + margin))
            return d2aShape::SetRoundHit(hitEvent, RoundHit::None);
        if (d < r - margin)
            return d2aShape::SetRoundHit(hitEvent, RoundHit::Fill);
        return d2aShape::SetRoundHit(hitEvent, d < r ? RoundHit::StrokeInside : RoundHit::StrokeOutside);
    }
    const double g = m_contourwidth / 2;
    if (!(d < r + g + margin) || d < r - g - margin)
        return d2aShape::SetRoundHit(hitEvent, RoundHit::None);
    if (d > r + g || d <= r - g)
        return d2aShape::SetRoundHit(hitEvent, RoundHit::StrokeOutside);
    if (r - g + margin < d && d < r + g - margin)
        return d2aShape::SetRoundHit(hitEvent, RoundHit::Fill);
    return d2aShape::SetRoundHit(hitEvent, RoundHit::StrokeInside);
}

void d2aCircle::DoRender(d2aIterC& ic, int clipparent)
{
    if (m_contourwidth != 0)
        d2aShape::RenderVpaths(*this, ic, clipparent);
    else
        ic.GetDrawer2D()->DrawCircle(0, 0, m_radius);
}

d2aCanvasObjectList* d2aCircle::GetAsCanvasVpaths(bool transform) const
{
    auto* path = new d2aVpath();
    if (m_contourwidth == 0) {
        const double r = m_radius;
        path->MoveTo(0, r);
        path->push_back(new d2aVpathArcSegment(0, -r, r, 0));
        path->push_back(new d2aVpathArcSegment(0, r, -r, 0, d2aPATHSEG_ARCTO, d2aPATHSEG_END_CLOSED));
        return d2aShape::OutlineList(*this, path, transform);
    }
    const double outer = m_radius + m_contourwidth / 2, inner = m_radius - m_contourwidth / 2;
    path->MoveTo(0, outer);
    path->push_back(new d2aVpathArcSegment(0, -outer, outer, 0));
    path->push_back(new d2aVpathArcSegment(0, outer, -outer, 0));
    path->LineTo(0, inner, false);
    path->push_back(new d2aVpathArcSegment(0, -inner, -inner, 0));
    path->push_back(new d2aVpathArcSegment(0, inner, inner, 0));
    path->LineTo(0, outer, false);
    // The joining line already carries no stroke; the ring itself ends plainly
    // closed, which is also the end state a converted ring writes to file.
    path->Close();
    return d2aShape::OutlineList(*this, path, transform);
}

d2aVertexList* d2aCircle::GetAsVertexList(bool& isPolygon) const
{
    return d2aShape::VertexListFromOutline(*this, isPolygon);
}

bool d2aCircle::GeneratePins(d2aPinClass* pinClass, int task, double, double, double)
{
    return RoundPins(*this, pinClass, task, m_radius, m_radius);
}

// ----------------------------------------------------------------- ellipse

d2aEllipse::d2aEllipse(double x, double y, double width, double height, double contourwidth)
    : d2aWHCenter(0, 0, width, height), m_contourwidth(contourwidth)
{
    m_lworld.Translate(x, y);
}

d2aEllipse::d2aEllipse(const d2aEllipse& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aWHCenter(other, options, refs), m_contourwidth(other.m_contourwidth)
{
}

d2aObject* d2aEllipse::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aEllipse(*this, options, refs);
}

void d2aEllipse::SetContourWidth(double width)
{
    m_contourwidth = width;
    SetPending(true);
}

void d2aEllipse::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                        d2aObjectList* towrite)
{
    d2aWHCenter::DoSave(parent, out, part, towrite);
    if (part == d2aXmlSer_attrib)
        d2aShape::WriteOptionalLength(out, "contourwidth", m_contourwidth);
}

void d2aEllipse::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aWHCenter::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib)
        m_contourwidth = d2aShape::ReadLength(in, "contourwidth");
}

d2aBoundingBox d2aEllipse::DoGetUnTransformedBbox(int flags) const
{
    return CentredBox(m_width / 2, m_height / 2, m_contourwidth, flags);
}

bool d2aEllipse::DoUpdate(int, const d2aBoundingBox&, const d2aBoundingBox&, const d2aBoundingBox&)
{
    if (m_bbox.GetValid())
        return false;
    const double g = m_contourwidth / 2;
    m_bbox = MappedEllipseBox(m_lworld, m_width / 2 + g, m_height / 2 + g);
    return true;
}

bool d2aEllipse::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    using d2aShape::RoundHit;
    const double margin = ic.GetStrokeWorldExtend() + ic.GetTransformedHitMargin();
    const double x = hitEvent.x, y = hitEvent.y;
    const double a = m_width / 2, b = m_height / 2;
    const auto inside = [x, y](double ha, double hb) {
        return (x / ha) * (x / ha) + (y / hb) * (y / hb) < 1;
    };
    if (!inside(a + margin, b + margin))
        return d2aShape::SetRoundHit(hitEvent, RoundHit::None);
    if (inside(a - margin, b - margin))
        return d2aShape::SetRoundHit(hitEvent, RoundHit::Fill);
    return d2aShape::SetRoundHit(hitEvent, inside(a, b) ? RoundHit::StrokeInside : RoundHit::StrokeOutside);
}

void d2aEllipse::DoRender(d2aIterC& ic, int clipparent)
{
    if (m_contourwidth != 0)
        d2aShape::RenderVpaths(*this, ic, clipparent);
    else
        ic.GetDrawer2D()->DrawEllipse(0, 0, m_width, m_height);
}

d2aCanvasObjectList* d2aEllipse::GetAsCanvasVpaths(bool transform) const
{
    auto* path = new d2aVpath();
    for (int i = 0; i < ellipseOutlinePoints; ++i) {
        const double theta = i * 2 * M_PI / ellipseOutlinePoints;
        const double x = m_width / 2 * std::cos(theta), y = -m_height / 2 * std::sin(theta);
        if (i == 0)
            path->MoveTo(x, y);
        else
            path->LineTo(x, y);
    }
    path->Close();
    d2aCanvasObjectList* list = d2aShape::OutlineList(*this, path, transform);
    auto* outline = static_cast<d2aVectorPath*>(list->front().Get());
    outline->SetContourWidth(m_contourwidth);
    outline->SetPathType(1);
    return list;
}

d2aVertexList* d2aEllipse::GetAsVertexList(bool& isPolygon) const
{
    return d2aShape::VertexListFromOutline(*this, isPolygon);
}

bool d2aEllipse::GeneratePins(d2aPinClass* pinClass, int task, double, double, double)
{
    return RoundPins(*this, pinClass, task, m_width / 2, m_height / 2);
}
