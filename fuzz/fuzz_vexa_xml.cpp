// Peripheral device elements of a project file on hostile text: the first
// byte gives the build number of the file version 1.0.x the text is read as
// (so that every model's conversions of older files are reached), the rest
// is the text. The devices are made by class name and read, then saved
// again and written into an image slot, as a save or a function-data write
// after loading would.
#include "FuzzMain.h"

#include "Rgl700/devices/VexaGeRahmen.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    r700RegistriereVexaGeraete();
    d2aSmrtPtr<d2aCanvasObject> sheet(new d2aCanvasObject);
    if (size == 0)
        return 0;
    std::istringstream text(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    d2aIOHandlerPelkoIn in;
    in.SetDateiVersion(d2aVersion(1, 0, data[0] % 32));
    if (!in.Load(text, sheet.Get()))
        return 0;

    std::ostringstream saved;
    d2aIOHandlerPelkoOut out;
    out.Save(saved, sheet.Get());
    std::vector<char> slot(r700VexaGeraet::VexaGeEepromSize, 0);
    if (const d2aCanvasObjectList* objects = sheet->GetChildObjectList())
        for (const d2aCanvasObjectPtr& object : *objects)
            if (auto* geraet = dynamic_cast<r700VexaGeraet*>(object.Get())) {
                char* pos = slot.data() + r700VexaGeraet::VexaGeDefEepromSize;
                geraet->SchreibEeprom(pos);
            }
    return 0;
}
