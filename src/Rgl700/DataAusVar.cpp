#include "Rgl700/DataAusVar.h"

const char* const r700VexaGeTimeoutVerh::Labels[2] = {"Unverändert", "Benutzerdef."};
