#include "Rgl700/DataNetzwerk.h"

const char* const r700NWTyp::Labels[3] = {"unbenutzt", "Digital", "Analog"};
const char* const r700NWEinheitNutzung::Labels[2] = {"Automatisch", "Benutzerdef."};
const char* const r700NWEinAusTyp::Labels[9] = {"SX-Eingang",     "SX-Ausgang",    "CAN-Eingang",
                                                "CAN-Ausgang",    "M-Bus Eingang", "Modbus-Eingang",
                                                "Modbus-Ausgang", "KNX-Eingang",   "KNX-Ausgang"};
const char* const r700NWWertTimeoutVerhalten::Labels[2] = {"Unverändert", "Benutzerdef."};
