// The drawing ids of the controller models' programming drawings. A drawing
// is saved under the name of its id, so every model keeps its own; each id
// is registered on first use.
#pragma once

#include <derav2a/canvas/d2aDrawingId.h>

const d2aDrawingId& d2aDrawingId_Rgl500();
const d2aDrawingId& d2aDrawingId_Rgl700();
const d2aDrawingId& d2aDrawingId_Rgl300();
const d2aDrawingId& d2aDrawingId_Rgl300Modb();
const d2aDrawingId& d2aDrawingId_Brix4();
const d2aDrawingId& d2aDrawingId_Brix4Modb();
const d2aDrawingId& d2aDrawingId_Brix4Knx();
const d2aDrawingId& d2aDrawingId_Hvb30();
const d2aDrawingId& d2aDrawingId_Hvb30MBus();
const d2aDrawingId& d2aDrawingId_Kori70();
const d2aDrawingId& d2aDrawingId_Moza5();
const d2aDrawingId& d2aDrawingId_Moza6();
const d2aDrawingId& d2aDrawingId_DorV7();
// No drawing is meant (the layer-setup choice knows it).
const d2aDrawingId& d2aDrawingId_NoDrawing();
// The sample canvas of the font dialog.
const d2aDrawingId& d2aDrawingId_textPropCanvas();
// The library's preview canvas.
const d2aDrawingId& d2aDrawingId_previewCanvas();

// Creates every id above, in this order, so that reading a drawing can
// resolve their names.
void ZoCreateDrawingIds();
