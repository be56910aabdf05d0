/*
 * Holds the label tables of the M-Bus value types; a label is identified only by its position, so
 * entries must not be reordered or inserted in between.
 */
#include "Rgl700/DataMBus.h"

const char* const r700MBusBaudrate::Labels[8] = {"300",  "600",  "1200",  "2400",
                                                 "4800", "9600", "19200", "38400"};
const char* const r700MBusAdrTyp::Labels[2] = {"Primäre Adresse", "Sekundäre Adresse"};
const char* const r700MBusDatentyp::Labels[2] = {"Wert", "Geräteinformation"};
const char* const r700MBusGeraeteinfo::Labels[8] = {
    "Identifikationsnummer", "Hersteller", "Versionsfeld",       "Gerätetyp",
    "Zugriffsnummer",        "Statusfeld", "Konfigurationsfeld", "Steuerinformationsfeld"};
