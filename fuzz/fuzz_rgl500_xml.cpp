// RGL500 block elements of a project file on hostile text: the objects are
// made by class name and read (a block reads its member children in their
// fixed order, a wrong one ends the load), then saved again and written
// into an image slot, as a save or a function-data write after loading
// would.
#include "FuzzMain.h"

#include "Rgl500/DataFunktion.h"
#include "model/d2aIOHandlerPelko.h"

#include <derav2a/canvas/d2aCanvasObjectList.h>

#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    pelkofuzz::Start();
    r500RegistriereFunktionen();
    d2aSmrtPtr<d2aCanvasObject> sheet(new d2aCanvasObject);
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    d2aIOHandlerPelkoIn in;
    if (!in.Load(text, sheet.Get()))
        return 0;

    std::ostringstream saved;
    d2aIOHandlerPelkoOut out;
    out.Save(saved, sheet.Get());
    std::vector<char> slot(r500Funktion::RecordGroesse, 0);
    if (const d2aCanvasObjectList* objects = sheet->GetChildObjectList())
        for (const d2aCanvasObjectPtr& object : *objects)
            if (auto* funk = dynamic_cast<r500Funktion*>(object.Get())) {
                char* pos = slot.data();
                funk->SchreibEeprom(pos);
            }
    return 0;
}
