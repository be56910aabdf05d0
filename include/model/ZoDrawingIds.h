// The drawing ids of the controller models' programming drawings. A drawing
// is saved under the name of its id, so every model keeps its own; each id
// is registered on first use.
#pragma once

#include <derav2a/canvas/d2aDrawingId.h>

const d2aDrawingId& d2aDrawingId_Rgl500();
const d2aDrawingId& d2aDrawingId_Rgl700();
const d2aDrawingId& d2aDrawingId_Rgl300();
const d2aDrawingId& d2aDrawingId_Rgl300Modb();
