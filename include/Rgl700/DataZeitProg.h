// Choices of the time windows of time programs. The stored value is the index into
// the class's label table.
#pragma once

#include "Rgl700/DataWert.h"

R700_WERT_ENUM(r700WertZFZeitOffset, 21);
R700_WERT_ENUM(r700WertZFWertQuelle, 12);
