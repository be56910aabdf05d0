#include "Rgl700/DataEingang.h"

const char* const r700EinTyp::Labels[4] = {"unbenutzt", "Digital", "Analog", "Impuls"};
const char* const r700EinMessgr::Labels[20] = {"dimensionslos",
                                               "Temperatur",
                                               "Solarstrahlung",
                                               "Spannung",
                                               "Strom",
                                               "Widerstand",
                                               "Durchfluss",
                                               "Druck",
                                               "Feuchte",
                                               "Regen",
                                               "Windgeschwindigkeit",
                                               "Durchfluss",
                                               "Impuls",
                                               "Benutzerdefiniert",
                                               "Aus / Ein",
                                               "Nein / Ja",
                                               "Aus / Ein (invers)",
                                               "Nein / Ja (invers)",
                                               "Geschlossen / Offen",
                                               "Geschlossen / Offen (invers)"};
const char* const r700SensorTyp::Labels[12] = {"KTY (2kOhm)", "PT 1000",       "RMF",    "RMF PT",
                                               "QTX-8",       "KTY (1kOhm)",   "PT 100", "PT 500",
                                               "Ni1000",      "Ni1000 TK5000", "NTC",    "PTC"};
const char* const r700KsUbNutzung::Labels[2] = {"Standard", "Benutzerdef."};
const char* const r700EingEinh::Labels[63] = {
    "", "", "", "", "",   "",  "",   "",   "", "", "kW", "", "", "", "", "", "", "", "", "L", "",
    "", "", "", "", "km", "m", "mm", "m³", "", "", "",   "", "", "", "", "", "", "", "", "",  "",
    "", "", "", "", "",   "",  "",   "",   "", "", "",   "", "", "", "", "", "", "", "", "",  ""};
const char* const r700Zeiteinheit::Labels[4] = {"/s", "/min", "/h", "/d"};
