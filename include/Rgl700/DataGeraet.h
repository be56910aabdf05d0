// Choices of the controller's device settings. The stored value is the index into
// the class's label table.
#pragma once

#include "Rgl700/DataWert.h"

R700_WERT_ENUM(r700StatusLedModus, 2);
R700_WERT_ENUM(r700WertWaehrung, 3);
R700_WERT_ENUM(r700StromwTyp, 3);
R700_WERT_ENUM(r700S0Ausgabe, 3);
R700_WERT_ENUM(r700S0ImpkWh, 5);
R700_WERT_ENUM(r700ZugangMenu, 3);
