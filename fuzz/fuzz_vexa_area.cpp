// The VEXA area of a controller image on hostile bytes: the definitions
// pass creates the devices (the program's models of every type), the
// parameter pass lets them read their areas, and what was read is written
// back as a function-data write after an import would. The first byte is the
// image's data-format version; the rest fills the area from its start (the
// remainder stays zero).
#include "FuzzMain.h"

#include "../tests/Rgl700/VexaTestModelle.h"
#include "Rgl700/devices/DataVexaGeraete.h"
#include "Rgl700/devices/VexaGeRahmen.h"
#include "codec/DatEeprom.h"

#include <algorithm>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    if (size < 1)
        return 0;
    static const bool echte = (r700RegistriereVexaGeraete(), true);
    (void)echte;
    rgltest::VexaTestRegler regler;
    DatEeprom image;
    image.Alloc(r700VexaGeraete::VexaGeAreaSize, 0);
    image.SetDataFormatVersion(data[0]);
    std::memcpy(image.GetData(), data + 1, std::min(size - 1, size_t(r700VexaGeraete::VexaGeAreaSize)));
    const char* pos = image.GetData();
    regler.m_Vexa.LiesEepromDefs(image, pos);
    if (image.GetErrors().empty()) {
        pos = image.GetData();
        regler.m_Vexa.LiesEeprom(image, pos);
    }
    DatEeprom out;
    out.Alloc(r700VexaGeraete::VexaGeAreaSize, 0);
    char* to = out.GetData();
    regler.m_Vexa.SchreibEepromDefs(to);
    to = out.GetData();
    regler.m_Vexa.SchreibEeprom(to);
    return 0;
}
