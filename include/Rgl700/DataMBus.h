// Choices of the M-Bus settings and inputs. The stored value is the index into
// the class's label table.
#pragma once

#include "Rgl700/DataWert.h"

R700_WERT_ENUM(r700MBusBaudrate, 8);
R700_WERT_ENUM(r700MBusAdrTyp, 2);
R700_WERT_ENUM(r700MBusDatentyp, 2);
R700_WERT_ENUM(r700MBusGeraeteinfo, 8);
