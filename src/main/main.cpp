// The program's entry: the application object does the rest.
#include "shell/AppPelko.h"

wxIMPLEMENT_APP(AppPelko);
