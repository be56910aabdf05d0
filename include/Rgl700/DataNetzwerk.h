// Choices common to the bus inputs and outputs. The stored value is the index into
// the class's label table.
#pragma once

#include "Rgl700/DataWert.h"

R700_WERT_ENUM(r700NWTyp, 3);
R700_WERT_ENUM(r700NWEinheitNutzung, 2);
R700_WERT_ENUM(r700NWEinAusTyp, 9);
R700_WERT_ENUM(r700NWWertTimeoutVerhalten, 2);
