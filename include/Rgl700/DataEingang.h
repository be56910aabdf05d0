// Choices of the controller's local inputs. The stored value is the index
// into the class's label table.
#pragma once

#include "Rgl700/DataWert.h"

R700_WERT_ENUM(r700EinTyp, 4);
R700_WERT_ENUM(r700EinMessgr, 20);
R700_WERT_ENUM(r700SensorTyp, 12);
R700_WERT_ENUM(r700KsUbNutzung, 2);
R700_WERT_ENUM(r700EingEinh, 63);
R700_WERT_ENUM(r700Zeiteinheit, 4);
