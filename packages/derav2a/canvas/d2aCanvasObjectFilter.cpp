/*
 * Decides object by object whether a pass goes into it and, for the blind filters, also whether
 * the drawer puts anything out. Filter() is asked on the way into an object and EndFilter() on the
 * way out; in between, m_remembered names the object that switched drawing on. The two calls must
 * come in pairs for the same object, or the drawer's state no longer fits the walk.
 */
#include <derav2a/canvas/d2aCanvasObjectFilter.h>

#include <derav2a/artbase/d2aDrawer2D.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aIterC.h>
#include <derav2a/canvas/d2aLayers.h>

namespace
{

// Drawing off (true) or on (false) for the pass.
void SetBlind(d2aIterC& ic, bool blind)
{
    ic.GetDrawer2D()->SetDisableDrawing(blind);
}

// A container whose children may lie on another layer than its own.
bool MayHoldOtherLayers(const d2aCanvasObject* object)
{
    return !object->GetChildObjectList()->empty() && object->GetVisiblechilds() &&
           !object->GetChildrenOnSameLayer();
}

} // namespace

bool d2aCanvasObjectFilter::Filter(d2aIterC&, d2aCanvasObject*)
{
    return true;
}

void d2aCanvasObjectFilter::EndFilter(d2aIterC&, d2aCanvasObject*) {}

bool d2aCanvasObjectFilterLayerMask::Filter(d2aIterC& ic, d2aCanvasObject* object)
{
    const bool anyLayer = object->GetAnyLayer();
    const bool allLayers = m_layer == d2aIterC::AllLayers;
    // In a pass for layer 3 a childless object on layer 5 is refused here, while a container on
    // layer 5 whose children may lie elsewhere goes on, so that its layer 3 children are reached.
    if (object->GetLayer() != m_layer && !allLayers && !anyLayer && !MayHoldOtherLayers(object))
        return false;
    d2aLayers* layers = object->GetLayerSetup();
    if (!allLayers && !anyLayer) {
        if (!ic.GetDrawingPart()->IsLayerDrawn(m_layer))
            return false;
        if (layers && !layers->GetVisible(m_layer))
            return false;
    }
    if (allLayers && !anyLayer && layers && !layers->GetVisible(object->GetLayer()))
        return false;
    // The top object of a pass is always visited.
    if (ic.GetLevel() == 0)
        return true;
    return object->CheckMask(m_mask) && (m_excluding == 0 || !object->CheckMask(m_excluding));
}

bool d2aCanvasObjectFilterLayerMaskNoToolNoEdit::Filter(d2aIterC& ic, d2aCanvasObject* object)
{
    // The base test lets the top object of a pass through whatever its mask, but these two
    // conditions hold for it as well.
    return d2aCanvasObjectFilterLayerMask::Filter(ic, object) && !object->GetEditingRender() &&
           !d2aCanvasObject::PropIdToolObject->GetPropertyValue(object);
}

d2aCanvasObjectFilterOnlyNoMaskBlind::~d2aCanvasObjectFilterOnlyNoMaskBlind() = default;

void d2aCanvasObjectFilterOnlyNoMaskBlind::Remember(d2aCanvasObject* object)
{
    m_remembered = object;
}

bool d2aCanvasObjectFilterOnlyNoMaskBlind::Filter(d2aIterC& ic, d2aCanvasObject* object)
{
    if (object->CheckMask(m_mask)) {
        Remember(object);
        SetBlind(ic, false);
    } else if (!m_remembered) {
        SetBlind(ic, true);
    }
    return true;
}

void d2aCanvasObjectFilterOnlyNoMaskBlind::EndFilter(d2aIterC& ic, d2aCanvasObject* object)
{
    if (object == m_remembered.Get())
        SetBlind(ic, true);
}

bool d2aCanvasObjectFilterOnlyNoMaskBlind::FilterChosen(d2aIterC& ic, d2aCanvasObject* object, bool chosen)
{
    // Inside a chosen subtree the mask alone decides, and a nested chosen object does not replace
    // the remembered one.
    if (m_remembered)
        return object->CheckMask(m_mask);
    if (chosen) {
        Remember(object);
        SetBlind(ic, false);
        return object->CheckMask(m_mask);
    }
    return object == ic.GetDrawingPart()->GetShowObject();
}

void d2aCanvasObjectFilterOnlyNoMaskBlind::EndChosen(d2aIterC& ic, d2aCanvasObject* object)
{
    // Objects nested in the chosen one end before it; they must not switch drawing off for the
    // rest of its subtree.
    if (!m_remembered || object != m_remembered.Get())
        return;
    m_remembered = nullptr;
    SetBlind(ic, true);
}

bool d2aCanvasObjectFilterSelected::Filter(d2aIterC& ic, d2aCanvasObject* object)
{
    return FilterChosen(ic, object, object->GetSelected() && !object->GetSelected2());
}

bool d2aCanvasObjectFilterSelected2::Filter(d2aIterC& ic, d2aCanvasObject* object)
{
    return FilterChosen(ic, object, object->GetSelected2());
}

bool d2aCanvasObjectFilterHighLighted::Filter(d2aIterC& ic, d2aCanvasObject* object)
{
    return FilterChosen(ic, object, object->GetHighLight());
}

bool d2aCanvasObjectFilterToolObjects::Filter(d2aIterC& ic, d2aCanvasObject* object)
{
    if (m_remembered)
        return object->CheckMask(m_mask);
    // Asked before the property, so an object that carries it but has nothing edited below is
    // refused too.
    if (!object->GetEditingBelow()) {
        SetBlind(ic, true);
        return false;
    }
    if (object->HasPropertyValue(m_id, wxEmptyString)) {
        Remember(object);
        SetBlind(ic, false);
    }
    return object->CheckMask(m_mask);
}
