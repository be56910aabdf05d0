// The translation-memory reader on hostile bytes, as an import of a chosen
// file; what was read is checked for length as an import does.
#include "FuzzMain.h"

#include "Rgl700/designations/Uebersetzungsspeicher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    pelkofuzz::UseGermanSettings();
    static const std::string path = pelkofuzz::WorkDir() + "/memory.csv";
    pelkofuzz::PutFile(path, data, size);
    Uebersetzungsspeicher memory;
    if (memory.Load(false, path))
        memory.CheckLength(nullptr, true);
    return 0;
}
