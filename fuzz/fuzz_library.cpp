// The library loader on hostile ".lib" bytes, as start-up loads every
// library of a folder: the file is read through the project reader into a
// library document of cameleon elements, and a file that does not read
// leaves no document behind.
#include "FuzzMain.h"

#include "Rgl700/controller/RGL700.h"
#include "libraries/LibraryFile.h"

#include <derav2a/canvas/d2aCameleon.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    // Library elements may carry a controller, created by name.
    static const d2aSmrtPtr<RGL700> keepLinked(new RGL700);
    const std::string path = pelkofuzz::WorkDir() + "/fuzz.lib";
    pelkofuzz::PutFile(path, data, size);
    LibraryFile library(wxFileName(path), true);
    if (library.Load()) {
        for (d2aCameleon* element : library.GetElements())
            LibElementCharacteristics characteristics(*element);
        library.Unload();
    } else if (library.IsLoaded()) {
        std::abort();
    }
    d2aCameleon::SetCameleonRoot(nullptr);
    return 0;
}
