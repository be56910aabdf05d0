// Peripheral device elements of a project file on hostile text
// (FuzzModulXml.h): each device is written into a device slot of the image.
#include "FuzzMain.h"
#include "FuzzModulXml.h"

#include "Rgl700/devices/VexaGeRahmen.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    r700RegistriereVexaGeraete();
    return pelkofuzz::ModulXml<r700VexaGeraet>(data, size, r700VexaGeraet::VexaGeEepromSize,
                                               r700VexaGeraet::VexaGeDefEepromSize);
}
