#include <derav2a/canvas/src/drawing/d2aDrawingRegistrations.h>

// The number comes from the toolkit's event-type counter; nobody relies on
// its value, so the order of static initialisers does not matter.
wxDEFINE_EVENT(d2aEVT_CAMELEON, d2aCameleonEvent);
