// This binary runs the program's own application object, started from the
// program's root beside it.
#include "TestSupport.h"

#include "shell/AppPelko.h"

#include <cstdlib>

namespace
{

wxApp* MakeProgram()
{
    // Before the test main names the source tree as the root.
    ::setenv("PELKO2_ROOT", PELKO_PROGRAM_ROOT, 1);
    return new AppPelko;
}

const pelkotest::AppFactoryRegistration programApp(&MakeProgram);

} // namespace
