// Choices of the CAN buses. The stored value is the index into
// the class's label table.
#pragma once

#include "Rgl700/DataWert.h"

R700_WERT_ENUM(r700CANBusrate, 7);
