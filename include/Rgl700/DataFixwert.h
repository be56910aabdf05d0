// Choices of the fixed values. The stored value is the index into
// the class's label table.
#pragma once

#include "Rgl700/DataWert.h"

R700_WERT_ENUM(r700FixTyp, 4);
R700_WERT_ENUM(r700FktGrImpuls, 2);
R700_WERT_ENUM(r700AuswDig, 2);
R700_WERT_ENUM(r700FixBedienbarDurch, 3);
