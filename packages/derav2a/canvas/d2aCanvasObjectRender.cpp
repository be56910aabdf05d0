// The render walk: an object's pre-render properties, the children drawn
// before it, its own geometry, the other children, the children that show
// properties, the post-render objects and the highlight, layer by layer.
#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectPasses.h>
#include <derav2a/canvas/d2aClipPathProperty.h>
#include <derav2a/canvas/d2aHabitat.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/general/d2aCachedCast.h>

#include <cmath>

namespace
{

using d2aPasses::OnPassLayer;
using d2aPasses::TakeChildKind;

bool RenderIsInherit(const d2aFill& fill)
{
    return d2aPasses::Shares(fill, d2aStockFillInherit);
}

bool RenderIsInherit(const d2aStroke& stroke)
{
    return d2aPasses::Shares(stroke, d2aStockStrokeInherit);
}

// The drawer's fill and stroke as found, given back when the scope ends.
class KeptStyle
{
public:
    // Both styles are copied on construction. The class has no destructor, so nothing goes back to
    // the drawer by itself: the owner calls Activate, or takes one of the two with GetFill or
    // GetStroke.
    explicit KeptStyle(d2aDrawer2D* drawer)
        : m_drawer(drawer), m_fill(drawer->GetDrawerFill()), m_stroke(drawer->GetDrawerStroke())
    {
    }
    void Activate() const
    {
        m_drawer->SetDrawerFill(m_fill);
        m_drawer->SetDrawerStroke(m_stroke);
    }
    const d2aFill& GetFill() const { return m_fill; }
    const d2aStroke& GetStroke() const { return m_stroke; }

private:
    d2aDrawer2D* m_drawer;
    d2aFill m_fill;
    d2aStroke m_stroke;
};

// What the property pre-pass found.
struct StyleMarks {
    // True means that the fallback must leave the drawer's fill alone. That includes an inherited
    // fill, where the drawer was not touched at all.
    bool fillSet = false;
    bool strokeSet = false;
    bool wrongView = false;
};

} // namespace

// The world part plus the pixel part turned into world units: with a world part of 2, 10 pixels
// and a scale of 5 the result is 2 + 10 / 5 = 4. With a scale of 0 the pixels are added as they
// are, which avoids the division.
double d2aCanvasObject::GetExtensionWorld(const d2aIterC& ic) const
{
    double extension = m_worldExtend;
    if (m_pixelExtend) {
        const double scale = ic.GetMappingTransform().GetValue(0, 0);
        extension += scale ? m_pixelExtend / scale : m_pixelExtend;
    }
    return extension;
}

namespace
{

// Fill and stroke properties (and the view-specific test) of the pre-pass.
void ApplyStyleProperty(const d2aCanvasObject& object, d2aIterC& ic, const d2aNamedProperty* property,
                        StyleMarks& marks)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    if (const auto* fill = d2aCachedCast<const d2aFillProperty>(property)) {
        // An unfilled object turns transparent whatever value its fill property holds, and the
        // mark keeps the layer's fill from covering that.
        if (!object.GetFilled()) {
            drawer->SetDrawerFill(*d2aStockFillTransparent);
            marks.fillSet = true;
        } else if (RenderIsInherit(fill->GetValue())) {
            // The drawer already holds the parent's fill. Setting the mark is all it takes to
            // inherit it, since the fallback would otherwise replace it.
            marks.fillSet = true;
        } else if (fill->GetValue().GetData()) {
            // A fill without data gets neither here nor to a mark, so the object ends up with the
            // fallback style.
            drawer->SetDrawerFill(fill->GetValue());
            marks.fillSet = true;
        }
    } else if (const auto* stroke = d2aCachedCast<const d2aStrokeProperty>(property)) {
        if (RenderIsInherit(stroke->GetValue())) {
            marks.strokeSet = true;
        } else if (stroke->GetValue().GetData()) {
            drawer->SetDrawerStroke(stroke->GetValue());
            marks.strokeSet = true;
        }
    } else if (property->GetId() == d2aCanvasObject::PropIdViewSpecific) {
        // The mismatch is just noted. The callers test the mark after their walk over the
        // properties, so the properties that follow are still applied.
        if (property->GetRefObject() != ic.GetDrawingPart())
            marks.wrongView = true;
    }
}

// The layer's style, or the habitat's defaults without a layer table, for
// what no property set.
void ApplyFallbackStyle(const d2aCanvasObject& object, d2aDrawer2D* drawer, const StyleMarks& marks)
{
    if (d2aLayers* layers = object.GetLayerSetup()) {
        if (!marks.fillSet)
            drawer->SetDrawerFill(layers->GetFill(object.GetLayer()));
        if (!marks.strokeSet)
            drawer->SetDrawerStroke(layers->GetStroke(object.GetLayer()));
        return;
    }
    // Objects outside a drawing fall back on the canvas globals' habitat.
    if (const d2aHabitat* habitat = object.GetHabitat()) {
        if (!marks.fillSet)
            drawer->SetDrawerFill(habitat->GetDefaultFill());
        if (!marks.strokeSet)
            drawer->SetDrawerStroke(habitat->GetDefaultStroke());
    }
    // Reached without a layer table, whether or not there was a habitat to take defaults from.
    drawer->SetLayer(0);
}

// The shadow's style, left active for later properties to replace.
void ActivateShadowStyle(const d2aCanvasObject& object, d2aDrawer2D* drawer,
                         const d2aShadowStyleProperty& shadow)
{
    d2aLayers* layers = object.GetLayerSetup();
    if (!object.GetFilled()) {
        drawer->SetDrawerFill(*d2aStockFillTransparent);
    } else if (shadow.GetFill().GetData()) {
        // Three cases: a real fill is set, an inherit fill leaves what the drawer holds at this
        // moment, and a fill without data takes the layer's, or the null fill where there is no
        // layer table.
        if (!RenderIsInherit(shadow.GetFill()))
            drawer->SetDrawerFill(shadow.GetFill());
    } else {
        drawer->SetDrawerFill(layers ? layers->GetFill(object.GetLayer()) : *d2aStockFillNull);
    }
    if (shadow.GetStroke().GetData()) {
        if (!RenderIsInherit(shadow.GetStroke()))
            drawer->SetDrawerStroke(shadow.GetStroke());
    } else {
        drawer->SetDrawerStroke(layers ? layers->GetStroke(object.GetLayer()) : *d2aStockStrokeNull);
    }
}

// A pre-render or post-render object of a property, by the switches of the
// property and the owner's selection.
d2aCanvasObject* RenderedObject(const d2aCanvasObject& owner, const d2aCanvasObjectPtrProperty& property,
                                bool preRender)
{
    // The caller asks for one phase, and a property of the other phase gives nullptr. So an object
    // held by a property is drawn either before or after the owner, not both.
    if (!property.CanRender() || property.GetPreRender() != preRender || !property.IsVisible())
        return nullptr;
    if (property.GetSelectedOnly() && !owner.GetSelected())
        return nullptr;
    return property.GetCanvasObject();
}

} // namespace

void d2aCanvasObject::Render(d2aIterC& ic, int clipparent)
{
    if (GetRelease())
        return;
    // EndFilterObject is called on the refused path as well as after drawing. A new early return
    // below this point has to keep that pairing.
    if (!ic.FilterObject(this)) {
        ic.EndFilterObject(this);
        return;
    }
    // The size test is skipped for plain empty objects, which go straight to RenderAtLevel. Both
    // ways report whether the object was drawn, and an object that was not gets no highlight.
    const bool drawn = !GetPlainEmpty() && !AbovePrimitiveThreshold(ic) ? RenderAsThresholdRectangle(ic)
                                                                        : RenderAtLevel(ic, clipparent);
    if (drawn && GetHighLight())
        DrawHighLighted(ic);
    ic.EndFilterObject(this);
}

// True means draw in full. A missing or flat box and a threshold of 0 also answer true, so such
// objects are not reduced to a rectangle.
bool d2aCanvasObject::AbovePrimitiveThreshold(d2aIterC& ic)
{
    // A copy, because the mapping and the enlarging below change it and the object's own box must
    // stay as it is.
    d2aBoundingBox box = GetBbox();
    if (!box.GetValid() || box.GetWidth() == 0 || box.GetHeight() == 0)
        return true;
    const d2aDrawer2D* drawer = ic.GetDrawer2D();
    const unsigned threshold = drawer->GetPrimitiveThreshold();
    if (threshold == 0)
        return true;
    if (!ic.GetTransform().IsIdentityFlagged())
        box.MapBbox(ic.GetTransform());
    if (!IsExtensionZero())
        box.Enlarge(GetExtensionWorld(ic));
    const double size = std::max(box.GetWidth(), box.GetHeight());
    const double scale = ic.GetMappingTransform().GetValue(0, 0);
    // The threshold is in pixels and the box in world units. With a threshold of 8 and a scale of
    // 2 the limit is 4 units: a box of 3 by 1 is too small, one of 4 by 1 is drawn in full. The
    // scale may be negative, hence fabs.
    return scale == 0 || threshold / std::fabs(scale) <= size;
}

bool d2aCanvasObject::RenderAsThresholdRectangle(d2aIterC& ic)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    // Without the rectangle switch a too small object is left out altogether.
    if (!drawer->GetDrawRectangleAtThreshold())
        return false;
    StyleMarks marks;
    // Style and view properties take effect here. Clips, shadows, held objects and children are
    // passed over, which is what makes this way cheap.
    for (const d2aNamedPropertyPtr& property : GetPropertyList())
        ApplyStyleProperty(*this, ic, property.Get(), marks);
    if (marks.wrongView)
        return false;
    ApplyFallbackStyle(*this, drawer, marks);
    // The drawer still holds the parent's transform: the box fits it.
    const d2aBoundingBox& box = GetBbox();
    drawer->DrawRoundedRectangle(box.GetMinX(), box.GetMinY(), box.GetWidth(), box.GetHeight(), 0);
    return true;
}

bool d2aCanvasObject::RenderAtLevel(d2aIterC& ic, int clipparent)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    // Lives until the method returns, so shadow, own geometry, children and post-render objects
    // are all drawn within this level. The highlight in Render comes after it has ended.
    const d2aIterCU level(ic, this);
    StyleMarks marks;
    bool clipPushed = false;
    // The list order counts: a shadow or a pre-render object is drawn as soon as it is met, with
    // the style that the properties before it have set.
    for (const d2aNamedPropertyPtr& property : GetPropertyList()) {
        d2aNamedProperty* p = property.Get();
        if (const auto* clip = d2aCachedCast<d2aClipPathProperty>(p)) {
            // An edit copy shows all of itself, its handles included.
            if (!GetEditingRender()) {
                // The first clip path is combined by AND with the region in force, further ones by
                // OR. Each push needs its PopClip, made by RenderPostProperties or, on the early
                // return, by PopClipPaths.
                clip->PushClip(ic.GetDrawingPart(), clipPushed ? wxRGN_OR : wxRGN_AND);
                clipPushed = true;
            }
        } else if (const auto* shadow = d2aCachedCast<d2aShadowStyleProperty>(p)) {
            if (GetShowshadow()) {
                // A style that a property set before the shadow stays the
                // object's own: the object is not drawn in its shadow's colour.
                const KeptStyle before(drawer);
                RenderShadow(ic, clipparent, *shadow);
                // With a red fill listed before a grey shadow, red comes back here. With the
                // shadow listed first, grey stays in the drawer until the fill property or the
                // fallback replaces it.
                if (marks.fillSet)
                    drawer->SetDrawerFill(before.GetFill());
                if (marks.strokeSet)
                    drawer->SetDrawerStroke(before.GetStroke());
            }
        } else if (const auto* held = d2aCachedCast<d2aCanvasObjectPtrProperty>(p)) {
            if (d2aCanvasObject* object = RenderedObject(*this, *held, true))
                object->Render(ic, clipparent);
        } else {
            ApplyStyleProperty(*this, ic, p, marks);
        }
    }
    if (marks.wrongView) {
        // Nothing is drawn, but the clips pushed must not outlive the
        // object: they would cut everything drawn after it.
        PopClipPaths(ic);
        return false;
    }
    ApplyFallbackStyle(*this, drawer, marks);
    // Taken once the style is complete, after properties and fallback, as this is what the
    // children have to start from.
    const KeptStyle own(drawer);

    const bool hasChildren = m_childobjects && !m_childobjects->empty() && GetVisiblechilds();
    // Goes in as the kind wanted and comes back as the kinds met. The later walks are made only if
    // an earlier one reported something for them.
    std::uint8_t kinds = d2aChildPrerender;
    if (hasChildren)
        RenderChildObjects(ic, kinds, clipparent);
    if (d2aPasses::OwnLayer(this, ic.GetLayer())) {
        DoRender(ic, clipparent);
        // DoRender may leave another style in the drawer, as the base version does with its black
        // stroke. The children drawn next must find the object's own.
        own.Activate();
    }
    if (hasChildren && (kinds & d2aChildNormal)) {
        kinds = d2aChildNormal;
        RenderChildObjects(ic, kinds, clipparent);
    }
    if (hasChildren && (kinds & d2aChildProperty)) {
        kinds = d2aChildProperty;
        RenderChildObjects(ic, kinds, clipparent);
    }
    // Also takes the clips off again, so it has to come after the children, which are to be
    // clipped too, and must not be skipped.
    RenderPostProperties(ic, clipparent);
    return true;
}

void d2aCanvasObject::RenderShadow(d2aIterC& ic, int clipparent, const d2aShadowStyleProperty& shadow)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    ActivateShadowStyle(*this, drawer, shadow);
    // The angle is used in radians: angle 0 with depth 5 moves the shadow by (5, 0).
    const double dx = std::cos(shadow.GetAngle()) * shadow.GetDepth();
    const double dy = std::sin(shadow.GetAngle()) * shadow.GetDepth();
    d2aAffineMatrix moved = ic.GetTransform();
    moved.Translate(dx, dy);
    drawer->SetTransform(moved);
    // Draws the object's own geometry a second time at the moved place. Children are not walked,
    // so they add nothing to this shadow.
    DoRender(ic, clipparent);
    // The transform is put back by the opposite shift, since SetTransform replaces the matrix and
    // there is no pushed one to pop.
    moved.Translate(-dx, -dy);
    drawer->SetTransform(moved);
}

void d2aCanvasObject::PopClipPaths(d2aIterC& ic)
{
    // Must be the same condition as for the push in RenderAtLevel, or pushes and pops no longer
    // match.
    if (GetEditingRender())
        return;
    for (const d2aNamedPropertyPtr& property : GetPropertyList())
        if (const auto* clip = d2aCachedCast<d2aClipPathProperty>(property.Get()))
            clip->PopClip(ic.GetDrawingPart());
}

void d2aCanvasObject::RenderPostProperties(d2aIterC& ic, int clipparent)
{
    for (const d2aNamedPropertyPtr& property : GetPropertyList()) {
        // Clips are popped in list order, between the post-render objects: one listed before a
        // clip property is drawn while that clip is still pushed.
        if (const auto* clip = d2aCachedCast<d2aClipPathProperty>(property.Get())) {
            if (!GetEditingRender())
                clip->PopClip(ic.GetDrawingPart());
        } else if (const auto* held = d2aCachedCast<d2aCanvasObjectPtrProperty>(property.Get())) {
            // A held object that is refused here, such as a pre-render one, does not reach the
            // next branch and so is not drawn again.
            if (d2aCanvasObject* object = RenderedObject(*this, *held, false))
                object->Render(ic, clipparent);
        } else if (property->CanRender() && property->IsVisible()) {
            // Other renderable properties may refer to anything or to nothing. The cast gives null
            // for both and the property is passed over.
            if (auto* object = dynamic_cast<d2aCanvasObject*>(property->GetRefObject()))
                object->Render(ic, clipparent);
        }
    }
}

void d2aCanvasObject::RenderChildObjects(d2aIterC& ic, std::uint8_t& whichchilds, int clipparent)
{
    if (!m_childobjects || m_childobjects->empty())
        return;
    d2aLayers* layers = GetLayerSetup();
    // Walking layer by layer needs all three: per-layer mode, the object's flag and a layer table.
    // Otherwise one walk with the current layer does it.
    if (!ic.GetPerLayerMode() || !GetChildrenOnSameLayer() || !layers) {
        RenderChildObjectsOneLayer(ic, whichchilds, clipparent);
        return;
    }
    wxASSERT_MSG(ic.GetLayer() != 32767,
                 " d2aIterC::GetPerLayerMode() can only render one layer at the time");
    d2aDrawingPart* part = ic.GetDrawingPart();
    const std::uint16_t passLayer = ic.GetLayer();
    const d2aLayerSort& order =
        part->GetReverseLayerOrder() ? layers->GetReverseOrderIndex() : layers->GetOrderIndex();
    // The order index is rebuilt by lookups of missing layers: walk a copy.
    const d2aLayerSort walk = order;
    const std::uint8_t asked = whichchilds;
    std::uint8_t found = 0;
    for (const d2aLayerInfoPtr& info : walk) {
        if (!info || !info->GetVisible())
            continue;
        const std::uint16_t layer = info->GetLayer();
        // In a pass over all layers the part is not asked, and being visible in the table is
        // enough.
        if (passLayer != d2aIterC::AllLayers && !part->IsLayerDrawn(layer))
            continue;
        // A fresh copy for each layer, because the walk overwrites it with what it found. Handing
        // on the same variable would narrow the request from layer to layer.
        std::uint8_t kinds = asked;
        ic.SetLayer(layer);
        RenderChildObjectsOneLayer(ic, kinds, clipparent);
        found |= kinds;
    }
    // RenderAtLevel tests its own layer against this value right after the first walk, so the pass
    // layer has to be back by then.
    ic.SetLayer(passLayer);
    whichchilds = found;
}

void d2aCanvasObject::RenderChildObjectsOneLayer(d2aIterC& ic, std::uint8_t& whichchilds, int clipparent)
{
    if (!m_childobjects)
        return;
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    const KeptStyle parent(drawer);
    const std::uint8_t asked = whichchilds;
    std::uint8_t found = 0;
    const std::uint16_t layer = ic.GetLayer();
    for (const d2aCanvasObjectPtr& entry : *m_childobjects) {
        d2aCanvasObject* child = entry.Get();
        // The kind test comes first, so what it notes in found does not depend on the child's
        // layer.
        if (!child || !TakeChildKind(child, asked, found) || !OnPassLayer(child, layer))
            continue;
        int clip = clipparent;
        // Skipped inside the loop rather than before it, so that the kinds of the children are
        // still collected for the caller.
        if (clipparent == d2aBBOX_OUTSIDE)
            continue;
        if (clipparent == d2aBBOX_OVERLAP) {
            // Only a partly visible parent makes its children test their own boxes. Below a parent
            // that is wholly inside, the value is handed down untested.
            clip = child->ClipAgainstDrawer(ic);
            if (clip == d2aBBOX_OUTSIDE)
                continue;
        }
        // The sibling drawn before may have left its own fill in the drawer, and an inheriting
        // child would then take that one instead of the parent's.
        if (!child->GetPropertyList().empty() && RenderIsInherit(child->GetFill()))
            drawer->SetDrawerFill(parent.GetFill());
        if (child->GetChildOnlyTranslate()) {
            d2aAffineMatrix inverse = m_lworld;
            inverse.Invert();
            // First the parent's whole matrix is undone, then its translation alone is applied.
            // Under a parent rotated and placed at (10, 5) the child is shifted by (10, 5) but not
            // rotated. Both levels end with this block.
            const d2aIterCU undo(ic, inverse);
            const d2aIterCU translate(ic, d2aAffineMatrix(m_lworld.GetValue(2, 0), m_lworld.GetValue(2, 1)));
            child->Render(ic, clip);
        } else {
            child->Render(ic, clip);
        }
    }
    // The object's own geometry or the next walk follows, and both count on the style that was
    // active before the children.
    parent.Activate();
    whichchilds = found;
}

int d2aCanvasObject::ClipAgainstDrawer(d2aIterC& ic)
{
    // An invalid box is computed here, in the middle of rendering, as the test needs one. If it
    // stays invalid the answer is overlap, so the child is drawn rather than lost.
    if (!m_bbox.GetValid()) {
        Update(UpdateAll);
        SetPending(true);
    }
    d2aBoundingBox box = m_bbox;
    if (!box.GetValid())
        return d2aBBOX_OVERLAP;
    if (!ic.GetTransform().IsIdentityFlagged())
        box.MapBbox(ic.GetTransform());
    // Enlarged after the mapping, because the extension is in world units and must not be
    // transformed with the box.
    if (!IsExtensionZero())
        box.Enlarge(GetExtensionWorld(ic));
    const d2aBoundingBox& clip = ic.GetDrawer2D()->GetClipBoxWorld();
    if (!clip.GetValid())
        return d2aBBOX_OVERLAP;
    // Inside when the clip box holds the child's box.
    return clip.Intersect(box);
}

// For an object without child entries: a small cross at its origin.
void d2aCanvasObject::DoRender(d2aIterC& ic, int)
{
    // Released children count: an object with entries draws nothing itself.
    if (m_childobjects && !m_childobjects->empty())
        return;
    double x = 0, y = 0;
    ic.GetTransform().TransformPoint(0, 0, x, y);
    const d2aAffineMatrix& mapping = ic.GetMappingTransform();
    // World to device coordinates, rounded to the nearest whole pixel: 12.4 becomes 12 and 12.5
    // becomes 13.
    const double dx = std::floor(mapping.GetValue(0, 0) * x + mapping.GetValue(2, 0) + 0.5);
    const double dy = std::floor(mapping.GetValue(1, 1) * y + mapping.GetValue(2, 1) + 0.5);
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    // With the identity transform the lengths below are device pixels, so the cross keeps its size
    // at any zoom.
    drawer->PushIdentityTransform();
    drawer->SetDrawerStroke(*d2aStockStrokeBlack);
    drawer->DrawLine(dx - 3, dy, dx + 4, dy);
    drawer->DrawLine(dx, dy + 3, dx, dy - 4);
    drawer->PopTransform();
}

void d2aCanvasObject::DrawHighLighted(d2aIterC& ic)
{
    d2aDrawer2D* drawer = ic.GetDrawer2D();
    // Without a habitat the rectangle is drawn with whatever style the drawer holds.
    if (const d2aHabitat* habitat = GetHabitat()) {
        drawer->SetDrawerStroke(habitat->GetHighLightStroke());
        drawer->SetDrawerFill(habitat->GetHighLightFill());
    }
    // The cached box as it is; bringing it up to date is the update's job.
    if (m_bbox.GetValid())
        drawer->DrawRoundedRectangle(m_bbox.GetMinX(), m_bbox.GetMinY(), m_bbox.GetWidth(),
                                     m_bbox.GetHeight(), 0);
}
