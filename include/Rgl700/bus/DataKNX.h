// Choices of the KNX inputs and outputs. The stored value is the index into
// the class's label table.
#pragma once

#include "Rgl700/values/DataWert.h"

R700_WERT_ENUM(r700KNXDpt, 17);
