/*
 * Reduces the strokes or fills of many canvas objects to one extended record. Both gatherers run
 * the same template, which filters the list, marks what it takes and passes each style to a
 * callback that starts the record with the first style and mixes in the later ones. When nothing
 * is taken, the record stays as the caller gave it, so the returned count tells whether it was
 * filled.
 */
#include <derav2a/canvas/src/dialogs/d2aExtStyleCollect.h>

#include <derav2a/canvas/d2aArc.h>
#include <derav2a/canvas/d2aLayers.h>
#include <derav2a/canvas/d2aPolylineL.h>
#include <derav2a/canvas/d2aSLine.h>

namespace
{

bool TakesStyle(const d2aCanvasObject& object, d2aCanvasOFlagsMask mask, const d2aStyleSkip& skip)
{
    if (object.GetFixedStyle() ||
        d2aCanvasObject::PropIdRelease->GetPropertyValue(const_cast<d2aCanvasObject*>(&object)) ||
        !object.CheckMask(mask))
        return false;
    // An empty skip function has to be tested first, since calling an empty std::function throws.
    return !skip || !skip(object);
}

// Walks the objects that pass, marks them and hands each one's style
// (its layer's when it has none of its own) to take, with its index.
template <typename Style, typename OwnStyle, typename LayerStyle, typename Take>
int Gather(const d2aCanvasObjectList* objects, d2aCanvasOFlagsMask mask, d2aLayers* layers,
           const d2aStyleSkip& skip, OwnStyle own, LayerStyle ofLayer, Take take)
{
    if (!objects)
        return 0;
    int count = 0;
    for (const d2aCanvasObjectPtr& object : *objects) {
        if (!object || !TakesStyle(*object, mask, skip))
            continue;
        // Marks are added here but not cleared. After a stroke and a fill pass over the same list,
        // an object taken by either one carries the mark.
        object->SetBin2(true);
        Style style = own(*object);
        // Without a layer table, a style that has no data is passed on as it is and still counts.
        if (!style.GetData() && layers)
            style = ofLayer(*layers, object->GetLayer());
        // The index counts objects taken, not list positions: if the first of three objects is
        // skipped, the other two get 0 and 1.
        take(count, style);
        ++count;
    }
    return count;
}

} // namespace

bool d2aDrawsNoFill(const d2aCanvasObject& object)
{
    if (wxDynamicCast(&object, d2aPolylineL) || wxDynamicCast(&object, d2aSLine))
        return true;
    if (const auto* arc = wxDynamicCast(&object, d2aArc))
        return arc->GetChord();
    if (const auto* arc = wxDynamicCast(&object, d2aEllipticArc))
        return arc->GetChord();
    return false;
}

int d2aSetExtFill(d2aExtFill& extFill, const d2aCanvasObjectList* objects, d2aCanvasOFlagsMask mask,
                  d2aLayers* layers, const d2aStyleSkip& skip)
{
    const d2aStyleSkip fillSkip = [&skip](const d2aCanvasObject& object) {
        return d2aDrawsNoFill(object) || (skip && skip(object));
    };
    return Gather<d2aFill>(
        objects, mask, layers, fillSkip, [](const d2aCanvasObject& object) { return object.GetFill(); },
        [](d2aLayers& table, std::uint16_t layer) { return table.GetFill(layer); },
        [&extFill](int index, const d2aFill& fill) {
            // Index 0 must replace the record, or values left from an earlier use would be mixed
            // with this selection's.
            if (index == 0)
                extFill.Set(fill);
            else
                extFill.Mix(fill);
        });
}

int d2aSetExtStroke(d2aExtStroke& extStroke, const d2aCanvasObjectList* objects, d2aCanvasOFlagsMask mask,
                    d2aLayers* layers, const d2aStyleSkip& skip)
{
    return Gather<d2aStroke>(
        objects, mask, layers, skip, [](const d2aCanvasObject& object) { return object.GetStroke(); },
        [](d2aLayers& table, std::uint16_t layer) { return table.GetStroke(layer); },
        [&extStroke](int index, const d2aStroke& stroke) {
            if (index == 0)
                extStroke.Set(stroke);
            else
                extStroke.Mix(stroke);
        });
}

void d2aSelectedStyles::Collect(const d2aCanvasObjectList* objects, d2aLayers* layers)
{
    // The two counts can differ: a selected line that passes the filter adds one to strokes and
    // nothing to fills.
    strokes = d2aSetExtStroke(stroke, objects, d2aCanvasOFlags::Selected, layers);
    fills = d2aSetExtFill(fill, objects, d2aCanvasOFlags::Selected, layers);
}
