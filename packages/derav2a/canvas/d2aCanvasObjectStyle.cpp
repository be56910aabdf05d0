// Fill and stroke of a canvas object, kept as its Fill and Stroke
// properties.
#include <derav2a/canvas/d2aCanvasObject.h>

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aLayers.h>

#include <algorithm>

namespace
{

// The style of the first property of the id, or the empty style.
template <class Style, class Property> const Style& OwnStyle(const d2aObject& object, const d2aPropertyId* id)
{
    // Static, because a reference to it is returned and must outlive the call. Callers recognise
    // the empty style by its missing data.
    static const Style none;
    if (const auto* property = dynamic_cast<const Property*>(object.FindLocalProperty(id, 0)))
        return property->GetValue();
    return none;
}

// Assigns into the first property of the id, or adds one.
template <class Style, class Property>
void KeepStyle(d2aObject& object, const d2aPropertyId* id, const Style& style)
{
    // A property of this id but of another class fails the cast and counts as absent, so a new one
    // is added.
    if (auto* property = dynamic_cast<Property*>(object.FindLocalProperty(id, 0))) {
        property->SetValue(style);
        return;
    }
    object.AddProperty(new Property(id, style));
}

const wxColour opaqueBlack(0, 0, 0, 255);

} // namespace

// Refers to the value inside the property, or to the shared empty fill, so it should not be kept
// across a change of the property list.
const d2aFill& d2aCanvasObject::GetFill() const
{
    return OwnStyle<d2aFill, d2aFillProperty>(*this, PropIdFill);
}

// Writes the property list itself, whereas SetFill goes through PropIdFill.
void d2aCanvasObject::StoreFill(const d2aFill& given)
{
    d2aFill fill = given;
    if (!fill.GetData()) {
        RemoveProperty(PropIdFill, true);
        return;
    }
    // Gradients without an extent of their own are fitted to the box.
    if (fill.GetType() == d2aFILL_GRADIENT_FILL_LINEAR && fill.GetStart() == fill.GetStop()) {
        const d2aBoundingBox& box = GetBbox();
        // Without a valid box there is nothing to fit to, and the gradient is stored as given.
        if (box.GetValid()) {
            const double x = box.GetMaxX() - box.GetMinX();
            fill = d2aFill(fill.GetColour(), fill.GetColour2(), wxPoint2DDouble(x, box.GetMaxY()),
                           wxPoint2DDouble(x, box.GetMinY()));
        }
    } else if (fill.GetType() == d2aFILL_GRADIENT_FILL_RADIAL && fill.GetFocal() == fill.GetCenter()) {
        const d2aBoundingBox& box = GetBbox();
        if (box.GetValid()) {
            const double cx = (box.GetMinX() + box.GetMaxX()) / 2;
            const double cy = (box.GetMinY() + box.GetMaxY()) / 2;
            // Half the longer side: a box from (0, 0) to (10, 4) gives the centre (5, 2) and the
            // radius 5.
            const double radius = std::max(box.GetWidth(), box.GetHeight()) / 2;
            fill = d2aFill(fill.GetColour(), fill.GetColour2(), cx, cy, cx, cy, radius);
        }
    }
    KeepStyle<d2aFill, d2aFillProperty>(*this, PropIdFill, fill);
}

void d2aCanvasObject::SetFill(const d2aFill& fill)
{
    // An empty fill means no fill of its own. With the property gone, rendering falls back on the
    // layer or the habitat.
    if (!fill.GetData()) {
        RemoveProperty(PropIdFill, true);
        return;
    }
    PropIdFill->SetValue(this, fill);
}

void d2aCanvasObject::SetFill(const wxColour& colour, std::int32_t style)
{
    PropIdFill->SetValue(this, d2aFill(colour, style));
}

wxColour d2aCanvasObject::GetFillColour() const
{
    const d2aFill& fill = GetFill();
    // A fill of its own is reported even for an object that is not filled; GetFilled matters only
    // for what follows.
    if (fill.GetData())
        return fill.GetColour();
    // A filled object without a fill of its own takes its layer's; outside a
    // drawing with a layer table it is black.
    if (GetFilled()) {
        if (d2aLayers* layers = GetLayerSetup())
            return layers->GetFill(m_layer).GetColour();
        return opaqueBlack;
    }
    // The stock fill is held by pointer and tested for null, with white as the last resort.
    return d2aStockFillTransparent ? d2aStockFillTransparent->GetColour() : wxColour(*wxWHITE);
}

void d2aCanvasObject::SetFillColour(const wxColour& colour)
{
    // Works on a copy of the current fill, so just the colour changes, and SetFill then stores it
    // like any other fill.
    d2aFill fill = PropIdFill->GetPropertyValue(this);
    fill.SetColour(colour);
    SetFill(fill);
}

const d2aStroke& d2aCanvasObject::GetStroke() const
{
    return OwnStyle<d2aStroke, d2aStrokeProperty>(*this, PropIdStroke);
}

// Unlike StoreFill there is nothing to fit to the box, so the stroke is kept as given.
void d2aCanvasObject::StoreStroke(const d2aStroke& stroke)
{
    if (!stroke.GetData()) {
        RemoveProperty(PropIdStroke, true);
        return;
    }
    KeepStyle<d2aStroke, d2aStrokeProperty>(*this, PropIdStroke, stroke);
}

void d2aCanvasObject::SetStroke(const d2aStroke& stroke)
{
    if (!stroke.GetData()) {
        RemoveProperty(PropIdStroke, true);
        return;
    }
    PropIdStroke->SetValue(this, stroke);
}

// The type of the width picks the overload: 2 is a width in pixels, 2.0 in the overload below is
// one in world units. Changing a caller's variable from int to double changes the meaning.
void d2aCanvasObject::SetStroke(const wxColour& colour, int pixelWidth, std::int32_t style)
{
    PropIdStroke->SetValue(this, d2aStroke(colour, pixelWidth, style));
}

void d2aCanvasObject::SetStroke(const wxColour& colour, double worldWidth, std::int32_t style)
{
    PropIdStroke->SetValue(this, d2aStroke(colour, worldWidth, style));
}

wxColour d2aCanvasObject::GetStrokeColour() const
{
    const d2aStroke& stroke = GetStroke();
    if (stroke.GetData())
        return stroke.GetColour();
    // No test of GetFilled as in GetFillColour: an object without its own stroke takes the
    // layer's, filled or not.
    if (d2aLayers* layers = GetLayerSetup())
        return layers->GetStroke(m_layer).GetColour();
    return opaqueBlack;
}

void d2aCanvasObject::SetStrokeColour(const wxColour& colour)
{
    // Copied, recoloured and set again, which keeps the width and style of the stroke.
    d2aStroke stroke = PropIdStroke->GetPropertyValue(this);
    stroke.SetColour(colour);
    SetStroke(stroke);
}
