// Fills, strokes, gradients and clip references of the SVG writer.
#include <derav2a/svgio/d2aIOHandlerSVGOut.h>

#include <derav2a/artbase/d2aFill.h>
#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/artbase/d2aStroke.h>
#include <derav2a/canvas/d2aCanvasObject.h>
#include <derav2a/canvas/d2aClipPathProperty.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aPolygonL.h>
#include <derav2a/editor/d2aCanvasDocument.h>
#include <derav2a/svgio/d2aSvgText.h>

using d2aSvgText::F;
using d2aSvgText::W;

namespace
{

// Turns a fill and a stroke into the style attribute of an SVG element, and gradient fills into
// the gradient elements that attribute refers to by id. Ids are handed out once and remembered in
// m_gradients, so the reference and the definition agree whichever is written first, while
// m_gradientsWritten keeps a definition from being written twice. A style without data is replaced
// by the one of the object's layer when the document has a layer table. Stock styles are
// recognised by shared reference data, not by comparing colours or widths.
bool SvgShares(const wxObject& style, const wxObject* stock)
{
    return stock && style.GetRefData() && style.GetRefData() == stock->GetRefData();
}

// The lengths are in user units, so a pattern does not grow with the stroke width: dot-dash
// repeats every 0.5 + 1 + 1.5 + 1 = 4 units. Styles not listed add nothing to the text.
std::string SvgDashes(std::int32_t style)
{
    switch (style) {
    case d2aSTROKE_DOT:
        return "stroke-dasharray: 0.3 0.3;";
    case d2aSTROKE_LONG_DASH:
        return "stroke-dasharray: 1.5 0.5;";
    case d2aSTROKE_SHORT_DASH:
        return "stroke-dasharray: 1 0.5;";
    case d2aSTROKE_DOT_DASH:
        return "stroke-dasharray: 0.5 1 1.5 1;";
    default:
        return "";
    }
}

} // namespace

// Must be called while the start tag of the object's element is still open, since the result is
// written as an attribute. The object must not be null, even when both styles have data.
void d2aIOHandlerSVGOut::WriteStyle(const d2aFill& fill, const d2aStroke& stroke, d2aCanvasObject* object)
{
    d2aLayers* layers = m_document ? m_document->GetLayerSetup() : nullptr;
    const d2aFill effectiveFill = EffectiveFill(fill, object);
    d2aStroke effectiveStroke = stroke;
    // Without a document or layer table the stroke stays without data, and the block below then
    // writes no stroke at all.
    if (!stroke.GetData() && layers)
        effectiveStroke = layers->GetStroke(object->GetLayer());

    std::string text;
    // Inherited styles write nothing: the parent's group holds them.
    if (!SvgShares(effectiveStroke, d2aStockStrokeBlack) &&
        !SvgShares(effectiveStroke, d2aStockStrokeInherit) && effectiveStroke.GetData() &&
        effectiveStroke.GetType() == d2aSTROKE_ONE_COLOUR) {
        if (SvgShares(effectiveStroke, d2aStockStrokeTransparent) ||
            effectiveStroke.GetStyle() == d2aSTROKE_TRANSPARENT)
            text += " stroke:none; ";
        else {
            // A width of 0 is the drawer's thinnest line: one pixel.
            double width = effectiveStroke.GetWidth();
            // Pixel widths are converted to drawing units. At 20 pixels per unit, a width of 0
            // becomes 1 / 20 = 0.05 and a pixel stroke of 3 becomes 0.15; other widths are in
            // drawing units already.
            if (effectiveStroke.GetPixelStroke() || width == 0)
                width = (width == 0 ? 1.0 : width) / PixelsPerUnitX();
            text += " stroke:#" + d2aSvgText::Colour(effectiveStroke.GetColour()) + "; ";
            text += "stroke-width:" + F(width) + "; ";
            // Alpha runs from 0 to 255 and SVG opacity from 0 to 1: 128 is written as 0.501961.
            // Full opacity is left out.
            if (effectiveStroke.GetAlpha() != 255)
                text += "stroke-opacity:" + F(effectiveStroke.GetAlpha() / 255.0) + "; ";
            text += SvgDashes(effectiveStroke.GetStyle());
        }
    }
    if (!SvgShares(effectiveFill, d2aStockFillBlack) && !SvgShares(effectiveFill, d2aStockFillInherit)) {
        // A fill without data is treated as d2aFILL_NULL before its type is asked for, and so ends
        // in the default case as fill:none.
        switch (effectiveFill.GetData() ? effectiveFill.GetType() : d2aFILL_NULL) {
        case d2aFILL_ONE_COLOUR:
            if (effectiveFill.GetStyle() != d2aFILL_TRANSPARENT)
                text += " fill:#" + d2aSvgText::Colour(effectiveFill.GetColour()) + "; ";
            else
                text += " fill:none; ";
            break;
        case d2aFILL_GRADIENT_FILL_LINEAR:
        case d2aFILL_GRADIENT_FILL_RADIAL:
            // Only the reference is written here; the element with this id comes from
            // WriteGradient, which has to be called for the same effective fill and object.
            text += " fill-rule:nonzero; fill:url(#" +
                    std::string(GradientId(effectiveFill, object).ToAscii()) + "); ";
            break;
        default:
            text += " fill:none; ";
            break;
        }
        // Gradients take the opacity too, on top of their stop colours. Fills without data, null
        // fills and transparent ones are already written as none and need no opacity.
        if (effectiveFill.GetData() && effectiveFill.GetType() != d2aFILL_NULL &&
            effectiveFill.GetAlpha() != 255 && effectiveFill.GetStyle() != d2aFILL_TRANSPARENT)
            text += "fill-opacity:" + F(effectiveFill.GetAlpha() / 255.0) + "; ";
    }
    for (const d2aNamedPropertyPtr& property : object->GetPropertyList())
        if (const auto* clip = dynamic_cast<const d2aClipPathProperty*>(property.Get()))
            if (const d2aPolygonL* shape = clip->GetClipObject())
                text += "clip-path:url(#" + std::string(ClipId(shape).ToAscii()) + ")";
    // An object that inherits both styles and has no clip shape gets no style attribute.
    if (!text.empty())
        WriteContent(W(" style = \" " + text + " \" "));
}

// An object that is not filled gets the transparent stock fill, whatever its own fill or its layer
// says. Otherwise the fill's own data wins over the layer's.
d2aFill d2aIOHandlerSVGOut::EffectiveFill(const d2aFill& fill, const d2aCanvasObject* object) const
{
    if (!object->GetFilled())
        return *d2aStockFillTransparent;
    d2aLayers* layers = m_document ? m_document->GetLayerSetup() : nullptr;
    return !fill.GetData() && layers ? layers->GetFill(object->GetLayer()) : fill;
}

// Equal start and stop points, or a radius of 0, mean that the gradient has no extent of its own
// and takes it from the object's box. These tests must stay the same as those in WriteGradient, or
// objects of different sizes would share one definition.
bool d2aIOHandlerSVGOut::GradientUsesBox(const d2aFill& fill)
{
    if (fill.GetType() == d2aFILL_GRADIENT_FILL_LINEAR)
        return fill.GetStart() == fill.GetStop();
    return fill.GetType() == d2aFILL_GRADIENT_FILL_RADIAL && fill.GetRadius() == 0;
}

wxString d2aIOHandlerSVGOut::GradientId(const d2aFill& fill, d2aCanvasObject* object)
{
    // One element per gradient and save; a gradient that spans the box of
    // its object needs one per object.
    const std::pair<const void*, const void*> key(fill.GetRefData(),
                                                  GradientUsesBox(fill) ? object : nullptr);
    // The keys are bare addresses and keep nothing alive: fill data and objects must live as long
    // as the tables are in use, since another one at the same address would be given the old id.
    const auto found = m_gradients.find(key);
    if (found != m_gradients.end())
        return found->second;
    const wxString base = wxString::Format("grad_%u", static_cast<unsigned>(fill.GetStamp()));
    // Different keys can carry the same stamp. With stamp 7 the first gets grad_7, the next
    // grad_7_1 and the one after grad_7_2.
    wxString id = base;
    for (int n = 1; m_gradientIds.count(id); ++n)
        id = wxString::Format("%s_%d", base, n);
    m_gradientIds.insert(id);
    m_gradients.emplace(key, id);
    return id;
}

// Layer fills are not looked up here, so the caller has to pass the effective fill; one without
// data writes nothing.
void d2aIOHandlerSVGOut::WriteGradient(const d2aFill& fill, d2aCanvasObject* object)
{
    if (!fill.GetData())
        return;
    const d2aFillType type = fill.GetType();
    if (type != d2aFILL_GRADIENT_FILL_LINEAR && type != d2aFILL_GRADIENT_FILL_RADIAL)
        return;
    // The same key as in GradientId, so that there is one definition for each id. The insertion
    // both tests and marks it.
    const std::pair<const void*, const void*> key(fill.GetRefData(),
                                                  GradientUsesBox(fill) ? object : nullptr);
    if (!m_gradientsWritten.insert(key).second)
        return;
    const wxString id = GradientId(fill, object);
    // The untransformed box fits userSpaceOnUse: those coordinates are taken in the system of the
    // element that uses the gradient, where its transform applies already.
    const d2aBoundingBox box = object->GetUnTransformedBbox(2);
    if (type == d2aFILL_GRADIENT_FILL_LINEAR) {
        wxPoint2DDouble a = fill.GetStart(), b = fill.GetStop();
        // The gradient then runs along the box's diagonal: a box from (1, 2) to (5, 4) gives x1=1,
        // y1=2, x2=5, y2=4.
        if (a == b) {
            a = wxPoint2DDouble(box.GetMinX(), box.GetMinY());
            b = wxPoint2DDouble(box.GetMaxX(), box.GetMaxY());
        }
        WriteStartElementAttributes("linearGradient");
        WriteAttribute("id", id);
        WriteAttribute("gradientUnits", "userSpaceOnUse");
        WriteAttribute("x1", a.m_x);
        WriteAttribute("y1", a.m_y);
        WriteAttribute("x2", b.m_x);
        WriteAttribute("y2", b.m_y);
    } else {
        double r = fill.GetRadius();
        // Half the width alone counts, not the height: a box 10 wide and 4 high gives a radius of
        // 5.
        if (r == 0)
            r = box.GetWidth() / 2;
        WriteStartElementAttributes("radialGradient");
        WriteAttribute("id", id);
        WriteAttribute("gradientUnits", "userSpaceOnUse");
        WriteAttribute("cx", fill.GetCenter().m_x);
        WriteAttribute("cy", fill.GetCenter().m_y);
        WriteAttribute("r", r);
        WriteAttribute("fx", fill.GetFocal().m_x);
        WriteAttribute("fy", fill.GetFocal().m_y);
    }
    WriteEndAttributes();
    // The two stops are the ends of the gradient: the first colour at offset 0, the second at
    // offset 1.
    for (int offset : {0, 1}) {
        WriteStartElementAttributes("stop");
        WriteAttribute("offset", std::int32_t(offset));
        WriteAttribute("style", W("stop-color:#" +
                                  d2aSvgText::Colour(offset == 0 ? fill.GetColour() : fill.GetColour2())));
        WriteEndAttributes();
        WriteEndElement(false);
    }
    WriteEndElement();
}
