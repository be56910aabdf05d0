/*
 * Holds the label tables of the Modbus value types. As with any such table, position alone ties a
 * label to its value, so new entries belong at the end.
 */
#include "Rgl700/DataModbus.h"

const char* const r700ModbusDatentyp::Labels[8] = {
    "8-bit signed integer",  "8-bit unsigned integer",  "16-bit signed integer", "16-bit unsigned integer",
    "32-bit signed integer", "32-bit unsigned integer", "32-bit floating point", "64-bit floating point"};
// The index equals the function code that the label begins with. Codes 0 and 7 to 14 have no label
// here and are filled with empty strings, so that "15 - Write multiple coils" really stands at
// index 15; removing a filler would shift the last two labels.
const char* const r700ModbusFunktion::Labels[17] = {"",
                                                    "1 - Read coils",
                                                    "2 - Read discrete inputs",
                                                    "3 - Read holding registers",
                                                    "4 - Read input registers",
                                                    "5 - Write single coil",
                                                    "6 - Write single register",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "",
                                                    "15 - Write multiple coils",
                                                    "16 - Write multiple registers"};
const char* const r700ModbusByteorder::Labels[4] = {"Big-endian", "Little-endian", "BE byte-swapped",
                                                    "BE word-swapped"};
const char* const r700ModbusMasterSlave::Labels[2] = {"Master", "Slave"};
// This table begins at 1200, the M-Bus table at 300, so an index must not be carried from one to
// the other: index 3 is 9600 here and 2400 there.
const char* const r700ModbusBaudrate::Labels[8] = {"1200",  "2400",  "4800",  "9600",
                                                   "19200", "38400", "57600", "115200"};
const char* const r700ModbusParity::Labels[3] = {"Gerade", "Ungerade", "Keine"};
const char* const r700ModbusWertTimeoutVerh::Labels[2] = {"Unverändert", "Startwert"};
