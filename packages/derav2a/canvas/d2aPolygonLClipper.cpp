/*
 * Renders a polygon as a clipping window: the region of the outline is pushed on the drawer, the
 * base renders the object with its children, and the region is popped again. Both classes decide
 * once per Render whether they clip, so push and pop stay paired, and an empty outline leaves the
 * children unclipped. Update lets the base work first and then sets the box from the outline. The
 * classes differ in the matrix that places the outline and in who draws it: Render itself in the
 * first, DoRender in the second.
 */
#include <derav2a/canvas/d2aPolygonLClipper.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aIterC.h>

wxIMPLEMENT_DYNAMIC_CLASS(d2aPolygonLClipper, d2aPolygonL);
wxIMPLEMENT_DYNAMIC_CLASS(d2aPolygonLClipper2, d2aPolygonL);

namespace
{

// wxRGN_AND intersects the outline with the region already in force, so nested clippers narrow
// each other. The caller owes one PopClippingRegion for each push.
void PushClip(d2aDrawer2D* drawer, const d2aVertexList* outline, bool spline)
{
    drawer->ExtendAndPushClippingRegion(outline, spline, wxWINDING_RULE, wxRGN_AND);
}

} // namespace

// --------------------------------------------------------------- clipper

d2aPolygonLClipper::d2aPolygonLClipper(const d2aBoundingBox& box)
{
    if (&box != &d2aNullBoundingBox) {
        const wxPoint2DDouble min = box.GetStoredMin();
        const wxPoint2DDouble max = box.GetStoredMax();
        AddPoint(min.m_x, min.m_y, nullptr, true);
        AddPoint(min.m_x, max.m_y, nullptr, true);
        AddPoint(max.m_x, max.m_y, nullptr, true);
        AddPoint(max.m_x, min.m_y, nullptr, true);
    }
    m_spline = false;
}

d2aPolygonLClipper::d2aPolygonLClipper(const d2aPolygonLClipper& other, d2aCloneOptions options,
                                       d2aRefMap* refs)
    : d2aPolygonL(other, options, refs)
{
}

d2aPolygonLClipper::~d2aPolygonLClipper() = default;

d2aObject* d2aPolygonLClipper::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aPolygonLClipper(*this, options, refs);
}

void d2aPolygonLClipper::Render(d2aIterC& ic, int clipparent)
{
    // The outline is drawn and pushed before the object's own style is set
    // and without its local matrix, which moves the children only.
    const bool clips = !m_segments->empty();
    // The level lasts for this block alone, so m_clipTransform is no longer on the context when
    // the base renders the children.
    if (clips) {
        const d2aIterCU level(ic, m_clipTransform);
        d2aDrawer2D* drawer = ic.GetDrawer2D();
        drawer->DrawPolygon(m_segments.Get(), m_spline, wxWINDING_RULE);
        PushClip(drawer, m_segments.Get(), m_spline);
    }
    d2aCanvasObject::Render(ic, clipparent);
    // A pop without the push above would take away a region that an outer object still needs.
    if (clips)
        ic.GetDrawer2D()->PopClippingRegion();
}

void d2aPolygonLClipper::DoRender(d2aIterC&, int) {}

bool d2aPolygonLClipper::Update(int mode)
{
    // The base's answer is kept: a parent must learn that this box changed.
    const bool changed = d2aCanvasObject::Update(mode);
    SetBoxFromOutline(m_clipTransform);
    return changed;
}

// -------------------------------------------------------------- clipper 2

d2aPolygonLClipper2::d2aPolygonLClipper2(const d2aPolygonLClipper2& other, d2aCloneOptions options,
                                         d2aRefMap* refs)
    : d2aPolygonL(other, options, refs)
{
}

d2aObject* d2aPolygonLClipper2::DoClone(d2aCloneOptions options, d2aRefMap* refs) const
{
    return new d2aPolygonLClipper2(*this, options, refs);
}

void d2aPolygonLClipper2::Render(d2aIterC& ic, int clipparent)
{
    // An edit copy shows its handles also outside the outline.
    const bool clips = !m_segments->empty() && !GetEditingRender();
    if (clips) {
        const d2aIterCU level(ic, this);
        PushClip(ic.GetDrawer2D(), m_segments.Get(), m_spline);
    }
    d2aCanvasObject::Render(ic, clipparent);
    if (clips)
        ic.GetDrawer2D()->PopClippingRegion();
}

void d2aPolygonLClipper2::DoRender(d2aIterC& ic, int)
{
    ic.GetDrawer2D()->DrawPolygon(m_segments.Get(), m_spline, wxWINDING_RULE);
}

bool d2aPolygonLClipper2::Update(int mode)
{
    const bool changed = d2aCanvasObject::Update(mode);
    // The outline goes through m_lworld here, since its points are in the object's own
    // coordinates.
    SetBoxFromOutline(m_lworld);
    return changed;
}
