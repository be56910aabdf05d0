// Hit testing and event routing: both walk the children from the last to
// the first, so the object drawn on top is asked first. A corridor overrides
// the geometric search: events then travel along the objects flagged on the
// corridor path to the object at its end.
#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aCanvasObjectPasses.h>
#include <derav2a/canvas/d2aHitEvent.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/general/d2aComEvent.h>
#include <derav2a/general/d2aPropertyId.h>

#include <optional>
#include <vector>

using d2aPasses::OnPassLayer;
using d2aPasses::OwnLayer;
using d2aPasses::TakeChildKind;

// clang-format off
wxBEGIN_EVENT_TABLE(d2aCanvasObject, d2aObject)
    EVT_CANVAS_OBJECT_MOUSE_EVENT(d2aCanvasObject::OnCanvasObjectMouseEvent)
    EVT_CANVAS_HANDLE_MOUSE_EVENT(d2aCanvasObject::OnCanvasObjectHandleEvent)
    EVT_CANVAS_OBJECT_ENTER_EVENT(d2aCanvasObject::OnCanvasObjectEnter)
    EVT_CANVAS_OBJECT_LEAVE_EVENT(d2aCanvasObject::OnCanvasObjectLeave)
    EVT_CANVAS_OBJECT_POPUP_EVENT(d2aCanvasObject::OnCanvasObjectPopup)
    EVT_COM_EVENT(d2aCanvasObject::OnPropertyChangeEvent)
    EVT_CHAR(d2aCanvasObject::OnCanvasObjectChar)
wxEND_EVENT_TABLE()
    // clang-format on

    namespace
{

    // Half the stroke width in world units.
    double HalfWidth(const d2aStroke& stroke, double scale)
    {
        // A pixel stroke keeps its width on the screen, so its world width depends on the scale:
        // width 4 gives half 2, which becomes 1 at scale 2 and 4 at scale 0.5. A scale of 0 leaves
        // the half width undivided.
        double half = stroke.GetWidth() / 2.0;
        if (stroke.GetPixelStroke() && scale != 0)
            half /= scale;
        return half;
    }

    bool IsMotion(const d2aHitEvent& hitEvent)
    {
        return hitEvent.event && hitEvent.event->GetEventType() == wxEVT_MOTION;
    }

    wxMouseEvent* MouseEventOf(const d2aHitEvent& hitEvent)
    {
        // Null for a missing event and for one that is not a mouse event; SendEnterLeave uses this
        // to tell the two ways of delivery apart.
        return dynamic_cast<wxMouseEvent*>(hitEvent.event);
    }

    // The layers of the table in the order the child walks take them: hits and
    // routing ask the top-most layer first.
    d2aLayerSort LayersTopFirst(d2aIterC & ic, d2aLayers * layers)
    {
        // A copy: looking up a missing layer rebuilds the order index.
        return ic.GetDrawingPart()->GetReverseLayerOrder() ? layers->GetOrderIndex()
                                                           : layers->GetReverseOrderIndex();
    }

    // Restores the context layer when the walk over the layers ends.
    class KeptLayer
    {
    public:
        explicit KeptLayer(d2aIterC& ic) : m_ic(ic), m_layer(ic.GetLayer()) {}
        // Runs on every way out of the layer loop, a break at the first hit included, so the
        // caller finds the layer it had set.
        ~KeptLayer() { m_ic.SetLayer(m_layer); }
        KeptLayer(const KeptLayer&) = delete;
        KeptLayer& operator=(const KeptLayer&) = delete;

    private:
        d2aIterC& m_ic;
        std::uint16_t m_layer;
    };

    // The children an event is routed to, taken before it goes out since
    // handlers may change the list. The nested walks share one stack, so
    // that routing allocates nothing once the stack has grown.
    class RoutedChildren
    {
    public:
        // Each walk owns the range from m_start to m_end of the shared stack. If an outer walk
        // holds 3 children in slots 0 to 2, a nested one with 2 children takes slots 3 and 4 and
        // cuts the stack back to 3 when it ends. This works only while the walks end in the
        // reverse order of their start, as local variables do.
        explicit RoutedChildren(const d2aCanvasObjectList& children) : m_start(Stack().size())
        {
            // Growing may move the stack in memory, so walks reach their children by index through
            // Stack() and keep no iterators or references into it.
            Stack().insert(Stack().end(), children.begin(), children.end());
            m_end = Stack().size();
        }
        ~RoutedChildren() { Stack().resize(m_start); }
        RoutedChildren(const RoutedChildren&) = delete;
        RoutedChildren& operator=(const RoutedChildren&) = delete;

        size_t Count() const { return m_end - m_start; }
        // The i-th child counted from the last.
        d2aCanvasObject* FromLast(size_t i) const { return Stack()[m_end - 1 - i].Get(); }

    private:
        static std::vector<d2aCanvasObjectPtr>& Stack()
        {
            // One stack for each thread, since walks on different threads would not nest.
            thread_local std::vector<d2aCanvasObjectPtr> stack;
            return stack;
        }

        size_t m_start;
        size_t m_end = 0;
    };

} // namespace

// Tests the object's own shape, then lets its hit flags decide whether that counts. The caller
// must have put the point into hitEvent.x and hitEvent.y in the object's own coordinates. The
// answer is returned and also left in hitEvent.isHit.
bool d2aCanvasObject::HitWorldStyleTest(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    hitEvent.isHit = false;
    d2aLayers* layers = GetLayerSetup();
    const double scale = ic.GetMappingTransform().GetValue(0, 0);
    const d2aStroke& stroke = GetStroke();
    // The object's own stroke goes before that of its layer. The stock transparent stroke adds no
    // width, and neither does an object with no stroke of its own and no layer table.
    double extend = 0;
    if (stroke.GetData())
        extend = d2aPasses::Shares(stroke, d2aStockStrokeTransparent) ? 0 : HalfWidth(stroke, scale);
    else if (layers)
        extend = HalfWidth(layers->GetStroke(m_layer), scale);
    // Has to be set before DoIsHitWorld and goes back to 0 below, so that this stroke width does
    // not leak into the test of another object.
    ic.SetStrokeWorldExtend(extend);
    // The shape test sets the stroke and fill bits afresh.
    hitEvent.how[0] &= ~std::uint32_t(d2aHitEvent::HowStroke | d2aHitEvent::HowFill);
    bool hit = false;
    if (DoIsHitWorld(ic, hitEvent)) {
        const bool onStroke = hitEvent.how[0] & d2aHitEvent::HowStroke;
        const bool inFill = hitEvent.how[0] & d2aHitEvent::HowFill;
        // The first branch that applies decides. With d2aHitFill alone, a point on the stroke but
        // outside the fill is no hit although DoIsHitWorld accepted it. For the non-transparent
        // flags a visible fill or stroke of either the object or its layer is enough.
        if (m_hitflags & (d2aHitVisible | d2aHitAll))
            hit = true;
        else if ((m_hitflags & d2aHitStroke) && onStroke)
            hit = true;
        else if ((m_hitflags & d2aHitFill) && inFill)
            hit = true;
        else if ((m_hitflags & d2aHitFillNonTransparent) && inFill)
            hit = !d2aPasses::Shares(GetFill(), d2aStockFillTransparent) ||
                  (layers && !d2aPasses::Shares(layers->GetFill(m_layer), d2aStockFillTransparent));
        else if ((m_hitflags & d2aHitStrokeNonTransparent) && onStroke)
            hit = !d2aPasses::Shares(stroke, d2aStockStrokeTransparent) ||
                  (layers && !d2aPasses::Shares(layers->GetStroke(m_layer), d2aStockStrokeTransparent));
    }
    ic.SetStrokeWorldExtend(0);
    hitEvent.isHit = hit;
    return hit;
}

bool d2aCanvasObject::HitLayerDrawn(d2aIterC& ic)
{
    // Both the drawing part and the layer table can switch a layer off; without a table the
    // drawing part alone decides. Callers skip this test for objects that belong to any layer.
    if (!ic.GetDrawingPart()->IsLayerDrawn(m_layer))
        return false;
    d2aLayers* layers = GetLayerSetup();
    return !layers || layers->GetVisible(m_layer);
}

void d2aCanvasObject::RecordHit(d2aIterC& ic, d2aHitEvent& hitEvent, d2aCanvasObject* object) const
{
    if (!hitEvent.recordNested)
        return;
    // The last value is the position in the list, 0 for the first hit. Objects record on the way
    // back up, so inner hits come before those of their containers.
    hitEvent.nestedHits.push_back({object, ic.GetLevel(), hitEvent.how, int(hitEvent.nestedHits.size())});
}

d2aCanvasObject* d2aCanvasObject::IsHitWorld(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    // Only a test relative to this object needs a level of its own: one
    // of the identity would change nothing, and every child of a drawing
    // is asked.
    std::optional<d2aIterCU> firstLevel;
    if (hitEvent.relative) {
        // Cleared at once because the children get the same hitEvent and must not take off their
        // own matrices as well.
        hitEvent.relative = false;
        // The inverse cancels the matrix that IsHitWorldHere applies with its own level. For an
        // object moved by (100, 0) in an otherwise plain context, the point (5, 0) is compared
        // with the box as (105, 0) and with the shape as (5, 0).
        d2aAffineMatrix first = m_lworld;
        first.Invert();
        firstLevel.emplace(ic, first);
    }
    // These refusals take the whole subtree with them and come before the filter is asked, so
    // there is nothing to end.
    if ((m_hitflags & d2aHitNon) || GetRelease() || !GetVisible() ||
        ((hitEvent.options & d2aHitEvent::SkipSelected) && GetSelected()))
        return nullptr;
    if (!ic.FilterObject(this)) {
        // A refusal is ended too: a filter may remember an object before turning it down, as
        // FilterChosen does when a chosen object fails the mask.
        ic.EndFilterObject(this);
        return nullptr;
    }
    d2aCanvasObject* hit = IsHitWorldHere(ic, hitEvent);
    ic.EndFilterObject(this);
    return hit;
}

// Asks in the reverse of the drawing order: objects held by properties, normal children, the
// object's own shape, then the pre-render children. The result is this object or one of its direct
// children, never a deeper one; a deeper hit shows only in the HowDeeper bit.
d2aCanvasObject* d2aCanvasObject::IsHitWorldHere(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    if (!GetAnyLayer() && !HitLayerDrawn(ic))
        return nullptr;
    const bool ownLayer = OwnLayer(this, ic.GetLayer());
    const bool container = !m_childobjects->empty() && GetVisiblechilds();
    const bool childrenOnly = hitEvent.options & d2aHitEvent::ChildrenOnly;
    const bool goOn = hitEvent.options & d2aHitEvent::ContinueAfterHit;
    // An object off the pass layer is still entered when its children may lie on other layers.
    // With ChildrenOnly an object without visible children has nothing to offer.
    if (!(ownLayer || (container && !GetChildrenOnSameLayer())) || (childrenOnly && !container))
        return nullptr;
    double x = 0, y = 0;
    // Still outside the object's own level, so the point is in the parent's coordinates, which are
    // those of the box. The box is widened so that thick strokes and near misses get as far as the
    // exact test.
    ic.GetInverseTransform().TransformPoint(hitEvent.worldX, hitEvent.worldY, x, y);
    if (!GetBbox().PointInBox(x, y, GetExtensionWorld(ic) + ic.GetHitMarginWorld()))
        return nullptr;

    // From here on the object's matrix is part of the context, and the same world point is
    // transformed again into local coordinates.
    const d2aIterCU level(ic, this);
    ic.GetInverseTransform().TransformPoint(hitEvent.worldX, hitEvent.worldY, x, y);
    if (!childrenOnly) {
        for (const d2aNamedPropertyPtr& property : GetPropertyList()) {
            const auto* held = dynamic_cast<const d2aCanvasObjectPtrProperty*>(property.Get());
            d2aCanvasObject* object =
                held && held->CanRender() && held->IsVisible() ? held->GetCanvasObject() : nullptr;
            if (object && object->GetVisible() && object->IsHitWorld(ic, hitEvent) && !goOn) {
                RecordHit(ic, hitEvent, object);
                // An object held by a property counts as a part of this one, so the hit is
                // reported for the holder.
                return this;
            }
        }
    }
    // Goes in as the kinds to ask and comes back as the kinds met on the walk, which tells below
    // whether a second walk for pre-render children is worthwhile.
    std::uint8_t kinds = d2aChildNormal;
    if (container) {
        if (d2aCanvasObject* child = IsHitWorldChildObjects(ic, kinds, hitEvent)) {
            RecordHit(ic, hitEvent, child);
            return child;
        }
    }
    bool selfHit = false;
    if (!childrenOnly && ownLayer) {
        // Written only now because the children asked above use the same two fields for their own
        // coordinates.
        hitEvent.x = x;
        hitEvent.y = y;
        if (HitWorldStyleTest(ic, hitEvent)) {
            RecordHit(ic, hitEvent, this);
            if (!goOn) {
                ic.SetObjectHit(this);
                return this;
            }
            // When the search goes on after a hit, the object itself is only the fallback: a
            // pre-render child hit below is returned in its place.
            selfHit = true;
        }
    }
    if (container && (kinds & d2aChildPrerender)) {
        kinds = d2aChildPrerender;
        if (d2aCanvasObject* child = IsHitWorldChildObjects(ic, kinds, hitEvent)) {
            RecordHit(ic, hitEvent, child);
            return child;
        }
    }
    return selfHit ? this : nullptr;
}

d2aCanvasObject* d2aCanvasObject::IsHitWorldChildObjects(d2aIterC& ic, std::uint8_t& whichchilds,
                                                         d2aHitEvent& hitEvent)
{
    if (m_childobjects->empty())
        return nullptr;
    const std::uint32_t options = hitEvent.options;
    // Both options are meant for this object's children alone, so they are taken out for the
    // deeper calls and put back before each return.
    hitEvent.options &= ~std::uint32_t(d2aHitEvent::ChildrenPerLayer | d2aHitEvent::ChildrenOnly);
    d2aLayers* layers = GetLayerSetup();
    d2aCanvasObject* found = nullptr;
    // One walk with the layer already set will do unless the pass works layer by layer, there is a
    // layer table, and the children share a layer or the caller asked for a walk per layer.
    if (!ic.GetPerLayerMode() || !((options & d2aHitEvent::ChildrenPerLayer) || GetChildrenOnSameLayer()) ||
        !layers) {
        found = IsHitWorldChildObjectsOneLayer(ic, whichchilds, hitEvent);
        hitEvent.options = options;
        return found;
    }
    d2aDrawingPart* part = ic.GetDrawingPart();
    const KeptLayer keptLayer(ic);
    const std::uint8_t asked = whichchilds;
    std::uint8_t kindsFound = 0;
    for (const d2aLayerInfoPtr& info : LayersTopFirst(ic, layers)) {
        const std::uint16_t layer = info->GetLayer();
        if (!part->IsLayerDrawn(layer) || !info->GetVisible() || !info->GetSelectable())
            continue;
        ic.SetLayer(layer);
        // Each layer starts again from the kinds asked for, since the walk overwrites its
        // argument; the kinds met are gathered over all layers walked.
        std::uint8_t kinds = asked;
        d2aCanvasObject* hit = IsHitWorldChildObjectsOneLayer(ic, kinds, hitEvent);
        kindsFound |= kinds;
        if (hit) {
            found = hit;
            if (!(options & d2aHitEvent::ContinueAfterHit))
                break;
        }
    }
    whichchilds = kindsFound;
    hitEvent.options = options;
    return found;
}

d2aCanvasObject* d2aCanvasObject::IsHitWorldChildObjectsOneLayer(d2aIterC& ic, std::uint8_t& whichchilds,
                                                                 d2aHitEvent& hitEvent)
{
    // The argument serves both ways: the request is saved here and the kinds met replace it at the
    // end.
    const std::uint8_t asked = whichchilds;
    std::uint8_t kinds = 0;
    d2aCanvasObject* last = nullptr;
    const std::uint16_t layer = ic.GetLayer();
    for (auto it = m_childobjects->rbegin(); it != m_childobjects->rend(); ++it) {
        d2aCanvasObject* child = it->Get();
        if (!child || !TakeChildKind(child, asked, kinds) || !OnPassLayer(child, layer))
            continue;
        d2aCanvasObject* hit = HitChild(ic, child, hitEvent);
        if (!hit)
            continue;
        // A child returns itself or one of its own children, so any other object than the child
        // means that the hit lies below it.
        if (hit != child)
            hitEvent.how[0] |= d2aHitEvent::HowDeeper;
        // With children 0, 1 and 2 of which 0 and 2 are hit, the answer is 2; with
        // ContinueAfterHit the walk goes on and the answer is 0, the lowest one.
        last = child;
        if (!(hitEvent.options & d2aHitEvent::ContinueAfterHit))
            break;
    }
    whichchilds = kinds;
    return last;
}

d2aCanvasObject* d2aCanvasObject::HitChild(d2aIterC& ic, d2aCanvasObject* child, d2aHitEvent& hitEvent)
{
    if (!child->GetChildOnlyTranslate())
        return child->IsHitWorld(ic, hitEvent);
    // The context already holds this object's full matrix. Its inverse takes that off and the next
    // level puts back the translation alone, so a parent that scales by 2 and moves by (10, 20)
    // only moves such a child. The two levels must be made in this order.
    d2aAffineMatrix inverse = m_lworld;
    inverse.Invert();
    const d2aIterCU undo(ic, inverse);
    const d2aIterCU translate(ic, d2aAffineMatrix(m_lworld.GetValue(2, 0), m_lworld.GetValue(2, 1)));
    return child->IsHitWorld(ic, hitEvent);
}

// ------------------------------------------------------------------ routing

bool d2aCanvasObject::ProcessCanvasObjectEvent(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    const d2aCanvasObject* end = ic.GetDrawingPart()->GetCaptureObject();
    const bool isEnd = end == this;
    // Once the capturing object is reached, it and everything below it are routed in the ordinary
    // way.
    if (isEnd)
        ic.SetFoundCorridorEnd(true);
    if (end && !ic.GetFoundCorridorEnd())
        return RouteAlongCorridor(ic, hitEvent);
    if ((m_hitflags & d2aHitNon) || GetRelease() || !GetVisible())
        return false;
    if (!GetAnyLayer() && !HitLayerDrawn(ic))
        return false;
    const bool ownLayer = OwnLayer(this, ic.GetLayer());
    // An own child list counts, even an empty one.
    const bool ownsList = m_childobjects != wxNullCanvasObjectList;
    if (!ownLayer && !(ownsList && GetVisiblechilds() && !GetChildrenOnSameLayer()))
        return false;

    // Siblings share one hitEvent. The flag is cleared to learn what happens in this subtree and
    // joined with the kept value at the end, so a parent sees a hit if any of its children had
    // one.
    const bool keptIsHit = hitEvent.isHit;
    hitEvent.isHit = false;
    double x = 0, y = 0;
    ic.GetInverseTransform().TransformPoint(hitEvent.worldX, hitEvent.worldY, x, y);
    bool hit = false;
    // The capturing object gets its events even when the mouse is outside its box, as in a drag
    // that leaves the object.
    if (isEnd || GetBbox().PointInBox(x, y, GetExtensionWorld(ic) + ic.GetHitMarginWorld())) {
        const d2aIterCU level(ic, this);
        double localX = 0, localY = 0;
        ic.GetInverseTransform().TransformPoint(hitEvent.worldX, hitEvent.worldY, localX, localY);
        for (const d2aNamedPropertyPtr& property : GetPropertyList()) {
            const auto* held = dynamic_cast<const d2aCanvasObjectPtrProperty*>(property.Get());
            if (held && held->IsVisible() && held->GetCanvasObject())
                held->GetCanvasObject()->ProcessCanvasObjectEvent(ic, hitEvent);
        }
        // Hits on objects held by properties do not count as hits on a child, but an event they
        // processed stays processed.
        hitEvent.isHit = false;
        if (GetVisiblechilds() && ownsList)
            ProcessCanvasEventChild(ic, d2aChildPrerender | d2aChildNormal | d2aChildProperty, hitEvent);
        // If something below took the event, this object counts as not hit: it gets no mouse event
        // and, on a motion, a leave if the mouse was in it. A child that was hit without
        // processing the event makes its parent hit too, with no test of the parent's own shape.
        if (hitEvent.processed) {
            hit = false;
        } else if (hitEvent.isHit) {
            hit = true;
        } else if (ic.GetLayer() == m_layer || ic.GetLayer() == d2aIterC::AllLayers) {
            hitEvent.x = localX;
            hitEvent.y = localY;
            // The shape is tested first even for the capturing object, so that the stroke and fill
            // bits are up to date for its handler.
            hit = HitWorldStyleTest(ic, hitEvent) || isEnd;
        }
        hitEvent.isHit = hit;
    }
    // The children and the shape test have changed these fields; handlers called from
    // SendEnterLeave find the point in the parent's coordinates.
    hitEvent.x = x;
    hitEvent.y = y;
    SendEnterLeave(ic, hitEvent, hit);
    hitEvent.isHit = hitEvent.isHit || keptIsHit;
    ic.SetStrokeWorldExtend(0);
    return hitEvent.processed;
}

// Sends enter, then the event itself, then leave. Enter and leave arise from motion events only,
// by comparing the hit with the state kept in GetMouseInObject().
void d2aCanvasObject::SendEnterLeave(d2aIterC& ic, d2aHitEvent& hitEvent, bool hit)
{
    wxMouseEvent* mouse = MouseEventOf(hitEvent);
    const bool motion = IsMotion(hitEvent);
    // Entering and leaving are never the processing of the event.
    if (motion) {
        hitEvent.event->Skip();
        if (hit && !GetMouseInObject()) {
            // Set before the handler runs, so that routing started from within it does not send a
            // second enter.
            SetMouseInObject(true);
            d2aCanvasObjectMouseEvent enter(&ic, this, d2aEVT_OBJECT_ENTER, hitEvent.worldX, hitEvent.worldY,
                                            mouse);
            ProcessEvent(enter);
            hitEvent.event->Skip();
            hitEvent.processed = false;
        }
    }
    if (hit) {
        // Children are routed before their parent, so the first object to get here is the
        // innermost one hit, and it is kept.
        if (!ic.GetObjectHit())
            ic.SetObjectHit(this);
        if (mouse) {
            d2aCanvasObjectMouseEvent event(&ic, this, hitEvent.how, hitEvent.worldX, hitEvent.worldY,
                                            *mouse);
            hitEvent.processed = ProcessEvent(event);
        } else if (hitEvent.event) {
            // Other events, such as keys, reach the object as they are, without the position and
            // hit details of a canvas event.
            hitEvent.processed = ProcessEvent(*hitEvent.event);
        }
        if (GetEditingRender())
            PropIdFirstEventInObject->SetValue(this, false);
    }
    if (motion) {
        hitEvent.event->Skip();
        if (!hit && GetMouseInObject()) {
            // Children of an object that was missed may not have been visited at all, so their
            // leave events are sent from here, before the parent's own.
            LeaveChildren(ic, hitEvent);
            SetMouseInObject(false);
            d2aCanvasObjectMouseEvent leave(&ic, this, d2aEVT_OBJECT_LEAVE, hitEvent.worldX, hitEvent.worldY,
                                            mouse);
            ProcessEvent(leave);
            hitEvent.event->Skip();
            hitEvent.processed = false;
        }
    }
}

bool d2aCanvasObject::RouteAlongCorridor(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    // No geometry is tested along a corridor.
    if (!GetIsOnCorridorPath())
        return false;
    // The matrices still have to be gathered along the way, or the object at the end would compute
    // wrong local coordinates.
    const d2aIterCU level(ic, this);
    ProcessCanvasEventChild(ic, d2aChildPrerender | d2aChildNormal | d2aChildProperty, hitEvent);
    return hitEvent.processed;
}

bool d2aCanvasObject::ProcessCanvasEventChild(d2aIterC& ic, std::uint8_t whichchilds, d2aHitEvent& hitEvent)
{
    if (m_childobjects->empty())
        return false;
    d2aDrawingPart* part = ic.GetDrawingPart();
    const d2aCanvasObject* end = part->GetCaptureObject();
    if (end && !ic.GetFoundCorridorEnd()) {
        wxASSERT_MSG(GetIsOnCorridorPath(), "corridor set, but object is not on corridor");
        // A copy: handlers may change the child list.
        const RoutedChildren children(*m_childobjects);
        // Layers and child kinds are not checked on the corridor. The walk stops once the end has
        // had the event, so the siblings below it see nothing of it.
        for (size_t i = 0; i < children.Count(); ++i) {
            d2aCanvasObject* child = children.FromLast(i);
            if (child == end) {
                child->ProcessCanvasObjectEvent(ic, hitEvent);
                break;
            }
            if (child && child->GetIsOnCorridorPath())
                child->ProcessCanvasObjectEvent(ic, hitEvent);
        }
        return hitEvent.processed;
    }
    d2aLayers* layers = GetLayerSetup();
    // Only children that share their parent's layer are walked once per layer; otherwise one walk
    // is made with the layer that is set.
    if (!ic.GetPerLayerMode() || !GetChildrenOnSameLayer() || !layers) {
        RouteToChildren(ic, whichchilds, hitEvent);
        return hitEvent.processed;
    }
    wxASSERT_MSG(ic.GetLayer() != 32767, " d2aIterC::GetPerLayerMode() can only hit one layer at the time");
    const KeptLayer keptLayer(ic);
    for (const d2aLayerInfoPtr& info : LayersTopFirst(ic, layers)) {
        const std::uint16_t layer = info->GetLayer();
        // Unlike the hit search, routing does not ask whether the layer is selectable.
        if (!part->IsLayerDrawn(layer) || !info->GetVisible())
            continue;
        ic.SetLayer(layer);
        RouteToChildren(ic, whichchilds, hitEvent);
    }
    return hitEvent.processed;
}

bool d2aCanvasObject::RouteToChildren(d2aIterC& ic, std::uint8_t whichchilds, d2aHitEvent& hitEvent)
{
    // Later children see the event as processed and then only keep their
    // enter and leave state.
    const RoutedChildren children(*m_childobjects);
    // TakeChildKind needs somewhere to note the kinds it meets; routing has no use for the result.
    std::uint8_t kinds = 0;
    const std::uint16_t layer = ic.GetLayer();
    for (size_t i = 0; i < children.Count(); ++i) {
        d2aCanvasObject* child = children.FromLast(i);
        if (child && TakeChildKind(child, whichchilds, kinds) && OnPassLayer(child, layer))
            child->ProcessCanvasObjectEvent(ic, hitEvent);
    }
    return hitEvent.processed;
}

void d2aCanvasObject::LeaveChildren(d2aIterC& ic, d2aHitEvent& hitEvent)
{
    wxMouseEvent* mouse = MouseEventOf(hitEvent);
    // A copy, because leave handlers may change the child list during the loop.
    const d2aCanvasObjectList children = *m_childobjects;
    for (const d2aCanvasObjectPtr& child : children) {
        if (!child)
            continue;
        // Goes down before looking at the child's own state, so the innermost object leaves first
        // and one still marked below an unmarked child is found too.
        child->LeaveChildren(ic, hitEvent);
        if (!child->GetMouseInObject())
            continue;
        child->SetMouseInObject(false);
        d2aCanvasObjectMouseEvent leave(&ic, child, d2aEVT_OBJECT_LEAVE, hitEvent.worldX, hitEvent.worldY,
                                        mouse);
        // Each handler overwrites the result of the one before; SendEnterLeave resets it after
        // sending its own leave.
        hitEvent.processed = child->ProcessEvent(leave);
    }
}

void d2aCanvasObject::OnPropertyChangeEvent(d2aComEvent& event)
{
    if (event.GetId() != d2aComEvent::sm_propertyChanged) {
        // Lets the other events of this class go on to further handlers.
        event.Skip();
        return;
    }
    // A member-bound id travels without a property, so its id is unknown.
    const d2aPropertyId* id = event.GetPropertyId();
    // An unknown id counts as a visible change, so the object is redrawn unless the property is
    // known and flagged NoRedraw.
    if (!id || !id->CheckFlags(d2aPropertyId::NoRedraw))
        SetPending(true);
    if (!id)
        return;
    // Children that show this very property get the same event and mark themselves in turn.
    // Without an id there is nothing to match them by, hence the return above.
    const d2aCanvasObjectList children = *m_childobjects;
    for (const d2aCanvasObjectPtr& child : children)
        if (child && child->GetShownPropertyId() == id)
            child->ProcessEvent(event);
}
