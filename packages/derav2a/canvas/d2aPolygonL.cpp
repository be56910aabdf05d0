// The polygon's model: construction and copies, the canvas XML, boxes, the
// hit test, conversions and folding the local matrix into the vertices.
#include <derav2a/canvas/d2aPolygonL.h>

#include <derav2a/artbase/d2aHitTest.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aShape.h>
#include <derav2a/canvas/d2aVectorPath.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>

#include <cmath>
#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(d2aPolygonL, d2aCanvasObject);

namespace
{

// Band ends of the polygon's contour: rounded.
constexpr int bandPathType = 1;

} // namespace

// Every constructor and SetSegments leave m_segments non-null, and the methods below dereference
// it without a check.
d2aPolygonL::d2aPolygonL() : m_segments(new d2aVertexList()) {}

d2aPolygonL::d2aPolygonL(d2aVertexList* segments, bool spline)
    : m_segments(segments ? segments : new d2aVertexList()), m_spline(spline)
{
}

// m_vertexEditing is not taken over: a copy starts outside vertex editing, whatever state its
// source is in.
d2aPolygonL::d2aPolygonL(const d2aPolygonL& other, d2aCloneOptions options, d2aRefMap* refs)
    : d2aCanvasObject(other, options, refs), m_segments(new d2aVertexList(*other.m_segments)),
      m_spline(other.m_spline), m_showVertexMarkers(other.m_showVertexMarkers),
      m_contourwidth(other.m_contourwidth)
{
}

d2aPolygonL::~d2aPolygonL() = default;

d2aObject* d2aPolygonL::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aPolygonL(*this, options, refs);
}

void d2aPolygonL::SetSegments(d2aVertexList* segments)
{
    m_segments = segments ? segments : new d2aVertexList();
}

void d2aPolygonL::SetSpline(bool spline)
{
    m_spline = spline;
    SetPending(true);
}

void d2aPolygonL::SetShowVertexMarkers(bool show)
{
    // An unchanged flag returns early, so repeated calls do not mark the polygon pending again.
    if (show == m_showVertexMarkers)
        return;
    m_showVertexMarkers = show;
    SetPending(true);
}

void d2aPolygonL::SetContourWidth(double width)
{
    if (!GetFilled())
        SetPending(true);
    SetFilled(true);
    m_contourwidth = width;
    SetPending(true);
}

bool d2aPolygonL::UpdatePinPositions(bool)
{
    return false;
}

// ----------------------------------------------------------------- storage

void d2aPolygonL::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                         d2aObjectList* towrite)
{
    d2aCanvasObject::DoSave(parent, out, part, towrite);
    // Attributes and vertices are written in separate calls: the attribute part returns before the
    // loop, and any other part writes the vertices as child elements.
    if (part == d2aXmlSer_attrib) {
        out.WriteAttribute("spline", m_spline, true);
        // Loading does not read this count back; LoadVertices goes on for as long as "xy" elements
        // follow.
        out.WriteAttribute("points", static_cast<std::uint32_t>(m_segments->size()));
        d2aShape::WriteOptionalLength(out, "contourwidth", m_contourwidth);
        return;
    }
    // Six vertices a line, each followed by a blank.
    std::size_t index = 0;
    for (const d2aLineSegmentPtr& seg : *m_segments) {
        // The break comes before vertices 0, 6, 12 and so on, so seven vertices take two lines.
        if (index++ % 6 == 0)
            out.WriteNewLine();
        SaveVertex(out, *seg);
        out << " ";
    }
}

void d2aPolygonL::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    d2aCanvasObject::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib) {
        m_spline = in.GetAttributeValueBool("spline", false);
        // Through the setter, which makes every polygon read from a file a
        // filled one.
        SetContourWidth(d2aShape::ReadLength(in, "contourwidth"));
        return;
    }
    LoadVertices(in, *m_segments);
}

// Appends to the list without clearing it, so vertices already there stay in front. The attributes
// are read while the reader still stands on the start tag; SkipSubTree then moves to the end tag,
// and Next steps past it so that the loop can test the following element.
void d2aPolygonL::LoadVertices(d2aIOHandlerXmlSerIn& in, d2aVertexList& list)
{
    while (in.AtStartTag("xy")) {
        const double x = d2aShape::ReadLength(in, "x");
        const double y = d2aShape::ReadLength(in, "y");
        if (in.HasAttribute("xm"))
            list.push_back(new d2aArcSegment(x, y, d2aShape::ReadLength(in, "xm"), d2aShape::ReadLength(in, "ym")));
        else
            list.push_back(new d2aLineSegment(x, y));
        in.SkipSubTree();
        in.Require(END_TAG, "xy");
        in.Next();
    }
}

void d2aPolygonL::SaveVertex(d2aIOHandlerXmlSerOut& out, const d2aLineSegment& seg)
{
    out.WriteStartElementAttributes("xy", false);
    d2aShape::WriteLength(out, "x", seg.m_x);
    d2aShape::WriteLength(out, "y", seg.m_y);
    // The presence of "xm" is what makes LoadVertices create an arc again, so the mid point is
    // written for arcs alone.
    if (seg.GetArc()) {
        const auto& arc = static_cast<const d2aArcSegment&>(seg);
        d2aShape::WriteLength(out, "xm", arc.m_midX);
        d2aShape::WriteLength(out, "ym", arc.m_midY);
    }
    out.WriteEndAttributes(true);
}

// ------------------------------------------------------------------- boxes

d2aBoundingBox d2aPolygonL::OutlineBox(bool spline) const
{
    d2aBoundingBox box;
    if (spline) {
        // The conversion returns a new list, which is needed only for its box and is freed here.
        const std::unique_ptr<d2aVertexList> curve(
            m_segments->ConvertToSplinedPolygon(d2aShape::SplineAberration(*this)));
        box = curve->GetBbox();
    } else {
        box = m_segments->GetBbox();
    }
    // The margin is added in the polygon's own coordinates, before any matrix, so a scaled polygon
    // gets a band margin scaled with it.
    d2aShape::AddContourMargin(box, m_contourwidth);
    return box;
}

// The band is always part of the box: handles and hit tests rely on it.
d2aBoundingBox d2aPolygonL::DoGetUnTransformedBbox(int) const
{
    return OutlineBox(m_spline);
}

bool d2aPolygonL::DoUpdate(int, const d2aBoundingBox&, const d2aBoundingBox&, const d2aBoundingBox&)
{
    // The mapped box of the outline holds the mapped points of its curve, so
    // those need no box of their own.
    if (m_bbox.GetValid())
        return false;
    SetBoxFromOutline(m_lworld);
    return true;
}

void d2aPolygonL::SetBoxFromOutline(const d2aAffineMatrix& matrix)
{
    m_bbox = OutlineBox(m_spline);
    m_bbox.MapBbox(matrix);
    // Control points can lie well outside the curve they shape. While the edit handles show, their
    // box is mapped on its own and then joined to the curve's, which is already mapped at this
    // point.
    if (GetEditingRender() && m_spline) {
        d2aBoundingBox control = OutlineBox(false);
        control.MapBbox(matrix);
        m_bbox.Expand(control);
    }
}

// --------------------------------------------------------------- hit test

bool d2aPolygonL::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    // The band is not added to the margin: its box covers it.
    const double margin = ic.GetStrokeWorldExtend() + ic.GetTransformedHitMargin();
    d2aHitResult result;
    PointOnOutline(result, wxPoint2DDouble(hitEvent.x, hitEvent.y), margin);
    // The result is stored for a miss too, so the event reflects this test in either case.
    hitEvent.SetHitResult(result);
    return result.m_hit != d2aHitResult::HIT_NONE;
}

bool d2aPolygonL::PointOnOutline(d2aHitResult& result, const wxPoint2DDouble& point, double margin) const
{
    // A list of straight edges is tested as it is, without a copy, in one
    // walk that also finds out whether it has arcs after all.
    if (!m_spline) {
        bool arcs = false;
        // If the walk meets an arc, its result is dropped and the flattened outline below is
        // tested instead.
        result = d2aHitTestPolygonNotingArcs(*m_segments, point, margin, arcs);
        if (!arcs)
            return result.m_hit != d2aHitResult::HIT_NONE;
    }
    const double aberration = d2aShape::ArcAberration(*this);
    std::unique_ptr<d2aVertexList> lines;
    if (m_spline) {
        lines.reset(m_segments->ConvertToSplinedPolygon(aberration));
    } else {
        // ConvertToLines changes the list it is called on, so it works on a copy and the polygon
        // keeps its arcs. A hit found this way indexes the flattened pieces, not the polygon's
        // vertices.
        lines = std::make_unique<d2aVertexList>(*m_segments);
        lines->ConvertToLines(aberration);
    }
    result = lines->HitTestPolygon(point, margin);
    return result.m_hit != d2aHitResult::HIT_NONE;
}

int d2aPolygonL::FindSegmentIndexAt(const wxPoint2DDouble& point, double margin) const
{
    // Tests the stored vertices themselves, so the index fits m_segments; for a spline this finds
    // edges of the control polygon, not of the curve.
    const d2aHitResult result = m_segments->HitTestPolyline(point, margin);
    return result.m_hit != d2aHitResult::HIT_NONE ? result.m_index : -1;
}

// ------------------------------------------------------------ conversions

d2aVertexList* d2aPolygonL::Band() const
{
    // The conversion takes the distance to either side: a contour width of 10 is passed as 5.
    return m_segments->ConvertToContour(m_contourwidth / 2, bandPathType, true);
}

d2aCanvasObjectList* d2aPolygonL::GetAsCanvasVpaths(bool transform) const
{
    d2aVpath* segments = m_segments->ConvertToVpath(true, d2aPATHSEG_END_CLOSED);
    if (transform)
        segments->Transform(m_lworld);
    auto* path = new d2aVectorPath(segments);
    path->SetStroke(GetStroke());
    path->SetFill(GetFill());
    path->SetLayer(GetLayer());
    // The width is handed on as a property of the path, whereas GetAsVertexList turns it into an
    // outline.
    path->SetContourWidth(m_contourwidth);
    auto* list = new d2aCanvasObjectList();
    list->push_back(path);
    return list;
}

d2aVertexList* d2aPolygonL::GetAsVertexList(bool& isPolygon) const
{
    // Either branch yields a new list, so the transform below leaves the polygon's own vertices
    // alone.
    d2aVertexList* list = m_contourwidth != 0 ? Band() : new d2aVertexList(*m_segments);
    // A caller that passes isPolygon as false gets an explicitly closed line: four corners become
    // five vertices, the last one at the first one's place. It is added before the transform so
    // that it is mapped with the others; an empty list has no front and stays empty.
    if (!isPolygon && !list->empty())
        list->push_back(new d2aLineSegment(list->front()->m_x, list->front()->m_y));
    list->Transform(m_lworld);
    return list;
}

// Flattening has to come before the mapping, while the arcs still are circular. Stretching x alone
// by 2, for example, makes an ellipse of a circle, which an arc given by its end points and a mid
// point cannot describe.
void d2aPolygonL::FoldMatrixInto(d2aVertexList& ring) const
{
    // Arcs are flattened only where the matrix would bend them out of their
    // circles: a moved or turned wire keeps its arcs.
    if (!d2aShape::KeepsCircles(m_lworld))
        ring.ConvertToLines(d2aShape::ArcAberration(*this));
    for (const d2aLineSegmentPtr& seg : ring) {
        // Input and output are the same members, so the mapping overwrites the vertex in place.
        m_lworld.TransformPoint(seg->m_x, seg->m_y, seg->m_x, seg->m_y);
        if (seg->GetArc()) {
            auto* arc = static_cast<d2aArcSegment*>(seg.Get());
            m_lworld.TransformPoint(arc->m_midX, arc->m_midY, arc->m_midX, arc->m_midY);
        }
    }
}

bool d2aPolygonL::EliminateMatrix()
{
    // The vertices are folded before the base class deals with the matrix, because FoldMatrixInto
    // reads m_lworld and does not reset it. Folding twice with the same matrix would apply it
    // twice: a shift by 10 would move the vertices by 20.
    if (!m_lworld.IsIdentityFlagged())
        FoldMatrixInto(*m_segments);
    return d2aCanvasObject::EliminateMatrix();
}
