// The program's entry: the application object does the rest, with the
// arguments kept as the bytes they are.
#include "shell/AppPelko.h"
#include "shell/ZoCommandLineNames.h"

wxIMPLEMENT_APP_NO_MAIN(AppPelko);

int main(int argc, char** argv)
{
    ZoCommandLineNames::Keep(argc, argv);
    return wxEntry(argc, argv);
}
