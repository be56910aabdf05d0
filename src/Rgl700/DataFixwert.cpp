#include "Rgl700/DataFixwert.h"

const char* const r700FixTyp::Labels[4] = {"unbenutzt", "Digital", "Analog", "Impuls"};
const char* const r700FktGrImpuls::Labels[2] = {"EIN-Impuls", "AUS-Impuls"};
const char* const r700AuswDig::Labels[2] = {"Auswahlbox", "Klick"};
const char* const r700FixBedienbarDurch::Labels[3] = {"Anwender", "Fachmann", "Experte"};
