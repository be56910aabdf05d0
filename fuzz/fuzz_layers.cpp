// The layer-settings reader on hostile bytes, as the program reads a layer
// file it is pointed to; what was read is saved again.
#include "FuzzMain.h"

#include <derav2a/canvas/d2aLayers.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    static const std::string path = pelkofuzz::WorkDir() + "/layers.cvg";
    static const std::string saved = pelkofuzz::WorkDir() + "/saved.cvg";
    pelkofuzz::PutFile(path, data, size);
    const d2aSmrtPtr<d2aLayers> layers(new d2aLayers);
    if (layers->LoadLayers(path))
        layers->SaveLayers(saved);
    return 0;
}
