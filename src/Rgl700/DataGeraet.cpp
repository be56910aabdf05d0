#include "Rgl700/DataGeraet.h"

const char* const r700StatusLedModus::Labels[2] = {"Immer aktiv", "Autom. ausschalten"};
const char* const r700WertWaehrung::Labels[3] = {"Dimensionslos", "Euro", "Dollar"};
const char* const r700StromwTyp::Labels[3] = {"50 A", "100 A", "400 A"};
const char* const r700S0Ausgabe::Labels[3] = {"unbenutzt", "Netzbezug", "Netzeinspeisung"};
const char* const r700S0ImpkWh::Labels[5] = {"", "", "", "", ""};
const char* const r700ZugangMenu::Labels[3] = {"Anwender", "Fachmann", "Experte"};
