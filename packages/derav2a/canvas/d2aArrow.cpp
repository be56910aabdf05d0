/*
 * Stores, draws and hit-tests a four-point arrowhead given by two lengths, a base width and a
 * spline flag. The outline stays in local coordinates, and the position goes into the transform
 * alone. FillOutline feeds both drawing and hit testing; the vector path repeats the same four
 * points on its own, so a change of the outline has to be made in both places.
 */
#include <derav2a/canvas/d2aArrow.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aVpath.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aArrow, d2aCanvasObject);

d2aArrow::d2aArrow(double x, double y, double l1, double l2, double b, bool spline)
    : m_l1(l1), m_l2(l2), m_b(b), m_spline(spline)
{
    m_lworld.Translate(x, y);
}

d2aArrow::d2aArrow(const d2aArrow& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_l1(other.m_l1), m_l2(other.m_l2), m_b(other.m_b),
      m_spline(other.m_spline)
{
}

d2aObject* d2aArrow::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aArrow(*this, options, refs);
}

void d2aArrow::Set(double l1, double l2, double b, bool spline)
{
    m_l1 = l1;
    m_l2 = l2;
    m_b = b;
    m_spline = spline;
    SetPending(true);
}

void d2aArrow::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                      d2aObjectList* towrite)
{
    d2aCanvasObject::DoSave(parent, out, part, towrite);
    // The base class runs for every part of the output; the lengths are attributes and go out in
    // that part only.
    if (part != d2aXmlSer_attrib)
        return;
    d2aShape::WriteLength(out, "l1", m_l1);
    d2aShape::WriteLength(out, "l2", m_l2);
    d2aShape::WriteLength(out, "b", m_b);
    out.WriteAttribute("spline", m_spline);
}

void d2aArrow::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObject::DoLoad(parent, in, part);
    if (part != d2aXmlSer_attrib)
        return;
    m_l1 = d2aShape::RequireLength(in, "l1");
    m_l2 = d2aShape::RequireLength(in, "l2");
    m_b = d2aShape::ReadLength(in, "b");
    m_spline = in.GetAttributeValueBool("spline", false);
}

// Tip, one base corner, inner point, other corner. The defaults 40, 20 and 10 give (0, 0), (40,
// 5), (20, 0) and (40, -5); an l2 equal to l1 makes a triangle, a larger one a kite.
void d2aArrow::FillOutline(d2aVertexList& outline) const
{
    outline.AddPoint(0, 0);
    outline.AddPoint(m_l1, m_b / 2);
    outline.AddPoint(m_l2, 0);
    outline.AddPoint(m_l1, -m_b / 2);
}

d2aBoundingBox d2aArrow::DoGetUnTransformedBbox(int) const
{
    d2aBoundingBox box;
    box.Expand(0, -m_b / 2);
    box.Expand(m_l1, m_b / 2);
    return box;
}

bool d2aArrow::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    d2aVertexList outline;
    FillOutline(outline);
    // The margin widens the polygon by the stroke and the hit tolerance, so that a click on the
    // contour just outside the outline still counts.
    const double margin = ic.GetStrokeWorldExtend() + ic.GetTransformedHitMargin();
    const d2aHitResult result = outline.HitTestPolygon({hitEvent.x, hitEvent.y}, margin);
    hitEvent.SetHitResult(result);
    return result.m_hit != d2aHitResult::HIT_NONE;
}

void d2aArrow::DoRender(d2aIterC& ic, int)
{
    d2aVertexList outline;
    FillOutline(outline);
    ic.GetDrawer2D()->DrawPolygon(&outline, m_spline, wxWINDING_RULE);
}

d2aCanvasObjectList* d2aArrow::GetAsCanvasVpaths(bool transform) const
{
    auto* path = new d2aVpath();
    path->MoveTo(0, 0);
    path->LineTo(m_l1, m_b / 2);
    path->LineTo(m_l2, 0);
    path->LineTo(m_l1, -m_b / 2);
    path->Close();
    return d2aShape::OutlineList(*this, path, transform);
}

d2aVertexList* d2aArrow::GetAsVertexList(bool& isPolygon) const
{
    return d2aShape::VertexListFromOutline(*this, isPolygon);
}
