// Choices of the controller's outputs. The stored value is the index into
// the class's label table.
#pragma once

#include "Rgl700/DataWert.h"

R700_WERT_ENUM(r700AusTyp, 2);
R700_WERT_ENUM(r700AusDigTyp, 6);
R700_WERT_ENUM(r700AusDigWellePhase, 2);
R700_WERT_ENUM(r700AusAnaStatBed, 2);
R700_WERT_ENUM(r700AusBedienbarDurch, 3);
R700_WERT_ENUM(r700AusBetrieb, 7);
