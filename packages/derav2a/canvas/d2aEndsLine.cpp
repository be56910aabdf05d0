// Lines and the elliptic chord with end objects: placement, boxes, drawing,
// hits, updates, walks and storage of the objects at their ends.
#include <derav2a/canvas/d2aEndsLine.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aArrow.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/xmlparse/d2aIOHandlerXmlSer.h>
#include <derav2a/xmlparse/d2aWalkerIOHandler.h>

#include <cmath>

// Gives straight lines and an elliptic arc objects at their two ends, drawn, boxed, hit, walked
// and stored with the shape but kept outside its child list. The shared work sits in the
// d2aEndsShape template, which asks the concrete class through Self() for the placement at each
// end and hands it to m_ends. The placements read the scales in m_ends, so those must be set
// before a box is computed or the ends are drawn. The scaled end line does this in its DoUpdate
// and also replaces the plain stroke with a band that stops inside the arrowheads.
wxIMPLEMENT_DYNAMIC_CLASS(d2aEndsLine, d2aSLine);
wxIMPLEMENT_DYNAMIC_CLASS(d2aScaledEndLine, d2aEndsLine);
wxIMPLEMENT_DYNAMIC_CLASS(d2aEndsEllipticChord, d2aEllipticArc);

namespace
{

// The shape's own hit, else its end objects: either is a stroke hit from
// outside.
bool EndsShapeHit(bool shapeHit, const d2aEndObjects& ends, d2aIterC& ic, d2aHitEvent& hitEvent,
                  const d2aAffineMatrix& beginPlace, const d2aAffineMatrix& endPlace)
{
    d2aHitResult stroke;
    stroke.m_hit = d2aHitResult::HIT_STROKE;
    stroke.m_side = d2aHitResult::SIDE_OUTSIDE;
    stroke.m_place = d2aHitResult::PLACE_EDGE;
    if (shapeHit) {
        hitEvent.SetHitResult(stroke);
        return true;
    }
    // An end's own hit test may write details into the event, so the result is cleared first and
    // then overwritten with the stroke result, or cleared again on a miss.
    hitEvent.SetHitResult(d2aHitResult());
    if ((ends.GetBegin() && d2aEndObjects::HitAt(ic, hitEvent, ends.GetBegin(), beginPlace)) ||
        (ends.GetEnd() && d2aEndObjects::HitAt(ic, hitEvent, ends.GetEnd(), endPlace))) {
        hitEvent.SetHitResult(stroke);
        return true;
    }
    hitEvent.SetHitResult(d2aHitResult());
    return false;
}

void EndsShapeWalk(d2aCanvasObject& shape, const d2aEndObjects& ends, wxObject* parent,
                   d2aWalkerIOHandler& walker)
{
    walker.WalkTask(parent, &shape, d2aWalkEvent_DerivedMembersStart);
    // The qualified call bypasses virtual dispatch; a plain DoWalker call would come back to this
    // function through d2aEndsShape::DoWalker and never finish.
    shape.d2aCanvasObject::DoWalker(parent, walker);
    ends.Walk(shape, walker);
    walker.WalkTask(parent, &shape, d2aWalkEvent_DerivedMembersEnd);
}

void EndsRender(d2aIterC& ic, const d2aEndObjects& ends, const d2aAffineMatrix& beginPlace,
                const d2aAffineMatrix& endPlace, int clipparent)
{
    if (ends.GetBegin())
        d2aEndObjects::RenderAt(ic, ends.GetBegin(), beginPlace, clipparent);
    if (ends.GetEnd())
        d2aEndObjects::RenderAt(ic, ends.GetEnd(), endPlace, clipparent);
}

} // namespace

// ------------------------------------------------------ every ends shape

template <class Derived, class Shape>
d2aBoundingBox d2aEndsShape<Derived, Shape>::DoGetUnTransformedBbox(int flags) const
{
    d2aBoundingBox box = Shape::DoGetUnTransformedBbox(flags);
    m_ends.AddBoxes(box, Self().GetBeginPlacement(), Self().GetEndPlacement());
    return box;
}

template <class Derived, class Shape>
bool d2aEndsShape<Derived, Shape>::DoIsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    const bool shapeHit = Shape::DoIsHitWorld(ic, hitEvent);
    return EndsShapeHit(shapeHit, m_ends, ic, hitEvent, Self().GetBeginPlacement(), Self().GetEndPlacement());
}

template <class Derived, class Shape> bool d2aEndsShape<Derived, Shape>::LinkReference(d2aObject* other)
{
    // The ends get the first claim on an object whose id they wait for. If Link refuses it because
    // the shape would hold itself, the object is not offered to the base shape.
    return m_ends.Awaits(other) ? m_ends.Link(*this, other) : Shape::LinkReference(other);
}

template <class Derived, class Shape>
void d2aEndsShape<Derived, Shape>::DoWalker(wxObject* parent, d2aWalkerIOHandler& walker)
{
    EndsShapeWalk(*this, m_ends, parent, walker);
}

template <class Derived, class Shape>
void d2aEndsShape<Derived, Shape>::DoSave(wxObject* parent, d2aIOHandlerXmlSerOut& out, d2aXmlSerIOMode part,
                                          d2aObjectList* towrite)
{
    Shape::DoSave(parent, out, part, towrite);
    // The ids go out as attributes and the objects in the other part, so loading has the ids at
    // hand when it compares them with the objects it reads.
    if (part == d2aXmlSer_attrib)
        m_ends.SaveAttributes(out, Derived::BeginName, Derived::EndName, true);
    else
        m_ends.SaveDerived(*this, out, towrite);
}

template <class Derived, class Shape>
void d2aEndsShape<Derived, Shape>::DoLoad(wxObject* parent, d2aIOHandlerXmlSerIn& in, d2aXmlSerIOMode part)
{
    Shape::DoLoad(parent, in, part);
    if (part == d2aXmlSer_attrib)
        m_ends.LoadAttributes(in, Derived::BeginName, Derived::EndName, true);
    else
        m_ends.LoadDerived(*this, in);
}

template <class Derived, class Shape>
bool d2aEndsShape<Derived, Shape>::DoUpdate(int mode, const d2aBoundingBox&, const d2aBoundingBox&,
                                            const d2aBoundingBox&)
{
    // The ends are updated before the early return and before the box is built, because the box
    // takes in their boxes. A valid box is kept only when neither end changed.
    const bool changed = m_ends.Update(mode);
    if (this->m_bbox.GetValid() && !changed)
        return false;
    this->m_bbox = DoGetUnTransformedBbox(0);
    this->m_bbox.MapBbox(this->m_lworld);
    return true;
}

template <class Derived, class Shape>
void d2aEndsShape<Derived, Shape>::RenderEnds(d2aIterC& ic, int clipparent)
{
    EndsRender(ic, m_ends, Self().GetBeginPlacement(), Self().GetEndPlacement(), clipparent);
}

template <class Derived, class Shape> void d2aEndsShape<Derived, Shape>::SetEndScale(bool x, double scale)
{
    if (x)
        m_ends.SetScaleX(scale);
    else
        m_ends.SetScaleY(scale);
    this->SetPending(true);
}

// The template's members are defined in this source file, so each shape built on it needs an
// explicit instantiation here for other files to link against.
template class d2aEndsShape<d2aEndsLine, d2aSLine>;
template class d2aEndsShape<d2aEndsEllipticChord, d2aEllipticArc>;

// ---------------------------------------------------------------- the line

d2aEndsLine::d2aEndsLine(double x1, double y1, double x2, double y2, double contourwidth)
    : d2aEndsShape(x1, y1, x2, y2, contourwidth)
{
}

d2aObject* d2aEndsLine::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aEndsLine(*this, options, refs);
}

d2aAffineMatrix d2aEndsLine::GetBeginPlacement() const
{
    // The angle runs from the begin point towards the end point, so the object's positive x axis
    // points into the line. GetEndPlacement swaps the points: on a line from (0,0) to (10,0), at
    // scale 1, local (2,0) lands at (2,0) for the begin and at (8,0) for the end.
    return d2aEndObjects::Placement(m_x1, m_y1, d2aShape::AngleOf(m_x2 - m_x1, m_y2 - m_y1),
                                    m_ends.GetScaleX(), m_ends.GetScaleY());
}

d2aAffineMatrix d2aEndsLine::GetEndPlacement() const
{
    return d2aEndObjects::Placement(m_x2, m_y2, d2aShape::AngleOf(m_x1 - m_x2, m_y1 - m_y2),
                                    m_ends.GetScaleX(), m_ends.GetScaleY());
}

void d2aEndsLine::DoRender(d2aIterC& ic, int clipparent)
{
    d2aSLine::DoRender(ic, clipparent);
    RenderEnds(ic, clipparent);
}

// ----------------------------------------------------- the scaled end line

d2aScaledEndLine::d2aScaledEndLine()
{
    SetBegin(new d2aArrow(0, 0, 2, 1, 1, false));
    SetEnd(new d2aArrow(0, 0, 2, 1, 1, false));
}

// Needed although the base class has one: the inherited DoClone would create a plain d2aEndsLine.
d2aObject* d2aScaledEndLine::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aScaledEndLine(*this, options, refs);
}

bool d2aScaledEndLine::DoUpdate(int mode, const d2aBoundingBox& childbox, const d2aBoundingBox& clipbox,
                                const d2aBoundingBox& propbox)
{
    // The scales follow the contour width, replacing values set earlier, and must be in place
    // before the base update computes the box. They go straight to m_ends because SetEndScale
    // would mark the line pending during its own update.
    if (GetBegin() || GetEnd()) {
        m_ends.SetScaleX(m_contourwidth);
        m_ends.SetScaleY(m_contourwidth);
    }
    return d2aEndsLine::DoUpdate(mode, childbox, clipbox, propbox);
}

namespace
{

// How far the band stops short of an arrow's tip: where the arrowhead,
// scaled by the contour width, is as wide as the band. An arrow without a
// base (or any other end object) leaves the band at the end point.
double ScaledEndInset(const d2aCanvasObject* end, double contourwidth)
{
    // The cast also yields null when there is no end object, which gives an inset of 0.
    const auto* arrow = wxDynamicCast(end, d2aArrow);
    if (!arrow || arrow->GetBase() == 0)
        return 0;
    // With GetL1() 4, GetBase() 2 and contour width 3, the scaled head is 12 long and 6 wide, so
    // it is 3 wide at 6 from the tip. A quotient that is not finite becomes 0 to keep the band's
    // corners finite.
    const double inset = arrow->GetL1() * contourwidth / arrow->GetBase();
    return std::isfinite(inset) ? inset : 0;
}

} // namespace

void d2aScaledEndLine::DoRender(d2aIterC& ic, int clipparent)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    // A band of width 0 has no area, so a plain line is drawn instead, and the ends, whose scale
    // follows the width, are left out.
    if (m_contourwidth == 0) {
        drawer->DrawLine(m_x1, m_y1, m_x2, m_y2);
        return;
    }
    const double length = std::hypot(m_x2 - m_x1, m_y2 - m_y1);
    // A line of length 0 gets a zero direction instead of a division by zero, so the insets do not
    // move its points.
    const double ux = length == 0 ? 0 : (m_x2 - m_x1) / length, uy = length == 0 ? 0 : (m_y2 - m_y1) / length;
    const double begin = ScaledEndInset(GetBegin(), m_contourwidth);
    const double end = ScaledEndInset(GetEnd(), m_contourwidth);
    const double bx = m_x1 + begin * ux, by = m_y1 + begin * uy;
    const double ex = m_x2 - end * ux, ey = m_y2 - end * uy;
    // Offsets along the normal of the whole line.
    const double nx = length == 0 ? 0 : uy, ny = length == 0 ? -1 : -ux;
    const double h = m_contourwidth / 2;
    d2aVertexList band;
    // The corners run along one side and back along the other. From (0,0) to (20,0) with width 2
    // and insets of 4, they are (4,1), (16,1), (16,-1) and (4,-1).
    band.AddPoint(bx - h * nx, by - h * ny);
    band.AddPoint(ex - h * nx, ey - h * ny);
    band.AddPoint(ex + h * nx, ey + h * ny);
    band.AddPoint(bx + h * nx, by + h * ny);
    drawer->DrawPolygon(&band, false, wxODDEVEN_RULE);
    RenderEnds(ic, clipparent);
}

// ------------------------------------------------------ the elliptic chord

d2aObject* d2aEndsEllipticChord::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aEndsEllipticChord(*this, options, refs);
}

d2aAffineMatrix d2aEndsEllipticChord::GetBeginPlacement() const
{
    // The angle in degrees is the ellipse's parameter, and the tangent is the same formula a
    // quarter turn further; the missing halves do not alter its direction. With width 4, height 2
    // and start 0, the object sits at (2,0) and points along (0,2), into the arc.
    const double a = m_start * M_PI / 180, w = m_width, h = m_height;
    return d2aEndObjects::Placement(w / 2 * std::cos(a), h / 2 * std::sin(a),
                                    d2aShape::AngleOf(w * std::cos(a + M_PI / 2), h * std::sin(a + M_PI / 2)),
                                    m_ends.GetScaleX(), m_ends.GetScaleY());
}

d2aAffineMatrix d2aEndsEllipticChord::GetEndPlacement() const
{
    const double e = m_end * M_PI / 180, w = m_width, h = m_height;
    // The quarter turn is subtracted here, so the object points back along the arc: with width 4,
    // height 2 and end 90 it sits at (0,1) and points along (4,0).
    return d2aEndObjects::Placement(w / 2 * std::cos(e), h / 2 * std::sin(e),
                                    d2aShape::AngleOf(w * std::cos(e - M_PI / 2), h * std::sin(e - M_PI / 2)),
                                    m_ends.GetScaleX(), m_ends.GetScaleY());
}

void d2aEndsEllipticChord::DoRender(d2aIterC& ic, int clipparent)
{
    RenderArc(ic, clipparent);
    // Drawn after the arc, so the end objects lie on top of it.
    RenderEnds(ic, clipparent);
}
