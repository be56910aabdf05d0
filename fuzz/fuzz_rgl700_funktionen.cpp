// The function area of a controller image on hostile bytes: the first byte
// gives the image's data-format version (so that every block's older
// layouts are reached), the rest the area. The definition pass creates the
// blocks the bytes name, the parameter pass runs when the
// definition pass reported nothing (as the controller runs it), and what was
// read is written back into a fresh area.
#include "FuzzMain.h"

#include "../tests/Rgl700/FunkTestSupport.h"
#include "codec/DatEeprom.h"
#include "Rgl700/controller/Q9Image.h"
#include "Rgl700/functions/FunkRahmen.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    // The test blocks for the types without a class of their own, the
    // program's blocks for the rest.
    static const rgltest::TestFunksRegistriert testFunks;
    r700RegistriereFunktionen();
    d2aSmrtPtr<rgltest::FunkTestModell> regler(new rgltest::FunkTestModell);
    r700Funktionen& funks = regler->m_Funks;
    const uint32_t bytes = uint32_t(funks.GetAnzRgl() * r700Funktion::FunkEepromSize);

    if (size == 0)
        return 0;
    DatEeprom image;
    image.Alloc(bytes, 0);
    image.SetDataFormatVersion(int32_t(data[0] % (Q9Image::Version + 1)));
    std::memcpy(image.GetData(), data + 1, std::min<size_t>(size - 1, bytes));
    const char* pos = image.GetData();
    funks.LiesEepromDefs(image, pos);
    if (image.GetErrors().empty()) {
        pos = image.GetData();
        funks.LiesEeprom(image, pos);
    }

    DatEeprom out;
    out.Alloc(bytes, 0);
    char* to = out.GetData();
    funks.SchreibEepromDefs(to);
    to = out.GetData();
    funks.SchreibEeprom(to);
    return 0;
}
