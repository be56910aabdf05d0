#include "Rgl700/DataAusgang.h"

const char* const r700AusTyp::Labels[2] = {"unbenutzt", "Digital"};
const char* const r700AusDigTyp::Labels[6] = {"unbenutzt",    "Schaltausgang", "Drehzahlregelung",
                                              "Ausgangspaar", "0-10V",         "PWM"};
const char* const r700AusDigWellePhase::Labels[2] = {"Wellenpaket", "Phasenansch."};
const char* const r700AusAnaStatBed::Labels[2] = {"Ist > Schwelle", "Ist < Schwelle"};
const char* const r700AusBedienbarDurch::Labels[3] = {"Anwender", "Fachmann", "Experte"};
const char* const r700AusBetrieb::Labels[7] = {"Hand/Aus", "Hand/Ein", "Automatik", "",
                                               "Hand",     "Hand/Auf", "Hand/Zu"};
