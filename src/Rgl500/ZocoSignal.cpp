/*
 * Makes r500ZocoSignal known to the wxWidgets class system with ZocoSignal as base.
 */
#include "Rgl500/ZocoSignal.h"

wxIMPLEMENT_DYNAMIC_CLASS(r500ZocoSignal, ZocoSignal);
