// Choices of the Modbus settings, inputs and outputs. The stored value is the index into
// the class's label table.
#pragma once

#include "Rgl700/DataWert.h"

R700_WERT_ENUM(r700ModbusDatentyp, 8);
R700_WERT_ENUM(r700ModbusFunktion, 17);
R700_WERT_ENUM(r700ModbusByteorder, 4);
R700_WERT_ENUM(r700ModbusMasterSlave, 2);
R700_WERT_ENUM(r700ModbusBaudrate, 8);
R700_WERT_ENUM(r700ModbusParity, 3);
R700_WERT_ENUM(r700ModbusWertTimeoutVerh, 2);
