/*
 * Holds the labels of the four simulation modes, by position.
 */
#include "Rgl700/DataSimulation.h"

const char* const r700SimRMFModus::Labels[4] = {"[Zeit/Auto]", "[Normal]", "[Abgesenkt]", "[Standby]"};
