// Translator files on hostile bytes, as the import of the global designations
// dialog reads them: the file type first, then the import into a memory
// with a few entries, with translations and comments.
#include "FuzzMain.h"

#include "Rgl700/designations/Uebersetzungsspeicher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    pelkofuzz::UseGermanSettings();
    static const std::string path = pelkofuzz::WorkDir() + "/translator.csv";
    pelkofuzz::PutFile(path, data, size);
    Uebersetzungsspeicher probe;
    bool memory = false, translator = false;
    probe.GetFileType(path, memory, translator);
    Uebersetzungsspeicher target;
    target.AddBez("Kessel", "de");
    target.AddBez("Pumpe", "de");
    if (target.ImportTranslation(path, true, true))
        target.CheckLength(nullptr, false);
    return 0;
}
