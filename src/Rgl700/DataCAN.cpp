#include "Rgl700/DataCAN.h"

const char* const r700CANBusrate::Labels[7] = {
    "5 kbit/s", "10 kbit/s", "20 kbit/s", "50 kbit/s (Standard)", "125 kbit/s", "250 kbit/s", "500 kbit/s"};
