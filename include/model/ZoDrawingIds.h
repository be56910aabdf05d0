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
