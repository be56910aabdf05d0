#include "Rgl700/elements/ZocoSignal700.h"

wxIMPLEMENT_DYNAMIC_CLASS(r700ZocoSignal, ZocoSignal);
