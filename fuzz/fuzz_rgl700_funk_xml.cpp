// Function block elements of a project file on hostile text (FuzzModulXml.h):
// a block reads its quantity first, then its member lists, and is written
// into a block slot of the image.
#include "FuzzMain.h"
#include "FuzzModulXml.h"

#include "Rgl700/functions/FunkRahmen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    r700RegistriereFunktionen();
    return pelkofuzz::ModulXml<r700Funktion>(data, size, r700Funktion::FunkEepromSize,
                                             r700Funktion::FunkDefEepromSize);
}
