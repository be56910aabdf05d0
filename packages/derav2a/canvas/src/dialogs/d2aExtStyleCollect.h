// What the fills and strokes of a selection have in common, gathered into
// the extended records the style dialogs edit. Every object taken is marked
// with Bin2, so that a masked command on Bin2 then changes exactly those.
#pragma once

#include <derav2a/artbase/d2aStockStyles.h>
#include <derav2a/canvas/d2aCanvasObject.h>

#include <functional>

class d2aLayers;

// Objects a caller leaves out besides the framework's own rules.
using d2aStyleSkip = std::function<bool(const d2aCanvasObject&)>;

// The count of objects whose fill was taken: those that pass the mask, keep
// no fixed style, are not being released and fill at all (no polylines,
// lines or chord arcs). An object using its layer's fill contributes that
// fill when the layer table is given.
int d2aSetExtFill(d2aExtFill& extFill, const d2aCanvasObjectList* objects, d2aCanvasOFlagsMask mask,
                  d2aLayers* layers, const d2aStyleSkip& skip = {});
// The same for strokes, which lines and arcs have too.
int d2aSetExtStroke(d2aExtStroke& extStroke, const d2aCanvasObjectList* objects, d2aCanvasOFlagsMask mask,
                    d2aLayers* layers, const d2aStyleSkip& skip = {});

// The stroke and the fill the selected objects of a list have in common,
// the stroke taken first, and how many objects gave each.
struct d2aSelectedStyles {
    d2aExtStroke stroke;
    d2aExtFill fill;
    int strokes = 0;
    int fills = 0;

    void Collect(const d2aCanvasObjectList* objects, d2aLayers* layers);
    // No selected object gave either: the habitat's styles are the ones
    // to edit.
    bool None() const { return strokes + fills == 0; }
};

// True for objects that draw no fill.
bool d2aDrawsNoFill(const d2aCanvasObject& object);
